// A player's military display: unit slots laid out in one row or by age
// rows, units put in and taken out, and the strength markers of a slot,
// on the shipped catalogue's unit cards; loaded from the units standing on
// a player's tableau.
#include <gtest/gtest.h>

#include "MilitaryFixture.h"
#include "TableauWorld.h"
#include "VURNCivil.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNUnitSlot.h"

#include <algorithm>
#include <vector>

using Brask::Ptr;
using VURN::PlayerMilitaryVis;
using VURN::UnitSlot;

namespace {

// Builds a military display from catalogue unit cards and compares its slots' geometry, visibility
// and contents with numbers worked out by hand. The tests on this fixture fill the display unit by
// unit through PutUnitToCorrectSlot, while the UnitsFromTableau tests fill it in one go with
// LoadFromPlayer. Both then look slots up by card and take units out to see how the layout reacts.
// A slot's X and Y are its centre, so edges are reckoned as centre plus or minus half the size.
class UnitsAreaTest : public MilitaryTest::Fixture {
protected:
    // A display whose units area is `width` x `height`, with one unit of each card.
    Ptr<PlayerMilitaryVis> Display(VURN::UnitAreaArrangeType type, std::initializer_list<const char*> units,
                                   float width = 600, float height = 300) {
        // The display is 400 wider than the units area asked for, and the area gets its size
        // before the first unit goes in, so the expected numbers depend on `width` and `height`
        // alone.
        Ptr<PlayerMilitaryVis> display(new PlayerMilitaryVis(width + 400, height, type));
        display->GetUnitsArea()->SetSize(width, height);
        // A card listed twice gives two units in one slot, not two slots.
        for (const char* id : units)
            display->PutUnitToCorrectSlot(Civ(id));
        return display;
    }
    // The slot belongs to the display, so keep the display's Ptr alive while using it. A card that
    // has no slot gives null.
    UnitSlot* Slot(PlayerMilitaryVis& display, const char* id) { return display.GetSlotByCivil(Civ(id)); }
};

TEST_F(UnitsAreaTest, OneRowSharesTheWidthOnlyWhenTwoHundredEachDoesNotFit) {
    struct Case {
        std::vector<const char*> units;
        float width;
        std::vector<float> centres;
    } cases[] = {
        {{"SWORDSMEN", "MUSKET_INFANTRY", "MOUNTED_KNIGHTS", "DRAGOONS", "FIELD_GUNS"}, 120, {60, 180, 300, 420, 540}},
        {{"SWORDSMEN", "DRAGOONS"}, 200, {100, 300}},
    };
    // Five slots at 200 each would need 1000 of the 600 available, so each gets 600 / 5 = 120 and
    // the centres run 60, 180, and so on. Two slots need only 400, so they keep 200 each and the
    // right third of the row stays empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units.size());
        // Starts empty because the helper takes an initializer_list, which cannot be made from the
        // case's vector; the loop below puts the units in instead.
        Ptr<PlayerMilitaryVis> display = Display(VURN::UAATSingleRow, {});
        for (const char* id : c.units)
            display->PutUnitToCorrectSlot(Civ(id));
        // centres[i] belongs to units[i], so each case lists its units from left to right.
        for (size_t i = 0; i < c.units.size(); ++i) {
            UnitSlot* slot = Slot(*display, c.units[i]);
            ASSERT_NE(slot, nullptr) << c.units[i];
            EXPECT_FLOAT_EQ(slot->GetWidth(), c.width) << c.units[i];
            EXPECT_FLOAT_EQ(slot->GetX(), c.centres[i]) << c.units[i];
            // With the height below, the slot reaches the area's bottom edge: the centre is at 177
            // and half the height is 123, which gives 300. The top 54 stay free.
            EXPECT_FLOAT_EQ(slot->GetY(), 0.59f * 300);
            EXPECT_FLOAT_EQ(slot->GetHeight(), 0.82f * 300);
        }
    }
}

