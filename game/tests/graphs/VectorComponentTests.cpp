// The vector drawing component: local units to surface pixels, the
// bottom-left origin, scissors, polylines, texture paints and text
// measuring, read back from the recording back end.
#include "GraphWorld.h"

#include "VURNNanovg.h"

#include <array>
#include <cmath>

using namespace GraphTest;

namespace {

// An empty DrawContent gives a component that paints nothing by itself, so what a test reads back
// comes from the drawing calls it makes.
class Probe : public VURN::Nanovg {
public:
    void DrawContent(DrawParams) override {}
};

const char* kFont = "rom://fonts/dejavuserif-bold.ttf";

} // namespace

// Expected values rest on the probe's placement: its left edge is at surface x 100, its top at 50
// and its bottom at 50 + 200 = 250. Changing the size or position in SetUp shifts nearly all
// expected coordinates below.
class VectorComponent : public GraphWorld {
protected:
    void SetUp() override {
        GraphWorld::SetUp();
        probe = new Probe();
        probe->SetSize(400, 200);
        probe->SetPosition(100, 50);
        nvgBeginFrame(probe->GetContext(), kSurfaceWidth, kSurfaceHeight, 1);
    }
    const std::vector<NVGrecordedCall>& Calls() { return nvgRecordedCalls(probe->GetContext()); }
    // The surface rectangle (x, y, w, h) of the last fill, normalised to a
    // positive size.
    std::array<float, 4> LastRect() {
        // Needs a recorded call with a non-empty path. A rectangle recorded upwards as y 250,
        // height -30 is returned as y 220, height 30.
        const float* a = Calls().back().path.at(0).args;
        float y = a[3] < 0 ? a[1] + a[3] : a[1];
        return {a[0], y, a[2], std::fabs(a[3])};
    }
    Brask::Ptr<Probe> probe;
};

TEST_F(VectorComponent, RectanglesGrowFromTheChosenEdge) {
    struct Case {
        bool bottomLeft;
        float top;
    } cases[] = {{false, 50}, {true, 250 - 30}};
    // With the top-left origin, local y 0 lands on 50. With the bottom-left one it lands on 250
    // and the rectangle rises 30 from there, so its top is 220.
    for (const Case& c : cases) {
        probe->SetBeginLeftBottom(c.bottomLeft);
        probe->DrawRect(10, 0, 20, 30, false);
        nvgFill(probe->GetContext());
        auto rect = LastRect();
        EXPECT_FLOAT_EQ(rect[0], 110) << c.bottomLeft;
        EXPECT_FLOAT_EQ(rect[1], c.top) << c.bottomLeft;
        EXPECT_FLOAT_EQ(rect[2], 20);
        EXPECT_FLOAT_EQ(rect[3], 30);
    }
}

TEST_F(VectorComponent, BottomLeftScissorClipsTheRectangleItsArgumentsDraw) {
    probe->SetBeginLeftBottom(true);
    probe->EnableScissorRect(15, 40, 60, 25);
    // The scissor is compared with a rectangle drawn from the same arguments, so both must convert
    // alike: x 100 + 15 = 115, top 250 - 40 - 25 = 185.
    probe->DrawRect(15, 40, 60, 25, false);
    nvgFill(probe->GetContext());
    auto rect = LastRect();
    const float* scissor = Calls().back().scissor;
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(scissor[i], rect[size_t(i)]) << i;
    probe->DisableScissorRect();
    // NanoVG keeps the current path after a fill, so this paints the same rectangle again without
    // the scissor. A negative width marks that no scissor is set.
    nvgFill(probe->GetContext());
    EXPECT_LT(Calls().back().scissor[2], 0);
}

TEST_F(VectorComponent, PolylinesMoveOnceThenLine) {
    struct Case {
        std::vector<CIwFVec2> points;
        std::vector<NVGpathCommand::Kind> kinds;
    } cases[] = {{{}, {}},
                 {{CIwFVec2(1, 2)}, {NVGpathCommand::MoveTo}},
                 {{CIwFVec2(1, 2), CIwFVec2(3, 4), CIwFVec2(5, 6)},
                  {NVGpathCommand::MoveTo, NVGpathCommand::LineTo, NVGpathCommand::LineTo}}};
    // Each case must start a new path: if points piled up, the three-point case would find four
    // commands. No points still give a recorded stroke, with an empty path.
    for (const Case& c : cases) {
        probe->DrawPolyLine(c.points, 0, 0);
        nvgStroke(probe->GetContext());
        const auto& path = Calls().back().path;
        ASSERT_EQ(path.size(), c.kinds.size());
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(path[i].kind, c.kinds[i]);
            EXPECT_FLOAT_EQ(path[i].args[0], c.points[i].x + 100);
            EXPECT_FLOAT_EQ(path[i].args[1], c.points[i].y + 50);
        }
    }
}

