/*
 * Drives a tiny game frame by frame, so that a session rebuilt from its event log can be compared
 * with the one that wrote it. An event sent to the current session reaches the interactive state
 * during a frame, and that state passes it to the session's Apply, which changes the counter, the
 * draws or the notes. When dealing is switched on, an add also moves the session to the dealing
 * state, which draws once more and returns to the counter state. The session and the dealing state
 * draw from the one generator of the current game, so a game must exist before events are applied
 * or a snapshot is taken. The fixture sets up the drives, the event types, the game and the
 * session in that order, and takes them down from the session outwards.
 */
#pragma once
// A small game of the framework tests' own: one interactive counter state,
// a non-interactive dealing state that waits between events, and a few
// event types, played over fresh temporary "ram://" folders.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BraskBaseEventFactory.h"
#include "BraskEventManagers.h"
#include "BraskEvents.h"
#include "BraskVirtualScreen.h"
#include "QOREventSession.h"
#include "QOREvents.h"
#include "QORGame.h"
#include "QORPlayer.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace QORTest {

enum : Brask::EventType { EVENT_ADD = 400101, EVENT_NOTE = 400102, EVENT_TRANSIENT = 400103 };

// Adds its amount to the counter and draws one number from the game's
// first generator, so that replays must also restore the seed.
class AddEvent : public QOR::BaseGameEvent {
public:
    explicit AddEvent(int amount = 0) : QOR::BaseGameEvent(Brask::QOR_APP_1, EVENT_ADD), amount(amount) {}
    Brask::SerializationResult Serialize(Brask::Serializer& serializer) override {
        Brask::SerializationResult result = QOR::BaseGameEvent::Serialize(serializer);
        // The base fields go first, and a nonzero result from them is returned at once without
        // touching the amount. The order is the layout of the record, so changing it changes what
        // a stored log means.
        return result ? result : Brask::TransferInt(serializer, amount);
    }
    int32_t amount;
};

// Carries a text; its length field is what a corrupt log lies about.
class NoteEvent : public QOR::BaseGameEvent {
public:
    explicit NoteEvent(const char* text = "") : QOR::BaseGameEvent(Brask::QOR_APP_1, EVENT_NOTE), text(text) {}
    Brask::SerializationResult Serialize(Brask::Serializer& serializer) override {
        Brask::SerializationResult result = QOR::BaseGameEvent::Serialize(serializer);
        // Same pattern as AddEvent: the text follows the base fields and is skipped when they
        // fail.
        return result ? result : Brask::Serializable<Brask::String>::Serialize(text, serializer);
    }
    Brask::String text;
};

// Applied but never logged.
class TransientEvent : public QOR::BaseGameEvent {
public:
    TransientEvent() : QOR::BaseGameEvent(Brask::QOR_APP_1, EVENT_TRANSIENT) {}
    bool IsSavable() override { return false; }
};

// Ties each type number to a creator under QOR_APP_1. The event constructors pass the same app and
// number to their base, so a new event type needs both places to agree.
inline void RegisterTestEvents() {
    Brask::BraskBaseEvent::RegisterAllEvents();
    QOR::BaseGameEvent::RegisterAllEvents();
    auto factory = Brask::BaseEventFactory::GetInstance();
    factory->RegisterEvent(Brask::QOR_APP_1, EVENT_ADD, Brask::CreateNewEvent<Brask::QOR_APP_1, AddEvent>);
    factory->RegisterEvent(Brask::QOR_APP_1, EVENT_NOTE, Brask::CreateNewEvent<Brask::QOR_APP_1, NoteEvent>);
    factory->RegisterEvent(Brask::QOR_APP_1, EVENT_TRANSIENT, Brask::CreateNewEvent<Brask::QOR_APP_1, TransientEvent>);
}

class CounterSession;

// Everything a replay must rebuild.
struct Snapshot {
    int counter = 0;
    std::vector<int> draws;
    std::vector<std::string> notes;
    unsigned randomState = 0;
    unsigned randomSeed = 0;
    // Compares member by member, so the order of draws and notes counts, and so does where the
    // generator stands. A new field joins the comparison by itself, but Take fills the fields by
    // position and must list it in the same place.
    bool operator==(const Snapshot&) const = default;
};

