#pragma once
// The node of every visible thing: a rectangle placed in its parent by a
// position, pivot, size, scale, shear and three angles; a place in a tree
// of children it owns; draw and animation layers; a colour multiplied down
// the tree; clipping; hit testing and gesture acceptance; built-in visual
// states; particle effects; and the three value sets of the transactional
// animation (what setters write, what was last committed, what is shown).
//
// Transforms are rebuilt lazily: every stored change bumps a counter of its
// value set, and a matrix is stale when the sum of the counters up the
// parent chain differs from the stamp stored with it.
//
// Positions are in the parent's rectangle space (origin top-left, y down),
// the pivot is a fraction of the size, angles are radians, frame times are
// milliseconds. Main thread only; reference counts are atomic.
#include "BraskAnimTimeline.h"
#include "BraskCamera.h"
#include "BraskGestureAccepter.h"
#include "BraskParticleManager.h"
#include "BraskRect.h"
#include "BraskRefCount.h"
#include "BraskRenderer.h"
#include "BraskSoftLink.h"
#include "BraskString.h"
#include "FastDelegate.h"
#include "IwColour.h"
#include "IwGeomFMat.h"
#include "IwGeomFVec2.h"
#include "IwGeomFVec3.h"
#include "QORComponentLayout.h"
#include "QORVisualStateParams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Brask {
class Player;
}

namespace QOR {

class Component : public Brask::RefCount, public Brask::GestureAccepter, public Brask::IAnimTarget {
public:
    static const char* const CLASS_NAME; // "Component"

    // Channel names of the animation; compared by address, never by text.
    static const char* const ANIM_POSITION_HASH;
    static const char* const ANIM_ANGLE_HASH;
    static const char* const ANIM_ANGLEX_HASH;
    static const char* const ANIM_ANGLEY_HASH;
    static const char* const ANIM_WIDTH_HASH;
    static const char* const ANIM_HEIGHT_HASH;
    static const char* const ANIM_SCALEX_HASH;
    static const char* const ANIM_SCALEY_HASH;
    static const char* const ANIM_SHEARX_HASH;
    static const char* const ANIM_SHEARY_HASH;
    static const char* const ANIM_VISIBLE_HASH;
    static const char* const ANIM_COLOR_HASH;
    static const char* const VISUAL_STATE_ANIM_PULSING_HASH;
    static const char* const VISUAL_STATE_ANIM_FLASHING_HASH;
    // The usual duration of an animation transaction, in seconds.
    static constexpr float ANIM_DURATION = 0.4f;
    // A layer value that means "the parent's".
    static constexpr int LAYER_INHERIT = -999;

    enum Param { X = 0, Y, WIDTH, HEIGHT, ANGLE, ANGLEX, ANGLEY, SCALEX, SCALEY, SHEARX, SHEARY, PARAM_COUNT };

    enum VisualState : uint8_t { Faded = 1, Highlighted = 2, Pulsing = 4, Flashing = 8, Glowing = 16 };

    enum Flag : uint8_t {
        FLAG_VISIBLE = 1,
        FLAG_ALWAYS_IN_LAYOUT = 2,
        FLAG_GESTURES_DISABLED = 4,
        FLAG_REMOVE_REQUESTED = 8,
        FLAG_COMMITTED_VISIBLE = 16,
        FLAG_DRAGGING_OFFSET_DIRTY = 32,
    };

    // One set of the animatable values. The change counter starts at 1 and
    // is 32 bits wide, so no run of changes between two queries can bring a
    // summed stamp back to a stale value; colour changes never count.
    struct AnimatedValues {
        AnimatedValues();
        AnimatedValues(const AnimatedValues&) = default;
        // Copies the floats (one count when any differs bitwise) and the
        // colour.
        AnimatedValues& operator=(const AnimatedValues& other);

        float Get(Param p) const { return params[p]; }
        // Stores and counts only when the value differs.
        bool Set(Param p, float value);
        // The pair at p and p + 1 (x/y, width/height, scales, shears).
        bool Set(Param p, float a, float b);
        bool SetPos(const CIwFVec2& pos) { return Set(X, pos.x, pos.y); }

        float params[PARAM_COUNT];
        uint32_t changeCounter = 1;
        CIwColour color{255, 255, 255, 255};
    };

