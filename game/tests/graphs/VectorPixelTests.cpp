// The vector context drawn for real: the OpenGL back end through Mesa's
// software renderer under SDL's offscreen driver. Pixels are read back at
// known points and every frame is saved beside the test program as PNG
// for a person to look at.
#include "GraphWorld.h"

#include "VURNGraphStatsCanvasCulture.h"
#include "VURNGraphStatsCanvasFood.h"
#include "VURNGraphStatsCanvasStrength.h"
#include "BraskImageData.h"
#include "BraskResourceManager.h"
#include "BraskTexture.h"
#include "VURNNanovg.h"
#include "images/GLOffscreen.h"
#include "s3eSurface.h"
#include "s3eWindow.h"

#include <bgfx/bgfx.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace GraphTest;

namespace {

constexpr int kVectorFrameWidth = 1600;
constexpr int kVectorFrameHeight = 900;
constexpr uint8_t kView = 1;
constexpr uint32_t kClear = 0x202020ff;
constexpr int kBackground = 0x20;

using Pixel = std::array<int, 3>;

class PixelProbe : public VURN::Nanovg {
public:
    void DrawContent(DrawParams) override {}
};

Pixel At(int x, int y) {
    const std::array<int, 4> p = ImageFixtures::ReadGLPixel(x, y, kVectorFrameHeight);
    return {p[0], p[1], p[2]};
}

bool Near(const Pixel& a, const Pixel& b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[size_t(i)] - b[size_t(i)]) > tolerance)
            return false;
    return true;
}

std::string Describe(const Pixel& p) {
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

// Pixels of a rectangle (x0, y0 inclusive to x1, y1 exclusive) with a
// channel above `level`.
int Bright(int x0, int y0, int x1, int y1, int level) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Pixel p = At(x, y);
            count += p[0] > level || p[1] > level || p[2] > level;
        }
    return count;
}

const Pixel kGround = {kBackground, kBackground, kBackground};

// A channel (0 red, 1 green, 2 blue) standing out over both others.
bool Dominates(const Pixel& p, int channel) {
    const int c = p[size_t(channel)];
    return c > p[size_t((channel + 1) % 3)] + 40 && c > p[size_t((channel + 2) % 3)] + 40;
}

// A frame pixel and the colour it should have.
struct Sample {
    int x, y;
    Pixel expected;
    const char* what;
};

void ExpectSamples(std::initializer_list<Sample> samples, int tolerance) {
    for (const Sample& s : samples)
        EXPECT_TRUE(Near(At(s.x, s.y), s.expected, tolerance))
            << s.what << " at " << s.x << "," << s.y << ": " << Describe(At(s.x, s.y));
}

} // namespace

class VectorPixels : public GraphWorld {
protected:
    void SetUp() override {
        frame.Open(kVectorFrameWidth, kVectorFrameHeight);
        if (HasFatalFailure())
            return;
        GraphWorld::SetUp();
        bgfx::setViewClear(0, BGFX_CLEAR_COLOR, kClear);
        probe = new PixelProbe();
        ctx = probe->GetContext();
        nvgSetViewId(ctx, kView, false);
        nvgBeginFrame(ctx, kVectorFrameWidth, kVectorFrameHeight, 1);
    }
    void TearDown() override {
        probe = nullptr;
        GraphWorld::TearDown();
        frame.Close();
    }
    // Ends the vector frame, presents it and saves it as PNG.
    void Present(const char* name) {
        nvgEndFrame(ctx);
        bgfx::touch(0);
        bgfx::frame();
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kVectorFrameWidth, kVectorFrameHeight, true);
    }
    void FillRect(float x, float y, float w, float h, NVGcolor colour) {
        nvgBeginPath(ctx);
        nvgRect(ctx, x, y, w, h);
        nvgFillColor(ctx, colour);
        nvgFill(ctx);
    }
    void Polyline(std::initializer_list<std::array<float, 2>> points) {
        nvgBeginPath(ctx);
        bool first = true;
        for (const auto& p : points) {
            if (first)
                nvgMoveTo(ctx, p[0], p[1]);
            else
                nvgLineTo(ctx, p[0], p[1]);
            first = false;
        }
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<PixelProbe> probe;
    NVGcontext* ctx = nullptr;
};

