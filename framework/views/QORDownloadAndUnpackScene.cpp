/*
 * Fetches a zip archive from an address the user can edit and unpacks it over the contents of the
 * ram drive. Button pushes arrive in ProcessGesture, which starts a download, empties the drive or
 * closes the scene. A download runs from Download through the HTTP queue to DownloadComplete,
 * which checks the archive, clears the drive, unpacks and returns the screen to idle. The request
 * and the downloading flag are set and reset together, so one transfer runs at a time. The file
 * list is read from the drive again after each of these changes.
 */
#include "QORDownloadAndUnpackScene.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskGestureEvent.h"
#include "BraskHttpManager.h"
#include "BraskUtils.h"
#include "BraskZip.h"
#include "QORBMLabel.h"
#include "QORUIInputBox.h"
#include "QORUIManager.h"
#include "QORUITextButton.h"
#include "s3eFile.h"

#include <cstring>
#include <deque>
#include <vector>

namespace QOR {

const char* const DownloadAndUnpackScene::CLASS_NAME = "DownloadAndUnpackScene";

namespace {

const char* const kUnpackLog = "DownloadUnpack";
const char* const kUnpackDrive = "ram://";

const char* UnpackFont() {
    UIManager* ui = UIManager::GetInstance();
    return ui && ui->GetDefaultFont() ? ui->GetDefaultFont() : "";
}

bool IsHttpsAddress(const Brask::String& url) { return url.StartsWith("https://", false) && url.getLength() > 8; }

} // namespace

DownloadAndUnpackScene::DownloadAndUnpackScene(Brask::String address) : address(std::move(address)) {}

// A queued request holds a delegate to this scene, so it is taken off the queue before the object
// goes away.
DownloadAndUnpackScene::~DownloadAndUnpackScene() {
    if (request)
        if (Brask::HttpManager* queue = Brask::HttpManager::GetInstance())
            queue->removeRequest(request);
}

bool DownloadAndUnpackScene::Is(const char* className) const {
    return className == CLASS_NAME || Scene::Is(className);
}

void DownloadAndUnpackScene::loadResources() {
    Scene::loadResources();
    if (!rootArea)
        return;
    // Has to come before the width and height are read below, since the children are placed from
    // them: the close button at x 900 with a width of 100 ends exactly at the root's edge of 1000.
    PlaceRoot();
    rootArea->SetBgColor(150, 150, 150, 150);
    rootArea->SetBgType(Area::BgColor);
    const float width = rootArea->GetWidth();

    const struct {
        Brask::Ptr<UITextButton>* button;
        const char* text;
        float w, h, x, y;
    } buttons[] = {{&closeButton, "X", 100, 100, width - 100, 50},
                   {&downloadButton, "Download", 300, 100, 150, 400},
                   {&deleteAllButton, "Delete All", 300, 100, 600, 400}};
    for (const auto& b : buttons) {
        *b.button = new UITextButton(b.text, UITextArea::TextfitType(0), UnpackFont());
        (*b.button)->SetSize(b.w, b.h);
        (*b.button)->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        rootArea->Add(Brask::Ptr<Component>(b.button->get()), b.x, b.y);
    }

    addressField = new UIInputBox(address.c_str(), 200, 50, 50, 255, UITextArea::TextfitType(1), UnpackFont());
    addressField->SetSize(700, 100);
    addressField->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    rootArea->Add(Brask::Ptr<Component>(addressField.get()), (width - 700) * 0.5f, 200);
    // Download reads the field's text, so the starting address is set as text as well as being
    // passed to the constructor.
    addressField->SetText(address.c_str());

    fileList = new BMLabel(UnpackFont(), 50, 500, width - 100, rootArea->GetHeight() - 500, "Blablabla", false);
    fileList->SetFontSize2Scale(30);
    fileList->SetTextAutoresizing(true);
    rootArea->Add(Brask::Ptr<Component>(fileList.get()), 50, 500);
    SetFileList();
}

// Does not check rootArea; both callers do that first.
void DownloadAndUnpackScene::PlaceRoot() {
    rootArea->SetSize(1000, 2000);
    rootArea->SetPosition(300, 50);
}

// The base class goes first and the fixed size and position are put back afterwards, so they hold
// after each screen change too.
void DownloadAndUnpackScene::SetupAreaTransform(const Brask::VirtualScreen& screen) {
    Scene::SetupAreaTransform(screen);
    if (rootArea)
        PlaceRoot();
}

void DownloadAndUnpackScene::releaseResources() {
    if (request)
        if (Brask::HttpManager* queue = Brask::HttpManager::GetInstance())
            queue->removeRequest(request);
    // Clearing both lets a later load start a new download, and leaves the destructor nothing to
    // remove.
    request = nullptr;
    downloading = false;
    Scene::releaseResources();
}

bool DownloadAndUnpackScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // The buttons act on their push, not on the press that starts it.
    if (!event || !event->Is(UIButtonEvent::CLASS_NAME))
        return Scene::ProcessGesture(accepter, event);
    // Buttons are told apart by address. The cast turns the button pointer into its
    // GestureAccepter base, the type the event's sender is given as.
    if (accepter && closeButton && accepter == static_cast<Brask::GestureAccepter*>(closeButton.get())) {
        Close();
        return true;
    }
    if (accepter && downloadButton && accepter == static_cast<Brask::GestureAccepter*>(downloadButton.get())) {
        Download();
        return true;
    }
    if (accepter && deleteAllButton && accepter == static_cast<Brask::GestureAccepter*>(deleteAllButton.get())) {
        DeleteAll(kUnpackDrive);
        SetFileList();
        return true;
    }
    return Scene::ProcessGesture(accepter, event);
}

