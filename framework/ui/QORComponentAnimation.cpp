// The component animation: transactions (begin, setters, commit), keyframe
// segments, callbacks on running instances, the per-frame warp that applies
// changes made outside a transaction, and the values running animations
// write into the shown set.
#include "QORComponent.h"

#include "QOREventSession.h"

#include <iterator>
#include <type_traits>

namespace QOR {

namespace {

// The channels of the single floats after the position, in warp order.
struct FloatChannel {
    // The table holds the address of each name variable rather than its value, so the name is read
    // when the table is used and not while statics are still being set up. X and Y are absent
    // because the position is set as a pair and has its own channel.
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

// Every channel in keyframe order, with its value kind.
enum class Kind { Position, Float, Visible, Colour };
// One row tells AddChannelKeyframe which frame type to build and where to read and commit the
// value. `param` is read for Kind::Float alone; the X in the other rows is a filler.
struct Channel {
    Kind kind;
    Component::Param param; // for Float
    const char* const* name;
};
const Channel kChannels[] = {
    {Kind::Colour, Component::X, &Component::ANIM_COLOR_HASH},
    {Kind::Position, Component::X, &Component::ANIM_POSITION_HASH},
    {Kind::Float, Component::ANGLE, &Component::ANIM_ANGLE_HASH},
    {Kind::Float, Component::ANGLEX, &Component::ANIM_ANGLEX_HASH},
    {Kind::Float, Component::ANGLEY, &Component::ANIM_ANGLEY_HASH},
    {Kind::Float, Component::WIDTH, &Component::ANIM_WIDTH_HASH},
    {Kind::Float, Component::HEIGHT, &Component::ANIM_HEIGHT_HASH},
    {Kind::Visible, Component::X, &Component::ANIM_VISIBLE_HASH},
    {Kind::Float, Component::SCALEX, &Component::ANIM_SCALEX_HASH},
    {Kind::Float, Component::SCALEY, &Component::ANIM_SCALEY_HASH},
    {Kind::Float, Component::SHEARX, &Component::ANIM_SHEARX_HASH},
    {Kind::Float, Component::SHEARY, &Component::ANIM_SHEARY_HASH},
};
// Each constant is the row number in kChannels, so a new or moved channel must change both in the
// same way. CH_WIDTH is 5 and must find the WIDTH row at kChannels[5]; a mismatch would make
// AddAnimWidthKeyframe animate another value.
enum ChannelIndex { CH_COLOR, CH_POSITION, CH_ANGLE, CH_ANGLEX, CH_ANGLEY, CH_WIDTH, CH_HEIGHT, CH_VISIBLE,
                    CH_SCALEX, CH_SCALEY, CH_SHEARX, CH_SHEARY };

// Interpolation order of SetAnimInterpolation.
const char* const* const kInterpolationOrder[] = {
    &Component::ANIM_ANGLE_HASH,  &Component::ANIM_ANGLEX_HASH, &Component::ANIM_ANGLEY_HASH,
    &Component::ANIM_POSITION_HASH, &Component::ANIM_SCALEX_HASH, &Component::ANIM_SCALEY_HASH,
    &Component::ANIM_SHEARX_HASH, &Component::ANIM_SHEARY_HASH, &Component::ANIM_WIDTH_HASH,
    &Component::ANIM_HEIGHT_HASH, &Component::ANIM_COLOR_HASH,  &Component::ANIM_VISIBLE_HASH,
};

// Angles are in radians, and one full turn is the step by which CommitAnimation shifts a start
// angle without changing how it looks.
constexpr float kTurn = 6.2831855f;
constexpr float kHalfTurn = 3.1415927f;

// Visibility has no type of its own: it is animated as a float between 0 and 1 and falls into the
// default case together with Kind::Float.
Brask::AnimFrame::eAnimType FrameType(Kind kind) {
    switch (kind) {
    case Kind::Position: return Brask::AnimFrame::ANIM_TYPE_VEC2;
    case Kind::Colour: return Brask::AnimFrame::ANIM_TYPE_VEC4;
    default: return Brask::AnimFrame::ANIM_TYPE_FLOAT;
    }
}

// The components keep their byte range of 0 to 255 and are not scaled to 0..1. ColourByte expects
// that same range on the way back.
CIwFVec4 ColourVec(const CIwColour& c) { return CIwFVec4(c.r, c.g, c.b, c.a); }

// A key frame of the kind's type holding `v` (unused components ignored).
Brask::AnimFrame* MakeFrame(Kind kind, float time, const CIwFVec4& v) {
    // The casts below rely on FrameType having picked the class for this same kind, so a new kind
    // with a different frame type needs both FrameType and these branches changed.
    Brask::AnimFrame* frame = Brask::AnimFrame::Create(FrameType(kind));
    frame->time = time;
    if (kind == Kind::Position)
        static_cast<Brask::AnimFrameVec2*>(frame)->value = CIwFVec2(v.x, v.y);
    else if (kind == Kind::Colour)
        static_cast<Brask::AnimFrameVec4*>(frame)->value = v;
    else
        static_cast<Brask::AnimFrameFloat*>(frame)->value = v.x;
    return frame;
}

// Clamps before converting, because casting a float outside the range of uint8_t is undefined. An
// interpolated 260 gives 255, -3 gives 0, and 127.9 is cut to 127.
uint8_t ColourByte(float value) {
    if (value >= 255.0f)
        return 255;
    // Written as a negated comparison so that NaN, which fails every ordered comparison, also ends
    // up as 0 and not in the cast.
    if (!(value > 0.0f))
        return 0;
    return uint8_t(value);
}

} // namespace

// Without a session this is false, so animations run normally. While it is true, CommitAnimation
// jumps straight to the target values and AddAnimationKeyframe adds nothing.
bool Component::IsLoadingWithoutAnimation() {
    Brask::Ptr<EventSession> session = GetEventSession();
    return session && session->GetLoadingState() == EventSession::LOADING_REPLAY;
}

bool Component::IsAnimating() const { return animTimeline && animTimeline->isPlaying(); }

// Whoever reaches for the timeline is about to animate: the component is
// at work from the next frame on.
Brask::AnimTimeline* Component::EnsureAnimTimeline() {
    // Marks the component on each call, not just when the timeline is created, since the timeline
    // may already exist from an earlier animation.
    MarkForUpdate();
    if (!animTimeline)
        animTimeline = new Brask::AnimTimeline();
    return animTimeline.get();
}

// Three sets of values work together: `values` is the target written by setters, `committedValues`
// is the target last handled, and `animValues` is what is shown. A difference between the first
// two at this point was not picked up by a commit, so it is copied to the shown set at once and
// the channel's animation is removed, or it would overwrite the new value. With a committed width
// of 100 and a `values` width of 150, all three sets end at 150.
void Component::WarpAnimation() {
    auto removeChannel = [this](const char* channel) {
        if (animTimeline)
            animTimeline->removeAnimation(channel);
    };
    // Compared before AssignPtr below overwrites the link, which remembers the parent whose space
    // the committed position belongs to.
    const bool sameParent = animParentLink.get() == parent;
    // Set both stores the position and reports whether it differed. It is called on its own line
    // because inside the || below it could be skipped, leaving the committed position stale.
    const bool positionPending = committedValues.Set(X, values.Get(X), values.Get(Y));
    // A new parent alone is enough to drop the position animation, because its key frames are
    // coordinates in the space of the old parent.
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
    // Visibility has no entry in animValues: UpdateFromAnimation writes it through SetVisible.
    // Only the flag follows here, and a visible animation stays in the timeline.
    SetFlag(FLAG_COMMITTED_VISIBLE, IsVisible());
    // BeginAnimation comes through here, so a delay meant for a transaction has to be set after
    // BeginAnimation and before CommitAnimation.
    animDelay = 0;
    // A callback still pending here was not taken over by an instance, because
    // addCallbacksIntoAnimation clears what it hands on. It is called now so that whoever waits
    // for the end is still told.
    if (animStoppedCallback) {
        // Copied and cleared before the call, so that the callback can start a new transaction or
        // set another stopped callback without being run twice or having its new one wiped. The
        // call stays last, so no member is touched after it.
        fastdelegate::FastDelegate0<void> stopped = animStoppedCallback;
        animStoppedCallback.clear();
        stopped();
    }
}

// Writes the current frame of one instance into the shown set, leaving `values` and
// `committedValues` alone for position, floats and colour. Channels are told apart by comparing
// pointers, not text, so an instance must have been created with the ANIM_ constants themselves.
// The casts depend on each channel always using the frame type that FrameType gives for its kind.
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
        // Anything above 0 counts as visible. An animation from 1 to 0 therefore keeps the
        // component visible until the value reaches 0, while one from 0 to 1 shows it as soon as
        // the value leaves 0.
        SetVisible(static_cast<Brask::AnimFrameFloat*>(data)->value > 0.0f);
    } else if (channel == ANIM_COLOR_HASH) {
        const CIwFVec4& c = static_cast<Brask::AnimFrameVec4*>(data)->value;
        animValues.color = CIwColour(ColourByte(c.x), ColourByte(c.y), ColourByte(c.z), ColourByte(c.w));
    } else if (channel == VISUAL_STATE_ANIM_PULSING_HASH) {
        // The pulse is a factor on the scale, not a scale. Its base comes from animValues only
        // when a scale animation is there to write that entry; otherwise it must come from
        // `values`, or the factor would pile up from frame to frame. With a scale of 1 and a
        // factor of 1.1, the result stays 1.1 and does not become 1.21 on the next frame.
        Brask::AnimTimeline* timeline = EnsureAnimTimeline();
        const float value = static_cast<Brask::AnimFrameFloat*>(data)->value;
        const float baseX = timeline->GetAnimation(ANIM_SCALEX_HASH) ? animValues.Get(SCALEX) : values.Get(SCALEX);
        const float baseY = timeline->GetAnimation(ANIM_SCALEY_HASH) ? animValues.Get(SCALEY) : values.Get(SCALEY);
        animValues.Set(SCALEX, baseX * value);
        animValues.Set(SCALEY, baseY * value);
    }
}

