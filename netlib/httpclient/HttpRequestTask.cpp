// One request on the worker thread: connect (or reuse a pooled connection),
// send, follow redirections, read the head and the body within one deadline,
// and write each step into the request's state cell.
#include "HttpRequestTypes.h"
#include "HttpStatus.h"
#include "NetLog.h"
#include "Runtime.h"
#include "StreamOpener.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <limits>
#include <map>

namespace httpclient {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;

const char* requestStateName(RequestState s)
{
    switch (s) {
    case RequestState::CompleteError: return "Error";
    case RequestState::Initializing: return "Initializing";
    case RequestState::Executing: return "Executing";
    case RequestState::Downloading: return "Downloading";
    case RequestState::CompleteSuccess: return "Success";
    }
    return "Error";
}

void setState(RequestStateCell& cell, RequestState state)
{
    std::lock_guard<std::mutex> lock(cell.mutex);
    cell.state = state;
}

void setError(RequestStateCell& cell, const std::string& text)
{
    logError(kTargetHttp, "Request error: ", text);
    std::lock_guard<std::mutex> lock(cell.mutex);
    cell.error = text;
    cell.state = RequestState::CompleteError;
}

void setSuccess(RequestStateCell& cell, HttpRequestStateSuccess result)
{
    std::lock_guard<std::mutex> lock(cell.mutex);
    cell.success = std::move(result);
    cell.state = RequestState::CompleteSuccess;
}

namespace {

// A kept-alive connection of the worker thread's pool.
struct PooledConnection {
    std::string key;
    OpenedStream stream;
    boost::beast::flat_buffer buffer;
    Clock::time_point created;
    Clock::time_point idleSince;
};

// An idle connection has nothing to read: bytes or an end of stream mean the
// server closed it (or is about to), so a request written there could be lost
// after it reached the server.
bool stillOpen(PooledConnection& c)
{
    if (!c.stream.tls && !c.stream.plain)
        return false;
    char probe;
    ssize_t n = ::recv(c.stream.lowest().native_handle(), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

class ConnectionPool {
public:
    static constexpr size_t kMaxIdle = 100;
    static constexpr auto kKeepAlive = std::chrono::seconds(15);
    static constexpr auto kLifetime = std::chrono::seconds(75);

    std::unique_ptr<PooledConnection> take(const std::string& key)
    {
        auto now = Clock::now();
        for (auto it = m_idle.begin(); it != m_idle.end();) {
            auto& c = *it;
            if (now - c->idleSince > kKeepAlive || now - c->created > kLifetime || !stillOpen(*c)) {
                c->stream.close();
                it = m_idle.erase(it);
                continue;
            }
            if (c->key == key) {
                auto found = std::move(c);
                m_idle.erase(it);
                return found;
            }
            ++it;
        }
        return nullptr;
    }

    void give(std::unique_ptr<PooledConnection> c)
    {
        c->idleSince = Clock::now();
        m_idle.push_back(std::move(c));
        while (m_idle.size() > kMaxIdle) {
            m_idle.front()->stream.close();
            m_idle.pop_front();
        }
    }

private:
    std::deque<std::unique_ptr<PooledConnection>> m_idle;
};

ConnectionPool& pool()
{
    static thread_local ConnectionPool p;
    return p;
}

std::string poolKey(const Uri& uri) { return uri.scheme + "://" + uri.hostHeader() + ":" + std::to_string(uri.effectivePort()); }

bool isRedirect(unsigned s) { return s == 301 || s == 302 || s == 303 || s == 307 || s == 308; }

bool isIoError(const boost::system::error_code& ec)
{
    return ec.category() == boost::system::system_category() || ec == asio::error::eof;
}

SendError ioSendError(SendError::Kind kind, const boost::system::error_code& ec)
{
    SendError e;
    e.kind = kind;
    if (isIoError(ec)) {
        e.hasIo = true;
        e.io = IoError::fromErrorCode(ec);
    } else {
        e.kind = SendError::Kind::Other;
        e.text = ec.message();
    }
    return e;
}

using Parser = http::response_parser<http::string_body>;

struct WriteOutcome {
    boost::system::error_code ec;
    size_t written = 0;
};

template <class Stream>
awaitable<WriteOutcome> writeRequest(Stream& s, http::request<http::string_body>& req)
{
    WriteOutcome out;
    out.written = co_await http::async_write(s, req, asio::redirect_error(use_awaitable, out.ec));
    co_return out;
}

// Methods that change nothing on the server, so an answer lost on a broken
// connection can be asked for again.
bool isSafeToRepeat(const std::string& method) { return method == "GET" || method == "HEAD"; }

// The parser's own limit applies to what one read brings (it consumes the
// fields that are complete), so the bytes of the head are summed here.
template <class Stream>
awaitable<boost::system::error_code> readHead(Stream& s, boost::beast::flat_buffer& buf, Parser& p)
{
    boost::system::error_code ec;
    size_t total = 0;
    while (!p.is_header_done()) {
        total += co_await http::async_read_some(s, buf, p, asio::redirect_error(use_awaitable, ec));
        if (ec)
            break;
        if (total > kMaxResponseHead)
            ec = http::error::header_limit;
    }
    co_return ec;
}

template <class Stream>
awaitable<boost::system::error_code> readBody(Stream& s, boost::beast::flat_buffer& buf, Parser& p)
{
    boost::system::error_code ec;
    co_await http::async_read(s, buf, p, asio::redirect_error(use_awaitable, ec));
    co_return ec;
}

std::unique_ptr<Parser> newParser(const RequestDescription& d)
{
    auto parser = std::make_unique<Parser>();
    // Bounds one field line; readHead bounds the whole head.
    parser->header_limit(std::uint32_t(kMaxResponseHead));
    // Checked against the cap once the head is in (an empty optional
    // would refuse every body here).
    parser->body_limit(std::numeric_limits<std::uint64_t>::max());
    if (d.method == "HEAD")
        parser->skip(true);
    return parser;
}

bool isInterim(unsigned status) { return status >= 100 && status < 200 && status != 101; }

struct Exchange {
    std::unique_ptr<PooledConnection> conn;
    std::unique_ptr<Parser> parser;
    bool stopped = false;
    bool failed = false;
    bool badLength = false; // the head came with a Content-Length that cannot be read
    SendError error;
};

http::request<http::string_body> makeRequest(const RequestDescription& d)
{
    http::request<http::string_body> req;
    req.method_string(d.method);
    req.target(d.url.target());
    req.version(11);
    req.set(http::field::host, d.url.hostHeader());
    bool hasAccept = false;
    for (const auto& [name, value] : d.headers) {
        req.set(name, value);
        hasAccept = hasAccept || name == "accept";
    }
    if (!hasAccept)
        req.set(http::field::accept, "*/*");
    if (d.body.kind == RequestBody::Kind::Form) {
        req.set(http::field::content_type, "application/x-www-form-urlencoded");
        req.body() = formUrlEncode(d.body.params);
    } else if (d.body.kind == RequestBody::Kind::Raw) {
        req.set(http::field::content_type, d.body.contentType);
        req.body() = d.body.raw;
    }
    if (d.body.kind != RequestBody::Kind::None)
        req.content_length(req.body().size());
    return req;
}

// Sends the request and reads the response head on one connection. A pooled
// connection that turns out closed is replaced once, but only for a request
// that is safe to repeat or that never left: a POST the server may have read
// and applied is never sent twice.
awaitable<Exchange> sendOnce(const RequestDescription& d, std::shared_ptr<TaskControl> ctl)
{
    Exchange ex;
    const std::string key = poolKey(d.url);
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto conn = pool().take(key);
        bool reused = conn != nullptr;
        if (!conn) {
            OpenOutcome opened = co_await openStream(d.url, false, ctl);
            if (opened.stopped) {
                ex.stopped = true;
                co_return ex;
            }
            if (!opened.ok) {
                ex.failed = true;
                ex.error = opened.error;
                co_return ex;
            }
            conn = std::make_unique<PooledConnection>();
            conn->key = key;
            conn->stream = std::move(opened.stream);
            conn->created = Clock::now();
        }
        auto req = makeRequest(d);
        std::unique_ptr<Parser> parser;
        bool gotHead = false; // any head, interim ones included
        boost::system::error_code ec;
        bool wrote = false;
        bool nothingSent = false;
        {
            PooledConnection* raw = conn.get();
            CancelScope scope(*ctl, [raw] { raw->stream.close(); });
            WriteOutcome w = conn->stream.tls ? co_await writeRequest(*conn->stream.tls, req)
                                              : co_await writeRequest(*conn->stream.plain, req);
            ec = w.ec;
            wrote = !ec;
            nothingSent = w.written == 0 && ec;
            // Interim heads (100 Continue, 103 Early Hints, ...) come before
            // the answer on the same connection: skip them. 101 is final, as
            // the connection no longer speaks HTTP after it.
            while (!ec) {
                parser = newParser(d);
                if (conn->stream.tls)
                    ec = co_await readHead(*conn->stream.tls, conn->buffer, *parser);
                else
                    ec = co_await readHead(*conn->stream.plain, conn->buffer, *parser);
                if (ec || !isInterim(parser->get().result_int()))
                    break;
                gotHead = true;
            }
        }
        if (ctl->stopped()) {
            conn->stream.close();
            ex.stopped = true;
            co_return ex;
        }
        // The status line is in, so this fails the body, not the exchange.
        // A length is digits only, so "+5" is refused too: a reader that
        // took it where the server meant something else would read the next
        // answer on this connection out of step.
        ex.badLength = ec == http::error::bad_content_length && parser && parser->get().result_int() != 0;
        if (!ec || ex.badLength) {
            ex.conn = std::move(conn);
            ex.parser = std::move(parser);
            co_return ex;
        }
        conn->stream.close();
        bool stale = reused && !gotHead && (!parser || !parser->got_some()) &&
                     (isSafeToRepeat(d.method) || nothingSent) &&
                     (ec == http::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset ||
                      ec == asio::error::broken_pipe);
        if (stale)
            continue;
        ex.failed = true;
        if (ec == http::error::header_limit) {
            ex.error.kind = SendError::Kind::ParseIo;
            ex.error.text = "the response head exceeds the limit of " + std::to_string(kMaxResponseHead) + " bytes";
        } else {
            ex.error = ioSendError(wrote ? SendError::Kind::ParseIo : SendError::Kind::SendIo, ec);
        }
        co_return ex;
    }
    ex.failed = true;
    ex.error.kind = SendError::Kind::Other;
    ex.error.text = "connection closed before message completed";
    co_return ex;
}

TextPairs responseHeaders(const Parser::value_type& res)
{
    // Values of one name stay together, names in order of first arrival.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> values;
    for (const auto& field : res) {
        std::string name(field.name_string());
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        auto& list = values[name];
        if (list.empty())
            order.push_back(name);
        list.emplace_back(field.value());
    }
    TextPairs out;
    for (const auto& name : order)
        for (const auto& v : values[name])
            out.emplace_back(name, v);
    return out;
}

// Takes the request on to a redirection's target. One that is refused stays
// the answer, with a log line saying why: a POST never leaves its origin
// (but for http to https on its host), no request goes from https to http,
// and only http(s) targets are followed.
bool nextHop(RequestDescription& d, const Parser::value_type& res, int followed)
{
    if (!isRedirect(res.result_int()))
        return false;
    auto location = res.find(http::field::location);
    if (location == res.end())
        return false;
    std::string_view reference(location->value().data(), location->value().size());
    const std::string target = resolveReferenceText(d.url.toString(), reference);
    auto refuse = [&](const std::string& why, const std::string& shown) {
        logWarn(kTargetHttp, "Redirection from ", d.url.redacted(), " to ", shown, " not followed: ", why);
        return false;
    };
    Uri next;
    std::string err;
    if (!Uri::parse(target, next, err))
        return refuse("the Location cannot be read (" + err + ")", redactUrlText(target));
    if (next.scheme != "http" && next.scheme != "https")
        return refuse("only http and https are followed", next.redacted());
    if (followed >= kMaxRedirects)
        return refuse("more than " + std::to_string(kMaxRedirects) + " redirections", next.redacted());
    bool sameOrigin = next.host == d.url.host && next.effectivePort() == d.url.effectivePort();
    // http to https on the same host only secures the way there.
    bool upgrade = next.host == d.url.host && d.url.scheme == "http" && next.scheme == "https";
    if (d.method == "POST" && d.url.scheme == "https" && next.scheme == "http")
        return refuse("a POST does not go from https to http", next.redacted());
    if (d.method == "POST" && !sameOrigin && !upgrade)
        return refuse("a POST does not leave its origin", next.redacted());
    // A caller that asked for https gets https: no answer comes over plain http.
    if (d.url.scheme == "https" && next.scheme == "http")
        return refuse("https is not followed to http", next.redacted());
    unsigned s = res.result_int();
    if ((s == 303 && d.method != "HEAD") || ((s == 301 || s == 302) && d.method == "POST")) {
        d.method = "GET";
        d.body = RequestBody{};
    }
    if (!sameOrigin) {
        std::erase_if(d.headers, [](const auto& h) {
            return h.first == "authorization" || h.first == "cookie" || h.first == "proxy-authorization";
        });
    }
    d.url = next;
    return true;
}

std::string contentLengthProblem(const Parser::value_type& res)
{
    auto it = res.find(http::field::content_length);
    if (it == res.end())
        return {};
    std::string_view v(it->value().data(), it->value().size());
    size_t i = (!v.empty() && v.front() == '+') ? 1 : 0;
    if (i == v.size())
        return "invalid content length";
    unsigned long long n = 0;
    for (; i < v.size(); ++i) {
        if (v[i] < '0' || v[i] > '9')
            return "invalid content length";
        if (n > (~0ull - 9) / 10)
            return "content length overflow";
        n = n * 10 + unsigned(v[i] - '0');
    }
    if (n > kMaxResponseBody)
        return "content length overflow: the body exceeds the limit of " + std::to_string(kMaxResponseBody) + " bytes";
    return {};
}

std::string bodyErrorText(const boost::system::error_code& ec, const TaskControl& ctl)
{
    if (ctl.timedOut)
        return "operation timed out";
    if (ec == http::error::body_limit)
        return "body length overflow: the body exceeds the limit of " + std::to_string(kMaxResponseBody) + " bytes";
    return ec.message();
}

awaitable<void> requestTask(RequestDescription d, std::shared_ptr<RequestStateCell> cell, std::shared_ptr<TaskControl> ctl)
{
    if (ctl->aborted)
        co_return;
    if (d.body.kind == RequestBody::Kind::Form && d.method == "GET") {
        // The parameters replace any query of the URL.
        if (!d.url.scheme.empty() || !d.url.path.empty()) {
            d.url.hasQuery = true;
            d.url.query = formUrlEncode(d.body.params);
            if (d.url.path.empty())
                d.url.path = "/";
        }
        d.body = RequestBody{};
    }
    setState(*cell, RequestState::Executing);
    ctl->startDeadline(netTimeouts().request);

    Exchange ex;
    for (int followed = 0;; ++followed) {
        if (!d.url.hasSchemeAndHost() || (d.url.scheme != "http" && d.url.scheme != "https")) {
            ex.failed = true;
            ex.error.kind = SendError::Kind::BadUrl;
            ex.error.text = d.url.hasSchemeAndHost() ? "URL scheme is not allowed" : "URL has no scheme or host";
        } else {
            ex = co_await sendOnce(d, ctl);
        }
        if (ex.stopped && ctl->aborted)
            co_return;
        if (ex.stopped) {
            ex.failed = true;
            ex.error.kind = SendError::Kind::RequestTimeout;
        }
        if (ex.failed) {
            ctl->deadline.cancel();
            setError(*cell, std::string("[[[") + connectionErrorKindName(sendRequestErrorKind(ex.error)) + "]]] " +
                                ex.error.description());
            co_return;
        }
        if (ex.badLength || !nextHop(d, ex.parser->get(), followed))
            break;
        // The rest of a redirection's body is not worth reading.
        ex.conn->stream.close();
    }

    setState(*cell, RequestState::Downloading);
    const auto& head = ex.parser->get();
    HttpRequestStateSuccess result;
    result.status = uint16_t(head.result_int());
    result.headers = responseHeaders(head);
    std::string problem = ex.badLength ? std::string("invalid content length") : contentLengthProblem(head);
    boost::system::error_code ec;
    if (problem.empty()) {
        ex.parser->body_limit(kMaxResponseBody);
        PooledConnection* raw = ex.conn.get();
        CancelScope scope(*ctl, [raw] { raw->stream.close(); });
        if (ex.conn->stream.tls)
            ec = co_await readBody(*ex.conn->stream.tls, ex.conn->buffer, *ex.parser);
        else
            ec = co_await readBody(*ex.conn->stream.plain, ex.conn->buffer, *ex.parser);
    }
    ctl->deadline.cancel();
    if (ctl->aborted) {
        ex.conn->stream.close();
        co_return;
    }
    if (!problem.empty() || ec || ctl->timedOut) {
        ex.conn->stream.close();
        if (problem.empty())
            problem = bodyErrorText(ec, *ctl);
        setError(*cell, "HTTP response (" + statusText(result.status) + ") download failed: " + problem);
        co_return;
    }
    // Only a connection whose response was read to its end, with nothing
    // after it, can carry the next request; after a 101 it speaks another
    // protocol.
    bool keep = ex.parser->get().keep_alive() && ex.parser->is_done() && ex.conn->buffer.size() == 0 &&
                result.status != 101;
    result.content = std::move(ex.parser->get().body());
    // Back into the pool before the caller can see the result and ask again.
    if (keep)
        pool().give(std::move(ex.conn));
    else
        ex.conn->stream.close();
    setSuccess(*cell, std::move(result));
}

} // namespace

std::shared_ptr<TaskControl> spawnRequestTask(RequestDescription description, std::shared_ptr<RequestStateCell> cell)
{
    auto& io = getRuntimeWorker().io();
    auto control = std::make_shared<TaskControl>(io);
    asio::co_spawn(io, requestTask(std::move(description), std::move(cell), control), asio::detached);
    return control;
}

} // namespace httpclient
