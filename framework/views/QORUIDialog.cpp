/*
 * Handles dialogs whose buttons report their pushes back to the window that owns them.
 * ProcessGesture compares the sender with the dialog's own buttons, records the answer and passes
 * it to Submit; other gestures go on to the window. Each constructor runs the Init of its own
 * class, so a confirmation dialog first gets the plain dialog's button and then changes it.
 */
#include "QORUIDialog.h"

namespace QOR {

// Is compares these names by address, not by text, so callers must pass the constants themselves
// and not an equal string.
const char* const UIDialogSubmitEvent::CLASS_NAME = "UIDialogSubmitEvent";
const char* const UIDialog::CLASS_NAME = "UIDialog";
const char* const UIConfirmDialog::CLASS_NAME = "UIConfirmDialog";

namespace {

bool IsPushOf(const Brask::GestureEvent* event, Brask::GestureAccepter* sender, UITextButton* button) {
    // Both the event's class and its sender must match, so a push of another button, such as the
    // close button, isn't taken for an answer. A null event or button never matches.
    return event && button && event->Is(UIButtonEvent::CLASS_NAME) &&
           sender == static_cast<Brask::GestureAccepter*>(button);
}

} // namespace

// ---- Dialog ----

UIDialog::UIDialog() { Init(); }

UIDialog::UIDialog(const char* image) : UIWindow(image, BgImage) { Init(); }

UIDialog::UIDialog(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : UIWindow(r, g, b, a) { Init(); }

UIDialog::~UIDialog() { submitButton = nullptr; }

bool UIDialog::Is(const char* className) const { return className == CLASS_NAME || UIWindow::Is(className); }

// Meant to run once per object, from the constructor: a second call would add another button.
void UIDialog::Init() {
    submitted = false;
    submitButton = new UITextButton("Submit", UITextArea::FIT_NONE, nullptr);
    submitButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    Add(Brask::RefCountedPtr<Component>(submitButton.get()));
}

// Both answers of a confirmation dialog end here too, so the submit event is also sent for "No";
// listeners must read confirmed to tell them apart.
void UIDialog::Submit() {
    submitted = true;
    CloseWindow(true);
    InvokeListeners(UIDialogSubmitEvent::CLASS_NAME, &submitEvent);
}

bool UIDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (IsPushOf(event, sender, submitButton.get())) {
        Submit();
        return true;
    }
    return UIWindow::ProcessGesture(sender, event);
}

void UIDialog::OpenWindow(bool animated) {
    UIWindow::OpenWindow(animated);
    // Cleared after the window's opening, so code run by that opening still sees the former
    // answer.
    submitted = false;
}

void UIDialog::SetConfirmHotkey(const Brask::String& name) {
    if (submitButton)
        submitButton->SetPushHotkey(name);
}

// ---- Confirmation dialog ----

UIConfirmDialog::UIConfirmDialog() { Init(); }

UIConfirmDialog::UIConfirmDialog(const char* image) : UIDialog(image) { Init(); }

UIConfirmDialog::UIConfirmDialog(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : UIDialog(r, g, b, a) { Init(); }

UIConfirmDialog::~UIConfirmDialog() { noButton = nullptr; }

bool UIConfirmDialog::Is(const char* className) const {
    return className == CLASS_NAME || UIDialog::Is(className);
}

void UIConfirmDialog::Init() {
    confirmed = false;
    closeButton->SetVisible(false);
    // The button already exists, because the base constructor has run the plain dialog's Init.
    submitButton->SetText("Yes");
    noButton = new UITextButton("No", UITextArea::FIT_NONE, nullptr);
    noButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    Add(Brask::RefCountedPtr<Component>(noButton.get()));
}

bool UIConfirmDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    const bool yes = IsPushOf(event, sender, submitButton.get());
    if (!yes && !IsPushOf(event, sender, noButton.get()))
        return UIWindow::ProcessGesture(sender, event);
    confirmed = yes;
    Submit();
    return true;
}

void UIConfirmDialog::OpenWindow(bool animated) {
    // The window's opening, not the plain dialog's: submitted keeps what
    // the last answer left, and only the answer itself is cleared.
    UIWindow::OpenWindow(animated);
    confirmed = false;
}

void UIConfirmDialog::CloseAndInvoke(bool answer) {
    confirmed = answer;
    Submit();
}

void UIConfirmDialog::SetCancelHotkey(const Brask::String& name) {
    if (closeButton)
        closeButton->SetPushHotkey(name);
}

// ---- Confirmation dialog with a message ----

UIConfirmDialogText::UIConfirmDialogText(const char* text) : UIConfirmDialog(150, 150, 150, 255) {
    // The constructor neither places nor paints the parts; that takes SetSize and InitUI.
    textArea = new UITextArea(text, UITextArea::FIT_NONE, nullptr);
    Add(Brask::RefCountedPtr<Component>(textArea.get()));
}

UIConfirmDialogText::~UIConfirmDialogText() { textArea = nullptr; }

// At 600 by 400 the text fills 560 by 260 and ends at y 280, where both buttons begin; "Yes"
// starts at x 380 and "No" at x 20. The buttons stay apart from a width of 440 on, and the text
// keeps a positive height only above 140.
void UIConfirmDialogText::SetSize(float width, float height) {
    UIWindow::SetSize(width, height);
    textArea->SetPosition(20, 20);
    textArea->SetSize(width - 40, height - 140);
    textArea->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    submitButton->SetPosition(width - 220, height - 120);
    submitButton->SetSize(200, 100);
    noButton->SetPosition(20, height - 120);
    noButton->SetSize(200, 100);
}

void UIConfirmDialogText::InitUI() { Paint(CIwColour(150, 150, 150, 255), CIwColour(180, 180, 180, 255)); }

void UIConfirmDialogText::Paint(const CIwColour& panelColour, const CIwColour& buttonColour) {
    panel->SetBgType(BgColor);
    panel->SetBgColor(panelColour);
    for (UITextButton* button : {submitButton.get(), noButton.get()}) {
        button->SetBgType(BgColor);
        button->SetBgColor(buttonColour);
        button->SetNormalBgColor(buttonColour); // refreshes
        button->SetPadding(15, 15, 15, 15);
        button->SetTextfitType(UITextArea::FIT_SHRINK_TEXT);
        button->SetTextColor(CIwColour(0, 0, 0, 255));
    }
}

} // namespace QOR
