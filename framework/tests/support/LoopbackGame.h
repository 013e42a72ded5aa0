#pragma once
// A signed-in client of the online tests: a game object whose providers
// send through its own WebSocket to the test server and receive what its
// frames carry, as the net client does. Derived clients add providers and
// sign in with Open.
#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageObject.h"
#include "BraskPacketIncommingMessages.h"
#include "BraskPacketOutgoingMessages.h"
#include "BraskVirtualScreen.h"
#include "BraskWebSocket.h"
#include "TestServerClient.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace LoopbackTest {

struct SocketPeer : Brask::PacketOutgoingMessagesPeer {
    explicit SocketPeer(Brask::WebSocket& socket) : socket(socket) {}
    void Send(const unsigned char* bytes, size_t length) override {
        socket.SendBinary(reinterpret_cast<const char*>(bytes), length);
    }
    Brask::WebSocket& socket;
};

class LoopbackGame : public Brask::BaseGame {
public:
    LoopbackGame(const std::string& name, int userId) : name(name), userId(userId) {}

    void InitVirtualScreen(Brask::VirtualScreen& screen) override {
        screen.setVirtualTransform(1280, 720, Brask::VirtualScreen::FitExpand, Brask::VirtualScreen::OriginCenter);
    }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}

    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        if (!socket)
            return false;
        Brask::Ptr<Brask::NetMessageConfig> wrapped(
            new Brask::NetMessageConfig(message.GetQORClassName(), message.GetSessionId(), false));
        wrapped->SetMessageID(message.GetQORClassName());
        wrapped->SetData(message.CreateDataConfig(protocol).get());
        Brask::NetMessages::MessageList list{Brask::Ptr<Brask::NetMessage>(wrapped.get())};
        SocketPeer peer(*socket);
        Brask::PacketOutgoingMessages writer(&peer, protocol);
        if (writer.SendMessagesBatch(nextId, list, 0, false) != 1)
            return false;
        ++nextId;
        socket->Flush();
        return true;
    }

    // Opens the user's game connection with a new token; false without one.
    bool Open() {
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        std::string token = TestServerClient::IssueToken(server, name, name, userId);
        if (token.empty())
            return false;
        protocol = server.protocol;
        socket = std::make_unique<Brask::WebSocket>(server.GameUrl(token).c_str());
        Act();
        return true;
    }
    // Waits for the server's connection notice.
    bool WaitConnected() {
        return PollUntil([&] { return connected; });
    }
    void SignOut() { socket.reset(); }

    // Makes this client the running game: providers send through it.
    void Act() { Brask::currentGame = this; }

    // Polls this client's connection until `done` holds or the time is up.
    bool PollUntil(const std::function<bool()>& done, int ms = 8000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            Act();
            if (done())
                return true;
            if (!socket || !pollOnce())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Act();
        return done();
    }
    // Reads what has come for a moment, to see that nothing more does.
    void Drain(int ms = 300) {
        PollUntil([] { return false; }, ms);
    }
    size_t Received(const char* type) const { return (size_t)std::count(received.begin(), received.end(), type); }

    std::string name;
    int userId;
    std::vector<std::string> received; // type names of the typed messages read

private:
    bool pollOnce() {
        Brask::WebSocketEvent event = socket->Poll();
        switch (event.GetEventType()) {
        case 1:
            return true;
        case 4:
            read(event);
            return true;
        default:
            return false;
        }
    }
    void read(const Brask::WebSocketEvent& event) {
        Brask::PacketIncommingMessages frame({reinterpret_cast<const unsigned char*>(event.GetMsg()), event.GetMsgLen()});
        uint16_t id = 0;
        if (frame.ReadHead(id) == 0)
            return;
        frame.GetArchive().appId = Brask::QOR_APP_2;
        while (Brask::Ptr<Brask::NetMessage> message = frame.ReadNextMessage()) {
            if (!message->Is(Brask::NetMessageConfig_ClassName))
                continue;
            auto& config = static_cast<Brask::NetMessageConfig&>(*message);
            const std::string type = config.GetMessageID().c_str();
            received.push_back(type);
            if (type == "Brask_ClientConnectedMsg")
                connected = true;
            GetNetClient()->GetMessages().InvokeListeners(config);
        }
    }

    std::unique_ptr<Brask::WebSocket> socket;
    int protocol = 350;
    uint16_t nextId = 1;
    bool connected = false;
};

} // namespace LoopbackTest
