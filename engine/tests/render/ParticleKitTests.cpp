// Particle libraries of our kit behind their resource: shapes become engine
// textures (or are left out), effects are found by name, unloading and
// loading again reads the file anew; bad files are bounded and refused.
// The kit's manager: emission, idle and ended effects, the particle limit.
#include "BraskResParticleLib.h"
#include "BraskResourceManager.h"
#include "RenderFixture.h"
#include "TLFXParticleManager.h"
#include "../images/ImageFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Brask;

namespace {

// Gives each test a resource manager and one 8 by 8 picture beside the library files that the
// tests write, since shapes name their pictures relative to the library. The manager goes before
// the engine does.
class ParticleKit : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        startNoop();
        resources = std::make_unique<ResourceManager>();
        writePng("ram/fx/spark.png", 8, 8);
    }
    void TearDown() override {
        resources.reset();
        RenderTest::TearDown();
    }
    void writePng(const std::string& relative, int w, int h) {
        std::filesystem::create_directories((root / relative).parent_path());
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host(relative), w, h, std::vector<uint8_t>(size_t(w) * h * 4, 255)));
    }
    std::unique_ptr<ResourceManager> resources;
};

// Counts what it is asked to draw.
class CountingManager : public TLFX::ParticleManager {
public:
    int sprites = 0;
    float lastX = 0, lastY = 0;

protected:
    // Takes the place of real drawing, so the manager's tests need no renderer or texture. The
    // position is recorded as the manager passes it, with the screen centre already added.
    void DrawSprite(TLFX::AnimImage*, float px, float py, float, float, float, float, float, float, unsigned char,
                    unsigned char, unsigned char, float, bool) override {
        ++sprites;
        lastX = px;
        lastY = py;
    }
};

} // namespace

TEST_F(ParticleKit, ALibraryNamesItsShapesAndFindsEffectsAgainAfterAnUnload) {
    // Of the three shapes only the first can be used: one picture does not exist and one path
    // leaves the library's folder. Each left-out shape must not take the rest of the library with
    // it.
    writeHost("ram/fx/lib.xml", "<library>"
                                "<shape file='spark.png'/>"
                                "<shape name='ghost' file='missing.png'/>"
                                "<shape name='escape' file='../secret.png'/>"
                                "<effect name='burst' shape='spark.png' rate='100'/>"
                                "<effect name='haunt' shape='ghost'/>"
                                "</library>");
    ResParticleLib* lib = resources->GetParticleLib("ram://fx/lib.xml");
    ASSERT_NE(nullptr, lib);
    ASSERT_EQ(1u, lib->GetLibrary()->GetImages().size()) << "only the loaded, safe picture is kept";
    TLFX::AnimImage* spark = lib->GetLibrary()->GetImages()[0].get();
    EXPECT_STREQ("spark.png", spark->GetName()) << "a shape without a name is named after its file";
    EXPECT_FLOAT_EQ(8, spark->GetWidth());
    // The cast relies on the resource's library making its images as ParticleImage, the type that
    // carries the engine texture.
    EXPECT_NE(nullptr, static_cast<ResParticleLib::ParticleImage*>(spark)->GetTexture());
    ASSERT_NE(nullptr, lib->GetEffect("burst"));
    EXPECT_EQ(nullptr, lib->GetEffect("haunt")) << "an effect of a left-out shape is not kept";
    EXPECT_EQ(nullptr, lib->GetEffect("nothing"));
    EXPECT_EQ(lib, resources->GetParticleLib("ram://fx/lib.xml")) << "one resource per name";

    // The unload empties the resource, but the object stays, so the same pointer can be loaded
    // again in place.
    lib->_Unload();
    EXPECT_EQ(nullptr, lib->GetEffect("burst"));
    writeHost("ram/fx/lib.xml", "<library><shape name='s' file='spark.png'/><effect name='new' shape='s'/></library>");
    lib->_Load();
    EXPECT_NE(nullptr, lib->GetEffect("new")) << "the file is read again";
    // A second load without an unload between must leave the effects usable too.
    lib->_Load();
    EXPECT_NE(nullptr, lib->GetEffect("new"));
}

