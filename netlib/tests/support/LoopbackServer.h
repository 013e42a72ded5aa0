// A blocking loopback server on 127.0.0.1 with an OS-chosen port: one thread
// accepts, one thread per connection runs the test's handler. Stopping shuts
// every socket down and joins the threads.
#pragma once

#include "TestCertificates.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>

#include <sys/socket.h>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace netlibtest {

namespace asio = boost::asio;
using asio::ip::tcp;

// One accepted connection, plain or TLS.
struct TestConnection {
    tcp::socket socket;
    // Wraps the socket by reference, so the connection must stay where it is once this is set.
    // Being declared after the socket, it is destroyed first.
    std::unique_ptr<asio::ssl::stream<tcp::socket&>> tls;
    const std::atomic<bool>* stopping = nullptr;
    std::function<void()> forget; // takes the socket off the server's stop list

    explicit TestConnection(tcp::socket s) : socket(std::move(s)) {}

    // Calls f with the TLS stream or the bare socket, so one generic lambda serves both. Both
    // calls must return the same type, because the return type is deduced from the two returns
    // together.
    template <class F> auto with(F&& f)
    {
        if (tls)
            return f(*tls);
        return f(socket);
    }
    // On a TLS connection the bytes are still encrypted: raw means free of HTTP or WebSocket
    // framing. A write error is dropped.
    void writeRaw(const std::string& bytes)
    {
        boost::system::error_code ec;
        with([&](auto& s) { return asio::write(s, asio::buffer(bytes), ec); });
    }
    // Sleeps in small steps so that stopping the server is not held up.
    bool sleepMs(int ms)
    {
        // The time is rounded up to steps of 10 ms: 25 sleeps three times, 30 ms. False means the
        // server is stopping.
        for (int waited = 0; waited < ms; waited += 10) {
            if (stopping->load())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !stopping->load();
    }
    void reset()
    {
        boost::system::error_code ec;
        // Lingering for zero seconds makes close abort the connection with a reset instead of an
        // orderly end, so the client sees an error and not an end of stream.
        socket.set_option(asio::socket_base::linger(true, 0), ec);
        // Taken off the list before the close, because the system may give the number to another
        // descriptor afterwards, and stop would shut that one down.
        forget();
        socket.close(ec);
    }
};

class LoopbackServer {
public:
    using Handler = std::function<void(TestConnection&)>;

    // 'tls' is a key and certificate to serve TLS with, or null for plain TCP.
    explicit LoopbackServer(Handler handler, const KeyAndCert* tls = nullptr)
        : m_handler(std::move(handler)), m_acceptor(m_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
    {
        if (tls) {
            m_tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
            m_tls->use_certificate_chain(asio::buffer(tls->certPem));
            m_tls->use_private_key(asio::buffer(tls->keyPem), asio::ssl::context::pem);
        }
        // Kept in a member, so port and url need no access to the acceptor while its thread uses
        // it.
        m_port = m_acceptor.local_endpoint().port();
        // Started last: the loop needs the acceptor and, for TLS, the finished context.
        m_thread = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackServer() { stop(); }

    uint16_t port() const { return m_port; }
    std::string url(const std::string& scheme, const std::string& path, const std::string& host = "127.0.0.1") const
    {
        return scheme + "://" + host + ":" + std::to_string(m_port) + path;
    }
    int accepted() const { return m_accepted.load(); }

    void stop()
    {
        // The first call does the work; a later one, such as the destructor's after an explicit
        // stop, returns here.
        if (m_stopping.exchange(true))
            return;
        ::shutdown(m_acceptor.native_handle(), SHUT_RDWR);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (int fd : m_fds)
                ::shutdown(fd, SHUT_RDWR);
        }
        // The accepting thread is joined before the workers are walked: after that nothing adds to
        // m_workers, which has no lock.
        if (m_thread.joinable())
            m_thread.join();
        for (auto& t : m_workers)
            if (t.joinable())
                t.join();
    }

private:
    void acceptLoop()
    {
        while (!m_stopping.load()) {
            boost::system::error_code ec;
            tcp::socket s(m_io);
            m_acceptor.accept(s, ec);
            if (ec || m_stopping.load())
                return;
            ++m_accepted;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Listed so that stop can wake a worker blocked in a read or write on this socket.
                m_fds.push_back(s.native_handle());
            }
            m_workers.emplace_back([this, s = std::move(s)]() mutable { serve(std::move(s)); });
        }
    }

    void serve(tcp::socket s)
    {
        TestConnection conn(std::move(s));
        conn.stopping = &m_stopping;
        int fd = conn.socket.native_handle();
        conn.forget = [this, fd] {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::erase(m_fds, fd);
        };
        // The handshake runs on the connection's own thread, so a slow client does not keep others
        // from being accepted.
        if (m_tls) {
            conn.tls = std::make_unique<asio::ssl::stream<tcp::socket&>>(conn.socket, *m_tls);
            boost::system::error_code ec;
            conn.tls->handshake(asio::ssl::stream_base::server, ec);
            // A client that rejects the certificate ends up here, and the handler does not run for
            // it. The socket closes when conn goes out of scope.
            if (ec) {
                conn.forget();
                return;
            }
        }
        m_handler(conn);
        conn.forget();
        boost::system::error_code ec;
        // Ends the TCP stream directly; no TLS closing message is sent first.
        conn.socket.shutdown(tcp::socket::shutdown_both, ec);
        conn.socket.close(ec);
    }

    Handler m_handler;
    asio::io_context m_io;
    tcp::acceptor m_acceptor;
    std::unique_ptr<asio::ssl::context> m_tls;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
    std::list<std::thread> m_workers;
    std::mutex m_mutex;
    std::vector<int> m_fds;
};

} // namespace netlibtest
