#pragma once
// A skeleton component with animation: animation states advanced and
// applied every frame, tracks driven by animation name, and the runtime's
// track events turned into calls on bound delegates and lists of callables.
// Without skeleton data it has no state: track operations do nothing and
// answer null, false or 0. Main thread only.
#include "FastDelegate.h"
#include "QORSpineSkeleton.h"

#include <functional>
#include <memory>
#include <vector>

namespace QOR {

class Spine : public SpineSkeleton {
public:
    static const char* const CLASS_NAME;

    using NameDelegate = fastdelegate::FastDelegate1<const Brask::String&>;
    using EventDelegate = fastdelegate::FastDelegate2<const Brask::String&, spine::Event*>;
    using NameSpineDelegate = fastdelegate::FastDelegate2<const Brask::String&, Spine*>;
    using EventSpineDelegate = fastdelegate::FastDelegate3<const Brask::String&, spine::Event*, Spine*>;
    using NameCallback = std::function<void(const Brask::String&)>;
    using EventCallback = std::function<void(const Brask::String&, spine::Event*)>;

    static Brask::Ptr<Spine> CreateWithData(spine::SkeletonData* data);
    static Brask::Ptr<Spine> CreateWithFile(const char* file, float scale);
    static Brask::Ptr<Spine> CreateWithFile(const char* file, spine::AttachmentLoader* loader, float scale);
    static Brask::Ptr<Spine> CreateWithFile(const char* file, spine::Atlas* atlas, float scale);
    static Brask::Ptr<Spine> CreateWithFile(const char* file, const char* atlasFile, float scale);
    // Attachment images are imagesPath + name + ".png".
    static Brask::Ptr<Spine> CreateWithFileAndImages(const char* file, const char* imagesPath, float scale);

    ~Spine() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // dt = time scale x elapsed / 1000: the clock, every state (advanced
    // and applied), then the world transform.
    bool Update(float elapsed) override;
    // At work every frame: the skeleton's animation plays.
    bool HasFrameWork() const override { return true; }

    // With no data, one on the skeleton's own data (owned); nothing without
    // a skeleton.
    void AddAnimationState(spine::AnimationStateData* data = nullptr);
    spine::AnimationState* GetAnimationState(int index) const;
    size_t GetAnimationStateCount() const { return states.size(); }
    void SetAnimationStateData(spine::AnimationStateData* data, int index);
    void SetMix(const char* from, const char* to, float duration, int index = 0);

    // False when the state index, the data or the animation is missing.
    bool SetAnimation(const char* name, bool loop, int index = 0, int track = 0);
    bool AddAnimation(const char* name, bool loop, float delay, int index = 0, int track = 0);
    void ClearAnimation(int index = 0);
    spine::Animation* GetAnimation(const char* name, int index = 0) const;
    // Seconds; with `scaled`, divided by the time scale. 0 when unknown.
    float GetDuration(const Brask::String& name, bool scaled) const;

    void SetSpineStartCallback(NameDelegate d);
    void SetSpineEndCallback(NameDelegate d);
    void SetSpineCompleteCallback(NameDelegate d);
    void SetSpineEventCallback(EventDelegate d) { eventDelegate = d; }
    void SetSpineStartCallback(NameSpineDelegate d) { startSpineDelegate = d; }
    void SetSpineEndCallback(NameSpineDelegate d) { endSpineDelegate = d; }
    void SetSpineCompleteCallback(NameSpineDelegate d) { completeSpineDelegate = d; }
    void SetSpineEventCallback(EventSpineDelegate d) { eventSpineDelegate = d; }
    // Both forms append; an empty callable is not kept.
    void SetSpineStartCallback(NameCallback f) { AddSpineStartCallback(std::move(f)); }
    void AddSpineStartCallback(NameCallback f);
    void SetSpineEndCallback(NameCallback f) { AddSpineEndCallback(std::move(f)); }
    void AddSpineEndCallback(NameCallback f);
    void SetSpineCompleteCallback(NameCallback f) { AddSpineCompleteCallback(std::move(f)); }
    void AddSpineCompleteCallback(NameCallback f);
    void SetSpineEventCallback(EventCallback f) { AddSpineEventCallback(std::move(f)); }
    void AddSpineEventCallback(EventCallback f);

    virtual void OnAnimationStart(const Brask::String& name);
    virtual void OnAnimationEnd(const Brask::String& name);
    virtual void OnAnimationComplete(const Brask::String& name);
    virtual void OnAnimationEvent(const Brask::String& name, spine::Event* event);

private:
    Spine() = default;
    void Setup();
    void Bind(spine::TrackEntry* entry);
    static void TrackListener(spine::AnimationState* state, spine::EventType type, spine::TrackEntry* entry,
                              spine::Event* event);
    void Fire(const Brask::String& name, const NameDelegate& plain, const NameSpineDelegate& withSpine,
              const std::vector<NameCallback>& list);

    std::vector<std::unique_ptr<spine::AnimationState>> states;
    std::vector<std::unique_ptr<spine::AnimationStateData>> ownedData;
    NameDelegate startDelegate, endDelegate, completeDelegate;
    EventDelegate eventDelegate;
    NameSpineDelegate startSpineDelegate, endSpineDelegate, completeSpineDelegate;
    EventSpineDelegate eventSpineDelegate;
    std::vector<NameCallback> startCallbacks, endCallbacks, completeCallbacks;
    std::vector<EventCallback> eventCallbacks;
    // Set while the component is destroyed: the tracks' last events then
    // reach no callback.
    bool destroying = false;
};

} // namespace QOR
