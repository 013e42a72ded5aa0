// Shader variants by render state, their programs and uniforms; textures
// from files, regions, atlases and virtual sizes.
#include "../images/ImageFixtures.h"
#include "BraskImageData.h"
#include "BraskResTexture.h"
#include "BraskResourceManager.h"
#include "BraskTextureAtlasHelper.h"
#include "BraskUberShader.h"
#include "RenderFixture.h"

using namespace Brask;

namespace {

// Fixture for shader selection and submitted draw state. Its tests set fields of a RenderState,
// then check either the computed variant mask or the draws that present() returns.
class ShaderVariants : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        startNoop();
    }
    // A texture record with the flags of the case.
    Ptr<Texture> texture(bool premultiplied) {
        // Sixteen zero bytes cover 2 x 2 pixels at 4 bytes each, which gives the row pitch of 8
        // passed below. The content is irrelevant, as these tests look at flags and handles.
        uint8_t pixels[16] = {};
        Ptr<Texture> t = Texture::CreateImmutableTextureFromData(ImageData(2, 2, 8, TF_R8G8B8A8, pixels));
        // The flag is set by hand on the shared record because creation from raw data leaves it
        // off: the straight case below expects bit 1, which a premultiplied texture does not get.
        if (premultiplied)
            t->ref.resolvePtr()->flags |= TextureData::PREMULTIPLIED;
        return t;
    }
};

TEST_F(ShaderVariants, TheMaskFollowsTheState) {
    // These pointers must outlive the loop, since the setters receive raw pointers and the mask is
    // computed from the live texture records.
    Ptr<Texture> premultiplied = texture(true), straight = texture(false), mask = texture(true);
    struct Case {
        const char* what;
        // A plain function pointer accepts only lambdas without captures, so the textures are
        // handed in as arguments.
        void (*set)(RenderState&, Texture* pre, Texture* straight, Texture* mask);
        unsigned expected;
    } cases[] = {
        {"untextured", [](RenderState&, Texture*, Texture*, Texture*) {}, 32},
        {"premultiplied", [](RenderState& s, Texture* p, Texture*, Texture*) { s.SetTexture(p, nullptr); }, 0},
        {"straight", [](RenderState& s, Texture*, Texture* t, Texture*) { s.SetTexture(t, nullptr); }, 1},
        {"outlined distance field",
         [](RenderState& s, Texture* p, Texture*, Texture*) {
             s.SetTexture(p, nullptr);
             s.sdfEnabled = true;
             // A non-zero third parameter is what turns the outline on: it adds 4 to the distance
             // field bit, 256 + 4 = 260, while the next case leaves it alone and stays at 256.
             s.sdfParams[2] = 0.5f;
         },
         260},
        {"distance field without outline",
         [](RenderState& s, Texture* p, Texture*, Texture*) {
             s.SetTexture(p, nullptr);
             s.sdfEnabled = true;
         },
         256},
        {"mask without flag",
         [](RenderState& s, Texture*, Texture*, Texture* m) {
             // No base texture is set here, so the untextured bit stays and the mask bit joins it:
             // 32 + 16 = 48. The final argument set to true adds 8 more, giving 56.
             s.SetAlphaMask(m, glm::mat4(1.0f), glm::vec4(0, 0, 1, 1), glm::vec4(0, 0, 1, 1), false);
         },
         32 | 16},
        {"mask with flag",
         [](RenderState& s, Texture*, Texture*, Texture* m) {
             s.SetAlphaMask(m, glm::mat4(1.0f), glm::vec4(0, 0, 1, 1), glm::vec4(0, 0, 1, 1), true);
         },
         32 | 16 | 8},
        {"alpha texture and threshold",
         [](RenderState& s, Texture* p, Texture*, Texture* m) {
             // The second texture and the threshold add one bit each, 4 + 64 = 68. Bit 4 also
             // occurs in the outlined distance field mask, so its meaning depends on the other
             // bits.
             s.SetTexture(p, m);
             s.alphaThreshold = 0.1f;
         },
         4 | 64},
    };
    for (const Case& c : cases) {
        // A fresh state for each case keeps the settings of one from leaking into the next.
        RenderState state;
        c.set(state, premultiplied.get(), straight.get(), mask.get());
        EXPECT_EQ(c.expected, ShaderManager::CreateUberShaderFlagsFromState(state)) << c.what;
    }
    // A released texture counts as none.
    RenderState state;
    state.SetTexture(straight.get(), nullptr);
    // This drops the last owner while the state still refers to the texture. The state does not
    // keep it alive, and the mask becomes 32 instead of the 1 a live straight texture gives.
    straight = nullptr;
    EXPECT_EQ(32u, ShaderManager::CreateUberShaderFlagsFromState(state));
}