TEST_F(VectorPixels, ShapesPaintsAndScissorReadBackAtKnownPoints) {
    // A 20-unit square and one whose left edge halves a pixel column.
    FillRect(40, 40, 20, 20, nvgRGBA(255, 0, 0, 255));
    FillRect(100.5f, 40, 20, 20, nvgRGBA(255, 255, 255, 255));
    // A 4-pixel green stroke and a translucent one turning sharply.
    Polyline({{160, 50}, {220, 50}});
    nvgStrokeWidth(ctx, 4);
    nvgStrokeColor(ctx, nvgRGBA(0, 255, 0, 255));
    nvgStroke(ctx);
    Polyline({{340, 40}, {380, 90}, {420, 40}});
    nvgStrokeWidth(ctx, 12);
    nvgLineJoin(ctx, NVG_MITER);
    nvgStrokeColor(ctx, nvgRGBA(255, 255, 255, 128));
    nvgStroke(ctx);
    // A concave L: its notch stays empty.
    Polyline({{240, 40}, {300, 40}, {300, 100}, {280, 100}, {280, 60}, {240, 60}});
    nvgFillColor(ctx, nvgRGBA(0, 0, 255, 255));
    nvgFill(ctx);
    // Red to blue from left to right.
    nvgBeginPath(ctx);
    nvgRect(ctx, 40, 120, 200, 30);
    nvgFillPaint(ctx, nvgLinearGradient(ctx, 40, 0, 240, 0, nvgRGBA(255, 0, 0, 255), nvgRGBA(0, 0, 255, 255)));
    nvgFill(ctx);
    // A yellow rectangle cut to a 40-pixel square.
    nvgSave(ctx);
    nvgScissor(ctx, 300, 120, 40, 40);
    FillRect(280, 110, 100, 60, nvgRGBA(255, 255, 0, 255));
    nvgRestore(ctx);
    // A rounded rectangle leaves its corners empty.
    nvgBeginPath(ctx);
    nvgRoundedRect(ctx, 400, 120, 80, 60, 20);
    nvgFillColor(ctx, nvgRGBA(255, 0, 255, 255));
    nvgFill(ctx);
    // A 2 x 2 picture stretched over 40 x 40 pixels.
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    bgfx::TextureHandle picture =
        bgfx::createTexture2D(2, 2, false, 1, bgfx::TextureFormat::RGBA8,
                              BGFX_SAMPLER_POINT | BGFX_SAMPLER_U_CLAMP | BGFX_SAMPLER_V_CLAMP,
                              bgfx::copy(texels, sizeof texels));
    ASSERT_TRUE(bgfx::isValid(picture));
    nvgBeginPath(ctx);
    nvgRect(ctx, 40, 200, 40, 40);
    nvgFillPaint(ctx, nvgImagePattern(ctx, 40, 200, 40, 40, 0, picture.idx, 1));
    nvgFill(ctx);
    Present("vector_shapes.png");

    ExpectSamples({
        {50, 50, {255, 0, 0}, "square centre"},
        {37, 50, kGround, "2 px left of the square"},
        {62, 50, kGround, "2 px right of the square"},
        {50, 62, kGround, "2 px below the square"},
        {190, 50, {0, 255, 0}, "stroke centre line"},
        {190, 48, {0, 255, 0}, "stroke inside its width"},
        {190, 55, kGround, "3 px beyond the stroke's edge"},
        {250, 50, {0, 0, 255}, "concave shape's arm"},
        {290, 90, {0, 0, 255}, "concave shape's leg"},
        {260, 85, kGround, "concave shape's notch"},
        {320, 140, {255, 255, 0}, "inside the scissor"},
        {295, 140, kGround, "rectangle cut by the scissor"},
        {345, 140, kGround, "rectangle cut by the scissor"},
        {440, 150, {255, 0, 255}, "rounded rectangle"},
        {440, 121, {255, 0, 255}, "rounded rectangle's straight edge"},
        {401, 121, kGround, "rounded rectangle's corner"},
        {50, 210, {255, 0, 0}, "picture's top left texel"},
        {70, 210, {0, 255, 0}, "picture's top right texel"},
        {50, 230, {0, 0, 255}, "picture's bottom left texel"},
        {70, 230, {255, 255, 255}, "picture's bottom right texel"},
    }, 8);

    // The half-covered column blends half of white into the background.
    const Pixel edge = At(100, 50);
    EXPECT_GT(edge[0], 100) << Describe(edge);
    EXPECT_LT(edge[0], 190) << Describe(edge);
    EXPECT_TRUE(Near(At(101, 50), {255, 255, 255}, 8)) << Describe(At(101, 50));
    // The gradient's ends keep their colours, its middle mixes them.
    const Pixel left = At(41, 135), middle = At(140, 135), right = At(238, 135);
    EXPECT_TRUE(Near(left, {255, 0, 0}, 10)) << Describe(left);
    EXPECT_TRUE(Near(right, {0, 0, 255}, 10)) << Describe(right);
    EXPECT_TRUE(Near(middle, {128, 0, 128}, 12)) << Describe(middle);
    // The translucent stroke blends once where its segments overlap at the
    // joint as well as along them.
    const Pixel along = At(360, 65), joint = At(380, 84);
    EXPECT_TRUE(Near(along, joint, 3)) << Describe(along) << " / " << Describe(joint);
    EXPECT_GT(along[0], 120) << Describe(along);
    EXPECT_LT(along[0], 160) << Describe(along);
    bgfx::destroy(picture);
}

