/*
 * Keeps the single focused widget and routes keys and the on-screen keyboard's height around it.
 * Focus moves through SetFocused and ClearFocused, which also keep the keyboard listener list in
 * step and undo any camera shift. A pressed key first tries the Tab walk over the scene's sorted
 * list, then the keyboard listeners in order of registration. When the keyboard covers the focused
 * widget, the whole root component slides up, and cameraShift remembers by how much.
 */
#include "QORUIManager.h"

#include "BraskBaseGame.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORScene.h"
#include "QORUIComponent.h"

#include <algorithm>

namespace QOR {

namespace {

constexpr int kTabKey = 2;
// Added to the reported keyboard height, so a lifted widget ends 20 units above the keyboard.
constexpr float kKeyboardGap = 20.0f;

Component* RootOf(Component* component) {
    while (component->GetParent())
        component = component->GetParent();
    return component;
}

// Removing one occurrence is enough, because both registration methods refuse duplicates.
template <typename T> bool EraseFirst(std::vector<T*>& list, T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

void UIManager::Update(float) {
    // A hidden widget, or one under a hidden parent, loses the focus at the next update and is
    // told so.
    if (focused && (!focused->IsVisible() || focused->IsAnyParentUnvisible()))
        ClearFocused(nullptr, false);
}

bool UIManager::HasFocus(const UIComponent* widget) const {
    if (!focused || !widget)
        return false;
    // A widget inside the focused one counts as having the focus too.
    return widget == focused || widget->HasParent(focused, true);
}

bool UIManager::SetFocused(UIComponent* widget) {
    if (!widget || !widget->IsEnabled())
        return false;
    // Also runs when the widget already holds the focus: it is then told of the loss and of the
    // gain.
    ClearFocused(focused, false);
    // Set before the callbacks, so that HasFocus already answers true inside them.
    focused = widget;
    widget->OnFocusChange();
    widget->UpdateUIState();
    if (widget->IsKeyboardInput())
        RegisterKeyboardListener(widget);
    return true;
}

// A null widget means whichever one is focused; any other widget than the focused one changes
// nothing. Silent skips only the two callbacks, while the listener entry and the camera are still
// reset.
bool UIManager::ClearFocused(UIComponent* widget, bool silent) {
    if (!focused || (widget && widget != focused))
        return false;
    UIComponent* old = focused;
    if (old->IsKeyboardInput())
        RemoveKeyboardListener(old);
    if (cameraShift != 0) {
        cameraShift = 0;
        MoveRoot(old, 0);
    }
    // Cleared before the callbacks, so the old widget sees itself without focus when it updates
    // its state.
    focused = nullptr;
    if (!silent) {
        old->OnFocusChange();
        old->UpdateUIState();
    }
    return true;
}

void UIManager::RegisterKeyboardListener(UIListener* listener) {
    if (std::find(keyboardListeners.begin(), keyboardListeners.end(), listener) == keyboardListeners.end())
        keyboardListeners.push_back(listener);
}

bool UIManager::RemoveKeyboardListener(UIListener* listener) { return EraseFirst(keyboardListeners, listener); }

// Tab positions are read only here: a widget whose position changes later keeps its place until
// the next registration in that scene, which sorts the list again even if the widget was already
// in it.
void UIManager::RegisterForTab(UIComponent* widget, Scene* scene) {
    std::vector<UIComponent*>& list = tabLists[scene];
    if (std::find(list.begin(), list.end(), widget) == list.end())
        list.push_back(widget);
    // Equal positions keep the order they were registered in.
    std::stable_sort(list.begin(), list.end(), [](const UIComponent* a, const UIComponent* b) {
        return a->GetTabPosition() < b->GetTabPosition();
    });
}

void UIManager::UnregisterTab(UIComponent* widget, Scene* scene) { EraseFirst(tabLists[scene], widget); }

void UIManager::ClearSceneConnections(Scene* scene) { tabLists[scene].clear(); }

std::vector<UIComponent*> UIManager::GetTabList(Scene* scene) const {
    auto it = tabLists.find(scene);
    return it == tabLists.end() ? std::vector<UIComponent*>() : it->second;
}

// Compares and drops pointers without calling the widget, so no focus callback runs.
void UIManager::ForgetWidget(UIComponent* widget) {
    for (auto& [scene, list] : tabLists)
        list.erase(std::remove(list.begin(), list.end(), widget), list.end());
    keyboardListeners.erase(std::remove(keyboardListeners.begin(), keyboardListeners.end(),
                                        static_cast<UIListener*>(widget)),
                            keyboardListeners.end());
    if (focused == widget)
        focused = nullptr;
}

bool UIManager::TabForward(Scene* scene) {
    // Walks a copy, since SetFocus runs handlers that may change the list.
    const std::vector<UIComponent*> copy = tabLists[scene];
    const size_t count = copy.size();
    if (count < 2)
        return false;
    // From the focused widget on, wherever it stands in the list; a widget
    // without a tab position (negative) starts the walk at the first one.
    size_t index = 0;
    if (focused && focused->GetTabPosition() >= 0) {
        auto it = std::find(copy.begin(), copy.end(), focused);
        if (it != copy.end())
            index = size_t(it - copy.begin()) + 1;
    }
    // One full round with wrap-around: with 3 entries and the focus on entry 1, index starts at 2
    // and the walk tries 2, 0, then 1, which is skipped as the focused one.
    for (size_t step = 0; step < count; ++step, ++index) {
        UIComponent* candidate = copy[index % count];
        // The focus handlers of an earlier candidate may have destroyed it.
        if (!HasTabEntry(scene, candidate))
            continue;
        if (!candidate->IsVisible() || candidate->IsAnyParentUnvisible() || candidate == focused)
            continue;
        // A widget that refuses the focus does not end the walk; the next one is tried.
        if (candidate->SetFocus(true))
            return true;
    }
    return false;
}

bool UIManager::HasTabEntry(Scene* scene, UIComponent* widget) const {
    auto it = tabLists.find(scene);
    return it != tabLists.end() && std::find(it->second.begin(), it->second.end(), widget) != it->second.end();
}

// Returns 2 when Tab moved the focus, 1 when a listener handled the key and 0 otherwise, including
// for key releases. A Tab that moves nothing still goes on to the listeners.
int UIManager::ProcessKeyEvent(s3eKeyboardEvent* event) {
    if (!event || !event->m_Pressed)
        return 0;
    if (event->m_Key == kTabKey) {
        Scene* scene = tabSceneOverride;
        if (!scene)
            if (Brask::BaseGame* game = Brask::GetGame())
                scene = dynamic_cast<Scene*>(game->getCurrentScene().get());
        if (TabForward(scene))
            return 2;
    }
    const std::vector<UIListener*> copy = keyboardListeners;
    for (UIListener* listener : copy) {
        // Skip one that left the list (or died) during this walk.
        if (std::find(keyboardListeners.begin(), keyboardListeners.end(), listener) == keyboardListeners.end())
            continue;
        // Building the box already calls into the listener, so the membership check has to come
        // first.
        if (UIListenerBox(listener).ProcessKeyEvent(*event))
            return 1;
    }
    return 0;
}

void UIManager::OnKeyboardHeightChanged(float height) {
    if (height > 0) {
        // The stored height includes the gap, so a report of 300 is compared as 320; a repeated
        // report starts no new slide.
        if (Brask::Utils::AreEqual(keyboardHeight, height + kKeyboardGap, 1.1920929e-7f))
            return;
        keyboardHeight = height + kKeyboardGap;
        MoveCamera(CAMERA_ABOVE_KEYBOARD);
        return;
    }
    keyboardHeight = 0;
    if (focused && cameraShift != 0) {
        cameraShift = 0;
        MoveRoot(focused, 0);
    } else if (!focused) {
        cameraShift = 0;
    }
}

void UIManager::MoveCamera(CameraPosition position) {
    if (!focused) {
        cameraShift = 0;
        return;
    }
    Component* root = RootOf(focused);
    // Stays 0 unless the widget is covered, so a call can also bring a shifted root back.
    float target = 0;
    Brask::BaseGame* game = Brask::GetGame();
    if (position == CAMERA_ABOVE_KEYBOARD && game && game->GetVirtualScreen()) {
        const float screenHeight = float(int(game->GetVirtualScreen()->canvasHeight));
        const float widgetHeight = focused->GetFinalScaledHeight();
        const float y = root->GetModelPos(focused->GetWorldPos(CIwFVec3(0, 0, 0))).y;
        // The lowest y at which the widget still fits. With a screen of 800, a stored keyboard
        // height of 320 and a widget of 40, the limit is 440: y 600 gives a target of -160, y 400
        // gives 0.
        const float limit = screenHeight - (keyboardHeight + widgetHeight);
        if (y > limit)
            target = -(y - limit);
    }
    if (cameraShift == target)
        return;
    cameraShift = target;
    MoveRoot(focused, target);
}

// Takes an absolute y, not a distance, so 0 returns the root to rest. Running animations of the
// root are cleared first, so an earlier slide does not compete with this one.
void UIManager::MoveRoot(UIComponent* widget, float y) {
    Component* root = RootOf(widget);
    root->clearAnimations();
    root->BeginAnimation();
    root->SetPosition(root->GetX(), y);
    root->CommitAnimation(kCameraDuration, Brask::ANIM_EASE_CUB_OUT);
}

bool UIManager::CloseVirtualKeyboard() {
    if (keyboardHeight == 0)
        return false;
    // Closes by dropping the focus; keyboardHeight stays until the next height report.
    return ClearFocused(nullptr, false);
}

} // namespace QOR
