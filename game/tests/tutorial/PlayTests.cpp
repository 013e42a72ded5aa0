// The tutorial played headless from the deal by a player that reads the
// queue and acts as a person would: every step of the first four chapters
// runs in order, nothing the script asks for is refused, and the chapters
// are saved as they start.
#include "EngineDriveFixture.h"
#include "ProfileSaves.h"
#include "ChapterTables.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "TutorialDriver.h"
#include "s3eFile.h"
#include "BraskFile.h"
#include "VURNActionMenu.h"
#include "VURNCardDetailArea.h"
#include "BraskGestureEvent.h"
#include "QORAchievements.h"
#include "VURNMapObject.h"
#include "VURNZoomArea.h"
#include "VURNInGameControlArea.h"
#include "VURNAvatar.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "BraskGestureEngine.h"
#include "BraskVirtualScreen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>

using namespace TutorialTest;

namespace {

// The tutorial's own autosave, which "Continue" loads.
const char* const kAutosaveStem = "autosavetutorial";

// A signed-in player's tutorial dealt on a board that builds its pictures,
// with every chapter's moves to play.
bool DealOnScreen(TutorialTest::ShippedTutorialWorld& world, TutorialDriver& driver) {
    TutorialTest::SignIn(*world.game, {"Player"});
    for (const auto* table : AllChapters())
        driver.Add(*table);
    world.game->SetHeadless(false);
    return world.Deal();
}

// The same, saving every move to the autosave.
bool DealAutosavedOnScreen(TutorialTest::ShippedTutorialWorld& world, TutorialDriver& driver) {
    world.session->GetEventSaver().SetSaveName(kAutosaveStem);
    world.session->GetEventSaver().SetSavingEnabled(true);
    return DealOnScreen(world, driver);
}

// The steps from the first to the last, in order.
std::vector<int> Steps(int first, int last) {
    std::vector<int> steps((size_t)(last - first + 1));
    std::iota(steps.begin(), steps.end(), first);
    return steps;
}

std::string Path(const std::vector<int>& visited) {
    std::string path;
    for (int step : visited)
        path += std::to_string(step) + " ";
    return path;
}

std::string Joined(const std::vector<std::string>& list) {
    std::string joined;
    for (const std::string& entry : list)
        joined += entry + "; ";
    return joined;
}

class TutorialPlay : public EngineDriveTest {};

// Shows the board of the session the game has just loaded, as the program
// does, lets the driver follow it and runs frames until its log is replayed.
// Null (with a test failure) when nothing was loaded or the load never ends.
Brask::Ptr<VURN::GameSession> ShowLoadedGame(ShippedTutorialWorld& world, TutorialDriver& driver) {
    Brask::Ptr<VURN::GameSession> loaded = world.game->GetVURNGameSession();
    EXPECT_TRUE(loaded && loaded.get() != world.session.get());
    if (!loaded || loaded.get() == world.session.get())
        return nullptr;
    Brask::Ptr<VURN::GameScene> board = loaded->GetVURNGameScene();
    EXPECT_TRUE(board);
    if (!board)
        return nullptr;
    world.game->SetMainScene(board.get());
    world.game->AddScene(board.get());
    driver.Follow(loaded.get());
    for (int i = 0; i < 20000 && loaded->IsLoading(); ++i)
        driver.Frame();
    EXPECT_FALSE(loaded->IsLoading());
    return loaded->IsLoading() ? nullptr : loaded;
}

// Played from the deal to the first step of chapter 5 (which saves it): every step runs in
// order, the tutorial refuses nothing the player does, and each chapter
// reached is saved as it starts.
TEST_F(TutorialPlay, TheFirstChaptersPlayInOrderFromTheDeal) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : {&kChapter1, &kChapter2, &kChapter3, &kChapter4})
        driver.Add(*table);
    ASSERT_TRUE(world.Deal());
    const bool reached = driver.PlayUntil(50, 60000);
    const std::vector<int> visited = driver.Visited();
    std::string path;
    for (int step : visited)
        path += std::to_string(step) + " ";
    ASSERT_TRUE(reached) << "stopped at " << world.tutorial()->GetPhase() << " on " << driver.Head() << " after "
                         << path;
    // Steps of chapters without written steps pass in the frame they start.
    ASSERT_GE(visited.size(), 50u) << path;
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 50), expected) << path;
    EXPECT_TRUE(driver.refused.empty()) << driver.refused.front();
    EXPECT_TRUE(driver.aimless.empty()) << Joined(driver.aimless);
    EXPECT_TRUE(driver.speechless.empty()) << Joined(driver.speechless);
    EXPECT_TRUE(driver.stuck.empty()) << driver.stuck.front();
    for (int chapter = 2; chapter <= 5; ++chapter) {
        const Brask::String stem = VURN::Game::GetTutorialChapterSaveFile(chapter);
        EXPECT_TRUE(s3eFileCheckExists(world.session->GetEventSaver().GetEventsFilePath(stem).c_str())) << chapter;
    }
}

// The warriors the player builds in the seventh round take a military
// action, so the player ends the round with two unspent (the third comes
// with Warfare) and draws two cards; the opponent then draws the next two,
// and its politics in the eighth round opens with the event on top of them.
// A build reported without a free worker is refused by the rules, and the
// player then draws a card too many, which leaves the opponent a tactic
// where the script plays an event.
TEST_F(TutorialPlay, TheWarriorsOfTheSeventhRoundLeaveTheOpponentAnEvent) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : {&kChapter1, &kChapter2, &kChapter3, &kChapter4, &kChapter5, &kChapter6, &kChapter7, &kChapter8})
        driver.Add(*table);
    VURN::PlayerImage& me = *driver.Me()->GetPlayerImage();
    int warriors = -1, spent = -1;
    driver.At(81, [&] {
        // The build is sent in the frame the step ends; it is applied by the next one.
        world.Frame(TutorialTest::TutorialDriver::kFrameMs);
        warriors = me.GetSlot(CC::TT_INFANTRY, 0).GetNPeople(VURN::UCM_ALL);
        spent = me.militaryActionsSpent;
    });
    std::vector<std::string> mine, theirs;
    driver.At(104, [&] {
        mine = TutorialTest::TutorialDriver::MilitaryIds(driver.Me());
        theirs = TutorialTest::TutorialDriver::MilitaryIds(world.session->GetVURNPlayer(1));
    });
    ASSERT_TRUE(world.Deal());
    ASSERT_TRUE(driver.PlayUntil(105, 120000)) << driver.Head() << "; refused: " << Joined(driver.refused);
    EXPECT_TRUE(driver.refused.empty()) << Joined(driver.refused);
    EXPECT_EQ(warriors, 2) << "the warriors given in step 69 and the ones built";
    EXPECT_EQ(spent, 1);
    // The player's round-7 draw less the event played in round 8, then the round-8 draw.
    ASSERT_GE(mine.size(), 1u);
    EXPECT_EQ(mine.front(), "REIGN_OF_TERROR");
    EXPECT_EQ(theirs, (std::vector<std::string>{"CRUSADES", "FIGHTING_BAND"}));
}

