// The choice of the winner of a war over technology: one row per special
// technology the loser has and the winner lacks, cards moved by the row
// buttons through the gesture engine, the points left, the dialog growing
// with its rows, and the one event the choice sends: the computer
// opponent's for the same choice (ComputerChoiceTests.cpp), for the winner
// fixed when it opened.
#include <gtest/gtest.h>

#include "ResultsWorld.h"
#include "VURNAvatar.h"
#include "VURNCivilCard.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNLootAnimation.h"
#include "VURNWarOverTechnologyDialog.h"

#include <array>
#include <string>

using Brask::Ptr;
using ResultsTest::ResultsWorld;

namespace {

class WarOverTechnology : public ::testing::Test {
protected:
    // Shown on the board as the state shows it.
    VURN::WarOverTechnologyDialog* Open(VURN::UnresolvedAction* war) {
        dialog = new VURN::WarOverTechnologyDialog(war);
        world.scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        world.Settle();
        return dialog.get();
    }
    std::string Arrow(size_t row) const { return dialog->GetRowButton(row)->GetLabel()->GetText(); }
    void TapRow(size_t row) { world.Tap(*dialog->GetRowButton(row)); }

    ResultsWorld world;
    Ptr<VURN::WarOverTechnologyDialog> dialog;
};

TEST_F(WarOverTechnology, TakingACardAndReturningItRestoresPointsArrowAndPlace) {
    world.SpecialTech(1, "CIVIC_LAW", "civil", 1, 4);
    world.SpecialTech(1, "WARFARE", "milit", 1, 5);
    Open(world.War("WAR_OVER_TECHNOLOGY", 12, 4));
    ASSERT_EQ(dialog->GetRowCount(), 2u);
    EXPECT_TRUE(dialog->IsAttackerWinner());
    EXPECT_EQ(dialog->GetSciencePoints(), 8);
    EXPECT_STREQ(dialog->GetLootAnimation()->GetAmountLabel()->GetText(), "8");
    const float x = dialog->GetTechCard(0)->GetX(), y = dialog->GetTechCard(0)->GetY();
    EXPECT_FLOAT_EQ(x, dialog->GetDefenderAvatar()->GetX());
    EXPECT_EQ(Arrow(0), "<--");

    TapRow(0);
    EXPECT_TRUE(dialog->IsTaken(0));
    EXPECT_EQ(dialog->GetSciencePoints(), 4);
    EXPECT_STREQ(dialog->GetLootAnimation()->GetAmountLabel()->GetText(), "4");
    EXPECT_FLOAT_EQ(dialog->GetTechCard(0)->GetX(), dialog->GetAttackerAvatar()->GetX());
    EXPECT_EQ(Arrow(0), "-->");
    // The other card now costs more than is left.
    EXPECT_EQ(dialog->GetRowButton(1)->GetState(), VURN::Button::Disabled);
    TapRow(1);
    EXPECT_FALSE(dialog->IsTaken(1));

    TapRow(0);
    EXPECT_FALSE(dialog->IsTaken(0));
    EXPECT_EQ(dialog->GetSciencePoints(), 8);
    EXPECT_STREQ(dialog->GetLootAnimation()->GetAmountLabel()->GetText(), "8");
    EXPECT_FLOAT_EQ(dialog->GetTechCard(0)->GetX(), x);
    EXPECT_FLOAT_EQ(dialog->GetTechCard(0)->GetY(), y);
    EXPECT_EQ(Arrow(0), "<--");
    EXPECT_EQ(dialog->GetRowButton(1)->GetState(), VURN::Button::Normal);
}

TEST_F(WarOverTechnology, RowsAreTheLosersTechnologiesTheWinnerLacksAndTheDialogGrowsWithThem) {
    const char* types[] = {"expl", "civil", "milit", "build"};
    const char* ids[] = {"CARTOGRAPHY", "CIVIC_LAW", "WARFARE", "MASONRY_GUILDS"};
    for (int k = 0; k < 4; ++k)
        world.SpecialTech(1, ids[k], types[k], 1, 3);
    Open(world.War("WAR_OVER_TECHNOLOGY", 9, 4));
    ASSERT_EQ(dialog->GetRowCount(), 4u);
    const float top = dialog->GetContentTop();
    for (size_t row = 0; row < 4; ++row)
        EXPECT_FLOAT_EQ(dialog->GetTechCard(row)->GetY(), top + 232.5f + 205.0f * float(row));
    const float grown = top + 232.5f + 4 * 205;
    ASSERT_GT(grown, 880);
    EXPECT_FLOAT_EQ(dialog->GetHeight(), grown);
    EXPECT_FLOAT_EQ(dialog->GetOkButton()->GetY(), grown - 20);

    // The winner already has one of them: that row goes; no row keeps the size.
    world.Image(0).specialTechs[1] = world.Image(1).specialTechs[1];
    Ptr<VURN::WarOverTechnologyDialog> three(new VURN::WarOverTechnologyDialog(world.War("WAR_OVER_TECHNOLOGY", 9, 4)));
    EXPECT_EQ(three->GetRowCount(), 3u);
    world.Image(1).specialTechs = {};
    Ptr<VURN::WarOverTechnologyDialog> none(new VURN::WarOverTechnologyDialog(world.War("WAR_OVER_TECHNOLOGY", 9, 4)));
    EXPECT_EQ(none->GetRowCount(), 0u);
    EXPECT_FLOAT_EQ(none->GetHeight(), 880);
}

TEST_F(WarOverTechnology, ADefenderWhoWinsTakesFromLeftToRight) {
    world.SpecialTech(0, "CIVIC_LAW", "civil", 1, 4);
    Open(world.War("WAR_OVER_TECHNOLOGY", 3, 9));
    ASSERT_EQ(dialog->GetRowCount(), 1u);
    EXPECT_FALSE(dialog->IsAttackerWinner());
    EXPECT_EQ(dialog->GetWinner(), &world.Seat(1));
    EXPECT_EQ(Arrow(0), "-->");
    EXPECT_LT(dialog->GetLoserX(), dialog->GetWinnerX());
    EXPECT_FLOAT_EQ(dialog->GetTechCard(0)->GetX(), dialog->GetAttackerAvatar()->GetX());
    TapRow(0);
    EXPECT_FLOAT_EQ(dialog->GetTechCard(0)->GetX(), dialog->GetDefenderAvatar()->GetX());
    EXPECT_EQ(Arrow(0), "<--");
    EXPECT_EQ(dialog->GetSciencePoints(), 2);
}

TEST_F(WarOverTechnology, TheEventIsTheStoredWinnersAndOnlyThisDevicesSeatsSend) {
    world.SpecialTech(1, "CIVIC_LAW", "civil", 1, 4);
    const struct {
        const char* name;
        bool winnerHere;
        size_t sent;
    } cases[] = {{"handed over to the other seat", true, 1}, {"the winner is another device's", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.capture->sent.clear();
        world.session->SetThisPlayer(&world.Seat(0));
        Open(world.War("WAR_OVER_TECHNOLOGY", 9, 4));
        TapRow(0);
        // A hand-over on this device after the dialog opened.
        world.session->SetThisPlayer(&world.Seat(1));
        world.Seat(0).local = c.winnerHere;
        world.Tap(*dialog->GetOkButton());
        std::vector<VURN::EventStealBlueTechs*> sent = world.Sent<VURN::EventStealBlueTechs>();
        ASSERT_EQ(sent.size(), c.sent);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0]->GetPlayer(), &world.Seat(0));
            EXPECT_EQ(sent[0]->takeSpecialTech, (std::array<bool, 4>{false, true, false, false}));
        }
        dialog->Hide(true);
        world.Settle();
        world.Seat(0).local = true;
    }
}

