// Places on the tableau: pictures, tap cuts, type signs, effects, texts
// and which card fits where.
#include <cmath>
#include "TableauWorld.h"

#include "VURNBuildingImageArea.h"
#include "VURNTacticMapObject.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace {

using TableauTest::Ptr;
using TableauTest::TableauWorld;
using VURN::MapObject;

// Looks the place up by the card's definition, so it answers for a place whose card was never
// played, as IRRIGATION in the next test. The pointer is borrowed: the area keeps the place, and
// it must not be used after the world is gone.
MapObject* PlaceOf(TableauWorld& world, const char* id) {
    return world.Area().GetMapObjectByCivil(world.Civ(id)).get();
}

TEST(MapObjectTest, EmptyAndLeaderPlacesShowNoPicture) {
    TableauWorld world;
    MapObject* farm = PlaceOf(world, "IRRIGATION");
    ASSERT_NE(farm, nullptr);
    farm->UpdateImage();
    EXPECT_EQ(farm->GetImage(), nullptr);

    world.Play("MENISTRAL");
    MapObject* leader = world.Area().GetLeaderMapObject().get();
    // The card must be there: an empty place has no picture either, and the null below would then
    // say nothing about leaders.
    ASSERT_NE(leader->GetStoredCard(), nullptr);
    leader->UpdateImage();
    EXPECT_EQ(leader->GetImage(), nullptr);
}

TEST(MapObjectTest, PictureScaleByKind) {
    struct Case {
        const char* id;
        float scale;
    };
    const Case cases[] = {{"AGRICULTURE", 0.72f}, {"BRONZE", 0.72f}, {"PHILOSOPHY", 0.8f}, {"WARRIORS", 0.8f}};
    for (const Case& c : cases) {
        TableauWorld world;
        world.Play(c.id);
        MapObject* place = PlaceOf(world, c.id);
        ASSERT_NE(place->GetImage(), nullptr) << c.id;
        EXPECT_FLOAT_EQ(place->GetImage()->GetScaleX(), c.scale) << c.id;
        EXPECT_TRUE(place->GetImage()->IsVisible()) << "seat 0 is zoomed";
    }
}

TEST(MapObjectTest, TapCutDependsOnNewerTechnology) {
    TableauWorld world;
    world.Play("AGRICULTURE");
    world.Play("IRRIGATION");
    world.Play("MECHANISED_FARMING");
    world.Play("NATURAL_SCIENCE");
    // Farm A with farm I developed; farm I with no farm II; age III building.
    EXPECT_FLOAT_EQ(PlaceOf(world, "AGRICULTURE")->GetTapCut(), 0.5f);
    // MECHANISED_FARMING lies on the tableau too and is a later farm, yet the cut stays 0.4 while
    // the farm before irrigation has 0.5: what counts is the farm of the next age, not any newer
    // one.
    EXPECT_FLOAT_EQ(PlaceOf(world, "IRRIGATION")->GetTapCut(), 0.4f);
    EXPECT_FLOAT_EQ(PlaceOf(world, "MECHANISED_FARMING")->GetTapCut(), 0.4f);
    EXPECT_FLOAT_EQ(PlaceOf(world, "NATURAL_SCIENCE")->GetTapCut(), 0.4f);
    // A unit with a newer unit of any kind; the tactic place by its cavalry.
    world.Play("WARRIORS");
    world.Play("MOUNTED_KNIGHTS");
    EXPECT_FLOAT_EQ(PlaceOf(world, "WARRIORS")->GetTapCut(), 0.65f);
    EXPECT_FLOAT_EQ(world.Area().GetTacticMapObject()->GetTapCut(), 0.6f);
}

