#pragma once
// Windows that ask the player something. A dialog adds a "Submit" button
// whose push closes it and sends "UIDialogSubmitEvent"; a confirmation
// dialog turns that button into "Yes", adds "No" and hides the close
// button, recording the answer before it closes; the text form adds a
// message and a fixed arrangement for its size. The close event always
// comes before the submit event, and both find the answer already set.
#include "QORUIWindow.h"

namespace QOR {

class UIDialogSubmitEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

class UIDialog : public UIWindow {
public:
    static const char* const CLASS_NAME; // "UIDialog"

    UIDialog();
    explicit UIDialog(const char* image);
    UIDialog(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    ~UIDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    using UIWindow::ProcessGesture;
    // The submit button's push answers; the rest goes to the window.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // Opens and forgets an earlier answer.
    void OpenWindow(bool animated) override;

    void Init();
    void SetConfirmHotkey(const Brask::String& name);
    UITextButton* GetSubmitButton() const { return submitButton.get(); }

    // Set when the dialog was answered.
    bool submitted = false;

protected:
    // Marks the answer given, closes with the fade, tells the listeners.
    void Submit();

    Brask::Ptr<UITextButton> submitButton;
    UIDialogSubmitEvent submitEvent;
};

class UIConfirmDialog : public UIDialog {
public:
    static const char* const CLASS_NAME; // "UIConfirmDialog"

    UIConfirmDialog();
    explicit UIConfirmDialog(const char* image);
    UIConfirmDialog(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    ~UIConfirmDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    using UIWindow::ProcessGesture;
    // "Yes" and "No" answer; the rest goes to the window.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // Opens with confirmed cleared; submitted keeps what the last answer
    // left, so a dialog answered once still reads submitted when reopened.
    void OpenWindow(bool animated) override;

    void Init();
    // Answers from code as a tap on "Yes" (true) or "No" would.
    void CloseAndInvoke(bool answer);
    void SetCancelHotkey(const Brask::String& name);
    UITextButton* GetYesButton() const { return submitButton.get(); }
    UITextButton* GetNoButton() const { return noButton.get(); }

    // The answer: true for "Yes".
    bool confirmed = false;

protected:
    Brask::Ptr<UITextButton> noButton;
};

// A grey confirmation dialog with a message.
class UIConfirmDialogText : public UIConfirmDialog {
public:
    explicit UIConfirmDialogText(const char* text);
    ~UIConfirmDialogText() override;

    // The window's sizing, then the message over the two answers, in the
    // panel: text at (20, 20), "Yes" bottom right and "No" bottom left.
    void SetSize(float width, float height) override;
    // The plain grey look: grey panel, light grey buttons that whiten
    // while pressed, black shrinking captions.
    virtual void InitUI();
    UITextArea* GetTextArea() const { return textArea.get(); }

protected:
    // Plain colours for the panel and both buttons, with black shrinking
    // captions.
    void Paint(const CIwColour& panelColour, const CIwColour& buttonColour);

    Brask::Ptr<UITextArea> textArea;
};

} // namespace QOR
