// The two costs an online game adds to moving its bytes, each against the
// bare way of moving the same bytes in the same run:
//
// "client_over_bare_echo": the seconds of an "echo" round trip through the
// connected net client and vurn-testserver over those of the same frame
// echoed over a bare netlib WebSocket (1 would mean the client adds nothing).
//
// "framing_over_bitstream_copy": a whole recorded four-seat game's events,
// queued as the client queues them, written into frames by the client's
// flush loop and read back as a receiving client reads them, over the
// seconds a bare BitStream copy of the same frame bytes takes;
// "frames_per_s" is the framing and reading rate. The argument is the
// events per flush: 1 as a game in play sends them, 127 (a whole frame)
// as a queue held through a reconnect goes out.
#include "BraskEventArchive.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskNetMessages.h"
#include "BraskPacketIncommingMessages.h"
#include "BraskPacketOutgoingMessages.h"
#include "EchoBench.h"
#include "NetFrameBench.h"
#include "VURNGameEvent.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The shipped configuration's client_api_version, which the test server writes too.
constexpr int kVersion = 350;
constexpr int32_t kSession = 77;
// The client's queued copy of an event has no stamp until its first send
// stamps it with the clock: here a human's pace apart, so the frames
// compress as a played game's do.
constexpr long long kFirstStamp = 1700000000000LL;
constexpr long long kStampStepMs = 1500;

void BM_ClientEcho(benchmark::State& state) {
    EchoBench::Totals totals;
    if (!EchoBench::Run(state, totals))
        return;
    state.counters["client_echoes_per_s"] = double(totals.echoes) / totals.clientSeconds;
    state.counters["client_over_bare_echo"] = totals.clientSeconds / totals.bareSeconds;
}
BENCHMARK(BM_ClientEcho)->Unit(benchmark::kMillisecond);

// The events of the recorded game's log (header: version, count, seed);
// empty when the file is missing or a record does not read.
std::vector<Brask::Ptr<Brask::BaseEvent>> RecordedGame() {
    VURN::VURNGEvent::RegisterAllEvents();
    std::ifstream file(VURN_RECORDED_GAME, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Brask::StringStream in(std::move(bytes));
    Brask::StringStreamBinFormatter formatter(&in);
    Brask::Serializer reader{&formatter, 0, false, Brask::QOR_APP_2};
    int version = 0, count = 0, seed = 0;
    std::vector<Brask::Ptr<Brask::BaseEvent>> events;
    if (!file || formatter.Transfer(version, false) || formatter.Transfer(count, false) ||
        formatter.Transfer(seed, false))
        return events;
    reader.version = version;
    while (in.remaining() > 0) {
        Brask::Ptr<Brask::BaseEvent> event = Brask::LoadEventFromArchive(reader, nullptr, nullptr);
        if (!event)
            return {};
        events.push_back(event);
    }
    return events;
}

// The game's events as the client's outgoing queue holds them between
// flushes, `perFlush` at a time.
std::vector<Brask::NetMessages::MessageList> Flushes(const std::vector<Brask::Ptr<Brask::BaseEvent>>& events,
                                                     int perFlush) {
    std::vector<Brask::NetMessages::MessageList> flushes;
    for (size_t i = 0; i < events.size(); ++i) {
        if (i % (size_t)perFlush == 0)
            flushes.emplace_back();
        Brask::NetMessageGameEvent* queued = Brask::NetMessages::QueueGameEvent(
            flushes.back(), events[i].get(), Brask::SessionId(kSession), kVersion, true);
        if (!queued)
            return {};
        queued->GetEvent()->SetTimestamp(kFirstStamp + kStampStepMs * (long long)i);
    }
    return flushes;
}

// The client's flush: frames of at most 127 messages until the queue is
// written. False when a batch fails.
bool WriteFrames(const std::vector<Brask::NetMessages::MessageList>& flushes, NetFrameBench::FrameRecorder& peer) {
    peer.Restart();
    Brask::PacketOutgoingMessages writer(&peer, kVersion);
    uint16_t id = 1;
    for (const Brask::NetMessages::MessageList& queue : flushes) {
        for (size_t index = 0; index < queue.size();) {
            const int sent = writer.SendMessagesBatch(id, queue, (int32_t)index, false);
            if (sent < 1)
                return false;
            index += (size_t)sent;
            id = uint16_t(id + sent);
        }
    }
    return true;
}

// Every frame read as a receiving client reads it; false unless each
// event comes back whole, of its session and in the game's order.
bool ReadFrames(const NetFrameBench::FrameRecorder& peer, const std::vector<Brask::Ptr<Brask::BaseEvent>>& events) {
    size_t next = 0;
    for (size_t i = 0; i < peer.Count(); ++i) {
        const std::vector<unsigned char>& bytes = peer.Frame(i);
        Brask::PacketIncommingMessages frame({bytes.data(), bytes.size()});
        uint16_t id = 0;
        if (frame.ReadHead(id) == 0 || frame.GetKind() != Brask::TRANSFER_GAME_EVENTS)
            return false;
        frame.GetArchive().appId = Brask::QOR_APP_2;
        while (Brask::Ptr<Brask::NetMessage> message = frame.ReadNextMessage()) {
            auto& received = static_cast<Brask::NetMessageGameEvent&>(*message);
            if (!received.IsEventOk() || received.GetSessionId() != Brask::SessionId(kSession) ||
                next >= events.size() || received.GetEvent()->GetType() != events[next]->GetType())
                return false;
            ++next;
        }
    }
    return next == events.size();
}

// arg: events per flush.
void BM_GameEventFrames(benchmark::State& state) {
    const std::vector<Brask::Ptr<Brask::BaseEvent>> events = RecordedGame();
    const std::vector<Brask::NetMessages::MessageList> flushes = Flushes(events, (int)state.range(0));
    if (events.empty() || flushes.empty()) {
        state.SkipWithError("the recorded game did not load or queue");
        return;
    }
    NetFrameBench::FrameRecorder peer;
    std::vector<unsigned char> copy;
    using Clock = std::chrono::steady_clock;
    Clock::duration framing{}, bare{};
    size_t bytes = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!WriteFrames(flushes, peer) || !ReadFrames(peer, events)) {
            state.SkipWithError("the game's frames did not round-trip");
            break;
        }
        auto middle = Clock::now();
        bytes = 0;
        for (size_t i = 0; i < peer.Count(); ++i) {
            NetFrameBench::BareBitStreamCopy(peer.Frame(i), copy);
            bytes += peer.Frame(i).size();
        }
        auto end = Clock::now();
        framing += middle - start;
        bare += end - middle;
    }
    const double framingSeconds = std::chrono::duration<double>(framing).count();
    state.counters["events"] = (double)events.size();
    state.counters["frames"] = (double)peer.Count();
    state.counters["bytes_per_event"] = (double)bytes / (double)events.size();
    state.counters["frames_per_s"] =
        framingSeconds > 0 ? (double)peer.Count() * (double)state.iterations() / framingSeconds : 0.0;
    state.counters["framing_over_bitstream_copy"] =
        bare.count() > 0 ? (double)framing.count() / (double)bare.count() : 0.0;
}
BENCHMARK(BM_GameEventFrames)
    ->Arg(1)
    ->Arg(Brask::kMaxMessagesPerFrame)
    ->ArgNames({"events_per_flush"})
    ->Unit(benchmark::kMillisecond);

} // namespace
