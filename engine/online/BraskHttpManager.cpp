#include "BraskHttpManager.h"

#include "BraskHttpActiveRequest.h"
#include "BraskConsoleLog.h"
#include "BraskHttpRequestBuilder.h"

#include "netlib.h"

#include <algorithm>
#include <string>

namespace Brask {

HttpManager* HttpManager::instance = nullptr;

namespace {

const char* const kQueueLog = "BraskHttp";

const char* StateName(int state) {
    switch (state) {
    case COMPLETE_ERROR: return "COMPLETE_ERROR";
    case INITIALIZING: return "INITIALIZING";
    case EXECUTING: return "EXECUTING";
    case DOWNLOADING: return "DOWNLOADING";
    case COMPLETE_SUCCESS: return "COMPLETE_SUCCESS";
    default: return "<invalid_state>";
    }
}

const char* BuilderErrorName(int32_t code) {
    switch (code) {
    case BUILDER_NULL: return "BUILDER_NULL";
    case BUILDER_INVALID_UTF8: return "BUILDER_INVALID_UTF8";
    case BUILDER_INVALID_HEADER: return "BUILDER_INVALID_HEADER";
    case BUILDER_INVALID_BODY_CHANGE: return "BUILDER_INVALID_BODY_CHANGE";
    default: return "<invalid_error>";
    }
}

// The native request, or null after a log line when it cannot be built. A
// form value may be personal (a report's text), so its line gives its size.
::HttpRequest* Build(const HttpRequest& request, const char* method) {
    HttpRequestBuilder builder(qorhttp_new_request_builder(request.url.c_str(), method));
    if (!builder.get())
        return nullptr;
    for (size_t i = 0; i < request.headerNames.size(); ++i) {
        const int32_t result = qorhttp_request_builder_set_header(builder.get(), request.headerNames[i].c_str(),
                                                                  request.headerValues[i].c_str());
        if (result != 0) {
            ConsoleLog::Error(kQueueLog, String::Format("setHeader(%s, %s) -> %s", request.headerNames[i].c_str(),
                                                   request.headerValues[i].c_str(), BuilderErrorName(result)));
            return nullptr;
        }
    }
    for (size_t i = 0; i < request.formNames.size(); ++i) {
        const int32_t result = qorhttp_request_builder_set_param(builder.get(), request.formNames[i].c_str(),
                                                                 request.formValues[i].c_str());
        if (result != 0) {
            ConsoleLog::Error(kQueueLog, String::Format("setParam(%s, <%d bytes>) -> %s", request.formNames[i].c_str(),
                                                   request.formValues[i].getLength(), BuilderErrorName(result)));
            return nullptr;
        }
    }
    if (!request.body.isEmpty()) {
        const int32_t result = qorhttp_request_builder_set_body(
            builder.get(), request.bodyContentType.c_str(), request.body.c_str(),
            size_t(request.body.getLength()));
        if (result != 0) {
            ConsoleLog::Error(kQueueLog, String::Format("setBody(%s, %d bytes) -> %s", request.bodyContentType.c_str(),
                                                   request.body.getLength(), BuilderErrorName(result)));
            return nullptr;
        }
    }
    return qorhttp_request_builder_build(builder.get());
}

} // namespace

HttpManager* HttpManager::GetInstance() { return instance; }

void HttpManager::CreateInstance() {
    if (instance)
        return;
    instance = new HttpManager();
    File::SetDownloadHooks(&HttpManager::StartFileDownload, &HttpManager::UpdateFileDownloads,
                           &HttpManager::CancelFileDownload);
}

void HttpManager::DestroyInstance() {
    if (!instance)
        return;
    File::SetDownloadHooks(nullptr, nullptr, nullptr);
    // From the back: later requests may hold on to what earlier ones set up.
    while (!instance->queue.empty())
        instance->queue.pop_back();
    delete instance;
    instance = nullptr;
}

bool HttpManager::StartFileDownload(File* file, const String& url) {
    if (!instance || !file)
        return false;
    Ptr<HttpRequest> request(new HttpRequest());
    request->method = HttpRequest::GET;
    request->url = url;
    request->setContentAvailableCallback(HttpRequest::Delegate(instance, &HttpManager::OnFileDownloaded), file);
    ConsoleLog::Info(kQueueLog, String::Format("download %s", HttpActiveRequest::UrlForLog(url).c_str()));
    if (!instance->addRequest(request))
        return false;
    instance->fileDownloads[file] = request;
    return true;
}

void HttpManager::UpdateFileDownloads() {
    if (instance)
        instance->update();
}

void HttpManager::CancelFileDownload(File* file) {
    if (!instance)
        return;
    auto found = instance->fileDownloads.find(file);
    if (found == instance->fileDownloads.end())
        return;
    Ptr<HttpRequest> request = found->second;
    instance->fileDownloads.erase(found);
    instance->removeRequest(request);
}

void HttpManager::OnFileDownloaded(HttpRequest* request, void* userData) {
    File* file = static_cast<File*>(userData);
    auto found = fileDownloads.find(file);
    if (found == fileDownloads.end() || found->second.get() != request)
        return;
    // Kept until the file has its content: the body lives in the request.
    Ptr<HttpRequest> held = found->second;
    fileDownloads.erase(found);
    const int status = request->getResponseCode();
    if (request->getError() != 0 || status < 200 || status > 299) {
        ConsoleLog::Error(kQueueLog, String::Format("download failed (%d) %s", status,
                                               HttpActiveRequest::UrlForLog(request->url).c_str()));
        file->fileReceived(nullptr);
        return;
    }
    file->fileReceived(&request->getContent());
}

bool HttpManager::addRequest(Ptr<HttpRequest> request) {
    if (!request)
        return false;
    if (!request->native) {
        const String url = HttpActiveRequest::UrlForLog(request->url);
        const char* method = request->method == HttpRequest::GET ? "GET" : request->method == HttpRequest::POST ? "POST" : nullptr;
        if (!method)
            ConsoleLog::Error(kQueueLog, String::Format("Invalid HTTP method %d (%s)", request->method, url.c_str()));
        const bool paired = request->formNames.size() == request->formValues.size() &&
                            request->headerNames.size() == request->headerValues.size();
        if (method && paired)
            request->native = Build(*request, method);
        if (!request->native) {
            ConsoleLog::Error(kQueueLog, String::Format("EXEC FAILED %s %s", method ? method : "???", url.c_str()));
            return false;
        }
        ConsoleLog::Info(kQueueLog, String::Format("NEW %s %s", method, url.c_str()));
    }
    std::lock_guard<std::mutex> lock(mutex);
    queue.push_back(request);
    return true;
}

void HttpManager::removeRequest(Ptr<HttpRequest> request) {
    if (!request)
        return;
    if (request->native)
        qorhttp_request_cancel(request->native);
    std::lock_guard<std::mutex> lock(mutex);
    queue.erase(std::remove(queue.begin(), queue.end(), request), queue.end());
}

void HttpManager::LogStateChange(HttpRequest& request, int state, bool fifo) {
    const String url = HttpActiveRequest::UrlForLog(request.url);
    if (state == COMPLETE_SUCCESS) {
        ConsoleLog::Info(kQueueLog, String::Format("%s -> %s (%d)%s", url.c_str(), StateName(state),
                                              qorhttp_request_http_status(request.native), fifo ? " FIFO!" : ""));
    } else if (state == COMPLETE_ERROR) {
        const char* error = qorhttp_request_get_error(request.native);
        ConsoleLog::Error(kQueueLog, String::Format("%s -> %s (%s)", url.c_str(), StateName(state), error ? error : ""));
    } else {
        ConsoleLog::Info(kQueueLog, String::Format("%s -> %s", url.c_str(), StateName(state)));
    }
}

void HttpManager::update() {
    std::vector<Ptr<HttpRequest>> finished;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set by a fifo request still queued: later fifo requests wait for it.
        bool blocked = false;
        for (auto it = queue.begin(); it != queue.end();) {
            HttpRequest* request = it->get();
            const int state = request->State();
            const bool fifo = request->fifo && request->delegate;
            if (state != request->lastSeenState) {
                request->lastSeenState = state;
                LogStateChange(*request, state, fifo);
            }
            const bool done = state == COMPLETE_ERROR || state == COMPLETE_SUCCESS;
            if (done && !(fifo && blocked)) {
                finished.push_back(*it);
                it = queue.erase(it);
            } else {
                blocked = blocked || fifo;
                ++it;
            }
        }
    }
    // Outside the lock: a delegate may add or remove requests.
    for (const Ptr<HttpRequest>& request : finished)
        if (request->delegate)
            request->delegate(request.get(), request->userData);
}

} // namespace Brask