TEST_F(UnitsAreaTest, TakingTheLastUnitHidesTheSlotAndTheOthersCloseUp) {
    // Three slots at 200 each just fill the 600, with centres at 100, 300 and 500.
    Ptr<PlayerMilitaryVis> display = Display(VURN::UAATSingleRow, {"SWORDSMEN", "MOUNTED_KNIGHTS", "FIELD_GUNS"});
    UnitSlot* knights = Slot(*display, "MOUNTED_KNIGHTS");
    knights->TakeUnit();
    // In a single row an emptied slot disappears, unlike in age rows, where it stays visible.
    EXPECT_FALSE(knights->IsVisible());
    // The field guns move from 500 to 300, the place the knights had.
    EXPECT_FLOAT_EQ(Slot(*display, "FIELD_GUNS")->GetX(), 300);
    EXPECT_EQ(display->GetFirstUnit(), Civ("SWORDSMEN"));
    Slot(*display, "SWORDSMEN")->TakeUnit();
    Slot(*display, "FIELD_GUNS")->TakeUnit();
    // Slots without units are still in the display here, so HasUnits has to go by the units and
    // not by the number of slots.
    EXPECT_FALSE(display->HasUnits());
    EXPECT_EQ(display->GetFirstUnit(), nullptr);
    // The slots stay: a unit put back finds its old slot.
    display->PutUnitToCorrectSlot(Civ("MOUNTED_KNIGHTS"));
    // Compares pointers, so a newly made slot for the same card would fail here.
    EXPECT_EQ(Slot(*display, "MOUNTED_KNIGHTS"), knights);
    EXPECT_TRUE(knights->IsVisible());
}

