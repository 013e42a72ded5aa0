// The music manager on the platform's music player (OpenAL Soft's silent
// output): songs, volume, play lists moving on at song ends, stop, memory
// copies and requests made while a session loads.
#include "BraskGameSession.h"
#include "BraskMusicManager.h"
#include "EngineDriveFixture.h"
#include "KernelTestSupport.h"
#include "SoundSynth.h"
#include "TestGame.h"

#include <SDL.h>

#include "s3eAudio.h"

using Brask::MusicManager;
using Brask::Ptr;
using Brask::PlayList;

namespace {

// A global, because countStop is registered with a null user pointer and has no other way to reach
// the test. It outlives a test, so SetUp sets it back to 0.
int g_StopEvents = 0;
int32 countStop(void*, void*) {
    ++g_StopEvents;
    return 0;
}

// The sample buffer fixes the length of the file and the note is given the same duration, so
// `seconds` decides when the platform will report the song's end.
std::string songOgg(double seconds) {
    soundgen::Samples samples((size_t)(seconds * soundgen::kRate), 0.0f);
    soundgen::Note note;
    note.duration = seconds;
    note.tau = 10.0;
    soundgen::AddTone(samples, note);
    return soundgen::EncodeOgg(samples, soundgen::kRate, 0.1f);
}

struct Callbacks {
    std::vector<std::string> calls;
    void first() { calls.push_back("first"); }
    void second() { calls.push_back("second"); }
};

class LoadingSession : public Brask::GameSession {
public:
    bool IsLoading() const override { return loading; }
    bool loading = false;
};

} // namespace

class MusicTest : public EngineDriveTest {
protected:
    Ptr<MusicManager> music;

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
        ASSERT_TRUE(kerneltest::StartKernel());
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eAudioInit(), S3E_RESULT_SUCCESS) << "OpenAL Soft needs ALSOFT_DRIVERS=null";
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_AUDIO, true);
        g_StopEvents = 0;
        s3eAudioRegister(S3E_AUDIO_STOP, countStop, nullptr);
        // At 0.15 s, four songs in a row take about 0.6 s and fit well inside the 4 s that
        // songsPlayed allows. The 3 s song outlasts the 50 to 60 ms waits of the tests that play
        // it, so a stop seen there is not its natural end.
        std::string shortSong = songOgg(0.15);
        for (const char* name : {"a", "b", "c"})
            writeHost(std::string("rom/music/") + name + ".ogg", shortSong);
        writeHost("rom/music/long.ogg", songOgg(3.0));
        music = new MusicManager();
    }

    void TearDown() override {
        // The manager goes first, while the audio it uses is still up.
        music = nullptr;
        s3eAudioUnRegister(S3E_AUDIO_STOP, countStop);
        s3eAudioTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_AUDIO, false);
        EngineDriveTest::TearDown();
        kerneltest::StopKernel();
        s3eFreeGlobals();
        SDL_Quit();
    }

    // Platform frames (which deliver the music-stopped reports) for `ms`.
    static void frames(int ms) {
        int64 until = s3eTimerGetMs_internal() + ms;
        while (s3eTimerGetMs_internal() < until) {
            SDL_Delay(10);
            s3eDeviceSetLastYieldTime((uint64)s3eTimerGetMs_internal() - 20);
            s3eDeviceYield(0);
        }
    }

    // The songs the manager starts, from the current one, until `count`
    // songs were seen or the music rests.
    std::vector<std::string> songsPlayed(size_t count) {
        // The first song is already playing when the watch begins, so it is entered at once; each
        // later entry follows a stop report. The 4 s limit turns a list that hangs into a short
        // result instead of an endless test.
        std::vector<std::string> seen{music->GetCurrentSong()};
        int64 until = s3eTimerGetMs_internal() + 4000;
        while (seen.size() < count && s3eTimerGetMs_internal() < until) {
            int stops = g_StopEvents;
            frames(10);
            // A change is seen by the stop counter and not by the song's name, because HoldLast
            // and RepeatOne start the same file again: "b", "b", "b" must give three entries. Two
            // stops within one 10 ms step would count as one, but songs of 0.15 s end further
            // apart.
            if (g_StopEvents != stops) {
                if (!music->isPlaying())
                    break;
                seen.push_back(music->GetCurrentSong());
            }
        }
        return seen;
    }

    Ptr<PlayList> list(const char* name, PlayList::ETypeOfPlaying type, std::vector<const char*> songs) {
        Ptr<PlayList> made(new PlayList(name));
        made->SetPlayingType(type);
        for (const char* song : songs)
            made->AddSong(Brask::String("music/") + song + ".ogg");
        music->AddPlaylist(made);
        return made;
    }
};