TEST(MapObjectTest, AWorkerHidesTheTypeSignDownToOlderTechnologies) {
    TableauWorld world;
    world.Play("AGRICULTURE");
    Ptr<VURN::CivilCard> irrigation = world.Play("IRRIGATION");
    MapObject* older = PlaceOf(world, "AGRICULTURE");
    MapObject* newer = PlaceOf(world, "IRRIGATION");
    ASSERT_NE(newer->GetTypeSign(), nullptr);
    ASSERT_NE(older->GetTypeSign(), nullptr);
    EXPECT_TRUE(newer->GetTypeSign()->IsVisible());
    EXPECT_FALSE(older->GetTypeSign()->IsVisible()) << "not the newest of its type";

    // One worker on the newer card is enough to hide its sign. The older sign was hidden before
    // this step, so the second check below holds that the change does not bring it back.
    world.Area().CreateYellowTokens(irrigation, 1);
    EXPECT_FALSE(newer->GetTypeSign()->IsVisible());
    EXPECT_FALSE(older->GetTypeSign()->IsVisible());
}

TEST(MapObjectTest, DestructionMaterialByAge) {
    struct Case {
        int age;
        const char* material;
    };
    for (const Case& c : {Case{3, "glass"}, Case{0, "wood"}, Case{1, "stone"}, Case{2, "stone"}}) {
        EXPECT_STREQ(MapObject::DestructionMaterial(c.age), c.material);
        EXPECT_GE(MapObject::DestructionLibraryPath(c.age).indexOf(c.material), 0) << c.age;
        EXPECT_GE(MapObject::DestructionEffectName(c.age).indexOf(c.material), 0) << c.age;
    }
}

TEST(MapObjectTest, NoEffectWhileLoadingOrOnUnits) {
    TableauWorld world;
    world.Play("IRRIGATION");
    world.Play("SWORDSMEN");
    world.session->SetIsLoading(true);
    PlaceOf(world, "IRRIGATION")->PlayConstructionParticleEffect();
    // Null here because the session is loading. The same call on the same place at the end of the
    // test makes both particles, which shows that nothing else held the effect back.
    EXPECT_EQ(PlaceOf(world, "IRRIGATION")->GetFrontParticle(), nullptr);
    // Loading must be over before the unit is tried, or its missing effect could come from the
    // loading and not from its being a unit.
    world.session->SetIsLoading(false);
    PlaceOf(world, "SWORDSMEN")->PlayDestructionParticleEffect();
    EXPECT_EQ(PlaceOf(world, "SWORDSMEN")->GetFrontParticle(), nullptr);
    PlaceOf(world, "IRRIGATION")->PlayConstructionParticleEffect();
    EXPECT_NE(PlaceOf(world, "IRRIGATION")->GetFrontParticle(), nullptr);
    EXPECT_NE(PlaceOf(world, "IRRIGATION")->GetBackParticle(), nullptr);
}

TEST(MapObjectTest, TooltipKeysCountTheWorkers) {
    TableauWorld world;
    world.Play("IRRIGATION", 2);
    world.Play("PRINTING_PRESS");
    int n = -1;
    EXPECT_STREQ(PlaceOf(world, "IRRIGATION")->GetCivilTooltipKey(2, n).c_str(), "tooltip_map_farmN");
    EXPECT_EQ(n, 0);
    EXPECT_STREQ(PlaceOf(world, "PRINTING_PRESS")->GetCivilTooltipKey(0, n).c_str(), "tooltip_map_urban0");
    EXPECT_EQ(n, 2);
    EXPECT_STREQ(PlaceOf(world, "IRRIGATION")->GetHotkey().c_str(), "show_buildings");
    EXPECT_STREQ(world.Area().GetColoniesMapObject()->GetHotkey().c_str(), "show_colonies");
    EXPECT_STREQ(world.Area().GetTacticMapObject()->GetHotkey().c_str(), "") << "no tactic held";
}

