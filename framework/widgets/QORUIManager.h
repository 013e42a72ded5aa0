#pragma once
// The process-wide keeper of the widgets' keyboard state: the focused
// widget, the keyboard listeners, each scene's tab order, and the lift of
// the focused widget's tree above the on-screen keyboard. The framework's
// game object makes it and destroys it. Hot keys, tooltips and
// highlighting are accepted here and have no effect in this system.
#include "BraskSingleton.h"
#include "BraskString.h"
#include "QORHotKey.h"

#include "s3eKeyboard.h"

#include <map>
#include <vector>

namespace Brask {
class GestureEvent;
}

namespace QOR {

class Component;
class Scene;
class UIComponent;
class UIListener;
class UITextArea;

// The record the tooltip operations take.
struct Tooltip {
    Brask::String text;
    Brask::String secondText;
    Component* component = nullptr;
    Scene* scene = nullptr;
    float delay = 0;
};

class UIManager : public Brask::Singleton<UIManager> {
public:
    enum CameraPosition { CAMERA_RESET = 0, CAMERA_ABOVE_KEYBOARD = 1 };
    // The lift of the root back to rest.
    static constexpr float kCameraDuration = 0.4f;

    UIManager() = default;

    // Drops the focus of a widget that became invisible.
    void Update(float dt);
    // 0: not used; 1: a keyboard listener took it; 2: Tab moved the focus.
    int ProcessKeyEvent(s3eKeyboardEvent* event);

    bool SetFocused(UIComponent* widget);
    // Null clears whatever holds the focus; `silent` tells nobody.
    bool ClearFocused(UIComponent* widget, bool silent);
    bool HasFocus(const UIComponent* widget) const;
    UIComponent* GetFocused() const { return focused; }

    void RegisterKeyboardListener(UIListener* listener);
    bool RemoveKeyboardListener(UIListener* listener);
    const std::vector<UIListener*>& GetKeyboardListeners() const { return keyboardListeners; }

    void RegisterForTab(UIComponent* widget, Scene* scene);
    void UnregisterTab(UIComponent* widget, Scene* scene);
    void ClearSceneConnections(Scene* scene);
    void ResetUIState(Scene* scene) { ClearSceneConnections(scene); }
    // A copy of the scene's tab list (empty when it has none).
    std::vector<UIComponent*> GetTabList(Scene* scene) const;
    // Takes a dying widget out of every tab list and the keyboard listeners.
    void ForgetWidget(UIComponent* widget);

    void OnKeyboardHeightChanged(float height);
    void MoveCamera(CameraPosition position);
    bool CloseVirtualKeyboard();
    float GetKeyboardHeight() const { return keyboardHeight; }
    float GetCameraShift() const { return cameraShift; }

    const char* GetDefaultFont() const { return defaultFont; }
    void SetDefaultFont(const char* name) { defaultFont = name; }
    void SetTabSceneOverride(Scene* scene) { tabSceneOverride = scene; }
    Scene* GetTabSceneOverride() const { return tabSceneOverride; }

    // Accepted and without effect.
    void RegisterUIComponentHotkeys(UIComponent*, const std::vector<HotKey>&) {}
    void RemoveUICompomentHotkeys(UIComponent*, bool) {}
    void RegisterUIHotkey(UIComponent*, const Brask::String&, const Brask::String&) {}
    void RegisterTapHotkey(const Brask::String&, Component*, Scene*) {}
    void RegisterTapMultiHotkey(const Brask::String&, Component*, Scene*) {}
    void RemoveTapHotkey(Component*) {}
    void LoadHotkeysFromConfig() {}
    bool InvokeHotkey(const HotKey&) { return false; }
    HotKey* GetHotkey(Component*) { return nullptr; }
    void SetTooltip(const Brask::String&, Component*, Scene*, float) {}
    void SetTooltip(const Brask::String&, const Brask::String&, Component*, Scene*, float) {}
    void CloseTooltip() {}
    void DisplayTooltip(const Tooltip&, UITextArea*) {}
    void SetDefaultTooltipStyle(UITextArea*) {}
    void CheckTooltipGesture(const Brask::GestureEvent*, Component*) {}
    void RegisterHighlightable(Component*, Scene*) {}
    void UnregisterHighlightable(Component*, Scene*) {}
    void CheckHighlightGesture(Scene*, const Brask::GestureEvent*, Component*) {}

    const Brask::String& GetHotkeysFileName() const { return hotkeysFile; }
    const Brask::String& GetPersonalHotkeysFileName() const { return personalHotkeysFile; }

private:
    // Moves the root of the focused widget's tree to y in 0.4 s.
    void MoveRoot(UIComponent* widget, float y);
    bool TabForward(Scene* scene);
    bool HasTabEntry(Scene* scene, UIComponent* widget) const;

    float keyboardHeight = 0;
    float cameraShift = 0;
    const char* defaultFont = nullptr;
    std::vector<UIListener*> keyboardListeners; // not owned
    UIComponent* focused = nullptr;             // not owned
    std::map<Scene*, std::vector<UIComponent*>> tabLists;
    Brask::String hotkeysFile = "hotkeys.yaml";
    Brask::String personalHotkeysFile = "personalHotkeys.yaml";
    Scene* tabSceneOverride = nullptr;
};

} // namespace QOR
