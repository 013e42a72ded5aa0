/*
 * Resolves a host by sending its AAAA and A queries side by side and merging both outcomes into
 * one result. Each record type has its own state and moves through cache, UDP probes, TCP after a
 * truncated reply, and a further attempt, until it is marked finished; check then reports once
 * both are. Completion handlers hold the lookup alive through a shared pointer. Nothing in the
 * lookup is locked, so starting, cancelling and the handlers must not run at the same time; the
 * answer cache, shared by the lookups of the process, has its own mutex.
 */
#include "DnsClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <list>
#include <mutex>
#include <random>

namespace httpclient {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;

namespace {
constexpr uint16_t kTypeA = 1;
constexpr uint16_t kTypeAAAA = 28;
constexpr int kAttempts = 2;
constexpr size_t kServersAtATime = 2;
// With two attempts, a lookup whose servers stay silent ends after about 10 s, since both record
// types wait in parallel. Moving to TCP starts a fresh period.
constexpr auto kQueryTimeout = std::chrono::seconds(5);

constexpr size_t kCachedAnswers = 32;
constexpr uint32_t kLongestKept = 24 * 60 * 60; // seconds

// Big-endian reads without a bounds check: the caller must already know that the 2 or 4 bytes are
// there. The bytes 0x01 0x2C give 300.
uint16_t read16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t read32(const uint8_t* p) { return (uint32_t(read16(p)) << 16) | read16(p + 2); }

// Answers with addresses, by name (any case), record type and the servers
// asked, each until its time to live has passed; the one used longest ago
// makes room for a new one.
class AnswerCache {
public:
    bool find(const std::string& name, uint16_t type, const std::vector<udp::endpoint>& servers,
              std::vector<asio::ip::address>& out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            // Server lists are compared in order, so the same servers listed differently make a
            // separate entry. At most one entry can match, because keep removes its equal before
            // adding, and so the search may stop at the first match even if it has expired.
            if (it->type != type || it->name != name || it->servers != servers)
                continue;
            if (it->expires <= now) {
                m_entries.erase(it);
                return false;
            }
            // Splicing relinks the node at the front without copying it, which keeps the list in
            // order of use for the eviction in keep.
            m_entries.splice(m_entries.begin(), m_entries, it);
            out = m_entries.front().addresses;
            return true;
        }
        return false;
    }
    void keep(const std::string& name, uint16_t type, const std::vector<udp::endpoint>& servers,
              const std::vector<asio::ip::address>& addresses, uint32_t ttl)
    {
        // Empty results are not stored, so a name without records is asked for again each time. A
        // time to live of 0 forbids reuse.
        if (ttl == 0 || addresses.empty())
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.remove_if([&](const Entry& e) { return e.type == type && e.name == name && e.servers == servers; });
        // A record that allows a week (604800 s) is still dropped after a day. The steady clock
        // keeps expiry independent of changes to the system time.
        const auto expires = std::chrono::steady_clock::now() + std::chrono::seconds(std::min(ttl, kLongestKept));
        m_entries.push_front(Entry{name, type, servers, addresses, expires});
        // One entry is added per call, so removing one is enough: the 33rd entry pushes out the
        // last in the list.
        if (m_entries.size() > kCachedAnswers)
            m_entries.pop_back();
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
    }

private:
    struct Entry {
        std::string name;
        uint16_t type;
        std::vector<udp::endpoint> servers;
        std::vector<asio::ip::address> addresses;
        std::chrono::steady_clock::time_point expires;
    };
    std::mutex m_mutex;
    std::list<Entry> m_entries; // the most recently used first
};

AnswerCache& answerCache()
{
    static AnswerCache cache;
    return cache;
}

// Gives equal spellings one key: "Example.COM." becomes "example.com". The name is expected in
// this form by both find and keep, which compare it exactly.
std::string cacheName(std::string host)
{
    if (!host.empty() && host.back() == '.')
        host.pop_back();
    // The parameter is unsigned because tolower is undefined for negative values other than EOF,
    // which a plain char above 127 may be.
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return host;
}

// Skips a (possibly compressed) name; false when it runs past the end.
bool skipName(const uint8_t* data, size_t size, size_t& pos)
{
    // The count bounds the loop. A label may move pos beyond size, which the test at the head of
    // the next round catches before anything is read.
    for (int labels = 0; labels < 128; ++labels) {
        if (pos >= size)
            return false;
        uint8_t len = data[pos];
        // Two set top bits mark a two-byte compression pointer, which ends the name. It is stepped
        // over and not followed, so pointer loops cannot occur.
        if ((len & 0xC0) == 0xC0) {
            if (pos + 2 > size)
                return false;
            pos += 2;
            return true;
        }
        // The remaining patterns, 01 and 10, are not plain lengths, so the rest of the message
        // could not be located.
        if (len & 0xC0)
            return false;
        pos += 1 + size_t(len);
        if (len == 0)
            return pos <= size;
    }
    return false;
}
} // namespace

