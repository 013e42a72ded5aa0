// The sound player: volumes, fades, delays, channel limits, stopping by id
// and by resource, and plays on a given channel.
#include "SoundFixture.h"

using Brask::Ptr;
using Brask::ResSound;
using Brask::SoundEvent;
using Brask::SoundInstance;
using Brask::SoundPlayer;

namespace {

// Keeps the kind of each event in arrival order. The listener gets the log's address, so each test
// declares the log before the play that reports to it.
struct EventLog {
    std::vector<int> kinds;
    void on(const SoundEvent& event) { kinds.push_back(event.kind); }
};

// The default of -1 asks for no volume of its own, so the play takes the player's. Looping keeps
// even the short click sounding until the test ends it.
SoundPlayer::Options looping(float volume = -1.0f) {
    SoundPlayer::Options options;
    options.loop = true;
    options.volume = volume;
    return options;
}

} // namespace

class SoundPlayerTest : public SoundTest {
protected:
    std::string tone2s;
    std::string click;
    // Usable only from SetUp to TearDown, because the player belongs to `system`.
    SoundPlayer& player() { return system->GetPlayer(); }

    void SetUp() override {
        // The base comes first: it makes the drives that writeHost fills and the system that
        // plays.
        SoundTest::SetUp();
        // 44100 samples last two seconds at the generator's rate, which the fade-out test relies
        // on as 2000 ms.
        tone2s = soundtest::toneOgg(44100);
        click = soundtest::effectOgg("click.ogg");
        writeHost("rom/sounds/click.ogg", click);
        writeHost("rom/sounds/tone.ogg", tone2s);
    }

    // The caller must keep the returned Ptr for as long as the sound should play, since dropping
    // the last one stops the plays of the resource.
    Ptr<ResSound> memory(const std::string& ogg) { return Ptr<ResSound>(ResSound::Create(ogg.data(), ogg.size())); }

    // Frames that advance the player's clock without real time passing.
    void frames(int count, float ms) {
        for (int i = 0; i < count; ++i)
            system->Update(ms);
    }
};

TEST_F(SoundPlayerTest, TheVolumeOfAPlay) {
    player().SetVolume(0.5f);
    struct Case {
        float asked;
        float played;
    } cases[] = {{-1.0f, 0.5f}, {0.0f, 0.0f}, {0.8f, 0.8f}};
    // One resource serves all three plays. They loop and the player holds them, so they outlive
    // the Ptr of each pass.
    Ptr<ResSound> sound = memory(click);
    for (const Case& c : cases) {
        Ptr<SoundInstance> play = player().Play(sound.get(), looping(c.asked));
        ASSERT_TRUE(play->IsPlaying()) << c.asked; // volume 0 plays silently
        EXPECT_FLOAT_EQ(play->GetVolume(), c.played) << c.asked;
        EXPECT_FLOAT_EQ(play->GetChannel()->GetVolume(), c.played) << c.asked;
    }
    player().SetVolume(0.25f);
    // Index 0 is the first case, the play that asked for -1. It still follows the player, so a
    // later change from 0.5 to 0.25 reaches its channel.
    EXPECT_FLOAT_EQ(player().GetSoundByIndex(0)->GetChannel()->GetVolume(), 0.25f);
}

TEST_F(SoundPlayerTest, FadeInReachesFullVolume) {
    Ptr<ResSound> sound = memory(click);
    SoundPlayer::Options options = looping(0.8f);
    options.fadeInMs = 500;
    Ptr<SoundInstance> play = player().Play(sound.get(), options);
    // The fade starts at silence before any frame has run.
    EXPECT_FLOAT_EQ(play->GetChannel()->GetVolume(), 0.0f);
    EXPECT_EQ(play->GetFadeState(), SoundInstance::FadingIn);
    frames(5, 50.0f);
    // 250 of 500 ms is half the fade, and half of the asked 0.8 is 0.4: the fade scales the play's
    // volume.
    EXPECT_FLOAT_EQ(play->GetChannel()->GetVolume(), 0.4f);
    EXPECT_EQ(play->GetFadeState(), SoundInstance::FadingIn);
    frames(5, 50.0f);
    EXPECT_FLOAT_EQ(play->GetChannel()->GetVolume(), 0.8f);
    EXPECT_EQ(play->GetFadeState(), SoundInstance::Full);
}

