// The challenges screen over the shipped lists, driven by taps: the list of
// a new profile, the tabs, progress and saved games on the tiles, the play
// button with its continue dialog, the win and unlock effects, leaving, and
// the refusal of scenarios that seat no valid game.
#include "QORBMLabel.h"
#include "ChallengesWorld.h"

#include "BraskOnlineAccount.h"
#include "VURNChallengesScene.h"
#include "VURNProfilesCloudData.h"
#include "VURNSessionConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace {

using namespace ChallengesTest;
using VURN::ChallengesScene;

// Fixture for one open challenges screen. Tests write the profile's state files first, then call
// Open, since the list is read when the screen fills it, and afterwards act through taps and
// frames.
class Screen : public World {
protected:
    // Takes things down from the outside in: the scene leaves the game first, then a session that
    // a test started is emptied and dropped, and the base world goes last, as the steps before it
    // still use the game.
    void TearDown() override {
        if (screen)
            game->RemoveScene(screen.get(), false);
        screen = nullptr;
        // Tests that press play leave a game running. Its states are cleared and it is cleaned up
        // while the game still holds it, before the null session replaces it.
        if (Brask::Ptr<VURN::GameSession> running = game->GetVURNGameSession()) {
            running->ClearStates();
            running->CleanUp();
        }
        game->changeGameSession(nullptr, true);
        World::TearDown();
    }

    // Puts a new screen into the member without removing an earlier one, so a test that opens
    // twice must call RemoveScene in between. The ten frames of 16 ms let 160 ms pass, enough for
    // a win effect to begin.
    void Open(int cardSet) {
        screen = new ChallengesScene(cardSet);
        game->AddScene(screen.get());
        screen->SetSceneActive(true);
        Frames(10);
    }
    void TapOn(QOR::Component* component) {
        // A failed assertion leaves this helper but not the test that called it, so the test goes
        // on without the tap.
        ASSERT_NE(nullptr, component);
        const CIwFVec2 at = CentreOf(*component);
        Tap(at.x, at.y);
    }
    // Looks the challenge up in the card set now in front, so the same call can fail after a
    // change of tab. The reference is to the catalogue's own entry, not to a copy: a test that
    // changes the id through it changes what the screen works with.
    Challenge& Named(const char* id) const {
        Brask::Ptr<Challenge> found = screen->GetCatalogue()->GetChallenge(id, screen->GetCardSet());
        EXPECT_TRUE(found) << id;
        return *found;
    }
    // Expected texts come from the same tables the screen reads, so that a reworded text does not
    // break a test.
    std::string Text(const char* table, const char* key) const {
        return game->GetStringManager(table)->GetText(key).c_str();
    }
    // Whether a tile's state sign is the picture.
    static bool SignIs(const Challenge& challenge, const char* file) {
        // The sign is found by its position as the tile's second child, so a change in the order
        // of a tile's children breaks this lookup. A child of another type gives a null cast and
        // the answer false.
        const auto* sign = dynamic_cast<const QOR::Area*>(challenge.tile->GetChildren()[1].get());
        // Textures are compared by pointer, which works as the resource manager hands out one
        // shared texture for a file.
        return sign && sign->GetTexture() == Brask::ResourceManager::GetInstance()->GetTexture(file, true);
    }
    VURN::GameSession* Running() const { return game->GetVURNGameSession().get(); }

    Brask::Ptr<ChallengesScene> screen;
};

