// Animations and animation states: tracks of entries that play, loop,
// queue after each other, crossfade, and report start, interrupt, end,
// complete, dispose and user events to their listeners.
#include "SpineRuntime.h"

#include <algorithm>
#include <cmath>

namespace spine {

// Plays animations on numbered tracks and blends them into a skeleton. A track holds one current
// entry, which links to its queue through next and to the entry fading out through mixingFrom.
// update moves the clocks, ends finished fades and starts queued entries; apply then poses the
// skeleton from those clocks and fires start, user and complete events, so update comes before
// apply in a frame. The state owns its entries and deletes them after their dispose event, so a
// TrackEntry pointer held by a caller is good only until then.
void Animation::apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event*>* events,
                      float alpha) const {
    if (loop && duration > 0) {
        time = std::fmod(time, duration);
        // A negative lastTime means nothing was applied yet and stays as it is. Wrapping both
        // times can leave lastTime above time: with duration 2, 1.9 to 2.1 becomes 1.9 to 0.1,
        // which EventTimeline reads as a loop's wrap.
        if (lastTime > 0)
            lastTime = std::fmod(lastTime, duration);
    }
    for (const auto& timeline : timelines)
        timeline->apply(skeleton, lastTime, time, events, alpha);
}

// ---- Animation state data ----

void AnimationStateData::setMix(const String& from, const String& to, float duration) {
    mixes[{from, to}] = duration;
}

float AnimationStateData::getMix(const Animation* from, const Animation* to) const {
    // Without both animations there is no pair to look up, so the default mix applies, as it does
    // for a pair that setMix never stored.
    if (!from || !to)
        return defaultMix;
    auto found = mixes.find({from->getName(), to->getName()});
    return found == mixes.end() ? defaultMix : found->second;
}

// ---- Animation state ----

AnimationState::~AnimationState() {
    for (size_t i = 0; i < tracks.size(); ++i)
        clearTrack(i);
}

void AnimationState::notify(TrackEntry* entry, EventType type, Event* event) {
    // The entry's own listener hears an event before the listener of the whole state.
    if (entry->listener)
        entry->listener(this, type, entry, event);
    if (listener)
        listener(this, type, entry, event);
}

void AnimationState::dispose(TrackEntry* entry) {
    // Listeners are told first, while the entry can still be read.
    notify(entry, EventType_Dispose);
    delete entry;
}

TrackEntry* AnimationState::newEntry(size_t track, Animation* animation, bool loop) {
    TrackEntry* entry = new TrackEntry();
    entry->trackIndex = int(track);
    entry->animation = animation;
    entry->loop = loop;
    return entry;
}

TrackEntry* AnimationState::getCurrent(size_t track) const { return track < tracks.size() ? tracks[track] : nullptr; }

TrackEntry* AnimationState::setAnimation(size_t track, const String& name, bool loop) {
    return setAnimation(track, data->getSkeletonData()->findAnimation(name), loop);
}

// Replaces whatever the track plays. The result is null, and the track stays untouched, when the
// animation is null, which is also how an unknown name passed to the overload above ends if its
// lookup finds nothing.
TrackEntry* AnimationState::setAnimation(size_t track, Animation* animation, bool loop) {
    if (!animation)
        return nullptr;
    if (track >= tracks.size())
        tracks.resize(track + 1, nullptr);
    TrackEntry* current = tracks[track];
    // Queued entries of the track are dropped.
    while (current && current->next) {
        // Unlinking before dispose keeps the list whole while listeners run.
        TrackEntry* queued = current->next;
        current->next = queued->next;
        dispose(queued);
    }
    TrackEntry* entry = newEntry(track, animation, loop);
    if (current) {
        notify(current, EventType_Interrupt);
        notify(current, EventType_End);
        entry->mixDuration = data->getMix(current->animation, animation);
        // An entry that apply never showed has no pose to fade from, so it is deleted at once.
        // Otherwise it lives on as mixingFrom until update sees the fade finish.
        if (entry->mixDuration > 0 && current->started) {
            // An older fade still running under current is cut short here, so fades do not pile up
            // behind the new entry.
            if (current->mixingFrom)
                dispose(current->mixingFrom);
            current->mixingFrom = nullptr;
            entry->mixingFrom = current;
        } else {
            dispose(current);
        }
    }
    tracks[track] = entry;
    return entry;
}

TrackEntry* AnimationState::addAnimation(size_t track, const String& name, bool loop, float delay) {
    return addAnimation(track, data->getSkeletonData()->findAnimation(name), loop, delay);
}

