#pragma once
// The process-wide queue of plain HTTP requests. The HTTP library runs the
// transfers on its own thread; once a frame the main loop calls update,
// which takes finished requests out of the queue and calls their delegates
// on the main thread. Main thread only; a delegate may add or remove
// requests (a request added then is first polled at the next update).
#include "BraskHttpRequest.h"

namespace Brask {

class HttpManager {
public:
    static HttpManager* GetInstance();
    static void CreateInstance();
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

    std::vector<Ptr<HttpRequest>> queue;
};

} // namespace Brask
