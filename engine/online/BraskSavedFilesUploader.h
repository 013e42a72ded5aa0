#pragma once
// Sends a problem report to the support endpoint: one POST form request
// through the engine's HTTP queue with the device id, the local time and
// the report text ("info"), the game id ("gameID") and, when asked, a zip archive of the
// profiles folder ("data", Base64). The outcome reaches the completion
// delegate on the main thread. Main thread only.
#include "BraskHttpRequest.h"
#include "BraskString.h"
#include "FastDelegate.h"

namespace Brask {

class SavedFilesUploader {
public:
    using Completion = fastdelegate::FastDelegate1<bool, void>;

    // The archive, written anew by every upload that includes it.
    static const char* const ARCHIVE; // "ram://dataram.zip"

    SavedFilesUploader() = default;
    SavedFilesUploader(const SavedFilesUploader&) = delete;
    SavedFilesUploader& operator=(const SavedFilesUploader&) = delete;

    // True for an "https://" address: reports never go out in clear.
    bool CheckURLIsCorrect() const;
    // Nothing happens (and the delegate is not called) without a correct
    // address; otherwise archives the folder when asked and sends. True
    // when a request was queued: its outcome then reaches the delegate.
    bool Upload();
    // Replaces the archive with one of `folder` and its subfolders.
    bool CreateFileList();
    // Builds and queues the request; false when the queue refused it.
    bool SendFiles();
    void OnHTTPResponse(HttpRequest* request, void* userData);

    // "<device id>\n<local time, 24 characters>\n<info>": what the "info"
    // field carries.
    String CreateInfoField() const;

    Completion completionDelegate;
    bool includeSavedFiles = true;
    String url;
    String info;
    String gameID;
    String folder = "ram://profiles/";
};

} // namespace Brask
