// The library's TCP connector: resolves a host with the system's resolver
// (and, when name servers are set, the direct DNS client) side by side,
// races connections over the addresses found, returns the first stream that
// connects, and otherwise one error whose kind survives classification.
#pragma once

#include "ConnectionError.h"

#include <boost/asio/async_result.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace httpclient {

struct ConnectResult {
    std::optional<boost::asio::ip::tcp::socket> socket; // set on success
    bool timedOut = false;  // the connection time-out expired
    bool dropped = false;   // the caller gave up on the call
    ConnectFailure failure; // otherwise
};

class ConnectCall;

// Starts one call; 'done' runs once, on the worker thread, never inside this
// function. Keep the returned handle to drop the call.
std::shared_ptr<ConnectCall> startConnect(boost::asio::io_context& io, const std::string& host, uint16_t port,
                                          bool noDelay, std::function<void(ConnectResult)> done);
// The caller gives up: 'done' gets a dropped result; children still running
// finish on their own and a stream that connects late is closed.
void dropConnect(const std::shared_ptr<ConnectCall>& call);

// Awaitable form; *handle receives the call so that it can be dropped.
template <class Token>
auto asyncConnect(boost::asio::io_context& io, std::string host, uint16_t port, bool noDelay,
                  std::shared_ptr<ConnectCall>* handle, Token&& token)
{
    return boost::asio::async_initiate<Token, void(ConnectResult)>(
        [&io, host, port, noDelay, handle](auto handler) {
            auto h = std::make_shared<decltype(handler)>(std::move(handler));
            *handle = startConnect(io, host, port, noDelay, [h](ConnectResult r) { (*h)(std::move(r)); });
        },
        token);
}

// Families alternate, IPv6 first, each in its own order.
std::vector<boost::asio::ip::tcp::endpoint> interleaveFamilies(const std::vector<boost::asio::ip::tcp::endpoint>& in);
std::string endpointText(const boost::asio::ip::tcp::endpoint& ep);

} // namespace httpclient
