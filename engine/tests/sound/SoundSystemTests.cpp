// Channels on a real OpenAL Soft output: allocation, callbacks, streaming
// and gains.
#include "SoundFixture.h"

#include "BraskOggStream.h"

using Brask::Sound;
using Brask::Sound_Desc;
using Brask::SoundChannel;
using soundtest::CallbackLog;

namespace {

// A null `log` leaves both callbacks unset. Otherwise the callbacks point at `log`, which must
// exist whenever they are called. A higher pitch shortens the real time a test waits for the end.
Sound_Desc request(Sound* sound, CallbackLog* log, bool loop = false, float pitch = 1.0f) {
    Sound_Desc desc;
    desc.sound = sound;
    desc.loop = loop;
    desc.pitch = pitch;
    if (log) {
        desc.onDone = Sound_Desc::Callback(log, &CallbackLog::done);
        desc.onAboutDone = Sound_Desc::Callback(log, &CallbackLog::aboutDone);
    }
    return desc;
}

} // namespace

TEST_F(SoundTest, BusyChannelsAndTheLowestFreedComesBackFirst) {
    std::unique_ptr<Sound> click = sound(soundtest::effectOgg("click.ogg"));
    ASSERT_FALSE(click->IsStreamed());
    for (int i = 0; i < 16; ++i) {
        // GetFreeChannel reserves nothing: a channel counts as busy only once Play is called on
        // it. Without the Play below, each pass would get channel 0 again.
        SoundChannel* channel = system->GetFreeChannel();
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->GetIndex(), i);
        channel->Play(request(click.get(), nullptr, true));
    }
    EXPECT_EQ(system->GetFreeChannel(), nullptr);
    EXPECT_EQ(system->GetFreeChannelsNum(), 0);

    // Channel 9 is freed before 3, yet 3 is handed out: the lowest index wins, not the one that
    // has been free longest.
    system->GetChannel(9)->Stop();
    system->GetChannel(3)->Stop();
    EXPECT_EQ(system->GetFreeChannelsNum(), 2);
    ASSERT_NE(system->GetFreeChannel(), nullptr);
    EXPECT_EQ(system->GetFreeChannel()->GetIndex(), 3);
    // A looping whole sound never finishes by itself.
    system->Update(16.0f);
    EXPECT_EQ(system->GetFreeChannelsNum(), 2);
}

TEST_F(SoundTest, StopCallsNoOnDoneAndAFinishedSoundCallsItOnce) {
    std::unique_ptr<Sound> click = sound(soundtest::effectOgg("click.ogg"));
    CallbackLog stopped, finished;
    SoundChannel* first = system->GetChannel(0);
    first->Play(request(click.get(), &stopped, true));
    // Stop takes effect at once, with no Update in between, and leaves onDone uncalled.
    first->Stop();
    EXPECT_TRUE(first->IsFree());
    EXPECT_EQ(soundtest::sourceState(first), AL_STOPPED);

    SoundChannel* second = system->GetChannel(1);
    // Pitch 4 plays the click in a quarter of its length. The end is noticed in Update, so
    // runUntil has to keep running frames.
    second->Play(request(click.get(), &finished, false, 4.0f));
    ASSERT_TRUE(runUntil([&] { return second->IsFree(); }, 2000));
    // More frames on the freed channel would show a second "done". A whole sound also gives no
    // "about", which comes from streams.
    for (int i = 0; i < 5; ++i)
        system->Update(16.0f);
    EXPECT_TRUE(stopped.calls.empty());
    EXPECT_EQ(finished.calls, std::vector<std::string>{"done"});
}

TEST_F(SoundTest, PauseAndResumeFollowTheSource) {
    std::unique_ptr<Sound> click = sound(soundtest::effectOgg("click.ogg"));
    SoundChannel* channel = system->GetChannel(0);
    channel->Play(request(click.get(), nullptr, true));
    channel->Pause();
    EXPECT_EQ(soundtest::sourceState(channel), AL_PAUSED);
    // Pausing twice changes nothing, and a single Resume is enough afterwards.
    channel->Pause();
    EXPECT_TRUE(channel->IsPaused());
    EXPECT_FALSE(channel->Update()); // a paused channel is left alone
    channel->Resume();
    EXPECT_EQ(soundtest::sourceState(channel), AL_PLAYING);

    Sound_Desc prepared = request(click.get(), nullptr);
    // The channel is taken but its source has not started. Update must not mistake AL_INITIAL for
    // a finished sound and free the channel, which the frame below checks.
    prepared.startPaused = true;
    SoundChannel* later = system->GetChannel(1);
    later->Play(prepared);
    EXPECT_FALSE(later->IsFree());
    EXPECT_EQ(soundtest::sourceState(later), AL_INITIAL);
    system->Update(16.0f);
    EXPECT_EQ(soundtest::sourceState(later), AL_INITIAL);
    later->Resume();
    EXPECT_EQ(soundtest::sourceState(later), AL_PLAYING);
}

