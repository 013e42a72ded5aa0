// The transport of the test server: one loopback TLS port serving HTTP
// (control, routes) and the game WebSocket, all on one thread. Everything
// that knows Boost.Beast lives in this file, so the features built on the
// extension points compile without it.
#include "TestServer.h"

#include "TestServerCerts.h"
#include "TestServerLog.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace TestServer {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using tcp = asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using GameStream = websocket::stream<TlsStream>;
using namespace std::chrono_literals;

namespace {

// Above the client's cap, so that the client, not the server, refuses.
constexpr size_t kMaxIncomingMessage = kMaxBodyBytes + 4096;
// Messages leave in WebSocket frames of at most this size.
constexpr size_t kOutgoingFrameBytes = 4096;
// Upper bound of a user's list of received message names; remember() drops the oldest name once it
// is passed.
constexpr int kMaxReceivedNames = 256;

// The signed distance of two 16-bit message ids on their circle.
int idDistance(uint16_t a, uint16_t b) { return int16_t(uint16_t(a - b)); }

} // namespace

// Tokens are kept by their digest, so that the state folder holds none.
std::string TokenDigest(const std::string& token)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // SHA-256 fills 32 bytes, so a digest is 64 lower-case hex characters; a failure of the
    // library gives an empty string.
    if (EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        return {};
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

namespace {

// Takes three bytes at a time as one 24-bit number and writes it as four 6-bit digits, highest
// first. A short last group is filled with zero bits and padded: one byte 0xFF gives n = 0xFF0000,
// digits 63 and 48, so "_w==".
std::string base64Url(const unsigned char* bytes, size_t size)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    for (size_t i = 0; i < size; i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < size)
            n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < size)
            n |= bytes[i + 2];
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < size ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < size ? kDigits[n & 63] : '=';
    }
    return out;
}

// The bytes of padded URL-safe base64; false for any other text.
bool base64UrlDecoded(const std::string& text, std::string& out)
{
    static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    if (text.empty() || text.size() % 4 != 0)
        return false;
    // For a text of nothing but '=' the search gives npos, and the unsigned arithmetic wraps round
    // to the full length: "====" counts as four pads and is refused below.
    size_t pads = text.size() - text.find_last_not_of('=') - 1;
    if (pads > 2)
        return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            // Only the last `pads` places may hold '='. One further forward is not among the
            // digits, so the lookup fails and the whole text is refused.
            bool padding = i + j >= text.size() - pads;
            size_t digit = padding ? 0 : kDigits.find(text[i + j]);
            if (digit == std::string::npos)
                return false;
            n = (n << 6) | uint32_t(digit);
        }
        // Each group yields three bytes, except that the last one leaves out one byte per pad.
        // "_w==" gives n = 0xFF0000 and, with two pads, just the byte 0xFF.
        out += char(n >> 16);
        if (i + 4 < text.size() || pads < 2)
            out += char((n >> 8) & 0xFF);
        if (i + 4 < text.size() || pads < 1)
            out += char(n & 0xFF);
    }
    return true;
}

// Undoes the form encoding of a query value: "%41" becomes 'A' and '+' a space. A '%' without two
// hex digits after it stays as it is.
std::string percentDecoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits are checked before the conversion, since std::stoi throws on text that is no
        // number. The casts matter because isxdigit is undefined for negative char values.
        if (text[i] == '%' && i + 2 < text.size() && isxdigit((unsigned char)text[i + 1]) &&
            isxdigit((unsigned char)text[i + 2])) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// Returns the decoded value of the first parameter with this name. Names are compared as they
// stand, undecoded, and a parameter without '=' is passed over. An absent name and an empty value
// both give an empty string.
std::string queryValue(const std::string& query, const std::string& name)
{
    size_t at = 0;
    while (at <= query.size()) {
        size_t end = query.find('&', at);
        if (end == std::string::npos)
            end = query.size();
        std::string pair = query.substr(at, end - at);
        // Split at the first '=', so that the padding of a base64 value survives: "token=_w=="
        // gives "_w==".
        size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.compare(0, equals, name) == 0)
            return percentDecoded(pair.substr(equals + 1));
        // For the last pair `end` is the query's length, so this moves one past it and ends the
        // loop.
        at = end + 1;
    }
    return {};
}

// A message's type name as the client's registry finds it: "messageID" of
// the envelope, else of "data"; a plain configuration message has none.
std::string typeOfMessage(Brask::ConfigMapping& tree)
{
    std::string id = tree.GetValueAsString("messageID", "").c_str();
    if (id.empty() && tree.HasMap("data"))
        id = tree["data"]["messageID"].AsString().c_str();
    return id == "BRASK_NetMessageConfig" ? std::string() : id;
}

// One queued message. `kind` tells which one of the three fields after it is filled; the senders
// build it by position, so the order of the fields matters.
struct Outgoing {
    enum Kind { CONFIG, EVENT, RAW } kind;
    Brask::Ptr<Brask::Config> tree;
    EventMessage event;
    std::string raw;
};

} // namespace

// One open game WebSocket.
struct GameConnection {
    GameConnection(GameStream stream, std::string user)
        : ws(std::move(stream)), userName(std::move(user)), signal(ws.get_executor())
    {
    }
    // Must stay ahead of `signal`: members are initialised in the order of declaration, and the
    // constructor takes the timer's executor from this stream.
    GameStream ws;
    std::string userName;
    // Whole encoded messages in sending order. Other code only appends and calls wake(); writeGame
    // alone takes them out, so that no two writes on the stream overlap.
    std::deque<std::string> outbox;
    asio::steady_timer signal; // wakes the writer
    bool open = true;
    bool closeAfterOutbox = false; // ended by the server once the outbox is written