TEST_F(VectorComponent, CirclesStandAboutTheirConvertedCentre) {
    struct Case {
        bool bottomLeft;
        std::array<float, 5> args; // x, y, w, h, radius on the surface
    } cases[] = {{false, {105, 65, 10, 10, 5}}, {true, {105, 225, 10, 10, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottomLeft);
        probe->SetBeginLeftBottom(c.bottomLeft);
        probe->DrawCircle(10, 20, 5);
        nvgFill(probe->GetContext());
        const auto& path = Calls().back().path;
        ASSERT_EQ(path.size(), 1u);
        EXPECT_EQ(path[0].kind, NVGpathCommand::RoundedRect);
        for (size_t i = 0; i < c.args.size(); ++i)
            EXPECT_FLOAT_EQ(path[0].args[i], c.args[i]) << i;
    }
}

TEST_F(VectorComponent, MissingTextureFillsWithTheZeroPaint) {
    // A null texture still records a fill, but with no image and zero alpha.
    probe->DrawRectFilledTexture(0, 0, 10, 10, nullptr, 1);
    const NVGpaint& paint = Calls().back().paint;
    EXPECT_EQ(paint.image, 0);
    EXPECT_EQ(paint.innerColor.a, 0);
    EXPECT_EQ(paint.extent[0], 0);
    EXPECT_EQ(probe->CreateImage("GameScene/statsGraph/no_such_picture.png"), nullptr);
}

TEST_F(VectorComponent, CentredTextMeasuresHalfItsWidth) {
    NVGcontext* vg = probe->GetContext();
    ASSERT_GE(VURN::Nanovg::CreateFont(vg, "graph", kFont), 0);
    nvgFontFace(vg, "graph");
    nvgTextAlign(vg, NVG_ALIGN_LEFT | NVG_ALIGN_MIDDLE);
    // The result runs from x to the end of the text, so it depends on the alignment set
    // beforehand: the whole width when left-aligned, half when centred.
    float whole = probe->GetTextHalfWidth(10, 10, "Round 12", 30);
    nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);
    float half = probe->GetTextHalfWidth(10, 10, "Round 12", 30);
    EXPECT_GT(whole, 30.0f);
    EXPECT_FLOAT_EQ(half, whole / 2);
    // Measuring must not leave a draw call behind.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(VectorComponent, FontsNeedData) {
    NVGcontext* vg = probe->GetContext();
    unsigned char byte = 0;
    EXPECT_EQ(VURN::Nanovg::CreateFont(vg, "a", nullptr, 100), -1);
    EXPECT_EQ(VURN::Nanovg::CreateFont(vg, "a", &byte, 0), -1);
    EXPECT_EQ(VURN::Nanovg::CreateFont(vg, "a", &byte, 1), -1); // not a font
    EXPECT_EQ(VURN::Nanovg::CreateFont(vg, "a", "rom://fonts/no_such_font.ttf"), -1);
    // The starting 7 shows that a failed load leaves the caller's size untouched.
    unsigned size = 7;
    EXPECT_EQ(VURN::Nanovg::LoadFile("rom://fonts/no_such_font.ttf", &size), nullptr);
    EXPECT_EQ(size, 7u);
    // A file is read once and shared by the contexts that register it.
    Probe other;
    EXPECT_GE(VURN::Nanovg::CreateFont(vg, "graph", kFont), 0);
    EXPECT_GE(VURN::Nanovg::CreateFont(other.GetContext(), "graph", kFont), 0);
}

TEST_F(VectorComponent, StateStackRestoresPaintAndScissor) {
    NVGcontext* vg = probe->GetContext();
    nvgFillColor(vg, nvgRGBA(255, 0, 0, 255));
    nvgSave(vg);
    nvgFillColor(vg, nvgRGBA(0, 0, 255, 255));
    nvgScissor(vg, 1, 2, 3, 4);
    nvgRestore(vg);
    nvgRestore(vg); // an empty stack stays as it is
    // The restored state is only visible through a recorded call, so a small fill carries the
    // paint and scissor out.
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 1, 1);
    nvgFill(vg);
    EXPECT_FLOAT_EQ(Calls().back().paint.innerColor.r, 1.0f);
    EXPECT_FLOAT_EQ(Calls().back().paint.innerColor.b, 0.0f);
    EXPECT_LT(Calls().back().scissor[2], 0);
}