TEST_F(Screen, ANewProfileSeesTheFirstChallengeOfEachSetSelected) {
    const struct {
        int cardSet;
        const char* first;
        const char* second;
        const char* table;
    } rows[] = {{GameSession::CS_ORIGINAL, "raiders", "maize_harvest", "challengeStrings"},
                {GameSession::CS_EXPANSION, "raiders_exp", "maize_harvest_exp", "challengeStringsExp"},
                {GameSession::CS_MIX, "raiders_mix", "maize_harvest_mix", "challengeStringsMix"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        Open(row.cardSet);
        const Challenges::Groups groups = screen->GetChallSet();
        // Two groups that each grow harder, between them every difficulty.
        ASSERT_EQ(groups.size(), 2u);
        // This row is the group's index and hides the table's row until the loop ends.
        for (size_t row = 0; row < 2; ++row) {
            ASSERT_EQ(groups[row].size(), 3u);
            // Traced through: the first group has difficulties 1, 3 and 5, the second 2, 4 and 6,
            // so the two interleave without a gap or a double.
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ(groups[row][i]->difficulty, int(2 * i + row + 1));
        }
        ASSERT_TRUE(screen->GetSelected());
        EXPECT_EQ(screen->GetSelected()->id, row.first);
        EXPECT_EQ(std::string(screen->GetTitleLabel()->GetText()),
                  Text(row.table, (std::string("sc-") + row.first + "-name").c_str()));
        // The description joins several paragraphs and markup, so the first paragraph is searched
        // for in it and not compared with the whole.
        EXPECT_NE(std::string(screen->GetDescriptionLabel()->GetText())
                      .find(Text(row.table, (std::string("sc-") + row.first + "-desc0").c_str())),
                  std::string::npos);
        EXPECT_EQ(screen->GetDifficultyText().c_str(), Text("common", "difficulty1"));
        EXPECT_EQ(screen->GetDominationText().c_str(), std::string());
        EXPECT_FALSE(screen->GetDominationSlot()) << "nothing won, no domination";
        EXPECT_EQ(std::string(screen->GetPlayLabel()->GetText()), Text("common", "start_game"));
        // The first challenge of each group is open without a win, and the next one waits for the
        // one before it.
        EXPECT_TRUE(SignIs(*groups[0][0], "scenarios/images/available.png"));
        EXPECT_TRUE(SignIs(*groups[0][1], "scenarios/images/locked.png"));
        EXPECT_TRUE(SignIs(*groups[1][0], "scenarios/images/available.png")) << "groups open on their own";
        EXPECT_TRUE(SignIs(*groups[1][1], "scenarios/images/locked.png"));
        EXPECT_EQ(std::string(screen->GetDescriptionLabel()->GetText()).find(std::string("sc-") + row.first),
                  std::string::npos)
            << "paragraphs stop at the first key the table lacks";

        // A locked tile takes no tap.
        TapOn(Named(row.second).tile.get());
        EXPECT_EQ(screen->GetSelected()->id, row.first);
        // The next row opens a screen into the same member, so this one has to leave the game
        // first.
        game->RemoveScene(screen.get(), false);
    }
}

// Each tab's caption is centred along its tab.
TEST_F(Screen, TheTabCaptionsAreCentred) {
    Open(GameSession::CS_ORIGINAL);
    // These are the card sets that have a tab; the numbers are not consecutive, so a loop from 0
    // to 2 would ask for the wrong ones.
    for (int cardSet : {0, 2, 3}) {
        QOR::Area* tab = screen->GetTab(cardSet);
        ASSERT_TRUE(tab) << cardSet;
        const QOR::BMLabel* caption = nullptr;
        // The caption is found by its class among the tab's children, and the class check is what
        // makes the static cast valid.
        for (const auto& child : tab->GetChildren())
            if (child->Is(QOR::BMLabel::CLASS_NAME))
                caption = static_cast<const QOR::BMLabel*>(child.get());
        ASSERT_TRUE(caption) << cardSet;
        EXPECT_EQ(Brask::TextStyle::H_CENTER, caption->GetHAlign()) << cardSet;
    }
}

TEST_F(Screen, TabsCycleThroughTheCardSets) {
    Open(GameSession::CS_EXPANSION);
    const struct {
        int cardSet;
        VURN::Profile::ScenarioType type;
        const char* selected;
    } rows[] = {{GameSession::CS_MIX, VURN::Profile::ST_MIX, "raiders_mix"},
                {GameSession::CS_ORIGINAL, VURN::Profile::ST_ORIGINAL, "raiders"},
                {GameSession::CS_EXPANSION, VURN::Profile::ST_EXPANSION, "raiders_exp"}};
    // Opening the screen already notes its card set in the profile, before a tab is touched.
    EXPECT_EQ(profile->scenarioType, VURN::Profile::ST_EXPANSION);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selected);
        // The tap goes to the tab in front, which moves on to the next set. From the expansion the
        // order is 2, 3, 0 and back to 2, so three taps close the circle.
        TapOn(screen->GetTab(screen->GetCardSet()));
        EXPECT_EQ(screen->GetCardSet(), row.cardSet);
        EXPECT_EQ(profile->scenarioType, row.type);
        EXPECT_EQ(screen->GetSelected()->id, row.selected);
        QOR::Area* front = screen->GetTab(row.cardSet);
        EXPECT_EQ(screen->GetTabHighlight()->GetParent(), front);
        // Children of one parent are drawn in the order of their index, so the tab with the
        // highest index covers its neighbours.
        const QOR::Component* parent = front->GetParent();
        for (int other : {0, 2, 3}) {
            if (other != row.cardSet) {
                EXPECT_LT(parent->GetChildIndex(screen->GetTab(other)), parent->GetChildIndex(front))
                    << "the front tab is drawn on top";
            }
        }
    }
}