TEST_F(ShaderVariants, VariantsAreBuiltFromTheBackEndsFolderOnceAndRetriedWhenMissing) {
    ShaderManager& shaders = renderer->shaderManager;
    EXPECT_STREQ("shaders/dx9/", ShaderProgramBGFX::ShaderFolder());
    // The order matters: the build has to fail first, with no shader files to find, so that the
    // later success proves the failure was not remembered.
    useEmptyRom();
    EXPECT_EQ(nullptr, shaders.CreateUberShader(32));
    renderer->Begin(nullptr);
    quad(0, 0, 1, 1);
    EXPECT_TRUE(present().empty()) << "an invalid program draws nothing";
    EXPECT_EQ(1u, renderer->lastDrawCalls) << "but the batch was submitted";
    // Neither the direct request nor the one made by the draw may leave an entry behind, otherwise
    // the lookup would keep returning a broken variant.
    EXPECT_EQ(nullptr, shaders.GetUberShader(32));

    useBuildRom(); // the next submission that needs it tries again
    renderer->Begin(nullptr);
    quad(0, 0, 1, 1);
    const auto& draws = present();
    ASSERT_EQ(1u, draws.size());
    UberShader* variant = shaders.GetUberShader(32);
    ASSERT_NE(nullptr, variant);
    EXPECT_STREQ("vs_uber_32_fs_uber_32", variant->name.c_str());
    // The draw must use the very program stored in the cache, not a second build of the same
    // variant.
    EXPECT_EQ(variant->program.idx, draws[0].program.idx);
    EXPECT_FALSE(bgfx::isValid(variant->baseTextureSampler)) << "the untextured variant has no sampler";

    // The masks mix single bits and sums, for example 5 = 4 + 1, 24 = 16 + 8 and 356 = 256 + 64 +
    // 32 + 4. Each must build and then be found again as the same object.
    for (unsigned mask : {0u, 1u, 5u, 24u, 64u, 260u, 356u, 32u | 24u | 64u}) {
        UberShader* built = shaders.CreateUberShader(mask);
        ASSERT_NE(nullptr, built) << mask;
        EXPECT_EQ(built, shaders.GetUberShader(mask));
    }
    // Uniform handles exist only in variants that use them: 260 has the distance field parameters,
    // 24 has the mask, and 0 has no mask handle.
    EXPECT_TRUE(bgfx::isValid(shaders.GetUberShader(260)->sdfParamsUniform));
    EXPECT_TRUE(bgfx::isValid(shaders.GetUberShader(24)->maskUniform));
    EXPECT_FALSE(bgfx::isValid(shaders.GetUberShader(0)->maskUniform));
}

TEST_F(ShaderVariants, NamedProgramsAreFoundByTheKeysAddress) {
    ShaderManager& shaders = renderer->shaderManager;
    // Static storage gives the key one fixed address. The string below holds equal characters at
    // another address, so looking it up finds nothing; callers must pass the same pointer they
    // registered.
    static const char key[] = "glow";
    std::string sameText = "glow";
    ShaderProgramBGFX* glow = shaders.CreateShader(key, "vs_uber_32", "fs_uber_32");
    ASSERT_NE(nullptr, glow);
    EXPECT_EQ(glow, shaders.GetShader(key));
    EXPECT_EQ(nullptr, shaders.GetShader(sameText.c_str()));
    EXPECT_EQ(nullptr, shaders.CreateShader(key, "vs_missing", "fs_uber_32"));
    EXPECT_EQ(glow, shaders.GetShader(key)) << "a failed build keeps the stored program";
    // The untextured shader pair has no such sampler, and asking for an unknown uniform yields an
    // invalid handle instead of failing.
    EXPECT_FALSE(bgfx::isValid(glow->FindUniformHandle("base_texture")));

    // A state's own program replaces the uber shader.
    renderer->Begin(nullptr);
    // Set after Begin and before the quad, so that the batch is submitted with this program.
    renderer->currentState.shader = glow;
    quad(0, 0, 1, 1);
    const auto& draws = present();
    ASSERT_EQ(1u, draws.size());
    EXPECT_EQ(glow->program.idx, draws[0].program.idx);
}

