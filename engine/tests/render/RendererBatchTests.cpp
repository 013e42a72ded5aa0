// How the renderer merges draws into submissions, orders them and keeps
// its views, read from what the Noop device recorded.
#include "BraskImageData.h"
#include "RenderFixture.h"

#include <algorithm>
#include <string>

using namespace Brask;

namespace {

// Base of the tests below. Each test starts with the Noop device recording and a frame already
// begun on the default target, so it can draw at once. present() ends that frame, and a test that
// wants another one has to call Begin itself.
class RendererBatch : public RenderTest {
protected:
    // The order matters: the base class mounts the rom drive with the shader variants, startNoop
    // then creates the device and the renderer, and Begin needs that renderer.
    void SetUp() override {
        RenderTest::SetUp();
        startNoop();
        renderer->Begin(nullptr);
    }
    // Each call creates a separate texture with every byte 0x80 and rows packed without padding, w
    // * 4 bytes each. The contents do not matter here: the tests tell pages apart by handle and
    // look at coordinates, not at texels.
    Ptr<Texture> page(int w, int h) {
        std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4, 0x80);
        return Texture::CreateImmutableTextureFromData(ImageData(w, h, w * 4, TF_R8G8B8A8, pixels.data()));
    }
    // Divides by the recorded stride, so it also holds for the 20-byte vertices of vertex type 1.
    // verticesOf, in contrast, reads the bytes as VertexPCT whatever the stride.
    size_t vertexCount(const bgfx::noop::RecordedDraw& d) const { return d.vertices.size() / d.stride; }
    // Draws into `target` with pixel coordinates from its top left.
    void pixelView(Framebuffer& target) {
        // The switch to the target opens a view of its own. Passing the height as the bottom and 0
        // as the top makes y grow downwards, and the depth range of -1 to 1 contains the z = 0 at
        // which the quads lie.
        renderer->SetRenderTarget(&target);
        float matrix[16];
        bx::mtxOrtho(matrix, 0, float(target.width), float(target.height), 0, -1, 1, 0, true);
        renderer->currentState.SetProjViewTransform(matrix);
    }
};

// Regions share their page's texture and the colour is stored in the vertices, so neither change
// ends a batch. The second quad's indices are moved up by the 4 vertices already there: 0, 1, 2,
// 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
TEST_F(RendererBatch, RegionsOfOnePageAndColourChangesShareOneSubmission) {
    Framebuffer target(100, 80, 0, bgfx::TextureFormat::RGBA8);
    pixelView(target);
    Ptr<Texture> atlas = page(64, 64);
    Ptr<Texture> left = Texture::CreateTextureRegion(atlas, 0, 0, 32, 32, false, "left");
    Ptr<Texture> right = Texture::CreateTextureRegion(atlas, 32, 0, 32, 32, false, "right");
    renderer->currentState.SetTexture(left.get(), nullptr);
    quad(0, 0, 10, 10);
    renderer->currentState.SetTexture(right.get(), nullptr);
    // The flag true asks for premultiplication: red becomes 255 * 128 / 255 = 128 and alpha stays
    // 128.
    renderer->currentState.SetColor(CIwColour(255, 0, 0, 128), true);
    quad(20, 0, 10, 10);
    const auto& draws = present();
    ASSERT_EQ(1u, draws.size());
    EXPECT_EQ(8u, vertexCount(draws[0]));
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}), draws[0].indices);
    std::vector<VertexPCT> v = verticesOf(draws[0]);
    EXPECT_EQ(CIwColour(255, 255, 255, 255), v[0].color);
    // Vertex 4 is the first corner of the second quad, since the first quad holds vertices 0 to 3.
    EXPECT_EQ(CIwColour(128, 0, 0, 128), v[4].color); // premultiplied on the way in
    // Each region maps onto its half of the page, a tenth of a texel inside.
    EXPECT_NEAR(0.5f + 0.1f / 64, v[4].u, 1e-6);
    // Vertex 5 is the top right corner. The right region covers u from 32 / 64 to 64 / 64, so with
    // the inset it runs from 0.5015625 to 0.9984375. The inset keeps filtering from reaching the
    // neighbouring region.
    EXPECT_NEAR(1.0f - 0.1f / 64, v[5].u, 1e-6);
    EXPECT_NEAR(0.1f / 64, v[4].v, 1e-6);
    // The last... counters keep the totals of the frame that End closed, while the running
    // frameDrawCalls is back at 0 by then.
    EXPECT_EQ(1u, renderer->lastDrawCalls);
    EXPECT_EQ(8u, renderer->lastVertexCount);
    EXPECT_EQ(12u, renderer->lastIndexCount);
}

