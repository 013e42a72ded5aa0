/*
 * Runs a window made of two nested areas, the window itself and the panel that holds its content.
 * Without a backdrop both get the same size and the window is what moves; with one, the window
 * serves as the backdrop and the panel moves inside it, so the placement methods branch on
 * hasBackdrop. Opening and closing tell the listeners first, then change visibility and alpha.
 * Taps and the close button's event come in through ProcessGesture, which calls CloseWindow.
 */
#include "QORUIWindow.h"

#include "BraskGestureEvent.h"

namespace QOR {

const char* const UIWindowOpenEvent::CLASS_NAME = "UIWindowOpenEvent";
const char* const UIWindowCloseEvent::CLASS_NAME = "UIWindowCloseEvent";
const char* const UIWindow::CLASS_NAME = "UIWindow";

namespace {

// A colour backdrop reaches this far beyond the window on every side.
constexpr float kBackdropReach = 10000;

// The false does not refuse the gesture: after these calls the component takes part in it, and
// ClearAcceptingEvent is what takes it out again.
void AcceptWindowGestures(Component& component) {
    component.AcceptTap(false);
    component.AcceptDrag(false);
    component.AcceptSwipe(false);
    component.AcceptTouch(false);
}

} // namespace

UIWindow::UIWindow() : panel(new Area(Area::BgNone)) { Init(); }

UIWindow::UIWindow(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : panel(new Area(r, g, b, a)) { Init(); }

UIWindow::UIWindow(const char* image, Area::BgType type) : panel(new Area(image, type)) { Init(); }

UIWindow::~UIWindow() {
    panel = nullptr;
    closeButton = nullptr;
}

bool UIWindow::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

void UIWindow::Init() {
    fadeDuration = 0.25f;
    closeOnTap = closeOnInsideGesture = centered = hasBackdrop = false;
    floating = true;
    panel->SetPivot(0.5f, 0.5f);
    // Component::Add is named outright because the window's own Add forwards to the panel, which
    // would put the panel into itself. The close button below goes through that Add and so lands
    // in the panel.
    Component::Add(Brask::RefCountedPtr<Component>(panel.get()));
    closeButton = new UITextButton("Close", UITextArea::FIT_NONE, nullptr);
    closeButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    Add(Brask::RefCountedPtr<Component>(closeButton.get()));
    Enable();
}

Brask::RefCountedPtr<Component> UIWindow::Add(Brask::RefCountedPtr<Component> child) { return panel->Add(child); }

// ---- Opening and closing ----

bool UIWindow::IsShown() const { return GetParent() && IsVisible(); }

void UIWindow::OpenWindow(bool animated) {
    InvokeListeners(UIWindowOpenEvent::CLASS_NAME, &openEvent);
    if (animated) {
        BeginAnimation();
        SetVisible(true);
        SetAlpha(255);
        CommitAnimation(fadeDuration, Brask::ANIM_EASE_LINEAR);
    } else {
        SetVisible(true);
        SetAlpha(255);
    }
    UpdateUIState();
}

void UIWindow::CloseWindow(bool animated) {
    InvokeListeners(UIWindowCloseEvent::CLASS_NAME, &closeEvent);
    if (animated) {
        // A fade still running from an opening is dropped first, so that it does not compete with
        // this one.
        clearAnimations();
        BeginAnimation();
        SetVisible(false);
        SetAlpha(0);
        CommitAnimation(fadeDuration, Brask::ANIM_EASE_LINEAR);
        if (removeOnClose)
            SetAnimationAutoRemoveCallback();
    } else {
        SetVisible(false);
        SetAlpha(0);
        if (removeOnClose)
            SafeRemoveFromParent();
    }
    UpdateUIState();
}

// ---- Placement ----

void UIWindow::SetPosition(float x, float y) {
    if (hasBackdrop)
        panel->SetPosition(x, y);
    else
        UIComponent::SetPosition(x, y);
}

void UIWindow::SetSize(float width, float height) {
    panel->SetSize(width, height);
    if (!hasBackdrop)
        UIComponent::SetSize(width, height);
    // There are three cases: a centred window is centred again; one that is neither centred nor
    // floating, as after SetFloating(false), only has its panel put back in the middle; a floating
    // one is left where it is.
    if (centered) {
        Center();
    } else if (!floating) {
        panel->CenterX();
        panel->CenterY();
    }
}

void UIWindow::Center() {
    panel->CenterX();
    panel->CenterY();
    if (!hasBackdrop) {
        CenterX();
        CenterY();
    }
}

void UIWindow::SetUnmovableAndCentered() {
    floating = false;
    centered = true;
    if (GetParent())
        Center();
}

void UIWindow::SetFloating(bool value) {
    centered = false;
    floating = value;
}

void UIWindow::SetBackdrop(const char* image, bool centre) {
    hasBackdrop = true;
    SetBgType(BgImage);
    SetTexture(image);
    SetPosition(0, 0);
    SetBackdropSizeInternal();
    if (centre)
        SetUnmovableAndCentered();
}

void UIWindow::SetBackdrop(uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool centre) {
    hasBackdrop = true;
    SetBgType(BgColor);
    SetBgColor(r, g, b, a);
    SetPosition(0, 0);
    SetBackdropSizeInternal();
    if (centre)
        SetUnmovableAndCentered();
}

void UIWindow::SetBackdropSize(float width, float height) {
    backdropWidth = width;
    backdropHeight = height;
    if (hasBackdrop && (width != GetWidth() || height != GetHeight()))
        SetBackdropSizeInternal();
}

// Both sides must be above 0 to count: 800 by 0 gives the parent's full size, not a width of 800.
// With no parent either, the size stays as it is. The base SetSize is called so that the panel is
// not resized too.
void UIWindow::SetBackdropSizeInternal() {
    if (backdropWidth > 0 && backdropHeight > 0)
        UIComponent::SetSize(backdropWidth, backdropHeight);
    else if (Component* parent = GetParent())
        UIComponent::SetSize(parent->GetWidth(), parent->GetHeight());
}

void UIWindow::FitToParent() {
    if (!GetParent())
        return;
    if (hasBackdrop)
        SetBackdropSizeInternal();
    if (centered)
        Center();
}

void UIWindow::RemoveBackdrop() {
    // Cleared before SetSize, which then gives the window the panel's size as well: a 400 by 300
    // panel in a 1024 by 768 window leaves a window of 400 by 300.
    hasBackdrop = false;
    SetBgType(BgNone);
    SetSize(panel->GetWidth(), panel->GetHeight());
    panel->CenterX();
    panel->CenterY();
}

void UIWindow::OnParentChange() {
    UIComponent::OnParentChange();
    if (!GetParent())
        return;
    if (hasBackdrop) {
        SetBackdropSizeInternal();
        if (centered)
            Center();
    } else {
        panel->CenterX();
        panel->CenterY();
    }
}

void UIWindow::RebuildTransform(bool anim, uint32_t stamp) {
    UIComponent::RebuildTransform(anim, stamp);
    if (GetBgType() != BgColor)
        return;
    // Corners top left, top right, bottom right, bottom left.
    const float outward[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Only the corners move, not the stored size: a 1024 by 768 window at 0, 0 then reaches from
    // -10000, -10000 to 11024, 10768.
    for (int i = 0; i < 4; ++i) {
        cornerQuad[i].x += outward[i][0] * kBackdropReach;
        cornerQuad[i].y += outward[i][1] * kBackdropReach;
    }
}

// ---- Gestures ----

void UIWindow::CloseOnInsideGesture(bool on) {
    // Turning this on is not enough to close on a tap: closeOnTap must be set too, since
    // ProcessGesture checks that flag and not this one.
    closeOnInsideGesture = on;
    if (on)
        panel->ClearAcceptingEvent();
    else
        AcceptWindowGestures(*panel);
}

void UIWindow::UpdateUIState() {
    AcceptWindowGestures(*this);
    if (!closeOnInsideGesture)
        AcceptWindowGestures(*panel);
}

bool UIWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (event->Is(Brask::TapGestureEvent_ClassName)) {
        if (closeOnTap) {
            // Kept alive while its listeners hear of the closing.
            Brask::Ptr<UIWindow> hold(this);
            // The same closeEvent serves every closing, so the flag is lowered again right after.
            // Left up, a later closing by the button would be reported as a tap.
            closeEvent.closedByTap = true;
            CloseWindow(true);
            closeEvent.closedByTap = false;
        }
        return true;
    }
    if (event->Is(Brask::TouchGestureEvent_ClassName) || event->Is(Brask::DragGestureEvent_ClassName))
        return true;
    if (event->Is(UIButtonEvent::CLASS_NAME) && closeButton &&
        sender == static_cast<Brask::GestureAccepter*>(closeButton.get())) {
        CloseWindow(true);
        return true;
    }
    return false;
}

} // namespace QOR
