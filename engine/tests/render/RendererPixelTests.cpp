// Real frames: the renderer on the OpenGL back end through Mesa's software
// renderer under SDL's offscreen driver, read back with glReadPixels.
#include "../images/GLOffscreen.h"
#include "BraskImageData.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "BraskTextMarkup.h"
#include "BraskTextSimple.h"
#include "BraskUberShader.h"
#include "RenderFixture.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

using namespace Brask;

namespace {

using Pixel = std::array<int, 4>;

class RendererPixels : public RenderTest {
protected:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 96;

    void SetUp() override {
        RenderTest::SetUp();
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
        startRenderer();
    }
    void TearDown() override {
        RenderTest::TearDown(); // renderer and device first
        frame.Close(false);
    }
    // A frame cleared to the colour, with pixel coordinates from the top left.
    void begin(const CIwColour& clear) {
        renderer->Cleanup();
        float matrix[16];
        bx::mtxOrtho(matrix, 0, float(kWidth), float(kHeight), 0, -1, 1, 0, true);
        renderer->currentState.SetProjViewTransform(matrix);
        renderer->Begin(nullptr, clear);
    }
    void finish() {
        renderer->End();
        bgfx::frame();
    }
    // Ends the frame, reads all of it back; the frame's draw submissions.
    uint32_t finishAndRead(std::vector<uint8_t>* pixels) {
        finish();
        pixels->resize(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
        return renderer->lastDrawCalls;
    }
    static Pixel pixel(int x, int y) {
        return ImageFixtures::ReadGLPixel(x, y, kHeight);
    }
    // Colour channels only: the window's back buffer keeps no alpha.
    static void expectNear(const Pixel& expected, const Pixel& actual, const char* what) {
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(std::abs(expected[i] - actual[i]), 1)
                << what << ": channel " << i << " is " << actual[i] << ", expected " << expected[i];
    }
    std::string ram(const std::string& name) { return host("ram/" + name); }
    // The frame as a PNG beside the test program, for a person to look at.
    static void saveFrame(const char* name) {
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, false);
    }

