/*
 * Connects to a host by racing look-ups and TCP attempts, and reports one result. A ConnectCall
 * starts the system look-up and, if servers are set, a delayed direct one; addresses found become
 * staggered attempts, and the first socket to connect wins. Look-ups and attempts are children in
 * m_children; when that set runs empty without a winner, the collected errors become the failure.
 * Two gates let a failure start the next waiting step early. The call has no lock: its handlers
 * rely on the io_context's single thread, to which look-up threads post.
 */
#include "TcpConnector.h"

#include "DnsClient.h"
#include "NetLog.h"
#include "Runtime.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <deque>
#include <set>
#include <system_error>
#include <thread>

namespace httpclient {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

enum class ResolveMode { Native = 0, Direct = 1 };
const char* modeName(ResolveMode m) { return m == ResolveMode::Native ? "Native" : "Direct"; }

// 1500 microseconds give "1.500ms"; from one second on the unit changes, so 1234567 gives
// "1.235s".
std::string durationText(std::chrono::steady_clock::duration d)
{
    double us = double(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
    char buf[48];
    if (us >= 1e6)
        std::snprintf(buf, sizeof buf, "%.3fs", us / 1e6);
    else
        std::snprintf(buf, sizeof buf, "%.3fms", us / 1e3);
    return buf;
}

std::string endpointListText(const std::vector<tcp::endpoint>& eps)
{
    std::string s = "[";
    for (size_t i = 0; i < eps.size(); ++i)
        s += (i ? ", " : "") + endpointText(eps[i]);
    return s + "]";
}

// A counting semaphore of the call; a waiter goes on when it gets a permit or
// when its delay has passed, whichever comes first.
struct GateWaiter {
    explicit GateWaiter(asio::io_context& io) : timer(io) {}
    asio::steady_timer timer;
    // True until a permit or the timer has claimed this waiter; whichever comes second sees false
    // and does nothing, so 'go' is started once.
    bool waiting = true;
    // True when the waiter was started by a permit, which must then be handed back; one started by
    // its delay has none to return.
    bool holds = false;
    std::function<void()> go;

    // Runs 'go' once and lets go of it: it holds the child that holds us.
    void run()
    {
        // Moved out before the call, so the ownership cycle is already broken while 'go' runs.
        auto f = std::move(go);
        go = nullptr;
        if (f)
            f();
    }
};

// Waiters are served in the order they came. The queue holds them weakly and may contain entries
// whose delay has already passed; add() skips those.
struct Gate {
    int permits = 0;
    std::deque<std::weak_ptr<GateWaiter>> waiters;

    void add(asio::io_context& io)
    {
        while (!waiters.empty()) {
            auto w = waiters.front().lock();
            waiters.pop_front();
            if (w && w->waiting) {
                w->waiting = false;
                w->holds = true;
                // The cancelled timer still calls its handler, which finds 'waiting' false and
                // returns.
                w->timer.cancel();
                asio::post(io, [w] { w->run(); });
                return;
            }
        }
        // Nobody is waiting, so the permit is kept for the next call of wait().
        ++permits;
    }

    // 'go' is not called from inside this method, even when a permit is free. The caller can
    // therefore store the returned waiter in its child before the step runs.
    std::shared_ptr<GateWaiter> wait(asio::io_context& io, std::chrono::milliseconds delay, std::function<void()> go)
    {
        auto w = std::make_shared<GateWaiter>(io);
        w->go = std::move(go);
        if (permits > 0) {
            --permits;
            w->waiting = false;
            w->holds = true;
            asio::post(io, [w] { w->run(); });
            return w;
        }
        waiters.push_back(w);
        w->timer.expires_after(delay);
        // The error code is ignored on purpose: a wait cancelled by Child::abort must still run
        // 'go', which notices the abort, removes the child and frees the cycle.
        w->timer.async_wait([w](const boost::system::error_code&) {
            if (!w->waiting)
                return;
            w->waiting = false;
            w->run();
        });
        return w;
    }
};

bool isReservedInvalidName(std::string host)
{
    for (char& c : host)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    // "Foo.INVALID." becomes "foo.invalid", whose end from index 3 is ".invalid", so it matches.
    // "notinvalid" does not, because the comparison includes the dot.
    if (!host.empty() && host.back() == '.')
        host.pop_back();
    const std::string tld = "invalid";
    return host == tld || (host.size() > tld.size() && host.compare(host.size() - tld.size() - 1, std::string::npos, "." + tld) == 0);
}

using LookupDone = std::function<void(const boost::system::error_code&, const std::vector<tcp::endpoint>&)>;

// The system's look-up blocks, so each one runs on a thread of its own: a
// slow name holds up neither the worker nor the look-ups of other requests.
// 'done' runs on the worker thread. Returns why no thread could be started.
std::string lookUpOnOwnThread(asio::io_context& io, const std::string& host, uint16_t port, LookupDone done)
{
    try {
        // The thread is detached and uses 'io' after this function has returned, so the context
        // must outlive it.
        std::thread([&io, host, port, done = std::move(done)]() mutable {
            // The blocking resolve needs a context only to construct the resolver; a local one
            // keeps the shared one out of this thread.
            asio::io_context local;
            tcp::resolver resolver(local);
            boost::system::error_code ec;
            auto results = resolver.resolve(host, std::to_string(port), tcp::resolver::numeric_service, ec);
            std::vector<tcp::endpoint> eps;
            if (!ec)
                for (const auto& entry : results)
                    eps.push_back(entry.endpoint());
            // 'done' holds the call: it must go with the handler, not stay here.
            asio::post(io, [done = std::move(done), ec, eps = std::move(eps)] { done(ec, eps); });
        }).detach();
    } catch (const std::system_error& e) {
        // In this case no thread exists and 'done' will not be called, so the caller has to report
        // the failure itself.
        return e.what();
    }
    return {};
}

} // namespace

struct ChildResult {
    enum class Kind { Stream, Addresses, Error } kind = Kind::Error;
    std::optional<tcp::socket> socket;
    std::vector<tcp::endpoint> addresses;
    ConnectionTaskError error;
};

// One connect operation from look-up to result. Pending handlers hold it through shared pointers,
// so it lives on after the result until the last of them has run, and m_finished tells them that
// the outcome is settled.
class ConnectCall : public std::enable_shared_from_this<ConnectCall> {
public:
    // One look-up or connect attempt. The members are filled in as it advances, so abort() acts on
    // whatever exists at that moment.
    struct Child {
        bool aborted = false;
        std::shared_ptr<GateWaiter> gate;
        std::optional<tcp::socket> socket;
        std::shared_ptr<DnsLookup> dns;
        void abort()
        {
            // Set before anything is cancelled: the handlers that wake up check it to tell an
            // abort from a real failure. A system look-up cannot be interrupted; its late answer
            // is discarded by the same check.
            aborted = true;
            if (gate)
                gate->timer.cancel();
            if (socket) {
                boost::system::error_code ec;
                socket->close(ec);
            }
            if (dns)
                cancelDnsLookup(dns);
        }
    };

