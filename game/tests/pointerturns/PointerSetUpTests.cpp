// Moves the seeded games do not reach by themselves, made with the pointer
// from positions set up for them: a seeded game whose seat 0 is played by
// the pointer up to a moment, then given what the move needs (a card in a
// hand, the castle among its wonders, an event on top of the current
// events). For the offers and attacks seat 0 answers, seat 1's computer
// opponent is set aside in its politics and seat 1's move is sent for it.
// The event the board sends must be the controller's, or the one the
// rules expect where the controller picks another move.
#include "PointerTurns.h"

#include "VURNCivil.h"
#include "VURNEventBoard.h"
#include "VURNEventChoiceDialog.h"
#include "VURNHimejiCastleSacrificeDialog.h"
#include "VURNPlayer.h"
#include "VURNTechSlot.h"

#include <optional>

namespace {

using PointerTurnsTest::Phase;
using PointerTurnsTest::PlayUntil;
using PointerTurnsTest::PlayUntilTheControllerPicks;
using PointerTurnsTest::PointerTurns;
namespace VURNGEvent = VURN::VURNGEvent;
using VURNTest::Wire;

VURN::Military* MilitaryCard(const char* id) { return VURN::BaseGameEvent::GetMilitaryByID(Brask::String(id)); }
VURN::Civil* CivilCard(const char* id) { return VURN::BaseGameEvent::GetCivilByID(Brask::String(id)); }

// The board stands still: cards have flown into the hands, dialogs faded in.
void Settle(PointerTurns& turns) { turns.game.RunUntil([] { return false; }, 60); }

// A catalogue card put into the seat's military hand (board and rules),
// the phase's interface refreshed as after any change of the hand; its
// hand index.
int Deal(PointerTurns& turns, VURN::Player& seat, const char* id) {
    seat.CreateMilitaryCardInHand(MilitaryCard(id));
    if (VURN::GameSession::PoliticsAndActions* turn = turns.Turn())
        turn->SetUI();
    Settle(turns);
    return seat.GetHandManager()->GetMilitaryCardsCount() - 1;
}

// The castle among the seat's finished wonders, as the rules count them.
void GiveCastle(VURN::Player& seat) {
    seat.GetPlayerImage()->finishedWonders.push_back(CivilCard("HIMEJI_CASTLE"));
    seat.GetPlayerImage()->RecountStats(false, false);
}

// The strongest manned unit of the seat: the one the castle counts.
VURN::Civil* StrongestUnit(VURN::Player& seat) {
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    VURN::Civil* best = nullptr;
    for (int type = VURN::Civil::TT_INFANTRY; type <= VURN::Civil::TT_AIR_FORCE; ++type)
        for (int age = 0; age < VURN::PlayerImage::kAges; ++age) {
            const VURN::TechSlot& slot = image.GetSlot(type, age);
            if (slot.developed && slot.workers >= 1 && slot.civil &&
                (!best || slot.civil->GetStrength() > best->GetStrength()))
                best = slot.civil;
        }
    return best;
}

// The seat's warriors manned until its strength reaches `target` (workers
// from the bank when it has too few free).
void RaiseStrength(VURN::Player& seat, int target) {
    VURN::Civil* warriors = CivilCard("WARRIORS");
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    image.RecountStats(false, false);
    for (int more = 0; more < 20 && image.strengthRating < target; ++more) {
        if (image.freeWorkers < 1)
            seat.DoChangePopulation(1);
        seat.DoChangeYellowTokens(warriors, 1);
        image.RecountStats(false, false);
    }
}

// A move the rules expect, sent as the controller's events are (the same
// sender and header), so that the wire forms compare.
Brask::Ptr<Brask::BaseEvent> Expected(VURN::BaseGameEvent* made, const Brask::BaseEvent& like) {
    Brask::Ptr<Brask::BaseEvent> event(made);
    event->SetSendingPlayerID(like.GetSendingPlayerID());
    event->SetAppId(like.GetAppId());
    event->SetUserID(like.GetUserID());
    return event;
}

// The move made with the pointer; the event the board sent for it, or
// null (with the reason in the test output).
Brask::BaseEvent* MakeWithPointer(PointerTurns& turns, Brask::BaseEvent& move) {
    const size_t before = turns.events->sent.size();
    std::string problem;
    std::string kind;
    if (!turns.MakeWithPointer(move, problem, &kind)) {
        ADD_FAILURE() << VURNGEvent::GetTypeName(move.GetType()) << ": " << problem;
        return nullptr;
    }
    EXPECT_EQ(turns.events->sent.size(), before + 1) << kind;
    std::cout << "made with the pointer: " << kind << "\n";
    return turns.events->sent.back().get();
}

// Seat 1's computer opponent set aside while it is held: seat 1's turn
// waits for the move the test sends for it.
class SetAside {
public:
    explicit SetAside(VURN::Player& seat) : seat(seat), opponent(seat.GetAI()), level(seat.GetAILevel()) {
        seat.SetAI(nullptr, level);
    }
    ~SetAside() { seat.SetAI(opponent, level); }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    VURN::Player& seat;
    Brask::Ptr<VURN::AI> opponent;
    int level;
};

// The first round with a political phase.
constexpr int kFirstPoliticsRound = 3;

// Seat 0's turns played with the pointer into the first round with
// politics and through its end of turn there, then seat 1's politics reached with its opponent set
// aside (`held`); false when the game does not get there.
bool ReachSeatOnesPolitics(PointerTurns& turns, std::optional<SetAside>& held) {
    VURN::GameSession& session = *turns.game.Session();
    VURN::Player& other = *turns.game.Seat(1);
    Brask::Ptr<Brask::BaseEvent> end = PlayUntil(turns, [&](const Brask::BaseEvent& move) {
        return move.GetType() == VURNGEvent::VURNETEventEndTurn && session.GetRound() >= kFirstPoliticsRound;
    });
    if (!end)
        return false;
    held.emplace(other);
    if (!MakeWithPointer(turns, *end))
        return false;
    auto waiting = [&] {
        VURN::GameSession::PoliticsAndActions* turn = turns.Turn();
        return turn && session.GetTurnPlayer() == &other && turn->GetPhase() == Phase::Politics && other.active &&
               !turn->IsEventBlocked() && turns.events->GetEventsCount() == 0;
    };
    // Seat 0 may still discard, and a new age shows its information.
    for (int step = 0; step < 2 * PointerTurns::kMaxInformationInARow; ++step) {
        if (!turns.game.RunUntil([&] { return waiting() || turns.Informing() || turns.Asked(); }, 20000))
            return false;
        if (waiting())
            return true;
        if (turns.Informing()) {
            if (!turns.CloseInformation(*turns.seat))
                return false;
            continue;
        }
        Brask::Ptr<Brask::BaseEvent> move = PointerTest::AsTheBoardSendsIt(turns.ControllerMove(), *turns.seat);
        if (!move || !MakeWithPointer(turns, *move))
            return false;
    }
    return false;
}

// An event sent for seat 1, as its computer opponent sends its own.
void SendForSeatOne(PointerTurns& turns, VURN::BaseGameEvent* event) {
    turns.game.Session()->SendEvent(Brask::Ptr<Brask::BaseEvent>(event), turns.game.Seat(1)->GetID());
}

// ---- pacts --------------------------------------------------------------------------------

constexpr uint32_t kSeed = 7;
constexpr const char* kPact = "OPEN_BORDERS_AGREEMENT";

// The pact in the hand double-tapped, the partner's row (and, for a pact
// with two sides, the side switch) and confirm in the partner choice; the
// computer's answer then settles the offer. A pact without sides has no
// switch, and its offer says that the offerer does not take side A.
struct OfferCase {
    const char* pact;
    bool sides;
    bool offererIsSideA;
};

class PactOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(PactOffer, IsMadeFromTheHandAndTheComputersAnswerSettlesIt) {
    const OfferCase& c = GetParam();
    PointerTurns turns(kSeed);
    ASSERT_TRUE(turns.Start());
    VURN::GameSession& session = *turns.game.Session();
    ASSERT_TRUE(PlayUntil(turns, [&](const Brask::BaseEvent&) {
        VURN::GameSession::PoliticsAndActions* turn = turns.Turn();
        return turn && session.GetTurnPlayer() == turns.seat && turn->GetPhase() == Phase::Politics &&
               session.GetRound() >= kFirstPoliticsRound;
    })) << "seat 0 reaches its politics";
    VURN::Player& partner = *turns.game.Seat(1);
    VURN::Military* pact = MilitaryCard(c.pact);
    ASSERT_EQ(pact->IsAsymmetricPact(), c.sides);
    const int index = Deal(turns, *turns.seat, c.pact);
    Brask::Ptr<Brask::BaseEvent> controller = turns.ControllerMove();
    ASSERT_TRUE(controller);
    Brask::Ptr<Brask::BaseEvent> move =
        Expected(new VURN::EventOfferPact(turns.seat, &partner, pact, index, c.offererIsSideA), *controller);
    const size_t answered = turns.events->othersSent.size();
    Brask::BaseEvent* sent = MakeWithPointer(turns, *move);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Wire(*sent), Wire(*move));