    // What the draw hands down the tree, by value.
    struct DrawParams {
        Brask::Renderer* renderer = nullptr;
        int32_t depth = 0;
        CIwColour color{255, 255, 255, 255};
        uint8_t highlight = 0;
        int32_t layer = 0;
    };

    // The query of the layered search under a point.
    struct ComponentOn {
        typedef bool (*Predicate)(void* userData, Component* component, float x, float y);
        static bool ComponentPredicateAlways(void*, Component*, float, float) { return true; }

        void* userData = nullptr;
        Predicate traverse = ComponentPredicateAlways;
        Predicate accept = ComponentPredicateAlways;
        Brask::RefCountedPtr<Component> result;
        int32_t bestLayer = -2;
    };

    struct EventAccepterQueryResult {
        Brask::GestureAccepter* accepter = nullptr;
        int32_t layer = -2;
    };

    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // ---- Identity and class ----
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    virtual Brask::String GetMsgName() const { return name; }
    void SetComponentId(Brask::String id) { componentId = std::move(id); }
    const Brask::String& GetComponentId() const { return componentId; }
    // Also the identifier while that is empty.
    void SetName(const Brask::String& value);
    const Brask::String& GetName() const { return name; }
    bool HasName(const Brask::String& value) const { return name == value; }

    // ---- Tree ----
    // The Add forms return the child; an empty reference adds nothing.
    virtual Brask::RefCountedPtr<Component> Add(Brask::RefCountedPtr<Component> child);
    Brask::RefCountedPtr<Component> Add(Brask::RefCountedPtr<Component> child, float x, float y);
    Brask::RefCountedPtr<Component> Add(Brask::RefCountedPtr<Component> child, float x, float y, float angle);
    virtual void AddTo(Brask::RefCountedPtr<Component> newParent);
    void AddTo(Brask::RefCountedPtr<Component> newParent, float x, float y);
    void AddTo(Brask::RefCountedPtr<Component> newParent, float x, float y, float angle);
    Brask::RefCountedPtr<Component> AddAsFirst(Brask::RefCountedPtr<Component> child);
    Brask::RefCountedPtr<Component> AddAsFirst(Brask::RefCountedPtr<Component> child, float x, float y);
    Brask::RefCountedPtr<Component> AddAsFirst(Brask::RefCountedPtr<Component> child, float x, float y, float angle);
    // Behind `sibling`, or at the end when it is not a child.
    Brask::RefCountedPtr<Component> AddAfter(Brask::RefCountedPtr<Component> child,
                                             const Brask::RefCountedPtr<Component>& sibling);
    Brask::RefCountedPtr<Component> AddAfter(Brask::RefCountedPtr<Component> child,
                                             const Brask::RefCountedPtr<Component>& sibling, float x, float y,
                                             float angle);
    // In front of `sibling`, or at the end when it is not a child.
    Brask::RefCountedPtr<Component> AddBefore(Brask::RefCountedPtr<Component> child,
                                              const Brask::RefCountedPtr<Component>& sibling);
    void RemoveChild(Brask::RefCountedPtr<Component> child);
    virtual void RemoveFromParent();
    virtual void RemoveFromParent(Brask::RefCountedPtr<Component> expectedParent);
    // Marks the component; the parent drops it at the end of its next
    // update. The form to use from inside an update or gesture handler.
    virtual void SafeRemoveFromParent();
    void RemoveAllChildren();
    // With `keepPlace` the pivot stays where it is on screen and the scale
    // is corrected for the two parents' world scales.
    void ChangeParent(Brask::RefCountedPtr<Component> newParent, bool keepPlace);
    bool MoveSubcomponentUp(const Brask::RefCountedPtr<Component>& child);
    bool MoveSubcomponentDown(const Brask::RefCountedPtr<Component>& child);
    int GetChildIndex(const Component* child) const;
    // The index is clamped to the list; false only when `child` is absent.
    bool MoveChildToIndex(const Component* child, int index);
    bool HasChild(Brask::RefCountedPtr<Component> child) const;
    bool HasParent(Component* component, bool recursive) const;
    int GetSubcomponentsCount(bool onlyVisible) const;
    Brask::RefCountedPtr<Component> GetChildrenByName(const Brask::String& childName) const;
    // Append to `out`; with `recursive`, depth first, a child before its
    // subtree.
    void GetChildrenByName(const Brask::String& childName, std::vector<Brask::Ptr<Component>>& out,
                           bool recursive) const;
    void GetChildrenByNames(const std::vector<Brask::String>& names, std::vector<Brask::Ptr<Component>>& out,
                            bool recursive) const;
    void GetChildrenByType(const char* const& className, std::vector<Brask::Ptr<Component>>& out,
                           bool recursive) const;
    const std::vector<Brask::RefCountedPtr<Component>>& GetChildren() const { return children; }
    Component* GetParent() const { return parent; }

