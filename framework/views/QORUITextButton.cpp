/*
 * Drives the button through a few flags (enabled, pressed, held, cancelled) and derives its look
 * from them in one place, UpdateUIState. ProcessGesture and SimulateTap change the flags, refresh,
 * and then run the hooks and listeners, so a listener finds the button already in its new look.
 * The look setters store an image or colour and then either refresh or record what is on screen as
 * the normal look. Code that changes a flag directly has to call UpdateUIState for the change to
 * show.
 */
#include "QORUITextButton.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "QORScene.h"
#include "QORUIManager.h"

#include <algorithm>

namespace QOR {

const char* const UIButtonDetailedEvent::CLASS_NAME = "UIButtonDetailedEvent";
const char* const UIDisabledButtonEvent::CLASS_NAME = "UIDisabledButtonEvent";
const char* const UITextButton::CLASS_NAME = "UITextButton";

namespace {

Brask::Texture* NamedTexture(const Brask::String& name) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    // Null for an empty name or when there is no resource manager. A look whose image is null
    // leaves the current texture in place.
    return resources && !name.isEmpty() ? resources->GetTexture(name.c_str(), true) : nullptr;
}

// The product is computed as int, so it cannot wrap before the cap: 100 gives 200, and 200 gives
// 400, capped to 255.
uint8_t Doubled(uint8_t value) { return uint8_t(std::min(255, value * 2)); }

} // namespace

UITextButton::UITextButton() : UITextArea("", FIT_NONE, nullptr) { Init(); }

UITextButton::UITextButton(const char* value, TextfitType fit, const char* font) : UITextArea(value, fit, font) {
    Init();
}

UITextButton::UITextButton(const char* value, Brask::Texture* texture, TextfitType fit, const char* font)
    : UITextArea(value, texture, fit, font) {
    Init();
}

UITextButton::UITextButton(const char* value, const char* image, TextfitType fit, const char* font)
    : UITextArea(value, image, fit, font) {
    Init();
}

UITextButton::UITextButton(const char* value, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit,
                           const char* font)
    : UITextArea(value, r, g, b, a, fit, font) {
    // Init does not touch this colour. Without the assignment, a refresh would paint the default
    // white over the colour given here.
    normalBgColor = GetBgColor();
    Init();
}

UITextButton::~UITextButton() = default;

// Compares addresses, not characters, so callers should pass the CLASS_NAME constant. Falling back
// to the base class lets a button pass as a text area.
bool UITextButton::Is(const char* className) const { return className == CLASS_NAME || UITextArea::Is(className); }

void UITextButton::Init() {
    // Each call appends another "push" entry to the hot keys below, so each constructor calls this
    // once. The zero colours are placeholders: the has...TextColor flags decide whether a colour
    // is used.
    stayPressed = pushAnywhere = pressed = held = false;
    normalTextColor = pressedTextColor = disabledTextColor = CIwColour(0, 0, 0, 0);
    normalImage = pressedImage = disabledImage = nullptr;
    Enable();
    focusHotkeys.push_back(HotKey("push", "focus", s3eKeyEnter, this, false));
}

// ---- Looks ----

void UITextButton::ShowTextColor(const CIwColour& colour) {
    // Changes the displayed colour only. Going through SetTextColor would also overwrite the
    // normal colour, and the button could not return to it after a press.
    textColor = colour;
    if (textLabel)
        textLabel->SetColor(colour);
}

void UITextButton::UpdateLabel(LayoutPadding value) {
    // Measured from the stored padding, so refreshes never add up.
    if (pressedTextPadding.value != 0 && enabled && pressed && !cancelled) {
        // Both sizes may be relative, so they are resolved against the height before being added:
        // with a height of 50, a top of 10% and a pressed padding of 2, the caption starts at 7.
        // The parameter is a copy, so the stored padding is unchanged.
        const float height = GetHeight();
        value.top = LayoutSize(value.top.GetValue(height) + pressedTextPadding.GetValue(height), false);
    }
    UITextArea::UpdateLabel(value);
}

