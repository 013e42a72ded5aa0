// What the start of a turn does to the turn seat before its politics and
// actions: statistics of the row and decks, the exclusive tactic, the
// per-turn marks and a declared war.
#include <algorithm>

#include "TurnFlowWorld.h"
#include "VURNEventBoard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

using TurnFlowTest::GameSetup;
using TurnFlowTest::TurnFlowWorld;
using VURN::GameSession;

namespace {

class TurnPreparation : public TurnFlowWorld {
protected:
    void StartFirstTurn(const GameSetup& setup = {}) {
        Start(setup);
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    }

    // Seat 0's turn opens again (as after a resignation), with no new round.
    void RestartTurn() {
        session->SetState(Brask::Ptr<QOR::State>(new GameSession::InitPlayerRound(scene.get(), true)), true);
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    }

    std::vector<std::string> StatsWith(const char* code) const {
        std::vector<std::string> lines;
        for (const auto& item : session->GetStats()->GetItems()) {
            const std::string text = item->GetText().c_str();
            if (text.find(std::string(" ") + code + " ") != std::string::npos || text.ends_with(std::string(" ") + code))
                lines.push_back(text);
        }
        return lines;
    }

    VURN::Civil* Civ(const char* id) const { return loader->TouchCertainCivil(Brask::String(id)); }
    VURN::Military* Mil(const char* id) const { return loader->TouchCertainMilitary(Brask::String(id)); }
};

TEST_F(TurnPreparation, RowAndDecksAreRecordedForTheTurnSeat) {
    StartFirstTurn();
    const std::vector<std::string> rows[] = {StatsWith("ROW1"), StatsWith("ROW2"), StatsWith("ROW3")};
    for (const auto& lines : rows)
        EXPECT_EQ(lines.size(), 1u);
    const std::vector<std::string> decks = StatsWith("DECKS");
    ASSERT_EQ(decks.size(), 1u);
    // Age A, round 1, seat 0; the civil deck, the empty military deck, no discard.
    const std::string expected =
        "DECKS " + std::to_string(session->GetActCivilDeck()->GetCardsCount()) + " 0 0";
    EXPECT_TRUE(decks[0].ends_with(expected)) << decks[0];
    EXPECT_TRUE(decks[0].starts_with("0 1 0 ")) << decks[0];
}

// PELO_RUVO keeps an exclusive tactic from rules version 286; before, and
// for every other seat, the tactic becomes common at the start of the turn.
TEST_F(TurnPreparation, AnExclusiveTacticBecomesCommonUnlessPeloRuvoKeepsIt) {
    struct Case {
        int version;
        const char* leader;
        bool keeps;
    };
    const Case cases[] = {{286, "PELO_RUVO", true}, {285, "PELO_RUVO", false}, {286, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SCOPED_TRACE(c.leader ? c.leader : "no leader");
        StartFirstTurn({.version = c.version});
        VURN::Player* seat = Seat(0);
        if (c.leader)
            seat->GetPlayerImage()->leader = Civ(c.leader);
        Brask::Ptr<VURN::MilitaryCard> tactic(new VURN::MilitaryCard(Mil("FIGHTING_BAND")));
        session->AddExclusiveTactic(seat, tactic);
        RestartTurn();
        EXPECT_EQ(session->GetCurrentExclusiveTactic(seat) == tactic, c.keeps);
        EXPECT_EQ(session->IsTacticCommon(tactic.get()), !c.keeps);
        EXPECT_EQ(StatsWith("RUVO_KEEP").size(), c.leader ? 1u : 0u);
        TearDown();
        SetUp();
    }
}

TEST_F(TurnPreparation, TheTurnSeatsOncePerTurnMarksAreReset) {
    StartFirstTurn();
    VURN::PlayerImage& image = *Seat(0)->GetPlayerImage();
    image.tradeRoutesUsed = image.selivorusUsed = image.tulmerUsed = image.linerUsed = true;
    image.techsPlayedThisTurn = 2;
    image.kidnappedCivil = Civ("PELO_RUVO");
    image.quarvinUsed = true;
    RestartTurn();
    EXPECT_FALSE(image.tradeRoutesUsed || image.selivorusUsed || image.tulmerUsed || image.linerUsed);
    EXPECT_EQ(image.techsPlayedThisTurn, 0);
    EXPECT_EQ(image.kidnappedCivil, nullptr);
    EXPECT_TRUE(image.quarvinUsed) << "only the second CORVAN_QUARVIN's mark is per turn";
    image.leader = Civ("CORVAN_QUARVIN_2");
    RestartTurn();
    EXPECT_FALSE(image.quarvinUsed);
}

// SAVETTE_OF_VELLOR's look at the next event in the politics phase makes
// it an event the seat knows in advance, until the seat's next turn starts.
TEST_F(TurnPreparation, TheLeadersLookAtTheNextEventLastsUntilTheSeatsNextTurn) {
    StartFirstTurn();
    VURN::Player* seat = Seat(0);
    seat->GetPlayerImage()->leader = Civ("SAVETTE_OF_VELLOR");
    VURN::Deck* current = scene->GetEventBoard()->GetCurrentEvents();
    std::vector<Brask::Ptr<VURN::MilitaryCard>> events;
    for (const char* id : {"RATS", "PESTILENCE"}) { // the last is evaluated next
        events.emplace_back(new VURN::MilitaryCard(Mil(id)));
        current->AddCardToDeck(events.back().get(), false);
    }
    seat->AddToMyMilEventsInPreparedDecks(events.back());

    GameSession::PoliticsAndActions* state = Current<GameSession::PoliticsAndActions>();
    ASSERT_NE(state, nullptr);
    state->SetPhase(GameSession::PoliticsAndActions::Politics, false, false);
    EXPECT_EQ(seat->KnowledgeOfEvent(Mil("PESTILENCE")), 3) << "prepared and looked at";
    EXPECT_EQ(seat->KnowledgeOfEvent(Mil("RATS")), 0) << "below the top";
    EXPECT_EQ(Seat(1)->KnowledgeOfEvent(Mil("PESTILENCE")), 0);

    RestartTurn();
    EXPECT_EQ(seat->KnowledgeOfEvent(Mil("PESTILENCE")), 1) << "only prepared";
}

TEST_F(TurnPreparation, ADeclaredWarIsWeighedAndResolvedBeforeThePoliticsWithoutACastle) {
    StartFirstTurn();
    VURN::Player* attacker = Seat(0);
    VURN::Player* target = Seat(1);
    Brask::Ptr<VURN::UnresolvedAction> war(new VURN::UnresolvedAction(
        VURN::UnresolvedAction::War, Mil("WAR_OVER_CULTURE"), attacker, target, 0));
    attacker->GetPlayerImage()->wars.push_back(war);
    target->GetPlayerImage()->wars.push_back(war);
    texts->SetText("log-war", "war of [p] on [p1]");
    RestartTurn();
    EXPECT_EQ(war->GetFirstNumber(), attacker->GetPlayerImage()->GetWarStrengthRatingAttacker(target));
    EXPECT_EQ(war->GetSecondNumber(), target->GetPlayerImage()->GetWarStrengthRatingDefender(attacker));
    EXPECT_EQ(attacker->GetPlayerImage()->GetWarDeclaredByMe(), nullptr) << "resolved";
    EXPECT_TRUE(target->GetPlayerImage()->wars.empty());
    EXPECT_EQ(StatsWith("WAR").size(), 1u);
}

} // namespace