TEST_F(MusicTest, TheSameSongIsNotRestarted) {
    EXPECT_TRUE(music->play("music/long.ogg", 0));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->play("music/long.ogg", 0));
    // Stop reports arrive while platform frames run; without this wait a count of 0 would prove
    // nothing.
    frames(50);
    EXPECT_EQ(g_StopEvents, 0); // a restart stops the song first
    music->stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->play("music/long.ogg", 0));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->play("music/none.ogg", 0));
    EXPECT_EQ(music->GetCurrentSong(), "music/none.ogg");
    EXPECT_FALSE(music->PlayCurrent(1)); // tries the same path again
}

TEST_F(MusicTest, ALowVolumeRemembersTheSong) {
    // The platform volume comes out as 1, not 0, so a platform volume of 0 cannot be what tells
    // play() to stay quiet. The request still returns true and keeps the path for PlayCurrent.
    music->setVolume(0.005f);
    EXPECT_EQ(s3eAudioGetInt(S3E_AUDIO_VOLUME), 1);
    EXPECT_TRUE(music->play("music/long.ogg", 0));
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->GetCurrentSong(), "music/long.ogg");
    music->setVolume(0.8f);
    EXPECT_EQ(s3eAudioGetInt(S3E_AUDIO_VOLUME), 204);
    EXPECT_TRUE(music->PlayCurrent(1));
    EXPECT_TRUE(music->isPlaying());
    Ptr<MusicManager> fresh(new MusicManager());
    EXPECT_FALSE(fresh->PlayCurrent(1));
}

