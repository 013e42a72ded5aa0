/*
 * Opens a connection in up to two stages, TCP through the connector and then a TLS handshake if
 * the URI asks for it, and returns the stream or a classified error. Each wait has a CancelScope,
 * so an abort or the task's deadline closes what is being waited on and the coroutine resumes.
 * After each wait the stop flag is checked before the result, because a stop also shows up as an
 * ordinary failure. The handshake has a time limit of its own.
 */
#include "StreamOpener.h"

#include "Runtime.h"
#include "TcpConnector.h"

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace httpclient {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// Adds the certificate check's own reason, which the general handshake message lacks. The stream
// must still be alive, since the result is read from its SSL object.
std::string tlsErrorText(const boost::system::error_code& ec, TlsStream& stream)
{
    std::string text = ec.message();
    long verify = SSL_get_verify_result(stream.native_handle());
    if (verify != X509_V_OK)
        text += " (certificate verify failed: " + std::string(X509_verify_cert_error_string(verify)) + ")";
    return text;
}

} // namespace

asio::awaitable<OpenOutcome> openStream(const Uri& uri, bool noDelay, std::shared_ptr<TaskControl> ctl)
{
    OpenOutcome out;
    auto& io = getRuntimeWorker().io();
    std::shared_ptr<ConnectCall> call;
    ConnectResult connected;
    {
        // Captured by reference because the call is filled in by asyncConnect, after this scope
        // has been set up.
        CancelScope scope(*ctl, [&call] { dropConnect(call); });
        connected = co_await asyncConnect(io, uri.hostForConnect(), uri.effectivePort(), noDelay, &call,
                                          asio::use_awaitable);
    }
    // The connect may have succeeded just before the stop, so a socket can be present here and is
    // closed.
    if (ctl->stopped()) {
        if (connected.socket) {
            boost::system::error_code ec;
            connected.socket->close(ec);
        }
        out.stopped = true;
        co_return out;
    }
    if (!connected.socket) {
        out.error.kind = connected.timedOut ? SendError::Kind::ConnectTimeout : SendError::Kind::Connect;
        if (!connected.timedOut) {
            out.error.hasIo = !connected.failure.noRecords;
            out.error.io = connected.failure.io;
            out.error.text = connected.failure.description();
        }
        co_return out;
    }
    if (!uri.isTls()) {
        out.stream.plain.emplace(std::move(*connected.socket));
        out.ok = true;
        co_return out;
    }

    auto tls = std::make_unique<TlsStream>(std::move(*connected.socket), *tlsContext());
    SSL* ssl = tls->native_handle();
    boost::system::error_code addrEc;
    asio::ip::make_address(uri.host, addrEc);
    // An error means that the host is a name: it is sent as SNI and matched against the
    // certificate. SNI does not allow address literals, so an address is only matched against the
    // certificate.
    if (addrEc) {
        SSL_set_tlsext_host_name(ssl, uri.host.c_str());
        SSL_set1_host(ssl, uri.host.c_str());
    } else {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), uri.host.c_str());
    }
    SSL_set_verify(ssl, SSL_VERIFY_PEER, nullptr);

    // Shared with the timer handler, which can still run after this coroutine has returned.
    struct Guard {
        bool done = false;
        bool fired = false;
        TlsStream* stream = nullptr;
    };
    auto guardState = std::make_shared<Guard>();
    guardState->stream = tls.get();
    asio::steady_timer guard(io, netTimeouts().tlsHandshake);
    guard.async_wait([guardState](const boost::system::error_code& ec) {
        // Cancelling cannot recall a handler that is already queued with success; done then keeps
        // it from touching a stream that may be gone.
        if (ec || guardState->done)
            return;
        guardState->fired = true;
        boost::system::error_code cec;
        guardState->stream->next_layer().close(cec);
    });
    boost::system::error_code ec;
    {
        TlsStream* raw = tls.get();
        CancelScope scope(*ctl, [raw] {
            boost::system::error_code cec;
            raw->next_layer().close(cec);
        });
        co_await tls->async_handshake(asio::ssl::stream_base::client, asio::redirect_error(asio::use_awaitable, ec));
    }
    guardState->done = true;
    guard.cancel();
    // Order matters: a stop and an expired guard both close the socket, which sets ec as well.
    // Testing ec first would report either one as a plain handshake failure.
    if (ctl->stopped()) {
        out.stopped = true;
        co_return out;
    }
    if (guardState->fired) {
        out.error.kind = SendError::Kind::ConnectTimeout;
        co_return out;
    }
    if (ec) {
        out.error.kind = SendError::Kind::Connect;
        out.error.hasIo = true;
        IoError io = IoError::fromErrorCode(ec);
        io.message = "TLS handshake failed: " + tlsErrorText(ec, *tls);
        // System errors such as a reset keep their kind; errors from the TLS layer count as
        // invalid data.
        if (ec.category() != boost::system::system_category())
            io.kind = IoKind::InvalidData;
        out.error.io = io;
        co_return out;
    }
    out.stream.tls = std::move(tls);
    out.ok = true;
    co_return out;
}

} // namespace httpclient