TEST(MapObjectTest, WhichCardFitsWhichPlace) {
    TableauWorld world;
    VURN::PlayerArea& area = world.Area();
    struct Case {
        const char* id;
        MapObject* place;
    };
    // The places are fetched once, before any card is played. The loop only asks where a card
    // would go and puts none down, so the pointers stay right through all the cases.
    const Case cases[] = {
        {"IRRIGATION", PlaceOf(world, "IRRIGATION")},
        {"CARTOGRAPHY", area.GetSpecTechMapObjects()[VURN::Civil::STT_EXPLORATION].get()},
        {"PYRAMIDS", area.GetUnfinishedWonderMapObject().get()},
        {"MONARCHY", area.GetGovernmentMapObject().get()},
        {"MENISTRAL", area.GetLeaderMapObject().get()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(area.GetCardRightMapObject(world.Card(c.id).get()).get(), c.place) << c.id;
    // A second wonder while one is under construction finds no place of its own.
    world.Play("PYRAMIDS");
    Ptr<VURN::CivilCard> second = world.Card("COLOSSUS");
    EXPECT_FALSE(area.GetUnfinishedWonderMapObject()->HasRightCivilOrMilitary(Ptr<VURN::MyCard>(second.get())));
    // War cards and action cards have no place.
    EXPECT_EQ(area.GetCardRightMapObject(world.MilCard("WAR_OVER_CULTURE").get()), nullptr);
    EXPECT_EQ(area.GetCardRightMapObject(world.Card("RICH_LAND").get()), nullptr);
}

TEST(MapObjectTest, APileKeepsItsTopCardStored) {
    TableauWorld world;
    VURN::MultiMapObject& colonies = *world.Area().GetColoniesMapObject();
    Ptr<VURN::MilitaryCard> first = world.MilCard("FERTILE_TERRITORY_1");
    Ptr<VURN::MilitaryCard> second = world.MilCard("WEALTHY_TERRITORY_1");
    world.Area().AddColony(first.get(), -1);
    world.Area().AddColony(second.get(), -1);
    // The card added first stays the stored one when a second joins the pile. Removing it moves
    // the second up, and removing the last leaves null.
    EXPECT_EQ(colonies.GetStoredCard(), first.get());
    colonies.RemoveCard(first.get());
    EXPECT_EQ(colonies.GetStoredCard(), second.get());
    colonies.RemoveCard(second.get());
    EXPECT_EQ(colonies.GetStoredCard(), nullptr);
}

TEST(MapObjectTest, ControlElementsStackBesideThePlace) {
    TableauWorld world;
    world.Play("IRRIGATION");
    MapObject* place = PlaceOf(world, "IRRIGATION");
    Ptr<QOR::Area> build(new QOR::Area());
    build->SetSize(80, 40);
    Ptr<QOR::Area> upgrade(new QOR::Area());
    upgrade->SetSize(80, 60);
    place->AddControlElement(build.get());
    place->AddControlElement(upgrade.get());
    EXPECT_TRUE(place->IsControlElementOfThis(build.get()));
    EXPECT_EQ(build->GetParent(), place);
    // The step is the height of the element above plus a gap of 10: build is 40 high, so upgrade
    // starts 50 lower. Its own height of 60 plays no part.
    EXPECT_FLOAT_EQ(upgrade->GetY() - build->GetY(), 40 + 10) << "each next one its height + 10 lower";
    place->SetControlElementsVisible(false);
    EXPECT_FALSE(upgrade->IsVisible());
    // Hands the elements over from the place to its card, so their positions now count from the
    // card: the first at 170, the second at 220.
    place->PlaceControlElementsOnCard();
    EXPECT_EQ(build->GetParent(), place->GetStoredCard());
    EXPECT_FLOAT_EQ(build->GetY(), 170);
    EXPECT_FLOAT_EQ(upgrade->GetY(), 170 + 40 + 10);
    place->ClearControlElements();
    EXPECT_EQ(build->GetParent(), nullptr);
    EXPECT_TRUE(place->GetControlElements().empty());

    // A place that shows no building: right of its middle, from mid-height down.
    MapObject* empty = PlaceOf(world, "AGRICULTURE");
    // Guards the case: a place with a picture sets its elements by the buildings shown, and the
    // positions below would not hold.
    ASSERT_EQ(empty->GetImage(), nullptr);
    empty->AddControlElement(build.get());
    empty->AddControlElement(upgrade.get());
    EXPECT_EQ(build->GetParent(), empty);
    // For a place 200 wide and 100 high this is x = 160 for both, y = 50 for build and 100 for
    // upgrade.
    EXPECT_FLOAT_EQ(build->GetX(), empty->GetWidth() * 0.5f + 60);
    EXPECT_FLOAT_EQ(build->GetY(), empty->GetHeight() * 0.5f);
    EXPECT_FLOAT_EQ(upgrade->GetX(), empty->GetWidth() * 0.5f + 60);
    EXPECT_FLOAT_EQ(upgrade->GetY(), empty->GetHeight() * 0.5f + 40 + 10);
}

// "rom://" on the build's rom tree, so that the building pictures load with
// their layers.
struct RomPictures {
    RomPictures() {
        // The file subsystem is started by hand and marked as initialised before the drive is
        // pointed at the tree. The destructor ends it and takes the mark back.
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
    }
    ~RomPictures() {
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    }
};

// The order of the bases matters: RomPictures is built first and destroyed last, so the file
// system is up before the world loads a picture and still up while the world is torn down.
struct PicturedTableau : private RomPictures, public TableauWorld {};

// A destroy button stands on the building it destroys, never beside its
// neighbour (where the place's middle + 60 put the lab's, by the temple):
// the lab and the temple stand side by side, and each button lies on the
// middle of the buildings its picture shows, its own middle on their top
// edge, far nearer to them than to the other's.
TEST(MapObjectTest, AControlElementStandsOnItsOwnBuildingNotBesideTheNext) {
    PicturedTableau world;
    const char* const ids[] = {"PHILOSOPHY", "RELIGION"};
    for (const char* id : ids)
        world.Play(id, 1);
    std::vector<Ptr<QOR::Area>> buttons;
    std::vector<CIwFVec2> tops;
    for (const char* id : ids) {
        MapObject* place = PlaceOf(world, id);
        ASSERT_NE(place, nullptr) << id;
        ASSERT_NE(place->GetImage(), nullptr) << id;
        VURN::BuildingImageArea& picture = *place->GetImage();
        float left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(picture.GetShownBuildingsBox(left, top, right, bottom)) << id << " shows no building";
        // The middle of the buildings' top edge, turned from the picture's coordinates into the
        // world's, where both places can be compared. A box from 20 to 100 across with its top at
        // 30 gives the point (60, 30).
        tops.push_back(picture.GetWorldPosCenter2(CIwFVec2((left + right) * 0.5f, top)));
        Ptr<QOR::Area> button(new QOR::Area());
        button->SetSize(60, 60);
        place->AddControlElement(button.get());
        buttons.push_back(button);
    }
    const float spacing = std::fabs(tops[1].x - tops[0].x);
    ASSERT_GT(spacing, 0.0f);
    for (size_t i = 0; i < 2; ++i) {
        // (30, 30) is the middle of the 60 x 60 button. It is read only after both buttons were
        // added, so a shift caused by the second would show.
        const CIwFVec2 at = buttons[i]->GetWorldPosCenter2(CIwFVec2(30, 30));
        EXPECT_NEAR(at.x, tops[i].x, 0.5f) << ids[i];
        EXPECT_NEAR(at.y, tops[i].y, 0.5f) << ids[i];
        // With the tops at x 100 and 300, a button at 100.3 passes with 0.3 against 199.7; 1 - i
        // picks the other building.
        EXPECT_LT(std::fabs(at.x - tops[i].x), std::fabs(at.x - tops[1 - i].x)) << ids[i];
    }
}

} // namespace
