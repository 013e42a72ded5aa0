/*
 * Plays skeletal animations on top of the base component's skeleton. A creation function first
 * loads the skeleton and then adds state 0, whose data needs that skeleton. Each frame Update
 * advances the states, lets them pose the bones and computes the world transform. Track entries
 * carry a pointer back to the component, by which the static TrackListener finds it and passes
 * events to the virtual handlers and on to the bound callbacks.
 */
#include "QORSpine.h"

#include "QORSpineLoaders.h"

#include <algorithm>

namespace QOR {

const char* const Spine::CLASS_NAME = "Spine";

// ---- Creation ----

Brask::Ptr<Spine> Spine::CreateWithData(spine::SkeletonData* data) {
    Brask::Ptr<Spine> component(new Spine());
    // The data stays the caller's and must outlive the component. With null data the component is
    // still returned, without a skeleton or a state.
    component->InitWithData(data, false);
    component->Setup();
    return component;
}

Brask::Ptr<Spine> Spine::CreateWithFile(const char* file, float scale) {
    return CreateWithFile(file, SpineAttachmentLoader::Shared(""), scale);
}

Brask::Ptr<Spine> Spine::CreateWithFile(const char* file, spine::AttachmentLoader* loader, float scale) {
    Brask::Ptr<Spine> component(new Spine());
    component->InitWithFile(file, loader, scale);
    component->Setup();
    return component;
}

Brask::Ptr<Spine> Spine::CreateWithFile(const char* file, spine::Atlas* atlas, float scale) {
    Brask::Ptr<Spine> component(new Spine());
    component->InitWithFile(file, atlas, scale);
    component->Setup();
    return component;
}

Brask::Ptr<Spine> Spine::CreateWithFile(const char* file, const char* atlasFile, float scale) {
    Brask::Ptr<Spine> component(new Spine());
    component->InitWithFileAndAtlas(file, atlasFile, scale);
    component->Setup();
    return component;
}

Brask::Ptr<Spine> Spine::CreateWithFileAndImages(const char* file, const char* imagesPath, float scale) {
    return CreateWithFile(file, SpineAttachmentLoader::Shared(imagesPath), scale);
}

void Spine::Setup() { AddAnimationState(nullptr); }

Spine::~Spine() {
    // Set before the tracks are cleared, since clearing can raise events: TrackListener would
    // otherwise take a counted reference to an object already in its destructor. The states go
    // before the data they point to, and the base destructor frees the skeleton after both.
    destroying = true;
    for (auto& state : states)
        state->clearTracks();
    states.clear();
    ownedData.clear();
}

bool Spine::Is(const char* className) const { return className == CLASS_NAME || SpineSkeleton::Is(className); }

// ---- States ----

void Spine::AddAnimationState(spine::AnimationStateData* data) {
    if (!data) {
        if (!GetSkeleton())
            return;
        // Held by pointer, so the address given to the state stays valid when the vector grows.
        // Data passed in by a caller is not owned and must outlive its state.
        ownedData.push_back(std::make_unique<spine::AnimationStateData>(GetSkeleton()->getData()));
        data = ownedData.back().get();
    }
    states.push_back(std::make_unique<spine::AnimationState>(data));
}

spine::AnimationState* Spine::GetAnimationState(int index) const {
    return index >= 0 && size_t(index) < states.size() ? states[size_t(index)].get() : nullptr;
}

void Spine::SetAnimationStateData(spine::AnimationStateData* data, int index) {
    if (!data || index < 0 || size_t(index) >= states.size())
        return;
    // Read now, because the state that knows it is replaced below.
    spine::AnimationStateData* old = states[size_t(index)]->getData();
    states[size_t(index)]->clearTracks();
    states[size_t(index)] = std::make_unique<spine::AnimationState>(data);
    auto owned = std::find_if(ownedData.begin(), ownedData.end(), [old](const auto& d) { return d.get() == old; });
    // Freed only after this state has let go of it, and kept when the same data was passed back
    // in.
    if (owned != ownedData.end() && owned->get() != data)
        ownedData.erase(owned);
}

void Spine::SetMix(const char* from, const char* to, float duration, int index) {
    if (spine::AnimationState* state = GetAnimationState(index))
        if (from && to)
            state->getData()->setMix(from, to, duration);
}

bool Spine::Update(float elapsed) {
    // Milliseconds to scaled seconds: 16 ms at time scale 0.5 gives 0.008.
    const float dt = timeScale * elapsed / 1000.0f;
    spine::Skeleton* skeleton = GetSkeleton();
    if (!skeleton)
        return true;
    skeleton->update(dt);
    // States run in index order, so a later one poses over what earlier ones set. The index form
    // also copes with a callback that adds a state and makes the vector move.
    for (size_t i = 0; i < states.size(); ++i) {
        states[i]->update(dt);
        states[i]->apply(*skeleton);
    }
    // Applying a state changes only local bone values; the world transform must follow to show
    // them.
    skeleton->updateWorldTransform();
    return true;
}

// ---- Tracks ----

void Spine::Bind(spine::TrackEntry* entry) {
    if (!entry)
        return;
    entry->setListener(TrackListener);
    entry->setRendererObject(this);
}

bool Spine::SetAnimation(const char* name, bool loop, int index, int track) {
    spine::AnimationState* state = GetAnimationState(index);
    // The name is looked up first, so an unknown one leaves the current track alone. A track of -1
    // would turn into a huge index as size_t.
    if (!state || !name || track < 0 || !GetAnimation(name, index))
        return false;
    Bind(state->setAnimation(size_t(track), name, loop));
    return true;
}

bool Spine::AddAnimation(const char* name, bool loop, float delay, int index, int track) {
    spine::AnimationState* state = GetAnimationState(index);
    if (!state || !name || track < 0 || !state->getData() || !state->getData()->getSkeletonData() ||
        !GetAnimation(name, index))
        return false;
    // A positive delay counts in scaled time: 1 second lasts 2 real seconds at time scale 0.5.
    Bind(state->addAnimation(size_t(track), name, loop, delay));
    return true;
}

void Spine::ClearAnimation(int index) {
    // Clears every track of the state; the skeleton keeps its last pose.
    if (spine::AnimationState* state = GetAnimationState(index))
        state->clearTracks();
}

spine::Animation* Spine::GetAnimation(const char* name, int index) const {
    spine::AnimationState* state = GetAnimationState(index);
    if (!state || !name || !state->getData()->getSkeletonData())
        return nullptr;
    return state->getData()->getSkeletonData()->findAnimation(name);
}

float Spine::GetDuration(const Brask::String& name, bool scaled) const {
    spine::Animation* animation = GetAnimation(name.c_str(), 0);
    if (!animation)
        return 0;
    const float duration = animation->getDuration();
    // 2 seconds at time scale 0.5 become 4; a time scale of 0 leaves the duration unscaled rather
    // than dividing by zero.
    return scaled && timeScale != 0 ? duration / timeScale : duration;
}

// ---- Callbacks ----

void Spine::SetSpineStartCallback(NameDelegate d) {
    // A plain delegate is ignored once the form that also passes the component is bound. Bound in
    // the other order, both are kept and Fire calls both. End and complete follow the same rule.
    if (!startSpineDelegate)
        startDelegate = d;
}

void Spine::SetSpineEndCallback(NameDelegate d) {
    if (!endSpineDelegate)
        endDelegate = d;
}

void Spine::SetSpineCompleteCallback(NameDelegate d) {
    if (!completeSpineDelegate)
        completeDelegate = d;
}

void Spine::AddSpineStartCallback(NameCallback f) {
    if (f)
        startCallbacks.push_back(std::move(f));
}

void Spine::AddSpineEndCallback(NameCallback f) {
    if (f)
        endCallbacks.push_back(std::move(f));
}

void Spine::AddSpineCompleteCallback(NameCallback f) {
    if (f)
        completeCallbacks.push_back(std::move(f));
}

void Spine::AddSpineEventCallback(EventCallback f) {
    if (f)
        eventCallbacks.push_back(std::move(f));
}

void Spine::TrackListener(spine::AnimationState*, spine::EventType type, spine::TrackEntry* entry,
                          spine::Event* event) {
    if (!entry || !entry->getAnimation() || !entry->getRendererObject())
        return;
    Spine* component = static_cast<Spine*>(entry->getRendererObject());
    if (component->destroying)
        return;
    // A copy, since a handler may replace the track entry the name comes from.
    const Brask::String name(entry->getAnimation()->getName().c_str());
    Brask::Ptr<Spine> self(component); // alive for the whole call
    switch (type) {
    case spine::EventType_Start: self->OnAnimationStart(name); break;
    case spine::EventType_End: self->OnAnimationEnd(name); break;
    case spine::EventType_Complete: self->OnAnimationComplete(name); break;
    case spine::EventType_Event: self->OnAnimationEvent(name, event); break;
    default: break; // interrupt and dispose reach nobody
    }
}

void Spine::Fire(const Brask::String& name, const NameDelegate& plain, const NameSpineDelegate& withSpine,
                 const std::vector<NameCallback>& list) {
    if (plain)
        plain(name);
    if (withSpine)
        withSpine(name, this);
    for (const NameCallback& f : list)
        f(name);
}

void Spine::OnAnimationStart(const Brask::String& name) {
    Fire(name, startDelegate, startSpineDelegate, startCallbacks);
}

void Spine::OnAnimationEnd(const Brask::String& name) { Fire(name, endDelegate, endSpineDelegate, endCallbacks); }

void Spine::OnAnimationComplete(const Brask::String& name) {
    Fire(name, completeDelegate, completeSpineDelegate, completeCallbacks);
}

void Spine::OnAnimationEvent(const Brask::String& name, spine::Event* event) {
    // Same order as Fire, which has no room for the event argument.
    if (eventDelegate)
        eventDelegate(name, event);
    if (eventSpineDelegate)
        eventSpineDelegate(name, event, this);
    for (const EventCallback& f : eventCallbacks)
        f(name, event);
}

} // namespace QOR
