// A game saved as its event log and session-info file and resumed by
// replaying the log: the same configuration, seed and decks, every event.
#include "BraskBaseEventManager.h"
#include "EngineDriveFixture.h"
#include "SceneWorld.h"
#include "VURNEvents.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameSessionStates.h"

#include <vector>

using VURN::GameSession;

namespace {

// The identifiers of the civil decks of ages I to III as the game deals them now.
std::vector<std::string> DealtCivilDecks(VURN::DataLoader& loader) {
    std::vector<std::string> order;
    for (int age = 1; age <= 3; ++age) {
        // Cards are listed by age and then in deck order, so two lists are equal only if the same
        // cards lie in the same order.
        Brask::Ptr<VURN::Deck> deck = loader.GetCivDeck(age, 2, GameSession::CS_ORIGINAL, nullptr);
        for (const Brask::Ptr<QOR::Card>& card : deck->GetCards())
            if (auto* civil = dynamic_cast<VURN::CivilCard*>(card.get()))
                order.push_back(civil->GetCivil()->GetIdentifier().c_str());
    }
    return order;
}

// Takes every queued event into the current state.
void Drain(GameSession& session) {
    // A session that is still loading keeps the loop going even with an empty queue, which a
    // resumed game needs. The limit of 200 frames, 3.2 seconds of game time, stops a queue that
    // never empties; reaching it is not reported here, so callers check the event counts
    // themselves.
    for (int frame = 0; frame < 200 && (session.IsLoading() || session.GetEventManager()->GetEventsCount() > 0);
         ++frame) {
        session.update(16);
        session.ProcessGameEvents();
    }
}

// The whole configuration as one text, so a single comparison covers everything it writes out and
// a mismatch can be read in the failure message.
std::string YamlOf(const VURN::SessionConfig& config) {
    Brask::String text;
    config.GetAsConfig()->SaveAsYamlString(text);
    return text.c_str();
}

class SaveAndReload : public EngineDriveTest {};

TEST_F(SaveAndReload, FortyEventsComeBackWithTheSameGame) {
    Brask::Config::Init2F();
    SceneTest::SceneWorld world;
    VURN::VURNGEvent::RegisterAllEvents();
    Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
    config->seed = 4242;
    config->version = 300;
    config->agesToPlay = 3;
    config->SetGameTypeFromString("GTSinglePlayer");
    config->AddConfigPlayer("Ann", false, Brask::GENDER_FEMALE, "", Brask::COLOR_GREEN, true, false, false, false,
                            false, 1, nullptr);
    config->AddConfigPlayer("Ben", false, Brask::GENDER_MALE, "", Brask::COLOR_RED, false, false, false, false, false,
                            2, nullptr);
    GameSession& session = *world.session;
    ASSERT_TRUE(session.StartGameFromSessionConfig(config));
    // Taken once the game has started from the configuration. The same loader is asked again after
    // the reload, and its answer must match this list.
    const std::vector<std::string> decks = DealtCivilDecks(*world.loader);
    session.SetState(Brask::Ptr<QOR::State>(new GameSession::PoliticsAndActions(nullptr)), false);

    // A scripted game: the two seats take turns asking to take back and redo.
    for (int i = 0; i < 40; ++i) {
        // Seats alternate and each third event is a redo, so both seats send both kinds: 0 is a
        // redo by seat 0, 1 an undo by seat 1, 2 an undo by seat 0, 3 a redo by seat 1. That makes
        // 14 redos and 26 undos.
        VURN::Player* seat = session.GetVURNPlayer(i % 2);
        Brask::Ptr<VURN::BaseGameEvent> event;
        if (i % 3 == 0)
            event = new VURN::EventRedo(seat);
        else
            event = new VURN::EventUndo(seat);
        session.SendEvent(Brask::Ptr<Brask::BaseEvent>(event.get()), seat->GetID());
        // Emptied after each event, so the next one is sent only when the state has dealt with
        // this one.
        Drain(session);
    }
    // The checks after the reload rest on this number, so the test stops here if an event was not
    // recorded.
    ASSERT_EQ(session.GetEventsNum(), 40);
    const Brask::String saveName = session.GetEventSaver().GetSaveName();
    ASSERT_TRUE(session.SaveSessionToFile(saveName));

    ASSERT_TRUE(world.game->LoadGameFromFile(saveName));
    Brask::Ptr<GameSession> reloaded = world.game->GetVURNGameSession();
    ASSERT_TRUE(reloaded);
    // A new object must have come from the file, or the checks below would just read the session
    // that was saved.
    ASSERT_NE(reloaded.get(), &session);
    EXPECT_EQ(YamlOf(*reloaded->GetSessionConfig()), YamlOf(*config));
    EXPECT_EQ(reloaded->GetSessionConfig()->seed, 4242);
    EXPECT_EQ(DealtCivilDecks(*world.loader), decks);

    // The replayed events need the same state to receive them as in the first game, so it is set
    // before the queue is drained.
    reloaded->SetState(Brask::Ptr<QOR::State>(new GameSession::PoliticsAndActions(nullptr)), false);
    Drain(*reloaded);
    EXPECT_FALSE(reloaded->IsLoading());
    EXPECT_EQ(reloaded->GetEventsNum(), 40);
    // Having the 40 events back is not enough: they must also have been processed.
    EXPECT_EQ(reloaded->GetProcessedEventCount(), 40);
    reloaded->ClearStates();
    reloaded->RemoveAllPlayers();
}

} // namespace