    // Cancelling ends the writer's current wait with an error that it ignores. If the writer is
    // not waiting, nothing is lost: it looks at the outbox again before its next wait.
    void wake() { signal.cancel(); }
    // No close frame: to the client the connection just ends.
    void cut()
    {
        if (!open)
            return;
        // Cleared before the socket is closed, so that the read and write that fail because of it
        // find the connection already ended here and do not report the error as the client's.
        // Errors of the closing itself are ignored, as the peer may be gone.
        open = false;
        boost::system::error_code ec;
        beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ec);
        beast::get_lowest_layer(ws).socket().close(ec);
        // The writer may be in a wait of up to an hour; woken, it sees `open` cleared, returns and
        // gives up its share of the connection.
        wake();
    }
};

// The server's whole state. It has no locks, because handlers and coroutines all run on the one
// thread inside io.run(). They interleave only at a co_await, so whatever was checked before one
// may have changed after it.
struct Server::Impl {
    Impl(Server& server, Options opts)
        : self(server), options(std::move(opts)), tls(asio::ssl::context::tls_server), acceptor(io),
          signals(io, SIGTERM, SIGINT)
    {
    }

    Server& self;
    Options options;
    // Declared before the acceptor and the signal set, which are built on it and have to be
    // destroyed before it.
    asio::io_context io;
    asio::ssl::context tls;
    tcp::acceptor acceptor;
    asio::signal_set signals;
    uint16_t port = 0;
    bool stopping = false;

    std::map<std::string, User> users; // stable addresses
    std::map<std::string, std::string> tokens; // token digest -> user name
    StateFolder state;
    // Set while a save is queued, so that many changes made in one go lead to a single write.
    bool persistPosted = false;
    std::map<std::string, MessageHandler> messageHandlers;
    std::vector<MessageHandler> messageTaps;
    std::vector<EventsHandler> eventHandlers;
    std::vector<ConnectHandler> connectHandlers;
    std::vector<ConnectHandler> disconnectHandlers;
    std::map<std::string, ControlHandler> controls;
    std::map<std::string, RouteHandler> routes;

    // Messages by user name, in the order they were sent, until the next flush. An entry with an
    // empty list has a meaning too: it makes the flush visit that user.
    std::map<std::string, std::vector<Outgoing>> pending;
    bool flushPosted = false;
    // The connections that new messages go to. One that was replaced or ended is taken out at once
    // but lives on, held by its reader and writer, until its outbox is written.
    std::map<std::string, std::set<std::shared_ptr<GameConnection>>> live;
    std::set<beast::tcp_stream*> httpStreams; // closed when the server stops
    std::set<std::string> ending; // users whose connections end after the next flush
    // Set by takeFrame for as long as a frame is handled, else null. SendToThisConnection and
    // SendToOtherConnections tell the connections apart by it.
    GameConnection* taking = nullptr; // whose frame is being handled

    bool start();
    void stop();
    bool writeReadyFile();
    void postFlush();
    void postPersist();
    void flush();
    void keepUsers();
    void flushUser(User& user, std::vector<Outgoing>& items);
    void replaceConnections(User& user);

    awaitable<void> acceptLoop();
    awaitable<void> serveConnection(tcp::socket socket);
    awaitable<void> serveGame(TlsStream& stream, beast::flat_buffer& buffer, http::request<http::string_body> request);
    awaitable<void> readGame(std::shared_ptr<GameConnection> connection);
    awaitable<void> writeGame(std::shared_ptr<GameConnection> connection);
    awaitable<void> waitWhileStalled(GameConnection& connection);
    void takeFrame(GameConnection& connection, const std::string& frame);
    void takeConfig(User& user, Brask::ConfigMapping& message);
    void remember(User& user, std::string name);
    HttpAnswer answerHttp(const http::request<http::string_body>& request, bool& stopAfter);
    HttpAnswer control(const std::string& body, bool& stopAfter);
    // Looks the flag up afresh on each call, so a stall switched on or off during a wait is
    // noticed. An unknown user is not stalled.
    bool stalled(const GameConnection& connection)
    {
        auto it = users.find(connection.userName);
        return it != users.end() && it->second.faults.stall;
    }
};

HttpAnswer JsonAnswer(const Brask::Config& tree, int status)
{
    HttpAnswer answer;
    answer.status = status;
    Brask::String text;
    tree.SaveAsJsonString(text, false);
    answer.body = text.c_str();
    return answer;
}

HttpAnswer ErrorAnswer(int status, const std::string& text)
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("ok", false);
    tree->Set("error", text.c_str());
    return JsonAnswer(*tree, status);
}

// ---- Start and stop ---------------------------------------------------------

bool Server::Impl::start()
{
    // Failures come as error codes, not exceptions. Each step runs only if the one before it
    // succeeded, so `ec` still holds the first failure when it is tested.
    boost::system::error_code ec;
    std::string folder = options.certFolder;
    tls.use_certificate_chain_file(CertificatePath(folder, options.identity), ec);
    if (!ec)
        tls.use_private_key_file(KeyPath(folder, options.identity), asio::ssl::context::pem, ec);
    if (ec) {
        Log("cannot load the certificate '" + options.identity + "' from " + folder + ": " + ec.message());
        return false;
    }
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), options.port);
    acceptor.open(endpoint.protocol(), ec);
    // Has to come before bind: otherwise a restart on the same fixed port can fail while
    // connections of the previous run are still lingering in the system.
    if (!ec)
        acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        acceptor.bind(endpoint, ec);
    if (!ec)
        acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        Log("cannot listen on 127.0.0.1:" + std::to_string(options.port) + ": " + ec.message());
        return false;
    }
    // With port 0 in the options the system picks a free one, known only after bind. The real
    // number is read back for the ready file, the log and Port().
    port = acceptor.local_endpoint().port();
    // Written only once the socket listens, so whoever sees the file can connect at once; the
    // system queues connections until acceptLoop takes them.
    if (!options.readyFile.empty() && !writeReadyFile()) {
        Log("cannot write the ready file " + options.readyFile);
        return false;
    }
    signals.async_wait([this](const boost::system::error_code& error, int) {
        // The wait also completes, with an error, when stop() cancels it; only a real signal may
        // lead to a stop.
        if (!error) {
            Log("signal: stopping");
            stop();
        }
    });
    asio::co_spawn(io, acceptLoop(), asio::detached);
    Log("listening on 127.0.0.1:" + std::to_string(port) + ", protocol " + std::to_string(options.protocol));
    return true;
}