    ImageFixtures::GLOffscreen frame;
};

TEST_F(RendererPixels, AHalfTransparentPremultipliedQuadBlendsOverTheClear) {
    begin(CIwColour(0, 0, 255, 255));
    renderer->currentState.SetColor(CIwColour(255, 0, 0, 128), true);
    quad(8, 8, 16, 16);
    finish();
    expectNear({128, 0, 127, 255}, pixel(16, 16), "inside");
    expectNear({128, 0, 127, 255}, pixel(8, 8), "top left corner");
    expectNear({0, 0, 255, 255}, pixel(24, 16), "right of it");
    expectNear({0, 0, 255, 255}, pixel(16, 7), "above it");
}

TEST_F(RendererPixels, AnAtlasRegionShowsItsOwnTexelsOnly) {
    // A 16 x 8 page: left half red, right half green above blue. Regions
    // drawn one texel per pixel must show no texel of their neighbours.
    std::vector<uint8_t> page(16 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &page[size_t(y * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[1] = x >= 8 && y < 4 ? 255 : 0;
            p[2] = x >= 8 && y >= 4 ? 255 : 0;
            p[3] = 255;
        }
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(ram("page.png"), 16, 8, page));
    Ptr<Texture> atlas = Texture::CreateImmutableTextureFromFile("ram://page.png", true);
    Ptr<Texture> green = Texture::CreateTextureRegion(atlas, 8, 0, 8, 4, false, "green");
    Ptr<Texture> blueRotated = Texture::CreateTextureRegion(atlas, 8, 4, 8, 4, true, "blue");
    ASSERT_EQ(4, blueRotated->ref.resolve()->info.width);
    begin(CIwColour(0, 0, 0, 255));
    renderer->currentState.SetTexture(green.get(), nullptr);
    quad(0, 0, 8, 4);
    renderer->currentState.SetTexture(blueRotated.get(), nullptr);
    quad(32, 0, 4, 8); // upright: 4 wide, 8 high
    finish();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            expectNear({0, 255, 0, 255}, pixel(x, y), "green region");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            expectNear({0, 0, 255, 255}, pixel(32 + x, y), "rotated blue region");
    expectNear({0, 0, 0, 255}, pixel(8, 0), "beside the region");
}

TEST_F(RendererPixels, ClippedDrawsStayInTheirScissor) {
    begin(CIwColour(0, 0, 0, 255));
    RectT<int> bounds{0, 0, kWidth, kHeight};
    renderer->currentState.SetCurrentClipRect(bounds, RectT<int>{10, 20, 30, 10}, true, nullptr);
    renderer->currentState.SetColor(CIwColour(255, 255, 255, 255), false);
    quad(0, 0, float(kWidth), float(kHeight));
    finish();
    expectNear({255, 255, 255, 255}, pixel(10, 20), "first clipped pixel");
    expectNear({255, 255, 255, 255}, pixel(39, 29), "last clipped pixel");
    expectNear({0, 0, 0, 255}, pixel(9, 20), "left of the clip");
    expectNear({0, 0, 0, 255}, pixel(10, 30), "below the clip");
    expectNear({0, 0, 0, 255}, pixel(40, 25), "right of the clip");
}

TEST_F(RendererPixels, StraightAndPremultipliedTexturesOfOneFile) {
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(ram("tint.png"), 2, 1, {200, 100, 50, 128, 100, 200, 50, 128}));
    Ptr<Texture> straight = Texture::CreateImmutableTextureFromFile("ram://tint.png", false);
    Ptr<Texture> premultiplied = Texture::CreateImmutableTextureFromFile("ram://tint.png", true);
    // Every corner at one texel's centre: that texel, unfiltered.
    const CIwFVec2 leftTexel[4] = {{0.25f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.5f}};
    const CIwFVec2 rightTexel[4] = {{0.75f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.5f}};
    begin(CIwColour(0, 0, 255, 255));
    // Straight alpha with the straight blend mode.
    renderer->currentState.SetTexture(straight.get(), nullptr);
    renderer->currentState.blendMode = Video::BlendNormal;
    quad(0, 0, 8, 8, leftTexel);
    // The premultiplied pixels as stored, without blending.
    renderer->currentState.SetTexture(premultiplied.get(), nullptr);
    renderer->currentState.blendMode = Video::BlendNone;
    quad(16, 0, 8, 8, rightTexel);
    finish();
    const double a = 128.0 / 255.0;
    auto blend = [a](double src, double dst) { return int(std::lround(src * a + dst * (1 - a))); };
    expectNear({blend(200, 0), blend(100, 0), blend(50, 255), blend(128, 255)}, pixel(4, 4), "straight");
    expectNear({50, 100, 25, 128}, pixel(20, 4), "premultiplied (100, 200, 50, 128)");
}

TEST_F(RendererPixels, EveryVariantCompilesAndLinks) {
    int built = 0;
    for (unsigned base : {0u, 1u, 32u})
        for (unsigned alpha : {0u, 4u})
            for (unsigned mask : {0u, 16u, 24u})
                for (unsigned test : {0u, 64u})
                    for (unsigned sdf : {0u, 256u}) {
                        unsigned m = base | alpha | mask | test | sdf;
                        EXPECT_NE(nullptr, renderer->shaderManager.CreateUberShader(m)) << m;
                        ++built;
                    }
    EXPECT_EQ(72, built);
    EXPECT_STREQ("shaders/glsl/", ShaderProgramBGFX::ShaderFolder());
}

// A frame of everything at once, saved as "renderer_frame.png" beside the
// test program for a person to look at.
TEST_F(RendererPixels, ASceneFrameIsSavedForViewing) {
    std::vector<uint8_t> checker(8 * 8 * 4);
    for (int i = 0; i < 64; ++i) {
        bool dark = ((i % 8) / 2 + (i / 8) / 2) % 2;
        uint8_t* p = &checker[size_t(i) * 4];
        p[0] = dark ? 40 : 240;
        p[1] = dark ? 60 : 200;
        p[2] = dark ? 120 : 40;
        p[3] = 255;
    }
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(ram("checker.png"), 8, 8, checker));
    Ptr<Texture> texture = Texture::CreateImmutableTextureFromFile("ram://checker.png", true);
    begin(CIwColour(30, 30, 40, 255));
    renderer->currentState.SetTexture(texture.get(), nullptr);
    quad(8, 8, 48, 48);
    renderer->currentState.SetTexture(nullptr, nullptr);
    CIwColour corners[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 64}};
    CIwFVec3 shape[4] = {{64, 8, 0}, {120, 8, 0}, {120, 56, 0}, {64, 56, 0}};
    renderer->DrawQuad(shape, nullptr, corners, false);
    renderer->currentState.sortKey = 1;
    renderer->currentState.SetColor(CIwColour(255, 255, 0, 160), true);
    quad(40, 40, 48, 40);
    CIwFVec3 strip[4] = {{4, 90, 0}, {40, 64, 0}, {80, 90, 0}, {124, 64, 0}};
    renderer->currentState.SetColor(CIwColour(255, 255, 255, 255), false);
    renderer->DrawLineStrip(4, strip, nullptr, false, 0, nullptr);
    finish();
    saveFrame("renderer_frame.png");
    expectNear({240, 200, 40, 255}, pixel(9, 9), "checker texel");
    Pixel overlap = pixel(50, 50); // the yellow layer-1 quad over the checker
    EXPECT_GT(overlap[0], 200);
}

