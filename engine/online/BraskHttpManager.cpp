#include "BraskHttpManager.h"

#include "BraskHttpActiveRequest.h"
#include "BraskHttpRequestBuilder.h"

#include "netlib.h"
#include "s3eDebug.h"

#include <algorithm>
#include <string>

namespace Brask {

HttpManager* HttpManager::instance = nullptr;

namespace {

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

// The native request, or null after a log line when it cannot be built.
::HttpRequest* Build(const HttpRequest& request, const char* method) {
    HttpRequestBuilder builder(qorhttp_new_request_builder(request.url.c_str(), method));
    if (!builder.get())
        return nullptr;
    ::HttpRequest* native = nullptr;
    bool ok = true;
    for (size_t i = 0; ok && i < request.formNames.size(); ++i) {
        const int32_t result = qorhttp_request_builder_set_param(builder.get(), request.formNames[i].c_str(),
                                                                 request.formValues[i].c_str());
        if (result != 0) {
            IwTraceChannel("BraskHttp", "setParam(%s) -> %d", request.formNames[i].c_str(), result);
            ok = false;
        }
    }
    if (ok)
        native = qorhttp_request_builder_build(builder.get());
    return native;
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
    IwTraceChannel("BraskHttp", "download %s", HttpActiveRequest::UrlForLog(url).c_str());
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
        IwTraceChannel("BraskHttp", "download failed (%d) %s", status,
                       HttpActiveRequest::UrlForLog(request->url).c_str());
        file->fileReceived(nullptr);
        return;
    }
    file->fileReceived(&request->getContent());
}

bool HttpManager::addRequest(Ptr<HttpRequest> request) {
    if (!request)
        return false;
    if (!request->native) {
        const char* method = request->method == HttpRequest::GET ? "GET" : request->method == HttpRequest::POST ? "POST" : nullptr;
        if (!method)
            IwTraceChannel("BraskHttp", "Invalid HTTP method %d (%s)", request->method,
                           HttpActiveRequest::UrlForLog(request->url).c_str());
        if (request->formNames.size() != request->formValues.size())
            method = nullptr;
        request->native = method ? Build(*request, method) : nullptr;
        if (!request->native) {
            IwTraceChannel("BraskHttp", "EXEC FAILED %s %s", method ? method : "???",
                           HttpActiveRequest::UrlForLog(request->url).c_str());
            return false;
        }
        IwTraceChannel("BraskHttp", "NEW %s %s", method, HttpActiveRequest::UrlForLog(request->url).c_str());
    }
    queue.push_back(request);
    return true;
}

void HttpManager::removeRequest(Ptr<HttpRequest> request) {
    if (!request)
        return;
    if (request->native)
        qorhttp_request_cancel(request->native);
    queue.erase(std::remove(queue.begin(), queue.end(), request), queue.end());
}

void HttpManager::update() {
    std::vector<Ptr<HttpRequest>> finished;
    for (auto it = queue.begin(); it != queue.end();) {
        HttpRequest* request = it->get();
        const int state = request->State();
        if (state != request->lastSeenState) {
            request->lastSeenState = state;
            const char* error = state == COMPLETE_ERROR ? qorhttp_request_get_error(request->native) : nullptr;
            IwTraceChannel("BraskHttp", "%s -> %s (%d) %s", HttpActiveRequest::UrlForLog(request->url).c_str(),
                           StateName(state), qorhttp_request_http_status(request->native), error ? error : "");
        }
        if (state == COMPLETE_ERROR || state == COMPLETE_SUCCESS) {
            finished.push_back(*it);
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    // Outside the walk: a delegate may add or remove requests.
    for (const Ptr<HttpRequest>& request : finished)
        if (request->delegate)
            request->delegate(request.get(), request->userData);
}

} // namespace Brask
