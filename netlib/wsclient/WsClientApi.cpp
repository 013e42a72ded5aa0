// The flat function interface of the WebSocket client.
#include "NetLog.h"
#include "Runtime.h"
#include "Uri.h"
#include "Utf8.h"
#include "WsShared.h"
#include "netlib.h"

#include <boost/asio/post.hpp>

#include <chrono>
#include <cstring>

using namespace httpclient;
using namespace wsclient;

struct WsClient {
    bool valid = false;
    uint32_t id = 0;
    std::shared_ptr<WsShared> shared;
    std::string invalidText; // invalid clients: the reason, handed out once
};

namespace {

std::atomic<uint32_t> NEXT_CLIENT_ID{1};

std::string wsName(uint32_t id) { return "WS" + std::to_string(id); }

WsClient* websocket_create_invalid(std::string text)
{
    auto* c = new WsClient;
    c->invalidText = std::move(text);
    return c;
}

WsEvent* create_ws_event(int32_t type)
{
    auto* e = new WsEvent{};
    e->type = type;
    return e;
}

// The payload string becomes the event's storage; its buffer always holds a
// NUL after the bytes, which text payloads promise.
WsEvent* create_ws_event_with(int32_t type, std::string bytes)
{
    auto* storage = new std::string(std::move(bytes));
    auto* e = create_ws_event(type);
    e->length = storage->size();
    e->data = storage->c_str();
    e->storage[0] = storage;
    return e;
}

// Wakes the task, on the worker thread, to look at its command queue.
void signalTask(const std::shared_ptr<WsShared>& shared)
{
    getRuntimeWorker().spawn([shared] { shared->commandSignal.cancel(); });
}

void enqueue(WsClient* client, WsSenderMessage msg, const char* what)
{
    if (!client->shared->commands.push(std::move(msg))) {
        logWarn(kTargetWebSocket, wsName(client->id), " Failed to enqueue ", what,
                ", websocket probably already closed: channel closed");
        return;
    }
    signalTask(client->shared);
}

} // namespace

namespace wsclient {

int64_t now_ms()
{
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    if (ms < 0)
        return 1744726997000;
    return int64_t(ms);
}

} // namespace wsclient

extern "C" WsClient* websocket_connect(const char* url)
{
    ensureInitialized();
    std::string text = url ? url : "";
    if (auto err = utf8Error(text); !err.empty()) {
        logError(kTargetWebSocket, "Attempted to connect URL with invalid UTF-8: ", err);
        return websocket_create_invalid("URL is not valid UTF-8: " + err);
    }
    Uri uri;
    std::string err;
    if (!url || !Uri::parse(text, uri, err)) {
        if (!url)
            err = "null URL";
        logError(kTargetWebSocket, "Attempted to connect to invalid URL: ", err);
        return websocket_create_invalid("URL is not valid '" + redactUrlText(text) + "': " + err);
    }
    auto* client = new WsClient;
    client->valid = true;
    client->id = NEXT_CLIENT_ID.fetch_add(1);
    RuntimeWorker& worker = getRuntimeWorker();
    client->shared = std::make_shared<WsShared>(worker.io());
    client->shared->lastPoll.store(now_ms());
    if (!spawnConnectionTask(client->id, uri, client->shared)) {
        // The worker no longer takes jobs: say so rather than stay silent.
        std::string reason = wsName(client->id) + " [[[InternalError]]] '" + uri.redacted() +
                             "': the library's worker thread does not take new connections";
        logWarn(kTargetWebSocket, "error: ", reason);
        client->shared->events.pushLastAndClose(WsReceiverMessage{WsReceiverMessage::Kind::Error, reason});
    }
    logInfo(kTargetWebSocket, wsName(client->id), " Created");
    return client;
}