TEST_F(MusicTest, PlayListsMoveOnWhenASongEnds) {
    struct Case {
        PlayList::ETypeOfPlaying type;
        std::vector<const char*> songs;
        std::vector<std::string> played;
        bool listEnded;
    } cases[] = {
        {PlayList::LoopInOrder, {"a", "b", "c"}, {"music/a.ogg", "music/b.ogg", "music/c.ogg", "music/a.ogg"}, false},
        {PlayList::OnceInOrder, {"a", "b"}, {"music/a.ogg", "music/b.ogg"}, true},
        {PlayList::HoldLast, {"a", "b"}, {"music/a.ogg", "music/b.ogg", "music/b.ogg", "music/b.ogg"}, false},
        {PlayList::RepeatOne, {"b", "a"}, {"music/b.ogg", "music/b.ogg", "music/b.ogg"}, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The rounds share one manager, which keeps the first list of a name, so each round needs
        // a new name.
        std::string name = "list" + std::to_string(index++);
        Ptr<PlayList> made = list(name.c_str(), c.type, c.songs);
        Callbacks told;
        music->RegisterStoppedCallback("told", fastdelegate::FastDelegate0<>(&told, &Callbacks::first));
        music->PlayPlaylist(name.c_str());
        // The watch ends as soon as the expected number was seen. For OnceInOrder that is when "b"
        // starts, so its end is still to come and is awaited below.
        EXPECT_EQ(songsPlayed(c.played.size()), c.played) << name;
        if (c.listEnded) {
            frames(400); // the last song ends
            EXPECT_FALSE(music->isPlaying()) << name;
            // The ended list is back at its first song. The callback ran once although two songs
            // ended: moving from "a" to "b" inside the list does not call it.
            EXPECT_EQ(made->GetIndex(), 0) << name;
            EXPECT_EQ(told.calls, std::vector<std::string>{"first"}) << name;
        }
        // The stop report must arrive in this round, or the next songsPlayed would take it for the
        // end of a song.
        music->stop();
        frames(30);
    }
}

TEST_F(MusicTest, StopThenTheStoppedReportPlaysNothing) {
    Ptr<PlayList> made = list("loop", PlayList::LoopInOrder, {"long", "a"});
    Callbacks told;
    // Registered as "b" and then "a", yet "a" is expected first below: the callbacks run in the
    // order of their names, not of their registration.
    music->RegisterStoppedCallback("b", fastdelegate::FastDelegate0<>(&told, &Callbacks::second));
    music->RegisterStoppedCallback("a", fastdelegate::FastDelegate0<>(&told, &Callbacks::first));
    music->PlayPlaylist("loop");
    EXPECT_EQ(music->GetCurrentSong(), "music/long.ogg");
    music->stop();
    // IsStopped holds from stop() until the report of that stop was handled. The report moves the
    // index from 0 to 1 as a song end would, but "a" is not started and long.ogg stays the current
    // song.
    EXPECT_TRUE(music->IsStopped());
    frames(50);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(made->GetIndex(), 1); // the list moved on
    EXPECT_EQ(music->GetCurrentSong(), "music/long.ogg");
    EXPECT_EQ(told.calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(music->IsStopped());
}

TEST_F(MusicTest, SwitchingListsDoesNotSkipASong) {
    writeHost("rom/music/other.ogg", songOgg(3.0));
    list("one", PlayList::LoopInOrder, {"long"});
    Ptr<PlayList> two = list("two", PlayList::LoopInOrder, {"other", "long"});
    music->PlayPlaylist("one");
    music->PlayPlaylist("two"); // replaces the playing song, which the platform reports as stopped
    frames(60);
    EXPECT_EQ(g_StopEvents, 1);
    // Were the report for the replaced song taken as a song end of "two", the index would be 1 and
    // long.ogg would play.
    EXPECT_EQ(two->GetIndex(), 0);
    EXPECT_EQ(music->GetCurrentSong(), "music/other.ogg");
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(MusicTest, ARequestWhileLoadingWaitsForTheEndOfLoading) {
    BraskTest::TestGame game;
    Ptr<LoadingSession> session(new LoadingSession());
    game.changeGameSession(Ptr<Brask::GameSession>(session.get()), true);
    list("menu", PlayList::LoopInOrder, {"long"});
    session->loading = true;
    music->PlayPlaylist("ages");
    music->PlayPlaylist("menu"); // a later request replaces the earlier one
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(std::string(music->GetRequestedPlaylist().c_str()), "menu");
    session->loading = false;
    music->LoadingStopped();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->GetCurrentSong(), "music/long.ogg");
    EXPECT_TRUE(music->GetRequestedPlaylist().isEmpty());
    // The first LoadingStopped used up the request, so the second finds nothing to start after the
    // stop.
    music->stop();
    music->LoadingStopped();
    EXPECT_FALSE(music->isPlaying());
    game.changeGameSession(nullptr, true);
}

// A buffered song is played from memory, which the platform refuses (it
// makes no memory files); without the buffer the file is played again.
TEST_F(MusicTest, BufferedSongsPlayFromMemory) {
    EXPECT_FALSE(music->bufferMusicFile("music/none.ogg"));
    ASSERT_TRUE(music->bufferMusicFile("music/long.ogg"));
    EXPECT_TRUE(music->bufferMusicFile("music/long.ogg"));
    EXPECT_FALSE(music->play("music/long.ogg", 0));
    EXPECT_FALSE(music->isPlaying());
    music->deleteFromBuffer("music/long.ogg");
    EXPECT_FALSE(music->IsBuffered("music/long.ogg"));
    EXPECT_TRUE(music->play("music/long.ogg", 0));
    music->stop();
}

TEST_F(MusicTest, PlayListsFromTheMusicConfiguration) {
    // "menu" clashes with a list added before loading, "war" has two paths that lead out of the
    // music directory, so that just b.ogg is left, and "empty" has no songs.
    writeHost("rom/music/config.yaml", "menu: [long.ogg, a.ogg]\n"
                                       "war: [\"../../secret.ogg\", b.ogg, \"/abs.ogg\"]\n"
                                       "empty: []\n");
    Ptr<PlayList> first(new PlayList("menu"));
    music->AddPlaylist(first);
    music->LoadPlayLists();
    EXPECT_EQ(music->GetPlaylist("menu"), first); // the first list of a name stays
    Ptr<PlayList> war = music->GetPlaylist("war");
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(war->GetPlayingType(), PlayList::LoopInOrder);
    ASSERT_EQ(war->GetSongCount(), 1);
    EXPECT_EQ(war->GetCurrentSong(), "music/b.ogg");
    EXPECT_EQ(music->GetPlaylist("empty")->GetCurrentSong(), "");
    EXPECT_EQ(music->GetPlaylist("none"), nullptr);
    music->SetPlaylist("war");
    EXPECT_EQ(music->GetCurrentPlaylist(), war);
    // With a single song the loop wraps round, so the next song is the current one.
    EXPECT_EQ(music->getNextSong(), "music/b.ogg");
}

int64 g_ShuffleClockMs = 0;

TEST(PlayListShuffle, TheFirstUnmarkedSongIsNeverTheNext) {
    // Each draw seeds a generator from the clock; the clock moves on between
    // trials as it does between songs.
    g_ShuffleClockMs = 0;
    s3eTimerSetClockOverride_internal([] { return g_ShuffleClockMs; });
    // A failing ASSERT leaves the test early; the destructor restores the real clock on that path
    // too, so that later tests do not run on a frozen one.
    struct RealClockAfterwards {
        ~RealClockAfterwards() { s3eTimerSetClockOverride_internal(nullptr); }
    } realClockAfterwards;
    // Position of the current song among the songs unmarked before it.
    auto positionAmong = [](const PlayList& list, const std::vector<bool>& before) {
        // With song 0 marked and the index at 2, only song 1 is counted, so the position is 1.
        int position = 0;
        for (int i = 0; i < list.GetIndex(); ++i)
            position += before[(size_t)i] ? 0 : 1;
        return position;
    };
    auto marks = [](const PlayList& list) {
        std::vector<bool> marked;
        for (int i = 0; i < 4; ++i)
            marked.push_back(list.IsMarked(i));
        return marked;
    };
    const int trials = 3000;
    int ofThree[3] = {};
    int ofTwo[2] = {};
    for (int t = 0; t < trials; ++t, ++g_ShuffleClockMs) {
        PlayList list("shuffle");
        list.SetPlayingType(PlayList::Shuffle);
        for (const char* song : {"a", "b", "c", "d"})
            list.AddSong(song);
        // Asking for the current song makes the first draw, so one song is marked before the first
        // Next and three are left.
        list.GetCurrentSong();
        std::vector<bool> before = marks(list);
        ASSERT_EQ(std::count(before.begin(), before.end(), true), 1);
        list.Next();
        ++ofThree[positionAmong(list, before)];
        before = marks(list);
        list.Next();
        ++ofTwo[positionAmong(list, before)];
    }
    // Three unmarked songs leave two possible positions. Of 3000 draws each should get about 1500;
    // the bounds accept 1201 to 1799.
    EXPECT_EQ(ofThree[0], 0);
    for (int count : {ofThree[1], ofThree[2]}) {
        EXPECT_GT(count, trials * 2 / 5);
        EXPECT_LT(count, trials * 3 / 5);
    }
    // With two songs left and the first ruled out, the second is certain, so the exact count can
    // be checked.
    EXPECT_EQ(ofTwo[0], 0);
    EXPECT_EQ(ofTwo[1], trials);
}

TEST(PlayListShuffle, TheLastUnmarkedSongAndStartingOver) {
    PlayList list("shuffle");
    list.SetPlayingType(PlayList::Shuffle);
    for (const char* song : {"a", "b", "c", "d"})
        list.AddSong(song);
    list.GetCurrentSong();
    std::vector<std::string> seen{list.GetCurrentSong()};
    for (int i = 0; i < 3; ++i)
        seen.push_back(list.Next());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
    list.Next(); // all were chosen: the marks start over
    int marked = 0;
    for (int i = 0; i < 4; ++i)
        marked += list.IsMarked(i) ? 1 : 0;
    EXPECT_EQ(marked, 1);

    PlayList empty("none");
    // Without songs, each of these types has to give an empty string instead of reading a song
    // that is not there.
    for (int type = 0; type <= 5; ++type) {
        empty.SetPlayingType((PlayList::ETypeOfPlaying)type);
        EXPECT_EQ(empty.Next(), "");
        EXPECT_EQ(empty.GetCurrentSong(), "");
    }
    // This list has a song, so the empty answer comes from the unknown type and not from an empty
    // list.
    PlayList odd("odd");
    odd.AddSong("x");
    odd.SetPlayingType((PlayList::ETypeOfPlaying)7);
    EXPECT_EQ(odd.Next(), "");
}