// Played on from the deal to the tutorial's end: the steps still run in
// order with nothing refused, each chapter is saved as it starts, the raid
// of the ninth round is held with two defence cards, the opponent's turn
// ends with the war card drawn, the auction of the last round is won and
// the territory colonised, and the war declared after it is won by the
// army the player builds in that turn.
TEST_F(TutorialPlay, TheLaterChaptersPlayOnInOrder) {
    // The last step with a name; 158 and 159 follow without one.
    constexpr int kReached = 157;
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : AllChapters())
        driver.Add(*table);
    // Played as a person plays, on the screen's path: dialogs stay until they are answered
    // and the defender is asked for his defence (a game without a screen closes and answers
    // them itself, and the game flow would run ahead of the script).
    world.game->SetHeadless(false);
    // The production of the sixth round is explained with the game flow held from the
    // signal of step 65 to the end of step 67.
    std::map<int, bool> paused;
    for (int step : {65, 66, 67, 68})
        driver.At(step, [&paused, &world, step] { paused[step] = world.session->IsPaused(); });
    VURN::PlayerImage& me = *driver.Me()->GetPlayerImage();
    int warriorsAfterRaid = -1;
    std::vector<std::string> handAfterRaid, oppHandAfterRaid;
    // The opponent's scripted turn of the ninth round starts with all its moves still to make.
    int oppCivilAt138 = -1, oppMilitaryAt138 = -1;
    driver.At(138, [&] {
        warriorsAfterRaid = me.GetSlot(CC::TT_INFANTRY, 0).GetNPeople(VURN::UCM_ALL);
        handAfterRaid = TutorialDriver::MilitaryIds(driver.Me());
        oppHandAfterRaid = TutorialDriver::MilitaryIds(world.session->GetVURNPlayer(1));
        oppCivilAt138 = world.session->GetVURNPlayer(1)->GetPlayerImage()->GetCivilActions();
        oppMilitaryAt138 = world.session->GetVURNPlayer(1)->GetPlayerImage()->GetMilitaryActions();
    });
    bool savingAfterLastChapter = true;
    driver.At(140, [&] { savingAfterLastChapter = world.session->GetEventSaver().IsSavingEnabled(); });
    // The colony and what was sent for it, before the war's turn builds on.
    std::vector<std::string> coloniesAt155, handAt155;
    int warriorsAt155 = -1;
    driver.At(155, [&] {
        for (const auto* colony : me.colonies)
            coloniesAt155.push_back(colony->GetIdentifier().c_str());
        handAt155 = TutorialDriver::MilitaryIds(driver.Me());
        warriorsAt155 = me.GetSlot(CC::TT_INFANTRY, 0).GetNPeople(VURN::UCM_ALL);
    });
    // The frame on the opponent's avatar in the auction stands a third of
    // the avatar's width to its side, not a fraction of a unit.
    float oppBidFrameDx = 0, oppBidFrameExpected = -1;
    driver.At(145, [&] {
        for (const auto& item : world.tutorial()->GetItems())
            if (item->type == VURN::Tutorial::TIEmphasize && item->emphasisKind == 2 && item->component.get()) {
                const QOR::Component& avatar = *item->component.get();
                oppBidFrameDx = item->offsetX;
                oppBidFrameExpected = -0.35f * avatar.GetWidth() * avatar.GetWorldScaleX();
            }
    });
    // The frame of each step of the sending dialog stands at its strength
    // display, the picture with the strength icon (not the number in it),
    // offset by a share of the picture's own size.
    struct StrengthFrame {
        bool atIcon = false;
        float dx = 0, dy = 0, expectedDx = 0, expectedDy = 0;
    };
    std::map<int, StrengthFrame> strengthFrames;
    for (int step : {151, 152, 153})
        driver.At(step, [&, step] {
            StrengthFrame& seen = strengthFrames[step];
            VURN::ColonisationSacrificeUnitsDialog* sending = nullptr;
            for (const auto& shown : world.scene->GetShownDialogs())
                if (shown && shown->Is(VURN::ColonisationSacrificeUnitsDialog::CLASS_NAME))
                    sending = static_cast<VURN::ColonisationSacrificeUnitsDialog*>(shown.get());
            QOR::Component* icon = sending ? sending->GetSacrificedStrengthIcon() : nullptr;
            for (const auto& item : world.tutorial()->GetItems())
                if (item->type == VURN::Tutorial::TIEmphasize && item->emphasisKind == 3 && icon) {
                    seen.atIcon = item->component.get() == icon;
                    seen.dx = item->offsetX;
                    seen.dy = item->offsetY;
                    seen.expectedDx = -0.15f * icon->GetWidth() * icon->GetWorldScaleX();
                    seen.expectedDy = -0.07f * icon->GetHeight() * icon->GetWorldScaleY();
                }
        });
    std::vector<std::string> oppHandAt139;
    driver.At(139, [&] { oppHandAt139 = TutorialDriver::MilitaryIds(world.session->GetVURNPlayer(1)); });
    // The strengths as the player ends the turn of the war, and as the war is over.
    int myStrengthAtWar = -1, oppStrengthAtWar = -1, myYellowBeforeWar = -1, oppYellowBeforeWar = -1;
    driver.At(156, [&] {
        myStrengthAtWar = me.strengthRating;
        oppStrengthAtWar = world.session->GetVURNPlayer(1)->GetPlayerImage()->strengthRating;
        myYellowBeforeWar = me.yellowBank;
        oppYellowBeforeWar = world.session->GetVURNPlayer(1)->GetPlayerImage()->yellowBank;
    });
    int myYellowAfterWar = -1, oppYellowAfterWar = -1;
    driver.At(157, [&] {
        myYellowAfterWar = me.yellowBank;
        oppYellowAfterWar = world.session->GetVURNPlayer(1)->GetPlayerImage()->yellowBank;
    });
    ASSERT_TRUE(world.Deal());
    world.session->GetEventSaver().SetSavingEnabled(true);
    const bool reached = driver.PlayUntil(kReached, 120000);
    const std::vector<int> visited = driver.Visited();
    ASSERT_TRUE(reached) << "stopped at " << world.tutorial()->GetPhase() << " on " << driver.Head() << " after "
                         << Path(visited) << "; refused: " << Joined(driver.refused);
    ASSERT_GE(visited.size(), (size_t)kReached) << Path(visited);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + kReached), Steps(1, kReached)) << Path(visited);
    EXPECT_TRUE(driver.refused.empty()) << driver.refused.front();
    // This board draws no building pictures, so the layer of the first island
    // that the colony's line frames is missing here (the picture's layers are
    // checked with the card visuals).
    std::vector<std::string> aimless;
    std::copy_if(driver.aimless.begin(), driver.aimless.end(), std::back_inserter(aimless),
                 [](const std::string& mark) { return mark.rfind("154: ", 0) != 0; });
    EXPECT_TRUE(aimless.empty()) << Joined(aimless);
    EXPECT_TRUE(driver.speechless.empty()) << Joined(driver.speechless);
    EXPECT_TRUE(driver.stuck.empty()) << driver.stuck.front();
    EXPECT_EQ(paused, (std::map<int, bool>{{65, false}, {66, true}, {67, true}, {68, false}}));
    for (int chapter = 2; chapter <= VURN::Tutorial::ChapterOfStep(kReached); ++chapter) {
        const Brask::String stem = VURN::Game::GetTutorialChapterSaveFile(chapter);
        EXPECT_TRUE(s3eFileCheckExists(world.session->GetEventSaver().GetEventsFilePath(stem).c_str())) << chapter;
    }
    EXPECT_FALSE(savingAfterLastChapter) << "the last chapter's save is the last write";
    // The raid held: no warrior lost, two defence cards spent, the raid played.
    EXPECT_EQ(warriorsAfterRaid, 3);
    EXPECT_EQ(handAfterRaid,
              (std::vector<std::string>{"MEDIEVAL_ARMY", "SCIENTIFIC_BREAKTHROUGH", "DEFENCE_COLONISATION_1"}));
    EXPECT_EQ(std::count(oppHandAfterRaid.begin(), oppHandAfterRaid.end(), "RAID_1"), 0);
    EXPECT_LT(oppBidFrameExpected, -1.0f);
    EXPECT_FLOAT_EQ(oppBidFrameDx, oppBidFrameExpected);
    for (int step : {151, 152, 153}) {
        SCOPED_TRACE(step);
        const StrengthFrame& seen = strengthFrames[step];
        EXPECT_TRUE(seen.atIcon);
        EXPECT_LT(seen.expectedDx, -1.0f);
        EXPECT_FLOAT_EQ(seen.dx, seen.expectedDx);
        EXPECT_FLOAT_EQ(seen.dy, seen.expectedDy);
    }
    // The territory is colonised with the defence card and one warrior.
    EXPECT_EQ(coloniesAt155, std::vector<std::string>{"INHABITED_TERRITORY_1"});
    EXPECT_EQ(warriorsAt155, 2);
    EXPECT_EQ(handAt155, std::vector<std::string>{"MEDIEVAL_ARMY"});
    // The opponent's turn of the ninth round: four civil and two military actions, one
    // military action left at its end, so it draws the war card of the new age.
    EXPECT_EQ(oppCivilAt138, 4);
    EXPECT_EQ(oppMilitaryAt138, 2);
    ASSERT_GE(oppHandAt139.size(), 4u);
    EXPECT_EQ(oppHandAt139[3], "WAR_OVER_TERRITORY") << "the card the opponent declares the war with";
    // The war: the player's army outgrows the opponent's in the one turn it has.
    EXPECT_GT(myStrengthAtWar, oppStrengthAtWar);
    EXPECT_GT(myYellowAfterWar, myYellowBeforeWar) << "the winner takes workers from the loser's yellow bank";
    EXPECT_LT(oppYellowAfterWar, oppYellowBeforeWar);
    // The victory is read, the opponent retires and takes its new leader, and the last step quits.
    ASSERT_TRUE(driver.PlayToTheQuit(20000)) << driver.Head();
    EXPECT_EQ(world.tutorial()->GetPhase(), VURN::Tutorial::kLastPhase);
    EXPECT_TRUE(driver.refused.empty()) << Joined(driver.refused);
    EXPECT_TRUE(driver.stuck.empty()) << Joined(driver.stuck);
    const VURN::Civil* oppLeader = world.session->GetVURNPlayer(1)->GetPlayerImage()->leader;
    ASSERT_NE(oppLeader, nullptr);
    EXPECT_EQ(std::string(oppLeader->GetIdentifier().c_str()), "VELTRIN_MORIANDO_TULMER");
}