    ASSERT_TRUE(turns.game.RunUntil([&] { return !turns.Offer(); })) << turns.Situation();
    const VURN::EventRespondPact* answer = nullptr;
    for (size_t i = answered; i < turns.events->othersSent.size(); ++i)
        if (auto* each = dynamic_cast<VURN::EventRespondPact*>(turns.events->othersSent[i].get()))
            answer = each;
    ASSERT_NE(answer, nullptr) << "the partner answers";
    EXPECT_EQ(turns.seat->GetPlayerImage()->GetPact(c.pact) != nullptr, answer->accept)
        << "the pact is in force exactly when the partner accepts";
    EXPECT_EQ(turns.seat->GetPlayerImage()->HasMilInHand(pact), !answer->accept);
}

INSTANTIATE_TEST_SUITE_P(SetUpPositions, PactOffer,
                         ::testing::Values(OfferCase{"OPEN_BORDERS_AGREEMENT", false, false},
                                           OfferCase{"NAVAL_TRADE_AGREEMENT", true, false},
                                           OfferCase{"NAVAL_TRADE_AGREEMENT", true, true}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             return std::string(info.param.sides ? "WithSides" : "WithoutSides") +
                                    (info.param.offererIsSideA ? "OffererFirst" : "OffererSecond");
                         });

