// Entering a running online game of 2,000 events from the server's session
// answer (the description builds the game, the answer's event records are
// decoded, logged and replayed), against loading the same game from its
// event-log file. "vs_event_log" is the ratio of the two.
#include "BraskSerializer.h"
#include "BoardBenchGame.h"
#include "BraskEventArchive.h"
#include "BraskEventManagers.h"
#include "BraskVirtualScreen.h"
#include "QOROnlineSessionDescription.h"
#include "VURNEvents.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

using Brask::Ptr;

namespace {

// Sets the number of events recorded, the frame limit of the replay and the count a complete
// replay must reach.
constexpr int kAnswerEvents = 2000;
const char* const kLogSave = "autosavemultiplayer";

using AnswerBenchGame = BoardBench::BenchGame;

// Encodes one event as an entry of the answer: a byte, the version, then the event with its
// timestamp and session. The transfers and the save return true on failure, and then the record is
// empty.
std::string answerRecord(Brask::BaseEvent& event) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, 350, true, Brask::QOR_APP_2};
    unsigned char unused = 0;
    int version = 350;
    Brask::SessionId session(42);
    if (formatter.Transfer(unused, true) || formatter.Transfer(version, true) ||
        Brask::SaveEventToArchive(&event, serializer, event.GetTimestamp(), session))
        return std::string();
    // The data is binary and may hold zero bytes, so the length is passed explicitly, here and
    // where Record stores the string.
    return std::string(reinterpret_cast<const char*>(stream.GetData()), stream.GetNumberOfBytesUsed());
}

struct AnswerEnvironment {
    std::filesystem::path root;
    Ptr<AnswerBenchGame> game;
    Ptr<Brask::ConfigMapping> answer;

    AnswerEnvironment() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vurn-answer-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / "ram");
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        // The drive has to point at this run's own directory before Record saves the game.
        s3eFileSetDrivePrefix("ram://", (root / "ram").c_str());
        Brask::Config::Init2F();
        VURN::VURNGEvent::RegisterAllEvents();
        game = new AnswerBenchGame();
        game->SetHeadless(true);
        Record();
    }
    // The session leaves the game and the game is released while the file layer is still up; the
    // directory goes last. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~AnswerEnvironment() {
        game->changeGameSession(nullptr, true);
        game = nullptr;
        s3eFileTerminate();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // One recorded online game of two seats taking turns to take back and
    // redo: its session answer and its event-log file.
    void Record() {
        Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(
            "{sessionID: 42, sessionName: Duel, seed: 4242, version: 300, state: 1, user_events_seen: 0, "
            "users: [{userID: 5, login: ann}, {userID: 6, login: bob}], settings: {speed: asyncStandard}, "
            "firstEventId: 0, loadTimeStamp: 1700000000000}");
        // Keeps the mapping the description is made from. The events are added to it only after
        // this first session exists, so the recording starts from an answer without events and
        // later loads see the full one.
        answer = Ptr<Brask::ConfigMapping>(&tree->AsMapping());
        Ptr<QOR::EventSession> made = game->CreateOnlineSession(QOR::OnlineSessionDescription(tree));
        auto* session = static_cast<VURN::GameSession*>(made.get());
        game->changeGameSession(Ptr<Brask::GameSession>(session), true);
        Ptr<Brask::ConfigSequence> records(new Brask::ConfigSequence());
        // Seats alternate and every third event is a redo, a pattern that repeats every six: redo
        // by seat 0, undo by 1, undo by 0, redo by 1, undo by 0, undo by 1.
        for (int i = 0; i < kAnswerEvents; ++i) {
            VURN::Player* seat = session->GetVURNPlayer(i % 2);
            Ptr<Brask::BaseEvent> event(i % 3 == 0 ? (VURN::BaseGameEvent*)new VURN::EventRedo(seat)
                                                   : (VURN::BaseGameEvent*)new VURN::EventUndo(seat));
            // The sender and time are set before the event goes to the saver and into the record,
            // so the log file and the answer describe the same event.
            event->SetSendingPlayerID(seat->GetID());
            event->SetTimestamp(1700000000000LL + i);
            session->GetEventSaver().AddEvent(event);
            const std::string record = answerRecord(*event);
            records->Add(Brask::ConfigScalar::MakeString(record.data(), record.size()));
        }
        answer->Add("events", records.get());
        session->GetEventSaver().SetSaveName(kLogSave);
        session->SaveSessionToFile(kLogSave);
        session->ClearStates();
        session->CleanUp();
        game->changeGameSession(nullptr, true);
    }
};

