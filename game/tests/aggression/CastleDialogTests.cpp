// The castle sacrifice: the unit-sacrificing base's bonus buttons and
// frames, and the castle dialog's total against "required", one unit at
// most, the button texts by side, and the events it sends: compared with
// the computer opponent's for the war pass, and only for this device's seat.
#include <gtest/gtest.h>

#include "AggressionWorld.h"
#include "VURNCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHimejiCastleSacrificeDialog.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNTechSlot.h"

using AggressionTest::AggressionWorld;
using Brask::Ptr;

namespace {

// The base with the picture built as a colonisation dialog builds it.
class SacrificeDialog : public VURN::BaseUnitSacrificingDialog {
public:
    // The player is set before PrepareUnitSacrificingUI runs, so the picture is built with the
    // seat already in place. withHand and kordane pass straight through, which lets each test
    // switch on just the part it looks at.
    SacrificeDialog(VURN::GameScene* scene, VURN::Player* seat, bool withHand, bool kordane)
        : BaseUnitSacrificingDialog(scene) {
        player = seat;
        SetSize(1600, 1000);
        // A top of 100 and a height of 800 put the lower edge at 900, the figure the lower frame
        // test counts back from.
        PrepareUnitSacrificingUI(this, 100, 100, 1400, 800, withHand, true, kordane);
    }
};

TEST(SacrificeBase, TheBonusButtonsFollowTheResourcesAndOneStaysSelected) {
    // With 2 resources the first two buttons are usable and the last two are not; with 6 all four
    // are. The lists are indexed by button number.
    const struct {
        int resources;
        std::vector<bool> enabled;
    } cases[] = {{2, {true, true, false, false}}, {6, {true, true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resources);
        // Each case builds its own world, so neither the stock nor a selection carries over from
        // the case before.
        AggressionWorld world;
        world.Image(0).resources = c.resources;
        Ptr<SacrificeDialog> dialog(new SacrificeDialog(world.scene.get(), &world.Seat(0), false, true));
        world.scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        world.Settle();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(dialog->GetKordaneButton(i)->IsEnabled(), c.enabled[size_t(i)]) << i;
            // A button that can't be afforded is also shown faded: its label's alpha is 64 instead
            // of 255.
            EXPECT_EQ(dialog->GetKordaneButton(i)->GetLabel()->GetColor().a, c.enabled[size_t(i)] ? 255 : 64) << i;
        }
        // Button 0 is selected before any tap, so the dialog opens with a valid choice.
        EXPECT_EQ(dialog->GetSelectedKordaneButton(), 0);
        // The second tap on button 1 must leave it selected, as a tap selects and does not toggle.
        // With 2 resources button 3 is disabled, with 6 it is selected first and must give way;
        // both cases end on button 1.
        world.Tap(*dialog->GetKordaneButton(3));
        world.Tap(*dialog->GetKordaneButton(1));
        world.Tap(*dialog->GetKordaneButton(1));
        EXPECT_EQ(dialog->GetSelectedKordaneButton(), 1);
        EXPECT_FALSE(dialog->GetKordaneButton(3)->IsSelected());
        EXPECT_TRUE(dialog->GetKordaneButton(1)->IsSelected());
    }
}

TEST(SacrificeBase, TheLowerFrameEndsHigherWithAHand) {
    for (bool withHand : {false, true}) {
        AggressionWorld world;
        Ptr<SacrificeDialog> dialog(new SacrificeDialog(world.scene.get(), &world.Seat(0), withHand, false));
        // The frame ends at 900 - 165 = 735 with a hand, which leaves room for the cards, and at
        // 900 - 40 = 860 without. The dialog is never shown here, so the constructor alone must
        // settle this geometry.
        EXPECT_FLOAT_EQ(dialog->GetLowerFrame()->GetBottom(), 100 + 800 - (withHand ? 165 : 40)) << withHand;
    }
}

TEST(SacrificeBase, MarksAreClearedWhenTheDialogIsRemoved) {
    AggressionWorld world;
    world.DealAny(0, "BONUS_I");
    Ptr<SacrificeDialog> dialog(new SacrificeDialog(world.scene.get(), &world.Seat(0), true, true));
    world.scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->Show();
    world.Settle();
    // Dragging the card 500 up out of the hand row is what chooses it. The assertion only proves
    // that the card was in the row; the next line proves the choice.
    ASSERT_TRUE(world.DragBy(dialog->GetMyHand(), "BONUS_I", 0, -500));
    EXPECT_TRUE(world.Image(0).militaryHand[0].used);
    // The used mark sits in the player's image, which outlives the dialog. It must be gone as soon
    // as Hide(true) returns, since no ticks pass before the check; a mark left behind would still
    // count the card as chosen.
    dialog->Hide(true);
    EXPECT_FALSE(world.Image(0).militaryHand[0].used);
}

// The effect of 1 is what the unit adds to the total in the attacker's test, from 5 to 6.
constexpr const char* kUnit = "{id: TEST_WARRIORS, age: -1, type: inf, building_cost: 2, effect: {x: 1}}";

class CastleDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture keeps a reference to the unit, so the same object can be given to the slot
        // and later handed to the dialog.
        unit = new VURN::Civil(*VURNTest::YamlTree(kUnit));
        world.Image(0).strengthRating = 5;
        world.Image(1).strengthRating = 6;
    }
    // The seat holds one unit of the test's own in its first infantry slot.
    void GiveUnit(int seat) {
        // Two workers stand on the slot, so a second unit is really available and only the limit
        // of one can keep the mark at 1.
        VURN::TechSlot& slot = world.Image(seat).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0);
        slot.civil = unit.get();
        slot.developed = true;
        slot.workers = 2;
    }
    // Seat 0 is always passed as the attacker and seat 1 as the defender; attackerSide says which
    // of them is choosing. With false the dialog belongs to seat 1, although this device plays
    // seat 0.
    Ptr<VURN::HimejiCastleSacrificeDialog> Open(const char* card, bool attackerSide, int index) {
        Ptr<VURN::HimejiCastleSacrificeDialog> dialog(new VURN::HimejiCastleSacrificeDialog(
            world.scene.get(), &world.Seat(0), &world.Seat(1), attackerSide,
            VURN::BaseGameEvent::GetMilitaryByID(card), index));
        world.scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        world.Settle();
        return dialog;
    }
    bool ConfirmUsable(VURN::HimejiCastleSacrificeDialog& d) const {
        return d.GetConfirmButton()->GetState() == VURN::Button::Normal;
    }

    AggressionWorld world;
    Ptr<VURN::Civil> unit;
};