// Seat 1 offers the pact; seat 0 answers in the offer's window.
class PactAnswer : public ::testing::TestWithParam<bool> {};

TEST_P(PactAnswer, TheOffersWindowSendsTheAnswerAndThePactFollowsIt) {
    const bool accept = GetParam();
    PointerTurns turns(kSeed);
    ASSERT_TRUE(turns.Start());
    VURN::Player& offerer = *turns.game.Seat(1);
    {
        std::optional<SetAside> held;
        ASSERT_TRUE(ReachSeatOnesPolitics(turns, held)) << turns.Situation();
        const int index = Deal(turns, offerer, kPact);
        SendForSeatOne(turns, new VURN::EventOfferPact(&offerer, turns.seat, MilitaryCard(kPact), index, true));
    }
    ASSERT_TRUE(turns.RunUntilAsked()) << turns.Situation();
    ASSERT_NE(turns.Offer(), nullptr) << turns.Situation();
    Brask::Ptr<Brask::BaseEvent> controller = turns.ControllerMove();
    ASSERT_TRUE(controller && controller->GetType() == VURNGEvent::VURNETEventRespondPact);
    Brask::Ptr<Brask::BaseEvent> move =
        static_cast<VURN::EventRespondPact&>(*controller).accept == accept
            ? controller
            : Expected(new VURN::EventRespondPact(turns.seat, accept), *controller);
    Brask::BaseEvent* sent = MakeWithPointer(turns, *move);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Wire(*sent), Wire(*move));
    ASSERT_TRUE(turns.game.RunUntil([&] { return !turns.Offer(); })) << turns.Situation();
    EXPECT_EQ(offerer.GetPlayerImage()->GetPact(kPact) != nullptr, accept);
    EXPECT_EQ(turns.seat->GetPlayerImage()->GetPact(kPact) != nullptr, accept);
}

