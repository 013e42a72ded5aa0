// The online gate: two copies of the program log in, meet in the lobby,
// chat, and play a live game to its end through their screens; one loses
// its connection twice and carries on, and the server stops during its
// turn and starts again from its state folder; a third watches; the
// finished game is replayed. Each copy is a process of its own
// (game_online_gate_client); this test starts them, passes facts between
// them through the run folder, scripts the server's faults, restart and
// clock, and checks what each reports and what the server logged.
#include "GateRun.h"

#include "BraskConfig.h"
#include "BraskString.h"
#include "TestServerClient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The live game is played to the end of this round, B's first lost
// connection included; 0 plays it to the game's end.
constexpr int kRounds = 0;
// The watcher's replay of the finished game from round 2.
constexpr bool kReplay = true;
// The whole run's limit; CTest's TIMEOUT lies above it.
constexpr auto kRunLimit = std::chrono::minutes(20);
constexpr auto kPoll = std::chrono::milliseconds(20);
// An asyncFaster turn's time and the reserve, in seconds.
constexpr long long kAsyncTimeoutSeconds = 10800 + 129600;

// A fresh password a run: none is built in.
std::string RandomPassword() {
    unsigned char bytes[12] = {};
    std::ifstream random("/dev/urandom", std::ios::binary);
    random.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    Brask::String hex;
    hex.hexEncode(reinterpret_cast<const char*>(bytes), int(sizeof bytes));
    return std::string("pw") + hex.c_str();
}

Brask::Ptr<Brask::ConfigMapping> Tree(const TestServerClient::Reply& reply) {
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(reply.body.c_str());
    return tree && tree->IsMap() ? Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping())
                                 : Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping());
}

// "user:score" items in a fixed order: a tie may list its seats either way.
std::vector<std::string> Items(const std::string& list) {
    std::vector<std::string> items;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        items.push_back(item);
    std::sort(items.begin(), items.end());
    return items;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A client process: the program at the table in one role, its output in
// "<role>.out" of the run folder.
class ClientProcess {
public:
    // Its output goes to "<output>.out", by default the role's.
    ClientProcess(const fs::path& run, const std::string& role, const std::string& login, const std::string& other,
                  const std::string& password, const std::string& readyFile, bool shots,
                  const std::string& scenario, const std::string& output = "") {
        std::vector<std::string> words = {GATE_CLIENT_EXE, "--role=" + role, "--run=" + run.string(),
                                          "--login=" + login, "--other=" + other,
                                          "--rounds=" + std::to_string(kRounds)};
        if (!scenario.empty())
            words.push_back("--scenario=" + scenario);
        if (shots)
            words.push_back("--shots");
        if (kReplay)
            words.push_back("--replay");
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("VURN_TESTSERVER_READY=", 0) != 0 && entry.rfind("GATE_PASSWORD=", 0) != 0)
                environment.push_back(entry);
        }
        environment.push_back("VURN_TESTSERVER_READY=" + readyFile);
        environment.push_back("GATE_PASSWORD=" + password);
        std::vector<char*> argv, envp;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        for (std::string& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string out = (run / ((output.empty() ? role : output) + ".out")).string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid, GATE_CLIENT_EXE, &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ClientProcess() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    bool Started() const { return pid > 0 || exitCode >= 0; }
    // As a phone's system or a crash ends a program: at once, nothing run after.
    void Kill() {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = 0;
        exitCode = 128 + SIGKILL;
    }
    // True once the process has ended.
    bool Ended() {
        if (pid <= 0)
            return true;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) != pid)
            return false;
        pid = 0;
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }
    int ExitCode() const { return exitCode; }

private:
    pid_t pid = 0;
    int exitCode = -1;
};

class OnlineGate : public ::testing::Test {
protected:
    // The screens test: the same run on OpenGL, with the clients'
    // screenshots, in a folder of its own.
    virtual bool Screens() const { return false; }
    // The run's folder in the test's: one a test, kept until its next run.
    virtual std::string RunName() const { return Screens() ? "screens" : "run"; }