    // ---- Owner, visibility, checks ----
    void SetOwner(Brask::Player* player);
    // The nearest owner on the component or its ancestors still alive.
    Brask::Player* GetOwner() const;
    template <typename T> T* GetOwner() const { return static_cast<T*>(GetOwner()); }
    virtual void SetVisible(bool visible);
    bool IsVisible() const { return (flags & FLAG_VISIBLE) != 0; }
    void SetChildrenVisible(bool visible);
    bool IsAnyParentUnvisible() const;
    bool ValidateSubTreeIntegrity() const;
    bool ValidateTreeIntegrity() const;
    void PrintDebugPath() const;
    void SetFlag(Flag flag, bool on);
    bool HasFlag(Flag flag) const { return (flags & flag) != 0; }

    // ---- Per-frame update ----
    // The subtree's update (dt in milliseconds); returns Update's result.
    // Every child is updated on every frame, in list order.
    bool UpdateComponent(float dt);
    // Per-frame hook of derived classes; runs on every frame.
    virtual bool Update(float dt);
    // Something changed here: the component and its ancestors no longer
    // rest (IsUpdateIdle). Every setter of the component calls it; a widget
    // calls it when its own per-frame work (a timer, a count-up) starts.
    void MarkForUpdate();
    // The last update found nothing running in the subtree: no animation,
    // camera, particles, pending callback or per-frame work, and nothing
    // changed since. The headless runner merges the frames of a resting
    // tree, and a subtree at work is drawn anew on every frame.
    bool IsUpdateIdle() const { return updateIdle; }
    // The component's own per-frame work is under way (a timer runs, a
    // value counts up): true keeps its subtree from resting. A class whose
    // Update changes something on a frame nothing else marked overrides it.
    virtual bool HasFrameWork() const { return false; }
    virtual void OnAddChild(Brask::RefCountedPtr<Component> child);
    virtual void OnRemoveChild(Brask::RefCountedPtr<Component> child);
    // Invalidates both transforms.
    virtual void OnParentChange();

    // ---- Transform ----
    virtual void SetPosition(float x, float y);
    void SetX(float x) { SetPosition(x, values.Get(Y)); }
    void SetY(float y) { SetPosition(values.Get(X), y); }
    virtual void SetSize(float width, float height);
    void SetWidth(float width) { SetSize(width, values.Get(HEIGHT)); }
    void SetHeight(float height) { SetSize(values.Get(WIDTH), height); }
    void SetPivot(float px, float py);
    void SetScaleXY(float sx, float sy);
    void SetShearXY(float kx, float ky);
    void SetAngle(float angle);
    void SetAngleXY(float anglex, float angley);
    void SetColor(const CIwColour& colour);
    void SetAlpha(uint8_t alpha);
    // A zero size (or zero width or height) changes nothing.
    void SetScaleBySize(float width, float height);
    void SetScaleByMaxSize(float maxWidth, float maxHeight);
    // Fits (or, with `cover`, encloses) the current rectangle at the ratio
    // width / height; a ratio of 0 or less changes nothing.
    void SetSizeByRatio(float ratio, bool cover);
    void SetRelPosition(float rx, float ry);
    void SetRelSize(float rw, float rh);
    void SetRelPosAndSize(float rx, float ry, float rw, float rh);
    void CenterX();
    void CenterY();
    // The visible screen less the insets, in the parent's space.
    void SetPosAndSizeFullscreen(float top, float left, float right, float bottom);
    void SetMinimalRealSize(float minWidthInches, float minHeightInches);
    void SetMaxScaledSize(float maxWidth, float maxHeight);
    void CheckMinimalRealSize();