    ConnectCall(asio::io_context& io, std::string host, uint16_t port, bool noDelay, std::function<void(ConnectResult)> done)
        : m_io(io), m_host(std::move(host)), m_port(port), m_noDelay(noDelay), m_done(std::move(done)), m_timeout(io)
    {
        // One free permit lets the first attempt start without its delay. The look-up gate starts
        // with none, so its waiters depend on their delay or on a failure.
        m_connectGate.permits = 1;
    }

    void start()
    {
        auto self = shared_from_this();
        // A single limit covers the look-ups and the attempts together.
        m_timeout.expires_after(netTimeouts().connect);
        m_timeout.async_wait([self](const boost::system::error_code& ec) {
            if (ec || self->m_finished)
                return;
            ConnectResult r;
            r.timedOut = true;
            self->finish(std::move(r));
        });
        spawnResolve(ResolveMode::Native, std::chrono::milliseconds(0));
        auto servers = dnsServers();
        // The direct look-up starts after 200 ms, or sooner if a child fails first, because
        // childFailed adds a permit to the look-up gate.
        if (!servers.empty())
            spawnResolve(ResolveMode::Direct, std::chrono::milliseconds(200));
    }

    // Ends the call with a result marked as dropped; after any other result it has no effect.
    void drop()
    {
        if (m_finished)
            return;
        ConnectResult r;
        r.dropped = true;
        finish(std::move(r));
    }

private:
    // Callers check m_finished first, since m_done is moved out here and cannot be called a second
    // time. Children still under way are not aborted here; they meet m_finished when they report.
    void finish(ConnectResult r)
    {
        m_finished = true;
        m_timeout.cancel();
        auto done = std::move(m_done);
        // Posted, so the receiver does not run in the middle of the method that finished the call.
        asio::post(m_io, [done = std::move(done), r = std::make_shared<ConnectResult>(std::move(r))]() mutable {
            done(std::move(*r));
        });
    }

