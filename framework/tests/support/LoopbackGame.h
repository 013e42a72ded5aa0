#pragma once
// A signed-in client of the online tests: a game object whose providers
// send through its own WebSocket to the test server and receive what its
// frames carry, as the net client does. Derived clients add providers
// between Open and WaitConnected.
#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskVirtualScreen.h"
#include "BraskWebSocket.h"
#include "TestServerClient.h"
#include "TestServerFrames.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LoopbackTest {

class LoopbackGame : public Brask::BaseGame {
public:
    LoopbackGame(const std::string& name, int userId) : name(name), userId(userId) {}

    void InitVirtualScreen(Brask::VirtualScreen& screen) override {
        screen.setVirtualTransform(1280, 720, Brask::VirtualScreen::FitExpand, Brask::VirtualScreen::OriginCenter);
    }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}

    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        if (!socket || !TestServerFrames::SendTyped(*socket, message, protocol, nextId))
            return false;
        ++nextId;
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
        return TestServerFrames::PollUntil(done, [&] { Act(); }, [&] { return socket && pollOnce(); }, ms);
    }
    // Reads what has come for a moment, to see that nothing more does.
    void Drain(int ms = 300) {
        PollUntil([] { return false; }, ms);
    }
    size_t Received(const char* type) const { return (size_t)std::count(received.begin(), received.end(), type); }

    std::string name;
    int userId;
    std::vector<std::string> received; // type names of the typed messages read
    std::vector<Brask::Ptr<Brask::Config>> loaded; // trees of the "session_loaded" answers read
    std::vector<int> eventSessions;    // the session of each game event read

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
        uint16_t ack = 0;
        TestServerFrames::ReadFrame(event, ack, [&](Brask::NetMessageConfig& config) {
            const std::string type = config.GetMessageID().c_str();
            received.push_back(type);
            if (type == "Brask_ClientConnectedMsg")
                connected = true;
            if (config.GetQuery() == "session_loaded")
                loaded.push_back(config.GetConfig());
            GetNetClient()->GetMessages().InvokeListeners(config);
        }, [&](Brask::NetMessage& message) { eventSessions.push_back(message.GetSessionId().id); });
    }

    std::unique_ptr<Brask::WebSocket> socket;
    int protocol = 350;
    uint16_t nextId = 1;
    bool connected = false;
};

} // namespace LoopbackTest
