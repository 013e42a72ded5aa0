#pragma once
// The net client's owning handle on one WebSocket connection of the network
// library, logging each step under "WS"; and one polled event.
#include "BraskString.h"

#include <cstddef>

struct WsClient;
struct WsEvent;

namespace Brask {

class WebSocketEvent {
public:
    WebSocketEvent() = default;
    // Takes the event over; null holds none.
    explicit WebSocketEvent(WsEvent* event) : event(event) {}
    WebSocketEvent(WebSocketEvent&& other) noexcept : event(other.event) { other.event = nullptr; }
    WebSocketEvent& operator=(WebSocketEvent&& other) noexcept;
    WebSocketEvent(const WebSocketEvent&) = delete;
    WebSocketEvent& operator=(const WebSocketEvent&) = delete;
    ~WebSocketEvent();

    // 0 none, 1 opened, 2 closed, 3 error (the text), 4 message (the bytes).
    int GetEventType() const;
    // Valid while this object lives; "" when no event is held.
    const char* GetMsg() const;
    size_t GetMsgLen() const;

private:
    WsEvent* event = nullptr;
};

class WebSocket {
public:
    // An empty object: every call does nothing.
    WebSocket() = default;
    // Connects; the outcome arrives as polled events.
    explicit WebSocket(const char* url);
    WebSocket(WebSocket&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    // Exchanges the handles: the old connection closes with the other object.
    WebSocket& operator=(WebSocket&& other) noexcept;
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    // Flushes, closes and frees the connection.
    ~WebSocket();

    bool IsEmpty() const { return handle == nullptr; }
    void Flush();
    void SendText(const char* text);
    void SendBinary(const char* bytes, size_t length);
    // The next event (type 0 when none waits).
    WebSocketEvent Poll();

    // The line for a caller that went more than 5 s without a poll; false
    // for the first poll (`lastPoll` 0) and for shorter gaps.
    static bool PollGapLine(long long lastPoll, long long now, String& line);

private:
    WsClient* handle = nullptr;
    long long lastPoll = 0;
};

} // namespace Brask