// Moves the pending callbacks onto the instance and clears them, so in a transaction that starts
// several channels the first one started gets them all. CommitAnimation starts the angles first
// and the colour last: if angle and width both change, the stopped callback belongs to the angle
// instance.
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

// Removes just the instances that target this component, unlike RemoveAnimation with a null
// channel, which empties the timeline.
void Component::clearAnimations() {
    if (!animTimeline)
        return;
    for (auto it = animTimeline->begin(); it != animTimeline->end();) {
        Brask::AnimInstance* instance = *it;
        // Advanced before the removal, so the loop does not continue from an entry that has just
        // been taken out.
        ++it;
        if (instance && instance->getTargetElement() == this)
            animTimeline->removeAnimation(instance);
    }
}

// ---- Transactions ----

void Component::ReparentCommittedPosition() {
    // Rewrites the committed position from the remembered parent's space into the current
    // parent's, by way of world space; a null parent on either side stands for world space itself.
    // If the old parent maps (10, 0) to world (110, 0) and the new one maps that to (70, 0), both
    // the committed and the shown position become (70, 0). The link itself is left for the caller
    // to update afterwards.
    Component* remembered = animParentLink.get();
    if (remembered == parent)
        return;
    CIwFVec3 p(committedValues.Get(X), committedValues.Get(Y), 0.0f);
    if (remembered)
        p = remembered->GetWorldPosCenter(p);
    if (parent)
        p = parent->GetModelPosCenter(p);
    committedValues.Set(X, p.x, p.y);
    animValues.Set(X, p.x, p.y);
}

