#include "BraskNetClientStatus.h"

#include "BraskHttpActiveRequest.h"
#include "BraskNetClient.h"
#include "BraskOnlineResponseController.h"

#include <cstdlib>

namespace Brask {

const char* NetClientStatus::ToString(State state) {
    static const char* const kNames[] = {"INACTIVE",
                                         "CONNECTING",
                                         "CONNECTING_TARDY",
                                         "CONNECTING_SERVER_OVERLOADED",
                                         "CONNECTING_SERVER_OFFLINE",
                                         "CONNECTING_CLIENT_OFFLINE",
                                         "CONNECTING_HAS_ERRORS",
                                         "CONNECTED",
                                         "CONNECTED_TARDY",
                                         "FAILED_DISCONNECTED_BY_ANOTHER_CLIENT",
                                         "FAILED_UPDATE_REQUIRED",
                                         "FAILED_CONNECTION_REFUSED",
                                         "FAILED_WRONG_CREDENTIALS",
                                         "FAILED_MERGE_FAILURE",
                                         "FAILED_PRIVACY_POLICY_NOT_ACCEPTED",
                                         "FAILED_BANNED",
                                         "FAILED_CLIENT_ERROR",
                                         "FAILED_SERVER_ERROR"};
    unsigned index = (unsigned)state;
    return index < sizeof(kNames) / sizeof(kNames[0]) ? kNames[index] : "?";
}

const char* NetClientStatus::ToString(Cause cause) {
    switch (cause) {
    case CAUSE_NONE: return "NONE";
    case CAUSE_SERVER_UNREACHABLE: return "SERVER_UNREACHABLE";
    case CAUSE_CERTIFICATE_UNTRUSTED: return "CERTIFICATE_UNTRUSTED";
    }
    return "?";
}

NetClientStatus::Cause NetClientStatus::CauseOfErrorText(const String& errorText) {
    if (errorText.indexOf("certificate verify failed") >= 0)
        return CAUSE_CERTIFICATE_UNTRUSTED;
    if (errorText.indexOf("[[[ServerError]]]") >= 0)
        return CAUSE_SERVER_UNREACHABLE;
    return CAUSE_NONE;
}

bool NetClientStatus::operator==(const NetClientStatus& other) const {
    return state == other.state && message == other.message && time == other.time;
}

bool NetClientStatus::FuzzyEquals(const NetClientStatus& other, int64_t toleranceMs) const {
    return state == other.state && message == other.message && std::llabs(time - other.time) < toleranceMs;
}

NetClientStatus NetClient::AnalyzeState() const {
    using S = NetClientStatus;
    // A connection attempt is tardy after 10 s.
    auto connecting = [this](S status) {
        if (status.message.isEmpty())
            status.message = "Game server";
        status.state = Utils::GetTimeSinceEpochMS() - attemptStart <= 10000 ? S::CONNECTING : S::CONNECTING_TARDY;
        return status;
    };
    switch (state) {
    case INACTIVE: return S();
    case LOGGING_IN: {
        if (retryAt != 0)
            return S(waitState, String(), retryAt, waitCause);
        S progress = AnalyzeLoginProgress(loginRequest);
        return progress.state == S::CONNECTING ? connecting(progress) : progress;
    }
    case CONNECTING:
    case CONNECTING_WAITING: return connecting(S(S::CONNECTING, String()));
    case CONNECTED:
        return S(responseController && responseController->WaitingTime() > 5 ? S::CONNECTED_TARDY : S::CONNECTED,
                 String());
    case FAILED:
        switch (failedReason) {
        case FAILED_REASON_LOGIN: return AnalyzeLoginStatus(lastLoginStatus, loginErrorText);
        case FAILED_REASON_NONE:
        case FAILED_REASON_CLIENT: return S(S::FAILED_CLIENT_ERROR, failureText);
        case FAILED_REASON_REFUSED: return S(S::FAILED_CONNECTION_REFUSED, failureText);
        case FAILED_REASON_OTHER_CLIENT: return S(S::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT, String());
        case FAILED_REASON_MERGE: return S(S::FAILED_MERGE_FAILURE, String());
        case FAILED_REASON_SERVER: return S(S::FAILED_SERVER_ERROR, failureText);
        }
        return S();
    }
    return S();
}

NetClientStatus NetClient::AnalyzeLoginProgress(const LoginServer::LoginRequest& request) {
    uint8_t progress = request.GetProgress();
    auto waiting = [&](NetClientStatus::State state) {
        int64_t due = Utils::GetTimeSinceEpochMS() + (int64_t)(request.GetSecondsUntilNextRetry() * 1000.0f);
        return NetClientStatus(state, String(), due);
    };
    switch (progress) {
    case LoginServer::PROGRESS_DELAYED:
    case LoginServer::PROGRESS_RETRY_NO_SERVER: return waiting(NetClientStatus::CONNECTING_SERVER_OFFLINE);
    case LoginServer::PROGRESS_RETRY_ERROR: return waiting(NetClientStatus::CONNECTING_HAS_ERRORS);
    case LoginServer::PROGRESS_RETRY_OVERLOADED: return waiting(NetClientStatus::CONNECTING_SERVER_OVERLOADED);
    case LoginServer::PROGRESS_RETRY_NETWORK: return waiting(NetClientStatus::CONNECTING_CLIENT_OFFLINE);
    case LoginServer::PROGRESS_NONE:
    case LoginServer::PROGRESS_IN_FLIGHT:
    case LoginServer::PROGRESS_FINISHED: return NetClientStatus(NetClientStatus::CONNECTING, "Login server");
    default: return NetClientStatus();
    }
}

NetClientStatus NetClient::AnalyzeLoginStatus(LoginServer::ResponseStatus status, const String& errorText) {
    using S = NetClientStatus;
    switch (status) {
    case LoginServer::STATUS_NONE: return S(S::FAILED_CLIENT_ERROR, "No login server response");
    case LoginServer::STATUS_UPDATE_REQUIRED: return S(S::FAILED_UPDATE_REQUIRED, String());
    case LoginServer::STATUS_WRONG_CREDENTIALS: return S(S::FAILED_WRONG_CREDENTIALS, "Wrong credentials");
    case LoginServer::STATUS_WRONG_PASSWORD: return S(S::FAILED_WRONG_CREDENTIALS, "Wrong password");
    case LoginServer::STATUS_PRIVACY_POLICY: return S(S::FAILED_PRIVACY_POLICY_NOT_ACCEPTED, String());
    case LoginServer::STATUS_INVALID_TOKEN: return S(S::FAILED_WRONG_CREDENTIALS, "Invalid token");
    case LoginServer::STATUS_NO_SERVER: return S(S::FAILED_CONNECTION_REFUSED, "No available server");
    case LoginServer::STATUS_BANNED: return S(S::FAILED_BANNED, String());
    case LoginServer::STATUS_INVALID_GPG_USER:
        return S(S::FAILED_WRONG_CREDENTIALS, "Invalid Google Play Games user ID");
    case LoginServer::STATUS_GPG_NEEDS_LOGIN:
        return S(S::FAILED_WRONG_CREDENTIALS, "This Google Play Games account requires login");
    case LoginServer::STATUS_TOO_MANY_LOGINS: return S(S::FAILED_CONNECTION_REFUSED, "Too many logins, please try again");
    case LoginServer::STATUS_OVERLOADED: return S(S::FAILED_CONNECTION_REFUSED, "Server is overloaded");
    case LoginServer::STATUS_SERVER_ERROR: return S(S::FAILED_SERVER_ERROR, "Login server is experiencing errors");
    case LoginServer::STATUS_INVALID_RESPONSE: return S(S::FAILED_SERVER_ERROR, "Invalid login server response");
    case LoginServer::STATUS_TRANSFER_FAILED:
        if (errorText.isEmpty())
            return S(S::FAILED_SERVER_ERROR, "Likely transient server error");
        return S(HttpActiveRequest::isNetworkError(errorText) ? S::FAILED_CLIENT_ERROR : S::FAILED_SERVER_ERROR,
                 errorText, 0, S::CauseOfErrorText(errorText));
    case LoginServer::STATUS_UNKNOWN: return S(S::FAILED_SERVER_ERROR, "Login server is returning unknown errors");
    case LoginServer::STATUS_SUCCESS:
    case LoginServer::STATUS_ANNOUNCEMENTS:
    case LoginServer::STATUS_ACCOUNTS:
    case LoginServer::STATUS_NUMBERS:
    case LoginServer::STATUS_LOGIN_TAKEN:
    case LoginServer::STATUS_EMAIL_TAKEN:
    case LoginServer::STATUS_409:
    case LoginServer::STATUS_410:
        return S(S::FAILED_SERVER_ERROR, "Valid but unexpected login server response");
    }
    return S();
}

} // namespace Brask
