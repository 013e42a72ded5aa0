#pragma once
// The bug report window: its form comes from a layout (e-mail address,
// description, whether the profiles archive goes along, send and OK
// buttons, a spinner and a result panel). The window composes the report
// text itself and hands it to the game's report uploader, which exists only
// when the engine configuration names an "https" address under
// "crashReport"; without one the send button stays disabled.
#include "BraskSavedFilesUploader.h"
#include "FastDelegate.h"
#include "QORComponentsLoader.h"
#include "QORUIWindow.h"

#include <functional>
#include <memory>

namespace QOR {

class StringManager;
class UICheckBox;
class UIInputBox;
class UITextArea;
class UITextButton;

class BugReportWindow : public UIWindow {
public:
    static const char* const CLASS_NAME; // "BugReportWindow"
    static const char* const LAYOUT;     // "ComponentsConf/bug_report_new.yaml"

    // (sent, include local files); called once when the window goes away.
    using ClosedCallback = std::function<void(bool sent, bool withLocalFiles)>;

    // Takes the loader over; `strings` must outlive the window.
    BugReportWindow(ComponentsLoader* loader, StringManager* strings, const Brask::String& layout);
    ~BugReportWindow() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The window's size, then the layout laid out again.
    void SetSize(float width, float height) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;

    // Checks the form; a valid one goes to the uploader.
    void Send();
    void ShowSendingAnimation();
    void OnUploadedCallback(bool success);
    void ShowFailedDialog();
    void ShowSuccessDialog();

    // The whole report: description, attributes of the build and account,
    // the session, the network, the console log and the game's own data.
    // No password, token or device identifier is ever part of it.
    static Brask::String CreateMessage(const Brask::String& report, const Brask::String& email);
    // The running game's report uploader (the game object's own when its
    // address may be used, else one made from the configuration on first
    // use); null without a "crashReport" mapping whose "url" is https.
    static Brask::SavedFilesUploader* GetUploader();

    Component* GetPart(const char* name) const { return loader ? loader->GetComponent(name) : nullptr; }
    bool IsSent() const { return sent; }
    bool IsSending() const { return sending; }

    ClosedCallback closedCallback;

private:
    void MarkLabel(UITextArea* label, const CIwColour& saved, bool error);
    void ShowResultPanel();

    StringManager* strings;
    std::unique_ptr<ComponentsLoader> loader;
    Brask::Ptr<UITextButton> layoutCloseButton;
    Brask::Ptr<Component> context;
    Brask::Ptr<UITextArea> emailLabel;
    Brask::Ptr<UITextArea> reportLabel;
    Brask::Ptr<UIInputBox> emailInput;
    Brask::Ptr<UIInputBox> reportInput;
    Brask::Ptr<UICheckBox> localFiles;
    Brask::Ptr<UITextButton> sendButton;
    Brask::Ptr<UITextButton> okButton;
    Brask::Ptr<Component> infoDialog;
    Brask::Ptr<Area> loading;
    Brask::Ptr<UITextArea> dialogText;
    Brask::Ptr<UITextArea> emailErrorLabel;
    // Shown only while nothing can be sent: says why Send is grey.
    Brask::Ptr<UITextArea> sendNote;
    CIwColour emailLabelColour{255, 255, 255, 255};
    CIwColour reportLabelColour{255, 255, 255, 255};
    bool sent = false;
    bool sending = false;
};

} // namespace QOR
