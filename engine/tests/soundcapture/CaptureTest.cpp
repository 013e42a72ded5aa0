// A generated effect played through OpenAL Soft's wave writer: the file it
// leaves holds the effect, audible and as long as the generator made it.
#include "SoundFixture.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace {

// The 16-bit samples of a wave file's data chunk (to the end of the file:
// the writer fills in the chunk's size only when it closes).
std::vector<float> readWave(const std::string& path, int& channels, int& rate) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string bytes = s.str();
    std::vector<float> samples;
    auto u16 = [&](size_t at) { return (unsigned)(unsigned char)bytes[at] | (unsigned)(unsigned char)bytes[at + 1] << 8; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return samples;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string id = bytes.substr(at, 4);
        size_t size = u32(at + 4);
        if (id == "fmt ") {
            channels = (int)u16(at + 10);
            rate = (int)u32(at + 12);
        } else if (id == "data") {
            for (size_t i = at + 8; i + 1 < bytes.size(); i += 2)
                samples.push_back((float)(int16_t)u16(i) / 32768.0f);
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

} // namespace

class CaptureTest : public EngineDriveTest {};

TEST_F(CaptureTest, AGeneratedEffectReachesTheOutput) {
    std::string wave = host("ram/capture.wav");
    std::string conf = host("ram/alsoft.conf");
    std::ofstream(conf) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = 22050\n"
                        << "[wave]\nfile = " << wave << "\n";
    // Before OpenAL Soft's first use in this process.
    ASSERT_EQ(setenv("ALSOFT_DRIVERS", "wave", 1), 0);
    ASSERT_EQ(setenv("ALSOFT_CONF", conf.c_str(), 1), 0);

    soundgen::Samples effect = soundgen::MakeEffect("new_turn.ogg");
    writeHost("rom/sounds/new_turn.ogg", soundgen::EncodeOgg(effect, soundgen::kRate, 0.1f));
    {
        Brask::ResourceManager resources;
        Brask::SoundSystem system;
        system.Init(16);
        ASSERT_EQ(system.GetChannelCount(), 16);
        Brask::Ptr<Brask::SoundInstance> play = system.GetPlayer().Play(Brask::String("sounds/new_turn.ogg"));
        ASSERT_TRUE(play && play->IsPlaying());
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (play->IsPlaying() && std::chrono::steady_clock::now() < until) {
            system.Update(10.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(play->IsPlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the writer's last periods
        system.Release();
    }

    int channels = 0, rate = 0;
    std::vector<float> captured = readWave(wave, channels, rate);
    ASSERT_EQ(channels, 1);
    ASSERT_EQ(rate, (int)soundgen::kRate);
    ASSERT_GT(captured.size(), effect.size());
    soundgen::Levels made = soundgen::Measure(effect, 0.05f);
    soundgen::Levels heard = soundgen::Measure(captured, 0.05f);
    EXPECT_GT(heard.peak, 0.2f);
    EXPECT_GT(heard.rms, 0.0f);
    long madeSpan = (long)(made.last - made.first);
    long heardSpan = (long)(heard.last - heard.first);
    // The same sound, give or take the decoder and a few output periods.
    EXPECT_NEAR((double)heardSpan, (double)madeSpan, 0.03 * soundgen::kRate);
    EXPECT_NEAR(heard.peak, made.peak, 0.15f);
}
