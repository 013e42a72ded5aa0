/*
 * Computes a camera's matrices on demand and uses them to carry points between world, screen and
 * surface coordinates. The conversions go through ensureMatrices, and GetProjView through
 * RecalcIfDirty. Both have the subclass fill projection and view in RecalculateMatrices, first for
 * the logical set and then for the displayed one, and derive the inverses and products from those.
 * Without a screen nothing is computed and the conversions hand back their input. For the
 * subclasses' animations, addKeyframe stores floats in key frames and readAnimatedValue reads the
 * current ones back.
 */
#include "BraskCamera.h"

#include "BraskAnimTimeline.h"
#include "BraskVirtualScreen.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace Brask {

// Is compares names by address, so callers pass this constant itself; another string with the same
// letters need not match.
const char* const Camera::CLASS_NAME = "Camera";

Camera::Camera(VirtualScreen* virtualScreen) : screen(virtualScreen) {}

bool Camera::matricesOld() const { return dirty || (screen && screen->changeCount != screenChangeSeen); }

void Camera::RecalcIfDirty() {
    if (!screen || !matricesOld())
        return;
    // Cleared ahead of the two passes, so that a SetDirty made during them would survive until the
    // next call.
    dirty = false;
    screenChangeSeen = screen->changeCount;
    RecalculateMatrices(*screen, false);
    logicalInvProj = glm::inverse(logicalProj);
    logicalInvView = glm::inverse(logicalView);
    RecalculateMatrices(*screen, true);
    displayInvProj = glm::inverse(displayProj);
    displayInvView = glm::inverse(displayView);
    const float w = (float)screen->surfaceWidth, h = (float)screen->surfaceHeight;
    // Maps -1..1 to pixels and turns y downwards: on a surface 800 wide, x = -1 gives 0 and x = 1
    // gives 800, while y = 1 lands on row 0. glm takes columns, so the offset is the last vector.
    glm::mat4 viewport(glm::vec4(w / 2, 0, 0, 0), glm::vec4(0, -h / 2, 0, 0), glm::vec4(0, 0, 1, 0),
                       glm::vec4(w / 2, h / 2, 0, 1));
    worldToSurface = viewport * displayProj * displayView;
    surfaceToWorld = glm::inverse(worldToSurface);
    projView = displayProj * displayView;
}

void Camera::ensureMatrices() {
    if (!matricesOld())
        return;
    RecalcIfDirty();
    // Set again so that the next RecalcIfDirty still sees a change pending; until then each
    // conversion recomputes as well.
    dirty = true;
}

const float* Camera::GetProjView() {
    RecalcIfDirty();
    return glm::value_ptr(projView);
}

CIwFVec3 Camera::ScreenToWorldCoords3D(float x, float y, bool displayed) {
    ensureMatrices();
    if (!screen)
        return CIwFVec3(x, y, 0.0f);
    const VirtualScreen& vs = *screen;
    const float wv = (float)vs.surfaceVirtualWidth, hv = (float)vs.surfaceVirtualHeight;
    // The margins are added because screen points count from the canvas origin, while the
    // projection spans the whole virtual surface. With a width of 400 and a left margin of 20, x =
    // 80 gives 100 / 200 - 1 = -0.5.
    glm::vec4 ndc((vs.marginLeft + x) / (wv / 2) - 1.0f, 1.0f - (vs.marginTop + y) / (hv / 2), 0.0f, 1.0f);
    glm::vec4 q = (displayed ? displayInvProj : logicalInvProj) * ndc;
    // Dividing by w first undoes the perspective; with an affine view the result then needs no
    // division of its own.
    glm::vec4 r = (displayed ? displayInvView : logicalInvView) * glm::vec4(q.x / q.w, q.y / q.w, q.z / q.w, 1.0f);
    return CIwFVec3(r.x, r.y, r.z);
}

CIwFVec2 Camera::ScreenToWorldCoords(float x, float y, bool displayed) {
    CIwFVec3 p = ScreenToWorldCoords3D(x, y, displayed);
    return CIwFVec2(p.x, p.y);
}

CIwFVec2 Camera::WorldToScreenCoords(CIwFVec3 p, bool displayed) {
    ensureMatrices();
    if (!screen)
        return CIwFVec2(p.x, p.y);
    const VirtualScreen& vs = *screen;
    glm::vec4 c = (displayed ? displayProj * displayView : logicalProj * logicalView) * glm::vec4(p.x, p.y, p.z, 1);
    const float nx = c.x / c.w, ny = c.y / c.w;
    return CIwFVec2((nx + 1) * (float)vs.surfaceVirtualWidth / 2 - vs.marginLeft,
                    (1 - ny) * (float)vs.surfaceVirtualHeight / 2 - vs.marginTop);
}

