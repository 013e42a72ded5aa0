// The session's answers the screens rely on: a tutorial runs only while one
// is attached (a tutorial configuration alone stops nobody), and the feats
// a finished wonder and the united nations' answer offer as attempts.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "TurnFlowStateWorld.h"

#include "QORAchievements.h"
#include "VURNCivil.h"
#include "VURNEventChoice.h"
#include "VURNGameScene.h"
#include "VURNPlayerImage.h"
#include "VURNTutorial.h"

#include <string>
#include <utility>

using Brask::Ptr;
using TurnFlowTest::PA;
using TurnFlowTest::StateWorld;
using VURN::GameSession;

namespace {

void attachTutorial(GameSession& session) { session.SetTutorial(new VURN::Tutorial(nullptr, &session)); }

} // namespace

TEST(ScreenWiring, ATutorialRunsOnlyWhileOneIsAttached) {
    struct Case {
        const char* name;
        bool flag;
        int type;
        bool attached;
        bool runs, shouldBe, single;
    };
    const Case cases[] = {
        {"plain game", false, GameSession::GTSinglePlayer, false, false, false, true},
        {"configured by the flag, none attached", true, GameSession::GTHotSeat, false, false, true, true},
        {"tutorial type, none attached", false, GameSession::GTTutorial, false, false, true, true},
        {"attached", true, GameSession::GTTutorial, true, true, true, true},
        {"attached to a pass-and-play game", false, GameSession::GTHotSeat, true, true, true, true},
        {"pass-and-play", false, GameSession::GTHotSeat, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateWorld w(300);
        w.session()->GetSessionConfig()->isTutorial = c.flag;
        w.session()->GetSessionConfig()->gameType = c.type;
        if (c.attached)
            attachTutorial(*w.session());
        EXPECT_EQ(w.session()->IsTutorial(), c.runs);
        EXPECT_EQ(w.session()->ShouldBeTutorial(), c.shouldBe);
        EXPECT_EQ(w.session()->IsSinglePlayer(), c.single);
        w.session()->SetTutorial(nullptr);
    }
}

TEST(ScreenWiring, ATutorialConfigurationWithoutItsTutorialLetsTheComputerPlay) {
    for (bool attached : {false, true}) {
        SCOPED_TRACE(attached ? "tutorial attached" : "tutorial configured only");
        StateWorld w(300);
        w.session()->GetSessionConfig()->isTutorial = true;
        if (attached)
            attachTutorial(*w.session());
        TurnFlowTest::ScriptedAI& ai = w.MakeComputer(0);
        auto& state = w.Enter(PA::Politics);
        w.Seat(0)->SetActive(true);
        state.ProcessPlayer(Ptr<QOR::Player>(w.Seat(0)));
        // The script plays the computer's moves while a tutorial runs.
        EXPECT_EQ(ai.asked.empty(), attached);
        w.session()->SetTutorial(nullptr);
    }
}

namespace {

// A game of one seat on the board, started as the session starts every
// game: the board is made; once it has loaded, the tutorial when the
// configuration asks for one.
class TutorialStartWorld : public VURNTest::GameWorld<SceneTest::ScreenGame> {
public:
    TutorialStartWorld(bool configuredAsTutorial, int gameType) {
        game = SceneTest::ScreenGame::Headless();
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        Brask::Ptr<VURN::SessionConfig> config = VURNTest::NewSessionConfig(300, 77, nullptr, configuredAsTutorial);
        config->gameType = gameType;
        Start(new GameSession(game.get()), config);
        session->SetThisPlayer(Join(new VURN::Player(session.get()), 0));
        session->InitGame();
    }
    // The board loads, as the game's next frame loads the scene it changed to.
    void LoadBoard() {
        Brask::Ptr<VURN::GameScene> scene = session->GetVURNGameScene();
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
    }
    ~TutorialStartWorld() {
        ClearUndoLists();
        session->ClearStates();
        session->SetTutorial(nullptr);
        Close();
    }
};

} // namespace

// Only the configuration's tutorial flag brings a tutorial; once stopped,
// the game runs on without it.
TEST(ScreenWiring, AGameConfiguredAsATutorialStartsWithItsTutorialUntilItIsStopped) {
    struct Case {
        const char* name;
        bool flag;
        int type;
        bool attached;
    };
    const Case cases[] = {
        {"configured as a tutorial", true, GameSession::GTTutorial, true},
        {"tutorial type without the flag", false, GameSession::GTTutorial, false},
        {"single-player game", false, GameSession::GTSinglePlayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialStartWorld w(c.flag, c.type);
        EXPECT_FALSE(w.session->IsTutorial()) << "the tutorial starts on the built board";
        w.LoadBoard();
        ASSERT_EQ(w.session->IsTutorial(), c.attached);
        VURN::GameScene& board = *w.session->GetVURNGameScene();
        EXPECT_EQ(board.IsBoardPartVisible(VURN::GameScene::BP_LOG_BUTTON), !c.attached)
            << "a tutorial hides what its first chapter does not show";
        EXPECT_EQ(board.GetLogButton()->IsVisible(), !c.attached) << "on the board's own button";
        if (!c.attached)
            continue;
        w.session->StopTutorial();
        EXPECT_FALSE(w.session->IsTutorial());
        EXPECT_EQ(w.session->TutorialCheckAction("anything"), 0) << "nothing is refused any more";
        w.session->update(16);
    }
}

// ---- feats -------------------------------------------------------------------------

namespace {

// A single-player game on the rules table whose device plays seat 0 and
// keeps the feats a wonder offers attempts to.
class FeatTable {
public:
    FeatTable() : world(300) {
        VURNTest::RulesWorld& rules = *world.rules;
        rules.session->GetSessionConfig()->gameType = GameSession::GTSinglePlayer;
        rules.session->SetThisPlayer(rules.Seat(0));
        achievements = new QOR::Achievements();
        for (const char* name : {"feat_game_wonders", "feat_hollywood", "feat_internet", "feat_space_flight",
                                 "feat_fast_food", "feat_empire_state", "feat_red_cross", "feat_united_nations"})
            achievements->AddAchievement(Ptr<QOR::Achievement>(new QOR::Achievement(name, 200)));
        rules.game->AddDataProvider(achievements.get());
    }
    ~FeatTable() { world.rules->game->EraseDataProvider(achievements.get()); }

    int Best(const char* name) const { return achievements->GetAchievement(name)->GetBestProgress(); }

    // Seat 0 builds the last stage of the wonder with the log on; returns
    // the culture the wonder's effect counts for it just before.
    int Finish(const char* wonder, int earlierWonders) {
        VURNTest::RulesWorld& rules = *world.rules;
        VURN::PlayerImage& im = rules.Image(0);
        for (int i = 0; i < earlierWonders; ++i)
            im.finishedWonders.push_back(rules.Civ("PYRAMIDS"));
        rules.Develop(0, "BRONZE", 1, 12);
        im.blueBank = 6;
        im.RecountResources();
        im.StartBuildingWonder(rules.Civ(wonder));
        im.wonderStagesBuilt = rules.Civ(wonder)->GetNumOfPhases() - 1;
        Ptr<VURN::Transaction> scratch(new VURN::Transaction());
        const int value = im.AddFinishedWonderInstantEffects(scratch.get(), rules.Civ(wonder), false);
        Ptr<VURN::Transaction> t(new VURN::Transaction());
        im.WonderBuildingTransactionPI(t.get(), 1, nullptr, -1, true, false, nullptr);
        return value;
    }

    StateWorld world;
    Ptr<QOR::Achievements> achievements;
};

} // namespace

TEST(ScreenWiring, AFinishedWonderOffersItsFeatsAnAttempt) {
    struct Case {
        const char* wonder;
        const char* feat; // null: only the count of wonders
        int earlier;
    };
    const Case cases[] = {
        {"HOLLYWOOD", "feat_hollywood", 0},          {"INTERNET", "feat_internet", 2},
        {"FIRST_SPACE_FLIGHT", "feat_space_flight", 1}, {"FAST_FOOD_CHAINS", "feat_fast_food", 0},
        {"EMPIRE_STATE", "feat_empire_state", 3},    {"GREAT_WALL", nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wonder);
        FeatTable table;
        const int value = table.Finish(c.wonder, c.earlier);
        EXPECT_EQ(table.Best("feat_game_wonders"), c.earlier + 1);
        for (const char* feat : {"feat_hollywood", "feat_internet", "feat_space_flight", "feat_fast_food",
                                 "feat_empire_state"})
            EXPECT_EQ(table.Best(feat), c.feat && std::string(feat) == c.feat ? value : 0) << feat;
    }
}

TEST(ScreenWiring, TheRedCrossFeatCountsOnlyTheStagesItsOwnerBuilt) {
    // Four stages; the other seat built one of them.
    for (int byOthers : {0, 1}) {
        SCOPED_TRACE(byOthers);
        FeatTable table;
        table.world.Image(1).opponentWonderStages = byOthers;
        const int value = table.Finish("RED_CROSS", 0);
        EXPECT_EQ(table.Best("feat_red_cross"), value + 6 * (4 - byOthers));
    }
}

TEST(ScreenWiring, NoFeatAttemptForAnotherSeatOrInAPassAndPlayGame) {
    {
        FeatTable table;
        table.world.session()->SetThisPlayer(table.world.Seat(1));
        table.Finish("HOLLYWOOD", 0);
        EXPECT_EQ(table.Best("feat_game_wonders"), 0);
        EXPECT_EQ(table.Best("feat_hollywood"), 0);
    }
    {
        FeatTable table;
        table.world.session()->GetSessionConfig()->gameType = GameSession::GTHotSeat;
        table.Finish("HOLLYWOOD", 0);
        EXPECT_EQ(table.Best("feat_game_wonders"), 0);
    }
}

TEST(ScreenWiring, TheUnitedNationsAnswerOffersItsLeadPlusTheWondersValue) {
    // IMPACT_OF_WONDERS gives 5 culture for each finished wonder of age A.
    struct Case {
        const char* name;
        const char* event; // null: the answer without an event
        int ownWonders, otherWonders;
        int attempt; // the lead over the best other seat, plus the 5 kept on the seat
    };
    const Case cases[] = {
        {"no event chosen", nullptr, 2, 0, 5},
        {"ahead by two wonders", "IMPACT_OF_WONDERS", 2, 0, 15},
        {"behind by one wonder", "IMPACT_OF_WONDERS", 1, 2, 0},
        // No seat in the result: the lead counts from -9999 for the others.
        {"an event that gives no culture", "RAID_1", 2, 0, 9999 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeatTable table;
        VURNTest::RulesWorld& rules = *table.world.rules;
        rules.Seat(0)->unitedNationsValue = 5;
        for (int i = 0; i < c.ownWonders; ++i)
            rules.Image(0).finishedWonders.push_back(rules.Civ("PYRAMIDS"));
        for (int i = 0; i < c.otherWonders; ++i)
            rules.Image(1).finishedWonders.push_back(rules.Civ("PYRAMIDS"));
        VURN::PlayerImage& im = rules.Image(0);
        im.eventChoices = {VURN::EventChoice(c.event ? rules.Mil(c.event) : nullptr, "", true)};
        Ptr<VURN::UnresolvedAction> action(
            new VURN::UnresolvedAction(VURN::UnresolvedAction::UnitedNationsDecision, nullptr));
        Ptr<VURN::Transaction> t(new VURN::Transaction());
        im.ResolveEventChoiceTransaction(t.get(), action.get(), 0, true);
        EXPECT_EQ(table.Best("feat_united_nations"), c.attempt);
    }
}
