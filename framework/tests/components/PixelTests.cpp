// A small component tree drawn for real: the OpenGL back end through Mesa's
// software renderer under SDL's offscreen driver, read back with
// glReadPixels and saved beside the test program for a person to look at.
#include "GLFrameFixture.h"
#include "QORComponentsLoader.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

using Brask::Ptr;
using QOR::Area;
using QOR::Component;

namespace {

using ComponentTest::Pixel;

class ComponentPixels : public ComponentTest::GLFrameFixture<ComponentTest::Fixture> {
protected:
    static void ExpectNear(const Pixel& expected, int x, int y, const char* what) {
        const Pixel actual = At(x, y);
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(std::abs(expected[i] - actual[i]), 2)
                << what << " at (" << x << ", " << y << "): channel " << i << " is " << actual[i] << ", expected "
                << expected[i];
    }
    // A 30 x 30 frame image: a 10-pixel dark blue border round light grey.
    static Ptr<Brask::Texture> FrameTexture() {
        std::vector<uint8_t> pixels(30 * 30 * 4);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
                uint8_t* p = &pixels[size_t(y * 30 + x) * 4];
                p[0] = p[1] = border ? 0 : 200;
                p[2] = border ? 128 : 200;
                p[3] = 255;
            }
        Brask::ImageData image(30, 30, 30 * 4, Brask::TF_R8G8B8A8, pixels.data());
        return Brask::Texture::CreateImmutableTextureFromData(image);
    }
    static Ptr<Area> Colour(Ptr<Component> parent, uint8_t r, uint8_t g, uint8_t b, float x, float y, float w,
                            float h) {
        Ptr<Area> area(Area::CreateColor(r, g, b, 255));
        area->SetSize(w, h);
        parent->Add(Ptr<Component>(area), x, y);
        return area;
    }
};

// What an opaque colour area puts on the screen: the colour times the
// background colour shifted down by 8 bits, premultiplied by alpha 254,
// over what lies below at 1/255.
int Over(int colour, int below) { return (colour * 255 >> 8) * 254 / 255 + below / 255; }

} // namespace

TEST_F(ComponentPixels, APatchedPanelWithHighlightedFadedTintedLayeredAndClippedChildren) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<Area> root = Root();
    Ptr<Brask::Texture> frame = FrameTexture();
    Ptr<Area> panel(Area::Create9Patch(frame.get(), 1 / 3.0f, 2 / 3.0f, 1 / 3.0f, 2 / 3.0f));
    panel->SetSize(360, 260);
    root->Add(Ptr<Component>(panel), 20, 20);

    Ptr<Area> highlighted = Colour(panel, 100, 100, 100, 20, 20, 80, 80);
    highlighted->SetVisualState(Component::Highlighted, false);
    Ptr<Area> faded = Colour(panel, 200, 200, 200, 140, 20, 80, 80);
    faded->SetVisualState(Component::Faded, false);

    // Drawn before the red square in the tree, above it by its layer.
    Ptr<Area> green = Colour(panel, 0, 255, 0, 280, 40, 40, 40);
    green->SetDrawLayer(3);
    Ptr<Component> tint = panel->Add(Ptr<Component>(new Component()), 260, 20);
    tint->SetSize(80, 80);
    tint->SetColor(CIwColour(255, 0, 0, 255));
    Colour(tint, 255, 255, 255, 0, 0, 80, 80);

    Ptr<Component> window = panel->Add(Ptr<Component>(new Component()), 20, 140);
    window->SetSize(100, 80);
    window->SetClip(true, true);
    Colour(window, 0, 0, 255, 50, 20, 100, 40); // hangs out of the window by 50

    Frame(root);
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(root, 0);
    SaveFrame("component_tree.png");

    const int grey = 200 * 253 / 255; // the panel's middle: its texel times the white tint, premultiplied
    ExpectNear({0, 0, 128 * 253 / 255}, 22, 22, "9-patch corner");
    ExpectNear({grey, grey, grey}, 200, 250, "9-patch middle");
    ExpectNear({0, 0, 0}, 10, 10, "outside the panel");
    const int base = Over(100, grey);
    const int lit = base + 100 * 254 / 255 * 64 / 255; // plus the additive pass at alpha 64
    ExpectNear({lit, lit, lit}, 80, 80, "highlighted child");
    const int dim = Over(204 * 200 / 255, grey); // fade 0.8 of white, then the area's grey
    ExpectNear({dim, dim, dim}, 200, 80, "faded child");
    ExpectNear({Over(255, grey), grey / 255, grey / 255}, 290, 50, "white under a red parent");
    ExpectNear({0, Over(255, grey), 0}, 320, 80, "the higher layer on top");
    ExpectNear({0, 0, Over(255, grey)}, 100, 190, "inside the clip");
    ExpectNear({grey, grey, grey}, 160, 190, "clipped away");
}

TEST_F(ComponentPixels, ALayoutFileWithBoxesAndPresetsOnScreen) {
    std::filesystem::copy(VURN_LAYOUT_DATA "/demo", host("ram/demo"), std::filesystem::copy_options::recursive);
    Ptr<Area> root = Root();
    QOR::ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    ASSERT_TRUE(loader.Load("demo/screen.yaml"));
    loader.Resize(true);

    Frame(root);
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(root, 0);
    SaveFrame("layout_demo.png");

    const int screen = Over(30, 0), screenBlue = Over(60, 0);
    ExpectNear({screen, screen, screenBlue}, 5, 5, "the screen's margin");
    ExpectNear({screen, screen, screenBlue}, 25, 25, "the toolbar's margin (a box draws nothing)");
    ExpectNear({Over(60, screen), Over(160, screen), Over(60, screenBlue)}, 35, 35, "the ok button");
    ExpectNear({Over(200, screen), Over(60, screen), Over(60, screenBlue)}, 125, 35, "the cancel button's own colour");
    ExpectNear({Over(255, Over(60, screen)), Over(255, Over(160, screen)), Over(255, Over(60, screenBlue))}, 70, 50,
               "the preset's mark in the middle of its button");
    const int body = Over(230, screen), bodyBlue = Over(230, screenBlue);
    ExpectNear({body, body, bodyBlue}, 200, 100, "the body above the cards");
    ExpectNear({Over(40, body), Over(120, body), Over(200, bodyBlue)}, 200, 185, "the middle card");
    ExpectNear({Over(200, body), Over(120, body), Over(40, bodyBlue)}, 70, 140, "a side card, taller");
    ExpectNear({body, body, bodyBlue}, 200, 140, "above the middle card's padding");
}