// A submission's depth holds the sort key in its top 8 bits and the frame's submission counter
// below. The key therefore decides the order first, and submissions of one key keep the order in
// which they were made.
TEST_F(RendererBatch, ASortKeyChangeUsesTheOtherBatchAndOrdersByDepth) {
    Framebuffer target(100, 80, 0, bgfx::TextureFormat::RGBA8);
    pixelView(target);
    renderer->currentState.sortKey = 5;
    quad(0, 0, 1, 1); // the primary batch
    renderer->currentState.sortKey = 2;
    quad(1, 0, 1, 1); // the deferred batch: another layer
    renderer->currentState.sortKey = 5;
    quad(2, 0, 1, 1); // joins the primary batch again
    const auto& draws = present();
    ASSERT_EQ(2u, draws.size());
    // Submitted primary first, then deferred (counters 0 and 1); the view
    // sorts them by depth, so layer 2 draws first.
    EXPECT_EQ((2u << 24) | 1u, draws[0].depth);
    // The two quads of key 5 share this submission although a quad of key 2 was drawn between
    // them. A draw of another layer does not split a batch.
    EXPECT_EQ((5u << 24) | 0u, draws[1].depth);
    EXPECT_EQ(4u, vertexCount(draws[0]));
    EXPECT_EQ(8u, vertexCount(draws[1]));
}

// The primary batch holds 4 vertices, and 4 + 65533 = 65537 is more than 16-bit indices can
// address, so it has to be emptied first. The deferred batch holds an earlier draw of the same
// layer and must also go out first, or the large draw would end up beneath it.
TEST_F(RendererBatch, ADrawTooLargeForTheDeferredBatchGoesToThePrimaryOneAfterIt) {
    std::vector<CIwFVec3> positions(65533, CIwFVec3(1, 1, 0));
    quad(0, 0, 1, 1); // layer 0, primary
    renderer->currentState.sortKey = 1;
    quad(0, 0, 1, 1); // layer 1, deferred: 4 vertices
    // With an index count of 0 the vertices are used in sequence, so this draw brings 65533
    // indices of its own.
    renderer->DrawTriangles(65533, positions.data(), nullptr, nullptr, false, 0, nullptr);
    EXPECT_FALSE(renderer->lastBatchDeferred);
    EXPECT_EQ(2u, renderer->frameDrawCalls) << "the deferred batch, then the primary one, were submitted";
    const auto& draws = present();
    ASSERT_EQ(3u, draws.size());
    // The two quads have 6 indices each. The large draw is recognised by its vertex count.
    for (const auto& d : draws)
        EXPECT_TRUE(d.indices.size() == 6 || vertexCount(d) == 65533) << d.indices.size();
    EXPECT_EQ(65533u, vertexCount(draws.back())) << "layer 1, submitted last";
}

// View 0 belongs to Begin, and later views are numbered from 1 within a frame. The test covers a
// frame without draws and then one that switches targets halfway.
TEST_F(RendererBatch, BeginClearsViewZeroAndTargetsOpenViewsOnlyWhenTheyChange) {
    renderer->SetRenderTarget(nullptr); // already the current target
    EXPECT_EQ(0, renderer->GetView());
    EXPECT_EQ(1, renderer->viewCount);
    // Takes number 1 in this frame only. After the next Begin the first target switch gets view 1
    // again, as checked below.
    EXPECT_EQ(1, renderer->AllocView());
    EXPECT_TRUE(present().empty());
    const auto& views = bgfx::noop::lastFrameViews();
    ASSERT_EQ(1u, views.size()) << "view 0 is touched even without draws";
    EXPECT_EQ(0, views[0].id);
    EXPECT_EQ(BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, views[0].clearFlags);
    EXPECT_EQ(0u, views[0].clearRgba);
    EXPECT_EQ(bgfx::ViewMode::DepthAscending, views[0].mode);
    EXPECT_EQ("Brask::Renderer", views[0].name);

    Framebuffer target(32, 16, 0, bgfx::TextureFormat::RGBA8);
    ASSERT_EQ(32, target.width);
    renderer->Begin(nullptr, CIwColour(0x11, 0x22, 0x33, 0x44));
    quad(0, 0, 1, 1);
    // The quad drawn before the switch has to be submitted to view 0 first. If it stayed pending,
    // it would land in the new target's view together with the next quad, which has the same
    // state.
    renderer->SetRenderTarget(&target);
    EXPECT_EQ(1, renderer->GetView());
    EXPECT_TRUE(renderer->IsRenderToTexture());
    EXPECT_EQ(32, renderer->viewport[2]);
    quad(0, 0, 1, 1);
    const auto& draws = present();
    ASSERT_EQ(2u, draws.size());
    EXPECT_EQ(0, draws[0].view);
    EXPECT_EQ(1, draws[1].view);
    const auto& twoViews = bgfx::noop::lastFrameViews();
    ASSERT_EQ(2u, twoViews.size());
    // The clear colour is packed with red in the highest byte and alpha in the lowest.
    EXPECT_EQ(0x11223344u, twoViews[0].clearRgba);
    EXPECT_EQ(target.frameBuffer.idx, twoViews[1].frameBuffer.idx);
    EXPECT_EQ(0, twoViews[1].clearFlags) << "a target switch does not clear";
}

