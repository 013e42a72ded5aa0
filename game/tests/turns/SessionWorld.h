/*
 * Runs the game's own session code and captures what it would send out, so that tests can assert
 * on it. SetUp joins game, lobby, profile and session and starts the session from a config that
 * tests go on editing afterwards. AddSeats and GoOnline are optional steps on top, called after
 * SetUp. Published settings are recorded and still reach the real lobby code, whereas turn
 * messages end in the recording. TearDown takes things apart from the inside out: states, players
 * and seats, then the session, then the game.
 */
#pragma once
// A headless game with a session of recording seats on temporary drives:
// the lobby records the settings the session publishes, the session the
// turn messages it sends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineDriveFixture.h"
#include "LobbyFiling.h"
#include "QORLobbyData.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNProfile.h"

namespace TurnsTest {

// A profile whose files live where the test's save path says: its folder
// is not put in front of it.
class FolderlessProfile : public VURN::Profile {
public:
    Brask::String GetProfileDirectory() const override { return Brask::String(); }
};

class RecordingLobby : public QOR::LobbyData {
public:
    void UpdateSessionSettings(const Brask::SessionId& id, const Brask::String& key,
                               const Brask::String& value) override {
        // Recorded before the base class acts, so an attempted write shows up whatever the lobby
        // then does with it.
        writes.push_back({key.c_str(), value.c_str()});
        QOR::LobbyData::UpdateSessionSettings(id, key, value);
    }
    std::vector<std::pair<std::string, std::string>> writes;
};

// One start or end message in the order sent. End messages carry no period and no reserve flag, so
// those fields are 0 and false there and mean something only when start is true.
struct TurnMessage {
    bool start;
    std::vector<int> users;
    int period;
    bool resetReserve;
};

class RecordingSession : public VURN::GameSession {
public:
    explicit RecordingSession(Brask::BaseGame* game) : VURN::GameSession(game) {}
    // Does not call the base class, so nothing leaves the test. Returning true tells the session
    // that the message was sent, and it goes on as it would after a success.
    bool SendStartTurnConfigEvent(int, const std::vector<int>& users, TimePeriodType period, Brask::Config*,
                                  bool resetReserve) override {
        messages.push_back({true, users, (int)period, resetReserve});
        return true;
    }
    bool SendEndTurnConfigEvent(int, const std::vector<int>& users, Brask::Config*) override {
        messages.push_back({false, users, 0, false});
        return true;
    }
    void SetLoadingState(int state) { loadingState = state; }
    // Only sets the field: no code for leaving the old state or entering the new one runs here, so
    // a test prepares the state's members itself.
    void SetCurrentState(Brask::Ptr<QOR::State> state) { currentState = state; }
    std::vector<TurnMessage> messages;
};

// A seat whose computer opponent is a plain switch.
class Seat : public VURN::Player {
public:
    explicit Seat(Brask::GameSession* session) : VURN::Player(session) {}
    bool HasAI() const override { return computer; }
    bool computer = false;
};

class SessionWorld : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        Brask::Config::Init2F();
        game = new VURN::Game();
        game->SetHeadless(true);
        lobby = new RecordingLobby();
        game->AddDataProvider(lobby.get());
        profile = new FolderlessProfile();
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profile->name = "Ann";
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
        session = new RecordingSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        config = new VURN::SessionConfig();
        config->version = 300;
        config->seed = 99;
        // Comes last, when the game already has its lobby, profile and session. The fixture keeps
        // the same config object, which is how tests change the running session's settings.
        session->StartFromConfig(config);
    }

    void TearDown() override {
        // States and players are removed while the session still exists, and the fixture's seats,
        // which were built on that session, are released before it.
        session->ClearStates();
        session->RemoveAllPlayers();
        seats.clear();
        game->changeGameSession(nullptr, true);
        session = nullptr;
        game = nullptr;
        EngineDriveTest::TearDown();
    }

    // Seats with user ids 101, 102, ... and the colours green, yellow, blue, red.
    void AddSeats(int count) {
        const Brask::Color colours[] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_BLUE, Brask::COLOR_RED};
        for (int i = 0; i < count; ++i) {
            Brask::Ptr<Seat> seat(new Seat(session.get()));
            seat->SetID(Brask::PlayerID(i));
            // Seat 0 is user 101 and seat 2 is user 103. Expected user lists in the tests are
            // built from this offset.
            seat->userId = 101 + i;
            // The colours repeat from the fifth seat on.
            seat->SetPlayerColor(colours[i % 4]);
            session->AddPlayer(seat.get());
            seat->GetPlayerImage()->InitData();
            seats.push_back(seat);
        }
    }

    // An online session the lobby knows.
    void GoOnline(int sessionId = 5150) {
        // Both the config and the session are told, because each holds its own online flag and
        // session id.
        config->isOnline = true;
        config->sessionID = sessionId;
        session->SetOnline(true);
        session->SetSessionId(Brask::SessionId(sessionId));
        LobbyTest::FileSession(*lobby, sessionId, "table");
    }

    Brask::Ptr<VURN::Game> game;
    // Kept as the recording type, so that tests can reach its writes.
    Brask::Ptr<RecordingLobby> lobby;
    Brask::Ptr<VURN::Profile> profile;
    Brask::Ptr<RecordingSession> session;
    Brask::Ptr<VURN::SessionConfig> config;
    std::vector<Brask::Ptr<Seat>> seats;
};

} // namespace TurnsTest
