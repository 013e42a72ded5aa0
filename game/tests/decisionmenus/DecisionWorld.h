#pragma once
// The action menu's board (MenuWorld: echo texts, this device on seat 0)
// with military cards dealt into hands or put into play, and a
// politics-and-actions state that is looked at but never run.
#include "MenuWorld.h"

#include "VURNGameEvent.h"
#include "VURNGameSessionStates.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"

#include <cstring>
#include <string>

namespace DecisionTest {

// The politics-and-actions state made current without starting a turn:
// it only takes gestures and sends events.
class QuietState : public VURN::GameSession::PoliticsAndActions {
public:
    using PoliticsAndActions::PoliticsAndActions;
    void Init() override {}
    void SetStateUI(bool) override {}
    // The number of cards its discard step asks for.
    void RequireDiscards(int count) { militaryToDiscard = count; }
    VURN::BaseGameEvent* GetPendingEvent() const { return pendingEvent.get(); }
    size_t GetQueuedCount() const { return eventsToSendFirst.size(); }
};

class DecisionWorld : public MenuTest::MenuWorld {
public:
    explicit DecisionWorld(int seats = 2, const char* flags = nullptr, SceneTest::Surface surface = {})
        : MenuWorld(flags, seats, surface) {}

    VURN::Military* Military(const char* id) { return VURN::BaseGameEvent::GetMilitaryByID(id); }

    // A card of the catalogue into the seat's military hand, board and rules.
    Brask::Ptr<VURN::MilitaryCard> Deal(int seat, const char* id) {
        VURN::Military* military = Military(id);
        EXPECT_NE(military, nullptr) << id;
        VURN::Player& owner = *players[size_t(seat)];
        Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(military));
        card->SetOwner(&owner);
        card->SetStatus(VURN::MyCard::CSInHand);
        owner.GetHandManager()->AddMilitaryCard(card.get());
        owner.GetPlayerImage()->AddMilToHand(military, -1);
        return card;
    }
    // A card of the catalogue lying in play (status only: no pool, no model).
    Brask::Ptr<VURN::MilitaryCard> InPlay(const char* id) {
        Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(Military(id)));
        card->SetStatus(VURN::MyCard::CSInPlay);
        return card;
    }
    // Seat `seat` on turn in its politics phase (the phase counts only
    // while the politics-and-actions state is current).
    void PoliticsPhaseOf(int seat) {
        ActionPhaseOf(seat, 2);
        if (!dynamic_cast<QuietState*>(session->GetCurrentState().get()))
            MakeStateCurrent();
        session->SetPoliticsAndActionsPhase(VURN::GameSession::PoliticsAndActions::Politics, false);
    }
    // The discard step of seat 0 asking for `count` cards.
    void DiscardStep(int count) {
        MakeStateCurrent()->RequireDiscards(count);
        session->SetDiscardPhase(true);
    }
    Brask::Ptr<QuietState> MakeStateCurrent() {
        Brask::Ptr<QuietState> state(new QuietState(scene.get()));
        session->ChangeState(Brask::Ptr<QOR::State>(state.get()), false);
        return state;
    }
};

inline std::string Str(const Brask::String& text) { return text.c_str(); }
// The raw bytes of a seat's rules values: a menu must leave them as found.
inline std::string ImageBytes(const VURN::PlayerImageValues& values) {
    std::string bytes(sizeof(values), '\0');
    std::memcpy(bytes.data(), &values, sizeof(values));
    return bytes;
}
// The text without the colour runs that player names come in.
inline std::string Plain(const Brask::String& text) {
    std::string out = text.c_str();
    for (size_t at; (at = out.find("<div color='")) != std::string::npos;)
        out.erase(at, out.find("'>", at) + 2 - at);
    for (size_t at; (at = out.find("</div>")) != std::string::npos;)
        out.erase(at, 6);
    return out;
}
inline bool Has(const Brask::String& text, const char* part) { return Str(text).find(part) != std::string::npos; }

} // namespace DecisionTest