// Written to a temporary file and renamed, so a reader never sees half.
bool Server::Impl::writeReadyFile()
{
    char real[4096];
    // An absolute path, so that a reader with another working directory finds the certificates. If
    // it cannot be resolved, the folder is used as given.
    std::string folder = ::realpath(options.certFolder.c_str(), real) ? std::string(real) : options.certFolder;
    std::string base = "127.0.0.1:" + std::to_string(port);
    std::string text = "port=" + std::to_string(port) + "\npid=" + std::to_string(::getpid()) +
                       "\nprotocol=" + std::to_string(options.protocol) + "\nbase_url=https://" + base +
                       "\ngame_url=wss://" + base + "/game\ncontrol_url=https://" + base +
                       "/control\nca=" + AuthorityPath(folder) + "\ncerts=" + folder + "\n";
    std::string temporary = options.readyFile + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose stands first in the expression so that it runs even after a short write. Its result
    // counts as well, because buffered bytes may reach the disk, or fail to, only here.
    ok = std::fclose(file) == 0 && ok;
    return ok && std::rename(temporary.c_str(), options.readyFile.c_str()) == 0;
}

// Ends the run by closing what the coroutines wait on: their operations fail, they return, and
// io.run() returns once no work is left. A signal, the shutdown command and Server::Stop() can all
// lead here, so a repeated call does nothing.
void Server::Impl::stop()
{
    if (stopping)
        return;
    stopping = true;
    boost::system::error_code ec;
    acceptor.close(ec);
    // A second SIGTERM then ends the process at once.
    signals.clear(ec);
    // When the stop did not come from a signal, the wait set up in start() is still pending and
    // would keep io.run() from returning.
    signals.cancel(ec);
    for (auto& [name, connections] : live)
        for (auto& connection : connections)
            connection->cut();
    // Closing only completes the pending operations with an error. The coroutines that then erase
    // themselves from httpStreams run later, not inside this loop.
    for (beast::tcp_stream* stream : httpStreams)
        stream->socket().close(ec);
}

// ---- HTTP -------------------------------------------------------------------

awaitable<void> Server::Impl::acceptLoop()
{
    while (!stopping) {
        boost::system::error_code ec;
        tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, ec));
        if (ec) {
            if (!stopping)
                Log("accept failed: " + ec.message());
            co_return;
        }
        // Each connection gets a coroutine of its own, so a slow handshake or a delayed answer
        // does not hold up the next accept.
        asio::co_spawn(io, serveConnection(std::move(socket)), asio::detached);
    }
}

// Serves one TLS connection: any number of HTTP requests one after another, until the client or an
// answer ends it or a WebSocket upgrade hands the stream to serveGame.
awaitable<void> Server::Impl::serveConnection(tcp::socket socket)
{
    TlsStream stream(beast::tcp_stream(std::move(socket)), tls);
    beast::tcp_stream* lowest = &beast::get_lowest_layer(stream);
    httpStreams.insert(lowest);
    // Takes the stream out of httpStreams on every way out of the coroutine, since stop() would
    // otherwise touch a destroyed stream. Being declared after the stream, it is destroyed before
    // it.
    struct Forget {
        std::set<beast::tcp_stream*>& set;
        beast::tcp_stream* stream;
        ~Forget() { set.erase(stream); }
    } forget{httpStreams, lowest};

    boost::system::error_code ec;
    // A client that connects and then stays silent is dropped after this time. The deadline is one
    // point in time, not a limit per operation, so it is set anew before each later step.
    lowest->expires_after(30s);
    co_await stream.async_handshake(asio::ssl::stream_base::server, asio::redirect_error(use_awaitable, ec));
    if (ec) {
        Log("TLS handshake failed: " + ec.message());
        co_return;
    }
    // Kept across requests: a read may take in the first bytes of the next request, which the next
    // round must find here.
    beast::flat_buffer buffer;
    while (!stopping) {
        // A parser takes one message only, hence a new one per round. A body above the limit makes
        // the read fail, which ends the connection.
        http::request_parser<http::string_body> parser;
        parser.body_limit(kMaxBodyBytes);
        lowest->expires_after(60s);
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, ec));
        if (ec)
            break;
        http::request<http::string_body> request = parser.release();
        if (websocket::is_upgrade(request)) {
            // A game connection may be silent for a long time, and a deadline left on the TCP
            // stream would cut it.
            lowest->expires_never();
            httpStreams.erase(lowest); // the game connection closes itself
            co_await serveGame(stream, buffer, std::move(request));
            co_return;
        }
        bool stopAfter = false;
        HttpAnswer answer = answerHttp(request, stopAfter);
        if (answer.delayMs > 0) {
            asio::steady_timer delay(io, std::chrono::milliseconds(answer.delayMs));
            // The deadline set before the read goes on running during the delay. After a delay of
            // 70 s the old 60 s would be over before the answer is written; now it is 100 s from
            // here, which leaves 30 s for the write.
            lowest->expires_after(std::chrono::milliseconds(answer.delayMs) + 30s);
            co_await delay.async_wait(asio::redirect_error(use_awaitable, ec));
            if (stopping)
                break;
        }
        http::response<http::string_body> response{http::status(answer.status), request.version()};
        response.set(http::field::content_type, answer.contentType);
        // Also tells the client that the connection ends when the server is about to stop.
        response.keep_alive(request.keep_alive() && !stopAfter);
        response.body() = std::move(answer.body);
        response.prepare_payload();
        co_await http::async_write(stream, response, asio::redirect_error(use_awaitable, ec));
        // Only after the answer is written, because stop() closes this very socket too and the
        // sender of the command would get no reply.
        if (stopAfter) {
            Log("shutdown command: stopping");
            stop();
        }
        if (ec || !response.keep_alive())
            break;
    }
    // The TLS shutdown waits for the client's own closing notice, which many clients never send;
    // the short deadline bounds that wait.
    lowest->expires_after(2s);
    co_await stream.async_shutdown(asio::redirect_error(use_awaitable, ec));
}