TEST_F(RendererBatch, BlendModesRotationsAndPrimitiveBits) {
    // Indexed by blend mode. Modes 0, 1, 10 and 11 give no blend bits, modes 4 and 8 share one
    // state, and so do 5 and 9. Mode 2 is the default of a fresh RenderState.
    const uint64_t expected[] = {0, 0, 0x6262000, 0x2222000, 0x6969000, 0x4242000,
                                 0x6565000, 0x2525000, 0x6969000, 0x4242000, 0, 0};
    for (uint32_t mode = 0; mode < 12; ++mode)
        EXPECT_EQ(expected[mode], Renderer::GetBgfxBlendMode(mode)) << mode;
    // A rotation value without a table of its own falls back to the unrotated coordinates. The
    // pointers are compared, so the very same table has to come back.
    EXPECT_EQ(Renderer::rectUVs, Renderer::GetRectUVs(RendererUVRotationType(7)));
    EXPECT_EQ(Renderer::rectUVsRot180, Renderer::GetRectUVs(UVRot180));
    EXPECT_EQ(uint64_t(3) << 48, Renderer::PTypeToBGFXMask(Video::PrimLineStrip));
    // The way back must ignore the rest of the state word: the blend bits added here lie outside
    // the primitive bits and must not change the result.
    EXPECT_EQ(Video::PrimLines, Renderer::PTypeFromBGFXMask(Renderer::PTypeToBGFXMask(Video::PrimLines) | 0x6262000));
}