CIwFVec2 Component::CommittedWorldPos() {
    const CIwFVec3 p(committedValues.Get(X), committedValues.Get(Y), 0.0f);
    // The committed position is read in the space of the remembered parent, not the current one;
    // without a remembered parent it already is a world position.
    Component* remembered = animParentLink.get();
    const CIwFVec3 world = remembered ? remembered->GetWorldPosCenter(p) : p;
    return CIwFVec2(world.x, world.y);
}

Brask::AnimInstance* Component::StartChannel(const char* channel, Brask::Anim* anim, bool replace) {
    Brask::AnimTimeline* timeline = EnsureAnimTimeline();
    // Looked up before the new instance is added, while the channel name still leads to the old
    // one. It is later removed by pointer, as removing by name could hit the new instance.
    Brask::AnimInstance* previous = replace ? timeline->GetAnimation(channel) : nullptr;
    Brask::AnimInstance* instance = Brask::AnimUtil::createAnimInstance(anim, this, channel, 1, false, 0, true);
    // The delay is not cleared here, so every channel started by the same commit waits equally
    // long; CommitAnimation resets it at the end.
    instance->setDelay(animDelay);
    // Attached before play(), so that the callbacks are in place when the instance starts.
    addCallbacksIntoAnimation(instance);
    instance->play();
    timeline->addAnimation(instance);
    if (previous)
        timeline->removeAnimation(previous);
    return instance;
}

// Opens a transaction: setters follow, then CommitAnimation.
void Component::BeginAnimation() {
    if (IsLoadingWithoutAnimation())
        return;
    WarpAnimation();
    animParentLink.AssignPtr(parent);
    // Takes what is shown as the starting point, so an unfinished animation is picked up again by
    // the next commit. If a width is running from 100 to 200 and shows 150, the committed width
    // becomes 150 while `values` still holds 200; the commit sees a difference and animates from
    // 150 to 200 over the new duration, even if the width was not set again.
    committedValues = animValues;
}

