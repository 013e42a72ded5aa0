#pragma once
// An on/off switch: a track (the widget's own background) and a knob drawn
// by two icons that stand at the same place, the one of the current state
// opaque and the other transparent. Pressing and releasing flips it; a drag
// decides by the finger's place. Listeners hear "UIDetailedSwitchEvent"
// during drags and at the release, then "UISwitchEvent"; they read the
// state from the switch (IsOn), which is the sender of the call.
#include "QORUIComponent.h"

namespace QOR {

class UISwitchEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
class UIDetailedSwitchEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

class UISwitch : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UISwitch"

    // The bool argument is kept for callers and has no effect.
    UISwitch(const char* trackImage, const char* offIcon, const char* onIcon, bool);
    UISwitch(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    ~UISwitch() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    using UIComponent::ProcessGesture;
    void UpdateUIState() override;

    void SetIcon(const Brask::String& offImage, const Brask::String& onImage);
    // The on icon takes every component doubled (at most 255).
    void SetIcon(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetIconPositions(float offX, float offY, float onX, float onY);
    // Only the look changes, not the state.
    void AnimOn(bool animate);
    void AnimOff(bool animate);

    bool IsOn() const { return on; }
    void SetOn(bool value) {
        on = value;
        UpdateUIState();
    }
    bool IsPressed() const { return pressed; }
    // Above 0, knob moves and fades take this many seconds.
    void SetTransitionDuration(float seconds) { duration = seconds; }
    Area* GetOffIcon() const { return offIcon.get(); }
    Area* GetOnIcon() const { return onIcon.get(); }

private:
    void Init();
    void ShowState(bool showOn, bool animate);
    void SendDetailed();

    CIwColour trackColor{255, 255, 255, 255};
    bool pressed = false;
    bool on = false;
    float duration = 0.0f;
    Brask::Ptr<Area> offIcon;
    Brask::Ptr<Area> onIcon;
    CIwFVec2 offPos{0, 0};
    CIwFVec2 onPos{0, 0};
    CIwFVec2 knobSize{0, 0};
    bool toggleOnRelease = false;
    UISwitchEvent switchEvent;
    UIDetailedSwitchEvent detailedEvent;
};

} // namespace QOR