// Built on the first call and shared by every later run, so the game is recorded once and its
// directory lasts until the program exits.
AnswerEnvironment& AnswerEnv() {
    static AnswerEnvironment environment;
    return environment;
}

// Plays the loaded events to the end and takes the session off the game, whether or not it
// completed. The caller must hold its own Ptr, since the game's hold on the session is dropped
// here.
bool ReplayWholeLog(VURN::GameSession& session) {
    session.SetState(Ptr<QOR::State>(new VURN::GameSession::PoliticsAndActions(nullptr)), false);
    // An online replay may take an event a frame.
    for (int frame = 0; frame < 4 * kAnswerEvents && (session.IsLoading() || session.GetEventManager()->GetEventsCount() > 0);
         ++frame) {
        // The loop stops when loading is over and the queue is empty, or after 8000 frames, so a
        // stalled replay ends instead of hanging.
        session.update(16);
        session.ProcessGameEvents();
    }
    // Read before the cleanup below. An empty queue is not enough: exactly 2000 events must have
    // been processed.
    const bool complete = !session.IsLoading() && session.GetProcessedEventCount() == kAnswerEvents;
    session.ClearStates();
    session.CleanUp();
    AnswerEnv().game->changeGameSession(nullptr, true);
    return complete;
}

// Loads and replays the saved log, giving the seconds taken or -1 on failure. The replay's cleanup
// is timed on both sides.
double SecondsFromEventLog() {
    const auto start = std::chrono::steady_clock::now();
    AnswerBenchGame& game = *AnswerEnv().game;
    if (!game.LoadGameFromFile(kLogSave))
        return -1;
    Ptr<VURN::GameSession> session = game.GetVURNGameSession();
    if (!session || !ReplayWholeLog(*session))
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsFromAnswer() {
    const auto start = std::chrono::steady_clock::now();
    AnswerBenchGame& game = *AnswerEnv().game;
    const QOR::OnlineSessionDescription description(Ptr<Brask::Config>(AnswerEnv().answer.get()));
    Ptr<QOR::EventSession> made = game.CreateOnlineSession(description);
    if (!made)
        return -1;
    made->InitializeOnlineSession(description);
    made->SetOnline(true);
    game.changeGameSession(Ptr<Brask::GameSession>(made.get()), true);
    if (Brask::NetClient* client = game.GetNetClient())
        client->SetLastSessionEventID(-1);
    // The events go in only once the session is initialized, marked online and made the game's
    // current one.
    made->ProcessLoadSession(AnswerEnv().answer);
    if (!ReplayWholeLog(static_cast<VURN::GameSession&>(*made)))
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadOnlineGameFromAnswer(benchmark::State& state) {
    // Both timed functions start their clocks before they ask for the environment, so it is built
    // here to keep the recording out of their figures.
    AnswerEnv();
    // The event-log load runs once, and its seconds are passed as a number, while the answer load
    // is passed as a function to be called.
    BenchRatio::Run(state, SecondsFromEventLog(), SecondsFromAnswer, "vs_event_log", kAnswerEvents,
                    "the game did not take every event");
}
BENCHMARK(BM_LoadOnlineGameFromAnswer)->Unit(benchmark::kMillisecond);

} // namespace