void Component::CommitAnimation(float duration, Brask::AnimEaseType ease) {
    Brask::AnimTimeline* timeline = EnsureAnimTimeline();
    // During replay loading the target values go directly into the shown and committed sets, and
    // no instance is created.
    if (IsLoadingWithoutAnimation()) {
        for (int p = 0; p < PARAM_COUNT; ++p) {
            const Param param = Param(p);
            if (animValues.Get(param) != values.Get(param)) {
                animValues.Set(param, values.Get(param));
                committedValues.Set(param, values.Get(param));
            }
        }
        if (animValues.color != values.color)
            committedValues.color = animValues.color = values.color;
        return;
    }
    // Needed before the position is compared or animated, so that the start and the target are
    // coordinates in the same parent.
    ReparentCommittedPosition();

    // Starts from the shown value, not the committed one, so replacing a running animation causes
    // no jump. A target equal to the committed value starts nothing and leaves a running animation
    // in place.
    auto floatChannel = [&](Param param, const char* channel, bool normaliseAngle) {
        const float target = values.Get(param);
        if (!committedValues.Set(param, target))
            return;
        float shown = animValues.Get(param);
        // Shifts the start by whole turns so the rotation takes the short way. Shown 6.0 with
        // target 0.5 becomes -0.283 and turns forward by 0.783. Shown 1.0 with target 0.5 first
        // drops to -5.283, which is more than half a turn away, and is put back to 1.0 to turn
        // backward by 0.5. Only one turn is added at most, so a target several turns ahead still
        // spins.
        if (normaliseAngle) {
            while (shown > target)
                shown -= kTurn;
            if (target - shown > kHalfTurn)
                shown += kTurn;
            // The shifted angle looks the same but must also be the shown value, so that it agrees
            // with the first frame of the animation.
            animValues.Set(param, shown);
        }
        StartChannel(channel, Brask::AnimUtil::createFloatAnim(shown, target, duration, ease, 0), true);
    };
    floatChannel(ANGLE, ANIM_ANGLE_HASH, true);
    floatChannel(ANGLEX, ANIM_ANGLEX_HASH, true);
    floatChannel(ANGLEY, ANIM_ANGLEY_HASH, true);
    floatChannel(SCALEX, ANIM_SCALEX_HASH, false);
    floatChannel(SCALEY, ANIM_SCALEY_HASH, false);
    floatChannel(SHEARX, ANIM_SHEARX_HASH, false);
    floatChannel(SHEARY, ANIM_SHEARY_HASH, false);

    // Position: judged by where the component is in the world, so that a
    // change of parent alone animates too.
    UpdateTransform(false);
    const CIwFVec3 now = WorldPivot(false);
    const CIwFVec2 then = CommittedWorldPos();
    const bool worldSame = now.x == then.x && now.y == then.y;
    const CIwFVec2 target(values.Get(X), values.Get(Y));
    const bool targetSame = target.x == committedValues.Get(X) && target.y == committedValues.Get(Y);
    if (!(targetSame && worldSame)) {
        // Fetched before StartChannel adds a second instance under the same name. It is removed in
        // both branches below, which is why StartChannel is called without `replace`.
        Brask::AnimInstance* running = timeline->GetAnimation(ANIM_POSITION_HASH);
        // Same place in the world but different local coordinates: there is nothing to see moving,
        // so the shown coordinates are swapped without an animation.
        if (worldSame) {
            animValues.SetPos(target);
        } else {
            const CIwFVec2 from(committedValues.Get(X), committedValues.Get(Y));
            StartChannel(ANIM_POSITION_HASH, Brask::AnimUtil::createVec2Anim(from, target, duration, ease, 0), false);
        }
        if (running)
            timeline->removeAnimation(running);
        committedValues.SetPos(target);
    }

    floatChannel(WIDTH, ANIM_WIDTH_HASH, false);
    floatChannel(HEIGHT, ANIM_HEIGHT_HASH, false);

    const bool visible = IsVisible();
    if (visible != HasFlag(FLAG_COMMITTED_VISIBLE)) {
        // The start is the last committed visibility, and IsVisible() already gives the target.
        // When hiding, the animation runs from 1 to 0 and UpdateFromAnimation keeps the component
        // visible until it arrives at 0.
        const float from = HasFlag(FLAG_COMMITTED_VISIBLE) ? 1.0f : 0.0f;
        StartChannel(ANIM_VISIBLE_HASH, Brask::AnimUtil::createFloatAnim(from, visible ? 1.0f : 0.0f, duration, ease, 0),
                     false);
        SetFlag(FLAG_COMMITTED_VISIBLE, visible);
    }

    if (committedValues.color != values.color) {
        StartChannel(ANIM_COLOR_HASH,
                     Brask::AnimUtil::createVec4Anim(ColourVec(animValues.color), ColourVec(values.color), duration,
                                                     ease, 0),
                     true);
        committedValues.color = values.color;
    }

    animDelay = 0;
    animParentLink.AssignPtr(parent);
    // A duration of zero, below zero or NaN updates the timeline right away for this component
    // instead of waiting for the next frame.
    if (!(duration > 0))
        timeline->update(0, this);
}

