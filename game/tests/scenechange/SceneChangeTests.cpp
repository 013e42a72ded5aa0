// The application object's deferred scene changes and the sessions it
// makes: a game of the shipped catalogue stepped headless on the Noop
// renderer, for the profile "ann" whose saves live in "profiles/ann/saves/".
#include "QORAchievements.h"
#include "TurnFlowWorld.h"

#include "QOREventSaver.h"
#include "QORPopupScene.h"
#include "VURNEvents.h"
#include "VURNMenuScene1.h"
#include "VURNMultiplayerLobbyV2.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNTutorial.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

using VURN::Game;
using VURN::GameSession;

namespace {

// Asks for the main menu from inside the loading of a save: a request made
// while a change runs.
class RequestingGame : public SceneTest::ScreenGame {
public:
    // Queues the main menu request first and only then hands over to the real loading, so the
    // request arrives in the middle of the change that called for the load. The result of the load
    // itself is passed on unaltered.
    bool LoadGameFromFile(const Brask::String& name) override {
        if (requestWhileLoading)
            KickThisPlayerFromSession();
        return ScreenGame::LoadGameFromFile(name);
    }
    bool requestWhileLoading = false;
};

// Fixture that swaps the game of TurnFlowWorld for a RequestingGame with a profile and a save
// folder on disk. The helpers are public because the table rows hold lambdas that reach them
// through a SceneChanges reference, which protected access would refuse inside a derived test
// class.
class SceneChanges : public TurnFlowTest::TurnFlowWorld {
protected:
    // Runs the inherited set-up first, then replaces its game object. It is also called by hand at
    // the end of table loops, so it has to rebuild everything a test may have changed.
    void SetUp() override {
        TurnFlowWorld::SetUp();
        // Drops the fixture's reference to the inherited game before the second game object is
        // constructed.
        game = nullptr;
        // Both members refer to the same object: requesting keeps the derived type so that a test
        // can reach the flag, while game serves the inherited helpers.
        requesting = new RequestingGame();
        game = requesting.get();
        // These steps mirror ScreenGame::Headless, which cannot be used here because it constructs
        // a plain ScreenGame itself.
        game->SetHeadless(true);
        game->UseSurface(2048, 1536);
        VURNTest::UseKeysAsTexts(*game);
        // Taken again because the texts held so far came from the game that was just replaced.
        texts = game->GetGTexts();
        // Has to agree with the profile name "ann" and the savePath "saves/" set below, or the
        // helpers would look in another folder than the game writes to. The "sub" folder must
        // exist for the save named "sub/inner".
        saves = root / "ram" / "profiles" / "ann" / "saves";
        std::filesystem::create_directories(saves / "sub");
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("savePath", "saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        // The name, gender and colour are read back by the new-tutorial test, which expects them
        // on the only seat, so a change here has to be made there too.
        profile = new VURN::Profile();
        profile->name = "ann";
        profile->gender = Brask::GENDER_FEMALE;
        profile->favouriteColor = Brask::COLOR_RED;
        Brask::Ptr<QOR::Profiles> store(new VURN::Profiles());
        store->AddProfile(profile.get(), true);
        game->SetProfiles(store);
    }

    // A load, a restart or a tutorial makes a session that differs from the fixture's own. That
    // one is cleared here, while the game still exists; the fixture's own session is left to the
    // inherited tear-down.
    void TearDown() override {
        if (Brask::Ptr<GameSession> current = game->GetVURNGameSession(); current && current != session) {
            current->ClearStates();
            current->CleanUp();
        }
        // The extra references go before the inherited tear-down, so that they do not keep the
        // game or the profile alive past it.
        requesting = nullptr;
        profile = nullptr;
        TurnFlowWorld::TearDown();
    }

public:
    // Gives an empty string when no scene is current, so a comparison with a scene name fails with
    // a readable message instead of dereferencing null.
    std::string SceneName() const {
        Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene();
        return current ? current->GetQORClassName() : "";
    }

    bool Saved(const std::string& file) const { return std::filesystem::exists(saves / file); }

    // Reads in binary mode so that line-end translation cannot alter the bytes. A file that cannot
    // be opened also yields an empty string.
    std::string Bytes(const std::string& file) const {
        std::ifstream in(saves / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Replaces an existing file of that name. The stream is a temporary, so it is flushed and
    // closed at the end of the statement and the game can read the file straight afterwards.
    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(saves / file, std::ios::binary) << bytes;
    }

    // The running game saved under a name of the save folder.
    void SaveAs(const char* name) { ASSERT_TRUE(session->SaveSessionToFile(name)) << name; }

    // An event log of `count` events of seat 0 under a name.
    void SaveEvents(const char* name, int count) {
        // A log of its own, so the running session's events stay untouched. Only the event file is
        // written: under a new name the save has no information file, and under an existing name
        // the information written by SaveAs remains.
        QOR::EventSaver log;
        for (int i = 0; i < count; ++i)
            log.AddEvent(Brask::Ptr<Brask::BaseEvent>(new VURN::EventUndo(Seat(0))));
        // A failed ASSERT returns from this helper only, not from the calling test, and it
        // requires the helper to return void.
        ASSERT_TRUE(log.SaveEvents(name));
    }

    // A shipped challenge list of one group holding one challenge.
    void ShipChallengeList(const std::string& file, const char* id) const {
        // The indentation carries the nesting. With the id "harbour_exp" the text describes a
        // single group g whose challenges list holds the one entry harbour_exp.
        const std::string yaml = std::string("groups:\n  - id: g\n    challenges:\n      - id: ") + id + "\n";
        Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromYamlString(yaml.c_str(), int(yaml.size()));
        Brask::String bytes;
        ASSERT_TRUE(list && list->SaveAsBinaryString(bytes, Brask::Config::COMPRESSION_ZLIB_TWOFISH));
        std::filesystem::create_directories((root / "rom" / file).parent_path());
        // The name comes without its extension: "scenarios/exp/challenges_exp" ends up as
        // rom/scenarios/exp/challenges_exp.v2. The string is built with an explicit length because
        // the packed bytes may contain zeros, at which a plain C string would stop.
        std::ofstream(root / "rom" / (file + ".v2"), std::ios::binary)
            << std::string(bytes.c_str(), size_t(bytes.getLength()));
    }

    // Writes a progress file into the save folder, replacing the one before it. The state file is
    // named without ".yaml", and the id is the save name that the last-challenge request should
    // pick up.
    void ActiveChallengeOf(const char* stateFile, const std::string& id) {
        Write(std::string(stateFile) + ".yaml", "timestamp: 5\nactiveChallenge: \"" + id + "\"\nlistOfResults: []\n");
    }

    Brask::Ptr<RequestingGame> requesting;
    Brask::Ptr<VURN::Profile> profile;
    std::filesystem::path saves;
};

// Runs one game per row: start, prepare, request, one frame for the change, a second frame, then
// the check of the scene. The fixture still holds the finished session, which is how its clean-up
// can be inspected after the game has let go of it.
TEST_F(SceneChanges, EachCodeLeavesTheGameForItsPlace) {
    struct Row {
        const char* name;
        // The request of the frame; null: the code is carried out directly.
        void (Game::*request)();
        Game::ChangeSceneType code;
        // Called after Start, because SaveAs writes the running session, and before the request
        // that may load what was saved.
        std::function<void(SceneChanges&)> prepare;
        const char* scene;
        // The save name of the session that takes over; null for none.
        const char* loaded;
    };
    // A real no-op instead of an empty std::function, which would throw when the loop calls it.
    auto nothing = [](SceneChanges&) {};
    const Row rows[] = {
        {"main menu", &Game::KickThisPlayerFromSession, Game::CST_MAIN_MENU, nothing, "MenuScene1", nullptr},
        {"quit", &Game::QuitGame, Game::CST_MAIN_MENU, nothing, "MenuScene1", nullptr},
        {"online lobby", &Game::GoToLobby, Game::CST_LOBBY, nothing, "MultiplayerLobbyV2", nullptr},
        {"challenges of the base set", &Game::GoToChallenges, Game::CST_CHALLENGES, nothing, "ChallengesScene",
         nullptr},
        {"challenges of the expansion", &Game::GoToChallengesExp, Game::CST_CHALLENGES_EXP, nothing,
         "ChallengesScene", nullptr},
        {"challenges of the mix", &Game::GoToChallengesMix, Game::CST_CHALLENGES_MIX, nothing, "ChallengesScene",
         nullptr},
        {"last single-player game", &Game::GoToStartLastSingleplayer, Game::CST_LAST_SINGLEPLAYER,
         [](SceneChanges& t) { t.SaveAs("autosavesingleplayer"); }, "GameScene", "autosavesingleplayer"},
        {"last single-player game never saved", &Game::GoToStartLastSingleplayer, Game::CST_LAST_SINGLEPLAYER,
         nothing, "MenuScene1", nullptr},
        {"last challenge of the finished game's set", &Game::GoToStartLastChallenge, Game::CST_LAST_CHALLENGE,
         [](SceneChanges& t) {
             // Both saves exist and both progress files name one, so a mix-up shows: reading
             // challenges_state would load "autosavesingleplayer", while the expansion game must
             // lead to "harbour_exp".
             t.SaveAs("harbour_exp");
             t.SaveAs("autosavesingleplayer");
             t.ActiveChallengeOf("challenges_exp_state", "harbour_exp");
             t.ActiveChallengeOf("challenges_state", "autosavesingleplayer");
             t.ShipChallengeList("scenarios/exp/challenges_exp", "harbour_exp");
         },
         "GameScene", "harbour_exp"},
        {"last challenge named by no shipped list", &Game::GoToStartLastChallenge, Game::CST_LAST_CHALLENGE,
         [](SceneChanges& t) {
             // The save and the progress entry are both in place; only the shipped list names
             // another challenge, lighthouse_exp. The list alone therefore makes the difference
             // between this row and the one before it.
             t.SaveAs("harbour_exp");
             t.ActiveChallengeOf("challenges_exp_state", "harbour_exp");
             t.ShipChallengeList("scenarios/exp/challenges_exp", "lighthouse_exp");
         },
         "MenuScene1", nullptr},
        {"last challenge without progress", &Game::GoToStartLastChallenge, Game::CST_LAST_CHALLENGE, nothing,
         "MenuScene1", nullptr},
        {"online game reload", &Game::ReloadOnlineGame, Game::CST_RELOAD_ONLINE_GAME, nothing,
         "ReloadOnlineGameScene", nullptr},
        {"unknown code", nullptr, (Game::ChangeSceneType)42, nothing, "GameScene", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The expansion card set matters to the last-challenge rows, whose progress and lists are
        // the expansion's own.
        Start({.seats = 2, .cardSet = GameSession::CS_EXPANSION});
        row.prepare(*this);
        // Any value other than -1 would do: it makes the reset checked after the change visible.
        game->GetNetClient()->SetLastSessionEventID(17);
        if (row.request) {
            // The last request of a frame replaces the earlier ones.
            game->KickThisPlayerFromSession();
            // For the main menu row the sequence is menu, lobby, menu, so the pending code shows
            // that the final request wins and not merely the first one.
            game->GoToLobby();
            (game.get()->*row.request)();
            EXPECT_EQ(game->GetPendingSceneChange(), row.code);
            Frame();
        } else {
            // No request method produces the code 42, so nothing is queued and the change runs at
            // once without a frame.
            game->GoTo(row.code);
        }
        EXPECT_EQ(session->GetPlayersCount(), 0) << "the finished game is cleaned up";
        EXPECT_EQ(game->GetNetClient()->GetLastSessionEventID(), -1);
        Brask::Ptr<GameSession> now = game->GetVURNGameSession();
        if (row.loaded) {
            ASSERT_TRUE(now);
            EXPECT_NE(now, session);
            EXPECT_EQ(now->GetEventSaver().GetSaveName(), row.loaded);
            EXPECT_TRUE(Saved(std::string(row.loaded) + ".events")) << "a loaded save stays on disk";
        } else {
            EXPECT_FALSE(now);
        }
        // The scene is judged after a further frame, which leaves time for a change that itself
        // asks for another one, such as a load during which the main menu is requested.
        Frame();
        EXPECT_EQ(SceneName(), row.scene);
        if (row.code == Game::CST_LOBBY) {
            EXPECT_TRUE(dynamic_cast<VURN::MultiplayerLobbyV2*>(game->getCurrentScene().get()))
                << "the game's own lobby, not the framework's";
        }
        if (row.request) {
            EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_NONE);
        }
        // Wrapping the name in std::string compares the text; two const char pointers would
        // compare addresses. Of the rows shown, only the unknown code ends on GameScene without a
        // loaded save, since the loading rows get a new board of the same class name.
        if (row.scene == std::string("GameScene") && !row.loaded) {
            EXPECT_EQ(game->getCurrentScene(), scene) << "no scene replaces the finished game's";
        }
        // Gives the next row a fresh game and save folder state. After the last row the closing
        // SetUp leaves a complete fixture for the tear-down that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(SceneChanges, TheLastChallengeLoadsOnlyANameOfTheSaveFolder) {
    // Saves wherever a name from the progress file could point.
    Start({.seats = 2});
    // These saves really exist where some of the names below point. "sub/inner" lies one level
    // down in the save folder, and the copied pair of event and information files becomes
    // ann/outer/game, which "../outer/game" reaches from the save folder.
    SaveAs("sub/inner");
    SaveAs("outer");
    std::filesystem::create_directories(root / "ram" / "profiles" / "ann" / "outer");
    for (const char* extension : {".events", ".v2"})
        std::filesystem::copy_file(saves / (std::string("outer") + extension),
                                   root / "ram" / "profiles" / "ann" / "outer" / (std::string("game") + extension));
    for (const char* id : {"sub/inner", "sub\\inner", "../outer/game", "..", "ram://profiles/ann/saves/sub/inner",
                           "c:inner", ""}) {
        SCOPED_TRACE(id);
        // The previous round ended in the main menu without a session, so each name needs a
        // running game again.
        Start({.seats = 2});
        ActiveChallengeOf("challenges_state", id);
        game->GoToStartLastChallenge();
        Frame();
        EXPECT_FALSE(game->GetVURNGameSession()) << "nothing is loaded";
        Frame();
        EXPECT_EQ(SceneName(), "MenuScene1");
    }
}

TEST_F(SceneChanges, ARequestMadeWhileAChangeRunsWaitsForTheNextFrame) {
    Start({.seats = 2});
    // From here on a load queues the main menu while the single-player change is still being
    // carried out. After the frame that request has to be pending still: neither lost when the
    // running change ends, nor carried out within the same frame.
    requesting->requestWhileLoading = true;
    game->GoToStartLastSingleplayer();
    Frame();
    EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_MAIN_MENU);
    // Switched off so that a load in the coming frame could not queue yet another request and blur
    // the check for none pending.
    requesting->requestWhileLoading = false;
    Frame();
    EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_NONE);
    EXPECT_EQ(SceneName(), "MenuScene1");
}

TEST_F(SceneChanges, AKickedPlayerIsInTheMainMenuAfterTheNextFrame) {
    Start({.seats = 3});
    game->KickThisPlayerFromSession();
    EXPECT_TRUE(game->GetVURNGameSession()) << "nothing changes before the frame";
    EXPECT_EQ(SceneName(), "GameScene");
    Frame();
    EXPECT_FALSE(game->GetVURNGameSession());
    EXPECT_FALSE(VURN::GetVURNScene());
    EXPECT_EQ(SceneName(), "MenuScene1");
}

// Between the clean-up of a game and the next scene the board is still the
// engine's scene, but no game's: nothing may reach it as the running board.
TEST_F(SceneChanges, ABoardWithoutASessionIsNoGamesBoard) {
    Start({.seats = 2});
    ASSERT_EQ(VURN::GetVURNScene(), scene.get());
    // Called directly instead of through a request, which stops the sequence halfway: the session
    // is gone, but no frame has brought in the next scene.
    game->GameCleanUp();
    EXPECT_EQ(SceneName(), "GameScene");
    EXPECT_EQ(VURN::GetVURNScene(), nullptr);
}

// The limit is 50 events times the number of players and must be exceeded, not just reached: three
// players need more than 150 events, so 151 counts and 150 does not; for two players the border
// runs between 100 and 101.
TEST_F(SceneChanges, AnAutosaveIsAdvancedAboveFiftyEventsAPlayer) {
    struct Row {
        int players, events;
        bool advanced;
    };
    for (const Row& row : {Row{3, 151, true}, Row{3, 150, false}, Row{2, 101, true}, Row{2, 100, false}}) {
        SCOPED_TRACE(row.events);
        Start({.seats = row.players});
        SaveAs("autosavesingleplayer");
        // Has to follow SaveAs, which writes a log of its own under the same name. The information
        // file keeps the player count while the log is replaced by one of exactly the wanted
        // length.
        SaveEvents("autosavesingleplayer", row.events);
        EXPECT_EQ(game->IsGameInAdvancedState(GameSession::GTSinglePlayer), row.advanced);
        EXPECT_FALSE(game->IsGameInAdvancedState(GameSession::GTHotSeat)) << "no autosave of that type";
        TearDown();
        SetUp();
    }
}

// With no players the limit would work out as 50 times 0, which 400 events exceed, so a save
// without seats has to be answered as a case of its own.
TEST_F(SceneChanges, AnAutosaveWithoutPlayersIsNotAdvanced) {
    Start({.seats = 2});
    SaveEvents("autosavehotseat", 400);
    VURN::SessionConfig empty;
    empty.gameType = GameSession::GTHotSeat;
    // The information is written straight to the path an EventSaver gives for the name, so it sits
    // beside the log saved above and the two form one save.
    ASSERT_TRUE(empty.SaveToFile(QOR::EventSaver().GetFilePath("autosavehotseat").c_str()));
    EXPECT_FALSE(game->IsGameInAdvancedState(GameSession::GTHotSeat));
}

TEST_F(SceneChanges, ASaveWithoutReadableInformationGivesNoSessionAndANotice) {
    struct Row {
        const char* name;
        std::function<void(SceneChanges&)> prepare;
    };
    // Both rows have a valid event log. In the first the information file does not exist at all;
    // in the second it exists but its bytes cannot be read as a configuration.
    const Row rows[] = {
        {"missing", [](SceneChanges& t) { t.SaveEvents("lost", 3); }},
        {"unreadable", [](SceneChanges& t) {
             t.SaveEvents("broken", 3);
             t.Write("broken.v2", "not a configuration");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start({.seats = 2});
        row.prepare(*this);
        const Brask::String name = std::string(row.name) == "missing" ? "lost" : "broken";
        // Creating a session reports failure by an empty pointer and the notice, loading by false.
        // Neither may touch the session that is already running, which is compared by identity at
        // the end.
        EXPECT_FALSE(game->CreateSessionFromFile(name));
        ASSERT_NE(game->GetPopupScene(), nullptr);
        EXPECT_NE(game->GetPopupScene()->GetCurrentPopup(), nullptr) << "the notice is shown";
        EXPECT_FALSE(game->LoadGameFromFile(name));
        EXPECT_EQ(game->GetVURNGameSession(), session) << "the running game stays";
        TearDown();
        SetUp();
    }
}

TEST_F(SceneChanges, RestartPlaysTheSameConfigurationAgain) {
    // No Start has run yet, so the game has no session; a restart must then do nothing rather than
    // fail.
    game->RestartGame();
    EXPECT_FALSE(game->GetVURNGameSession()) << "nothing to restart";
    Start({.seats = 3});
    game->RestartGame();
    Brask::Ptr<GameSession> again = game->GetVURNGameSession();
    ASSERT_TRUE(again);
    EXPECT_NE(again, session);
    // Compares pointers: the new session uses the very same configuration object, not one with
    // equal contents. The session and its board, by contrast, must be new objects.
    EXPECT_EQ(again->GetSessionConfig(), config.get());
    EXPECT_EQ(again->GetPlayersCount(), 3);
    ASSERT_TRUE(again->GetVURNGameScene());
    EXPECT_NE(again->GetVURNGameScene(), scene) << "a new board";
    Frame();
    EXPECT_EQ(game->getCurrentScene(), again->GetVURNGameScene());
}

TEST_F(SceneChanges, ASavedChapterIsCopiedOverTheTutorialAutosaveAndLoaded) {
    Start({.seats = 2});
    // Saved before the stale files are planted. Those stand for a tutorial autosave in other
    // information forms, which must be gone after the copy, or they would lie next to information
    // of a different game.
    SaveAs("tut_chap4");
    Write("autosavetutorial.info", "stale");
    Write("autosavetutorial.info2", "stale");
    // Read before the chapter starts, so the copies are compared with the save as it was and not
    // with anything the loaded game may write later.
    const std::string info = Bytes("tut_chap4.v2");
    const std::string events = Bytes("tut_chap4.events");
    game->StartTutorial(4);
    EXPECT_EQ(Bytes("autosavetutorial.v2"), info);
    EXPECT_EQ(Bytes("autosavetutorial.events"), events);
    EXPECT_FALSE(Saved("autosavetutorial.info"));
    EXPECT_FALSE(Saved("autosavetutorial.info2"));
    Brask::Ptr<GameSession> loaded = game->GetVURNGameSession();
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded, session);
    // The session keeps the name of the chapter's save even though its files were copied to the
    // autosave.
    EXPECT_EQ(loaded->GetEventSaver().GetSaveName(), "tut_chap4");

    // A chapter that cannot be loaded (here: in the older information form,
    // unreadable) leaves no copy behind, and no stale autosave of another
    // form: it would come back as a game to continue that cannot load.
    TearDown();
    SetUp();
    Start({.seats = 2});
    // The chapter now has only the older information form and no .v2 file. The planted .v2
    // autosave checks that the failure clears this form too, not just the files that were copied.
    Write("tut_chap4.info2", "older information");
    SaveEvents("tut_chap4", 2);
    Write("autosavetutorial.v2", "stale");
    game->StartTutorial(4);
    for (const char* file : {"autosavetutorial.v2", "autosavetutorial.info2", "autosavetutorial.events"})
        EXPECT_FALSE(Saved(file)) << file;
    // Asked from the board, the failed chapter gives way to the main menu.
    Frame();
    EXPECT_EQ(SceneName(), "MenuScene1");
}

TEST_F(SceneChanges, ANewTutorialSeatsTheProfileAlone) {
    for (int chapter : {1, 3}) {
        SCOPED_TRACE(chapter);
        Start({.seats = 2});
        // Chapter 1 starts anew even with a save; chapter 3 has none.
        SaveAs("tut_chap1");
        // A leftover log must go even when no chapter save is copied over it, since the new
        // tutorial starts without events.
        Write("autosavetutorial.events", "stale");
        game->StartTutorial(chapter);
        EXPECT_FALSE(Saved("autosavetutorial.events"));
        Brask::Ptr<GameSession> tutorial = game->GetVURNGameSession();
        ASSERT_TRUE(tutorial);
        ASSERT_NE(tutorial, session);
        const VURN::SessionConfig* made = tutorial->GetSessionConfig();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->gameType, GameSession::GTTutorial);
        EXPECT_TRUE(made->isTutorial);
        EXPECT_EQ(made->agesToPlay, 3);
        EXPECT_EQ(made->seed, 0);
        EXPECT_FALSE(made->areEventsResolvedBeforePlayerTurn);
        ASSERT_EQ(made->configPlayers.size(), 1u);
        const VURN::ConfigPlayer& me = *made->configPlayers[0];
        EXPECT_EQ(me.name, "ann");
        EXPECT_FALSE(me.isDefaultName);
        EXPECT_EQ(me.gender, Brask::GENDER_FEMALE);
        EXPECT_EQ(me.color, Brask::COLOR_RED);
        EXPECT_TRUE(me.isThisPlayer);
        EXPECT_EQ(me.GetAILevel(), -1);
        EXPECT_EQ(tutorial->GetPlayersCount(), 1);
        // The board starts the script as it loads.
        Frame();
        EXPECT_NE(tutorial->GetTutorial(), nullptr);
        // Lets go of the script while its session and board still exist, before the tear-down
        // clears the session.
        tutorial->SetTutorial(nullptr);
        TearDown();
        SetUp();
    }
}

TEST_F(SceneChanges, TheTutorialsQuitLeavesForTheMainMenuThroughTheGame) {
    Start({.seats = 2});
    game->StartTutorial(1);
    Frame();
    Brask::Ptr<GameSession> tutorial = game->GetVURNGameSession();
    ASSERT_TRUE(tutorial && tutorial->GetTutorial());
    // A script whose next item is the quit.
    Brask::Ptr<VURN::Tutorial> quitting(new VURN::Tutorial(tutorial->GetVURNGameScene().get(), tutorial.get()));
    tutorial->SetTutorial(quitting);
    quitting->AddQuit();
    quitting->ProcessActItem();
    ASSERT_TRUE(quitting->QuitRequested());
    Frame();
    EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_MAIN_MENU) << "the session's frame asks the game";
    EXPECT_EQ(tutorial->GetTutorial(), nullptr);
    Frame();
    EXPECT_FALSE(game->GetVURNGameSession());
    // Readable because the local pointer keeps the session alive after the game has dropped it.
    EXPECT_EQ(tutorial->GetPlayersCount(), 0);
    EXPECT_EQ(SceneName(), "MenuScene1");
}

// The script's last step played to its end by taps: the tap that brings
// the quit to the head of the queue only asks for it; the tutorial is
// released with its achievement on the session's next frame (once), and
// the game then opens the main menu.
TEST_F(SceneChanges, TheTutorialsLastStepEndsInTheMainMenu) {
    Start({.seats = 2});
    Brask::Ptr<QOR::Achievements> achievements(new QOR::Achievements());
    achievements->AddAchievement(Brask::Ptr<QOR::Achievement>(new QOR::Achievement("first_tutorial", 5)));
    // Registered before the tutorial starts, so the achievement can be found when the script ends.
    // It is taken out again at the end, while the local pointer still holds the object.
    game->AddDataProvider(achievements.get());
    game->StartTutorial(1);
    Frame();
    Brask::Ptr<GameSession> running = game->GetVURNGameSession();
    ASSERT_TRUE(running && running->GetTutorial());
    // Held here as well, so the phase can still be read after the session has released its
    // tutorial.
    Brask::Ptr<VURN::Tutorial> script = running->GetTutorial();
    // Jumps to the step before the last and advances normally, so that phase 159 is entered the
    // way a played script enters it.
    script->SetPhase(158);
    script->NextPhase();
    ASSERT_EQ(script->GetPhase(), 159);
    // The last line's tap reaches the quit.
    for (int i = 0; i < 3000 && !script->QuitRequested(); ++i) {
        if (script->WaitsForTap())
            running->TutorialTakesTap();
        // No frame follows the tap that reached the quit: that frame would already release the
        // tutorial, and the checks below need the moment before it.
        if (!script->QuitRequested())
            Frame();
    }
    ASSERT_TRUE(script->QuitRequested());
    QOR::Achievement* first = achievements->GetAchievement("first_tutorial");
    EXPECT_EQ(running->GetTutorial(), script.get()) << "kept through the tap that reached the quit";
    EXPECT_EQ(first->GetProgress(), 0);
    Frame();
    EXPECT_EQ(running->GetTutorial(), nullptr);
    EXPECT_EQ(first->GetProgress(), 1);
    // Further frames open the menu and would also reveal an achievement counted a second time.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(SceneName(), "MenuScene1");
    EXPECT_FALSE(game->GetVURNGameSession());
    EXPECT_EQ(script->GetPhase(), 159);
    EXPECT_EQ(first->GetProgress(), 1) << "recorded once";
    game->EraseDataProvider(achievements.get());
}

TEST_F(SceneChanges, TheProfileStoreIsTheGamesOwnAndThereIsNoFriendListOffline) {
    EXPECT_TRUE(game->GetProfiles());
    EXPECT_EQ(game->GetProfiles()->GetActiveProfile(), profile);
    EXPECT_EQ(game->GetFriendList(), nullptr);
    // Only raises the request flag; the work is left to the next frame, so the flag has to be seen
    // set first and cleared afterwards. No session is started here, so the frame must answer it
    // without a running game.
    game->OnProfileChanged(profile);
    ASSERT_TRUE(game->IsStatsUploaderRecreateRequested());
    Frame();
    EXPECT_FALSE(game->IsStatsUploaderRecreateRequested()) << "answered on the next frame";
}

} // namespace
