// Connection failures sorted into four coarse kinds; the kind's name is
// written as "[[[" + name + "]]]" at the head of error texts, where callers
// look for it to decide how to report and whether to retry.
#pragma once

#include <boost/system/error_code.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace httpclient {

enum class ConnectionErrorKind : uint8_t { UnknownError = 0, NetworkError = 1, ServerError = 2, InternalError = 3 };
const char* connectionErrorKindName(ConnectionErrorKind kind);

// Platform-independent I/O error kinds, as system error numbers map to them.
enum class IoKind {
    NotFound, PermissionDenied, ConnectionRefused, ConnectionReset, HostUnreachable, NetworkUnreachable,
    ConnectionAborted, NotConnected, AddrInUse, AddrNotAvailable, NetworkDown, BrokenPipe, AlreadyExists,
    WouldBlock, InvalidInput, InvalidData, TimedOut, Interrupted, Unsupported, UnexpectedEof, OutOfMemory,
    Other, Uncategorized
};
const char* ioKindDescription(IoKind kind);
IoKind ioKindFromErrno(int err);

struct IoError {
    IoKind kind = IoKind::Other;
    std::string message;
    int osCode = 0; // 0 when the error carries no system error number

    static IoError fromErrorCode(const boost::system::error_code& ec);
    std::string debugForm() const;
};

ConnectionErrorKind ioErrorKind(const IoError& error);

// What can go wrong while sending a request and waiting for its answer.
struct SendError {
    enum class Kind { Connect, SendIo, ParseIo, Http2Io, BadUrl, ConnectTimeout, RequestTimeout, Body, Other };
    Kind kind = Kind::Other;
    bool hasIo = false; // the cases that wrap an I/O error
    IoError io;
    std::string text;   // description when there is no I/O error

    std::string description() const;
};

ConnectionErrorKind sendRequestErrorKind(const SendError& error);

// The error of one name-resolution or connection task of the connector.
struct ConnectionTaskError {
    enum class Variant { NoAddressesResolved, IO, Internal };
    Variant variant = Variant::NoAddressesResolved;
    IoError io;
    std::string text;

    ConnectionErrorKind kind() const;
    std::string debugForm() const;
};
std::string debugForm(const std::vector<ConnectionTaskError>& errors);

// The failure of one connector call: the no-records error or an I/O error.
struct ConnectFailure {
    bool noRecords = false;
    IoError io;
    std::string description() const;
};

// Combines the errors of a call's tasks so that classifying the result gives
// back the common kind of its parts.
ConnectFailure combineTaskErrors(const std::vector<ConnectionTaskError>& errors);

} // namespace httpclient
