// Reading a list answer of 200 session records into lobby sessions (users,
// seats, reservations) and writing the answer and every session's seats
// back, against a bare deep copy of the same configuration tree, both in
// one loop: "read_write_to_copy_ratio".
#include "BraskBaseGame.h"
#include "BraskMessageFactory.h"
#include "QORLobbyMessages.h"
#include "QORMultiplayerSession.h"
#include "QORUsersData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

using Brask::Config;
using Brask::ConfigMapping;
using Brask::ConfigScalar;
using Brask::ConfigSequence;
using Brask::Ptr;

namespace {

// The number of records in the answer, and the divisor for the time per session.
constexpr int kSessions = 200;

class BenchLobbyGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QORApp(0); }
    void OnNetClientFailed() override {}
};

// A four-seat session with four users, seats and two reservations, as the
// server lists a running session.
Ptr<ConfigMapping> MakeRecord(int i) {
    // Four user ids to a session, so no two sessions share a user: session 7 has 28 to 31 and is
    // owned by 28. The nodes are handed over as bare pointers and held by the tree; nothing is
    // deleted here.
    Ptr<ConfigMapping> record(new ConfigMapping());
    record->Add("sessionID", new ConfigScalar(1000 + i));
    record->Add("ownerID", new ConfigScalar(i * 4));
    record->Add("maxPlayers", new ConfigScalar(4));
    record->Add("state", new ConfigScalar(1));
    record->Add("sessionName", new ConfigScalar(Brask::String::Format("Session %d", i)));
    record->Add("updated_at", new ConfigScalar((long long)1700000000 + i));
    ConfigMapping* settings = new ConfigMapping();
    settings->Add("required_players", new ConfigScalar(3));
    settings->Add("speed", new ConfigScalar("fast"));
    record->Add("settings", settings);
    ConfigSequence* users = new ConfigSequence();
    ConfigSequence* slots = new ConfigSequence();
    for (int u = 0; u < 4; ++u) {
        ConfigMapping* user = new ConfigMapping();
        user->Add("userID", new ConfigScalar(i * 4 + u));
        user->Add("login", new ConfigScalar(Brask::String::Format("player%d", i * 4 + u)));
        user->Add("joined_at", new ConfigScalar((long long)u));
        // True for one user in each session, as i % 4 runs from 0 to 3: in session 7 it is user
        // 31.
        user->Add("on_turn", new ConfigScalar(u == i % 4));
        user->Add("timeout_in_seconds", new ConfigScalar((long long)3600));
        user->Add("time_reserve", new ConfigScalar((long long)86400));
        users->Add(user);
        ConfigMapping* slot = new ConfigMapping();
        slot->Add("id", new ConfigScalar(u));
        slot->Add("name", new ConfigScalar(Brask::String::Format("seat %d", u)));
        slot->Add("user_id", new ConfigScalar(i * 4 + u));
        // JSON text inside one scalar, not a nested mapping, so DeepCopy takes it as a single
        // string.
        slot->Add("settings", new ConfigScalar("{\"colour\": 1}"));
        slots->Add(slot);
    }
    record->Add("users", users);
    record->Add("slots", slots);
    ConfigMapping* reservations = new ConfigMapping();
    // Keyed by the user id as text. This one is for a user who is in the session; 99999 below is
    // for nobody in the data, whose ids end at 199 * 4 + 3 = 799.
    reservations->Add(Brask::String::Format("%d", i * 4 + 1).c_str(), new ConfigScalar(Brask::String::Format("player%d", i * 4 + 1)));
    reservations->Add("99999", new ConfigScalar("absent"));
    record->Add("reservations", reservations);
    return record;
}

Ptr<Config> MakeListAnswer() {
    QOR::LobbyGetListResponse answer;
    for (int i = 0; i < kSessions; ++i)
        answer.AddRunningSession(MakeRecord(i));
    // The message writes the tree itself, so it has the form that Init reads back in
    // ReadAndWriteBack.
    return answer.CreateDataConfig(0);
}