extern "C" void websocket_send_text(WsClient* client, const char* text)
{
    if (!client)
        return logError(kTargetWebSocket, "Attempted to send Text through null WsClient");
    if (!client->valid)
        return logWarn(kTargetWebSocket, "Ignoring websocket_send_text on invalid web socket");
    if (!text)
        return logError(kTargetWebSocket, wsName(client->id), " Attempted to send zero-sized Text");
    if (auto err = utf8Error(text); !err.empty())
        return logError(kTargetWebSocket, wsName(client->id), " Attempted to send invalid UTF-8 Text: ", err);
    if (*text == '\0')
        return logError(kTargetWebSocket, wsName(client->id), " Attempted to send zero-sized Text");
    enqueue(client, WsSenderMessage{WsSenderMessage::Kind::Text, text}, "Text message");
}

extern "C" void websocket_send_binary(WsClient* client, const char* data, size_t length)
{
    if (!client)
        return logError(kTargetWebSocket, "Attempted to send Binary through null WsClient");
    if (!data)
        return logError(kTargetWebSocket, "Attempted to send null Binary");
    if (length == 0)
        return logError(kTargetWebSocket, "Attempted to send zero-sized Binary");
    if (!client->valid)
        return logWarn(kTargetWebSocket, "Ignoring websocket_send_binary on invalid web socket");
    enqueue(client, WsSenderMessage{WsSenderMessage::Kind::Binary, std::string(data, length)}, "Binary message");
}

extern "C" void websocket_flush(WsClient* client)
{
    if (!client)
        return logError(kTargetWebSocket, "Attempted to flush null WsClient");
    if (!client->valid)
        return logWarn(kTargetWebSocket, "Ignoring websocket_flush on invalid web socket");
    enqueue(client, WsSenderMessage{WsSenderMessage::Kind::Flush, {}}, "Flush");
}

extern "C" void websocket_close(WsClient* client)
{
    if (!client)
        return logError(kTargetWebSocket, "Attempted to close null WsClient");
    if (!client->valid)
        return logWarn(kTargetWebSocket, "Ignoring websocket_close on invalid web socket");
    enqueue(client, WsSenderMessage{WsSenderMessage::Kind::Close, {}}, "Close");
}

extern "C" WsEvent* websocket_poll(WsClient* client)
{
    if (!client) {
        logError(kTargetWebSocket, "Attempted to poll null WsClient");
        return nullptr;
    }
    if (!client->valid) {
        std::string text = std::move(client->invalidText);
        client->invalidText.clear();
        if (text.empty())
            return create_ws_event(WS_EVENT_NONE);
        return create_ws_event_with(WS_EVENT_ERROR, std::move(text));
    }
    client->shared->lastPoll.store(now_ms());
    auto msg = client->shared->events.tryPop();
    if (!msg) {
        if (client->shared->events.senderGone())
            logWarn(kTargetWebSocket, wsName(client->id), " Polling disconnected websocket");
        return create_ws_event(WS_EVENT_NONE);
    }
    using K = WsReceiverMessage::Kind;
    switch (msg->kind) {
    case K::Opened: return create_ws_event(WS_EVENT_OPENED);
    case K::Closed: return create_ws_event(WS_EVENT_CLOSED);
    case K::Error: return create_ws_event_with(WS_EVENT_ERROR, std::move(msg->payload));
    case K::Text: return create_ws_event_with(WS_EVENT_MESSAGE, std::move(msg->payload));
    case K::Binary: return create_ws_event_with(WS_EVENT_MESSAGE, std::move(msg->payload));
    }
    return create_ws_event(WS_EVENT_NONE);
}

extern "C" size_t websocket_poll_len(WsClient* client)
{
    if (!client) {
        logError(kTargetWebSocket, "Attempted to poll length of null WsClient");
        return 0;
    }
    if (!client->valid)
        return client->invalidText.empty() ? 0 : 1;
    return client->shared->events.size();
}

extern "C" void websocket_free_event(WsEvent* event)
{
    if (!event)
        return logError(kTargetWebSocket, "Attempted to free null WsEvent");
    delete static_cast<std::string*>(event->storage[0]);
    delete event;
}

extern "C" void websocket_free(WsClient* client)
{
    if (!client)
        return logError(kTargetWebSocket, "Attempted to free null WsClient");
    if (client->valid) {
        logInfo(kTargetWebSocket, wsName(client->id), " Dropped");
        client->shared->commands.closeSender();
        client->shared->events.closeReceiver();
        signalTask(client->shared);
    }
    delete client;
}
