#pragma once
// How the online connection stands, as scenes, the console and the bug
// report show it: a named state, a text for the player, while a login
// waits before its next attempt when that attempt is due, and what is
// known of why the server could not be reached.
#include "BraskString.h"

#include <cstdint>

namespace Brask {

class NetClientStatus {
public:
    enum State {
        INACTIVE = 0,
        CONNECTING = 1,
        CONNECTING_TARDY = 2,
        CONNECTING_SERVER_OVERLOADED = 3,
        CONNECTING_SERVER_OFFLINE = 4,
        CONNECTING_CLIENT_OFFLINE = 5,
        CONNECTING_HAS_ERRORS = 6,
        CONNECTED = 7,
        CONNECTED_TARDY = 8,
        FAILED_DISCONNECTED_BY_ANOTHER_CLIENT = 9,
        FAILED_UPDATE_REQUIRED = 10,
        FAILED_CONNECTION_REFUSED = 11,
        FAILED_WRONG_CREDENTIALS = 12,
        FAILED_MERGE_FAILURE = 13,
        FAILED_PRIVACY_POLICY_NOT_ACCEPTED = 14,
        FAILED_BANNED = 15,
        FAILED_CLIENT_ERROR = 16,
        FAILED_SERVER_ERROR = 17,
    };

    // Why the server could not be reached, where the error tells: a server
    // that is down reads differently to the player than one whose identity
    // cannot be checked.
    enum Cause {
        CAUSE_NONE = 0,
        CAUSE_SERVER_UNREACHABLE = 1,    // connection refused, reset or aborted
        CAUSE_CERTIFICATE_UNTRUSTED = 2, // TLS: the certificate failed verification
    };

    NetClientStatus() = default;
    NetClientStatus(State state, String message, int64_t time = 0, Cause cause = CAUSE_NONE)
        : state(state), message(std::move(message)), time(time), cause(cause) {}

    // The state's name, "?" for a value above 17.
    static const char* ToString(State state);
    // The cause's name, "?" for an unknown value.
    static const char* ToString(Cause cause);
    // The cause an HTTP or WebSocket error text names (its error-kind marker
    // and, for TLS, the verification failure netlib appends).
    static Cause CauseOfErrorText(const String& errorText);
    // Equal in state, message and time; the cause is not compared.
    bool operator==(const NetClientStatus& other) const;
    bool operator!=(const NetClientStatus& other) const { return !(*this == other); }
    // Equal but for retry times less than `toleranceMs` apart.
    bool FuzzyEquals(const NetClientStatus& other, int64_t toleranceMs) const;

    State state = INACTIVE;
    String message;
    int64_t time = 0; // ms since the epoch of the next retry, 0 for none
    Cause cause = CAUSE_NONE;
};

} // namespace Brask
