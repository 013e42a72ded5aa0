#include "VURNButton.h"

namespace VURN {

const char* const Button::CLASS_NAME = "Button";

namespace {

const char* OrEmpty(const char* text) { return text ? text : ""; }

} // namespace

Button::Button() : QOR::Area(BgNone) {
    SetSize(200, 200);
    Init("");
}

Button::Button(const char* normal) : Button(normal, nullptr, nullptr, nullptr) {}

Button::Button(const char* normal, const char* pushed) : Button(normal, pushed, nullptr, nullptr) {}

Button::Button(const char* normal, const char* pushed, const char* disabled)
    : Button(normal, pushed, disabled, nullptr) {}

Button::Button(const char* normal, const char* pushed, const char* disabled, const char* text)
    : QOR::Area(OrEmpty(normal), BgImage), normalImage(OrEmpty(normal)), pushedImage(OrEmpty(pushed)),
      disabledImage(OrEmpty(disabled)) {
    Init(OrEmpty(text));
}

Button::~Button() = default;

bool Button::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

void Button::Init(const char* text) {
    SetBgType(BgImage);
    SetNormal();
    if (label)
        label->RemoveFromParent();
    label = new QOR::BMLabel("#merri", 0, 0, GetWidth(), GetHeight(), text, true);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label->SetFontSize2Scale(65);
    Add(Brask::Ptr<QOR::Component>(label.get()));
}

void Button::SetSize(float width, float height) {
    QOR::Area::SetSize(width, height);
    if (label)
        label->SetSize(width, height);
}

bool Button::Update(float dt) {
    if (!timerActive)
        return true;
    timerRemaining -= dt;
    if (timerRemaining <= 0) {
        timerActive = false;
        timerRemaining = 0;
        SetState(returnState);
    }
    return true;
}

void Button::EnterState(State value, const Brask::String& image) {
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
        label->SetText(Brask::String(OrEmpty(text)), Brask::TEXT_MODE_RICH);
}

const Brask::String& Button::GetStateImage(State value) const {
    switch (value) {
    case Pushed:
        return pushedImage;
    case Disabled:
        return disabledImage;
    case Disabled2:
        return disabled2Image;
    default:
        return normalImage;
    }
}

void Button::UndoPushedAuto() {
    if (state != PushedAuto)
        return;
    SetPosition(GetX(), GetY() - 2);
    SetColor(CIwColour(255, 255, 255, 255));
}

void Button::SetState(State value) {
    switch (value) {
    case Normal:
        UndoPushedAuto();
        SetNormal();
        break;
    case Pushed:
        SetPushed();
        break;
    case Disabled:
        SetDisabled();
        break;
    case Disabled2:
        SetDisabled2();
        break;
    default:
        break;
    }
}

void Button::SetSwitchState() {
    if (state == Normal)
        SetPushed();
    else
        SetNormal();
}

void Button::StartReturn(State back, float ms) {
    // A button whose pending return is to the state just entered keeps it.
    if (returnState != state)
        returnState = back;
    timerRemaining = ms;
    timerActive = true;
}

void Button::SetNormalWithReturnToState(State back, float ms) {
    SetNormal();
    StartReturn(back, ms);
}

void Button::SetPushedWithReturnToState(State back, float ms) {
    SetPushed();
    StartReturn(back, ms);
}

void Button::SetDisabledWithReturnToState(State back, float ms) {
    SetDisabled();
    StartReturn(back, ms);
}

void Button::SetPushedAutoWithReturnToNormal(float ms) {
    state = PushedAuto;
    returnState = Normal;
    SetPosition(GetX(), GetY() + 2);
    SetColor(CIwColour(217, 217, 217, 255));
    timerRemaining = ms;
    timerActive = true;
}

void Button::SetToStataAndReturnToState(State now, State back, float ms) {
    SetState(now);
    returnState = back;
    timerRemaining = ms;
    timerActive = true;
}

void Button::SetTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    if (label)
        label->SetColor(r, g, b, a);
}

void Button::SetTextColor(const CIwColour& colour) { SetTextColor(colour.r, colour.g, colour.b, colour.a); }

void Button::Enable(bool enabled) {
    SetVisible(true);
    if (enabled) {
        AcceptTap(false);
        SetColor(CIwColour(255, 255, 255, 255));
    } else {
        SetColor(CIwColour(128, 96, 64, 240));
    }
}

} // namespace VURN
