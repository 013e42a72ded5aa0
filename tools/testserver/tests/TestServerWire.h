#pragma once
// The tests' end of a game connection: netlib's WebSocket client polled on
// the test's thread, frames read and written with the server's codec.
#include "TestServerClient.h"
#include "TestServerCodec.h"

#include "netlib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace TestServerWire {

using TestServer::DecodedFrame;

// For a suite's SetUpTestSuite: the shared server answers and its
// authority is trusted.
inline void UseSharedServer()
{
    const auto& server = TestServerClient::Server();
    ASSERT_TRUE(server.ok) << server.error;
    ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
}

struct WireEvent {
    int type = WS_EVENT_NONE;
    std::string data;
};

inline Brask::Ptr<Brask::ConfigMapping> jsonTree(const std::string& json)
{
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(json.c_str(), int(json.size()));
    if (!tree || !tree->IsMap())
        return nullptr;
    return Brask::Ptr<Brask::ConfigMapping>(static_cast<Brask::ConfigMapping*>(tree.get()));
}

inline std::string textAt(Brask::Config& tree, const char* key) { return tree[key].AsString().c_str(); }

// The names of the messages the server took from a user, oldest first.
inline std::vector<std::string> receivedBy(const std::string& user)
{
    auto state = jsonTree(
        TestServerClient::Control("{\"command\":\"state\",\"user\":" + TestServerClient::Quoted(user) + "}").body);
    std::vector<std::string> names;
    if (state)
        for (int i = 0; i < (*state)["received"].GetSize(); ++i)
            names.push_back((*state)["received"][i].AsString().c_str());
    return names;
}

inline Brask::Ptr<Brask::ConfigMapping> queryMessage(const std::string& query, const std::string& dataJson)
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("message_number", 0);
    tree->Set("query", query.c_str());
    tree->Set("messageID", "BRASK_NetMessageConfig");
    tree->Add("data", jsonTree(dataJson).get());
    return tree;
}

// One game connection of a test user, polled on the test's thread.
class GameClient {
public:
    explicit GameClient(const std::string& url) : client(websocket_connect(url.c_str())) {}
    ~GameClient()
    {
        websocket_close(client);
        websocket_free(client);
    }

    WireEvent next(int ms = 5000)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            WsEvent* e = websocket_poll(client);
            WireEvent out{e->type, e->data ? std::string(e->data, e->length) : std::string()};
            websocket_free_event(e);
            if (out.type != WS_EVENT_NONE)
                return out;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return {};
    }

    // Opened, then the server's first frame.
    bool open(DecodedFrame& first)
    {
        return next().type == WS_EVENT_OPENED && nextFrame(first);
    }

    bool nextFrame(DecodedFrame& frame, int ms = 5000)
    {
        WireEvent e = next(ms);
        lastRaw = e.data;
        std::string error;
        return e.type == WS_EVENT_MESSAGE && TestServer::DecodeFrame(e.data, Brask::QOR_APP_2, frame, error);
    }

    void send(const std::string& frame)
    {
        websocket_send_binary(client, frame.data(), frame.size());
        websocket_flush(client);
    }

    void sendConfigs(uint16_t firstId, const std::vector<Brask::Ptr<Brask::Config>>& trees, int version = 350)
    {
        std::string frame;
        ASSERT_TRUE(TestServer::EncodeConfigFrame(version, firstId, trees, frame));
        send(frame);
    }

    WsClient* client;
    std::string lastRaw;
};

} // namespace TestServerWire