TEST_F(ShaderVariants, UniformsAndTexturesComeFromTheBatchState) {
    Ptr<Texture> atlas = texture(true), mask = texture(true);
    renderer->Begin(nullptr);
    RenderState& s = renderer->currentState;
    // Texture, distance field, threshold and mask are all enabled together so that one draw
    // carries every uniform and both texture stages.
    s.SetTexture(atlas.get(), nullptr);
    s.sdfEnabled = true;
    s.sdfParams[2] = 0.25f;
    s.sdfOutlineColor[0] = 1.0f;
    s.alphaThreshold = 0.3f;
    ASSERT_TRUE(s.SetAlphaMask(mask.get(), glm::mat4(1.0f), glm::vec4(0, 0, 2, 2), glm::vec4(0, 0, 1, 1), true));
    float matrix[16];
    // Left 0, right 64, bottom 48, top 0: y grows downwards over a 64 x 48 area.
    bx::mtxOrtho(matrix, 0, 64, 48, 0, -1, 1, 0, true);
    s.SetProjViewTransform(matrix);
    quad(0, 0, 1, 1);
    const auto& draws = present();
    ASSERT_EQ(1u, draws.size());
    const auto& d = draws[0];
    // The comparison is bytewise, so the matrix has to reach the draw unchanged, without being
    // multiplied or rebuilt on the way.
    EXPECT_EQ(0, std::memcmp(matrix, d.transform, sizeof matrix));
    EXPECT_EQ(BGFX_STATE_DEFAULT | 0x6262000, d.state);
    std::vector<std::string> names;
    for (const auto& u : d.uniforms)
        names.push_back(u.name);
    // The expected order is alphabetical, and the two checks below rely on it: index 0 is
    // alpha_threshold and index 4 is sdf_params. Samplers are not in this list; they are checked
    // as textures.
    EXPECT_EQ((std::vector<std::string>{"alpha_threshold", "clip_mask", "msk", "sdf_outline_color", "sdf_params"}),
              names);
    EXPECT_FLOAT_EQ(0.3f, d.uniforms[0].values[0]);
    EXPECT_FLOAT_EQ(0.25f, d.uniforms[4].values[2]);
    ASSERT_EQ(2u, d.textures.size());
    EXPECT_EQ("base_texture", d.textures[0].sampler);
    EXPECT_EQ(0, d.textures[0].stage);
    EXPECT_EQ(atlas->ref.resolvePtr()->handle.idx, d.textures[0].handle.idx);
    EXPECT_EQ("mask_texture", d.textures[1].sampler);
    EXPECT_EQ(1, d.textures[1].stage);
}

// Fixture for textures and resources without the renderer: it starts bgfx itself and owns a
// ResourceManager for each test.
class TextureFiles : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // bgfx must run before any texture is created. A failure here ends SetUp, and TearDown
        // still copes because resetting an empty pointer does nothing.
        ASSERT_TRUE(bgfx::init(bgfx::Init{}));
        manager = std::make_unique<ResourceManager>();
    }
    void TearDown() override {
        // The manager goes first, so the resources it holds are released before the base fixture
        // tears down.
        manager.reset();
        RenderTest::TearDown();
    }
    std::string ram(const std::string& name) { return host("ram/" + name); }
    std::unique_ptr<ResourceManager> manager;
};