// Translucent quads of two pages in two layers, some clipped, side by side
// and over each other: drawn as the renderer batches them and again with
// every draw submitted on its own, the frames are the same to the bit. The
// batched frame is saved as "batched_frame.png" beside the test program.
TEST_F(RendererPixels, BatchedDrawsGiveThePixelsOfDrawsSubmittedOneByOne) {
    auto solid = [](uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        std::vector<uint8_t> pixels(4 * 4 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
            pixels[i + 3] = a;
        }
        return Texture::CreateImmutableTextureFromData(ImageData(4, 4, 16, TF_R8G8B8A8, pixels.data()));
    };
    Ptr<Texture> pages[2] = {solid(220, 60, 40, 150), solid(40, 90, 230, 110)};
    auto draw = [&](bool oneByOne, std::vector<uint8_t>* pixels) {
        begin(CIwColour(20, 20, 20, 255));
        const RenderState base = renderer->currentState;
        uint32_t seed = 7;
        auto next = [&seed](uint32_t range) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) % range;
        };
        for (int i = 0; i < 80; ++i) {
            RenderState& s = renderer->currentState;
            s = base;
            s.SetTexture(pages[next(2)].get(), nullptr);
            s.sortKey = next(4) == 0 ? 1 : 0;
            if (next(5) == 0)
                s.SetCurrentClipRect(RectT<int>{0, 0, kWidth, kHeight}, RectT<int>{16, 8, 64, 48}, false, nullptr);
            // Tenths of a pixel: edges fall between pixel centres too.
            float x = float(next(1200)) / 10.0f - 4, y = float(next(900)) / 10.0f - 4;
            quad(x, y, 3 + float(next(60)) / 10.0f, 3 + float(next(60)) / 10.0f);
            if (oneByOne)
                renderer->DrawBatch();
        }
        return finishAndRead(pixels);
    };
    std::vector<uint8_t> single, batched;
    const uint32_t singleCalls = draw(true, &single);
    const uint32_t batchedCalls = draw(false, &batched);
    saveFrame("batched_frame.png");
    EXPECT_EQ(80u, singleCalls);
    EXPECT_LT(batchedCalls, singleCalls) << "draws of one state in a row share a submission";
    size_t differing = 0;
    for (size_t i = 0; i < single.size(); ++i)
        differing += single[i] != batched[i];
    EXPECT_EQ(0u, differing) << "bytes that differ";
}

