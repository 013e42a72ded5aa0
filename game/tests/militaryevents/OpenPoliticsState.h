#pragma once
// The politics-and-actions state with its phase, acting seat and awaited
// decision put by the test, and its event handlers within reach. It enters
// no phase of its own (Init does nothing) and counts its resumptions
// instead of choosing the next step, so each test sees what the handler
// under test did.
#include "VURNGameSessionStates.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

namespace MilitaryEventsTest {

class OpenPoliticsState : public VURN::GameSession::PoliticsAndActions {
public:
    explicit OpenPoliticsState(VURN::GameScene* scene) : PoliticsAndActions(scene) {}
    void Init() override {}
    void OnResume() override { ++resumed; }

    using PoliticsAndActions::DoEvaluateAgression;
    using PoliticsAndActions::RecordEndTurnHandStats;

    void Put(Phase value, VURN::Player* acting, VURN::UnresolvedAction* awaited = nullptr) {
        phase = value;
        subStep = SubStepNone;
        actingPlayer = Brask::Ptr<VURN::Player>(acting);
        resolvedAction = Brask::Ptr<VURN::UnresolvedAction>(awaited);
        PublishPhase();
    }
    // One event as the dispatch hands it over: a fresh transaction first.
    EventExit Apply(VURN::BaseGameEvent& event) {
        transaction = new VURN::Transaction();
        return ApplyTurnAndPoliticsEvent(&event, event.GetPlayer());
    }
    VURN::Player* Acting() const { return actingPlayer.get(); }
    VURN::UnresolvedAction* Awaited() const { return resolvedAction.get(); }

    int resumed = 0;
};

} // namespace MilitaryEventsTest