// Copies by recursion, maps and sequences node by node. Scalars go through AsString, so the number
// 1007 is copied as the text "1007".
Ptr<Config> DeepCopy(const Config& node) {
    if (node.IsMap()) {
        Ptr<ConfigMapping> copy(new ConfigMapping());
        // The Ptr returned for the child lives until the end of the statement, which keeps the
        // child alive until the copy has taken it.
        for (const auto& [key, child] : node.AsMapping().GetNodes())
            copy->Add(key.c_str(), DeepCopy(*child).get());
        return copy;
    }
    if (node.IsSeq()) {
        Ptr<ConfigSequence> copy(new ConfigSequence());
        for (const Ptr<Config>& child : node.AsSeq())
            copy->Add(DeepCopy(*child).get());
        return copy;
    }
    return Ptr<Config>(new ConfigScalar(node.AsString()));
}

double ThreadSeconds() {
    struct timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

// Returns the number of seats written, so the work cannot be dropped.
size_t ReadAndWriteBack(const Ptr<Config>& tree) {
    // Made by name, so RegisterLobbyMessages has to have run. The cast below is not checked: name
    // and type must be changed together.
    Ptr<Brask::NetMessageObject> made(Brask::MessageFactory::GetInstance()->CreateMessage("QOR_LobbyGetListResponse"));
    auto& answer = static_cast<QOR::LobbyGetListResponse&>(*made);
    answer.Init(tree.get());
    size_t seats = 0;
    // An answer without running sessions leaves this null; the loop is then skipped and the answer
    // still written.
    if (answer.runningSessions)
        for (const Ptr<Config>& record : answer.runningSessions->AsSeq()) {
            Ptr<QOR::MultiplayerSession> session(
                new QOR::MultiplayerSession(&record->AsMapping(), QOR::MultiplayerSession::RUNNING));
            // Sorted before the seats are written, so they go out in slot order and the sort is
            // part of the measured work.
            session->SortLobbySlots();
            for (const QOR::LobbySlot& seat : session->GetSlots())
                seats += seat.CreateDataConfig()->GetSize() > 0 ? 1 : 0;
        }
    Ptr<Config> written = answer.CreateDataConfig(0);
    // The size of the written answer is added to use that result as well, so the sum is a value to
    // keep alive and not an exact seat count.
    return seats + (size_t)written->GetSize();
}

void BM_ListAnswerToSessionsAndBack(benchmark::State& state) {
    setenv("S3E_QUIET", "1", 1);
    QOR::RegisterLobbyMessages();
    Ptr<BenchLobbyGame> game(new BenchLobbyGame());
    game->AddDataProvider(new QOR::UsersData());
    // Built once, outside the loop, and read by both halves in each iteration, so neither of them
    // may change it.
    const Ptr<Config> tree = MakeListAnswer();
    double work = 0, copy = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        benchmark::DoNotOptimize(ReadAndWriteBack(tree));
        // ReadAndWriteBack has freed its message and sessions by the time it returns, so that is
        // included here.
        work += ThreadSeconds() - start;
        start = ThreadSeconds();
        Ptr<Config> copied = DeepCopy(*tree);
        benchmark::DoNotOptimize(copied.get());
        // The copy is still alive at this reading; it is freed at the end of the iteration,
        // outside both sums.
        copy += ThreadSeconds() - start;
    }
    // 0.1 s over 10 iterations is 0.1 / 2,000, or 50 microseconds a session.
    state.counters["us_per_session"] = work / ((double)kSessions * (double)state.iterations()) * 1e6;
    state.counters["read_write_to_copy_ratio"] = copy > 0 ? work / copy : 0.0;
}
BENCHMARK(BM_ListAnswerToSessionsAndBack)->Unit(benchmark::kMillisecond);

} // namespace
