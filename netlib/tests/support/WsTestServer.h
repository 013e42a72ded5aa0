// WebSocket peers on a loopback server: the path of the opening request
// chooses a script ("/forbidden" answers 403 instead of upgrading,
// "/badaccept" upgrades with an accept value that does not match the key).
#pragma once

#include "LoopbackServer.h"

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace netlibtest {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;

// What a script can do with its peer, whatever the stream below.
class WsPeer {
public:
    virtual ~WsPeer() = default;
    // False on a read error or close; 'closedByPeer' tells the close frame apart.
    virtual bool read(std::string& data, bool& text) = 0;
    virtual void write(const std::string& data, bool text) = 0;
    // Sends one frame of a message; 'last' marks the one that completes it.
    virtual void writeFragment(const std::string& data, bool text, bool last) = 0;
    virtual void ping(const std::string& payload) = 0;
    virtual void close() = 0;
    TestConnection* conn = nullptr;
    bool closedByPeer = false;
    // Set by a failed read; 0 when the peer sent no close frame.
    int closeCode = 0; // of the peer's close frame
    std::string lastError;
};

class WsTestServer {
public:
    using Script = std::function<void(WsPeer&, WsTestServer&)>;

    WsTestServer(std::map<std::string, Script> scripts, const KeyAndCert* tls = nullptr)
        : m_scripts(std::move(scripts)), m_tls(tls != nullptr), m_server([this](TestConnection& c) { serve(c); }, tls)
    {
    }

    std::string url(const std::string& path) const { return m_server.url(m_tls ? "wss" : "ws", path); }
    LoopbackServer& server() { return m_server; }

    // Things the scripts note for the test to check.
    void note(const std::string& s)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notes.push_back(s);
    }
    std::vector<std::string> notes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notes;
    }
    // Looks for a note equal to the whole text, about every 5 ms: the default of 3000 gives 600
    // looks. Notes are not removed, so one made before the call counts too.
    bool waitForNote(const std::string& s, int ms = 3000)
    {
        for (int i = 0; i < ms / 5; ++i) {
            auto n = notes();
            if (std::find(n.begin(), n.end(), s) != n.end())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    // One implementation for both transports: Next is the TCP socket or the TLS stream over it. It
    // is held by reference, so the connection must outlive the peer.
    template <class Next> class Peer : public WsPeer {
    public:
        explicit Peer(Next& next) : ws(next) {}
        bool read(std::string& data, bool& text) override
        {
            beast::flat_buffer buf;
            boost::system::error_code ec;
            // Blocks until a whole message is in, joining its fragments. Pings and close frames
            // that arrive meanwhile are handled inside this call, which is also when the control
            // callback runs.
            ws.read(buf, ec);
            if (ec) {
                // A client that drops the connection right after its close
                // frame makes the answer's teardown fail: the frame still came.
                closedByPeer = ec == websocket::error::closed || sawClose;
                closeCode = closedByPeer ? int(ws.reason().code) : 0;
                lastError = ec.message();
                return false;
            }
            data = beast::buffers_to_string(buf.data());
            text = ws.got_text();
            return true;
        }
        void write(const std::string& data, bool text) override
        {
            boost::system::error_code ec;
            ws.text(text);
            ws.write(boost::asio::buffer(data), ec);
        }
        void writeFragment(const std::string& data, bool text, bool last) override
        {
            boost::system::error_code ec;
            // The kind counts for the first frame of a message; the later ones go out as
            // continuation frames.
            ws.text(text);
            ws.write_some(last, boost::asio::buffer(data), ec);
        }
        void ping(const std::string& payload) override
        {
            boost::system::error_code ec;
            // The payload passes through a C string, so it ends at the first NUL; the protocol
            // allows 125 bytes.
            ws.ping(websocket::ping_data(payload.c_str()), ec);
        }
        void close() override
        {
            boost::system::error_code ec;
            ws.close(websocket::close_code::normal, ec);
        }
        websocket::stream<Next&> ws;
        bool sawClose = false;
    };

    template <class Next> void run(Next& next, TestConnection& conn)
    {
        beast::flat_buffer buffer;
        http::request<http::string_body> req;
        boost::system::error_code ec;
        // The opening request is read here and not by the WebSocket stream, because its path
        // decides what happens next. The parsed request is handed to accept further down.
        http::read(next, buffer, req, ec);
        if (ec)
            return;
        std::string target(req.target());
        // Noted before any script runs, so on a server with one connection this is the first note.
        // The query is kept in it.
        note("target " + target);
        // Cuts the query off for the lookup: "/hold?token=abc" runs the script of "/hold". Without
        // a '?' the whole target is the path.
        std::string path = target.substr(0, target.find('?'));
        if (path == "/badaccept") {
            // A complete upgrade answer apart from its fixed accept value, so a client fails on it
            // just if it compares that value with its own key.
            http::response<http::empty_body> res{http::status::switching_protocols, 11};
            res.set(http::field::upgrade, "websocket");
            res.set(http::field::connection, "Upgrade");
            res.set(http::field::sec_websocket_accept, "bm90IHRoZSBrZXk=");
            http::write(next, res, ec);
            return;
        }
        if (path == "/forbidden") {
            http::response<http::string_body> res{http::status::forbidden, 11};
            res.body() = "no";
            res.prepare_payload();
            http::write(next, res, ec);
            return;
        }
        auto it = m_scripts.find(path);
        // A path without a script gets no answer: the connection simply closes.
        if (it == m_scripts.end())
            return;
        Peer<Next> peer(next);
        peer.conn = &conn;
        // Keeps each write in a single frame, so fragments on the wire come from writeFragment
        // alone.
        peer.ws.auto_fragment(false);
        // Messages to the server may have up to 1 MiB (1 << 20 = 1048576 bytes); a longer one
        // makes read fail.
        peer.ws.read_message_max(1 << 20);
        // Runs within a read, so a script that stops reading notes no pong and sees no close
        // frame. The captured peer is a local of this call and outlives the script.
        peer.ws.control_callback([this, &peer](websocket::frame_type kind, beast::string_view payload) {
            if (kind == websocket::frame_type::pong)
                note("pong " + std::string(payload));
            if (kind == websocket::frame_type::close)
                peer.sawClose = true;
        });
        // Checks the stored request and sends the upgrade answer; the script starts after it has
        // succeeded.
        peer.ws.accept(req, ec);
        if (ec)
            return;
        it->second(peer, *this);
    }

    void serve(TestConnection& conn)
    {
        if (conn.tls)
            run(*conn.tls, conn);
        else
            run(conn.socket, conn);
    }

    std::map<std::string, Script> m_scripts;
    bool m_tls;
    std::mutex m_mutex;
    std::vector<std::string> m_notes;
    LoopbackServer m_server; // last: its threads use the members above
};

} // namespace netlibtest
