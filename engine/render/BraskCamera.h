#pragma once
// A camera turns world coordinates into the projection and view the renderer
// draws with and converts points between world, screen (virtual units from
// the canvas origin) and surface pixels. It keeps a logical set of matrices,
// from the values the program set, and a displayed set, from the values a
// running animation shows; conversions choose with `displayed`.
#include "BraskAnim.h"
#include "BraskRefCount.h"

#include "IwGeomFVec2.h"
#include "IwGeomFVec3.h"

#include <cstdint>
#include <glm/mat4x4.hpp>

namespace Brask {

class AnimInstance;
class AnimTimeline;
class IAnimTarget;
class VirtualScreen;

class Camera : public RefCount {
public:
    static const char* const CLASS_NAME;

    // The screen is read on every recomputation; it must outlive the camera.
    explicit Camera(VirtualScreen* screen);
    ~Camera() override = default;

    virtual bool Is(const char* name) const { return name == CLASS_NAME; }
    virtual const char* GetQORClassName() const { return CLASS_NAME; }
    // Advances the camera's animations by `frameTime` milliseconds.
    virtual void Update(float frameTime) = 0;
    virtual CIwFVec2 ScreenToWorldCoords(float x, float y, bool displayed);
    virtual CIwFVec2 WorldToScreenCoords(CIwFVec3 p, bool displayed);
    virtual float GetScale(CIwFVec3 p, bool displayed) const = 0;
    virtual void RecalculateMatrices(VirtualScreen& screen, bool displayed) = 0;
    virtual CIwFVec3 ScreenToWorldCoords3D(float x, float y, bool displayed);

    // Whether `Update` has work to do on the next frame. A camera that says
    // no may be left out of the frame's update until it calls its change
    // hook; the base answers yes, as any camera updated every frame.
    virtual bool NeedsUpdate() const { return true; }
    // Called whenever the camera's values or animations change through its
    // own calls (`SetDirty` included), so an owner that stopped updating it
    // wakes up. One owner at a time.
    using ChangeHook = void (*)(void* owner);
    void SetChangeHook(ChangeHook hook, void* owner) {
        changeHook = hook;
        changeOwner = owner;
    }
    // Drops the hook when `owner` set it.
    void ClearChangeHook(const void* owner) {
        if (changeOwner == owner)
            SetChangeHook(nullptr, nullptr);
    }

    void RecalcIfDirty();
    CIwFVec2 WorldToSurfaceCoords2(CIwFVec2 p, bool displayed);
    void SetDirty() {
        dirty = true;
        Touched();
    }
    bool IsDirty() const { return dirty; }
    VirtualScreen* GetVirtualScreen() const { return screen; }

    // Displayed projection × view, column-major, for the renderer.
    const float* GetProjView();

    glm::mat4 logicalProj{1.0f}, logicalView{1.0f};
    glm::mat4 logicalInvProj{1.0f}, logicalInvView{1.0f};
    glm::mat4 displayProj{1.0f}, displayView{1.0f};
    glm::mat4 displayInvProj{1.0f}, displayInvView{1.0f};
    glm::mat4 worldToSurface{1.0f};
    glm::mat4 surfaceToWorld{1.0f};
    bool dirty = true;

protected:
    // Recomputes without touching `dirty`, for the conversions.
    void ensureMatrices();
    // Whether the matrices must be computed again: marked dirty, or the
    // screen changed since they were.
    bool matricesOld() const;
    // Something changed: tells the owner through the hook.
    virtual void Touched() {
        if (changeHook)
            changeHook(changeOwner);
    }

    // Key frame of an animated value of 1 to 3 floats: extends the timeline's
    // animation of `property` to `to` over `duration` more seconds, or
    // starts one from `from` to `to`. Either way `from` becomes `to`.
    static AnimInstance* addKeyframe(AnimTimeline& timeline, IAnimTarget* target, const char* property,
                                     int components, float* from, const float* to, float duration,
                                     AnimEaseType easeIn, AnimEaseType easeOut);
    // The instance's current value, as 1 to 3 floats.
    static void readAnimatedValue(AnimInstance* instance, float* out, int components);

    VirtualScreen* screen;
    glm::mat4 projView{1.0f};

private:
    ChangeHook changeHook = nullptr;
    void* changeOwner = nullptr;
    // The screen's change count when the matrices were last computed.
    uint32_t screenChangeSeen = 0;
};

} // namespace Brask
