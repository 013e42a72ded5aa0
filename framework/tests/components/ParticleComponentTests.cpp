// The particle component: effects of a library placed around the
// component's centre, the 1000 ms cap on a frame, each particle one quad
// with the sprite's corners, frames and blend mode, and the render state
// left as it was.
#include "ComponentFixture.h"

#include "BraskResParticleLib.h"
#include "BraskResourceManager.h"
#include "QORParticle.h"
#include "images/ImageFixtures.h"

#include <cmath>
#include <functional>
#include <cstdlib>

using Brask::Ptr;
using QOR::Particle;

namespace {

// Gives each test a small effect library made of generated pictures and an XML file, loaded
// through a real resource manager.
class ParticleComponent : public ComponentTest::Fixture {
protected:
    void SetUp() override {
        // The base fixture comes first, because the helpers below need its directories.
        ComponentTest::Fixture::SetUp();
        resources = std::make_unique<Brask::ResourceManager>();
        writePng("ram/fx/spark.png", 10, 20);
        writePng("ram/fx/sheet.png", 64, 64);
        // The sheet is 64 x 64 with tiles of 32 x 32, so its four frames form a grid of 2 x 2.
        // "burst" has speed 0 and a duration, so its particles stay where they start and the
        // effect ends. "glow" has no duration and is additive.
        writeHost("ram/fx/lib.xml",
                  "<library>\n"
                  "  <shape name='spark' file='spark.png'/>\n"
                  "  <shape name='sheet' file='sheet.png' width='32' height='32' frames='4'/>\n"
                  "  <effect name='burst' shape='spark' rate='1000' life='500' duration='100' speed='0'/>\n"
                  "  <effect name='glow' shape='spark' rate='50' life='400' additive='true'/>\n"
                  "</library>\n");
        library = resources->GetParticleLib("ram://fx/lib.xml");
        ASSERT_NE(nullptr, library);
    }
    void TearDown() override {
        // Undone in reverse order: the plain pointer is cleared before the manager it came from
        // goes, and the manager goes before the base fixture is torn down.
        library = nullptr;
        resources.reset();
        ComponentTest::Fixture::TearDown();
    }
    void writePng(const std::string& relative, int w, int h) {
        // In this fixture `root` is a directory path. The tests below hide it with a local
        // component of the same name.
        std::filesystem::create_directories((root / relative).parent_path());
        // Opaque white pixels. The cast makes the whole product a size_t.
        std::vector<uint8_t> rgba(size_t(w) * h * 4, 255);
        ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host(relative), w, h, rgba));
    }
    // Finds a shape by the name in the XML, for tests that draw sprites directly.
    TLFX::AnimImage* shape(const char* name) { return library->GetLibrary()->FindImage(name); }

    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::ResParticleLib* library = nullptr;
};

// A component whose content is whatever the test draws.
class Drawer : public QOR::Component {
public:
    // Inside the parentheses `draw` is the parameter, which hides the member of the same name.
    explicit Drawer(std::function<void(Brask::Renderer*)> draw) : draw(std::move(draw)) { SetSize(1, 1); }
    // Runs the test's function in the middle of a real tree draw, so the function gets a renderer
    // with an open frame.
    void DrawContent(DrawParams params) override { draw(params.renderer); }
    std::function<void(Brask::Renderer*)> draw;
};

// Average of a quad's corners.
CIwFVec2 centre(const ComponentTest::Quad& q) {
    // The mean does not depend on corner order or rotation. For a quad from (95, 40) to (105, 60)
    // it is (100, 50).
    float x = 0, y = 0;
    for (const auto& v : q.v) {
        x += v.x / 4;
        y += v.y / 4;
    }
    return CIwFVec2(x, y);
}

} // namespace

// Pins the defaults, and that the component reports the plain component class and has none of its
// own.
TEST_F(ParticleComponent, IsAPlainComponentWithTheDefaultParticleLimit) {
    Ptr<Particle> particles(new Particle());
    EXPECT_STREQ(particles->GetQORClassName(), QOR::Component::CLASS_NAME);
    EXPECT_TRUE(particles->Is(QOR::Component::CLASS_NAME));
    EXPECT_EQ(particles->GetManager()->GetParticleLimit(), 5000);
    EXPECT_EQ(particles->GetManager()->GetIdleTimeLimit(), 100);
    // Asks for 10 particles and still gets a limit of 5000.
    Particle::ParticleManager asked(10, 1);
    EXPECT_EQ(asked.GetParticleLimit(), 5000) << "the count given is not used";
}

// Follows a component through its life: dead when empty, alive while an effect runs, dead again
// after the effect has ended.
TEST_F(ParticleComponent, EffectsStartAroundTheCentreAndEndTheComponent) {
    auto root = Root();
    Ptr<Particle> particles(new Particle());
    particles->SetSize(200, 100);
    root->Add(particles);
    EXPECT_TRUE(particles->IsDead()) << "a new component holds no effect";
    // An unknown effect name adds nothing, so the component stays dead.
    particles->AddEffect(library, "no such effect", 0, 0, -1, -1);
    EXPECT_TRUE(particles->IsDead());

    particles->AddEffect(library, "burst", 0, 0, -1, -1);
    EXPECT_FALSE(particles->IsDead());
    Frame(root, 16);
    const auto quads = Draw(root);
    // An assert, because the loop below would pass without checking anything if no quad had been
    // drawn.
    ASSERT_FALSE(quads.empty());
    for (const auto& q : quads) {
        // The component is 200 x 100, so its centre is (100, 50). The burst's speed is 0, which
        // keeps every particle there.
        EXPECT_NEAR(100, centre(q).x, 0.01) << "an effect at (0, 0) draws at the component's centre";
        EXPECT_NEAR(50, centre(q).y, 0.01);
    }
    // 60 frames of 16 ms are 960 ms, longer than the burst's duration of 100 and a particle life
    // of 500 together. The bound ends the loop even if the effect never does.
    for (int i = 0; i < 60 && !particles->IsDead(); ++i)
        Frame(root, 16);
    EXPECT_TRUE(particles->IsDead()) << "the burst ended and was removed";
}