CIwFVec2 Camera::WorldToSurfaceCoords2(CIwFVec2 p, bool displayed) {
    ensureMatrices();
    if (!screen)
        return p;
    // The point is taken at z = 0. No margin comes off below, since pixels count from the
    // surface's corner and not from the canvas.
    glm::vec4 c = (displayed ? displayProj * displayView : logicalProj * logicalView) * glm::vec4(p.x, p.y, 0, 1);
    const float nx = c.x / c.w, ny = c.y / c.w;
    return CIwFVec2((nx + 1) / 2 * (float)screen->surfaceWidth, (1 - ny) / 2 * (float)screen->surfaceHeight);
}

namespace {

// components must be 1 to 3: it indexes kinds, and the unchecked casts rely on the frame type
// chosen there.
AnimFrame* makeFrame(int components, const float* value, float time) {
    static const AnimFrame::eAnimType kinds[] = {AnimFrame::ANIM_TYPE_FLOAT, AnimFrame::ANIM_TYPE_VEC2,
                                                 AnimFrame::ANIM_TYPE_VEC3};
    AnimFrame* frame = AnimFrame::Create(kinds[components - 1]);
    if (components == 1)
        static_cast<AnimFrameFloat*>(frame)->value = value[0];
    else if (components == 2)
        static_cast<AnimFrameVec2*>(frame)->value = CIwFVec2(value[0], value[1]);
    else
        static_cast<AnimFrameVec3*>(frame)->value = CIwFVec3(value[0], value[1], value[2]);
    frame->time = time;
    return frame;
}

} // namespace

AnimInstance* Camera::addKeyframe(AnimTimeline& timeline, IAnimTarget* target, const char* property,
                                  int components, float* from, const float* to, float duration,
                                  AnimEaseType easeIn, AnimEaseType easeOut) {
    AnimInstance* instance = timeline.GetAnimation(property);
    Anim* anim = instance ? instance->getAnimation() : nullptr;
    if (anim && anim->getLastFrame()) {
        // The new frame goes after the present end: an animation of 0.2 extended by 0.3 gets its
        // frame at 0.5. The starting value is then the old last frame, and from is not read.
        const float end = anim->getDuration() + duration;
        anim->setDuration(end);
        anim->getLastFrame()->setEasing(easeIn, easeOut);
        AnimFrame* frame = makeFrame(components, to, end);
        frame->setEasing(easeIn, easeOut);
        anim->addFrame(frame);
    } else {
        // Also reached when an instance exists but has no animation or no frames yet.
        anim = new Anim();
        anim->setType(components == 1 ? AnimFrame::ANIM_TYPE_FLOAT
                                      : (components == 2 ? AnimFrame::ANIM_TYPE_VEC2 : AnimFrame::ANIM_TYPE_VEC3));
        anim->setDuration(duration);
        AnimFrame* first = makeFrame(components, from, 0.0f);
        first->setEasing(easeIn, easeOut);
        anim->addFrame(first);
        AnimFrame* last = makeFrame(components, to, duration);
        last->setEasing(easeIn, easeOut);
        anim->addFrame(last);
        instance = new AnimInstance();
        instance->setAnimation(anim);
        instance->setTarget(target, property);
        instance->setRepeatCount(1);
        instance->setDelay(0.0f);
        instance->play();
        timeline.addAnimation(instance);
    }
    // The next key frame has to start where this one ends, so the caller's starting value moves
    // along.
    for (int i = 0; i < components; ++i)
        from[i] = to[i];
    return instance;
}

void Camera::readAnimatedValue(AnimInstance* instance, float* out, int components) {
    AnimFrame* data = instance->getCurrentData();
    // Without current data out keeps what the caller put there, so callers fill it beforehand.
    if (!data)
        return;
    if (components == 1) {
        out[0] = static_cast<AnimFrameFloat*>(data)->value;
    } else if (components == 2) {
        const CIwFVec2& v = static_cast<AnimFrameVec2*>(data)->value;
        out[0] = v.x;
        out[1] = v.y;
    } else {
        const CIwFVec3& v = static_cast<AnimFrameVec3*>(data)->value;
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
}

} // namespace Brask
