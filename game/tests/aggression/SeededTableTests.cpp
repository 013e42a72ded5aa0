// The aggression dialogs in seeded games of the shipped catalogue: units of
// the seats' own tableaus dragged between the castle dialog's displays; the
// castle bonus by rules version; the target dialog handing a castle owner's
// aggression to the castle dialog; the answers sent through the dialogs
// equal to the computer opponent's answer for the same choice; the state
// showing this device's defender his dialog while a computer attacks, the
// decisions still open when a loaded game's replay ends, and the war
// declaration shown when a war is played.
#include <gtest/gtest.h>

#include "SeededTable.h"
#include "VURNAI.h"
#include "VURNAIMoveEvents.h"
#include "VURNAITurnDescription.h"
#include "VURNBaseWarDialog.h"
#include "VURNBasicInfoDialog.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNEventChoiceDialog.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameStats.h"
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

// Every drag leaves the marks of the rules image equal to what the two
// displays show; one unit at most is offered up.
TEST_F(CastleTable, UnitsDraggedBetweenTheDisplaysKeepTheMarksEqualToThem) {
    Begin();
    Arrange(5, 6);
    const int units = Units();
    ASSERT_GE(units, 2);
    Ptr<VURN::HimejiCastleSacrificeDialog> dialog = OpenAttackerCastle("RAID_1");
    ASSERT_EQ(Shown(dialog->GetRemainingDisplay(), warriors), units);
    const int strength = warriors->GetStrength();
    const struct {
        const char* step;
        bool fromRemaining;
        float dy;
        int marked;
    } steps[] = {
        {"one up into the sacrifice", true, -450, 1},
        {"a second one sends the first back", true, -450, 1},
        {"a drop beside the start changes nothing", true, 0, 1},
        {"the sacrificed one down again", false, 450, 0},
        {"up once more", true, -450, 1},
        {"the sacrificed one dropped above its start stays", false, -60, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_TRUE(DragUnit(s.fromRemaining ? dialog->GetRemainingDisplay() : dialog->GetSacrificedDisplay(),
                             warriors, s.dy == 0 ? 300 : 0, s.dy));
        EXPECT_EQ(Marked(), s.marked);
        EXPECT_EQ(Shown(dialog->GetSacrificedDisplay(), warriors), s.marked);
        EXPECT_EQ(Shown(dialog->GetRemainingDisplay(), warriors), units - s.marked);
        EXPECT_EQ(dialog->GetTotal(), 5 + s.marked * strength);
        EXPECT_EQ(dialog->GetRemainingStrength(),
                  Seat(0)->GetPlayerImage()->CountStrengthRating(false, VURN::UCM_UNMARKED));
        EXPECT_FALSE(scene->IsDragging());
    }
    // Cancelled: nothing is played and the marks are gone.
    Tap(*dialog->GetCancelButton());
    EXPECT_EQ(Marked(), 0);
    EXPECT_TRUE(recorder->sent.empty());
}

TEST_F(CastleTable, AUnitDraggedOutOfTheSacrificeAndBackKeepsItsMark) {
    Begin();
    Arrange(5, 6);
    Ptr<VURN::HimejiCastleSacrificeDialog> dialog = OpenAttackerCastle("RAID_1");
    ASSERT_TRUE(DragUnit(dialog->GetRemainingDisplay(), warriors, 0, -450));
    ASSERT_EQ(Marked(), 1);
    VURN::UnitSlot* slot = dialog->GetSacrificedDisplay()->GetSlotByCivil(warriors);
    ASSERT_NE(slot, nullptr);
    const CIwFVec2 at = slot->GetWorldPosOfCenter2();
    DragVia(at, CIwFVec2(at.x + 200, at.y + 500), at);
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(Shown(dialog->GetSacrificedDisplay(), warriors), 1);
    EXPECT_EQ(Shown(dialog->GetRemainingDisplay(), warriors), Units() - 1);
}

// The castle adds 2 to a sacrificed unit of the attacker before rules
// version 261 and nothing from then on: attack 5 against defence 6 needs 7.
class CastleBonus : public CastleTable, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(CastleBonus, TheAttackersSacrificeReachesTheRequiredStrengthOnlyWithTheBonus) {
    const auto [version, enabled] = GetParam();
    Begin({.version = version});
    Arrange(5, 6);
    Ptr<VURN::HimejiCastleSacrificeDialog> dialog = OpenAttackerCastle("RAID_1");
    EXPECT_EQ(dialog->GetRequired(), 7);
    EXPECT_FALSE(Usable(*dialog));
    ASSERT_EQ(warriors->GetStrength(), 1);
    ASSERT_TRUE(DragUnit(dialog->GetRemainingDisplay(), warriors, 0, -450));
    EXPECT_EQ(dialog->GetTotal(), enabled ? 8 : 6);
    EXPECT_STREQ(dialog->GetMyStrengthLabel()->GetText(), enabled ? "8" : "6");
    EXPECT_EQ(Usable(*dialog), enabled);
    EXPECT_EQ(dialog->choiceComplete, enabled);
}

INSTANTIATE_TEST_SUITE_P(ByRulesVersion, CastleBonus,
                         ::testing::Values(std::make_pair(260, true), std::make_pair(261, false),
                                           std::make_pair(300, false)));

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

// The attacker holds the castle: confirming the target opens the castle
// dialog (nothing sent yet, the castle hint shown); the unit dragged there
// and confirmed is the computer's attempt with that unit.
TEST_F(Answers, ACastleOwnersTargetGoesToTheCastleDialogWhoseAttemptIsTheComputers) {
    Begin();
    // Even strengths: only the castle's sacrifice makes the target valid.
    Arrange(6, 6);
    Seat(0)->GetPlayerImage()->militaryActions = 3;
    const int index = Deal(*Seat(0), "RAID_1");
    Ptr<VURN::ChooseOpponentDialog> target = Open(new VURN::ChooseOpponentDialog(HandCard(*Seat(0), index), Seat(0)));
    ASSERT_EQ(target->GetSelectedTarget(), Seat(1));
    recorder->hold = true;
    Tap(*target->GetOkButton());
    EXPECT_TRUE(recorder->sent.empty());
    std::vector<Ptr<QOR::Component>> found;
    scene->GetRootArea()->GetChildrenByType(VURN::HimejiCastleSacrificeDialog::CLASS_NAME, found, false);
    ASSERT_EQ(found.size(), 1u);
    Ptr<VURN::HimejiCastleSacrificeDialog> castle(static_cast<VURN::HimejiCastleSacrificeDialog*>(found[0].get()));
    EXPECT_TRUE(castle->IsAttackerSide());
    EXPECT_EQ(castle->GetRequired(), 7);
    // Defence 6 against attack 6: the attack needs the sacrifice.
    ASSERT_NE(scene->GetHintLabel(), nullptr);
    EXPECT_STREQ(scene->GetHintLabel()->GetText(),
                 VURN::GameText("hint-himeji-sacrifice-aggr-need", Civil("HIMEJI_CASTLE")->GetMsgName()).c_str());
    Settle();
    EXPECT_FALSE(Usable(*castle));
    ASSERT_TRUE(DragUnit(castle->GetRemainingDisplay(), warriors, 0, -450));
    ASSERT_TRUE(Usable(*castle));
    Tap(*castle->GetConfirmButton());
    ASSERT_EQ(Sent<VURN::EventPlayAggressionWithSacrifice>().size(), 1u);
    EXPECT_EQ(LastSent(), ComputerPlay(*Seat(0), Move::TRY_AGGRESION, index, *Seat(1), warriors));
    // The hint went with the dialog.
    EXPECT_STREQ(scene->GetHintLabel()->GetText(), "");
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

TEST_F(AttackedTable, TheDefenderHereSeesHisDialogAndTheComputerAttackerGoesOnAfterTheAnswer) {
    Begin();
    Attack("RAID_1", 3, 1);
    ASSERT_EQ(State()->GetActingPlayer(), defender);
    Settle();
    VURN::PlayDefenseCardsDialog* dialog = Shown<VURN::PlayDefenseCardsDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDefender(), defender);
    const size_t before = recorder->sent.size();
    Tap(*dialog->GetConcedeButton());
    ASSERT_EQ(Sent<VURN::EventAggresionDefense>().size(), 1u);
    EXPECT_FALSE(Sent<VURN::EventAggresionDefense>()[0]->defend);
    // The computer takes its loot and plays its turn to the end: the turn
    // comes to this device's seat, who closes what is shown to him on the way.
    for (int i = 0; i < 40000 && session->GetTurnPlayer() != defender; ++i) {
        auto* info = Current<GameSession::ShowInfoDialogState>();
        auto* shown = info ? dynamic_cast<VURN::BasicInfoDialog*>(info->GetDialog()) : nullptr;
        if (shown && shown->IsShown() && shown->GetOkButton()) {
            Settle();
            Tap(*shown->GetOkButton());
        }
        Tick();
    }
    EXPECT_EQ(session->GetTurnPlayer(), defender);
    bool computerPlayed = false;
    for (size_t i = before; i < recorder->sent.size(); ++i)
        if (auto* event = dynamic_cast<VURN::BaseGameEvent*>(recorder->sent[i].get()))
            computerPlayed = computerPlayed || event->GetActingPlayerID() == attacker->GetID();
    EXPECT_TRUE(computerPlayed);
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0);
}

