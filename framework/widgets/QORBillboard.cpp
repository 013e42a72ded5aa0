/*
 * Shows 2-D content at the screen position of a point in the world. The billboard sits in the
 * scene tree while its container hangs under the shared projection plane, so adding and removing
 * have to treat both. Each Update projects the billboard's position through the camera and copies
 * visibility, angle and scale to the container, which inherits none of them from the billboard.
 * Depth is a value of its own, positionZ, with its own animation track that feeds animatedZ.
 */
#include "QORBillboard.h"

#include "BraskAnim.h"
#include "BraskAnimTimeline.h"
#include "BraskCamera.h"
#include "BraskConsoleLog.h"

#include <cmath>

namespace QOR {

const char* const Billboard::CLASS_NAME = "Billboard";
const char* const Billboard::ANIM_POSITIONZ = "positionz";
// Has to be set before a billboard is added to a parent; AddTo refuses otherwise.
Brask::Ptr<Component> Billboard::_projectionPlane;

Billboard::Billboard(Brask::Ptr<Component> content, ScalingBehavior behaviour)
    : scalingBehavior(behaviour), container(new BillboardContainer()) {
    // A pivot in the middle puts the centre of the content on the projected point and makes
    // scaling and flipping work around it.
    container->SetPivot(0.5f, 0.5f);
    if (content) {
        container->SetSize(content->GetWidth(), content->GetHeight());
        container->Add(content);
        content->CenterX();
        content->CenterY();
    }
    SetSize(1, 1);
}

Billboard::~Billboard() {
    // The container lives on the shared projection plane, not under this
    // billboard: left there, a dead billboard's content would stay on the
    // screen at its last place.
    if (container)
        container->RemoveFromParent();
}

bool Billboard::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

void Billboard::AddTo(Brask::RefCountedPtr<Component> newParent) {
    // Only a real parent needs the plane; a null parent passes, so a billboard can be taken out
    // after the plane is gone.
    if (newParent && !_projectionPlane) {
        Brask::ConsoleLog::Error("Billboard", "no projection plane: the billboard is not added");
        return;
    }
    Component::AddTo(newParent);
    // AddTo(null) takes the billboard out of its tree (and the container off
    // the plane); putting the container back would leave the content of a
    // billboard that is no longer in any scene drawn on the screen.
    if (newParent)
        container->AddTo(_projectionPlane);
}

void Billboard::RemoveFromParent() {
    // The container has another parent than the billboard, so removing the billboard alone would
    // leave the content on the plane.
    container->RemoveFromParent();
    Component::RemoveFromParent();
}

void Billboard::SafeRemoveFromParent() {
    container->SafeRemoveFromParent();
    Component::SafeRemoveFromParent();
}

// The container keeps its size, and each component is centred in it, so several of them lie over
// one another.
void Billboard::Add2DComponent(Brask::Ptr<Component> component) {
    if (!component)
        return;
    container->Add(component);
    component->CenterX();
    component->CenterY();
}

Brask::AnimInstance* Billboard::AddAnimationKeyframe(float time, Brask::AnimEaseType easeIn,
                                                     Brask::AnimEaseType easeOut) {
    return AddAnimationKeyframe(nullptr, time, easeIn, easeOut, false);
}

// Handles the Z track here and hands the same request to the base, whose result is returned. A
// null channel means all channels and adds a Z key only if positionZ has changed since the last
// one or force is set; naming the channel adds it regardless. The name is matched by address, so
// pass ANIM_POSITIONZ itself.
Brask::AnimInstance* Billboard::AddAnimationKeyframe(const char* channel, float time, Brask::AnimEaseType easeIn,
                                                     Brask::AnimEaseType easeOut, bool force) {
    if (!channel || channel == ANIM_POSITIONZ) {
        if (channel == ANIM_POSITIONZ || animStartZ != positionZ || force) {
            CreateFloatAnimHelper(ANIM_POSITIONZ, animStartZ, positionZ, time, easeIn, easeOut);
            animStartZ = positionZ;
        }
    }
    return Component::AddAnimationKeyframe(channel, time, easeIn, easeOut, force);
}

// Starts a track with two frames, or lengthens the existing one. Going from 0 to 5 in time 1 makes
// frames at 0 and 1; a further key with value 8 and duration 2 lands at 1 + 2 = 3. When
// lengthening, `from` is not used, since the segment begins at the value of the last frame.
Brask::AnimInstance* Billboard::CreateFloatAnimHelper(const char* channel, float from, float to, float duration,
                                                      Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut) {
    Brask::AnimTimeline* timeline = EnsureAnimTimeline();
    Brask::AnimInstance* instance = timeline->GetAnimation(channel);
    if (instance && instance->getAnimation()) {
        Brask::Anim* anim = instance->getAnimation();
        const float end = anim->getDuration() + duration;
        anim->setDuration(end);
        if (Brask::AnimFrame* last = anim->getLastFrame())
            last->setEasing(easeIn, easeOut);
        Brask::AnimFrame* frame = Brask::AnimFrame::Create(Brask::AnimFrame::ANIM_TYPE_FLOAT);
        frame->time = end;
        static_cast<Brask::AnimFrameFloat*>(frame)->value = to;
        anim->addFrame(frame);
        return instance;
    }
    Brask::Anim* anim = new Brask::Anim();
    anim->setType(Brask::AnimFrame::ANIM_TYPE_FLOAT);
    anim->setDuration(duration);
    Brask::AnimFrame* first = Brask::AnimFrame::Create(Brask::AnimFrame::ANIM_TYPE_FLOAT);
    first->time = 0;
    static_cast<Brask::AnimFrameFloat*>(first)->value = from;
    first->setEasing(easeIn, easeOut);
    anim->addFrame(first);
    Brask::AnimFrame* last = Brask::AnimFrame::Create(Brask::AnimFrame::ANIM_TYPE_FLOAT);
    last->time = duration;
    static_cast<Brask::AnimFrameFloat*>(last)->value = to;
    anim->addFrame(last);
    instance = Brask::AnimUtil::createAnimInstance(anim, this, channel, 1, false, 0, true);
    instance->play();
    timeline->addAnimation(instance);
    return instance;
}

void Billboard::BeginAnimation() {
    // The next Z key then starts from the last value the track delivered.
    animStartZ = animatedZ;
    Component::BeginAnimation();
}

void Billboard::UpdateFromAnimation(Brask::AnimInstance* instance) {
    if (instance && instance->getTargetPropertyHash() == ANIM_POSITIONZ && instance->getCurrentData())
        animatedZ = static_cast<Brask::AnimFrameFloat*>(instance->getCurrentData())->value;
    Component::UpdateFromAnimation(instance);
}

bool Billboard::Update(float dt) {
    Component::Update(dt);
    Brask::Camera* camera = GetCamera();
    // No camera on the tree nor from the game (none, or one being destroyed):
    // projecting would go through a null camera. The container stays where
    // the last frame put it.
    if (!camera)
        return true;
    const CIwFVec3 p = GetAnimWorldPos(CIwFVec3(0, 0, 0));
    const bool playing = animTimeline && animTimeline->isPlaying();
    // Only the depth is chosen here; x and y come from the animated world position in either case.
    const float z = playing ? animatedZ : positionZ;
    const CIwFVec3 point(p.x, p.y, z);
    const CIwFVec2 screen = camera->WorldToScreenCoords(point, true);
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) {
        // Not projectable (behind or at the eye): out of sight.
        container->SetPosition(-1, -1);
        // Hidden for this frame only: the next finite projection sets the visibility again from
        // the billboard's own.
        container->SetVisible(false);
        return true;
    }
    container->SetVisible(IsVisible());
    container->SetPosition(screen.x, screen.y);
    container->SetAngle(animValues.Get(ANGLE));
    float m = 1;
    // A scale of 0.25 stays 0.25 when projected, becomes 0.5 with the square root and 0.5 + 0.125
    // = 0.625 when halved towards one. A scale of 4 gives 4, 2 and 4. SCALE_NONE keeps 1 at any
    // distance.
    if (scalingBehavior != SCALE_NONE) {
        float s = camera->GetScale(point, true);
        if (scalingBehavior == SCALE_HALF_TOWARDS_ONE && s < 1)
            s = 0.5f + s * 0.5f;
        m = scalingBehavior == SCALE_SQRT ? std::sqrt(s) : s;
    }
    float ox = 1, oy = 1;
    // The parent's scale does not reach the container through the tree, so it is multiplied in on
    // request.
    if (useParentScale && parent) {
        ox = parent->animValues.Get(SCALEX);
        oy = parent->animValues.Get(SCALEY);
    }
    // A negative factor mirrors the content.
    container->SetScaleXY(ox * (flipX ? -m : m), oy * (flipY ? -m : m));
    return true;
}

} // namespace QOR