    void SetUp() override {
        ASSERT_TRUE(server.endpoint().ok) << server.endpoint().error;
        run = fs::path(TEST_BINARY_DIR) / "onlinegate" / RunName();
        // The last run's folder stays beside the new one: a failure that
        // passes when run again keeps its clients' outputs to look at.
        const fs::path previous = run.parent_path() / (run.filename().string() + ".previous");
        std::error_code ignored;
        fs::remove_all(previous, ignored);
        fs::rename(run, previous, ignored);
        fs::remove_all(run);
        fs::create_directories(run);
        for (const char* role : {"a", "b", "c"}) {
            const std::string login = std::string("gate_") + role;
            passwords[role] = RandomPassword();
            Brask::Ptr<Brask::ConfigMapping> made =
                Tree(Control("{\"command\":\"add_user\",\"login\":\"" + login + "\",\"password\":\"" +
                             passwords[role] + "\"}"));
            userIds[role] = made->GetValueAsInt("userid", 0);
            ASSERT_GT(userIds[role], 0) << login;
        }
    }

    // The server's log kept with the run, for a look after a failure.
    void TearDown() override {
        std::error_code ignored;
        fs::copy_file(server.LogFile(), run / "server.log", fs::copy_options::overwrite_existing, ignored);
    }

    TestServerClient::Reply Control(const std::string& json) { return TestServerClient::Control(server.endpoint(), json); }
    Brask::Ptr<Brask::ConfigMapping> ControlTree(const std::string& json) {
        const TestServerClient::Reply reply = Control(json);
        EXPECT_EQ(200, reply.status) << json << " -> " << reply.body;
        return Tree(reply);
    }
    std::unique_ptr<ClientProcess> Start(const std::string& role, const std::string& other) {
        return StartAs(role, other, scenario, role);
    }
    // `role`'s program in a scenario of its own, its output in "<output>.out".
    std::unique_ptr<ClientProcess> StartAs(const std::string& role, const std::string& other,
                                           const std::string& playing, const std::string& output) {
        auto process = std::make_unique<ClientProcess>(run, role, "gate_" + role, "gate_" + other, passwords[role],
                                                       server.ReadyFile(), Screens(), playing, output);
        EXPECT_TRUE(process->Started()) << role;
        return process;
    }
    bool Fact(const std::string& name) const { return Gate::ReadFact(run, name).has_value(); }
    std::vector<std::string> Reported(const std::string& role, const std::string& key) const {
        return Gate::Report::Values(run / (role + ".report"), key);
    }
    std::string ReportedOnce(const std::string& role, const std::string& key) const {
        const std::vector<std::string> values = Reported(role, key);
        return values.empty() ? std::string() : values.back();
    }

    // B's game messages the server has taken so far, and whether the last
    // `since` of them held a game event.
    int MessagesOfB(bool* eventAmongNew = nullptr, int since = 0) {
        Brask::Ptr<Brask::ConfigMapping> state = ControlTree("{\"command\":\"state\",\"user\":\"gate_b\"}");
        const int taken = state->GetValueAsInt("messagesReceived", 0);
        if (eventAmongNew && state->HasSeq("received")) {
            const auto& names = state->GetValueAsSeq("received");
            *eventAmongNew = false;
            for (size_t i = names.size() > size_t(taken - since) ? names.size() - size_t(taken - since) : 0;
                 i < names.size(); ++i)
                *eventAmongNew = *eventAmongNew || std::string(names[i]->AsString().c_str()).rfind("event:", 0) == 0;
        }
        return taken;
    }

