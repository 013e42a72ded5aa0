/*
 * Owns the root area that covers the virtual screen and passes updates, drawing, resizes and
 * gestures on to the components below it. The root area is created in loadResources, so methods
 * that need it return early while it is null. A gesture first looks for an accepter in the tree;
 * ProcessGesture then offers it to a button, a widget or the event session's current state. A drag
 * runs through RecordDrag or StartDrag, then Drag, then EndDrag, which share the dragged component
 * and the offset at which the finger holds it.
 */
#include "QORScene.h"

#include "BraskBaseEventManager.h"
#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskNetClient.h"
#include "BraskVirtualScreen.h"
#include "QORButton.h"
#include "QOREventSession.h"
#include "QORGame.h"
#include "QORState.h"
#include "QORUIComponent.h"
#include "QORUIManager.h"
#include "QORUIWindow.h"

#include <cmath>

namespace QOR {

const char* const Scene::CLASS_NAME = "Scene";

namespace {

// The framework's windows anywhere in the tree, outermost first.
void FitWindowsToScreen(Component& component) {
    // A window is fitted before its children are visited, so a nested window fits itself to a
    // parent that already has its new size.
    if (component.Is(UIWindow::CLASS_NAME))
        static_cast<UIWindow&>(component).FitToParent();
    // The list is copied, so the walk does not depend on the component's own list staying
    // unchanged while children are fitted.
    const auto children = component.GetChildren();
    for (const auto& child : children)
        if (child)
            FitWindowsToScreen(*child);
}

void ClearFocus() {
    if (UIManager* manager = UIManager::GetInstance())
        manager->ClearFocused(nullptr, false);
}

} // namespace

// The drag references are dropped before the root area, so the tree is the last thing this body
// lets go of.
Scene::~Scene() {
    dragParent = nullptr;
    draggedComponent = nullptr;
    rootArea = nullptr;
}

// This compares addresses, not letters: callers pass the CLASS_NAME constant itself, since another
// string with the same text need not match here.
bool Scene::Is(const char* className) const { return className == CLASS_NAME || BaseScene::Is(className); }

bool Scene::update(float dt) {
    BaseScene::update(dt);
    if (rootArea)
        rootArea->UpdateComponent(dt);
    return true;
}

// A hidden root area skips the whole tree. The scene's position is cut to a whole number to become
// the depth, so 2.7 draws at depth 2.
void Scene::draw(DrawParams params) {
    if (!rootArea || !rootArea->IsVisible())
        return;
    Component::DrawParams drawParams;
    drawParams.renderer = params.renderer;
    drawParams.depth = int32_t(params.position);
    drawParams.color = CIwColour(255, 255, 255, 255);
    drawParams.highlight = 0;
    drawParams.layer = 0;
    rootArea->DrawStatic(drawParams);
}

// The root area is made and sized before the session starts, so whatever the new session builds
// finds it in place. A scene loaded while another one is current starts no session. With no
// virtual screen yet, the area keeps its constructed size until OnScreenSizeChanged supplies one.
void Scene::loadResources() {
    BaseScene::loadResources();
    rootArea = new Area(Area::BgNone);
    Brask::BaseGame* running = Brask::GetGame();
    if (running && running->GetVirtualScreen())
        SetupAreaTransform(*running->GetVirtualScreen());
    if (running && running->getCurrentScene().get() == this)
        if (Game* qorGame = GetQORGame())
            qorGame->ActiveNewSession();
}

// The root area is not dropped here: it lives until the destructor runs or another loadResources
// replaces it.
void Scene::releaseResources() {
    BaseScene::releaseResources();
    if (UIManager* manager = UIManager::GetInstance())
        manager->ResetUIState(this);
}

bool Scene::IsInputPaused() const {
    Brask::Ptr<EventSession> session = GetEventSession();
    if (session && session->IsLoading())
        return true;
    return BaseScene::IsInputPaused();
}

void Scene::ResetUIState() {
    if (rootArea)
        rootArea->ResetUIState();
    if (UIManager* manager = UIManager::GetInstance())
        manager->ResetUIState(this);
}

void Scene::OnScreenSizeChanged(const Brask::VirtualScreen& screen) {
    if (!rootArea)
        return;
    // The old size is read before SetupAreaTransform overwrites it. Sizes are whole numbers, so a
    // canvas going from 1024.2 to 1024.8 wide counts as unchanged and costs no new layout.
    const float width = rootArea->GetWidth(), height = rootArea->GetHeight();
    SetupAreaTransform(screen);
    if (rootArea->GetWidth() == width && rootArea->GetHeight() == height)
        return;
    // The layout goes first because windows take their size from their parents, which LayOut may
    // have moved or resized.
    LayOut();
    FitWindowsToScreen(*rootArea);
    // A paused scene (one under an overlay) is not updated: its new layout
    // is taken now, or it would show in the old one until it resumes.
    if (IsUpdatePaused())
        rootArea->UpdateComponent(0);
}

void Scene::SetupAreaTransform(const Brask::VirtualScreen& screen) {
    if (!rootArea)
        return;
    rootArea->SetPosition(0, 0);
    rootArea->SetSize(std::trunc(screen.canvasWidth), std::trunc(screen.canvasHeight));
}

Brask::GestureAccepter* Scene::GetGestureAccepter(float x, float y, const char* eventName) {
    if (!rootArea)
        return nullptr;
    Component::EventAccepterQueryResult result;
    rootArea->GetEventAccepter(x, y, eventName, result);
    return result.accepter;
}

// Returning true means the gesture was consumed. The casts below rest on the Is checks before
// them, so a new branch needs its own check.
bool Scene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!accepter || !event || !accepter->Is(Component::CLASS_NAME))
        return false;
    Component* component = static_cast<Component*>(accepter);
    if (component->Is(Button::CLASS_NAME)) {
        Button* button = static_cast<Button*>(component);
        // An enabled button's answer to a tap or touch is final: even false does not pass on to
        // the state, and the focus is left alone. A disabled button, or another kind of gesture,
        // falls through to the steps below.
        if (button->IsEnabled()) {
            if (event->Is(Brask::TapGestureEvent_ClassName)) {
                auto* tap = static_cast<const Brask::TapGestureEvent*>(event);
                return button->onTap(tap->x, tap->y);
            }
            if (event->Is(Brask::TouchGestureEvent_ClassName)) {
                auto* touch = static_cast<const Brask::TouchGestureEvent*>(event);
                if (event->Is(Brask::TouchStartGestureEvent_ClassName))
                    return button->onTouchStart(touch->id, touch->x, touch->y);
                if (event->Is(Brask::TouchMoveGestureEvent_ClassName))
                    return button->onTouchMove(touch->id, touch->x, touch->y);
                if (event->Is(Brask::TouchEndGestureEvent_ClassName))
                    return button->onTouchEnd(touch->id, touch->x, touch->y);
            }
        }
    }
    // A UIEvent skips both the widget step and the clearing of focus and goes straight to the
    // state.
    if (!event->Is(UIEvent::CLASS_NAME)) {
        const bool mouseover = event->Is(Brask::MouseoverGestureEvent_ClassName);
        if (component->Is(UIComponent::CLASS_NAME)) {
            UIComponent* widget = static_cast<UIComponent*>(component);
            // Acting on anything but the focused widget takes the focus away before the gesture is
            // handled. Mere mouse movement does not, or typing would end as soon as the pointer
            // strayed.
            if (!mouseover && !widget->IsFocused())
                ClearFocus();
            return widget->ProcessGesture(event);
        }
        if (!mouseover)
            ClearFocus();
    }
    return RouteToState(component, event);
}

