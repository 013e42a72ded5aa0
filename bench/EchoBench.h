#pragma once
// The "echo" round trip that the online benchmarks time: a configuration
// message through the connected net client and vurn-testserver (queue,
// numbered frame, acknowledgement, dispatch to a listener), beside the same
// frame bytes echoed over a bare netlib WebSocket to the same server, both
// in each iteration so they see the same machine. The benchmark starts its
// own server (bench/net_roundtrip.cmake links what this needs).
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessagesListener.h"
#include "BraskOnlineAccount.h"
#include "NetFrameBench.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace EchoBench {

using Clock = std::chrono::steady_clock;

// Round trips per iteration, each way.
constexpr int kBatch = 50;
// A silent server fails the run instead of hanging it.
constexpr std::chrono::seconds kPatience{10};

struct Totals {
    double clientSeconds = 0;
    double bareSeconds = 0;
    int64_t echoes = 0; // each way
};

class EchoCounter : public Brask::NetMessagesListener {
public:
    bool ProcessNetMessage(const Brask::NetMessage&) override {
        ++echoes;
        return true;
    }
    int echoes = 0;
};

inline Brask::Ptr<Brask::NetMessageConfig> EchoMessage() {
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

// The echo frames of the bare socket, numbered on from `first`: the server
// drops a message whose id it has taken.
inline std::vector<std::vector<unsigned char>> EchoFrames(uint16_t first, int count, int version) {
    Brask::NetMessages::MessageList one{Brask::Ptr<Brask::NetMessage>(EchoMessage().get())};
    NetFrameBench::FrameRecorder recorder;
    Brask::PacketOutgoingMessages writer(&recorder, version);
    for (int i = 0; i < count; ++i)
        writer.SendMessagesBatch(uint16_t(first + i), one, 0, false);
    std::vector<std::vector<unsigned char>> frames;
    for (size_t i = 0; i < recorder.Count(); ++i)
        frames.push_back(recorder.Frame(i));
    return frames;
}

// Polls until an event of `wanted` arrives; false on an error, a close or
// a server that keeps silent.
inline bool WaitFor(WsClient* socket, int wanted) {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        WsEvent* event = websocket_poll(socket);
        int type = event->type;
        websocket_free_event(event);
        if (type == wanted)
            return true;
        if (type == WS_EVENT_ERROR || type == WS_EVENT_CLOSED)
            return false;
        std::this_thread::yield();
    }
    return false;
}

// Updates the client until `done` holds; false when it drops its
// connection or the server keeps silent.
template <typename Done>
bool UpdateUntil(Brask::NetClient& client, Done done) {
    const auto deadline = Clock::now() + kPatience;
    while (!done()) {
        if (client.GetState() != Brask::NetClient::CONNECTED || Clock::now() >= deadline)
            return false;
        client.Update(0);
        std::this_thread::yield();
    }
    return true;
}

// The benchmark's loop; false, with the state skipped and saying why, when
// the server or a connection failed.
inline bool Run(benchmark::State& state, Totals& totals) {
    TestServerClient::OwnServer own;
    const TestServerClient::Endpoint& server = own.endpoint();
    if (!server.ok || qorhttp_set_extra_root_certificates(server.caPem.c_str()) != 0) {
        state.SkipWithError(("no test server: " + server.error).c_str());
        return false;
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
    const auto deadline = Clock::now() + kPatience;
    while (client->GetState() != Brask::NetClient::CONNECTED && Clock::now() < deadline) {
        client->Update(0);
        std::this_thread::yield();
    }
    // The bare socket, with a user of its own.
    WsClient* bare = websocket_connect(server.GameUrl(TestServerClient::IssueToken(server, "bench-bare")).c_str());
    const char* failure = nullptr;
    if (client->GetState() != Brask::NetClient::CONNECTED || !WaitFor(bare, WS_EVENT_OPENED) ||
        !WaitFor(bare, WS_EVENT_MESSAGE)) // the connection notice
        failure = "a connection did not open";
    if (failure)
        state.SkipWithError(failure);
    uint16_t bareId = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto frames = EchoFrames(bareId, kBatch, client->GetVersion());
        bareId = uint16_t(bareId + kBatch);
        state.ResumeTiming();
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch && !failure; ++i) {
            const int before = counter.echoes;
            Brask::Ptr<Brask::NetMessageConfig> message = EchoMessage();
            client->SendMessageConfigToServer(message.get(), nullptr, false);
            if (!UpdateUntil(*client, [&] { return counter.echoes != before; }))
                failure = "the client lost its connection or its echo";
        }
        auto t1 = Clock::now();
        for (size_t i = 0; i < frames.size() && !failure; ++i) {
            websocket_send_binary(bare, reinterpret_cast<const char*>(frames[i].data()), frames[i].size());
            websocket_flush(bare);
            if (!WaitFor(bare, WS_EVENT_MESSAGE))
                failure = "the bare socket lost its connection or its echo";
        }
        auto t2 = Clock::now();
        totals.clientSeconds += std::chrono::duration<double>(t1 - t0).count();
        totals.bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        totals.echoes += kBatch;
        if (failure) {
            state.SkipWithError(failure);
            break;
        }
    }
    websocket_close(bare);
    websocket_free(bare);
    client->CloseConnectionInternal();
    qorhttp_set_extra_root_certificates(nullptr);
    return !failure;
}

} // namespace EchoBench
