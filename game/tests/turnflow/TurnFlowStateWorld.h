#pragma once
// The politics-and-actions state on rules seats (no board, no scene): a
// session of the shipped card catalogue at a rules version, the turn player
// and round set, the state made current as the start of a turn makes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VURNGameSessionStates.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

namespace TurnFlowTest {

using PA = VURN::GameSession::PoliticsAndActions;

// The state with its protected phase model open to the tests.
class ProbeState : public PA {
public:
    ProbeState() : PA(nullptr) {}
    void Force(Phase value, int32_t step) {
        phase = value;
        subStep = step;
        PublishPhase();
    }
    void SetActing(VURN::Player* seat) { actingPlayer = Brask::Ptr<VURN::Player>(seat); }
    void SetToDiscard(int32_t count) { militaryToDiscard = count; }
    void SetAIActionPending(bool value) { aiActionPending = value; }
    void Init() override {
        if (runInit)
            PA::Init();
    }
    int ProcessPlayer(Brask::Ptr<QOR::Player> player) override {
        ++processCalls;
        return PA::ProcessPlayer(player);
    }
    bool runInit = true;
    int processCalls = 0;
};

// A computer opponent whose decisions are recorded and answer `sends`.
class ScriptedAI : public VURN::AI {
public:
    explicit ScriptedAI(VURN::Player* seat) : VURN::AI(seat, 1) {}
    bool ResolveWarHimejiSacrifice() override { return ask("castle"); }
    bool ResolveWarChoice() override { return ask("war"); }
    bool ResolveEventChoice() override { return ask("choice"); }
    bool DiscardCards(int count) override { return ask("discard " + std::to_string(count)); }
    bool PlayPoliticAction() override { return ask("politics"); }
    bool PlayCivilOrMilitaryAction() override { return ask("action"); }
    std::vector<std::string> asked;
    bool sends = false;

private:
    bool ask(std::string what) {
        asked.push_back(std::move(what));
        return sends;
    }
};

class StateWorld {
public:
    explicit StateWorld(int version, int seats = 2, const char* flags = nullptr)
        : rules(new VURNTest::RulesWorld(version, flags, seats)) {
        for (const char* key : {"log-zorrick-no-use", "log-tairwen-strong-2p", "log-tairwen-weak-2p"})
            rules->game->SetText("gameStrings", key, key);
        session()->SetTurnPlayer(rules->Seat(0));
        session()->SetStartingPlayer(rules->Seat(0));
        session()->SetRound(3);
    }
    ~StateWorld() {
        session()->ClearStates();
        state = nullptr;
        rules.reset();
    }

    VURN::GameSession* session() const { return rules->session.get(); }
    VURN::Player* Seat(int index) const { return rules->Seat(index); }
    VURN::PlayerImage& Image(int index) const { return rules->Image(index); }

    // The turn of the turn player starts: the state becomes current and runs its Init.
    ProbeState& StartTurn() {
        state = new ProbeState();
        session()->SetState(Brask::Ptr<QOR::State>(state.get()), false);
        return *state;
    }
    // The state current without the start-of-turn checks, in a given phase.
    ProbeState& Enter(PA::Phase phase, int32_t subStep = 0) {
        state = new ProbeState();
        // Current without the start-of-turn checks: the test sets the phase.
        state->runInit = false;
        session()->SetState(Brask::Ptr<QOR::State>(state.get()), false);
        state->Force(phase, subStep);
        state->SetActing(session()->GetTurnPlayer());
        return *state;
    }
    // Queues a decision on the seat's image.
    VURN::UnresolvedAction* Queue(int seat, VURN::UnresolvedAction::Type kind, const char* card) {
        auto* action = new VURN::UnresolvedAction(kind, card ? rules->Mil(card) : nullptr);
        Image(seat).AddUnresolvedAction(action);
        return action;
    }
    ScriptedAI& MakeComputer(int seat) {
        Brask::Ptr<ScriptedAI> ai(new ScriptedAI(Seat(seat)));
        Seat(seat)->SetAI(ai, 1);
        return *ai;
    }

    std::unique_ptr<VURNTest::RulesWorld> rules;
    Brask::Ptr<ProbeState> state;
};

} // namespace TurnFlowTest
