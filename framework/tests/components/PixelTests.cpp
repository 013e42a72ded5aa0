// A small component tree drawn for real: the OpenGL back end through Mesa's
// software renderer under SDL's offscreen driver, read back with
// glReadPixels and saved beside the test program for a person to look at.
#include "GLFrameFixture.h"
#include "QORComponentsLoader.h"
#include "BraskResParticleLib.h"
#include "BraskResourceManager.h"
#include "QORParticle.h"
#include "QORSpine.h"
#include "QORSpineLoaders.h"
#include "images/ImageFixtures.h"
#include "imgui_impl_qor.h"

#include <imgui.h>

#include <SDL.h>

// Has to stand before the GL header, which looks at it to decide whether to declare the extension
// functions.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

using Brask::Ptr;
using QOR::Area;
using QOR::Component;

namespace {

using ComponentTest::Pixel;

// The tests here draw a frame, save it and then read single pixels from it. Expected values repeat
// the blending arithmetic in integers, so they can be followed by hand.
class ComponentPixels : public ComponentTest::GLFrameFixture<ComponentTest::Fixture> {
protected:
    static void ExpectNear(const Pixel& expected, int x, int y, const char* what) {
        const Pixel actual = At(x, y);
        // Red, green and blue only. A difference of up to 2 is allowed, because the renderer
        // rounds differently from the integer arithmetic of the expected values.
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(std::abs(expected[i] - actual[i]), 2)
                << what << " at (" << x << ", " << y << "): channel " << i << " is " << actual[i] << ", expected "
                << expected[i];
    }
    // A 30 x 30 frame image: a 10-pixel dark blue border round light grey.
    static Ptr<Brask::Texture> FrameTexture() {
        // Thirds of ten pixels each way: the outer ones are (0, 0, 128) and the middle one (200,
        // 200, 200), so a sampled colour tells which patch it came from.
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
    // Adds an area of one colour to a parent and returns it, so the caller can still change its
    // state or layer. The position is relative to the parent.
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

// One panel carries a child for each effect, placed so that they do not overlap except where the
// overlap is the thing tested. The panel stands at (20, 20), so a child's screen position is its
// own plus 20.
TEST_F(ComponentPixels, APatchedPanelWithHighlightedFadedTintedLayeredAndClippedChildren) {
    // The pixels are read back with OpenGL calls, so the test makes sense only on that back end.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<Area> root = Root();
    Ptr<Brask::Texture> frame = FrameTexture();
    // The cuts at one and two thirds fall on pixels 10 and 20 of the 30, just where the border
    // ends and begins again.
    Ptr<Area> panel(Area::Create9Patch(frame.get(), 1 / 3.0f, 2 / 3.0f, 1 / 3.0f, 2 / 3.0f));
    panel->SetSize(360, 260);
    root->Add(Ptr<Component>(panel), 20, 20);

    Ptr<Area> highlighted = Colour(panel, 100, 100, 100, 20, 20, 80, 80);
    highlighted->SetVisualState(Component::Highlighted, false);
    Ptr<Area> faded = Colour(panel, 200, 200, 200, 140, 20, 80, 80);
    faded->SetVisualState(Component::Faded, false);

    // Drawn before the red square in the tree, above it by its layer.
    Ptr<Area> green = Colour(panel, 0, 255, 0, 280, 40, 40, 40);
    // On screen the green square covers x 300 to 340 and y 60 to 100, inside the tinted square
    // that is added after it. Without the layer the later one would cover it.
    green->SetDrawLayer(3);
    Ptr<Component> tint = panel->Add(Ptr<Component>(new Component()), 260, 20);
    tint->SetSize(80, 80);
    // The colour of a parent multiplies that of its children: white under red comes out red.
    tint->SetColor(CIwColour(255, 0, 0, 255));
    Colour(tint, 255, 255, 255, 0, 0, 80, 80);

    Ptr<Component> window = panel->Add(Ptr<Component>(new Component()), 20, 140);
    window->SetSize(100, 80);
    // The window covers x 40 to 140 on screen and its blue child x 90 to 190, so the child must be
    // cut off at 140.
    window->SetClip(true, true);
    Colour(window, 0, 0, 255, 50, 20, 100, 40); // hangs out of the window by 50

    // The update runs before the draw, so that the states and positions set above have taken
    // effect.
    Frame(root);
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(root, 0);
    SaveFrame("component_tree.png");

    // 200 * 253 / 255 is 198 in integers. This is what the children below are blended over.
    const int grey = 200 * 253 / 255; // the panel's middle: its texel times the white tint, premultiplied
    ExpectNear({0, 0, 128 * 253 / 255}, 22, 22, "9-patch corner");
    ExpectNear({grey, grey, grey}, 200, 250, "9-patch middle");
    ExpectNear({0, 0, 0}, 10, 10, "outside the panel");
    // 100 * 255 >> 8 is 99, times 254 / 255 is 98, and the 198 below adds 198 / 255 = 0. So the
    // base is 98.
    const int base = Over(100, grey);
    // The additive pass adds 99 * 64 / 255 = 24, which makes 98 + 24 = 122.
    const int lit = base + 100 * 254 / 255 * 64 / 255; // plus the additive pass at alpha 64
    ExpectNear({lit, lit, lit}, 80, 80, "highlighted child");
    // 204 is 0.8 of 255. 204 * 200 / 255 is 160, and Over turns that into 158.
    const int dim = Over(204 * 200 / 255, grey); // fade 0.8 of white, then the area's grey
    ExpectNear({dim, dim, dim}, 200, 80, "faded child");
    // Left of x = 300, so the green square does not reach this point. Over(255, 198) gives 253 for
    // red, and the two other channels fall to 0.
    ExpectNear({Over(255, grey), grey / 255, grey / 255}, 290, 50, "white under a red parent");
    ExpectNear({0, Over(255, grey), 0}, 320, 80, "the higher layer on top");
    ExpectNear({0, 0, Over(255, grey)}, 100, 190, "inside the clip");
    // The same height as the point before but beyond x = 140: the blue child would be here without
    // the clip, so the panel's grey must show.
    ExpectNear({grey, grey, grey}, 160, 190, "clipped away");
}

// Draws the demo layout and samples points whose colours follow from the layout and its presets.
// The points depend on the demo files, so a change to those means choosing them again.
TEST_F(ComponentPixels, ALayoutFileWithBoxesAndPresetsOnScreen) {
    std::filesystem::copy(std::filesystem::path(VURN_LAYOUT_DATA) / "demo", host("ram/demo"), std::filesystem::copy_options::recursive);
    Ptr<Area> root = Root();
    QOR::ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    ASSERT_TRUE(loader.Load("demo/screen.yaml"));
    // Positions and sizes have to be worked out before the first frame.
    loader.Resize(true);

    Frame(root);
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(root, 0);
    SaveFrame("layout_demo.png");

    // The lowest colour, over black: 30 gives 29 after the shift and 28 after the alpha, 60 gives
    // 59 and then 58.
    const int screen = Over(30, 0), screenBlue = Over(60, 0);
    ExpectNear({screen, screen, screenBlue}, 5, 5, "the screen's margin");
    ExpectNear({screen, screen, screenBlue}, 25, 25, "the toolbar's margin (a box draws nothing)");
    ExpectNear({Over(60, screen), Over(160, screen), Over(60, screenBlue)}, 35, 35, "the ok button");
    ExpectNear({Over(200, screen), Over(60, screen), Over(60, screenBlue)}, 125, 35, "the cancel button's own colour");
    // Three layers deep: mark over button over screen. Over is nested in the same order as the
    // areas are drawn, the lowest innermost.
    ExpectNear({Over(255, Over(60, screen)), Over(255, Over(160, screen)), Over(255, Over(60, screenBlue))}, 70, 50,
               "the preset's mark in the middle of its button");
    // 230 over the screen colour becomes 229 after the shift and 228 after the alpha. The cards
    // are then blended over this value.
    const int body = Over(230, screen), bodyBlue = Over(230, screenBlue);
    ExpectNear({body, body, bodyBlue}, 200, 100, "the body above the cards");
    ExpectNear({Over(40, body), Over(120, body), Over(200, bodyBlue)}, 200, 185, "the middle card");
    ExpectNear({Over(200, body), Over(120, body), Over(40, bodyBlue)}, 70, 140, "a side card, taller");
    ExpectNear({body, body, bodyBlue}, 200, 140, "above the middle card's padding");
}

namespace {

// A textured mesh on its root bone, which the animation turns.
const char* const kArm = R"({
  "bones": [{"name": "root"}, {"name": "upper", "parent": "root"}, {"name": "lower", "parent": "root", "x": 60}],
  "slots": [{"name": "arm", "bone": "root", "attachment": "arm"}],
  "skins": [{"name": "default", "attachments": {"arm": {"arm": {"type": "mesh",
    "vertices": [0, -15, 60, -15, 60, 15, 0, 15, 120, -15, 120, 15],
    "uvs": [0, 0, 0.5, 0, 0.5, 1, 0, 1, 1, 0, 1, 1],
    "triangles": [0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2]}}}}],
  "animations": {"bend": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -30}]}}}}
})";

