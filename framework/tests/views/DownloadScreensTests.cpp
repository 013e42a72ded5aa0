// The download screens driven like a person: the progress screen's bar,
// label and error title, the simulated job, the developer console's hidden
// commands that open both screens, and the download screen's buttons
// pressed through the game (Delete All keeps only the options, the crash
// mark and the profiles; a second Download while one runs does nothing).
#include "ViewsFixture.h"

#include "BraskAnimTimeline.h"
#include "BraskGestureEvent.h"
#include "BraskHttpManager.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORDownloadAddtionalFilesScene.h"
#include "QORDownloadAndUnpackScene.h"
#include "QORDownloaderTester.h"
#include "QORImGuiConsoleWidget.h"
#include "QORProgressBar.h"
#include "QORUIInputBox.h"
#include "QORUITextButton.h"

#include <filesystem>
#include <mutex>

using Brask::Ptr;

namespace {

class DownloadScreens : public ViewsTest::Fixture {
protected:
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        game->UseScreen(1600, 2200);
        Brask::HttpManager::CreateInstance();
    }
    // Undoes SetUp in reverse order: the scenes go first, while the HTTP manager and the fixture's
    // game still exist.
    void TearDown() override {
        game->ClearScenes();
        Brask::HttpManager::DestroyInstance();
        ViewsTest::Fixture::TearDown();
    }
    // A missing label or a label without text reads as an empty string, because a std::string must
    // not be built from a null pointer.
    static std::string Text(QOR::BMLabel* label) { return label && label->GetText() ? label->GetText() : ""; }
    // A press and release at one place, as the gesture engine sends them.
    bool PressAt(float x, float y) {
        Brask::DragStartGestureEvent start;
        Brask::DragEndGestureEvent end;
        // The accepter is looked up anew for the release, so a press that changes the screen is
        // followed by whatever then lies at that point. The result is false as soon as one of the
        // two events finds no taker or is refused.
        for (Brask::DragGestureEvent* event : {static_cast<Brask::DragGestureEvent*>(&start),
                                               static_cast<Brask::DragGestureEvent*>(&end)}) {
            event->x = x;
            event->y = y;
            Brask::GestureAccepter* accepter = game->GetGestureAccepter(x, y, Brask::DragGestureEvent_ClassName);
            if (!accepter || !game->ProcessGesture(accepter, event))
                return false;
        }
        return true;
    }
    // The console's lock is held for the whole command. The mutex is recursive, so code run by the
    // command can take it again on this thread without a deadlock.
    void RunConsole(const char* command) {
        QOR::ImGuiConsoleWidget& console = QOR::ImGuiConsoleWidget::GetInstance();
        std::lock_guard<std::recursive_mutex> lock(console.GetLock());
        console.ExecCommand(command);
    }
    // Searches from the highest index down, so the latest matching scene wins, and gives null when
    // there is none. The cast relies on the caller passing the class name that belongs to T. The
    // i-- > 0 form ends correctly for an empty stack although i is unsigned.
    template <typename T> T* TopScene(const char* className) {
        for (unsigned i = game->GetScenesCount(); i-- > 0;)
            if (Brask::BaseScene* scene = game->GetScene(i); scene && scene->Is(className))
                return static_cast<T*>(scene);
        return nullptr;
    }
};

} // namespace

