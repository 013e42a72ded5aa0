// The range dialog on its own (the lobby attaches no button to it): the
// own-value rule with its flash, the ends that never cross, the open ends
// and the sentence, driven by clicks on the selectors' buttons.
#include "CreateSessionWorld.h"

#include "VURNRangeSelectionDialog.h"

namespace {

class RangeDialog : public CreateSessionTest::World {
protected:
    void SetUp() override {
        CreateSessionTest::World::SetUp();
        dialog = new VURN::RangeSelectionDialog("rank_select_title", "rank_select_from", "rank_select_to",
                                                "rank_select_any", "rank_select_player_info", "rank_select_desc_any",
                                                "rank_select_desc_higher", "rank_select_desc_lower",
                                                "rank_select_desc_range", 0, 50, 12);
        // As the create dialog shows it.
        dialog->SetUnmovableAndCentered();
        dialog->SetSize(1300, 400);
        dialog->SetBackdrop(0, 0, 0, 120, true);
        scene->GetRootArea()->Add(Brask::RefCountedPtr<QOR::Component>(dialog.get()));
        dialog->OpenWindow(false);
        Frames(5);
    }
    void TearDown() override {
        dialog = nullptr;
        CreateSessionTest::World::TearDown();
    }
    std::string Msg(const char* key, int a) const { return game->GetStringManager("lobbyStrings")->Msg(key, a).c_str(); }
    std::string Msg(const char* key, int a, int c) const {
        return game->GetStringManager("lobbyStrings")->Msg(key, a, c).c_str();
    }
    std::string Sentence() const { return dialog->GetDescriptionText()->GetText().c_str(); }
    int From() const { return dialog->GetFromSelect()->GetNumber(); }
    int To() const { return dialog->GetToSelect()->GetNumber(); }

    Brask::Ptr<VURN::RangeSelectionDialog> dialog;
};

TEST_F(RangeDialog, TheLowerEndStopsAtTheOwnValueAndFlashesIt) {
    EXPECT_EQ(LobbyText("rank_select_desc_any"), Sentence());
    EXPECT_EQ(LobbyText("rank_select_any"), dialog->GetToSelect()->GetInputBox()->GetText().c_str())
        << "the open upper end";
    EXPECT_EQ(0, To());
    dialog->SetFrom(13);
    Frames(3);
    EXPECT_EQ(12, From()) << "pulled back to the own value";
    EXPECT_NE(nullptr, dialog->GetPlayerInfoHighlight()->GetLongestAnim()) << "the red copy flashes";
    EXPECT_NE(nullptr, dialog->GetPlayerInfoText()->GetLongestAnim());
    EXPECT_FALSE(dialog->GetFromSelect()->GetPlusButton()->IsEnabled());
    EXPECT_EQ(Msg("rank_select_desc_higher", 12), Sentence());
    Frames(60);
    EXPECT_EQ(nullptr, dialog->GetPlayerInfoHighlight()->GetLongestAnim());
    EXPECT_EQ(0, dialog->GetPlayerInfoHighlight()->GetColor().a) << "and fades";
}

TEST_F(RangeDialog, TheSentenceSaysTheRangeInWords) {
    struct Row {
        const char* name;
        int from, to;
        int expectFrom, expectTo;
        std::string sentence;
    };
    const Row rows[] = {
        {"both ends", 5, 20, 5, 20, Msg("rank_select_desc_range", 5, 20)},
        {"from back to 0", 0, 20, 0, 20, Msg("rank_select_desc_lower", 20)},
        {"the upper end below the own value", 0, 11, 0, 12, Msg("rank_select_desc_lower", 12)},
        {"the ends crossed", 10, 8, 10, 12, Msg("rank_select_desc_range", 10, 12)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialog->SetFrom(row.from);
        dialog->SetTo(row.to);
        EXPECT_EQ(row.expectFrom, From());
        EXPECT_EQ(row.expectTo, To());
        EXPECT_EQ(row.sentence, Sentence());
    }
}

TEST_F(RangeDialog, TheButtonsMoveTheEndsAndTheUpperEndOpensAtItsTop) {
    dialog->SetFrom(10);
    TapOn(dialog->GetFromSelect()->GetPlusButton());
    TapOn(dialog->GetFromSelect()->GetPlusButton());
    EXPECT_EQ(12, From());
    EXPECT_FALSE(dialog->GetFromSelect()->GetPlusButton()->IsEnabled()) << "stopped at the own value";
    dialog->SetTo(49);
    TapOn(dialog->GetToSelect()->GetPlusButton());
    EXPECT_EQ(0, To()) << "the top reads as no upper limit";
    EXPECT_EQ(Msg("rank_select_desc_higher", 12), Sentence());
}

// In each 400 x 200 area the selector is 320 x 80 at two thirds of the
// height: its field widened 1.3 times and centred, the minus button moved to
// touch it, the plus button in the selector's own last third. (The texts
// below, as high as their lines, are checked where fonts are drawn.)
TEST_F(RangeDialog, TheSelectorsLieWhereTheLayoutPutsThem) {
    for (QOR::UINumberSelect* select : {dialog->GetFromSelect(), dialog->GetToSelect()}) {
        const float sw = 320, sh = 80, field = 1.3f * sw / 3;
        EXPECT_FLOAT_EQ(sw, select->GetWidth());
        EXPECT_FLOAT_EQ(sh, select->GetHeight());
        EXPECT_FLOAT_EQ(field, select->GetInputBox()->GetWidth());
        EXPECT_NEAR((sw - field) / 2, select->GetInputBox()->GetX(), 0.01f);
        EXPECT_NEAR((sw - field) / 2 - sh, select->GetMinusButton()->GetX(), 0.01f) << "touching the field";
        EXPECT_NEAR(2 * sw / 3, select->GetPlusButton()->GetX(), 0.01f) << "the selector's own place";
        for (QOR::UITextButton* button : {select->GetMinusButton(), select->GetPlusButton()}) {
            EXPECT_FLOAT_EQ(sh, button->GetWidth());
            EXPECT_FLOAT_EQ(sh, button->GetHeight());
        }
    }
}

} // namespace
