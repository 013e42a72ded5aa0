#include "BraskSavedFilesUploader.h"

#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "BraskUtils.h"
#include "BraskZip.h"

#include <ctime>
#include <vector>

namespace Brask {

const char* const SavedFilesUploader::ARCHIVE = "ram://dataram.zip";

namespace {

const char* const kLog = "Report";

// Whether the archive opened; its whole content goes to `bytes`. A read
// that stops short sends no half archive (logged).
bool ReadArchive(String& bytes) {
    File file;
    if (!file.open(SavedFilesUploader::ARCHIVE, "rb", true))
        return false;
    const int size = file.getFileSize();
    std::vector<char> buffer((size_t)(size > 0 ? size : 0));
    if (size < 0 || (size > 0 && !file.read(buffer.data(), size))) {
        ConsoleLog::Error(kLog, "the profiles archive cannot be read; the report goes without it");
        return false;
    }
    bytes = String(buffer.data(), size);
    return true;
}

} // namespace

bool SavedFilesUploader::CheckURLIsCorrect() const { return url.StartsWith("https://", false) && url.getLength() > 8; }

bool SavedFilesUploader::Upload() {
    if (!CheckURLIsCorrect())
        return false;
    if (includeSavedFiles)
        CreateFileList();
    return SendFiles();
}

bool SavedFilesUploader::CreateFileList() {
    if (File::fileExists(ARCHIVE))
        File::fileDelete(ARCHIVE);
    // The entries are named below the folder ("p1/save.events"): named with
    // the folder's drive ("ram://profiles/p1/...") they are no relative
    // paths, and an unzipper (ours too) refuses the whole archive.
    Zipper zipper;
    zipper.root = folder;
    zipper.AddDir(String(), true);
    if (!zipper.CreateZipFile(ARCHIVE)) {
        ConsoleLog::Error(kLog, "the profiles archive cannot be written");
        File::fileDelete(ARCHIVE);
        return false;
    }
    return true;
}

String SavedFilesUploader::CreateInfoField() const {
    // As asctime writes it, always in English: "Mon Sep 17 01:03:52 1973".
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    String field = Utils::GetDeviceUniqueID();
    field.Append('\n');
    field.Append(String::Format("%s %s %2d %02d:%02d:%02d %04d\n", kDays[local.tm_wday % 7], kMonths[local.tm_mon % 12],
                                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900));
    field.Append(info);
    return field;
}

bool SavedFilesUploader::SendFiles() {
    Ptr<HttpRequest> request(new HttpRequest());
    request->method = HttpRequest::POST;
    request->url = url;
    request->setFormData("info", CreateInfoField());
    if (!gameID.isEmpty())
        request->setFormData("gameID", gameID);
    String data;
    if (includeSavedFiles && ReadArchive(data))
        request->setFormBinaryData("data", data);
    // In order: two reports in a row tell their outcomes as they were sent.
    request->setContentAvailableCallback(HttpRequest::Delegate(this, &SavedFilesUploader::OnHTTPResponse), nullptr,
                                         true);
    HttpManager* queue = HttpManager::GetInstance();
    if (!queue || !queue->addRequest(request)) {
        ConsoleLog::Error(kLog, "the report cannot be queued");
        return false;
    }
    return true;
}

void SavedFilesUploader::OnHTTPResponse(HttpRequest* request, void*) {
    const bool success = request && request->getError() == 0 && request->getResponseCode() == 200;
    if (!success)
        ConsoleLog::Error(kLog, String::Format("the report was not accepted (status %d)",
                                               request ? request->getResponseCode() : -1));
    if (completionDelegate)
        completionDelegate(success);
}

} // namespace Brask