// Two equal components get steps of 5000 and 1000 ms and must end up with equally many particles.
TEST_F(ParticleComponent, AFrameAdvancesAtMostOneSecond) {
    Ptr<Particle> a(new Particle()), b(new Particle());
    for (auto* p : {a.get(), b.get()}) {
        // Effects draw on rand, so the generator is seeded alike before each matching pair of
        // calls. Without this the two components could differ by chance.
        srand(3);
        p->AddEffect(library, "glow", 0, 0, 40, 40);
    }
    srand(5);
    a->Update(5000);
    srand(5);
    b->Update(1000);
    ASSERT_EQ(a->GetManager()->GetParticleCount(), b->GetManager()->GetParticleCount());
    // Rules out that the counts are equal merely because both are zero.
    EXPECT_GT(a->GetManager()->GetParticleCount(), 0);
}

// Calls the manager's DrawSprite directly with known numbers, so each corner and texture
// coordinate can be worked out by hand.
TEST_F(ParticleComponent, SpriteCornersFramesAndBlend) {
    Particle::ParticleManager manager(5000, 1);
    auto root = Root();
    // The function captures by reference and runs during Draw below, while `manager` is still in
    // scope.
    root->Add(Ptr<QOR::Component>(new Drawer([&](Brask::Renderer* r) {
    // Set before the first DrawSprite, which has no renderer parameter of its own.
    manager.SetCurrentRenderer(r);
    // Rotation 90, scale 1, handle (0, 0) of a 10 x 20 sprite at (100, 100).
    manager.DrawSprite(shape("spark"), 100, 100, 0, 0, 0, 90, 1, 1, 255, 255, 255, 1, false);
    // Frame 3 of four 32 x 32 frames in a 64 x 64 picture.
    manager.DrawSprite(shape("sheet"), 0, 0, 3, 16, 16, 0, 1, 1, 255, 255, 255, 0.5f, true);
    // Blend modes are checked between the sprites, because each sprite sets its own and the next
    // would hide it. The last argument asks for additive.
    EXPECT_EQ(Brask::Video::BlendAdd, renderer->currentState.blendMode);
    manager.DrawSprite(shape("spark"), 0, 0, 0, 5, 10, 0, 1, 1, 255, 255, 255, 1, false);
    EXPECT_EQ(Brask::Video::BlendNormalPremultiplied, renderer->currentState.blendMode);
    })));
    const auto quads = Draw(root);
    ASSERT_EQ(3u, quads.size());

    // Unrotated, the corners lie at (0, 0), (0, 20), (10, 20) and (10, 0) from the handle. Turning
    // by 90 degrees maps (x, y) to (-y, x), so (10, 20) becomes (-20, 10) and, with the position
    // added, (80, 110).
    const float expected[4][2] = {{100, 100}, {80, 100}, {80, 110}, {100, 110}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(expected[i][0], quads[0].v[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(expected[i][1], quads[0].v[i].y, 1e-3) << "corner " << i;
    }
    // Each tile is 32 / 64 = 0.5 of the picture. Frame 3 is column 3 % 2 = 1 and row 3 / 2 = 1, so
    // it runs from 0.5 to 1 both ways. The corner order is the same as above.
    const float uv[4][2] = {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(uv[i][0], quads[1].v[i].u) << "corner " << i;
        EXPECT_FLOAT_EQ(uv[i][1], quads[1].v[i].v) << "corner " << i;
    }
    EXPECT_TRUE(quads[1].additive);
    // 0.5 x 255 = 127.5 is cut to 127, and white times that alpha gives 127 for the colour as
    // well.
    EXPECT_EQ(127, quads[1].Colour().a);
    EXPECT_EQ(127, quads[1].Colour().r) << "the colour is premultiplied";
}

// Calls DrawContent by itself with marked state, so that whatever the particles change has to be
// put back by the component.
TEST_F(ParticleComponent, DrawingLeavesTheRenderStateAsItWas) {
    auto root = Root();
    Ptr<Particle> particles(new Particle());
    particles->SetSize(100, 100);
    root->Add(particles);
    particles->AddEffect(library, "glow", 0, 0, -1, -1);
    // Advances the effect by 100 ms before the draw, so particles can be there to draw.
    Frame(root, 100);
    BeginFrame(CIwColour(0, 0, 0, 0));
    // Values that drawing "glow" would not set by itself, since it blends additively. If they are
    // still there afterwards, they were restored.
    renderer->currentState.blendMode = Brask::Video::BlendMultiply;
    renderer->currentState.color = CIwColour(1, 2, 3, 4);
    QOR::Component::DrawParams params;
    params.renderer = renderer.get();
    particles->DrawContent(params);
    EXPECT_EQ(Brask::Video::BlendMultiply, renderer->currentState.blendMode);
    EXPECT_EQ(CIwColour(1, 2, 3, 4), renderer->currentState.color);
    EXPECT_FALSE(renderer->currentState.baseTexture.isValid());
    // The frame was opened by hand above, so it is closed by hand: first the renderer, then bgfx.
    renderer->End();
    bgfx::frame();
}
