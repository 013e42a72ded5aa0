// Resuming a saved game of 2,000 events: the game session is rebuilt from
// the session-info file and the log replayed into its rules state, against
// the framework's bare replay of the same log into a session that only
// counts the events. "vs_bare_replay" is the ratio of the two.
#include "BraskBaseEventManager.h"
#include "BraskEventManagers.h"
#include "BraskVirtualScreen.h"
#include "RulesBenchCatalogue.h"
#include "VURNEvents.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayer.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

using Brask::Ptr;

namespace {

// Writes one saved game to a temporary drive, then times two ways of replaying its log.
// Environment sets up the file layer and the game and stores the save through a real session.
// SecondsForBareReplay and SecondsForGameReload each install a session in that one game, drive it
// with ReplayAll and check the event count, giving -1 when it does not match. Since the game is
// shared, a session has to be taken out again before the next run.
constexpr int kEvents = 2000;
// Used for writing and for both ways of loading, so the two replays read the same log.
const char* const kSave = "autosavesingleplayer";

// Sets up a virtual screen of 2048 by 1536 by hand. The screen is initialised before its size is
// applied, and the game is told of the change last.
class BenchGame : public VURN::Game {
public:
    BenchGame() {
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        virtualScreen->update(2048, 1536, s3eScreenInsetsCallbackData{}, true);
        OnScreenChanged(*virtualScreen);
    }
};

// Counts what the bare framework session replays.
class CountingState : public QOR::State {
public:
    using QOR::State::State;
    bool IsInteractive() override { return true; }
    // The event itself is ignored; only the count matters, and it is compared with kEvents
    // afterwards.
    void ProcessGameEvent(Ptr<QOR::BaseGameEvent>) override { ++count; }
    int count = 0;
};

class BareSession : public QOR::EventSession {
public:
    explicit BareSession(Brask::BaseGame* game) : QOR::EventSession(game) {}
    void CreateEventManager() override { eventManager = new Brask::SinglePlayerEventManager(); }
};

struct Environment {
    std::filesystem::path root;
    // Declared before the game so that it is destroyed after it.
    RulesBench::Catalogue catalogue;
    Ptr<BenchGame> game;

    Environment() {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/vurn-reload-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / "ram");
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("ram://", (root / "ram").c_str());
        Brask::Config::Init2F();
        VURN::VURNGEvent::RegisterAllEvents();
        game = new BenchGame();
        game->SetHeadless(true);
        WriteSave();
    }
    ~Environment() {
        // The session and the game go while the file layer is still running, and the directory is
        // removed last. The error_code form of remove_all reports failure without throwing, which
        // matters in a destructor.
        game->changeGameSession(nullptr, true);
        game = nullptr;
        s3eFileTerminate();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // A two-player game whose seats take turns asking to take back and redo.
    void WriteSave() {
        Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        config->seed = 4242;
        config->version = 300;
        config->agesToPlay = 3;
        config->SetGameTypeFromString("GTSinglePlayer");
        config->AddConfigPlayer("Ann", false, Brask::GENDER_FEMALE, "", Brask::COLOR_GREEN, true, false, false,
                                false, false, 1, nullptr);
        config->AddConfigPlayer("Ben", false, Brask::GENDER_MALE, "", Brask::COLOR_RED, false, false, false, false,
                                false, 2, nullptr);
        Ptr<VURN::GameSession> session(new VURN::GameSession(game.get()));
        game->changeGameSession(Ptr<Brask::GameSession>(session.get()), true);
        session->StartGameFromSessionConfig(config);
        for (int i = 0; i < kEvents; ++i) {
            // Seats alternate by i % 2, while every third event is a redo: i = 0 is a redo by seat
            // 0, 1 an undo by seat 1, 2 an undo by seat 0 and 3 a redo by seat 1. The casts give
            // both branches of the conditional one common type.
            VURN::Player* seat = session->GetVURNPlayer(i % 2);
            Ptr<Brask::BaseEvent> event(i % 3 == 0 ? (VURN::BaseGameEvent*)new VURN::EventRedo(seat)
                                                   : (VURN::BaseGameEvent*)new VURN::EventUndo(seat));
            event->SetSendingPlayerID(seat->GetID());
            event->SetTimestamp(1700000000000LL + i);
            // The events go straight into the log and are not played here. Their timestamps rise
            // by one each time, so their order is unambiguous.
            session->GetEventSaver().AddEvent(event);
        }
        session->SaveSessionToFile(kSave);
        session->ClearStates();
        session->RemoveAllPlayers();
        game->changeGameSession(nullptr, true);
    }
};

// The constructor must not call this function, as the static would still be under construction;
// WriteSave therefore uses the game member directly.
Environment& Env() {
    static Environment environment;
    return environment;
}

// Frames until the log is replayed; the number of events the state took.
template <typename Session>
void ReplayAll(Session& session) {
    // Both conditions are needed: the queue may be empty while the log is still loading, and may
    // still hold events once loading is over. The limit of 100 frames ends a replay that stalls,
    // so callers have to check for completeness themselves.
    for (int frame = 0; frame < 100 && (session.IsLoading() || session.GetEventManager()->GetEventsCount() > 0);
         ++frame) {
        session.update(16);
        session.ProcessGameEvents();
    }
}

double SecondsForBareReplay() {
    const auto start = std::chrono::steady_clock::now();
    Ptr<BareSession> session(new BareSession(Env().game.get()));
    Env().game->changeGameSession(Ptr<Brask::GameSession>(session.get()), true);
    Ptr<CountingState> state(new CountingState(session.get()));
    session->SetState(Ptr<QOR::State>(state.get()), false);
    session->GetEventSaver().LoadEvents(kSave);
    // With the flag set, ReplayAll enters its loop even if no event has reached the queue yet.
    session->SetIsLoading(true);
    ReplayAll(*session);
    if (state->count != kEvents)
        return -1;
    Env().game->changeGameSession(nullptr, true);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsForGameReload() {
    const auto start = std::chrono::steady_clock::now();
    if (!Env().game->LoadGameFromFile(kSave))
        return -1;
    // This reference keeps the session alive after the game has let go of it further down.
    Ptr<VURN::GameSession> session = Env().game->GetVURNGameSession();
    // The state is put in place before the first frame, so the replayed events have one to go to.
    session->SetState(Ptr<QOR::State>(new VURN::GameSession::PoliticsAndActions(nullptr)), false);
    ReplayAll(*session);
    // Read before the teardown, which clears the states and players. The teardown itself still
    // falls within the measured time.
    const bool complete = !session->IsLoading() && session->GetProcessedEventCount() == kEvents;
    session->ClearStates();
    session->RemoveAllPlayers();
    Env().game->changeGameSession(nullptr, true);
    if (!complete)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReloadSavedGame(benchmark::State& state) {
    // Builds the environment ahead of the measurements. Otherwise the first call to Env would come
    // after SecondsForBareReplay had started its clock, and writing the save would inflate the
    // bare time and lower the ratio.
    Env();
    // The bare replay is run once and passed as a number, while the reload is passed as a
    // function.
    BenchRatio::Run(state, SecondsForBareReplay(), SecondsForGameReload, "vs_bare_replay", kEvents,
                    "the replay did not take every event");
}
BENCHMARK(BM_ReloadSavedGame)->Unit(benchmark::kMillisecond);

} // namespace