// Three quads give two submissions: the blend mode change separates the first from the others,
// while colour, offset and model transform are worked into the vertices and let the last two share
// one.
TEST_F(RendererBatch, VertexColoursFollowTheStateAndTheBlendMode) {
    Framebuffer target(100, 80, 0, bgfx::TextureFormat::RGBA8);
    pixelView(target);
    CIwColour colours[4] = {{200, 100, 50, 128}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    CIwFVec3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    renderer->currentState.blendMode = Video::BlendAddPremultiplied;
    // The last argument selects a single colour: colours[0] serves all four corners, and the zero
    // entries after it are not read. That is why corner 3 below has the same colour as corner 0.
    renderer->DrawQuad(corners, nullptr, colours, true);
    renderer->currentState.blendMode = Video::BlendNormalPremultiplied;
    // Not premultiplied, so the state colour stays white with alpha 128. It then scales only the
    // alpha of the vertex colours: 128 * 128 / 255 gives the 64 of vertex 0, and 255 gives the 128
    // of vertex 1.
    renderer->currentState.SetColor(CIwColour(255, 255, 255, 128), false);
    colours[1] = CIwColour(255, 255, 255, 255);
    renderer->DrawQuad(corners, nullptr, colours, false);
    // Vertex 6 is the corner (1, 1) of the last quad. It is scaled to (2, 2) first and moved to
    // (12, 22) afterwards; the other order would give (22, 42).
    renderer->currentState.SetOffset(10, 20);
    renderer->currentState.SetModelTransform(glm::mat4x3(2.0f));
    renderer->DrawQuad(corners, nullptr, nullptr, false);
    const auto& draws = present();
    ASSERT_EQ(2u, draws.size());
    std::vector<VertexPCT> add = verticesOf(draws[0]);
    // Single colour with additive blending: premultiplied, alpha 0.
    EXPECT_EQ(CIwColour(100, 50, 25, 0), add[0].color);
    EXPECT_EQ(CIwColour(100, 50, 25, 0), add[3].color);
    std::vector<VertexPCT> v = verticesOf(draws[1]);
    EXPECT_EQ(CIwColour(100, 50, 25, 64), v[0].color); // per vertex: premultiplied, times the state colour
    EXPECT_EQ(CIwColour(255, 255, 255, 128), v[1].color);
    EXPECT_EQ(CIwColour(255, 255, 255, 128), v[4].color) << "no colours: the state colour";
    EXPECT_FLOAT_EQ(12.0f, v[6].x); // model scale 2, then the offset
    EXPECT_FLOAT_EQ(22.0f, v[6].y);
    EXPECT_FLOAT_EQ(0.0f, v[4].u) << "untextured draws carry no coordinates";
}

// State set by one frame must not reach the next. End restores currentState and empties the
// batches after submitting them, whereas Cleanup empties them without submitting.
TEST_F(RendererBatch, EndRestoresTheStateDefaultsAndCleanupResetsAllStates) {
    RenderState& s = renderer->currentState;
    s.SetColor(CIwColour(1, 2, 3, 4), false);
    s.sortKey = 9;
    s.blendMode = Video::BlendAdd;
    s.sdfEnabled = true;
    s.alphaThreshold = 0.5f;
    quad(0, 0, 1, 1);
    present();
    const RenderState defaults;
    // The colour needs its own check because NeedsFlush does not cover it: a colour change does
    // not end a batch.
    EXPECT_FALSE(s.NeedsFlush(defaults));
    EXPECT_EQ(defaults.color, s.color);
    EXPECT_EQ(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_MSAA, defaults.bgfxState);
    EXPECT_EQ(2u, defaults.blendMode);
    EXPECT_EQ(0.5f, defaults.sdfParams[0]);
    // End also empties both batches and forgets which the last draw took.
    renderer->Begin(nullptr);
    quad(0, 0, 1, 1);
    s.sortKey = 3;
    quad(0, 0, 1, 1);
    EXPECT_TRUE(renderer->lastBatchDeferred);
    present();
    EXPECT_FALSE(renderer->lastBatchDeferred);
    EXPECT_EQ(0u, renderer->primaryVertexCount + renderer->primaryIndexCount);
    EXPECT_EQ(0u, renderer->deferredVertexCount + renderer->deferredIndexCount);
    // The pointer must not outlive the frame, or the next frame's first draw could write into
    // memory handed out for this one.
    EXPECT_EQ(nullptr, renderer->primaryVertexBuffer.data);
    EXPECT_EQ(0u, renderer->frameDrawCalls);

    // Cleanup resets all three states. A pending batch would be submitted
    // later with its state reset: it is dropped with them.
    renderer->Begin(nullptr);
    // Key 3 takes the empty primary batch and key 4 the deferred one, so both are filled when
    // Cleanup runs.
    s.sortKey = 3;
    s.blendMode = Video::BlendAdd;
    quad(0, 0, 1, 1);
    s.sortKey = 4;
    quad(0, 0, 1, 1);
    ASSERT_EQ(4u, renderer->primaryVertexCount);
    ASSERT_EQ(4u, renderer->deferredVertexCount);
    // Called in mid-frame. The frame stays open, and the present below still ends it, with nothing
    // to draw.
    renderer->Cleanup();
    EXPECT_EQ(0u, renderer->primaryVertexCount);
    EXPECT_EQ(0u, renderer->deferredVertexCount);
    EXPECT_EQ(0, s.sortKey);
    EXPECT_FALSE(renderer->primaryState.NeedsFlush(defaults));
    EXPECT_EQ(2u, renderer->deferredState.blendMode);
    EXPECT_TRUE(present().empty()) << "the pending batches were dropped";
}

// Strips cannot share a submission, since the last point of one would be joined to the first point
// of the next. Separate lines can: their index pairs 0, 1 and 2, 3 stay independent.
TEST_F(RendererBatch, LineStripsAreSubmittedAlone) {
    CIwFVec3 strip[3] = {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
    renderer->DrawLineStrip(3, strip, nullptr, false, 0, nullptr);
    renderer->DrawLineStrip(3, strip, nullptr, false, 0, nullptr);
    renderer->DrawLines(2, strip, nullptr, false, 0, nullptr);
    renderer->DrawLines(2, strip + 1, nullptr, false, 0, nullptr);
    const auto& draws = present();
    ASSERT_EQ(3u, draws.size()) << "two strips, then the two line draws together";
    EXPECT_EQ(BGFX_STATE_PT_LINESTRIP, draws[0].state & BGFX_STATE_PT_MASK);
    EXPECT_EQ(3u, draws[0].indices.size());
    EXPECT_EQ(BGFX_STATE_PT_LINES, draws[2].state & BGFX_STATE_PT_MASK);
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 3}), draws[2].indices);
}

