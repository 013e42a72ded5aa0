// One WebSocket connection on the worker thread: connect, perform the opening
// handshake, then relay frames to the event queue and commands to the server
// until either side closes or something fails. The frames are read and
// written here (RFC 6455, client side), so that a close frame from the
// server ends nothing by itself: only the end of the stream does.
#include "ConnectionError.h"
#include "NetLog.h"
#include "Runtime.h"
#include "StreamOpener.h"
#include "Utf8.h"
#include "WsShared.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <deque>
#include <random>
#include <string_view>

namespace wsclient {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using boost::system::error_code;
using namespace httpclient;

namespace {

constexpr uint8_t kOpContinuation = 0x0, kOpText = 0x1, kOpBinary = 0x2, kOpClose = 0x8, kOpPing = 0x9,
                  kOpPong = 0xA;
constexpr const char* kAcceptGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr const char* kEndInsideFrame = "the stream ended inside a frame";
// The close frame sent before a message over the size bound ends the
// connection: status 1009, "message too big".
constexpr std::string_view kTooBigStatus{"\x03\xF1", 2};

// Error events are single lines.
WsReceiverMessage errorEvent(const std::string& text)
{
    logWarn(kTargetWebSocket, "error: ", text);
    std::string line = text;
    for (char& c : line)
        if (c == '\n')
            c = '|';
    return WsReceiverMessage{WsReceiverMessage::Kind::Error, line};
}

void emitError(WsShared& shared, const std::string& text) { shared.events.push(errorEvent(text)); }

// A failed handshake ends the event queue with its one error event.
void emitFinalError(WsShared& shared, const std::string& text) { shared.events.pushLastAndClose(errorEvent(text)); }

std::string causeChain(const std::string& context, const std::string& cause)
{
    return context + "\nCaused by:\n    " + cause;
}

// Masking keys and the handshake's key must not be guessable by the server.
void randomBytes(unsigned char* out, size_t size)
{
    if (RAND_bytes(out, int(size)) == 1)
        return;
    static thread_local std::mt19937 fallback{std::random_device{}()};
    for (size_t i = 0; i < size; ++i)
        out[i] = uint8_t(fallback());
}

std::string base64(const unsigned char* data, size_t size)
{
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, int(size));
    out.resize(length > 0 ? size_t(length) : 0);
    return out;
}

// The Sec-WebSocket-Accept value a server must give for `key`.
std::string acceptFor(const std::string& key)
{
    const std::string text = key + kAcceptGuid;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1)
        return {};
    return base64(digest, length);
}