// The tutorial continued from the save of its fifth chapter, as the chapter
// list starts it, and played to its end: the steps from the chapter's first
// run in order, the later chapters are saved as they start, the tutorial's
// achievement is recorded once, the tutorial is let go on the frame after
// its quit, and the game opens the main menu.
TEST_F(TutorialPlay, FromTheFifthChaptersSaveTheTutorialPlaysToTheMainMenu) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    Brask::Ptr<QOR::Achievements> achievements(new QOR::Achievements());
    achievements->AddAchievement(Brask::Ptr<QOR::Achievement>(new QOR::Achievement("first_tutorial", 5)));
    world.game->AddDataProvider(achievements.get());
    QOR::Achievement* first = achievements->GetAchievement("first_tutorial");
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : AllChapters())
        driver.Add(*table);
    world.game->SetHeadless(false);
    ASSERT_TRUE(world.Deal());
    world.session->GetEventSaver().SetSavingEnabled(true);
    ASSERT_TRUE(driver.PlayUntil(50, 60000)) << driver.Head();
    auto saved = [&world](int chapter) {
        const Brask::String stem = VURN::Game::GetTutorialChapterSaveFile(chapter);
        return s3eFileCheckExists(world.session->GetEventSaver().GetEventsFilePath(stem).c_str()) != 0;
    };
    ASSERT_TRUE(saved(5));
    for (int chapter = 6; chapter <= 10; ++chapter)
        ASSERT_FALSE(saved(chapter)) << chapter;

    world.game->StartTutorial(5);
    driver.recording.events.clear();
    Brask::Ptr<VURN::GameSession> loaded = ShowLoadedGame(world, driver);
    ASSERT_TRUE(loaded);
    Brask::Ptr<VURN::Tutorial> script(loaded->GetTutorial());
    ASSERT_TRUE(script);
    EXPECT_EQ(script->GetPhase(), 50);

    const bool quit = driver.PlayToTheQuit(200000);
    const std::vector<int> visited = driver.Visited();
    ASSERT_TRUE(quit) << "stopped at " << script->GetPhase() << " on " << driver.Head() << " after " << Path(visited)
                      << "; refused: " << Joined(driver.refused);
    // Steps 158 and 159 have no name to report.
    EXPECT_EQ(visited, Steps(50, 157)) << Path(visited);
    EXPECT_EQ(script->GetPhase(), VURN::Tutorial::kLastPhase);
    EXPECT_TRUE(driver.refused.empty()) << Joined(driver.refused);
    EXPECT_TRUE(driver.stuck.empty()) << Joined(driver.stuck);
    for (int chapter = 6; chapter <= 10; ++chapter)
        EXPECT_TRUE(saved(chapter)) << chapter;

    // The tap that reached the quit only asked for it.
    EXPECT_EQ(loaded->GetTutorial(), script.get());
    EXPECT_EQ(first->GetProgress(), 0);
    driver.Frame();
    EXPECT_EQ(loaded->GetTutorial(), nullptr);
    EXPECT_EQ(first->GetProgress(), 1);
    EXPECT_EQ(world.game->GetPendingSceneChange(), VURN::Game::CST_MAIN_MENU);
    for (int i = 0; i < 5; ++i)
        world.game->update(TutorialDriver::kFrameMs);
    Brask::Ptr<Brask::BaseScene> current = world.game->getCurrentScene();
    EXPECT_EQ(std::string(current ? current->GetQORClassName() : ""), "MenuScene1");
    EXPECT_FALSE(world.game->GetVURNGameSession());
    EXPECT_EQ(first->GetProgress(), 1) << "recorded once";
    EXPECT_EQ(script->GetPhase(), VURN::Tutorial::kLastPhase);
    world.game->EraseDataProvider(achievements.get());
    loaded->ClearStates();
    loaded->CleanUp();
}