TEST_F(SoundPlayerTest, FadeOutReportsTheEndOnceWhenItBegins) {
    Ptr<ResSound> sound = memory(tone2s);
    SoundPlayer::Options options;
    // With a length of 2000 ms the fade has to begin at 2000 - 500 = 1500 ms.
    options.fadeOutMs = 500;
    EventLog log;
    Ptr<SoundInstance> play = player().Play(sound.get(), options);
    // Attaching after Play loses nothing here, as no frame has run yet.
    play->onFinished = SoundInstance::Listener(&log, &EventLog::on);
    ASSERT_EQ(play->GetDurationMs(), 2000);
    frames(14, 100.0f);
    EXPECT_TRUE(log.kinds.empty());
    frames(1, 100.0f); // 1500 ms
    EXPECT_EQ(log.kinds, std::vector<int>{SoundEvent::Finished});
    EXPECT_EQ(play->GetFadeState(), SoundInstance::FadingOut);
    frames(2, 100.0f);
    // At 1700 ms, 300 of the 500 ms remain: 300 / 500 = 0.6 of full volume.
    EXPECT_NEAR(play->GetChannel()->GetVolume(), 0.6f, 1e-5);
    frames(4, 100.0f); // past 2000 ms
    EXPECT_FALSE(play->IsPlaying());
    EXPECT_EQ(player().GetSoundCount(), 0);
    // The real end adds no second event, so a listener can start the next sound at the fade
    // without being called again.
    EXPECT_EQ(log.kinds.size(), 1u);
}

TEST_F(SoundPlayerTest, FadeOutOfALoopingPlay) {
    Ptr<ResSound> sound = memory(click);
    SoundPlayer::Options options = looping();
    options.fadeOutMs = 200;
    EventLog log;
    Ptr<SoundInstance> fading = player().Play(sound.get(), options);
    fading->onFinished = SoundInstance::Listener(&log, &EventLog::on);
    // 5000 ms go by, far beyond the 200 ms set in the options, because a loop has no end to count
    // back from.
    frames(50, 100.0f);
    EXPECT_TRUE(fading->IsPlaying()); // a loop never fades by itself
    fading->FadeOut(300);
    // Exactly 300 ms have passed here and the play still sounds. It ends once the elapsed time
    // exceeds the fade, in the fourth frame.
    frames(3, 100.0f);
    EXPECT_TRUE(fading->IsPlaying());
    frames(1, 100.0f);
    EXPECT_FALSE(fading->IsPlaying());
    EXPECT_TRUE(log.kinds.empty());

    Ptr<SoundInstance> cut = player().Play(sound.get(), looping());
    cut->onFinished = SoundInstance::Listener(&log, &EventLog::on);
    frames(1, 40.0f);
    // A fade of 0 does not stop the play on the spot. The clock goes from 40 to 40.5, still 40 in
    // whole milliseconds, and then to 41.5, which is past 40.
    cut->FadeOut(0);
    frames(1, 0.5f);
    EXPECT_TRUE(cut->IsPlaying()); // the whole milliseconds did not move
    frames(1, 1.0f);
    EXPECT_FALSE(cut->IsPlaying());
    // The log was still empty after the first play, so this one event comes from `cut`.
    EXPECT_EQ(log.kinds, std::vector<int>{SoundEvent::Finished});
}

TEST_F(SoundPlayerTest, DelayedPlaysWaitForFrameTimeAndForResume) {
    EXPECT_TRUE(player().PlayDelayed(Brask::String("sounds/click.ogg"), 800.0f));
    // 600 of the 800 ms are counted. The 1500 ms that run during the pause add nothing, and the
    // frame after Resume makes it 900.
    frames(2, 300.0f);
    EXPECT_EQ(player().GetSoundCount(), 0);
    player().Pause();
    frames(5, 300.0f);
    EXPECT_EQ(player().GetSoundCount(), 0);
    EXPECT_EQ(player().GetDelayedCount(), 1);
    player().Resume();
    frames(1, 300.0f); // the third counted frame: 100 ms past the delay
    EXPECT_EQ(player().GetSoundCount(), 1);
    EXPECT_EQ(player().GetDelayedCount(), 0);

    // A resource destroyed while its play waits is dropped.
    Ptr<ResSound> gone = memory(click);
    // A waiting play does not keep its resource alive, so clearing `gone` destroys it. The 200 ms
    // that follow would otherwise be enough to start it.
    player().PlayDelayed(gone.get(), 100.0f);
    gone = nullptr;
    frames(2, 100.0f);
    EXPECT_EQ(player().GetDelayedCount(), 0);
    // A name that climbs out with ".." is refused at the call and never waits.
    EXPECT_FALSE(player().PlayDelayed(Brask::String("../x.ogg"), 10.0f));
}

