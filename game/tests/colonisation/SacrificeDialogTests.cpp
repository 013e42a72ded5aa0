// The colony winner's sacrifice dialog: the sacrificed strength against the
// bid, the leader's bought strength, the colony's strength in the kept
// strength, the cards offered by leader, the event it fills; and the result
// dialog's optional extra line.
#include <gtest/gtest.h>

#include "BraskGestureEvent.h"
#include "ColonyDialogWorld.h"
#include "VURNColonisationResultDialog.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNGameEventsMilitary.h"
#include "VURNLabel.h"
#include "VURNMilitaryArmyVisSlot.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNUnitSlot.h"

namespace ColonisationTest {
namespace {

using Brask::Ptr;
using VURN::ColonisationSacrificeUnitsDialog;

// Seat 0 of a three-seat world is the colony's winner. The tests give that seat its units, leader
// and cards first and then open the dialog, where the required number is the strength the
// sacrifice has to reach.
class SacrificeDialog : public ::testing::Test {
protected:
    Ptr<ColonisationSacrificeUnitsDialog> Open(int required) {
        return world.Open(Ptr<ColonisationSacrificeUnitsDialog>(new ColonisationSacrificeUnitsDialog(
            world.scene.get(), &world.Seat(0), required, world.Colony())));
    }
    // Any button state other than Normal counts as not usable.
    static bool ConfirmUsable(const ColonisationSacrificeUnitsDialog& d) {
        return d.GetConfirmButton()->GetState() == VURN::Button::Normal;
    }
    static std::string Text(QOR::BMLabel* label) { return label->GetText(); }

