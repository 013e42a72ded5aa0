// The per-frame side of the component animation: the warp that applies
// changes made outside a transaction, the values running animations write
// into the shown set, and the timeline's housekeeping.
#include "QORComponent.h"

#include "QOREventSession.h"

namespace QOR {

namespace {

// The channels of the single floats after the position, in warp order.
struct FloatChannel {
    Component::Param param;
    const char* const* name;
};
const FloatChannel kFloatChannels[] = {
    {Component::WIDTH, &Component::ANIM_WIDTH_HASH},     {Component::HEIGHT, &Component::ANIM_HEIGHT_HASH},
    {Component::ANGLE, &Component::ANIM_ANGLE_HASH},     {Component::ANGLEX, &Component::ANIM_ANGLEX_HASH},
    {Component::ANGLEY, &Component::ANIM_ANGLEY_HASH},   {Component::SCALEX, &Component::ANIM_SCALEX_HASH},
    {Component::SCALEY, &Component::ANIM_SCALEY_HASH},   {Component::SHEARX, &Component::ANIM_SHEARX_HASH},
    {Component::SHEARY, &Component::ANIM_SHEARY_HASH},
};

uint8_t ColourByte(float value) {
    if (value >= 255.0f)
        return 255;
    if (!(value > 0.0f))
        return 0;
    return uint8_t(value);
}

} // namespace

bool Component::IsLoadingWithoutAnimation() {
    Brask::Ptr<EventSession> session = GetEventSession();
    return session && session->GetLoadingState() == EventSession::LOADING_REPLAY;
}

bool Component::IsAnimating() const { return animTimeline && animTimeline->isPlaying(); }

Brask::AnimTimeline* Component::EnsureAnimTimeline() {
    if (!animTimeline)
        animTimeline = new Brask::AnimTimeline();
    return animTimeline.get();
}

void Component::WarpAnimation() {
    auto removeChannel = [this](const char* channel) {
        if (animTimeline)
            animTimeline->removeAnimation(channel);
    };
    const bool sameParent = animParentLink.get() == parent;
    const bool positionPending = committedValues.Set(X, values.Get(X), values.Get(Y));
    if (positionPending || !sameParent) {
        animValues.Set(X, values.Get(X), values.Get(Y));
        animParentLink.AssignPtr(parent);
        removeChannel(ANIM_POSITION_HASH);
    }
    for (const FloatChannel& channel : kFloatChannels) {
        if (committedValues.Set(channel.param, values.Get(channel.param))) {
            animValues.Set(channel.param, values.Get(channel.param));
            removeChannel(*channel.name);
        }
    }
    if (committedValues.color != values.color) {
        committedValues.color = values.color;
        animValues.color = values.color;
        removeChannel(ANIM_COLOR_HASH);
    }
    SetFlag(FLAG_COMMITTED_VISIBLE, IsVisible());
    animParentLink.AssignPtr(parent);
    animDelay = 0;
    if (animStoppedCallback) {
        fastdelegate::FastDelegate0<void> stopped = animStoppedCallback;
        animStoppedCallback.clear();
        stopped();
    }
}

void Component::UpdateFromAnimation(Brask::AnimInstance* instance) {
    if (!instance || !instance->getCurrentData())
        return;
    const char* channel = instance->getTargetPropertyHash();
    Brask::AnimFrame* data = instance->getCurrentData();
    if (channel == ANIM_POSITION_HASH) {
        const CIwFVec2& p = static_cast<Brask::AnimFrameVec2*>(data)->value;
        animValues.Set(X, p.x, p.y);
        return;
    }
    for (const FloatChannel& c : kFloatChannels) {
        if (channel == *c.name) {
            animValues.Set(c.param, static_cast<Brask::AnimFrameFloat*>(data)->value);
            return;
        }
    }
    if (channel == ANIM_VISIBLE_HASH) {
        SetVisible(static_cast<Brask::AnimFrameFloat*>(data)->value > 0.0f);
    } else if (channel == ANIM_COLOR_HASH) {
        const CIwFVec4& c = static_cast<Brask::AnimFrameVec4*>(data)->value;
        animValues.color = CIwColour(ColourByte(c.x), ColourByte(c.y), ColourByte(c.z), ColourByte(c.w));
    } else if (channel == VISUAL_STATE_ANIM_PULSING_HASH) {
        Brask::AnimTimeline* timeline = EnsureAnimTimeline();
        const float value = static_cast<Brask::AnimFrameFloat*>(data)->value;
        const float baseX = timeline->GetAnimation(ANIM_SCALEX_HASH) ? animValues.Get(SCALEX) : values.Get(SCALEX);
        const float baseY = timeline->GetAnimation(ANIM_SCALEY_HASH) ? animValues.Get(SCALEY) : values.Get(SCALEY);
        animValues.Set(SCALEX, baseX * value);
        animValues.Set(SCALEY, baseY * value);
    }
}

void Component::addCallbacksIntoAnimation(Brask::AnimInstance* instance) {
    if (!instance)
        return;
    if (animStartedCallback) {
        instance->setStartCallback(animStartedCallback);
        animStartedCallback.clear();
    }
    if (animStoppedCallback) {
        instance->setEndCallback(animStoppedCallback);
        animStoppedCallback.clear();
    }
    if (animLoopedCallback) {
        instance->setRepeatCallback(animLoopedCallback);
        animLoopedCallback.clear();
    }
}

void Component::clearAnimations() {
    if (!animTimeline)
        return;
    for (auto it = animTimeline->begin(); it != animTimeline->end();) {
        Brask::AnimInstance* instance = *it;
        ++it;
        if (instance && instance->getTargetElement() == this)
            animTimeline->removeAnimation(instance);
    }
}

} // namespace QOR