// Opaque quads of two pages where drawing one out of its order would show:
// each page change submits the batch so far, and every quad stays over
// those drawn before it. Saved as "batch_order.png" beside the test
// program.
TEST_F(RendererPixels, OpaqueQuadsOfTwoPagesStayOverThoseDrawnBefore) {
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> pixels(4 * 4 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
            pixels[i + 3] = 255;
        }
        return Texture::CreateImmutableTextureFromData(ImageData(4, 4, 16, TF_R8G8B8A8, pixels.data()));
    };
    Ptr<Texture> red = solid(255, 0, 0), blue = solid(0, 0, 255);
    struct Draw {
        Texture* page;
        float x, y;
    };
    const Draw draws[] = {
        {red.get(), 0, 0},    // under the first blue quad
        {blue.get(), 10, 10}, // a blue batch of two
        {blue.get(), 90, 60},
        {red.get(), 100, 70}, // over the second blue quad
        {red.get(), 50, 30},  // between the blue quads, over neither
    };
    auto draw = [&](bool oneByOne, std::vector<uint8_t>* pixels) {
        begin(CIwColour(0, 0, 0, 255));
        for (const Draw& d : draws) {
            renderer->currentState.SetTexture(d.page, nullptr);
            quad(d.x, d.y, 20, 20);
            if (oneByOne)
                renderer->DrawBatch();
        }
        return finishAndRead(pixels);
    };
    std::vector<uint8_t> single, batched;
    EXPECT_EQ(5u, draw(true, &single));
    EXPECT_EQ(3u, draw(false, &batched)) << "red, blue, red";
    saveFrame("batch_order.png");
    expectNear({0, 0, 255, 255}, pixel(15, 15), "blue over the first red quad");
    expectNear({0, 0, 255, 255}, pixel(95, 65), "the far blue quad");
    expectNear({255, 0, 0, 255}, pixel(105, 75), "red over the far blue quad");
    expectNear({255, 0, 0, 255}, pixel(55, 35), "the red quad between the blue ones");
    EXPECT_TRUE(single == batched) << "the frames differ";
}

// Outline-font glyphs from their atlas page on a real frame: each glyph's
// ink lies inside its rectangle and the frame around the line stays clear.
// The frame is saved as "glyph_line.png" beside the test program.
TEST_F(RendererPixels, OutlineGlyphsDrawFromTheirAtlasPage) {
    ASSERT_TRUE(ResFontFT::InitLibrary());
    Ptr<ResFontFT> resource = ResFontFT::Create("line", false);
    resource->AddFont("rom://fonts/dejavusans.ttf", 28, 0);
    FontFT* font = resource->GetFont();
    begin(CIwColour(20, 20, 60, 255));
    const char* text = "Text";
    float pen = 6;
    const float baseline = 50;
    std::vector<RectT<int>> boxes;
    int previous = 0;
    for (const char* c = text; *c; ++c) {
        const Glyph* glyph = font->GetGlyph(*c);
        ASSERT_NE(glyph, nullptr);
        auto kern = glyph->kerning.find(previous);
        if (kern != glyph->kerning.end())
            pen += (float)kern->second;
        const float x = pen + glyph->xOffset, y = baseline + glyph->yOffset;
        const float* r = glyph->texRect;
        CIwFVec2 uvs[4] = {{r[0], r[1]}, {r[0] + r[2], r[1]}, {r[0] + r[2], r[1] + r[3]}, {r[0], r[1] + r[3]}};
        renderer->currentState.SetTexture(glyph->texture.get(), nullptr);
        renderer->currentState.SetColor(CIwColour(255, 255, 255, 255), true);
        quad(x, y, glyph->width, glyph->height, uvs);
        boxes.push_back({(int)x, (int)y, glyph->width, glyph->height});
        pen += glyph->xAdvance;
        previous = *c;
    }
    finish();
    saveFrame("glyph_line.png");
    auto inAnyBox = [&](int x, int y) {
        for (const RectT<int>& b : boxes)
            if (x >= b.x - 1 && x <= b.x + b.width && y >= b.y - 1 && y <= b.y + b.height)
                return true;
        return false;
    };
    for (const RectT<int>& b : boxes) {
        int ink = 0;
        for (int y = b.y; y < b.y + b.height; ++y)
            for (int x = b.x; x < b.x + b.width; ++x)
                ink += pixel(x, y)[0] > 200;
        EXPECT_GT(ink, 5) << "glyph at " << b.x;
    }
    int stray = 0;
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2)
            if (!inAnyBox(x, y))
                stray += std::abs(pixel(x, y)[0] - 20) > 2;
    EXPECT_EQ(stray, 0);
}

