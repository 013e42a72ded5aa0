/*
 * Builds the windows that ask the player whether to replace, rename or merge a profile, and passes
 * the answer to listeners. The constructors create the widgets and SetSize lays them out; a button
 * press arrives in ProcessGesture, which settles the answer and closes the window. The download
 * and upload windows only report the choice, while the rename window first carries the rename out
 * in the profile store and stays open when it is refused. Events live on the stack, so a listener
 * must copy what it wants to keep.
 */
#include "QORProfileSyncDialogs.h"

#include "QORBMLabel.h"
#include "QORGame.h"
#include "QORProfiles.h"
#include "QORProfilesCloudData.h"

namespace QOR {

const char* const DownloadDialog::BtnEvent::CLASS_NAME = "DownloadDialog::BtnEvent";
const char* const RenameDialog::RenameEvent::CLASS_NAME = "RenameDialog::RenameEvent";
const char* const UploadDialog::UploadEvent::CLASS_NAME = "UploadDialog::UploadEvent";

namespace {

// Children of a window go on its panel.
Component& PanelOf(UIWindow& window) { return window.GetPanel() ? *window.GetPanel() : static_cast<Component&>(window); }

Brask::Ptr<UITextButton> DialogButton(UIWindow& owner, const char* text, uint8_t r, uint8_t g, uint8_t b) {
    Brask::Ptr<UITextButton> button(new UITextButton(text, r, g, b, 255, UITextArea::FIT_SHRINK_TEXT, nullptr));
    button->SetTextColor(255, 255, 255, 255);
    // The window itself listens, which is what brings a press to its ProcessGesture.
    button->RegisterListener(UIButtonEvent::CLASS_NAME, &owner);
    PanelOf(owner).Add(button.get());
    return button;
}

Brask::Ptr<UITextArea> DialogText(UIWindow& owner, const char* text, bool multiline, int fontScale) {
    Brask::Ptr<UITextArea> area(new UITextArea(text, UITextArea::FIT_NONE, nullptr));
    area->SetTextColor(255, 255, 255, 255);
    if (multiline)
        area->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    // A scale of 0 leaves the label's own font size.
    if (fontScale > 0 && area->GetTextLabel())
        area->GetTextLabel()->SetFontSize2Scale(fontScale);
    PanelOf(owner).Add(area.get());
    return area;
}

bool From(Brask::GestureAccepter* accepter, const Brask::Ptr<UITextButton>& button) {
    // The test for a missing button comes first, so a null accepter does not match one.
    return button && accepter == static_cast<Brask::GestureAccepter*>(button.get());
}

// Buttons of width/5 side by side at the height - 200, centred on the given fractions.
void PlaceRow(const std::vector<UITextButton*>& row, const std::vector<float>& centres, float width, float height) {
    for (size_t i = 0; i < row.size() && i < centres.size(); ++i) {
        row[i]->SetSize(width / 5, 150);
        // The fraction marks the button's centre, so half its width, width/10, is taken off. With
        // width 1000 and centres 1/8 and 3/8, the 200-wide buttons span 25 to 225 and 275 to 475.
        row[i]->SetPosition(width * centres[i] - width / 10, height - 200);
    }
}

} // namespace

// ---- download ----

DownloadDialog::DownloadDialog(Brask::Ptr<Profile> localProfile)
    : UIWindow(40, 40, 40, 255), profile(std::move(localProfile)) {
    text = DialogText(*this, "blablabla", true, 0);
    buttons = {{CANCEL, DialogButton(*this, "Cancel", 60, 60, 60)},
               {REPLACE, DialogButton(*this, "Replace", 60, 60, 60)},
               {RENAME, DialogButton(*this, "Rename", 60, 60, 60)},
               {MERGE, DialogButton(*this, "Merge", 60, 60, 60)}};
}

void DownloadDialog::SetSize(float width, float height) {
    UIWindow::SetSize(width, height);
    text->SetSize(width, height - 200);
    std::vector<UITextButton*> row;
    for (auto& [button, widget] : buttons)
        row.push_back(widget.get());
    PlaceRow(row, {1.0f / 8, 3.0f / 8, 5.0f / 8, 7.0f / 8}, width, height);
}

// The dialog keeps ownership of the button; null means there is none of that kind.
UITextButton* DownloadDialog::GetButton(Button button) const {
    for (const auto& [kind, widget] : buttons)
        if (kind == button)
            return widget.get();
    return nullptr;
}

bool DownloadDialog::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event && event->Is(UIButtonEvent::CLASS_NAME))
        for (const auto& [kind, widget] : buttons)
            if (From(accepter, widget)) {
                // Cancel is reported too, so listeners must look at the button value before acting
                // on the profile.
                BtnEvent answer;
                answer.button = kind;
                answer.profile = profile;
                Brask::Ptr<UIWindow> self(this); // a listener may drop its reference
                InvokeListeners(BtnEvent::CLASS_NAME, &answer);
                CloseWindow(true);
                return true;
            }
    // Anything but a press of one of these buttons goes to the base window.
    return UIWindow::ProcessGesture(accepter, event);
}

// ---- rename ----

