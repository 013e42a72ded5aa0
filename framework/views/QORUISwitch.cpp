#include "QORUISwitch.h"

#include "BraskBaseGame.h"
#include "QORScene.h"

#include <algorithm>

namespace QOR {

const char* const UISwitchEvent::CLASS_NAME = "UISwitchEvent";
const char* const UIDetailedSwitchEvent::CLASS_NAME = "UIDetailedSwitchEvent";
const char* const UISwitch::CLASS_NAME = "UISwitch";

namespace {

uint8_t Doubled(uint8_t c) { return uint8_t(std::min(2 * int(c), 255)); }

Scene* CurrentScene() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::BaseScene> scene = game ? game->getCurrentScene() : nullptr;
    return scene && scene->Is(Scene::CLASS_NAME) ? static_cast<Scene*>(scene.get()) : nullptr;
}

} // namespace

UISwitch::UISwitch(const char* trackImage, const char* offImage, const char* onImage, bool)
    : UIComponent(trackImage) {
    SetIcon(Brask::String(offImage), Brask::String(onImage));
    Init();
}

UISwitch::UISwitch(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : UIComponent(r, g, b, a), trackColor(r, g, b, a) {
    // Knobs lighter than the track: the off knob doubles it, the on knob
    // doubles that again.
    SetIcon(Doubled(r), Doubled(g), Doubled(b), Doubled(a));
    Init();
}

UISwitch::~UISwitch() {
    onIcon = nullptr;
    offIcon = nullptr;
}

bool UISwitch::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

void UISwitch::Init() {
    pressed = false;
    on = false;
    duration = 0.0f;
    offPos = onPos = knobSize = CIwFVec2(0, 0);
    Enable();
}

void UISwitch::SetIcon(const Brask::String& offImage, const Brask::String& onImage) {
    if (offIcon && onIcon) {
        offIcon->SetTexture(offImage.c_str());
        offIcon->SetBgType(Area::BgImage);
        onIcon->SetTexture(onImage.c_str());
        onIcon->SetBgType(Area::BgImage);
    } else {
        offIcon = Area::CreateImage(offImage.c_str());
        onIcon = Area::CreateImage(onImage.c_str());
        Add(offIcon);
        Add(onIcon);
    }
    offIcon->SetPivot(0.5f, 0.5f);
    onIcon->SetPivot(0.5f, 0.5f);
}

void UISwitch::SetIcon(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const CIwColour offColour(r, g, b, a), onColour(Doubled(r), Doubled(g), Doubled(b), Doubled(a));
    if (offIcon && onIcon) {
        offIcon->SetBgType(Area::BgColor);
        offIcon->SetBgColor(offColour);
        onIcon->SetBgType(Area::BgColor);
        onIcon->SetBgColor(onColour);
    } else {
        offIcon = Area::CreateColor(offColour.r, offColour.g, offColour.b, offColour.a);
        onIcon = Area::CreateColor(onColour.r, onColour.g, onColour.b, onColour.a);
        Add(offIcon);
        Add(onIcon);
    }
    offIcon->SetPivot(0.5f, 0.5f);
    onIcon->SetPivot(0.5f, 0.5f);
}

void UISwitch::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    if (knobSize.x == 0 && knobSize.y == 0)
        knobSize = CIwFVec2(width / 2, height);
    if (offPos.x == 0 && offPos.y == 0) {
        offPos = CIwFVec2(width / 4, height / 2);
        onPos = CIwFVec2(3 * width / 4, height / 2);
        ShowState(on, false);
    }
    offIcon->SetSize(knobSize.x, knobSize.y);
    onIcon->SetSize(knobSize.x, knobSize.y);
}

void UISwitch::SetIconPositions(float offX, float offY, float onX, float onY) {
    offPos = CIwFVec2(offX, offY);
    onPos = CIwFVec2(onX, onY);
    UpdateUIState();
}

void UISwitch::ShowState(bool showOn, bool animate) {
    const CIwFVec2 pos = showOn ? onPos : offPos;
    const bool animated = animate && duration > 0.0f;
    for (Area* icon : {offIcon.get(), onIcon.get()}) {
        const bool shown = (icon == onIcon.get()) == showOn;
        if (animated)
            icon->BeginAnimation();
        icon->SetAlpha(shown ? 255 : 0);
        icon->SetPosition(pos.x, pos.y);
        if (animated)
            icon->CommitAnimation(duration, Brask::AnimEaseType(0));
    }
}

void UISwitch::AnimOn(bool animate) { ShowState(true, animate); }
void UISwitch::AnimOff(bool animate) { ShowState(false, animate); }

void UISwitch::UpdateUIState() {
    SetAcceptingEvent(Brask::TapGestureEvent_ClassName, !enabled);
    SetAcceptingEvent(Brask::DragGestureEvent_ClassName, !enabled);
    if (GetBgType() == Area::BgColor) {
        if (!enabled) {
            SetBgColor(100, 100, 100, 255);
        } else if (pressed) {
            offIcon->SetScaleXY(0.8f, 0.8f);
            onIcon->SetScaleXY(0.8f, 0.8f);
        } else {
            SetBgColor(trackColor);
            offIcon->SetScaleXY(1.0f, 1.0f);
            onIcon->SetScaleXY(1.0f, 1.0f);
        }
    }
    ShowState(on, duration > 0.0f);
}

void UISwitch::SendDetailed() { InvokeListeners(UIDetailedSwitchEvent::CLASS_NAME, &detailedEvent); }

bool UISwitch::ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (event->Is(Brask::TapGestureEvent_ClassName))
        return true;
    if (!event->Is(Brask::DragGestureEvent_ClassName))
        return false;
    const auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
    // Listeners may drop the switch while they hear it.
    Brask::Ptr<UISwitch> hold(this);
    if (event->Is(Brask::DragStartGestureEvent_ClassName)) {
        if (Scene* scene = CurrentScene())
            scene->StartDrag(Brask::Ptr<Component>(this), drag->x, drag->y);
        toggleOnRelease = true;
        pressed = true;
        UpdateUIState();
    } else if (event->Is(Brask::DragMoveGestureEvent_ClassName)) {
        const float x = GetModelPos2(CIwFVec2(drag->x, drag->y)).x;
        const float w = GetWidth();
        if (on ? (x < w / 2 || x > w) : (x < 0 || x > w / 2))
            toggleOnRelease = false;
        if (offPos.x <= x && x <= onPos.x) {
            offIcon->SetPosition(x, offIcon->GetY());
            onIcon->SetPosition(x, onIcon->GetY());
        }
        if (x < 2 * w / 5) {
            on = false;
            SendDetailed();
        } else if (x > 3 * w / 5) {
            on = true;
            SendDetailed();
        }
    } else if (event->Is(Brask::DragEndGestureEvent_ClassName)) {
        if (Scene* scene = CurrentScene())
            scene->EndDrag(nullptr);
        pressed = false;
        if (toggleOnRelease)
            on = !on;
        UpdateUIState();
        SendDetailed();
        InvokeListeners(UISwitchEvent::CLASS_NAME, &switchEvent);
    }
    return true;
}

} // namespace QOR