// The defence with a card chosen in the dialog and the computer's answer
// for the same position end the aggression alike. (The dialog sends the
// plain defence event, the computer the one that may carry a sacrifice;
// neither carries a unit here.)
class DefenceOutcome : public AttackedTable {
protected:
    // What the defence left: the defender's hand, both strengths, the phase
    // and who acts, the statistics' codes.
    std::string Outcome() {
        Ticks(20);
        std::string text;
        for (const VURN::MilInHand& card : defender->GetPlayerImage()->militaryHand)
            text += std::string(card.military ? card.military->GetIdentifier().c_str() : "?") + ",";
        text += " " + std::to_string(attacker->GetPlayerImage()->strengthRating) + "/" +
                std::to_string(defender->GetPlayerImage()->strengthRating);
        text += State() ? " phase " + std::to_string(State()->GetPhase()) : " sub-state";
        text += State() && State()->GetActingPlayer() == attacker ? " attacker acts" : "";
        for (const auto& item : session->GetStats()->GetItems())
            text += " " + std::string(item->GetText().c_str());
        text += " failures " + std::to_string(session->GetConsistencyFailureCount());
        return text;
    }
    VURN::MilitaryCard* InHand(QOR::PlayerHand* row, const char* id) {
        for (const auto& card : row->GetCards())
            if (static_cast<VURN::MilitaryCard*>(card.get())->GetMilitary()->GetIdentifier() == id)
                return static_cast<VURN::MilitaryCard*>(card.get());
        return nullptr;
    }
};

