// The string tables loaded on first use in the option's language (table by
// table falling back to English), a change of language, and the music and
// sound volumes on the platform's silent music output.
#include "AppStartWorld.h"

#include "BraskMusicManager.h"
#include "SoundSynth.h"

#include <vector>

namespace {

using AppTest::AppStartWorld;

class Texts : public AppStartWorld {
protected:
    void SetUp() override {
        AppStartWorld::SetUp();
        // The game strings are copied in English only. That gap is what lets the tests see one
        // table fall back while the common one is German.
        for (const char* file : {"common_strings_en.yaml", "common_strings_de.yaml", "game_strings_en.yaml"})
            copyFixture(std::string("app/strings/") + file, std::string("localization_strings/") + file);
    }
};

TEST_F(Texts, EachTableComesFromItsLanguageFileOrElseTheEnglishOne) {
    struct Case {
        const char* language;
        const char* loading; // "common", which has a German file
        const char* round;   // "gameStrings", which has not
    } cases[] = {{"EN", "Loading...", "Round [n]"},
                 {"DE", "Lade...", "Round [n]"},
                 {"../../etc/x", "Loading...", "Round [n]"}}; // not a language: English
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set between making the game and init, so the tables are first used in
        // the language of the case. The new game also brings the table count back to 0.
        MakeGame().GetOptions()->SetLanguage(c.language, false);
        game->init();
        EXPECT_EQ(0u, game->GetLoadedStringTablesCount()) << "nothing loads before its first use";
        EXPECT_STREQ(c.loading, game->GetCommonTexts()->GetText("loading_scene_text").c_str());
        EXPECT_STREQ(c.round, game->GetGTexts()->GetText("log-round-n").c_str());
        EXPECT_TRUE(game->GetTTexts()) << "a table without any file is empty, not missing";
        EXPECT_FALSE(game->GetStringManager("noSuchTable"));
    }
}

TEST_F(Texts, ATableIsReadOnceAndOnlyARealChangeOfLanguageDropsTheTables) {
    StartGame();
    EXPECT_STREQ("Round [n]", game->GetGTexts()->GetText("log-round-n").c_str());
    // The file changes after its first reading. The old text in the next two checks shows that the
    // table is kept in memory, whether reached by its own getter or by name.
    writeHost("rom/localization_strings/game_strings_en.yaml", "\"log-round-n\": \"changed\"\n");
    EXPECT_STREQ("Round [n]", game->GetGTexts()->GetText("log-round-n").c_str());
    EXPECT_STREQ("Round [n]", game->GetStringManager("gameStrings")->GetText("log-round-n").c_str());
    // Loads a second table, so that the count of 2 below shows both surviving a change to the
    // language already set.
    game->GetCommonTexts();
    game->ChangeLanguage("EN");
    EXPECT_EQ(2u, game->GetLoadedStringTablesCount()) << "the language that is set";
    game->SetAndSaveLanguage("DE");
    // The English tables are dropped: what is read now is German (the
    // screens that outlive the change read theirs again at once).
    EXPECT_STREQ("DE", Brask::Options("ram://options").GetLanguage().c_str()) << "saved";
    EXPECT_STREQ("Lade...", game->GetCommonTexts()->GetText("loading_scene_text").c_str());
    // There is no German file for this table, so it is read from the English one again. The
    // rewritten text proves that the old table was dropped and not reused.
    EXPECT_STREQ("changed", game->GetGTexts()->GetText("log-round-n").c_str());
}

// A global, because the platform calls a plain function. SetUp sets it back to 0 for each test.
int g_Stops = 0;
int32 CountStop(void*, void*) {
    ++g_Stops;
    return 0;
}

class Music : public AppStartWorld {
protected:
    void SetUp() override {
        AppStartWorld::SetUp();
        // Three seconds of sound, far longer than the frames any test here waits for, so a song
        // does not reach its end and add a stop of its own.
        soundgen::Samples samples((size_t)(3.0 * soundgen::kRate), 0.0f);
        soundgen::Note note;
        note.duration = 3.0;
        note.tau = 10.0;
        soundgen::AddTone(samples, note);
        const std::string song = soundgen::EncodeOgg(samples, soundgen::kRate, 0.1f);
        // The files must be there before a song is started. Their content is Ogg in spite of the
        // names.
        for (const char* file : {"vurn main menu.mp3", "vurn - age ii.mp3", "vurn - age iv.mp3"})
            writeHost(std::string("rom/music/") + file, song);
        g_Stops = 0;
        s3eAudioRegister(S3E_AUDIO_STOP, CountStop, nullptr);
        StartGame();
        music = game->GetMusicManager();
    }
    void TearDown() override {
        // The registration is with the platform and not with the game, so it would outlast this
        // test if it were not taken back.
        s3eAudioUnRegister(S3E_AUDIO_STOP, CountStop);
        AppStartWorld::TearDown();
    }