// A shape the library gives no size takes its picture's frame size, so its
// particles never draw at 0 x 0; a size the library gives stands.
TEST_F(ParticleKit, AnUnsizedShapeTakesThePicturesFrameSize) {
    // The picture is a column of frames: 48 high with 3 frames gives 16 by 16 each.
    writePng("ram/fx/strip.png", 16, 48);
    writeHost("ram/fx/sizes.xml", "<library>"
                                  "<shape name='plain' file='strip.png'/>"
                                  "<shape name='frames' file='strip.png' frames='3'/>"
                                  "<shape name='given' file='strip.png' width='5' height='7'/>"
                                  "<shape name='wide' file='strip.png' width='30'/>"
                                  "</library>");
    ResParticleLib* lib = resources->GetParticleLib("ram://fx/sizes.xml");
    ASSERT_NE(nullptr, lib);
    const struct {
        const char* name;
        float width, height;
    } cases[] = {{"plain", 16, 48}, {"frames", 16, 16}, {"given", 5, 7}, {"wide", 30, 48}};
    ASSERT_EQ(4u, lib->GetLibrary()->GetImages().size());
    for (const auto& c : cases) {
        TLFX::AnimImage* image = lib->GetLibrary()->FindImage(c.name);
        ASSERT_NE(nullptr, image) << c.name;
        EXPECT_FLOAT_EQ(c.width, image->GetWidth()) << c.name;
        EXPECT_FLOAT_EQ(c.height, image->GetHeight()) << c.name;
    }
}

TEST_F(ParticleKit, BadLibrariesGiveNoEffects) {
    const struct {
        const char* what;
        std::string text;
        size_t effects;
    } cases[] = {
        {"not XML", "<library><effect", 0},
        {"no library element", "<other/>", 0},
        {"too big", "<library>" + std::string(2u << 20, ' ') + "</library>", 0},
        {"values are bounded", "<library><shape name='s' file='spark.png'/>"
                               "<effect name='e' shape='s' rate='1e30' life='-5' maxParticles='99999'/></library>",
         1},
    };
    for (const auto& c : cases) {
        writeHost("ram/fx/bad.xml", c.text);
        // The library is loaded directly because the resource manager keeps one resource per name
        // and would not read the rewritten file again.
        ResParticleLib::EffectsLibrary library;
        library.Load("ram://fx/bad.xml", true);
        EXPECT_EQ(c.effects, library.GetEffectCount()) << c.what;
        // Only the last case defines this effect. Its values are brought into range instead of
        // refused: the rate of 1e30 ends at 10000 or less, the life of -5 at 1 or more, and the
        // 99999 particles at 5000 or less.
        if (const TLFX::EffectDef* e = library.GetEffect("e")) {
            EXPECT_LE(e->rate, 10000.0f);
            EXPECT_GE(e->life, 1.0f);
            EXPECT_LE(e->maxParticles, 5000);
        }
    }
    ResParticleLib* absent = resources->GetParticleLib("ram://fx/absent.xml");
    // Callers get an empty library for a missing file, so it is the effect they have to check for
    // null.
    ASSERT_NE(nullptr, absent) << "a missing file still gives a resource";
    EXPECT_EQ(nullptr, absent->GetEffect("e"));
}

