// The colonisation auction: bids round the table and the sealed round,
// who wins and for how much, and the bids the auction refuses.
#include "ColonisationWorld.h"

#include "BraskGestureEvent.h"
#include "MilitaryVisWorld.h"
#include "VURNAvatar.h"

#include <memory>

namespace ColonisationTest {
namespace {

using AuctionState = GameSession::ColonisationState;
using Sacrifice = GameSession::ColonisationUnitSacrificingState;

class AuctionTest : public ColonisationWorld {
protected:
    // While the results are up the dialog's title says them (who
    // colonises, or nobody) and the board's header line is cleared.
    static void ExpectHeaderClearedUnderTheResult(GameSession::ShowInfoDialogState& shown) {
        ASSERT_NE(shown.GetDialog(), nullptr);
        EXPECT_FALSE(shown.GetDialog()->GetTitleText().isEmpty());
        EXPECT_STREQ("", shown.GetInfo().c_str());
    }
    // A two-seat auction, sealed or round the table, with these strengths;
    // null when it has no dialog.
    VURN::ColonisationDialog* TwoSeatAuction(bool sealed, int first, int second) {
        Begin(2);
        config->isColonizationSingleRounded = sealed;
        SetUnits(After(0), first);
        SetUnits(After(1), second);
        AuctionState* state = Auction();
        return state ? state->GetColonisationDialog().get() : nullptr;
    }
};

// A game loaded in the middle of an auction shows its bidder the dialog:
// nothing later would, and the board would only say to go back to it.
TEST_F(AuctionTest, ABidderSeesTheDialogAlsoWhenTheAuctionStartsWhileAGameLoads) {
    Begin(2);
    SetUnits(After(0), 4);
    SetUnits(After(1), 6);
    session->SetIsLoading(true);
    AuctionState* state = Auction();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->IsPlayerBidding(session->GetThisVURNPlayer()));
    ASSERT_NE(state->GetColonisationDialog(), nullptr);
    session->SetIsLoading(false);
    EXPECT_TRUE(state->GetColonisationDialog()->IsShown());
}

TEST_F(AuctionTest, RoundTheTableTheLastBidderLeftWinsForHisBid) {
    Begin(3);
    for (int i = 0; i < 3; ++i)
        SetUnits(After(i), 5);
    AuctionState* state = Auction();
    ASSERT_FALSE(state->IsSingleRound());
    EXPECT_EQ(state->GetBiddingPlayer(), Turn());
    EXPECT_EQ(state->GetBidders().size(), 3u);

    Bid(After(0), 2);
    EXPECT_EQ(state->GetBiddingPlayer(), After(1));
    Pass(After(1));
    EXPECT_EQ(state->GetBiddingPlayer(), After(2));
    Bid(After(2), 3);
    EXPECT_EQ(state->GetBiddingPlayer(), After(0));
    Pass(After(0));

    EXPECT_EQ(Stats("COL_SBID"), (std::vector<std::string>{SeatNo(After(0)) + " 1071 2", SeatNo(After(1)) + " 1071 0",
                                                           SeatNo(After(2)) + " 1071 3", SeatNo(After(0)) + " 1071 0"}));
    EXPECT_EQ(Stats("COL_SWIN"), (std::vector<std::string>{SeatNo(After(2)) + " 1071 3"}));
    EXPECT_TRUE(Logged("log-auction-winner"));
    // The result shows over the winner's sacrifice.
    auto* shown = Current<GameSession::ShowInfoDialogState>();
    ASSERT_NE(shown, nullptr);
    ExpectHeaderClearedUnderTheResult(*shown);
    Sacrifice* sacrifice = Below<Sacrifice>();
    ASSERT_NE(sacrifice, nullptr);
    EXPECT_EQ(sacrifice->GetPlayer(), After(2));
    EXPECT_EQ(sacrifice->GetBid(), 3);
}

TEST_F(AuctionTest, RoundTheTableABidderWhoCannotRaiseDropsOutUnasked) {
    Begin(3);
    SetUnits(After(0), 5);
    SetUnits(After(1), 3);
    SetUnits(After(2), 5);
    AuctionState* state = Auction();
    Bid(After(0), 3);
    EXPECT_FALSE(state->IsPlayerBidding(After(1)));
    EXPECT_EQ(state->GetBiddingPlayer(), After(2));
    EXPECT_TRUE(Logged("log-auction-pass"));
}

TEST_F(AuctionTest, EverybodyPassingLosesTheTerritory) {
    Begin(2);
    SetUnits(After(0), 2);
    SetUnits(After(1), 2);
    Auction();
    Pass(After(0));
    Pass(After(1));
    EXPECT_EQ(Stats("COL_SNO").size(), 1u);
    EXPECT_TRUE(Logged("log-auction-all-pass"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(After(i)->GetPlayerImage()->GetCurrentUnresolvedAction(), nullptr) << i;
    auto* result = Current<GameSession::ShowInfoDialogState>();
    ASSERT_NE(result, nullptr);
    auto* dialog = dynamic_cast<VURN::ColonisationDialog*>(result->GetDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShowingResults());
    ExpectHeaderClearedUnderTheResult(*result);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dialog->GetBidderAvatar(After(i))->GetBackground()->GetBgColor().a, 50) << "no winner lit";
    // Headless, the result goes after five seconds and the state below resumes.
    Advance(GameSession::ShowInfoDialogState::kUnattendedCloseMs + 200);
    EXPECT_NE(Current<GameSession::PoliticsAndActions>(), nullptr);
}

// A game replayed with its moves shown (a watcher's replay) takes no taps:
// the result goes by itself after the pause of an unattended table, where
// it used to wait for an OK nobody could give.
TEST_F(AuctionTest, AResultShownInAReplayGoesByItself) {
    game->SetHeadless(false);
    Begin(2);
    SetUnits(After(0), 2);
    SetUnits(After(1), 2);
    Auction();
    session->SetAnimLoading(true);
    Pass(After(0));
    Pass(After(1));
    ASSERT_NE(Current<GameSession::ShowInfoDialogState>(), nullptr);
    Advance(GameSession::ShowInfoDialogState::kUnattendedCloseMs - 500);
    EXPECT_NE(Current<GameSession::ShowInfoDialogState>(), nullptr) << "shown for those who watch";
    Advance(1000);
    EXPECT_NE(Current<GameSession::PoliticsAndActions>(), nullptr);
    session->SetAnimLoading(false);
}

// Sealed bids in seat order from the turn player: the winner pays the least
// with which he still wins; an earlier equal bid wins the tie.
struct SealedCase {
    std::vector<int> bids; // -1 passes
    int winner;
    int price;
};

class SealedRoundTest : public ColonisationWorld, public ::testing::WithParamInterface<SealedCase> {};

TEST_P(SealedRoundTest, WinnerAndPrice) {
    const SealedCase& c = GetParam();
    Begin((int)c.bids.size());
    config->isColonizationSingleRounded = true;
    for (size_t i = 0; i < c.bids.size(); ++i)
        SetUnits(After((int)i), 6);
    AuctionState* state = Auction();
    ASSERT_TRUE(state->IsSingleRound());
    EXPECT_EQ(state->GetBiddingPlayer(), nullptr) << "everybody bids at once";
    for (size_t i = 0; i < c.bids.size(); ++i) {
        if (c.bids[i] < 0)
            Pass(After((int)i));
        else
            Bid(After((int)i), c.bids[i]);
    }
    EXPECT_EQ(state->GetHighestBid(), c.price);
    EXPECT_EQ(Stats("COL_FWIN"), (std::vector<std::string>{SeatNo(After(c.winner)) + " 1071 " + std::to_string(c.price) +
                                                           " " + std::to_string(c.bids[(size_t)c.winner])}));
    EXPECT_EQ(Stats("COL_FBID").size(), c.bids.size());
    Sacrifice* sacrifice = Below<Sacrifice>();
    ASSERT_NE(sacrifice, nullptr);
    EXPECT_EQ(sacrifice->GetPlayer(), After(c.winner));
    EXPECT_EQ(sacrifice->GetBid(), c.price);
}

INSTANTIATE_TEST_SUITE_P(Bids, SealedRoundTest,
                         ::testing::Values(SealedCase{{5, 3}, 0, 3}, SealedCase{{3, 5}, 1, 4},
                                           SealedCase{{4, 4}, 0, 4}, SealedCase{{6, -1, -1}, 0, 1}));

TEST_F(AuctionTest, SealedRoundTieAndForcedPassAreLogged) {
    Begin(3);
    config->isColonizationSingleRounded = true;
    SetUnits(After(0), 4);
    SetUnits(After(1), 4);
    SetUnits(After(2), 0);
    AuctionState* state = Auction();
    EXPECT_EQ(state->GetBidders().size(), 2u) << "a seat without units cannot bid";
    Bid(After(0), 4);
    Bid(After(1), 4);
    EXPECT_TRUE(Logged("log-auction-sr-tiebid"));
    EXPECT_TRUE(Logged("log-auction-sr-forced-pass"));
}

TEST_F(AuctionTest, SealedRoundOfPassesStillResolvesThenLosesTheTerritory) {
    Begin(2);
    config->isColonizationSingleRounded = true;
    SetUnits(After(0), 3);
    SetUnits(After(1), 3);
    Auction();
    Pass(After(0));
    // A sealed bid below 1 counts as a pass, so the round always ends.
    Bid(After(1), 0);
    EXPECT_EQ(Stats("COL_FBID"), (std::vector<std::string>{SeatNo(After(0)) + " 1071 0", SeatNo(After(1)) + " 1071 0"}));
    EXPECT_EQ(Stats("COL_FNO").size(), 1u);
    EXPECT_TRUE(Logged("log-auction-sr-pass"));
    EXPECT_TRUE(Logged("log-auction-all-pass"));
    EXPECT_NE(Current<GameSession::ShowInfoDialogState>(), nullptr);
}

// A bid counts only from the seat whose bid is awaited, sent by the device
// that drives it, and from 1 up to that seat's strength.
TEST_F(AuctionTest, RefusedBidsChangeNothing) {
    Begin(3);
    for (int i = 0; i < 3; ++i)
        SetUnits(After(i), 4);
    AuctionState* state = Auction();
    const int failures = session->GetConsistencyFailureCount();
    After(1)->local = false;                  // a seat of another device
    Bid(After(0), 2, /*sender=*/After(1));    // sent from that device
    Bid(After(1), 2);                         // not his turn to bid
    Bid(After(0), 5);                         // above his strength
    Bid(After(0), 0);                         // below 1 round the table
    EXPECT_EQ(session->GetConsistencyFailureCount(), failures + 4);
    EXPECT_EQ(state->GetHighestBid(), 0);
    EXPECT_EQ(state->GetBidders().size(), 3u);
    EXPECT_EQ(state->GetBiddingPlayer(), After(0));
    EXPECT_TRUE(Stats("COL_SBID").empty());
    Bid(After(0), 4);
    EXPECT_EQ(state->GetHighestBid(), 4);
}

TEST_F(AuctionTest, SealedBidsAreTakenOncePerSeat) {
    Begin(3);
    config->isColonizationSingleRounded = true;
    for (int i = 0; i < 3; ++i)
        SetUnits(After(i), 4);
    AuctionState* state = Auction();
    Bid(After(1), 2);
    Bid(After(1), 4);
    EXPECT_EQ(state->GetBid(After(1)), 2);
}

// This device's player bids with the dialog's selector and Confirm.
TEST_F(AuctionTest, ThisDevicesBidGoesOutFromTheDialog) {
    Begin(2);
    VURN::Player* local = session->GetThisVURNPlayer();
    ASSERT_EQ(local, Turn());
    SetUnits(After(0), 4);
    SetUnits(After(1), 6);
    AuctionState* state = Auction();
    Brask::Ptr<VURN::ColonisationDialog> dialog = state->GetColonisationDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(dialog->GetConfirmButton()->IsVisible());
    EXPECT_TRUE(dialog->IsBiddingEnabled());
    EXPECT_EQ(dialog->GetLow(), 1);
    EXPECT_EQ(dialog->GetHigh(), 4);
    // The Up arrow selects up to the seat's strength, then hides.
    Brask::TapGestureEvent up;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(dialog->ProcessGesture(dialog->GetUpButton(), &up));
    EXPECT_EQ(dialog->GetSelectedBid(), 4);
    EXPECT_FALSE(dialog->GetUpButton()->IsVisible());

    Brask::TapGestureEvent tap;
    EXPECT_TRUE(state->ProcessStateSpecificGestures(Brask::Ptr<QOR::Component>(dialog->GetConfirmButton()), &tap));
    for (int i = 0; i < 5 && state->GetHighestBid() == 0; ++i)
        Frame();
    EXPECT_EQ(state->GetHighestBid(), 4);
    EXPECT_EQ(state->GetBiddingPlayer(), After(1));
    // Another seat bids now: this device has no controls.
    EXPECT_FALSE(dialog->GetConfirmButton()->IsVisible());
    EXPECT_EQ(dialog->GetBidderAvatar(After(1))->GetStatus(), VURN::AvatarWithBid::BSBidding);
    EXPECT_EQ(dialog->GetBidderAvatar(local)->GetStatus(), VURN::AvatarWithBid::BSBid);
    EXPECT_STREQ(dialog->GetBidderAvatar(local)->GetBidLabel()->GetText(), "4");
}

// Whoever is not choosing a bid on this device sees the bid to beat in the
// dialog's circle; a sealed round has none, so the own bid stays there.
TEST_F(AuctionTest, TheDialogShowsTheHighestBidToWhoeverIsNotBidding) {
    Begin(3);
    ASSERT_EQ(session->GetThisVURNPlayer(), Turn());
    for (int i = 0; i < 3; ++i)
        SetUnits(After(i), 5);
    AuctionState* state = Auction();
    Brask::Ptr<VURN::ColonisationDialog> dialog = state->GetColonisationDialog();
    ASSERT_TRUE(dialog);
    auto circle = [&] { return std::string(dialog->GetBidLabel()->GetText()); };

    Pass(After(0)); // this device's seat is out
    Bid(After(1), 2);
    EXPECT_EQ(dialog->GetAuctionHighestBid(), 2);
    EXPECT_EQ(circle(), "2");
    Bid(After(2), 3);
    EXPECT_EQ(circle(), "3");
    session->SetSpectate(true);
    state->SetColonisationUI();
    EXPECT_EQ(circle(), "3");
    session->SetSpectate(false);
}

// The seat choosing a bid on this device sees the bid it selects.
TEST_F(AuctionTest, TheCircleShowsTheBidBeingChosen) {
    VURN::ColonisationDialog* dialog = TwoSeatAuction(false, 4, 6);
    ASSERT_NE(dialog, nullptr);
    AuctionState* state = auction.get();
    Bid(After(0), 2);
    Bid(After(1), 3);
    ASSERT_EQ(state->GetBiddingPlayer(), After(0));
    ASSERT_TRUE(dialog->IsBiddingEnabled());
    EXPECT_EQ(dialog->GetAuctionHighestBid(), 3);
    dialog->SetMyBid(4);
    state->SetColonisationUI();
    EXPECT_STREQ(dialog->GetBidLabel()->GetText(), "4");
}

// A sealed round has no bid to beat before its resolution: this device's own
// sealed bid stays in the circle.
TEST_F(AuctionTest, TheCircleKeepsTheOwnSealedBid) {
    VURN::ColonisationDialog* dialog = TwoSeatAuction(true, 4, 4);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(session->GetThisVURNPlayer(), Turn());
    Bid(After(0), 3);
    EXPECT_EQ(dialog->GetAuctionHighestBid(), 0);
    EXPECT_STREQ(dialog->GetBidLabel()->GetText(), "3");
}

// While this device's seat tries units out, its badge shows the strength it
// keeps with the colony won, also through the state's refreshes that follow.
TEST_F(AuctionTest, TheBadgeKeepsTheStrengthLeftWithTheColonyThroughTheRefreshes) {
    Begin(2);
    std::unique_ptr<Brask::ResourceManager> resources;
    if (!Brask::ResourceManager::GetInstance())
        resources = std::make_unique<Brask::ResourceManager>();
    Brask::Texture* digits[10];
    for (int d = 0; d < 10; ++d)
        digits[d] = MilitaryVisTest::InstallPicture(("Cards/img/big_" + std::to_string(d) + ".png").c_str());
    auto badge = [&](const QOR::Component& shown) { return MilitaryVisTest::BadgeNumber(shown, digits); };
    config->isColonizationSingleRounded = false;
    VURN::Player* local = session->GetThisVURNPlayer();
    ASSERT_EQ(local, Turn());
    SetUnits(After(0), 4);
    SetUnits(After(1), 6);
    AuctionState* state = Auction("STRATEGIC_TERRITORY_1");
    Brask::Ptr<VURN::ColonisationDialog> dialog = state->GetColonisationDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->IsBiddingEnabled());
    const int colony = territoryCard->GetMilitary()->GetStrength();
    ASSERT_GE(colony, 1);
    VURN::PlayerImage* image = local->GetPlayerImage();
    VURN::TechSlot& slot = image->GetSlot(VURN::CivilConsts::TT_INFANTRY, 0);
    ASSERT_NE(slot.civil, nullptr);
    const QOR::Component& shown = *dialog->GetAvatar(local)->GetStrengthBadge();
    EXPECT_EQ(badge(shown), image->CountStrengthRating(false, VURN::UCM_UNMARKED));

    dialog->AddColonisingUnitAndCheckAndResolveArmies(slot.civil);
    const int kept = image->CountStrengthRating(false, VURN::UCM_UNMARKED) + colony;
    EXPECT_EQ(dialog->GetRemainingStrength(), kept);
    EXPECT_EQ(badge(shown), kept);
    state->SetColonisationUI();
    EXPECT_EQ(badge(shown), kept);
}

// The state sends a bid only from this device's own seat, and only inside
// the range the selector offers: above the highest bid, up to the seat's
// colonisation strength.
TEST_F(AuctionTest, TheConfirmTapIsRefusedOutsideTheRangeAndForASpectator) {
    Begin(2);
    VURN::Player* local = session->GetThisVURNPlayer();
    SetUnits(After(0), 4);
    SetUnits(After(1), 6);
    AuctionState* state = Auction();
    Brask::Ptr<VURN::ColonisationDialog> dialog = state->GetColonisationDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->GetHigh(), 4);
    Brask::TapGestureEvent tap;
    const Brask::Ptr<QOR::Component> confirm(dialog->GetConfirmButton());
    const struct {
        const char* what;
        int bid;
        bool spectator;
    } refused[] = {{"above the seat's strength", 5, false}, {"nothing bid", 0, false}, {"a spectator", 3, true}};
    const int events = session->GetEventsNum();
    for (const auto& r : refused) {
        session->SetSpectate(r.spectator);
        dialog->SetMyBid(r.bid);
        dialog->GetConfirmButton()->SetNormal();
        state->ProcessStateSpecificGestures(confirm, &tap);
        Frame();
        EXPECT_EQ(session->GetEventsNum(), events) << r.what << ": nothing sent";
        EXPECT_EQ(state->GetBid(local), 0) << r.what;
        EXPECT_EQ(state->GetBiddingPlayer(), local) << r.what;
    }
    session->SetSpectate(false);
    dialog->SetMyBid(4);
    EXPECT_TRUE(state->ProcessStateSpecificGestures(confirm, &tap));
    for (int i = 0; i < 5 && state->GetBid(local) == 0; ++i)
        Frame();
    EXPECT_EQ(state->GetBid(local), 4);
}

} // namespace
} // namespace ColonisationTest