// ---- Keyframes ----

Brask::AnimInstance* Component::AddChannelKeyframe(int index, float time, Brask::AnimEaseType easeIn,
                                                   Brask::AnimEaseType easeOut) {
    // Appends one segment to a channel, from the committed value to the one in `values`, then
    // commits the latter so that the next segment starts where this one ends. `index` must be a
    // row of kChannels and is not checked. If both values are equal, the segment simply holds the
    // value, which is what AddAnimationDelay builds on.
    const Channel& channel = kChannels[index];
    Brask::AnimTimeline* timeline = EnsureAnimTimeline();
    if (channel.kind == Kind::Position)
        ReparentCommittedPosition();

    CIwFVec4 from, to;
    switch (channel.kind) {
    case Kind::Position:
        from = CIwFVec4(committedValues.Get(X), committedValues.Get(Y), 0, 0);
        to = CIwFVec4(values.Get(X), values.Get(Y), 0, 0);
        break;
    case Kind::Float:
        from = CIwFVec4(committedValues.Get(channel.param), 0, 0, 0);
        to = CIwFVec4(values.Get(channel.param), 0, 0, 0);
        break;
    case Kind::Visible:
        from = CIwFVec4(HasFlag(FLAG_COMMITTED_VISIBLE) ? 1.0f : 0.0f, 0, 0, 0);
        to = CIwFVec4(IsVisible() ? 1.0f : 0.0f, 0, 0, 0);
        break;
    case Kind::Colour:
        from = ColourVec(committedValues.color);
        to = ColourVec(values.color);
        break;
    }

    Brask::AnimInstance* instance = timeline->GetAnimation(*channel.name);
    if (instance && instance->getAnimation()) {
        Brask::Anim* anim = instance->getAnimation();
        // `time` is the length of the new segment, not a point on the timeline. With an animation
        // of 0.5 and a time of 0.25, the new frame lies at 0.75.
        const float end = anim->getDuration() + time;
        anim->setDuration(end);
        // A segment takes its easing from the frame it starts at, so the present last frame is
        // changed. This has to happen before addFrame, after which the last frame would be the new
        // one.
        if (Brask::AnimFrame* last = anim->getLastFrame())
            last->setEasing(easeIn, easeOut);
        anim->addFrame(MakeFrame(channel.kind, end, to));
    } else {
        // The first segment needs two frames, the committed value at 0 and the target at `time`.
        // Unlike StartChannel, this path applies neither animDelay nor the pending callbacks;
        // callbacks are set afterwards on the returned instance or through the
        // SetAnimation...Callback methods.
        Brask::Anim* anim = new Brask::Anim();
        anim->setType(FrameType(channel.kind));
        anim->setDuration(time);
        Brask::AnimFrame* first = MakeFrame(channel.kind, 0, from);
        first->setEasing(easeIn, easeOut);
        anim->addFrame(first);
        anim->addFrame(MakeFrame(channel.kind, time, to));
        instance = Brask::AnimUtil::createAnimInstance(anim, this, *channel.name, 1, false, 0, true);
        instance->play();
        timeline->addAnimation(instance);
    }

    // Done only after `from` and `to` have been read, since it makes the two sets equal for this
    // channel.
    switch (channel.kind) {
    case Kind::Position: committedValues.Set(X, values.Get(X), values.Get(Y)); break;
    case Kind::Float: committedValues.Set(channel.param, values.Get(channel.param)); break;
    case Kind::Visible: SetFlag(FLAG_COMMITTED_VISIBLE, IsVisible()); break;
    case Kind::Colour: committedValues.color = values.color; break;
    }
    return instance;
}

