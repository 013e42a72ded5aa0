#pragma once
// The framework's scene: a root area spanning the virtual screen that holds
// the scene's components, the routing of gestures to buttons, widgets and
// the event session's current state, dragging components with the finger,
// and the scene's connection to the user-interface manager.
#include "BraskBaseScene.h"
#include "IwGeomFVec2.h"
#include "QORArea.h"
#include "QORUIListener.h"

namespace QOR {

class Scene : public Brask::BaseScene, public UIListener {
public:
    static const char* const CLASS_NAME; // "Scene"

    Scene() = default;
    ~Scene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool update(float dt) override;
    void draw(DrawParams params) override;
    // Derived scenes call it first, then build into the root area.
    void loadResources() override;
    void releaseResources() override;
    // Also while the event session replays its log.
    bool IsInputPaused() const override;
    void ResetUIState() override;
    Brask::GestureAccepter* GetGestureAccepter(float x, float y, const char* eventName) override;
    // Buttons, widgets, then the current state; true when consumed.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    void ProcessUncaughtGesture(float x, float y, const char* eventName) override;
    // Sizes the root area to the screen and, when its size changed, lays
    // the scene out again.
    void OnScreenSizeChanged(const Brask::VirtualScreen& screen) override;
    // Places the scene's parts for the root area's present size and the
    // game's present interface scale, keeping what they hold and show. It
    // runs whenever the screen's shape or the interface scale changes; a
    // scene places its parts through it (or the helpers it shares with it)
    // when made too, so it is laid out the same either way.
    virtual void LayOut() {}

    virtual void RecordDrag(Brask::Ptr<Component> component, float x, float y);
    // A second start during a drag keeps the first component.
    virtual void StartDrag(Brask::Ptr<Component> component, float x, float y);
    virtual void Drag(float x, float y);
    // With a target the component becomes its child where it lies now.
    virtual void EndDrag(Brask::Ptr<Component> target);
    virtual float GetScaleFactor();
    Brask::RefCount* ReinterpretUIListenerAsRefCount() override { return this; }
    Brask::RemoveSoftLinks* ReinterpretUIListenerAsRemoveSoftLinks() override { return this; }
    virtual void SetupAreaTransform(const Brask::VirtualScreen& screen);

    void SetDraggedPartPosition(float x, float y, bool correlated);
    void CalcDistConstant(float x, float y);

    Area* GetRootArea() const { return rootArea.get(); }
    Component* GetDraggedComponent() const { return draggedComponent.get(); }
    bool IsDragging() const { return dragging; }

    Brask::Ptr<Area> rootArea;
    Brask::Ptr<Component> draggedComponent;
    Brask::Ptr<Component> dragParent;
    CIwFVec2 dragStartPosition{0, 0};
    CIwFVec2 grabOffset{0, 0};
    bool dragging = false;
    bool correlatedDragging = false;
    CIwFVec2 lastFingerPosition{0, 0};
    CIwFVec2 fingerTravel{0, 0};
    float correlationDistance = 100;
    float correlationProgress = 0;

private:
    // The state step of the routing (steps 4 to 7).
    bool RouteToState(Component* component, const Brask::GestureEvent* event);
};

} // namespace QOR