// A rich-text line on a real frame: plain glyphs in the box colour, a red
// run and an inline picture, each inside its own rectangle, and the clear
// colour everywhere else. Saved as "text_line.png" beside the test program.
TEST_F(RendererPixels, RichTextLineDrawsRunsAndPicturesInTheirRectangles) {
    // The text reads its picture from the read-only data: a temporary rom
    // with the shaders, the face and the picture.
    namespace fs = std::filesystem;
    fs::copy(fs::path(VURN_ROM_DIR) / "shaders", host("rom/shaders"), fs::copy_options::recursive);
    fs::create_directories(host("rom/fonts"));
    fs::copy_file(fs::path(VURN_ROM_DIR) / "fonts/dejavusans.ttf", host("rom/fonts/dejavusans.ttf"));
    fs::create_directories(host("rom/pics"));
    std::vector<uint8_t> green;
    for (int i = 0; i < 16 * 16; ++i)
        green.insert(green.end(), {0, 255, 0, 255});
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host("rom/pics/square.png"), 16, 16, green));
    useEmptyRom();
    ResourceManager manager;
    Ptr<ResFontFT> resource = ResFontFT::Create("line", false);
    resource->AddFont("rom://fonts/dejavusans.ttf", 24, 0);
    Ptr<TextSimple> box = new TextSimple();
    box->SetFont(resource->GetFont());
    box->SetText(String("Ab <div c='ff3030'>cd</div><img src='pics/square.png' h='f' pl='2'/>"), TEXT_MODE_RICH);
    box->SetPosAndSize(6, 24, 116, 48);

    begin(CIwColour(20, 20, 60, 255));
    box->Draw(renderer.get());
    finish();
    saveFrame("text_line.png");

    std::vector<const Symbol*> symbols;
    box->GetRootNode()->GetSymbols(symbols);
    ASSERT_EQ(symbols.size(), 5u); // A, b, the space, c, d
    const text::ImgNode* picture = nullptr;
    for (text::Node* n = box->GetRootNode()->firstChild->firstChild.get(); n; n = n->nextSibling.get())
        if (auto* img = dynamic_cast<text::ImgNode*>(n))
            picture = img;
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->glyph.texture, nullptr);
    struct Box {
        RectT<int> r;
        char kind; // 'w' white glyph, 'r' red glyph, 'g' green picture
    };
    std::vector<Box> boxes;
    auto rectOf = [&](const float* r) {
        return RectT<int>{(int)std::floor(6 + r[0]), (int)std::floor(24 + r[1]), (int)std::ceil(r[2]),
                          (int)std::ceil(r[3])};
    };
    for (const Symbol* s : symbols)
        if (s->rect[2] > 0)
            boxes.push_back({rectOf(s->rect), s->index >= 3 ? 'r' : 'w'});
    boxes.push_back({rectOf(picture->symbol.rect), 'g'});
    EXPECT_EQ(picture->symbol.rect[3], (float)resource->GetFont()->GetBaselineDistance());

    auto boxAt = [&](int x, int y) -> const Box* {
        for (const Box& b : boxes)
            if (x >= b.r.x - 1 && x <= b.r.x + b.r.width && y >= b.r.y - 1 && y <= b.r.y + b.r.height)
                return &b;
        return nullptr;
    };
    std::map<char, int> inked;
    int stray = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Pixel p = pixel(x, y);
            const bool background = std::abs(p[0] - 20) <= 2 && std::abs(p[1] - 20) <= 2 && std::abs(p[2] - 60) <= 2;
            if (background)
                continue;
            const Box* b = boxAt(x, y);
            if (!b) {
                ++stray;
                continue;
            }
            // Colours by kind: white ink is grey (all channels alike), red ink
            // has little green, the picture is pure green.
            const bool fits = b->kind == 'w'   ? std::abs(p[0] - p[1]) <= 2 && p[2] >= p[0] - 2
                              : b->kind == 'r' ? p[0] > p[1] && p[1] <= 50
                                               : p[1] > 200 && p[0] < 40;
            inked[b->kind] += fits && (b->kind == 'g' ? p[1] > 200 : p[0] > 120);
            EXPECT_TRUE(fits) << "pixel (" << x << ", " << y << ") in a '" << b->kind << "' box is " << p[0] << ", "
                              << p[1] << ", " << p[2];
        }
    }
    EXPECT_EQ(stray, 0);
    EXPECT_GT(inked['w'], 20);
    EXPECT_GT(inked['r'], 20);
    EXPECT_EQ(inked['g'], picture->glyph.width * picture->glyph.height);
}