    float GetX() const { return values.Get(X); }
    float GetY() const { return values.Get(Y); }
    float GetWidth() const { return values.Get(WIDTH); }
    float GetHeight() const { return values.Get(HEIGHT); }
    float GetScaleX() const { return values.Get(SCALEX); }
    float GetScaleY() const { return values.Get(SCALEY); }
    float GetAngle() const { return values.Get(ANGLE); }
    // Target size times target scale (negative with a negative scale).
    float GetScaledWidth() const { return GetWidth() * GetScaleX(); }
    float GetScaledHeight() const { return GetHeight() * GetScaleY(); }
    CIwFVec2 GetPivot() const { return pivot; }
    CIwColour GetColor() const { return values.color; }
    float GetLeft() const;
    float GetRight() const;
    float GetTop() const;
    float GetBottom() const;
    float GetWorldScaleX() const;
    float GetWorldScaleY() const;
    float GetWorldScreenScaleY() const;
    float GetFinalScaledWidth();
    float GetFinalScaledHeight();

    const CIwFMat& GetModelTransform();
    const CIwFMat& GetModelTransformInverse();
    const CIwFMat& GetModelTransformCenter();
    const CIwFMat& GetModelTransformInverseCenter();
    const CIwFMat& GetAnimModelTransform();
    const CIwFMat& GetAnimModelTransformInverse();
    const CIwFMat& GetAnimModelTransformCenter();
    const CIwFMat& GetAnimModelTransformInverseCenter();
    // Brings one family (`anim`: the shown values) up to date now.
    void UpdateTransform(bool anim);
    // Rebuilds one family and stores `stamp`; widgets that lay out their
    // own parts after a rebuild override it and call the base.
    virtual void RebuildTransform(bool anim, uint32_t stamp);

    // Point conversions; the component forms take the other component's
    // pivot point in the world.
    CIwFVec3 GetWorldPos(const CIwFVec3& p);
    CIwFVec2 GetWorldPos2(const CIwFVec2& p);
    CIwFVec3 GetWorldPosCenter(const CIwFVec3& p);
    CIwFVec2 GetWorldPosCenter2(const CIwFVec2& p);
    CIwFVec3 GetWorldPosOfCenter();
    CIwFVec2 GetWorldPosOfCenter2();
    CIwFVec3 GetModelPos(const CIwFVec3& world);
    CIwFVec2 GetModelPos2(const CIwFVec3& world);
    CIwFVec2 GetModelPos2(const CIwFVec2& world);
    CIwFVec3 GetModelPos(const Brask::RefCountedPtr<Component>& other);
    CIwFVec2 GetModelPos2(const Brask::RefCountedPtr<Component>& other);
    CIwFVec3 GetModelPosCenter(const CIwFVec3& world);
    CIwFVec2 GetModelPosCenter2(const CIwFVec3& world);
    CIwFVec2 GetModelPosCenter2(const CIwFVec2& world);
    CIwFVec3 GetModelPosCenter(const Brask::RefCountedPtr<Component>& other);
    CIwFVec2 GetModelPosCenter2(const Brask::RefCountedPtr<Component>& other);
    CIwFVec3 GetAnimWorldPos(const CIwFVec3& p);
    CIwFVec2 GetAnimWorldPos2(const CIwFVec2& p);
    CIwFVec3 GetAnimWorldPosCenter(const CIwFVec3& p);
    CIwFVec2 GetAnimWorldPosCenter2(const CIwFVec2& p);
    CIwFVec3 GetAnimModelPos(const CIwFVec3& world);
    CIwFVec2 GetAnimModelPos2(const CIwFVec3& world);
    CIwFVec2 GetAnimModelPos2(const CIwFVec2& world);
    CIwFVec3 GetAnimModelPos(const Brask::RefCountedPtr<Component>& other);
    CIwFVec2 GetAnimModelPos2(const Brask::RefCountedPtr<Component>& other);
    CIwFVec3 GetAnimModelPosCenter(const CIwFVec3& world);
    CIwFVec2 GetAnimModelPosCenter2(const CIwFVec3& world);
    CIwFVec2 GetAnimModelPosCenter2(const CIwFVec2& world);
    CIwFVec3 GetAnimModelPosCenter(const Brask::RefCountedPtr<Component>& other);
    CIwFVec2 GetAnimModelPosCenter2(const Brask::RefCountedPtr<Component>& other);