bool Scene::RouteToState(Component* component, const Brask::GestureEvent* event) {
    Brask::Ptr<EventSession> session = GetEventSession();
    if (!session)
        return false;
    Brask::Ptr<State> state = session->GetCurrentState();
    if (!state)
        return false;
    // Such a state gets no gesture while the network client still waits for an event to return.
    // Events queued in the session hold gestures back too, but just for an interactive state and
    // while animated loading is not allowed.
    if (state->gesturesWaitForEvents) {
        Brask::BaseGame* running = Brask::GetGame();
        Brask::NetClient* client = running ? running->GetNetClient() : nullptr;
        if (client && client->IsSomeEventNotReturned())
            return false;
        Brask::BaseEventManager* events = session->GetEventManager();
        if (events && events->GetEventsCount() > 0 && state->IsInteractive() && !session->IsAnimLoadingAllowed())
            return false;
    }
    Brask::Ptr<Component> target(component);
    // The special handler has first refusal; ProcessEvent runs when it returns false.
    if (state->ProcessSpecialEvent(target, event))
        return true;
    return state->ProcessEvent(target, event);
}

// A tap or drag start that no component took removes the focus. Other gestures leave it. The names
// are compared by address, as in Is.
void Scene::ProcessUncaughtGesture(float, float, const char* eventName) {
    UIManager* manager = UIManager::GetInstance();
    if (!manager || !manager->GetFocused())
        return;
    if (eventName == Brask::TapGestureEvent_ClassName || eventName == Brask::DragStartGestureEvent_ClassName)
        manager->ClearFocused(nullptr, false);
}