TEST_F(DefenceOutcome, TheCardChosenInTheDialogDefendsAsTheComputersAnswer) {
    Begin();
    Attack("RAID_1", 3, 1);
    Settle();
    VURN::PlayDefenseCardsDialog* dialog = Shown<VURN::PlayDefenseCardsDialog>();
    ASSERT_NE(dialog, nullptr);
    VURN::MilitaryCard* card = InHand(dialog->GetMyHand(), "DEFENCE_COLONISATION_1");
    ASSERT_NE(card, nullptr);
    const CIwFVec2 at = card->GetWorldPosOfCenter2();
    Drag(at, CIwFVec2(at.x, at.y - 400));
    ASSERT_EQ(dialog->GetDefenceStrength(), 3);
    Tap(*dialog->GetDefendButton());
    ASSERT_EQ(Sent<VURN::EventAggresionDefense>().size(), 1u);
    EXPECT_TRUE(Sent<VURN::EventAggresionDefense>()[0]->defend);
    const std::string mine = Outcome();

    TearDown();
    SetUp();
    Begin();
    Attack("RAID_1", 3, 1);
    Settle();
    defender->CreateAI(1);
    defender->GetAI()->ResolveAggresionDefense();
    defender->RemoveAI();
    Ticks(20, 50); // the frames a tap on the dialog's button is followed by
    ASSERT_EQ(Sent<VURN::EventAggresionDefenseWithSacrifice>().size(), 1u);
    EXPECT_TRUE(Sent<VURN::EventAggresionDefenseWithSacrifice>()[0]->sacrificedCardID.isEmpty());
    EXPECT_EQ(Outcome(), mine);
}

