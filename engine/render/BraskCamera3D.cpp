/*
 * Orbits an eye around a center point and shows the scene in perspective, scaled so that at a dist
 * of 1 the center appears at its natural size. The values live in three sets: logical as set by
 * the program, current as displayed, and key as the start of the next key frame. Update copies
 * logical to current before the timeline runs, and UpdateFromAnimation then writes the animated
 * values over it. Calls that change values or animations report through Touched, which lets an
 * owner skip updates while NeedsUpdate says no.
 */
#include "BraskCamera3D.h"

#include "BraskVirtualScreen.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace Brask {

const char* const Camera3D::CLASS_NAME = "Camera3D";
const char* const Camera3D::ANIM_THETA = "theta";
const char* const Camera3D::ANIM_PHI = "phi";
const char* const Camera3D::ANIM_FOV = "fov";
const char* const Camera3D::ANIM_CENTER = "center";
const char* const Camera3D::ANIM_DIST_FACTOR = "dist";

namespace {
constexpr float kPi = 3.1415927f;
float radians(float degrees) { return degrees * kPi / 180.0f; }
// Ends with null, which stops the loop in AddAnimationKeyframe. The entries are the constants
// themselves, because field compares addresses.
const char* const* properties() {
    static const char* const list[] = {Camera3D::ANIM_THETA, Camera3D::ANIM_PHI, Camera3D::ANIM_FOV,
                                       Camera3D::ANIM_CENTER, Camera3D::ANIM_DIST_FACTOR, nullptr};
    return list;
}
} // namespace

Camera3D::Camera3D(VirtualScreen* virtualScreen) : Camera(virtualScreen) { ResetToDefaults(); }

void Camera3D::ResetToDefaults() {
    Values defaults;
    canvasMiddleKnown = false;
    if (screen) {
        // The cast drops a fraction before halving, so 641.5 gives 320.5. FollowCanvasMiddle
        // computes the middle the same way; a different rounding there would look like a resize.
        defaults.center[0] = (float)(int)screen->canvasWidth / 2;
        defaults.center[1] = (float)(int)screen->canvasHeight / 2;
        canvasMiddleKnown = screen->canvasWidth > 0 && screen->canvasHeight > 0;
        canvasMiddle[0] = defaults.center[0];
        canvasMiddle[1] = defaults.center[1];
    }
    logical = key = current = defaults;
    // A fresh timeline drops the running animations, which would otherwise go on overwriting the
    // defaults.
    timeline = new AnimTimeline();
    animationDepth = -1;
    SetDirty();
}

Camera3D& Camera3D::operator=(const Camera3D& other) {
    if (this == &other)
        return *this;
    screen = other.screen;
    // All three sets start from the other camera's set values, so this one is at rest even if the
    // other is in motion. Animations and the change hook are not taken over.
    logical = key = current = other.logical;
    canvasMiddle[0] = other.canvasMiddle[0];
    canvasMiddle[1] = other.canvasMiddle[1];
    canvasMiddleKnown = other.canvasMiddleKnown;
    timeline = new AnimTimeline();
    animationDepth = -1;
    SetDirty();
    return *this;
}

// The distance at which the virtual height exactly fills the vertical angle fov, given in degrees:
// a height of 600 at 90 degrees gives 300 / tan(45) = 300. Without a screen the height counts as
// 1.
float Camera3D::GetProjDist(bool displayed) const {
    const Values& v = displayed ? current : logical;
    const float hv = screen ? (float)screen->surfaceVirtualHeight : 1.0f;
    return (hv / 2) / std::tan(radians(v.fov) / 2);
}

CIwFVec3 Camera3D::GetCameraPosition(bool displayed) const {
    const Values& v = displayed ? current : logical;
    const float d = v.dist * GetProjDist(displayed);
    const float th = radians(v.theta), ph = radians(v.phi);
    // With theta 0 the eye is straight in front of the center on the negative z side: center (320,
    // 240, 0) and d = 300 give (320, 240, -300). Theta tilts it away from that axis, and phi picks
    // the direction of the tilt.
    return CIwFVec3(v.center[0] + d * std::sin(ph) * std::sin(th), v.center[1] + d * std::cos(ph) * std::sin(th),
                    v.center[2] - d * std::cos(th));
}