    // ---- Layers ----
    // Values are clamped to -1..7; LAYER_INHERIT is kept.
    void SetDrawLayer(int layer);
    void SetAnimLayer(int layer);
    void SetDrawLayerToAll(int layer);
    void SetAnimLayerToAll(int layer);
    void SetLayersToAll(int layer);
    void UpperDrawLayer(int n);
    void LowerDrawLayer(int n);
    void UpperAnimLayer(int n);
    void LowerAnimLayer(int n);
    // The own layer, else `fallback`, else the nearest ancestor's, else 0
    // (draw) or 1 (animation).
    int GetDrawLayer(int fallback) const;
    int GetAnimLayer(int fallback) const;
    // As drawing resolves it: the animation layer while the timeline plays.
    int GetLayer(int fallback) const;

    // ---- Drawing ----
    // A component whose subtree draws exactly what it drew on an earlier
    // frame (nothing marked it changed, and it is entered with the same
    // render state, parameters, view and world transform) submits the
    // record of that output again instead of drawing.
    virtual void DrawStatic(DrawParams params);
    // On by default; off, every subtree draws every frame.
    static void SetDrawCacheEnabled(bool on);
    static bool IsDrawCacheEnabled();
    // Something the draw reads changed here: the records of the component
    // and its ancestors are not used again. Every change mark implies it.
    void MarkDrawChanged();
    virtual void DrawContent(DrawParams params);
    virtual void DrawChildren(DrawParams params);
    // Sets the renderer's state for this component; false when it is not
    // to be drawn (no size, or clipped away entirely).
    bool PrepareRenderState(DrawParams& params);
    CIwColour ApplyComponentColor(CIwColour colour) const;
    // The component's quad with the texture (none: a plain quad), premultiplied,
    // then the highlight and flashing passes. Rotation applies without `uvs`.
    void DrawComponentTexture(Brask::Renderer* renderer, Brask::Texture* texture, CIwColour colour,
                              uint8_t highlight, Brask::RendererUVRotationType rotation,
                              const CIwFVec2* uvs) const;
    void DrawComponentTexture(Brask::Renderer* renderer, Brask::Texture* texture, CIwColour colour,
                              uint8_t highlight) const {
        DrawComponentTexture(renderer, texture, colour, highlight, Brask::UVRotNone, nullptr);
    }
    void DrawComponentTexture(Brask::Renderer* renderer, Brask::Texture* texture, CIwColour colour,
                              uint8_t highlight, const CIwFVec2* uvs) const {
        DrawComponentTexture(renderer, texture, colour, highlight, Brask::UVRotNone, uvs);
    }
    // The rectangle less the insets, as whole surface pixels (x, y, w, h).
    Brask::RectT<int> GetRectInSurfacePixels(float left, float right, float top, float bottom, bool clamp);
    void SetDefaultScissorRect();
    void SetClip(bool enabled, bool followsSize);
    // The camera marks this component whenever it changes, so an idle
    // camera lets the component's subtree rest.
    void SetCamera(Brask::Camera* value);
    // The own camera, an ancestor's, or the running game's default one.
    Brask::Camera* GetCamera() const;
    // Nothing while a saved game loads without animation.
    void AddEffect(Brask::RefCountedPtr<Brask::ParticleEffect> effect);
    Brask::ParticleManager* GetParticleManager();
    void ClearParticleManager() { particleManager = nullptr; }
    void ClearAllDescendantsParticleManagers();

    // ---- Hit testing and gestures ----
    // This component when the screen point lies on it.
    virtual Component* IsOn(float x, float y);
    Component* GetComponentOn(float x, float y);
    void GetComponentOnRespectLayers(float x, float y, ComponentOn& query);
    void GetEventAccepter(float x, float y, const char* eventName, EventAccepterQueryResult& result);
    // `remove` false accepts, true stops accepting.
    virtual void AcceptTap(bool remove);
    virtual void AcceptDoubleTap(bool remove);
    // A component is a part of each of its ancestors.
    bool IsPartOf(const Brask::GestureAccepter* other) const override;
    virtual void AcceptDrag(bool remove);
    virtual void AcceptSwipe(bool remove);
    virtual void AcceptTouch(bool remove);
    virtual void AcceptMouseover(bool remove);
    void SetTouchExtension(float left, float top, float right, float bottom);
    virtual bool IsDraggingCorrelated() const { return false; }
    virtual CIwFVec2 GetDraggingCorelationOffset();
    CIwFVec2 GetDraggingCorelationAttachOffset();

