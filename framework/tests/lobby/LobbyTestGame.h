#pragma once
// A framework game for the lobby's provider tests: it keeps the type names
// and trees of the messages its providers send, and its net client can be
// made to look connected.
#include "BraskNetClient.h"
#include "BraskNetMessageObject.h"
#include "QORGame.h"

#include <string>
#include <vector>

namespace LobbyTest {

class ConnectableClient : public Brask::NetClient {
public:
    using NetClient::NetClient;
    // Connected as far as the providers ask; nothing is ever flushed.
    void FakeConnection() {
        webSocket = Brask::WebSocket("wss://127.0.0.1:9/");
        state = CONNECTED;
    }
};

class LobbyGame : public QOR::Game {
public:
    LobbyGame() { netClient = client = new ConnectableClient(this); }
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        sent.push_back(message.GetQORClassName());
        trees.push_back(message.CreateDataConfig(350));
        return true;
    }
    void ClearSent() {
        sent.clear();
        trees.clear();
    }

    ConnectableClient* client;
    std::vector<std::string> sent;
    std::vector<Brask::Ptr<Brask::Config>> trees;
};

} // namespace LobbyTest