    // Scripts the faults when B says it is ready for them: (a) B's next
    // frame read with its acknowledgement held back, then the connection
    // cut; (b) the next frame cut off with the connection, unread.
    void ScriptFaults() {
        if (!armedA && Fact("b-ready-drop-a")) {
            armedA = true;
            ControlTree("{\"command\":\"fault\",\"user\":\"gate_b\",\"fault\":\"hold_acks\",\"on\":true}");
            takenBeforeA = MessagesOfB();
            Gate::PublishFact(run, "drop-a-armed", "1");
        }
        if (armedA && !droppedA) {
            bool event = false;
            const int taken = MessagesOfB(&event, takenBeforeA);
            if (taken > takenBeforeA && event) {
                droppedA = true;
                ControlTree("{\"command\":\"fault\",\"user\":\"gate_b\",\"fault\":\"drop_after\",\"frames\":0,"
                            "\"release_acks\":true}");
            }
        }
        // On B's first turn of the async game the clock runs past B's turn
        // time and reserve (asyncFaster: 3 h and 36 h).
        if (!clockAdvanced && Fact("a-async-turn-done")) {
            clockAdvanced = true;
            ControlTree("{\"command\":\"advance_clock\",\"seconds\":" + std::to_string(kAsyncTimeoutSeconds + 60) + "}");
            Gate::PublishFact(run, "clock-advanced", "1");
        }
        // During B's turn of the restart round the server stops; once B
        // has made the turn's last move without it, it starts again from its
        // state folder on the same port, and the clients come back by
        // themselves.
        if (!serverStopped && Fact("b-ready-restart")) {
            serverStopped = true;
            EXPECT_EQ(0, server.Stop()) << "the server stops cleanly";
            Gate::PublishFact(run, "server-stopped", "1");
        }
        if (serverStopped && !serverStarted && Fact("b-moved-offline")) {
            serverStarted = true;
            EXPECT_TRUE(server.StartAgain()) << server.endpoint().error;
            Gate::PublishFact(run, "server-started", "1");
        }
        if (!armedB && Fact("b-ready-drop-b")) {
            armedB = true;
            ControlTree("{\"command\":\"fault\",\"user\":\"gate_b\",\"fault\":\"drop_after\",\"frames\":1}");
            Gate::PublishFact(run, "drop-b-armed", "1");
        }
    }

    // The server's state folder, beside the run's, gone with the test.
    struct StateFolder {
        StateFolder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
            fs::create_directories(path, ignored);
        }
        ~StateFolder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
        const fs::path path = fs::path(TEST_BINARY_DIR) / "onlinegate" / ("server-state-" + std::to_string(::getpid()));
    } serverState;
    TestServerClient::OwnServer server{{"--state", serverState.path.string()}};
    fs::path run;
    // The clients' scenario; empty for the whole run.
    std::string scenario;
    std::map<std::string, std::string> passwords;
    std::map<std::string, int> userIds;
    void ExpectNoSecretInTheLogs();
    void PlayTheRunAndCheckIt();

    bool armedA = false, droppedA = false, armedB = false, clockAdvanced = false;
    bool serverStopped = false, serverStarted = false;
    int takenBeforeA = 0;
};

class OnlineGateScreens : public OnlineGate {
protected:
    bool Screens() const override { return true; }
};

TEST_F(OnlineGate, TwoPlayersPlayALiveGameToItsEndThroughTheirScreens) { PlayTheRunAndCheckIt(); }

// "Gate left": the seat on turn first ends its turn while the server is
// stopped and leaves the board by the connection panel's "Go to menu"; the
// server starts again from its state folder. The turn must reach the server
// once, the other board and the board loaded again.
class OnlineGateLeftTurn : public OnlineGate {
protected:
    std::string RunName() const override { return "left-" + scenario; }
    // Under an X server (xvfb-run) the clients draw their key moments.
    bool Screens() const override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        return driver && std::string(driver) == "x11";
    }
    void SetUp() override {
        scenario = GetParam();
        OnlineGate::SetUp();
    }
    virtual std::string GetParam() const = 0;
    void LeaveTheTurnAndCheckIt();
};

class OnlineGateLeftToMenu : public OnlineGateLeftTurn {
protected:
    std::string GetParam() const override { return "left"; }
};
class OnlineGateLeftAndClosed : public OnlineGateLeftTurn {
protected:
    std::string GetParam() const override { return "left-closed"; }
};

// The window closed on the board, the panel "Connection problems" up: the
// program ends without a change of scene. The other player waits in the
// lobby, so that only the held turn's own messages can pass it the turn.
class OnlineGateLeftWindowClosed : public OnlineGateLeftTurn {
protected:
    std::string GetParam() const override { return "left-window"; }
};
// The program killed once the turn was ended, before the server is back.
class OnlineGateLeftKilled : public OnlineGateLeftTurn {
protected:
    std::string GetParam() const override { return "left-killed"; }
};

