// A chapter the tutorial's list offers whose save cannot be loaded, chosen
// by taps in the main menu on the real game: the player stays in the menu
// and is told so on the screen, and no copy of the save is left behind as
// a tutorial to continue.
#include "MenuWorld.h"

#include "BraskConsoleLog.h"
#include "QORBMLabel.h"
#include "QORPopupScene.h"
#include "VURNButtonRound.h"
#include "VURNConfirmDialog.h"
#include "VURNShownPopup.h"
#include "VURNTutorialContinueDialog.h"

#include <string>
#include <vector>

namespace MenuTest {

namespace {

std::vector<std::string> g_Errors;

void KeepErrors(bool error, const Brask::String&, const Brask::String& text) {
    if (error)
        g_Errors.emplace_back(text.c_str());
}

} // namespace

class UnreadableChapter : public MenuWorld {
protected:
    // The real loading, not the menu world's record of names.
    WindowsTest::WindowsGame* NewGame() override { return new WindowsTest::WindowsGame(); }
    void SetUp() override {
        MenuWorld::SetUp();
        g_Errors.clear();
        previousSink = Brask::ConsoleLog::GetSink();
        Brask::ConsoleLog::SetSink(&KeepErrors);
    }
    void TearDown() override {
        Brask::ConsoleLog::SetSink(previousSink);
        MenuWorld::TearDown();
    }
    // A chapter save: session information seating `seats` players and an
    // event log of one event.
    void ChapterSave(int chapter, int seats) {
        const Brask::String stem = Brask::String::Format("tut_chap%d", chapter);
        VURN::SessionConfig config;
        for (int i = 0; i < seats; ++i)
            config.AddConfigPlayer("ann", false, Brask::GENDER_FEMALE, "avatars/common/01.png", Brask::COLOR_RED,
                                   true, false, false, false, false, 1, nullptr);
        config.gameType = VURN::GameSession::GTTutorial;
        config.isTutorial = true;
        ASSERT_TRUE(config.SaveToFile(QOR::EventSaver().GetFilePath(stem).c_str()));
        QOR::EventSaver saver;
        saver.AddEvent(Brask::Ptr<Brask::BaseEvent>(new VURN::EventUndo()));
        ASSERT_TRUE(saver.SaveEvents(stem));
    }
    // The text of the notice shown now; empty when none shows.
    std::string Notice() const { return VURNTest::ShownPopupText(game->GetPopupScene()); }
    bool Logged(const std::string& part) const {
        for (const std::string& line : g_Errors)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    Brask::ConsoleLog::Sink previousSink = nullptr;
};

// Two ways a save fails: information that seats nobody (as a test world's
// save without configured players did), and an event log that is no log.
TEST_F(UnreadableChapter, TheMenuSaysSoAndKeepsNoTutorialToContinue) {
    struct Case {
        const char* name;
        int seats;
        bool badLog;
    } cases[] = {{"no seat in the information", 0, false}, {"an event log without a header", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        for (int chapter = 2; chapter <= 7; ++chapter)
            ChapterSave(chapter, c.seats);
        if (c.badLog)
            std::ofstream(saves / "tut_chap7.events", std::ios::trunc) << "x";
        g_Errors.clear();
        game->RemoveScene(menu.get(), false);
        OpenMenu();
        const Brask::GameSession* before = game->getGameSession().get();

        TapOn(menu->GetLocalGameButton());
        Frames(30);
        TapOn(menu->GetTutorialButton());
        VURN::ConfirmDialog* question = menu->GetLoadGameDialog();
        ASSERT_TRUE(question && question->Is(VURN::TutorialContinueDialog::CLASS_NAME));
        auto* dialog = static_cast<VURN::TutorialContinueDialog*>(question);
        TapOn(dialog->GetSelectButton());
        ASSERT_TRUE(dialog->GetLoadButton()->IsVisible());
        TapOn(dialog->GetLoadButton());
        Frames(10);

        EXPECT_EQ(game->getGameSession().get(), before) << "no game was started";
        EXPECT_NE(Notice().find("save_unreadable"), std::string::npos) << "told on the screen: " << Notice();
        EXPECT_TRUE(Logged("chapter 7 of the tutorial cannot be started")) << "and in the log";
        EXPECT_FALSE(Saved("autosavetutorial.events")) << "no tutorial to continue that cannot load";
        EXPECT_FALSE(Saved("autosavetutorial.v2"));
        EXPECT_TRUE(Saved("tut_chap7.events")) << "the chapter's own save is left alone";
        Frames(400); // the notice goes before the next case
    }
}

} // namespace MenuTest