// A tutorial waiting for a tap takes each tap on the dialog once, one of
// its steps per tap, and the dialog stays: the session's state asks the
// waiting tutorial before any dialog, so a row button's tap makes no choice.
TEST_F(WarOverTechnology, ATutorialWaitingForATapTakesEachTapOnce) {
    world.SpecialTech(1, "CIVIC_LAW", "civil", 1, 4);
    const struct {
        const char* name;
        bool onRow;
        int stepsLeft;
        bool taken;
    } cases[] = {{"a tap on the minimize button", false, 2, false}, {"a tap on a row button", true, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(world.War("WAR_OVER_TECHNOLOGY", 12, 4));
        Ptr<DialogTest::GateTutorial> tutorial = world.StartTutorial(false);
        for (int i = 0; i < 3; ++i)
            tutorial->AddDelay(1e9f);
        ASSERT_TRUE(tutorial->WaitsForTap());
        if (c.onRow)
            TapRow(0);
        else
            world.Tap(*dialog->GetMinimizeButton());
        EXPECT_EQ(dialog->IsTaken(0), c.taken);
        EXPECT_TRUE(dialog->IsShown());
        int left = 0;
        for (; left < 10 && tutorial->WaitsForTap(); ++left)
            tutorial->ApplyTap();
        EXPECT_EQ(left, c.stepsLeft);
        world.session->SetTutorial(nullptr);
        dialog->Hide(true);
        world.Settle();
    }
}

} // namespace
