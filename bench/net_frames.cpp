// Writing and reading one game-server frame as the client does: a frame of
// 127 configuration messages, and one of 127 game events, each written by
// the batch writer (compressed when that saves bytes) and decoded again with
// every message read. "ratio_to_bare" compares that with a bare BitStream
// copy of the frame's bytes, written in and read out again, so it shows
// what the message forms, the trees and zlib add to moving the bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BraskBaseEventFactory.h"
#include "BraskEvents.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskPacketIncommingMessages.h"
#include "BraskPacketOutgoingMessages.h"
#include "NetFrameBench.h"

namespace {

// 127 chat-sized configuration messages, or 127 engine test events.
Brask::NetMessages::MessageList MakeMessages(bool events) {
    Brask::BraskBaseEvent::RegisterAllEvents();
    Brask::NetMessages::MessageList messages;
    for (int i = 0; i < Brask::kMaxMessagesPerFrame; ++i) {
        if (events) {
            Brask::Ptr<Brask::BaseEvent> event(new Brask::EventTest());
            event->SetAppId(Brask::QOR_APP_2);
            event->SetTimestamp(1700000000000LL + i);
            event->SetSendingPlayerID(Brask::PlayerID(i % 4));
            Brask::Ptr<Brask::NetMessageGameEvent> message(new Brask::NetMessageGameEvent(event));
            message->SetSessionId(Brask::SessionId(77));
            message->SetEventId(i);
            messages.push_back(Brask::Ptr<Brask::NetMessage>(message.get()));
            continue;
        }
        Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("chat", Brask::SessionId(77), true));
        Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
        data->Set("text", ("message number " + std::to_string(i)).c_str());
        data->Set("from", i % 4);
        message->SetData(data.get());
        message->SetMessageID(Brask::NetMessageConfig_ClassName);
        messages.push_back(Brask::Ptr<Brask::NetMessage>(message.get()));
    }
    return messages;
}

bool WriteAndRead(const Brask::NetMessages::MessageList& messages, NetFrameBench::FrameRecorder& peer) {
    peer.Restart();
    Brask::PacketOutgoingMessages writer(&peer, 350);
    if (writer.SendMessagesBatch(1, messages, 0, false) != Brask::kMaxMessagesPerFrame)
        return false;
    Brask::PacketIncommingMessages frame({peer.Last().data(), peer.Last().size()});
    uint16_t id = 0;
    if (frame.ReadHead(id) != Brask::kMaxMessagesPerFrame)
        return false;
    frame.GetArchive().appId = Brask::QOR_APP_2;
    int read = 0;
    while (Brask::Ptr<Brask::NetMessage> message = frame.ReadNextMessage()) {
        benchmark::DoNotOptimize(message.get());
        ++read;
    }
    return read == Brask::kMaxMessagesPerFrame;
}

void BM_NetFrameWriteRead(benchmark::State& state, bool events) {
    Brask::NetMessages::MessageList messages = MakeMessages(events);
    NetFrameBench::FrameRecorder peer;
    std::vector<unsigned char> copy;
    using Clock = std::chrono::steady_clock;
    Clock::duration frames{}, bare{};
    for (auto _ : state) {
        auto start = Clock::now();
        if (!WriteAndRead(messages, peer)) {
            state.SkipWithError("the frame did not round-trip");
            break;
        }
        auto middle = Clock::now();
        NetFrameBench::BareBitStreamCopy(peer.Last(), copy);
        auto end = Clock::now();
        frames += middle - start;
        bare += end - middle;
    }
    state.counters["frame_bytes"] = peer.Count() ? (double)peer.Last().size() : 0.0;
    state.counters["ratio_to_bare"] = bare.count() > 0 ? (double)frames.count() / (double)bare.count() : 0.0;
}
BENCHMARK_CAPTURE(BM_NetFrameWriteRead, configs, false);
BENCHMARK_CAPTURE(BM_NetFrameWriteRead, events, true);

} // namespace