TEST_F(TextureFiles, FilesBecomeTexturesAlwaysMarkedPremultiplied) {
    std::vector<uint8_t> rgba = {100, 200, 50, 128, 10, 20, 30, 255};
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(ram("two.png"), 2, 1, rgba));
    ASSERT_TRUE(ImageFixtures::WriteJpeg(ram("photo.jpg"), 2, 2, 3, std::vector<uint8_t>(12, 90)));
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(ram("wide.png"), 4097, 1, std::vector<uint8_t>(4097 * 4, 1)));
    struct Case {
        const char* path;
        bool premultiply;
        bool valid;
        uint8_t flags;
        bgfx::TextureFormat::Enum format;
    } cases[] = {
        {"ram://two.png", true, true, 9, bgfx::TextureFormat::RGBA8},
        {"ram://two.png", false, true, 9, bgfx::TextureFormat::RGBA8},
        {"ram://photo.jpg", true, true, 9, bgfx::TextureFormat::RGBA8},
        {"ram://photo.jpg", false, true, 9, bgfx::TextureFormat::RGBA8},
        {"ram://wide.png", true, false, 0, bgfx::TextureFormat::Unknown},
        {"ram://missing.png", true, false, 0, bgfx::TextureFormat::Unknown},
        {"ram://notes.txt", true, false, 0, bgfx::TextureFormat::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.premultiply ? " premultiplied" : " straight"));
        Ptr<Texture> t = Texture::CreateImmutableTextureFromFile(c.path, c.premultiply);
        // A failed load still returns an object; failure shows in its reference, which then
        // resolves to a record with no flags and an unknown format.
        ASSERT_NE(nullptr, t.get());
        EXPECT_EQ(c.valid, t->ref.isValid());
        EXPECT_EQ(c.flags, t->ref.resolve()->flags);
        EXPECT_EQ(c.format, t->ref.resolve()->info.format);
    }
}

TEST_F(TextureFiles, RegionsShareTheirPageAndReportTheirUprightSize) {
    uint8_t pixels[128 * 64 * 4] = {};
    Ptr<Texture> page = Texture::CreateImmutableTextureFromData(ImageData(128, 64, 512, TF_R8G8B8A8, pixels));
    // The rectangle is 32 x 64 as it lies on the page. Being rotated, it reports the upright size
    // 64 x 32.
    Ptr<Texture> rotated = Texture::CreateTextureRegion(page, 64, 0, 32, 64, true, "tall");
    ASSERT_TRUE(rotated->ref.isValid());
    const TextureData* r = rotated->ref.resolvePtr();
    EXPECT_EQ(64, r->info.width);
    EXPECT_EQ(32, r->info.height);
    // The exact comparison also shows that the region does not carry OWNS_TEXTURE: it borrows the
    // handle of its page and refers to it as parent.
    EXPECT_EQ(TextureData::REGION | TextureData::ROTATED, r->flags);
    EXPECT_EQ(page->ref.resolvePtr()->handle.idx, r->handle.idx);
    EXPECT_EQ(page->ref, r->parent);
    EXPECT_NEAR(0.5f + 0.1f / 128, r->uvs[0].x, 1e-6); // rotated: corner 0 is bottom left on the page
    EXPECT_NEAR(1.0f - 0.1f / 64, r->uvs[0].y, 1e-6);
    // A region cannot be cut from another region, nor from a null page; both give an object with
    // an invalid reference.
    EXPECT_FALSE(Texture::CreateTextureRegion(rotated, 0, 0, 8, 8, false, "inner")->ref.isValid());
    EXPECT_FALSE(Texture::CreateTextureRegion(nullptr, 0, 0, 8, 8, false, "none")->ref.isValid());

    CIwFVec2 uvs[4];
    // The inner edges are relative to the region at 10, 20: u starts at (10 + 5) / 100 = 0.15 and
    // v ends at (20 + 25) / 50 = 0.9. Each is pulled inwards by a tenth of a texel, 0.001 and
    // 0.002.
    ComputeInnerUVs(uvs, 100, 50, 10, 20, 5, 5, 15, 25, false);
    EXPECT_NEAR(0.15f + 0.001f, uvs[0].x, 1e-6);
    EXPECT_NEAR(0.9f - 0.002f, uvs[2].y, 1e-6);

    // Virtual sizes count low-resolution images double.
    EXPECT_EQ(128, page->getVirtualWidth());
    // Switching after creation shows that the virtual size is worked out on each query, not
    // stored: the same page goes from 128 to 256.
    manager->SetUsingSDResources(ResourceManager::SD_ON);
    EXPECT_EQ(256, page->getVirtualWidth());
    EXPECT_EQ(0, Texture::GetInvalidFallbackTexture()->getVirtualHeight());
}