TEST_F(OnlineGateLeftToMenu, TheTurnEndedWithoutTheServerReachesItFromTheMenu) { LeaveTheTurnAndCheckIt(); }
TEST_F(OnlineGateLeftAndClosed, TheTurnEndedWithoutTheServerReachesItAfterTheProgramStartsAgain) {
    LeaveTheTurnAndCheckIt();
}
TEST_F(OnlineGateLeftWindowClosed, TheTurnEndedWithoutTheServerPassesTheTurnAfterTheWindowIsClosedOnTheBoard) {
    LeaveTheTurnAndCheckIt();
}
TEST_F(OnlineGateLeftKilled, TheTurnEndedWithoutTheServerReachesItAfterTheProgramIsKilled) {
    LeaveTheTurnAndCheckIt();
}

void OnlineGateLeftTurn::LeaveTheTurnAndCheckIt() {
    std::map<std::string, std::unique_ptr<ClientProcess>> clients;
    clients["a"] = Start("a", "b");
    clients["b"] = Start("b", "a");
    // The program started again: after it was closed, or killed.
    const bool killing = scenario == "left-killed";
    const bool closing = scenario == "left-closed" || scenario == "left-window" || killing;
    const auto until = Clock::now() + std::chrono::minutes(12);
    bool allEnded = false;
    std::string killed;
    // The server's turns when the other player's lobby told it of its turn.
    Brask::Ptr<Brask::ConfigMapping> turnsInTheLobby;
    std::string session;
    while (!allEnded && Clock::now() < until) {
        if (!serverStopped && Fact("left-ready-stop")) {
            serverStopped = true;
            EXPECT_EQ(0, server.Stop()) << "the server stops cleanly";
            Gate::PublishFact(run, "left-server-stopped", "1");
        }
        if (killing && killed.empty()) {
            if (std::optional<std::string> role = Gate::ReadFact(run, "left-turn-ended")) {
                killed = *role;
                clients[killed]->Kill();
                clients[killed + "2"] = StartAs(killed, killed == "a" ? "b" : "a", "left-killed-again", killed + "2");
            }
        }
        // Back once the player has left the board (and closed the program).
        if (serverStopped && !serverStarted && Fact(closing ? "left-restarted" : "left-at-menu")) {
            serverStarted = true;
            EXPECT_TRUE(server.StartAgain()) << server.endpoint().error;
            Gate::PublishFact(run, "left-server-started", "1");
        }
        if (!turnsInTheLobby && Fact("other-your-turn")) {
            session = ReportedOnce("a", "live_session");
            turnsInTheLobby = ControlTree("{\"command\":\"turn_state\",\"session\":" + session + "}");
        }
        allEnded = true;
        for (auto& [role, client] : clients)
            allEnded = client->Ended() && allEnded;
        std::this_thread::sleep_for(kPoll);
    }
    ASSERT_TRUE(allEnded) << "the clients did not end within the run's limit";
    for (auto& [role, client] : clients) {
        if (role == killed) {
            EXPECT_EQ(128 + SIGKILL, client->ExitCode()) << role;
            continue;
        }
        EXPECT_EQ(0, client->ExitCode()) << role << ": see " << (run / (role + ".out")).string();
        EXPECT_EQ("ok", ReportedOnce(role, "done")) << role;
    }
    ASSERT_TRUE(serverStopped && serverStarted);
    const std::string leaver = ReportedOnce("a", "leaver") == "yes" ? "a" : "b";
    const std::string other = leaver == "a" ? "b" : "a";
    EXPECT_EQ("no", ReportedOnce(other, "leaver"));
    if (killing) {
        EXPECT_EQ(leaver, killed);
        // Written when the turn ended, before the program was killed.
        EXPECT_NE("0", ReportedOnce(leaver, "held_on_disk"));
    }
    // | End turn with the connection gone | the info line says so |
    EXPECT_EQ("yes", ReportedOnce(leaver, "info_line_waiting"));
    // The program started again finds the turn it kept on disk.
    const std::string back = closing ? leaver + "2" : leaver;
    if (closing) {
        EXPECT_EQ("ok", ReportedOnce(back, "done"));
        EXPECT_NE("0", ReportedOnce(back, "held_at_start"));
    }
    // | the turn's events reach the server once; the other board shows
    // them; Load shows the turn ended |
    EXPECT_EQ("yes", ReportedOnce(back, "held_sent"));
    EXPECT_EQ("yes", ReportedOnce(other, "other_on_turn"));
    EXPECT_EQ("yes", ReportedOnce(back, "load_turn_ended"));
    // | the next player in the lobby | the server passes the turn within a
    // few seconds of the delivery; the lobby says it is their turn; their
    // deadline starts then |
    EXPECT_EQ("BRASK_EndTurnMessage,BRASK_StartTurnMessage",
              ReportedOnce(scenario == "left" || scenario == "left-closed" ? leaver : back, "held_turn_messages"));
    if (scenario == "left-window") {
        // Within a few seconds of its client's being back.
        EXPECT_EQ("yes", ReportedOnce(other, "lobby_your_turn"));
        EXPECT_LE(std::stod("0" + ReportedOnce(other, "lobby_turn_seconds")), 5.0);
        ASSERT_TRUE(turnsInTheLobby) << "the other player's lobby never told of its turn";
        std::map<int, Brask::Ptr<Brask::ConfigMapping>> clocks;
        if (turnsInTheLobby->HasSeq("users"))
            for (const auto& entry : turnsInTheLobby->GetValueAsSeq("users"))
                if (entry && entry->IsMap())
                    clocks[entry->AsMapping().GetValueAsInt("userID", 0)] = &entry->AsMapping();
        ASSERT_TRUE(clocks[userIds[other]] && clocks[userIds[leaver]]);
        EXPECT_TRUE(clocks[userIds[other]]->GetValueAsBool("on_turn", false));
        EXPECT_FALSE(clocks[userIds[leaver]]->GetValueAsBool("on_turn", true));
        // A live turn of this speed is 45 s or more: just begun, it has most of it.
        EXPECT_GE(clocks[userIds[other]]->GetValueAsLLInt("timeout_ms", 0), 30000);
    }
    std::vector<std::string> held;
    std::stringstream in(ReportedOnce(closing ? back : leaver, "held_events"));
    for (std::string line; std::getline(in, line, ',');)
        held.push_back(line);
    ASSERT_FALSE(held.empty()) << "the turn's events were held when the board was left";
    session = ReportedOnce(leaver, "live_session");
    Brask::Ptr<Brask::ConfigMapping> stored =
        ControlTree("{\"command\":\"session_state\",\"session\":" + session + ",\"with_events\":true}");
    std::vector<std::string> serverEvents;
    if (stored->HasSeq("eventList"))
        for (const auto& line : stored->GetValueAsSeq("eventList"))
            serverEvents.push_back(line->AsString().c_str());
    int found = 0;
    for (size_t i = 0; i + held.size() <= serverEvents.size(); ++i)
        found += std::equal(held.begin(), held.end(), serverEvents.begin() + long(i));
    EXPECT_EQ(1, found) << "the held turn in the server's list";
    EXPECT_EQ(ReportedOnce(other, "events_digest"), Gate::Digest(serverEvents)) << "the other board's events";
    // The server's turn clock went on with the other seat, not the leaver's.
    Brask::Ptr<Brask::ConfigMapping> turns =
        ControlTree("{\"command\":\"turn_state\",\"session\":" + session + "}");
    std::map<int, bool> onTurn;
    if (turns->HasSeq("users"))
        for (const auto& entry : turns->GetValueAsSeq("users"))
            if (entry && entry->IsMap())
                onTurn[entry->AsMapping().GetValueAsInt("userID", 0)] = entry->AsMapping().GetValueAsBool("on_turn", false);
    EXPECT_FALSE(onTurn[userIds[leaver]]) << "the leaver's turn ended on the server";
    EXPECT_TRUE(onTurn[userIds[other]]) << "the other seat's turn on the server";
}