    // ---- Visual states ----
    bool HasVisualState(uint8_t state) const { return (visualStates & state) != 0; }
    // `remove` false switches on, true off.
    void SetVisualState(uint8_t state, bool remove);
    void ApplyVisualState(uint8_t state);
    void ClearVisualState();
    void SetVisualStateOwnAnimationMultiplier(float multiplier);
    void ApplyPulsingAnim();
    void ApplyFlashingAnim();
    void ApplyGlowAnim();
    uint8_t GetVisualStates() const { return visualStates; }
    VisualStateParams& GetVisualStateParams() { return visualStateParams; }
    // Stops accepting gestures and clears the visual states, then resets
    // every child in list order.
    virtual void ResetUIState();

    // ---- Animation transactions ----
    // BeginAnimation, setters, optionally animDelay and the pending
    // callbacks, then CommitAnimation, all within one frame: every value
    // that changed moves from what is shown to its target. While a saved
    // game replays without animation, commits apply at once.
    virtual void BeginAnimation();
    virtual void CommitAnimation(float duration, Brask::AnimEaseType ease);
    // Appends a segment of `time` seconds ending at the targets to every
    // changed channel (or, with `channel`, to that one; with `force`, to
    // unchanged ones too). Returns the named channel's instance, else null.
    virtual Brask::AnimInstance* AddAnimationKeyframe(const char* channel, float time, Brask::AnimEaseType easeIn,
                                                      Brask::AnimEaseType easeOut, bool force);
    virtual Brask::AnimInstance* AddAnimationKeyframe(float time, Brask::AnimEaseType easeIn,
                                                      Brask::AnimEaseType easeOut);
    // Holds every channel (or one) for `time` seconds.
    void AddAnimationDelay(float time);
    void AddAnimationDelay(const char* channel, float time);
    // One channel's segment; the instance that runs it.
    Brask::AnimInstance* AddAnimPosKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimColorKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimRotKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimRotXKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimRotYKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimWidthKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimHeightKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimVisibleKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimScaleXKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimScaleYKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimShearXKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    Brask::AnimInstance* AddAnimShearYKeyframe(float time, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);

    // ---- Callbacks on running instances ----
    // The instance with the longest animation (the earliest on a tie), or
    // null.
    Brask::AnimInstance* GetLongestAnim() const;
    // Each sets the callback of the named channel's instance (null: the
    // longest one) and returns it, or null when there is none.
    Brask::AnimInstance* SetAnimationStartedCallback(const fastdelegate::FastDelegate0<void>& callback,
                                                     const char* channel);
    Brask::AnimInstance* SetAnimationStartedCallback(const std::function<void()>& callback, const char* channel);
    Brask::AnimInstance* SetAnimationStoppedCallback(const fastdelegate::FastDelegate0<void>& callback,
                                                     const char* channel);
    Brask::AnimInstance* SetAnimationStoppedCallback(const std::function<void()>& callback, const char* channel);
    Brask::AnimInstance* SetAnimationLoopedCallback(const fastdelegate::FastDelegate0<void>& callback,
                                                    const char* channel);
    // Leaves the parent when the longest animation stops (at once when
    // nothing runs).
    void SetAnimationAutoRemoveCallback();

    // ---- Animated values ahead of time ----
    // A channel's value `time` seconds into its animation (with `relative`,
    // after its current time); `defaultValue` when it has no instance.
    template <typename Value>
    Value GetAnimatedValueInTime(float time, const char* channel, Value defaultValue, bool relative);
    float GetAnimatedRotInTime(float time, bool relative);
    float GetAnimatedRotXInTime(float time, bool relative);
    float GetAnimatedRotYInTime(float time, bool relative);
    float GetAnimatedScaleXInTime(float time, bool relative);
    float GetAnimatedScaleYInTime(float time, bool relative);
    float GetAnimatedShearXInTime(float time, bool relative);
    float GetAnimatedShearYInTime(float time, bool relative);
    float GetAnimatedWidthInTime(float time, bool relative);
    float GetAnimatedHeightInTime(float time, bool relative);
    // The default is the world position of the pivot.
    CIwFVec2 GetAnimatedPosInTime(float time, bool relative);
    CIwColour GetAnimatedColorInTime(float time, bool relative);
    bool GetAnimatedVisibleInTime(float time, bool relative);