// Distance-field text shown smaller than its raster, as the game's screens
// show their rich texts (a run's distance-field scale is its display size,
// whatever the surface): the edge is about one screen pixel wide, so every
// half-covered pixel lies between solid ink and clear background, and no
// ink leaks beyond the glyphs. Saved as "field_text.png" beside the test
// program.
TEST_F(RendererPixels, DistanceFieldTextHasSharpEdgesAtItsDisplaySize) {
    ASSERT_TRUE(ResFontFT::InitLibrary());
    ResourceManager manager;
    Ptr<ResFontFT> resource = ResFontFT::Create("field", true);
    resource->AddFont("rom://fonts/dejavusans.ttf", 64, 0);
    manager.Add(resource.get());
    Ptr<TextSimple> box = new TextSimple();
    box->SetFont(resource->GetFont());
    box->SetText(String("<div font='#field'>HIL</div>"), TEXT_MODE_RICH);
    box->SetFontSize2Scale(40);
    box->SetPosAndSize(8, 20, 112, 60);

    begin(CIwColour(20, 20, 60, 255));
    box->Draw(renderer.get());
    finish();
    saveFrame("field_text.png");

    // The letters are made of straight strokes: a blurred edge shows as
    // half-covered pixels with no solid ink or no clear background beside
    // them, a leaking one as grey far from every stroke.
    std::vector<int> red(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            red[size_t(y) * kWidth + x] = pixel(x, y)[0];
    int solid = 0, partial = 0, blurred = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int r = red[size_t(y) * kWidth + x];
            solid += r > 200;
            if (r <= 45 || r > 200)
                continue;
            ++partial;
            bool besideInk = false, besideClear = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if ((dx || dy) && nx >= 0 && nx < kWidth && ny >= 0 && ny < kHeight) {
                        besideInk |= red[size_t(ny) * kWidth + nx] > 200;
                        besideClear |= red[size_t(ny) * kWidth + nx] <= 45;
                    }
                }
            blurred += !(besideInk && besideClear);
        }
    EXPECT_GT(solid, 150);
    EXPECT_GT(partial, 0);
    EXPECT_EQ(0, blurred) << "of " << partial << " half-covered pixels beside " << solid << " solid ones";
    for (int x = 0; x < kWidth; ++x)
        EXPECT_LE(pixel(x, 4)[0], 22) << "ink above the text at x " << x;
}

} // namespace
