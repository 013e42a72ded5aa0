// The tactic pools: each seat's stack of exclusive tactics, the common
// tactics every seat may adopt, merging a second copy of a tactic into the
// common one under the older and the newer rules, and the removed cards.
#include "VURNMilitaryCard.h"
#include "VURNRulesTestWorld.h"
#include "VURNTacticToken.h"

#include <algorithm>
#include <vector>

using Brask::Ptr;
using VURN::GameSession;
using VURN::MilitaryCard;
using VURN::MyCard;
using VURN::Player;
using VURN::TacticToken;
using VURNTest::RulesWorld;

namespace {

// A session whose seats each own a tactic token, as adopting a tactic puts the seat's token on the
// card. The version picks the merging rules, so tests pass 285 or 286 to stand on either side of
// the change.
class Pools : public RulesWorld {
public:
    explicit Pools(int version = 300, int seats = 3) : RulesWorld(version, nullptr, seats) {
        for (const auto& seat : players) {
            // The link is made both ways: the token knows its seat, and the seat holds the token
            // that Adopt later fetches.
            Ptr<TacticToken> token(new TacticToken());
            token->SetPlayer(seat.get());
            seat->SetTacticToken(token);
        }
    }
    // Each call builds a new card over the definition found by id. Two calls with one id therefore
    // give two separate copies, which is what the merging tests need.
    Ptr<MilitaryCard> Tactic(const char* id, bool improved = false) {
        Ptr<MilitaryCard> card(new MilitaryCard(Mil(id)));
        card->SetImproved(improved);
        return card;
    }
    // The seat plays the tactic from its hand and uses it, as the seat's own
    // play of a tactic does.
    void Play(int seat, const Ptr<MilitaryCard>& card) {
        // Puts the card on the seat's stack, from which MoveExclusiveTacticToCommon later takes
        // it. Adopt alone leaves the stack untouched.
        session->AddExclusiveTactic(Seat(seat), card);
        card->SetStatus(MyCard::CSInPlay);
        Adopt(seat, card);
    }
    // Which tactic a seat uses is recorded twice, in the session and by the token on the card.
    // Both are set here so that they agree.
    void Adopt(int seat, const Ptr<MilitaryCard>& card) {
        session->SetPlayerTactic(Seat(seat), card);
        card->PutTacticToken(Seat(seat)->GetTacticToken().get());
    }
    // Returns a reference to the session's own pool, so later moves show in it without asking
    // again.
    const std::vector<Ptr<MilitaryCard>>& Common() { return session->GetCommonTactics(); }
};

TEST(TacticPools, ASecondCopyMergesIntoTheCommonOneAndIsRemoved) {
    Pools pools;
    Ptr<MilitaryCard> first = pools.Tactic("LEGION"), second = pools.Tactic("LEGION");
    pools.Play(0, first);
    pools.Play(1, second);

    // The pool is empty, so the card itself enters it, still in play and still used by seat 0.
    EXPECT_EQ(pools.session->MoveExclusiveTacticToCommon(pools.Seat(0)), GameSession::TPR_BECAME_COMMON);
    ASSERT_EQ(pools.Common().size(), 1u);
    EXPECT_EQ(pools.Common()[0], first);
    EXPECT_EQ(first->GetTacticTokensCount(), 1) << "the first copy keeps its token";
    EXPECT_EQ(first->GetStatus(), MyCard::CSInPlay);

    // An equal tactic is already common, so seat 1's copy is not added. The seat and its token go
    // over to the first copy, giving it two tokens and the second none, and the spare copy lands
    // among the removed cards.
    EXPECT_EQ(pools.session->MoveExclusiveTacticToCommon(pools.Seat(1)), GameSession::TPR_MERGED);
    EXPECT_EQ(pools.Common().size(), 1u);
    EXPECT_EQ(pools.session->GetPlayerTactic(pools.Seat(1)), first) << "the second player now uses the common copy";
    EXPECT_EQ(first->GetTacticTokensCount(), 2);
    EXPECT_EQ(second->GetTacticTokensCount(), 0);
    EXPECT_EQ(second->GetStatus(), MyCard::CSRemoved);
    ASSERT_EQ(pools.session->GetRemovedCards().size(), 1u);
    EXPECT_EQ(pools.session->GetRemovedCards()[0], second);
    EXPECT_EQ(pools.session->GetExclusiveTacticsCount(pools.Seat(1)), 0);
    EXPECT_FALSE(pools.Image(1).tacticImproved);
}

// The exclusive tactics form a stack: the card played last is the current one and the first to
// leave.
TEST(TacticPools, TacticsPlayedInOneTurnBecomeCommonLastPlayedFirst) {
    Pools pools;
    Ptr<MilitaryCard> legion = pools.Tactic("LEGION"), band = pools.Tactic("FIGHTING_BAND");
    pools.Play(0, legion);
    pools.Play(0, band);
    EXPECT_EQ(pools.session->GetExclusiveTacticsCount(pools.Seat(0)), 2);
    EXPECT_EQ(pools.session->GetCurrentExclusiveTactic(pools.Seat(0)), band);

    // The turn flow's loop at the start of the seat's turn.
    std::vector<int> results;
    // Each move takes one card off the stack, so the loop ends when the current tactic is null.
    // Both moves return 0 because neither tactic was common before.
    while (pools.session->GetCurrentExclusiveTactic(pools.Seat(0)))
        results.push_back(pools.session->MoveExclusiveTacticToCommon(pools.Seat(0)));
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    ASSERT_EQ(pools.Common().size(), 2u);
    EXPECT_EQ(pools.Common()[0], band);
    EXPECT_EQ(pools.Common()[1], legion);
    // The result 0 also stands for a card that became common, so it does not tell whether anything
    // moved. The loop above asks for the current tactic first. An empty stack is not recorded as a
    // consistency failure here.
    EXPECT_EQ(pools.session->MoveExclusiveTacticToCommon(pools.Seat(0)), 0) << "an empty stack moves nothing";
    EXPECT_EQ(pools.session->GetConsistencyFailureCount(), 0);
}

TEST(TacticPools, ImprovedMarksMergeByTheRulesVersion) {
    struct Case {
        const char* name;
        int version;
        bool commonImproved, ownImproved;
        int result;
        size_t commonCount;
        bool moverFlagged, otherUserFlagged, commonImprovedAfter;
    };
    // At 285 copies merge whatever their marks: result 2 when the common copy was improved, 3 when
    // the mover's own was, 1 when neither was. At 286 differing marks keep the copies apart, so
    // the result is 0 and the pool holds two. In the third row the common copy takes over the
    // mark, which flags its other user, seat 2, as well.
    const Case cases[] = {
        {"older rules, the common copy improved", 285, true, false, 2, 1, true, false, true},
        {"newer rules, the common copy improved", 286, true, false, 0, 2, false, false, true},
        {"older rules, the own copy improved", 285, false, true, 3, 1, true, true, true},
        {"newer rules, the own copy improved", 286, false, true, 0, 2, false, false, false},
        {"neither improved", 285, false, false, 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        Pools pools(c.version);
        // Seat 2 adopted the common copy; seat 0 played its own copy.
        Ptr<MilitaryCard> common = pools.Tactic("LEGION", c.commonImproved);
        // The common copy goes in directly, without passing through a seat's stack, so the later
        // move concerns seat 0's card alone.
        ASSERT_EQ(pools.session->PutTacticCardToCommonPool(common), 0) << c.name;
        pools.Adopt(2, common);
        Ptr<MilitaryCard> own = pools.Tactic("LEGION", c.ownImproved);
        pools.Play(0, own);

        EXPECT_EQ(pools.session->MoveExclusiveTacticToCommon(pools.Seat(0)), c.result) << c.name;
        EXPECT_EQ(pools.Common().size(), c.commonCount) << c.name;
        EXPECT_EQ(pools.Image(0).tacticImproved, c.moverFlagged) << c.name;
        // In the first row seat 2 uses an improved card and is still not flagged: neither adopting
        // it through the fixture nor the merge sets the flag there.
        EXPECT_EQ(pools.Image(2).tacticImproved, c.otherUserFlagged) << c.name;
        EXPECT_EQ(common->IsImproved(), c.commonImprovedAfter) << c.name;
        // A pool of one means the copies merged, so the seat uses the common card and its own is
        // removed. A pool of two means its own card stayed in play and in use.
        EXPECT_EQ(pools.session->GetPlayerTactic(pools.Seat(0)), c.commonCount == 1 ? common : own) << c.name;
        EXPECT_EQ(own->GetStatus(), c.commonCount == 1 ? MyCard::CSRemoved : MyCard::CSInPlay) << c.name;
    }
}

TEST(TacticPools, ASharedTacticEntersThePoolOnlyOnce) {
    struct Case {
        int version;
        bool commonImproved;
        int result;
    };
    // The second copy is plain in each row. It merges with a plain card (1), merges with an
    // improved one at 285 (2), and stays a separate pool entry beside an improved one at 286 (0).
    const Case cases[] = {{300, false, 1}, {285, true, 2}, {286, true, 0}};
    for (const Case& c : cases) {
        Pools pools(c.version);
        Ptr<MilitaryCard> first = pools.Tactic("MEDIEVAL_ARMY", c.commonImproved);
        // The card starts face down to show that entering the pool turns it up.
        first->SetFacing(QOR::Card::FACE_DOWN);
        EXPECT_EQ(pools.session->PutTacticCardToCommonPool(first), 0) << c.version;
        EXPECT_EQ(first->GetFacing(), QOR::Card::FACE_UP);
        EXPECT_EQ(first->GetStatus(), MyCard::CSInPlay);

        Ptr<MilitaryCard> copy = pools.Tactic("MEDIEVAL_ARMY");
        EXPECT_EQ(pools.session->PutTacticCardToCommonPool(copy), c.result) << c.version;
        EXPECT_EQ(pools.Common().size(), c.result == 0 ? 2u : 1u) << c.version;
        EXPECT_EQ(copy->GetStatus(), c.result == 0 ? MyCard::CSInPlay : MyCard::CSRemoved) << c.version;
        EXPECT_EQ(pools.session->GetRemovedCards().size(), c.result == 0 ? 0u : 1u) << c.version;
    }
}

TEST(TacticPools, EquivalenceNeedsTheSameImprovedMark) {
    Pools pools;
    pools.session->PutTacticCardToCommonPool(pools.Tactic("LEGION", true));
    // The card asked about is a fresh copy, so the match rests on definition and mark, not on
    // being the same object. A null card is simply not common.
    EXPECT_TRUE(pools.session->IsEquivalentTacticCommon(pools.Tactic("LEGION", true).get()));
    EXPECT_FALSE(pools.session->IsEquivalentTacticCommon(pools.Tactic("LEGION", false).get()));
    EXPECT_FALSE(pools.session->IsEquivalentTacticCommon(pools.Tactic("FIGHTING_BAND", true).get()));
    EXPECT_FALSE(pools.session->IsEquivalentTacticCommon(nullptr));
}

TEST(TacticPools, TakingFromAnEmptyStackIsReportedAndChangesNothing) {
    Pools pools;
    Ptr<MilitaryCard> legion = pools.Tactic("LEGION");
    // Seat 1 has a card, so the test also shows that a failed removal from seat 0's stack does not
    // take from another seat.
    pools.Play(1, legion);
    EXPECT_EQ(pools.session->RemoveExclusiveTactic(pools.Seat(0)), nullptr);
    // The failed removal returns null and adds one to the count without stopping the game. The
    // valid removal below leaves the count at 1.
    EXPECT_EQ(pools.session->GetConsistencyFailureCount(), 1);
    EXPECT_EQ(pools.session->GetExclusiveTacticsCount(pools.Seat(1)), 1);
    EXPECT_EQ(pools.session->RemoveExclusiveTactic(pools.Seat(1)), legion);
    EXPECT_EQ(pools.session->GetConsistencyFailureCount(), 1);
    EXPECT_EQ(pools.session->GetCurrentExclusiveTactic(pools.Seat(1)), nullptr);
}

TEST(TacticPools, RemovedCardsKeepTheOrderOfRemoval) {
    Pools pools;
    std::vector<Ptr<MilitaryCard>> cards{pools.Tactic("LEGION"), pools.Tactic("RAVAGES_OF_TIME"),
                                         pools.Tactic("FIGHTING_BAND")};
    // The removal order 2, 0, 1 differs from the order in the vector, so a list sorted in some
    // other way would not pass.
    for (size_t i : {2u, 0u, 1u})
        pools.session->AddToRemovedCards(cards[i]);
    // This must stay a reference: the checks after the undo read the list through it, and a copy
    // would still show three cards.
    const auto& removed = pools.session->GetRemovedCards();
    ASSERT_EQ(removed.size(), 3u);
    EXPECT_EQ(removed[0], cards[2]);
    EXPECT_EQ(removed[1], cards[0]);
    EXPECT_EQ(removed[2], cards[1]);
    for (const auto& card : removed)
        EXPECT_EQ(card->GetStatus(), MyCard::CSRemoved);

    // Undoing a removal takes that card out and keeps the order of the rest.
    pools.session->RemoveFromRemovedCards(cards[0]);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0], cards[2]);
    EXPECT_EQ(removed[1], cards[1]);
    // A card not among them changes nothing.
    pools.session->RemoveFromRemovedCards(cards[0]);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0], cards[2]);
    EXPECT_EQ(removed[1], cards[1]);
    EXPECT_EQ(pools.session->GetConsistencyFailureCount(), 0) << "nothing is recorded";
}