    // ---- Running instances ----
    // Null channel: every channel. Returns the named channel's instance.
    Brask::AnimInstance* SetAnimInterpolation(Brask::Anim::eAnimInterpolation mode, const char* channel);
    // 0 repeats without end.
    void SetAnimationRepeatCount(const char* channel, int count);
    // Null channel: every instance; no callback is called.
    void RemoveAnimation(const char* channel);
    // What is shown becomes the component's state.
    void ApplyAnimationValues();

    // ---- Animation (per-frame part) ----
    // Applies every change made outside a transaction at once.
    virtual void WarpAnimation();
    // Receives a running animation's current value.
    void UpdateFromAnimation(Brask::AnimInstance* instance) override;
    // Moves the pending callbacks into the instance.
    void addCallbacksIntoAnimation(Brask::AnimInstance* instance);
    // Removes this component's animations from its timeline.
    virtual void clearAnimations();
    Brask::AnimTimeline* GetAnimTimeline() const { return animTimeline.get(); }
    // The timeline exists and plays: the shown values and the animation
    // layer are in use.
    bool IsAnimating() const;
    // The running event session replays its log without animation: effects
    // are not added and transactions apply at once.
    static bool IsLoadingWithoutAnimation();

    // ---- Layout record ----
    // The record of the box layout, made on first use.
    ComponentLayout* GetLayout();
    // Null until GetLayout made it.
    ComponentLayout* FindLayout() const { return layout.get(); }

    // ---- Fields (read and set directly by widgets and the loader) ----
    bool clipEnabled = false;
    bool clipFollowsSize = false;
    Brask::RectT<float> clipRect;
    VisualStateParams visualStateParams;
    Brask::RefCountedPtr<Brask::AnimTimeline> flashingTimeline;
    Brask::RefCountedPtr<Brask::AnimTimeline> pulsingTimeline;
    fastdelegate::FastDelegate0<void> animStartedCallback;
    fastdelegate::FastDelegate0<void> animStoppedCallback;
    fastdelegate::FastDelegate0<void> animLoopedCallback;
    float minRealWidth = -1, minRealHeight = -1;
    CIwFVec2 realScale{1, 1};
    float maxScaledWidth = -1, maxScaledHeight = -1;
    AnimatedValues values;
    AnimatedValues committedValues;
    AnimatedValues animValues;
    CIwFVec2 pivot{0, 0};
    int32_t drawLayer = LAYER_INHERIT;
    int32_t animLayer = LAYER_INHERIT;
    float touchExtension[4] = {0, 0, 0, 0}; // left, top, right, bottom
    CIwFVec2 draggingCorrelation{1, 1};
    CIwFVec2 draggingOffset{0, 0};
    float draggingAttachFactor = 0.2f;
    Brask::RefCountedPtr<Brask::ParticleManager> particleManager;
    Brask::RefCountedPtr<Brask::Camera> camera;
    float animDelay = 0;
    Brask::RefCountedPtr<Brask::AnimTimeline> animTimeline;
    Brask::SoftLinkPtr<Component> animParentLink;
    Brask::RefCountedPtr<ComponentLayout> layout;

protected:
    // The committed position follows a change of parent: through the old
    // parent's children space to the world and into the new parent's; the
    // shown position takes it.
    void ReparentCommittedPosition();
    // The world place of the committed position (by the remembered parent).
    CIwFVec2 CommittedWorldPos();
    // Plays `anim` on the channel with the pending delay and callbacks;
    // with `replace`, the channel's earlier instance is removed after.
    Brask::AnimInstance* StartChannel(const char* channel, Brask::Anim* anim, bool replace);
    // One channel's keyframe segment by its index in the channel table.
    Brask::AnimInstance* AddChannelKeyframe(int channel, float time, Brask::AnimEaseType easeIn,
                                            Brask::AnimEaseType easeOut);

