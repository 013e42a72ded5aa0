// The cost of the event log: replaying a stored game of 2,000 events through
// a session, and saving after each event of a 2,000-event game. The saving
// case is run twice: as the session saves (every event rewrites the whole
// log, so the file is complete after each one) and through an explicit
// SaveEvents after each event. "bytes_per_event" shows what one save writes.
//
// The platform runs as the game does by default: configuration read, trace
// channels on, no trace output (no trace file, console off). What the trace
// costs when nothing prints it is measured against the same saves with every
// channel off, both in one loop, in processor time: "trace_cost_ratio".
#include "BraskBaseEventFactory.h"
#include "BraskEventManagers.h"
#include "BraskEvents.h"
#include "QOREventSession.h"
#include "QOREvents.h"
#include "QORGame.h"
#include "s3eConfig.h"
#include "s3eDebug.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <time.h>

#include <filesystem>

namespace {

constexpr int kEvents = 2000;
constexpr Brask::EventType kStepEvent = 400201;

class StepEvent : public QOR::BaseGameEvent {
public:
    StepEvent() : QOR::BaseGameEvent(Brask::QOR_APP_1, kStepEvent) {}
    Brask::SerializationResult Serialize(Brask::Serializer& serializer) override {
        Brask::SerializationResult result = QOR::BaseGameEvent::Serialize(serializer);
        return result ? result : Brask::TransferInt(serializer, amount);
    }
    int32_t amount = 0;
};

class StepSession;

class StepState : public QOR::State {
public:
    using QOR::State::State;
    bool IsInteractive() override { return true; }
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override;
};

class StepSession : public QOR::EventSession {
public:
    StepSession() {
        Brask::Ptr<QOR::Player> seat(new QOR::Player(this));
        seat->SetID(Brask::PlayerID(0));
        AddPlayer(seat.get());
        SetThisPlayer(seat.get());
    }
    void CreateEventManager() override { eventManager = new Brask::SinglePlayerEventManager(); }
    void Start() { SetState(Brask::Ptr<QOR::State>(new StepState(this)), false); }
    long long total = 0;
};

void StepState::ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) {
    static_cast<StepSession*>(session)->total += static_cast<StepEvent*>(event.get())->amount;
}

class BenchGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
};

// A game over a temporary "ram://" drive, for the whole program.
struct Environment {
    std::filesystem::path root;
    Brask::Ptr<BenchGame> game;

    Environment() {
        char pattern[] = "/tmp/qor-bench-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / "ram" / "saves");
        // The trace as the game starts it: every channel on unless the
        // configuration says otherwise, output only where it asks for it.
        s3eConfigInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CONFIG, true);
        s3eDebugReadConfig(false);
        s3eDebugInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEBUG, true);
        IwDebugClearConfigCache();
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("ram://", (root / "ram").c_str());
        Brask::BraskBaseEvent::RegisterAllEvents();
        game = new BenchGame();
        game->version = 351;
        Brask::BaseEventFactory::GetInstance()->RegisterEvent(Brask::QOR_APP_1, kStepEvent,
                                                              Brask::CreateNewEvent<Brask::QOR_APP_1, StepEvent>);
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("savePath", "ram://saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
    }
    ~Environment() {
        game = nullptr;
        s3eFileTerminate();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

Environment& Env() {
    static Environment environment;
    return environment;
}

// Every trace channel off ("all" 0), or back to the configured default.
void SetTraceChannels(bool on) {
    s3eConfigSetString("trace", "all", on ? "1" : "0", S3E_TRUE);
    IwDebugClearConfigCache();
}

Brask::Ptr<StepSession> NewSession() {
    Brask::Ptr<StepSession> session(new StepSession());
    Env().game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    session->Start();
    return session;
}

Brask::Ptr<Brask::BaseEvent> Step(int i) {
    Brask::Ptr<StepEvent> event(new StepEvent());
    event->amount = i;
    event->SetSendingPlayerID(Brask::PlayerID(0));
    event->SetTimestamp(1700000000000LL + i);
    return Brask::Ptr<Brask::BaseEvent>(event.get());
}

void BM_ReplayLog(benchmark::State& state) {
    Env();
    {
        QOR::EventSaver writer;
        for (int i = 0; i < kEvents; ++i)
            writer.AddEvent(Step(i));
        writer.SaveEvents("replay");
    }
    for (auto _ : state) {
        Brask::Ptr<StepSession> session = NewSession();
        session->GetEventSaver().LoadEvents("replay");
        Env().game->update(16); // the log enters the queue
        Env().game->update(16); // and is applied in one frame
        if (session->IsLoading() || session->total != (long long)kEvents * (kEvents - 1) / 2)
            state.SkipWithError("replay incomplete");
    }
    state.counters["events_per_s"] =
        benchmark::Counter((double)kEvents * (double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayLog)->Unit(benchmark::kMillisecond);

// mode 0: as the session saves; mode 1: an explicit SaveEvents each time.
void BM_SaveEachEvent(benchmark::State& state) {
    Env();
    const bool wholeRewrite = state.range(0) == 1;
    unsigned long long bytes = 0;
    for (auto _ : state) {
        QOR::EventSaver log;
        log.SetSaveName(wholeRewrite ? "whole" : "appended");
        log.SetSavingEnabled(!wholeRewrite);
        for (int i = 0; i < kEvents; ++i) {
            log.SaveEvent(Step(i));
            if (wholeRewrite)
                log.SaveEvents("whole");
        }
        bytes = log.GetBytesWritten();
        if (log.HasWriteError())
            state.SkipWithError("write failed");
    }
    state.counters["bytes_written"] = (double)bytes;
    state.counters["bytes_per_event"] = (double)bytes / kEvents;
    state.counters["per_event"] = benchmark::Counter((double)kEvents * (double)state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SaveEachEvent)->Arg(0)->Arg(1)->ArgNames({"whole_rewrite"})->Unit(benchmark::kMillisecond);

// Seconds of this thread's processor time (user and system), which waits
// for the disk and for other processes on a busy machine do not blur.
double ThreadSeconds() {
    struct timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

// Processor seconds to save after each of `kEvents` events, as the session
// saves.
double TimeSavingEachEvent() {
    const double start = ThreadSeconds();
    QOR::EventSaver log;
    log.SetSaveName("traced");
    log.SetSavingEnabled(true);
    for (int i = 0; i < kEvents; ++i)
        log.SaveEvent(Step(i));
    const double took = ThreadSeconds() - start;
    return log.HasWriteError() ? -1.0 : took;
}

// The same saves with the channels on (nothing printing) and with every
// channel off, alternating in one loop so both see the same machine state.
void BM_SaveEachEventTraceCost(benchmark::State& state) {
    Env();
    double on = 0, off = 0;
    for (auto _ : state) {
        SetTraceChannels(true);
        const double withChannels = TimeSavingEachEvent();
        SetTraceChannels(false);
        const double withoutChannels = TimeSavingEachEvent();
        if (withChannels < 0 || withoutChannels < 0)
            state.SkipWithError("write failed");
        on += withChannels;
        off += withoutChannels;
    }
    SetTraceChannels(true);
    const double saves = (double)kEvents * (double)state.iterations();
    state.counters["us_per_event_channels_on"] = on / saves * 1e6;
    state.counters["us_per_event_channels_off"] = off / saves * 1e6;
    state.counters["trace_cost_ratio"] = off > 0 ? on / off : 0.0;
}
BENCHMARK(BM_SaveEachEventTraceCost)->Unit(benchmark::kMillisecond);

} // namespace