// Holds the counter's data in public members because DealState and the tests change or read them
// directly. The framework callbacks are only counted or recorded.
class CounterSession : public QOR::EventSession {
public:
    // Seats players 0 and 1 with user ids 10 and 11. Player 0 becomes this device's player, which
    // has to come after the loop because it is looked up among the players already added.
    CounterSession() {
        for (int i = 0; i < 2; ++i) {
            Brask::Ptr<QOR::Player> seat(new QOR::Player(this));
            seat->SetID(Brask::PlayerID(i));
            seat->userId = 10 + i;
            seat->SetName(i == 0 ? "Ann" : "Bob");
            AddPlayer(seat.get());
        }
        SetThisPlayer(GetPlayer(0).get());
    }

    void CreateEventManager() override { eventManager = new Brask::SinglePlayerEventManager(); }
    void OnLoadingFinished() override { ++loadingFinished; }
    void OnAnimLoadingStart() override { ++animLoadingStarted; }
    bool SaveSessionInfoToFile(const Brask::String& name) override {
        // Notes the name and reports success without writing a file.
        infoSaves.push_back(name.c_str());
        return true;
    }
    void ProcessChatMessage(Brask::Ptr<Brask::EventChatMessage>) override { ++chats; }

    // The start of a game: the rules state and the first state.
    void StartGame();
    void Apply(QOR::BaseGameEvent* event);

    Snapshot Take() const;

    int counter = 0;
    std::vector<int> draws;
    std::vector<std::string> notes;
    // Counts each event given to Apply, even one that changes nothing else, such as a
    // TransientEvent. It is not part of Snapshot, so two sessions can be equal with different
    // counts.
    int applied = 0;
    bool dealAfterEachAdd = false;
    int loadingFinished = 0;
    int animLoadingStarted = 0;
    int chats = 0;
    std::vector<std::string> infoSaves;
};

// The one interactive state: every game event is applied here.
class CounterState : public QOR::State {
public:
    explicit CounterState(QOR::EventSession* session) : QOR::State(session) {}
    bool IsInteractive() override { return true; }
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override {
        // The cast is unchecked: this state may only be created with a CounterSession.
        static_cast<CounterSession*>(session)->Apply(event.get());
    }
    // Control events are kept for inspection and never reach Apply, so they change neither the
    // counter nor the generator.
    void ProcessControlEvent(Brask::Ptr<QOR::BaseGameEvent> event) override { controlEvents.push_back(event); }
    std::vector<Brask::Ptr<QOR::BaseGameEvent>> controlEvents;
};

// Not interactive: waits, draws a number, then hands back to the counter.
class DealState : public QOR::State {
public:
    explicit DealState(QOR::EventSession* session) : QOR::State(session) {}
    void Init() override {
        QOR::State::Init();
        Delay(500.0f);
    }
    // Uses the same generator as Apply, so an add with dealing on takes two numbers in all and
    // raises the counter by its amount plus one: from 0, an add of 5 ends at 6 with two draws.
    void OneStep(float) override {
        auto* counterSession = static_cast<CounterSession*>(session);
        counterSession->draws.push_back((int)(Brask::GetGame()->GetRandom().GetRand() * 1000));
        ++counterSession->counter;
        // The change of state comes last, so this step uses none of its members after handing
        // over.
        session->ChangeState(Brask::Ptr<QOR::State>(new CounterState(session)), false);
    }
};

// Clears what the rules built up, but not dealAfterEachAdd or the callback counts. The generator
// is not reseeded either, so a second game goes on from wherever the first left it.
inline void CounterSession::StartGame() {
    counter = 0;
    draws.clear();
    notes.clear();
    applied = 0;
    SetState(Brask::Ptr<QOR::State>(new CounterState(this)), false);
}

inline void CounterSession::Apply(QOR::BaseGameEvent* event) {
    ++applied;
    if (event->GetType() == EVENT_ADD) {
        counter += static_cast<AddEvent*>(event)->amount;
        // Keeps three decimals as a whole number, cut and not rounded: 0.7319 is stored as 731.
        // This makes draws exact to compare.
        draws.push_back((int)(Brask::GetGame()->GetRandom().GetRand() * 1000));
        // Switching after the draw keeps the add's own number ahead of the dealt one in draws.
        if (dealAfterEachAdd)
            ChangeState(Brask::Ptr<QOR::State>(new DealState(this)), false);
    } else if (event->GetType() == EVENT_NOTE) {
        notes.emplace_back(static_cast<NoteEvent*>(event)->text.c_str());
    }
}

// The generator's state and seed come from the current game, not from this session, so take the
// snapshot before another session draws from the same game.
inline Snapshot CounterSession::Take() const {
    Brask::BaseGame* game = Brask::GetGame();
    return Snapshot{counter, draws, notes, game->GetRandom().GetState(), game->GetRandom().GetSeed()};
}

class TestGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
    void OnSessionLoadingFinished() override { ++sessionLoadingFinished; }
    // Ignores the file name and returns a fresh, started session with saving on. The dealing flag
    // is copied from the game, not from the session being replaced, so a test that deals must set
    // it on the game as well, or the rebuilt session will not deal.
    Brask::Ptr<QOR::EventSession> CreateSessionFromFile(const Brask::String&) override {
        Brask::Ptr<CounterSession> fresh(new CounterSession());
        fresh->dealAfterEachAdd = dealAfterEachAdd;
        fresh->StartGame();
        fresh->GetEventSaver().SetSavingEnabled(true);
        return Brask::Ptr<QOR::EventSession>(fresh.get());
    }
    // The tables a test gave the game, by name.
    Brask::Ptr<QOR::StringManager> GetStringManager(const Brask::String& name) override {
        auto found = stringTables.find(std::string(name.c_str()));
        // An unknown name gives a null pointer.
        return found == stringTables.end() ? nullptr : found->second;
    }
    // Remembers the name of each profile the console makes active.
    void DebugChangeProfile(QOR::Profile& profile) override {
        debugProfiles.emplace_back(profile.name.c_str());
        QOR::Game::DebugChangeProfile(profile);
    }
    int sessionLoadingFinished = 0;
    bool dealAfterEachAdd = false;
    std::vector<std::string> debugProfiles;
    std::map<std::string, Brask::Ptr<QOR::StringManager>> stringTables;
};

// A game, a started counter session with saving on, and temporary drives.
class SessionTest : public ::testing::Test {
protected:
    std::filesystem::path root;
    Brask::Ptr<TestGame> game;
    Brask::Ptr<CounterSession> session;

    // A failed ASSERT leaves this method early, yet gtest still runs TearDown, which therefore has
    // to cope with a game that was never made.
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/qor-session-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* sub : {"rom", "ram"})
            std::filesystem::create_directories(root / sub);
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", (root / "rom").c_str()), S3E_RESULT_SUCCESS);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", (root / "ram").c_str()), S3E_RESULT_SUCCESS);

        RegisterTestEvents();
        game = new TestGame();
        game->version = 351;
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        // This is the folder that EventsFile names on the host, root/ram/saves, so the two must
        // change together.
        config->Set("savePath", "ram://saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
        std::filesystem::create_directories(root / "ram" / "saves");
        // A fixed seed, set before the session starts, makes the draws the same on each run.
        game->GetRandom().SetSeed(1234);
        session = NewSession();
    }

    // Lets go of the fixture's session, then the game's, then the game itself, all while the file
    // layer is still up. The folder goes last, and the error_code overload keeps a failed removal
    // from throwing.
    void TearDown() override {
        session = nullptr;
        if (game)
            game->changeGameSession(nullptr, true);
        game = nullptr;
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Makes the session the game's current one before starting it, and turns saving on only after
    // the start. The fixture's own session member is not changed, so the caller assigns the result
    // if it wants that.
    Brask::Ptr<CounterSession> NewSession() {
        Brask::Ptr<CounterSession> fresh(new CounterSession());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(fresh.get()), true);
        fresh->StartGame();
        fresh->GetEventSaver().SetSavingEnabled(true);
        return fresh;
    }

    // The session the game runs now (a load makes a new one).
    CounterSession* Current() const {
        return static_cast<CounterSession*>(QOR::GetEventSession().get());
    }

    void Frame(float ms = 16.0f) { game->update(ms); }
    // Runs until the session is neither loading nor holding unsent events. It gives up quietly
    // after the limit, 1600 ms of game time by default, so the caller must check the outcome.
    void FramesUntilLoaded(int limit = 100) {
        for (int i = 0; i < limit && (Current()->IsLoading() || Current()->GetNotSentEventsNum() > 0); ++i)
            Frame();
    }

    Brask::Ptr<AddEvent> Add(int amount, long long timestamp = 0) {
        Brask::Ptr<AddEvent> event(new AddEvent(amount));
        // Zero means that the event keeps the timestamp it was built with.
        if (timestamp)
            event->SetTimestamp(timestamp);
        return event;
    }
    // Sends from this device's seat and runs the frame that applies it.
    void Play(int amount) {
        Current()->SendEvent(Brask::Ptr<Brask::BaseEvent>(Add(amount).get()), Brask::PlayerID(0));
        Frame();
    }

    std::string EventsFile(const char* name = "autosave") const {
        return (root / "ram" / "saves" / (std::string(name) + ".events")).string();
    }
    // A missing file reads as an empty string, just like an empty one.
    std::string ReadHost(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteHost(const std::string& path, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when this returns.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

} // namespace QORTest
