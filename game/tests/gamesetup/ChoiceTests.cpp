// The set-up's three choices opened and picked with taps: the list cards,
// the faces they leave, and the hand-over type that cannot be picked yet.
#include "SetupWorld.h"

#include "VURNCardSetAdapter.h"
#include "VURNSettingsArea.h"
#include "VURNSettingsDetailArea.h"

#include <gtest/gtest.h>

using namespace SetupTest;

namespace {

// Fixture for the dropdown tests. OpenList taps a dropdown open and hands over its cards keyed by
// list position, Card reads one of them as a settings card, and FaceLabel reads the text on the
// dropdown's own face.
class Choices : public SetupWorld {
protected:
    // Opens a dropdown with a tap; its list's cards by position.
    const std::map<int, Brask::Ptr<QOR::Component>>& OpenList(QOR::UIDropdown& dropdown) {
        TapOn(dropdown);
        EXPECT_TRUE(dropdown.IsOpened());
        return dropdown.GetList()->GetViews();
    }
    static VURN::SettingsDetailArea& Card(const std::map<int, Brask::Ptr<QOR::Component>>& views, int position) {
        // The cast is unchecked, so this suits only lists whose cards are SettingsDetailArea; at()
        // throws for a position the list does not have.
        return static_cast<VURN::SettingsDetailArea&>(*views.at(position));
    }
    static std::string FaceLabel(const QOR::UIDropdown& dropdown) {
        const QOR::Component* face = dropdown.GetPreview();
        EXPECT_TRUE(face && face->Is(VURN::SettingsArea::CLASS_NAME));
        return static_cast<const VURN::SettingsArea*>(face)->GetLabel()->GetText().c_str();
    }
};

TEST_F(Choices, TheTabletopHandOverIsGreyWithAStampAndCannotBePicked) {
    Show(VURN::SVSPassAndPlay);
    QOR::UIDropdown& handOver = *setup->GetHotseatTypeDropdown();
    EXPECT_EQ("One device", FaceLabel(handOver));
    const auto& views = OpenList(handOver);
    ASSERT_EQ(3u, views.size());
    // The two types that can be picked set the measure: no stamp, and a title whose red channel is
    // 255 where the third card's is 200.
    for (int position : {0, 1}) {
        EXPECT_FALSE(Card(views, position).GetWarning()->IsVisible()) << position;
        EXPECT_EQ(255, Card(views, position).GetTitle()->GetTextColor().r) << position;
    }
    VURN::SettingsDetailArea& tabletop = Card(views, 2);
    EXPECT_TRUE(tabletop.GetWarning()->IsVisible());
    EXPECT_EQ(200, tabletop.GetTitle()->GetTextColor().r);
    EXPECT_EQ("Tabletop", std::string(tabletop.GetTitle()->GetText().c_str()));

    TapOn(tabletop);
    EXPECT_EQ(0, Selected(&handOver)) << "tabletop is refused";
    // Either outcome of the refused tap is accepted. OpenList expects an open dropdown after its
    // own tap, so it runs only when the list has closed.
    if (!handOver.IsOpened())
        OpenList(handOver);
    TapOn(*handOver.GetList()->GetViews().at(1));
    EXPECT_FALSE(handOver.IsOpened());
    EXPECT_EQ(1, Selected(&handOver));
    EXPECT_EQ("Saved hand-overs", FaceLabel(handOver));
    // The pick reaches the record at once, without closing the set-up: list position 1 is stored
    // as type 1.
    EXPECT_EQ(1, setup->GetSessionConfig()->hotseatType);
}

TEST_F(Choices, EachChoiceShowsItsNameOnTheFaceAndIsWrittenToTheRecord) {
    Show(VURN::SVSPassAndPlay);
    struct Case {
        QOR::UIDropdown* dropdown;
        int position;
        const char* face;
    } cases[] = {
        {setup->GetRulesDropdown(), 1, "Tabletop rules"},
        {setup->GetCardSetDropdown(), 3, "Card set Mixed"},
        {setup->GetCardSetDropdown(), 0, "Card set Original"},
    };
    // All cases run in one set-up, in order. The card set goes to 3 and then back to 0, so the
    // record checked afterwards holds the last pick.
    for (const Case& c : cases) {
        const auto& views = OpenList(*c.dropdown);
        ASSERT_TRUE(views.count(c.position)) << c.face;
        TapOn(*views.at(c.position));
        EXPECT_EQ(c.position, Selected(c.dropdown)) << c.face;
        EXPECT_EQ(c.face, FaceLabel(*c.dropdown));
    }
    const Brask::Ptr<VURN::SessionConfig> record = setup->GetSessionConfig();
    EXPECT_FALSE(record->areEventsResolvedBeforePlayerTurn) << "board game rules";
    EXPECT_FALSE(record->isColonizationSingleRounded);
    EXPECT_EQ(0, record->cardSet);
}

TEST(CardSetEntries, OnlyTheFourCardSetsMakeEntries) {
    std::vector<QOR::UIBIgPreviewData> entries;
    // 0 and 3 are the two ends of the accepted range; -1, 4 and 7 fall outside it and add nothing,
    // so entries[0] comes from 0 and entries[1] from 3.
    for (int cardSet : {-1, 0, 3, 4, 7})
        VURN::PushChoiceToExpansionDropdown(entries, cardSet);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("settings/card_set_original.png", std::string(entries[0].extraB.c_str()));
    EXPECT_EQ("settings/card_set_mix.png", std::string(entries[1].extraB.c_str()));
}

} // namespace
