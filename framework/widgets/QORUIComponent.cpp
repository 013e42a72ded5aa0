/*
 * Implements the behaviour widgets share: the enabled state, the listener lists, and the dealings
 * with the UI manager over focus, tab order and hot keys. A change of state goes through
 * SetEnabledState, which adjusts the tab registration, hands the state to the children and ends in
 * the virtual UpdateUIState, where a subclass shows it. Events go out through InvokeListeners with
 * this widget as the sender. The manager is looked up at each use, and the steps that need it are
 * skipped when there is none.
 */
#include "QORUIComponent.h"

#include "QORUIManager.h"

#include <algorithm>

namespace QOR {

const char* const UIComponent::CLASS_NAME = "UIComponent";

UIComponent::UIComponent() : Area(BgNone) {}
UIComponent::UIComponent(Brask::Texture* texture) : Area(texture, BgImage) {}
UIComponent::UIComponent(const char* image) : Area(image, BgImage) {}
UIComponent::UIComponent(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : Area(r, g, b, a) {}

UIComponent::~UIComponent() {
    if (UIManager* manager = UIManager::GetInstance()) {
        manager->ClearFocused(this, true);
        manager->RemoveUICompomentHotkeys(this, false);
        manager->ForgetWidget(this);
    }
}

// Names are compared by address, so className has to be a class's own CLASS_NAME constant; equal
// text from elsewhere need not match.
bool UIComponent::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void UIComponent::ResetUIState() {
    Area::ResetUIState();
    enabled = false;
    UpdateUIState();
}

bool UIComponent::ProcessGesture(const Brask::GestureEvent* event) {
    return ProcessGesture(static_cast<Brask::GestureAccepter*>(this), event);
}

bool UIComponent::ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent*) { return false; }

void UIComponent::Init() {
    enabled = false;
    keyboardInput = false;
}

void UIComponent::Enable() { SetEnabledState(true); }
void UIComponent::Disable() { SetEnabledState(false); }

void UIComponent::SetEnabledState(bool state) {
    enabled = state;
    // Disabling leaves tabScene set, so enabling again puts the widget back into the same scene's
    // tab list.
    if (IsFocusable() && tabScene) {
        if (UIManager* manager = UIManager::GetInstance()) {
            if (state)
                manager->RegisterForTab(this, tabScene);
            else
                manager->UnregisterTab(this, tabScene);
        }
    }
    SetStateToChildren(state);
    UpdateUIState();
}

void UIComponent::ApplyStateToChild(Component* child, bool state) {
    if (!child)
        return;
    if (child->Is(CLASS_NAME)) {
        // Keeps the child alive while its state handler runs, even if the handler takes it out of
        // its parent.
        Brask::Ptr<Component> hold(child);
        static_cast<UIComponent*>(child)->SetEnabledState(state);
    } else {
        child->SetFlag(FLAG_GESTURES_DISABLED, !state);
    }
}

void UIComponent::SetStateToChildren(bool state) {
    // A copy: a widget's state handler may change the child list.
    const std::vector<Brask::RefCountedPtr<Component>> copy = children;
    for (const Brask::RefCountedPtr<Component>& child : copy)
        ApplyStateToChild(child.get(), state);
}

void UIComponent::RegisterListener(const char* eventName, UIListener* listener) {
    std::vector<UIListenerBox>& list = listeners[eventName];
    UIListenerBox box(listener);
    // A listener registered twice for one event is stored once, and so is called once per event.
    if (std::find(list.begin(), list.end(), box) == list.end())
        list.push_back(box);
}

bool UIComponent::RemoveListener(const char* eventName, UIListener* listener) {
    std::vector<UIListenerBox>& list = listeners[eventName];
    auto it = std::find(list.begin(), list.end(), UIListenerBox(listener));
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

bool UIComponent::InvokeListeners(const char* eventName, const Brask::GestureEvent* event) {
    // Uses find() and not [], so an event without listeners adds no empty entry to the map.
    auto found = listeners.find(eventName);
    if (found == listeners.end())
        return false;
    // The walk runs over a copy: listeners may register or remove others.
    const std::vector<UIListenerBox> copy = found->second;
    bool handled = false;
    for (const UIListenerBox& box : copy)
        if (box.ProcessGesture(static_cast<Brask::GestureAccepter*>(this), event))
            handled = true;
    return handled;
}

bool UIComponent::SetFocus(bool focus) {
    if (focus == IsFocused())
        return true;
    UIManager* manager = UIManager::GetInstance();
    if (!manager)
        return false;
    return focus ? manager->SetFocused(this) : manager->ClearFocused(this, false);
}

bool UIComponent::IsFocused() const {
    UIManager* manager = UIManager::GetInstance();
    return manager && manager->HasFocus(this);
}

void UIComponent::OnFocusChange() {
    const bool focused = IsFocused();
    if (UIManager* manager = UIManager::GetInstance()) {
        if (focused)
            manager->RegisterUIComponentHotkeys(this, focusHotkeys);
        else
            manager->RemoveUICompomentHotkeys(this, true);
    }
    // The event object is a member reused for each change, so a listener that needs the value
    // later has to copy it.
    focusEvent.focused = focused;
    InvokeListeners(UIOnFocusEvent::CLASS_NAME, &focusEvent);
}

void UIComponent::RegisterForTabbing(Scene* scene, int position) {
    if (!IsFocusable())
        return;
    tabScene = scene;
    tabPosition = position;
    // While the widget is disabled, the scene and position are just remembered;
    // SetEnabledState(true) makes the registration later.
    if (enabled)
        if (UIManager* manager = UIManager::GetInstance())
            manager->RegisterForTab(this, scene);
}

void UIComponent::UnregisterForTabbing(Scene* scene) {
    // With tabScene cleared, a later Enable() does not register the widget again.
    tabScene = nullptr;
    tabPosition = -1;
    if (UIManager* manager = UIManager::GetInstance())
        manager->UnregisterTab(this, scene);
}

void UIComponent::RegisterGenericHotkeys() {
    if (genericHotkeys.empty())
        return;
    if (UIManager* manager = UIManager::GetInstance())
        manager->RegisterUIComponentHotkeys(this, genericHotkeys);
}

} // namespace QOR