TEST_F(CastleDialog, TheAttackerNeedsOneMoreThanTheDefenceAndOneUnitAtMost) {
    GiveUnit(0);
    Ptr<VURN::HimejiCastleSacrificeDialog> dialog = Open("RAID_I", true, 2);
    // The attacker must beat the defence, not equal it: 6 + 1 = 7 against his own 5.
    EXPECT_EQ(dialog->GetRequired(), 7);
    EXPECT_FALSE(ConfirmUsable(*dialog));
    EXPECT_FALSE(dialog->GetMinimizeButton()->IsVisible());
    // A unit of strength 1, no castle bonus for an attacker: 6, still short.
    dialog->AddColonisingUnitAndCheckAndResolveArmies(unit.get());
    // 5 + 1 = 6, one short of the required 7. A castle bonus counted by mistake would show up
    // here.
    EXPECT_EQ(dialog->GetTotal(), 6);
    EXPECT_STREQ(dialog->GetMyStrengthLabel()->GetText(), "6");
    EXPECT_FALSE(ConfirmUsable(*dialog));
    // A second unit sends the first back: the mark stays one.
    dialog->AddColonisingUnitAndCheckAndResolveArmies(unit.get());
    EXPECT_EQ(world.Image(0).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).markedWorkers, 1);
    // Were both units counted, the total would be 7 and the sacrifice would wrongly become
    // confirmable.
    EXPECT_EQ(dialog->GetTotal(), 6);
    // Cancel sends nothing for the attacker; the marks and the castle hint are gone.
    if (QOR::BMLabel* hint = world.scene->GetHintLabel())
        hint->SetText(Brask::String("hint-himeji-sacrifice-aggr"), Brask::TEXT_MODE_RICH);
    // The hint was filled by hand just before, so finding it empty after the tap proves that
    // cancelling clears it.
    world.Tap(*dialog->GetCancelButton());
    EXPECT_TRUE(world.capture->sent.empty());
    if (QOR::BMLabel* hint = world.scene->GetHintLabel()) {
        EXPECT_STREQ(hint->GetText(), "");
    }
    EXPECT_EQ(world.Image(0).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).markedWorkers, 0);
}