TEST_F(Screen, ProgressAndSavedGamesShowOnTheTiles) {
    // Two kinds of win: raiders by 7 and sailors by a tie of 0. Together with the saved game of
    // raiders this gives four different tile states in one list.
    WriteState("challenges_state", "timestamp: 3\nactiveChallenge: sailors\nlistOfResults:\n"
                                   "  - {challengeID: raiders, bestResult: 7}\n"
                                   "  - {challengeID: sailors, bestResult: 0}\n");
    SaveGameOf("raiders");
    Open(GameSession::CS_ORIGINAL);
    EXPECT_EQ(screen->GetSelected()->id, "sailors") << "the active challenge";
    // Raiders is both won and saved, which has a picture of its own; sailors is won without a
    // saved game.
    EXPECT_TRUE(SignIs(Named("raiders"), "scenarios/images/finished_inprogress.png"));
    EXPECT_TRUE(SignIs(Named("sailors"), "scenarios/images/finished.png"));
    EXPECT_TRUE(SignIs(Named("maize_harvest"), "scenarios/images/available.png"));
    EXPECT_TRUE(SignIs(Named("rainy_years"), "scenarios/images/available.png")) << "opened by a tie";
    // A win opens just the next challenge of its group. The two opened above are not won yet, so
    // this one stays shut.
    EXPECT_TRUE(SignIs(Named("gaius_legacy"), "scenarios/images/locked.png"));
    EXPECT_EQ(std::string(screen->GetDominationText().c_str()), game->GetCommonTexts()->Msg("dominance", 0).c_str());
    ASSERT_TRUE(screen->GetDominationSlot());
    EXPECT_TRUE(screen->GetDominationSlot()->IsVisible());
    // The total is 7 + 0 = 7, set under its caption on a second line.
    EXPECT_EQ(std::string(screen->GetDominationLabel()->GetText()),
              Text("common", "total_dominance") + "<br />7");
    // The second argument decides the layout: at 0.85 caption and total share a line with a colon,
    // at 0.89 the total moves to a line of its own. The switch lies between the two.
    EXPECT_EQ(ChallengesScene::DominationText(7, 0.85f).c_str(), Text("common", "total_dominance") + ": 7");
    EXPECT_EQ(ChallengesScene::DominationText(7, 0.89f).c_str(), Text("common", "total_dominance") + "<br />7");

    TapOn(Named("raiders").tile.get());
    EXPECT_EQ(screen->GetSelected()->id, "raiders");
    // With a saved game for the selected challenge the button offers to continue as well as to
    // start.
    EXPECT_EQ(std::string(screen->GetPlayLabel()->GetText()), Text("common", "start_or_cont"));
    EXPECT_TRUE(Logged("CHS"));
    // A tap on a tile makes the challenge the active one in the catalogue too, not just the one
    // shown.
    EXPECT_EQ(screen->GetCatalogue()->GetActChall(GameSession::CS_ORIGINAL), "raiders");
}

TEST_F(Screen, PlayOffersToContinueAndStartsOverUnderTheSameName) {
    WriteState("challenges_state", "activeChallenge: raiders\nlistOfResults: []\n");
    SaveGameOf("raiders");
    Open(GameSession::CS_ORIGINAL);
    // With a saved game present, play opens the question and leaves the start to the answer.
    TapOn(screen->GetPlayButton());
    ASSERT_TRUE(screen->GetContinueDialog());
    EXPECT_TRUE(screen->GetContinueDialog()->open);
    EXPECT_FALSE(Running()) << "nothing starts before the answer";
    EXPECT_TRUE(Logged("CHP"));
    EXPECT_TRUE(Logged("CHR"));

    // No declines to continue, and the challenge starts from the beginning. The new game keeps the
    // challenge's id as its save name, so the id goes on leading to its saved game.
    TapOn(screen->GetContinueDialog()->GetNoButton());
    ASSERT_TRUE(Running());
    EXPECT_TRUE(Logged("CHRXS"));
    const VURN::SessionConfig* config = Running()->GetSessionConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->scenario, "raiders");
    EXPECT_EQ(config->gameType, GameSession::GTCampaign);
    EXPECT_EQ(Running()->GetEventSaver().GetSaveName(), "raiders") << "the same save name";
    EXPECT_FALSE(screen->GetContinueDialog()->open);
}

TEST_F(Screen, AFirstWinPlaysTheWinEffectThenOpensTheNextChallenge) {
    // The result in the file makes raiders a won challenge, and the last completed id set on the
    // game marks that win as new. The effects need the second: a stored win by itself is old news.
    WriteState("challenges_state", "activeChallenge: raiders\nlistOfResults:\n"
                                   "  - {challengeID: raiders, bestResult: 4}\n");
    game->SetLastCompletedChallenge("raiders");
    Open(GameSession::CS_ORIGINAL);
    // Both are settled while the list is filled, before an effect has run: the challenge just won
    // and the one this win opens.
    ASSERT_TRUE(screen->GetJustWon());
    EXPECT_EQ(screen->GetJustWon()->id, "raiders");
    ASSERT_TRUE(screen->GetJustOpened());
    EXPECT_EQ(screen->GetJustOpened()->id, "maize_harvest");
    EXPECT_TRUE(screen->IsWinEffectStarted()) << "10 frames are past 100 ms";
    // The screen takes the id off the game when it uses it, so opening the screen again does not
    // repeat the effect.
    EXPECT_EQ(game->GetLastCompletedChallenge(), "") << "played once";
    EXPECT_FALSE(screen->IsOpenEffectStarted());
    EXPECT_EQ(screen->GetSelected()->id, "raiders");
    // Open ran 10 frames, and with these it is 195 frames of 16 ms, or 3120 ms, just short of the
    // moment the next challenge opens.
    Frames(185); // 3120 ms since the list was filled
    EXPECT_FALSE(screen->IsOpenEffectStarted());
    // Now 205 frames or 3280 ms have passed. The opening moves the selection to the next challenge
    // and makes it the active one.
    Frames(10); // past 3200 ms
    EXPECT_TRUE(screen->IsOpenEffectStarted());
    EXPECT_EQ(screen->GetSelected()->id, "maize_harvest");
    EXPECT_EQ(screen->GetCatalogue()->GetActChall(GameSession::CS_ORIGINAL), "maize_harvest");

    // Deactivating the screen stands for leaving it: the state is written to the profile and the
    // menu is asked for as the next scene.
    screen->SetSceneActive(false);
    // Read back from the stored file, so that the check covers the writing and not just the
    // catalogue in memory.
    Brask::Ptr<Brask::Config> stored = Stored(GameSession::CS_ORIGINAL);
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["activeChallenge"].AsString(), "maize_harvest") << "leaving stores the opened one";
    EXPECT_TRUE(Logged("CHXC"));
    ASSERT_TRUE(NextScene());
    EXPECT_STREQ(NextScene()->GetQORClassName(), "MenuScene1");
}