// Gives the skeleton's mesh a ready texture, so no atlas is needed.
class ImageLoader : public QOR::SpineAttachmentLoader {
public:
    // Keeps a plain pointer. The test holds the texture in a Ptr until after the frame is drawn.
    explicit ImageLoader(Brask::Texture* texture) : texture(texture) {}
    // Skin and path are ignored: whatever mesh the skeleton names gets the same texture.
    spine::MeshAttachment* newMeshAttachment(spine::Skin&, const spine::String& name,
                                             const spine::String&) override {
        auto* mesh = new spine::MeshAttachment(name);
        // The renderer object is the link by which drawing code gets from the attachment to its
        // texture.
        mesh->setRendererObject(texture);
        return mesh;
    }
    Brask::Texture* texture;
};

} // namespace

// Puts three separate drawing paths into one frame: a particle component, a Spine mesh and ImGui
// draw lists. They stand in different corners, so each can be sampled by itself.
TEST_F(ComponentPixels, ParticlesASkinnedSkeletonAndADeveloperWindow) {
    auto resources = std::make_unique<Brask::ResourceManager>();
    // `root` is the fixture's directory here, which is why the component tree below is called
    // `scene`.
    std::filesystem::create_directories(root / "ram/fx");
    std::vector<uint8_t> dot(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Distance from the middle of the picture, scaled so that 1 is reached 8 pixels out.
            const float d = std::hypot(float(x) - 7.5f, float(y) - 7.5f) / 8;
            uint8_t* p = &dot[size_t(y * 16 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // The alpha falls off evenly: at pixel (7, 7) the distance is 0.088, giving 232, and
            // at the corner it is 1.33, giving 0. The test for d < 1 matters, since converting a
            // negative float to uint8_t is undefined.
            p[3] = uint8_t(d < 1 ? 255 * (1 - d) : 0);
        }
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host("ram/fx/dot.png"), 16, 16, dot));
    // The colour runs from ffd040 to ff4000, so red stays at full strength for the whole life. The
    // brightness count at the end looks at red for this reason.
    writeHost("ram/fx/lib.xml", "<library><shape name='dot' file='dot.png'/>"
                                "<effect name='sparks' shape='dot' rate='400' life='2000' speed='60' "
                                "speedVariation='30' angle='-90' angleVariation='60' size='16' sizeEnd='8' "
                                "alpha='1' alphaEnd='0.6' color='ffd040' colorEnd='ff4000' additive='true'/></library>");

    Ptr<Area> scene = Root();
    Ptr<QOR::Particle> particles(new QOR::Particle());
    particles->SetSize(120, 120);
    scene->Add(Ptr<Component>(particles), 20, 150);
    // A fixed seed, so the spread of the sparks is the same in each run.
    srand(11);
    // The component's centre is (20 + 60, 150 + 60) = (80, 210), and the offset of 20 puts the
    // emitter at (80, 230).
    particles->AddEffect(resources->GetParticleLib("ram://fx/lib.xml"), "sparks", 0, 20, -1, -1);

    Ptr<Brask::Texture> skin = SolidTexture(8, 8, CIwColour(40, 160, 255, 255));
    ImageLoader loader(skin.get());
    spine::SkeletonJson json(&loader, false);
    // The skeleton reader takes a parsed config and not text, so the JSON goes through Config
    // first.
    Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(kArm, int(strlen(kArm)));
    Ptr<QOR::Spine> arm = QOR::Spine::CreateWithData(json.readSkeletonData(*tree));
    ASSERT_TRUE(arm->IsSpineValid()) << json.getError();
    arm->SetSize(1, 1);
    scene->Add(Ptr<Component>(arm), 200, 200);
    arm->SetAnimation("bend", false);
    // 30 frames of 16 ms are 480 ms. The animation turns the root bone by 30 degrees in one
    // second, so it has reached about 14.4 degrees.
    for (int i = 0; i < 30; ++i)
        Frame(scene, 16);

    ImGui_QOR_Init(false);
    // ImGui needs its set-up first, then a renderer, then a frame, before any window can be
    // described.
    ImGui_QOR_SetRenderer(renderer.get());
    ImGui_QOR_FrameInput input;
    input.surfaceWidth = ComponentTest::kWidth;
    input.surfaceHeight = ComponentTest::kHeight;
    input.dpi = 160;
    // Size, density and time are given as fixed numbers, so the window does not depend on a real
    // screen or clock.
    input.nowSeconds = 1;
    ImGui_QOR_NewFrameFrom(input);
    // Position and size apply to the next Begin, so they come before it. The window covers x 230
    // to 390 and y 10 to 100, where the samples below expect it.
    ImGui::SetNextWindowPos(ImVec2(230, 10));
    ImGui::SetNextWindowSize(ImVec2(160, 90));
    ImGui::Begin("Console");
    ImGui::Text("Vert|Ind: %d | %d", 1234, 1851);
    ImGui::Button("Borders");
    ImGui::End();
    // Ends the ImGui frame and prepares the draw data that is fetched below.
    ImGui::Render();

    BeginFrame(CIwColour(20, 20, 30, 255));
    QOR::Component::DrawParams params;
    params.renderer = renderer.get();
    // The tree is drawn directly here, so the ImGui lists can follow in the same frame, on top of
    // it, before End.
    scene->DrawStatic(params);
    ImGui_QOR_RenderDrawLists(ImGui::GetDrawData());
    renderer->End();
    bgfx::frame();
    SaveFrame("particles_skeleton_console.png");
    // The renderer is detached before ImGui is shut down. The picture is already saved by then.
    ImGui_QOR_SetRenderer(nullptr);
    ImGui_QOR_Shutdown();

    // Sparks rise from the emitter at (80, 230).
    int bright = 0;
    // Every second pixel of an 80 x 90 region is read, 40 x 45 = 1800 samples. The background's
    // red is 20, so a value above 120 means a spark.
    for (int y = 150; y < 240; y += 2)
        for (int x = 40; x < 120; x += 2)
            bright += At(x, y)[0] > 120 ? 1 : 0;
    EXPECT_GT(bright, 20) << "the sparks light the area above the emitter";
    // 60 to the right of the bone and 15 down: a turn of 14.4 degrees lowers the mesh's centre
    // line by about 60 x 0.257 = 15.4 there, so the point is well inside.
    ExpectNear({40, 160, 255}, 260, 215, "the mesh along the turned root bone");
    // Unturned, the mesh would reach from y 185 to 215 as far as x = 320. Background here shows
    // that the far end has swung down.
    ExpectNear({20, 20, 30}, 320, 200, "above the mesh's far end, turned down");
    ExpectNear({20, 20, 30}, 380, 290, "background");
    const Pixel title = At(300, 15);
    // Compares two channels and not an exact colour, so the check does not hang on the exact shade
    // of the ImGui style.
    EXPECT_GT(title[2], title[0]) << "the console's blue title bar";
    const Pixel body = At(300, 80);
    EXPECT_NE(body, (Pixel{20, 20, 30})) << "the console's window body covers the frame";
}