TEST_F(UnitsAreaTest, AgeRowsStackTheNewestAgeOnTopAndTheOldestOnTheBottomEdge) {
    const float W = 600, H = 300;
    // Rows overlap, so their heights add up to more than the area. With two ages the upper row
    // takes 1 / 1.72 and the lower one 1.2 / 1.72 of the height: on 300 that is 0 to about 174 and
    // about 91 to 300. With four ages the top row ends at about 76 and the bottom row starts at
    // about 148. Infantry lies against the right edge: 0.667 wide and centred at 0.6665, it ends
    // at 1.
    struct Case {
        const char* what;
        std::vector<const char*> units;
        const char* id;
        float width, centreX, top, bottom; // fractions of W and H
    } cases[] = {
        {"ages A and I: cavalry of I", {"WARRIORS", "MOUNTED_KNIGHTS"}, "MOUNTED_KNIGHTS", 0.5f, 0.25f, 0, 1 / 1.72f},
        {"ages A and I: infantry of A", {"WARRIORS", "MOUNTED_KNIGHTS"}, "WARRIORS", 0.667f, 1 - 0.3335f,
         0.52f / 1.72f, 1},
        {"one age fills the height", {"SWORDSMEN"}, "SWORDSMEN", 0.5f, 0.75f, 0, 1},
        {"four ages: air force of III", {"WARRIORS", "SWORDSMEN", "DRAGOONS", "AIR_FORCES"}, "AIR_FORCES", 0.25f,
         0.125f, 0, 0.6f / 2.37f},
        {"four ages: infantry of A", {"WARRIORS", "SWORDSMEN", "DRAGOONS", "AIR_FORCES"}, "WARRIORS", 0.667f,
         1 - 0.3335f, 1 - 1.2f / 2.37f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ptr<PlayerMilitaryVis> display = Display(VURN::UAATAgeRows, {}, W, H);
        for (const char* id : c.units)
            display->PutUnitToCorrectSlot(Civ(id));
        UnitSlot* slot = Slot(*display, c.id);
        ASSERT_NE(slot, nullptr);
        EXPECT_NEAR(slot->GetWidth(), c.width * W, 0.01f);
        EXPECT_NEAR(slot->GetX(), c.centreX * W, 0.01f);
        // Y is the centre, so half the height is taken off for the top edge and added for the
        // bottom edge. The tolerance absorbs float rounding in the divided fractions.
        EXPECT_NEAR(slot->GetY() - slot->GetHeight() / 2, c.top * H, 0.01f);
        EXPECT_NEAR(slot->GetY() + slot->GetHeight() / 2, c.bottom * H, 0.01f);
    }
    // Emptied by the player, a slot keeps its place and the rows stay.
    Ptr<PlayerMilitaryVis> display = Display(VURN::UAATAgeRows, {"WARRIORS", "MOUNTED_KNIGHTS"}, W, H);
    UnitSlot* warriors = Slot(*display, "WARRIORS");
    // Remembered before the unit goes, as this layout must not close up the way a single row does.
    const float x = warriors->GetX(), y = warriors->GetY();
    warriors->TakeUnit();
    EXPECT_FLOAT_EQ(warriors->GetX(), x);
    EXPECT_FLOAT_EQ(warriors->GetY(), y);
    EXPECT_TRUE(warriors->IsVisible());
    // front() is valid on the emptied slot because taking a unit hides its marker and leaves it in
    // the list.
    EXPECT_FALSE(warriors->GetStrengthMarkers().front()->IsVisible());
}

TEST_F(UnitsAreaTest, StrengthMarkersRunDiagonallyOnePerUnit) {
    Ptr<PlayerMilitaryVis> display = Display(VURN::UAATSingleRow, {"SWORDSMEN", "SWORDSMEN", "SWORDSMEN"});
    UnitSlot* slot = Slot(*display, "SWORDSMEN");
    ASSERT_EQ(slot->GetUnitsCount(), 3);
    // GetStrength is the strength of one unit however many stand in the slot; the sum over all
    // three comes from the call below.
    EXPECT_EQ(slot->GetStrength(), Civ("SWORDSMEN")->GetStrength());
    EXPECT_EQ(slot->CountStrengthAsSummOfStrengths(), 3 * Civ("SWORDSMEN")->GetStrength());
    // The marker positions expected below are worked out from the holder's size.
    const float w = slot->GetStrengthHolder()->GetWidth(), h = slot->GetStrengthHolder()->GetHeight();
    slot->TakeUnit();
    const auto& markers = slot->GetStrengthMarkers();
    // Still three after one unit has left: the list keeps its length and the spare marker is
    // hidden, so count visible markers, not entries, to learn the number of units.
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_FLOAT_EQ(markers[0]->GetX(), 0);
    // The visible markers are spread from one end of the diagonal to the other. With two left, the
    // first is at 0 and the second at the far end, w - 196 and h - 206.
    EXPECT_FLOAT_EQ(markers[1]->GetX(), w - 196);
    EXPECT_FLOAT_EQ(markers[1]->GetY(), h - 206);
    EXPECT_FALSE(markers[2]->IsVisible());
    slot->TakeUnit();
    // A single marker has no second one to spread towards, so it stands halfway between the two
    // ends.
    EXPECT_FLOAT_EQ(markers[0]->GetX(), 0.5f * (w - 196));
    EXPECT_FLOAT_EQ(markers[0]->GetY(), 0.5f * (h - 206));
    EXPECT_FALSE(markers[1]->IsVisible());
    // A cleared slot holds nothing.
    slot->SetCivilCard(nullptr);
    EXPECT_EQ(slot->GetCivil(), nullptr);
    EXPECT_FALSE(slot->HasUnits());
    // Clearing the card empties the marker list, whereas TakeUnit only hides entries.
    EXPECT_TRUE(slot->GetStrengthMarkers().empty());
}

// The markers lie on one another: only the top one (the last) shows its
// number, whichever it is after a unit leaves.
TEST_F(UnitsAreaTest, OnlyTheTopStrengthMarkerShowsItsNumber) {
    Ptr<PlayerMilitaryVis> display = Display(VURN::UAATAgeRows, {"SWORDSMEN", "SWORDSMEN", "SWORDSMEN"});
    UnitSlot* slot = Slot(*display, "SWORDSMEN");
    const auto& markers = slot->GetStrengthMarkers();
    // `units` has to match what the slot holds: three at first, then two after the TakeUnit that
    // ends the first pass.
    for (int units : {3, 2}) {
        SCOPED_TRACE(units);
        for (int i = 0; i < units; ++i) {
            // Without a child the loop below would check nothing and pass.
            ASSERT_FALSE(markers[(size_t)i]->GetChildren().empty());
            // With three units only marker 2 shows its digits. After one leaves, marker 1 has
            // become the top one and must show digits it hid before.
            for (const auto& digit : markers[(size_t)i]->GetChildren())
                EXPECT_EQ(digit->IsVisible(), i == units - 1) << i;
        }
        slot->TakeUnit();
    }
}

// Loaded from a tableau: one slot per unit card standing there with units,
// holding as many units as the card has workers on it.
Ptr<PlayerMilitaryVis> LoadedFrom(VURN::Player* player, VURN::UnitAreaArrangeType type) {
    Ptr<PlayerMilitaryVis> display(new PlayerMilitaryVis(1400, 400, type));
    display->LoadFromPlayer(player);
    return display;
}

// The units area's children that are slots, in child order.
std::vector<UnitSlot*> SlotChildren(PlayerMilitaryVis& display) {
    // The area may hold other children too, so the cast picks out the slots. The pointers are
    // borrowed from the tree and last only as long as the slots do.
    std::vector<UnitSlot*> out;
    for (const auto& child : display.GetUnitsArea()->GetChildren())
        if (auto* slot = dynamic_cast<UnitSlot*>(child.get()))
            out.push_back(slot);
    return out;
}

int VisibleMarkers(const UnitSlot& slot) {
    const auto& markers = slot.GetStrengthMarkers();
    // Hidden markers can remain in the list, so its size would not give the number of units.
    return (int)std::count_if(markers.begin(), markers.end(), [](const Ptr<QOR::Area>& m) { return m->IsVisible(); });
}

TEST(UnitsFromTableau, EachUnitCardWithUnitsGetsASlotWithItsUnitsNewestAgeFirstInTheTree) {
    for (VURN::UnitAreaArrangeType type : {VURN::UAATAgeRows, VURN::UAATSingleRow}) {
        SCOPED_TRACE(type);
        // Declared ahead of the display, so the display is destroyed first, while the player it
        // was loaded from still exists.
        TableauTest::TableauWorld world;
        world.Play("WARRIORS", 2);
        world.Play("SWORDSMEN", 1);
        world.Play("MOUNTED_KNIGHTS", 3);
        // On the tableau but with no workers, to show that a card alone makes no slot.
        world.Play("DRAGOONS", 0);
        Ptr<PlayerMilitaryVis> display = LoadedFrom(world.players[0].get(), type);
        EXPECT_EQ(display->GetPlayer(), world.players[0].get());
        const struct {
            const char* id;
            int units;
        } expected[] = {{"WARRIORS", 2}, {"SWORDSMEN", 1}, {"MOUNTED_KNIGHTS", 3}};
        for (const auto& e : expected) {
            UnitSlot* slot = display->GetSlotByCivil(world.Civ(e.id));
            ASSERT_NE(slot, nullptr) << e.id;
            EXPECT_EQ(slot->GetCivil(), world.Civ(e.id));
            EXPECT_EQ(slot->GetUnitsCount(), e.units) << e.id;
            EXPECT_EQ(slot->militaryVis, display.get());
            EXPECT_TRUE(slot->IsVisible()) << e.id;
            EXPECT_EQ(VisibleMarkers(*slot), e.units) << e.id;
            // The slot counts on a copy: the tableau's card keeps its workers.
            EXPECT_EQ(world.Area().GetCardByCivil(world.Civ(e.id))->GetYellowTokensCount(), e.units) << e.id;
        }
        EXPECT_EQ(display->GetSlotByCivil(world.Civ("DRAGOONS")), nullptr) << "no units, no slot";
        // Age I in the tree first, age A after it (drawn over it); types
        // ascending within an age.
        const std::vector<UnitSlot*> children = SlotChildren(*display);
        ASSERT_EQ(children.size(), 3u);
        // Swordsmen and knights are both of age I, so their types decide between them. The
        // warriors come last here yet first in GetFirstUnit below: child order and map order are
        // two different orders.
        EXPECT_EQ(children[0]->GetCivil(), world.Civ("SWORDSMEN"));
        EXPECT_EQ(children[1]->GetCivil(), world.Civ("MOUNTED_KNIGHTS"));
        EXPECT_EQ(children[2]->GetCivil(), world.Civ("WARRIORS"));
        EXPECT_EQ(display->GetFirstUnit(), world.Civ("WARRIORS")) << "infantry of age A leads the map";
    }
}

TEST(UnitsFromTableau, AUnitTypeWithoutUnitsIsClearedOnTheNextLoadAndKeepsItsPlace) {
    for (VURN::UnitAreaArrangeType type : {VURN::UAATSingleRow, VURN::UAATAgeRows}) {
        SCOPED_TRACE(type);
        TableauTest::TableauWorld world;
        world.Play("WARRIORS", 1);
        // The card itself is kept, so that its workers can be taken off between the two loads.
        Ptr<VURN::CivilCard> swordsmen = world.Play("SWORDSMEN", 2);
        Ptr<PlayerMilitaryVis> display = LoadedFrom(world.players[0].get(), type);
        UnitSlot* slot = display->GetSlotByCivil(world.Civ("SWORDSMEN"));
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->GetBuildingImage()->IsVisible());
        // The swordsmen are disbanded: their card keeps no worker.
        while (swordsmen->GetYellowTokensCount() > 0)
            swordsmen->TakeYellowToken();
        // Loads again into the same display, which must update the slots it already has.
        display->LoadFromPlayer(world.players[0].get());
        // The slot is still found by its card although its own GetCivil is null, so the map's key
        // does not depend on what the slot holds.
        EXPECT_EQ(display->GetSlotByCivil(world.Civ("SWORDSMEN")), slot) << "the slot stays in the map";
        EXPECT_EQ(slot->GetCivil(), nullptr);
        EXPECT_FALSE(slot->HasUnits());
        EXPECT_TRUE(slot->GetStrengthMarkers().empty());
        EXPECT_FALSE(slot->GetBuildingImage()->IsVisible()) << "it shows nothing";
        EXPECT_EQ(slot->GetParent(), display->GetUnitsArea()) << "and keeps its place in the tree";
        EXPECT_EQ(display->GetFirstUnit(), world.Civ("WARRIORS"));
        UnitSlot* warriors = display->GetSlotByCivil(world.Civ("WARRIORS"));
        ASSERT_NE(warriors, nullptr);
        EXPECT_EQ(warriors->GetUnitsCount(), 1);
        if (type == VURN::UAATSingleRow) {
            EXPECT_FALSE(slot->IsVisible());
            // 100 is the centre of a slot 200 wide at the left edge, so the cleared slot takes no
            // room in the row.
            EXPECT_FLOAT_EQ(warriors->GetX(), 100) << "the warriors alone at the start of the row";
        } else {
            // One age left: its row fills the area's height.
            EXPECT_NEAR(warriors->GetY() - warriors->GetHeight() / 2, 0, 0.01f);
            // A slot cleared by loading no longer counts as an age, so the warriors' row runs from
            // 0 to the full height. A slot emptied with TakeUnit keeps its row.
            EXPECT_NEAR(warriors->GetY() + warriors->GetHeight() / 2, display->GetUnitsArea()->GetHeight(), 0.01f);
        }
    }
}

} // namespace