TEST_F(Screen, TheLastChallengeOfAGroupOpensNothing) {
    // The file names no active challenge, so the selection below follows from the win just
    // completed and not from a stored choice.
    WriteState("challenges_state", "listOfResults:\n  - {challengeID: kaiser_ambition, bestResult: 1}\n");
    game->SetLastCompletedChallenge("kaiser_ambition");
    Open(GameSession::CS_ORIGINAL);
    EXPECT_TRUE(screen->IsWinEffectStarted());
    EXPECT_FALSE(screen->GetJustOpened());
    Frames(180);
    EXPECT_EQ(screen->GetSelected()->id, "kaiser_ambition");
}

TEST_F(Screen, ScenariosThatSeatNoValidGameAreRefused) {
    // The save folder's copy of a scenario is found before the shipped one.
    auto override = [](std::function<void(VURN::SessionConfig&)> seat) {
        // Each call writes a new configuration under the same name, so a row replaces the scenario
        // of the row before it. A row's function fills in the seats.
        Brask::Ptr<VURN::SessionConfig> broken(new VURN::SessionConfig());
        seat(*broken);
        ASSERT_TRUE(broken->SaveToFile("scenarios/raiders"));
    };
    // Adds one computer opponent in the given colour; the other values are the same for each seat,
    // so that number and colour alone tell the rows apart.
    auto opponent = [](VURN::SessionConfig& config, Brask::Color colour) {
        config.AddConfigPlayer("", true, Brask::GENDER_MALE, "avatars/ai/ai1.png", colour, false, false, true, false,
                               false, 2, nullptr);
    };
    // The first two rows miss the valid number of seats from below and from above, the last two
    // have one opponent each and fail on the colour.
    const struct {
        const char* name;
        std::function<void(VURN::SessionConfig&)> seats;
    } rows[] = {
        {"no opponent", [](VURN::SessionConfig&) {}},
        {"four opponents",
         [&](VURN::SessionConfig& c) {
             for (int i = 0; i < 4; ++i)
                 opponent(c, Brask::COLOR_BLUE);
         }},
        {"a colour outside the four", [&](VURN::SessionConfig& c) { opponent(c, Brask::COLOR_ORANGE); }},
        {"no colour", [&](VURN::SessionConfig& c) { opponent(c, Brask::COLOR_NONE); }},
    };
    Open(GameSession::CS_ORIGINAL);
    // The shipped scenario is tried first. It gives a valid game of two, so the refusals that
    // follow come from the replaced file and not from the way the test asks.
    Brask::Ptr<VURN::SessionConfig> shipped = ChallengesScene::MakeSessionConfig(Named("raiders"), 0);
    ASSERT_TRUE(shipped) << "the shipped scenario";
    EXPECT_EQ(shipped->configPlayers.size(), 2u);
    EXPECT_TRUE(shipped->WorksForAchievements());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        override(row.seats);
        // The refusal is checked at both levels: the builder returns null, and the screen, whose
        // selected challenge is raiders, reports that it did not start and leaves no session
        // behind.
        EXPECT_FALSE(ChallengesScene::MakeSessionConfig(Named("raiders"), 0));
        EXPECT_FALSE(screen->StartNewChallenge());
        EXPECT_FALSE(Running()) << "never a game of the wrong size";
    }
    // The broken copy has to go, or the last refusal could come from it and not from the absent
    // file.
    std::filesystem::remove(root / "ram" / "scenarios" / "raiders.v2");
    // The selected challenge is this same entry, so the changed id is the one StartNewChallenge
    // looks for.
    Named("raiders").id = "lost_one"; // a list entry without its scenario file
    EXPECT_FALSE(screen->StartNewChallenge());
    EXPECT_FALSE(Running());
}

TEST_F(Screen, TheGameOpensTheScreenOfEachCardSet) {
    const struct {
        VURN::Game::ChangeSceneType code;
        int cardSet;
    } rows[] = {{VURN::Game::CST_CHALLENGES, GameSession::CS_ORIGINAL},
                {VURN::Game::CST_CHALLENGES_EXP, GameSession::CS_EXPANSION},
                {VURN::Game::CST_CHALLENGES_MIX, GameSession::CS_MIX}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cardSet);
        // GoTo only names the next scene, so the screen is examined there without being run.
        game->GoTo(row.code);
        // The cast gives null when the code leads to another kind of scene, which the assertion
        // then reports.
        auto* opened = dynamic_cast<ChallengesScene*>(NextScene());
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->GetCardSet(), row.cardSet);
    }
}

} // namespace

