// The tutorial's question in the main menu, tapped through the engine's
// input: its chapter button opens the list of chapters in place, and the
// list's load button starts the chosen chapter from its save.
#include "MenuWorld.h"

#include "VURNButtonRound.h"
#include "VURNConfirmDialog.h"
#include "VURNTutorialContinueDialog.h"

#include <fstream>

namespace MenuTest {

class TutorialChapterMenu : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        OpenMenu();
    }
    VURN::TutorialContinueDialog* OpenQuestion() {
        TapOn(menu->GetLocalGameButton());
        Frames(30);
        TapOn(menu->GetTutorialButton());
        VURN::ConfirmDialog* dialog = menu->GetLoadGameDialog();
        return dialog && dialog->Is(VURN::TutorialContinueDialog::CLASS_NAME)
                   ? static_cast<VURN::TutorialContinueDialog*>(dialog)
                   : nullptr;
    }
};

// With or without a game to continue (the chapter button then stands in the
// middle or where the continue button would be), the chapter button keeps
// the dialog open with its list, and loading starts the last saved chapter
// through the game, the menu answering neither tap.
TEST_F(TutorialChapterMenu, TheChapterButtonOpensTheListAndItsLoadButtonStartsTheChapter) {
    for (bool autosaved : {false, true}) {
        SCOPED_TRACE(autosaved ? "with a game to continue" : "without a game to continue");
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        for (int chapter : {2, 3, 4})
            std::ofstream(saves / ("tut_chap" + std::to_string(chapter) + ".events")) << "x";
        if (autosaved)
            std::ofstream(saves / "autosavetutorial.events") << "x";
        game->RemoveScene(menu.get(), false);
        OpenMenu();
        Game().loaded.clear();

        VURN::TutorialContinueDialog* dialog = OpenQuestion();
        ASSERT_NE(nullptr, dialog);
        ASSERT_TRUE(dialog->GetSelectButton()->IsVisible());
        TapOn(dialog->GetSelectButton());
        EXPECT_TRUE(dialog->open) << "the list replaces the question";
        EXPECT_TRUE(dialog->IsVisible());
        ASSERT_NE(nullptr, dialog->GetChapterList());
        EXPECT_TRUE(dialog->GetLoadButton()->IsVisible());
        EXPECT_TRUE(Game().loaded.empty());

        TapOn(dialog->GetLoadButton());
        EXPECT_EQ(std::vector<std::string>{"tut_chap4"}, Game().loaded) << "loaded once";
        // The menu has nothing to answer: the loaded game's board takes the screen.
        EXPECT_TRUE(dialog->open);
        EXPECT_EQ(menu->GetLoadGameDialog(), dialog);
    }
}

} // namespace MenuTest