HttpAnswer Server::Impl::answerHttp(const http::request<http::string_body>& request, bool& stopAfter)
{
    HttpRequest req;
    req.method = std::string(request.method_string());
    std::string target(request.target());
    size_t mark = target.find('?');
    req.path = target.substr(0, mark);
    if (mark != std::string::npos)
        req.query = target.substr(mark + 1);
    req.contentType = std::string(request[http::field::content_type]);
    req.body = request.body();
    // Tested before the routes, so a route registered under this path is never reached.
    if (req.path == "/control") {
        if (request.method() != http::verb::post)
            return ErrorAnswer(405, "control takes POST");
        return control(req.body, stopAfter);
    }
    auto route = routes.find(req.path);
    // Without an exact match, a route whose path ends in '/' serves everything below it; "/" alone
    // does not count as one. The first match in map order wins, which is the shortest: with "/a/"
    // and "/a/b/" registered, "/a/b/c" goes to "/a/".
    for (auto below = routes.begin(); route == routes.end() && below != routes.end(); ++below)
        if (below->first.size() > 1 && below->first.back() == '/' && req.path.rfind(below->first, 0) == 0)
            route = below;
    if (route == routes.end()) {
        Log("no route for " + req.method + " " + req.path);
        return ErrorAnswer(404, "no route " + req.path);
    }
    HttpAnswer answer = route->second(req);
    // Handlers only queue messages and change state; this gets both the sending and the saving
    // under way.
    postFlush();
    return answer;
}

HttpAnswer Server::Impl::control(const std::string& body, bool& stopAfter)
{
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(body.c_str(), int(body.size()));
    if (!tree || !tree->IsMap())
        return ErrorAnswer(400, "a control command is a JSON object");
    auto& command = static_cast<Brask::ConfigMapping&>(*tree);
    std::string name = command.GetValueAsString("command", "").c_str();
    // Answered before the registered commands are looked up, so handlers under these two names
    // never run. The stop itself is left to serveConnection, which first sends the answer.
    if (name == "shutdown" || name == "ping") {
        stopAfter = name == "shutdown";
        Brask::Ptr<Brask::ConfigMapping> ok = new Brask::ConfigMapping();
        ok->Set("ok", true);
        return JsonAnswer(*ok);
    }
    auto handler = controls.find(name);
    if (handler == controls.end())
        return ErrorAnswer(404, "unknown command '" + name + "'");
    HttpAnswer answer = handler->second(command);
    Log("control " + name + ": " + std::to_string(answer.status));
    postFlush();
    return answer;
}

// ---- The game endpoint ----------------------------------------------------

awaitable<void> Server::Impl::serveGame(TlsStream& stream, beast::flat_buffer& buffer,
                                        http::request<http::string_body> request)
{
    std::string target(request.target());
    size_t mark = target.find('?');
    std::string path = target.substr(0, mark);
    std::string query = mark == std::string::npos ? std::string() : target.substr(mark + 1);
    int refusal = 0;
    std::string reason;
    User* user = nullptr;
    if (path != "/game") {
        refusal = 404;
        reason = "no WebSocket at " + path;
    } else {
        // A client sends the login's token bytes in padded URL-safe base64.
        std::string given = queryValue(query, "token"), decoded;
        // Tried as given first and decoded only on a miss, so a plain token that also happens to
        // be valid base64 is still found. The table holds digests, hence the hashing before each
        // lookup.
        auto token = tokens.find(TokenDigest(given));
        if (token == tokens.end() && base64UrlDecoded(given, decoded))
            token = tokens.find(TokenDigest(decoded));
        if (token == tokens.end()) {
            refusal = 403;
            reason = "unknown token";
        } else {
            // The pointer stays good over the waits below, since the elements of a std::map do not
            // move when others are added.
            user = &users[token->second];
            if (user->faults.nextHandshakeStatus != 0) {
                // Read and reset in one step: a scripted status refuses one opening, and the next
                // one goes through.
                refusal = std::exchange(user->faults.nextHandshakeStatus, 0);
                reason = "scripted answer for " + user->name;
            }
        }
    }
    boost::system::error_code ec;
    if (refusal != 0) {
        Log("game opening refused with " + std::to_string(refusal) + ": " + reason);
        http::response<http::string_body> response{http::status(refusal), request.version()};
        response.set(http::field::content_type, "text/plain");
        response.keep_alive(false);
        response.body() = refusal == 200 ? "no upgrade here" : reason;
        response.prepare_payload();
        co_await http::async_write(stream, response, asio::redirect_error(use_awaitable, ec));
        // The caller took the deadline off the stream, so the shutdown, which waits for the
        // client, needs one of its own.
        beast::get_lowest_layer(stream).expires_after(2s);
        co_await stream.async_shutdown(asio::redirect_error(use_awaitable, ec));
        co_return;
    }
    // The stream is moved into the connection; from here on only connection->ws may be used.
    auto connection = std::make_shared<GameConnection>(GameStream(std::move(stream)), user->name);
    GameStream& ws = connection->ws;
    ws.read_message_max(kMaxIncomingMessage);
    // writeGame cuts the messages into frames itself; with this on, Beast could split them
    // further.
    ws.auto_fragment(false);
    // The accept below gets only the parsed request, so bytes already read past it would be lost
    // to the WebSocket and the session would begin with a gap.
    if (buffer.size() > 0) {
        Log("game opening from " + user->name + " sent bytes before the upgrade: refused");
        co_return;
    }
    co_await ws.async_accept(request, asio::redirect_error(use_awaitable, ec));
    if (ec) {
        Log("game opening for " + user->name + " failed: " + ec.message());
        co_return;
    }
    // stop() may have run during the accept. The connection was not in `live` yet, so it was not
    // cut, and opening it now would keep the server from ending.
    if (stopping)
        co_return;
    // Must come before the insertion, or the new connection would be told to end along with the
    // older ones.
    if (!user->severalConnections)
        replaceConnections(*user);
    live[user->name].insert(connection);
    // Counts connections until their reader ends, unlike `live`. When a second one replaces the
    // first, the count goes to 2 and back to 1, so the disconnect handlers do not run for a mere
    // takeover.
    ++user->connections;
    Log("game connection opened for " + user->name);
    for (auto& handler : connectHandlers)
        handler(*user);
    postFlush();
    // Reading and writing run side by side, which Beast allows with one of each at a time. Both
    // coroutines share ownership, so the connection lasts until the later of them ends.
    asio::co_spawn(io, writeGame(connection), asio::detached);
    co_await readGame(connection);
}