// The key moments drawn: each shot saved by the client that shows it, with
// the colours of a screen (a blank window or a white box holds a few).
TEST_F(OnlineGateScreens, TheKeyMomentsOfTheRunAreDrawnOnOpenGL) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "x11")
        GTEST_SKIP() << "the screens are drawn by OpenGL in an X server: SDL_VIDEODRIVER=x11 under xvfb-run "
                        "(scripts/test.sh runs the tests labelled \"table\" so)";
    PlayTheRunAndCheckIt();
    constexpr size_t kFewestColours = 200;
    const std::vector<std::pair<std::string, std::string>> shots = {
        {"a", "login"},          {"a", "lobby-chat"},         {"b", "lobby-chat"},
        {"a", "session-detail-live"}, {"a", "live-board-timer"}, {"b", "live-board-timer"},
        {"b", "connection-overlay"},  {"c", "spectator-window"}, {"c", "replay-window"},
        {"a", "end-of-game"},    {"b", "end-of-game"}};
    for (const auto& [role, shot] : shots) {
        SCOPED_TRACE(role + ": " + shot);
        EXPECT_TRUE(fs::is_regular_file(run / role / (shot + ".png")));
        size_t colours = 0;
        for (const std::string& reported : Reported(role, "shot"))
            if (reported.rfind(shot + " ", 0) == 0)
                colours = std::stoul(reported.substr(shot.size() + 1));
        EXPECT_GE(colours, kFewestColours);
    }
}

