// 5,000 live particles of one emitter advanced and drawn a frame through
// the renderer on the Noop device, beside writing the same 5,000 quads
// (moved, transformed corners) into a plain array. "vs_array" is the ratio.
#include "BenchDevice.h"
#include "BraskImageData.h"
#include "BraskParticleEmitter.h"
#include "BraskRenderer.h"
#include "BraskVertex.h"

#include <benchmark/benchmark.h>
#include <bx/math.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Brask;

namespace {

// Times two ways of producing one frame of particles and reports how they compare. The emitter
// path builds a device, a renderer and a filled emitter, then times whole frames from renderer
// setup to the bgfx frame call. The array path keeps its own plain particles and touches neither
// the renderer nor the emitter. Both paths share the particle count and the time step, so changing
// either constant alters both sides of the ratio together.
constexpr int kParticles = 5000;
constexpr float kFrame = 1.0f / 60.0f;

// Giving min and max the same value leaves no spread at either end of the range.
void setRange(ParticleEmitter::ScaledNumericValue& v, float low, float high) {
    v.active = true;
    v.lowMin = v.lowMax = low;
    v.highMin = v.highMax = high;
}

struct Device : BenchSupport::RomAndDevice {
    Device() {
        std::vector<uint8_t> pixels(32 * 32 * 4, 0x7F);
        sprite = Texture::CreateImmutableTextureFromData(ImageData(32, 32, 32 * 4, TF_R8G8B8A8, pixels.data()));
        renderer = new Renderer();
        renderer->Initialize();
    }
    // Releases the texture before the renderer, and both before the base class is torn down.
    // Default member destruction would drop the renderer first, as it is declared last.
    ~Device() {
        sprite = nullptr;
        renderer = nullptr;
    }
    Ptr<Texture> sprite;
    Ptr<Renderer> renderer;
};

// An emitter kept full: long lives, fast emission, every curve in use.
Ptr<ParticleEmitter> FullEmitter(Texture* sprite) {
    // A fixed seed makes rand() return the same sequence for every emitter built here.
    srand(1);
    Ptr<ParticleEmitter> e(new ParticleEmitter());
    setRange(e->getLife(), 1000000, 1000000);
    setRange(e->getEmission(), 1000000, 1000000);
    e->getDuration().lowMin = e->getDuration().lowMax = 1000000;
    setRange(e->getScale(), 16, 48);
    e->getScale().setTimeLine({0, 1});
    e->getScale().setScaling({0, 1});
    setRange(e->getVelocity(), 10, 40);
    setRange(e->getAngle(), 0, 360);
    setRange(e->getRotation(), 0, 180);
    e->getRotation().setTimeLine({0, 1});
    e->getRotation().setScaling({0, 1});
    setRange(e->getTransparency(), 1, 0);
    e->getTransparency().setTimeLine({0, 1});
    e->getTransparency().setScaling({0, 1});
    e->setMaxParticleCount(kParticles);
    e->setSprite(sprite);
    e->start();
    e->update(0.1f);
    return e;
}

void BeginFrame(Renderer& r) {
    float ortho[16];
    // Bottom is 720 and top is 0, so y grows downwards over a 1280 by 720 view.
    bx::mtxOrtho(ortho, 0, 1280, 720, 0, -1, 1, 0, true);
    r.Cleanup();
    r.currentState.SetProjViewTransform(ortho);
    r.Begin(nullptr);
}

// Returns the mean seconds per frame, so frames must be above zero. The emitter carries its state
// over from one call to the next.
double EmitterFrameSeconds(Device& device, ParticleEmitter& emitter, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        BeginFrame(*device.renderer);
        emitter.draw(device.renderer.get(), kFrame);
        device.renderer->End();
        bgfx::frame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// The least work for the same picture: move each particle and write its
// four rotated, scaled corners with a colour and texture coordinates.
double ArrayFrameSeconds(int frames) {
    struct P {
        float x, y, vx, vy, angle, scale;
    };
    std::vector<P> particles(kParticles);
    for (int i = 0; i < kParticles; ++i)
        particles[size_t(i)] = P{float(i % 1280), float(i % 720), 1, 2, float(i), 1};
    std::vector<VertexPCT> vertices(size_t(kParticles) * 4);
    const float quad[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        for (int i = 0; i < kParticles; ++i) {
            P& p = particles[size_t(i)];
            p.x += p.vx * kFrame;
            p.y += p.vy * kFrame;
            const float c = std::cos(p.angle), s = std::sin(p.angle);
            for (int k = 0; k < 4; ++k) {
                const float qx = quad[k][0] * p.scale, qy = quad[k][1] * p.scale;
                // Each particle owns four consecutive vertices, so corner 3 of particle 2 lands at
                // index 11.
                vertices[size_t(i) * 4 + size_t(k)] = VertexPCT{p.x + c * qx + s * qy, p.y - s * qx + c * qy, 0,
                                                                CIwColour(255, 255, 255, 200), float(k & 1),
                                                                float(k >> 1)};
            }
        }
        // Makes the compiler treat the vertices as read after each frame; otherwise it could drop
        // the writes being timed.
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_EmitterUpdateAndDraw(benchmark::State& state) {
    Device device;
    // Declared after the device, so the emitter is released while the renderer and texture holder
    // still exist.
    Ptr<ParticleEmitter> emitter = FullEmitter(device.sprite.get());
    const double arraySeconds = ArrayFrameSeconds(20);
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        total += EmitterFrameSeconds(device, *emitter, 1);
        ++frames;
    }
    const double frameSeconds = total / double(frames);
    // Both sides are means per frame: 2 ms against 0.1 ms gives 20. A zero array time reports 0
    // instead of dividing.
    state.counters["vs_array"] = arraySeconds > 0 ? frameSeconds / arraySeconds : 0;
    state.counters["live"] = emitter->getActiveCount();
    state.counters["submissions"] = device.renderer->lastDrawCalls;
}
BENCHMARK(BM_EmitterUpdateAndDraw)->Unit(benchmark::kMillisecond);

void BM_ArrayOfTheSameQuads(benchmark::State& state) {
    // The benchmark's own clock also covers allocating and filling both vectors, which the
    // returned seconds leave out.
    for (auto _ : state)
        benchmark::DoNotOptimize(ArrayFrameSeconds(1));
}
BENCHMARK(BM_ArrayOfTheSameQuads)->Unit(benchmark::kMillisecond);

} // namespace
