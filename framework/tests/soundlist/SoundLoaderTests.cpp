// The sound list: names resolved to files and volume factors, variants,
// unlisted and malformed names, and when the loader stays silent.
#include "QORSoundLoader.h"
#include "QORTestGame.h"

#include "BraskResourceManager.h"
#include "BraskSoundSystem.h"
#include "SoundSynth.h"

#include <fstream>
#include <memory>

using Brask::SoundInstance;

namespace {

// One entry for each shape the loader can meet: a bare file, a pair of file and factor, a list of
// such pairs, and malformed or outward-pointing ones. The expectations in the tests below depend
// on these names and numbers, so change them together.
const char* kList = "# test list\n"
                    "PLAIN: click.ogg\n"
                    "WEIGHTED: [click.ogg, 0.5]\n"
                    "VARIANTS: [[a.ogg, 1.0], [b.ogg, 0.5]]\n"
                    "THREE: [click.ogg, 0.5, 1]\n"
                    "ONE: [click.ogg]\n"
                    "BAD_VARIANT: [[a.ogg, 1.0], b.ogg]\n"
                    "EMPTY: []\n"
                    "UP: ../../secret.ogg\n"
                    "UP_WEIGHTED: [\"/etc/passwd\", 1.0]\n"
                    "DRIVE: \"raw:///etc/passwd\"\n";

} // namespace

class SoundListTest : public QORTest::SessionTest {
protected:
    std::unique_ptr<Brask::ResourceManager> resources;
    std::unique_ptr<Brask::SoundSystem> system;
    // Constructed with the fixture, before SetUp has written the list, so these tests need a
    // loader that reads the list on lookup and not on construction.
    QOR::SoundLoader loader;

    void SetUp() override {
        // The base goes first because root and game are used below.
        QORTest::SessionTest::SetUp();
        resources = std::make_unique<Brask::ResourceManager>();
        system = std::make_unique<Brask::SoundSystem>();
        system->Init(16);
        ASSERT_EQ(system->GetChannelCount(), 16);
        std::filesystem::create_directories(root / "rom" / "sounds");
        // The temporary stream closes at the end of the statement, so the list is complete on disk
        // before anything reads it.
        std::ofstream(root / "rom" / "sounds" / "config.yaml") << kList;
        // One effect is encoded once and stored under three names, so variants differ only by path
        // and factor.
        std::string click = soundgen::EncodeOgg(soundgen::MakeEffect("click.ogg"), soundgen::kRate, 0.1f);
        for (const char* name : {"click.ogg", "a.ogg", "b.ogg"})
            std::ofstream(root / "rom" / "sounds" / name, std::ios::binary) << click;
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        // The volume must be above zero, since the loader plays nothing with sounds off.
        game->GetOptions()->SetSoundVolume(0.7f, false);
    }

    void TearDown() override {
        // Released here and not left to the destructor, so that both are gone before the base
        // class tears down its part.
        resources.reset();
        system.reset();
        QORTest::SessionTest::TearDown();
    }

    std::string resolve(const char* name, float* factor = nullptr) {
        // Takes the factor when the caller does not want it, so the loader is always given a place
        // to write.
        float ignored = 0.0f;
        return loader.GetNameFromConfig(name, factor ? factor : &ignored).c_str();
    }

    Brask::SoundPlayer& player() { return system->GetPlayer(); }
};