    void spawnResolve(ResolveMode mode, std::chrono::milliseconds delay)
    {
        auto child = std::make_shared<Child>();
        // Entered before its wait begins, so a child that is merely waiting already keeps
        // afterChild from declaring failure.
        m_children.insert(child);
        auto self = shared_from_this();
        child->gate = m_dnsGate.wait(m_io, delay, [self, child, mode] { self->runResolve(child, mode); });
    }

    void runResolve(const std::shared_ptr<Child>& child, ResolveMode mode)
    {
        // Also reached when an abort cancelled the wait; no look-up is started then.
        if (child->aborted)
            return childGone(child);
        auto start = std::chrono::steady_clock::now();
        logInfo(kTargetConnector, "<", m_host, "> ", modeName(mode), " resolving");
        boost::system::error_code ec;
        auto literal = asio::ip::make_address(m_host, ec);
        if (!ec) {
            // An address needs no look-up; report it as a look-up would.
            auto self = shared_from_this();
            std::vector<tcp::endpoint> eps{tcp::endpoint(literal, m_port)};
            asio::post(m_io, [self, child, mode, start, eps] { self->resolved(child, mode, start, eps); });
            return;
        }
        auto self = shared_from_this();
        if (mode == ResolveMode::Native && isReservedInvalidName(m_host)) {
            // Names under "invalid" never exist: the system is not asked, so no
            // query leaves the machine (the direct client asks only the name
            // servers that the settings name).
            asio::post(m_io, [self, child, mode, start] {
                IoError io = IoError::fromErrorCode(asio::error::host_not_found);
                logWarn(kTargetConnector, "<", self->m_host, "> Native DNS error: ", io.message);
                self->resolveFailed(child, mode, start, ConnectionTaskError{ConnectionTaskError::Variant::IO, io, {}});
            });
            return;
        }
        if (mode == ResolveMode::Native) {
            // This runs on the worker thread after the look-up. An aborted child leaves without
            // being logged or counted as an error; on success resolved() makes the same check.
            auto done = [self, child, start](const boost::system::error_code& rec, const std::vector<tcp::endpoint>& eps) {
                if (rec) {
                    if (child->aborted)
                        return self->childGone(child);
                    IoError io = IoError::fromErrorCode(rec);
                    logWarn(kTargetConnector, "<", self->m_host, "> Native DNS error: ", io.message);
                    ConnectionTaskError err{ConnectionTaskError::Variant::IO, io, {}};
                    return self->resolveFailed(child, ResolveMode::Native, start, err);
                }
                self->resolved(child, ResolveMode::Native, start, eps);
            };
            // A thread that could not be started counts as a failed look-up, so the direct one can
            // take over early.
            if (std::string failure = lookUpOnOwnThread(m_io, m_host, m_port, std::move(done)); !failure.empty()) {
                std::string text = "<" + m_host + "> Native join error: " + failure;
                logWarn(kTargetConnector, text);
                resolveFailed(child, ResolveMode::Native, start, ConnectionTaskError{ConnectionTaskError::Variant::Internal, {}, text});
            }
            return;
        }
        child->dns = startDnsLookup(m_io, m_host, dnsServers(), [self, child, start](DnsLookupResult r) {
            self->directDone(child, start, std::move(r));
        });
    }

    // Translates the direct client's answer into the same two paths as the system look-up:
    // addresses go to resolved(), everything else becomes an error for resolveFailed(). The answer
    // has no port, so the call's own is added.
    void directDone(const std::shared_ptr<Child>& child, std::chrono::steady_clock::time_point start, DnsLookupResult r)
    {
        using S = DnsLookupResult::Status;
        const char* mode = "Direct";
        ConnectionTaskError err;
        switch (r.status) {
        case S::Ok: {
            std::vector<tcp::endpoint> eps;
            for (const auto& a : r.addresses)
                eps.emplace_back(a, m_port);
            return resolved(child, ResolveMode::Direct, start, eps);
        }
        case S::NoConnectors:
            logWarn(kTargetConnector, "<", m_host, "> ", mode, " has no DNS connectors");
            err = {ConnectionTaskError::Variant::Internal, {}, "<" + m_host + "> no DNS connectors"};
            break;
        case S::NoRecords:
            logWarn(kTargetConnector, "<", m_host, "> ", mode, " resolved into nothing: ", r.description);
            err = {ConnectionTaskError::Variant::NoAddressesResolved, {}, {}};
            break;
        case S::Io:
            logWarn(kTargetConnector, "<", m_host, "> ", mode, " DNS io error: ", r.description);
            err = {ConnectionTaskError::Variant::IO, IoError{r.io.kind, r.description, 0}, {}};
            break;
        case S::ProtoIo:
            logWarn(kTargetConnector, "<", m_host, "> ", mode, " DNS proto io error: ", r.description);
            err = {ConnectionTaskError::Variant::IO, IoError{r.io.kind, r.description, 0}, {}};
            break;
        case S::Other:
            logWarn(kTargetConnector, "<", m_host, "> ", mode, " error: ", r.description);
            err = {ConnectionTaskError::Variant::Internal, {}, "<" + m_host + "> error: " + r.description};
            break;
        }
        resolveFailed(child, ResolveMode::Direct, start, err);
    }

