/*
 * Lists the profiles the server holds and lets the user move one down or the active one up. Init
 * builds the controls and subscribes to the cloud provider; button taps and dialog answers then
 * both arrive in ProcessGesture, which starts a transfer or opens a dialog first. The outcome of a
 * request comes back later through ProcessDataEvent, which hides the status display, refreshes the
 * list and shows a message. No step hands the chosen profile to the next: the list selection and
 * the store's active profile are read afresh each time.
 */
#include "QORProfileSyncWindow.h"

#include "BraskGestureEvent.h"
#include "BraskTime.h"
#include "QORBMLabel.h"
#include "QORGame.h"
#include "QORProfiles.h"
#include "QORUIDialog.h"

#include <cmath>

namespace QOR {

// Raised after a rename in the dialog and after a successful download, so that listeners can
// refresh whatever they show of the local profiles.
const char* const ProfileSyncWindow::RenameEvent::CLASS_NAME = "ProfileSyncWindow::RenameEvent";

namespace {

// Children of a window go on its panel.
Component& ContentOf(UIWindow& window) { return window.GetPanel() ? *window.GetPanel() : static_cast<Component&>(window); }

const char* const kItemName = "PROFILE_ITEM";
const char* const kBlockedGestures[] = {Brask::TapGestureEvent_ClassName,    Brask::MultiPointDragGestureEvent_ClassName,
                                        Brask::DoubleTapGestureEvent_ClassName, Brask::TouchGestureEvent_ClassName,
                                        Brask::DragGestureEvent_ClassName,   Brask::SwipeGestureEvent_ClassName};

// The text starts empty and without a size: Set fills it and SetSize places it.
Brask::Ptr<UITextArea> RowText(UIComponent& row) {
    Brask::Ptr<UITextArea> text(new UITextArea("", UITextArea::FIT_SHRINK_TEXT, nullptr));
    row.Add(text.get());
    return text;
}

// The owner is registered as listener, which is how a tap reaches its ProcessGesture as a
// UIButtonEvent with this button as the accepter. Size and position come later, from the window's
// SetSize.
Brask::Ptr<UITextButton> WindowButton(UIWindow& owner, const char* text) {
    Brask::Ptr<UITextButton> button(new UITextButton(text, 60, 60, 60, 255, UITextArea::FIT_SHRINK_TEXT, nullptr));
    button->SetTextColor(255, 255, 255, 255);
    button->RegisterListener(UIButtonEvent::CLASS_NAME, &owner);
    ContentOf(owner).Add(button.get());
    return button;
}

// The button is tested first because a missing button casts to null and would then match a null
// accepter. The cast compares the accepter part of the button, the same kind of pointer the event
// carries.
bool IsButton(Brask::GestureAccepter* accepter, const Brask::Ptr<UITextButton>& button) {
    return button && accepter == static_cast<Brask::GestureAccepter*>(button.get());
}

} // namespace

// ---- list item ----

ProfileServerItem::ProfileServerItem() {
    name = RowText(*this);
    date = RowText(*this);
    device = RowText(*this);
    SetSelected(false);
}

// The time must be in seconds: 86400, one day after the start of 1970, gives "01/02/70". The cast
// keeps 32 bits, so 2147483647 is the last value that comes through unchanged.
Brask::String ProfileServerItem::DateOf(int64_t time) {
    Brask::Time calendar;
    calendar.SetByTimestamp((int)(int32_t)time);
    return calendar.GetFormated("%m/%d/%y");
}

void ProfileServerItem::Set(const ServerProfileInfo& info) {
    name->SetText(info.name.c_str());
    date->SetText(DateOf(info.time).c_str());
    device->SetText(info.device.c_str());
}

// An unselected row draws no background at all; the white set for it has no effect until the type
// changes.
void ProfileServerItem::SetSelected(bool selected) {
    SetBgType(selected ? BgColor : BgNone);
    SetBgColor(selected ? CIwColour(10, 200, 200, 255) : CIwColour(255, 255, 255, 255));
}

// Three equal columns with a gap of 20 between them and 10 at both edges. For a width of 630 a
// column is 630 / 3 - 20 = 190 wide, and the texts start at 10, 220 and 430; the last ends at 620.
void ProfileServerItem::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    const float column = width / 3 - 20;
    float x = 10;
    for (UITextArea* text : {name.get(), date.get(), device.get()}) {
        text->SetSize(column, height);
        text->SetPosition(x, 0);
        x += column + 20;
    }
}