void DownloadAndUnpackScene::Close() {
    if (Brask::BaseGame* game = Brask::GetGame())
        game->RemoveSceneSafely(this);
}

void DownloadAndUnpackScene::Download() {
    if (downloading)
        return;
    const Brask::String url = addressField ? addressField->GetText() : address;
    // Checked on each push, because the field can be edited between downloads.
    if (!IsHttpsAddress(url)) {
        Brask::ConsoleLog::Error(kUnpackLog, "only https addresses are downloaded");
        return;
    }
    Brask::Ptr<Brask::HttpRequest> get(new Brask::HttpRequest());
    get->method = Brask::HttpRequest::GET;
    get->url = url;
    get->setContentAvailableCallback(Brask::HttpRequest::Delegate(this, &DownloadAndUnpackScene::DownloadComplete), this);
    Brask::HttpManager* queue = Brask::HttpManager::GetInstance();
    if (!queue || !queue->addRequest(get))
        return;
    // Recorded only once the queue has taken the request; a refused one leaves the scene idle and
    // the button's caption unchanged.
    request = get;
    downloading = true;
    if (downloadButton)
        downloadButton->SetText("DOWNLOADING...");
}

void DownloadAndUnpackScene::DownloadComplete(Brask::HttpRequest* answer, void*) {
    // Keeps the answer alive through the whole handler, since the archive is a reference into it
    // and the scene's own reference is dropped near the end.
    Brask::Ptr<Brask::HttpRequest> held(answer);
    if (answer && answer->getError() == 0 && answer->getResponseCode() == 200) {
        // The length is passed along with the data because a zip archive is binary and can contain
        // zero bytes.
        const Brask::String& archive = answer->getContent();
        // Checked first: a refused archive must not cost the player's files.
        if (Brask::Unzip::IsAcceptable(archive.c_str(), (unsigned long)archive.getLength())) {
            // Old files go only after the check has passed. If unpacking then stops partway, they
            // are already gone and the file list shows what did arrive.
            DeleteAll(kUnpackDrive);
            if (!Brask::Unzip::Unpack(archive.c_str(), (unsigned long)archive.getLength(), kUnpackDrive))
                Brask::ConsoleLog::Error(kUnpackLog, "the archive was not unpacked whole");
        } else {
            Brask::ConsoleLog::Error(kUnpackLog, "the archive was refused; nothing was deleted");
        }
    }
    // The request is finished, so it is forgotten before the screen goes idle. Failed transfers
    // and codes other than 200 come straight here with the drive untouched.
    request = nullptr;
    ShowIdle();
}

void DownloadAndUnpackScene::ShowIdle() {
    downloading = false;
    if (downloadButton)
        downloadButton->SetText("Download");
    SetFileList();
}

// Walks the tree level by level, deleting files on the way and noting folders for later. The given
// folder must end in a slash and is not itself removed. Folders called "profiles" are not entered,
// and files called "options.yaml" or "crashcheck" are passed over, at whatever depth they are met.
void DownloadAndUnpackScene::DeleteAll(const Brask::String& folder) {
    std::deque<Brask::String> queue{folder};
    std::vector<Brask::String> folders;
    while (!queue.empty()) {
        const Brask::String current = queue.front();
        queue.pop_front();
        s3eFileList* list = s3eFileListDirectory(current.c_str());
        if (!list)
            continue;
        char name[1024];
        while (s3eFileListNext(list, name, sizeof name) == S3E_RESULT_SUCCESS) {
            const Brask::String full = current + name;
            // An entry that answers 1 to neither query, for instance because the query failed, is
            // left alone.
            if (s3eFileGetFileInt(full.c_str(), S3E_FILE_ISDIR) == 1) {
                // Following "." would queue the same folder without end, and ".." would lead out
                // of the one being emptied.
                if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && std::strcmp(name, "profiles") != 0) {
                    queue.push_back(full + "/");
                    folders.push_back(full + "/");
                }
            } else if (s3eFileGetFileInt(full.c_str(), S3E_FILE_ISFILE) == 1 && std::strcmp(name, "options.yaml") != 0 &&
                       std::strcmp(name, "crashcheck") != 0) {
                Brask::File::fileDelete(full.c_str());
            }
        }
        s3eFileListClose(list);
    }
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        Brask::Utils::DeleteDirectory(it->c_str());
}

void DownloadAndUnpackScene::SetFileList() {
    if (fileList)
        fileList->SetText(Brask::Utils::GetDirectoryFilesString(kUnpackDrive).c_str());
}

} // namespace QOR