TEST_F(SoundPlayerTest, TheSeventeenthPlayDoesNotPlay) {
    Ptr<ResSound> sound = memory(click);
    // Holding every instance lets the test look at the one that got no channel.
    std::vector<Ptr<SoundInstance>> plays;
    for (int i = 0; i < 17; ++i)
        plays.push_back(player().Play(sound.get(), looping()));
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(plays[(size_t)i]->IsPlaying()) << i;
    // With all 16 channels busy, Play still returns an instance, only an idle one that the player
    // does not count. Callers must ask IsPlaying, as a null check is not enough.
    ASSERT_NE(plays[16], nullptr);
    EXPECT_FALSE(plays[16]->IsPlaying());
    EXPECT_EQ(player().GetSoundCount(), 16);

    // Stopping by id frees every play of that name for others.
    plays.clear();
    player().Stop();
    Ptr<SoundInstance> named = player().Play(Brask::String("sounds/click.ogg"), looping());
    Ptr<SoundInstance> other = player().Play(Brask::String("sounds/tone.ogg"), looping());
    ASSERT_TRUE(named->IsPlaying());
    // The name given to Play serves as the id.
    player().StopByID(Brask::String("sounds/click.ogg"));
    EXPECT_FALSE(named->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
    frames(1, 16.0f);
    EXPECT_EQ(player().GetSoundCount(), 1);
    // Only the tone still holds a channel: 16 - 1 = 15.
    EXPECT_EQ(system->GetFreeChannelsNum(), 15);
}

// The two failures differ: a missing file gives an idle instance, while a name that leaves the
// sounds' root gives null. Code that plays names from outside has to handle both.
TEST_F(SoundPlayerTest, PlaysOfAMissingOrUnsafeName) {
    Ptr<SoundInstance> missing = player().Play(Brask::String("sounds/none.ogg"));
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_EQ(player().GetSoundCount(), 0);
    EXPECT_EQ(player().Play(Brask::String("sounds/../../secret.ogg")), nullptr);
}

TEST_F(SoundPlayerTest, DestroyingAPlayingResourceStopsItsPlaysFirst) {
    Ptr<ResSound> sound = memory(click);
    Ptr<SoundInstance> a = player().Play(sound.get(), looping());
    Ptr<SoundInstance> b = player().Play(sound.get(), looping());
    // The temporary Ptr lives until the end of this statement, so the play starts and is stopped
    // before the next line.
    Ptr<SoundInstance> keep = player().Play(memory(tone2s).get(), looping());
    EXPECT_FALSE(keep->IsPlaying()); // its resource went at once
    ASSERT_TRUE(a->IsPlaying());
    // Drops the last reference. Both plays stop within this assignment, with no frame needed, and
    // `a` and `b` remain valid objects to query.
    sound = nullptr;
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_EQ(player().GetSoundCount(), 0);
    EXPECT_EQ(system->GetFreeChannelsNum(), 16);
    EXPECT_EQ(a->GetDurationMs(), 0);
    // Further frames must run without touching the destroyed resource.
    frames(2, 16.0f);
}

TEST_F(SoundPlayerTest, APlayOnAGivenChannelTakesItFromItsHolder) {
    Ptr<ResSound> first = memory(click);
    Ptr<ResSound> second = memory(tone2s);
    Ptr<SoundInstance> holder = player().Play(first.get(), looping());
    Brask::SoundChannel* channel = holder->GetChannel();
    SoundPlayer::Options options = looping();
    // Naming a channel skips the search for a free one: the holder is stopped though 15 others are
    // idle.
    options.channel = channel;
    Ptr<SoundInstance> taker = player().Play(second.get(), options);
    EXPECT_FALSE(holder->IsPlaying());
    EXPECT_EQ(taker->GetChannel(), channel);
    EXPECT_EQ(channel->GetSound(), second->GetSound());
    // After a frame the player lists only the taker, so the displaced play leaves no stale entry
    // at index 0.
    frames(1, 16.0f);
    EXPECT_EQ(player().GetSoundCount(), 1);
    EXPECT_EQ(player().GetSoundByIndex(0), taker.get());
}