// The defender holds the castle: the state shows the castle dialog; the unit
// dragged there and the defence confirmed is the computer's answer.
TEST_F(AttackedTable, TheCastleDefenceSentIsTheComputersAnswerForTheSameUnit) {
    Begin();
    GiveCastle(*session->GetNextPlayer(session->GetTurnPlayer()));
    // Only the castle's sacrifice can hold (the castle counts 1 of the
    // defence, one warriors the other): the defender is asked.
    Attack("RAID_1", 4, 2, nullptr);
    Settle();
    VURN::HimejiCastleSacrificeDialog* dialog = Shown<VURN::HimejiCastleSacrificeDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsAttackerSide());
    EXPECT_STREQ(dialog->GetConfirmButton()->GetLabel()->GetText(), VURN::GameText("defend").c_str());
    recorder->hold = true;
    VURN::Civil* warriors = Civil("WARRIORS");
    ASSERT_TRUE(DragUnit(dialog->GetRemainingDisplay(), warriors, 0, -450));
    ASSERT_EQ(dialog->GetConfirmButton()->GetState(), VURN::Button::Normal);
    Tap(*dialog->GetConfirmButton());
    ASSERT_EQ(Sent<VURN::EventAggresionDefenseWithSacrifice>().size(), 1u);
    const std::string mine = LastSent();
    EXPECT_EQ(mine, ComputerAnswer(*defender, [](VURN::AI& ai) { ai.ResolveAggresionDefense(); }));
    EXPECT_EQ(defender->GetPlayerImage()->GetTechSlotForTech(warriors)->markedWorkers, 0);
}

// A game loaded while its defender here is still to answer an aggression:
// the replay asks nobody, so the end of the loading asks him again (in the
// castle dialog when his castle can add strength); his concession, a tap,
// settles the aggression.
TEST_F(AttackedTable, ADefenceAwaitedWhenTheReplayEndsIsAskedAgain) {
    const struct {
        const char* name;
        bool castle;
    } cases[] = {{"defence cards", false}, {"castle sacrifice", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        if (c.castle)
            GiveCastle(*session->GetNextPlayer(session->GetTurnPlayer()));
        session->SetIsLoading(true);
        Attack("RAID_1", c.castle ? 4 : 3, c.castle ? 2 : 1, c.castle ? nullptr : "DEFENCE_COLONISATION_1");
        ASSERT_EQ(State()->GetActingPlayer(), defender);
        EXPECT_EQ(scene->GetDialogForCurrentUnresolvedAction(), nullptr) << "the replay shows no dialog";
        session->SetIsLoading(false);
        Settle();
        if (c.castle) {
            VURN::HimejiCastleSacrificeDialog* dialog = Shown<VURN::HimejiCastleSacrificeDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(dialog->IsAttackerSide());
            EXPECT_EQ(dialog->GetPlayer(), defender);
            Tap(*dialog->GetCancelButton());
        } else {
            VURN::PlayDefenseCardsDialog* dialog = Shown<VURN::PlayDefenseCardsDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->GetDefender(), defender);
            Tap(*dialog->GetConcedeButton());
        }
        ASSERT_EQ(Sent<VURN::EventAggresionDefense>().size(), 1u);
        EXPECT_FALSE(Sent<VURN::EventAggresionDefense>()[0]->defend);
        Ticks(20);
        // The aggression is settled: nothing is left for the defender to answer.
        EXPECT_FALSE(defender->GetPlayerImage()->HasUnresolvedActions());
        EXPECT_EQ(scene->GetDialogForCurrentUnresolvedAction(), nullptr);
        EXPECT_EQ(session->GetConsistencyFailureCount(), 0);
        TearDown();
        SetUp();
    }
}

