// The aggression dialogs in seeded games of the shipped catalogue: units of
// the seats' own tableaus dragged between the castle dialog's displays; the
// castle bonus by rules version; the target dialog handing a castle owner's
// aggression to the castle dialog; the answers sent through the dialogs
// equal to the computer opponent's answer for the same choice; the state
// showing this device's defender his dialog while a computer attacks, and
// the war declaration shown when a war is played.
#include <gtest/gtest.h>

#include "SeededTable.h"
#include "VURNAI.h"
#include "VURNAIMoveEvents.h"
#include "VURNAITurnDescription.h"
#include "VURNBaseWarDialog.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNGameEventsMilitary.h"
#include "VURNHimejiCastleSacrificeDialog.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNShowInfoDialogState.h"
#include "VURNRulesText.h"
#include "VURNUnresolvedAction.h"

#include <functional>

using AggressionTest::SeededTable;
using Brask::Ptr;
using VURN::GameSession;
using Move = VURN::AI::TurnDescription;

namespace {

class CastleTable : public SeededTable {
protected:
    // Seat 0 holds the castle; the two strengths come from the seats' warriors.
    void Arrange(int attack, int defence) {
        GiveCastle(*Seat(0));
        SetStrength(*Seat(0), attack);
        SetStrength(*Seat(1), defence);
        warriors = Civil("WARRIORS");
    }
    int Units() { return Seat(0)->GetPlayerImage()->GetTechSlotForTech(warriors)->workers; }
    Ptr<VURN::HimejiCastleSacrificeDialog> OpenAttackerCastle(const char* card) {
        return Open(new VURN::HimejiCastleSacrificeDialog(scene.get(), Seat(0), Seat(1), true, Military(card), 0));
    }
    int Marked() { return Seat(0)->GetPlayerImage()->GetTechSlotForTech(warriors)->markedWorkers; }
    static int Shown(VURN::PlayerMilitaryVis* display, VURN::Civil* unit) {
        VURN::UnitSlot* slot = display ? display->GetSlotByCivil(unit) : nullptr;
        return slot ? slot->GetUnitsCount() : 0;
    }
    static bool Usable(VURN::HimejiCastleSacrificeDialog& dialog) {
        return dialog.GetConfirmButton()->GetState() == VURN::Button::Normal;
    }

    VURN::Civil* warriors = nullptr;
};





// ---- the answers equal the computer opponent's ----------------------------------------

class Answers : public CastleTable {
protected:
    // The computer opponent's answer for the seat, recorded and not applied.
    std::string ComputerAnswer(VURN::Player& seat, const std::function<void(VURN::AI&)>& decide) {
        const size_t before = recorder->sent.size();
        recorder->hold = true;
        seat.CreateAI(1);
        decide(*seat.GetAI());
        seat.RemoveAI();
        EXPECT_EQ(recorder->sent.size(), before + 1);
        return recorder->sent.size() > before ? VURNTest::Wire(*recorder->sent.back()) : std::string();
    }
    std::string LastSent() const { return recorder->sent.empty() ? std::string() : VURNTest::Wire(*recorder->sent.back()); }
    // The computer opponent's event for a politics move of the seat, sent
    // as the opponent sends it (recorded, not applied).
    std::string ComputerPlay(VURN::Player& seat, Move::Action action, int handIndex, VURN::Player& target,
                             VURN::Civil* unit) {
        Ptr<Move> move(new Move(nullptr, action, handIndex, target.GetSeatIndex(), false));
        Ptr<Brask::BaseEvent> event(
            VURN::AIMoveEvents::Politics(&seat, *seat.GetPlayerImage(), session.get(), *move, unit));
        if (!event)
            return std::string();
        recorder->hold = true;
        session->SendEvent(event, seat.GetID());
        return VURNTest::Wire(*recorder->sent.back());
    }
};

TEST_F(Answers, TheTargetChosenInTheDialogIsTheComputersPlayOfThatCard) {
    Begin({.seats = 3});
    for (int i = 0; i < 3; ++i)
        SetStrength(*Seat(i), i == 0 ? 6 : 2);
    Seat(0)->GetPlayerImage()->militaryActions = 3;
    const int index = Deal(*Seat(0), "RAID_1");
    Ptr<VURN::ChooseOpponentDialog> dialog = Open(new VURN::ChooseOpponentDialog(HandCard(*Seat(0), index), Seat(0)));
    recorder->hold = true;
    ASSERT_TRUE(dialog->IsValidTarget(Seat(2)));
    Tap(*dialog->GetSlot(Seat(2)));
    Tap(*dialog->GetOkButton());
    ASSERT_EQ(Sent<VURN::EventPlayAggressionOrWar>().size(), 1u);
    EXPECT_EQ(LastSent(), ComputerPlay(*Seat(0), Move::PLAY_AGGRESSION, index, *Seat(2), nullptr));
}


// ---- an attack on this device's seat -------------------------------------------------

// The turn player attacks the other seat, which this device drives, in a
// politics phase put on the state; the attack goes through the session as
// the computer's play does. The attacker is a computer from then on.
class AttackedTable : public Answers {
protected:
    // `defenceCard`: a card of the defender's that could hold the attack
    // (null: none), so that he is asked.
    void Attack(const char* card, int attack, int defence,
                const char* defenceCard = "DEFENCE_COLONISATION_1") {
        attacker = session->GetTurnPlayer();
        defender = session->GetNextPlayer(attacker);
        session->SetThisPlayer(defender);
        SetStrength(*attacker, attack);
        SetStrength(*defender, defence);
        attacker->GetPlayerImage()->militaryActions = 4;
        attacker->GetPlayerImage()->militaryActionsSpent = 0;
        const int index = Deal(*attacker, card);
        if (defenceCard)
            Deal(*defender, defenceCard);
        defender->GetPlayerImage()->militaryActions = 2;
        defender->GetPlayerImage()->militaryActionsSpent = 0;
        State()->SetPhase(PA::Politics, false, false);
        session->SendEvent(Ptr<Brask::BaseEvent>(new VURN::EventPlayAggressionOrWar(attacker, defender,
                                                                                     Military(card), index)),
                           attacker->GetID());
        Ticks(10);
        attacker->CreateAI(0);
    }
    template <typename D> D* Shown() const {
        Ptr<VURN::Dialog> dialog = scene->GetDialogForCurrentUnresolvedAction();
        return dialog && dialog->Is(D::CLASS_NAME) && dialog->IsShown() ? static_cast<D*>(dialog.get()) : nullptr;
    }