// Builds the row for one position, reusing the view handed in where possible. A reused row still
// carries the texts and highlight of its former position, so all of them are set again below.
Brask::Ptr<Component> ProfileSyncWindow::ProfilesListAdapter::GetComponent(int position, Component* view,
                                                                           Component* parent, bool selected) {
    if (position < 0 || position >= GetCount())
        return nullptr;
    // A view that is a UIComponent but not a ProfileServerItem makes the dynamic_cast return null,
    // and a new row is created just as if no view had been given.
    Brask::Ptr<ProfileServerItem> item =
        view && view->Is(UIComponent::CLASS_NAME) ? Brask::Ptr<ProfileServerItem>(dynamic_cast<ProfileServerItem*>(view))
                                                  : nullptr;
    if (!item)
        item = CreateServerItem();
    item->Set(list[(size_t)position]);
    item->SetSize(parent ? parent->GetWidth() : item->GetWidth(), kRowHeight);
    item->SetSelected(selected);
    item->SetName(kItemName);
    return Brask::Ptr<Component>(item.get());
}

// ---- the window ----

ProfileSyncWindow::~ProfileSyncWindow() {
    // The provider may live on after this window, so the window takes itself off its listeners. It
    // is null when Init did not run or found no provider.
    if (provider)
        provider->RemoveListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)));
}

// The cast is unchecked. It relies on Init having asked the game for the provider by
// ProfilesCloudData_ClassName; a null provider stays null, which the callers test.
ProfilesCloudData* ProfileSyncWindow::Cloud() const { return static_cast<ProfilesCloudData*>(provider.get()); }

// Looked up on each use, not kept; null when there is no game, so callers must test the result.
Brask::Ptr<Profiles> ProfileSyncWindow::Store() const {
    Game* game = GetQORGame();
    return game ? game->GetProfiles() : nullptr;
}

// Calls pure virtual methods (CreateListAdapter, InitContent), so it cannot run from the
// constructor: the derived window must be complete first. Call it once, since a second call would
// add another list and pair of buttons.
void ProfileSyncWindow::Init() {
    list = new UIScrollList(UIScrollList::LIST_PLAIN, true, false);
    ContentOf(*this).Add(list.get());
    adapter = CreateListAdapter();
    list->SetAdapter(adapter.get());
    downloadButton = WindowButton(*this, "download");
    uploadButton = WindowButton(*this, "upload");
    Game* game = GetQORGame();
    provider = game ? game->GetDataProvider(ProfilesCloudData_ClassName) : nullptr;
    if (!provider)
        return;
    // Comes after the adapter is set, because ProcessDataEvent uses the adapter without testing
    // it.
    provider->RegisterListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)));
    InitContent();
    if (!Cloud()->IsListKnown()) {
        // Waiting for the list does not block input; only transfers pass true.
        ShowDownloadingAnim(false);
        Cloud()->AskProfilesList();
    }
}

void ProfileSyncWindow::SetSize(float width, float height) {
    if (list)
        list->SetSize(width, height);
    // Each button is centred on its share of the width: in a window 1600 wide the left edges are
    // 1600 * 0.25 - 200 = 200 and 1600 * 0.75 - 200 = 1000. With a height of 150 placed at height
    // - 200, 50 stay free below.
    for (auto [button, share] : {std::pair{downloadButton.get(), 0.25f}, std::pair{uploadButton.get(), 0.75f}})
        if (button) {
            button->SetSize(400, 150);
            button->SetPosition(width * share - 200, height - 200);
        }
    UIWindow::SetSize(width, height);
    // Must follow UIWindow::SetSize, because PlaceStatus reads the window's own width and height.
    PlaceStatus();
}

