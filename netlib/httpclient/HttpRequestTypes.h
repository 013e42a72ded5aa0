// The request description, the shared state cell and the request handle
// behind the opaque types of the function interface.
#pragma once

#include "TaskControl.h"
#include "Uri.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace httpclient {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct RequestBody {
    enum class Kind { None, Form, Raw } kind = Kind::None;
    TextPairs params;
    std::string raw;
    std::string contentType;
};

struct RequestDescription {
    Uri url;
    std::string method;
    TextPairs headers; // lower-case names, one value each, in order of first setting
    RequestBody body;
};

struct HttpRequestStateSuccess {
    uint16_t status = 0;
    TextPairs headers;
    std::string content;
};

// The state values of qorhttp_request_state.
enum class RequestState : int32_t { CompleteError = 0, Initializing = 1, Executing = 2, Downloading = 3, CompleteSuccess = 4 };
const char* requestStateName(RequestState s);

struct RequestStateCell {
    std::mutex mutex;
    RequestState state = RequestState::Initializing;
    std::string error;
    HttpRequestStateSuccess success;
};

void setState(RequestStateCell& cell, RequestState state);
void setError(RequestStateCell& cell, const std::string& text);
void setSuccess(RequestStateCell& cell, HttpRequestStateSuccess result);

// Spawns the request task on the worker thread (worker thread only).
std::shared_ptr<TaskControl> spawnRequestTask(RequestDescription description, std::shared_ptr<RequestStateCell> cell);

} // namespace httpclient

struct HttpRequestBuilder {
    httpclient::RequestDescription description;
};

struct HttpRequest {
    std::shared_ptr<httpclient::RequestStateCell> cell;
    std::shared_ptr<httpclient::TaskControl> control;
};