    VURN::Player* attacker = nullptr;
    VURN::Player* defender = nullptr;
};



// A seat without units passes in the war's castle step, as the computer does.
TEST_F(Answers, TheWarPassIsTheComputersAnswerWithoutAUnit) {
    Begin();
    ManWarriors(*Seat(1), 0);
    GiveCastle(*Seat(1));
    session->SetThisPlayer(Seat(1));
    Ptr<VURN::HimejiCastleSacrificeDialog> dialog = Open(
        new VURN::HimejiCastleSacrificeDialog(scene.get(), Seat(0), Seat(1), false, Military("WAR_OVER_TERRITORY"), -1));
    recorder->hold = true;
    EXPECT_STREQ(dialog->GetCancelButton()->GetLabel()->GetText(), VURN::GameText("pass").c_str());
    Tap(*dialog->GetCancelButton());
    ASSERT_EQ(Sent<VURN::EventSacrificeUnitInWar>().size(), 1u);
    const std::string mine = LastSent();
    EXPECT_EQ(mine, ComputerAnswer(*Seat(1), [](VURN::AI& ai) { ai.ResolveWarHimejiSacrifice(); }));
}

// A war played is announced to the table; the turn goes on once it is closed.
TEST_F(AttackedTable, AWarPlayedIsAnnouncedAndTheTurnGoesOnWhenClosed) {
    Begin();
    VURN::Player* warrior = session->GetTurnPlayer();
    VURN::Player* target = session->GetNextPlayer(warrior);
    warrior->GetPlayerImage()->militaryActions = 4;
    warrior->GetPlayerImage()->militaryActionsSpent = 0;
    const int index = Deal(*warrior, "WAR_OVER_TERRITORY");
    State()->SetPhase(PA::Politics, false, false);
    session->SendEvent(Ptr<Brask::BaseEvent>(new VURN::EventPlayAggressionOrWar(
                           warrior, target, Military("WAR_OVER_TERRITORY"), index)),
                       warrior->GetID());
    Ticks(10);
    auto* shown = Current<GameSession::ShowInfoDialogState>();
    ASSERT_NE(shown, nullptr);
    auto* declared = dynamic_cast<VURN::BaseWarDialog*>(shown->GetDialog());
    ASSERT_NE(declared, nullptr);
    EXPECT_STREQ(declared->GetTitle().c_str(), VURN::GameText("dt_war_declared").c_str());
    EXPECT_EQ(declared->GetAttacker(), warrior);
    EXPECT_EQ(declared->GetDefender(), target);
    Settle();
    Tap(*declared->GetOkButton());
    Ticks(20);
    EXPECT_NE(State(), nullptr);
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0);
}

} // namespace
