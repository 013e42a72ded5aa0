// An "echo" round trip through the connected net client and the test
// server (queue, numbered frame, acknowledgement, dispatch to a listener),
// beside the same frame bytes echoed over a bare netlib WebSocket to the
// same server in the same run; "ratio" is client speed over bare speed.
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessagesListener.h"
#include "BraskOnlineAccount.h"
#include "BraskPacketOutgoingMessages.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kBatch = 50;

class EchoCounter : public Brask::NetMessagesListener {
public:
    bool ProcessNetMessage(const Brask::NetMessage&) override {
        ++echoes;
        return true;
    }
    int echoes = 0;
};

Brask::Ptr<Brask::NetMessageConfig> echoMessage() {
    Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig());
    message->SetQuery("echo");
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    data->Set("text", std::string(64, 'e').c_str());
    message->SetData(data.get());
    return message;
}

class BenchProfile : public Brask::NetClientProfile {
public:
    Brask::String GetNetProfileName() const override { return "bench"; }
    Brask::Ptr<Brask::OnlineAccount> GetNetOnlineAccount() const override { return account; }
    void UpdateWithLoginResponse(const Brask::LoginServer::LoginResult&) override {}
    Brask::Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
};

struct FrameRecorder : Brask::PacketOutgoingMessagesPeer {
    void Send(const unsigned char* bytes, size_t length) override { frame.assign(bytes, bytes + length); }
    std::vector<unsigned char> frame;
};

// The echo frames of the bare socket, numbered on from `first`: the server
// drops a message whose id it has taken.
std::vector<std::vector<unsigned char>> echoFrames(uint16_t first, int count, int version) {
    std::vector<std::vector<unsigned char>> frames;
    Brask::NetMessages::MessageList one{Brask::Ptr<Brask::NetMessage>(echoMessage().get())};
    for (int i = 0; i < count; ++i) {
        FrameRecorder recorder;
        Brask::PacketOutgoingMessages writer(&recorder, version);
        writer.SendMessagesBatch(uint16_t(first + i), one, 0, false);
        frames.push_back(recorder.frame);
    }
    return frames;
}

// Polls until an event of `wanted` (or an error) arrives.
bool waitFor(WsClient* socket, int wanted) {
    for (;;) {
        WsEvent* event = websocket_poll(socket);
        int type = event->type;
        websocket_free_event(event);
        if (type == wanted)
            return true;
        if (type == WS_EVENT_ERROR || type == WS_EVENT_CLOSED)
            return false;
        std::this_thread::yield();
    }
}

void BM_EchoRoundTrip(benchmark::State& state) {
    TestServerClient::OwnServer own;
    const TestServerClient::Endpoint& server = own.endpoint();
    if (!server.ok || qorhttp_set_extra_root_certificates(server.caPem.c_str()) != 0) {
        state.SkipWithError(("no test server: " + server.error).c_str());
        return;
    }
    // The client, without a game object: configuration messages only.
    EchoCounter counter;
    Brask::Ptr<Brask::NetClient> client(new Brask::NetClient(nullptr));
    client->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, &counter, 0);
    Brask::NetClient::ConnectionParams params;
    params.token = TestServerClient::IssueToken(server, "bench-client").c_str();
    params.endpoints = {server.gameUrl.c_str()};
    params.serverVersion = server.protocol;
    params.lastAckMsg = 65535;
    client->OpenConnection(Brask::Ptr<Brask::NetClientProfile>(new BenchProfile()), params);
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (client->GetState() != Brask::NetClient::CONNECTED && Clock::now() < deadline) {
        client->Update(0);
        std::this_thread::yield();
    }
    // The bare socket, with a user of its own.
    WsClient* bare = websocket_connect(server.GameUrl(TestServerClient::IssueToken(server, "bench-bare")).c_str());
    if (client->GetState() != Brask::NetClient::CONNECTED || !waitFor(bare, WS_EVENT_OPENED) ||
        !waitFor(bare, WS_EVENT_MESSAGE)) { // the connection notice
        state.SkipWithError("a connection did not open");
        websocket_free(bare);
        return;
    }
    uint16_t bareId = 0;
    double clientSeconds = 0, bareSeconds = 0;
    int64_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto frames = echoFrames(bareId, kBatch, client->GetVersion());
        bareId = uint16_t(bareId + kBatch);
        state.ResumeTiming();
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            const int before = counter.echoes;
            Brask::Ptr<Brask::NetMessageConfig> message = echoMessage();
            client->SendMessageConfigToServer(message.get(), nullptr, false);
            while (counter.echoes == before && client->GetState() == Brask::NetClient::CONNECTED) {
                client->Update(0);
                std::this_thread::yield();
            }
        }
        auto t1 = Clock::now();
        for (const auto& frame : frames) {
            websocket_send_binary(bare, reinterpret_cast<const char*>(frame.data()), frame.size());
            websocket_flush(bare);
            waitFor(bare, WS_EVENT_MESSAGE);
        }
        auto t2 = Clock::now();
        clientSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        count += kBatch;
    }
    if (client->GetState() != Brask::NetClient::CONNECTED)
        state.SkipWithError("the client lost its connection");
    state.counters["client_echoes_per_s"] = double(count) / clientSeconds;
    state.counters["bare_echoes_per_s"] = double(count) / bareSeconds;
    state.counters["ratio"] = bareSeconds / clientSeconds;
    websocket_close(bare);
    websocket_free(bare);
    client->CloseConnectionInternal();
    qorhttp_set_extra_root_certificates(nullptr);
}
BENCHMARK(BM_EchoRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