// These wrappers go straight to AddChannelKeyframe, so they add a segment even when the value has
// not changed.
#define QOR_CHANNEL_KEYFRAME(Function, Index)                                                                        \
    Brask::AnimInstance* Component::Function(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut) { \
        return AddChannelKeyframe(Index, time, easeIn, easeOut);                                                      \
    }
QOR_CHANNEL_KEYFRAME(AddAnimPosKeyframe, CH_POSITION)
QOR_CHANNEL_KEYFRAME(AddAnimColorKeyframe, CH_COLOR)
QOR_CHANNEL_KEYFRAME(AddAnimRotKeyframe, CH_ANGLE)
QOR_CHANNEL_KEYFRAME(AddAnimRotXKeyframe, CH_ANGLEX)
QOR_CHANNEL_KEYFRAME(AddAnimRotYKeyframe, CH_ANGLEY)
QOR_CHANNEL_KEYFRAME(AddAnimWidthKeyframe, CH_WIDTH)
QOR_CHANNEL_KEYFRAME(AddAnimHeightKeyframe, CH_HEIGHT)
QOR_CHANNEL_KEYFRAME(AddAnimVisibleKeyframe, CH_VISIBLE)
QOR_CHANNEL_KEYFRAME(AddAnimScaleXKeyframe, CH_SCALEX)
QOR_CHANNEL_KEYFRAME(AddAnimScaleYKeyframe, CH_SCALEY)
QOR_CHANNEL_KEYFRAME(AddAnimShearXKeyframe, CH_SHEARX)
QOR_CHANNEL_KEYFRAME(AddAnimShearYKeyframe, CH_SHEARY)
#undef QOR_CHANNEL_KEYFRAME

Brask::AnimInstance* Component::AddAnimationKeyframe(const char* channel, float time, Brask::AnimEaseType easeIn,
                                                     Brask::AnimEaseType easeOut, bool force) {
    if (IsLoadingWithoutAnimation())
        return nullptr;
    // Whether the position moved is judged before any re-parenting.
    UpdateTransform(false);
    const CIwFVec3 now = WorldPivot(false);
    const CIwFVec2 then = CommittedWorldPos();
    const bool positionChanged = now.x != then.x || now.y != then.y;

    Brask::AnimInstance* last = nullptr;
    for (int i = 0; i < int(std::size(kChannels)); ++i) {
        const Channel& c = kChannels[i];
        // A pointer comparison again: a name that is not one of the ANIM_ constants in kChannels
        // matches no row, adds nothing and gives a null result.
        const bool named = channel && channel == *c.name;
        if (channel && !named)
            continue;
        bool changed = false;
        switch (c.kind) {
        case Kind::Colour: changed = committedValues.color != values.color; break;
        case Kind::Position: changed = positionChanged; break;
        case Kind::Visible: changed = IsVisible() != HasFlag(FLAG_COMMITTED_VISIBLE); break;
        case Kind::Float: changed = committedValues.Get(c.param) != values.Get(c.param); break;
        }
        // A named channel gets its segment whether or not it changed, `force` does the same for
        // all channels, and otherwise only changed channels are extended.
        if (named || force || changed)
            last = AddChannelKeyframe(i, time, easeIn, easeOut);
    }
    // Updated after the loop because ReparentCommittedPosition, reached through the position
    // channel, still needs the old parent.
    animParentLink.AssignPtr(parent);
    // Without a channel name several instances may have been extended, so null is returned even on
    // success and must not be read as a failure.
    return channel ? last : nullptr;
}

Brask::AnimInstance* Component::AddAnimationKeyframe(float time, Brask::AnimEaseType easeIn,
                                                     Brask::AnimEaseType easeOut) {
    return AddAnimationKeyframe(nullptr, time, easeIn, easeOut, false);
}

// Forces a segment on every channel. Where nothing was changed since the last keyframe, it holds
// the value: a keyframe of 0.5, a delay of 0.25 and another keyframe of 0.5 end at 1.25.
void Component::AddAnimationDelay(float time) {
    AddAnimationKeyframe(nullptr, time, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR, true);
}

void Component::AddAnimationDelay(const char* channel, float time) {
    AddAnimationKeyframe(channel, time, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR, true);
}

// ---- Callbacks on running instances ----

Brask::AnimInstance* Component::GetLongestAnim() const {
    if (!animTimeline)
        return nullptr;
    Brask::AnimInstance* longest = nullptr;
    for (auto it = animTimeline->begin(); it != animTimeline->end(); ++it) {
        Brask::AnimInstance* instance = *it;
        if (!instance || !instance->getAnimation())
            continue;
        if (!longest || instance->getAnimation()->getDuration() > longest->getAnimation()->getDuration())
            longest = instance;
    }
    return longest;
}