TEST_F(SoundListTest, NamesResolveToFilesAndFactors) {
    // A listed entry of the wrong shape gives the _notfound_ path with factor 1, even if it holds
    // a number: THREE contains 0.5 but yields 1. A name without a usable entry is appended to the
    // folder as it is.
    struct Case {
        const char* name;
        const char* path;
        float factor;
    } cases[] = {
        {"PLAIN", "sounds/click.ogg", 1.0f},
        {"WEIGHTED", "sounds/click.ogg", 0.5f},
        {"Unlisted_Name.ogg", "sounds/Unlisted_Name.ogg", 1.0f}, // the name, unchanged
        {"THREE", "sounds/_notfound_", 1.0f},
        {"ONE", "sounds/_notfound_", 1.0f},
        {"EMPTY", "sounds/EMPTY", 1.0f}, // an empty entry counts as unlisted
        {"UP", "sounds/../../secret.ogg", 1.0f},
        {"UP_WEIGHTED", "sounds//etc/passwd", 1.0f},
        {"DRIVE", "sounds/raw:///etc/passwd", 1.0f},
        {"ui/click.wav", "sounds/ui/click.wav", 1.0f},
        {"", "sounds/", 1.0f}, // unlisted like any other name
        // Any name as it stands: the file layer keeps the path in its drive.
        {"../escape", "sounds/../escape", 1.0f},
        {"/etc/passwd", "sounds//etc/passwd", 1.0f},
        {"a:b", "sounds/a:b", 1.0f},
        {"ui\\click.wav", "sounds/ui\\click.wav", 1.0f},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a factor of 1 must have been written by the call.
        float factor = -1.0f;
        EXPECT_EQ(resolve(c.name, &factor), c.path) << c.name;
        EXPECT_FLOAT_EQ(factor, c.factor) << c.name;
    }
    // A chosen variant that is no pair is not found; the other one is.
    int notFound = 0;
    // One of the two variants is malformed, so about 100 of 200 draws should fail. The limits of
    // 50 and 150 lie some seven standard deviations away, which keeps the random draw from
    // upsetting the test.
    for (int i = 0; i < 200; ++i)
        notFound += resolve("BAD_VARIANT") == "sounds/_notfound_" ? 1 : 0;
    EXPECT_GT(notFound, 50);
    EXPECT_LT(notFound, 150);
}

TEST_F(SoundListTest, VariantsArePickedEvenlyFromThePresentationGenerator) {
    // Both generator states are noted, because picking a variant must advance the presentation
    // generator and leave the dealing one untouched.
    unsigned dealing = game->GetRandom().GetState();
    unsigned presentation = game->GetRandom2().GetState();
    int a = 0, b = 0;
    for (int i = 0; i < 1000; ++i) {
        float factor = 0.0f;
        std::string path = resolve("VARIANTS", &factor);
        if (path == "sounds/a.ogg") {
            ++a;
            EXPECT_FLOAT_EQ(factor, 1.0f);
        } else {
            ASSERT_EQ(path, "sounds/b.ogg");
            ++b;
            EXPECT_FLOAT_EQ(factor, 0.5f);
        }
    }
    // With 1000 draws in total, both limits together keep each count between 421 and 579, about
    // five standard deviations around 500.
    EXPECT_GT(a, 420);
    EXPECT_GT(b, 420);
    EXPECT_EQ(game->GetRandom().GetState(), dealing);
    EXPECT_NE(game->GetRandom2().GetState(), presentation);
}

TEST_F(SoundListTest, PlaysAtTheFactorTimesTheCallersVolume) {
    loader.Play("WEIGHTED", 0.8f);
    ASSERT_EQ(player().GetSoundCount(), 1);
    SoundInstance* played = player().GetSoundByIndex(0);
    // The list's 0.5 times the caller's 0.8 gives 0.4. The 0.7 set in the options is not part of
    // the instance's volume.
    EXPECT_FLOAT_EQ(played->GetVolume(), 0.4f);
    EXPECT_EQ(std::string(played->GetDesc().id.c_str()), "sounds/click.ogg");
    EXPECT_FALSE(played->GetDesc().loop);
    EXPECT_FLOAT_EQ(played->GetDesc().pitch, 1.0f);

    // Unlisted and unfound names ask the player for their files and play
    // nothing when there are none.
    loader.Play("NO_SUCH_SOUND", 1.0f);
    loader.Play("THREE", 1.0f);
    loader.Play("", 1.0f); // the sounds folder itself: no file
    // Still the one sound from the first call; the three calls above added none.
    EXPECT_EQ(player().GetSoundCount(), 1);
    EXPECT_NE(resources->Get(Brask::ResourceManager::Hash("sounds/NO_SUCH_SOUND"), "sounds/NO_SUCH_SOUND"), nullptr);
    EXPECT_NE(resources->Get(Brask::ResourceManager::Hash("sounds/_notfound_"), "sounds/_notfound_"), nullptr);
}