// Asks every 20 ms, as nothing signals the end of a stall. Returns at once without a stall, and
// soon after the connection is cut.
awaitable<void> Server::Impl::waitWhileStalled(GameConnection& connection)
{
    asio::steady_timer timer(io);
    while (connection.open && stalled(connection)) {
        boost::system::error_code ec;
        timer.expires_after(20ms);
        co_await timer.async_wait(asio::redirect_error(use_awaitable, ec));
    }
}

awaitable<void> Server::Impl::readGame(std::shared_ptr<GameConnection> connection)
{
    // Stands when the connection was cut on this side; an error that comes while it is still open
    // replaces it.
    std::string why = "server stopped";
    while (connection->open) {
        // Nothing is read during a stall, so what the client sends piles up in the socket as with
        // a hung server.
        co_await waitWhileStalled(*connection);
        beast::flat_buffer buffer;
        boost::system::error_code ec;
        co_await connection->ws.async_read(buffer, asio::redirect_error(use_awaitable, ec));
        if (ec) {
            if (connection->open)
                why = ec == websocket::error::closed ? "closed by the client" : ec.message();
            break;
        }
        // A frame that came in as the stall began waits for its end.
        co_await waitWhileStalled(*connection);
        if (!connection->open)
            break;
        if (!connection->ws.got_binary()) {
            Log("text message from " + connection->userName + " ignored");
            continue;
        }
        // May cut this very connection, as a scripted drop does; the loop condition then ends the
        // reading.
        takeFrame(*connection, beast::buffers_to_string(buffer.data()));
        postFlush();
    }
    // Still open here means that the client or the network ended it: cutting it also wakes the
    // writer, which would otherwise wait on. If it was cut here without a server stop, the reason
    // becomes "dropped".
    if (connection->open)
        connection->cut();
    else if (why == "server stopped" && !stopping)
        why = "dropped";
    auto user = users.find(connection->userName);
    if (user != users.end())
        --user->second.connections;
    // Does nothing if the connection was already taken out when it was replaced or ended.
    live[connection->userName].erase(connection);
    Log("game connection of " + connection->userName + " ended: " + why);
    if (user != users.end() && user->second.connections == 0 && !stopping) {
        for (auto& handler : disconnectHandlers)
            handler(user->second);
        postFlush();
    }
}

// The only coroutine that writes to the stream. It sends the outbox message by message, sleeps
// while there is nothing to send, and holds everything back during a stall.
awaitable<void> Server::Impl::writeGame(std::shared_ptr<GameConnection> connection)
{
    while (connection->open) {
        if (connection->outbox.empty() && connection->closeAfterOutbox) {
            connection->cut();
            break;
        }
        if (connection->outbox.empty() || stalled(*connection)) {
            boost::system::error_code ec;
            // An empty outbox waits for wake(); the hour is just an upper bound after which the
            // loop looks again. A stall has no one to wake the writer at its end, so it is polled.
            connection->signal.expires_after(connection->outbox.empty() ? 1h : 20ms);
            co_await connection->signal.async_wait(asio::redirect_error(use_awaitable, ec));
            continue;
        }
        // Moved into the coroutine, because the bytes must stay in place until the writes are
        // done, while other code goes on changing the outbox.
        std::string message = std::move(connection->outbox.front());
        connection->outbox.pop_front();
        // In WebSocket frames of their own, so that a close from the client
        // (of a message it refuses) is answered and the rest not sent.
        boost::system::error_code ec;
        connection->ws.binary(true);
        // A message of 10000 bytes leaves as 4096, 4096 and 1808, the last marked as final. The
        // exit is inside the loop, so an empty message still sends one empty final frame.
        for (size_t at = 0; !ec && connection->open;) {
            size_t size = std::min(kOutgoingFrameBytes, message.size() - at);
            bool last = at + size == message.size();
            co_await connection->ws.async_write_some(last, asio::buffer(message.data() + at, size),
                                                     asio::redirect_error(use_awaitable, ec));
            at += size;
            if (last)
                break;
        }
        if (ec && connection->open) {
            Log("write to " + connection->userName + " failed: " + ec.message());
            connection->cut();
        }
    }
}

