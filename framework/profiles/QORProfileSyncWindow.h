#pragma once
// A window for moving profiles between the device and the server by hand:
// the profiles the server stores for the user, a download of the selected
// one (replacing, renaming or merging when a local profile has its name)
// and an upload of the active profile (replacing or renaming when the
// server has its name). A game derives it and supplies the list adapter,
// the list item and the three dialogs. Texts are fixed English.
#include "BraskDataModules.h"
#include "QORArea.h"
#include "QORProfileCloudMessages.h"
#include "QORProfileSyncDialogs.h"
#include "QORProfilesCloudData.h"
#include "QORUIComponent.h"
#include "QORUIListAdapter.h"
#include "QORUIScrollList.h"

namespace QOR {

// One stored profile in the list: its name, date and device.
class ProfileServerItem : public UIComponent {
public:
    ProfileServerItem();
    void Set(const ServerProfileInfo& info);
    void SetSelected(bool selected);
    void SetSize(float width, float height) override;
    // "%m/%d/%y" of the time taken as 32-bit seconds since 1970, no time-zone shift.
    static Brask::String DateOf(int64_t time);

    UITextArea* GetNameText() const { return name.get(); }
    UITextArea* GetDateText() const { return date.get(); }

private:
    Brask::Ptr<UITextArea> name, date, device;
};

class ProfileSyncWindow : public UIWindow, public Brask::DataListener {
public:
    class RenameEvent : public UIEvent {
        QOR_UI_EVENT_IDENTITY // "ProfileSyncWindow::RenameEvent"
    };

    class ProfilesListAdapter : public UIListAdapter {
    public:
        static constexpr float kRowHeight = 200;
        // Ready at once: an empty list is a list too.
        ProfilesListAdapter() { SetReady(true); }
        int GetCount() override { return (int)list.size(); }
        Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) override;
        virtual Brask::Ptr<ProfileServerItem> CreateServerItem() = 0;
        ServerProfilesList list;
    };

    ProfileSyncWindow() : UIWindow(230, 230, 230, 255) {}
    ~ProfileSyncWindow() override;

    void Init();
    void SetSize(float width, float height) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;

    // Supplied by the game's window.
    virtual void InitContent() = 0;
    virtual Brask::Ptr<ProfilesListAdapter> CreateListAdapter() = 0;
    virtual Brask::Ptr<DownloadDialog> CreateDownloadDialog(const Brask::Ptr<Profile>& profile) = 0;
    virtual Brask::Ptr<RenameDialog> CreateRenameDialog(const Brask::Ptr<Profile>& profile, RenameDialog::Type type) = 0;
    virtual Brask::Ptr<UploadDialog> CreateUploadDialog(const Brask::Ptr<Profile>& profile) = 0;
    virtual void ShowDownloadingAnim(bool blockInput);
    virtual void ShowUploadingAnim();
    virtual Brask::String GetDownloadSuccesText() { return "Download successfull. Now you can find profile in profiles menu."; }
    virtual Brask::String GetDownloadFailText() { return "Sorry something went wrong"; }
    virtual Brask::String GetUploadSuccesText() { return "Profile successfully uploaded."; }
    virtual Brask::String GetUploadFailText() { return "Sorry something went wrong"; }
    virtual void ShowInfoDialog(const Brask::String& text);

    void DownloadProfileCheck();
    void UploadProfileCheck();
    void DownloadSelected(ProfilesCloudData::DownloadType type);
    void UploadActiveProfile();
    void ShowDownloadDialog(const Brask::Ptr<Profile>& profile);
    void ShowRenameDialog(const Brask::Ptr<Profile>& profile, RenameDialog::Type type);
    void ShowUploadDialog();
    void HideDownloadingAnim();

    UIScrollList* GetList() const { return list.get(); }
    ProfilesListAdapter* GetAdapter() const { return adapter.get(); }
    UITextButton* GetDownloadButton() const { return downloadButton.get(); }
    UITextButton* GetUploadButton() const { return uploadButton.get(); }
    Area* GetSpinner() const { return spinner.get(); }
    UITextArea* GetStatusText() const { return statusText.get(); }
    Area* GetBlocker() const { return blocker.get(); }
    // The dialog shown last (the window keeps it until it closes).
    UIWindow* GetShownDialog() const { return shownDialog.get(); }

private:
    ProfilesCloudData* Cloud() const;
    Brask::Ptr<Profiles> Store() const;
    const ServerProfileInfo* Selected() const;
    void Show(const Brask::Ptr<UIWindow>& dialog, const char* eventName);
    void PlaceStatus();

    Brask::Ptr<UIScrollList> list;
    Brask::Ptr<ProfilesListAdapter> adapter;
    Brask::Ptr<UITextButton> downloadButton;
    Brask::Ptr<UITextButton> uploadButton;
    Brask::Ptr<Area> spinner;
    Brask::Ptr<UITextArea> statusText;
    Brask::Ptr<Area> blocker;
    Brask::Ptr<UIWindow> shownDialog;
    Brask::Ptr<Brask::DataProvider> provider;
};

} // namespace QOR