TEST(ParticleKitManager, EffectsEmitAroundTheScreenCentreAndEnd) {
    TLFX::AnimImage shape;
    shape.width = shape.height = 8;
    shape.maxRadius = 6;
    TLFX::EffectDef def;
    // The definition only points to the shape. Both are declared before the manager, so they are
    // destroyed after it and outlast its effects.
    def.shape = &shape;
    def.rate = 100;
    def.duration = 100;
    def.life = 200;

    CountingManager manager;
    EXPECT_TRUE(manager.IsDead());
    manager.SetScreenSize(200, 100);
    // The manager takes the effect over when it is added, so the test never deletes it.
    auto* effect = new TLFX::Effect(def, &manager);
    effect->SetPosition(10, -5);
    manager.AddEffect(effect, 7); // no such layer: layer 0
    EXPECT_EQ(1u, manager.GetEffectCount(0));
    manager.Update(50);
    // 100 per second over 50 ms is 5 particles, and none has reached its life of 200 ms.
    EXPECT_EQ(5, manager.GetParticleCount());
    manager.DrawParticles(1, -1);
    EXPECT_EQ(5, manager.sprites);
    // Half of the 200 by 100 screen is (100, 50), and the effect at (10, -5) moves that to (110,
    // 45).
    EXPECT_FLOAT_EQ(110, manager.lastX) << "relative to the centre of the screen size";
    EXPECT_FLOAT_EQ(45, manager.lastY);
    // 500 ms more brings the time to 550 ms. Emission ends at 100 ms and the last particle dies by
    // about 300 ms.
    for (int i = 0; i < 10; ++i)
        manager.Update(50);
    EXPECT_TRUE(manager.IsDead()) << "emission over and every particle died";
    EXPECT_EQ(0, manager.GetParticleCount());

    // An endless effect that never shows a particle is dropped when idle.
    def.rate = 0;
    // A duration of 0 means no end, so without the idle limit this effect would stay in the
    // manager for good.
    def.duration = 0;
    // The limit counts updates, not milliseconds: three updates of 16 ms are still allowed and the
    // fourth drops the effect.
    manager.SetIdleTimeLimit(3);
    manager.AddEffect(new TLFX::Effect(def, &manager));
    for (int i = 0; i < 3; ++i)
        manager.Update(16);
    EXPECT_FALSE(manager.IsDead()) << "idle for as long as the limit";
    manager.Update(16);
    EXPECT_TRUE(manager.IsDead()) << "idle past the limit";
}

TEST(ParticleKitManager, TheParticleLimitIsSharedByAllEffects) {
    TLFX::AnimImage shape;
    TLFX::EffectDef def;
    def.shape = &shape;
    def.rate = 10000;
    // With a life of 100 seconds no particle dies during the update, so the count shows the limit
    // alone.
    def.life = 100000;
    def.maxParticles = 5000;
    CountingManager manager;
    for (int i = 0; i < 3; ++i)
        manager.AddEffect(new TLFX::Effect(def, &manager));
    // One second at 10000 per second is more than each effect's own maximum of 5000. Three effects
    // could reach 15000 together, so it is the manager's shared limit that stops them.
    manager.Update(1000);
    EXPECT_EQ(TLFX::ParticleManager::kDefaultParticleLimit, manager.GetParticleCount());
}

TEST_F(ParticleKit, EveryShippedLibraryHasTheEffectsTheGameNames) {
    useBuildRom();
    const struct {
        const char* library;
        std::vector<const char*> effects;
    } shipped[] = {
        {"rom://GameScene/particles/flare.xml", {"flare"}},
        {"rom://GameScene/particles/construction.xml", {"A-build_smoke_front", "A-build_smoke_back"}},
        {"rom://GameScene/particles/destruction-wood.xml", {"building_destruction_wood"}},
        {"rom://GameScene/particles/destruction-stone.xml", {"building_destruction_stone"}},
        {"rom://GameScene/particles/destruction-glass.xml", {"building_destruction_glass"}},
        {"rom://MenuScene/particles/data.xml",
         {"vurn/chimney-smoke", "vurn/Waterglitterhigh", "vurn/Waterglitterlow", "vurn/fliers"}},
        {"rom://scenarios/UI_imgs/particles.xml", {"win_light", "grey_glass_broken"}},
    };
    for (const auto& lib : shipped) {
        ResParticleLib* res = resources->GetParticleLib(lib.library);
        ASSERT_NE(nullptr, res) << lib.library;
        for (const char* name : lib.effects) {
            const TLFX::EffectDef* effect = res->GetEffect(name);
            ASSERT_NE(nullptr, effect) << lib.library << " " << name;
            // An effect can be found and still have nothing to show, so its shape's texture is
            // checked as well.
            EXPECT_NE(nullptr, static_cast<ResParticleLib::ParticleImage*>(effect->shape)->GetTexture())
                << "its sprite was drawn at build time: " << name;
        }
    }
}
