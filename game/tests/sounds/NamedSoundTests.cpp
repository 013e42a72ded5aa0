// The moments of play and the sounds they ask for: card sounds by the
// card's identifier (unsuffixed where the view or a finished wonder asks),
// the build sound of an age before the card's own, the enlarged view's
// silence for cards out of play, the turn notification by the profile's
// choice, and the silence of a load without animation.
#include "BraskOptions.h"
#include "BraskSoundSystem.h"
#include "QORProfiles.h"
#include "SoundSynth.h"
#include "TableauWorld.h"
#include "TempRamDrive.h"
#include "VURNProfile.h"
#include "VURNSounds.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brask::Ptr;

// Every name a test plays, each to a file of its own (lower-case, as the
// rom drive folds names).
const char* const kNames[] = {
    "GOVERNMENT_REVOLUTION", "GOVERNMENT_DEVELOP", "BUILD_0", "BUILD_1", "BUILD_2", "BUILD_3",
    "DISBAND_UNIT", "DESTROY_BUILDING", "NEW_TURN", "SAMPLE_SOUND", "SCENARIO_UNLOCK", "SCENARIO_COMPLETE",
    "MONARCHY", "IRRIGATION", "CROP_ROTATION", "SWORDSMEN", "ST_PETERS_BASILICA", "ST_PETERS_BASILICA_2",
    "TAJ_MAHAL", "DEEP_SHAFT_MINING", "BRONZE",
};

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold. BUILD_0 becomes build_0.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return text;
}

// Runs the game's sounds against a real sound system and a small rom tree written for each test. A
// call on Sounds() looks its name up in the written list and starts a file in the player.
// Playing() then turns the player's file names back into the listed names, so the tests see what
// was really started, not just what was asked for.
class NamedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        drive.Mount("namedsounds");
        const std::filesystem::path sounds = drive.root / "rom" / "sounds";
        // The folders must exist first, as an ofstream creates a file but no folder.
        std::filesystem::create_directories(sounds);
        // One short effect is encoded once and written under every name. The names alone tell the
        // sounds apart, so the audio does not matter.
        const std::string click = soundgen::EncodeOgg(soundgen::MakeEffect("click.ogg"), soundgen::kRate, 0.1f);
        std::ofstream list(sounds / "config.yaml");
        for (const char* name : kNames) {
            // Writes lines such as BUILD_0: [build_0.ogg, 0.5]. The factor 0.5 is the reason the
            // expected volumes below are half of the set volume.
            list << name << ": [" << Lower(name) << ".ogg, 0.5]\n";
            std::ofstream(sounds / (Lower(name) + ".ogg"), std::ios::binary) << click;
        }
        // Closing writes out what is still buffered, so the list is complete before the game reads
        // it.
        list.close();
        // Points the rom drive at the written tree before the world and the sound system exist, so
        // that no lookup goes to another tree.
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", (drive.root / "rom").c_str()), S3E_RESULT_SUCCESS);

        world = std::make_unique<TableauTest::TableauWorld>();
        system = std::make_unique<Brask::SoundSystem>();
        system->Init(16);
        world->game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
        // Works through the game's options, so they must have been set just before.
        SetVolume(0.8f);
        profile = new VURN::Profile();
        profile->name = "Ann";
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        world->game->SetProfiles(profiles);
    }
    void TearDown() override {
        // The users of the files go first and the drive last: the world, then the sound system,
        // and only then the folder they read from.
        world.reset();
        system.reset();
        profile = nullptr;
        drive.Unmount();
    }

    VURN::Sounds& Sounds() { return *VURN::Sounds::GetInstance(); }
    void SetVolume(float volume) { world->game->GetOptions()->SetSoundVolume(volume, false); }
    VURN::Civil* Civ(const char* id) { return world->Civ(id); }

    // One running play as the tests compare it, with the volume the player holds after all factors
    // are applied.
    struct Played {
        std::string name; // as listed, upper-case
        float volume;
    };
    // The plays under way, in start order, by the name of their file.
    std::vector<Played> Playing() {
        // Reads the player's present list, so a delayed play is missing until its time has come.
        // An id ending in sounds/build_0.ogg is cut after the last slash, then before the last
        // dot, and raised to BUILD_0.
        std::vector<Played> played;
        Brask::SoundPlayer& player = system->GetPlayer();
        for (int i = 0; i < player.GetSoundCount(); ++i) {
            std::string file = player.GetSoundByIndex(i)->GetDesc().id.c_str();
            // Without a slash rfind gives npos, and adding one wraps to 0, so the whole name is
            // kept.
            file = file.substr(file.rfind('/') + 1);
            file = file.substr(0, file.rfind('.'));
            std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return (char)std::toupper(c); });
            played.push_back({file, player.GetSoundByIndex(i)->GetVolume()});
        }
        return played;
    }
    std::vector<std::string> PlayingNames() {
        std::vector<std::string> names;
        for (const Played& p : Playing())
            names.push_back(p.name);
        return names;
    }
    // Ends the running plays but leaves the delayed ones waiting. The build test relies on this,
    // and the load test has to allow for it.
    void Stop() { system->GetPlayer().Stop(); }
    // Frame time passing for the delayed plays.
    void Wait(float ms) { system->Update(ms); }

    QORTest::TempRamDrive drive;
    std::unique_ptr<TableauTest::TableauWorld> world;
    std::unique_ptr<Brask::SoundSystem> system;
    Ptr<VURN::Profile> profile;
};