TEST_F(TextureFiles, AtlasPagesNameTheirRegionsAndSkipBadLines) {
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(ram("ui1.png"), 8, 8, std::vector<uint8_t>(8 * 8 * 4, 200)));
    // Outer blanks are trimmed and a name may contain spaces, as in "my icon". Lines with too few
    // numbers, a non-number or no name are skipped without failing the page.
    writeHost("ram/ui1.pack", "  star 0 0 4 4  \n"
                              "name 1 2 3\n"
                              "name a 2 3 4\n"
                              "\n"
                              "my icon 1 2 3 4\n"
                              "arrow 4 0 4 2 rot\n"
                              " 1 2 3 4\n");
    ASSERT_TRUE(TextureAtlasHelper::LoadAtlasPage("ram://ui1.pack", "ram://ui1.png", true, "ui/"));
    // Regions are registered under the prefix plus their name, the page under its full path. The
    // cast gives null both for a missing entry and for one of another type.
    auto find = [this](const char* name) {
        return dynamic_cast<ResTexture*>(manager->Get(ResourceManager::Hash(name), name));
    };
    ASSERT_NE(nullptr, find("ram://ui1.png"));
    ASSERT_NE(nullptr, find("ui/star"));
    ASSERT_NE(nullptr, find("ui/my icon"));
    ResTexture* arrow = find("ui/arrow");
    ASSERT_NE(nullptr, arrow);
    // The arrow covers 4 x 2 on the page, so its upright width is 2.
    EXPECT_EQ(2, arrow->GetTexture()->ref.resolve()->info.width);
    // Masked because a rotated region carries other flags as well.
    EXPECT_EQ(TextureData::PREMULTIPLIED, arrow->GetTexture()->ref.resolve()->flags & TextureData::PREMULTIPLIED);
    EXPECT_EQ(nullptr, find("ui/name"));
    EXPECT_EQ(4u, manager->GetCount()) << "the page and three regions";
    // A page already loaded is not loaded again.
    EXPECT_TRUE(TextureAtlasHelper::LoadAtlasPage("ram://ui1.pack", "ram://ui1.png", true, "ui/"));
    EXPECT_EQ(4u, manager->GetCount());

    struct PathCase {
        const char* path;
        bool allowed;
    } paths[] = {{"rom://atlas/ui1.pack", true}, {"atlas/ui1.pack", true},  {"../ui1.pack", false},
                 {"atlas/../../x.pack", false},  {"/etc/passwd", false},    {"c:/ui.pack", false},
                 {"atlas\\ui.pack", false},      {"http://host/ui.pack", false}};
    for (const PathCase& p : paths)
        EXPECT_EQ(p.allowed, TextureAtlasHelper::IsAllowedPath(p.path)) << p.path;
    // The image is already loaded at this point, yet the call fails, so the path check comes
    // before the shortcut for loaded pages.
    EXPECT_FALSE(TextureAtlasHelper::LoadAtlasPage("ram://../ui1.pack", "ram://ui1.png", true, ""));
}

TEST_F(TextureFiles, MutableTexturesTakeUpdatesOthersIgnoreThem) {
    Ptr<Texture> mutableTexture = Texture::CreateEmptyMutableTexture(16, 16, BGFX_SAMPLER_U_MIRROR, TF_R8G8B8A8);
    ASSERT_TRUE(mutableTexture->ref.isValid());
    // Exactly these two flags: the texture owns its handle and is not marked premultiplied.
    EXPECT_EQ(TextureData::OWNS_TEXTURE | TextureData::MUTABLE, mutableTexture->ref.resolve()->flags);
    // An A8L8 request also returns an object, but with an invalid reference, so callers have to
    // test the reference and not the pointer.
    EXPECT_FALSE(Texture::CreateEmptyMutableTexture(16, 16, 0, TF_A8L8)->ref.isValid());
}

} // namespace