// A refused draw must add neither vertices nor indices to a batch, otherwise later draws would be
// submitted along with its remains. The vertex count is checked as well as the list of draws.
TEST_F(RendererBatch, RefusedDrawsLeaveNothingBehind) {
    Ptr<Texture> texture = page(4, 4);
    std::vector<CIwFVec3> many(65536, CIwFVec3(0, 0, 0));
    // Index 7 refers to a vertex that does not exist, as the draw passes only 3. One such index
    // refuses the whole draw.
    unsigned short outOfRange[3] = {0, 1, 7};
    renderer->DrawTriangles(65536, many.data(), nullptr, nullptr, false, 0, nullptr); // past 16-bit indices
    renderer->DrawTriangles(3, many.data(), nullptr, nullptr, false, 3, outOfRange);
    renderer->DrawTriangles(0, many.data(), nullptr, nullptr, false, 0, nullptr);
    // The texture stays set for both draws that follow, and each is refused because it brings no
    // coordinates.
    renderer->currentState.SetTexture(texture.get(), nullptr);
    renderer->DrawTriangles(6, many.data(), nullptr, nullptr, false, 0, nullptr); // textured, no coordinates
    CIwFVec2 flat[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    renderer->DrawQuad(flat, nullptr, nullptr, false); // advanced form wants coordinates with a texture
    EXPECT_TRUE(present().empty());
    EXPECT_EQ(0u, renderer->lastVertexCount);
}

// 65535 vertices, numbered 0 to 65534, are the most one batch takes. Three more would make 65538,
// so the full batch is submitted and the next one counts its indices from 0 again.
TEST_F(RendererBatch, ThePrimaryBatchStaysWithinSixteenBitIndices) {
    std::vector<CIwFVec3> many(65535, CIwFVec3(0, 0, 0));
    renderer->DrawTriangles(65535, many.data(), nullptr, nullptr, false, 0, nullptr);
    renderer->DrawTriangles(3, many.data(), nullptr, nullptr, false, 0, nullptr);
    const auto& draws = present();
    ASSERT_EQ(2u, draws.size());
    EXPECT_EQ(65535u, vertexCount(draws[0]));
    EXPECT_EQ(3u, vertexCount(draws[1]));
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2}), draws[1].indices);
}

// 4 * 65535 vertices of 24 bytes are 6291360 bytes, 96 short of 6 MiB. The two quads at the end
// need 8 * 24 = 192 bytes and no longer fit.
TEST_F(RendererBatch, ABatchWithoutTransientSpaceIsDroppedAndCounted) {
    // Four full batches leave room for 4 more vertices of 24 bytes.
    std::vector<CIwFVec3> many(65535, CIwFVec3(0, 0, 0));
    for (int i = 0; i < 4; ++i)
        renderer->DrawTriangles(65535, many.data(), nullptr, nullptr, false, 0, nullptr);
    renderer->currentState.sortKey = 1;
    quad(0, 0, 1, 1); // the deferred batch: room on the CPU, none left on the device
    quad(0, 0, 1, 1);
    const auto& draws = present();
    EXPECT_EQ(4u, draws.size());
    // A dropped batch is counted here and not among the draw calls, so the two numbers together
    // give the batches that were due.
    EXPECT_EQ(1u, renderer->lastDroppedBatches);
    EXPECT_EQ(4u, renderer->lastDrawCalls);
}

// Draws of pages A, B, C into a 100 x 80 target, written "A0" for a quad
// of page A with sort key 0, "A0c" for one clipped to the view's left half,
// and "|" for DrawBatch. Each draw is checked for the batch it went to
// (P primary, D deferred) and the submissions made so far; the frame's
// submissions are written as page, quads, "/" sort key and "/clip" when
// clipped, in the order the view draws them.
struct RatingCase {
    const char* name;
    std::vector<std::string> draws;
    // One letter per draw. A "|" adds no entry here or in submittedSoFar, so both can be shorter
    // than draws.
    std::string batches;
    // Counts only what was submitted while drawing. The batches still pending go out at the end of
    // the frame and show up in submissions alone.
    std::vector<uint32_t> submittedSoFar;
    std::vector<std::string> submissions;
};