TEST_F(Screen, AFinishedCloudMergeRefillsTheListWithTheMergedProgress) {
    Brask::Ptr<VURN::ProfilesCloudData> cloud;
    // A provider the game already holds is used again, as the screen has to see the merge of the
    // very provider registered with the game. A new one is added only when there is none.
    if (Brask::Ptr<Brask::DataProvider> held = game->GetDataProvider(QOR::ProfilesCloudData_ClassName))
        cloud = static_cast<VURN::ProfilesCloudData*>(held.get());
    if (!cloud) {
        cloud = new VURN::ProfilesCloudData();
        game->AddDataProvider(cloud.get());
    }
    Open(GameSession::CS_ORIGINAL);
    // The state before the merge, without which the finished sign at the end would not show that
    // anything changed.
    EXPECT_TRUE(SignIs(Named("raiders"), "scenarios/images/available.png"));

    // What another computer won arrives as a download, merged into this profile.
    std::filesystem::create_directories(root / "ram" / "download" / "saves");
    // The file has the name and form of the profile's own state file, since the merge pairs files
    // of the two folders.
    std::ofstream(root / "ram" / "download" / "saves" / "challenges_state.yaml")
        << "timestamp: 9\nlistOfResults:\n  - {challengeID: raiders, bestResult: 4}\n";
    cloud->MergeProfiles(profile->GetProfileDirectory(), "download/");
    // The screen stays open and untouched; within two frames it must notice the finished merge and
    // fill its list again.
    Frames(2);
    EXPECT_TRUE(SignIs(Named("raiders"), "scenarios/images/finished.png")) << "the list was read again";
}