// A picture of no width or no height fills with nothing: its pattern
// scale would divide by zero.
TEST_F(VectorPixels, APictureOfNoWidthOrHeightFillsWithNothing) {
    std::vector<uint8_t> red(8 * 8 * 4);
    for (size_t i = 0; i < red.size(); i += 4) {
        red[i] = 255;
        red[i + 3] = 255;
    }
    Brask::Ptr<Brask::Texture> page = Brask::Texture::CreateImmutableTextureFromData(
        Brask::ImageData(8, 8, 8 * 4, Brask::TF_R8G8B8A8, red.data()));
    ASSERT_NE(page->ref.resolvePtr(), nullptr);
    const struct {
        const char* name;
        Brask::Ptr<Brask::Texture> texture;
        float x;
        bool drawn;
    } cases[] = {{"whole", Brask::Texture::CreateTextureRegion(page, 0, 0, 8, 8, false, "whole"), 40, true},
                 {"no width", Brask::Texture::CreateTextureRegion(page, 0, 0, 0, 8, false, "no width"), 120, false},
                 {"no height", Brask::Texture::CreateTextureRegion(page, 0, 0, 8, 0, false, "no height"), 200, false}};
    for (const auto& c : cases) {
        ASSERT_NE(c.texture->ref.resolvePtr(), nullptr) << c.name;
        probe->DrawRectFilledTexture(c.x, 40, 40, 40, c.texture.get(), 1);
        const NVGpaint& paint = nvgRecordedCalls(ctx).back().paint;
        EXPECT_EQ(std::isfinite(paint.extent[0]) && std::isfinite(paint.xform[4]), true) << c.name;
        EXPECT_EQ(paint.innerColor.a > 0, c.drawn) << c.name;
    }
    Present("vector_flat_pictures.png");
    for (const auto& c : cases)
        EXPECT_TRUE(Near(At(int(c.x) + 20, 60), c.drawn ? Pixel{255, 0, 0} : kGround, 8))
            << c.name << ": " << Describe(At(int(c.x) + 20, 60));
}

TEST_F(VectorPixels, CapsJoinsAndWindingsShapeTheirOutlines) {
    // Per row: a 10-pixel line from x 100 to 200 in the row's cap, then a
    // 20-pixel line turning down at (400, y) in the row's join.
    const int caps[3] = {NVG_BUTT, NVG_SQUARE, NVG_ROUND};
    const int joins[3] = {NVG_BEVEL, NVG_MITER, NVG_ROUND};
    nvgStrokeColor(ctx, nvgRGBA(255, 255, 255, 255));
    for (int i = 0; i < 3; ++i) {
        const float y = 60.0f + 60.0f * float(i);
        nvgStrokeWidth(ctx, 10);
        nvgLineCap(ctx, caps[i]);
        Polyline({{100, y}, {200, y}});
        nvgStroke(ctx);
        nvgStrokeWidth(ctx, 20);
        nvgLineCap(ctx, NVG_BUTT);
        nvgLineJoin(ctx, joins[i]);
        Polyline({{300, y}, {400, y}, {400, y + 40}});
        nvgStroke(ctx);
    }
    // A five-pointed star of lines: its middle winds twice and is filled.
    Polyline({{600, 40}, {660, 220}, {510, 110}, {690, 110}, {540, 220}});
    nvgFillColor(ctx, nvgRGBA(0, 255, 0, 255));
    nvgFill(ctx);
    // Two overlapping half-transparent squares in one path blend once.
    nvgBeginPath(ctx);
    nvgRect(ctx, 800, 40, 60, 60);
    nvgRect(ctx, 830, 70, 60, 60);
    nvgFillColor(ctx, nvgRGBA(255, 255, 255, 128));
    nvgFill(ctx);
    Present("vector_caps_joins.png");

    const Pixel white = {255, 255, 255}, green = {0, 255, 0};
    ExpectSamples({
        {197, 60, white, "butt line inside its end"},
        {203, 60, kGround, "butt cap stops at the end point"},
        {203, 120, white, "square cap reaches half the width on"},
        {207, 120, kGround, "square cap stops there"},
        {203, 181, white, "round cap on the centre line"},
        {204, 176, kGround, "round cap falls away from the centre line"},
        {406, 53, kGround, "bevel cuts the outer corner"},
        {407, 112, white, "miter fills the outer corner"},
        {405, 173, white, "round join within its radius"},
        {408, 171, kGround, "round join beyond its radius"},
        {600, 150, green, "star's middle"},
        {560, 60, kGround, "between the star's points"},
        {600, 200, kGround, "star's bottom notch"},
    }, 12);
    const Pixel single = At(815, 55), both = At(845, 85);
    EXPECT_TRUE(Near(single, both, 3)) << Describe(single) << " / " << Describe(both);
    EXPECT_LT(both[0], 160) << Describe(both);
}