TEST_F(SoundListTest, SoundsOffPlaysNothingAndDrawsNothing) {
    game->GetOptions()->SetSoundVolume(0.0f, false);
    unsigned presentation = game->GetRandom2().GetState();
    loader.Play("VARIANTS", 1.0f);
    loader.PlayDelayed("VARIANTS", 100.0f, 1.0f);
    EXPECT_EQ(player().GetSoundCount(), 0);
    EXPECT_EQ(player().GetDelayedCount(), 0);
    // VARIANTS is used because resolving it would draw a number. The unchanged state shows that
    // the loader gave up before picking a variant.
    EXPECT_EQ(game->GetRandom2().GetState(), presentation);
}

TEST_F(SoundListTest, SilentWhileReplayingWithoutAnimation) {
    session->SetIsLoading(true);
    ASSERT_EQ(session->GetLoadingState(), QOR::EventSession::LOADING_REPLAY);
    loader.Play("PLAIN", 1.0f);
    EXPECT_EQ(player().GetSoundCount(), 0);
    // The load is still going on; only its animation is switched on, and that is enough for sounds
    // to play again.
    session->SetAnimLoading(true);
    ASSERT_EQ(session->GetLoadingState(), QOR::EventSession::LOADING_ANIMATED);
    loader.Play("PLAIN", 1.0f);
    EXPECT_EQ(player().GetSoundCount(), 1);
    session->SetIsLoading(false);
    loader.Play("PLAIN", 1.0f);
    // The count is a running total: one sound from the animated load and one from after it.
    EXPECT_EQ(player().GetSoundCount(), 2);
}

TEST_F(SoundListTest, DelayedPlaysCountFrameTime) {
    loader.PlayDelayed("PLAIN", 1500.0f, 1.0f);
    // Fourteen steps make 1400 of the 1500 ms. The 500 ms that pass while paused must not count,
    // or the sound would have started at 1900 before the first check. The last step of 100 then
    // reaches 1500 exactly.
    for (int i = 0; i < 14; ++i)
        system->Update(100.0f);
    player().Pause();
    system->Update(500.0f);
    player().Resume();
    EXPECT_EQ(player().GetSoundCount(), 0);
    system->Update(100.0f);
    EXPECT_EQ(player().GetSoundCount(), 1);
}

TEST_F(SoundListTest, WithoutAListEveryNameIsUnlisted) {
    std::filesystem::remove(root / "rom" / "sounds" / "config.yaml");
    // A loader of its own, used for both lookups: the first fails to find the list, and the second
    // shows that this failure is not remembered.
    QOR::SoundLoader bare;
    float factor = 0.0f;
    EXPECT_EQ(std::string(bare.GetNameFromConfig("WEIGHTED", &factor).c_str()), "sounds/WEIGHTED");
    EXPECT_FLOAT_EQ(factor, 1.0f);
    // The list is tried again once it exists.
    std::ofstream(root / "rom" / "sounds" / "config.yaml") << kList;
    EXPECT_EQ(std::string(bare.GetNameFromConfig("WEIGHTED", &factor).c_str()), "sounds/click.ogg");
}

TEST_F(SoundListTest, APlayListAskedForDuringALoadStartsWhenItEnds) {
    Play(1);
    Play(2);
    ASSERT_TRUE(game->LoadGameFromFile("autosave"));
    // Makes sure that the request below really falls within the load; otherwise the test would
    // prove nothing.
    ASSERT_TRUE(Current()->IsLoading());
    Brask::MusicManager* music = game->GetMusicManager();
    ASSERT_NE(music, nullptr);
    music->PlayPlaylist("menu");
    // During the load the name is only held as a request. It must be gone once the load has ended,
    // as checked at the end.
    EXPECT_EQ(std::string(music->GetRequestedPlaylist().c_str()), "menu");
    FramesUntilLoaded();
    EXPECT_FALSE(Current()->IsLoading());
    EXPECT_TRUE(music->GetRequestedPlaylist().isEmpty()); // the session told the manager
}