    void resolved(const std::shared_ptr<Child>& child, ResolveMode mode, std::chrono::steady_clock::time_point start,
                  const std::vector<tcp::endpoint>& found)
    {
        if (child->aborted)
            return childGone(child);
        auto elapsed = durationText(std::chrono::steady_clock::now() - start);
        auto eps = interleaveFamilies(found);
        if (eps.empty()) {
            logWarn(kTargetConnector, "<", m_host, "> ", modeName(mode), " (", elapsed, ") resolved into zero addresses");
            // An empty answer counts as a failure, so it too lets a waiting look-up start.
            return childFailed(child, ConnectionTaskError{});
        }
        logInfo(kTargetConnector, "<", m_host, "> ", modeName(mode), " (", elapsed, ") resolved into ",
                endpointListText(eps));
        // The look-up leaves the set before its attempts join it. afterChild must come after the
        // loop below: in between, the set can be empty although work is about to be added.
        m_children.erase(child);
        if (m_finished)
            return afterChild();
        for (const auto& ep : eps) {
            // Both look-ups usually find the same addresses; each address is tried once per call.
            if (!m_seen.insert(ep.address()).second)
                continue;
            // The delay grows with the addresses seen so far. With three new ones the first takes
            // the free permit and starts at once, the second after 200 ms and the third after 300
            // ms, unless a permit reaches them sooner.
            spawnConnect(ep, std::chrono::milliseconds(100 * m_seen.size()));
        }
        // If no address was new and no other child is left, this ends the call with the errors
        // collected so far.
        afterChild();
    }

    void resolveFailed(const std::shared_ptr<Child>& child, ResolveMode mode, std::chrono::steady_clock::time_point start,
                       const ConnectionTaskError& err)
    {
        auto elapsed = durationText(std::chrono::steady_clock::now() - start);
        logWarn(kTargetConnector, "<", m_host, "> ", modeName(mode), " (", elapsed, ") failed with ", err.debugForm());
        childFailed(child, err);
    }

    void spawnConnect(const tcp::endpoint& ep, std::chrono::milliseconds delay)
    {
        auto child = std::make_shared<Child>();
        m_children.insert(child);
        auto self = shared_from_this();
        child->gate = m_connectGate.wait(m_io, delay, [self, child, ep] { self->runConnect(child, ep); });
    }

    // Passes the permit to the next waiting attempt. Clearing 'holds' makes a second call
    // harmless, and an attempt started by its delay returns nothing. If the first of three fails
    // after 50 ms, the second starts right then and now holds the permit.
    void releaseConnectPermit(const std::shared_ptr<Child>& child)
    {
        if (child->gate && child->gate->holds) {
            child->gate->holds = false;
            m_connectGate.add(m_io);
        }
    }

    void runConnect(const std::shared_ptr<Child>& child, const tcp::endpoint& ep)
    {
        // Aborted while waiting for its turn, so no socket is opened.
        if (child->aborted)
            return childGone(child);
        std::string where = "<" + m_host + "|" + endpointText(ep) + ">";
        logInfo(kTargetConnector, where, " connecting");
        child->socket.emplace(m_io);
        auto self = shared_from_this();
        child->socket->async_connect(ep, [self, child, where](const boost::system::error_code& ec) {
            // Done for success and failure alike. On success the next waiter's start is merely
            // posted, so connected() below aborts that child before it can open a socket.
            self->releaseConnectPermit(child);
            if (child->aborted)
                return self->childGone(child);
            if (ec) {
                IoError io = IoError::fromErrorCode(ec);
                logWarn(kTargetConnector, where, " connect <<", ioKindDescription(io.kind), ">>: ", io.message);
                return self->childFailed(child, ConnectionTaskError{ConnectionTaskError::Variant::IO, io, {}});
            }
            boost::system::error_code oec;
            // Both options are best effort: a failure is logged and the connection is used all the
            // same.
            child->socket->set_option(tcp::no_delay(self->m_noDelay), oec);
            if (oec)
                logWarn(kTargetConnector, where, " nodelay=", self->m_noDelay ? "true" : "false", ": ", oec.message());
            child->socket->set_option(asio::socket_base::linger(true, 3), oec);
            if (oec)
                logWarn(kTargetConnector, where, " liger: ", oec.message());
            self->connected(child);
        });
    }