namespace {

// Opening the screen: the server hears that a player with an account is
// in the game, the first frame after the screen is built or its list
// refilled carries no time, the scroll hint pulses and the detail lines
// stand 10 apart.
TEST_F(Screen, OpeningTellsTheServerAndStartsTheClockAfresh) {
    const struct {
        const char* name;
        bool account;
        std::vector<int> states;
    } rows[] = {{"an online account", true, {Brask::BraskOnlineState::IN_GAME}}, {"a local profile", false, {}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The account alone separates the two rows: with null the profile is a local one and the
        // server is told nothing.
        profile->onlineAccount = row.account ? Brask::OnlineAccount::CreateEmpty() : nullptr;
        // The record belongs to the game and outlives a row, so it is emptied lest the second row
        // count the report of the first.
        static_cast<ChallengesGame*>(game.get())->onlineStates.clear();
        // The flag is put back to false before each step, so that a true after it can come only
        // from that step: building, filling the list and changing the tab.
        game->skipNextFrameTime = false;
        screen = new ChallengesScene(GameSession::CS_ORIGINAL);
        game->AddScene(screen.get());
        // The report is due as soon as the scene is in the game, before it is activated.
        EXPECT_EQ(OnlineStates(), row.states);
        EXPECT_TRUE(game->skipNextFrameTime) << "the time spent building is not the first frame's";
        game->skipNextFrameTime = false;
        screen->SetSceneActive(true);
        EXPECT_TRUE(game->skipNextFrameTime) << "nor the time spent filling the list";
        Frames(10);
        EXPECT_TRUE(screen->GetScrollHint()->HasVisualState(QOR::Component::Pulsing));
        ASSERT_TRUE(screen->GetDetailText()->GetTextLabel());
        EXPECT_EQ(screen->GetDetailText()->GetTextLabel()->GetTextObject()->GetStyleBlock().linesOffset, 10);
        game->skipNextFrameTime = false;
        TapOn(screen->GetTab(screen->GetCardSet()));
        EXPECT_EQ(screen->GetCardSet(), GameSession::CS_EXPANSION);
        EXPECT_TRUE(game->skipNextFrameTime) << "a tab refills the list";
        // The member is set to null as well, so that nothing later works on the removed screen.
        game->RemoveScene(screen.get(), false);
        screen = nullptr;
    }
}

// The total is shown only when it is above 0: tied wins alone show no
// plate, also after a tab from a card set that showed one.
TEST_F(Screen, TiedWinsAloneShowNoDominationTotal) {
    // Two card sets with one win each: the original's total is 7, the expansion's is 0.
    WriteState("challenges_state", "listOfResults:\n  - {challengeID: raiders, bestResult: 7}\n");
    WriteState("challenges_exp_state", "listOfResults:\n  - {challengeID: raiders_exp, bestResult: 0}\n");
    Open(GameSession::CS_ORIGINAL);
    ASSERT_TRUE(screen->GetDominationSlot());
    EXPECT_TRUE(screen->GetDominationSlot()->IsVisible());
    // The same screen moves to the other set, so the plate made for the first one still exists and
    // has to be hidden.
    TapOn(screen->GetTab(screen->GetCardSet()));
    ASSERT_EQ(screen->GetCardSet(), GameSession::CS_EXPANSION);
    EXPECT_TRUE(Named("raiders_exp").IsWon()) << "a tie is a win";
    EXPECT_FALSE(screen->GetDominationSlot()->IsVisible()) << "a total of 0";
    screen->SetSceneActive(false);
    game->RemoveScene(screen.get(), false);

    // A screen that starts on the set with the total of 0 may not have built a plate at all, so a
    // null slot and a hidden one are both right at the end.
    screen = new ChallengesScene(GameSession::CS_EXPANSION);
    game->AddScene(screen.get());
    screen->SetSceneActive(true);
    Frames(10);
    EXPECT_FALSE(screen->GetDominationSlot() && screen->GetDominationSlot()->IsVisible());
}

// The question about a saved game can be closed: nothing starts, nothing
// changes, and play asks again.
TEST_F(Screen, ClosingTheContinueQuestionLeavesEverythingAsItWas) {
    WriteState("challenges_state", "activeChallenge: raiders\nlistOfResults: []\n");
    SaveGameOf("raiders");
    Open(GameSession::CS_ORIGINAL);
    TapOn(screen->GetPlayButton());
    // The pointer is kept over the closing, because the screen opens this same dialog again at the
    // second press of play.
    VURN::ConfirmDialog* dialog = screen->GetContinueDialog();
    ASSERT_TRUE(dialog && dialog->open);
    EXPECT_EQ(dialog->GetTextKey(), "load_game");
    EXPECT_EQ(std::string(dialog->GetMessageLabel()->GetText()), Text("common", "continue_last_game_campaign"));
    ASSERT_TRUE(dialog->GetCloseBtn()) << "the question has a close button";
    TapOn(dialog->GetCloseBtn().get());
    EXPECT_FALSE(dialog->open);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_TRUE(Logged("CHRXC"));
    EXPECT_FALSE(Running()) << "no game starts";
    // No scene is waiting, so closing the question has not led back to the menu either.
    EXPECT_FALSE(NextScene()) << "the screen stays";
    EXPECT_EQ(screen->GetSelected()->id, "raiders");
    TapOn(screen->GetPlayButton());
    EXPECT_TRUE(dialog->open) << "play asks again";
}

// Paragraphs run as long as the table has their keys, however many and
// however short; a name the table lacks shows what the table answers for
// an unknown key.
TEST_F(Screen, TheDescriptionTakesEveryParagraphTheTableHas) {
    WriteState("challenges_state", "listOfResults:\n  - {challengeID: raiders, bestResult: 2}\n");
    Brask::Ptr<QOR::StringManager> texts = game->GetStringManager("challengeStrings");
    // Twenty paragraphs go past any small fixed limit. Number 3 is empty on purpose: its key
    // exists, so it must count as a paragraph and not end the description.
    for (int n = 0; n < 20; ++n)
        texts->SetText(Brask::String::Format("sc-sailors-desc%d", n), n == 3 ? "" : Brask::String::Format("story%d", n));
    for (int n = 0; n < 18; ++n)
        texts->SetText(Brask::String::Format("sc-sailors-rules%d", n), Brask::String::Format("rule%d", n));
    Open(GameSession::CS_ORIGINAL);
    TapOn(Named("sailors").tile.get());
    ASSERT_EQ(screen->GetSelected()->id, "sailors");
    // Copied into a string, as the three searches and the failure message use it.
    const std::string description = screen->GetDescriptionLabel()->GetText();
    // Each story is followed by two breaks, so the empty one leaves four between story2 and
    // story4. The last story keeps its breaks before the closing tag, while rules have breaks only
    // between them, so rule17 ends without any.
    for (const char* part : {"story2<br /><br /><br /><br />story4", "story19<br /><br /></div>", "rule16<br /><br />rule17</div>"})
        EXPECT_NE(description.find(part), std::string::npos) << part << " in " << description;

    game->RemoveScene(screen.get(), false);
    // With sailors won, rainy_years is open and takes the tap that follows.
    WriteState("challenges_state", "listOfResults:\n  - {challengeID: sailors, bestResult: 2}\n");
    Open(GameSession::CS_ORIGINAL);
    // The id changes after the tile was made, so the tile can still be tapped while the text keys
    // built from the id lead nowhere.
    Named("rainy_years").id = "lost_one";
    TapOn(Named("lost_one").tile.get());
    ASSERT_EQ(screen->GetSelected()->id, "lost_one");
    // The expected title is asked of the table itself, so the test does not fix what the answer
    // for an unknown key looks like.
    EXPECT_EQ(std::string(screen->GetTitleLabel()->GetText()), texts->GetText("sc-lost_one-name").c_str());
    EXPECT_FALSE(std::string(screen->GetTitleLabel()->GetText()).empty());
}

} // namespace

namespace {

// The description's place and its text, in the place's units.
struct Place {
    float height, textTop, textHeight, line;
    int lines;
};
// Measures the description as it is laid out now, so it has to be called again after a resize or a
// scroll. The text's top is the canvas position plus the text's own, which turns negative once
// scrolled. The line height is an average over the lines, with 0 for a text without any so that
// nothing is divided by zero.
Place PlaceOf(ChallengesScene& screen) {
    QOR::BMLabel& text = *screen.GetDescriptionLabel();
    const int lines = text.GetLinesCount();
    return {screen.GetDescriptionArea()->GetHeight(), screen.GetDescriptionArea()->GetCanvas()->GetY() + text.GetY(),
            text.GetTextHeight(), lines > 0 ? text.GetTextHeight() / float(lines) : 0, lines};
}

// The fade and the hint show while the place is lower than its text and
// 50 more, also for a text that fits whole with less than 50 to spare,
// and from the screen's opening on (the place then laid out under the
// picture, not as first built).
TEST_F(Screen, TheScrollSignsShowWhileThePlaceIsLowerThanTheTextAndFifty) {
    // The texts are made longer before the screen is built, to be sure that the low window cuts
    // them.
    Brask::Ptr<QOR::StringManager> texts = game->GetStringManager("challengeStrings");
    texts->SetText("sc-sailors-desc1", "A second story of the sailors that runs over several lines of the place, "
                                       "and on, and on, so that the place cuts it at its foot.");
    texts->SetText("sc-sailors-desc2", "A third story of the sailors that runs over several lines as well.");
    WriteState("challenges_state", "activeChallenge: sailors\nlistOfResults: []\n");
    UseSurface(1280, 800);
    screen = new ChallengesScene(GameSession::CS_ORIGINAL);
    game->AddScene(screen.get()); // the program opens it so, without an activation
    ASSERT_EQ(screen->GetSelected()->id, "sailors");
    const Place opened = PlaceOf(*screen);
    // Checks the premise first: without a cut text the visible signs below would prove nothing.
    ASSERT_LT(opened.height, opened.textTop + opened.textHeight) << "the place cuts the text";
    EXPECT_TRUE(screen->GetBottomFade()->IsVisible());
    // The hint is shown and hidden by its alpha, 140 against 0, while the fade uses its
    // visibility.
    EXPECT_EQ(screen->GetScrollHint()->GetColor().a, 140);

    // The other end of the range: a short text in a tall place, with both signs gone.
    UseSurface(2048, 1536);
    Frames(10);
    TapOn(Named("raiders").tile.get());
    ASSERT_EQ(screen->GetSelected()->id, "raiders");
    const Place tall = PlaceOf(*screen);
    ASSERT_GT(tall.height, tall.textHeight + 50) << "room to spare on a 4 : 3 canvas";
    EXPECT_FALSE(screen->GetBottomFade()->IsVisible());
    EXPECT_EQ(screen->GetScrollHint()->GetColor().a, 0);

    // A window whose canvas is this much lower gives the place 46 more
    // than the text: the text fits whole, with less than 50 to spare.
    const float canvas = 1536 - (tall.height - (tall.textHeight + 46));
    // The canvas is 2048 units wide on a window of 1280 pixels, so heights shrink by the same
    // 0.625: 1382 units become 864 pixels. Rounding to a whole pixel shifts the place by less than
    // one unit, which the tolerance of 2 below allows for.
    UseSurface(1280, int(std::lround(1280 * canvas / 2048)));
    Frames(2);
    const Place close = PlaceOf(*screen);
    ASSERT_NEAR(close.height, close.textHeight + 46, 2) << "the place follows the canvas";
    // The whole text is in view, yet 46 is less than 50, so the signs must still show.
    EXPECT_LE(close.textTop + close.textHeight, close.height) << "the text fits whole";
    EXPECT_TRUE(screen->GetBottomFade()->IsVisible());
    EXPECT_EQ(screen->GetScrollHint()->GetColor().a, 140);
}

// Where each line of the description lies against the fades at its ends:
// no line shown whole lies under one, each fade reaches the place's edge,
// and it has a height exactly when a line is cut there.
void ExpectNoWholeLineFaded(ChallengesScene& screen) {
    const Place place = PlaceOf(screen);
    // Fades and area have positions in the same parent, so taking off the area's top puts the
    // fades into the units of Place, where 0 is the place's upper edge.
    const float areaY = screen.GetDescriptionArea()->GetY();
    QOR::Area& foot = *screen.GetBottomFade();
    ASSERT_TRUE(foot.IsVisible());
    const float footTop = foot.GetY() - areaY;
    EXPECT_NEAR(footTop + foot.GetHeight(), place.height, 0.5f) << "the foot's fade ends at the place's foot";
    // The top fade is turned over: it spans upwards from its position.
    QOR::Area& head = *screen.GetTopFade();
    const float headBottom = head.GetY() - areaY;
    EXPECT_NEAR(headBottom - head.GetHeight(), 0, 0.5f) << "the top fade starts at the place's top";
    bool cutAtFoot = false, cutAtTop = false;
    for (int k = 0; k < place.lines; ++k) {
        const float top = place.textTop + float(k) * place.line, bottom = top + place.line;
        // Only lines wholly inside the place are bound to stay clear of the fades. The small
        // margin absorbs rounding in the averaged line height.
        if (top >= -0.01f && bottom <= place.height + 0.01f) {
            EXPECT_LE(bottom, footTop + 0.5f) << "line " << k << " is shown whole under the foot's fade";
            EXPECT_GE(top, headBottom - 0.5f) << "line " << k << " is shown whole under the top fade";
        }
        // Cut at the foot means that a line starts visibly above the edge and ends below it; a
        // line lying entirely past the edge does not count.
        cutAtFoot = cutAtFoot || (top < place.height - 0.5f && bottom > place.height + 0.01f);
        cutAtTop = cutAtTop || (top < -0.01f && bottom > 0.5f);
    }
    // Works in both directions: a missing fade fails where a line is cut, and a leftover fade
    // fails where none is.
    EXPECT_EQ(cutAtFoot, foot.GetHeight() > 0.5f) << "a fade exactly where a line is cut at the foot";
    EXPECT_EQ(cutAtTop, head.GetHeight() > 0.5f) << "a fade exactly where a line is cut at the top";
}

// A long description at several window shapes: at rest, scrolled a
// little and scrolled to its end the fades lie only on the cut lines.
TEST_F(Screen, TheFadesAtTheDescriptionsEndsLieOnlyOnTheLinesTheyCut) {
    Brask::Ptr<QOR::StringManager> texts = game->GetStringManager("challengeStrings");
    // Counting starts at 1, so the first paragraph stays as shipped and eight more follow it.
    for (int n = 1; n < 9; ++n)
        texts->SetText(Brask::String::Format("sc-raiders-desc%d", n), "Another story of the coast and its raiders.");
    Open(GameSession::CS_ORIGINAL);
    // The shapes differ in proportion as well as in size, so that the foot of the place falls at
    // different heights within a line.
    for (const auto& [w, h] : {std::pair{1280, 800}, {1000, 700}, {1280, 560}, {2048, 1536}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        UseSurface(w, h);
        Frames(2);
        ASSERT_GT(PlaceOf(*screen).textHeight, PlaceOf(*screen).height) << "the text runs past its place";
        ExpectNoWholeLineFaded(*screen);
        QOR::UIScrollArea& area = *screen->GetDescriptionArea();
        const CIwFVec2 middle = CentreOf(area);
        // A line's height is turned from the area's units into surface pixels, since drags are
        // given in pixels.
        const float line = PlaceOf(*screen).line * area.GetWorldScreenScaleY();
        // Moving up by less than half a line leaves a line cut at the top, the case in which the
        // top fade has to appear.
        Drag(middle.x, middle.y, middle.x, middle.y - 0.4f * line);
        Frames(30);
        EXPECT_LT(area.GetCanvas()->GetY(), 0) << "scrolled";
        ExpectNoWholeLineFaded(*screen);
        // Each drag covers 0.8 of the place's height, six of them 4.8, to bring the text to its
        // end.
        for (int i = 0; i < 6; ++i)
            Drag(middle.x, middle.y + 0.4f * area.GetHeight() * area.GetWorldScreenScaleY(), middle.x,
                 middle.y - 0.4f * area.GetHeight() * area.GetWorldScreenScaleY());
        Frames(60);
        ExpectNoWholeLineFaded(*screen);
        // The foot's fade is still there at the end but has lost its height, as the last line is
        // whole.
        EXPECT_LT(screen->GetBottomFade()->GetHeight(), 0.5f) << "at the end nothing is cut";
        // Back to the top without an animation, so that the next window shape starts at rest.
        area.ScrollTo(0, 0, 0, Brask::ANIM_EASE_LINEAR);
    }
}

// The height in surface pixels of each text's lines, by text, for every
// text of the screen shown now (the smallest where a text shows twice).
void CollectTextSizes(QOR::Component& c, float pixelsPerUnit, std::map<std::string, float>& sizes) {
    // A component that is hidden or nearly transparent is left out together with its children,
    // since what lies in it is not seen either.
    if (!c.IsVisible() || c.GetColor().a < 40)
        return;
    for (const auto& child : c.GetChildren())
        if (child)
            CollectTextSizes(*child, pixelsPerUnit, sizes);
    auto* label = dynamic_cast<QOR::BMLabel*>(&c);
    // Empty labels are skipped, and so are those without a line, by whose count the height is
    // divided below.
    if (!label || !*label->GetText() || label->GetLinesCount() < 1)
        return;
    // A text of 40 units in 2 lines at 0.625 pixels per unit has lines of 12.5 pixels.
    float pixels = pixelsPerUnit * label->GetTextHeight() / float(label->GetLinesCount());
    // The scales of the label and of each component above it multiply: under a parent scaled by
    // 0.5 those 12.5 pixels become 6.25. The absolute value is taken because a component turned
    // over has a negative scale.
    for (const QOR::Component* up = label; up; up = up->GetParent())
        pixels *= std::fabs(up->GetScaleY());
    auto [at, added] = sizes.emplace(label->GetText(), pixels);
    // The same text can stand in two places, and the smaller one counts, being the harder to read.
    if (!added)
        at->second = std::min(at->second, pixels);
}

// Every text of the screen keeps at least its size on a 1280 x 800 window
// scaled by the window, not only the smallest one.
TEST_F(Screen, EveryTextKeepsItsSizeOnA16To10WindowScaledByTheWindow) {
    std::map<std::string, float> reference;
    UseSurface(1280, 800);
    Open(GameSession::CS_ORIGINAL);
    // The first shape is the reference itself, so it has to stay first: it fills the map and is
    // then compared with itself at a scale of 1.
    for (const auto& [w, h] : {std::pair{1280, 800}, {1000, 700}, {1280, 560}, {700, 760}, {1100, 800}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        UseSurface(w, h);
        Frames(2);
        std::map<std::string, float> sizes;
        // The canvas width is read after the surface has changed, since pixels per unit depend on
        // both.
        CollectTextSizes(*screen->GetRootArea(), float(w) / game->GetVirtualScreen()->canvasWidth, sizes);
        EXPECT_GE(sizes.size(), 5u) << "title, description, detail lines, play button and bookmarks";
        if (reference.empty())
            reference = sizes;
        // The tighter side sets the scale: 1280 x 560 gives 0.7 from its height, 700 x 760 about
        // 0.55 from its width.
        const float scale = std::min(float(w) / 1280.0f, float(h) / 800.0f);
        for (const auto& [text, pixels] : sizes) {
            // A text can differ between window shapes, for instance by a break placed elsewhere;
            // one that the reference does not have is passed over.
            auto at = reference.find(text);
            if (at != reference.end()) {
                // One percent of slack takes up rounding in the layout.
                EXPECT_GE(pixels * 1.01f, at->second * scale)
                    << "\"" << text.substr(0, 60) << "\" is drawn in lines of " << pixels << " pixels, at 1280 x 800 "
                    << at->second << ", scaled by the window " << at->second * scale;
            }
        }
    }
}

} // namespace
