/*
 * Shows the canvas through an orthographic projection, moved by a position and a scale that exist
 * in three versions: the set values, the displayed ones and the key ones from which the next key
 * frame starts. Update copies the set values to the displayed ones, and UpdateFromAnimation
 * overwrites those that are animated. BeginAnimation takes the displayed values as keys, and the
 * outermost CommitAnimation adds key frames for whatever differs from them by then.
 */
#include "BraskCamera2D.h"

#include "BraskVirtualScreen.h"

#include "bgfx/bgfx.h"
#include "bx/math.h"

#include <glm/gtc/type_ptr.hpp>

namespace Brask {

const char* const Camera2D::CLASS_NAME = "Camera2D";
const char* const Camera2D::ANIM_POS = "pos";
const char* const Camera2D::ANIM_SCALE = "scale";

Camera2D::Camera2D(VirtualScreen* virtualScreen) : Camera(virtualScreen), timeline(new AnimTimeline()) {}

void Camera2D::RecalculateMatrices(VirtualScreen& vs, bool displayed) {
    const bgfx::Caps* caps = bgfx::getCaps();
    const bool homogeneous = caps ? caps->homogeneousDepth : true;
    float proj[16];
    // The bounds start at minus the margin so that the canvas origin is at 0: with a left margin
    // of 20 and a width of 440, x runs from -20 to 420. Passing the larger y as bottom makes y
    // grow downwards.
    bx::mtxOrtho(proj, -vs.marginLeft, (float)vs.surfaceVirtualWidth - vs.marginLeft,
                 (float)vs.surfaceVirtualHeight - vs.marginTop, -vs.marginTop, -1000.0f, 400.0f, 0.0f, homogeneous,
                 bx::Handedness::Left);
    const CIwFVec2 p = displayed ? curPos : pos;
    const float s = displayed ? curScale : scale;
    // The offset is applied after the scale, so the position counts in scaled units: at scale 2
    // and position 100, world x = 50 appears at 0.
    glm::mat4 view(glm::vec4(s, 0, 0, 0), glm::vec4(0, s, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(-p.x, -p.y, 0, 1));
    (displayed ? displayProj : logicalProj) = glm::make_mat4(proj);
    (displayed ? displayView : logicalView) = view;
}

void Camera2D::Update(float frameTime) {
    // The reset must precede the timeline's update, or it would wipe out what UpdateFromAnimation
    // writes.
    curPos = pos;
    curScale = scale;
    animationDepth = -1;
    dirty = true;
    timeline->update(frameTime, nullptr);
}

void Camera2D::UpdateFromAnimation(AnimInstance* instance) {
    const char* property = instance->getTargetPropertyHash();
    if (property == ANIM_POS) {
        // Preloaded so that the position stays as it is when the instance has no current data.
        float v[2] = {curPos.x, curPos.y};
        readAnimatedValue(instance, v, 2);
        curPos = CIwFVec2(v[0], v[1]);
    } else if (property == ANIM_SCALE) {
        readAnimatedValue(instance, &curScale, 1);
    }
    dirty = true;
}

bool Camera2D::IsAnimating() const { return timeline->isPlaying(); }

void Camera2D::BeginAnimation() {
    animationDepth = animationDepth < 0 ? 1 : animationDepth + 1;
    keyPos = curPos;
    keyScale = curScale;
}

void Camera2D::CommitAnimation(float duration, AnimEaseType easeIn, AnimEaseType easeOut) {
    // Begin, begin, commit, commit counts 1, 2, 1, 0, and the last step alone adds frames. An
    // Update in between resets the depth to -1, so a later commit reaches -2 and adds nothing.
    if (--animationDepth != 0)
        return;
    if (pos.x != keyPos.x || pos.y != keyPos.y)
        AddAnimPosKeyframe(duration, easeIn, easeOut);
    if (scale != keyScale)
        AddAnimScaleKeyframe(duration, easeIn, easeOut);
}

AnimInstance* Camera2D::AddAnimPosKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut) {
    float from[2] = {keyPos.x, keyPos.y};
    const float to[2] = {pos.x, pos.y};
    AnimInstance* instance = addKeyframe(*timeline, this, ANIM_POS, 2, from, to, duration, easeIn, easeOut);
    keyPos = pos;
    return instance;
}

AnimInstance* Camera2D::AddAnimScaleKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut) {
    return CreateFloatAnimHelper(ANIM_SCALE, keyScale, scale, duration, easeIn, easeOut);
}

AnimInstance* Camera2D::CreateFloatAnimHelper(const char* property, float from, float to, float duration,
                                              AnimEaseType easeIn, AnimEaseType easeOut) {
    AnimInstance* instance = addKeyframe(*timeline, this, property, 1, &from, &to, duration, easeIn, easeOut);
    // addKeyframe advanced just the local copy of from, so the key is moved here.
    if (property == ANIM_SCALE)
        keyScale = to;
    return instance;
}

AnimInstance* Camera2D::AddAnimationKeyframe(const char* property, float duration, AnimEaseType easeIn,
                                             AnimEaseType easeOut, bool force) {
    // A named property gets a frame even if unchanged; with null, the properties that differ from
    // their key do, or both when forced. Names are compared by address.
    AnimInstance* last = nullptr;
    if (!property || property == ANIM_POS)
        if (property || force || pos.x != keyPos.x || pos.y != keyPos.y)
            last = AddAnimPosKeyframe(duration, easeIn, easeOut);
    if (!property || property == ANIM_SCALE)
        if (property || force || scale != keyScale)
            last = AddAnimScaleKeyframe(duration, easeIn, easeOut);
    return property ? last : nullptr;
}

void Camera2D::AddAnimationKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut) {
    AddAnimationKeyframe(nullptr, duration, easeIn, easeOut, false);
}

void Camera2D::AddAnimationDelay(float duration) {
    // Forced frames repeat unchanged values, which makes a pause: a later key frame is appended
    // after it.
    AddAnimationKeyframe(nullptr, duration, ANIM_EASE_LINEAR, ANIM_EASE_LINEAR, true);
}

AnimInstance* Camera2D::AddAnimationDelay(const char* property, float duration) {
    return AddAnimationKeyframe(property, duration, ANIM_EASE_LINEAR, ANIM_EASE_LINEAR, true);
}

const CIwFMat& Camera2D::GetScreenToVirtual() const {
    static const CIwFMat identity = [] {
        CIwFMat m;
        m.m[0][0] = m.m[1][1] = m.m[2][2] = 1.0f;
        return m;
    }();
    return screen ? screen->surfaceToVirtual : identity;
}

} // namespace Brask
