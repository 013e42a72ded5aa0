// Opens the byte stream of a request or WebSocket: the connector's TCP
// stream, with TLS (verified against the system's roots and the extra
// authorities of the settings, host name checked, SNI set) for https/wss.
#pragma once

#include "ConnectionError.h"
#include "TaskControl.h"
#include "Uri.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>

#include <memory>
#include <optional>

namespace httpclient {

using TlsStream = boost::asio::ssl::stream<boost::asio::ip::tcp::socket>;

struct OpenedStream {
    std::optional<boost::asio::ip::tcp::socket> plain;
    std::unique_ptr<TlsStream> tls;

    boost::asio::ip::tcp::socket& lowest() { return tls ? tls->next_layer() : *plain; }
    void close()
    {
        boost::system::error_code ec;
        if (tls || plain)
            lowest().close(ec);
    }
};

struct OpenOutcome {
    bool ok = false;
    bool stopped = false; // aborted or past the deadline (see the control)
    SendError error;
    OpenedStream stream;
};

boost::asio::awaitable<OpenOutcome> openStream(const Uri& uri, bool noDelay, std::shared_ptr<TaskControl> ctl);

} // namespace httpclient
