#pragma once
// The process-wide queue of plain HTTP requests. The HTTP library runs the
// transfers on its own thread; once a frame the main loop calls update,
// which takes finished requests out of the queue and calls their delegates
// on the main thread. Main thread only; a delegate may add or remove
// requests (a request added then is first polled at the next update).
// While it exists the manager fetches the engine files whose path is an
// HTTP or HTTPS address (it installs the file layer's download hooks).
#include "BraskFile.h"
#include "BraskHttpRequest.h"

#include <map>
#include <mutex>

namespace Brask {

class HttpManager {
public:
    static HttpManager* GetInstance();
    // The instance also becomes the file layer's downloader.
    static void CreateInstance();
    // Files still downloading stay unavailable.
    static void DestroyInstance();

    // Builds the native request and queues it. A request that cannot be
    // built (bad method or URL, a field the library refuses) is logged and
    // not queued: its delegate is never called. A request built before is
    // queued again with its old result. True when the request was queued.
    bool addRequest(Ptr<HttpRequest> request);
    // Cancels the transfer and takes every entry of the request out of the
    // queue; its delegate is not called.
    void removeRequest(Ptr<HttpRequest> request);
    // Polls every queued request once and delivers the finished ones.
    void update();

    size_t GetQueuedCount() const { return queue.size(); }

private:
    HttpManager() = default;
    static HttpManager* instance;

    // The file layer's download hooks.
    static bool StartFileDownload(File* file, const String& url);
    static void UpdateFileDownloads();
    static void CancelFileDownload(File* file);
    // A file's request finished: a success with a 2xx status hands the
    // body over, anything else fails the file.
    void OnFileDownloaded(HttpRequest* request, void* file);

    static void LogStateChange(HttpRequest& request, int state, bool fifo);

    // Held while the list is touched, never while a delegate runs.
    std::mutex mutex;
    std::vector<Ptr<HttpRequest>> queue;
    std::map<File*, Ptr<HttpRequest>> fileDownloads;
};

} // namespace Brask
