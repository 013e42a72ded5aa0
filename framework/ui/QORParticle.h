#pragma once
// A component that runs and draws particle effects of our particle kit,
// taken by name from a particle library resource and placed inside the
// component (an effect at (0, 0) sits at the component's centre). Its
// owner polls IsDead() to remove it once every effect has ended.
// Main thread only.
#include "BraskRefCount.h"
#include "QORComponent.h"
#include "TLFXParticleManager.h"

namespace Brask {
class ResParticleLib;
class Renderer;
} // namespace Brask

namespace QOR {

// Its class-name identity is the component's: it adds no name of its own.
class Particle : public Component {
public:
    // The kit's manager drawing each particle as a textured quad of the
    // engine's renderer.
    class ParticleManager : public TLFX::ParticleManager, public Brask::RefCount {
    public:
        // The count is not used: the manager always has room for the kit's
        // default particle limit.
        ParticleManager(int particles, int layers);
        void SetCurrentRenderer(Brask::Renderer* value) { renderer = value; }
        void DrawSprite(TLFX::AnimImage* sprite, float px, float py, float frame, float x, float y, float rotation,
                        float scaleX, float scaleY, unsigned char r, unsigned char g, unsigned char b, float a,
                        bool additive) override;

    private:
        Brask::Renderer* renderer = nullptr;
        CIwFVec2 uvs[4];
        CIwFVec3 corners[4];
    };

    Particle();
    ~Particle() override;

    using Component::AddEffect;
    // Starts the library's effect `name` at (x, y); the effect keeps its own
    // area unless both sizes are positive. An unknown name adds nothing.
    void AddEffect(Brask::ResParticleLib* library, const char* name, float x, float y, float width, float height);
    bool IsDead() const { return !manager || manager->IsDead(); }
    ParticleManager* GetManager() const { return manager.get(); }

    // Advances by the elapsed milliseconds, at most 1000 at once.
    bool Update(float elapsed) override;
    // At work every frame: its effects run.
    bool HasFrameWork() const override { return true; }
    void DrawContent(DrawParams params) override;

private:
    Brask::Ptr<ParticleManager> manager;
};

} // namespace QOR