void UITextButton::UpdateUIState() {
    UpdateLabel(padding);
    // A disabled button that reports presses must keep receiving gestures. A silent one gives up
    // both accepting and blocking.
    if (enabled || reportDisabledPresses) {
        SetBlockingEvent(Brask::TapGestureEvent_ClassName, false);
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    } else {
        ClearAcceptingEvent();
        ClearBlockingEvent();
    }
    const bool pressedLook = enabled && pressed && !cancelled;
    if (bgType == BgColor) {
        // A press brightens the colour, alpha included: (100, 60, 200) becomes (200, 120, 255). A
        // disabled button turns grey unless its normal colour is fully transparent, which is left
        // alone so that no grey box appears behind a bare caption.
        if (pressedLook)
            bgColor = CIwColour(Doubled(normalBgColor.r), Doubled(normalBgColor.g), Doubled(normalBgColor.b),
                                Doubled(normalBgColor.a));
        else if (enabled)
            bgColor = normalBgColor;
        else if (normalBgColor.a != 0)
            bgColor = CIwColour(100, 100, 100, 255);
    }
    // Each look applies just the parts it was given, so an unset image or colour leaves the
    // previous one showing. Returning from a press therefore needs a stored normal image and
    // colour, which RefreshOrCaptureNormalLook provides.
    if (!enabled) {
        if (disabledImage)
            SetTexture(disabledImage.get());
        if (hasDisabledTextColor)
            ShowTextColor(disabledTextColor);
    } else if (!pressedLook) {
        if (normalImage)
            SetTexture(normalImage.get());
        if (hasNormalTextColor)
            ShowTextColor(normalTextColor);
    } else {
        if (pressedImage)
            SetTexture(pressedImage.get());
        if (hasPressedTextColor)
            ShowTextColor(pressedTextColor);
    }
    const Brask::String& shown = pressed ? pressedChildName : normalChildName;
    const Brask::String& hidden = pressed ? normalChildName : pressedChildName;
    // Hiding comes before showing, so a child named for both states ends up visible.
    if (!hidden.isEmpty())
        if (Brask::Ptr<Component> child = GetChildrenByName(hidden))
            child->SetVisible(false);
    if (!shown.isEmpty())
        if (Brask::Ptr<Component> child = GetChildrenByName(shown))
            child->SetVisible(true);
}

void UITextButton::RefreshOrCaptureNormalLook() {
    if (pressed || !enabled) {
        UpdateUIState();
        return;
    }
    // The button is showing its normal look at this point, so the current texture can be kept as
    // the normal image. A button created with one image and then given a pressed image gets the
    // first one back on release. The text colour is captured just once, so a colour set explicitly
    // is kept.
    normalImage = texture.get();
    if (!hasNormalTextColor) {
        normalTextColor = textColor;
        hasNormalTextColor = true;
    }
}

void UITextButton::SetNormalTexture(Brask::Texture* image) {
    normalImage = image;
    UpdateUIState();
}

void UITextButton::SetNormalTexture(const Brask::String& image) { SetNormalTexture(NamedTexture(image)); }

void UITextButton::SetNormalTextureAndColor(Brask::Texture* image, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Stored before the texture setter runs, because that call does the refresh and should show
    // both together. The pressed and disabled variants follow the same order.
    normalTextColor = CIwColour(r, g, b, a);
    hasNormalTextColor = true;
    SetNormalTexture(image);
}

void UITextButton::SetNormalTextureAndColor(const Brask::String& image, uint8_t r, uint8_t g, uint8_t b,
                                            uint8_t a) {
    SetNormalTextureAndColor(NamedTexture(image), r, g, b, a);
}

void UITextButton::SetPressedTexture(Brask::Texture* image) {
    pressedImage = image;
    RefreshOrCaptureNormalLook();
}

void UITextButton::SetPressedTexture(const Brask::String& image) { SetPressedTexture(NamedTexture(image)); }

void UITextButton::SetPressedTextureAndColor(Brask::Texture* image, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    pressedTextColor = CIwColour(r, g, b, a);
    hasPressedTextColor = true;
    SetPressedTexture(image);
}

void UITextButton::SetPressedTextureAndColor(const Brask::String& image, uint8_t r, uint8_t g, uint8_t b,
                                             uint8_t a) {
    SetPressedTextureAndColor(NamedTexture(image), r, g, b, a);
}

void UITextButton::SetDisabledTexture(Brask::Texture* image) {
    disabledImage = image;
    RefreshOrCaptureNormalLook();
}

void UITextButton::SetDisabledTexture(const Brask::String& image) { SetDisabledTexture(NamedTexture(image)); }

void UITextButton::SetDisabledTextureAndColor(Brask::Texture* image, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    disabledTextColor = CIwColour(r, g, b, a);
    hasDisabledTextColor = true;
    SetDisabledTexture(image);
}

void UITextButton::SetDisabledTextureAndColor(const Brask::String& image, uint8_t r, uint8_t g, uint8_t b,
                                              uint8_t a) {
    SetDisabledTextureAndColor(NamedTexture(image), r, g, b, a);
}

void UITextButton::SetTextColor(const CIwColour& colour) {
    UITextArea::SetTextColor(colour);
    normalTextColor = colour;
    hasNormalTextColor = true;
}

void UITextButton::SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { SetTextColor(CIwColour(r, g, b, a)); }

void UITextButton::SetPressedTextColor(const CIwColour& colour) {
    pressedTextColor = colour;
    hasPressedTextColor = true;
    if (pressed)
        ShowTextColor(colour);
}

void UITextButton::SetDisabledTextColor(const CIwColour& colour) {
    disabledTextColor = colour;
    hasDisabledTextColor = true;
    if (!enabled)
        ShowTextColor(colour);
}

void UITextButton::SetNormalBgColor(const CIwColour& colour) {
    normalBgColor = colour;
    UpdateUIState();
}

// ---- Pressing ----

void UITextButton::Press() {
    // Without stayPressed this clears both flags, so it shows a lasting press just for buttons
    // that can stay pressed.
    pressed = held = stayPressed;
    UpdateUIState();
}

