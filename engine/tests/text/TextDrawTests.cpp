// What a text box hands the renderer: one quad per glyph and picture, each
// in its run's colour, and the distance-field settings of the font.
#include "TextFixture.h"

#include <algorithm>

#include "BraskResFontFT.h"
#include "s3eSurface.h"

using namespace Brask;

namespace {

struct Quad {
    float x, y;
    CIwColour colour;
};

class TextDrawTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        copyShaders();
        writePicture("GameScene/token.png", 100, 50, CIwColour(255, 255, 255, 255));
    }
    // Draws the box in a frame; the quads from left to right (the renderer
    // may submit draws of different textures that do not overlap in another
    // order than they were made).
    std::vector<Quad> draw(TextSimple* b) {
        renderer->Cleanup();
        renderer->Begin(nullptr);
        b->Draw(renderer.get());
        std::vector<Quad> quads;
        draws = present();
        for (const auto& recorded : draws) {
            const std::vector<VertexPCT> vertices = verticesOf(recorded);
            for (size_t i = 0; i + 3 < vertices.size(); i += 4)
                quads.push_back({vertices[i].x, vertices[i].y, vertices[i].color});
        }
        std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.x < b.x; });
        return quads;
    }
    static const bgfx::noop::RecordedUniform* uniform(const bgfx::noop::RecordedDraw& draw, const char* name) {
        for (const auto& u : draw.uniforms)
            if (u.name == name)
                return &u;
        return nullptr;
    }
    std::vector<bgfx::noop::RecordedDraw> draws;
};

} // namespace

TEST_F(TextDrawTest, RunsAndPicturesTakeTheirOwnColours) {
    TextSimple* b = box("a<div c='ff0000'>b <img src='GameScene/token.png' h='10'/>"
                        "<img src='GameScene/token.png' h='10' c='i'/><img src='GameScene/token.png' h='10' "
                        "c='00ff00'/></div>c<div c='00000000'>.</div>",
                        TEXT_MODE_RICH);
    b->SetPosition(10, 20);
    const std::vector<Quad> quads = draw(b);
    const CIwColour white(255, 255, 255, 255), red(255, 0, 0, 255), green(0, 255, 0, 255), clear(0, 0, 0, 0);
    // a, b, the default picture (uncoloured), the inheriting one (red), the
    // one with its own colour, c in the box colour, an invisible full stop.
    const std::vector<CIwColour> expected = {white, red, white, red, green, white, clear};
    ASSERT_EQ(quads.size(), expected.size());
    for (size_t i = 0; i < quads.size(); ++i)
        EXPECT_EQ(quads[i].colour, expected[i]) << "quad " << i;
    const std::vector<const Symbol*> s = symbols(b);
    EXPECT_FLOAT_EQ(quads[0].x, 10 + s[0]->rect[0]);
    EXPECT_FLOAT_EQ(quads[0].y, 20 + s[0]->rect[1]);
    // The run's inner space stays with it: c follows b, the space and the
    // three pictures, 20 units wide each.
    EXPECT_EQ(s[3]->codePoint, (uint32_t)'c');
    EXPECT_FLOAT_EQ(s[3]->rect[0] - s[1]->rect[0] + s[1]->glyph->xOffset - s[3]->glyph->xOffset,
                    (float)(kAdvance + 3 * 20 + kAdvance));
}

TEST_F(TextDrawTest, TheBoxColourTintsTextButNotDefaultPictures) {
    TextSimple* b = box("x<img src='GameScene/token.png' h='10'/>", TEXT_MODE_RICH);
    b->SetColor(0, 0, 255, 255);
    const std::vector<Quad> quads = draw(b);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].colour, CIwColour(0, 0, 255, 255));
    EXPECT_EQ(quads[1].colour, CIwColour(255, 255, 255, 255));
    // Only glyphs below the visible limit draw; a space draws nothing.
    EXPECT_EQ(draw(box("a b c"))
                  .size(),
              3u);
}

