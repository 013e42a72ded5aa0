// The tutorial played headless from the deal by a player that reads the
// queue and acts as a person would: every step of the first four chapters
// runs in order, nothing the script asks for is refused, and the chapters
// are saved as they start.
#include "EngineDriveFixture.h"
#include "ProfileSaves.h"
#include "TutorialDriver.h"
#include "s3eFile.h"

#include <algorithm>
#include <numeric>

using TutorialTest::Act;
using TutorialTest::DriverStep;
using CC = VURN::CivilConsts;

namespace {

// What the player does in each step that waits for him, chapter by chapter.
const std::vector<DriverStep> kChapter1 = {
    {2, Act::Report, "zoom-buildings"},
    {3, Act::Report, "unzoom"},
    {5, Act::ReportCard, "zoom-card", 4},
    {6, Act::ReportCard, "unzoom-card", 4},
    {7, Act::TakeRow, nullptr, 0},
    {8, Act::EndTurn},
};
const std::vector<DriverStep> kChapter2 = {
    {10, Act::PlayLeader},
    {11, Act::Report, "zoom-buildings"},
    {12, Act::ReportCard, "zoom-card", -1, CC::TT_FARM},
    {12, Act::BuildButton, nullptr, -1, CC::TT_FARM},
    {13, Act::Report, "unzoom"},
    {14, Act::Undo},
    {15, Act::Report, "free-worker-start"},
    {15, Act::Build, nullptr, -1, CC::TT_MINE},
    {16, Act::Report, "start-card-row"},
    {16, Act::TakeRow, nullptr, 0},
    {17, Act::TakeRow, nullptr, 2},
    {18, Act::ReportCard, "zoom-card", -1, -1, -1, "PYRAMIDS"},
    {20, Act::ReportCard, "unzoom-card", -1, -1, -1, "PYRAMIDS"},
    {21, Act::Report, "log-open"},
    {22, Act::Report, "log-close"},
    {23, Act::EndTurn},
};
const std::vector<DriverStep> kChapter3 = {
    {25, Act::ReportCard, "zoom-card", -1, -1, 0},
    {26, Act::DisabledButton, "build"},
    {28, Act::ReportCard, "unzoom-card", -1, -1, 0},
    {29, Act::Population},
    {30, Act::Report, "zoom-buildings"},
    {31, Act::Report, "free-worker-start"},
    {31, Act::ReportCard, "build", -1, CC::TT_LAB},
    {32, Act::BuildButton, nullptr, -1, CC::TT_LAB, 0},
    {34, Act::Report, "unzoom"},
    {35, Act::TakeOffered},
    {36, Act::EndTurn},
};
const std::vector<DriverStep> kChapter4 = {
    {38, Act::Report, "blue-token-start"},
    {38, Act::BuildWonder},
    {39, Act::TakeOffered},
    {40, Act::Undo},
    {40, Act::Undo},
    {40, Act::Undo},
    {41, Act::Population},
    {42, Act::Report, "free-worker-start"},
    {42, Act::Build, nullptr, -1, CC::TT_FARM},
    {43, Act::Undo},
    {44, Act::Report, "free-worker-start"},
    {44, Act::Build, nullptr, -1, CC::TT_TEMPLE},
    {45, Act::Report, "zoom-buildings"},
    {47, Act::TakeOffered},
    {48, Act::EndTurn},
};

const std::vector<DriverStep> kChapter5 = {
    {50, Act::Report, "blue-token-start"},
    {50, Act::Report, "build-wonder"},
    {50, Act::WonderWithCard},
    {51, Act::Report, "blue-token-start"},
    {51, Act::BuildWonder},
    {51, Act::Report, "blue-token-start"},
    {51, Act::BuildWonder},
    {55, Act::TakeOffered},
    {56, Act::EndTurn},
};
const std::vector<DriverStep> kChapter6 = {
    {58, Act::PlayTech, nullptr, -1, CC::TT_MINE, -1, nullptr, 1},
    {59, Act::Zoom, "zoom-buildings", 1},
    {60, Act::Upgrade, "start-token-card", -1, CC::TT_MINE, -1, nullptr, 1},
    {62, Act::PlayActions},
    {63, Act::Upgrade, "start-token-card", -1, CC::TT_MINE, -1, nullptr, 1},
    {64, Act::EndTurn},
};
const std::vector<DriverStep> kChapter7 = {
    {69, Act::Zoom, "zoom-units", 0},
    {70, Act::Report, "unzoom"},
    {71, Act::ZoomNation, nullptr, -1, -1, -1, "opp"},
    {72, Act::Zoom, "zoom-buildings", 1, -1, -1, "opp"},
    {73, Act::Swipe},
    {75, Act::ReportPart, "zoom-card", -1, -1, -1, "opp-government"},
    {77, Act::ZoomNation},
    {78, Act::ReportPart, "zoom-card", -1, -1, -1, "my-government"},
    {80, Act::Report, "free-worker-start"},
    {80, Act::Build, nullptr, -1, CC::TT_INFANTRY},
    {81, Act::TakeRow, nullptr, 2},
    {81, Act::PlayTechId, nullptr, -1, -1, -1, "WARFARE"},
    {82, Act::Zoom, "zoom-special", 2},
    {83, Act::Swipe},
    {84, Act::Upgrade, nullptr, -1, CC::TT_MINE, -1, nullptr, 1},
    {86, Act::TakeOffered},
    {87, Act::EndTurn},
};
const std::vector<DriverStep> kChapter8 = {
    {91, Act::ZoomEvent},
    {92, Act::PlayEvent, nullptr, -1, -1, -1, "NEW_DEPOSITS"},
    {93, Act::CloseEvent},
    {96, Act::ReportCard, "zoom-card", -1, -1, -1, "MONARCHY"},
    {97, Act::Revolution, nullptr, -1, -1, -1, "MONARCHY"},
    {98, Act::Undo},
    {99, Act::TakeRow, nullptr, -1, CC::TT_LAB, -1, nullptr, 1},
    {99, Act::PlayTech, nullptr, -1, CC::TT_LAB, -1, nullptr, 1},
    {99, Act::Upgrade, nullptr, -1, CC::TT_LAB, -1, nullptr, 1},
    {99, Act::Upgrade, nullptr, -1, CC::TT_LAB, -1, nullptr, 1},
    {100, Act::TakeOffered},
    {101, Act::EndTurn},
};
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

// Played on from the deal into chapter 5: the steps still run in order
// with nothing refused and each chapter is saved as it starts.
TEST_F(TutorialPlay, TheLaterChaptersPlayOnInOrder) {
    constexpr int kReached = 104;
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : {&kChapter1, &kChapter2, &kChapter3, &kChapter4, &kChapter5, &kChapter6, &kChapter7, &kChapter8})
        driver.Add(*table);
    ASSERT_TRUE(world.Deal());
    const bool reached = driver.PlayUntil(kReached, 120000);
    const std::vector<int> visited = driver.Visited();
    ASSERT_TRUE(reached) << "stopped at " << world.tutorial()->GetPhase() << " on " << driver.Head() << " after "
                         << Path(visited) << "; refused: " << Joined(driver.refused);
    ASSERT_GE(visited.size(), (size_t)kReached) << Path(visited);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + kReached), Steps(1, kReached)) << Path(visited);
    EXPECT_TRUE(driver.refused.empty()) << driver.refused.front();
    EXPECT_TRUE(driver.stuck.empty()) << driver.stuck.front();
    for (int chapter = 2; chapter <= VURN::Tutorial::ChapterOfStep(kReached); ++chapter) {
        const Brask::String stem = VURN::Game::GetTutorialChapterSaveFile(chapter);
        EXPECT_TRUE(s3eFileCheckExists(world.session->GetEventSaver().GetEventsFilePath(stem).c_str())) << chapter;
    }
}

} // namespace


namespace {

// The chapter save loaded into a new session: the replay rebuilds the
// board, the step to resume at is the one read off that board (a step of
// the chapter saved), and the player is greeted exactly once.
TEST_F(TutorialPlay, ALoadedChapterResumesInItsChapterWithOneGreeting) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    // The save's configuration seats the player as a tutorial started from the menu does.
    world.session->GetSessionConfig()->AddConfigPlayer("Player", false, Brask::GENDER_MALE, "", Brask::COLOR_YELLOW,
                                                       true, false, false, false, false, 1, nullptr);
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
