// The tutorial played headless from the deal by a player that reads the
// queue and acts as a person would: every step of the first four chapters
// runs in order, nothing the script asks for is refused, and the chapters
// are saved as they start.
#include "EngineDriveFixture.h"
#include "ProfileSaves.h"
#include "ChapterTables.h"
#include "TutorialDriver.h"
#include "s3eFile.h"

#include <algorithm>
#include <map>
#include <numeric>

using namespace TutorialTest;

namespace {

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

// Played on from the deal to the war of the last round: the steps still run
// in order with nothing refused, each chapter is saved as it starts, the
// raid of the ninth round is held with two defence cards, and the auction
// of the last round is won and the territory colonised.
TEST_F(TutorialPlay, TheLaterChaptersPlayOnInOrder) {
    constexpr int kReached = 155;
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
    driver.At(138, [&] {
        warriorsAfterRaid = me.GetSlot(CC::TT_INFANTRY, 0).GetNPeople(VURN::UCM_ALL);
        handAfterRaid = TutorialDriver::MilitaryIds(driver.Me());
        oppHandAfterRaid = TutorialDriver::MilitaryIds(world.session->GetVURNPlayer(1));
    });
    bool savingAfterLastChapter = true;
    driver.At(140, [&] { savingAfterLastChapter = world.session->GetEventSaver().IsSavingEnabled(); });
    ASSERT_TRUE(world.Deal());
    world.session->GetEventSaver().SetSavingEnabled(true);
    const bool reached = driver.PlayUntil(kReached, 120000);
    const std::vector<int> visited = driver.Visited();
    ASSERT_TRUE(reached) << "stopped at " << world.tutorial()->GetPhase() << " on " << driver.Head() << " after "
                         << Path(visited) << "; refused: " << Joined(driver.refused);
    ASSERT_GE(visited.size(), (size_t)kReached) << Path(visited);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + kReached), Steps(1, kReached)) << Path(visited);
    EXPECT_TRUE(driver.refused.empty()) << driver.refused.front();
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
    // The territory is colonised with the defence card and one warrior.
    ASSERT_EQ(me.colonies.size(), 1u);
    EXPECT_EQ(std::string(me.colonies.front()->GetIdentifier().c_str()), "INHABITED_TERRITORY_1");
    EXPECT_EQ(me.GetSlot(CC::TT_INFANTRY, 0).GetNPeople(VURN::UCM_ALL), 2);
    EXPECT_TRUE(TutorialDriver::MilitaryIds(driver.Me()) == std::vector<std::string>{"MEDIEVAL_ARMY"});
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
    TutorialTest::SignIn(*world.game, {"Player"});
    const Brask::String stem = "autosavetutorial";
    world.session->GetEventSaver().SetSaveName(stem);
    world.session->GetEventSaver().SetSavingEnabled(true);
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : AllChapters())
        driver.Add(*table);
    world.game->SetHeadless(false);
    ASSERT_TRUE(world.Deal());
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
    Brask::Ptr<VURN::GameSession> loaded = world.game->GetVURNGameSession();
    ASSERT_TRUE(loaded);
    ASSERT_NE(loaded.get(), world.session.get());
    Brask::Ptr<VURN::GameScene> board = loaded->GetVURNGameScene();
    ASSERT_TRUE(board);
    world.game->SetMainScene(board.get());
    world.game->AddScene(board.get());
    driver.Follow(loaded.get());
    for (int i = 0; i < 20000 && loaded->IsLoading(); ++i)
        driver.Frame();
    ASSERT_FALSE(loaded->IsLoading());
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
