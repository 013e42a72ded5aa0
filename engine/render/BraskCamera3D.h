#pragma once
// An orbit camera with a perspective projection that tilts (theta) and turns
// (phi) the view of the board plane z = 0 around a centre point, animated
// like the 2-D camera.
#include "BraskAnimTimeline.h"
#include "BraskCamera.h"

namespace Brask {

class Camera3D : public Camera, public IAnimTarget {
public:
    static const char* const CLASS_NAME;
    static const char* const ANIM_THETA;
    static const char* const ANIM_PHI;
    static const char* const ANIM_FOV;
    static const char* const ANIM_CENTER;
    static const char* const ANIM_DIST_FACTOR;
    static constexpr float ANIM_DURATION = 0.2f;

    struct Values {
        float theta = 0.0f; // tilt from the board's normal, degrees
        float phi = 0.0f;   // turn around the normal, degrees
        float fov = 60.0f;  // vertical field of view, degrees
        float center[3] = {0, 0, 0};
        float dist = 1.0f;  // distance factor
        bool operator==(const Values&) const = default;
    };

    explicit Camera3D(VirtualScreen* screen);
    Camera3D& operator=(const Camera3D& other);

    bool Is(const char* name) const override { return name == CLASS_NAME || Camera::Is(name); }
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void ResetToDefaults();
    void Update(float frameTime) override;
    // Work remains while an animation runs or is being built, the shown
    // values differ from the logical ones, or a change came since the last
    // update.
    bool NeedsUpdate() const override;
    void UpdateAnimation(float frameTime) { Update(frameTime); }
    void RecalculateMatrices(VirtualScreen& screen, bool displayed) override;
    // Where the ray through the screen point meets the board plane;
    // (+inf, +inf) for a ray parallel to it.
    CIwFVec2 ScreenToWorldCoords(float x, float y, bool displayed) override;
    // Projection distance over the distance from the eye; 0 at the eye.
    float GetScale(CIwFVec3 p, bool displayed) const override;
    float GetProjDist(bool displayed) const;
    CIwFVec3 GetCameraPosition(bool displayed) const;
    // Horizontal field of view in radians.
    float GetFOV(bool displayed) const;

    virtual void BeginAnimation(bool restart);
    void RemoveAnimation(const char* property);
    virtual void CommitAnimation(float duration = ANIM_DURATION, AnimEaseType easeIn = ANIM_EASE_LINEAR,
                                 AnimEaseType easeOut = ANIM_EASE_LINEAR);
    void UpdateFromAnimation(AnimInstance* instance) override;
    virtual bool IsAnimating() const;

    void AddAnimationKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* AddAnimationKeyframe(const char* property, float duration, AnimEaseType easeIn,
                                       AnimEaseType easeOut, bool force);
    AnimInstance* AddAnimThetaKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* AddAnimPhiKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* AddAnimFOVKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* AddAnimCenterKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* AddAnimDistKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* CreateFloatAnimHelper(const char* property, float from, float to, float duration,
                                        AnimEaseType easeIn, AnimEaseType easeOut);
    void AddAnimationDelay(float duration);
    AnimInstance* AddAnimationDelay(const char* property, float duration);
    AnimTimeline* GetTimeline() const { return timeline.get(); }

    Values logical, key, current;
    Ptr<AnimTimeline> timeline;
    int animationDepth = -1;

protected:
    void Touched() override;

private:
    // What the camera looks at moves with the canvas's middle when the
    // canvas changes its shape. The projection centres on the new middle:
    // a camera still looking at the old one draws everything shifted by the
    // difference, so after a window resize the card row's cards (each with
    // a camera of its own) leave their row and stand over the board.
    void FollowCanvasMiddle(const VirtualScreen& screen);

    bool changedSinceUpdate = true;
    // The canvas's middle the values were set for; none before a canvas.
    float canvasMiddle[2] = {0, 0};
    bool canvasMiddleKnown = false;
    // The property's value in a set and its number of floats; null for
    // another name.
    static float* field(Values& values, const char* property, int& components);
    AnimInstance* addPropertyKeyframe(const char* property, float duration, AnimEaseType easeIn,
                                      AnimEaseType easeOut);
};

} // namespace Brask
