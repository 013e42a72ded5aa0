#pragma once
// A component placed in world space whose 2-D content is drawn in a shared
// screen-space layer, the projection plane, at the projected position of the
// billboard and scaled by its distance. The owner sets the projection plane;
// the framework's game object releases it when it goes.
#include "QORComponent.h"

namespace QOR {

class Billboard : public Component {
public:
    static const char* const CLASS_NAME;    // "Billboard"
    static const char* const ANIM_POSITIONZ; // "positionz"

    enum ScalingBehavior : int32_t {
        SCALE_PROJECTED = 0,
        SCALE_SQRT = 1,
        // Projected, with values below 1 halfway towards 1.
        SCALE_HALF_TOWARDS_ONE = 2,
        SCALE_NONE = 3,
    };

    // The screen-space holder of the content; it never takes gestures.
    class BillboardContainer : public Component {
    public:
        Component* IsOn(float, float) override { return nullptr; }
    };

    Billboard(Brask::Ptr<Component> content, ScalingBehavior behaviour);
    ~Billboard() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Refused, with a log line, while there is no projection plane.
    void AddTo(Brask::RefCountedPtr<Component> newParent) override;
    using Component::AddTo;
    void RemoveFromParent() override;
    using Component::RemoveFromParent;
    void SafeRemoveFromParent() override;
    void Add2DComponent(Brask::Ptr<Component> component);

    Brask::AnimInstance* AddAnimationKeyframe(float time, Brask::AnimEaseType easeIn,
                                              Brask::AnimEaseType easeOut) override;
    Brask::AnimInstance* AddAnimationKeyframe(const char* channel, float time, Brask::AnimEaseType easeIn,
                                              Brask::AnimEaseType easeOut, bool force) override;
    Brask::AnimInstance* CreateFloatAnimHelper(const char* channel, float from, float to, float duration,
                                               Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    void BeginAnimation() override;
    void UpdateFromAnimation(Brask::AnimInstance* instance) override;
    // Projects the billboard and places, shows and scales the container.
    bool Update(float dt) override;
    // At work every frame: it follows its camera.
    bool HasFrameWork() const override { return true; }

    BillboardContainer* GetContainer() const { return container.get(); }

    // Receives every billboard's container.
    static Brask::Ptr<Component> _projectionPlane;

    bool flipX = false;
    bool flipY = false;
    bool useParentScale = false;
    float positionZ = 0;
    float animStartZ = 0;
    float animatedZ = 0;
    ScalingBehavior scalingBehavior;

private:
    Brask::Ptr<BillboardContainer> container;
};

} // namespace QOR
