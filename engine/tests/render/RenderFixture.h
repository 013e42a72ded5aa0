// A renderer on a started rendering device whose "rom://" drive is the
// build's rom folder (where the shader variants are), with helpers to read
// what the Noop device recorded.
#pragma once

#include "../drives/EngineDriveFixture.h"
#include "BraskRenderer.h"
#include "BraskVertex.h"

#include <bgfx/noop.h>
#include <bx/math.h>

#include <cstring>
#include <vector>

class RenderTest : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        useBuildRom();
    }
    void TearDown() override {
        renderer = nullptr;
        bgfx::noop::setRecording(false);
        bgfx::shutdown();
        EngineDriveTest::TearDown();
    }
    void useBuildRom() { ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS); }
    void useEmptyRom() { ASSERT_EQ(s3eFileSetDrivePrefix("rom://", host("rom").c_str()), S3E_RESULT_SUCCESS); }

    void startNoop() {
        ASSERT_TRUE(bgfx::init(bgfx::Init{}));
        bgfx::noop::setRecording(true);
        startRenderer();
    }
    void startRenderer() {
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    // Ends the renderer's frame and presents it: the recorded draws.
    const std::vector<bgfx::noop::RecordedDraw>& present() {
        renderer->End();
        bgfx::frame();
        return bgfx::noop::lastFrameDraws();
    }
    static std::vector<Brask::VertexPCT> verticesOf(const bgfx::noop::RecordedDraw& draw) {
        std::vector<Brask::VertexPCT> out(draw.vertices.size() / sizeof(Brask::VertexPCT));
        std::memcpy(out.data(), draw.vertices.data(), out.size() * sizeof(Brask::VertexPCT));
        return out;
    }
    // An axis-aligned quad at (x, y) of the size.
    void quad(float x, float y, float w, float h, const CIwFVec2* uvs = nullptr) {
        CIwFVec3 corners[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
        renderer->DrawQuad(corners, uvs, nullptr, false);
    }

    Brask::Ptr<Brask::Renderer> renderer;
};
