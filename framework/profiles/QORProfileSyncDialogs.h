#pragma once
// The dialogs of the profile sync window: what to do with a download whose
// name a local profile has (cancel, replace, rename, merge), the new name
// of a profile before a transfer, and what to do with an upload whose name
// the server has (cancel, replace, rename). Each tells its choice with an
// event under the event's class name and closes itself.
#include "QORProfile.h"
#include "QORUIEvents.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "QORUIWindow.h"

#include <cstdint>
#include <vector>

namespace QOR {

class ProfilesCloudData;

class DownloadDialog : public UIWindow {
public:
    enum Button : int32_t { CANCEL = 0, REPLACE = 1, MERGE = 2, RENAME = 3 };
    class BtnEvent : public UIEvent {
        QOR_UI_EVENT_IDENTITY // "DownloadDialog::BtnEvent"
        int32_t button = CANCEL;
        Brask::Ptr<Profile> profile;
    };

    explicit DownloadDialog(Brask::Ptr<Profile> localProfile);
    void SetSize(float width, float height) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    UITextButton* GetButton(Button button) const;

private:
    Brask::Ptr<Profile> profile;
    Brask::Ptr<UITextArea> text;
    // Left to right: Cancel, Replace, Rename, Merge.
    std::vector<std::pair<Button, Brask::Ptr<UITextButton>>> buttons;
};

class RenameDialog : public UIWindow {
public:
    enum Type : int32_t { BEFORE_DOWNLOAD = 0, BEFORE_UPLOAD = 1 };
    class RenameEvent : public UIEvent {
        QOR_UI_EVENT_IDENTITY // "RenameDialog::RenameEvent"
        Type type = BEFORE_DOWNLOAD;
    };

    RenameDialog(Brask::Ptr<Profile> profile, Type type);
    void SetSize(float width, float height) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // The typed name, trimmed, checked as a new profile's name is; a clash
    // shows the error line and keeps the dialog open.
    void Rename();
    void ShowLocalExistsErrorLabel() { ShowError("Profile already exists!"); }
    void ShowOnlineExistsErrorLabel() { ShowError("Profile already uploaded exists!"); }

    UIInputBox* GetInput() const { return input.get(); }
    UITextArea* GetErrorLine() const { return errorLine.get(); }
    UITextButton* GetRenameButton() const { return renameButton.get(); }

private:
    void ShowError(const char* text);

    Brask::Ptr<Profile> profile;
    Type type;
    Brask::Ptr<UITextArea> text;
    Brask::Ptr<UITextArea> errorLine;
    Brask::Ptr<UIInputBox> input;
    Brask::Ptr<UITextButton> cancelButton;
    Brask::Ptr<UITextButton> renameButton;
};

class UploadDialog : public UIWindow {
public:
    enum Choice : int32_t { RENAME = 0, REPLACE = 1 };
    class UploadEvent : public UIEvent {
        QOR_UI_EVENT_IDENTITY // "UploadDialog::UploadEvent"
        int32_t choice = REPLACE;
    };

    explicit UploadDialog(Brask::Ptr<Profile> activeProfile);
    void SetSize(float width, float height) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    UITextButton* GetReplaceButton() const { return replaceButton.get(); }
    UITextButton* GetRenameButton() const { return renameButton.get(); }

private:
    Brask::Ptr<Profile> profile;
    Brask::Ptr<UITextArea> text;
    Brask::Ptr<UITextButton> cancelButton;
    Brask::Ptr<UITextButton> replaceButton;
    Brask::Ptr<UITextButton> renameButton;
};

} // namespace QOR