// Decodes one binary message, passes over what was taken before, and hands the rest on:
// configurations one by one to takeConfig, events together to the event handlers.
void Server::Impl::takeFrame(GameConnection& connection, const std::string& bytes)
{
    struct Taking {
        GameConnection*& slot;
        ~Taking() { slot = nullptr; }
    } forget{taking = &connection};
    User& user = users[connection.userName];
    // Counts down to the drop: with 3, two frames are taken and the third ends the connections; -1
    // then marks the drop as done. The id of the last message stays as it was, so the same
    // messages sent again after a reconnect are new.
    if (user.faults.dropAfterFrames > 0 && --user.faults.dropAfterFrames == 0) {
        user.faults.dropAfterFrames = -1;
        Log("scripted drop of " + user.name + "'s connections on a frame of " + std::to_string(bytes.size()) +
            " bytes, not taken");
        self.DropConnections(user);
        return;
    }
    ++user.framesReceived;
    DecodedFrame frame;
    std::string error;
    if (!DecodeFrame(bytes, Brask::QOR_APP_2, frame, error)) {
        Log("frame from " + user.name + " dropped: " + error);
        return;
    }
    if (frame.kind != FRAME_CONFIGS && frame.kind != FRAME_EVENTS) {
        Log("frame of kind " + std::to_string(frame.rawKind) + " from " + user.name + ": messages not read");
        return;
    }
    std::vector<EventMessage> events;
    // The frame numbers `count` places, but its lists hold only the messages present, so the lists
    // need indexes of their own. With places present, absent, present, the third takes list entry
    // 1.
    size_t nextConfig = 0, nextEvent = 0;
    int duplicates = 0;
    for (int i = 0; i < frame.count; ++i) {
        // Ids wrap at 16 bits: in a frame that starts at 65535 the second message has id 0.
        uint16_t id = uint16_t(frame.id + i);
        bool present = frame.present[size_t(i)];
        Brask::Ptr<Brask::Config> tree;
        EventMessage event;
        if (present && frame.kind == FRAME_CONFIGS)
            tree = frame.configs[nextConfig++];
        if (present && frame.kind == FRAME_EVENTS)
            event = frame.events[nextEvent++];
        // After 65535 the id 0 is at distance 1 and therefore new, while 65534 is at -1 and a
        // repeat. The list index has already moved on above, so skipping keeps the later messages
        // in step.
        if (idDistance(id, user.lastReceivedId) <= 0) {
            ++duplicates; // sent again after a reconnect: taken already
            continue;
        }
        // An absent message uses up its id as well, so this comes before the test for it.
        user.lastReceivedId = id;
        if (!present)
            continue;
        ++user.messagesReceived;
        if (tree) {
            takeConfig(user, static_cast<Brask::ConfigMapping&>(*tree));
        } else {
            remember(user, "event:" + std::to_string(event.event->GetType()));
            events.push_back(event);
        }
    }
    if (duplicates > 0)
        Log(std::to_string(duplicates) + " message(s) from " + user.name + " taken before, skipped");
    if (!events.empty())
        for (auto& handler : eventHandlers)
            handler(user, events);
}

void Server::Impl::remember(User& user, std::string name)
{
    user.received.push_back(std::move(name));
    if (user.received.size() > size_t(kMaxReceivedNames))
        user.received.erase(user.received.begin());
}

// The handler of the message's type, else of its query.
void Server::Impl::takeConfig(User& user, Brask::ConfigMapping& message)
{
    std::string type = typeOfMessage(message);
    std::string query = message.GetValueAsString("query", "").c_str();
    remember(user, type.empty() ? query : type);
    // Taps see every configuration message, before its handler and also when there is none.
    for (auto& tap : messageTaps)
        tap(user, message);
    auto handler = type.empty() ? messageHandlers.end() : messageHandlers.find(type);
    if (handler == messageHandlers.end() && !query.empty())
        handler = messageHandlers.find(query);
    if (handler == messageHandlers.end())
        Log("no handler for '" + user.received.back() + "' from " + user.name);
    else
        handler->second(user, message);
}

// ---- Sending ----------------------------------------------------------------

void Server::Impl::postFlush()
{
    // A save is asked for even if there is nothing to send, since a handler may have changed state
    // only.
    postPersist();
    if (flushPosted || pending.empty())
        return;
    flushPosted = true;
    // Posted rather than called, so that messages queued by the running handler collect first and
    // can share frames.
    asio::post(io, [this] { flush(); });
}

// After whatever is being handled now: one write of the changed state.
void Server::Impl::postPersist()
{
    if (persistPosted || !state.Active())
        return;
    persistPosted = true;
    asio::post(io, [this] {
        // Cleared before the save, so that a change made from then on posts a new one.
        persistPosted = false;
        state.Save();
    });
}

// The users, their tokens (by digest) and the last message id taken from
// each: a client that signs in again after a restart continues its numbering.
void Server::Impl::keepUsers()
{
    self.KeepState(
        "users",
        [this](StateFiles& files) {
            Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
            auto* list = new Brask::ConfigSequence();
            tree->Add("users", list);
            for (const auto& [name, user] : users) {
                auto* entry = new Brask::ConfigMapping();
                entry->Set("name", name.c_str());
                entry->Set("login", user.login.c_str());
                entry->Set("last_received_id", int(user.lastReceivedId));
                entry->Set("several_connections", user.severalConnections);
                entry->Add("state", user.state.get());
                list->Add(entry);
            }
            auto* digests = new Brask::ConfigSequence();
            tree->Add("tokens", digests);
            for (const auto& [digest, name] : tokens) {
                auto* entry = new Brask::ConfigMapping();
                entry->Set("digest", digest.c_str());
                entry->Set("user", name.c_str());
                digests->Add(entry);
            }
            files[""] = tree.get();
        },
        [this](const StateFiles& files, std::string& error) {
            Brask::ConfigMapping* tree = StateTree(files, "", error);
            std::vector<Brask::ConfigMapping*> list, digests;
            if (!tree || !StateList(*tree, "users", list) || !StateList(*tree, "tokens", digests)) {
                // A precise error set by the helpers is kept; the general text is used only if
                // they gave none.
                error = error.empty() ? "users and tokens are lists of objects" : error;
                return false;
            }
            for (Brask::ConfigMapping* entry : list) {
                const std::string name = entry->GetValueAsString("name", "").c_str();
                if (name.empty() || !entry->HasMap("state")) {
                    error = "a user without a name or state";
                    return false;
                }
                User& user = self.GetUser(name);
                user.login = entry->GetValueAsString("login", "").c_str();
                // The default is the id just before 0 on the circle, so a first message with id 0
                // counts as new.
                user.lastReceivedId = uint16_t(entry->GetValueAsInt("last_received_id", 65535));
                user.severalConnections = entry->GetValueAsBool("several_connections", false);
                user.state = &entry->GetValue("state")->AsMapping();
            }
            for (Brask::ConfigMapping* entry : digests)
                tokens[entry->GetValueAsString("digest", "").c_str()] = entry->GetValueAsString("user", "").c_str();
            return true;
        });
}

