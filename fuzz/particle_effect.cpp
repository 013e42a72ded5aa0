// Particle effect files: the input is one effect file (emitter text blocks,
// each followed by its image path). It is loaded, saved, loaded again (the
// second save must equal the first), then started, run and drawn for a few
// dozen frames on the Noop renderer. Inputs are kept small: every emitter
// may allocate ten thousand particles.
#include "FuzzSupport.h"

#include "BraskParticleEffect.h"
#include "BraskParticleEmitter.h"
#include "BraskRenderer.h"

#include <bgfx/bgfx.h>

namespace {

// Made once in LLVMFuzzerInitialize and shared by every input's Run.
Brask::Renderer* renderer = nullptr;

// Each call overwrites the same "saved.p", so the file holds the latest save only. The text is
// returned as a copy that later saves leave alone.
std::string Saved(const Brask::ParticleEffect& effect) {
    fuzz::Check(effect.save("ram://saved.p"), "an effect cannot be saved");
    return fuzz::ReadHostFile(fuzz::Drives() / "ram" / "saved.p");
}

void Run(Brask::ParticleEffect& effect) {
    effect.start();
    effect.setPosition(100, 50);
    // Odd frames advance time through draw, even ones through update. The steps before frame 10
    // add up to 5/60 + 5/30 = 0.25; frame 10 then jumps by 2.0, as after a long stall.
    for (int frame = 0; frame < 24; ++frame) {
        if (frame % 2)
            effect.draw(renderer, 1.0f / 30.0f);
        else
            effect.update(frame == 10 ? 2.0f : 1.0f / 60.0f);
        effect.draw(renderer);
        // Called at frame 20 so that three more frames run after it.
        if (frame == 20)
            effect.allowCompletion();
        effect.setPosition(100 + float(frame), 50);
        renderer->End();
        // Closes the bgfx frame, so that the draw calls of one step do not pile up over all 24.
        bgfx::frame();
    }
    effect.isComplete();
}

using Emitter = Brask::ParticleEmitter;

// Minimum and maximum are set equal at both ends, which leaves no random spread. Low may exceed
// high, as with the transparency below, which goes from 1 to 0.
void SetRange(Emitter::ScaledNumericValue& value, float low, float high) {
    value.active = true;
    value.lowMin = value.lowMax = low;
    value.highMin = value.highMax = high;
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    Brask::ParticleEffect effect;
    Brask::Ptr<Emitter> smoke(new Emitter());
    smoke->setName("smoke");
    SetRange(smoke->getLife(), 800, 1200);
    SetRange(smoke->getEmission(), 40, 60);
    // Duration is set directly: only its low ends change, and its other fields stay as the emitter
    // made them.
    smoke->getDuration().lowMin = smoke->getDuration().lowMax = 1500;
    SetRange(smoke->getScale(), 1, 2);
    // Times and scalings are given in equal number, three each, as are the two tint colours and
    // their times below.
    smoke->getScale().setTimeLine({0, 0.5f, 1});
    smoke->getScale().setScaling({0.2f, 1, 0.5f});
    SetRange(smoke->getTransparency(), 1, 0);
    SetRange(smoke->getVelocity(), 10, 30);
    SetRange(smoke->getAngle(), 0, 360);
    smoke->getTint().setColors({CIwColour(255, 0, 51, 255), CIwColour(0, 255, 0, 255)});
    smoke->getTint().setTimeline({0, 1});
    smoke->setMaxParticleCount(50);
    smoke->setMinParticleCount(2);
    smoke->setTexturePath("images/spark.png");
    effect.addEmitter(smoke);

    Brask::Ptr<Emitter> flare(new Emitter());
    flare->setName("flare");
    SetRange(flare->getLife(), 300, 300);
    SetRange(flare->getEmission(), 100, 100);
    flare->getDuration().lowMin = flare->getDuration().lowMax = 500;
    SetRange(flare->getSpawnWidth(), 20, 40);
    SetRange(flare->getSpawnHeight(), 10, 10);
    flare->getSpawnShape().shape = Emitter::SHAPE_ELLIPSE;
    flare->getSpawnShape().edges = true;
    flare->getSpawnShape().side = Emitter::SIDE_TOP;
    SetRange(flare->getRotation(), 0, 90);
    SetRange(flare->getWind(), 5, 5);
    SetRange(flare->getGravity(), -10, -10);
    SetRange(flare->getLifeOffset(), 100, 100);
    flare->setAligned(true);
    flare->setContinuous(true);
    flare->setMaxParticleCount(20);
    flare->setTexturePath("flare.png");
    effect.addEmitter(flare);
    fuzz::WriteSeed(folder, "two-emitters", Saved(effect));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    // bgfx has to be running before the renderer is initialised on top of it.
    fuzz::Check(bgfx::init(bgfx::Init{}), "the Noop rendering device does not start");
    renderer = new Brask::Renderer();
    renderer->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    fuzz::WriteDriveFile("ram/in.p", data, size);
    Brask::ParticleEffect effect;
    // The result is not looked at: whatever emitters were read, even none, must still save and
    // read back.
    effect.loadEmitters("ram://in.p");
    const std::string first = Saved(effect);

    Brask::ParticleEffect again;
    // This reads the file the line above has just saved, so no other save may come between them.
    // The last check overwrites it, which is why the first text is kept in a string.
    again.loadEmitters("ram://saved.p");
    fuzz::Check(again.getEmitters().size() == effect.getEmitters().size(), "a saved effect reads back fewer emitters");
    fuzz::Check(Saved(again) == first, "a saved effect reads back differently");

    // Running a copy puts the copy constructor to use as well. It comes after the comparisons, so
    // that running cannot change what they save.
    Brask::ParticleEffect copy(again);
    Run(copy);
    return 0;
}
