#pragma once
// The opponent's position (AIWorld) with what its answers need around it:
// the events it sent, taken from the session's queue before any state sees
// them, and quick ways to give a seat military cards, units, decisions and
// wars in the rules only.
#include "AIWorld.h"
#include "BraskBaseEventManager.h"
#include "VURNGameEventsMilitary.h"
#include "VURNTechSlot.h"
#include "VURNUnresolvedAction.h"

#include <initializer_list>
#include <vector>

namespace AITest {

class AnswersWorld : public AIWorld {
protected:
    // Every event sent since the last call, oldest first; none is applied.
    std::vector<Brask::Ptr<Brask::BaseEvent>> TakeSent() {
        Brask::BaseEventManager* manager = session->GetEventManager();
        if (!manager)
            return {};
        std::vector<Brask::Ptr<Brask::BaseEvent>> sent = manager->GetEvents();
        manager->ClearEvents();
        return sent;
    }

    // The one event sent since the last call, as `Event`; null (and a
    // failure) when there was not exactly one of that kind.
    template <typename Event> Brask::Ptr<Event> TakeOne() {
        std::vector<Brask::Ptr<Brask::BaseEvent>> sent = TakeSent();
        EXPECT_EQ(sent.size(), 1u) << "exactly one event is sent";
        Event* event = sent.size() == 1 ? dynamic_cast<Event*>(sent.front().get()) : nullptr;
        EXPECT_NE(event, nullptr) << "the event is of the expected kind";
        return Brask::Ptr<Event>(event);
    }

    VURN::PlayerImage& Image(int seat) const { return *Seat(seat)->GetPlayerImage(); }

    // The seat's military hand becomes exactly these cards.
    void SetMilitaryHand(int seat, std::initializer_list<const char*> ids) {
        VURN::PlayerImage& image = Image(seat);
        image.militaryHand.clear();
        for (const char* id : ids)
            image.militaryHand.emplace_back(MilitaryDefinition(id));
    }

    // Warriors (age A infantry, strength 1) on the seat: `count` of them.
    void SetWarriors(int seat, int count) {
        Image(seat).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).workers = (int8_t)count;
    }
    VURN::Civil* Warriors(int seat) const { return Image(seat).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).civil; }

    // The decision goes to the head of the seat's queue.
    VURN::UnresolvedAction* PutDecisionFirst(int seat, VURN::UnresolvedAction* action) {
        Brask::Ptr<VURN::UnresolvedAction> held(action);
        auto& queue = Image(seat).unresolvedActions;
        queue.insert(queue.begin(), held);
        return action;
    }

    // A war declared by `attacker` on `target` with the two strengths it
    // records, in both seats' war queues.
    VURN::UnresolvedAction* DeclareWar(const char* card, int attacker, int target, int attack, int defence) {
        Brask::Ptr<VURN::UnresolvedAction> war(new VURN::UnresolvedAction(
            VURN::UnresolvedAction::War, MilitaryDefinition(card), Seat(attacker), Seat(target), attack));
        war->secondNumber = defence;
        Image(attacker).wars.push_back(war);
        Image(target).wars.push_back(war);
        return war.get();
    }
    void ClearWars() {
        for (int seat = 0; seat < session->GetPlayersCount(); ++seat)
            Image(seat).wars.clear();
    }
};

} // namespace AITest
