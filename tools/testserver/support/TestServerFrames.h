#pragma once
// The frames a test client exchanges with vurn-testserver over its own
// WebSocket, written and read with the engine's frame classes as the net
// client does: one typed message sent as a configuration frame, and the
// configuration messages of a received frame with the id it acknowledges.
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageObject.h"
#include "BraskNetMessages.h"
#include "BraskPacketIncommingMessages.h"
#include "BraskPacketOutgoingMessages.h"
#include "BraskWebSocket.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace TestServerFrames {

struct SocketPeer : Brask::PacketOutgoingMessagesPeer {
    explicit SocketPeer(Brask::WebSocket& socket) : socket(socket) {}
    void Send(const unsigned char* bytes, size_t length) override {
        socket.SendBinary(reinterpret_cast<const char*>(bytes), length);
    }
    Brask::WebSocket& socket;
};

// The message under its own type name, as message `id`; false when it was not written.
inline bool SendTyped(Brask::WebSocket& socket, Brask::NetMessageObject& message, int protocol, uint16_t id) {
    Brask::Ptr<Brask::NetMessageConfig> wrapped(
        new Brask::NetMessageConfig(message.GetQORClassName(), message.GetSessionId(), false));
    wrapped->SetMessageID(message.GetQORClassName());
    wrapped->SetData(message.CreateDataConfig(protocol).get());
    Brask::NetMessages::MessageList list{Brask::Ptr<Brask::NetMessage>(wrapped.get())};
    SocketPeer peer(socket);
    Brask::PacketOutgoingMessages writer(&peer, protocol);
    if (writer.SendMessagesBatch(id, list, 0, false) != 1)
        return false;
    socket.Flush();
    return true;
}

// A received frame: `ack` gets the id it acknowledges, `each` every
// configuration message in it, `others` (when given) the game events.
// False for a frame that is dropped whole.
inline bool ReadFrame(const Brask::WebSocketEvent& event, uint16_t& ack,
                      const std::function<void(Brask::NetMessageConfig&)>& each,
                      const std::function<void(Brask::NetMessage&)>& others = nullptr) {
    Brask::PacketIncommingMessages frame({reinterpret_cast<const unsigned char*>(event.GetMsg()), event.GetMsgLen()});
    if (frame.ReadHead(ack) == 0)
        return false;
    frame.GetArchive().appId = Brask::QOR_APP_2;
    while (Brask::Ptr<Brask::NetMessage> message = frame.ReadNextMessage())
        if (message->Is(Brask::NetMessageConfig_ClassName))
            each(static_cast<Brask::NetMessageConfig&>(*message));
        else if (others)
            others(*message);
    return true;
}

// Until `done` holds or `ms` of real time are up: `act` makes the client the
// running game before each look, `readOne` reads what has come (false when
// nothing had, and the loop rests a moment).
inline bool PollUntil(const std::function<bool()>& done, const std::function<void()>& act,
                      const std::function<bool()>& readOne, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        act();
        if (done())
            return true;
        if (!readOne())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    act();
    return done();
}

} // namespace TestServerFrames
