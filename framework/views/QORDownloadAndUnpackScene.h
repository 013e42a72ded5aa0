#pragma once
// A developer screen: an address field, "Download", "Delete All" and "X",
// and the files on "ram://" listed below. Download fetches a zip archive
// from the https address in the field; an archive that passes the zip
// checks replaces the player's files (all but the options, the crash mark
// and the profiles) with its content. Reachable from the developer console
// (DOWNLOADUNPACK <https address>).
#include "BraskHttpRequest.h"
#include "QORScene.h"

namespace QOR {

class BMLabel;
class UIInputBox;
class UITextButton;

class DownloadAndUnpackScene : public Scene {
public:
    static const char* const CLASS_NAME; // "DownloadAndUnpackScene"

    explicit DownloadAndUnpackScene(Brask::String address);
    ~DownloadAndUnpackScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    // Cancels the download in progress.
    void releaseResources() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // The panel keeps its own frame, whatever the screen's size.
    void SetupAreaTransform(const Brask::VirtualScreen& screen) override;

    void Close();
    void Download();
    void DownloadComplete(Brask::HttpRequest* request, void* userData);
    // Removes every file and folder below `folder` except "options.yaml",
    // "crashcheck" and the whole "profiles" folder.
    static void DeleteAll(const Brask::String& folder);
    void SetFileList();

    bool IsDownloading() const { return downloading; }
    UITextButton* GetCloseButton() const { return closeButton.get(); }
    UITextButton* GetDownloadButton() const { return downloadButton.get(); }
    UITextButton* GetDeleteAllButton() const { return deleteAllButton.get(); }
    UIInputBox* GetAddressField() const { return addressField.get(); }
    BMLabel* GetFileList() const { return fileList.get(); }

private:
    void ShowIdle();
    void PlaceRoot();

    Brask::String address;
    bool downloading = false;
    Brask::Ptr<Brask::HttpRequest> request;
    Brask::Ptr<UITextButton> closeButton;
    Brask::Ptr<UITextButton> downloadButton;
    Brask::Ptr<UITextButton> deleteAllButton;
    Brask::Ptr<UIInputBox> addressField;
    Brask::Ptr<BMLabel> fileList;
};

} // namespace QOR
