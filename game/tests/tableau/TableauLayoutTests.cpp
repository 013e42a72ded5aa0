// The tableau's structure and layout: places made from the catalogue,
// columns, the fitting of the landscape, the wonder row and the skies.
#include "TableauWorld.h"

#include <cmath>

namespace {

using TableauTest::Options;
using TableauTest::Ptr;
using TableauTest::TableauWorld;
using VURN::MapObject;

// The catalogue alone makes these places: no card is played here, so a place can be looked up
// before its technology comes into the game.
TEST(TableauLayoutTest, EveryTechnologyHasItsEmptyPlaceInCreationOrder) {
    TableauWorld world;
    VURN::PlayerArea& area = world.Area();
    const auto& places = area.GetMapObjects();
    // Technology places of age III first, then the fixed places, colonies last.
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front()->GetCivil()->GetAge(), 3);
    EXPECT_EQ(places.back().get(), area.GetColoniesMapObject().get());
    // Counted from the end, so the check holds however many technology places the catalogue makes;
    // the tactic's place comes right before the colonies'.
    EXPECT_EQ(places[places.size() - 2].get(), area.GetTacticMapObject().get());
    EXPECT_EQ(area.GetSpecTechMapObjects().size(), 4u);
    for (const auto& place : area.GetProductionMapObjects()) {
        // A place exists without a card, and its parent is the layer of its own age. Later tests
        // find a place through its civil, whichever layer it hangs in.
        EXPECT_EQ(place->GetStoredCard(), nullptr);
        EXPECT_EQ(place->GetParent(), area.GetContainerByAge(place->GetCivil()->GetAge()));
    }
    // Before anything is played the list of urban types holds just these two. A further type joins
    // it when a card of it is played, which is what moves columns in the next test.
    EXPECT_EQ(area.GetBuildingTypes(), (std::vector<int32_t>{VURN::Civil::TT_LAB, VURN::Civil::TT_TEMPLE}));
    // Without the landscape file the seven layers still stand.
    for (int n = 0; n <= 6; ++n)
        EXPECT_NE(area.GetContainerByAge(n), nullptr) << n;
    EXPECT_NE(area.GetChildrenByName("_banksUnitsBuildings"), nullptr);
}

