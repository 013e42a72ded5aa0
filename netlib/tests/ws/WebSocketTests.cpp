// WebSocket clients against loopback servers started by each test.
#include "../support/ClientHelpers.h"
#include "../support/WsTestServer.h"

#include "Runtime.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace netlibtest;

namespace {

// Exercises the WebSocket client through its C interface, with server scripts that behave well,
// break the protocol or vanish. Each test connects to a path that names a script, polls events
// with take and next, and compares them with what the script noted. Script and test run on
// different threads, so the tests wait for notes, events or log lines to put things in order. The
// log belongs to the whole process and is emptied before each fixture test.
struct Event {
    int type = -1;
    std::string data;
    bool nullData = true;
    bool terminated = false; // a NUL follows the payload
};

// Copies the event and then frees it, so the result stays valid on its own. The event must not be
// null, which rules out polling a null client through here.
Event take(WsEvent* e)
{
    Event out;
    out.type = e->type;
    out.nullData = e->data == nullptr;
    if (e->data) {
        out.data.assign(e->data, e->length);
        // Reads one byte past the payload: the library is expected to end it with a NUL that the
        // length leaves out.
        out.terminated = e->data[e->length] == '\0';
    }
    websocket_free_event(e);
    return out;
}

// Polls until an event other than type 0 arrives (or the limit passes).
Event next(WsClient* c, int ms = 5000)
{
    // The limit counts polls with a pause of 1 ms, so the real wait is at least that long and
    // usually longer.
    for (int i = 0; i < ms; ++i) {
        Event e = take(websocket_poll(c));
        if (e.type != WS_EVENT_NONE)
            return e;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Running out of time looks like an empty poll, so a test that expects an event fails on its
    // type instead of hanging.
    Event none;
    none.type = WS_EVENT_NONE;
    return none;
}

// Every event until the client has ended, types only.
std::vector<int> restOfTypes(WsClient* c, int ms = 500)
{
    std::vector<int> types;
    // Runs through all its rounds even after a CLOSED event, so anything that wrongly follows the
    // end is caught. The full time is spent on each call.
    for (int i = 0; i < ms; ++i) {
        Event e = take(websocket_poll(c));
        if (e.type != WS_EVENT_NONE)
            types.push_back(e.type);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return types;
}

bool logHas(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Keeps the connection open until the client ends it, noting each message with its kind. The final
// note tells an end with a close frame from a bare loss of the connection, which is what the
// closing tests compare.
void holdScript(WsPeer& p, WsTestServer& s)
{
    std::string data;
    bool text;
    while (p.read(data, text))
        s.note(std::string(text ? "text " : "binary ") + data);
    s.note(p.closedByPeer ? "closed by client" : "ended without close");
}

// Sends one binary message of 'size' bytes in frames of 'frame' bytes. For /big that is 16777217
// bytes in frames of 4096: 4096 full ones, then one of a single byte, which is marked last because
// sent + n equals the size.
void writeInFrames(WsPeer& p, WsTestServer& s, size_t size, size_t frame)
{
    std::string chunk(frame, 'b');
    for (size_t sent = 0; sent < size; sent += frame) {
        size_t n = std::min(frame, size - sent);
        p.writeFragment(n == frame ? chunk : chunk.substr(0, n), false, sent + n == size);
    }
    // Reading on afterwards is what picks up the client's close frame and its code.
    holdScript(p, s);
    if (p.closedByPeer)
        s.note("close code " + std::to_string(p.closeCode));
}

// The pause lets the client deal with the bytes before the stream ends, so the two are less likely
// to arrive together.
void rawThenEnd(WsPeer& p, const std::string& bytes)
{
    p.conn->writeRaw(bytes);
    p.conn->sleepMs(50);
    p.conn->socket.shutdown(tcp::socket::shutdown_both);
}

std::map<std::string, WsTestServer::Script> scripts()
{
    return {
        {"/hold", holdScript},
        {"/echo",
         [](WsPeer& p, WsTestServer&) {
             std::string data;
             bool text;
             while (p.read(data, text))
                 p.write(data, text);
         }},
        {"/greet",
         [](WsPeer& p, WsTestServer& s) {
             p.write("abc", true);
             // The length is given because the payload holds NUL bytes, which would cut a plain C
             // string short.
             p.write(std::string("\x01\x00\x02\x00\x03", 5), false);
             holdScript(p, s);
         }},
        {"/ping",
         [](WsPeer& p, WsTestServer& s) {
             p.ping("x");
             // The pong is noted from inside a read, so the script has to go on reading after its
             // ping.
             holdScript(p, s);
         }},
        // Messages in frames of 4 KiB: one of 200 KiB, one above the 16 MiB cap.
        {"/large", [](WsPeer& p, WsTestServer& s) { writeInFrames(p, s, 200 * 1024, 4096); }},
        {"/big", [](WsPeer& p, WsTestServer& s) { writeInFrames(p, s, 16 * 1024 * 1024 + 1, 4096); }},
        {"/fragmented",
         [](WsPeer& p, WsTestServer& s) {
             p.writeFragment("hel", true, false);
             p.writeFragment("lo", true, true);
             holdScript(p, s);
         }},
        // A close frame, then the end of the stream.
        {"/close",
         [](WsPeer& p, WsTestServer&) {
             // 0x88 is a final frame with the close opcode and 0x00 an empty payload, so the frame
             // carries no close code. The explicit length keeps the zero byte.
             p.conn->writeRaw(std::string("\x88\x00", 2));
             p.conn->socket.shutdown(tcp::socket::shutdown_both);
         }},
        // A bare close frame, a text frame after it, and only later the end.
        {"/bareclose",
         [](WsPeer& p, WsTestServer& s) {
             p.conn->writeRaw(std::string("\x88\x00", 2));
             // Gives the client time to act on the close frame alone before the text frame
             // follows.
             p.conn->sleepMs(100);
             // The literal is split because a hex escape takes in every hex digit after it: the
             // 'a' would become part of \x03.
             p.conn->writeRaw("\x81\x03" "abc");
             p.conn->sleepMs(500);
             // Noted before the shutdown, so a client that has seen the stream end can count on
             // the note being there.
             s.note("ending");
             p.conn->socket.shutdown(tcp::socket::shutdown_both);
         }},
        // Frames written as they stand, then the end of the stream.
        {"/raw/utf8", [](WsPeer& p, WsTestServer&) { rawThenEnd(p, "\x81\x03" "a\xff" "b"); }},
        {"/raw/masked", [](WsPeer& p, WsTestServer&) { rawThenEnd(p, std::string("\x81\x81\x01\x02\x03\x04\x60", 7)); }},
        {"/raw/continuation", [](WsPeer& p, WsTestServer&) { rawThenEnd(p, "\x80\x01x"); }},
        {"/raw/reserved", [](WsPeer& p, WsTestServer&) { rawThenEnd(p, "\xC1\x01x"); }},
        {"/raw/cut", [](WsPeer& p, WsTestServer&) { rawThenEnd(p, "\x81\x05" "ab"); }},
        // The first frame comes late, with the caller not polling meanwhile.
        {"/late",
         [](WsPeer& p, WsTestServer& s) {
             // Longer than the 600 ms after which the stale-poll test counts a poll as old.
             p.conn->sleepMs(800);
             p.write("late", true);
             s.note("late sent");
             holdScript(p, s);
         }},
        {"/drop", [](WsPeer& p, WsTestServer&) { p.conn->socket.shutdown(tcp::socket::shutdown_both); }},
        {"/reset", [](WsPeer& p, WsTestServer&) { p.conn->reset(); }},
        // Reads nothing after the handshake: a close frame is never answered.
        {"/deaf",
         [](WsPeer& p, WsTestServer& s) {
             // Four seconds is far above the one second the test allows for closing, so a client
             // that waited for an answer would be noticed. Stopping the server cuts the sleep
             // short.
             p.conn->sleepMs(4000);
             s.note("deaf done");
         }},
    };
}

class WebSocket : public ::testing::Test {
protected:
    // Drops the lines left by earlier tests, which could otherwise satisfy a search in this one.
    void SetUp() override { drainLog(); }
    // Each test has its own server, so the notes start empty and can be counted.
    WsTestServer m_server{scripts()};
};

} // namespace

// Kept first: the first valid client of the process gets id 1.
TEST_F(WebSocket, ClientIdsCountFromOne)
{
    WsClient* a = websocket_connect(m_server.url("/hold").c_str());
    // The invalid client is made between the two valid ones: had it used up an id, the last one
    // would be WS3.
    WsClient* bad = websocket_connect("ws://bad host/");
    WsClient* b = websocket_connect(m_server.url("/hold").c_str());
    // Read directly after the connects, with no wait: the Created lines must be in the queue by
    // the time websocket_connect returns.
    auto lines = drainLog();
    EXPECT_TRUE(logHas(lines, "WS1 Created"));
    EXPECT_TRUE(logHas(lines, "WS2 Created")); // the invalid client took no id
    EXPECT_FALSE(logHas(lines, "WS3 Created"));
    for (WsClient* c : {a, bad, b})
        websocket_free(c);
    EXPECT_TRUE(logHas(drainLog(), "WS2 Dropped"));
}

TEST_F(WebSocket, InvalidUrlsGiveOneErrorEvent)
{
    // The bytes 0xff and 0xfe never occur in UTF-8. The second address has a space in its host,
    // and its query must not show up in the message.
    struct Case {
        const char* url;
        const char* prefix;
    } cases[] = {
        {"ws://\xff\xfe/", "URL is not valid UTF-8: "},
        {"ws://bad host/x?token=SECRET", "URL is not valid 'ws://bad host/x': "},
    };
    for (const auto& c : cases) {
        WsClient* client = websocket_connect(c.url);
        ASSERT_NE(client, nullptr);
        // The error is expected to be queued already when connect returns, so no waiting is
        // needed.
        EXPECT_EQ(websocket_poll_len(client), 1u);
        Event e = take(websocket_poll(client));
        EXPECT_EQ(e.type, WS_EVENT_ERROR);
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // test for the prefix.
        EXPECT_EQ(e.data.rfind(c.prefix, 0), 0u) << e.data;
        EXPECT_TRUE(e.terminated);
        EXPECT_EQ(e.data.find("SECRET"), std::string::npos);
        EXPECT_EQ(websocket_poll_len(client), 0u);
        EXPECT_EQ(take(websocket_poll(client)).type, WS_EVENT_NONE);
        // Emptied here so that the lines read below come from the four calls on the invalid
        // client.
        drainLog();
        websocket_send_text(client, "x");
        websocket_send_binary(client, "x", 1);
        websocket_flush(client);
        websocket_close(client);
        auto lines = drainLog();
        for (const char* fn : {"websocket_send_text", "websocket_send_binary", "websocket_flush", "websocket_close"})
            EXPECT_TRUE(logHas(lines, std::string("Ignoring ") + fn + " on invalid web socket")) << fn;
        websocket_free(client);
    }
}

TEST_F(WebSocket, NullHandlesAreRefused)
{
    websocket_send_text(nullptr, "x");
    websocket_send_binary(nullptr, "x", 1);
    websocket_flush(nullptr);
    websocket_close(nullptr);
    EXPECT_EQ(websocket_poll(nullptr), nullptr);
    EXPECT_EQ(websocket_poll_len(nullptr), 0u);
    websocket_free_event(nullptr);
    websocket_free(nullptr);
    WsClient* c = websocket_connect(m_server.url("/hold").c_str());
    // Null data with length 0 must be reported as null, not as empty: no other call here can give
    // that line.
    websocket_send_binary(c, nullptr, 0);
    websocket_send_binary(c, "x", 0);
    websocket_send_text(c, "");
    // 0xc3 opens a two-byte UTF-8 sequence and the second byte is absent, so the text is invalid.
    websocket_send_text(c, "\xc3");
    // Read once for all the calls above. They log about a dozen lines, well below the 64 the queue
    // keeps, so none has been pushed out.
    auto lines = drainLog();
    for (const char* text : {"Attempted to send Text through null WsClient", "Attempted to send Binary through null WsClient",
                             "Attempted to flush null WsClient", "Attempted to close null WsClient",
                             "Attempted to poll null WsClient", "Attempted to poll length of null WsClient",
                             "Attempted to free null WsEvent", "Attempted to free null WsClient",
                             "Attempted to send null Binary", "Attempted to send zero-sized Binary",
                             " Attempted to send zero-sized Text", " Attempted to send invalid UTF-8 Text: "})
        EXPECT_TRUE(logHas(lines, text)) << text;
    websocket_free(c);
}

TEST_F(WebSocket, OpensAndReceivesTextAndBinary)
{
    WsClient* c = websocket_connect(m_server.url("/greet").c_str());
    Event opened = next(c);
    EXPECT_EQ(opened.type, WS_EVENT_OPENED);
    EXPECT_TRUE(opened.nullData);
    Event text = next(c);
    EXPECT_EQ(text.type, WS_EVENT_MESSAGE);
    EXPECT_EQ(text.data, "abc");
    EXPECT_TRUE(text.terminated);
    Event binary = next(c);
    EXPECT_EQ(binary.type, WS_EVENT_MESSAGE);
    // Built with its length, so the bytes after the first NUL are compared too.
    EXPECT_EQ(binary.data, std::string("\x01\x00\x02\x00\x03", 5));
    websocket_free(c);
}

TEST_F(WebSocket, FramesWaitForAFlushAndKeepTheirOrder)
{
    WsClient* c = websocket_connect(m_server.url("/hold?token=abc").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    // Waiting for the target note first makes the count below exact: the server has noted one
    // thing, and a second note would mean a frame was sent early.
    EXPECT_TRUE(m_server.waitForNote("target /hold?token=abc"));
    websocket_send_text(c, "one");
    websocket_send_binary(c, "t\0o", 3);
    // Absence cannot be waited for, so the test gives an early frame 150 ms to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(m_server.notes().size(), 1u); // only the target: nothing sent yet
    websocket_flush(c);
    // The note is ten characters: "binary " has seven and the payload three, one of them a NUL.
    // Its arrival means that the text sent before it has been noted as well.
    ASSERT_TRUE(m_server.waitForNote(std::string("binary t\0o", 10)));
    auto notes = m_server.notes();
    EXPECT_EQ(notes[1], "text one");
    websocket_close(c);
    EXPECT_TRUE(m_server.waitForNote("closed by client"));
    EXPECT_EQ(next(c).type, WS_EVENT_CLOSED);
    websocket_free(c);
}

TEST_F(WebSocket, EchoRoundTrips)
{
    WsClient* c = websocket_connect(m_server.url("/echo").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    // 65536 is one more than a 16-bit length can hold, so that frame needs the protocol's 64-bit
    // length form. The last payload is one character of two bytes.
    const std::string payloads[] = {"hello", std::string(65536, 'z'), "\xc3\xa4"};
    for (const auto& p : payloads)
        websocket_send_text(c, p.c_str());
    // One flush covers the three messages, and the echoes must come back in the order of sending.
    websocket_flush(c);
    for (const auto& p : payloads) {
        Event e = next(c);
        EXPECT_EQ(e.type, WS_EVENT_MESSAGE);
        EXPECT_EQ(e.data, p);
    }
    websocket_free(c);
}

TEST_F(WebSocket, PingIsAnsweredWithoutAnEvent)
{
    WsClient* c = websocket_connect(m_server.url("/ping").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    // Once the pong is noted the client has handled the ping, so the silence checked next is not
    // just a ping still on its way.
    EXPECT_TRUE(m_server.waitForNote("pong x"));
    EXPECT_TRUE(restOfTypes(c, 100).empty());
    websocket_free(c);
}

TEST_F(WebSocket, FragmentedMessagesAreReassembled)
{
    WsClient* c = websocket_connect(m_server.url("/fragmented").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    // The server sent "hel" and "lo" as two frames; one event must hold both.
    Event e = next(c);
    EXPECT_EQ(e.type, WS_EVENT_MESSAGE);
    EXPECT_EQ(e.data, "hello");
    websocket_free(c);
}

TEST_F(WebSocket, FramesAreReadAsTheServerWroteThem)
{
    // Only the first case is tolerated: its invalid byte 0xff arrives as the three-byte
    // replacement character EF BF BD. The others break framing rules: a masked server frame, a
    // continuation with nothing to continue, a reserved bit (0xC1 is 0x81 plus 0x40), and a frame
    // that announces 5 bytes but brings 2.
    struct Case {
        const char* path;
        std::vector<int> types;
        const char* data; // of the message, or a part of the error
    } cases[] = {
        {"/raw/utf8", {WS_EVENT_MESSAGE, WS_EVENT_CLOSED}, "a\xEF\xBF\xBD" "b"},
        {"/raw/masked", {WS_EVENT_ERROR, WS_EVENT_CLOSED}, "Connection read error|Caused by:|"},
        {"/raw/continuation", {WS_EVENT_ERROR, WS_EVENT_CLOSED}, "Connection read error|Caused by:|"},
        {"/raw/reserved", {WS_EVENT_ERROR, WS_EVENT_CLOSED}, "Connection read error|Caused by:|"},
        {"/raw/cut", {WS_EVENT_ERROR, WS_EVENT_CLOSED}, "Connection read error|Caused by:|"},
    };
    for (const auto& c : cases) {
        WsClient* client = websocket_connect(m_server.url(c.path).c_str());
        ASSERT_EQ(next(client).type, WS_EVENT_OPENED) << c.path;
        std::vector<int> types;
        std::string data;
        // Stops at CLOSED or after three events, one more than any case expects, so a surplus
        // event makes the comparison fail and not the loop run on.
        for (int i = 0; i < 3 && (types.empty() || types.back() != WS_EVENT_CLOSED); ++i) {
            Event e = next(client, 3000);
            if (e.type == WS_EVENT_NONE)
                break;
            types.push_back(e.type);
            // Keeps the payload of the message or error; CLOSED must not overwrite it.
            if (e.type != WS_EVENT_CLOSED)
                data = e.data;
        }
        EXPECT_EQ(types, c.types) << c.path;
        EXPECT_NE(data.find(c.data), std::string::npos) << c.path << ": " << data;
        websocket_free(client);
    }
}

TEST_F(WebSocket, WholeMessagesUpTo16MiBArriveAndLargerOnesEndTheConnection)
{
    WsClient* c = websocket_connect(m_server.url("/large").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    Event e = next(c);
    EXPECT_EQ(e.type, WS_EVENT_MESSAGE);
    // 200 KiB come in 50 frames of 4096 bytes and must be delivered as one message.
    EXPECT_EQ(e.data, std::string(200 * 1024, 'b'));
    websocket_free(c);

    c = websocket_connect(m_server.url("/big").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    // Nothing is taken out beforehand, so a partial message handed over before the limit was hit
    // would appear in this list.
    std::vector<int> types = restOfTypes(c, 3000);
    EXPECT_EQ(types, (std::vector<int>{WS_EVENT_ERROR, WS_EVENT_CLOSED})) << "nothing delivered";
    // 1009 is the protocol's code for a message that is too big. The server notes it after its
    // last frame, once it has read the client's close frame.
    EXPECT_TRUE(m_server.waitForNote("close code 1009"));
    websocket_free(c);
}

TEST_F(WebSocket, EndingsGiveTheirEvents)
{
    // An orderly end of the stream gives CLOSED alone, with or without a close frame before it. A
    // reset or an oversized message gives an error first.
    struct Case {
        const char* path;
        std::vector<int> types;
        const char* errorPart;
    } cases[] = {
        {"/big", {WS_EVENT_ERROR, WS_EVENT_CLOSED}, " closing connection on error: Connection read error|Caused by:|"},
        {"/close", {WS_EVENT_CLOSED}, nullptr},
        {"/drop", {WS_EVENT_CLOSED}, nullptr},
        {"/reset", {WS_EVENT_ERROR, WS_EVENT_CLOSED}, " closing connection on error: Connection read error|Caused by:|"},
    };
    for (const auto& c : cases) {
        WsClient* client = websocket_connect(m_server.url(c.path).c_str());
        ASSERT_EQ(next(client).type, WS_EVENT_OPENED) << c.path;
        std::vector<int> types;
        std::string error;
        for (int i = 0; i < 5 && (types.empty() || types.back() != WS_EVENT_CLOSED); ++i) {
            Event e = next(client, 3000);
            if (e.type == WS_EVENT_NONE)
                break;
            types.push_back(e.type);
            if (e.type == WS_EVENT_ERROR)
                error = e.data;
        }
        EXPECT_EQ(types, c.types) << c.path;
        if (c.errorPart) {
            // The error text opens with the client's name in the log ("WS" and its id), and its
            // causes are joined by '|' so that it stays on one line.
            EXPECT_EQ(error.rfind("WS", 0), 0u);
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos);
        }
        // Clears the connection's own lines, so the two searched for below stem from the poll and
        // the send after the end.
        drainLog();
        EXPECT_EQ(take(websocket_poll(client)).type, WS_EVENT_NONE);
        websocket_send_text(client, "late");
        auto lines = drainLog();
        EXPECT_TRUE(logHas(lines, " Polling disconnected websocket")) << c.path;
        EXPECT_TRUE(logHas(lines, " Failed to enqueue Text message, websocket probably already closed")) << c.path;
        websocket_free(client);
    }
}

TEST_F(WebSocket, FailedHandshakesGiveOneErrorAndNoClosed)
{
    // Each case fails at a different stage: a refused upgrade, a wrong accept value, a port nobody
    // listens on, a name that cannot resolve (.invalid is reserved for that), and an address
    // without a scheme. The marker in brackets gives the kind of failure, and the address after it
    // must come without its query.
    struct Case {
        std::string url;
        std::string marker;
    } cases[] = {
        {m_server.url("/forbidden?token=SECRET"), "[[[HTTP:403]]] '" + m_server.url("/forbidden") + "': "},
        {m_server.url("/badaccept?token=SECRET"), "[[[UnknownError]]] '" + m_server.url("/badaccept") + "': "},
        {"ws://127.0.0.1:" + std::to_string(closedPort()) + "/x?token=SECRET", "[[[ServerError]]] 'ws://127.0.0.1:"},
        {"ws://nowhere.invalid/x?token=SECRET", "[[[UnknownError]]] 'ws://nowhere.invalid/x': "},
        {"/only/a/path", "[[[UnknownError]]] '/only/a/path': "},
    };
    for (const auto& c : cases) {
        WsClient* client = websocket_connect(c.url.c_str());
        Event e = next(client);
        EXPECT_EQ(e.type, WS_EVENT_ERROR) << c.url;
        EXPECT_NE(e.data.find(c.marker), std::string::npos) << e.data;
        EXPECT_EQ(e.data.find("SECRET"), std::string::npos) << e.data;
        // A connection that was never opened must not report CLOSED; 100 further polls look for
        // one.
        EXPECT_TRUE(restOfTypes(client, 100).empty()) << c.url;
        websocket_free(client);
    }
    // Covers the lines of all five cases: the query has to stay out of the log as well as out of
    // the events.
    for (const auto& line : drainLog())
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(WebSocket, CloseRightAfterConnect)
{
    WsClient* c = websocket_connect(m_server.url("/hold").c_str());
    // Called without waiting for the handshake. The close must be kept and not lost: the client
    // still reports OPENED, then CLOSED, and the server receives a real close frame.
    websocket_close(c);
    EXPECT_EQ(next(c).type, WS_EVENT_OPENED);
    EXPECT_EQ(next(c).type, WS_EVENT_CLOSED);
    EXPECT_TRUE(m_server.waitForNote("closed by client"));
    websocket_free(c);
}

TEST_F(WebSocket, ABareCloseFrameFromTheServerEndsNothing)
{
    WsClient* c = websocket_connect(m_server.url("/bareclose").c_str());
    std::vector<Event> events;
    // Takes up to four events where three are expected, so an extra error before CLOSED would
    // break the count.
    for (int i = 0; i < 4 && (events.empty() || events.back().type != WS_EVENT_CLOSED); ++i) {
        Event e = next(c, 3000);
        if (e.type == WS_EVENT_NONE)
            break;
        events.push_back(e);
    }
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, WS_EVENT_OPENED);
    EXPECT_EQ(events[1].type, WS_EVENT_MESSAGE);
    EXPECT_EQ(events[1].data, "abc") << "the text after the close frame arrives";
    EXPECT_EQ(events[2].type, WS_EVENT_CLOSED) << "no error: the server ended its stream";
    auto notes = m_server.notes();
    // The script notes "ending" 500 ms after its text frame. Had the client closed on the close
    // frame, CLOSED would have come well before that note.
    EXPECT_NE(std::find(notes.begin(), notes.end(), "ending"), notes.end())
        << "the end came with the stream, not with the close frame";
    EXPECT_TRUE(logHas(drainLog(), " closing connection: network closed"));
    websocket_free(c);
}

TEST_F(WebSocket, CloseEndsTheConnectionWithoutWaitingForAnAnswer)
{
    WsClient* c = websocket_connect(m_server.url("/deaf").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    drainLog();
    // Started before the close, so the time covers the call itself as well as the wait for CLOSED.
    auto start = std::chrono::steady_clock::now();
    websocket_close(c);
    std::vector<int> types;
    for (int i = 0; i < 3 && (types.empty() || types.back() != WS_EVENT_CLOSED); ++i) {
        Event e = next(c, 2000);
        if (e.type == WS_EVENT_NONE)
            break;
        types.push_back(e.type);
    }
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(types, std::vector<int>{WS_EVENT_CLOSED}); // the caller asked for the end: no error
    EXPECT_LT(took, std::chrono::milliseconds(1000)) << "the server's close answer is not awaited";
    EXPECT_FALSE(m_server.waitForNote("deaf done", 0));
    websocket_free(c);
}

TEST_F(WebSocket, StalePollsAreReportedOncePerStamp)
{
    // The connection checks the poll stamp after it has handled a command, on
    // its own thread: the server may see a frame before that check has run.
    // So the test never reads the log at once; it waits for a line that can
    // only come after the checks it counts.
    auto saved = httpclient::netTimeouts();
    auto shorter = saved;
    shorter.stalePoll = std::chrono::milliseconds(600);
    // Set before connecting, so that the new connection runs with the short limit from the start.
    // The setting outlives the client, so the old values are put back at the end.
    httpclient::setNetTimeouts(shorter);
    // Above the limit of 600 ms, so after this pause a stamp is stale.
    const auto stale = std::chrono::milliseconds(800);
    WsClient* c = websocket_connect(m_server.url("/late").c_str());
    std::vector<std::string> lines;
    // The message counts whole seconds, so the 600 ms limit appears as 0.
    auto isWarning = [](const std::string& l) { return l.find(" No poll for at least 0 seconds!") != std::string::npos; };
    // Reading the log removes its lines, so they are gathered in 'lines' and the condition is
    // tested on everything gathered so far. The final count depends on that: it must cover the
    // whole test.
    auto waitForLine = [&](auto&& wanted) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            for (auto& l : drainLog())
                lines.push_back(std::move(l));
            if (std::any_of(lines.begin(), lines.end(), wanted))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    };
    // Returns once the server has the text, which puts the commands in order. It does not show
    // that the connection has made its stamp check yet.
    auto send = [&](const char* text) {
        websocket_send_text(c, text);
        websocket_flush(c);
        ASSERT_TRUE(m_server.waitForNote(std::string("text ") + text));
    };
    // The stamp current at the open counts as seen: the server's first
    // frame, long after it with no poll between, reports nothing.
    ASSERT_TRUE(m_server.waitForNote("late sent"));
    // The server has sent the frame, but the client may still be reading it; the first poll must
    // come after that, or it would set a newer stamp.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    ASSERT_EQ(next(c).data, "late");
    // A new stamp left unchecked until it is stale: the next command reports
    // it once, the one after does not.
    take(websocket_poll(c));
    std::this_thread::sleep_for(stale);
    send("one");
    ASSERT_TRUE(waitForLine(isWarning));
    std::this_thread::sleep_for(stale);
    // The stamp is stale here too, but it has been reported once, so this command must add no
    // second warning.
    send("two");
    // A poll seen in time is never reported, however long the caller then waits.
    take(websocket_poll(c));
    // Sent straight after the poll, so the check finds the stamp fresh and marks it as seen;
    // "four" meets the same stamp later and stays silent.
    send("three");
    std::this_thread::sleep_for(stale);
    send("four");
    // Freeing the client ends the command loop with its own warning, written
    // after every check above: only then is the count final.
    websocket_free(c);
    ASSERT_TRUE(waitForLine([](const std::string& l) { return l.find("closing connection: from_caller closed") != std::string::npos; }));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), isWarning), 1);
    httpclient::setNetTimeouts(saved);
}

TEST_F(WebSocket, FreeingAnOpenClientDropsTheConnection)
{
    WsClient* c = websocket_connect(m_server.url("/hold").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    websocket_send_text(c, "unflushed");
    // Freed without a close: the server must see the connection end with no close frame, and the
    // text that was never flushed must not reach it.
    websocket_free(c);
    EXPECT_TRUE(m_server.waitForNote("ended without close"));
    auto notes = m_server.notes();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "text unflushed"), 0);
    // The server can notice the end before the client's thread has written its last log line.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(logHas(drainLog(), " closing connection: from_caller closed"));
}

TEST(SecureWebSocket, VerifiedServerEchoes)
{
    TestAuthority ca;
    ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    // The server gets a copy of the full script map, so the same "/echo" runs over TLS.
    WsTestServer server(scripts(), &cert);
    WsClient* c = websocket_connect(server.url("/echo").c_str());
    ASSERT_EQ(next(c).type, WS_EVENT_OPENED);
    websocket_send_text(c, "over tls");
    websocket_flush(c);
    EXPECT_EQ(next(c).data, "over tls");
    websocket_free(c);

    // This authority has the same name as the first but its own key, and it is not given to the
    // library. Its certificate matches the address, so the missing trust is what must make the
    // connection fail.
    TestAuthority stranger;
    KeyAndCert bad = stranger.issue("IP:127.0.0.1");
    WsTestServer other(scripts(), &bad);
    c = websocket_connect(other.url("/echo").c_str());
    Event e = next(c);
    EXPECT_EQ(e.type, WS_EVENT_ERROR);
    // The error must say that the certificate was the reason, not just that connecting failed.
    EXPECT_NE(e.data.find("certificate"), std::string::npos) << e.data;
    websocket_free(c);
    qorhttp_set_extra_root_certificates(nullptr);
}