namespace {

Brask::AnimInstance* CallbackTarget(const Component& c, const char* channel) {
    if (!c.animTimeline)
        return nullptr;
    return channel ? c.animTimeline->GetAnimation(channel) : c.GetLongestAnim();
}

} // namespace

Brask::AnimInstance* Component::SetAnimationStartedCallback(const fastdelegate::FastDelegate0<void>& callback,
                                                            const char* channel) {
    Brask::AnimInstance* instance = CallbackTarget(*this, channel);
    if (instance)
        instance->setStartCallback(callback);
    return instance;
}

Brask::AnimInstance* Component::SetAnimationStartedCallback(const std::function<void()>& callback,
                                                            const char* channel) {
    Brask::AnimInstance* instance = CallbackTarget(*this, channel);
    if (instance)
        instance->setStartFunction(callback);
    return instance;
}

Brask::AnimInstance* Component::SetAnimationStoppedCallback(const fastdelegate::FastDelegate0<void>& callback,
                                                            const char* channel) {
    Brask::AnimInstance* instance = CallbackTarget(*this, channel);
    if (instance)
        instance->setEndCallback(callback);
    return instance;
}

Brask::AnimInstance* Component::SetAnimationStoppedCallback(const std::function<void()>& callback,
                                                            const char* channel) {
    Brask::AnimInstance* instance = CallbackTarget(*this, channel);
    if (instance)
        instance->setEndFunction(callback);
    return instance;
}

Brask::AnimInstance* Component::SetAnimationLoopedCallback(const fastdelegate::FastDelegate0<void>& callback,
                                                           const char* channel) {
    Brask::AnimInstance* instance = CallbackTarget(*this, channel);
    if (instance)
        instance->setRepeatCallback(callback);
    return instance;
}

// Has to be called after the animations were started, because with none in the timeline the
// component is removed at once. It uses setEndCallback on the longest instance, the same setter
// that takes a delegate passed to SetAnimationStoppedCallback.
void Component::SetAnimationAutoRemoveCallback() {
    if (Brask::AnimInstance* longest = GetLongestAnim())
        longest->setEndCallback(fastdelegate::MakeDelegate(this, &Component::SafeRemoveFromParent));
    else
        SafeRemoveFromParent();
}

// ---- Values ahead of time ----

namespace {

// Left undefined for other types, so asking for a value kind without a frame class fails at
// compile time.
template <typename Value> struct FrameOf;
template <> struct FrameOf<float> { using Type = Brask::AnimFrameFloat; };
template <> struct FrameOf<CIwFVec2> { using Type = Brask::AnimFrameVec2; };
template <> struct FrameOf<CIwFVec4> { using Type = Brask::AnimFrameVec4; };

} // namespace

// Evaluates a channel at another moment without moving the animation there. With `relative`, the
// time counts from the instance's current time: at 0.3, a time of 0.2 reads the value at 0.5;
// otherwise it reads the value at 0.2. The default is returned if the channel has no animation or
// its type does not fit Value.
template <typename Value>
Value Component::GetAnimatedValueInTime(float time, const char* channel, Value defaultValue, bool relative) {
    // Even this query creates the timeline if needed and marks the component for update.
    Brask::AnimInstance* instance = EnsureAnimTimeline()->GetAnimation(channel);
    if (!instance || !instance->getAnimation())
        return defaultValue;
    Brask::Anim* anim = instance->getAnimation();
    // The frame must match the animation's own value type.
    typename FrameOf<Value>::Type frame;
    // calculateCurrentData fills in the frame it is given, so a frame of another type than the
    // animation's must not reach it.
    if (anim->getType() != FrameType(std::is_same_v<Value, float>      ? Kind::Float
                                     : std::is_same_v<Value, CIwFVec2> ? Kind::Position
                                                                       : Kind::Colour))
        return defaultValue;
    anim->calculateCurrentData(relative ? instance->getCurrentTime() + time : time, &frame,
                               instance->getInterpolated());
    return frame.value;
}

// The template body is visible only in this source file, so callers elsewhere can link to these
// three instantiations and no others.
template float Component::GetAnimatedValueInTime<float>(float, const char*, float, bool);
template CIwFVec2 Component::GetAnimatedValueInTime<CIwFVec2>(float, const char*, CIwFVec2, bool);
template CIwFVec4 Component::GetAnimatedValueInTime<CIwFVec4>(float, const char*, CIwFVec4, bool);

