// An end of turn this device sent while the server was away: a board left
// before its echo holds, with the moves, the turn messages the echo would
// send once applied (the turn's end and the next seat's start), and none
// when applying it does not end the turn.
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "OpenPoliticsState.h"
#include "SeatMilitaryWorld.h"
#include "VURNEvents.h"
#include "VURNGame.h"

#include <functional>
#include <string>
#include <vector>

using Brask::Ptr;
using MilitaryEventsTest::OpenPoliticsState;
using State = VURN::GameSession::PoliticsAndActions;

namespace {

// Compares two lists of turn messages for the same event: those the session foretells while the
// event is still unechoed, and those the client really queues once the event is applied. Both are
// turned into text, so they have to agree in type, users, time, reserve flag and order. The
// foretelling runs first and must leave the session as it was, because the event is then applied
// to that same session. This id is given both to the session and to the net client, so that the
// two speak of one game.
constexpr int kHeldTurnSession = 77;

// A turn message as "<type> users <ids> time <t> reset <r>" from its fields.
std::string DescribeTurn(const Brask::String& type, Brask::Config* data) {
    std::string text = type.c_str();
    // A message without a mapping still gets a text, so it shows up as a difference in the
    // comparison.
    if (!data || !data->IsMap())
        return text + " (no fields)";
    Brask::ConfigMapping& fields = data->AsMapping();
    text += " users";
    if (fields.HasSeq("users"))
        for (const Ptr<Brask::Config>& user : fields.GetValueAsSeq("users"))
            text += " " + std::to_string(user->AsInt());
    // A field that is absent leaves its word out, so a message without a time never reads like one
    // that carries a time.
    if (fields.HasKey("time"))
        text += " time " + std::to_string(fields.GetValueAsInt("time", -1));
    if (fields.HasKey("reset_reserve"))
        text += std::string(" reset ") + (fields.GetValueAsBool("reset_reserve", false) ? "yes" : "no");
    return text;
}

// The turn messages the client queued for the server.
std::vector<std::string> SentTurns(Brask::NetClient& client) {
    std::vector<std::string> turns;
    // Messages already sent are read before those still waiting, which keeps the order in which
    // they were queued.
    for (const Brask::NetClient::MessageList* list : {&client.GetSentMessages(), &client.GetOutgoingQueue()})
        for (const Ptr<Brask::NetMessage>& message : *list)
            if (message->Is(Brask::NetMessageConfig_ClassName)) {
                // The class was checked just above, which makes this cast valid. The search is for
                // a part of the id, so BRASK_EndTurnMessage matches, as does any other id
                // containing TurnMessage.
                auto& config = static_cast<Brask::NetMessageConfig&>(*message);
                if (std::string(config.GetMessageID().c_str()).find("TurnMessage") != std::string::npos)
                    turns.push_back(DescribeTurn(config.GetMessageID(), config.GetData()));
            }
    return turns;
}

TEST(HeldTurn, TheTurnMessagesHeldWithAnEndOfTurnAreThoseItsEchoSends) {
    struct Case {
        const char* what;
        State::Phase phase;
        // Military cards beyond the hand's limit.
        int extraCards;
        bool lastRound;
        bool discard;
        // Whether applying the event ends the turn. Where it does not, both lists have to be
        // empty.
        bool endsTurn;
    } cases[] = {
        {"an end of turn in the action phase", State::Actions, 0, false, false, true},
        {"the last turn of the last round", State::Actions, 0, true, false, true},
        {"an end of turn with military cards to discard", State::Actions, 1, false, false, false},
        {"the discard after it", State::Discard, 1, false, true, true},
        {"an end of turn out of the action phase", State::Politics, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeatMilitaryTest::SeatMilitaryWorld world;
        VURN::GameSession& session = *world.session;
        session.SetRound(3);
        session.SetTurnPlayer(&world.A());
        // In the last-round case the round starts with B, so that A's turn is the one that closes
        // it.
        session.SetStartingPlayer(c.lastRound ? &world.B() : &world.A());
        session.SetLastRound(c.lastRound);
        session.SetOnline(true);
        session.SetSessionId(Brask::SessionId(kHeldTurnSession));
        world.A().userId = 101;
        world.B().userId = 102;
        world.A().SetOnTurnOnline(true);
        Brask::NetClient& client = *world.game->GetNetClient();
        Ptr<Brask::ConfigMapping> reply(new Brask::ConfigMapping());
        Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
        data->Set("sessionID", kHeldTurnSession);
        reply->Add("data", data.get());
        client.OnSessionLoaded(reply.get());
        world.game->SetLoadDataConfig(nullptr);
        // Fills the hand to its limit plus extraCards. With one card too many the end of turn has
        // to wait for a discard, and only the discard event then ends it.
        while ((int)world.A().GetPlayerImage()->militaryHand.size() <
               world.A().GetPlayerImage()->GetMilitaryHandLimit() + c.extraCards)
            world.Deal(world.A(), {"DEFENCE_COLONISATION_1"});
        Ptr<OpenPoliticsState> state(new OpenPoliticsState(world.scene.get()));
        session.SetState(Ptr<QOR::State>(state.get()), false);
        state->Put(c.phase, &world.A());
        Ptr<VURN::BaseGameEvent> event;
        if (c.discard) {
            auto* discard = new VURN::EventDiscardMilitaryCards(&world.A());
            discard->PutDiscardedCard(0);
            event = discard;
        } else {
            event = new VURN::EventEndTurn(&world.A());
        }
        // The event is marked as A's own, the seat playing on this device.
        event->SetSendingPlayerID(world.A().GetID());

        std::vector<std::string> held;
        for (const Ptr<QOR::TurnMessage>& turn : session.TurnMessagesAfterUnechoedMoves({Ptr<Brask::BaseEvent>(event.get())}))
            held.push_back(DescribeTurn(turn->GetQORClassName(), turn->CreateDataConfig(client.GetVersion()).get()));
        // Held, the session is as before: the echo still finds the turn to end.
        EXPECT_TRUE(world.A().IsOnTurnOnline());

        // Only now does the client get the real messages, so SentTurns has to be read after this.
        state->Apply(*event);
        EXPECT_EQ(held, SentTurns(client));
        // Two empty lists would also be equal, so each case states whether there must be messages
        // at all.
        EXPECT_EQ(!held.empty(), c.endsTurn);
        if (c.endsTurn) {
            EXPECT_EQ(held.front(), "BRASK_EndTurnMessage users 101");
        }
        // The states and the undo records are let go before the world they belong to is destroyed
        // at the end of this pass.
        session.ClearStates();
        for (auto& seat : world.seats)
            seat->ClearTransactionsForUndoRedo();
    }
}

} // namespace