TEST_F(DownloadScreens, TheProgressScreenShowsWholeValuesUpToAHundredAndTheFailure) {
    bool completed = false;
    struct Done {
        bool* flag;
        void Run() { *flag = true; }
    } done{&completed};
    // The completion callback is bound to the address of done, which is therefore declared before
    // the scene and outlives this Ptr.
    Ptr<QOR::DownloadAddtionalFilesScene> scene(new QOR::DownloadAddtionalFilesScene(
        nullptr, QOR::DownloadAddtionalFilesScene::Completion(&done, &Done::Run)));
    game->AddScene(scene.get()); // which builds it
    EXPECT_EQ(Text(scene->GetProgressLabel()), "0 / 100");
    EXPECT_EQ(Text(scene->GetTitle()), "Downloading additional files...");
    // Fractions are cut off, not rounded (40.7 shows 40), values above the range stop at 100, and
    // the last row shows that the display can go back to 0.
    const struct {
        float progress;
        int shown;
    } cases[] = {{40.7f, 40}, {150, 100}, {0, 0}};
    for (const auto& c : cases) {
        scene->OnDownloadUpdate(c.progress);
        EXPECT_EQ(Text(scene->GetProgressLabel()), std::to_string(c.shown) + " / 100");
        // Five seconds pass on the bar before its progress is read.
        scene->GetProgressBar()->UpdateComponent(5000);
        EXPECT_EQ(scene->GetProgressBar()->GetProgress(), c.shown);
    }
    // The bar moves over the components' standard animation time.
    scene->OnDownloadUpdate(60);
    QOR::Area* fill = scene->GetProgressBar()->GetFillMask();
    ASSERT_NE(fill, nullptr);
    auto frame = [&](float ms) {
        Brask::AnimTimeline::updateRunCount();
        fill->UpdateComponent(ms);
    };
    // The committed X is where the fill will end up; the animated X, read below, is where it is at
    // the moment.
    const float target = fill->committedValues.Get(QOR::Component::X);
    // ANIM_DURATION is in seconds and frames are in milliseconds, hence the factor of 1000.
    // Stopping 50 ms short leaves the end of the movement to the next frame.
    frame(QOR::Component::ANIM_DURATION * 1000 - 50);
    EXPECT_NE(fill->animValues.Get(QOR::Component::X), target) << "still on its way";
    frame(50);
    EXPECT_FLOAT_EQ(fill->animValues.Get(QOR::Component::X), target);
    // The last update said 60, so completion itself has to bring the label to 100. It also runs
    // the callback before returning, as the flag is read straight away.
    scene->OnDownloadCompleted();
    EXPECT_EQ(Text(scene->GetProgressLabel()), "100 / 100");
    EXPECT_TRUE(completed);
    EXPECT_FALSE(scene->GetTitle()->IsTextAutoresizing());
    // A failure reported after completion still replaces the title, and the reason is put after
    // "Error: ".
    scene->OnDownloadFailed("no route");
    EXPECT_EQ(Text(scene->GetTitle()), "Error: no route");
    EXPECT_TRUE(scene->GetTitle()->IsTextAutoresizing()) << "the error line keeps fitting its text";
}

TEST_F(DownloadScreens, TheSimulatedJobFailsWhileBelowTwoAndStopsAtAHundred) {
    struct Seen {
        std::vector<float> progress;
        std::vector<float> failedAt;
        // Failed uses this to read the job's total at the moment of the failure, so it must be set
        // before the job starts.
        QOR::DownloaderTester* job = nullptr;
        void Progress(float value) { progress.push_back(value); }
        void Failed(Brask::String) { failedAt.push_back(job->GetTotal()); }
    } seen;
    Ptr<QOR::DownloaderTester> job(new QOR::DownloaderTester());
    seen.job = job.get();
    // Both callbacks are set before the start so that no report is missed, and they point at seen,
    // which is declared ahead of the job.
    job->progressCallback = QOR::Downloader::Progress(&seen, &Seen::Progress);
    job->failedCallback = QOR::Downloader::Failed(&seen, &Seen::Failed);
    job->StartDownloading();
    // The job runs on the game's timers, so time is fed in by hand, 200 ms a tick. The limit of
    // 2000 ticks keeps a job that never ends from hanging the test; the check after the loop tells
    // the two endings apart.
    for (int tick = 0; tick < 2000 && job->IsTicking(); ++tick)
        game->GetTimerManager().Update(200);
    EXPECT_FALSE(job->IsTicking());
    // back() on an empty vector is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(seen.progress.empty());
    EXPECT_GE(seen.progress.back(), 100.0f);
    // Starts at 1 to compare each report with the one before it: no step may be larger than 4.
    for (size_t i = 1; i < seen.progress.size(); ++i)
        EXPECT_LE(seen.progress[i] - seen.progress[i - 1], 4.0f);
    // Failures are not required to happen; each one that does must come while the total is still
    // below 2.
    for (float total : seen.failedAt)
        EXPECT_LT(total, 2.0f);
    const size_t ticks = seen.progress.size();
    game->GetTimerManager().Update(200);
    EXPECT_EQ(seen.progress.size(), ticks) << "no tick after 100";
}

TEST_F(DownloadScreens, TheConsoleOpensBothScreensAndTakesOnlyHttpsAddresses) {
    RunConsole("DOWNLOADTEST");
    auto* progress = TopScene<QOR::DownloadAddtionalFilesScene>(QOR::DownloadAddtionalFilesScene::CLASS_NAME);
    ASSERT_NE(progress, nullptr);
    // The first screen is taken off before the scenes are counted, so the count below is a settled
    // starting point for the refused address.
    game->RemoveScene(progress, false);

    const unsigned before = game->GetScenesCount();
    // A plain http address must open no scene at all, so the number of scenes stays as it was.
    RunConsole("DOWNLOADUNPACK http://127.0.0.1/a.zip");
    EXPECT_EQ(game->GetScenesCount(), before);
    RunConsole("DOWNLOADUNPACK https://127.0.0.1:9/a.zip");
    auto* unpack = TopScene<QOR::DownloadAndUnpackScene>(QOR::DownloadAndUnpackScene::CLASS_NAME);
    ASSERT_NE(unpack, nullptr);
    // The address given on the command line arrives unchanged, port included, in the screen's
    // input field.
    EXPECT_EQ(std::string(unpack->GetAddressField()->GetText().c_str()), "https://127.0.0.1:9/a.zip");
}