    ColonyDialogWorld world;
};

TEST_F(SacrificeDialog, TheLeadersBoughtStrengthCompletesTheBidAndRepeatsInTheEvent) {
    VURN::Civil* two = world.GiveUnits(0, "inf", 2, 1);
    VURN::Civil* three = world.GiveUnits(0, "cav", 3, 1);
    world.GiveLeader(0, "KORDANNE");
    world.Image(0).resources = 3;
    Ptr<ColonisationSacrificeUnitsDialog> dialog = Open(7);
    ASSERT_NE(dialog->GetKordaneButton(2), nullptr);
    // The leader alone buys nothing: no unit is given yet.
    world.Tap(*dialog->GetKordaneButton(2));
    EXPECT_EQ(dialog->GetSacrificedStrength(), 0);
    EXPECT_EQ(Text(dialog->GetSacrificedStrengthLabel()), "0/7");
    // Choosing 0 takes the bought strength back, so the 5/7 below comes from the units alone.
    world.Tap(*dialog->GetKordaneButton(0));

    dialog->AddColonisingUnitAndCheckAndResolveArmies(two);
    dialog->AddColonisingUnitAndCheckAndResolveArmies(three);
    // The two units give 2 + 3 = 5 of the 7 required, which leaves the confirm button unusable.
    // The 2 bought through the leader then close the gap exactly: 5 + 2 = 7.
    EXPECT_EQ(Text(dialog->GetSacrificedStrengthLabel()), "5/7");
    EXPECT_FALSE(ConfirmUsable(*dialog));
    world.Tap(*dialog->GetKordaneButton(2));
    EXPECT_EQ(Text(dialog->GetSacrificedStrengthLabel()), "7/7");
    EXPECT_TRUE(ConfirmUsable(*dialog));

    VURN::EventSacrificeUnits event;
    dialog->FillEventSacrificeUnits(&event);
    // The units come first, in the order they were added. The leader's identifier follows once per
    // point of bought strength, so 2 points give two entries. It travels among the sacrificed
    // cards and leaves the bonus cards empty.
    EXPECT_EQ(event.sacrificedCardIDs,
              (std::vector<Brask::String>{"TEST_inf2", "TEST_cav3", "KORDANNE", "KORDANNE"}));
    EXPECT_TRUE(event.bonusCardIDs.empty());
    dialog->FillEventSacrificeUnits(nullptr); // ignored
}

// The kept strength previews the colony's strength once a unit is given,
// also when the dialog opens on a choice kept from the bidding.
TEST_F(SacrificeDialog, TheKeptStrengthCountsTheColonyOnlyWithAUnitGiven) {
    VURN::Civil* unit = world.GiveUnits(0, "inf", 2, 2);
    VURN::Military* colony = world.Colony();
    // With a colony of strength 0 the label would read the same with and without a unit, and the
    // checks below would prove nothing.
    ASSERT_GT(colony->GetStrength(), 0);
    Ptr<ColonisationSacrificeUnitsDialog> dialog = Open(3);
    const int rest = dialog->GetRemainingStrength();
    EXPECT_EQ(Text(dialog->GetRemainingStrengthLabel()), std::to_string(rest));
    dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
    // GetRemainingStrength leaves the colony out; the label adds it once a unit is given. The
    // colony here is worth 1, so the label shows one more than the getter. Taking the unit back
    // brings the label to its first value.
    const int kept = dialog->GetRemainingStrength() + colony->GetStrength();
    EXPECT_EQ(Text(dialog->GetRemainingStrengthLabel()), std::to_string(kept));
    dialog->RemoveColonisingUnitAndCheckAndResolveArmies(unit);
    EXPECT_EQ(Text(dialog->GetRemainingStrengthLabel()), std::to_string(rest));

    // Tabletop rules: a mark made while bidding is shown again, counted once.
    world.SetDigitalRules(false);
    // The mark is set on the seat's slot before the dialog is built, as a choice made during the
    // bidding would be. One marked unit of strength 2 has to give 2; counting it twice would give
    // 4.
    world.Image(0).GetCorrespondingSlot(unit)->markedWorkers = 1;
    Ptr<ColonisationSacrificeUnitsDialog> again = Open(3);
    EXPECT_EQ(again->GetSacrificedStrength(), 2);
    EXPECT_EQ(Text(again->GetRemainingStrengthLabel()),
              std::to_string(again->GetRemainingStrength() + colony->GetStrength()));
    // Digital rules: the dialog opens empty.
    world.SetDigitalRules(true);
    // Marked again so that there is something to drop: opening under digital rules has to bring
    // the slot's mark back to 0 as well as show no strength.
    world.Image(0).GetCorrespondingSlot(unit)->markedWorkers = 1;
    Ptr<ColonisationSacrificeUnitsDialog> fresh = Open(3);
    EXPECT_EQ(world.Image(0).GetCorrespondingSlot(unit)->markedWorkers, 0);
    EXPECT_EQ(fresh->GetSacrificedStrength(), 0);
}

TEST_F(SacrificeDialog, TheOwnHandOffersDefenceCardsUnlessTheLeaderTakesAny) {
    const struct {
        const char* leader;
        std::vector<std::string> offered;
    } cases[] = {{nullptr, {"BONUS_I"}}, {"TRAVO_VOSKER", {"RAID_I", "BONUS_I"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leader ? c.leader : "no leader");
        // A new world for each case, so that neither the hand nor the leader of one case carries
        // over to the next.
        ColonyDialogWorld fresh;
        fresh.GiveUnits(0, "inf", 1, 1);
        fresh.DealAny(0, "RAID_I");
        fresh.DealAny(0, "BONUS_I");
        if (c.leader)
            fresh.GiveLeader(0, c.leader);
        // The dialog is neither added to the scene nor shown; its hand row is already filled by
        // construction. The expected cards are in the order they were dealt.
        Ptr<ColonisationSacrificeUnitsDialog> dialog(new ColonisationSacrificeUnitsDialog(
            fresh.scene.get(), &fresh.Seat(0), 3, fresh.Colony()));
        EXPECT_EQ(ColonyDialogWorld::Row(dialog->GetMyHand()), c.offered);
    }
}

// A defence card dragged into the sacrifice counts and goes into the event
// after the units.
TEST_F(SacrificeDialog, AChosenCardIsCountedAndSent) {
    VURN::Civil* unit = world.GiveUnits(0, "inf", 1, 2);
    world.DealAny(0, "BONUS_I");
    Ptr<ColonisationSacrificeUnitsDialog> dialog = Open(2);
    dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
    dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
    // Two units of strength 1 already reach the required 2, so the card goes on top of a
    // sufficient sacrifice and is still counted.
    const int units = dialog->GetSacrificedStrength();
    ASSERT_TRUE(world.DragBy(dialog->GetMyHand(), "BONUS_I", 0, -500));
    // The drag marks the card's entry in the seat's rules as used, not just its picture in the
    // dialog.
    EXPECT_TRUE(world.Image(0).militaryHand[0].used);
    EXPECT_EQ(dialog->GetSacrificedStrength(),
              units + VURN::SacrificedCardStrength(VURN::BaseGameEvent::GetMilitaryByID("BONUS_I")));
    VURN::EventSacrificeUnits event;
    dialog->FillEventSacrificeUnits(&event);
    // Both units are of one card, so its identifier appears twice, once per unit. The defence card
    // goes into a list of its own.
    EXPECT_EQ(event.sacrificedCardIDs, (std::vector<Brask::String>{"TEST_inf1", "TEST_inf1"}));
    EXPECT_EQ(event.bonusCardIDs, (std::vector<Brask::String>{"BONUS_I"}));
}

// A unit picked up anywhere in its slot sits centred under the pointer and
// follows it there, however far from the slot's centre it was pressed (the
// drag as the scene hands it to the dialog).
TEST_F(SacrificeDialog, ADraggedUnitFollowsThePointerCentredUnderIt) {
    VURN::Civil* unit = world.GiveUnits(0, "inf", 2, 1);
    Ptr<ColonisationSacrificeUnitsDialog> dialog = Open(2);
    VURN::UnitSlot* slot = dialog->GetRemainingDisplay()->GetSlotByCivil(unit);
    ASSERT_NE(slot, nullptr);
    // Half of a width over 100 is more than 50, so a press 30 to the right of the centre still
    // falls inside the slot.
    ASSERT_GT(slot->GetWidth(), 100);
    const CIwFVec2 centre = slot->GetWorldPosOfCenter2();
    Brask::DragStartGestureEvent start;
    start.x = centre.x + 30;
    start.y = centre.y + 20;
    dialog->ProcessGesture(slot, &start);
    QOR::Component* dragged = world.scene->GetDraggedComponent();
    ASSERT_NE(dragged, nullptr);
    const struct {
        const char* when;
        float dx, dy;
    } steps[] = {{"picked up", 0, 0}, {"moved up", 0, -200}, {"moved aside", -120, -260}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.when);
        Brask::DragMoveGestureEvent move;
        move.x = start.x + step.dx;
        move.y = start.y + step.dy;
        // The first step sends no move: the unit has to be centred by the start of the drag alone.
        if (step.dx != 0 || step.dy != 0)
            dialog->ProcessGesture(slot, &move);
        const CIwFVec2 at = dragged->GetWorldPosOfCenter2();
        // A unit that kept its grip would stay 30 and 20 off the pointer, far beyond the
        // tolerance. In the last step the pointer is at 30 - 120 = -90 and 20 - 260 = -240 from
        // the slot's centre, and the dragged unit's centre has to be there too.
        EXPECT_NEAR(at.x, move.x, 0.01f);
        EXPECT_NEAR(at.y, move.y, 0.01f);
    }
    // Let go where the last move ended, which lies over the sacrificed side; the drop marks one
    // worker in the seat's slot.
    Brask::DragEndGestureEvent end;
    end.x = start.x - 120;
    end.y = start.y - 260;
    dialog->ProcessGesture(slot, &end);
    EXPECT_TRUE(dialog->GetSacrificedDisplay()->HasUnits());
    EXPECT_EQ(world.Image(0).GetCorrespondingSlot(unit)->markedWorkers, 1);
}

// The armies shown are recounted only while this device's seat (or the
// seat it watches) has a tactic; they are formed by the dialog player's.
TEST_F(SacrificeDialog, TheArmiesAreRecountedOnlyWhileThisDevicesSeatHasATactic) {
    // An army of this tactic takes two infantry. The tactic is made outside the loop because the
    // seats' images are given a bare pointer to it.
    Ptr<VURN::Military> tactic(new VURN::Military(*VURNTest::YamlTree(
        "{id: TEST_TACTIC, age: 1, type: T, count: '1', tacticReq: [2, 0, 0], effect: {generic_effects: [3, 1]}}")));
    const struct {
        const char* name;
        bool localHasTactic;
        bool recounted;
    } cases[] = {{"this device's seat has one", true, true}, {"this device's seat has none", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColonyDialogWorld fresh;
        VURN::Civil* unit = fresh.GiveUnits(0, "inf", 1, 4);
        // The dialog's player has the tactic in both cases; what varies is seat 1, which is made
        // this device's seat before the dialog is built.
        fresh.Image(0).tactic = tactic.get();
        fresh.Image(1).tactic = c.localHasTactic ? tactic.get() : nullptr;
        fresh.session->SetThisPlayer(&fresh.Seat(1));
        Ptr<ColonisationSacrificeUnitsDialog> dialog = fresh.Open(Ptr<ColonisationSacrificeUnitsDialog>(
            new ColonisationSacrificeUnitsDialog(fresh.scene.get(), &fresh.Seat(0), 2, fresh.Colony())));
        const VURN::MilitaryArmyVisSlot* armies = dialog->GetSacrificedArmySlot();
        ASSERT_NE(armies, nullptr);
        ASSERT_TRUE(armies->GetVisuals().empty());
        dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
        dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
        // The rules find one army among the marked units in both cases. An empty display in the
        // second case therefore means that the armies were not recounted, not that none could be
        // formed.
        ASSERT_EQ(fresh.Image(0).GetListOfArmiesFromTactic(VURN::UCM_MARKED).size(), 1u);
        EXPECT_EQ(armies->GetVisuals().size(), c.recounted ? 1u : 0u);
    }
}

TEST(ColonisationResult, TheExtraLineOnlyWithAnExtraText) {
    for (const char* extra : {"", "leader line"}) {
        ColonyDialogWorld world;
        VURN::EventSacrificeUnits event(&world.Seat(0), {}, {});
        Ptr<VURN::ColonisationResultDialog> dialog(new VURN::ColonisationResultDialog(
            &event, &world.Seat(0), world.Colony(), 4, Brask::String(extra)));
        EXPECT_TRUE(dialog->Is("BasicInfoDialog"));
        // The label exists exactly when the text is not empty; with an empty text the getter gives
        // null.
        EXPECT_EQ(dialog->GetExtraLabel() != nullptr, *extra != 0) << extra;
        // With or without the extra line, the info text starts to the right of the card's picture.
        EXPECT_GT(dialog->GetInfoLabel()->GetX(), dialog->GetCardImage()->GetRight());
    }
}

} // namespace
} // namespace ColonisationTest