// Writes a 12-byte header, the name as length-prefixed labels, then type and class. "example.com"
// becomes 7 example 3 com 0, 29 bytes in all. On false, out may hold a partial query and must not
// be sent.
bool buildDnsQuery(const std::string& host, uint16_t id, uint16_t type, std::vector<uint8_t>& out)
{
    // 0x01 in the third byte asks the server to recurse; the count after the flags announces one
    // question.
    out = {uint8_t(id >> 8), uint8_t(id), 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
    std::string name = host;
    if (!name.empty() && name.back() == '.')
        name.pop_back();
    if (name.empty() || name.size() > 253)
        return false;
    size_t start = 0;
    // The comparison includes name.size() so that a name still ending in a dot gets one more
    // round, where the empty label is refused: "a.." loses one dot above and then fails here.
    while (start <= name.size()) {
        size_t dot = name.find('.', start);
        size_t end = dot == std::string::npos ? name.size() : dot;
        size_t len = end - start;
        if (len == 0 || len > 63)
            return false;
        out.push_back(uint8_t(len));
        out.insert(out.end(), name.begin() + long(start), name.begin() + long(end));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    out.insert(out.end(), {0, uint8_t(type >> 8), uint8_t(type), 0, 1});
    return true;
}

// May append addresses to out before it meets a malformed record, so out is meaningful only on Ok.
// ttl is written only when the whole answer section was walked; callers set it to 0 beforehand.
DnsParse parseDnsResponse(const uint8_t* data, size_t size, uint16_t id, uint16_t type, std::vector<asio::ip::address>& out,
                          uint32_t* ttl)
{
    uint32_t shortest = UINT32_MAX;
    if (size < 12 || read16(data) != id || !(data[2] & 0x80))
        return DnsParse::Malformed;
    // Truncation is tested before the record counts are used, since a cut message may hold fewer
    // records than its header promises.
    if (data[2] & 0x02)
        return DnsParse::Truncated;
    int rcode = data[3] & 0x0F;
    // Response code 3 says that the name does not exist, which is a definite answer and not a
    // server failure.
    if (rcode == 3)
        return DnsParse::NoRecords;
    if (rcode != 0)
        return DnsParse::ServerFailure;
    uint16_t qd = read16(data + 4), an = read16(data + 6);
    size_t pos = 12;
    for (uint16_t i = 0; i < qd; ++i) {
        if (!skipName(data, size, pos) || pos + 4 > size)
            return DnsParse::Malformed;
        pos += 4;
    }
    size_t found = 0;
    for (uint16_t i = 0; i < an; ++i) {
        if (!skipName(data, size, pos) || pos + 10 > size)
            return DnsParse::Malformed;
        uint16_t rtype = read16(data + pos), rlen = read16(data + pos + 8);
        // A time to live with the top bit set counts as zero.
        uint32_t life = read32(data + pos + 4);
        life = life > INT32_MAX ? 0 : life;
        pos += 10;
        // pos is at most size here, thanks to the check before the fixed 10 bytes, so the
        // subtraction cannot wrap around.
        if (rlen > size - pos)
            return DnsParse::Malformed;
        // Records of other types, such as a CNAME ahead of the addresses, are stepped over and do
        // not count towards the time to live. Two addresses with 300 s and 60 s give 60.
        if (rtype == type && ((type == kTypeA && rlen == 4) || (type == kTypeAAAA && rlen == 16)))
            shortest = std::min(shortest, life);
        if (rtype == type && type == kTypeA && rlen == 4) {
            asio::ip::address_v4::bytes_type b;
            std::copy(data + pos, data + pos + 4, b.begin());
            out.push_back(asio::ip::address_v4(b));
            ++found;
        } else if (rtype == type && type == kTypeAAAA && rlen == 16) {
            asio::ip::address_v6::bytes_type b;
            std::copy(data + pos, data + pos + 16, b.begin());
            out.push_back(asio::ip::address_v6(b));
            ++found;
        }
        pos += rlen;
    }
    if (ttl)
        *ttl = found ? shortest : 0;
    return found ? DnsParse::Ok : DnsParse::NoRecords;
}

// One lookup from start to its single report. It must be owned by a shared_ptr, because its
// handlers call shared_from_this; they also keep plain pointers into m_types, which stay valid as
// long as the lookup lives.
class DnsLookup : public std::enable_shared_from_this<DnsLookup> {
public:
    DnsLookup(asio::io_context& io, std::string host, std::vector<udp::endpoint> servers,
              std::function<void(DnsLookupResult)> done)
        : m_io(io), m_host(std::move(host)), m_servers(std::move(servers)), m_done(std::move(done))
    {
    }

    void start()
    {
        if (m_servers.empty()) {
            DnsLookupResult r;
            r.status = DnsLookupResult::Status::NoConnectors;
            return finish(std::move(r));
        }
        m_types[0].type = kTypeAAAA;
        m_types[1].type = kTypeA;
        for (auto& t : m_types) {
            // A cached type counts as finished, so a lookup may send a query for just one of the
            // two types, or for neither.
            if (answerCache().find(cacheName(m_host), t.type, m_servers, t.addresses)) {
                t.finished = true;
                t.result = DnsParse::Ok;
            }
        }
        for (auto& t : m_types)
            if (!t.finished)
                attempt(t);
        // Needed when both types came from the cache, as no handler would then report. If attempt
        // has already reported a failure, m_reported makes this call do nothing.
        check();
    }

    void cancel()
    {
        // Set before the probes close, so that later handlers return without retrying or
        // reporting. A result already posted by finish is still delivered.
        m_cancelled = true;
        for (auto& t : m_types)
            closeProbes(t);
    }

private:
    struct Probe {
        Probe(asio::io_context& io, udp::endpoint to) : socket(io), server(to) {}
        udp::socket socket;
        udp::endpoint server;
        udp::endpoint from;
        std::array<uint8_t, 1500> buffer{};
        bool open = true;
    };
    // The same query over TCP, each message behind its two-byte length.
    struct TcpProbe {
        explicit TcpProbe(asio::io_context& io) : socket(io) {}
        tcp::socket socket;
        std::vector<uint8_t> message;
        uint8_t length[2] = {};
        bool open = true;
    };
    // Progress of one record type. live counts the UDP probes of the current attempt that can
    // still answer; timedOut, ioFailed and io carry over from one attempt to the next, so the
    // final report can name an earlier cause.
    struct TypeState {
        uint16_t type = 0;
        uint16_t id = 0;
        int attempt = 0;
        bool finished = false;
        DnsParse result = DnsParse::NoRecords;
        bool timedOut = false;
        bool ioFailed = false;
        IoError io;
        std::vector<asio::ip::address> addresses;
        std::vector<std::shared_ptr<Probe>> probes;
        std::shared_ptr<TcpProbe> tcpProbe;
        std::vector<uint8_t> query;
        std::shared_ptr<asio::steady_timer> timer;
        int live = 0;
    };

    void attempt(TypeState& t)
    {
        static thread_local std::mt19937 rng{std::random_device{}()};
        // A new id per attempt makes a late reply to the previous attempt fail the id check in
        // parseDnsResponse.
        t.id = uint16_t(rng());
        std::vector<uint8_t> query;
        if (!buildDnsQuery(m_host, t.id, t.type, query)) {
            t.finished = true;
            // The name cannot be encoded, so a retry would fail in the same way and the type ends
            // at once.
            t.result = DnsParse::ServerFailure;
            return check();
        }
        auto self = shared_from_this();
        t.query = query;
        // The sends share one buffer, and each handler holds a reference to it, because it must
        // outlive its asynchronous send. t.query keeps a copy for a later move to TCP.
        auto packet = std::make_shared<std::vector<uint8_t>>(std::move(query));
        t.probes.clear();
        t.tcpProbe.reset();
        t.live = 0;
        // Each attempt starts two servers further on and wraps around: with three servers the
        // first asks 0 and 1, the second 2 and 0. The loop's min keeps a single server from being
        // asked twice in one attempt.
        size_t first = (size_t(t.attempt) * kServersAtATime) % m_servers.size();
        for (size_t k = 0; k < std::min(kServersAtATime, m_servers.size()); ++k) {
            const udp::endpoint server = m_servers[(first + k) % m_servers.size()];
            auto probe = std::make_shared<Probe>(m_io, server);
            boost::system::error_code ec;
            probe->socket.open(server.protocol(), ec);
            if (ec) {
                t.ioFailed = true;
                t.io = IoError::fromErrorCode(ec);
                continue;
            }
            t.probes.push_back(probe);
            ++t.live;
            TypeState* state = &t;
            probe->socket.async_send_to(asio::buffer(*packet), server,
                                        [self, probe, state, packet](const boost::system::error_code& sec, size_t) {
                                            if (sec)
                                                return self->probeFailed(*state, probe, sec);
                                            self->receive(*state, probe);
                                        });
        }
        // No socket could be opened, so no handler is pending that could move this type on.
        if (t.live == 0)
            return nextAttempt(t);
        startTimer(t);
    }

    // One query time-out per attempt, restarted when the attempt moves to TCP.
    void startTimer(TypeState& t)
    {
        auto self = shared_from_this();
        t.timer = std::make_shared<asio::steady_timer>(m_io, kQueryTimeout);
        TypeState* state = &t;
        auto timer = t.timer;
        t.timer->async_wait([self, state, timer](const boost::system::error_code& ec) {
            // Cancelling cannot recall a handler that is already queued, so the timer is also
            // compared with the current one. Otherwise an old timer could end the attempt that
            // replaced its own.
            if (ec || state->finished || state->timer != timer)
                return;
            state->timedOut = true;
            self->closeProbes(*state);
            self->nextAttempt(*state);
        });
    }

    void receive(TypeState& t, const std::shared_ptr<Probe>& probe)
    {
        auto self = shared_from_this();
        TypeState* state = &t;
        probe->socket.async_receive_from(asio::buffer(probe->buffer), probe->from,
                                         [self, state, probe](const boost::system::error_code& ec, size_t n) {
                                             if (ec)
                                                 return self->probeFailed(*state, probe, ec);
                                             self->answer(*state, probe, n);
                                         });
    }

    void answer(TypeState& t, const std::shared_ptr<Probe>& probe, size_t n)
    {
        if (t.finished || m_cancelled)
            return;
        std::vector<asio::ip::address> addrs;
        uint32_t ttl = 0;
        DnsParse p = parseDnsResponse(probe->buffer.data(), n, t.id, t.type, addrs, &ttl);
        if (p == DnsParse::Malformed)
            return receive(t, probe); // not our answer; keep listening
        if (p == DnsParse::Truncated)
            return askOverTcp(t, tcp::endpoint(probe->server.address(), probe->server.port()));
        if (p == DnsParse::Ok)
            answerCache().keep(cacheName(m_host), t.type, m_servers, addrs, ttl);
        // The first reply that is neither malformed nor truncated settles the type, including one
        // that reports a failure or no records; the other probe is closed without waiting.
        t.finished = true;
        t.result = p;
        t.addresses = std::move(addrs);
        closeProbes(t);
        check();
    }

    // A truncated answer sends the query to the same server over TCP.
    void askOverTcp(TypeState& t, const tcp::endpoint& server)
    {
        // Closing the UDP probes first marks them as not open, so their aborted receives are not
        // counted as failures while TCP is under way.
        closeProbes(t);
        auto self = shared_from_this();
        auto probe = std::make_shared<TcpProbe>(m_io);
        t.tcpProbe = probe;
        // The length goes in front in network byte order: a 29-byte query is preceded by 0 and 29.
        probe->message = {uint8_t(t.query.size() >> 8), uint8_t(t.query.size())};
        probe->message.insert(probe->message.end(), t.query.begin(), t.query.end());
        TypeState* state = &t;
        startTimer(t);
        probe->socket.async_connect(server, [self, state, probe](const boost::system::error_code& ec) {
            if (ec)
                return self->tcpFailed(*state, probe, ec);
            asio::async_write(probe->socket, asio::buffer(probe->message),
                              [self, state, probe](const boost::system::error_code& wec, size_t) {
                                  if (wec)
                                      return self->tcpFailed(*state, probe, wec);
                                  self->readTcpAnswer(*state, probe);
                              });
        });
    }

    void readTcpAnswer(TypeState& t, const std::shared_ptr<TcpProbe>& probe)
    {
        auto self = shared_from_this();
        TypeState* state = &t;
        auto onBody = [self, state, probe](const boost::system::error_code& ec, size_t n) {
            if (ec)
                return self->tcpFailed(*state, probe, ec);
            self->tcpAnswer(*state, probe, n);
        };
        asio::async_read(probe->socket, asio::buffer(probe->length),
                         [self, state, probe, onBody](const boost::system::error_code& ec, size_t) {
                             if (ec)
                                 return self->tcpFailed(*state, probe, ec);
                             // The buffer that held the query is reused for the answer, sized by
                             // the prefix: 0x01 0x2C makes room for 300 bytes. A length of 0 reads
                             // nothing and is then judged malformed.
                             probe->message.assign(size_t((probe->length[0] << 8) | probe->length[1]), 0);
                             asio::async_read(probe->socket, asio::buffer(probe->message), onBody);
                         });
    }

    void tcpAnswer(TypeState& t, const std::shared_ptr<TcpProbe>& probe, size_t n)
    {
        if (t.finished || m_cancelled || !probe->open)
            return;
        std::vector<asio::ip::address> addrs;
        uint32_t ttl = 0;
        DnsParse p = parseDnsResponse(probe->message.data(), n, t.id, t.type, addrs, &ttl);
        // Closes the probe and cancels the timer before the result is judged, so a retry begins
        // with nothing left over from this one.
        closeProbes(t);
        // Unlike UDP, where another datagram may still bring the answer, this connection has
        // delivered its one reply, so a new attempt follows.
        if (p == DnsParse::Malformed)
            return nextAttempt(t);
        if (p == DnsParse::Ok)
            answerCache().keep(cacheName(m_host), t.type, m_servers, addrs, ttl);
        t.finished = true;
        t.result = p;
        t.addresses = std::move(addrs);
        check();
    }

    void tcpFailed(TypeState& t, const std::shared_ptr<TcpProbe>& probe, const boost::system::error_code& ec)
    {
        // A closed probe reports its aborted operation here too. Without the test on open, a
        // time-out would be followed by a second nextAttempt and use up an attempt.
        if (t.finished || m_cancelled || !probe->open)
            return;
        closeProbes(t);
        t.ioFailed = true;
        t.io = IoError::fromErrorCode(ec);
        nextAttempt(t);
    }

    void probeFailed(TypeState& t, const std::shared_ptr<Probe>& probe, const boost::system::error_code& ec)
    {
        if (t.finished || m_cancelled || !probe->open)
            return;
        probe->open = false;
        t.ioFailed = true;
        t.io = IoError::fromErrorCode(ec);
        // One failed server does not end the attempt while another may still answer. When the last
        // one fails, the next attempt starts at once and does not sit out the time-out.
        if (--t.live == 0) {
            if (t.timer)
                t.timer->cancel();
            t.timer.reset();
            nextAttempt(t);
        }
    }

    void nextAttempt(TypeState& t)
    {
        if (t.finished || m_cancelled)
            return;
        // attempt counts from 0, so with two attempts the first failure makes it 1 and retries,
        // and the second makes it 2 and ends the type as failed.
        if (++t.attempt < kAttempts)
            return attempt(t);
        t.finished = true;
        t.result = DnsParse::ServerFailure;
        check();
    }

    void closeProbes(TypeState& t)
    {
        for (auto& p : t.probes) {
            // The flag is cleared before the socket closes, because handlers of the aborted
            // operations use it to tell a deliberate close from a real error.
            p->open = false;
            boost::system::error_code ec;
            p->socket.close(ec);
        }
        if (t.tcpProbe) {
            t.tcpProbe->open = false;
            boost::system::error_code ec;
            t.tcpProbe->socket.close(ec);
        }
        if (t.timer)
            t.timer->cancel();
    }

    void check()
    {
        // Called whenever a type finishes; it waits for the slower one, so addresses of one family
        // are not reported before the other is settled.
        if (m_cancelled || m_reported || !m_types[0].finished || !m_types[1].finished)
            return;
        DnsLookupResult r;
        using S = DnsLookupResult::Status;
        for (auto& t : m_types)
            r.addresses.insert(r.addresses.end(), t.addresses.begin(), t.addresses.end());
        // One family with addresses is enough for success, even if the query for the other failed.
        // AAAA is at index 0, which puts IPv6 addresses first.
        if (!r.addresses.empty()) {
            r.status = S::Ok;
        } else if (m_types[0].result == DnsParse::NoRecords && m_types[1].result == DnsParse::NoRecords) {
            r.status = S::NoRecords;
            r.description = "no record found for " + m_host;
        } else {
            // The failure of the A query is preferred when both failed. A type without records is
            // passed over, since it is not what went wrong.
            const TypeState& bad = m_types[1].result != DnsParse::NoRecords ? m_types[1] : m_types[0];
            if (bad.result == DnsParse::Truncated) {
                r.status = S::Other;
                r.description = "truncated answer";
            } else if (bad.timedOut) {
                r.status = S::Other;
                r.description = "request timed out";
            } else if (bad.ioFailed) {
                r.status = S::Io;
                r.io = bad.io;
                r.description = bad.io.message;
            } else {
                r.status = S::Other;
                r.description = "name server failure";
            }
        }
        finish(std::move(r));
    }

    void finish(DnsLookupResult r)
    {
        m_reported = true;
        // Moving the callback out lets go of whatever it captured once it has run, even if the
        // caller keeps the lookup.
        auto done = std::move(m_done);
        auto result = std::make_shared<DnsLookupResult>(std::move(r));
        // Posting means that done does not run inside startDnsLookup, even for a cached answer, so
        // the caller has the returned handle before the result arrives.
        asio::post(m_io, [done, result] { done(std::move(*result)); });
    }

    // Held by reference, so the io_context must outlive the lookup.
    asio::io_context& m_io;
    std::string m_host;
    std::vector<udp::endpoint> m_servers;
    std::function<void(DnsLookupResult)> m_done;
    TypeState m_types[2];
    bool m_cancelled = false;
    bool m_reported = false;
};

std::shared_ptr<DnsLookup> startDnsLookup(asio::io_context& io, const std::string& host,
                                          const std::vector<udp::endpoint>& servers,
                                          std::function<void(DnsLookupResult)> done)
{
    auto lookup = std::make_shared<DnsLookup>(io, host, servers, std::move(done));
    lookup->start();
    return lookup;
}

void cancelDnsLookup(const std::shared_ptr<DnsLookup>& lookup)
{
    // A null pointer is accepted, so callers need not track whether a lookup was started.
    if (lookup)
        lookup->cancel();
}

// Lookups under way are not stopped and may store their answers afterwards; those are filed under
// the servers they asked, so a lookup with a different list does not find them.
void forgetDnsAnswers() { answerCache().clear(); }

} // namespace httpclient