// The shipped configuration names no HTTP test host: HTTPTEST then says so
// and sends nothing.
TEST_F(DownloadScreens, HttpTestWithoutAConfiguredHostSaysSoAndSendsNothing) {
    QOR::ImGuiConsoleWidget& console = QOR::ImGuiConsoleWidget::GetInstance();
    {
        // Emptying the log first makes the lines counted below those written since then. The inner
        // block releases the lock before the command is run.
        std::lock_guard<std::recursive_mutex> lock(console.GetLock());
        console.ClearLog();
    }
    RunConsole("HTTPTEST");
    EXPECT_FALSE(QOR::ImGuiConsoleWidget::IsHttpTestRunning());
    std::lock_guard<std::recursive_mutex> lock(console.GetLock());
    // The items are copied while the lock is held, so the checks work on a fixed list. The first
    // line is the echo of the command and the second is the error.
    std::vector<std::string> lines(console.GetItems().begin(), console.GetItems().end());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "# HTTPTEST\n");
    // The message is searched for inside the line, so text before or after it does not matter.
    EXPECT_NE(lines[1].find("[error] [HttpTEST] no HTTP test host is configured (httpTestHost)"), std::string::npos)
        << lines[1];
}

TEST_F(DownloadScreens, DeleteAllDownloadAndCloseArePressedOnTheScreen) {
    // A trailing slash makes an empty directory instead of a file. ram/sub/options.yaml has the
    // name of a kept file but lies one level down, which shows that the options are kept by their
    // path and not by name alone.
    for (const char* file : {"ram/options.yaml", "ram/crashcheck", "ram/profiles/p1/save.events", "ram/a.txt",
                             "ram/sub/deeper/b.txt", "ram/sub/options.yaml", "ram/empty/"}) {
        if (std::string(file).back() == '/')
            std::filesystem::create_directories(host(file));
        else
            writeHost(file, "x");
    }
    Ptr<QOR::DownloadAndUnpackScene> scene(new QOR::DownloadAndUnpackScene("https://127.0.0.1:9/pack.zip"));
    game->AddScene(scene.get());
    // The presses below use screen coordinates and rest on this position: the centre of "Delete
    // All" is at 300 + 600 + 150 = 1050 across and 50 + 400 + 50 = 500 down.
    EXPECT_EQ(scene->GetRootArea()->GetX(), 300);
    EXPECT_EQ(scene->GetRootArea()->GetWidth(), 1000);
    EXPECT_NE(Text(scene->GetFileList()).find("a.txt"), std::string::npos);
    EXPECT_TRUE(scene->GetFileList()->IsTextAutoresizing()) << "a long listing shrinks into the label";

    // The root area lies at (300, 50); "Delete All" at (600, 400) in it, 300 by 100.
    ASSERT_TRUE(PressAt(300 + 750, 50 + 450));
    EXPECT_TRUE(hostExists("ram/options.yaml"));
    EXPECT_TRUE(hostExists("ram/crashcheck"));
    EXPECT_TRUE(hostExists("ram/profiles/p1/save.events"));
    // Directories must go as well, the one that was empty from the start included.
    for (const char* gone : {"ram/a.txt", "ram/sub", "ram/empty"})
        EXPECT_FALSE(hostExists(gone)) << gone;
    EXPECT_EQ(Text(scene->GetFileList()).find("a.txt"), std::string::npos) << "the list is shown again";

    // "Download" at (150, 400): the address is a closed port, so it only starts.
    ASSERT_TRUE(PressAt(300 + 300, 50 + 450));
    EXPECT_TRUE(scene->IsDownloading());
    EXPECT_EQ(std::string(scene->GetDownloadButton()->GetText().c_str()), "DOWNLOADING...");
    // The queue is measured after the first press, so the check holds whatever number of requests
    // that press left waiting.
    const size_t queued = Brask::HttpManager::GetInstance()->GetQueuedCount();
    ASSERT_TRUE(PressAt(300 + 300, 50 + 450));
    EXPECT_EQ(Brask::HttpManager::GetInstance()->GetQueuedCount(), queued) << "one download at a time";

    // "X" at the root area's top right.
    const unsigned removedBefore = unsigned(game->GetRemovedScenesCount());
    // Closing is seen through the game's count of removed scenes, which must rise by exactly one.
    ASSERT_TRUE(PressAt(300 + 950, 50 + 100));
    EXPECT_EQ(unsigned(game->GetRemovedScenesCount()), removedBefore + 1);
}