void UITextButton::ReleaseHold() {
    // A held button ignores new presses, releases and SimulateTap, so this is what makes it
    // respond again.
    pressed = held = false;
    UpdateUIState();
}

void UITextButton::Push(const char* eventName, UIEvent* event) {
    // The subclass hook runs before the outside listeners.
    OnPressed();
    InvokeListeners(eventName, event);
}

void UITextButton::SimulateTap() {
    if (held)
        return;
    // A stay-pressed button is held from here on, so a second call returns early until
    // ReleaseHold. Other buttons go straight to their unpressed state, and OnButtonDown is not
    // called.
    pressed = held = stayPressed;
    UpdateUIState();
    OnPressed();
    InvokeListeners(UIButtonDetailedEvent::CLASS_NAME, &detailedEvent);
    InvokeListeners(UIButtonEvent::CLASS_NAME, &buttonEvent);
}

void UITextButton::ProcessHotkey(const HotKey& key) {
    if (key.name == "push")
        SimulateTap();
}

void UITextButton::EnableDisabledButtonEvent() {
    reportDisabledPresses = true;
    // A button that is already disabled had its gestures cleared by UpdateUIState, so they are
    // restored here. An enabled one still has them.
    if (!enabled) {
        SetBlockingEvent(Brask::TapGestureEvent_ClassName, false);
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    }
}

void UITextButton::SetPushHotkey(const Brask::String& name) {
    if (UIManager* manager = UIManager::GetInstance())
        manager->RegisterUIHotkey(this, name, "push");
}

Scene* UITextButton::CurrentScene() const {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::BaseScene> scene = game ? game->getCurrentScene() : nullptr;
    // The Is() check guards the cast. Callers get null when there is no game, no scene or another
    // kind of scene, and then skip the drag tracking.
    return scene && scene->Is(Scene::CLASS_NAME) ? static_cast<Scene*>(scene.get()) : nullptr;
}

void UITextButton::PressDown() {
    pressed = true;
    UpdateUIState();
    OnButtonDown();
    // The same event is sent on press and on release; listeners can tell them apart by the pressed
    // flag, which is true here.
    InvokeListeners(UIButtonDetailedEvent::CLASS_NAME, &detailedEvent);
}

bool UITextButton::Release(float x, float y, bool disabledPush) {
    if (!stayPressed)
        pressed = false;
    // Set before any listener runs, so a SimulateTap made from a listener of a stay-pressed button
    // does nothing.
    held = stayPressed;
    UpdateUIState();
    InvokeListeners(UIButtonDetailedEvent::CLASS_NAME, &detailedEvent);
    if (pushAnywhere || IsOn(x, y)) {
        if (disabledPush)
            Push(UIDisabledButtonEvent::CLASS_NAME, &disabledEvent);
        else
            Push(UIButtonEvent::CLASS_NAME, &buttonEvent);
        return true;
    }
    // The finger was lifted outside, so there was no push and a stay-pressed button must not
    // remain down.
    if (stayPressed) {
        pressed = held = false;
        UpdateUIState();
    }
    return false;
}

bool UITextButton::ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) {
    if (!event || (!enabled && !reportDisabledPresses) || !event->Is(Brask::DragGestureEvent_ClassName))
        return false;
    const auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
    if (event->Is(Brask::DragStartGestureEvent_ClassName)) {
        if (Scene* scene = CurrentScene())
            scene->StartDrag(Brask::Ptr<Component>(this), drag->x, drag->y);
        // The starting point is needed just for the cancel distance, which applies to enabled
        // buttons. Clearing cancelled gives each new press a fresh start.
        if (enabled) {
            pressX = drag->x;
            pressY = drag->y;
            cancelled = false;
        }
        if (!held)
            PressDown();
        return true;
    }
    if (event->Is(Brask::DragMoveGestureEvent_ClassName)) {
        // The limit itself does not cancel: with the default of 20, moving straight down by 20
        // keeps the press and 21 cancels it. Moving back does not revive it, since the flag stays
        // set until the next drag start.
        if (enabled && cancelOnMove && !cancelled &&
            Brask::Utils::GetDistance(pressX, pressY, drag->x, drag->y) > cancelDistance) {
            cancelled = true;
            UpdateUIState(); // the normal look returns while the finger is down
        }
        return true;
    }
    if (!event->Is(Brask::DragEndGestureEvent_ClassName))
        return false;
    // Listeners may remove or drop the button while it reports the release.
    Brask::Ptr<UITextButton> hold(this);
    // The scene's drag ends before any listener is told, so a listener does not run in the middle
    // of it.
    if (Scene* scene = CurrentScene())
        scene->EndDrag(nullptr);
    if (!enabled) {
        if (!held)
            Release(drag->x, drag->y, true);
        return true;
    }
    // The local pointer accounts for one reference, so a count above 1 means something else still
    // owns the button. If nothing does, no push is sent. The answer is taken before Release
    // because its listeners may drop the last outside reference.
    const bool owned = GetRefCount() > 1;
    if (owned && !held && !cancelled)
        Release(drag->x, drag->y, false);
    return owned;
}

} // namespace QOR