    void connected(const std::shared_ptr<Child>& child)
    {
        // The winner leaves the set first, so that the loop below does not abort it.
        m_children.erase(child);
        tcp::socket socket = std::move(*child->socket);
        child->socket.reset();
        // The call timed out or was dropped in the meantime. Nobody would receive this socket, so
        // it is closed.
        if (m_finished) {
            boost::system::error_code ec;
            socket.close(ec);
            return afterChild();
        }
        boost::system::error_code pec;
        auto peer = socket.remote_endpoint(pec);
        logInfo(kTargetConnector, "<", m_host, "> connected to ", pec ? "Err(" + pec.message() + ")" : "Ok(" + endpointText(peer) + ")");
        // Cancelled timers and closed sockets call their handlers later, not inside abort(). Those
        // handlers keep their children alive after the set has been cleared.
        for (const auto& other : m_children)
            other->abort();
        m_children.clear();
        ConnectResult r;
        r.socket.emplace(std::move(socket));
        finish(std::move(r));
    }

    // For an aborted child: no error is recorded and no look-up permit is given, unlike in
    // childFailed.
    void childGone(const std::shared_ptr<Child>& child)
    {
        m_children.erase(child);
        afterChild();
    }

    // Shared by failed look-ups and failed attempts, so a refused connection also brings a waiting
    // direct look-up forward.
    void childFailed(const std::shared_ptr<Child>& child, const ConnectionTaskError& err)
    {
        m_children.erase(child);
        m_dnsGate.add(m_io);
        // Recorded before afterChild, which may combine the errors at once if this was the last
        // child.
        m_errors.push_back(err);
        afterChild();
    }

    // Called whenever a child has left. The call fails only when nothing is running or waiting any
    // more, so a single failure does not end it.
    void afterChild()
    {
        if (!m_children.empty() || m_finished)
            return;
        ConnectResult r;
        r.failure = combineTaskErrors(m_errors);
        finish(std::move(r));
    }

    asio::io_context& m_io;
    std::string m_host;
    uint16_t m_port;
    bool m_noDelay;
    std::function<void(ConnectResult)> m_done;
    asio::steady_timer m_timeout;
    bool m_finished = false;
    Gate m_dnsGate;
    Gate m_connectGate;
    // Addresses already given an attempt, from either look-up; its size also sets the delay of the
    // next one.
    std::set<asio::ip::address> m_seen;
    // Children that are waiting or running; an empty set without a result means that every way has
    // failed.
    std::set<std::shared_ptr<Child>> m_children;
    std::vector<ConnectionTaskError> m_errors;
};

std::shared_ptr<ConnectCall> startConnect(asio::io_context& io, const std::string& host, uint16_t port, bool noDelay,
                                          std::function<void(ConnectResult)> done)
{
    // start() uses shared_from_this(), so the object must already be owned by a shared pointer and
    // cannot start itself in its constructor.
    auto call = std::make_shared<ConnectCall>(io, host, port, noDelay, std::move(done));
    call->start();
    return call;
}

void dropConnect(const std::shared_ptr<ConnectCall>& call)
{
    // Null is accepted, so a cancel function may run before its call has been stored.
    if (call)
        call->drop();
}

// Alternates the families, IPv6 first, and keeps the order within each: v4a, v4b, v6a becomes v6a,
// v4a, v4b. If one family is unreachable, the second attempt already tries the other.
std::vector<tcp::endpoint> interleaveFamilies(const std::vector<tcp::endpoint>& in)
{
    std::vector<tcp::endpoint> v6, v4, out;
    for (const auto& ep : in)
        (ep.address().is_v6() ? v6 : v4).push_back(ep);
    for (size_t i = 0; i < std::max(v6.size(), v4.size()); ++i) {
        if (i < v6.size())
            out.push_back(v6[i]);
        if (i < v4.size())
            out.push_back(v4[i]);
    }
    return out;
}

std::string endpointText(const tcp::endpoint& ep)
{
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    if (ep.address().is_v6())
        return "[" + ep.address().to_string() + "]:" + std::to_string(ep.port());
    return ep.address().to_string() + ":" + std::to_string(ep.port());
}

} // namespace httpclient
