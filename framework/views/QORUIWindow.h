#pragma once
// The framework's window: a widget holding a panel (the window's background
// and everything added to the window), a "Close" button, optional closing by
// a tap, an optional backdrop (the window itself, covering the screen around
// the panel) and a fade when it opens and closes. While shown it swallows
// every touch and drag that reaches it, so nothing behind it reacts.
// Listeners hear "UIWindowOpenEvent" before it shows and "UIWindowCloseEvent"
// before it hides.
#include "QORUITextButton.h"

namespace QOR {

class UIWindowOpenEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
class UIWindowCloseEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    // The window closed itself on a tap (its close-on-tap), not through
    // its close button or its owner.
    bool closedByTap = false;
};

class UIWindow : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UIWindow"

    // A panel without background.
    UIWindow();
    // A panel of a plain colour.
    UIWindow(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // A panel with the named image as background of that type.
    UIWindow(const char* image, Area::BgType type);
    ~UIWindow() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Into the panel.
    using UIComponent::Add;
    Brask::RefCountedPtr<Component> Add(Brask::RefCountedPtr<Component> child) override;
    // With a backdrop the panel moves inside the window; without, the window.
    void SetPosition(float x, float y) override;
    // The panel's size; the window's too unless it has a backdrop.
    void SetSize(float width, float height) override;
    // A colour backdrop is drawn over the whole screen.
    void RebuildTransform(bool anim, uint32_t stamp) override;
    void OnParentChange() override;
    using UIComponent::ProcessGesture;
    // Taps (closing with close on tap), touches and drags stop here; the
    // close button's push closes the window.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // The window and (unless taps inside close it) the panel accept taps,
    // drags, swipes and touches.
    void UpdateUIState() override;

    // True while it has a parent and is visible.
    virtual bool IsShown() const;
    virtual void OpenWindow(bool animated);
    virtual void CloseWindow(bool animated);
    // The panel in the window; without a backdrop the window in its parent.
    virtual void Center();

    void Init();
    void SetUnmovableAndCentered();
    void SetFloating(bool value);
    void SetBackdrop(const char* image, bool centre);
    void SetBackdrop(uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool centre);
    // 0 or less on either axis: the parent's size.
    void SetBackdropSize(float width, float height);
    void SetBackdropSizeInternal();
    // After the parent's size changed: the backdrop covers it again and a
    // centred window stands in its middle.
    void FitToParent();
    void RemoveBackdrop();
    // On: the panel takes no gestures, so a tap on it reaches the window.
    void CloseOnInsideGesture(bool on);

    Area* GetPanel() const { return panel.get(); }
    UITextButton* GetCloseButton() const { return closeButton.get(); }
    bool HasBackdrop() const { return hasBackdrop; }
    bool IsFloating() const { return floating; }
    bool IsCentered() const { return centered; }
    float GetFadeDuration() const { return fadeDuration; }

    // Closing also removes the window from its parent.
    bool removeOnClose = false;
    // A tap that reaches the window itself closes it.
    bool closeOnTap = false;

protected:
    Brask::Ptr<UITextButton> closeButton;
    Brask::Ptr<Area> panel;
    bool closeOnInsideGesture = false;
    bool floating = true;
    bool centered = false;
    bool hasBackdrop = false;
    UIWindowOpenEvent openEvent;
    UIWindowCloseEvent closeEvent;
    float fadeDuration = 0.25f;
    float backdropWidth = 0, backdropHeight = 0;
};

} // namespace QOR
