// The tutorial's chapter list in the pause menu: choosing a chapter asks
// whether to load it, and Yes restarts the tutorial there on the next
// frame, never inside the running game's own gesture handling.
#include "PauseWorld.h"

#include "BraskConsoleLog.h"

#include <string>
#include <vector>

using PauseTest::PauseWorld;
using VURN::PauseScene;

namespace {

// Global because the log sink is a plain function with nowhere to carry a fixture; SetUp empties
// it for each test.
std::vector<std::string> gErrors;
void KeepErrors(bool error, const Brask::String&, const Brask::String& text) {
    if (error)
        gErrors.push_back(text.c_str());
}

class Chapters : public ::testing::Test {
protected:
    void SetUp() override {
        // The game must be a tutorial, since the tests need the pause menu's chapter list.
        world = std::make_unique<PauseWorld>(
            [](VURN::SessionConfig& config) { config.gameType = VURN::GameSession::GTTutorial; }, true);
        gErrors.clear();
        // Set after the world is built, so errors logged during construction are not kept.
        Brask::ConsoleLog::SetSink(&KeepErrors);
        world->Tap(*world->Pause().GetPauseButton());
        ASSERT_TRUE(world->Pause().IsPauseMenuShown());
        ASSERT_NE(nullptr, world->Pause().GetTutorialChaptersList());
    }
    void TearDown() override {
        // Taken out before the world goes, so nothing logged during its destruction reaches
        // gErrors. GoogleTest runs TearDown even when an ASSERT in SetUp has failed.
        Brask::ConsoleLog::SetSink(nullptr);
        world.reset();
    }
    // Taps the first chapter's row: chapter 1 is always unlocked.
    VURN::LoadTutorialDialog* ChooseFirstChapter() {
        const auto& views = world->Pause().GetTutorialChaptersList()->GetViews();
        // Views are keyed by row index from 0, while chapters count from 1. A missing row gives
        // nullptr, which each test asserts against before using the dialog.
        auto row = views.find(0);
        if (row == views.end())
            return nullptr;
        world->Tap(*row->second);
        return world->Pause().GetLoadDialog();
    }

    // Members are destroyed in reverse order, so the sounds outlive the world declared below them.
    PauseTest::CountingSounds sounds; // before the game, which keeps it
    std::unique_ptr<PauseWorld> world;
};

TEST_F(Chapters, YesRestartsTheTutorialAtTheChapterOnTheNextFrame) {
    VURN::LoadTutorialDialog* dialog = ChooseFirstChapter();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(world->Pause().GetMenuLayer(), dialog->GetParent());
    EXPECT_STREQ("tut_load_dialog", dialog->GetMessageLabel()->GetText());

    world->Click(*dialog->GetYesButton());
    // Row 0 has become chapter 1. The number can still be read and the session is still the same
    // object, so the restart has not yet happened.
    EXPECT_EQ(1, world->App().GetPendingTutorialChapter()) << "asked of the next frame";
    EXPECT_EQ(world->session.get(), world->App().GetVURNGameSession().get()) << "the game runs on in its tap";
    EXPECT_NE(std::find(world->analytics.events.begin(), world->analytics.events.end(), "PMTCXY id=1"),
              world->analytics.events.end());
}

TEST_F(Chapters, NoLeavesTheGameAndTheMenuAndTheDialogLeavesTheMenu) {
    VURN::LoadTutorialDialog* dialog = ChooseFirstChapter();
    ASSERT_NE(nullptr, dialog);
    world->Tap(*dialog->GetNoButton());
    // Zero means that no chapter is waiting.
    EXPECT_EQ(0, world->App().GetPendingTutorialChapter());
    EXPECT_TRUE(world->Pause().IsPauseMenuShown());
    EXPECT_EQ(nullptr, dialog->GetParent()) << "a closed dialog is taken out of the menu";
}

TEST_F(Chapters, AnAnswerWithoutASelectedChapterIsIgnored) {
    VURN::LoadTutorialDialog* dialog = ChooseFirstChapter();
    ASSERT_NE(nullptr, dialog);
    // Refreshed data drops the list's selection.
    world->Pause().GetTutorialChaptersList()->NotifyDataSetChanged();
    // Confirms that the selection is gone while the dialog is still there to be answered.
    ASSERT_EQ(-1, world->Pause().GetTutorialChaptersList()->GetSelectedIndex());
    world->Click(*dialog->GetYesButton());
    EXPECT_EQ(0, world->App().GetPendingTutorialChapter());
    // A pending chapter of 0 looks the same as no answer at all, so the logged error is what
    // proves the answer was refused. The list must not be empty, as back() on an empty vector is
    // undefined.
    ASSERT_FALSE(gErrors.empty());
    EXPECT_NE(std::string::npos, gErrors.back().find("no chapter is selected"));
}

} // namespace