// Unlike the stored fov, this is the horizontal angle, and in radians: a width of 800 at a
// projection distance of 300 gives 2 * atan(400 / 300), about 1.85.
float Camera3D::GetFOV(bool displayed) const {
    const float wv = screen ? (float)screen->surfaceVirtualWidth : 1.0f;
    return 2.0f * std::atan((wv / 2) / GetProjDist(displayed));
}

float Camera3D::GetScale(CIwFVec3 p, bool displayed) const {
    const CIwFVec3 eye = GetCameraPosition(displayed);
    const float length = glm::length(glm::vec3(p.x - eye.x, p.y - eye.y, p.z - eye.z));
    // Size falls with the straight distance to the eye: a point twice the projection distance away
    // has scale 0.5. A point at the eye itself gives 0 instead of a division by zero.
    return length == 0.0f ? 0.0f : GetProjDist(displayed) / length;
}

// Keeps the center's offset from the canvas middle when the canvas changes size: if the width goes
// from 800 to 1000, a center at x = 450 moves to 550. An empty canvas is ignored, and the first
// usable size is just recorded.
void Camera3D::FollowCanvasMiddle(const VirtualScreen& vs) {
    if (vs.canvasWidth <= 0 || vs.canvasHeight <= 0)
        return;
    const float x = (float)(int)vs.canvasWidth / 2, y = (float)(int)vs.canvasHeight / 2;
    // All three sets move together; shifting one alone would look like a change to animate or
    // display.
    if (canvasMiddleKnown && (x != canvasMiddle[0] || y != canvasMiddle[1]))
        for (Values* values : {&logical, &key, &current}) {
            values->center[0] += x - canvasMiddle[0];
            values->center[1] += y - canvasMiddle[1];
        }
    canvasMiddle[0] = x;
    canvasMiddle[1] = y;
    canvasMiddleKnown = true;
}

void Camera3D::RecalculateMatrices(VirtualScreen& vs, bool displayed) {
    // Comes before any value is read, since it may move the center. The logical pass does the
    // shift, and the displayed pass that follows finds nothing left to move.
    FollowCanvasMiddle(vs);
    const Values& v = displayed ? current : logical;
    const float wv = (float)vs.surfaceVirtualWidth, hv = (float)vs.surfaceVirtualHeight;
    const float pd = GetProjDist(displayed);
    const float D = v.dist * pd;
    const CIwFVec3 e = GetCameraPosition(displayed);
    const glm::vec3 eye(e.x, e.y, e.z), center(v.center[0], v.center[1], v.center[2]);
    // The depth range grows with the eye's distance: D = 300 gives 75 to 3000, so the center stays
    // inside it at any positive dist.
    const float n = D / 4, f = 10 * D;
    const float cx = vs.marginLeft + vs.canvasWidth / 2, cy = vs.marginTop + vs.canvasHeight / 2;
    glm::mat4 proj(0.0f);
    proj[0][0] = 2 * pd / wv;
    proj[1][1] = 2 * pd / hv;
    // These two terms put the center at the middle of the canvas instead of the surface. They are
    // 0 when the two coincide; with a width of 800 and cx = 420 the center moves right by 40 / 800
    // = 0.05 of the -1..1 range.
    proj[2][0] = (wv - 2 * cx) / wv;
    proj[2][1] = (2 * cy - hv) / hv;
    proj[2][2] = -(f + n) / (f - n);
    proj[2][3] = -1.0f;
    proj[3][2] = -2 * f * n / (f - n);

    const float ph = radians(v.phi);
    const glm::vec3 fd = glm::normalize(center - eye);
    // The up direction, built at a right angle to fd for every theta and phi, so the cross product
    // below cannot vanish as it could with a fixed up vector. At theta 0 and phi 0 it is (0, -1,
    // 0), which makes y grow downwards on the screen.
    const glm::vec3 c(-std::sin(ph) * fd.z, -std::cos(ph) * fd.z, std::sin(ph) * fd.x + std::cos(ph) * fd.y);
    const glm::vec3 s = glm::normalize(glm::cross(fd, c));
    const glm::vec3 u = glm::cross(s, fd);
    // The axes s, u and -fd are the rows of the rotation; glm takes columns, so each vector holds
    // one component of all three.
    glm::mat4 view(glm::vec4(s.x, u.x, -fd.x, 0), glm::vec4(s.y, u.y, -fd.y, 0), glm::vec4(s.z, u.z, -fd.z, 0),
                   glm::vec4(-glm::dot(s, eye), -glm::dot(u, eye), glm::dot(fd, eye), 1));
    (displayed ? displayProj : logicalProj) = proj;
    (displayed ? displayView : logicalView) = view;
}