// A game loaded while this device's attacker still has his loot to choose:
// after the load the choice is on the board, and the row he taps takes it.
TEST_F(AttackedTable, ALootStillToChooseWhenTheReplayEndsIsOffered) {
    Begin();
    attacker = session->GetTurnPlayer();
    defender = session->GetNextPlayer(attacker);
    session->SetThisPlayer(attacker);
    SetStrength(*attacker, 3);
    SetStrength(*defender, 1);
    defender->DoChangeFood(3);
    defender->DoChangeResources(3);
    attacker->GetPlayerImage()->militaryActions = 4;
    attacker->GetPlayerImage()->militaryActionsSpent = 0;
    const int index = Deal(*attacker, "PLUNDER_1");
    State()->SetPhase(PA::Politics, false, false);
    session->SetIsLoading(true);
    // The defender holds no card that could stop it: the loot is the attacker's at once.
    session->SendEvent(Ptr<Brask::BaseEvent>(new VURN::EventPlayAggressionOrWar(attacker, defender,
                                                                                 Military("PLUNDER_1"), index)),
                       attacker->GetID());
    Ticks(10);
    ASSERT_EQ(State()->GetActingPlayer(), attacker);
    VURN::UnresolvedAction* loot = attacker->GetPlayerImage()->GetCurrentUnresolvedAction();
    ASSERT_NE(loot, nullptr);
    ASSERT_EQ(loot->GetType(), VURN::UnresolvedAction::AggressionLoot);
    session->SetIsLoading(false);
    Settle();
    auto* dialog = dynamic_cast<VURN::EventChoiceDialog*>(scene->GetDialogForCurrentUnresolvedAction().get());
    ASSERT_NE(dialog, nullptr) << "the attacker is offered his loot after the load";
    EXPECT_TRUE(dialog->IsShown());
    ASSERT_FALSE(dialog->GetChoiceButtons().empty());
    ASSERT_TRUE(dialog->IsSelectedChoiceValid(0));
    Tap(*dialog->GetChoiceButtons()[0]);
    ASSERT_EQ(Sent<VURN::EventSendAnswer>().size(), 1u);
    EXPECT_EQ(Sent<VURN::EventSendAnswer>()[0]->answer, 0);
    Ticks(20);
    EXPECT_FALSE(attacker->GetPlayerImage()->HasUnresolvedActions()) << "the loot is taken";
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0);
}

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

// A war played is announced to the people at the table; the turn goes on
// once the announcement is closed, at once where nobody watches.
class WarDeclaration : public AttackedTable, public ::testing::WithParamInterface<bool> {};

TEST_P(WarDeclaration, AWarPlayedIsAnnouncedAndTheTurnGoesOnWhenClosed) {
    const bool watched = GetParam();
    Begin();
    game->SetHeadless(!watched);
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
    // The war waits for its resolution at the warrior's next turn.
    EXPECT_TRUE(warrior->GetPlayerImage()->GetNextWarToBeResolved() ||
                target->GetPlayerImage()->GetNextWarToBeResolved());
    auto* shown = Current<GameSession::ShowInfoDialogState>();
    if (watched) {
        ASSERT_NE(shown, nullptr);
        auto* declared = dynamic_cast<VURN::BaseWarDialog*>(shown->GetDialog());
        ASSERT_NE(declared, nullptr);
        EXPECT_STREQ(declared->GetTitle().c_str(), VURN::GameText("dt_war_declared").c_str());
        EXPECT_EQ(declared->GetAttacker(), warrior);
        EXPECT_EQ(declared->GetDefender(), target);
        Settle();
        Tap(*declared->GetOkButton());
        Ticks(20);
    } else {
        EXPECT_EQ(shown, nullptr);
    }
    ASSERT_NE(State(), nullptr);
    EXPECT_EQ(State()->GetPhase(), PA::Actions);
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(WatchedOrNot, WarDeclaration, ::testing::Bool());

} // namespace
