/*
 * Wraps the network library's connection and event handles in move-only owners that free them on
 * destruction. Poll takes one event from the connection, logs errors and state changes, and passes
 * the event on to the caller, who owns it from then on.
 */
#include "BraskWebSocket.h"

#include "BraskConsoleLog.h"
#include "BraskNetLogText.h"
#include "BraskUtils.h"
#include "netlib.h"

#include <utility>

namespace Brask {

// After the swap the other object holds the former event and frees it in its destructor.
WebSocketEvent& WebSocketEvent::operator=(WebSocketEvent&& other) noexcept {
    std::swap(event, other.event);
    return *this;
}

WebSocketEvent::~WebSocketEvent() {
    if (event)
        websocket_free_event(event);
}

int WebSocketEvent::GetEventType() const { return event ? event->type : WS_EVENT_NONE; }
const char* WebSocketEvent::GetMsg() const { return event && event->data ? event->data : ""; }
size_t WebSocketEvent::GetMsgLen() const { return event && event->data ? event->length : 0; }

WebSocket::WebSocket(const char* url) : handle(websocket_connect(url ? url : "")) {
    // Without the query: it carries the connection token.
    ConsoleLog::Info("WS", "Created " + NetLogUrlText(url));
}

WebSocket& WebSocket::operator=(WebSocket&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

WebSocket::~WebSocket() {
    if (!handle)
        return;
    // The order matters: flushing needs an open connection, and the handle must not be used once
    // it is freed.
    websocket_flush(handle);
    websocket_close(handle);
    websocket_free(handle);
    ConsoleLog::Info("WS", "Destroyed");
}

void WebSocket::Flush() {
    if (handle)
        websocket_flush(handle);
}

void WebSocket::SendText(const char* text) {
    if (handle && text)
        websocket_send_text(handle, text);
}

void WebSocket::SendBinary(const char* bytes, size_t length) {
    if (handle)
        websocket_send_binary(handle, bytes, length);
}

// Times are in milliseconds. With last 1000 and now 8500 the gap is 7500, over the limit, and the
// line says 7 seconds, the fraction dropped. A gap of exactly 5000 gives no line.
bool WebSocket::PollGapLine(long long last, long long now, String& line) {
    if (last == 0 || now - last <= 5000)
        return false;
    line = String::Format("Did not poll websocket for %llu seconds", (unsigned long long)((now - last) / 1000));
    return true;
}

WebSocketEvent WebSocket::Poll() {
    if (!handle)
        return WebSocketEvent();
    const long long now = Utils::GetTimeSinceEpochMS();
    String gap;
    if (PollGapLine(lastPoll, now, gap))
        ConsoleLog::Info("WS", gap);
    // Stored after the gap test; stored before it, the gap would always be zero.
    lastPoll = now;
    WebSocketEvent event(websocket_poll(handle));
    switch (event.GetEventType()) {
    case WS_EVENT_ERROR:
        ConsoleLog::Error("WS", "Connection error: " + String(event.GetMsg(), (int)event.GetMsgLen()));
        break;
    case WS_EVENT_CLOSED:
        ConsoleLog::Info("WS", "Connection closed");
        break;
    case WS_EVENT_OPENED:
        ConsoleLog::Info("WS", "Connection opened");
        break;
    // Message events and empty polls are not logged here.
    default:
        break;
    }
    return event;
}

} // namespace Brask
