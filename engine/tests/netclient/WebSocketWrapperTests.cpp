// The WebSocket handle: its log lines (never with the token-bearing query),
// the poll-gap rule, and empty and moved handles.
#include "NetTestSupport.h"

#include "BraskWebSocket.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Brask;
using namespace NetTest;

namespace {

// Nothing listens on port 1 of loopback: the connection is refused.
const char* const kRefusedUrl = "ws://127.0.0.1:1/game?token=c2VjcmV0LXRva2Vu";

int NextEventType(WebSocket& socket, int ms = 5000) {
    for (int i = 0; i < ms; ++i) {
        WebSocketEvent event = socket.Poll();
        if (event.GetEventType() != WS_EVENT_NONE)
            return event.GetEventType();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return WS_EVENT_NONE;
}

} // namespace

TEST(NetWebSocket, PollGapsAboveFiveSecondsAreLogged) {
    struct Case {
        long long last, now;
        const char* line;
    } cases[] = {
        {0, 1000000, nullptr},
        {100000, 107500, "Did not poll websocket for 7 seconds"},
        {100000, 105000, nullptr},
        {100000, 105001, "Did not poll websocket for 5 seconds"},
    };
    for (const Case& c : cases) {
        String line;
        EXPECT_EQ(WebSocket::PollGapLine(c.last, c.now, line), c.line != nullptr) << c.now - c.last;
        if (c.line) {
            EXPECT_EQ(line, c.line);
        }
    }
}

TEST(NetWebSocket, LogsItsStepsWithoutTheQuery) {
    LogCapture log;
    {
        WebSocket socket(kRefusedUrl);
        EXPECT_EQ(NextEventType(socket), WS_EVENT_ERROR);
    }
    EXPECT_TRUE(log.Has("[WS] Created ws://127.0.0.1:1/game"));
    EXPECT_TRUE(log.Has("[error] [WS] Connection error: WS"));
    EXPECT_TRUE(log.Has("[WS] Destroyed"));
    EXPECT_FALSE(log.Has("token="));
    EXPECT_FALSE(log.Has("c2VjcmV0LXRva2Vu"));
}

TEST(NetWebSocket, EmptyAndMovedHandles) {
    LogCapture log;
    WebSocket empty;
    empty.SendBinary("abc", 3);
    empty.SendText("abc");
    empty.Flush();
    EXPECT_EQ(empty.Poll().GetEventType(), WS_EVENT_NONE);
    WebSocketEvent none;
    EXPECT_STREQ(none.GetMsg(), "");
    EXPECT_EQ(none.GetMsgLen(), 0u);

    WebSocket first(kRefusedUrl);
    WebSocket taken(std::move(first));
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_FALSE(taken.IsEmpty());
    {
        // Assigning onto a handle leaves its old connection in the source,
        // which closes it when it goes.
        WebSocket source(kRefusedUrl);
        taken = std::move(source);
        EXPECT_FALSE(source.IsEmpty());
    }
    int destroyed = 0;
    for (const std::string& line : log.Lines())
        destroyed += line == "[WS] Destroyed";
    EXPECT_EQ(destroyed, 1);
}