TEST_F(TextDrawTest, DistanceFieldSharpnessFollowsTheDisplaySizeAndIsZeroWithoutOne) {
    std::filesystem::copy_file(std::filesystem::path(VURN_ROM_DIR) / "fonts/dejavusans.ttf",
                               host("rom/fonts/dejavusans.ttf"));
    Ptr<ResFontFT> resource = ResFontFT::Create("field", true);
    resource->AddFont("rom://fonts/dejavusans.ttf", 32, 0);
    TextSimple* b = box("O");
    b->SetFont(resource->GetFont());
    b->SetSDF(glm::vec4(0, 0, 0, 1), 0.45f, 0.5f, 0.1f, 0.25f);
    b->SetFontSize2Scale(32);
    // An orthographic projection of 1024 units across.
    glm::mat4 projection(1.0f);
    projection[0][0] = 2.0f / 1024;
    renderer->currentState.projView = projection;
    std::vector<Quad> quads = draw(b);
    ASSERT_EQ(quads.size(), 1u);
    const auto* params = uniform(draws[0], "sdf_params");
    ASSERT_NE(params, nullptr);
    const float k = TextSimple::DistanceFieldScale(32, glm::mat4x3(1.0f), projection, s3eSurfaceGetWidth());
    EXPECT_FLOAT_EQ(params->values[0], 0.45f);
    EXPECT_FLOAT_EQ(params->values[1], k / 0.5f);
    EXPECT_FLOAT_EQ(params->values[2], 0.1f);
    EXPECT_FLOAT_EQ(params->values[3], k / 0.25f);

    // k follows the display size; without one it is 0, whatever the font's
    // size, and both scaled parameters with it.
    RenderState state;
    state.projView = projection;
    b->ApplyDistanceField(state, 1024);
    EXPECT_TRUE(state.sdfEnabled);
    EXPECT_FLOAT_EQ(state.sdfParams[1], 32.0f / 0.5f);
    EXPECT_FLOAT_EQ(state.sdfParams[3], 32.0f / 0.25f);
    EXPECT_FLOAT_EQ(state.sdfOutlineColor[3], 1.0f);
    b->SetFontSize2Scale(64);
    b->ApplyDistanceField(state, 1024);
    EXPECT_FLOAT_EQ(state.sdfParams[1], 64.0f / 0.5f);
    b->SetFontSize2Scale(0);
    b->ApplyDistanceField(state, 1024);
    EXPECT_TRUE(state.sdfEnabled);
    EXPECT_FLOAT_EQ(state.sdfParams[0], 0.45f);
    EXPECT_FLOAT_EQ(state.sdfParams[1], 0.0f);
    EXPECT_FLOAT_EQ(state.sdfParams[2], 0.1f);
    EXPECT_FLOAT_EQ(state.sdfParams[3], 0.0f);

    // k grows with the model's scale and the display size, as the square
    // root of the projected surface width; a rotation keeps it.
    const float base = TextSimple::DistanceFieldScale(32, glm::mat4x3(1.0f), projection, 1024);
    EXPECT_FLOAT_EQ(base, 32.0f);
    EXPECT_FLOAT_EQ(TextSimple::DistanceFieldScale(64, glm::mat4x3(1.0f), projection, 1024), 64.0f);
    glm::mat4x3 scaled(2.0f);
    EXPECT_FLOAT_EQ(TextSimple::DistanceFieldScale(32, scaled, projection, 1024), 64.0f);
    glm::mat4x3 rotated(1.0f);
    rotated[0][0] = rotated[1][1] = 0.6f;
    rotated[0][1] = 0.8f;
    rotated[1][0] = -0.8f;
    EXPECT_NEAR(TextSimple::DistanceFieldScale(32, rotated, projection, 1024), 32.0f, 1e-4);
    EXPECT_FLOAT_EQ(TextSimple::DistanceFieldScale(0, glm::mat4x3(1.0f), projection, 1024), 0.0f);

    // A distance-field run in a plain box takes the box's display size as
    // its k, with no transform or surface factor, and the box's own outline
    // settings; without a display size k is 0.
    ASSERT_TRUE(manager->Add(resource.get()));
    const struct {
        int displaySize;
        float k;
    } runs[] = {{0, 0.0f}, {20, 20.0f}};
    for (const auto& c : runs) {
        SCOPED_TRACE(c.displaySize);
        TextSimple* run = box("a<div f='#field'>O</div>", TEXT_MODE_RICH);
        run->SetFontSize2Scale(c.displaySize);
        quads = draw(run);
        ASSERT_EQ(quads.size(), 2u);
        const bgfx::noop::RecordedUniform* runParams = nullptr;
        for (const auto& d : draws)
            if (const auto* u = uniform(d, "sdf_params"))
                runParams = u;
        ASSERT_NE(runParams, nullptr);
        EXPECT_FLOAT_EQ(runParams->values[1], c.k / 0.5f);
        EXPECT_FLOAT_EQ(runParams->values[3], c.k / 0.5f);
    }
}
