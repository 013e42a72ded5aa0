// A name server on 127.0.0.1 for the direct DNS client: answers A queries
// with the addresses it is given and AAAA queries with no records.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/udp.hpp>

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
                            int rcode = 0)
{
    std::vector<uint8_t> a(q);
    a[2] = 0x81;
    a[3] = uint8_t(0x80 | rcode);
    a[7] = uint8_t(rdatas.size());
    for (const auto& rd : rdatas) {
        a.insert(a.end(), {0xC0, 12, uint8_t(type >> 8), uint8_t(type), 0, 1, 0, 0, 0, 60, 0, uint8_t(rd.size())});
        a.insert(a.end(), rd.begin(), rd.end());
    }
    return a;
}

class FakeNameServer {
public:
    explicit FakeNameServer(std::vector<std::vector<uint8_t>> a = {{127, 0, 0, 1}})
        : m_a(std::move(a)), m_socket(m_io, udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0))
    {
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeNameServer()
    {
        m_stop = true;
        ::shutdown(m_socket.native_handle(), SHUT_RDWR);
        m_thread.join();
    }
    uint16_t port() const { return m_socket.local_endpoint().port(); }
    int queries() const { return m_queries.load(); }

private:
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
            std::vector<uint8_t> q(buf.begin(), buf.begin() + long(n));
            uint16_t type = uint16_t((q[n - 4] << 8) | q[n - 3]);
            auto reply = type == 1 ? answer(q, m_a, 1) : answer(q, {}, 28);
            m_socket.send_to(boost::asio::buffer(reply), from, 0, ec);
        }
    }
    std::vector<std::vector<uint8_t>> m_a;
    boost::asio::io_context m_io;
    udp::socket m_socket;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_queries{0};
    std::thread m_thread;
};

} // namespace netlibtest
