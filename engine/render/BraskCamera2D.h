#pragma once
// The game's default camera: an orthographic view of the virtual canvas that
// can be panned (`pos`) and zoomed (`scale`), with animated changes: open an
// animation, change the values, commit, and the camera glides there.
#include "BraskAnimTimeline.h"
#include "BraskCamera.h"

#include "IwGeomFMat.h"

namespace Brask {

class Camera2D : public Camera, public IAnimTarget {
public:
    static const char* const CLASS_NAME;
    static const char* const ANIM_POS;
    static const char* const ANIM_SCALE;
    static constexpr float ANIM_DURATION = 0.2f;

    explicit Camera2D(VirtualScreen* screen);

    bool Is(const char* name) const override { return name == CLASS_NAME || Camera::Is(name); }
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Update(float frameTime) override;
    void UpdateAnimation(float frameTime) { Update(frameTime); }
    float GetScale(CIwFVec3, bool) const override { return scale; }
    void RecalculateMatrices(VirtualScreen& screen, bool displayed) override;

    // Transactions nest; key frames are added when the outermost commits,
    // within the same frame as the begin.
    virtual void BeginAnimation();
    virtual void CommitAnimation(float duration = ANIM_DURATION, AnimEaseType easeIn = ANIM_EASE_LINEAR,
                                 AnimEaseType easeOut = ANIM_EASE_LINEAR);
    void UpdateFromAnimation(AnimInstance* instance) override;
    virtual bool IsAnimating() const;

    void AddAnimationKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* AddAnimationKeyframe(const char* property, float duration, AnimEaseType easeIn,
                                       AnimEaseType easeOut, bool force);
    AnimInstance* AddAnimPosKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* AddAnimScaleKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut);
    AnimInstance* CreateFloatAnimHelper(const char* property, float from, float to, float duration,
                                        AnimEaseType easeIn, AnimEaseType easeOut);
    void AddAnimationDelay(float duration);
    AnimInstance* AddAnimationDelay(const char* property, float duration);

    // Surface pixels to virtual canvas units, for touch input.
    const CIwFMat& GetScreenToVirtual() const;
    AnimTimeline* GetTimeline() const { return timeline.get(); }

    CIwFVec2 pos{0, 0};
    float scale = 1.0f;
    CIwFVec2 curPos{0, 0};
    CIwFVec2 keyPos{0, 0};
    float curScale = 1.0f;
    float keyScale = 1.0f;
    Ptr<AnimTimeline> timeline;
    int animationDepth = -1;
};

} // namespace Brask