INSTANTIATE_TEST_SUITE_P(SetUpPositions, PactAnswer, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Accepted" : "Refused";
                         });

// ---- the planning choice ------------------------------------------------------------------

// Seat 0 plays an event with the planning development on top of the current
// events; its choice offers the top cards of the military deck, answered
// by a tap on an offered card or on the pass button.
class PlanningChoice : public ::testing::TestWithParam<bool> {};

TEST_P(PlanningChoice, IsAnsweredByTheOfferedCardOrThePassButton) {
    const bool pass = GetParam();
    PointerTurns turns(kSeed);
    ASSERT_TRUE(turns.Start());
    Brask::Ptr<Brask::BaseEvent> event = PlayUntilTheControllerPicks(turns, VURNGEvent::VURNETEventPlayEvent);
    ASSERT_TRUE(event) << "seat 0 plays an event";
    VURN::Deck* current = turns.game.Scene()->GetEventBoard()->GetCurrentEvents();
    current->AddCardToDeck(new VURN::MilitaryCard(MilitaryCard("DEVELOPMENT_OF_PLANNING")), false);
    Brask::BaseEvent* played = MakeWithPointer(turns, *event);
    ASSERT_TRUE(played);
    EXPECT_EQ(Wire(*played), Wire(*event));

    ASSERT_TRUE(turns.RunUntilAsked()) << turns.Situation();
    auto* dialog =
        dynamic_cast<VURN::EventChoiceDialog*>(turns.game.Scene()->GetDialogForCurrentUnresolvedAction().get());
    ASSERT_TRUE(dialog && dialog->GetPlanningHand()) << turns.Situation();
    Brask::Ptr<Brask::BaseEvent> controller = turns.ControllerMove();
    ASSERT_TRUE(controller && controller->GetType() == VURNGEvent::VURNETEventSendAnswer);
    constexpr int kPass = 3;
    const int answer = static_cast<VURN::EventSendAnswer&>(*controller).answer;
    // The controller's own answer, or the pass where it takes a card (and
    // the first card where it passes).
    Brask::Ptr<Brask::BaseEvent> move =
        (answer == kPass) == pass ? controller
                                  : Expected(new VURN::EventSendAnswer(turns.seat, pass ? kPass : 0), *controller);
    Brask::BaseEvent* sent = MakeWithPointer(turns, *move);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Wire(*sent), Wire(*move));
}

INSTANTIATE_TEST_SUITE_P(SetUpPositions, PlanningChoice, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Passed" : "CardTaken";
                         });

// ---- the castle ---------------------------------------------------------------------------

// Seat 0 owns the castle when it attacks: after the target the castle's
// dialog takes the unit given up (or none) and its confirm plays the
// aggression with the sacrifice.
class CastleAttack : public ::testing::TestWithParam<bool> {};

TEST_P(CastleAttack, TheCastlesDialogTakesTheUnitGivenUpAfterTheTarget) {
    const bool withUnit = GetParam();
    constexpr uint32_t kAggressionSeed = 12;
    PointerTurns turns(kAggressionSeed);
    ASSERT_TRUE(turns.Start());
    Brask::Ptr<Brask::BaseEvent> found =
        PlayUntilTheControllerPicks(turns, VURNGEvent::VURNETEventPlayAggressionOrWar);
    ASSERT_TRUE(found) << "seed 12 reaches an aggression";
    const auto& aggression = static_cast<VURN::EventPlayAggressionOrWar&>(*found);
    GiveCastle(*turns.seat);
    ASSERT_GE(turns.seat->GetPlayerImage()->GetMaxStrengthBonusForHimejiCastle(true), 1);
    VURN::Civil* unit = withUnit ? StrongestUnit(*turns.seat) : nullptr;
    ASSERT_TRUE(!withUnit || unit);
    Brask::Ptr<Brask::BaseEvent> move = Expected(
        new VURN::EventPlayAggressionWithSacrifice(turns.seat, VURN::BaseGameEvent::GetPlayerByID(aggression.targetPlayerID),
                                                   VURN::BaseGameEvent::GetMilitaryByID(aggression.militaryCardID),
                                                   unit, aggression.handIndex),
        *found);
    Brask::BaseEvent* sent = MakeWithPointer(turns, *move);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Wire(*sent), Wire(*move));
}