void OnlineGate::PlayTheRunAndCheckIt() {
    std::map<std::string, std::unique_ptr<ClientProcess>> clients;
    clients["a"] = Start("a", "b");
    clients["b"] = Start("b", "a");
    const auto until = Clock::now() + kRunLimit;
    bool allEnded = false;
    while (!allEnded && Clock::now() < until) {
        ScriptFaults();
        // The watcher comes once A has shared the code, after round 1.
        if (kRounds == 0 && !clients.count("c") && Fact("spectate-code"))
            clients["c"] = Start("c", "a");
        allEnded = true;
        for (auto& [role, client] : clients)
            allEnded = client->Ended() && allEnded;
        std::this_thread::sleep_for(kPoll);
    }
    ASSERT_TRUE(allEnded) << "the clients did not end within the run's limit";
    for (auto& [role, client] : clients) {
        EXPECT_EQ(0, client->ExitCode()) << role << ": see " << (run / (role + ".out")).string();
        EXPECT_EQ("ok", ReportedOnce(role, "done")) << role;
    }

    // | A and B in the lobby | both counters of users online read 2 |
    for (const char* role : {"a", "b"}) {
        EXPECT_EQ("2", ReportedOnce(role, "users_online")) << role;
        EXPECT_NE(std::string::npos, ReportedOnce(role, "users_online_counter").find('2')) << role;
    }
    // | A's lobby line | B's lobby chat shows it as text |
    // The line as markup: A's login, then the text escaped, so that the
    // chat draws "<b>" as letters, not bold.
    const std::string line = ReportedOnce("b", "lobby_chat_line");
    EXPECT_NE(std::string::npos, line.find("gate_a")) << line;
    EXPECT_NE(std::string::npos, line.find("hello &lt;b&gt;B&lt;/b&gt;")) << line;
    EXPECT_EQ(std::string::npos, line.find("<b>")) << line;
    // | "Gate live" created and joined | one card on B; A seated first |
    // The game's seed is its session id on this server, 5000: the heap pass
    // puts B, the higher user id, first and the seed's first draw swaps A
    // back to the front.
    EXPECT_EQ("1", ReportedOnce("b", "live_cards"));
    const std::string seats = std::to_string(userIds["a"]) + "," + std::to_string(userIds["b"]);
    EXPECT_EQ(seats, ReportedOnce("a", "seats"));
    EXPECT_EQ(seats, ReportedOnce("b", "seats"));
    // Both connected: each client's dots show both players green (state 0),
    // in the lobby's session detail and on the board.
    EXPECT_EQ("0,0", ReportedOnce("a", "live_detail_dots"));
    for (const std::string role : {"a", "b"})
        EXPECT_EQ("0,0", ReportedOnce(role, "board_dots")) << role;
    // | every turn start | the on-turn player's timer shown, running down |
    for (const char* role : {"a", "b"}) {
        const std::vector<std::string> timers = Reported(role, "turn_timer");
        // A turn start of each seat in each round played.
        EXPECT_GE(timers.size(), size_t(kRounds != 0 ? 2 * kRounds : 10)) << role;
        const std::regex line(R"(round \d+ user (\d+) (alone|with others) shown (yes|no) seconds (-?\d+(?: then -?\d+)+))");
        for (const std::string& timer : timers) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(timer, m, line)) << timer;
            EXPECT_EQ("yes", m[3].str()) << role << ": " << timer;
            std::vector<long long> readings;
            std::stringstream in(m[4].str());
            for (std::string word; in >> word;)
                if (word != "then")
                    readings.push_back(std::stoll(word));
            EXPECT_GE(readings.size(), 3u) << role << ": " << timer;
            EXPECT_GT(*std::min_element(readings.begin(), readings.end()), 0) << role << ": " << timer;
            // The board counts on the game's clock and the server's news
            // of the turn sets the time left on the real one: between two
            // readings without news, a seat alone on turn sees its time
            // run down.
            if (m[2].str() == "alone") {
                bool ranDown = false;
                for (size_t i = 1; i < readings.size(); ++i)
                    ranDown = ranDown || readings[i] < readings[i - 1];
                EXPECT_TRUE(ranDown) << role << ": runs down, " << timer;
            }
        }
    }
    // | B's game-chat line | shown on A with B's name in B's colour |
    EXPECT_EQ("gate_b|" + ReportedOnce("a", "game_chat_colour_of_b") + "|good luck", ReportedOnce("a", "game_chat_line"));
    EXPECT_FALSE(ReportedOnce("a", "game_chat_colour_of_b").empty());
    // | drops (a) and (b) | B's board shows the overlay and comes back |
    // (a): the server took B's moves and the cut kept its acknowledgement
    // from B; the new connection's login tells B where the server's count
    // stands, so nothing is held back or sent again and the reload brings
    // B's moves from the server's list. (b): the moves the server never
    // read are held back over the reload, then sent once. The equal event
    // lists below show every move applied once, in order.
    // (restart): the server stopped during B's turn and B's turn-ending
    // move was made while its client waited to log in again: the turn's
    // events are held until the reload shows that the server never had
    // them, then sent; written as any other, B's user id and all, they
    // read alike on every board and in the server's list (below).
    EXPECT_TRUE(serverStopped && serverStarted) << "the server restarted during B's turn";
    EXPECT_EQ("overlay yes back yes", ReportedOnce("b", "drop_restart"));
    EXPECT_TRUE(std::regex_match(ReportedOnce("b", "resend_restart"), std::regex("held [1-9][0-9]* sent")))
        << ReportedOnce("b", "resend_restart");
    EXPECT_EQ("overlay yes back yes", ReportedOnce("b", "drop_a"));
    EXPECT_EQ("held 0 none", ReportedOnce("b", "resend_a"));
    if (kRounds == 0 || kRounds >= 5) {
        EXPECT_EQ("overlay yes back yes", ReportedOnce("b", "drop_b"));
        EXPECT_TRUE(std::regex_match(ReportedOnce("b", "resend_b"), std::regex("held [1-9][0-9]* sent")))
            << ReportedOnce("b", "resend_b");
    }
    ExpectNoSecretInTheLogs();
    if (kRounds != 0)
        return;

    // | the end | equal scores; the server's finalize stats; equal event lists |
    const std::string scores = ReportedOnce("a", "scores");
    EXPECT_FALSE(scores.empty());
    EXPECT_EQ(Items(scores), Items(ReportedOnce("b", "scores")));
    EXPECT_EQ(ReportedOnce("a", "events_digest"), ReportedOnce("b", "events_digest"));
    EXPECT_EQ(ReportedOnce("a", "seats_described"), ReportedOnce("b", "seats_described"));
    const std::string session = ReportedOnce("a", "live_session");
    ASSERT_FALSE(session.empty());
    Brask::Ptr<Brask::ConfigMapping> stored =
        ControlTree("{\"command\":\"session_state\",\"session\":" + session + ",\"with_events\":true}");
    std::vector<std::string> serverEvents;
    if (stored->HasSeq("eventList"))
        for (const auto& line : stored->GetValueAsSeq("eventList"))
            serverEvents.push_back(line->AsString().c_str());
    EXPECT_EQ(ReportedOnce("a", "events"), std::to_string(serverEvents.size()));
    EXPECT_EQ(ReportedOnce("a", "events_digest"), Gate::Digest(serverEvents));
    std::set<std::string> distinct(serverEvents.begin(), serverEvents.end());
    Brask::Ptr<Brask::ConfigMapping> turns =
        ControlTree("{\"command\":\"turn_state\",\"session\":" + session + "}");
    std::string finalScores;
    if (turns->HasSeq("finalize_stats") && !turns->GetValueAsSeq("finalize_stats").empty()) {
        for (const auto& entry : turns->GetValueAsSeq("finalize_stats").front()->AsSequence().GetItems()) {
            Brask::ConfigMapping& stat = entry->AsMapping();
            finalScores += (finalScores.empty() ? "" : ",") + std::to_string(stat.GetValueAsInt("userID", 0)) + ":" +
                           std::to_string(stat.GetValueAsInt("score", 0));
        }
    }
    EXPECT_EQ(Items(scores), Items(finalScores)) << "the server's finalize stats";
    // | the end | the finished session in both lobbies |
    EXPECT_EQ("yes", ReportedOnce("a", "finished_in_lobby"));
    EXPECT_EQ("yes", ReportedOnce("b", "finished_in_lobby"));

    // | C with the code in lower case | spectator window, two portraits,
    // running; C's board equal to A's at every end of turn |
    const std::string code = ReportedOnce("a", "spectate_code");
    ASSERT_FALSE(code.empty());
    std::string lower = code;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    EXPECT_NE(code, lower) << "the code is shown in capitals";
    EXPECT_EQ(lower, Reported("c", "spectate_typed").front());
    EXPECT_EQ("2", ReportedOnce("c", "spectator_portraits"));
    EXPECT_EQ(Reported("c", "spectator_running").front(), "yes");
    const std::vector<std::string> turnsOfA = Reported("a", "turn_end"), turnsOfC = Reported("c", "turn_end");
    EXPECT_GE(turnsOfA.size(), 10u);
    EXPECT_EQ(turnsOfA, turnsOfC);
    EXPECT_EQ(ReportedOnce("a", "events_digest"), ReportedOnce("c", "events_digest"));
    // | "Gate async", clock past B's time | B's seat played by the computer
    // on A's board; B's lobby shows the time-out notice once |
    EXPECT_EQ("yes played yes", ReportedOnce("a", "async_b_by_computer"));
    EXPECT_EQ("1", ReportedOnce("b", "timeout_notices"));
    // | replay from round 2 | C's final seats, described, equal A's |
    // The replay's board too equals A's at every end of turn.
    if (kReplay) {
        EXPECT_EQ(ReportedOnce("a", "seats_described"), ReportedOnce("c", "replay_seats_described"));
        EXPECT_EQ(turnsOfA, Reported("c", "replay_turn_end"));
    }
}

// | all logs of the run | no password, no token |
void OnlineGate::ExpectNoSecretInTheLogs() {
    std::vector<fs::path> logs = {server.LogFile()};
    for (const auto& entry : fs::recursive_directory_iterator(run))
        if (entry.is_regular_file() && (entry.path().extension() == ".out" || entry.path().filename() == "iwtrace.txt"))
            logs.push_back(entry.path());
    // Each client's installation identifier, kept in its documents folder.
    std::map<std::string, std::string> installations;
    for (const char* role : {"a", "b", "c"}) {
        const std::string id = ReadFile(run / role / "ram" / "device_id");
        if (!id.empty())
            installations[role] = id;
    }
    EXPECT_FALSE(installations.empty()) << "no client kept an installation identifier";
    for (const fs::path& log : logs) {
        const std::string text = ReadFile(log);
        for (const auto& [role, password] : passwords)
            EXPECT_EQ(std::string::npos, text.find(password)) << log << " holds " << role << "'s password";
        for (const auto& [role, id] : installations)
            EXPECT_EQ(std::string::npos, text.find(id)) << log << " holds " << role << "'s installation identifier";
        EXPECT_EQ(std::string::npos, text.find("token=")) << log;
    }
}

} // namespace