TEST_F(RendererBatch, EachDrawGoesToTheBatchItsSortKeyRatesHighest) {
    // Example, the case with "PDDP": A0 goes to the primary batch and A1 to the deferred one. B1
    // changes the texture within layer 1, so the deferred batch is submitted (1). The second A0
    // would match the primary batch, yet that one is submitted first (2) and a new one begun. The
    // last two go out at the end, and sorting by key gives A0, A0, A1, B1.
    const RatingCase cases[] = {
        {"one state in a row: one submission", {"A0", "A0", "A0"}, "PPP", {0, 0, 0}, {"A3/0"}},
        {"a texture change flushes the batch", {"A0", "B0", "A0"}, "PPP", {0, 1, 2}, {"A1/0", "B1/0", "A1/0"}},
        {"a clip change flushes the batch", {"A0c", "A0", "A0"}, "PPP", {0, 1, 1}, {"A1/0/clip", "A2/0"}},
        {"another sort key goes to the empty deferred batch instead of flushing",
         {"A0", "A1", "A0", "A1"}, "PDPD", {0, 0, 0, 0}, {"A2/0", "A2/1"}},
        {"pages interleave within each layer's batch without splitting",
         {"A0", "B1", "A0", "B1", "A0"}, "PDPDP", {0, 0, 0, 0, 0}, {"A3/0", "B2/1"}},
        {"a third key takes the batch the previous draw did not use",
         {"A0", "A1", "A2"}, "PDP", {0, 0, 1}, {"A1/0", "A1/1", "A1/2"}},
        {"and a fourth the other one again",
         {"A0", "A1", "A2", "A3"}, "PDPD", {0, 0, 1, 2}, {"A1/0", "A1/1", "A1/2", "A1/3"}},
        {"a state change in the deferred batch's layer flushes only that batch",
         {"A0", "A1", "B1", "A1"}, "PDDD", {0, 0, 1, 2}, {"A1/0", "A1/1", "B1/1", "A1/1"}},
        {"a primary draw after a deferred submission is submitted apart: its memory follows the other's",
         {"A0", "A1", "B1", "A0"}, "PDDP", {0, 0, 1, 2}, {"A1/0", "A1/0", "A1/1", "B1/1"}},
        {"after a flush both batches are empty and the primary one is taken",
         {"A0", "A1", "|", "A1", "A1"}, "PDPP", {0, 0, 2, 2}, {"A1/0", "A1/1", "A2/1"}},
    };
    // Three pages of equal size and content, so only their handles make them different states.
    Ptr<Texture> pages[3] = {page(4, 4), page(4, 4), page(4, 4)};
    Framebuffer target(100, 80, 0, bgfx::TextureFormat::RGBA8);
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->Begin(nullptr);
        pixelView(target);
        // Taken after pixelView, so that it contains the projection. Each draw starts from this
        // copy; otherwise the clip rectangle of an "A0c" would still apply to the draws after it.
        const RenderState base = renderer->currentState;
        std::string batches;
        std::vector<uint32_t> submitted;
        for (const std::string& d : c.draws) {
            if (d == "|") {
                // Submits both batches: in the last case the count goes from 0 to 2 here, before
                // the next draw is made.
                renderer->DrawBatch();
                continue;
            }
            RenderState& s = renderer->currentState;
            s = base;
            s.SetTexture(pages[d[0] - 'A'].get(), nullptr);
            // The second character is the sort key as a digit and the first picks the page, so
            // "B1" is page 1 with key 1.
            s.sortKey = uint8_t(d[1] - '0');
            if (d.size() > 2)
                s.SetCurrentClipRect(RectT<int>{0, 0, 100, 80}, RectT<int>{0, 0, 50, 80}, false, nullptr);
            quad(10, 10, 10, 10);
            batches += renderer->lastBatchDeferred ? 'D' : 'P';
            submitted.push_back(renderer->frameDrawCalls);
        }
        EXPECT_EQ(c.batches, batches);
        EXPECT_EQ(c.submittedSoFar, submitted);
        std::vector<std::string> submissions;
        for (const auto& d : present()) {
            ASSERT_EQ(1u, d.textures.size());
            char name = '?';
            for (int i = 0; i < 3; ++i)
                if (d.textures[0].handle.idx == pages[i]->ref.resolve()->handle.idx)
                    name = char('A' + i);
            // Four vertices make one quad, and the top 8 bits of the depth give back the sort key:
            // 12 vertices of page A at key 0 read "A3/0".
            submissions.push_back(name + std::to_string(vertexCount(d) / 4) + "/" + std::to_string(d.depth >> 24) +
                                  (d.hasScissor ? "/clip" : ""));
        }
        EXPECT_EQ(c.submissions, submissions);
    }
}

// Draws after a quad of sort key 0 in the primary batch: each of sort key
// 1, of its vertex type, vertices and indices; checked for the batch it
// went to and the submissions made so far.
struct StorageDraw {
    // Type 0 has vertices of 24 bytes and type 1 of 20 bytes, so the same storage takes a
    // different number of each.
    uint32_t vertexType;
    int vertices;
    int indices;
    char batch;
    uint32_t submittedSoFar;
    // Key 1 differs from the first quad's key 0 and so leads to the deferred batch. Only the last
    // case sets 0, to get back to the primary one.
    uint8_t sortKey = 1;
};
struct StorageCase {
    const char* name;
    std::vector<StorageDraw> draws;
};