TEST_F(SoundTest, APlainStreamTellsAboutDoneThenDoneOnceEach) {
    // 3100 ms is long enough for the sound to be streamed, unlike the click, which is loaded
    // whole.
    std::unique_ptr<Sound> song = sound(soundtest::toneOgg(soundtest::samplesFor(3100)));
    ASSERT_TRUE(song->IsStreamed());
    CallbackLog log;
    SoundChannel* channel = system->GetChannel(0);
    // A high pitch plays the 3.1 s through the silent output in a fraction.
    channel->Play(request(song.get(), &log, false, 16.0f));
    EXPECT_TRUE(channel->IsStreaming());
    // At pitch 16 the song takes about 3100 / 16 = 194 ms. Frames of 2 ms use up some 32 ms of
    // sound each, so the stream is refilled often enough.
    ASSERT_TRUE(runUntil([&] { return channel->IsFree(); }, 5000, 2.0f));
    for (int i = 0; i < 5; ++i)
        system->Update(16.0f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"about", "done"}));
}

// Passing means running out of time: runUntil returns false only if the channel stayed busy and no
// callback came in 600 ms. At 32 times the speed that is 19200 ms of sound, or 6.2 passes of 3100
// ms.
TEST_F(SoundTest, ALoopingStreamNeverEnds) {
    std::unique_ptr<Sound> song = sound(soundtest::toneOgg(soundtest::samplesFor(3100)));
    CallbackLog log;
    SoundChannel* channel = system->GetChannel(0);
    channel->Play(request(song.get(), &log, true, 32.0f));
    // 600 ms at 32 times the speed is more than six passes of the sound.
    EXPECT_FALSE(runUntil([&] { return channel->IsFree() || !log.calls.empty(); }, 600, 2.0f));
    EXPECT_FALSE(channel->IsFree());
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(SoundTest, DataThatIsNotOggStreamsNothingAndFreesItsChannel) {
    std::string junk(5000, 'x');
    // Creating the sound does not reject bad data: the result is a streamed Sound without data,
    // and the failure shows only when it plays.
    std::unique_ptr<Sound> broken = sound(junk);
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->IsStreamed());
    EXPECT_EQ(broken->GetData(), nullptr);
    CallbackLog log;
    SoundChannel* channel = system->GetChannel(0);
    // Play accepts the broken sound, and its owner still gets both callbacks in the usual order,
    // so code waiting for the end does not hang.
    channel->Play(request(broken.get(), &log));
    // Nothing was queued and the stream never opened: the end is told and
    // the channel freed in the first frame.
    system->Update(16.0f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"about", "done"}));
    EXPECT_TRUE(channel->IsFree());
}

TEST_F(SoundTest, GainIsChannelVolumeTimesMasterVolume) {
    std::unique_ptr<Sound> click = sound(soundtest::effectOgg("click.ogg"));
    SoundChannel* channel = system->GetChannel(0);
    Sound_Desc desc = request(click.get(), nullptr, true);
    desc.volume = 0.8f;
    channel->Play(desc);
    // Read back from the OpenAL source, so this checks what is heard and not just a stored field.
    EXPECT_FLOAT_EQ(soundtest::sourceGain(channel), 0.8f);
    // The master volume reaches a channel that is already playing, without a frame: 0.8 * 0.5 =
    // 0.4. The channel keeps its own volume, so setting that to 1.0 then gives 0.5.
    system->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(soundtest::sourceGain(channel), 0.4f);
    channel->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(soundtest::sourceGain(channel), 0.5f);
    channel->SetPitch(1.5f);
    EXPECT_FLOAT_EQ(channel->GetPitch(), 1.5f);
}

TEST_F(SoundTest, AStreamChainedFromAboutDoneKeepsPlaying) {
    std::unique_ptr<Sound> first = sound(soundtest::toneOgg(soundtest::samplesFor(3100)));
    std::unique_ptr<Sound> second = sound(soundtest::toneOgg(soundtest::samplesFor(3200)));
    // Queues `next` on the same channel when the first stream is about to end.
    struct Chain {
        Sound* next;
        CallbackLog* log;
        void aboutDone(void*, SoundChannel* channel, const Sound_Desc& desc) {
            log->calls.push_back("chain");
            // The descriptor passed in is const, so a copy is changed. It keeps the pitch and
            // onDone of the first play.
            Sound_Desc more = desc;
            more.sound = next;
            // Without a new onAboutDone, the second stream would call this method again and chain
            // itself without end.
            more.onAboutDone = Sound_Desc::Callback(log, &CallbackLog::aboutDone);
            channel->ContinuePlay(more);
        }
    };
    CallbackLog log;
    Chain chain{second.get(), &log};
    Sound_Desc desc = request(first.get(), &log, false, 16.0f);
    // Replaces only the "about" callback that request set. onDone still goes to `log`.
    desc.onAboutDone = Sound_Desc::Callback(&chain, &Chain::aboutDone);
    SoundChannel* channel = system->GetChannel(0);
    channel->Play(desc);
    ASSERT_TRUE(runUntil([&] { return channel->IsFree(); }, 8000, 2.0f));
    // The first stream reports no "done", because the channel went on with the second. Only the
    // end of the last one frees the channel.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"chain", "about", "done"}));
}