RenameDialog::RenameDialog(Brask::Ptr<Profile> renamed, Type type)
    : UIWindow(40, 40, 40, 255), profile(std::move(renamed)), type(type) {
    text = DialogText(*this, "Text", true, 35);
    input = new UIInputBox("", 255, 255, 255, 255, UITextArea::FIT_NONE, nullptr);
    if (profile)
        input->SetText(profile->name.c_str());
    PanelOf(*this).Add(input.get());
    errorLine = DialogText(*this, "", false, 30);
    errorLine->SetTextColor(255, 0, 0, 255);
    if (errorLine->GetTextLabel())
        errorLine->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    // Hidden until ShowError gives it a message.
    errorLine->SetVisible(false);
    cancelButton = DialogButton(*this, "Cancel", 122, 2, 45);
    renameButton = DialogButton(*this, "Rename", 122, 2, 45);
}

void RenameDialog::SetSize(float width, float height) {
    UIWindow::SetSize(width, height);
    text->SetSize(width, height - 500);
    text->SetPosition(0, 20);
    input->SetSize(width - 200, 150);
    input->SetPosition(100, 20 + (height - 500) + 50);
    errorLine->SetSize(width, 50);
    // This reads the input's position, so the input must be placed first.
    errorLine->SetPosition(0, input->GetY() + 150 + 20);
    for (auto [button, centre] : {std::pair{cancelButton.get(), 0.25f}, std::pair{renameButton.get(), 0.75f}}) {
        button->SetSize(250, 150);
        button->SetPosition(width * centre - 125, height - 200);
    }
}

void RenameDialog::ShowError(const char* message) {
    errorLine->SetText(message);
    errorLine->SetVisible(true);
}

void RenameDialog::Rename() {
    Game* game = GetQORGame();
    Brask::Ptr<Profiles> store = game ? game->GetProfiles() : nullptr;
    // Without a game, store or profile the press does nothing and the window stays open.
    if (!store || !profile)
        return;
    const Brask::String name = input->GetText();
    // The input starts with the current name, so pressing Rename without a change finds the stored
    // profile itself and shows the error.
    if (store->GetProfile(name)) {
        ShowLocalExistsErrorLabel();
        return;
    }
    // A rename ahead of an upload needs a name that is free on the server as well. When no cloud
    // provider is found, this check is skipped and the local one decides.
    if (type == BEFORE_UPLOAD) {
        Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(ProfilesCloudData_ClassName);
        auto* cloud = static_cast<ProfilesCloudData*>(provider.get());
        if (cloud && cloud->IsProfileOnServer(name)) {
            ShowOnlineExistsErrorLabel();
            return;
        }
    }
    // A rename the store refuses (an empty name, a folder that cannot be
    // moved) keeps the dialog open: the download that follows would replace
    // the very profile the player meant to keep.
    if (store->RenameProfile(profile->name, name) != Profiles::RESULT_OK) {
        ShowError("Profile name is not valid!");
        return;
    }
    RenameEvent answer;
    // The type goes back with the event, so a listener can tell a rename before an upload from
    // another kind.
    answer.type = type;
    Brask::Ptr<UIWindow> self(this);
    InvokeListeners(RenameEvent::CLASS_NAME, &answer);
    CloseWindow(true);
}

bool RenameDialog::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event && event->Is(UIButtonEvent::CLASS_NAME)) {
        if (From(accepter, cancelButton)) {
            // Cancelling closes without an event, and the profile keeps its name.
            CloseWindow(true);
            return true;
        }
        if (From(accepter, renameButton)) {
            Rename();
            return true;
        }
    }
    return UIWindow::ProcessGesture(accepter, event);
}

// ---- upload ----

UploadDialog::UploadDialog(Brask::Ptr<Profile> activeProfile)
    : UIWindow(40, 40, 40, 255), profile(std::move(activeProfile)) {
    text = DialogText(*this, "Profile already uploaded. Do you want to replace it or rename current nad upload it?", true, 0);
    cancelButton = DialogButton(*this, "Cancel", 60, 60, 60);
    replaceButton = DialogButton(*this, "Replace", 60, 60, 60);
    renameButton = DialogButton(*this, "Rename", 60, 60, 60);
}

void UploadDialog::SetSize(float width, float height) {
    UIWindow::SetSize(width, height);
    text->SetSize(width, height - 200);
    // Three buttons are centred on sixths: at width 900 they are 180 wide and start at 60, 360 and
    // 660.
    PlaceRow({cancelButton.get(), replaceButton.get(), renameButton.get()}, {1.0f / 6, 3.0f / 6, 5.0f / 6}, width, height);
}

bool UploadDialog::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event && event->Is(UIButtonEvent::CLASS_NAME)) {
        const bool replace = From(accepter, replaceButton), rename = From(accepter, renameButton);
        if (replace || rename || From(accepter, cancelButton)) {
            Brask::Ptr<UIWindow> self(this);
            // Unlike in the download window, cancelling here closes without telling the listeners.
            if (replace || rename) {
                UploadEvent answer;
                answer.choice = replace ? REPLACE : RENAME;
                InvokeListeners(UploadEvent::CLASS_NAME, &answer);
            }
            CloseWindow(true);
            return true;
        }
    }
    return UIWindow::ProcessGesture(accepter, event);
}

} // namespace QOR