// The deferred batch has a fixed storage: 1024 * 24 = 24576 bytes of vertices and 1536 indices.
// With 20-byte vertices 1228 need 24560 bytes and fit, while 1229 need 24580 and do not. A draw
// too large even for the empty storage goes to the primary batch, after both pending batches are
// submitted.
TEST_F(RendererBatch, TheDeferredBatchTakesWhatFitsItsStorage) {
    const StorageCase cases[] = {
        {"1536 indices fit an empty deferred batch", {{0, 1024, 1536, 'D', 0}}},
        {"1024 vertices of 24 bytes fit, 1025 go to the primary batch after both are submitted",
         {{0, 1024, 1024, 'D', 0}, {0, 1025, 1025, 'P', 2}}},
        {"1228 vertices of 20 bytes fit, 1229 do not", {{1, 1228, 1228, 'D', 0}, {1, 1229, 1229, 'P', 2}}},
        {"filled to the last vertex and index, nothing is submitted", {{0, 6, 6, 'D', 0}, {0, 1018, 1530, 'D', 0}}},
        {"a draw that fits only an empty deferred batch submits it first",
         {{0, 1000, 1000, 'D', 0}, {0, 600, 600, 'D', 1}}},
        {"1536 indices never join a non-empty deferred batch",
         {{0, 6, 6, 'D', 0}, {0, 1024, 1536, 'P', 2}}},
        {"a primary draw after a deferred submission starts a new primary submission",
         {{0, 1000, 1000, 'D', 0}, {0, 600, 600, 'D', 1}, {0, 4, 6, 'P', 2, 0}}},
    };
    std::vector<CIwFVec3> positions(2048, CIwFVec3(1, 1, 0));
    std::vector<unsigned short> indices(2048);
    for (const StorageCase& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->Begin(nullptr);
        // Occupies the primary batch. Without it the first draw of key 1 would go there instead of
        // to the deferred batch.
        quad(0, 0, 1, 1);
        for (const StorageDraw& d : c.draws) {
            for (int i = 0; i < d.indices; ++i)
                indices[size_t(i)] = uint16_t(i % d.vertices);
            renderer->currentState.vertexType = d.vertexType;
            renderer->currentState.sortKey = d.sortKey;
            renderer->DrawTriangles(d.vertices, positions.data(), nullptr, nullptr, false, d.indices, indices.data());
            EXPECT_EQ(d.batch, renderer->lastBatchDeferred ? 'D' : 'P') << d.vertices;
            EXPECT_EQ(d.submittedSoFar, renderer->frameDrawCalls) << d.vertices;
        }
        // Starts with the 4 vertices and 6 indices of the first quad. The totals show that no draw
        // was lost or submitted twice, however the batches were split.
        uint32_t vertices = 4, indexTotal = 6;
        for (const StorageDraw& d : c.draws) {
            vertices += uint32_t(d.vertices);
            indexTotal += uint32_t(d.indices);
        }
        present();
        EXPECT_EQ(vertices, renderer->lastVertexCount);
        EXPECT_EQ(indexTotal, renderer->lastIndexCount);
    }
}