void Server::Impl::flush()
{
    flushPosted = false;
    // Taken out as a whole, with the flag cleared first, so that anything queued from here on gets
    // a flush of its own. The clear() matters because a moved-from map is not guaranteed to be
    // empty.
    auto batches = std::move(pending);
    pending.clear();
    for (auto& [name, items] : batches)
        flushUser(users[name], items);
}

void Server::Impl::flushUser(User& user, std::vector<Outgoing>& items)
{
    auto& connections = live[user.name];
    // Messages are not kept for a user who is away; they are gone even if the user connects a
    // moment later.
    if (connections.empty()) {
        Log(std::to_string(items.size()) + " message(s) for " + user.name + " discarded: not connected");
        return;
    }
    uint16_t ack = self.AckIdFor(user);
    std::vector<std::string> frames;
    // Packs neighbours of the same kind into one frame, up to the limit, and never reorders:
    // configuration, configuration, event, configuration makes three frames. A raw frame goes
    // alone. Each round takes at least one item, so the loop ends even if encoding fails.
    for (size_t at = 0; at < items.size();) {
        std::string frame;
        bool ok = true;
        size_t run = at;
        Outgoing::Kind kind = items[at].kind;
        if (kind == Outgoing::RAW) {
            frame = std::move(items[at].raw);
            run = at + 1;
        } else if (kind == Outgoing::CONFIG) {
            std::vector<Brask::Ptr<Brask::Config>> trees;
            for (; run < items.size() && items[run].kind == kind && trees.size() < size_t(kMaxMessagesInFrame); ++run)
                trees.push_back(items[run].tree);
            ok = EncodeConfigFrame(options.protocol, ack, trees, frame);
        } else {
            std::vector<EventMessage> events;
            for (; run < items.size() && items[run].kind == kind && events.size() < size_t(kMaxMessagesInFrame); ++run)
                events.push_back(items[run].event);
            ok = EncodeEventFrame(options.protocol, Brask::QOR_APP_2, ack, events, frame);
        }
        if (ok)
            frames.push_back(std::move(frame));
        else
            Log("messages " + std::to_string(at) + " to " + std::to_string(run - 1) + " for " + user.name +
                " cannot be written: left out");
        at = run;
    }
    // Reads and clears the mark in one step; erase returns how many entries it removed.
    const bool end = ending.erase(user.name) > 0;
    for (auto& connection : connections) {
        for (auto& frame : frames)
            connection->outbox.push_back(frame);
        // A request to close made earlier must survive a flush that does not ask for one.
        connection->closeAfterOutbox = connection->closeAfterOutbox || end;
        connection->wake();
    }
    if (end)
        connections.clear();
}

// One game connection per user: a new one tells the older ones that another
// client took over, and ends them.
void Server::Impl::replaceConnections(User& user)
{
    auto& connections = live[user.name];
    if (connections.empty())
        return;
    std::vector<Brask::Ptr<Brask::Config>> notice{
        Brask::Ptr<Brask::Config>(self.Envelope("BRASK_DisconnectByOtherClientMsg", "BRASK_DisconnectByOtherClientMsg",
                                                nullptr).get())};
    std::string frame;
    bool encoded = EncodeConfigFrame(options.protocol, self.AckIdFor(user), notice, frame);
    for (auto& connection : connections) {
        // If the notice cannot be encoded, the older connections are still ended, just without it.
        if (encoded)
            connection->outbox.push_back(frame);
        connection->closeAfterOutbox = true;
        connection->wake();
    }
    connections.clear();
    Log("a new game connection of " + user.name + " replaces the older ones");
}

// ---- Server -------------------------------------------------------------------

void Log(const std::string& line)
{
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    int millis = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::fprintf(stderr, "%02d:%02d:%02d.%03d testserver: %s\n", local.tm_hour, local.tm_min, local.tm_sec, millis,
                 line.c_str());
}

// Registers the users' part of the state here, so that it is in place before Run() loads the
// folder.
Server::Server(Options options) : impl(std::make_unique<Impl>(*this, std::move(options))) { impl->keepUsers(); }
Server::~Server() = default;

// Loads the state before listening, so tokens from an earlier run are known to the first client.
// Blocks until the server has stopped; returns 1 if it could not load or start, else 0.
int Server::Run()
{
    std::string error;
    if (!impl->options.stateFolder.empty() && !impl->state.Load(impl->options.stateFolder, error)) {
        Log(error);
        return 1;
    }
    if (!impl->start())
        return 1;
    impl->io.run();
    // Catches changes made since the last posted save, or whose save never ran.
    impl->state.Save();
    if (!impl->options.readyFile.empty())
        std::remove(impl->options.readyFile.c_str());
    Log("stopped");
    return 0;
}

void Server::Stop()
{
    // Posted, so that stop() runs on the server's thread even when another thread calls this.
    asio::post(impl->io, [this] { impl->stop(); });
}

void Server::OnMessage(const std::string& messageIdOrQuery, MessageHandler handler)
{
    // Replaces an earlier handler of the same name, including a chain built by AlsoOnMessage.
    impl->messageHandlers[messageIdOrQuery] = std::move(handler);
}
void Server::AlsoOnMessage(const std::string& messageIdOrQuery, MessageHandler handler)
{
    // Copied before the entry is overwritten. The lookup creates an empty handler if there was
    // none, hence the test before the call.
    MessageHandler before = impl->messageHandlers[messageIdOrQuery];
    impl->messageHandlers[messageIdOrQuery] = [before, handler](User& user, Brask::ConfigMapping& message) {
        if (before)
            before(user, message);
        handler(user, message);
    };
}
void Server::OnEvents(EventsHandler handler) { impl->eventHandlers.push_back(std::move(handler)); }
void Server::OnConnected(ConnectHandler handler) { impl->connectHandlers.push_back(std::move(handler)); }
void Server::OnDisconnected(ConnectHandler handler) { impl->disconnectHandlers.push_back(std::move(handler)); }
void Server::OnControl(const std::string& command, ControlHandler handler) { impl->controls[command] = std::move(handler); }
void Server::KeepState(const std::string& part, StateSaver save, StateLoader load)
{
    impl->state.Keep(part, std::move(save), std::move(load));
}
void Server::OnRoute(const std::string& path, RouteHandler handler) { impl->routes[path] = std::move(handler); }
void Server::OnEveryMessage(MessageHandler handler) { impl->messageTaps.push_back(std::move(handler)); }