// Appends to the end of the track's queue. The wait is the rest of the last entry plus delay:
// duration 2, trackTime 0.5 and delay 0.25 give 1.75. It counts down only once the entry before it
// is current. On an empty track the animation starts at once and delay is not used.
TrackEntry* AnimationState::addAnimation(size_t track, Animation* animation, bool loop, float delay) {
    if (!animation)
        return nullptr;
    TrackEntry* last = getCurrent(track);
    if (!last)
        return setAnimation(track, animation, loop);
    while (last->next)
        last = last->next;
    TrackEntry* entry = newEntry(track, animation, loop);
    // A delay counts from the end of the entry before it.
    entry->delay = delay + std::max(0.0f, last->animation->getDuration() - last->trackTime);
    entry->mixDuration = data->getMix(last->animation, animation);
    last->next = entry;
    return entry;
}

void AnimationState::clearTrack(size_t track) {
    TrackEntry* entry = getCurrent(track);
    if (!entry)
        return;
    // The slot is emptied before the listeners run, so getCurrent already reports an idle track
    // during the end event.
    tracks[track] = nullptr;
    notify(entry, EventType_End);
    while (TrackEntry* next = entry->next) {
        entry->next = next->next;
        dispose(next);
    }
    if (entry->mixingFrom)
        dispose(entry->mixingFrom);
    dispose(entry);
}

void AnimationState::clearTracks() {
    for (size_t i = 0; i < tracks.size(); ++i)
        clearTrack(i);
    tracks.clear();
}

void AnimationState::update(float delta) {
    delta *= timeScale;
    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackEntry* entry = tracks[i];
        if (!entry)
            continue;
        // A current entry that is still waiting keeps its clock, its fade and its queue standing
        // still.
        if (entry->delay > 0) {
            entry->delay -= delta;
            if (entry->delay > 0)
                continue;
            delta = -entry->delay;
            entry->delay = 0;
        }
        entry->trackTime += delta;
        if (entry->mixingFrom) {
            entry->mixTime += delta;
            // The outgoing animation keeps moving during the fade instead of freezing on its last
            // pose.
            entry->mixingFrom->trackTime += delta;
            if (entry->mixTime >= entry->mixDuration) {
                dispose(entry->mixingFrom);
                entry->mixingFrom = nullptr;
            }
        }
        // The next queued entry starts once its delay has run out.
        if (TrackEntry* next = entry->next) {
            next->delay -= delta;
            if (next->delay <= 0) {
                // The overshoot becomes the new entry's start time, so no time is lost: a delay of
                // 0.05 and a delta of 0.15 start it at 0.1.
                const float over = -next->delay;
                next->delay = 0;
                // Both links are cut before setAnimation runs. Otherwise it would drop the rest of
                // the queue and interrupt an entry that ended normally.
                entry->next = nullptr;
                tracks[i] = nullptr;
                TrackEntry* started = setAnimation(i, next->animation, next->loop);
                started->next = next->next;
                started->listener = next->listener;
                started->setRendererObject(next->getRendererObject());
                started->trackTime = over;
                next->next = nullptr;
                next->setRendererObject(nullptr);
                delete next; // replaced by `started`, never shown
                notify(entry, EventType_End);
                if (entry->mixDuration > 0 && started->mixDuration > 0)
                    started->mixingFrom = entry;
                else
                    dispose(entry);
            }
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    // Tracks are applied in index order, so a higher track blends over the pose left by the lower
    // ones.
    for (TrackEntry* entry : tracks) {
        if (!entry || entry->delay > 0)
            continue;
        if (!entry->started) {
            entry->started = true;
            notify(entry, EventType_Start);
        }
        std::vector<Event*> events;
        float alpha = 1;
        if (TrackEntry* from = entry->mixingFrom) {
            // The outgoing entry is applied in full and the new one is blended over it. Its null
            // event list keeps it from firing user events while it fades.
            from->animation->apply(skeleton, from->animationLast, from->trackTime, from->loop, nullptr, 1);
            // With mixTime 0.1 and mixDuration 0.4 the new entry weighs 0.25.
            alpha = entry->mixDuration > 0 ? std::min(1.0f, entry->mixTime / entry->mixDuration) : 1;
        }
        const float duration = entry->animation->getDuration();
        const float time = entry->trackTime;
        entry->animation->apply(skeleton, entry->animationLast, time, entry->loop, &events, alpha);
        for (Event* event : events)
            notify(entry, EventType_Event, event);
        // Complete at the end of each loop, or once at the end.
        if (duration > 0 && entry->trackLast >= 0) {
            // Whole loops are counted on the unwrapped track time: with duration 2, going from 3.9
            // to 4.1 raises the count from 1 to 2. A step across several loops still reports one
            // completion.
            const bool completed = entry->loop ? std::floor(time / duration) > std::floor(entry->trackLast / duration)
                                               : entry->trackLast < duration && time >= duration;
            if (completed)
                notify(entry, EventType_Complete);
        } else if (duration == 0 && entry->trackLast < 0) {
            // An animation without length completes on its first apply, recognised by the negative
            // trackLast, and not again after that.
            notify(entry, EventType_Complete);
        }
        // Stored last, because the events and the loop count above need the time of the previous
        // apply.
        entry->animationLast = time;
        entry->trackLast = time;
    }
}

} // namespace spine