// The spinner and blocker have their pivot in the middle, so the window's centre is their
// position; the text has none set and is shifted by half its width. In a window of 1600 by 900 the
// spinner is at 800, 450 and the 500 wide text at 550, 534: half the spinner's 128 plus a gap of
// 20 below its centre. Without a spinner there is nothing to place, as the other two are created
// after it.
void ProfileSyncWindow::PlaceStatus() {
    if (!spinner)
        return;
    spinner->SetPosition(GetWidth() / 2, GetHeight() / 2);
    if (statusText)
        statusText->SetPosition(GetWidth() / 2 - statusText->GetWidth() / 2, spinner->GetY() + 64 + 20);
    if (blocker)
        blocker->SetPosition(GetWidth() / 2, GetHeight() / 2);
}

// The pointer goes into adapter->list, which ProcessDataEvent replaces, so use it at once and do
// not keep it. Null means no selection, or an index beyond the present list.
const ServerProfileInfo* ProfileSyncWindow::Selected() const {
    const int index = list ? list->GetSelectedIndex() : -1;
    if (!adapter || index < 0 || index >= (int)adapter->list.size())
        return nullptr;
    return &adapter->list[(size_t)index];
}

// The user is asked only when a local profile has the selected name; otherwise nothing can be
// overwritten and the download starts at once.
void ProfileSyncWindow::DownloadProfileCheck() {
    const ServerProfileInfo* selected = Selected();
    Brask::Ptr<Profiles> store = Store();
    if (!selected || !Cloud())
        return;
    if (Brask::Ptr<Profile> local = store ? store->GetProfile(selected->name) : nullptr)
        ShowDownloadDialog(local);
    else
        DownloadSelected(ProfilesCloudData::DOWNLOAD_REPLACE);
}

// Asks for the profile by its name on the server, whatever the rename dialog did to the local one.
// If the selection is gone by the time a dialog answers, nothing is started.
void ProfileSyncWindow::DownloadSelected(ProfilesCloudData::DownloadType type) {
    const ServerProfileInfo* selected = Selected();
    if (!selected || !Cloud())
        return;
    Cloud()->AskDownloadProfile(selected->name, type);
    ShowDownloadingAnim(true);
}

void ProfileSyncWindow::UploadProfileCheck() {
    Brask::Ptr<Profiles> store = Store();
    Brask::Ptr<Profile> active = store ? store->GetActiveProfile() : nullptr;
    if (!active || !Cloud())
        return;
    if (Cloud()->IsProfileOnServer(active->name))
        ShowUploadDialog();
    else
        UploadActiveProfile();
}

// Reads the active profile again, so that after a rename the upload goes out under the new name.
void ProfileSyncWindow::UploadActiveProfile() {
    Brask::Ptr<Profiles> store = Store();
    Brask::Ptr<Profile> active = store ? store->GetActiveProfile() : nullptr;
    if (!active || !Cloud())
        return;
    Cloud()->UploadLocalProfile(active->name, ProfilesCloudData::LocalTimeSeconds());
    ShowUploadingAnim();
}

// A null dialog from the game's factory method is skipped. The listener is registered before the
// window opens, so its answer finds this window listening. shownDialog holds one dialog: a later
// one takes the place of the former.
void ProfileSyncWindow::Show(const Brask::Ptr<UIWindow>& dialog, const char* eventName) {
    if (!dialog)
        return;
    ContentOf(*this).Add(dialog.get());
    dialog->Center();
    dialog->removeOnClose = true;
    dialog->RegisterListener(eventName, this);
    shownDialog = dialog;
    dialog->OpenWindow(true);
}

void ProfileSyncWindow::ShowDownloadDialog(const Brask::Ptr<Profile>& profile) {
    Show(Brask::Ptr<UIWindow>(CreateDownloadDialog(profile).get()), DownloadDialog::BtnEvent::CLASS_NAME);
}

