// A sound system on OpenAL Soft's silent output (ALSOFT_DRIVERS=null), a
// resource manager, temporary drives, and sounds made by the generator.
#pragma once

#include "BraskResSound.h"
#include "BraskResourceManager.h"
#include "BraskSound.h"
#include "BraskSoundSystem.h"
#include "EngineDriveFixture.h"
#include "SoundSynth.h"

#include <AL/al.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace soundtest {

// Samples of exactly `ms` milliseconds at the generator's rate (rounded up).
inline size_t samplesFor(int ms) { return (size_t)((ms * soundgen::kRate + 999) / 1000); }

// A soft tone of the given length, encoded as Ogg Vorbis.
inline std::string toneOgg(size_t samples, int channels = 1, long rate = soundgen::kRate) {
    soundgen::Samples mono(samples, 0.0f);
    soundgen::Note note;
    note.freq = 440.0;
    note.duration = (double)samples / (double)soundgen::kRate;
    note.tau = 10.0;
    note.attack = 0.01;
    soundgen::AddTone(mono, note);
    return soundgen::EncodeOgg(std::vector<soundgen::Samples>((size_t)channels, mono), rate, 0.1f);
}

inline std::string effectOgg(const char* file) {
    return soundgen::EncodeOgg(soundgen::MakeEffect(file), soundgen::kRate, 0.1f);
}

// Records channel callbacks in order.
struct CallbackLog {
    std::vector<std::string> calls;
    void done(void*, Brask::SoundChannel*, const Brask::Sound_Desc&) { calls.push_back("done"); }
    void aboutDone(void*, Brask::SoundChannel*, const Brask::Sound_Desc&) { calls.push_back("about"); }
    int count(const char* what) const { return (int)std::count(calls.begin(), calls.end(), what); }
};

inline float sourceGain(const Brask::SoundChannel* channel) {
    float gain = -1.0f;
    alGetSourcef(channel->GetSource(), AL_GAIN, &gain);
    return gain;
}

inline int sourceState(const Brask::SoundChannel* channel) {
    ALint state = 0;
    alGetSourcei(channel->GetSource(), AL_SOURCE_STATE, &state);
    return state;
}

} // namespace soundtest

class SoundTest : public EngineDriveTest {
protected:
    std::unique_ptr<Brask::ResourceManager> resources;
    std::unique_ptr<Brask::SoundSystem> system;

    void SetUp() override {
        EngineDriveTest::SetUp();
        resources = std::make_unique<Brask::ResourceManager>();
        system = std::make_unique<Brask::SoundSystem>();
        system->Init(16);
        ASSERT_EQ(system->GetChannelCount(), 16) << "OpenAL Soft needs ALSOFT_DRIVERS=null without a sound card";
    }

    void TearDown() override {
        resources.reset(); // resources stop their plays while the system exists
        system.reset();
        EngineDriveTest::TearDown();
    }

    std::unique_ptr<Brask::Sound> sound(const std::string& ogg) {
        return std::unique_ptr<Brask::Sound>(system->CreateSound(ogg.data(), (unsigned)ogg.size()));
    }

    // Runs frames of real time until `done` holds or `ms` have passed.
    bool runUntil(const std::function<bool()>& done, int ms, float frameMs = 5.0f) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            system->Update(frameMs);
            std::this_thread::sleep_for(std::chrono::milliseconds((int)frameMs));
        }
        return true;
    }
};
