// A machine without an audio device: OpenAL Soft is sent (before its first
// use in this process) to an ALSA card that does not exist, so no device
// opens.
#include <gtest/gtest.h>

#include "BraskResSound.h"
#include "BraskSound.h"
#include "BraskSoundSystem.h"
#include "SoundSynth.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

TEST(NoSoundDevice, TheSystemStaysSilent) {
    const std::string conf =
        (std::filesystem::temp_directory_path() / ("vurn-nodevice-" + std::to_string(getpid()) + ".conf")).string();
    std::ofstream(conf) << "[alsa]\ndevice = hw:CARD=NoSuchCard\n";
    ASSERT_EQ(setenv("ALSOFT_DRIVERS", "alsa", 1), 0);
    ASSERT_EQ(setenv("ALSOFT_CONF", conf.c_str(), 1), 0);
    // ALSA and OpenAL Soft would each print their errors, for every try:
    // one line says it instead.
    testing::internal::CaptureStderr();
    Brask::SoundSystem system;
    system.Init(16);
    Brask::SoundSystem again;
    again.Init(16);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no audio output device: sound is off\n");
    std::remove(conf.c_str());
    EXPECT_FALSE(system.IsAvailable());
    EXPECT_EQ(system.GetChannelCount(), 0);
    EXPECT_EQ(system.GetFreeChannelsNum(), 0);
    EXPECT_EQ(system.GetFreeChannel(), nullptr);

    std::string ogg = soundgen::EncodeOgg(soundgen::MakeEffect("click.ogg"), soundgen::kRate, 0.1f);
    EXPECT_EQ(system.CreateSound(ogg.data(), (unsigned)ogg.size()), nullptr);
    EXPECT_EQ(system.CreateSound("rom://sounds/click.ogg"), nullptr);
    std::string pcm(100, '\0');
    EXPECT_EQ(system.CreateSoundWAV(pcm.data(), 64, 8000, pcm.size()), nullptr);

    Brask::Ptr<Brask::ResSound> resource(Brask::ResSound::Create(ogg.data(), ogg.size()));
    EXPECT_EQ(resource->GetSound(), nullptr);
    Brask::Ptr<Brask::SoundInstance> play = system.GetPlayer().Play(resource.get());
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->IsPlaying());
    system.GetPlayer().PlayDelayed(resource.get(), 10.0f);
    system.Update(100.0f); // returns at once: the delay does not run down
    EXPECT_EQ(system.GetPlayer().GetDelayedCount(), 1);
    system.Stop();
    system.Release();
}