// The end-turn button pulses for the player only while the script lets it:
// not during the explanation after the first card is taken ("pulsing off"),
// from the line that asks to end the turn on ("pulsing on").
TEST_F(TutorialPlay, TheEndTurnButtonPulsesOnlyWhileTheScriptAllowsIt) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    driver.Add(kChapter1);
    world.game->SetHeadless(false);
    ASSERT_TRUE(world.Deal());
    VURN::Tutorial* tutorial = world.tutorial();
    auto headLine = [tutorial](const char* key) {
        return !tutorial->GetItems().empty() && tutorial->GetItems().front()->type == VURN::Tutorial::TILine &&
               tutorial->GetItems().front()->text == tutorial->FormatText(key);
    };
    auto pulses = [&world] {
        VURN::InGameControlArea* controls = world.scene->GetControlArea();
        return controls && controls->GetEndTurnButton() &&
               controls->GetEndTurnButton()->HasVisualState(QOR::Component::Pulsing);
    };
    ASSERT_TRUE(driver.PlayUntil([&] { return headLine("tut-round1-card-taken"); }, 60000)) << driver.Head();
    ASSERT_EQ(world.session->GetVURNPlayer(0)->GetPlayerImage()->GetCivilActions(), 0) << "nothing is left to do";
    EXPECT_FALSE(pulses()) << "the explanation holds the player's eye";
    ASSERT_TRUE(driver.PlayUntil([&] { return headLine("tut-round1-end-turn"); }, 60000)) << driver.Head();
    EXPECT_TRUE(pulses());
}

// Each chapter's save, written as its first step starts, is continued at
// that first step, read off the saved board.
TEST_F(TutorialPlay, EveryChapterSaveResumesAtItsChapterFirstStep) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::TutorialDriver driver(world);
    ASSERT_TRUE(DealOnScreen(world, driver));
    world.session->GetEventSaver().SetSavingEnabled(true);
    ASSERT_TRUE(driver.PlayUntil(157, 200000)) << driver.Head();
    for (int chapter = 2; chapter <= VURN::Tutorial::kChapters; ++chapter) {
        SCOPED_TRACE(chapter);
        world.game->StartTutorial(chapter);
        Brask::Ptr<VURN::GameSession> loaded = ShowLoadedGame(world, driver);
        ASSERT_TRUE(loaded);
        VURN::Tutorial* script = loaded->GetTutorial();
        const int step = script ? script->GetPhase() : -1;
        const int round = loaded->GetRound();
        loaded->ClearStates();
        loaded->SetTutorial(nullptr);
        loaded->CleanUp();
        EXPECT_EQ(step, VURN::Tutorial::FirstStepOfChapter(chapter)) << "round " << round;
    }
}

