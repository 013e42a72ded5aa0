// The overlay's information panel over a dark game scene, drawn for real:
// the OpenGL back end through Mesa's software renderer under SDL's
// offscreen driver, read back and saved beside the test program for a
// person to look at.
#include "ReconnectFixture.h"

#include "GLFrameFixture.h"

using ComponentTest::Pixel;

namespace {

class OverlayPixels : public ComponentTest::GLFrameFixture<ReconnectTest::Fixture> {
protected:
    OverlayPixels() {
        screenWidth = ComponentTest::kWidth;
        screenHeight = ComponentTest::kHeight;
    }
    // Both scenes' trees in stack order, as the game draws its scenes.
    void DrawScenes() {
        BeginFrame(CIwColour(0, 0, 0, 255));
        QOR::Component::DrawParams params;
        params.renderer = renderer.get();
        for (QOR::Scene* scene : {static_cast<QOR::Scene*>(board.get()), static_cast<QOR::Scene*>(&Overlay())}) {
            Frame(Brask::Ptr<QOR::Component>(scene->GetRootArea()), 0);
            scene->GetRootArea()->DrawStatic(params);
        }
        renderer->End();
        bgfx::frame();
    }
    static int Brightness(const Pixel& p) { return p[0] + p[1] + p[2]; }
};

TEST_F(OverlayPixels, TheInformationPanelOverADarkGame) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Game().uiScale = 0.36f; // the 1000 x 700 panel as 360 x 252
    QOR::ReconnectSceneSetting& settings = Game().GetReconnectSettings();
    settings.titleFont = "#sans";
    settings.textFont = "#sans";
    Game().ShowConnectionScene(true, false);
    Game().OnConnectionLost();
    Tick();
    DrawScenes();
    SaveFrame("reconnect_panel.png");

    const Pixel corner = At(5, 5);
    EXPECT_NEAR(corner[0], 20, 3) << "the game shows around the panel";
    EXPECT_NEAR(corner[2], 45, 3);
    // The panel spans (20, 24) to (380, 276): parchment behind the title,
    // wood behind the message, and the buttons along its foot.
    EXPECT_GT(Brightness(At(40, 50)), 500) << "the title band";
    const Pixel wood = At(60, 150);
    EXPECT_GT(wood[0], wood[2] + 20) << "the warm wood below the title";
    EXPECT_LT(Brightness(wood), 300);
    EXPECT_FALSE(Overlay().GetConnectingIndicator()->IsVisible());
}

} // namespace