// A null component clears the dragged one and leaves the other drag fields as they were.
void Scene::RecordDrag(Brask::Ptr<Component> component, float x, float y) {
    draggedComponent = component;
    if (!component)
        return;
    // The grab offset is measured from the animated position, where the component appears: grabbed
    // at (110, 70) while shown at (100, 50), it is held at (10, 20).
    const CIwFVec2 anim = component->GetAnimWorldPos2(CIwFVec2(0, 0));
    grabOffset = CIwFVec2(x - anim.x, y - anim.y);
    dragParent = component->GetParent();
    dragStartPosition = component->GetWorldPos2(CIwFVec2(0, 0));
    correlationProgress = 0;
    fingerTravel = CIwFVec2(0, 0);
    // (0, 0) marks that no move has been measured yet; CalcDistConstant tests for it.
    lastFingerPosition = CIwFVec2(0, 0);
}

// A component already stored by RecordDrag keeps its grab offset and start position, so recording
// may come earlier than the drag itself.
void Scene::StartDrag(Brask::Ptr<Component> component, float x, float y) {
    if (!rootArea)
        return;
    if (!draggedComponent)
        RecordDrag(component, x, y);
    dragging = true;
}

void Scene::Drag(float x, float y) {
    if (draggedComponent)
        SetDraggedPartPosition(x, y, draggedComponent->IsDraggingCorrelated());
}

// Sums the length of the finger's path, not its distance from the start: 30 units right and 20
// back make 50, which is a progress of 0.5 at the default distance of 100. The first move is
// measured from the grab point, later ones from the previous position. correlationDistance must
// not be 0, as it is the divisor.
void Scene::CalcDistConstant(float x, float y) {
    if (lastFingerPosition.x == 0 && lastFingerPosition.y == 0) {
        fingerTravel.x = std::fabs(std::trunc(dragStartPosition.x + grabOffset.x - x));
        fingerTravel.y = std::fabs(std::trunc(dragStartPosition.y + grabOffset.y - y));
    } else {
        fingerTravel.x += std::fabs(std::trunc(lastFingerPosition.x - x));
        fingerTravel.y += std::fabs(std::trunc(lastFingerPosition.y - y));
    }
    lastFingerPosition = CIwFVec2(x, y);
    correlationProgress = std::min(1.0f, (fingerTravel.x + fingerTravel.y) / correlationDistance);
}

void Scene::SetDraggedPartPosition(float x, float y, bool correlated) {
    if (!draggedComponent)
        return;
    CIwFVec2 offset = grabOffset;
    if (correlatedDragging && correlated) {
        // Once progress reaches 1 it is no longer computed, so moving back does not undo it.
        if (correlationProgress < 1)
            CalcDistConstant(x, y);
        const Game* qorGame = GetQORGame();
        const float scale = qorGame ? qorGame->dragOffsetScale : 1.0f;
        CIwFVec2 correlation = draggedComponent->GetDraggingCorelationOffset();
        correlation = CIwFVec2(correlation.x * scale, correlation.y * scale);
        // The hold point slides from where the finger grabbed to the component's own scaled
        // offset, which avoids a jump. With a grab offset of 10, a correlation of 30 and progress
        // 0.5, it is 20.
        offset = CIwFVec2(grabOffset.x + (correlation.x - grabOffset.x) * correlationProgress,
                          grabOffset.y + (correlation.y - grabOffset.y) * correlationProgress);
    }
    Component* parent = draggedComponent->GetParent();
    if (!parent)
        return;
    // SetPosition works in the parent's space, so the screen point is converted through the
    // parent; without a parent the component stays put.
    const CIwFVec2 place = parent->GetAnimModelPosCenter2(CIwFVec2(x - offset.x, y - offset.y));
    draggedComponent->SetPosition(place.x, place.y);
}

void Scene::EndDrag(Brask::Ptr<Component> target) {
    if (!draggedComponent)
        return;
    if (target) {
        // The place is worked out before Add, because changing the parent changes what the
        // component's world position is computed from.
        const CIwFVec3 place = target->GetModelPos(draggedComponent->GetWorldPos(CIwFVec3(0, 0, 0)));
        target->Add(draggedComponent, place.x, place.y);
    }
    draggedComponent = nullptr;
    dragParent = nullptr;
    dragging = false;
}

float Scene::GetScaleFactor() {
    // Before loadResources there is no root area to read, and a root of
    // width 0 would divide by zero: both give the base factor.
    if (!rootArea || rootArea->GetWidth() == 0)
        return 0.6f;
    // An area of 1000 by 500 gives 0.6 + 0.8 * 0.5 = 1.0 and a square one gives 1.4.
    return 0.6f + 0.8f * (rootArea->GetHeight() / rootArea->GetWidth());
}

} // namespace QOR
