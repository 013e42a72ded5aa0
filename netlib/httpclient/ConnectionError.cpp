/*
 * Sorts system, resolver and connector errors into the four coarse kinds and words them for error
 * texts. A Boost error code becomes an IoError, whose finer kind ioErrorKind then reduces to a
 * coarse one; send errors and task errors that wrap an IoError go through that same reduction.
 * When several tasks of one connector call fail, their errors are folded into a single IoError
 * whose kind is picked so that the reduction returns their shared coarse kind. The functions keep
 * no state between calls, so they need no particular order.
 */
#include "ConnectionError.h"

#include <boost/asio/error.hpp>

#include <cerrno>

namespace httpclient {

const char* connectionErrorKindName(ConnectionErrorKind kind)
{
    switch (kind) {
    case ConnectionErrorKind::UnknownError: return "UnknownError";
    case ConnectionErrorKind::NetworkError: return "NetworkError";
    case ConnectionErrorKind::ServerError: return "ServerError";
    case ConnectionErrorKind::InternalError: return "InternalError";
    }
    // Reached only for a value outside the enumerators, for example one cast from a number.
    return "UnknownError";
}

const char* ioKindDescription(IoKind kind)
{
    switch (kind) {
    case IoKind::NotFound: return "entity not found";
    case IoKind::PermissionDenied: return "permission denied";
    case IoKind::ConnectionRefused: return "connection refused";
    case IoKind::ConnectionReset: return "connection reset";
    case IoKind::HostUnreachable: return "host unreachable";
    case IoKind::NetworkUnreachable: return "network unreachable";
    case IoKind::ConnectionAborted: return "connection aborted";
    case IoKind::NotConnected: return "not connected";
    case IoKind::AddrInUse: return "address in use";
    case IoKind::AddrNotAvailable: return "address not available";
    case IoKind::NetworkDown: return "network down";
    case IoKind::BrokenPipe: return "broken pipe";
    case IoKind::AlreadyExists: return "entity already exists";
    case IoKind::WouldBlock: return "operation would block";
    case IoKind::InvalidInput: return "invalid input parameter";
    case IoKind::InvalidData: return "invalid data";
    case IoKind::TimedOut: return "timed out";
    case IoKind::Interrupted: return "operation interrupted";
    case IoKind::Unsupported: return "unsupported";
    case IoKind::UnexpectedEof: return "unexpected end of file";
    case IoKind::OutOfMemory: return "out of memory";
    case IoKind::Other: return "other error";
    case IoKind::Uncategorized: return "uncategorized error";
    }
    return "other error";
}

// Some kinds, such as UnexpectedEof and InvalidData, have no error number here, so they have to be
// set by other code.
IoKind ioKindFromErrno(int err)
{
    switch (err) {
    case EPERM:
    case EACCES: return IoKind::PermissionDenied;
    case ENOENT: return IoKind::NotFound;
    case ECONNREFUSED: return IoKind::ConnectionRefused;
    case ECONNRESET: return IoKind::ConnectionReset;
    case EHOSTUNREACH: return IoKind::HostUnreachable;
    case ENETUNREACH: return IoKind::NetworkUnreachable;
    case ECONNABORTED: return IoKind::ConnectionAborted;
    case ENOTCONN: return IoKind::NotConnected;
    case EADDRINUSE: return IoKind::AddrInUse;
    case EADDRNOTAVAIL: return IoKind::AddrNotAvailable;
    case ENETDOWN: return IoKind::NetworkDown;
    case EPIPE: return IoKind::BrokenPipe;
    case EEXIST: return IoKind::AlreadyExists;
    // EWOULDBLOCK has the same value as EAGAIN on Linux, where a second label for it would not
    // compile.
    case EAGAIN: return IoKind::WouldBlock;
    case EINVAL: return IoKind::InvalidInput;
    case ETIMEDOUT: return IoKind::TimedOut;
    case EINTR: return IoKind::Interrupted;
    case ENOSYS: return IoKind::Unsupported;
    case ENOMEM: return IoKind::OutOfMemory;
    default: return IoKind::Uncategorized;
    }
}

IoError IoError::fromErrorCode(const boost::system::error_code& ec)
{
    IoError e;
    e.message = ec.message();
    // Numbers are read as errno only in these two categories, because other categories reuse the
    // same small values. Asio's eof, for example, has the value 2 in its own category, which as an
    // errno would be ENOENT and come out as NotFound.
    if (ec.category() == boost::system::system_category() || ec.category() == boost::system::generic_category()) {
        e.osCode = ec.value();
        e.kind = ioKindFromErrno(ec.value());
    } else if (ec == boost::asio::error::eof) {
        e.kind = IoKind::UnexpectedEof;
    } else if (ec == boost::asio::error::host_not_found || ec == boost::asio::error::host_not_found_try_again ||
               ec == boost::asio::error::no_data || ec == boost::asio::error::no_recovery) {
        // Resolver failures leave osCode at 0, so debugForm prints them in the Custom form.
        // Uncategorized and Other both reduce to UnknownError; the split shows in the debug text,
        // not in the coarse kind.
        e.kind = IoKind::Uncategorized;
    } else {
        e.kind = IoKind::Other;
    }
    return e;
}

std::string IoError::debugForm() const
{
    // A non-zero osCode selects the form. A refused connection on Linux gives Os { code: 111,
    // kind: connection refused, message: "Connection refused" }, while combined errors, built with
    // code 0, take the Custom form.
    if (osCode != 0)
        return "Os { code: " + std::to_string(osCode) + ", kind: " + ioKindDescription(kind) + ", message: \"" +
               message + "\" }";
    return "Custom { kind: " + std::string(ioKindDescription(kind)) + ", error: \"" + message + "\" }";
}

ConnectionErrorKind ioErrorKind(const IoError& error)
{
    switch (error.kind) {
    case IoKind::PermissionDenied:
    case IoKind::HostUnreachable:
    case IoKind::NetworkUnreachable:
    case IoKind::AddrNotAvailable:
    case IoKind::NetworkDown: return ConnectionErrorKind::NetworkError;
    case IoKind::ConnectionRefused:
    case IoKind::ConnectionReset:
    case IoKind::ConnectionAborted: return ConnectionErrorKind::ServerError;
    case IoKind::Unsupported:
    case IoKind::OutOfMemory: return ConnectionErrorKind::InternalError;
    // Time-outs, broken pipes and an early end of file land here, as does InvalidInput, which
    // combineTaskErrors relies on for mixed errors.
    default: return ConnectionErrorKind::UnknownError;
    }
}

std::string SendError::description() const
{
    std::string what;
    switch (kind) {
    case Kind::Connect: what = "error trying to connect: "; break;
    case Kind::SendIo: what = "error sending request: "; break;
    case Kind::ParseIo: what = "error reading response: "; break;
    case Kind::Http2Io: what = "http2 error: "; break;
    case Kind::BadUrl: what = "invalid URL: "; break;
    // The two time-out phrases end without a separator because they are complete by themselves;
    // the others expect the I/O message or the text to follow.
    case Kind::ConnectTimeout: what = "connection timed out"; break;
    case Kind::RequestTimeout: what = "operation timed out"; break;
    case Kind::Body: what = "body error: "; break;
    case Kind::Other: break;
    }
    if (hasIo)
        return what + io.message;
    return what + text;
}

ConnectionErrorKind sendRequestErrorKind(const SendError& error)
{
    switch (error.kind) {
    case SendError::Kind::Connect:
    case SendError::Kind::SendIo:
    case SendError::Kind::ParseIo:
    // The wrapped error counts only when hasIo is set. Without that test a default IoError would
    // be classified as if it had really occurred.
    case SendError::Kind::Http2Io: return error.hasIo ? ioErrorKind(error.io) : ConnectionErrorKind::UnknownError;
    default: return ConnectionErrorKind::UnknownError;
    }
}

ConnectionErrorKind ConnectionTaskError::kind() const
{
    switch (variant) {
    case Variant::NoAddressesResolved: return ConnectionErrorKind::UnknownError;
    case Variant::IO: return ioErrorKind(io);
    case Variant::Internal: return ConnectionErrorKind::InternalError;
    }
    return ConnectionErrorKind::UnknownError;
}

std::string ConnectionTaskError::debugForm() const
{
    switch (variant) {
    case Variant::NoAddressesResolved: return "NoAddressesResolved";
    case Variant::IO: return "IO(" + io.debugForm() + ")";
    case Variant::Internal: return "Internal(\"" + text + "\")";
    }
    return "NoAddressesResolved";
}

// Keeps the order of the tasks, as in [NoAddressesResolved, Internal("x")]; an empty list gives
// [].
std::string debugForm(const std::vector<ConnectionTaskError>& errors)
{
    std::string out = "[";
    for (size_t i = 0; i < errors.size(); ++i) {
        if (i)
            out += ", ";
        out += errors[i].debugForm();
    }
    return out + "]";
}

std::string ConnectFailure::description() const
{
    // When noRecords is set, io still holds its defaults and its message is empty, so the flag has
    // to be tested first.
    return noRecords ? std::string("no address records found") : io.message;
}

namespace {
// Picks one representative per coarse kind, the reverse of ioErrorKind: ServerError gives
// ConnectionRefused, which ioErrorKind turns back into ServerError. A change to either mapping
// must keep this round trip intact.
IoKind ioKindForCommonKind(ConnectionErrorKind kind)
{
    switch (kind) {
    case ConnectionErrorKind::UnknownError: return IoKind::InvalidInput;
    case ConnectionErrorKind::NetworkError: return IoKind::NetworkUnreachable;
    case ConnectionErrorKind::ServerError: return IoKind::ConnectionRefused;
    case ConnectionErrorKind::InternalError: return IoKind::Unsupported;
    }
    return IoKind::InvalidInput;
}
} // namespace

ConnectFailure combineTaskErrors(const std::vector<ConnectionTaskError>& errors)
{
    ConnectFailure f;
    if (errors.empty()) {
        f.io = IoError{IoKind::Other, "No errors emitted", 0};
        return f;
    }
    if (errors.size() == 1) {
        const ConnectionTaskError& only = errors.front();
        switch (only.variant) {
        case ConnectionTaskError::Variant::NoAddressesResolved: f.noRecords = true; break;
        // A lone I/O error passes through unchanged, so its system error number and message
        // survive; merging several keeps them only inside the message text.
        case ConnectionTaskError::Variant::IO: f.io = only.io; break;
        case ConnectionTaskError::Variant::Internal: f.io = IoError{IoKind::Other, "Internal error: " + only.text, 0}; break;
        }
        return f;
    }
    // The coarse kinds are compared, not the IoKinds. Refused and reset are both ServerError and
    // merge into ConnectionRefused, whereas refused and host unreachable differ and merge into
    // InvalidInput, which classifies as UnknownError.
    ConnectionErrorKind common = errors.front().kind();
    bool same = true;
    for (const ConnectionTaskError& e : errors)
        same = same && e.kind() == common;
    if (same)
        f.io = IoError{ioKindForCommonKind(common), "Multiple errors: " + debugForm(errors), 0};
    else
        f.io = IoError{IoKind::InvalidInput, "Multiple mixed errors: " + debugForm(errors), 0};
    return f;
}

} // namespace httpclient