// True when the comma-separated header value holds `token` (any case).
bool hasToken(beast::string_view list, beast::string_view token)
{
    while (!list.empty()) {
        size_t comma = list.find(',');
        beast::string_view item = list.substr(0, comma);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t'))
            item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t'))
            item.remove_suffix(1);
        if (beast::iequals(item, token))
            return true;
        if (comma == beast::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

// One final, masked frame as a client sends it.
std::string clientFrame(uint8_t opcode, std::string_view payload)
{
    std::string out;
    out.reserve(payload.size() + 14);
    out.push_back(char(0x80 | opcode));
    const uint64_t size = payload.size();
    if (size < 126) {
        out.push_back(char(0x80 | size));
    } else if (size <= 0xFFFF) {
        out.push_back(char(0x80 | 126));
        out.push_back(char(size >> 8));
        out.push_back(char(size & 0xFF));
    } else {
        out.push_back(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.push_back(char((size >> shift) & 0xFF));
    }
    unsigned char mask[4];
    randomBytes(mask, sizeof mask);
    out.append(reinterpret_cast<const char*>(mask), sizeof mask);
    const size_t start = out.size();
    out.append(payload);
    for (size_t i = 0; i < payload.size(); ++i)
        out[start + i] = char(out[start + i] ^ mask[i & 3]);
    return out;
}

// Why an opening handshake failed: the server's status when it answered
// with another one than 101, or the I/O or protocol error.
struct HandshakeFailure {
    int status = 0;
    error_code ec;
    std::string description;
};

template <class Stream>
awaitable<std::optional<HandshakeFailure>> openingHandshake(Stream& stream, beast::flat_buffer& buffer, const Uri& uri)
{
    unsigned char nonce[16];
    randomBytes(nonce, sizeof nonce);
    const std::string key = base64(nonce, sizeof nonce);
    http::request<http::empty_body> request{http::verb::get, uri.target(), 11};
    request.set(http::field::host, uri.hostHeader());
    request.set(http::field::upgrade, "websocket");
    request.set(http::field::connection, "Upgrade");
    request.set(http::field::sec_websocket_key, key);
    request.set(http::field::sec_websocket_version, "13");
    error_code ec;
    co_await http::async_write(stream, request, asio::redirect_error(use_awaitable, ec));
    if (ec)
        co_return HandshakeFailure{0, ec, ec.message()};
    http::response_parser<http::empty_body> parser;
    parser.header_limit(uint32_t(kMaxResponseHead));
    co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(use_awaitable, ec));
    if (ec)
        co_return HandshakeFailure{0, ec, ec.message()};
    const auto& response = parser.get();
    const int status = int(response.result_int());
    if (status != 101)
        co_return HandshakeFailure{status, {}, "the server declined the WebSocket upgrade"};
    if (response.version() != 11 || !hasToken(response[http::field::upgrade], "websocket") ||
        !hasToken(response[http::field::connection], "upgrade"))
        co_return HandshakeFailure{0, {}, "the answer does not switch to the WebSocket protocol"};
    if (response[http::field::sec_websocket_accept] != acceptFor(key))
        co_return HandshakeFailure{0, {}, "the answer's Sec-WebSocket-Accept does not match the key"};
    co_return std::nullopt;
}

template <class Stream> class WsSession : public std::enable_shared_from_this<WsSession<Stream>> {
public:
    WsSession(uint32_t id, std::shared_ptr<WsShared> shared, Stream&& stream)
        : m_id(id), m_name("WS" + std::to_string(id)), m_shared(std::move(shared)), m_stream(std::move(stream)),
          m_writeDone(m_shared->io), m_stalePollMs(netTimeouts().stalePoll.count())
    {
        // Never expires: a finished write cancels the waits on it.
        m_writeDone.expires_at(asio::steady_timer::time_point::max());
    }

    Stream& stream() { return m_stream; }
    // What the handshake read past the server's answer is the first frames' start.
    beast::flat_buffer& input() { return m_in; }
    const std::string& name() const { return m_name; }

    void closeSocket()
    {
        error_code ec;
        beast::get_lowest_layer(m_stream).close(ec);
    }

    // Runs after the opening handshake succeeded.
    awaitable<void> run()
    {
        if (!m_shared->events.push(WsReceiverMessage{WsReceiverMessage::Kind::Opened, {}})) {
            finish(std::string("Relaying Open to caller"));
            co_return;
        }
        // The caller's stamp at the open counts as seen.
        m_lastSeen = m_shared->lastPoll.load();
        asio::co_spawn(m_shared->io, readLoop(this->shared_from_this()), asio::detached);
        co_await commandLoop();
    }

private:
    struct FrameHead {
        bool fin = false;
        uint8_t opcode = 0;
        uint64_t length = 0;
    };
    // A read either gives what was asked, or ends with an I/O error, the end
    // of the stream, or a frame that breaks the protocol.
    struct ReadResult {
        error_code ec;
        std::string violation;
        bool ok() const { return !ec && violation.empty(); }
        std::string message() const { return ec ? ec.message() : violation; }
    };

    // Makes at least `size` bytes readable in the input buffer.
    awaitable<error_code> need(size_t size)
    {
        while (m_in.size() < size) {
            error_code ec;
            size_t got = co_await m_stream.async_read_some(m_in.prepare(64 * 1024), asio::redirect_error(use_awaitable, ec));
            m_in.commit(got);
            if (ec)
                co_return ec;
        }
        co_return error_code{};
    }

    uint8_t inputByte(size_t at) const { return static_cast<const uint8_t*>(m_in.data().data())[at]; }

    awaitable<ReadResult> readHead(FrameHead& head)
    {
        if (error_code ec = co_await need(2))
            co_return ec == asio::error::eof && m_in.size() > 0 ? ReadResult{{}, kEndInsideFrame} : ReadResult{ec, {}};
        const uint8_t first = inputByte(0), second = inputByte(1);
        head.fin = (first & 0x80) != 0;
        head.opcode = first & 0x0F;
        const size_t extra = (second & 0x7F) == 126 ? 2 : (second & 0x7F) == 127 ? 8 : 0;
        const bool masked = (second & 0x80) != 0;
        if (error_code ec = co_await need(2 + extra + (masked ? 4 : 0)))
            co_return ec == asio::error::eof ? ReadResult{{}, kEndInsideFrame} : ReadResult{ec, {}};
        head.length = second & 0x7F;
        if (extra) {
            head.length = 0;
            for (size_t i = 0; i < extra; ++i)
                head.length = (head.length << 8) | inputByte(2 + i);
        }
        m_in.consume(2 + extra + (masked ? 4 : 0));
        if (first & 0x70)
            co_return ReadResult{{}, "a frame with reserved bits set"};
        if (masked)
            co_return ReadResult{{}, "a masked frame from the server"};
        if ((head.opcode > kOpBinary && head.opcode < kOpClose) || head.opcode > kOpPong)
            co_return ReadResult{{}, "a frame of unknown opcode " + std::to_string(head.opcode)};
        if (head.opcode >= kOpClose && (!head.fin || head.length > 125))
            co_return ReadResult{{}, "a fragmented or oversized control frame"};
        if (extra == 8 && (head.length >> 63))
            co_return ReadResult{{}, "a frame length above 2^63"};
        co_return ReadResult{};
    }

    // Appends `length` payload bytes to `into`.
    awaitable<ReadResult> readPayload(uint64_t length, std::string& into)
    {
        while (length > 0) {
            if (m_in.size() == 0)
                if (error_code ec = co_await need(1))
                    co_return ec == asio::error::eof ? ReadResult{{}, kEndInsideFrame} : ReadResult{ec, {}};
            const size_t take = size_t(std::min<uint64_t>(length, m_in.size()));
            into.append(static_cast<const char*>(m_in.data().data()), take);
            m_in.consume(take);
            length -= take;
        }
        co_return ReadResult{};
    }

    // 'self' keeps the session alive while the read is pending.
    awaitable<void> readLoop(std::shared_ptr<WsSession> self)
    {
        (void)self;
        for (;;) {
            FrameHead head;
            ReadResult read = co_await readHead(head);
            if (m_ended)
                co_return;
            if (read.ec == asio::error::eof) {
                logInfo(kTargetWebSocket, m_name, " closing connection: network closed");
                closeWriter();
                co_return;
            }
            if (!read.ok()) {
                finish(causeChain("Connection read error", read.message()));
                co_return;
            }
            if (head.opcode >= kOpClose) {
                std::string payload;
                read = co_await readPayload(head.length, payload);
                if (m_ended)
                    co_return;
                if (!read.ok()) {
                    finish(causeChain("Connection read error", read.message()));
                    co_return;
                }
                if (head.opcode == kOpPing) {
                    error_code ec = co_await writeBytes(clientFrame(kOpPong, payload));
                    if (m_ended)
                        co_return;
                    if (ec) {
                        finish(causeChain("Sending Pong message", ec.message()));
                        co_return;
                    }
                }
                // Pongs and close frames are passed over: the server ends the
                // connection by ending its stream.
                checkPollAge();
                continue;
            }
            // Fragments are joined into one message, bounded as a whole: a
            // message the server sends in pieces would otherwise be lost.
            const bool continuation = head.opcode == kOpContinuation;
            if (continuation != m_inMessage) {
                finish(causeChain("Connection read error", continuation ? "a continuation frame outside a message"
                                                                        : "a new message inside a fragmented one"));
                co_return;
            }
            if (!continuation) {
                m_inMessage = true;
                m_messageIsText = head.opcode == kOpText;
                m_message.clear();
            }
            if (head.length > kMaxWsMessage - m_message.size()) {
                co_await writeBytes(clientFrame(kOpClose, kTooBigStatus));
                const bool linger = !m_ended;
                finish(causeChain("Connection read error", "message too big"), linger);
                if (linger)
                    co_await drain();
                co_return;
            }
            read = co_await readPayload(head.length, m_message);
            if (m_ended)
                co_return;
            if (!read.ok()) {
                finish(causeChain("Connection read error", read.message()));
                co_return;
            }
            if (!head.fin) {
                checkPollAge();
                continue;
            }
            m_inMessage = false;
            const bool text = m_messageIsText;
            WsReceiverMessage msg{text ? WsReceiverMessage::Kind::Text : WsReceiverMessage::Kind::Binary,
                                  text ? utf8Lossy(m_message) : std::move(m_message)};
            m_message = std::string();
            if (!m_shared->events.push(std::move(msg))) {
                finish(std::string(text ? "Relaying Text message to caller" : "Relaying Binary message to caller"));
                co_return;
            }
            checkPollAge();
        }
    }

    awaitable<void> commandLoop()
    {
        while (!m_ended) {
            auto cmd = m_shared->commands.tryPop();
            if (!cmd) {
                if (m_shared->commands.senderGone()) {
                    logWarn(kTargetWebSocket, m_name, " closing connection: from_caller closed");
                    closeWriter();
                    co_return;
                }
                error_code ec;
                m_shared->commandSignal.expires_at(asio::steady_timer::time_point::max());
                co_await m_shared->commandSignal.async_wait(asio::redirect_error(use_awaitable, ec));
                continue;
            }
            co_await handle(*cmd);
            if (!m_ended)
                checkPollAge();
        }
    }

    awaitable<void> handle(const WsSenderMessage& cmd)
    {
        using K = WsSenderMessage::Kind;
        switch (cmd.kind) {
        case K::Text:
        case K::Binary:
            // Frames wait for a flush, so a burst of messages leaves together.
            m_pending += clientFrame(cmd.kind == K::Text ? kOpText : kOpBinary, cmd.payload);
            co_return;
        case K::Flush: {
            if (m_pending.empty())
                co_return;
            error_code ec = co_await writeBytes(std::exchange(m_pending, std::string()));
            if (ec && !m_ended)
                finish(causeChain("Flush from caller", ec.message()));
            co_return;
        }
        case K::Close: {
            // The close frame leaves with what is waiting; then the write
            // side is shut down and the connection dropped, without waiting
            // for the server's answer.
            error_code ec = co_await writeBytes(std::exchange(m_pending, std::string()) + clientFrame(kOpClose, {}));
            if (m_ended)
                co_return;
            if (ec) {
                finish(causeChain("Close from caller", ec.message()));
                co_return;
            }
            closeWriter();
            co_return;
        }
        }
    }

    // One write at a time: the read loop's pongs and the caller's flushes
    // share the stream.
    awaitable<error_code> writeBytes(std::string bytes)
    {
        error_code ec;
        while (m_writing && !m_ended)
            co_await m_writeDone.async_wait(asio::redirect_error(use_awaitable, ec));
        if (m_ended)
            co_return asio::error::operation_aborted;
        m_writing = true;
        ec = {};
        co_await asio::async_write(m_stream, asio::buffer(bytes), asio::redirect_error(use_awaitable, ec));
        m_writing = false;
        m_writeDone.cancel();
        co_return ec;
    }

    // After the close frame for an oversized message the server may still be
    // sending the rest of it, and a socket closed under its writes would reset
    // the connection before the server reads the close code. So the write
    // side is shut down and what comes in is dropped until the server ends its
    // stream, for a bounded time.
    awaitable<void> drain()
    {
        error_code ec;
        beast::get_lowest_layer(m_stream).shutdown(asio::socket_base::shutdown_send, ec);
        asio::steady_timer bound(m_shared->io, netTimeouts().closeLinger);
        bound.async_wait([self = this->shared_from_this()](const error_code& e) {
            if (!e)
                self->closeSocket();
        });
        char scratch[16 * 1024];
        while (!ec)
            co_await m_stream.async_read_some(asio::buffer(scratch), asio::redirect_error(use_awaitable, ec));
        bound.cancel();
        closeSocket();
    }

    // Shuts the write side down (what was not flushed stays unwritten) and
    // ends the connection.
    void closeWriter()
    {
        error_code ec;
        beast::get_lowest_layer(m_stream).shutdown(asio::socket_base::shutdown_send, ec);
        if (ec && ec != asio::error::not_connected)
            return finish(causeChain("Closing connection", ec.message()));
        finish(std::nullopt);
    }

    // `linger`: the socket stays open for drain().
    void finish(std::optional<std::string> error, bool linger = false)
    {
        if (m_ended)
            return;
        m_ended = true;
        if (error)
            emitError(*m_shared, m_name + " closing connection on error: " + *error);
        m_shared->events.pushLastAndClose(WsReceiverMessage{WsReceiverMessage::Kind::Closed, {}});
        m_shared->commands.closeReceiver();
        m_shared->commandSignal.cancel();
        m_writeDone.cancel();
        if (!linger)
            closeSocket();
    }

    void checkPollAge()
    {
        int64_t v = m_shared->lastPoll.load();
        if (v == m_lastSeen)
            return;
        int64_t now = now_ms();
        if (v < now && now - v >= m_stalePollMs)
            logWarn(kTargetWebSocket, m_name, " No poll for at least ", (now - v) / 1000, " seconds!");
        m_lastSeen = v;
    }

    uint32_t m_id;
    std::string m_name;
    std::shared_ptr<WsShared> m_shared;
    Stream m_stream;
    beast::flat_buffer m_in;
    std::string m_message; // the message being joined from its fragments
    bool m_inMessage = false;
    bool m_messageIsText = false;
    std::string m_pending; // frames waiting for a flush
    bool m_writing = false;
    asio::steady_timer m_writeDone;
    int64_t m_lastSeen = 0;
    int64_t m_stalePollMs;
    bool m_ended = false;
};

template <class Stream>
awaitable<void> handshakeAndRun(std::shared_ptr<WsSession<Stream>> session, Uri uri, std::shared_ptr<TaskControl> ctl,
                                std::shared_ptr<WsShared> shared)
{
    std::optional<HandshakeFailure> failure;
    {
        CancelScope scope(*ctl, [session] { session->closeSocket(); });
        failure = co_await openingHandshake(session->stream(), session->input(), uri);
    }
    ctl->deadline.cancel();
    if (failure || ctl->stopped()) {
        std::string prefix = session->name() + " ";
        std::string where = " '" + uri.redacted() + "': ";
        std::string text;
        if (ctl->timedOut) {
            text = prefix + "[[[UnknownError]]]" + where + "operation timed out";
        } else if (failure && failure->status) {
            text = prefix + "[[[HTTP:" + std::to_string(failure->status) + "]]]" + where + failure->description;
        } else {
            auto kind = ConnectionErrorKind::UnknownError;
            if (failure && failure->ec && failure->ec.category() == boost::system::system_category())
                kind = ioErrorKind(IoError::fromErrorCode(failure->ec));
            text = prefix + "[[[" + connectionErrorKindName(kind) + "]]]" + where +
                   (failure ? failure->description : std::string("operation aborted"));
        }
        session->closeSocket();
        emitFinalError(*shared, text);
        co_return;
    }
    co_await session->run();
}

awaitable<void> connectionTask(uint32_t id, Uri uri, std::shared_ptr<WsShared> shared)
{
    auto ctl = std::make_shared<TaskControl>(shared->io);
    ctl->startDeadline(netTimeouts().request);
    std::string name = "WS" + std::to_string(id);
    if (!uri.hasSchemeAndHost() || (uri.scheme != "ws" && uri.scheme != "wss" && uri.scheme != "http" && uri.scheme != "https")) {
        ctl->deadline.cancel();
        emitFinalError(*shared, name + " [[[UnknownError]]] '" + uri.redacted() + "': " +
                                    (uri.hasSchemeAndHost() ? "URL scheme is not supported" : "URL has no scheme or host"));
        co_return;
    }
    OpenOutcome opened = co_await openStream(uri, true, ctl);
    if (!opened.ok) {
        ctl->deadline.cancel();
        std::string kind = "UnknownError";
        std::string what = "operation timed out";
        if (!opened.stopped) {
            kind = connectionErrorKindName(sendRequestErrorKind(opened.error));
            what = opened.error.description();
        }
        emitFinalError(*shared, name + " [[[" + kind + "]]] '" + uri.redacted() + "': " + what);
        co_return;
    }
    if (opened.stream.tls) {
        auto session = std::make_shared<WsSession<TlsStream>>(id, shared, std::move(*opened.stream.tls));
        co_await handshakeAndRun(session, uri, ctl, shared);
    } else {
        auto session = std::make_shared<WsSession<asio::ip::tcp::socket>>(id, shared, std::move(*opened.stream.plain));
        co_await handshakeAndRun(session, uri, ctl, shared);
    }
}

} // namespace

bool spawnConnectionTask(uint32_t id, const Uri& uri, std::shared_ptr<WsShared> shared)
{
    RuntimeWorker& worker = getRuntimeWorker();
    return worker.spawn([id, uri, shared] {
        asio::co_spawn(shared->io, connectionTask(id, uri, shared), asio::detached);
    });
}

} // namespace wsclient
