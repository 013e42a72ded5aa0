// A building faded by the drag of a free worker, drawn for real on OpenGL
// (SDL's offscreen driver, Mesa): the test's white picture on it reads as
// the fade's 80 % grey. The frame is saved as faded_building.png beside the
// test program.
#include <gtest/gtest.h>

#include "CardVisualFixture.h"
#include "GLFrameFixture.h"
#include "VURNCivilCard.h"
#include "VURNGameSession.h"
#include "VURNMapObject.h"
#include "VURNPlayerArea.h"

using Brask::Ptr;

namespace {

class HighlightPixelTest : public ComponentTest::GLFrameFixture<CardVisualTest::Fixture> {};

TEST_F(HighlightPixelTest, AFadedBuildingDrawsItsPictureAtTheFadeGrey) {
    VURN::Player& seat = *players[0];
    Ptr<QOR::Component> layer(new QOR::Component());
    layer->SetSize(2404, 2500);
    Ptr<QOR::Area> panel(new QOR::Area());
    panel->SetSize(2258, 960);
    Ptr<QOR::Area> screen(new QOR::Area());
    screen->SetSize(2048, 1536);
    Ptr<VURN::PlayerArea> area(new VURN::PlayerArea(&seat));
    area->CreateComponents(layer.get(), panel.get(), screen.get());
    seat.SetPlayerArea(area.get());
    Ptr<VURN::CivilCard> farm(new VURN::CivilCard(Civ("AGRICULTURE")));
    area->DoAddCivilCard(farm);
    Ptr<VURN::MapObject> place = area->GetCardMapObject(farm.get());
    ASSERT_TRUE(place);

    seat.GetPlayerImage()->civilActions = 0;
    vurn->workerDrag.freeWorker = true;
    seat.HighlightBuildingsDraggingYellow();
    ASSERT_TRUE(place->HasVisualState(QOR::Component::Faded));

    // The building alone on the board, the test's white picture over it.
    Ptr<QOR::Area> root(new QOR::Area(255, 255, 255, 255));
    root->SetSize(float(ComponentTest::kWidth), float(ComponentTest::kHeight));
    place->RemoveFromParent();
    root->Add(Ptr<QOR::Component>(place.get()), 0, 0);
    place->SetPivot(0, 0);
    place->SetScaleXY(1, 1);
    Ptr<QOR::Area> white(new QOR::Area(255, 255, 255, 255));
    white->SetSize(60, 60);
    white->SetDrawLayer(14);
    place->Add(Ptr<QOR::Component>(white.get()), 10, 10);
    for (int frame = 0; frame < 2; ++frame) {
        Frame(root, 1000);
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(root, 0);
    }
    SaveFrame("faded_building.png");

    const ComponentTest::Pixel p = At(40, 40);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(p[size_t(c)], 204, 2) << c;
    seat.SetPlayerArea(nullptr);
}

} // namespace
