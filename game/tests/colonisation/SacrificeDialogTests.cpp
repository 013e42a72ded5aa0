// The colony winner's sacrifice dialog: the sacrificed strength against the
// bid, the leader's bought strength, the colony's strength in the kept
// strength, the cards offered by leader, the event it fills; and the result
// dialog's optional extra line.
#include <gtest/gtest.h>

#include "ColonyDialogWorld.h"
#include "VURNColonisationResultDialog.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNGameEventsMilitary.h"
#include "VURNLabel.h"

namespace ColonisationTest {
namespace {

using Brask::Ptr;
using VURN::ColonisationSacrificeUnitsDialog;

class SacrificeDialog : public ::testing::Test {
protected:
    Ptr<ColonisationSacrificeUnitsDialog> Open(int required) {
        return world.Open(Ptr<ColonisationSacrificeUnitsDialog>(new ColonisationSacrificeUnitsDialog(
            world.scene.get(), &world.Seat(0), required, world.Colony())));
    }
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
    world.Tap(*dialog->GetKordaneButton(0));

    dialog->AddColonisingUnitAndCheckAndResolveArmies(two);
    dialog->AddColonisingUnitAndCheckAndResolveArmies(three);
    EXPECT_EQ(Text(dialog->GetSacrificedStrengthLabel()), "5/7");
    EXPECT_FALSE(ConfirmUsable(*dialog));
    world.Tap(*dialog->GetKordaneButton(2));
    EXPECT_EQ(Text(dialog->GetSacrificedStrengthLabel()), "7/7");
    EXPECT_TRUE(ConfirmUsable(*dialog));

    VURN::EventSacrificeUnits event;
    dialog->FillEventSacrificeUnits(&event);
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
    ASSERT_GT(colony->GetStrength(), 0);
    Ptr<ColonisationSacrificeUnitsDialog> dialog = Open(3);
    const int rest = dialog->GetRemainingStrength();
    EXPECT_EQ(Text(dialog->GetRemainingStrengthLabel()), std::to_string(rest));
    dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
    const int kept = dialog->GetRemainingStrength() + colony->GetStrength();
    EXPECT_EQ(Text(dialog->GetRemainingStrengthLabel()), std::to_string(kept));
    dialog->RemoveColonisingUnitAndCheckAndResolveArmies(unit);
    EXPECT_EQ(Text(dialog->GetRemainingStrengthLabel()), std::to_string(rest));

    // Tabletop rules: a mark made while bidding is shown again, counted once.
    world.SetDigitalRules(false);
    world.Image(0).GetCorrespondingSlot(unit)->markedWorkers = 1;
    Ptr<ColonisationSacrificeUnitsDialog> again = Open(3);
    EXPECT_EQ(again->GetSacrificedStrength(), 2);
    EXPECT_EQ(Text(again->GetRemainingStrengthLabel()),
              std::to_string(again->GetRemainingStrength() + colony->GetStrength()));
    // Digital rules: the dialog opens empty.
    world.SetDigitalRules(true);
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
        ColonyDialogWorld fresh;
        fresh.GiveUnits(0, "inf", 1, 1);
        fresh.DealAny(0, "RAID_I");
        fresh.DealAny(0, "BONUS_I");
        if (c.leader)
            fresh.GiveLeader(0, c.leader);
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
    const int units = dialog->GetSacrificedStrength();
    ASSERT_TRUE(world.DragBy(dialog->GetMyHand(), "BONUS_I", 0, -500));
    EXPECT_TRUE(world.Image(0).militaryHand[0].used);
    EXPECT_EQ(dialog->GetSacrificedStrength(),
              units + VURN::SacrificedCardStrength(VURN::BaseGameEvent::GetMilitaryByID("BONUS_I")));
    VURN::EventSacrificeUnits event;
    dialog->FillEventSacrificeUnits(&event);
    EXPECT_EQ(event.sacrificedCardIDs, (std::vector<Brask::String>{"TEST_inf1", "TEST_inf1"}));
    EXPECT_EQ(event.bonusCardIDs, (std::vector<Brask::String>{"BONUS_I"}));
}

TEST(ColonisationResult, TheExtraLineOnlyWithAnExtraText) {
    for (const char* extra : {"", "leader line"}) {
        ColonyDialogWorld world;
        VURN::EventSacrificeUnits event(&world.Seat(0), {}, {});
        Ptr<VURN::ColonisationResultDialog> dialog(new VURN::ColonisationResultDialog(
            &event, &world.Seat(0), world.Colony(), 4, Brask::String(extra)));
        EXPECT_TRUE(dialog->Is("BasicInfoDialog"));
        EXPECT_EQ(dialog->GetExtraLabel() != nullptr, *extra != 0) << extra;
        EXPECT_GT(dialog->GetInfoLabel()->GetX(), dialog->GetCardImage()->GetRight());
    }
}

} // namespace
} // namespace ColonisationTest
