#pragma once
// The event evaluation world (a game of the shipped catalogue in its first
// turn) set to age II, with the seats' civilisations shaped for one age II
// event: leaders, wonders and colonies put into play through the seats'
// own operations, military hands dealt, and the values the rankings read
// scripted on the rules images. Log texts show their arguments.
#include "EventEvalWorld.h"

#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace AgeIITest {

using Brask::Ptr;
using EventEvalTest::EE;
using Ids = std::vector<std::string>;

class AgeIIWorld : public EventEvalTest::EventEval {
protected:
    // Seats P0.. with P0 on turn, in age II; every seat starts with equal
    // strength and culture so that ties go by turn order. `postponed`: the
    // effects that need an answer or take workers wait for the players' turns.
    void BeginAgeII(TurnFlowTest::GameSetup setup = {}, bool postponed = false) {
        setup.eventsResolvedBeforePlayerTurn = postponed;
        Begin(setup);
        ASSERT_EQ(session->AreEventsResolvedBeforePlayerTurn(), postponed);
        // The texts the tests read stand for themselves.
        for (const char* key : {"einfo-2strongest", "einfo-2weakest", "einfo-arms-industry", "einfo-arms-industry-none",
                                "einfo-iconoclasm", "einfo-least-culture", "einfo-most-culture",
                                "einfo-rev-warfare-best-tactic", "einfo-strongest", "log-appeasement-tie",
                                "log-event-noone-affected", "log-event-refugees-1", "log-event-refugees-1-postponed",
                                "log-rev-warfare-age4", "log-rev-warfare-in-play", "log-rev-warfare-no-draw",
                                "log-rev-warfare-none", "log-rev-warfare-shuffle"})
            texts->SetText(key, key);
        session->SetCurrentAge(2);
        session->SetTurnPlayer(Seat(0));
        Ptr<VURN::Deck> deck(scene->GetMilitaryDeck(2));
        scene->SetActMilitaryDeck(deck);
        session->SetActMilitaryDeck(deck);
        for (int i = 0; i < session->GetPlayersCount(); ++i) {
            Image(i).strengthRating = 0;
            Image(i).culturePoints = 0;
        }
    }

    // A text of the game texts that shows its arguments, e.g. "[p] [n]".
    void ShowArgs(const char* key, const char* format) { texts->SetText(key, format); }

    // Reveals the card through the evaluation state and applies its effect
    // at once, as the state's evaluation step does; answers the info text.
    std::string Apply(const char* id) {
        Put(CurrentEvents(), id);
        Reveal();
        RunToStep(EE::STEP_EVALUATE);
        effects = std::make_unique<VURN::EventEffects>(*state);
        EXPECT_TRUE(VURN::ApplyAgeIIThreat(*effects) || VURN::ApplyAgeIIReward(*effects) ||
                    VURN::ApplyAgeIIWarfare(*effects))
            << id;
        return effects->info.c_str();
    }

    VURN::Civil* Civ(const char* id) const { return VURNTest::CertainCivil(*loader, id); }

    Ptr<VURN::CivilCard> GiveToHand(int seat, const char* id) {
        Ptr<VURN::CivilCard> card = loader->CreateCivilCard(Civ(id));
        Seat(seat)->GetHandManager()->AddCivilCard(card.get());
        Image(seat).AddCivilToHand(card->GetCivil(), false, -1);
        return card;
    }
    void PlayLeader(int seat, const char* id) { Seat(seat)->DoPlayLeader(GiveToHand(seat, id).get()); }
    void FinishWonder(int seat, const char* id) {
        Ptr<VURN::CivilCard> card = GiveToHand(seat, id);
        Seat(seat)->DoStartWonderFromHand(card->GetCivil(), (int)Image(seat).civilHand.size() - 1);
        Seat(seat)->DoFinishWonder();
    }
    void AddColony(int seat, const char* id) {
        Seat(seat)->DoPlayColony(Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(Mil(id))), -1);
    }
    // Military cards into the seat's hand, on the board and in the rules.
    void Deal(int seat, const Ids& ids) {
        for (const std::string& id : ids) {
            Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(Mil(id.c_str())));
            Seat(seat)->GetHandManager()->AddMilitaryCard(card.get());
            Image(seat).AddMilToHand(card->GetMilitary(), -1);
        }
    }
    Ids MilitaryHand(int seat) const {
        Ids ids;
        for (const auto& entry : Image(seat).militaryHand)
            ids.push_back(entry.military->GetIdentifier().c_str());
        return ids;
    }

    // The seat's queued decisions on this card (kind 0).
    std::vector<VURN::UnresolvedAction*> EventActions(int seat, const char* id) const {
        std::vector<VURN::UnresolvedAction*> found;
        for (const auto& action : Image(seat).unresolvedActions)
            if (action->GetType() == VURN::UnresolvedAction::MilitaryCardDecision && action->GetMilitaryIdentifier() == id)
                found.push_back(action.get());
        return found;
    }
    // The seat's queued population changes of that kind.
    int Queued(int seat, VURN::UnresolvedAction::Type type) const {
        int count = 0;
        for (const auto& action : Image(seat).unresolvedActions)
            count += action->GetType() == type ? 1 : 0;
        return count;
    }
    bool LogHas(const std::string& text) const { return Logged(text) > 0; }
    // The first log line that starts with the text; empty when none does.
    // (Names and signed numbers arrive in their escaped colour markup.)
    std::string Line(const std::string& start) const {
        for (const std::string& line : LogLines())
            if (line.rfind(start, 0) == 0)
                return line;
        return std::string();
    }
    static bool Names(const std::string& line, const Ids& names) {
        for (const std::string& name : names)
            if (line.find(">" + name + "</div>") == std::string::npos)
                return false;
        return !line.empty();
    }

    std::unique_ptr<VURN::EventEffects> effects;
};

} // namespace AgeIITest
