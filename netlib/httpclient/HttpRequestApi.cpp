// The flat function interface of the HTTP client.
#include "HttpRequestTypes.h"
#include "NetLog.h"
#include "Runtime.h"
#include "Utf8.h"
#include "netlib.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <future>

using namespace httpclient;

namespace {

const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE", "HEAD", "OPTIONS", "CONNECT", "PATCH", "TRACE"};

bool isTokenChar(unsigned char c)
{
    return std::isalnum(c) || (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
}

std::string headerNameError(const std::string& name)
{
    if (name.empty())
        return "empty header name";
    for (unsigned char c : name)
        if (!isTokenChar(c))
            return "invalid HTTP header name";
    return {};
}

std::string headerValueError(const std::string& value)
{
    for (unsigned char c : value)
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return "failed to parse header value";
    return {};
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Replaces invalid UTF-8 with U+FFFD, with the warning that says so.
std::string lossyWithWarning(const char* text, const char* what)
{
    std::string_view in(text);
    if (utf8Error(in).empty())
        return std::string(in);
    logWarn(kTargetHttp, "Invalid UTF-8 provided for ", what, ", using replacement characters instead");
    return utf8Lossy(in);
}

bool builderNull(const void* builder)
{
    if (builder)
        return false;
    logError(kTargetHttp, "HttpRequestBuilder is null");
    return true;
}

bool requestNull(const HttpRequest* request)
{
    if (request)
        return false;
    logError(kTargetHttp, "HttpRequest is null");
    return true;
}

// Runs f on the locked state cell; 'fallback' when the handle is null.
template <class R, class F> R withState(const HttpRequest* request, R fallback, F f)
{
    if (requestNull(request))
        return fallback;
    std::lock_guard<std::mutex> lock(request->cell->mutex);
    return f(*request->cell);
}

} // namespace

extern "C" HttpRequestBuilder* qorhttp_new_request_builder(const char* url, const char* method)
{
    ensureInitialized();
    if (!url || !method) {
        logError(kTargetHttp, "Attempted to connect to invalid URL: null text");
        return nullptr;
    }
    if (auto err = utf8Error(url); !err.empty()) {
        logError(kTargetHttp, "Invalid UTF-8 provided for URL: ", err);
        return nullptr;
    }
    Uri uri;
    std::string err;
    if (!Uri::parse(url, uri, err)) {
        logError(kTargetHttp, "Attempted to connect to invalid URL: ", err);
        return nullptr;
    }
    if (auto merr = utf8Error(method); !merr.empty()) {
        logError(kTargetHttp, "Invalid UTF-8 provided for method: ", merr);
        return nullptr;
    }
    if (std::none_of(std::begin(kMethods), std::end(kMethods), [&](const char* m) { return std::strcmp(m, method) == 0; }))
        return nullptr;
    auto* b = new HttpRequestBuilder;
    b->description.url = uri;
    b->description.method = method;
    return b;
}

extern "C" HttpRequestBuilder* qorhttp_clone_request_builder(const HttpRequestBuilder* builder)
{
    if (builderNull(builder))
        return nullptr;
    return new HttpRequestBuilder(*builder);
}

extern "C" int32_t qorhttp_request_builder_set_header(HttpRequestBuilder* builder, const char* name, const char* value)
{
    if (builderNull(builder))
        return BUILDER_NULL;
    if (!name || !value) {
        logError(kTargetHttp, "Invalid UTF-8 provided for header_name: null text");
        return BUILDER_INVALID_UTF8;
    }
    if (auto err = utf8Error(name); !err.empty()) {
        logError(kTargetHttp, "Invalid UTF-8 provided for header_name: ", err);
        return BUILDER_INVALID_UTF8;
    }
    std::string key = lower(name);
    if (auto err = headerNameError(key); !err.empty()) {
        logError(kTargetHttp, "Invalid header name '", name, "': ", err);
        return BUILDER_INVALID_HEADER;
    }
    if (key == "content-type" || key == "content-length") {
        logError(kTargetHttp, key == "content-type" ? "Content-Type header is reserved" : "Content-Length header is reserved");
        return BUILDER_INVALID_HEADER;
    }
    std::string text = lossyWithWarning(value, "header_value");
    if (auto err = headerValueError(text); !err.empty()) {
        logError(kTargetHttp, "Invalid header ", key, " value '", text, "': ", err);
        return BUILDER_INVALID_HEADER;
    }
    auto& headers = builder->description.headers;
    auto it = std::find_if(headers.begin(), headers.end(), [&](const auto& p) { return p.first == key; });
    if (it != headers.end())
        it->second = text;
    else
        headers.emplace_back(key, text);
    return 0;
}

extern "C" int32_t qorhttp_request_builder_set_param(HttpRequestBuilder* builder, const char* name, const char* value)
{
    if (builderNull(builder))
        return BUILDER_NULL;
    if (!name || !value) {
        logError(kTargetHttp, "Invalid UTF-8 provided for param_name: null text");
        return BUILDER_INVALID_UTF8;
    }
    if (auto err = utf8Error(name); !err.empty()) {
        logError(kTargetHttp, "Invalid UTF-8 provided for param_name: ", err);
        return BUILDER_INVALID_UTF8;
    }
    std::string text = lossyWithWarning(value, "param_value");
    RequestBody& body = builder->description.body;
    if (body.kind == RequestBody::Kind::Raw)
        return BUILDER_INVALID_BODY_CHANGE;
    body.kind = RequestBody::Kind::Form;
    body.params.emplace_back(name, text);
    return 0;
}

extern "C" int32_t qorhttp_request_builder_set_body(HttpRequestBuilder* builder, const char* content_type,
                                                   const char* data, size_t size)
{
    if (builderNull(builder))
        return BUILDER_NULL;
    if (!content_type || (!data && size > 0)) {
        logError(kTargetHttp, "Invalid UTF-8 provided for content_type: null text");
        return BUILDER_INVALID_UTF8;
    }
    std::string type = lossyWithWarning(content_type, "content_type");
    if (auto err = headerValueError(type); !err.empty()) {
        logError(kTargetHttp, "Invalid header Content-Type value '", type, "': ", err);
        return BUILDER_INVALID_HEADER;
    }
    RequestBody& body = builder->description.body;
    if (body.kind != RequestBody::Kind::None)
        return BUILDER_INVALID_BODY_CHANGE;
    body.kind = RequestBody::Kind::Raw;
    body.raw.assign(data ? data : "", size);
    body.contentType = type;
    return 0;
}

extern "C" void qorhttp_request_builder_delete(HttpRequestBuilder* builder)
{
    if (builderNull(builder))
        return;
    delete builder;
}

extern "C" HttpRequest* qorhttp_request_builder_build(const HttpRequestBuilder* builder)
{
    if (builderNull(builder))
        return nullptr;
    RequestDescription description = builder->description;
    auto cell = std::make_shared<RequestStateCell>();
    auto handle = std::make_shared<std::promise<std::shared_ptr<TaskControl>>>();
    auto future = handle->get_future();
    RuntimeWorker& worker = getRuntimeWorker();
    if (worker.onWorkerThread()) {
        // Waiting for ourselves would never end.
        logError(kTargetHttp, "Failed to spawn HttpRequest task");
        return nullptr;
    }
    bool taken = worker.spawn([description = std::move(description), cell, handle]() mutable {
        auto control = spawnRequestTask(std::move(description), cell);
        handle->set_value(control);
    });
    if (!taken) {
        logError(kTargetHttp, "Failed to spawn HttpRequest task");
        return nullptr;
    }
    // The worker may stop before it runs the job; then the promise dies unset.
    handle.reset();
    std::shared_ptr<TaskControl> control;
    try {
        control = future.get();
    } catch (const std::future_error& e) {
        logError(kTargetHttp, "Failed to receive HttpRequest abort handle: ", e.what());
        return nullptr;
    }
    return new HttpRequest{cell, control};
}

extern "C" int32_t qorhttp_request_state(const HttpRequest* request)
{
    return withState(request, int32_t(0), [](RequestStateCell& c) { return int32_t(c.state); });
}

extern "C" int32_t qorhttp_request_http_status(const HttpRequest* request)
{
    return withState(request, int32_t(-1), [](RequestStateCell& c) {
        return c.state == RequestState::CompleteSuccess ? int32_t(c.success.status) : int32_t(-1);
    });
}

extern "C" const char* qorhttp_request_get_error(const HttpRequest* request)
{
    return withState(request, static_cast<const char*>(nullptr), [](RequestStateCell& c) {
        return c.state == RequestState::CompleteError ? c.error.c_str() : nullptr;
    });
}

static const char* headerAt(const HttpRequest* request, uint32_t index, bool name)
{
    return withState(request, static_cast<const char*>(nullptr), [&](RequestStateCell& c) -> const char* {
        if (c.state != RequestState::CompleteSuccess || index >= c.success.headers.size())
            return nullptr;
        const auto& pair = c.success.headers[index];
        return name ? pair.first.c_str() : pair.second.c_str();
    });
}

extern "C" const char* qorhttp_request_get_response_header_name(const HttpRequest* request, uint32_t index)
{
    return headerAt(request, index, true);
}

extern "C" const char* qorhttp_request_get_response_header_value(const HttpRequest* request, uint32_t index)
{
    return headerAt(request, index, false);
}

extern "C" const char* qorhttp_request_get_response_header_value_by_name(const HttpRequest* request, const char* name)
{
    return withState(request, static_cast<const char*>(nullptr), [&](RequestStateCell& c) -> const char* {
        if (c.state != RequestState::CompleteSuccess || !name)
            return nullptr;
        if (auto err = utf8Error(name); !err.empty()) {
            logError(kTargetHttp, "Invalid UTF-8 provided for header name: ", err);
            return nullptr;
        }
        for (const auto& pair : c.success.headers)
            if (pair.first == name)
                return pair.second.c_str();
        return nullptr;
    });
}

extern "C" const char* qorhttp_request_get_response_body(const HttpRequest* request)
{
    return withState(request, static_cast<const char*>(nullptr), [](RequestStateCell& c) -> const char* {
        return c.state == RequestState::CompleteSuccess ? c.success.content.data() : nullptr;
    });
}

extern "C" size_t qorhttp_request_get_response_body_size(const HttpRequest* request)
{
    return withState(request, size_t(0), [](RequestStateCell& c) {
        return c.state == RequestState::CompleteSuccess ? c.success.content.size() : size_t(0);
    });
}

static void abortTask(HttpRequest* request)
{
    auto control = request->control;
    if (!control)
        return;
    getRuntimeWorker().spawn([control] { control->abort(); });
}

extern "C" void qorhttp_request_cancel(HttpRequest* request)
{
    if (requestNull(request))
        return;
    abortTask(request);
}

extern "C" void qorhttp_request_delete(HttpRequest* request)
{
    if (requestNull(request))
        return;
    abortTask(request);
    delete request;
}
