#pragma once
// The captioned push button: a text area with three looks (normal, pressed,
// disabled), each a background image, a text colour and, on a plain colour
// background, a background colour. A press comes from the drag gestures the
// button accepts: drag start presses, drag end releases, and a release over
// the button pushes it. A button can also stay pressed until released by
// code, push wherever the finger is lifted, give up a press when the finger
// moves too far (inside scrolling lists), and report presses while
// disabled. Taps are blocked, so they never reach what lies below.
#include "QORUITextArea.h"

namespace QOR {

// Every press and every counted release.
class UIButtonDetailedEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
// A push of a disabled button that reports presses.
class UIDisabledButtonEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

class UITextButton : public UITextArea {
public:
    static const char* const CLASS_NAME; // "UITextButton"

    UITextButton();
    UITextButton(const char* text, TextfitType fit, const char* font);
    UITextButton(const char* text, Brask::Texture* texture, TextfitType fit, const char* font);
    UITextButton(const char* text, const char* image, TextfitType fit, const char* font);
    // The colour is also the normal background colour.
    UITextButton(const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit, const char* font);
    ~UITextButton() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // "push" pushes the button unless it is held.
    void ProcessHotkey(const HotKey& key) override;
    // Shows the look of the current state (see the .cpp).
    void UpdateUIState() override;
    // Also the normal text colour.
    void SetTextColor(const CIwColour& colour) override;
    void SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override;
    // The pressed look moves the caption down by the pressed text padding.
    void UpdateLabel(LayoutPadding value) override;
    // Hooks: a press that sets pressed, and every push.
    virtual void OnButtonDown() {}
    virtual void OnPressed() {}

    // Clears the pressed states and images, enables, adds the "push" hot key.
    void Init();

    // The normal look refreshes at once. The pressed and disabled looks
    // refresh a pressed or disabled button; a button showing its normal look
    // instead keeps that look as its normal one (image and text colour).
    void SetNormalTexture(Brask::Texture* image);
    void SetNormalTexture(const Brask::String& image);
    void SetNormalTextureAndColor(Brask::Texture* image, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetNormalTextureAndColor(const Brask::String& image, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetPressedTexture(Brask::Texture* image);
    void SetPressedTexture(const Brask::String& image);
    void SetPressedTextureAndColor(Brask::Texture* image, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetPressedTextureAndColor(const Brask::String& image, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetDisabledTexture(Brask::Texture* image);
    void SetDisabledTexture(const Brask::String& image);
    void SetDisabledTextureAndColor(Brask::Texture* image, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetDisabledTextureAndColor(const Brask::String& image, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    Brask::Texture* GetNormalTexture() const { return normalImage.get(); }
    Brask::Texture* GetPressedTexture() const { return pressedImage.get(); }
    Brask::Texture* GetDisabledTexture() const { return disabledImage.get(); }

    void SetPressedTextColor(const CIwColour& colour);
    void SetDisabledTextColor(const CIwColour& colour);
    // The caption of the pressed look stands this much below the normal one.
    void SetPressedTextPadding(const LayoutSize& value) { pressedTextPadding = value; }
    // The background colour of the normal look (plain colour backgrounds).
    void SetNormalBgColor(const CIwColour& colour);
    CIwColour GetNormalBgColor() const { return normalBgColor; }
    // Children shown only while pressed or only while not; taken at the
    // next refresh.
    void SetPressedChildName(const Brask::String& value) { pressedChildName = value; }
    void SetNormalChildName(const Brask::String& value) { normalChildName = value; }

    // Pressed and held take the stay-pressed flag; no events.
    void Press();
    void ReleaseHold();
    // The look changes at the next refresh.
    void CancelPress() { cancelled = true; }
    // A push from code, whatever the enabled flag; nothing while held.
    void SimulateTap();
    // A disabled button then takes presses and reports them.
    void EnableDisabledButtonEvent();
    // Binds a configured hot key to "push" (the manager keeps no bindings).
    void SetPushHotkey(const Brask::String& name);

    bool IsHeld() const { return held; }
    bool IsCancelled() const { return cancelled; }
    float GetCancelDistance() const { return cancelDistance; }

    bool pressed = false;
    // A push leaves the button pressed and held until ReleaseHold().
    bool stayPressed = false;
    // A release counts as a push wherever the finger is lifted.
    bool pushAnywhere = false;
    // Moving farther than the cancel distance from the press cancels it.
    bool cancelOnMove = false;

protected:
    void InitButton();
    // Rule of the pressed and disabled look setters.
    void RefreshOrCaptureNormalLook();
    void ShowTextColor(const CIwColour& colour);
    // The press and release steps shared by enabled and reporting buttons.
    void PressDown();
    void Push(const char* eventName, UIEvent* event);
    bool Release(float x, float y, bool disabledPush);
    class Scene* CurrentScene() const;

    CIwColour normalBgColor{255, 255, 255, 255};
    CIwColour normalTextColor{0, 0, 0, 0};
    CIwColour pressedTextColor{0, 0, 0, 0};
    CIwColour disabledTextColor{0, 0, 0, 0};
    bool hasNormalTextColor = false;
    bool hasPressedTextColor = false;
    bool hasDisabledTextColor = false;
    Brask::Ptr<Brask::Texture> normalImage;
    Brask::Ptr<Brask::Texture> pressedImage;
    Brask::Ptr<Brask::Texture> disabledImage;
    Brask::String pressedChildName;
    Brask::String normalChildName;
    bool held = false;
    bool reportDisabledPresses = false;
    bool cancelled = false;
    float pressX = 0, pressY = 0;
    float cancelDistance = 20;
    UIButtonEvent buttonEvent;
    UIButtonDetailedEvent detailedEvent;
    UIDisabledButtonEvent disabledEvent;
    LayoutSize pressedTextPadding;
};

} // namespace QOR