    // Platform frames, which deliver the music-stopped reports.
    static void PlatformFrames(int ms) {
        // Stops are counted only when the platform runs its callbacks, so a check of g_Stops needs
        // such frames first, even when it expects 0.
        const int64 until = s3eTimerGetMs_internal() + ms;
        while (s3eTimerGetMs_internal() < until) {
            SDL_Delay(10);
            // Puts the last yield 20 ms in the past, so that the platform sees that much time gone
            // by when the next yield comes.
            s3eDeviceSetLastYieldTime((uint64)s3eTimerGetMs_internal() - 20);
            s3eDeviceYield(0);
        }
    }

    // Belongs to the game that SetUp starts, so it must be fetched again if a test starts another
    // one.
    Brask::MusicManager* music = nullptr;
};

TEST_F(Music, ASongPlaysOnceUntilARestartIsAskedFor) {
    game->StartSong(VURN::Game::SONG_AGE2, false);
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ("Music/VURN - Age II.mp3", music->GetCurrentSong());
    game->StartSong(VURN::Game::SONG_AGE2, false);
    PlatformFrames(50);
    EXPECT_EQ(0, g_Stops) << "the same song again goes on playing";
    game->StartSong(VURN::Game::SONG_AGE2, true);
    PlatformFrames(50);
    EXPECT_EQ(1, g_Stops) << "a restart stops the song and plays it again";
    EXPECT_TRUE(music->isPlaying());
    // A type without a file changes the recorded song but not the music, so the two can differ
    // from here on.
    game->StartSong(VURN::Game::SongType(11), false);
    EXPECT_EQ(11, game->GetCurrentSong()) << "recorded without a file";
    EXPECT_TRUE(music->isPlaying()) << "the song that played goes on";
}

// Two song types share each of these files; the second type starts the
// file over even without a restart.
TEST_F(Music, AnotherSongTypeOfThePlayingFileStartsItOver) {
    const struct {
        VURN::Game::SongType first, second;
        const char* file;
    } cases[] = {
        {VURN::Game::SONG_MENU, VURN::Game::SONG_FINAL_EVENTS, "Music/VURN Main Menu.mp3"},
        {VURN::Game::SONG_AGE4, VURN::Game::SONG_CREDITS, "Music/VURN - Age IV.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        game->StartSong(c.first, false);
        ASSERT_TRUE(music->isPlaying());
        // In the second case the first case's song is still playing and is stopped by the new one.
        // These frames deliver that stop before the counter is cleared, so it is not taken for the
        // stop under test.
        PlatformFrames(50);
        g_Stops = 0;
        game->StartSong(c.second, false);
        PlatformFrames(50);
        EXPECT_EQ(1, g_Stops) << "stopped and played from the start";
        EXPECT_TRUE(music->isPlaying());
        EXPECT_EQ(c.file, music->GetCurrentSong());
        EXPECT_EQ(c.second, game->GetCurrentSong());
        game->StartSong(c.second, false);
        PlatformFrames(50);
        EXPECT_EQ(1, g_Stops) << "the same type again goes on playing";
    }
}

TEST_F(Music, TheLowestVolumeIsSilenceUntilTheMusicIsTurnedUp) {
    game->GetOptions()->SetMusicVolume(0.005f, false);
    // The song is recorded although nothing plays. Turning the volume up to 0.6 below starts it
    // from that record, with no second StartSong.
    game->StartSong(VURN::Game::SONG_MENU, false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(VURN::Game::SONG_MENU, game->GetCurrentSong());
    game->SetMusicVolume(0.6f, true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ("Music/VURN Main Menu.mp3", music->GetCurrentSong());
    // A new Options object reads the stored file, so this checks what was written and not the
    // value the game holds in memory.
    EXPECT_FLOAT_EQ(0.6f, Brask::Options("ram://options").GetMusicVolume()) << "saved";
    // 0.01 still counts as silence, as 0.005 did above, and it stops a song that is already
    // playing.
    game->SetMusicVolume(0.01f, false);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Music, TheSoundVolumeIsOnlyStoredWhenSaved) {
    // Taken first, because the unsaved 0.7 must leave the option at whatever value it started
    // with.
    const float before = game->GetOptions()->GetSoundVolume();
    game->SetSoundVolume(0.7f, false);
    EXPECT_FLOAT_EQ(before, game->GetOptions()->GetSoundVolume());
    // This also relies on the start itself not having saved the options.
    EXPECT_FALSE(hostExists("ram/options.v2")) << "nothing written";
    game->SetSoundVolume(0.7f, true);
    EXPECT_FLOAT_EQ(0.7f, Brask::Options("ram://options").GetSoundVolume());
}

} // namespace