TEST_F(VectorPixels, TextGlyphsFillTheMeasuredBoxAtTheirAlignment) {
    ASSERT_GE(VURN::Nanovg::CreateFont(ctx, "sans", "rom://fonts/dejavusans.ttf"), 0);
    nvgFontFace(ctx, "sans");
    nvgFontSize(ctx, 40);
    nvgFillColor(ctx, nvgRGBA(255, 255, 255, 255));
    nvgTextAlign(ctx, NVG_ALIGN_LEFT | NVG_ALIGN_BASELINE);
    const float end = nvgText(ctx, 100, 300, "Hello", nullptr);
    nvgTextAlign(ctx, NVG_ALIGN_LEFT | NVG_ALIGN_TOP);
    nvgText(ctx, 100, 400, "Top", nullptr);
    Present("vector_text.png");

    ASSERT_GT(end, 180.0f);
    // Baseline text stands above the baseline inside its advance.
    EXPECT_GT(Bright(100, 265, int(end), 300, 128), 300);
    EXPECT_EQ(Bright(int(end) + 4, 250, int(end) + 60, 320, 64), 0);
    EXPECT_EQ(Bright(100, 302, int(end), 320, 64), 0);
    // Top-aligned text hangs below its y.
    EXPECT_GT(Bright(100, 400, 180, 440, 128), 200);
    EXPECT_EQ(Bright(90, 370, 200, 398, 64), 0);
}

// The graph canvases on a real frame: the canvases open their vector
// frame over the surface, so these run the program's own window and
// surface (OpenGL on SDL's offscreen driver); the pictures are saved for a
// look.
class CanvasPixels : public GraphWorld {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        ASSERT_EQ(s3eCreateWindow(1024, 768), S3E_RESULT_SUCCESS);
        ASSERT_EQ(s3eSurfaceInit(), S3E_RESULT_SUCCESS);
        surfaceStarted = true;
        ASSERT_EQ(bgfx::getRendererType(), bgfx::RendererType::OpenGL);
        width = s3eSurfaceGetWidth();
        height = s3eSurfaceGetHeight();
        ASSERT_GE(width, 1000);
        ASSERT_GE(height, 600);
        GraphWorld::SetUp();
        game->UseSurface(width, height);
        bgfx::setViewClear(0, BGFX_CLEAR_COLOR, kClear);
    }
    void TearDown() override {
        GraphWorld::TearDown();
        if (surfaceStarted)
            s3eSurfaceTerminate();
        s3eDestroyWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    Brask::Ptr<VURN::GraphStats> ThreeSeats() {
        Seat({Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN});
        auto stats = Series(3, 6);
        for (int p = 0; p < 3; ++p) {
            auto& seat = *stats->players[size_t(p)];
            for (int r = 0; r < 6; ++r) {
                seat.AddFoodProduction(2 + (r + p) % 4);
                seat.AddFoodConsumptionAndCorruption(1 + (r * p) % 3);
                seat.AddFoodGrowth(1);
                seat.AddFamine(r == 4 && p == 1 ? 1 : 0);
                seat.AddPopulation(r, p, 3 + r + p);
                seat.AddCulture(r, p, 4 * r + 3 * p + r * r);
            }
            for (int value : {40, 44, 47, 50})
                seat.AddFinalizationCulture(value + p * 3);
        }
        return stats;
    }
    // Draws the canvas over (50, 50) - (950, 550) and saves the frame.
    template <typename Canvas>
    void DrawCanvas(Canvas& canvas, const char* name) {
        ASSERT_GE(VURN::Nanovg::CreateFont(canvas.GetContext(), "merriweather-bold",
                                           "rom://fonts/dejavuserif-bold.ttf"),
                  0);
        canvas.SetPosition(50, 50);
        canvas.SetSize(900, 500);
        canvas.SetDefaultCanvasHeight(500);
        canvas.SetDefaultCanvasWidth(900);
        canvas.SetPlayersToDraw({0, 1, 2});
        canvas.CanvasIsChanged(true);
        canvas.SetLastGraph(true);
        canvas.DrawContent(QOR::Component::DrawParams{});
        bgfx::touch(0);
        bgfx::frame();
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, width, height, true);
    }
    Pixel PixelAt(int x, int y) const {
        const std::array<int, 4> p = ImageFixtures::ReadGLPixel(x, y, height);
        return {p[0], p[1], p[2]};
    }
    // Pixels of the canvas area (every other one) where a channel stands
    // out over both others.
    int Dominant(int channel) const {
        int count = 0;
        for (int y = 50; y < 550; y += 2)
            for (int x = 50; x < 950; x += 2)
                count += Dominates(PixelAt(x, y), channel);
        return count;
    }

    bool surfaceStarted = false;
    int width = 0, height = 0;
};

