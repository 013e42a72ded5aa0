// A machine without an audio device: OpenAL Soft is given a driver name it
// does not know (before its first use in this process), so no device opens.
#include <gtest/gtest.h>

#include "BraskResSound.h"
#include "BraskSound.h"
#include "BraskSoundSystem.h"
#include "SoundSynth.h"

#include <stdlib.h>

TEST(NoSoundDevice, TheSystemStaysSilent) {
    ASSERT_EQ(setenv("ALSOFT_DRIVERS", "no-such-driver", 1), 0);
    Brask::SoundSystem system;
    system.Init(16);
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