TEST(TacticPools, ACommonTacticIsFoundByDefinitionAndImprovedMark) {
    Pools pools(285);
    Ptr<MilitaryCard> plain = pools.Tactic("LEGION"), improved = pools.Tactic("LEGION", true);
    // The pool is filled by hand because at 285 putting the improved copy in the usual way would
    // merge it with the plain one. Both marks are needed to show that the lookup tells them apart.
    pools.session->GetCommonTactics() = {plain, improved};
    EXPECT_EQ(pools.session->GetCommonTactic(pools.Mil("LEGION"), false), plain);
    EXPECT_EQ(pools.session->GetCommonTactic(pools.Mil("LEGION"), true), improved);
    EXPECT_EQ(pools.session->GetCommonTactic(pools.Mil("FIGHTING_BAND"), false), nullptr);
}

// ---- revealing military cards ----

TEST(TacticPools, ARevealTakesTheCardOffTheOtherPlayingSeatsUnseenLists) {
    Pools pools;
    VURN::Military* legion = pools.Mil("LEGION");
    // Counts how many copies of this definition the seat still has on its unseen list for the
    // card's age.
    auto unseen = [&](int seat) {
        const auto& list = pools.Seat(seat)->GetUnseenMilitaries(legion->GetAge());
        return (int)std::count(list.begin(), list.end(), legion);
    };
    // Two copies per seat let the checks tell one copy taken off (1 left) from the whole
    // definition removed (0 left).
    for (int seat = 0; seat < 3; ++seat)
        for (int copy = 0; copy < 2; ++copy)
            pools.Seat(seat)->AddUnseenMilitary(legion);

    pools.session->RevealMilitaryForAllPlayersExcept(pools.Seat(0), legion);
    EXPECT_EQ(unseen(0), 2) << "the excepted seat knows nothing new";
    EXPECT_EQ(unseen(1), 1) << "one copy seen";
    EXPECT_EQ(unseen(2), 1);
    // The undo must name the same excepted seat. Otherwise seat 0 would gain a third copy and the
    // seat named instead would stay one short.
    pools.session->UnrevealMilitaryForAllPlayersExcept(pools.Seat(0), legion);
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(unseen(seat), 2) << seat;

    // A shared tactic is revealed to everyone; a resigned seat learns nothing.
    pools.session->ResignPlayer(pools.Seat(2));
    // Entering the pool reveals the card with no seat excepted, so seats 0 and 1 both drop from 2
    // to 1. Seat 2 has resigned and keeps its 2.
    pools.session->PutTacticCardToCommonPool(pools.Tactic("LEGION"));
    EXPECT_EQ(unseen(0), 1);
    EXPECT_EQ(unseen(1), 1);
    EXPECT_EQ(unseen(2), 2);
}

} // namespace