TEST_F(NamedSounds, DevelopingAGovernmentSoundsByTheWayItWasTakenAnyOtherTechnologyByItsIdentifier) {
    struct Case {
        const char* card;
        bool revolution;
        const char* expected;
    };
    // The flag matters for the government only: the other technology must give the same name with
    // it and without it.
    const Case cases[] = {
        {"MONARCHY", true, "GOVERNMENT_REVOLUTION"},
        {"MONARCHY", false, "GOVERNMENT_DEVELOP"},
        {"IRRIGATION", true, "IRRIGATION"},
        {"IRRIGATION", false, "IRRIGATION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.revolution ? " by revolution" : " peacefully"));
        // Clears the play of the case before, or the count of one below would fail from the second
        // case on.
        Stop();
        Sounds().DevelopTech(Civ(c.card), c.revolution);
        const std::vector<Played> played = Playing();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].name, c.expected);
        // 0.8 times 0.5 gives 0.4.
        EXPECT_FLOAT_EQ(played[0].volume, 0.8f * 0.5f) << "the volume times the list's factor";
    }
}

TEST_F(NamedSounds, BuildingSoundsTheAgeAtOnceAndTheCardLaterAUnitOnlyItself) {
    Sounds().Build(Civ("CROP_ROTATION"));
    // Only the age's sound runs at first. The card's own is waiting, as the delayed count shows
    // below.
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"BUILD_2"});
    // One millisecond short of the delay. Together with the Wait(1) below it pins the delay to
    // exactly 1250 ms.
    Wait(1249);
    EXPECT_EQ(system->GetPlayer().GetDelayedCount(), 1);
    // Silences the age's sound so that the next list holds only what starts afterwards. The
    // waiting card sound survives it.
    Stop();
    Wait(1);
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"CROP_ROTATION"}) << "1250 ms after the age";

    Stop();
    Sounds().Build(Civ("SWORDSMEN"));
    // Well past the 1250 ms, so an age sound or a second, delayed play would have shown up by now.
    Wait(2000);
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"SWORDSMEN"});
    EXPECT_EQ(system->GetPlayer().GetDelayedCount(), 0);
}

TEST_F(NamedSounds, WondersDestroyedBuildingsAndDisbandedUnits) {
    // A stage gives the sound of the wonder's age and nothing of the wonder itself, which sounds
    // only when finished.
    Sounds().BuildWonderStage(Civ("TAJ_MAHAL"));
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"BUILD_1"});
    Stop();
    Sounds().FinishWonder(Civ("ST_PETERS_BASILICA_2"));
    // 799 ms and then 1 ms more fix the delay at 800 ms. Until then a finished wonder is silent.
    Wait(799);
    EXPECT_TRUE(Playing().empty());
    Wait(1);
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"ST_PETERS_BASILICA"}) << "unsuffixed, 800 ms later";
    Stop();
    // The same call chooses by the kind of card: a unit is disbanded, a building destroyed. The
    // expected names follow the order of the two calls, since Playing() lists plays in start
    // order.
    Sounds().DestroyBuilding(Civ("SWORDSMEN"));
    Sounds().DestroyBuilding(Civ("IRRIGATION"));
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"DISBAND_UNIT", "DESTROY_BUILDING"}));
}

TEST_F(NamedSounds, TheFixedMomentsOfTheMenus) {
    // Holds a pointer to the member function, so one loop can call each of these methods that take
    // no argument.
    struct Case {
        void (VURN::Sounds::*play)();
        const char* expected;
    };
    const Case cases[] = {{&VURN::Sounds::SampleSound, "SAMPLE_SOUND"},
                          {&VURN::Sounds::ScenarioUnlock, "SCENARIO_UNLOCK"},
                          {&VURN::Sounds::ScenarioComplete, "SCENARIO_COMPLETE"}};
    for (const Case& c : cases) {
        Stop();
        (Sounds().*c.play)();
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{c.expected});
    }
}

