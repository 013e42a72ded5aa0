#pragma once
// The military-vis world with an aggression set up in the rules: the
// attacker's card, the recorded attack strength and the defender's
// strength, actions and military hand, and the dialogs' rows found by
// card identifier and dragged through the gesture engine.
#include "MilitaryVisWorld.h"
#include "VURNTestWorldBase.h"
#include "QORPlayerHand.h"
#include "VURNAI.h"
#include "VURNMilitary.h"
#include "VURNUnresolvedAction.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace AggressionTest {

class AggressionWorld : public MilitaryVisTest::MilitaryVisWorld {
public:
    explicit AggressionWorld(int seats = 2) : MilitaryVisWorld(seats) {}

    VURN::PlayerImage& Image(int seat) { return *Seat(seat).GetPlayerImage(); }

    // A card of the test's own (YAML) into the seat's hand, board and rules.
    void DealDefined(int seat, const char* yaml) {
        Brask::Ptr<VURN::Military> military(new VURN::Military(*VURNTest::YamlTree(yaml)));
        defined.push_back(military);
        Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(military.get()));
        Seat(seat).GetHandManager()->AddMilitaryCard(card.get());
        Image(seat).AddMilToHand(military.get(), -1);
    }
    // Dealt by identifier, or "{...}" YAML for a card of the test's own.
    void DealAny(int seat, const char* card) {
        if (card[0] == '{')
            DealDefined(seat, card);
        else
            Deal(Seat(seat), card);
    }

    // The defender's hand is exactly these cards, his strength `defence`
    // and `actions` military actions; the attacker's aggression records
    // `attack`. The action heads the defender's queue.
    VURN::UnresolvedAction* Aggression(const char* card, int attacker, int defender, int attack, int defence,
                                       int actions, std::initializer_list<const char*> hand) {
        VURN::PlayerImage& image = Image(defender);
        for (const char* id : hand)
            DealAny(defender, id);
        image.strengthRating = defence;
        image.militaryActions = actions;
        image.militaryActionsSpent = 0;
        Brask::Ptr<VURN::UnresolvedAction> action(new VURN::UnresolvedAction(
            VURN::UnresolvedAction::Aggression, VURN::BaseGameEvent::GetMilitaryByID(card), &Seat(attacker),
            &Seat(defender), attack));
        action->firstNumber = attack;
        image.unresolvedActions.insert(image.unresolvedActions.begin(), action);
        return action.get();
    }

    // The events the computer opponent sends for the seat's current decision.
    template <typename Event> std::vector<Event*> AIAnswer(int seat, void (VURN::AI::*decide)()) {
        const size_t before = capture->sent.size();
        Seat(seat).CreateAI(1);
        (Seat(seat).GetAI()->*decide)();
        std::vector<Event*> out;
        for (size_t i = before; i < capture->sent.size(); ++i)
            if (auto* e = dynamic_cast<Event*>(capture->sent[i].get()))
                out.push_back(e);
        Seat(seat).RemoveAI();
        return out;
    }

    static std::vector<std::string> Row(QOR::PlayerHand* row) {
        std::vector<std::string> ids;
        for (const auto& card : row->GetCards())
            ids.push_back(static_cast<VURN::MilitaryCard*>(card.get())->GetMilitary()->GetIdentifier().c_str());
        return ids;
    }
    static VURN::MilitaryCard* Card(QOR::PlayerHand* row, const char* id) {
        for (const auto& card : row->GetCards())
            if (static_cast<VURN::MilitaryCard*>(card.get())->GetMilitary()->GetIdentifier() == id)
                return static_cast<VURN::MilitaryCard*>(card.get());
        return nullptr;
    }
    // Drags the card of the row by (dx, dy) surface pixels; false when the
    // row has no such card.
    bool DragBy(QOR::PlayerHand* row, const char* id, float dx, float dy, int settle = 20) {
        VURN::MilitaryCard* card = Card(row, id);
        if (!card)
            return false;
        const CIwFVec2 from = card->GetWorldPosOfCenter2();
        Drag(from, CIwFVec2(from.x + dx, from.y + dy), settle);
        return true;
    }

    std::vector<Brask::Ptr<VURN::Military>> defined;
};

} // namespace AggressionTest
