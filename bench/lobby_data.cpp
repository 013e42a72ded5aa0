// A list answer of 200 sessions (100 open, 100 running, three users each)
// fed to the lobby data provider, then 1,000 user-status updates, against
// building the same 200 sessions from their records alone, in the same
// loop on the same data. "ratio" is the provider's time over the bare
// build's; goal: ratio <= 5 (the provider builds the same sessions, sorts
// both lists, and walks every session and records both lists' positions
// once per status update; about 3.8 when written).
#include "BraskBaseGame.h"
#include "BraskVirtualScreen.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORUsersData.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

// Processor time of the calling thread: waiting, and work done on other threads, do not show up in
// it.
double lobbyThreadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

class LobbyBenchGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
    // Reports success without sending, so a provider that sends a request through the game gets no
    // further than this.
    bool SendMessageObject(Brask::NetMessageObject&, unsigned short*, bool) override { return true; }
};

// Three different users out of a pool of 50, as offsets of 17 and 34 can't meet modulo 50. Session
// 40 is owned by 1040 and seats 1040, 1007 and 1024.
Brask::Ptr<Brask::ConfigMapping> lobbyRecord(int id, int state) {
    std::string yaml = "{sessionID: " + std::to_string(id) + ", ownerID: " + std::to_string(1000 + id % 50) +
                       ", maxPlayers: 4, state: " + std::to_string(state) + ", sessionName: table, updated_at: " +
                       std::to_string(id) + ", settings: {required_players: 2, speed: normal}, users: [";
    for (int u = 0; u < 3; ++u)
        yaml += (u ? ", " : "") + std::string("{userID: ") + std::to_string(1000 + (id + u * 17) % 50) +
                ", login: player" + std::to_string((id + u * 17) % 50) + ", joined_at: " + std::to_string(u) + "}";
    yaml += "]}";
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str()));
    // The new Ptr shares the object with tree and is made before tree lets go, so the record
    // outlives this function.
    return Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping());
}

void BM_LobbyListAndStatusUpdates(benchmark::State& state) {
    QOR::RegisterLobbyMessages();
    Brask::Ptr<LobbyBenchGame> game(new LobbyBenchGame());
    game->AddDataProvider(new QOR::UsersData());
    game->AddDataProvider(new QOR::ChatCommunicationData());
    Brask::Ptr<Brask::OnlineAccount> me = Brask::OnlineAccount::CreateEmpty();
    // An id from the same pool, so the account takes part in the data: it owns sessions 50, 100,
    // 150 and 200 and sits in eight more.
    me->userId = 1000;
    me->onlineState = Brask::BraskOnlineState::IN_LOBBY;

    QOR::LobbyGetListResponse answer;
    std::vector<Brask::Ptr<Brask::ConfigMapping>> records;
    for (int id = 1; id <= 200; ++id) {
        // Ids 1 to 100 are open and the rest running. The record of an id is at index id - 1,
        // which is why the bare build below splits at i < 100.
        records.push_back(lobbyRecord(id, id <= 100 ? 0 : 1));
        if (id <= 100)
            answer.AddOpenSession(records.back());
        else
            answer.AddRunningSession(records.back());
    }
    std::vector<QOR::LobbyUserStatusUpdate> updates(1000);
    for (size_t i = 0; i < updates.size(); ++i) {
        // Each user gets 20 updates, and the state differs from one to the next because 50 is no
        // multiple of 3: user 1000 gets 0, then 2, then 1.
        updates[i].userId = 1000 + (int)(i % 50);
        updates[i].onlineState = (int8_t)(i % 3);
        updates[i].gameId = 2;
    }

    double ours = 0, bare = 0;
    for (auto _ : state) {
        // A new provider for each pass, so the list is read into an empty one. Making it and
        // setting the account come before the clock starts.
        Brask::Ptr<QOR::LobbyData> lobby(new QOR::LobbyData(true, false, nullptr));
        lobby->ChangeOnlineAccount(me);
        double start = lobbyThreadSeconds();
        lobby->ProcessNetMessage(answer);
        for (const QOR::LobbyUserStatusUpdate& update : updates)
            lobby->ProcessNetMessage(update);
        // Inside the timed span, so any ordering left until the list is asked for is counted too.
        benchmark::DoNotOptimize(lobby->GetRunningSessionsOrdered().size());
        // One reading ends the provider's time and starts the bare build's.
        double middle = lobbyThreadSeconds();
        std::vector<Brask::Ptr<QOR::MultiplayerSession>> built;
        for (size_t i = 0; i < records.size(); ++i)
            built.push_back(new QOR::MultiplayerSession(
                records[i].get(), i < 100 ? QOR::MultiplayerSession::OPEN : QOR::MultiplayerSession::RUNNING));
        benchmark::DoNotOptimize(built.size());
        // Read while built and lobby are both alive, so freeing the sessions counts on neither
        // side.
        bare += lobbyThreadSeconds() - middle;
        ours += middle - start;
    }
    double n = (double)state.iterations();
    // Microseconds for a whole pass of 200 sessions, not for one session.
    state.counters["ours_us"] = 1e6 * ours / n;
    state.counters["baseline_us"] = 1e6 * bare / n;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_LobbyListAndStatusUpdates)->Unit(benchmark::kMillisecond);

} // namespace
