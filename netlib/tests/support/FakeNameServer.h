// A name server on 127.0.0.1 for the direct DNS client: answers A queries
// with the addresses it is given (time to live 60 s unless set) and AAAA
// queries with no records. A
// truncating server's UDP answers carry no records and the truncation flag;
// the full answers come over TCP on the same port, unless it serves no TCP.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <sys/socket.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace netlibtest {

using boost::asio::ip::udp;

// Answer of a name server for the query in 'q' with the given records.
inline std::vector<uint8_t> answer(const std::vector<uint8_t>& q, const std::vector<std::vector<uint8_t>>& rdatas, uint16_t type,
                            int rcode = 0, uint32_t ttl = 60)
{
    std::vector<uint8_t> a(q);
    a[2] = 0x81;
    a[3] = uint8_t(0x80 | rcode);
    a[7] = uint8_t(rdatas.size());
    for (const auto& rd : rdatas) {
        a.insert(a.end(), {0xC0, 12, uint8_t(type >> 8), uint8_t(type), 0, 1, uint8_t(ttl >> 24), uint8_t(ttl >> 16),
                           uint8_t(ttl >> 8), uint8_t(ttl), 0, uint8_t(rd.size())});
        a.insert(a.end(), rd.begin(), rd.end());
    }
    return a;
}

class FakeNameServer {
public:
    enum class Mode { Udp, Truncating, TruncatingWithoutTcp };

    explicit FakeNameServer(std::vector<std::vector<uint8_t>> a = {{127, 0, 0, 1}}, Mode mode = Mode::Udp)
        : m_a(std::move(a)), m_truncating(mode != Mode::Udp),
          m_socket(m_io, udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)), m_acceptor(m_io)
    {
        if (mode == Mode::Truncating) {
            using boost::asio::ip::tcp;
            const auto loopback = boost::asio::ip::make_address("127.0.0.1");
            // The TCP side takes the UDP side's port number, which another
            // program on the machine may hold for TCP: a clash moves both on.
            for (int attempt = 0; attempt < 50; ++attempt) {
                boost::system::error_code ec;
                m_acceptor.open(tcp::v4(), ec);
                if (!ec)
                    m_acceptor.bind(tcp::endpoint(loopback, port()), ec);
                if (!ec)
                    m_acceptor.listen(boost::asio::socket_base::max_listen_connections, ec);
                if (!ec)
                    break;
                m_acceptor.close(ec);
                m_socket.close();
                m_socket.open(udp::v4());
                m_socket.bind(udp::endpoint(loopback, 0));
            }
            m_tcpThread = std::thread([this] { serveTcp(); });
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeNameServer()
    {
        m_stop = true;
        ::shutdown(m_socket.native_handle(), SHUT_RDWR);
        m_thread.join();
        if (m_tcpThread.joinable()) {
            ::shutdown(m_acceptor.native_handle(), SHUT_RDWR);
            m_tcpThread.join();
        }
    }
    uint16_t port() const { return m_socket.local_endpoint().port(); }
    int queries() const { return m_queries.load(); }
    int tcpQueries() const { return m_tcpQueries.load(); }
    // The time to live of the A records it gives.
    void setTtl(uint32_t seconds) { m_ttl = seconds; }

private:
    std::vector<uint8_t> reply(const std::vector<uint8_t>& q, bool truncate) const
    {
        uint16_t type = uint16_t((q[q.size() - 4] << 8) | q[q.size() - 3]);
        if (truncate) {
            auto a = answer(q, {}, type);
            a[2] |= 0x02;
            return a;
        }
        return type == 1 ? answer(q, m_a, 1, 0, m_ttl.load()) : answer(q, {}, 28);
    }

    void serve()
    {
        while (!m_stop) {
            std::array<uint8_t, 512> buf;
            udp::endpoint from;
            boost::system::error_code ec;
            size_t n = m_socket.receive_from(boost::asio::buffer(buf), from, 0, ec);
            if (ec || m_stop || n < 12)
                return;
            ++m_queries;
            auto a = reply(std::vector<uint8_t>(buf.begin(), buf.begin() + long(n)), m_truncating);
            m_socket.send_to(boost::asio::buffer(a), from, 0, ec);
        }
    }

    // One query per connection is all the client sends.
    void serveTcp()
    {
        while (!m_stop) {
            boost::asio::ip::tcp::socket s(m_io);
            boost::system::error_code ec;
            m_acceptor.accept(s, ec);
            if (ec || m_stop)
                return;
            uint8_t len[2];
            boost::asio::read(s, boost::asio::buffer(len), ec);
            std::vector<uint8_t> q(size_t((len[0] << 8) | len[1]));
            if (!ec)
                boost::asio::read(s, boost::asio::buffer(q), ec);
            if (ec || q.size() < 12)
                continue;
            ++m_tcpQueries;
            auto a = reply(q, false);
            std::vector<uint8_t> framed{uint8_t(a.size() >> 8), uint8_t(a.size())};
            framed.insert(framed.end(), a.begin(), a.end());
            boost::asio::write(s, boost::asio::buffer(framed), ec);
        }
    }

    std::vector<std::vector<uint8_t>> m_a;
    bool m_truncating;
    boost::asio::io_context m_io;
    udp::socket m_socket;
    boost::asio::ip::tcp::acceptor m_acceptor;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_queries{0};
    std::atomic<int> m_tcpQueries{0};
    std::atomic<uint32_t> m_ttl{60};
    std::thread m_thread;
    std::thread m_tcpThread;
};

} // namespace netlibtest