// Without an animation on the channel, the result is the target in `values`, not the shown value.
#define QOR_ANIMATED_FLOAT(Function, Param, Channel)                                                                 \
    float Component::Function(float time, bool relative) {                                                          \
        return GetAnimatedValueInTime<float>(time, Channel, values.Get(Param), relative);                           \
    }
QOR_ANIMATED_FLOAT(GetAnimatedRotInTime, ANGLE, ANIM_ANGLE_HASH)
QOR_ANIMATED_FLOAT(GetAnimatedRotXInTime, ANGLEX, ANIM_ANGLEX_HASH)
QOR_ANIMATED_FLOAT(GetAnimatedRotYInTime, ANGLEY, ANIM_ANGLEY_HASH)
QOR_ANIMATED_FLOAT(GetAnimatedScaleXInTime, SCALEX, ANIM_SCALEX_HASH)
QOR_ANIMATED_FLOAT(GetAnimatedScaleYInTime, SCALEY, ANIM_SCALEY_HASH)
QOR_ANIMATED_FLOAT(GetAnimatedShearXInTime, SHEARX, ANIM_SHEARX_HASH)
QOR_ANIMATED_FLOAT(GetAnimatedShearYInTime, SHEARY, ANIM_SHEARY_HASH)
QOR_ANIMATED_FLOAT(GetAnimatedWidthInTime, WIDTH, ANIM_WIDTH_HASH)
QOR_ANIMATED_FLOAT(GetAnimatedHeightInTime, HEIGHT, ANIM_HEIGHT_HASH)
#undef QOR_ANIMATED_FLOAT

CIwFVec2 Component::GetAnimatedPosInTime(float time, bool relative) {
    const CIwFVec3 world = WorldPivot(false);
    return GetAnimatedValueInTime<CIwFVec2>(time, ANIM_POSITION_HASH, CIwFVec2(world.x, world.y), relative);
}

CIwColour Component::GetAnimatedColorInTime(float time, bool relative) {
    const CIwFVec4 c = GetAnimatedValueInTime<CIwFVec4>(time, ANIM_COLOR_HASH, ColourVec(values.color), relative);
    return CIwColour(ColourByte(c.x), ColourByte(c.y), ColourByte(c.z), ColourByte(c.w));
}

bool Component::GetAnimatedVisibleInTime(float time, bool relative) {
    // The same threshold as in UpdateFromAnimation, so the prediction agrees with what the running
    // animation will show.
    return GetAnimatedValueInTime<float>(time, ANIM_VISIBLE_HASH, IsVisible() ? 1.0f : 0.0f, relative) > 0.0f;
}

// ---- Running instances ----

Brask::AnimInstance* Component::SetAnimInterpolation(Brask::Anim::eAnimInterpolation mode, const char* channel) {
    if (!animTimeline)
        return nullptr;
    Brask::AnimInstance* last = nullptr;
    for (const char* const* name : kInterpolationOrder) {
        // A null channel changes every channel of the list but returns null. The pulsing channel
        // is not in the list and keeps its mode.
        if (channel && channel != *name)
            continue;
        if (Brask::AnimInstance* instance = animTimeline->GetAnimation(*name)) {
            instance->setInterpolate(mode);
            last = instance;
        }
    }
    return channel ? last : nullptr;
}

void Component::SetAnimationRepeatCount(const char* channel, int count) {
    if (IsLoadingWithoutAnimation() || !animTimeline)
        return;
    if (Brask::AnimInstance* instance = animTimeline->GetAnimation(channel))
        instance->setRepeatCount(count);
}

void Component::RemoveAnimation(const char* channel) {
    if (!animTimeline)
        return;
    // Removing an animation does not finish it. The committed value already equals the target, so
    // WarpAnimation sees no difference and the shown value stays where the animation left it.
    if (channel)
        animTimeline->removeAnimation(channel);
    else
        animTimeline->clear();
}

// Runs against the usual direction: what is shown becomes the target. For a width on its way from
// 100 to 200 and showing 150, `values` and `committedValues` both become 150, so the next
// WarpAnimation finds nothing pending. Running animations are not removed by this.
void Component::ApplyAnimationValues() {
    SetPosition(animValues.Get(X), animValues.Get(Y));
    for (const FloatChannel& channel : kFloatChannels)
        values.Set(channel.param, animValues.Get(channel.param));
    values.color = animValues.color;
    committedValues = animValues;
    SetFlag(FLAG_COMMITTED_VISIBLE, IsVisible());
}

} // namespace QOR