TEST_F(CanvasPixels, FoodCanvasOfThreeSeats) {
    VURN::GraphStatsCanvasFood canvas(ThreeSeats());
    DrawCanvas(canvas, "vector_food_canvas.png");
    EXPECT_TRUE(Near(PixelAt(700, 100), {0, 0, 0}, 8)) << "graph background: " << Describe(PixelAt(700, 100));
    EXPECT_FALSE(Near(PixelAt(880, 120), {0, 0, 0}, 8)) << "finalization column shaded";
    EXPECT_TRUE(Near(PixelAt(1000, 700), kGround, 4)) << "nothing outside the canvas";
    // Every seat's bars in its colour.
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_GT(Dominant(channel), 700) << "channel " << channel;
}

TEST_F(CanvasPixels, CultureCanvasOfThreeSeats) {
    VURN::GraphStatsCanvasCulture canvas(ThreeSeats());
    DrawCanvas(canvas, "vector_culture_canvas.png");
    EXPECT_TRUE(Near(PixelAt(700, 100), {0, 0, 0}, 8)) << "graph background: " << Describe(PixelAt(700, 100));
    EXPECT_TRUE(Near(PixelAt(1000, 700), kGround, 4)) << "nothing outside the canvas";
    // Three lines of the seat colours, no bars.
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_GT(Dominant(channel), 150) << "channel " << channel;
        EXPECT_LT(Dominant(channel), 1500) << "channel " << channel;
    }
}

TEST_F(CanvasPixels, StrengthCanvasMarkersShowTheirPictures) {
    Brask::ResourceManager resources;
    auto stats = ThreeSeats();
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < 6; ++r)
            stats->players[size_t(p)]->AddStrengthRating(r, p, 3 * r + p);
    stats->aggressions[1].push_back({0, 1});
    stats->aggressions[3].push_back({2, 0});
    stats->territoryWars[2].push_back({1, 2});
    stats->cultureWars[4].push_back({0, 2});
    stats->colonizations[3].push_back({1, 1});
    VURN::GraphStatsCanvasStrength canvas(stats);
    DrawCanvas(canvas, "vector_strength_canvas.png");
    ASSERT_EQ(canvas.GetAggressionMarkers().size(), 2u);
    // Pictures from the atlas: the header icon, the attacker's and the
    // defender's halves of the round-2 aggression, the territory war badge.
    struct Spot {
        int x, y, channel;
        const char* what;
    } spots[] = {
        {90, 112, 0, "header icon"},
        {165, 395, 0, "red attacker"},
        {240, 395, 2, "blue defender"},
        {345, 330, 2, "blue war marker"},
    };
    for (const Spot& spot : spots)
        EXPECT_TRUE(Dominates(PixelAt(spot.x, spot.y), spot.channel))
            << spot.what << ": " << Describe(PixelAt(spot.x, spot.y));
    EXPECT_TRUE(Near(PixelAt(400, 370), {240, 192, 32}, 24)) << "territory badge: " << Describe(PixelAt(400, 370));
}
