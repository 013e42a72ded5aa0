// Components on a running framework game with a pixel-exact virtual screen
// and camera (world units are surface pixels), a counter session, and the
// renderer on the Noop device, whose recorded draws are read back as quads.
#pragma once

#include "BraskAnimTimeline.h"
#include "BraskCamera2D.h"
#include "BraskImageData.h"
#include "BraskRenderer.h"
#include "BraskVertex.h"
#include "BraskVirtualScreen.h"
#include "QORArea.h"
#include "QORComponent.h"
#include "QORTestGame.h"
#include "drives/EngineDriveFixture.h"

#include <bgfx/noop.h>
#include <bx/math.h>

#include <cstring>
#include <vector>

namespace ComponentTest {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The framework test game with a virtual screen of exactly the surface.
class ScreenGame : public QORTest::TestGame {
public:
    void UseScreen(int width, int height) {
        virtualScreen = new Brask::VirtualScreen();
        virtualScreen->setVirtualTransform(width, height, Brask::VirtualScreen::FitPixel,
                                           Brask::VirtualScreen::OriginTopLeft);
        virtualScreen->update(width, height, s3eScreenInsetsCallbackData{}, true);
        camera = new Brask::Camera2D(virtualScreen.get());
    }
};

// One quad as the renderer wrote it (positions in world units).
struct Quad {
    Brask::VertexPCT v[4];
    uint8_t sortKey = 0;
    bool additive = false;
    bool hasScissor = false;
    uint16_t scissor[4] = {0, 0, 0, 0};
    uint16_t texture = UINT16_MAX; // the bound base texture's handle
    float Left() const { return v[0].x; }
    float Top() const { return v[0].y; }
    float Right() const { return v[2].x; }
    float Bottom() const { return v[2].y; }
    CIwColour Colour() const { return v[0].color; }
};

class Fixture : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        QORTest::RegisterTestEvents();
        game = NewGame();
        game->UseScreen(kWidth, kHeight);
        session = new QORTest::CounterSession();
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        session->StartGame();
        StartDevice();
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    void TearDown() override {
        renderer = nullptr;
        StopDevice();
        session = nullptr;
        if (game)
            game->changeGameSession(nullptr, true);
        game = nullptr;
        EngineDriveTest::TearDown();
    }

    // The game object the fixture runs; a derived fixture may give its own.
    virtual ScreenGame* NewGame() { return new ScreenGame(); }

    virtual void StartDevice() {
        ASSERT_TRUE(bgfx::init(bgfx::Init{}));
        bgfx::noop::setRecording(true);
    }
    virtual void StopDevice() {
        bgfx::noop::setRecording(false);
        bgfx::shutdown();
    }

    // The frame's projection: world units are pixels from the top left.
    void BeginFrame(const CIwColour& clear) {
        renderer->Cleanup();
        float matrix[16];
        const bgfx::Caps* caps = bgfx::getCaps();
        bx::mtxOrtho(matrix, 0, float(kWidth), float(kHeight), 0, -1, 1, 0, caps ? caps->homogeneousDepth : true);
        renderer->currentState.SetProjViewTransform(matrix);
        renderer->Begin(nullptr, clear);
        renderer->viewport[2] = kWidth;
        renderer->viewport[3] = kHeight;
    }
    // Draws the tree as a scene draws its root area.
    void DrawTree(Brask::Ptr<QOR::Component> root, int depth) {
        QOR::Component::DrawParams params;
        params.renderer = renderer.get();
        params.depth = depth;
        if (root->IsVisible())
            root->DrawStatic(params);
        renderer->End();
        bgfx::frame();
    }

    // One game frame of the tree (timelines advance once per frame).
    static void Frame(Brask::Ptr<QOR::Component> root, float ms = 16.0f) {
        Brask::AnimTimeline::updateRunCount();
        root->UpdateComponent(ms);
    }

    // One scene frame without time passing (update, then draw); returns
    // every quad of the frame in drawing order within each sort key.
    std::vector<Quad> Draw(Brask::Ptr<QOR::Component> root, int depth = 0) {
        Frame(root, 0);
        BeginFrame(CIwColour(0, 0, 0, 0));
        DrawTree(root, depth);
        std::vector<Quad> quads;
        const uint64_t additive = Brask::Renderer::GetBgfxBlendMode(Brask::Video::BlendAdd);
        for (const bgfx::noop::RecordedDraw& draw : bgfx::noop::lastFrameDraws()) {
            const size_t count = draw.vertices.size() / sizeof(Brask::VertexPCT);
            for (size_t q = 0; q + 4 <= count; q += 4) {
                Quad quad;
                std::memcpy(quad.v, draw.vertices.data() + q * sizeof(Brask::VertexPCT), sizeof quad.v);
                quad.sortKey = uint8_t(draw.depth >> 24);
                quad.additive = (draw.state & BGFX_STATE_BLEND_MASK) == (additive & BGFX_STATE_BLEND_MASK);
                quad.hasScissor = draw.hasScissor;
                std::memcpy(quad.scissor, draw.scissor, sizeof quad.scissor);
                if (!draw.textures.empty())
                    quad.texture = draw.textures[0].handle.idx;
                quads.push_back(quad);
            }
        }
        return quads;
    }

    // A texture of one colour, `width` x `height` pixels.
    static Brask::Ptr<Brask::Texture> SolidTexture(int width, int height, CIwColour colour) {
        std::vector<uint8_t> pixels(size_t(width) * height * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = colour.r;
            pixels[i + 1] = colour.g;
            pixels[i + 2] = colour.b;
            pixels[i + 3] = colour.a;
        }
        Brask::ImageData image(width, height, width * 4, Brask::TF_R8G8B8A8, pixels.data());
        return Brask::Texture::CreateImmutableTextureFromData(image);
    }

    // A root area covering the screen, as a scene has.
    static Brask::Ptr<QOR::Area> Root() {
        Brask::Ptr<QOR::Area> root(new QOR::Area(QOR::Area::BgNone));
        root->SetSize(float(kWidth), float(kHeight));
        return root;
    }

    Brask::Ptr<ScreenGame> game;
    Brask::Ptr<QORTest::CounterSession> session;
    Brask::Ptr<Brask::Renderer> renderer;
};

// The fixture with a root area covering the screen.
class TreeFixture : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        root = Root();
    }
    void TearDown() override {
        root = nullptr;
        Fixture::TearDown();
    }

    Brask::Ptr<QOR::Area> root;
};

} // namespace ComponentTest
