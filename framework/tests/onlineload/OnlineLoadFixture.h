#pragma once
// The counter game of the framework tests as an online game: sessions with
// the multiplayer manager over the game's own net client, and the server's
// "session_loaded" answers made here the way the server writes them.
#include "BraskConsoleLog.h"
#include "BraskEventArchive.h"
#include "BraskNetClient.h"
#include "QOROnlineSessionDescription.h"
#include "QORTestGame.h"
#include "SessionRecord.h"

namespace OnlineLoadTest {

using Brask::Ptr;
using QORTest::AddEvent;
using QORTest::CounterSession;

// Seat 0 is this device's; seat 1 the opponent's.
class OnlineCounterSession : public CounterSession {
public:
    OnlineCounterSession() {
        GetPlayer(1)->local = false;
        SetOnline(true);
    }
    void CreateEventManager() override {
        eventManager = new Brask::MultiPlayerEventManager(game ? game->GetNetClient() : nullptr);
    }
};

class OnlineGame : public QORTest::TestGame {
public:
    Brask::QORApp GetGameID() const override { return appId; }
    Ptr<QOR::EventSession> CreateOnlineSession(const QOR::OnlineSessionDescription& description) override {
        descriptions.push_back(description);
        Ptr<OnlineCounterSession> fresh(new OnlineCounterSession());
        fresh->StartGame();
        return Ptr<QOR::EventSession>(fresh.get());
    }
    void OnSessionLoadError(const Brask::SessionId& id, const Brask::String& error) override {
        errors.push_back(std::to_string(id.id) + " " + error.c_str());
    }
    void SessionIsLoadingByPush(const Brask::SessionId& id) override { pushLoads.push_back(id.id); }
    void CreateAndShowTurnStartPopup(const Brask::String& name, const Brask::SessionId& id) override {
        turnPopups.push_back(std::to_string(id.id) + " " + name.c_str());
    }
    std::vector<std::string> turnPopups;
    Brask::QORApp appId = Brask::QOR_APP_1;
    std::vector<QOR::OnlineSessionDescription> descriptions;
    std::vector<std::string> errors;
    std::vector<int> pushLoads;
};

using QORTest::SessionRecord;

inline Ptr<AddEvent> AddBy(int amount, int seat) {
    Ptr<AddEvent> event(new AddEvent(amount));
    event->SetSendingPlayerID(Brask::PlayerID(seat));
    return event;
}

// A session answer of session 7 whose "events" hold the given adds, the
// first numbered `firstId`; a stamp of 0 leaves "loadTimeStamp" out.
inline Ptr<Brask::ConfigMapping> Answer(int firstId, const std::vector<Ptr<AddEvent>>& events, long long stamp = 0) {
    Ptr<Brask::ConfigMapping> answer(new Brask::ConfigMapping());
    answer->Set("sessionID", 7);
    answer->Set("seed", 5);
    answer->Set("sessionName", "Seven");
    answer->Add("users", new Brask::ConfigSequence());
    answer->Set("firstEventId", firstId);
    Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (const Ptr<AddEvent>& event : events) {
        Brask::String bytes = SessionRecord(*event);
        list->Add(Brask::ConfigScalar::MakeString(bytes.c_str(), bytes.getLength()));
    }
    answer->Add("events", list.get());
    if (stamp)
        answer->Set("loadTimeStamp", stamp);
    return answer;
}

inline std::vector<int> Amounts(const std::vector<Ptr<Brask::BaseEvent>>& events) {
    std::vector<int> amounts;
    for (const Ptr<Brask::BaseEvent>& event : events)
        amounts.push_back(event && event->GetType() == QORTest::EVENT_ADD ? static_cast<AddEvent*>(event.get())->amount
                                                                          : -1);
    return amounts;
}

// The held moves' log lines while it lives (one at a time).
class HeldMovesLog {
public:
    HeldMovesLog() {
        current = this;
        Brask::ConsoleLog::SetSink(&Keep);
    }
    ~HeldMovesLog() {
        Brask::ConsoleLog::SetSink(nullptr);
        current = nullptr;
    }
    HeldMovesLog(const HeldMovesLog&) = delete;
    HeldMovesLog& operator=(const HeldMovesLog&) = delete;
    std::vector<std::string> lines;

private:
    static void Keep(bool, const Brask::String& category, const Brask::String& text) {
        if (current && category == Brask::String("HeldMoves"))
            current->lines.push_back(text.c_str());
    }
    static inline HeldMovesLog* current = nullptr;
};

// A window's handler of session answers: keeps what it is given.
struct AnswerTaker {
    std::vector<Ptr<Brask::ConfigMapping>> taken;
    void Take(Ptr<Brask::ConfigMapping> data) { taken.push_back(data); }
    QOR::Game::SessionDataHandler Handler() { return QOR::Game::SessionDataHandler(this, &AnswerTaker::Take); }
};

// The counter game online: the running session is online session 7, the
// net client in that session and offline.
class Fixture : public QORTest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        session = nullptr;
        game->changeGameSession(nullptr, true);
        game = nullptr;
        game = online = new OnlineGame();
        game->version = 351;
        Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("savePath", "ram://saves/");
        game->SetConfig(Ptr<Brask::Config>(config.get()));
        client = game->GetNetClient();
        running = new OnlineCounterSession();
        game->changeGameSession(Ptr<Brask::GameSession>(running.get()), true);
        running->InitializeOnlineSession(QOR::OnlineSessionDescription(Ptr<Brask::Config>(Answer(0, {}).get())));
        running->StartGame();
        EnterOnClient(7);
    }
    void TearDown() override {
        running = nullptr;
        online = nullptr;
        SessionTest::TearDown();
    }

    // The client takes session `id` as current, the way an answer does.
    void EnterOnClient(int id) {
        Ptr<Brask::ConfigMapping> reply(new Brask::ConfigMapping());
        Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
        data->Set("sessionID", id);
        reply->Add("data", data.get());
        client->OnSessionLoaded(reply.get());
        game->SetLoadDataConfig(nullptr);
    }

    // Events that came from the server and were applied.
    void Play(const std::vector<int>& amounts, int seat = 1) {
        for (int amount : amounts) {
            online->ProcessEventFromNetwork(Ptr<Brask::BaseEvent>(AddBy(amount, seat).get()));
            client->SetLastSessionEventID(client->GetLastSessionEventID() + 1);
        }
        for (int i = 0; i < 4; ++i)
            Frame();
    }

    OnlineGame* online = nullptr;
    Brask::NetClient* client = nullptr;
    Ptr<OnlineCounterSession> running;
};

} // namespace OnlineLoadTest
