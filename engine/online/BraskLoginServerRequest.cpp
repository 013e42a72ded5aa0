// One account-server request from its first attempt to its final result,
// with new attempts after transient failures.
#include "BraskConsoleLog.h"
#include "BraskHttpActiveRequest.h"
#include "BraskHttpRequestBuilder.h"
#include "BraskLoginServer.h"

#include "netlib.h"

#include <algorithm>
#include <climits>

namespace Brask {

namespace {

void logLoginInfo(const String& text) { ConsoleLog::Info("LoginServer", text); }

} // namespace

int32_t LoginServer::LoginRequestImpl::nextHttpRequestID = 1;

int64_t LoginServer::LoginRequestJitter(int64_t timeMs) {
    uint64_t product = (uint64_t)timeMs * 0x4F1BBCDCBFA53E0Bull;
    return (int64_t)product % 3000;
}

int64_t LoginServer::LoginRequestBackoffTime(int64_t nowMs, int attempts) {
    return nowMs + (int64_t)std::min(attempts, 30) * 1000 + LoginRequestJitter(nowMs);
}

LoginServer::LoginRequestImpl::~LoginRequestImpl() {
    if (httpRequest)
        qorhttp_request_delete(httpRequest);
}

void LoginServer::LoginRequestImpl::PerformRequest() {
    if (attempts < 255)
        ++attempts;
    String url = GetLoginServerURL(loginServerIndex);
    if (!IsUsableLoginServerURL(url)) {
        ConsoleLog::Error("LoginServer", String::Format("Attempting to login to unknown login server (index %d), "
                                                        "falling back to production",
                                                        loginServerIndex));
        loginServerIndex = 0;
        url = GetLoginServerURL(0);
    }
    requestNumber = nextHttpRequestID++;
    if (httpRequest) {
        qorhttp_request_delete(httpRequest);
        httpRequest = nullptr;
    }
    HttpRequestBuilder builder(url.isEmpty() ? nullptr : qorhttp_new_request_builder(url.c_str(), "POST"));
    if (builder.get()) {
        for (const auto& [name, value] : formFields)
            qorhttp_request_builder_set_param(builder.get(), name, value.c_str());
        httpRequest = qorhttp_request_builder_build(builder.get());
    }
    if (!httpRequest) {
        // Nothing to send to: the attempt fails now instead of waiting for ever.
        logLoginInfo(String::Format("[%d] NEW refused: invalid account server address", requestNumber));
        result = ReadReply(-1, nullptr, 0, "invalid account server address", login, gameId);
        result.loginServerIndex = loginServerIndex;
        result.gameId = gameId;
        lastHttpState = 0;
        SetProgress(PROGRESS_FINISHED);
        return;
    }
    lastHttpState = 1;
    logLoginInfo(String::Format("[%d] NEW %s", requestNumber, HttpActiveRequest::UrlForLog(url).c_str()));
    SetProgress(PROGRESS_IN_FLIGHT);
}

void LoginServer::LoginRequestImpl::UpdateRequest() {
    if (!httpRequest)
        return;
    int32_t state = qorhttp_request_state(httpRequest);
    if (state == lastHttpState)
        return;
    lastHttpState = state;
    int status = -1;
    String error;
    switch (state) {
    case 2: logLoginInfo(String::Format("[%d] executing", requestNumber)); return;
    case 3: logLoginInfo(String::Format("[%d] downloading", requestNumber)); return;
    case 4:
        status = qorhttp_request_http_status(httpRequest);
        logLoginInfo(String::Format("[%d] SUCCESS %d", requestNumber, status));
        break;
    case 0: {
        const char* text = qorhttp_request_get_error(httpRequest);
        error = text ? text : "";
        logLoginInfo(String::Format("[%d] ERROR %s", requestNumber, error.c_str()));
        break;
    }
    default: break;
    }
    if (debugForceError > 0) {
        error = String();
        status = debugForceError;
    } else if (debugForceError < 0) {
        error = String::Format("DebugForceError(%d)", (int)debugForceError);
        status = -1;
    }
    if (status > 0)
        result = ReadReply(status, qorhttp_request_get_response_body(httpRequest),
                           qorhttp_request_get_response_body_size(httpRequest), error, login, gameId);
    else
        result = ReadReply(-1, nullptr, 0, error, login, gameId);
    result.loginServerIndex = loginServerIndex;
    result.gameId = gameId;
    qorhttp_request_delete(httpRequest);
    httpRequest = nullptr;
    SetProgress(PROGRESS_FINISHED);
}

uint8_t LoginServer::LoginRequest::UpdateLoginRequest(bool retry, bool* retried) {
    if (retried)
        *retried = false;
    if (!impl)
        return PROGRESS_NONE;
    impl->UpdateRequest();
    uint8_t progress = impl->GetProgress();
    if (!retry)
        return progress;
    int64_t now = Utils::GetTimeSinceEpochMS();
    if (progress >= PROGRESS_DELAYED && progress <= PROGRESS_RETRY_NETWORK) {
        if (now <= impl->nextAttemptTime)
            return progress;
        impl->PerformRequest();
        if (retried)
            *retried = true;
        return impl->GetProgress();
    }
    if (progress != PROGRESS_FINISHED)
        return progress;
    const LoginResult& r = impl->result;
    uint8_t next = RetryProgressOf(r);
    if (next == PROGRESS_FINISHED || impl->attempts > RetryAttemptLimit(r))
        return PROGRESS_FINISHED;
    impl->nextAttemptTime = next == PROGRESS_RETRY_NETWORK ? now + 2000 : LoginRequestBackoffTime(now, impl->attempts);
    impl->SetProgress(next);
    return next;
}

uint8_t LoginServer::RetryProgressOf(const LoginResult& result) {
    switch (result.status) {
    case STATUS_NO_SERVER: return PROGRESS_RETRY_NO_SERVER;
    case STATUS_OVERLOADED: return PROGRESS_RETRY_OVERLOADED;
    case STATUS_INVALID_RESPONSE:
    case STATUS_SERVER_ERROR:
    case STATUS_UNKNOWN: return PROGRESS_RETRY_ERROR;
    case STATUS_TRANSFER_FAILED:
        return HttpActiveRequest::isNetworkError(result.errorText) && !HttpActiveRequest::isServerError(result.errorText)
                   ? PROGRESS_RETRY_NETWORK
                   : PROGRESS_RETRY_ERROR;
    default: return PROGRESS_FINISHED;
    }
}

int LoginServer::RetryAttemptLimit(const LoginResult& result) {
    switch (result.status) {
    case STATUS_INVALID_RESPONSE: return 3;
    case STATUS_SERVER_ERROR:
    case STATUS_UNKNOWN: return 10;
    case STATUS_TRANSFER_FAILED:
        if (result.errorText.isEmpty() || HttpActiveRequest::isServerError(result.errorText))
            return 10;
        return INT_MAX;
    default: return INT_MAX;
    }
}

float LoginServer::LoginRequest::GetSecondsUntilNextRetry() const {
    uint8_t progress = GetProgress();
    if (progress < PROGRESS_DELAYED || progress > PROGRESS_RETRY_NETWORK)
        return 0;
    int64_t left = impl->nextAttemptTime - Utils::GetTimeSinceEpochMS();
    return left > 0 ? (float)left / 1000.0f : 0.0f;
}

const LoginServer::LoginResult& LoginServer::LoginRequest::GetResult() const {
    if (impl)
        return impl->result;
    static LoginResult empty;
    empty = LoginResult();
    return empty;
}

const LoginServer::FormFields& LoginServer::LoginRequest::GetFormFields() const {
    static const FormFields none;
    return impl ? impl->formFields : none;
}

} // namespace Brask