// Only technologies and finished wonders lying in play speak when viewed.
TEST_F(NamedSounds, TheEnlargedViewSpeaksForTechnologiesAndFinishedWondersInPlay) {
    Ptr<VURN::CivilCard> building = world->Play("TAJ_MAHAL");
    Ptr<VURN::CivilCard> finished = world->Card("ST_PETERS_BASILICA_2");
    // Given the in-play status by hand without going through Play, so the area does not take it
    // for the wonder under construction.
    finished->SetStatus(VURN::MyCard::CSInPlay);
    Ptr<VURN::CivilCard> farm = world->Play("IRRIGATION");
    Ptr<VURN::CivilCard> inHand = world->Card("CROP_ROTATION");
    inHand->SetStatus(VURN::MyCard::CSInHand);
    // Makes sure the area really regards this card as its unfinished wonder. Otherwise its
    // expected silence would prove nothing about wonders being built.
    ASSERT_EQ(world->Area(0).GetUnfinishedWonder().get(), building.get());

    struct Case {
        const char* what;
        VURN::MyCard* card;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a finished wonder, unsuffixed", finished.get(), {"ST_PETERS_BASILICA"}},
        {"a technology in play", farm.get(), {"IRRIGATION"}},
        {"the wonder being built", building.get(), {}},
        {"a technology in a hand", inHand.get(), {}},
        {"nothing", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stop();
        // A null card is a valid argument here and must stay silent like the cards that do not
        // speak.
        Sounds().ViewCard(c.card);
        EXPECT_EQ(PlayingNames(), c.expected);
    }
}

TEST_F(NamedSounds, TheTurnNotificationFollowsTheProfileAndALoudOneIgnoresTheVolume) {
    struct Case {
        VURN::Profile::TurnNotif setting;
        float volume;
        float expected; // negative: silent
    };
    // A loud notification plays at full 1.0, leaving out both the volume and the list's factor. A
    // decent one takes both: 0.6 times 0.5 gives 0.3. At volume 0 the decent one must not start at
    // all, which is why silence is marked by a negative number and not by an expected volume of 0.
    const Case cases[] = {
        {VURN::Profile::TN_LOUD, 0.0f, 1.0f},    {VURN::Profile::TN_LOUD, 0.3f, 1.0f},
        {VURN::Profile::TN_DECENT, 0.0f, -1.0f}, {VURN::Profile::TN_DECENT, 0.6f, 0.3f},
        {VURN::Profile::TN_NONE, 1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << VURN::Profile::GetTTurnNotifAsString(c.setting) << " at " << c.volume);
        Stop();
        profile->turnNotif = c.setting;
        SetVolume(c.volume);
        Sounds().NotifyOnTurn();
        const std::vector<Played> played = Playing();
        if (c.expected < 0) {
            EXPECT_TRUE(played.empty());
            // The silent case ends here, as there is no first play to look at.
            continue;
        }
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].name, "NEW_TURN");
        EXPECT_FLOAT_EQ(played[0].volume, c.expected);
    }
}

TEST_F(NamedSounds, ALoadWithoutAnimationIsSilentAnAnimatedOnePlays) {
    // Each state is paired with the number of plays expected both at once and delayed. Only the
    // replay load gives none.
    const std::pair<int, size_t> cases[] = {{QOR::EventSession::LOADING_REPLAY, 0u},
                                            {QOR::EventSession::LOADING_ANIMATED, 1u},
                                            {QOR::EventSession::LOADING_NONE, 1u}};
    for (auto [state, expected] : cases) {
        SCOPED_TRACE(state);
        Stop();
        world->session->SetLoadingState(state);
        // Delayed plays outlast Stop(), so each case counts from what is already waiting. The
        // animated case goes from 0 to 1 and leaves its play behind, and the last case then goes
        // from 1 to 2, again a difference of 1.
        const int waiting = system->GetPlayer().GetDelayedCount();
        Sounds().DevelopTech(Civ("IRRIGATION"), false);
        // Stands for the delayed kind, while the technology above sounds at once. No time passes
        // in the loop, so the wonder never reaches the running plays and each kind is counted on
        // its own.
        Sounds().FinishWonder(Civ("TAJ_MAHAL"));
        EXPECT_EQ(Playing().size(), expected);
        EXPECT_EQ((size_t)(system->GetPlayer().GetDelayedCount() - waiting), expected);
    }
}

TEST_F(NamedSounds, ResourcesSoundTheBestWorkedMineAtHalfTheVolume) {
    // Only the first player gets this mine. The second keeps the starting state, which makes it
    // the case without a worked mine.
    world->Play("DEEP_SHAFT_MINING", 1);
    Sounds().ProduceResources(world->players[0].get());
    Sounds().ProduceResources(world->players[1].get());
    const std::vector<Played> played = Playing();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].name, "DEEP_SHAFT_MINING");
    EXPECT_EQ(played[1].name, "BRONZE") << "no worked mine: the age-A one";
    // The volume 0.8, the list's factor 0.5 and the further half for resources give 0.2.
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f * 0.5f * 0.5f);
}

} // namespace