// Military units take columns 0 to 3, farms 4 and mines 5, and the urban types follow in the order
// of GetBuildingTypes: lab 6, temple 7. A type not yet on the tableau is given the next free
// column, here 8, and a card that has no column gives -1.
TEST(TableauLayoutTest, ColumnsOfBuildingsAndUnits) {
    TableauWorld world;
    VURN::PlayerArea& area = world.Area();
    struct Case {
        const char* id;
        int column;
    };
    const Case cases[] = {{"AIR_FORCES", 0}, {"FIELD_GUNS", 1}, {"MOUNTED_KNIGHTS", 2}, {"SWORDSMEN", 3},
                          {"IRRIGATION", 4}, {"IRON", 5},       {"NATURAL_SCIENCE", 6}, {"ORGANISED_FAITH", 7},
                          {"PRINTING_PRESS", 8}, {"CARTOGRAPHY", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(area.GetBuildingIndex(world.Civ(c.id)), c.column) << c.id;
    // The played type takes column 8 for itself, so PRINTING_PRESS, still unplayed, moves on to 9.
    // A column asked for before a card was played must therefore not be kept.
    world.Play("STAGECRAFT");
    EXPECT_EQ(area.GetBuildingIndex(world.Civ("STAGECRAFT")), 8);
    EXPECT_EQ(area.GetBuildingIndex(world.Civ("PRINTING_PRESS")), 9);
}

// With no card played the content still spans at least 210 to 1200, so an empty tableau has a
// sensible range to scale by. The surfaces are 4 : 3 and 16 : 9, which have different smallest
// zooms, 1.01 and 1.07.
TEST(TableauLayoutTest, StartOfTheGameFitsTheAgeARange) {
    for (SceneTest::Surface surface : {SceneTest::Surface{2048, 1536}, SceneTest::Surface{2048, 1152}}) {
        Options options;
        options.surface = surface;
        TableauWorld world(options);
        VURN::PlayerArea& area = world.Area();
        area.RecalculateMapZoom(false);
        EXPECT_LE(area.GetContentLeft(), 210);
        EXPECT_GE(area.GetContentRight(), 1200);
        const bool wide = world.game->IsWideScreen();
        EXPECT_GE(area.GetMapZoom(), wide ? 1.07f : 1.01f) << surface.height;
        // However wide the content, the scale keeps its floor.
        area.ScaleAreaByMaxWidth(0, 100000, false);
        EXPECT_FLOAT_EQ(area.GetMapZoom(), wide ? 1.07f : 1.01f);
        EXPECT_FALSE(std::isnan(area.GetY()));
    }
}

// On a canvas taller than 4 : 3 the tableau grows as at 4 : 3: scaled by the
// screen's ratio as well, it would run off the right edge of the window.
TEST(TableauLayoutTest, ACanvasTallerThanFourByThreeKeepsTheTableauWithinItsWidth) {
    for (SceneTest::Surface surface : {SceneTest::Surface{2048, 1536}, SceneTest::Surface{2048, 2048}}) {
        SCOPED_TRACE(surface.height);
        Options options;
        options.surface = surface;
        TableauWorld world(options);
        // The ratio is the height over 1536: 1 for the first surface, about 1.333 for the second.
        // Were it 1 for both, the checks below would not tell the two ways of scaling apart.
        ASSERT_FLOAT_EQ(world.game->GetScreenRatio(), surface.height / 1536.0f);
        VURN::PlayerArea& area = world.Area();
        for (const char* id : {"AGRICULTURE", "BRONZE", "PHILOSOPHY", "RELIGION", "WARRIORS"})
            world.Play(id);
        area.RecalculateMapZoom(false);
        EXPECT_FLOAT_EQ(area.GetScaleX(), area.GetMapZoom()) << "no larger than at 4 : 3";
        // Content is measured in the tableau's own units, so it is scaled before the tableau's x
        // is added. With x at 0, a content edge of 1200 and a scale of 1.01 it ends at 1212, well
        // inside 2048.
        const float rightEdge = area.GetX() + area.GetContentRight() * area.GetScaleX();
        EXPECT_LE(rightEdge, (float)surface.width);
        // Without a lower bound a tableau shrunk to almost nothing would pass as well; it has to
        // reach past 1024.
        EXPECT_GT(rightEdge, surface.width * 0.5f);
    }
}

TEST(TableauLayoutTest, ATempleCountsAQuarterOfItsWidth) {
    TableauWorld world;
    VURN::PlayerArea& area = world.Area();
    world.Play("RELIGION");
    MapObject* temple = area.GetMapObjectByCivil(world.Civ("RELIGION")).get();
    // The temple's drawn width is cut to 0.8 and then to a quarter, so a fifth of it counts. A
    // temple 400 wide at scale 1 reaches 80 beyond its x.
    const float reach = temple->GetX() + temple->GetWidth() * temple->GetScaleX() * 0.8f / 4;
    // The content never ends left of 1200, so the temple's reach matters only where it goes beyond
    // that.
    EXPECT_FLOAT_EQ(area.GetContentRight(), std::max(1200.0f, reach));
}

TEST(TableauLayoutTest, LayersMoveApartInDepth) {
    TableauWorld world;
    // A landscape whose layers stand at their own depths.
    Ptr<VURN::PlayerArea> area(new VURN::PlayerArea(world.players[0].get()));
    // Layer 0 lies lowest on the screen, in front, and layer 5 highest, at the back. As a layer's
    // height is 1536 less its depth, they end at the same bottom edge: layer 0 is 636 tall, layer
    // 5 is 1436.
    const float depth[6] = {900, 700, 500, 300, 250, 100};
    for (int n = 0; n < 6; ++n) {
        Ptr<QOR::Area> layer(new QOR::Area());
        layer->SetSize(2600, 1536 - depth[n]);
        // The number in the name is the age the layer is looked up by further down.
        layer->SetName(Brask::String::Format("%d", n));
        area->AddArea(layer.get(), 0, depth[n]);
    }
    Ptr<QOR::Component> layerOfCards(new QOR::Component());
    Ptr<QOR::Area> panel(new QOR::Area());
    Ptr<QOR::Area> screen(new QOR::Area());
    area->CreateComponents(layerOfCards.get(), panel.get(), screen.get());
    // The layers are added before CreateComponents, and this shows that it took the given depth as
    // the layer's resting y, from which the zoomed places below are worked out.
    ASSERT_FLOAT_EQ(area->GetLayerY(0), 900);
    area->ScaleAreaByMaxWidth(0, 1000, false);
    const float v = area->GetMapZoom();
    // At a zoom of 1 the sky would not move and the other layers would rest at their depths, so
    // the formulas below need a zoom clearly above it.
    ASSERT_GT(v, 1.01f);
    const float sky = area->GetContainerByAge(6)->GetHeight();
    // The sky rises by a quarter of the height the zoom adds. At a zoom of 1.2 and a height of
    // 1000 that is 0.2 * 1000 * 0.25, so y is -50.
    EXPECT_FLOAT_EQ(area->GetContainerByAge(6)->GetY(), (v - 1) * sky * -0.25f);
    // Dividing by the zoom cancels the scaling of the whole tableau: at 1.2 the layer goes to 750,
    // and 750 * 1.2 is 900 again. The front and back edges thus hold still while the layers
    // between them shift.
    EXPECT_FLOAT_EQ(area->GetContainerByAge(0)->GetY(), 900 / v);
    EXPECT_FLOAT_EQ(area->GetContainerByAge(5)->GetY(), 100 / v);
    // A middle layer keeps its place between them, nearer the back.
    const float middle = area->GetContainerByAge(2)->GetY();
    EXPECT_GT(middle, 100 / v);
    EXPECT_LT(middle, 900 / v);
    EXPECT_FLOAT_EQ(area->GetScaleX(), v * world.game->GetScreenRatio());
}

// Ten wonders are played and two of them are special, which leaves eight for the rows: 5 and 3 at
// 4 : 3, 6 and 2 on a wide screen.
TEST(TableauLayoutTest, TheWonderRowHoldsFiveOrSixAndSkipsTheSpecialWonders) {
    for (SceneTest::Surface surface : {SceneTest::Surface{2048, 1536}, SceneTest::Surface{2048, 1152}}) {
        Options options;
        options.surface = surface;
        TableauWorld world(options);
        VURN::PlayerArea& area = world.Area();
        const int perRow = world.game->IsWideScreen() ? 6 : 5;
        const char* wonders[] = {"PYRAMIDS", "OCEAN_LINER_SERVICE", "COLOSSUS", "HANGING_GARDENS", "SUEZ",
                                 "ACROPOLIS", "STONEHENGE", "ROMAN_ROADS", "SILK_ROAD", "GREAT_WALL"};
        for (const char* id : wonders)
            world.Play(id);
        // One call after the last wonder is enough for the eight ordinary ones to be among the
        // finished.
        area.DoFinishWonder();
        std::vector<float> rowY;
        for (const auto& place : area.GetFinishedWonderMapObjects()) {
            const Brask::String id = place->GetCivil()->GetOriginalIdentifier();
            if (id == "OCEAN_LINER_SERVICE" || id == "SUEZ") {
                // The special wonders are drawn at a scale of their own and take no slot in the
                // rows, so they must not be counted in rowY.
                EXPECT_FLOAT_EQ(place->GetScaleX(), 0.76f);
                continue;
            }
            area.PositionMapObject(place);
            rowY.push_back(place->GetY());
        }
        ASSERT_EQ(rowY.size(), 8u);
        // The first `perRow` stand on the first row, the others on the second.
        for (size_t i = 0; i < rowY.size(); ++i)
            EXPECT_FLOAT_EQ(rowY[i], rowY[i < (size_t)perRow ? 0 : rowY.size() - 1]) << i;
        // If the eight stood in a single row the loop above would still pass; this is what proves
        // there are two, the second one lower.
        EXPECT_GT(rowY.back(), rowY.front());
    }
}

TEST(TableauLayoutTest, SkiesTintTheBackdropWarFirst) {
    TableauWorld world;
    VURN::PlayerArea& area = world.Area(); // red
    QOR::Area* backdrop = area.GetContainerByAge(5);
    area.SetWarSkyVisible(true);
    area.SetNightSkyVisible(true);
    // Both skies are on, and the war's red value wins although the night was switched on later.
    EXPECT_EQ(backdrop->GetColor().r, 252);
    area.SetWarSkyVisible(false);
    // Hiding the war brings out the night tint without another call for it, so the night's state
    // is kept while the war covers it.
    EXPECT_EQ(backdrop->GetColor().r, 183);
    EXPECT_EQ(backdrop->GetColor().b, 236);
    area.SetNightSkyVisible(false);
    // With both skies off the backdrop is back to full green, untinted, and the war sky itself is
    // fully transparent.
    EXPECT_EQ(backdrop->GetColor().g, 255);
    EXPECT_EQ(area.GetWarSky()->GetColor().a, 0);
}

TEST(TableauLayoutTest, ABlueBackdropSitsHigher) {
    TableauWorld world;
    world.Area(0).ScaleAreaByMaxWidth(0, 1000, false);
    // Both tableaus are scaled to the same range, so they share one zoom and differ in the seat's
    // colour alone.
    world.Area(1).ScaleAreaByMaxWidth(0, 1000, false); // blue
    const float d = world.Area(0).GetMapZoom() - 1;
    // The blue backdrop's lift grows with the zoom: at 1.2 it is 30 * 0.2, so 6 units higher, and
    // at 1 there would be none.
    EXPECT_FLOAT_EQ(world.Area(1).GetContainerByAge(5)->GetY(), world.Area(0).GetContainerByAge(5)->GetY() - 30 * d);
}

} // namespace