// A game left at any step that waits for the player (a line to tap or an
// action) and continued from the autosave resumes in the same chapter (or,
// left in the production that ends it, in the next one), at that step, one
// before it, or past steps in which the player only opens or closes views
// (never past a move still to make), with the board parts the player had
// at that step, and plays on from there.
TEST_F(TutorialPlay, AGameContinuedAtAnyWaitingStepResumesInItsChapterNoLater) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::TutorialDriver driver(world);
    ASSERT_TRUE(DealAutosavedOnScreen(world, driver));
    std::vector<Brask::Ptr<VURN::GameSession>> left;
    std::vector<std::string> wrong, hidden;
    // The board parts shown as each step is first left.
    std::map<int, std::vector<int>> shownAt;
    // The first round is left from its production on, once the autosave holds moves.
    int last = 8, continued = 0;
    // The last chapter stops the autosave as it starts.
    constexpr int kLastAutosavedStep = 138;
    while (true) {
        const bool waits = driver.PlayUntil(
            [&] {
                VURN::Tutorial* t = driver.Session()->GetTutorial();
                return t && t->GetPhase() > last && (t->WaitsForAction() || t->WaitsForTap());
            },
            60000);
        VURN::Tutorial* t = driver.Session()->GetTutorial();
        if (!waits || !t || t->GetPhase() > kLastAutosavedStep)
            break;
        const int step = t->GetPhase();
        std::vector<int>& shown = shownAt[step];
        if (shown.empty())
            for (int part = 0; part < VURN::GameScene::BP_COUNT; ++part)
                if (driver.Scene()->IsBoardPartVisible(VURN::GameScene::BoardPart(part)))
                    shown.push_back(part);
        left.push_back(driver.Session());
        ASSERT_TRUE(world.game->LoadGameFromFile(kAutosaveStem)) << step;
        Brask::Ptr<VURN::GameSession> loaded = ShowLoadedGame(world, driver);
        ASSERT_TRUE(loaded) << step;
        ASSERT_NE(loaded->GetTutorial(), nullptr) << step;
        const int resumed = loaded->GetTutorial()->GetPhase();
        // The board parts the player had at the resumed step are there again.
        for (int part : shownAt[resumed]) {
            if (!driver.Scene()->IsBoardPartVisible(VURN::GameScene::BoardPart(part)))
                hidden.push_back(std::to_string(step) + " resumed at " + std::to_string(resumed) + ": part " +
                                 std::to_string(part));
        }
        // Left in the production that ends the chapter, the game goes on with the next one.
        const int chapter = VURN::Tutorial::ChapterOfStep(step);
        const bool inChapter = VURN::Tutorial::ChapterOfStep(resumed) == chapter ||
                               resumed == VURN::Tutorial::FirstStepOfChapter(chapter + 1);
        if (!inChapter || !driver.OnlyLooksBetween(step, resumed))
            wrong.push_back(std::to_string(step) + " resumed at " + std::to_string(resumed));
        driver.RewindTo(std::min(resumed, step));
        ++continued;
        last = step;
    }
    const std::string head = driver.Head();
    const int reached = driver.Session()->GetTutorial() ? driver.Session()->GetTutorial()->GetPhase() : -1;
    for (const auto& session : left)
        if (session.get() != world.session.get()) {
            session->ClearStates();
            session->SetTutorial(nullptr);
            session->CleanUp();
        }
    if (driver.Session() != world.session.get()) {
        driver.Session()->ClearStates();
        driver.Session()->SetTutorial(nullptr);
        driver.Session()->CleanUp();
    }
    EXPECT_GT(reached, kLastAutosavedStep) << head;
    EXPECT_GT(continued, 50);
    EXPECT_TRUE(wrong.empty()) << Joined(wrong);
    EXPECT_TRUE(hidden.empty()) << Joined(hidden);
    EXPECT_TRUE(driver.refused.empty()) << Joined(driver.refused);
    EXPECT_TRUE(driver.stuck.empty()) << Joined(driver.stuck);
}

// What the opponent has built and holds: the workers of every developed
// technology slot (-1 for one not developed), then its hands and actions.
std::vector<int> OpponentTableau(VURN::GameSession& session) {
    std::vector<int> tableau;
    VURN::Player* opp = session.GetVURNPlayer(1);
    if (!opp)
        return tableau;
    const VURN::PlayerImage& image = *opp->GetPlayerImage();
    for (int type = 0; type < 11; ++type)
        for (int age = 0; age < 4; ++age) {
            const VURN::TechSlot& slot = image.GetSlot(type, age);
            tableau.push_back(slot.developed ? slot.workers : -1);
        }
    tableau.push_back((int)image.civilHand.size());
    tableau.push_back((int)image.militaryHand.size());
    tableau.push_back((int)image.freeWorkers);
    return tableau;
}

// A game left in the middle of the opponent's scripted moves of the eighth
// round and loaded again (as "continue" loads the running log) resumes the
// script where the board is: the moves already made are not made again,
// and the opponent's tableau after its turn equals that of a game played
// without the break.
TEST_F(TutorialPlay, AGameLoadedInTheOpponentsTurnMakesNoMoveTwice) {
    std::vector<int> uninterrupted;
    {
        TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
        TutorialTest::SignIn(*world.game, {"Player"});
        TutorialTest::TutorialDriver driver(world);
        for (const auto* table : AllChapters())
            driver.Add(*table);
        world.game->SetHeadless(false);
        ASSERT_TRUE(world.Deal());
        ASSERT_TRUE(driver.PlayUntil(108, 120000)) << driver.Head();
        uninterrupted = OpponentTableau(*world.session);
    }

    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::TutorialDriver driver(world);
    const Brask::String stem = kAutosaveStem;
    ASSERT_TRUE(DealAutosavedOnScreen(world, driver));
    ASSERT_TRUE(driver.PlayUntil(105, 120000)) << driver.Head();
    // The opponent's temple is its second move of the step; the game is left once it stands.
    VURN::PlayerImage& opp = *world.session->GetVURNPlayer(1)->GetPlayerImage();
    const int temples = opp.GetSlot(CC::TT_TEMPLE, 0).workers;
    ASSERT_TRUE(driver.PlayUntil([&] { return opp.GetSlot(CC::TT_TEMPLE, 0).workers != temples; }, 5000))
        << driver.Head();
    ASSERT_EQ((int)opp.GetSlot(CC::TT_TEMPLE, 0).workers, temples + 1);
    ASSERT_EQ(world.tutorial()->GetPhase(), 105);
    const int saved = world.session->GetEventsNum();

    ASSERT_TRUE(world.game->LoadGameFromFile(stem));
    Brask::Ptr<VURN::GameSession> loaded = ShowLoadedGame(world, driver);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetEventsNum(), saved);
    ASSERT_NE(loaded->GetTutorial(), nullptr);
    EXPECT_EQ(VURN::Tutorial::ChapterOfStep(loaded->GetTutorial()->GetPhase()), 8) << loaded->GetTutorial()->GetPhase();
    const bool reached = driver.PlayUntil(108, 120000);
    const std::string head = driver.Head();
    const std::vector<int> resumed = OpponentTableau(*loaded);
    loaded->ClearStates();
    loaded->SetTutorial(nullptr);
    loaded->CleanUp();
    ASSERT_TRUE(reached) << head;
    EXPECT_TRUE(driver.refused.empty()) << Joined(driver.refused);
    EXPECT_EQ(resumed, uninterrupted);
}

