// One account-server request from its first attempt to its final result,
// with new attempts after transient failures.
#include "BraskConsoleLog.h"
#include "BraskHttpActiveRequest.h"
#include "BraskHttpRequestBuilder.h"
#include "BraskLoginServer.h"

#include "netlib.h"

#include <algorithm>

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
    if (url.isEmpty()) {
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
    const int attempts = impl->attempts;
    uint8_t next = PROGRESS_FINISHED;
    int64_t at = LoginRequestBackoffTime(now, attempts);
    switch (r.status) {
    case STATUS_NO_SERVER: next = PROGRESS_RETRY_NO_SERVER; break;
    case STATUS_OVERLOADED: next = PROGRESS_RETRY_OVERLOADED; break;
    case STATUS_INVALID_RESPONSE:
        if (attempts <= 3)
            next = PROGRESS_RETRY_ERROR;
        break;
    case STATUS_SERVER_ERROR:
    case STATUS_UNKNOWN:
        if (attempts <= 10)
            next = PROGRESS_RETRY_ERROR;
        break;
    case STATUS_TRANSFER_FAILED:
        if (r.errorText.isEmpty() || HttpActiveRequest::isServerError(r.errorText)) {
            if (attempts <= 10)
                next = PROGRESS_RETRY_ERROR;
        } else if (HttpActiveRequest::isNetworkError(r.errorText)) {
            next = PROGRESS_RETRY_NETWORK;
            at = now + 2000;
        } else {
            next = PROGRESS_RETRY_ERROR;
        }
        break;
    default: break;
    }
    if (next != PROGRESS_FINISHED) {
        impl->nextAttemptTime = at;
        impl->SetProgress(next);
    }
    return next;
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