void ProfileSyncWindow::ShowRenameDialog(const Brask::Ptr<Profile>& profile, RenameDialog::Type type) {
    Show(Brask::Ptr<UIWindow>(CreateRenameDialog(profile, type).get()), RenameDialog::RenameEvent::CLASS_NAME);
}

// Without a store the factory method is given a null profile.
void ProfileSyncWindow::ShowUploadDialog() {
    Brask::Ptr<Profiles> store = Store();
    Show(Brask::Ptr<UIWindow>(CreateUploadDialog(store ? store->GetActiveProfile() : nullptr).get()),
         UploadDialog::UploadEvent::CLASS_NAME);
}

// Sorts events by kind: first input on the blocker, then the answers of the three dialogs, then
// this window's two buttons. Whatever is left goes to UIWindow. The class must be tested with Is
// before each static_cast, as the cast itself checks nothing.
bool ProfileSyncWindow::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event)
        return UIWindow::ProcessGesture(accepter, event);
    if (blocker && blocker->IsVisible() && accepter == static_cast<Brask::GestureAccepter*>(blocker.get()))
        return true; // a transfer runs: input reaches nothing behind
    // CANCEL matches no branch: nothing is started, yet the event counts as handled.
    if (event->Is(DownloadDialog::BtnEvent::CLASS_NAME)) {
        const auto* answer = static_cast<const DownloadDialog::BtnEvent*>(event);
        if (answer->button == DownloadDialog::REPLACE)
            DownloadSelected(ProfilesCloudData::DOWNLOAD_REPLACE);
        else if (answer->button == DownloadDialog::MERGE)
            DownloadSelected(ProfilesCloudData::DOWNLOAD_MERGE);
        else if (answer->button == DownloadDialog::RENAME)
            ShowRenameDialog(answer->profile, RenameDialog::BEFORE_DOWNLOAD);
        return true;
    }
    // Any choice other than REPLACE leads to the rename dialog.
    if (event->Is(UploadDialog::UploadEvent::CLASS_NAME)) {
        if (static_cast<const UploadDialog::UploadEvent*>(event)->choice == UploadDialog::REPLACE)
            UploadActiveProfile();
        else if (Brask::Ptr<Profiles> store = Store())
            ShowRenameDialog(store->GetActiveProfile(), RenameDialog::BEFORE_UPLOAD);
        return true;
    }
    if (event->Is(RenameDialog::RenameEvent::CLASS_NAME)) {
        // Listeners hear of the new name before the transfer starts, and so even if the transfer
        // later fails.
        RenameEvent renamed;
        InvokeListeners(RenameEvent::CLASS_NAME, &renamed);
        if (static_cast<const RenameDialog::RenameEvent*>(event)->type == RenameDialog::BEFORE_UPLOAD)
            UploadActiveProfile();
        else
            DownloadSelected(ProfilesCloudData::DOWNLOAD_REPLACE);
        return true;
    }
    if (event->Is(UIButtonEvent::CLASS_NAME)) {
        if (IsButton(accepter, downloadButton)) {
            DownloadProfileCheck();
            return true;
        }
        if (IsButton(accepter, uploadButton)) {
            UploadProfileCheck();
            return true;
        }
    }
    return UIWindow::ProcessGesture(accepter, event);
}

void ProfileSyncWindow::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (!event)
        return;
    // Done for any event, before its kind is known, so that a failed transfer also gives the input
    // back.
    HideDownloadingAnim();
    if (event->Is(ServerProfiledListEvent_ClassName)) {
        // The adapter must have the new list before it is told of the change.
        adapter->list = static_cast<const ServerProfiledListEvent&>(*event).list;
        adapter->NotifyDataSetChanged();
    } else if (event->Is(ServerProfileDownloadStatusEvent_ClassName)) {
        if (static_cast<const ServerProfileDownloadStatusEvent&>(*event).failed) {
            ShowInfoDialog(GetDownloadFailText());
        } else {
            ShowInfoDialog(GetDownloadSuccesText());
            // A finished download changes the local profiles just as a rename does, so it is told
            // with the same event.
            RenameEvent changed;
            InvokeListeners(RenameEvent::CLASS_NAME, &changed);
        }
    } else if (event->Is(ServerProfileUploadStatusEvent_ClassName)) {
        const auto& status = static_cast<const ServerProfileUploadStatusEvent&>(*event);
        if (status.failed) {
            ShowInfoDialog(GetUploadFailText());
        } else {
            // The upload's answer brings the server's new list along, so no further request is
            // needed. After a failure the old list stays.
            adapter->list = status.list;
            adapter->NotifyDataSetChanged();
            ShowInfoDialog(GetUploadSuccesText());
        }
    }
}

