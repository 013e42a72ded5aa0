/*
 * Runs a small state machine for an image button. Each state setter passes through EnterState,
 * which takes back the pushed-auto look, swaps the picture and stops the timer. The timed
 * operations therefore enter their state first and start the countdown afterwards, and Update
 * enters the return state through the same virtual setters, so a derived button's own look is
 * applied then too.
 */
#include "VURNButton.h"

#include "BraskUtils.h"
#include "VURNFontKeys.h"

namespace VURN {

const char* const Button::CLASS_NAME = "Button";

Button::Button() : QOR::Area(QOR::Area::BgNone) {
    QOR::Area::SetSize(200, 200);
    Init("");
}

Button::Button(const char* normal) : Button(normal, "", "", "") {}
Button::Button(const char* normal, const char* pushed) : Button(normal, pushed, "", "") {}
Button::Button(const char* normal, const char* pushed, const char* disabled) : Button(normal, pushed, disabled, "") {}

Button::Button(const char* normal, const char* pushed, const char* disabled, const char* text)
    : QOR::Area(normal, QOR::Area::BgImage), normalImage(normal), pushedImage(pushed), disabledImage(disabled) {
    Init(text);
}

Button::~Button() = default;

// Compares addresses, not characters: pass the class's CLASS_NAME itself, not a text that merely
// reads the same.
bool Button::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

// Can be called again: the old label is taken out before a new one is made. During construction
// SetNormal resolves to this class's version, so a derived button has to call its own once it is
// set up.
void Button::Init(const char* text) {
    SetBgType(QOR::Area::BgImage);
    SetNormal();
    if (label)
        label->RemoveFromParent();
    label = new QOR::BMLabel(FontKeys::kTitle, 0, 0, GetWidth(), GetHeight(), text ? text : "", true);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label->SetFontSize2Scale(65);
    Add(label);
}

void Button::SetSize(float width, float height) {
    QOR::Area::SetSize(width, height);
    if (label)
        label->SetSize(width, height);
}

void Button::EnterState(State value, const Brask::String& image) {
    // Every way out of the pushed-auto look undoes it, or the button would
    // stay shifted down and grey in its new state.
    UndoPushedAuto();
    if (!image.isEmpty())
        SetTexture(image.c_str());
    state = value;
    timerActive = false;
}

void Button::SetNormal() { EnterState(Normal, normalImage); }
void Button::SetPushed() { EnterState(Pushed, pushedImage); }
void Button::SetDisabled() { EnterState(Disabled, disabledImage); }
void Button::SetDisabled2() { EnterState(Disabled2, disabled2Image); }

void Button::SetText(const char* text) {
    if (label)
        label->SetText(Brask::String(text ? text : ""), Brask::TEXT_MODE_RICH);
}

// The shift is taken back relative to the present place, so a move during the countdown survives:
// pushed at 100 the button is at 102, moved to 152 it returns to 150.
void Button::UndoPushedAuto() {
    if (state != PushedAuto)
        return;
    SetY(GetY() - 2);
    SetColor(CIwColour(255, 255, 255, 255));
    state = Normal; // the entered state follows at once
}

// PushedAuto is not entered from here: it falls to the default, which changes nothing.
void Button::SetState(State value) {
    switch (value) {
    case Normal: SetNormal(); break;
    case Pushed: SetPushed(); break;
    case Disabled: SetDisabled(); break;
    case Disabled2: SetDisabled2(); break;
    default: break;
    }
}

// Any state but Normal, the disabled ones included, switches to Normal.
void Button::SetSwitchState() {
    if (state == Normal)
        SetPushed();
    else
        SetNormal();
}

// Call it after the state is entered, because entering clears timerActive and would cancel the
// return.
void Button::StartReturn(State entered, State back, float ms) {
    if (returnState != entered)
        returnState = back;
    timerRemaining = ms;
    timerActive = true;
    MarkForUpdate();
}

void Button::SetNormalWithReturnToState(State back, float ms) {
    SetNormal();
    StartReturn(Normal, back, ms);
}

void Button::SetPushedWithReturnToState(State back, float ms) {
    SetPushed();
    StartReturn(Pushed, back, ms);
}

void Button::SetDisabledWithReturnToState(State back, float ms) {
    SetDisabled();
    StartReturn(Disabled, back, ms);
}

void Button::SetPushedAutoWithReturnToNormal(float ms) {
    // Shifted once, however often it is asked for: the return undoes one
    // shift, so a second would leave the button 2 units down for good.
    if (state != PushedAuto) {
        SetY(GetY() + 2);
        SetColor(CIwColour(217, 217, 217, 255));
    }
    // Set directly and not through EnterState, which would undo the shift just made. A repeated
    // call only restarts the countdown.
    state = PushedAuto;
    returnState = Normal;
    timerRemaining = ms;
    timerActive = true;
    MarkForUpdate();
}

void Button::SetToStataAndReturnToState(State now, State back, float ms) {
    SetState(now);
    returnState = back;
    timerRemaining = ms;
    timerActive = true;
    MarkForUpdate();
}

bool Button::Update(float ms) {
    if (timerActive) {
        timerRemaining -= ms;
        // The return comes on the first frame at or past the end: 500 ms with frames of 200 goes
        // 300, 100, -100 and fires on the third.
        if (timerRemaining <= 0) {
            timerActive = false;
            timerRemaining = 0;
            SetState(returnState);
        }
    }
    return true;
}

void Button::Enable(bool enabled) {
    SetVisible(true);
    if (enabled) {
        AcceptTap(false);
        SetColor(CIwColour(255, 255, 255, 255));
    } else {
        SetColor(CIwColour(128, 96, 64, 240));
    }
}

void Button::SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (label)
        label->SetColor(r, g, b, a);
}

// The button is moved relative to its present x, so apply this once per button.
void Button::SetMenuVisual(bool menuButton) {
    if (!label)
        return;
    label->SetColor(236, 221, 192, 255);
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    if (cutouts) {
        SetBgType(QOR::Area::Bg3Patch);
        if (menuButton) {
            Set3PatchU(0.96f, 1.0f);
            SetX(GetX() - 100 * GetScaleX());
        } else {
            Set3PatchU(0, 0.04f);
        }
        SetSize(450, GetHeight());
    }
    // Read after the resize, which also stretches the label over the whole button; the label is
    // placed only now. At 450 wide a menu button's label starts at 112.5 and is 281.25 wide.
    const float width = GetWidth();
    const float left = menuButton ? width * 0.25f : (cutouts ? width * 0.125f : 0.0f);
    label->SetPosition(left, 40);
    label->SetSize(width * (cutouts ? 0.625f : 0.75f), 130);
    label->ResizeTextToFitBMLabel();
}

// Only stores the names; the new picture appears when a state is next entered.
void Button::SetImages(const char* normal, const char* pushed, const char* disabled) {
    normalImage = normal;
    pushedImage = pushed;
    disabledImage = disabled;
}

} // namespace VURN