User* Server::FindUser(const std::string& name)
{
    auto it = impl->users.find(name);
    return it == impl->users.end() ? nullptr : &it->second;
}

// Creates the user at the first mention. The reference stays good while others are added.
User& Server::GetUser(const std::string& name)
{
    User& user = impl->users[name];
    user.name = name;
    return user;
}

void Server::ForEachUser(const std::function<void(User&)>& visit)
{
    for (auto& [name, user] : impl->users)
        visit(user);
}

// Returns the token's text, of which only the digest is kept here; it cannot be asked for again.
// 32 random bytes make 44 characters. Empty if no bytes are asked for or the random generator
// fails.
std::string Server::IssueToken(User& user, size_t randomBytes)
{
    std::vector<unsigned char> bytes(randomBytes);
    if (randomBytes == 0 || RAND_bytes(bytes.data(), int(bytes.size())) != 1)
        return {};
    std::string token = base64Url(bytes.data(), bytes.size());
    impl->tokens[TokenDigest(token)] = user.name;
    return token;
}

// Only queues the tree; it is encoded when the flush runs, so a change made to it after this call
// still shows in the message.
void Server::Send(User& user, Brask::Ptr<Brask::Config> tree)
{
    impl->pending[user.name].push_back(Outgoing{Outgoing::CONFIG, std::move(tree), {}, {}});
    impl->postFlush();
}

void Server::SendTyped(User& user, const std::string& type, Brask::Ptr<Brask::Config> data)
{
    Send(user, Envelope(type, type, std::move(data)));
}

void Server::SendQuery(User& user, const std::string& query, Brask::Ptr<Brask::Config> data)
{
    // This messageID counts as no type in typeOfMessage, so such a message is told by its query
    // alone.
    Send(user, Envelope(query, "BRASK_NetMessageConfig", std::move(data)));
}

void Server::SendEvent(User& user, EventMessage message)
{
    impl->pending[user.name].push_back(Outgoing{Outgoing::EVENT, {}, std::move(message), {}});
    impl->postFlush();
}

// The bytes go out exactly as given, without an acknowledgement added, but keep their place among
// the user's other messages.
void Server::SendRawFrame(User& user, std::string frame)
{
    impl->pending[user.name].push_back(Outgoing{Outgoing::RAW, {}, {}, std::move(frame)});
    impl->postFlush();
}

// Goes straight to the outboxes, so it overtakes messages from Send() that still wait for the
// flush. Outside the handling of a frame, it reaches all the user's connections.
void Server::SendToOtherConnections(User& user, Brask::Ptr<Brask::Config> tree)
{
    std::string frame;
    if (!EncodeConfigFrame(impl->options.protocol, AckIdFor(user), {tree}, frame)) {
        Log("a message for " + user.name + "'s other connections cannot be written: left out");
        return;
    }
    for (auto& connection : impl->live[user.name]) {
        if (connection.get() == impl->taking)
            continue;
        connection->outbox.push_back(frame);
        connection->wake();
    }
}

// Reaches nobody unless a frame of one of this user's live connections is being handled. It, too,
// goes ahead of messages waiting for the flush.
void Server::SendToThisConnection(User& user, Brask::Ptr<Brask::Config> tree)
{
    std::string frame;
    if (!EncodeConfigFrame(impl->options.protocol, AckIdFor(user), {tree}, frame))
        return;
    for (auto& connection : impl->live[user.name]) {
        if (connection.get() != impl->taking)
            continue;
        connection->outbox.push_back(frame);
        connection->wake();
    }
}

// What is still in the outboxes is lost. cut() leaves the set alone, and the readers remove their
// connections later, so the loop is not disturbed.
void Server::DropConnections(User& user)
{
    for (auto& connection : impl->live[user.name])
        connection->cut();
}

void Server::EndConnections(User& user)
{
    // Creates an empty entry if there is none: postFlush() posts nothing while `pending` is empty,
    // and the flush visits only the users in it.
    impl->pending[user.name];
    impl->ending.insert(user.name);
    impl->postFlush();
}

void Server::AcceptToken(User& user, std::string token)
{
    impl->tokens[TokenDigest(token)] = user.name;
}

// Treats the message as if it had come from the client, but without an id, so it is never taken
// for a repeat. The result says whether a handler was registered, not what it did, and is worked
// out first because a handler may register others.
bool Server::Dispatch(User& user, Brask::ConfigMapping& message)
{
    std::string type = typeOfMessage(message);
    std::string query = message.GetValueAsString("query", "").c_str();
    bool handled = (!type.empty() && impl->messageHandlers.count(type)) ||
                   (!query.empty() && impl->messageHandlers.count(query));
    impl->takeConfig(user, message);
    return handled;
}

int Server::Protocol() const { return impl->options.protocol; }

uint16_t Server::Port() const { return impl->port; }

// With held acknowledgements the client is told the same old id again and again, whatever has been
// taken since.
uint16_t Server::AckIdFor(const User& user) const
{
    return user.faults.holdAcks ? user.faults.heldAckId : user.lastReceivedId;
}

Brask::Ptr<Brask::ConfigMapping> Server::Envelope(const std::string& query, const std::string& messageId,
                                                  Brask::Ptr<Brask::Config> data)
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("message_number", 0);
    tree->Set("query", query.c_str());
    tree->Set("messageID", messageId.c_str());
    // A null `data` becomes an empty map, so the field is present in every envelope.
    tree->Add("data", data ? data.get() : new Brask::ConfigMapping());
    long long now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    tree->Set("timestamp", std::to_string(now).c_str());
    return tree;
}

} // namespace TestServer