// The defender's chosen cards count as the rules count them when the
// defence is applied: a defence card twice its age, any other card 1.
TEST_F(CastleDialog, TheDefendersCardsCountAsTheRulesCountThem) {
    // Seat 1 defends against seat 0.
    world.Image(1).militaryActions = 2;
    // Two unspent military actions allow two defence cards, as many as the steps below choose.
    // They are set before Open, when the dialog is built.
    world.Image(1).militaryActionsSpent = 0;
    world.DealAny(1, "RAID_I");
    world.DealAny(1, "BONUS_I");
    Ptr<VURN::HimejiCastleSacrificeDialog> dialog = Open("RAID_I", false, -1);
    ASSERT_NE(dialog->GetMyHand(), nullptr);
    EXPECT_EQ(AggressionWorld::Row(dialog->GetMyHand()), (std::vector<std::string>{"RAID_I", "BONUS_I"}));
    const int before = dialog->GetTotal();
    const struct {
        const char* id;
        int adds;
    } steps[] = {{"RAID_I", 1}, {"BONUS_I", 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.id);
        ASSERT_TRUE(world.DragBy(dialog->GetMyHand(), step.id, 0, -400));
        // A newly chosen card joins the end of the chosen row.
        EXPECT_EQ(AggressionWorld::Row(dialog->GetChosenHand()).back(), step.id);
        EXPECT_EQ(dialog->GetTotal(), before + step.adds);
    }
}

TEST_F(CastleDialog, TheButtonsReadByTheSideAndTheKindOfConflict) {
    const struct {
        const char* card;
        bool attackerSide;
        const char* confirm;
        const char* cancel;
        bool usable;
    } cases[] = {{"RAID_I", true, "confirm", "cancel", false},
                 {"RAID_I", false, "defend", "concede", false},
                 {"WAR_I", true, "confirm", "pass", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancel);
        // The choosing side starts behind in each row: an attacker has 5 against 6, a defender 4
        // against 5. The war row has the same strengths as the first one and is still confirmable,
        // because a war has no total to reach.
        world.Image(1).strengthRating = c.attackerSide ? 6 : 4;
        Ptr<VURN::HimejiCastleSacrificeDialog> dialog = Open(c.card, c.attackerSide, -1);
        EXPECT_STREQ(dialog->GetConfirmButton()->GetLabel()->GetText(), c.confirm);
        EXPECT_STREQ(dialog->GetCancelButton()->GetLabel()->GetText(), c.cancel);
        EXPECT_EQ(ConfirmUsable(*dialog), c.usable);
        // The dialog is taken away before the next one opens over the same world.
        dialog->Hide(true);
    }
}

TEST_F(CastleDialog, TheDefendersWarPassIsSentAtOnceWithoutAUnitForHisSeatOnly) {
    world.session->SetOnline(true);
    Ptr<VURN::HimejiCastleSacrificeDialog> war = Open("WAR_I", false, -1);
    // Seat 1 decides; this device plays seat 0: nothing is sent.
    world.Tap(*war->GetCancelButton());
    EXPECT_TRUE(world.capture->sent.empty());
    world.session->SetThisPlayer(&world.Seat(1));
    // The first tap was already handled by this dialog, so it is told to accept events again.
    // Otherwise the second tap might be ignored for a reason other than the seat.
    war->SetAcceptingEvents();
    world.Tap(*war->GetCancelButton());
    std::vector<VURN::EventSacrificeUnitInWar*> pass = world.Sent<VURN::EventSacrificeUnitInWar>();
    ASSERT_EQ(pass.size(), 1u);
    // A pass is the same event as a sacrifice, told apart by its empty card identifier.
    EXPECT_TRUE(pass[0]->cardID.isEmpty());
    // The event must name the defender who decides, seat 1, and not the seat the device played
    // when the dialog opened.
    EXPECT_EQ(pass[0]->GetActingPlayerID(), world.Seat(1).GetID());
    world.session->SetOnline(false);
    world.session->SetThisPlayer(&world.Seat(0));
}

} // namespace
