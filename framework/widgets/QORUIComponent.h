#pragma once
// The base of every interactive widget: an area with listener lists per UI
// event, an enabled state that reaches the child widgets, keyboard focus
// and tabbing through the user-interface manager, and two hot-key lists.
// A widget is disabled until Enable(); every ready-made widget enables
// itself when it is built.
#include "QORArea.h"
#include "QORHotKey.h"
#include "QORUIEvents.h"
#include "QORUIListener.h"

#include <map>
#include <vector>

namespace QOR {

class Scene;

class UIComponent : public Area, public UIListener {
public:
    static const char* const CLASS_NAME; // "UIComponent"

    UIComponent();
    explicit UIComponent(Brask::Texture* texture);
    explicit UIComponent(const char* image);
    UIComponent(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Drops the focus silently and leaves the manager's tab lists and
    // keyboard listeners, so that nothing there points at a dead widget.
    ~UIComponent() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The component's reset, then disabled until enabled again.
    void ResetUIState() override;

    // The scenes' form: the widget's own accepter as sender.
    virtual bool ProcessGesture(const Brask::GestureEvent* event);
    // Own gestures and the UI events of child widgets; false here.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    virtual bool SetFocus(bool focus);
    virtual bool IsFocusable() const { return false; }
    virtual void ProcessHotkey(const HotKey&) {}
    Brask::RefCount* ReinterpretUIListenerAsRefCount() override { return this; }
    Brask::RemoveSoftLinks* ReinterpretUIListenerAsRemoveSoftLinks() override {
        return static_cast<Brask::GestureAccepter*>(this);
    }
    // Shows the state (colour, images, accepted gestures); nothing here.
    virtual void UpdateUIState() {}

    void Init();
    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled; }
    // Applies the enable or disable step to every child: widgets get the
    // whole treatment, plain components only their gestures switched.
    void SetStateToChildren(bool enabled);

    // `eventName` is the event class's name constant (keyed by address).
    void RegisterListener(const char* eventName, UIListener* listener);
    bool RemoveListener(const char* eventName, UIListener* listener);
    // Every live listener is called; true when any said true.
    bool InvokeListeners(const char* eventName, const Brask::GestureEvent* event);

    // This widget holds the focus or lies inside the one that does.
    bool IsFocused() const;
    // Called by the manager after every gain and loss.
    void OnFocusChange();

    void RegisterForTabbing(Scene* scene, int position);
    void UnregisterForTabbing(Scene* scene);
    int GetTabPosition() const { return tabPosition; }
    Scene* GetTabScene() const { return tabScene; }

    void RegisterGenericHotkeys();
    std::vector<HotKey>& GetGenericHotkeys() { return genericHotkeys; }
    std::vector<HotKey>& GetFocusHotkeys() { return focusHotkeys; }

    bool IsKeyboardInput() const { return keyboardInput; }

protected:
    void SetEnabledState(bool state);
    static void ApplyStateToChild(Component* child, bool state);

    bool enabled = false;
    // Gaining the focus also makes the widget a keyboard listener.
    bool keyboardInput = false;
    std::map<const char*, std::vector<UIListenerBox>> listeners;
    UIOnFocusEvent focusEvent;
    int32_t tabPosition = -1;
    Scene* tabScene = nullptr; // not owned
    std::vector<HotKey> genericHotkeys;
    std::vector<HotKey> focusHotkeys;
};

} // namespace QOR