// The renderer does not test positions against the view or the clip rectangle. A quad from x = -12
// to -2 is submitted with all 4 vertices, and cutting it away is left to the device.
TEST_F(RendererBatch, DrawsOutsideTheViewOrItsClipRectangleAreStillSubmitted) {
    Framebuffer target(100, 80, 0, bgfx::TextureFormat::RGBA8);
    pixelView(target);
    struct Case {
        const char* name;
        float x, y;
        bool clipped; // to the view's left half
    };
    const Case cases[] = {
        {"inside", 40, 30, false},
        {"over the left edge", -5, 30, false},
        {"left of the view", -12, 30, false},
        {"right of the view", 101, 30, false},
        {"above the view", 40, -12, false},
        {"below the view", 40, 81, false},
        {"in the clip rectangle", 10, 30, true},
        {"cut away by the clip rectangle", 70, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->Begin(nullptr);
        pixelView(target);
        if (c.clipped)
            renderer->currentState.SetCurrentClipRect(RectT<int>{0, 0, 100, 80}, RectT<int>{0, 0, 50, 80}, false,
                                                      nullptr);
        quad(c.x, c.y, 10, 10);
        const auto& draws = present();
        EXPECT_EQ(1u, draws.size());
        EXPECT_EQ(4u, renderer->lastVertexCount);
    }
}

// A sequential view draws in the order of submission and ignores the depth, so here the order of
// the batches decides what lies on top, not the sort key. The first draw's key 1 takes the empty
// primary batch, and key 2 goes to the deferred one.
TEST_F(RendererBatch, InACallersOwnViewTheBatchesAreSubmittedPrimaryFirst) {
    Framebuffer target(100, 80, 0, bgfx::TextureFormat::RGBA8);
    const uint16_t own = renderer->AllocView();
    bgfx::setViewMode(own, bgfx::ViewMode::Sequential);
    bgfx::setViewFrameBuffer(own, target.frameBuffer);
    bgfx::setViewRect(own, 0, 0, 100, 80);
    // Makes the renderer draw into the view set up above. Its mode, frame buffer and rectangle are
    // the caller's business and are set beforehand.
    renderer->SetExistingView(own, &target);
    float matrix[16];
    bx::mtxOrtho(matrix, 0, 100, 80, 0, -1, 1, 0, true);
    renderer->currentState.SetProjViewTransform(matrix);
    const uint8_t keys[] = {1, 2, 1, 1};
    const float xs[] = {0, 10, 10, 70};
    for (int i = 0; i < 4; ++i) {
        renderer->currentState.sortKey = keys[i];
        quad(xs[i], 0, 20, 20);
    }
    const auto& draws = present();
    ASSERT_EQ(2u, draws.size());
    EXPECT_EQ(own, draws[0].view);
    EXPECT_EQ(12u, vertexCount(draws[0])) << "the three draws of layer 1, primary";
    EXPECT_EQ(1u, draws[0].depth >> 24);
    EXPECT_EQ(4u, vertexCount(draws[1]));
    EXPECT_EQ(2u, draws[1].depth >> 24);
}

// Clip rectangles are given as x, y, width and height. One equal to the bounds switches clipping
// off, since it would cut nothing away.
TEST_F(RendererBatch, ClipRectanglesBecomeScissorsInTheViewsPixels) {
    RectT<int> bounds{0, 0, 100, 80};
    RenderState& s = renderer->currentState;
    bool nonEmpty = false;
    s.SetCurrentClipRect(bounds, bounds, true, &nonEmpty);
    EXPECT_FALSE(s.clipEnabled) << "equal to the bounds";
    EXPECT_TRUE(nonEmpty);
    // Spans x from -10 to 40 and y from 10 to 210. Cut to the bounds, x from 0 to 40 and y from 10
    // to 80 remain, hence the width of 40 and the height of 70.
    s.SetCurrentClipRect(bounds, RectT<int>{-10, 10, 50, 200}, true, &nonEmpty);
    EXPECT_TRUE(s.clipEnabled);
    EXPECT_EQ(0, s.clipRect.x);
    EXPECT_EQ(40, s.clipRect.width);
    EXPECT_EQ(70, s.clipRect.height);
    quad(0, 0, 1, 1);
    // Intersected with the current rectangle: wholly outside it.
    RenderState inner = s;
    // The current rectangle ends at x = 40 and this one starts at 60, so nothing is left. The work
    // is done on a copy, which leaves the state of the pending quad as it was.
    inner.SetCurrentClipRect(bounds, RectT<int>{60, 10, 10, 10}, true, &nonEmpty);
    EXPECT_FALSE(nonEmpty);
    EXPECT_EQ(0, inner.clipRect.width);
    const auto& draws = present();
    ASSERT_EQ(1u, draws.size());
    EXPECT_TRUE(draws[0].hasScissor);
    EXPECT_EQ((std::vector<uint16_t>{0, 10, 40, 70}),
              (std::vector<uint16_t>(draws[0].scissor, draws[0].scissor + 4)));
}

// The mask matrix works in two steps: its first two rows turn a draw position into s and t from 0
// to 1 across the mask, and the last two turn s and t into texture coordinates.
TEST_F(RendererBatch, AlphaMasksMapDrawSpaceOntoTheMaskRectangle) {
    RenderState& s = renderer->currentState;
    glm::mat4 t(1.0f);
    EXPECT_FALSE(s.SetAlphaMask(nullptr, t, glm::vec4(0, 0, 10, 0), glm::vec4(0, 0, 1, 1), true)) << "no height";
    EXPECT_FALSE(s.maskFlag);
    t[3] = glm::vec4(100, 50, 0, 1); // the mask sits at (100, 50)
    ASSERT_TRUE(s.SetAlphaMask(nullptr, t, glm::vec4(0, 0, 20, 10), glm::vec4(0.25f, 0.5f, 0.75f, 1.0f), true));
    const float* m = s.maskMatrix;
    // Each row holds a constant, then the factors for x and y. For (110, 55) the rows give (110 -
    // 100) / 20 = 0.5 and (55 - 50) / 10 = 0.5, the middle of the mask.
    auto across = [m](float x, float y, int row) { return m[row * 4] + m[row * 4 + 1] * x + m[row * 4 + 2] * y; };
    EXPECT_NEAR(0.5f, across(110, 55, 0), 1e-5); // s
    EXPECT_NEAR(0.5f, across(110, 55, 1), 1e-5); // t
    // The last vector gives two corners, not a corner and a size: halfway between 0.25 and 0.75
    // lies u = 0.5, and halfway between 0.5 and 1.0 lies v = 0.75.
    EXPECT_NEAR(0.5f, m[8] + m[9] * 0.5f, 1e-6);   // u at s = 0.5
    EXPECT_NEAR(0.75f, m[12] + m[14] * 0.5f, 1e-6); // v at t = 0.5
    s.RemoveAlphaMask();
    // True after a removal, so maskFlag does not by itself say that a mask is in use.
    EXPECT_TRUE(s.maskFlag);
    EXPECT_EQ(1.0f, s.maskMatrix[0]);
}

} // namespace
