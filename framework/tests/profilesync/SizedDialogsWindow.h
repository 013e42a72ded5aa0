#pragma once
// A sync window as a game makes it: its dialog factories give each dialog
// 0.8 of the window's size (the window itself leaves their size alone).
#include "QORProfileSyncWindow.h"

namespace ProfileSyncTest {

class SizedDialogsWindow : public QOR::ProfileSyncWindow {
public:
    Brask::Ptr<QOR::DownloadDialog> CreateDownloadDialog(const Brask::Ptr<QOR::Profile>& profile) override {
        return Sized(new QOR::DownloadDialog(profile));
    }
    Brask::Ptr<QOR::RenameDialog> CreateRenameDialog(const Brask::Ptr<QOR::Profile>& profile,
                                                QOR::RenameDialog::Type type) override {
        return Sized(new QOR::RenameDialog(profile, type));
    }
    Brask::Ptr<QOR::UploadDialog> CreateUploadDialog(const Brask::Ptr<QOR::Profile>& profile) override {
        return Sized(new QOR::UploadDialog(profile));
    }

private:
    template <typename Dialog>
    Brask::Ptr<Dialog> Sized(Dialog* dialog) {
        Brask::Ptr<Dialog> held(dialog);
        held->SetSize(GetWidth() * 0.8f, GetHeight() * 0.8f);
        return held;
    }
};

} // namespace ProfileSyncTest
