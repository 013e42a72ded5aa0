#pragma once
// A board on the Noop renderer whose seats show hands the test sets, a
// session that may go online with a tolerated inconsistency count, a
// temporary "ram://" for the reload-attempts list, and a loopback HTTPS
// server (trusted through the netlib test authority) standing in for the
// makers' report endpoint. Console lines are kept, so that a message the
// game tries to send to the game server can be seen.
#include "KeptMessages.h"
#include "BraskConsoleLog.h"
#include "BraskHttpManager.h"
#include "SceneWorld.h"
#include "TempRamDrive.h"
#include "VURNGameEventsCivil.h"
#include "VURNSeatBoard.h"
#include "netlib.h"
#include "support/HttpTestServer.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ConsistencyTest {

// The hands a seat shows on the board; everything else is empty.
class ShownBoard : public VURN::SeatBoard {
public:
    VURN::Civil* GetTechCard(int, int, int& workers, int& blueTokens) const override {
        workers = blueTokens = 0;
        return nullptr;
    }
    VURN::Civil* GetSpecTech(int) const override { return nullptr; }
    VURN::Civil* GetGovernment() const override { return nullptr; }
    VURN::Civil* GetLeader() const override { return nullptr; }
    VURN::Civil* GetUnfinishedWonder(int& blueTokens) const override {
        blueTokens = 0;
        return nullptr;
    }
    std::vector<VURN::Civil*> GetFinishedWonders() const override { return {}; }
    int GetBlueTokensCount() const override { return 0; }
    int GetYellowTokensCount() const override { return 0; }
    int GetFreeWorkersCount() const override { return 0; }
    std::vector<VURN::Civil*> GetCivilHand() const override { return civilHand; }
    std::vector<VURN::Military*> GetMilitaryHand() const override { return {}; }
    std::vector<VURN::Military*> GetPacts() const override { return {}; }
    VURN::Military* GetTactic() const override { return nullptr; }

    std::vector<VURN::Civil*> civilHand;
};

class BoardSeat : public VURN::Player {
public:
    explicit BoardSeat(Brask::GameSession* session) : VURN::Player(session) {}
    const VURN::SeatBoard* GetSeatBoard() const override { return &board; }
    ShownBoard board;
};

class CheckedSession : public VURN::GameSession {
public:
    explicit CheckedSession(Brask::BaseGame* game) : VURN::GameSession(game) {}
    void SetIgnoreCount(int count) { inconsistencyIgnoreCount = count; }
    void SetLoadingState(int state) { loadingState = state; }
};

class Board : public VURNTest::GameWorld<SceneTest::ScreenGame, CheckedSession, BoardSeat> {
public:
    Board() {
        game = SceneTest::ScreenGame::Headless();
        LoadCatalogue(VURNTest::ReadFixture("CivilCards.yaml"), VURNTest::ReadFixture("MilitaryCards.yaml"));
        Start(new CheckedSession(game.get()), VURNTest::NewSessionConfig(300, 1234));
        for (int i = 0; i < 2; ++i)
            Join(new BoardSeat(session.get()), i);
        session->SetThisPlayer(players[0].get());
        scene = new VURN::GameScene(false);
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        // Taps find their components through the camera of the virtual screen.
        camera = new Brask::Camera2D(game->GetVirtualScreen());
        scene->GetRootArea()->SetCamera(camera.get());
    }
    ~Board() {
        ClearUndoLists();
        scene = nullptr;
        Close();
    }
    Brask::Ptr<VURN::GameScene> scene;
    Brask::Ptr<Brask::Camera2D> camera;
};

// A fresh board per test; the reload-attempts list lives on "ram://".
class World : public ::testing::Test {
protected:
    void SetUp() override {
        ram.Mount("consistency");
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        cert = ca.issue("IP:127.0.0.1");
        server = std::make_unique<netlibtest::HttpTestServer>(
            [](const netlibtest::Request&, netlibtest::TestConnection&) { return netlibtest::makeResponse(200, "ok"); },
            &cert);
        Brask::HttpManager::CreateInstance();
        console().clear();
        Brask::ConsoleLog::SetSink(&Keep);
        MakeBoard();
    }
    void TearDown() override {
        board.reset();
        Brask::ConsoleLog::SetSink(nullptr);
        Brask::HttpManager::DestroyInstance();
        server.reset();
        qorhttp_set_extra_root_certificates(nullptr);
        ram.Unmount();
    }

    // A new board of the same game, as after a reload; the list file stays.
    void MakeBoard() {
        board.reset();
        board = std::make_unique<Board>();
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("version", 4002);
        config->Set("reportHost", ("127.0.0.1:" + std::to_string(server->port())).c_str());
        board->game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
    }
    // Online under a session id no other test of this program used: the
    // process remembers the sessions it reloaded.
    void GoOnline() {
        static int next = 9100;
        if (sessionId == 0)
            sessionId = ++next;
        Session().SetOnline(true);
        Session().SetSessionId(Brask::SessionId(sessionId));
    }

    VURN::GameScene& Scene() { return *board->scene; }
    CheckedSession& Session() { return *board->session; }
    BoardSeat& Seat(int index) { return *board->players[(size_t)index]; }
    VURN::Civil* Card(const char* id) { return board->loader->TouchCertainCivil(id); }
    // The seat's board shows a card its rules hand does not hold.
    void ShowStrayCard(int seat = 1) { Seat(seat).board.civilHand.push_back(Card("FARM_I")); }
    // Events applied to the session (they only count here).
    void ApplyEvents(int count) {
        for (int i = 0; i < count; ++i)
            Session().GetEventSaver().AddEvent(Brask::Ptr<Brask::BaseEvent>(new VURN::EventEndTurn(&Seat(0))));
    }
    bool ReloadAsked() {
        return board->game->GetPendingSceneChange() == VURN::Game::CST_RELOAD_ONLINE_GAME;
    }
    bool Listed() { return Session().IsOnReloadAttemptsList(); }
    // Without a connection the lock request waits in the net client.
    int LockMessagesTried() const {
        return QORTest::KeptMessages(board->game->GetNetClient(), "QOR_LockSessionRequestMessage");
    }

    // The report fields the server received, in arrival order; waits until
    // `count` arrived (or 20 s passed), then a little longer for strays.
    std::vector<std::map<std::string, std::string>> Reports(size_t count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto pump = [&](auto until, size_t wanted) {
            while (server->seen().size() < wanted && std::chrono::steady_clock::now() < until) {
                Brask::HttpManager::GetInstance()->update();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
        pump(end, count);
        pump(std::chrono::steady_clock::now() + std::chrono::milliseconds(300), count + 1);
        std::vector<std::map<std::string, std::string>> reports;
        for (const netlibtest::SeenRequest& request : server->seen())
            reports.push_back(FormFields(request.body));
        return reports;
    }
    static std::map<std::string, std::string> FormFields(const std::string& body);

    static std::vector<std::string>& console() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Keep(bool, const Brask::String& category, const Brask::String& text) {
        console().push_back(std::string(category.c_str()) + ": " + text.c_str());
    }

    QORTest::TempRamDrive ram;
    netlibtest::TestAuthority ca;
    netlibtest::KeyAndCert cert;
    std::unique_ptr<netlibtest::HttpTestServer> server;
    std::unique_ptr<Board> board;
    int sessionId = 0;
};

inline std::map<std::string, std::string> World::FormFields(const std::string& body) {
    auto decode = [](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size()) {
                out += (char)std::stoi(text.substr(i + 1, 2), nullptr, 16);
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos)
            fields[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
        start = end + 1;
    }
    return fields;
}

} // namespace ConsistencyTest
