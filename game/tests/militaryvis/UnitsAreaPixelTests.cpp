// A player's units drawn for real, loaded from the tableau of the shipped
// catalogue: by age rows (units_age_rows.png) and in one row
// (units_single_row.png). Every slot that holds units shows its building
// picture with its figures and its strength markers.
#include "VisPixels.h"

#include "VURNBuildingImageArea.h"
#include "VURNCivilCard.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNTechSlot.h"
#include "VURNUnitSlot.h"

using Brask::Ptr;
using MilitaryVisTest::VisPixels;
using ScenePixels::Pixel;

namespace {

class UnitsPixels : public VisPixels {
protected:
    // The unit card on seat 0's tableau with as many units, in the rules too.
    void Muster(const char* id, int units) {
        VURN::Civil* civil = world->loader->TouchCertainCivil(id);
        ASSERT_NE(civil, nullptr) << id;
        VURN::TechSlot& slot = world->Image(0).GetSlot(civil->GetTechType(), civil->GetAge());
        slot.civil = civil;
        slot.developed = true;
        slot.workers = (int8_t)units;
        Ptr<VURN::CivilCard> card(new VURN::CivilCard(civil));
        VURN::PlayerArea& tableau = *world->Seat(0).GetPlayerArea();
        tableau.DoAddCivilCard(card);
        tableau.CreateYellowTokens(card, units);
    }
    // The display on a light panel in the middle of the board.
    Ptr<VURN::PlayerMilitaryVis> Shown(VURN::UnitAreaArrangeType type) {
        Ptr<QOR::Area> panel(QOR::Area::CreateColor(222, 210, 180, 255));
        panel->SetSize(1800, 900);
        world->scene->GetRootArea()->Add(Ptr<QOR::Component>(panel.get()), 124, 318);
        Ptr<VURN::PlayerMilitaryVis> display(new VURN::PlayerMilitaryVis(1700, 700, type));
        panel->Add(Ptr<QOR::Component>(display.get()), 50, 100);
        display->LoadFromPlayer(&world->Seat(0));
        return display;
    }
    // Each slot with units is drawn over the panel: its picture and its
    // first strength marker.
    void ExpectSlotsDrawn(VURN::PlayerMilitaryVis& display, size_t slots) {
        const Pixel panel = ScenePixels::At(124 + 10, 318 + 10);
        size_t drawn = 0;
        for (auto& byType : display.GetUnitSlots())
            for (auto& entry : byType.second) {
                VURN::UnitSlot* slot = entry.second.get();
                if (!slot || !slot->HasUnits())
                    continue;
                ++drawn;
                SCOPED_TRACE(slot->GetCivil()->GetIdentifier().c_str());
                EXPECT_GT(Distance(Centre(*slot->GetBuildingImage()), panel), 40)
                    << Rgb(Centre(*slot->GetBuildingImage()));
                ASSERT_FALSE(slot->GetStrengthMarkers().empty());
                EXPECT_GT(Distance(Centre(*slot->GetStrengthMarkers().front()), panel), 40);
            }
        EXPECT_EQ(drawn, slots);
    }
};

TEST_F(UnitsPixels, ByAgeRowsEveryUnitCardWithUnitsStandsInItsAgesRow) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Muster("SWORDSMEN", 2);
    Muster("MOUNTED_KNIGHTS", 1);
    Muster("FIELD_GUNS", 3);
    Muster("AIR_FORCES", 1);
    Ptr<VURN::PlayerMilitaryVis> display = Shown(VURN::UAATAgeRows);
    DrawAndSave("units_age_rows.png");
    // The warriors of the start and the four cards mustered.
    ExpectSlotsDrawn(*display, 5);
}

TEST_F(UnitsPixels, InOneRowTheSlotsWithUnitsStandSideBySide) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Muster("SWORDSMEN", 2);
    Muster("DRAGOONS", 1);
    Ptr<VURN::PlayerMilitaryVis> display = Shown(VURN::UAATSingleRow);
    DrawAndSave("units_single_row.png");
    ExpectSlotsDrawn(*display, 3);
}

} // namespace