CIwFVec2 Camera3D::ScreenToWorldCoords(float x, float y, bool displayed) {
    const CIwFVec3 p = ScreenToWorldCoords3D(x, y, displayed);
    // Read after the conversion above, which may recompute the matrices and move the center with
    // the canvas.
    const CIwFVec3 eye = GetCameraPosition(displayed);
    // The ray runs parallel to the plane z = 0, so there is no point to return and callers get
    // infinity.
    if (p.z == eye.z)
        return CIwFVec2(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    // Follows the ray from the eye through p to z = 0: eye.z = -300 and p.z = -100 give t = 300 /
    // 200 = 1.5.
    const float t = -eye.z / (p.z - eye.z);
    return CIwFVec2(eye.x + t * (p.x - eye.x), eye.y + t * (p.y - eye.y));
}

void Camera3D::Update(float frameTime) {
    current = logical;
    animationDepth = -1;
    dirty = true;
    // Cleared before the timeline runs, so a change reported during its update still asks for
    // another one.
    changedSinceUpdate = false;
    timeline->update(frameTime, nullptr);
}

bool Camera3D::NeedsUpdate() const {
    // The depth stays at 0 after a commit until the next Update, so that counts as work too. The
    // last test allows one more update to bring current back to logical.
    return changedSinceUpdate || animationDepth != -1 || (timeline && timeline->getCount() > 0) ||
           !(current == logical);
}

void Camera3D::Touched() {
    // Set before the hook is called, so an owner that asks NeedsUpdate from inside it already gets
    // yes.
    changedSinceUpdate = true;
    Camera::Touched();
}

// Returns the floats behind a property name, matched by address, and their count: 3 for the
// center, otherwise 1. An unknown name gives null.
float* Camera3D::field(Values& values, const char* property, int& components) {
    components = 1;
    if (property == ANIM_THETA)
        return &values.theta;
    if (property == ANIM_PHI)
        return &values.phi;
    if (property == ANIM_FOV)
        return &values.fov;
    if (property == ANIM_DIST_FACTOR)
        return &values.dist;
    if (property == ANIM_CENTER) {
        components = 3;
        return values.center;
    }
    return nullptr;
}

void Camera3D::UpdateFromAnimation(AnimInstance* instance) {
    int components = 0;
    if (float* value = field(current, instance->getTargetPropertyHash(), components)) {
        readAnimatedValue(instance, value, components);
        dirty = true;
    }
}

bool Camera3D::IsAnimating() const { return timeline->isPlaying(); }

void Camera3D::BeginAnimation(bool restart) {
    Touched();
    animationDepth = animationDepth < 0 ? 1 : animationDepth + 1;
    // A restart freezes the camera where it is displayed: if theta was on its way to 90 and shows
    // 45, the next key frame starts from 45. Without it the key is the last set value, and new
    // frames join the end of the running animation.
    if (restart) {
        timeline->clear();
        logical = current;
    }
    key = logical;
}

void Camera3D::RemoveAnimation(const char* property) {
    Touched();
    if (property)
        timeline->removeAnimation(property);
    else
        timeline->clear();
    // What is displayed becomes the set value, for every property and not just the removed one;
    // otherwise the next Update would jump to the old target.
    logical = current;
}

void Camera3D::CommitAnimation(float duration, AnimEaseType easeIn, AnimEaseType easeOut) {
    Touched();
    if (--animationDepth == 0)
        AddAnimationKeyframe(nullptr, duration, easeIn, easeOut, false);
}

AnimInstance* Camera3D::addPropertyKeyframe(const char* property, float duration, AnimEaseType easeIn,
                                            AnimEaseType easeOut) {
    int components = 0;
    // Points into key itself, so addKeyframe moves the key on when it writes the target back.
    float* from = field(key, property, components);
    const float* to = field(logical, property, components);
    if (!from)
        return nullptr;
    Touched();
    return addKeyframe(*timeline, this, property, components, from, to, duration, easeIn, easeOut);
}

AnimInstance* Camera3D::AddAnimThetaKeyframe(float d, AnimEaseType i, AnimEaseType o) {
    return addPropertyKeyframe(ANIM_THETA, d, i, o);
}
AnimInstance* Camera3D::AddAnimPhiKeyframe(float d, AnimEaseType i, AnimEaseType o) {
    return addPropertyKeyframe(ANIM_PHI, d, i, o);
}
AnimInstance* Camera3D::AddAnimFOVKeyframe(float d, AnimEaseType i, AnimEaseType o) {
    return addPropertyKeyframe(ANIM_FOV, d, i, o);
}
AnimInstance* Camera3D::AddAnimCenterKeyframe(float d, AnimEaseType i, AnimEaseType o) {
    return addPropertyKeyframe(ANIM_CENTER, d, i, o);
}
AnimInstance* Camera3D::AddAnimDistKeyframe(float d, AnimEaseType i, AnimEaseType o) {
    return addPropertyKeyframe(ANIM_DIST_FACTOR, d, i, o);
}

AnimInstance* Camera3D::CreateFloatAnimHelper(const char* property, float from, float to, float duration,
                                              AnimEaseType easeIn, AnimEaseType easeOut) {
    Touched();
    AnimInstance* instance = addKeyframe(*timeline, this, property, 1, &from, &to, duration, easeIn, easeOut);
    int components = 0;
    // The count is checked because to is a single float and cannot stand for a whole center. The
    // logical value is not changed, so Update shows that one again once the animation stops
    // writing.
    if (float* keyValue = field(key, property, components); keyValue && components == 1)
        *keyValue = to;
    return instance;
}

AnimInstance* Camera3D::AddAnimationKeyframe(const char* property, float duration, AnimEaseType easeIn,
                                             AnimEaseType easeOut, bool force) {
    AnimInstance* last = nullptr;
    for (const char* const* name = properties(); *name; ++name) {
        if (property && property != *name)
            continue;
        int components = 0;
        const float* from = field(key, *name, components);
        const float* to = field(logical, *name, components);
        bool changed = false;
        // The center counts as changed when one of its three coordinates differs, and then gets a
        // frame with all three.
        for (int i = 0; i < components; ++i)
            changed = changed || from[i] != to[i];
        if (property || force || changed)
            last = addPropertyKeyframe(*name, duration, easeIn, easeOut);
    }
    return property ? last : nullptr;
}

void Camera3D::AddAnimationKeyframe(float duration, AnimEaseType easeIn, AnimEaseType easeOut) {
    AddAnimationKeyframe(nullptr, duration, easeIn, easeOut, false);
}

// Adds a frame to every property, so those not animated so far wait as well: after a move of 0.2,
// a delay of 0.5 puts a frame with the same value at 0.7.
void Camera3D::AddAnimationDelay(float duration) {
    AddAnimationKeyframe(nullptr, duration, ANIM_EASE_LINEAR, ANIM_EASE_LINEAR, true);
}

AnimInstance* Camera3D::AddAnimationDelay(const char* property, float duration) {
    return AddAnimationKeyframe(property, duration, ANIM_EASE_LINEAR, ANIM_EASE_LINEAR, true);
}

} // namespace Brask