// ---- status display ----

void ProfileSyncWindow::ShowDownloadingAnim(bool blockInput) {
    // The spinner, text and blocker are created on first use and afterwards only shown and hidden.
    if (!spinner) {
        spinner = Area::CreateImage("common/connecting.png");
        spinner->SetSize(128, 128);
        spinner->SetPivot(0.5f, 0.5f);
        ContentOf(*this).Add(spinner.get());
        spinner->BeginAnimation();
        // Two half turns: at -2 pi the picture looks as it does at angle 0, so the turning repeats
        // without a jump.
        spinner->SetAngle(-float(M_PI));
        spinner->AddAnimationKeyframe(2.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        spinner->SetAngle(-2 * float(M_PI));
        spinner->AddAnimationKeyframe(2.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        spinner->SetAnimationRepeatCount("angle", 0);
    }
    spinner->SetVisible(true);
    if (!statusText) {
        statusText = new UITextArea("", UITextArea::FIT_SHRINK_TEXT, nullptr);
        statusText->SetTextColor(255, 255, 255, 255);
        statusText->SetSize(500, 100);
        if (statusText->GetTextLabel())
            statusText->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
        ContentOf(*this).Add(statusText.get());
    }
    // Set on each call, because ShowUploadingAnim writes its own words into the same text.
    statusText->SetText("Downloading...");
    statusText->SetVisible(true);
    // Passing false does not remove a blocker that is already showing; HideDownloadingAnim does
    // that.
    if (blockInput) {
        if (!blocker) {
            blocker = Area::CreateTransparent();
            blocker->SetSize(3000, 3000);
            blocker->SetPivot(0.5f, 0.5f);
            for (const char* name : kBlockedGestures)
                blocker->SetAcceptingEvent(name, false);
            ContentOf(*this).Add(blocker.get());
        }
        blocker->SetVisible(true);
    }
    // Parts created just now have missed the window's last SetSize, so they are placed here.
    PlaceStatus();
}

// Relies on the base ShowDownloadingAnim having created statusText. A window that overrides that
// method without calling the base must override this one too.
void ProfileSyncWindow::ShowUploadingAnim() {
    ShowDownloadingAnim(true);
    statusText->SetText("Uploading...");
}

// Parts never created are null and are passed over.
void ProfileSyncWindow::HideDownloadingAnim() {
    for (Component* part : {(Component*)spinner.get(), (Component*)statusText.get(), (Component*)blocker.get()})
        if (part)
            part->SetVisible(false);
}

// Needs no listener, as there is no answer to wait for: a tap closes it. The text is 700 wide at
// 50 in a dialog of 800, which leaves equal margins.
void ProfileSyncWindow::ShowInfoDialog(const Brask::String& text) {
    Brask::Ptr<UIDialog> dialog(new UIDialog(255, 50, 50, 255));
    dialog->SetSize(800, 500);
    dialog->SetBackdrop(255, 255, 255, 0, true);
    Brask::Ptr<UITextArea> message(new UITextArea(text.c_str(), UITextArea::FIT_NONE, nullptr));
    message->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    if (message->GetTextLabel())
        message->GetTextLabel()->SetFontSize2Scale(30);
    message->SetSize(700, 300);
    message->SetPosition(50, 30);
    ContentOf(*dialog).Add(message.get());
    dialog->removeOnClose = true;
    dialog->closeOnTap = true;
    ContentOf(*this).Add(dialog.get());
    dialog->Center();
    shownDialog = dialog;
    dialog->OpenWindow(true);
}

} // namespace QOR