// Plays on until the line of step 69 that asks for the warriors waits for
// the player, then taps the warriors' picture: the picture takes taps (the
// gesture engine hands a tap only to a part that does), and the tap handed
// to the board opens the units' zoom view and moves the tutorial on. Empty
// when all of that holds, else what went wrong.
std::string TapTheWarriors(VURN::GameSession& session, TutorialDriver& driver) {
    const bool waiting = driver.PlayUntil(
        [&session] {
            VURN::Tutorial* t = session.GetTutorial();
            return t && t->GetPhase() == 69 && t->WaitsForAction();
        },
        120000);
    if (!waiting)
        return "step 69 never waited: " + driver.Head();
    VURN::Player* me = session.GetVURNPlayer(0);
    VURN::DataLoader* loader = VURN::DataLoader::GetInstance();
    VURN::PlayerArea* area = me ? me->GetPlayerArea() : nullptr;
    VURN::Civil* warriors = loader ? loader->TouchCertainCivil(CC::TT_INFANTRY, 0) : nullptr;
    Brask::Ptr<VURN::MapObject> place = area && warriors ? area->GetMapObjectByCivil(warriors) : nullptr;
    VURN::BuildingImageArea* picture = place ? place->GetImage() : nullptr;
    VURN::GameScene* board = session.GetVURNGameScene().get();
    if (!picture || !picture->IsVisible() || !board)
        return "no warriors' picture shows";
    const CIwFVec2 at = picture->GetWorldPosOfCenter2();
    if (!picture->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, at.x, at.y))
        return "the warriors' picture takes no tap";
    Brask::TapGestureEvent tap;
    tap.x = at.x;
    tap.y = at.y;
    board->ProcessGesture(picture, &tap);
    for (int i = 0; i < 30; ++i)
        driver.Frame();
    const bool zoomed = board->IsZoomAreaShown() && board->GetZoomArea() &&
                        board->GetZoomArea()->GetViewType() == VURN::ZoomArea::VTArmy;
    if (!zoomed)
        return "the units' zoom view did not open";
    if (session.GetTutorial()->GetPhase() != 70)
        return "the tutorial stayed at step " + std::to_string(session.GetTutorial()->GetPhase());
    return "";
}

// The warriors given to the player in the seventh round answer a tap on
// their picture, in the game played on and in the game loaded from the
// chapter's save: the picture the scripted command built takes taps as the
// board's other pictures do.
TEST_F(TutorialPlay, TheWarriorsGivenInTheSeventhRoundAnswerATapOnTheirPicture) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : {&kChapter1, &kChapter2, &kChapter3, &kChapter4, &kChapter5, &kChapter6})
        driver.Add(*table);
    world.game->SetHeadless(false);
    ASSERT_TRUE(world.Deal());
    world.session->GetEventSaver().SetSavingEnabled(true);
    EXPECT_EQ(TapTheWarriors(*world.session, driver), "") << "played on";

    world.game->StartTutorial(7);
    Brask::Ptr<VURN::GameSession> loaded = ShowLoadedGame(world, driver);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(TapTheWarriors(*loaded, driver), "") << "loaded";
    loaded->ClearStates();
    loaded->SetTutorial(nullptr);
    loaded->CleanUp();
}

} // namespace


namespace {

// The chapter save loaded into a new session: the replay rebuilds the
// board, the step to resume at is the one read off that board (a step of
// the chapter saved), and the player is greeted exactly once.
TEST_F(TutorialPlay, ALoadedChapterResumesInItsChapterWithOneGreeting) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : {&kChapter1, &kChapter2, &kChapter3})
        driver.Add(*table);
    ASSERT_TRUE(world.Deal());
    ASSERT_TRUE(driver.PlayUntil(30, 60000)) << driver.Head();
    const Brask::String stem = VURN::Game::GetTutorialChapterSaveFile(3);
    ASSERT_TRUE(world.game->LoadGameFromFile(stem));
    Brask::Ptr<VURN::GameSession> loaded = world.game->GetVURNGameSession();
    ASSERT_TRUE(loaded);
    ASSERT_NE(loaded.get(), world.session.get());
    // Adding the board sets the game up and starts the replay, as in the program.
    Brask::Ptr<VURN::GameScene> board = loaded->GetVURNGameScene();
    ASSERT_TRUE(board);
    world.game->SetMainScene(board.get());
    world.game->AddScene(board.get());
    driver.recording.events.clear();
    auto frame = [&loaded] {
        loaded->ProcessEvents(16);
        loaded->update(16);
        if (VURN::GameScene* scene = loaded->GetVURNGameScene().get())
            scene->update(16);
    };
    for (int i = 0; i < 20000 && loaded->IsLoading(); ++i)
        frame();
    ASSERT_FALSE(loaded->IsLoading());
    VURN::Tutorial* tutorial = loaded->GetTutorial();
    ASSERT_NE(tutorial, nullptr);
    const int step = tutorial->GetPhase();
    EXPECT_EQ(VURN::Tutorial::ChapterOfStep(step), 3)
        << step << " round " << loaded->GetRound() << " events " << loaded->GetEventsNum() << " processed "
        << loaded->GetProcessedEventCount() << " saved " << world.session->GetEventsNum();
    EXPECT_EQ(step, VURN::Tutorial::ChooseStepAfterLoad(tutorial->ReadLoadedBoard()));
    for (int i = 0; i < 300; ++i)
        frame();
    int greetings = 0;
    for (const char* key : {"tut-afterload", "tut-afterload1", "tut-afterload2"})
        greetings += (int)std::count(driver.recording.events.begin(), driver.recording.events.end(),
                                     std::string("TUTP step=") + tutorial->FormatText(key).c_str());
    EXPECT_EQ(greetings, 1);
    EXPECT_EQ(tutorial->GetPhase(), step);
    loaded->ClearStates();
    loaded->SetTutorial(nullptr);
    loaded->CleanUp();
}

} // namespace

