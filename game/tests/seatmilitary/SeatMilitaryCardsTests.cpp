// The seat's military card operations on the board and the rules model
// together: drawing with the reshuffle and the shortage, discards and what
// each seat knows of them, the discard of outdated cards at a new age,
// colonies, tactics and pacts.
#include "SeatMilitaryWorld.h"

#include "BraskBaseGame.h"
#include "BraskCamera2D.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayerArea.h"
#include "VURNRulesTestTransactions.h"
#include "VURNTacticToken.h"

#include <algorithm>
#include <string>

namespace SeatMilitaryTest {
namespace {

TEST(SeatMilitaryDraw, ReshufflesTheDiscardOnceAndStaggersTheFlights) {
    SeatMilitaryWorld w;
    w.Stack(w.scene->GetActMilitaryDeck(), {"RAID_1"});
    w.Stack(w.scene->GetMilitaryDiscard(1), {"RATS", "PESTILENCE", "LEGION", "FIGHTING_BAND", "ENSLAVE_1"});

    // One card in the deck and five on the pile make six: three are drawn and three stay in the
    // deck. The deck runs out after the first card, so the pile is shuffled in during the draw,
    // once.
    w.A().DoDrawMilitaryCards(3);

    ASSERT_EQ(w.BoardHand(w.A()).size(), 3u);
    // Only the first card can be named, since the order of the other two depends on the shuffle.
    EXPECT_EQ(w.BoardHand(w.A())[0], "RAID_1") << "the deck's own card comes first";
    EXPECT_EQ(w.RulesHand(w.A()), w.BoardHand(w.A()));
    EXPECT_EQ(w.Logged("log-upkeep-cards-reshuffled"), 1);
    // The statistics line carries the number of cards shuffled in, here the five from the pile.
    EXPECT_EQ(w.Stats("SHUFFLE"), Ids{"5"});
    EXPECT_EQ(w.Stats("DRAW").size(), 3u);
    EXPECT_TRUE(w.Stats("DRAW_SHORT").empty());
    EXPECT_EQ(w.scene->GetActMilitaryDeck()->GetDeckSize(), 3);
    EXPECT_EQ(w.scene->GetMilitaryDiscard(1)->GetDeckSize(), 0);

    // Each card starts 0.25 after the one before it, so card 2 waits 0.5. A card may have several
    // delayed actions, and all of them must share its delay.
    const float expected[] = {0.0f, 0.25f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        std::vector<float> delays = Delays(*w.Hand(w.A()).GetMilitaryCardOnIndex(i));
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(delays.empty()) << "card " << i << " flies";
        for (float delay : delays)
            EXPECT_FLOAT_EQ(delay, expected[i]) << "card " << i;
    }
}

TEST(SeatMilitaryDraw, TheReshuffleFollowsTheGamesSeed) {
    // Every participant of a game rebuilds the deck in the same order.
    auto drawAfterReshuffle = [] {
        SeatMilitaryWorld w;
        w.Stack(w.scene->GetMilitaryDiscard(1),
                {"RATS", "PESTILENCE", "LEGION", "FIGHTING_BAND", "ENSLAVE_1", "RAID_1", "PLUNDER_1"});
        // The deck starts empty and all seven cards are drawn, so the hand shows the complete
        // order the shuffle produced. A smaller draw would leave part of it unchecked.
        w.A().DoDrawMilitaryCards(7);
        return w.BoardHand(w.A());
    };
    const Ids first = drawAfterReshuffle();
    EXPECT_EQ(first.size(), 7u);
    EXPECT_EQ(drawAfterReshuffle(), first);
}

TEST(SeatMilitaryDraw, ShortageDrawsWhatThereIsAndCountsTheRest) {
    struct Case {
        Ids deck;
        const char* line;
        const char* shortCount;
    };
    // Four cards are asked for. With two in the deck two are missing, and with none all four are,
    // which also selects a different log line. The discard pile is left empty in both rows, so
    // there is nothing to reshuffle.
    const Case cases[] = {{{"RAID_1", "LEGION"}, "log-upkeep-cards-shortage-n", "2"},
                          {{}, "log-upkeep-cards-shortage-0", "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SeatMilitaryWorld w;
        // The reveal log has to exist before the draw, because its last entry is read afterwards.
        w.A().CreateZorrickLog();
        w.Stack(w.scene->GetActMilitaryDeck(), c.deck);

        w.A().DoDrawMilitaryCards(4);

        EXPECT_EQ(w.BoardHand(w.A()).size(), c.deck.size());
        EXPECT_EQ(w.Stats("DRAW_SHORT"), Ids{c.shortCount});
        EXPECT_EQ(w.Logged(c.line), 1);
        EXPECT_STREQ(w.A().GetZorrickLog()->GetLastEntryText().c_str(), c.line) << "the reveal log hears it too";
        EXPECT_TRUE(w.Stats("SHUFFLE").empty());
    }
}

TEST(SeatMilitaryAge, OutdatedCardsLeaveTheHandByTheRulesVersion) {
    struct Case {
        int version;
        Ids left;
        size_t statLines;
    };
    // Under the older rules the second age-I card slides into the place of
    // the first and is not looked at again in that pass.
    const Case cases[] = {{222, {"SPY"}, 2}, {221, {"LEGION", "SPY"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SeatMilitaryWorld w(c.version);
        auto dealt = w.Deal(w.A(), {"RAID_1", "LEGION", "SPY"});

        // The argument is the new age. SPY, of age 2, is still allowed in the hand when age 3
        // begins.
        const int gone = w.A().DoDiscardOldMilitaryCardsWhenChangingAge(3);

        // The return value is the number of cards discarded: 3 - 1 = 2 under version 222 and 3 - 2
        // = 1 under 221. The pile and the seat's own memory must grow by the same number.
        EXPECT_EQ(gone, 3 - (int)c.left.size());
        EXPECT_EQ(w.BoardHand(w.A()), c.left);
        EXPECT_EQ(w.RulesHand(w.A()), c.left);
        EXPECT_EQ(w.Stats("EOA_MC").size(), c.statLines);
        EXPECT_EQ(w.scene->GetMilitaryDiscard(1)->GetDeckSize(), gone) << "on the pile of their age";
        EXPECT_EQ((int)w.A().GetMyMilitaryDiscard().size(), gone);
        EXPECT_TRUE(w.B().GetMyMilitaryDiscard().empty()) << "an age's discard is not shown to the others";
    }
}

TEST(SeatMilitaryAge, StatisticsNameTheEndedAgeAndTheCard) {
    SeatMilitaryWorld w(300);
    auto dealt = w.Deal(w.A(), {"RAID_1"});
    w.A().DoDiscardOldMilitaryCardsWhenChangingAge(3);
    // The ended age is one less than the age passed in, so entering age 3 is recorded as 2,
    // followed by the card's statistics id.
    EXPECT_EQ(w.Stats("EOA_MC"), Ids{"2 " + std::to_string(dealt[0]->GetMilitary()->GetStatId())});
}

TEST(SeatMilitaryDiscard, ShownDiscardIsKnownToEverySeatUntilTakenBack) {
    SeatMilitaryWorld w;
    auto dealt = w.Deal(w.A(), {"RAID_1", "LEGION", "SPY"});
    VURN::Military* legion = dealt[1]->GetMilitary();

    // Index and definition must name the same card, otherwise the call is refused and counted as a
    // failure. The final true makes the discard known to every seat, not just to the one
    // discarding.
    w.A().DoDiscardMilitaryCard(1, legion, true);

    EXPECT_EQ(w.BoardHand(w.A()), (Ids{"RAID_1", "SPY"}));
    EXPECT_EQ(w.RulesHand(w.A()), (Ids{"RAID_1", "SPY"}));
    EXPECT_EQ(w.scene->GetMilitaryDiscard(1)->GetTopCard().get(), dealt[1].get());
    for (const Brask::Ptr<VURN::Player>& seat : w.session->GetAllPlayers())
        EXPECT_EQ(w.IdsOf(seat->GetMyMilitaryDiscard()), Ids{"LEGION"}) << seat->GetName().c_str();

    // The reverse takes the same arguments. The index puts LEGION back between the other two
    // instead of at the end, and the known discards of every seat are cleared along with the pile.
    w.A().DoUndiscardMilitaryCard(1, legion, true);

    EXPECT_EQ(w.BoardHand(w.A()), (Ids{"RAID_1", "LEGION", "SPY"}));
    EXPECT_EQ(w.RulesHand(w.A()), (Ids{"RAID_1", "LEGION", "SPY"}));
    EXPECT_EQ(w.scene->GetMilitaryDiscard(1)->GetDeckSize(), 0);
    for (const Brask::Ptr<VURN::Player>& seat : w.session->GetAllPlayers())
        EXPECT_TRUE(seat->GetMyMilitaryDiscard().empty()) << seat->GetName().c_str();
    EXPECT_EQ(w.Failures(), 0);
}

// A refused operation must change neither the board hand nor the rules hand, or the two would
// drift apart. Each refusal adds one failure, so the count is checked as it grows from 1 to 4.
TEST(SeatMilitaryDiscard, CardsThatDoNotMatchAreReportedAndLeftInPlace) {
    SeatMilitaryWorld w;
    auto dealt = w.Deal(w.A(), {"RAID_1", "LEGION"});
    auto onPile = w.Stack(w.scene->GetMilitaryDiscard(1), {"RATS"});

    // A peer's atomic names another card than the hand shows at the index.
    w.A().DoDiscardMilitaryCard(0, dealt[1]->GetMilitary(), true);
    EXPECT_EQ(w.Failures(), 1);
    EXPECT_EQ(w.BoardHand(w.A()), (Ids{"RAID_1", "LEGION"}));
    EXPECT_EQ(w.RulesHand(w.A()), (Ids{"RAID_1", "LEGION"}));

    // Its reverse finds another card on top of the pile: it stays there.
    w.A().DoUndiscardMilitaryCard(0, dealt[1]->GetMilitary(), false);
    EXPECT_EQ(w.Failures(), 2);
    EXPECT_EQ(w.scene->GetMilitaryDiscard(1)->GetTopCard().get(), onPile[0].get());
    EXPECT_EQ(w.BoardHand(w.A()).size(), 2u);

    w.A().DoDestroyColony(0);
    // A null card is accepted when the index is valid, as the colony tests do, so this failure
    // comes from index 5 in a hand of two.
    w.A().DoPlayColonyFromHand(nullptr, 5);
    EXPECT_EQ(w.Failures(), 4) << "no colony to destroy, no hand card at 5";
}

TEST(SeatMilitaryColonies, PlayDestroyRebuildAndTakeBack) {
    SeatMilitaryWorld w;
    auto dealt = w.Deal(w.A(), {"RAID_1", "FERTILE_TERRITORY_1"});
    VURN::PlayerArea& area = *w.A().GetPlayerArea();

    // With no card given, the hand index alone selects the colony.
    w.A().DoPlayColonyFromHand(nullptr, 1);
    ASSERT_EQ(area.GetColonies().size(), 1u);
    EXPECT_EQ(area.GetColonies()[0].get(), dealt[1].get());
    // Without a camera of its own a card draws through the game's.
    Brask::Camera* const gameCamera = Brask::GetGame() ? Brask::GetGame()->GetCamera() : nullptr;
    EXPECT_NE(dealt[1]->GetCamera(), gameCamera) << "a colony draws through a camera of its own";
    EXPECT_EQ(w.A().GetPlayerImage()->colonies.size(), 1u);
    EXPECT_EQ(w.RulesHand(w.A()), Ids{"RAID_1"});

    w.A().DoDestroyColony(0);
    EXPECT_TRUE(area.GetColonies().empty());
    EXPECT_TRUE(w.A().GetPlayerImage()->colonies.empty());
    EXPECT_EQ(dealt[1]->GetCamera(), gameCamera);
    // The area keeps a destroyed colony until it is popped, which allows the very same card to be
    // played again at its old index.
    w.A().DoPlayColony(area.PopLastDestroyedColony(), 0);
    ASSERT_EQ(area.GetColonies().size(), 1u);
    EXPECT_EQ(w.A().GetPlayerImage()->colonies, std::vector<VURN::Military*>{dealt[1]->GetMilitary()});

    // The index decides the place in the hand: the card was dealt second but returns at 0, ahead
    // of RAID_1.
    w.A().DoReturnColonyToHand(dealt[1], 0);
    EXPECT_TRUE(area.GetColonies().empty());
    EXPECT_TRUE(w.A().GetPlayerImage()->colonies.empty());
    EXPECT_EQ(w.BoardHand(w.A()), (Ids{"FERTILE_TERRITORY_1", "RAID_1"}));
    EXPECT_EQ(w.RulesHand(w.A()), (Ids{"FERTILE_TERRITORY_1", "RAID_1"}));
    EXPECT_EQ(w.Failures(), 0);
}

TEST(SeatMilitaryColonies, TakingAColonyOffTheBoardHandsItOver) {
    SeatMilitaryWorld w;
    auto dealt = w.Deal(w.A(), {"FERTILE_TERRITORY_1"});
    w.A().DoPlayColonyFromHand(nullptr, 0);

    // A second pointer is passed in because the call empties its argument; dealt[0] still holds
    // the card for the comparisons.
    Ptr<VURN::MilitaryCard> card = dealt[0];
    Ptr<VURN::MilitaryCard> taken = w.A().TakeMilitaryCardFromBoard(card);
    EXPECT_EQ(taken.get(), dealt[0].get());
    EXPECT_EQ(card.get(), nullptr) << "the argument is left empty";
    EXPECT_EQ(taken->GetParent(), nullptr);
    EXPECT_TRUE(w.A().GetPlayerArea()->GetColonies().empty());
    EXPECT_TRUE(w.A().GetPlayerImage()->colonies.empty());

    Ptr<VURN::MilitaryCard> stranger = w.MilCard("WEALTHY_TERRITORY_1");
    // The null result and the untouched argument belong together: if a refused card's pointer were
    // emptied as well, the caller could lose the card.
    EXPECT_EQ(w.A().TakeMilitaryCardFromBoard(stranger), nullptr);
    EXPECT_EQ(stranger.get() != nullptr, true) << "a card that is no colony of the seat stays with its holder";
}

// A colony that draws military cards records how many of them the current
// deck and the age's discard pile, shuffled in when the deck runs out, can give.
TEST(SeatMilitaryColonies, ACardDrawingColonyRecordsTheCardsItCanReach) {
    struct Case {
        int inDeck;
        int inPile;
        int reached;
    };
    // The reachable number is deck plus pile, limited to the two cards the colony gives. So 3 + 0
    // counts as 2, 1 + 1 as 2, and 0 + 1 as 1.
    for (const Case& c : {Case{3, 0, 2}, Case{1, 0, 1}, Case{0, 1, 1}, Case{1, 1, 2}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.inDeck) + " in the deck, " + std::to_string(c.inPile) + " on the pile");
        SeatMilitaryWorld w;
        w.session->GetSessionConfig()->agesToPlay = 3;
        // The age has to match pile 2 filled below, since only the current age's pile is shuffled
        // into the deck.
        w.SetAge(2);
        w.Stack(w.scene->GetActMilitaryDeck(), Ids((size_t)c.inDeck, "RAID_2"));
        w.Stack(w.scene->GetMilitaryDiscard(2), Ids((size_t)c.inPile, "SPY"));
        VURN::Military* colony = w.Mil("STRATEGIC_TERRITORY_2");
        // The expected numbers in the rows rely on a grant of two, so a changed card definition
        // stops the test here instead of failing in a less clear way.
        ASSERT_EQ(colony->GetInstantMilitaryCards(), 2);
        Ptr<VURN::Transaction> t(new VURN::Transaction());
        // The effects are only collected in the transaction, which is never performed here. The
        // test reads its statistics, so no cards move.
        w.A().GetPlayerImage()->ColonyInstantEffectsTransactionPI(t.get(), colony, 0, true);
        EXPECT_TRUE(VURNTest::HasStat(*t, "COL_GAIN", " 2 " + std::to_string(c.reached)))
            << ::testing::PrintToString(VURNTest::StatsOf(*t));
    }
}

TEST(SeatMilitaryTactics, ExclusiveTacticGoesIntoPlayAndBackToItsPlace) {
    SeatMilitaryWorld w;
    auto dealt = w.Deal(w.A(), {"RAID_1", "LEGION", "SPY"});
    VURN::Military* legion = dealt[1]->GetMilitary();

    // With false as the last argument the tactic becomes the seat's exclusive one instead of going
    // to the common pool, and true is returned. The return to the hand below takes the same three
    // arguments.
    EXPECT_TRUE(w.A().DoPlayTactic(legion, 1, false));
    EXPECT_EQ(w.session->GetCurrentExclusiveTactic(&w.A()).get(), dealt[1].get());
    EXPECT_EQ(dealt[1]->GetStatus(), VURN::MyCard::CSInPlay);
    EXPECT_EQ(w.RulesHand(w.A()), (Ids{"RAID_1", "SPY"}));

    w.A().DoReturnTacticToHand(legion, 1, false);
    EXPECT_EQ(w.BoardHand(w.A()), (Ids{"RAID_1", "LEGION", "SPY"}));
    EXPECT_EQ(w.RulesHand(w.A()), (Ids{"RAID_1", "LEGION", "SPY"}));
    EXPECT_EQ(w.session->GetCurrentExclusiveTactic(&w.A()), nullptr);
    EXPECT_EQ(dealt[1]->GetStatus(), VURN::MyCard::CSInHand);
    EXPECT_EQ(w.Failures(), 0);
}

TEST(SeatMilitaryTactics, TacticTurnedAwayByThePoolComesBackToTheSameIndex) {
    SeatMilitaryWorld w;
    // The pool already holds its own card of that tactic.
    Ptr<VURN::MilitaryCard> common = w.MilCard("LEGION");
    ASSERT_EQ(w.session->PutTacticCardToCommonPool(common), 0);
    auto dealt = w.Deal(w.B(), {"RAID_1", "LEGION", "SPY"});

    // False means that the pool did not take the card, but it has left the hand all the same. It
    // waits at the end of the session's removed cards, where the reverse finds it.
    EXPECT_FALSE(w.B().DoPlayTactic(dealt[1]->GetMilitary(), 1, true));
    ASSERT_FALSE(w.session->GetRemovedCards().empty());
    EXPECT_EQ(w.session->GetRemovedCards().back().get(), dealt[1].get());
    EXPECT_EQ(w.RulesHand(w.B()), (Ids{"RAID_1", "SPY"}));
    EXPECT_EQ(w.BoardHand(w.B()), (Ids{"RAID_1", "SPY"}));

    // No card is named, so the removed card is used and the index only says where it goes in the
    // hand.
    w.B().DoReturnRemovedMilCardToHand(nullptr, 1);
    EXPECT_TRUE(w.session->GetRemovedCards().empty());
    EXPECT_EQ(w.BoardHand(w.B()), (Ids{"RAID_1", "LEGION", "SPY"}));
    EXPECT_EQ(w.RulesHand(w.B()), (Ids{"RAID_1", "LEGION", "SPY"}));
    // It must be B's own card object. The pool's LEGION has the same definition, so comparing ids
    // alone would not tell them apart.
    EXPECT_EQ(w.Hand(w.B()).GetMilitaryCardOnIndex(1), dealt[1].get());
    EXPECT_EQ(w.Failures(), 0);
}

TEST(SeatMilitaryTactics, AdoptingMovesTheTokenAndTheRulesTacticBothWays) {
    SeatMilitaryWorld w;
    auto dealt = w.Deal(w.A(), {"LEGION"});
    w.A().DoPlayTactic(nullptr, 0, false);
    Ptr<VURN::TacticToken> token = w.A().GetTacticToken();
    ASSERT_NE(token, nullptr);

    w.A().DoAdoptTactic(dealt[0]);
    EXPECT_EQ(w.A().GetTactic().get(), dealt[0].get());
    EXPECT_EQ(w.A().GetPlayerImage()->tactic, dealt[0]->GetMilitary());
    // The token marks the card in use. It has to move together with the tactic in the rules image,
    // so the count on the card goes to 1 and returns to 0 when the tactic is given up.
    EXPECT_EQ(dealt[0]->GetTacticTokensCount(), 1);

    w.A().DoAdoptTactic(nullptr);
    EXPECT_EQ(w.A().GetTactic(), nullptr) << "the seat uses no tactic any more";
    EXPECT_EQ(w.A().GetPlayerImage()->tactic, nullptr);
    EXPECT_EQ(dealt[0]->GetTacticTokensCount(), 0);
}

TEST(SeatMilitaryPacts, BothPartiesShowThePactWithTheSameText) {
    SeatMilitaryWorld w;
    auto dealt = w.Deal(w.A(), {"OPEN_BORDERS_AGREEMENT"});
    // The card leaves the board hand and the rules hand in two separate steps, keeping them equal
    // before the pact is added. The pointer in dealt keeps the card available meanwhile.
    w.A().GetHandManager()->RemoveCardFromHand(dealt[0].get());
    w.A().GetPlayerImage()->RemoveMilFromHand(0);

    w.A().AddMyPact(dealt[0], &w.A(), &w.B());

    ASSERT_NE(w.A().GetPlayerImage()->GetOwnedPact(), nullptr);
    EXPECT_EQ(w.A().GetPlayerArea()->GetPact().get(), dealt[0].get());
    EXPECT_EQ(w.B().GetPlayerImage()->pacts.size(), 1u) << "the partner's rules hold it too";
    EXPECT_EQ(w.B().GetPlayerArea()->GetPact(), nullptr) << "the partner does not own it";
    Ptr<VURN::MilitaryCard> copy;
    // The cast yields null for a place that stores nothing or another kind of object, so such
    // places are skipped.
    for (const auto& place : w.B().GetPlayerArea()->GetPactsMapObjects())
        if (auto* shown = dynamic_cast<VURN::MilitaryCard*>(place->GetStoredCard()))
            copy = shown;
    ASSERT_NE(copy, nullptr) << "the partner's tableau shows a card";
    EXPECT_NE(copy.get(), dealt[0].get()) << "the other party gets a card of its own";
    EXPECT_EQ(copy->GetMilitary(), dealt[0]->GetMilitary());
    EXPECT_EQ(copy->GetExtraText(), dealt[0]->GetExtraText());
    // Two empty texts would also be equal, so the comparison above means something only if the
    // text is not empty.
    EXPECT_FALSE(dealt[0]->GetExtraText().isEmpty());
}

} // namespace
} // namespace SeatMilitaryTest