    struct TransformFamily {
        uint32_t stamp = 0;
        CIwFMat model, modelInverse, center, centerInverse;
    };
    TransformFamily& Family(bool anim) { return anim ? animTransform : transform; }
    uint32_t CurrentStamp(bool anim) const;
    const TransformFamily& FreshFamily(bool anim);
    // The world position of the pivot point by the family.
    CIwFVec3 WorldPivot(bool anim) { return FreshFamily(anim).model.t; }
    Brask::AnimTimeline* EnsureAnimTimeline();
    void SetCornerQuad(float width, float height);
    // The visual-state overlay alpha of the flashing animation now.
    bool FlashingAlpha(uint8_t& alpha) const;
    // The additive highlight and flashing passes over a quad just drawn in
    // `colour`; the render state's colour and blend mode are kept.
    void DrawOverlayPasses(Brask::Renderer* renderer, const CIwFVec3* corners, const CIwFVec2* uvs,
                           CIwColour colour, uint8_t highlight) const;
    // Whether what the component itself draws follows only from what marks
    // it changed and from what the record checks on entry. True for a
    // plain component without visual states, particles, camera or clip.
    virtual bool DrawIsRepeatable() const;
    // The checks on the component's own state that DrawIsRepeatable makes.
    bool DrawStateRepeatable() const;
    // Glow quad behind the content.
    void DrawGlow(Brask::Renderer* renderer);
    // Pulsing and flashing share one way of starting and winding down.
    void ApplyLoopAnim(uint8_t state, Brask::RefCountedPtr<Brask::AnimTimeline>& timeline, const char* channel,
                       float duration, Brask::AnimEaseType ease, float low, float high, float startFraction);

    std::vector<Brask::RefCountedPtr<Component>> children;
    Component* parent = nullptr; // not owned
    Brask::SoftLinkPtr<Brask::Player> owner;
    Brask::String componentId;
    Brask::String name;
    uint8_t flags = FLAG_VISIBLE | FLAG_COMMITTED_VISIBLE | FLAG_DRAGGING_OFFSET_DIRTY;
    uint8_t visualStates = 0;
    TransformFamily transform;
    TransformFamily animTransform;
    CIwFVec3 cornerQuad[4];

private:
    // The clip rectangle in the pixels of the view the renderer draws into.
    Brask::RectT<int> ClipRectInView(const Brask::RenderState& state, const int* viewport) const;
    // Whether anything of the component itself needs the next frame.
    bool HasPendingUpdate() const;
    bool ChildrenIdle() const;

    // The rest marks: nothing in the subtree is at work (an idle component's
    // children are all idle), and a change arrived since the component's
    // update began.
    bool updateIdle = false;
    bool changedSinceUpdate = true;

    // The subtree's last draw output and what it was drawn from.
    struct DrawCache {
        Brask::Renderer::DrawRecord record;
        Brask::RenderState entryState;
        DrawParams params;
        int viewport[4] = {0, 0, 0, 0};
        uint32_t stamp = 0;
        bool valid = false; // the record repeats the last draw from this entry
        // Runs of unchanged children recorded while the component itself
        // draws live, by first child.
        struct ChildRun {
            Brask::Renderer::DrawRecord record;
            std::vector<const Component*> members;
            Brask::RenderState entryState;
            DrawParams params;
            int viewport[4] = {0, 0, 0, 0};
            uint32_t stamp = 0;
            size_t first = 0;
            bool valid = false;  // the record repeats the run's last draw
            bool failed = false; // recording it failed with this key
        };
        std::vector<ChildRun> runs;
    };
    using ChildRun = DrawCache::ChildRun;
    std::unique_ptr<DrawCache> drawCache;
    // Changed since its last draw (or never drawn), and the epoch of the
    // walk that marked it (see MarkDrawChanged).
    bool drawChanged = true;
    bool recordingSubtree = false; // its draw is being recorded whole
    uint64_t markEpoch = 0;
    bool CanRepeatDraw(const DrawParams& params) const;
    // Drawn unchanged since its last draw, by a draw a record repeats.
    bool SteadyDraw() const;
    void DrawChild(size_t index, const DrawParams& params);
    void DrawChildRuns(const DrawParams& params);
    // Marks met by later walks no longer vouch for their ancestors.
    static void ForgetMarkWalks();

    Brask::RefCountedPtr<Component> InsertChild(Brask::RefCountedPtr<Component> child, size_t index);
    template <typename Match>
    void CollectChildren(std::vector<Brask::Ptr<Component>>& out, bool recursive, const Match& match) const;
    void ShiftLayer(bool anim, int n);
    int InheritedLayer(int32_t Component::*layer, int fallback, int none) const;
};

} // namespace QOR