namespace {

std::string FileBytes(const Brask::String& path) {
    Brask::File file;
    if (!file.open(path.c_str(), "rb", true))
        return "";
    std::string bytes((size_t)std::max(file.getFileSize(), 0), '\0');
    if (!bytes.empty() && !file.read(bytes.data(), (int)bytes.size()))
        bytes.clear();
    file.close();
    return bytes;
}

// A chapter started from its save and played on: the moves go to the
// tutorial's own autosave, and the chapter's files keep the chapter's start,
// so choosing the chapter again starts it at the same step.
TEST_F(TutorialPlay, AChapterPlayedOnKeepsItsSaveAndTheMovesGoToTheAutosave) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : {&kChapter1, &kChapter2, &kChapter3})
        driver.Add(*table);
    world.game->SetHeadless(false);
    ASSERT_TRUE(world.Deal());
    world.session->GetEventSaver().SetSavingEnabled(true);
    ASSERT_TRUE(driver.PlayUntil(25, 60000)) << driver.Head();
    const QOR::EventSaver& paths = world.session->GetEventSaver();
    const Brask::String chapter = VURN::Game::GetTutorialChapterSaveFile(3);
    const Brask::String events = paths.GetEventsFilePath(chapter);
    const Brask::String info = paths.GetFilePath(chapter) + ".v2";
    const Brask::String autosave = paths.GetEventsFilePath("autosavetutorial");
    const std::string savedEvents = FileBytes(events);
    const std::string savedInfo = FileBytes(info);
    ASSERT_FALSE(savedEvents.empty());
    ASSERT_FALSE(savedInfo.empty());

    int start = -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Each start plays the chapter's moves afresh.
        TutorialTest::TutorialDriver player(world);
        player.Add(kChapter3);
        world.game->StartTutorial(3);
        Brask::Ptr<VURN::GameSession> loaded = ShowLoadedGame(world, player);
        ASSERT_TRUE(loaded);
        const int step = loaded->GetTutorial()->GetPhase();
        EXPECT_EQ(VURN::Tutorial::ChapterOfStep(step), 3) << step;
        if (start < 0)
            start = step;
        EXPECT_EQ(step, start) << "the chapter starts where it did the first time";
        ASSERT_TRUE(player.PlayUntil(30, 60000)) << player.Head();
        EXPECT_EQ(loaded->GetEventSaver().GetSaveName(), Brask::String("autosavetutorial"));
        EXPECT_EQ(FileBytes(events), savedEvents) << "the chapter's log was written over";
        EXPECT_EQ(FileBytes(info), savedInfo) << "the chapter's information was written over";
        EXPECT_GT(FileBytes(autosave).size(), savedEvents.size()) << "the moves made were not saved";
        loaded->ClearStates();
        loaded->SetTutorial(nullptr);
        loaded->CleanUp();
    }
}

} // namespace

namespace {

// While a card is shown enlarged and the tutorial waits for a tap on one of
// its lines, a tap on the enlarged card moves the tutorial on: the card
// does not keep the tap for itself (it would ask to be closed, which the
// tutorial refuses, and the line would never go).
TEST_F(TutorialPlay, ATapOnTheEnlargedCardMovesOnALineThatWaitsForATap) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::TutorialDriver driver(world);
    ASSERT_TRUE(DealOnScreen(world, driver));
    VURN::GameScene* board = world.scene.get();
    VURN::CardDetailArea* detail = board->GetCardDetailArea();
    ASSERT_NE(detail, nullptr);
    // The opponent's government, shown by the player's tap on it; its first
    // line waits for a tap.
    ASSERT_TRUE(driver.PlayUntil(76, 120000)) << driver.Head();
    VURN::Player* opp = world.session->GetVURNPlayer(1);
    ASSERT_NE(opp, nullptr);
    EXPECT_EQ(detail->GetCard(), opp->GetPlayerArea()->GetGovernment().get());
    auto waitsOnTheCard = [&world, detail] {
        VURN::Tutorial* t = world.tutorial();
        return t && detail->IsShown() && t->WaitsForTap() && t->GetItems().front()->type == VURN::Tutorial::TILine;
    };
    // Taps where a person taps: on the card, and on the text beside it (what
    // the scene finds there takes the tap, as in the program).
    ASSERT_NE(detail->GetCard(), nullptr);
    const CIwFVec2 cardAt = detail->GetCard()->GetWorldPosOfCenter2();
    ASSERT_NE(detail->GetActionMenu(), nullptr);
    const CIwFVec2 textAt = detail->GetActionMenu()->GetWorldPosOfCenter2();
    const struct {
        const char* where;
        CIwFVec2 at;
    } kTaps[] = {{"the card", cardAt}, {"the text", textAt}};
    for (const auto& c : kTaps) {
        SCOPED_TRACE(c.where);
        for (int i = 0; i < 600 && !waitsOnTheCard(); ++i)
            driver.Frame();
        // The line has been typed out, so one tap ends it.
        for (int i = 0; i < 300; ++i)
            driver.Frame();
        ASSERT_TRUE(waitsOnTheCard()) << driver.Head();
        VURN::Tutorial* tutorial = world.tutorial();
        const int step = tutorial->GetPhase();
        const VURN::Tutorial::TutItem* line = tutorial->GetItems().front().get();
        const Brask::String text = line->text;

        Brask::GestureAccepter* accepter = board->GetGestureAccepter(c.at.x, c.at.y, Brask::TapGestureEvent_ClassName);
        ASSERT_NE(accepter, nullptr);
        // The gesture engine hands a tap only to a part that takes taps.
        ASSERT_TRUE(static_cast<QOR::Component*>(accepter)->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, c.at.x, c.at.y))
            << static_cast<QOR::Component*>(accepter)->GetQORClassName() << " takes no tap";
        Brask::TapGestureEvent tap;
        tap.x = c.at.x;
        tap.y = c.at.y;
        EXPECT_TRUE(board->ProcessGesture(accepter, &tap));
        const bool movedOn = tutorial->GetPhase() != step || tutorial->GetItems().empty() ||
                             tutorial->GetItems().front().get() != line;
        EXPECT_TRUE(movedOn) << "step " << step << " still shows " << text.c_str();
        EXPECT_TRUE(detail->IsShown()) << "the tap closed the card";
    }
}

} // namespace


namespace {

// Plays on until the head of the loaded game's queue is the line `key`
// waiting for a tap; false when it never gets there.
bool PlayToLine(TutorialDriver& driver, VURN::GameSession& session, const char* key) {
    return driver.PlayUntil(
        [&session, key] {
            VURN::Tutorial* t = session.GetTutorial();
            return t && t->WaitsForTap() && t->GetItems().front()->text == key;
        },
        20000);
}

// A tutorial left at the defence and continued: the loaded game asks the
// defender only after its replay, and the defence step speaks from the
// defender's avatar and points at the slots of the dialog then on screen
// (not at nothing, in the corner of the screen, as a step run before the
// dialog showed did).
TEST_F(TutorialPlay, TheDefenceContinuedFromTheAutosavePointsAtTheDefenceDialog) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::TutorialDriver driver(world);
    const Brask::String stem = kAutosaveStem;
    ASSERT_TRUE(DealAutosavedOnScreen(world, driver));
    ASSERT_TRUE(driver.PlayUntil(137, 200000)) << driver.Head();