INSTANTIATE_TEST_SUITE_P(SetUpPositions, CastleAttack, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnitGivenUp" : "NoUnit";
                         });

// Seat 1 attacks seat 0, which owns the castle: seat 0 answers in the
// castle's dialog, as its controller answers, by giving up its unit and
// defending, or by conceding.
enum class CastleDefence { Controller, UnitGivenUp, Conceded };

class CastleDefenceAnswer : public ::testing::TestWithParam<CastleDefence> {};

TEST_P(CastleDefenceAnswer, TheCastlesDialogSendsTheDefenceOrTheConcession) {
    const CastleDefence row = GetParam();
    PointerTurns turns(kSeed);
    ASSERT_TRUE(turns.Start());
    VURN::Player& attacker = *turns.game.Seat(1);
    {
        std::optional<SetAside> held;
        ASSERT_TRUE(ReachSeatOnesPolitics(turns, held)) << turns.Situation();
        GiveCastle(*turns.seat);
        VURN::PlayerImage& defender = *turns.seat->GetPlayerImage();
        // Just stronger than the defender: the castle's unit can hold.
        RaiseStrength(attacker, defender.GetStrengthForDefenseAgainstPlayer(attacker.GetPlayerImage(), false) + 1);
        const int index = Deal(turns, attacker, "PLUNDER_1");
        ASSERT_TRUE(attacker.GetPlayerImage()->CanPlayAggressionTo(MilitaryCard("PLUNDER_1"), &defender, false));
        SendForSeatOne(turns, new VURN::EventPlayAggressionOrWar(&attacker, turns.seat, MilitaryCard("PLUNDER_1"), index));
    }
    ASSERT_TRUE(turns.RunUntilAsked()) << turns.Situation();
    auto* castle = dynamic_cast<VURN::HimejiCastleSacrificeDialog*>(
        turns.game.Scene()->GetDialogForCurrentUnresolvedAction().get());
    ASSERT_TRUE(castle && !castle->IsAttackerSide()) << turns.Situation();
    Brask::Ptr<Brask::BaseEvent> controller = PointerTest::AsTheBoardSendsIt(turns.ControllerMove(), *turns.seat);
    ASSERT_TRUE(controller);
    Brask::Ptr<Brask::BaseEvent> move = controller;
    if (row == CastleDefence::UnitGivenUp)
        move = Expected(new VURN::EventAggresionDefenseWithSacrifice(turns.seat, true, StrongestUnit(*turns.seat)),
                        *controller);
    else if (row == CastleDefence::Conceded)
        move = Expected(new VURN::EventAggresionDefense(turns.seat, false), *controller);
    Brask::BaseEvent* sent = MakeWithPointer(turns, *move);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Wire(*sent), Wire(*move));
}

INSTANTIATE_TEST_SUITE_P(SetUpPositions, CastleDefenceAnswer,
                         ::testing::Values(CastleDefence::Controller, CastleDefence::UnitGivenUp,
                                           CastleDefence::Conceded),
                         [](const ::testing::TestParamInfo<CastleDefence>& info) {
                             switch (info.param) {
                             case CastleDefence::Controller: return std::string("AsTheController");
                             case CastleDefence::UnitGivenUp: return std::string("UnitGivenUp");
                             default: return std::string("Conceded");
                             }
                         });

} // namespace