    ASSERT_TRUE(world.game->LoadGameFromFile(stem));
    Brask::Ptr<VURN::GameSession> loaded = ShowLoadedGame(world, driver);
    ASSERT_TRUE(loaded);
    VURN::Tutorial* t = loaded->GetTutorial();
    ASSERT_NE(t, nullptr);
    VURN::GameScene& board = *loaded->GetVURNGameScene();
    ASSERT_TRUE(PlayToLine(driver, *loaded, "tut-round9-opp-defense")) << driver.Head();
    EXPECT_EQ(t->GetPhase(), 137);
    ASSERT_FALSE(board.GetShownDialogs().empty());
    auto* dialog = dynamic_cast<VURN::PlayDefenseCardsDialog*>(board.GetShownDialogs().back().get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(t->GetItems().front()->component.get(), (QOR::Component*)dialog->GetDefenderAvatar());
    EXPECT_EQ(t->GetEmphasisFrames().size(), 2u) << "the two avatars";

    // Three frames over the three slots, then three over the military actions.
    ASSERT_TRUE(PlayToLine(driver, *loaded, "tut-round9-opp-defense2")) << driver.Head();
    ASSERT_EQ(t->GetEmphasisFrames().size(), 6u);
    for (int i = 0; i < 3; ++i) {
        QOR::Component* slot = dialog->GetSlot(i);
        ASSERT_NE(slot, nullptr);
        const float left = slot->GetWorldPos2(CIwFVec2(0, 0)).x;
        const float right = left + slot->GetWidth() * slot->GetWorldScaleX();
        const float x = t->GetEmphasisFrames()[(size_t)i]->GetX();
        EXPECT_TRUE(x >= left && x <= right) << "slot " << i << ": frame at " << x << ", slot " << left << "-" << right;
    }
    loaded->ClearStates();
    loaded->SetTutorial(nullptr);
    loaded->CleanUp();
}

// A tutorial left while the end of the first age is read and continued:
// the loaded game shows the end-of-age dialog again, the tutorial speaks its
// lines over it and takes the dialog's OK, and play goes on to the
// opponent's defence.
TEST_F(TutorialPlay, TheEndOfAgeContinuedFromTheAutosaveIsReadAndClosed) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::TutorialDriver driver(world);
    const Brask::String stem = kAutosaveStem;
    ASSERT_TRUE(DealAutosavedOnScreen(world, driver));
    ASSERT_TRUE(PlayToLine(driver, *world.session, "tut-round9-eoa")) << driver.Head();

    ASSERT_TRUE(world.game->LoadGameFromFile(stem));
    Brask::Ptr<VURN::GameSession> loaded = ShowLoadedGame(world, driver);
    ASSERT_TRUE(loaded);
    VURN::Tutorial* t = loaded->GetTutorial();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(PlayToLine(driver, *loaded, "tut-round9-eoa6")) << driver.Head();
    EXPECT_EQ(t->GetPhase(), 134);
    EXPECT_TRUE(driver.PlayUntil(136, 60000)) << driver.Head();
    loaded->ClearStates();
    loaded->SetTutorial(nullptr);
    loaded->CleanUp();
}

} // namespace

namespace {

uint64_t g_ownStrengthTapClock = 1000;
uint64_t OwnStrengthTapClock() { return g_ownStrengthTapClock; }

// Step 119 asks for the player's own strength while the opponent's board
// shows, and pulses it on the player's avatar. A tap there, found and
// delivered as the gesture engine does, shows the player's strength (not
// the opponent's, and without leaving the opponent's board) and moves the
// tutorial on.
TEST_F(TutorialPlay, ATapOnTheOwnStrengthAskedForInTheNinthChapterShowsItAndMovesOn) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : {&kChapter1, &kChapter2, &kChapter3, &kChapter4, &kChapter5, &kChapter6, &kChapter7,
                              &kChapter8})
        driver.Add(*table);
    std::vector<DriverStep> untilTheTap;
    std::copy_if(kChapter9.begin(), kChapter9.end(), std::back_inserter(untilTheTap),
                 [](const DriverStep& entry) { return entry.step < 119; });
    driver.Add(untilTheTap);
    world.game->SetHeadless(false);
    ASSERT_TRUE(world.Deal());
    VURN::GameSession& session = *world.session;
    ASSERT_TRUE(driver.PlayUntil(
        [&session] {
            VURN::Tutorial* t = session.GetTutorial();
            return t && t->GetPhase() == 119 && t->WaitsForAction();
        },
        400000))
        << driver.Head();
    VURN::Player* me = session.GetVURNPlayer(0);
    VURN::Player* opponent = session.GetVURNPlayer(1);
    ASSERT_TRUE(me && opponent);
    ASSERT_EQ(opponent, session.GetZoomedPlayer()) << "the opponent's board shows";
    VURN::GameScene* board = world.scene.get();
    VURN::Avatar* mine = me->GetPlayerAvatar().get();
    QOR::Area* badge = mine ? mine->GetStrengthBadge() : nullptr;
    ASSERT_TRUE(badge && board);
    // A press and a release on the badge, through the gesture engine and
    // the game's dispatcher as the platform's pointer feeds them.
    Brask::GestureEngine engine;
    engine.init(false);
    engine.SetClock(&OwnStrengthTapClock);
    engine.SetDpi((int)Brask::VirtualScreen::GetScreenDPI());
    engine.addDispatcher(world.game->GetGestureDispatcher());
    const auto frame = [&] {
        g_ownStrengthTapClock += uint64_t(TutorialDriver::kFrameMs);
        engine.update(TutorialDriver::kFrameMs);
        driver.Frame();
    };
    const CIwFVec2 at = badge->GetWorldPosOfCenter2();
    engine.processTouchPoint(0, int(at.x), int(at.y), Brask::TouchPoint::TOUCH_PRESSED);
    frame();
    frame();
    engine.processTouchPoint(0, int(at.x), int(at.y), Brask::TouchPoint::TOUCH_RELEASED);
    for (int i = 0; i < 20; ++i)
        frame();
    engine.removeDispatcher(world.game->GetGestureDispatcher());
    engine.release();
    EXPECT_GE(session.GetTutorial()->GetPhase(), 120) << "the tutorial stayed at its step";
    EXPECT_EQ(opponent, session.GetZoomedPlayer()) << "the opponent's board still shows";
    ASSERT_TRUE(board->IsRatingDetailsShown());
    EXPECT_EQ('x', board->GetRatingDetailsKind());
    // The details stand beside the avatar they belong to.
    const float detailsMiddle = board->GetRatingDetails()->GetWorldPosOfCenter2().y;
    const float mineY = mine->GetWorldPosOfCenter2().y;
    const float theirsY = opponent->GetPlayerAvatar()->GetWorldPosOfCenter2().y;
    EXPECT_LT(std::abs(detailsMiddle - mineY), std::abs(detailsMiddle - theirsY))
        << "details at " << detailsMiddle << ", own avatar at " << mineY << ", the opponent's at " << theirsY;
}

} // namespace
