// The seat's token and resource operations: staggered production refreshes,
// resource arithmetic, the pools, action counters, missing tokens and
// replays without animation.
#include "SeatTokensWorld.h"

#include "QOREventSession.h"
#include "VURNBuildingImageArea.h"
#include "VURNPlayer.h"

#include <functional>

namespace {

using SeatTokensTest::Delay;
using SeatTokensTest::Ptr;
using SeatTokensTest::SeatTokensWorld;

// Board and rules are put out of step on purpose, with two tokens too many on the mine and three
// too few on the farm, and the refresh has to bring the board to the rules.
TEST(SeatTokens, ProductionRefreshReturnsSurplusBeforePuttingTokens) {
    SeatTokensWorld w;
    Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 2);
    Ptr<VURN::CivilCard> farm = w.Building("AGRICULTURE", 0);
    // The tokens are kept here because they leave the card during the refresh, and their delays
    // are read afterwards.
    std::vector<Ptr<QOR::Token>> returned = mine->GetBlueTokens();
    // These two lines change the rules model alone. A Sync after them would copy the board back
    // over the targets and leave the refresh nothing to do.
    w.SlotOf(*mine).blueTokens = 0;
    w.SlotOf(*farm).blueTokens = 3;

    // While the stagger is on, each token started takes the next quarter second. Two returns use 0
    // and 0.25, so the three puts follow at 0.5, 0.75 and 1.0.
    w.Seat().StartTokenAnimDelay();
    w.Seat().DoUpdateProdBuildingsBlueTokensByImage();
    w.Seat().StopTokenAnimDelay();

    EXPECT_EQ(mine->GetBlueTokensCount(), 0);
    EXPECT_EQ(farm->GetBlueTokensCount(), 3);
    // The mine's tokens fly back first, the last one first.
    EXPECT_FLOAT_EQ(Delay(*returned[1]), 0.0f);
    EXPECT_FLOAT_EQ(Delay(*returned[0]), 0.25f);
    // The farm's resources fly in after them, one every quarter second.
    Ptr<VURN::MapObject> place = w.world.Area().GetCardRightMapObject(farm.get());
    // The farm's arriving tokens are animated as pictures on its place in the tableau, so the
    // delays are read there and not from the tokens of the card.
    ASSERT_TRUE(place && place->GetImage());
    const auto& pictures = place->GetImage()->GetTokenPictures();
    ASSERT_EQ(pictures.size(), 3u);
    const float puts[3] = {0.5f, 0.75f, 1.0f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Delay(*pictures[i]), puts[i]) << i;
    // Stopping the stagger also clears the delay that had built up, so a later move does not start
    // late.
    EXPECT_FLOAT_EQ(w.Seat().GetCurrentTokenAnimDelay(), 0.0f);
}

// The amounts produced or paid are not checked here, just that board and rules agree after each
// step and that the step has switched its own stagger off.
TEST(SeatTokens, UpkeepStepsLeaveTheBoardInStepAndTheStaggerOff) {
    using Step = std::function<int(VURN::Player&)>;
    const struct {
        const char* name;
        Step step;
    } steps[] = {{"production", [](VURN::Player& p) { return p.DoProduction(); }},
                 {"corruption", [](VURN::Player& p) { return p.DoCorruption(); }},
                 {"harvest", [](VURN::Player& p) { return p.DoHarvest(); }},
                 {"consumption", [](VURN::Player& p) { return p.DoConsumption(); }}};
    // A fresh world for each step keeps one step's tokens out of the next one's result.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        SeatTokensWorld w;
        // Two workers on each building give both harvest and production something to work with,
        // and the token on the farm is food that can be eaten.
        Ptr<VURN::CivilCard> farm = w.Building("AGRICULTURE", 1, 2);
        Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 0, 2);
        s.step(w.Seat());
        EXPECT_FALSE(w.Seat().IsTokenAnimDelayOn());
        EXPECT_EQ(farm->GetBlueTokensCount(), w.SlotOf(*farm).blueTokens);
        EXPECT_EQ(mine->GetBlueTokensCount(), w.SlotOf(*mine).blueTokens);
        EXPECT_EQ(w.banks->GetBlueTokensCount(), w.Image().blueBank);
    }
}

// The total follows the points really moved, not the amount asked for. With 3 points and a change
// of -5, the score stops at 0 and the total falls by 3, from 10 to 7. With noTotal set, the score
// moves the same way and the total stays at 10.
TEST(SeatTokens, ScienceNeverFallsBelowZeroAndTheTotalCountsWhatChanged) {
    const struct {
        int points, change;
        bool noTotal;
        int after, totalChange;
    } rows[] = {{3, -5, false, 0, -3}, {3, -5, true, 0, 0}, {3, 4, false, 7, 4}, {0, -2, false, 0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.points << " " << r.change << " " << r.noTotal);
        SeatTokensWorld w;
        w.Image().sciencePoints = r.points;
        // Starting at 10 leaves room for the total to go down, so a wrong -5 would show as 5
        // instead of 7.
        w.Image().totalProducedScience = 10;
        w.Seat().DoChangeScience(r.change, r.noTotal);
        EXPECT_EQ(w.Image().sciencePoints, r.after);
        EXPECT_EQ(w.Image().totalProducedScience, 10 + r.totalChange);
    }
}

TEST(SeatTokens, BlueBankShortfallFreesTokensFromBuildingsIntoThePool) {
    SeatTokensWorld w;
    // Three tokens on the mine and one left in the bank make exactly the four that are asked for
    // below.
    Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 3);
    // One token left in the bank: the rest go to the pool.
    while (w.banks->GetBlueTokensCount() > 1)
        w.BluePool().PutToken(w.banks->TakeBlueToken());
    // The loop moved tokens on the board alone, so the rules must be read again before the change
    // works from their bank count.
    w.Sync();
    ASSERT_EQ(w.Image().blueBank, 1);
    // Taken after the bank was drained, since the drained tokens went into this same pool.
    const int poolBefore = w.BluePool().GetTokenCount();

    // One token comes from the bank and the missing three from the mine, which leaves both empty
    // and the pool four richer.
    w.Seat().DoChangeBlueBank(-4);

    EXPECT_EQ(w.SlotOf(*mine).blueTokens, 0);
    EXPECT_EQ(mine->GetBlueTokensCount(), 0);
    EXPECT_EQ(w.Image().blueBank, 0);
    EXPECT_EQ(w.banks->GetBlueTokensCount(), 0);
    EXPECT_EQ(w.BluePool().GetTokenCount(), poolBefore + 4);
    EXPECT_EQ(w.ConsistencyFailures(), 0);
}

TEST(SeatTokens, AnEmptyPoolMakesExactlyOneToken) {
    SeatTokensWorld w;
    QOR::TokenBank& pool = w.BluePool();
    pool.DeleteTokens(pool.GetTokenCount());
    // The number of tokens handed out so far is kept, so that the check below measures the
    // difference and does not depend on the set-up.
    const int made = pool.GetTakenTokens();
    // The rules are now one token ahead of the board, so the refresh has to fetch exactly one from
    // the empty pool.
    w.Image().blueBank += 1;
    w.Seat().DoUpdateBlueTokenBankByImage();
    EXPECT_EQ(w.banks->GetBlueTokensCount(), w.Image().blueBank);
    // The new token went straight to the bank. A pool that made tokens in stock would have some
    // left here.
    EXPECT_EQ(pool.GetTokenCount(), 0);
    EXPECT_EQ(pool.GetTakenTokens(), made + 1);
}

TEST(SeatTokens, ResourceAndFoodChangesReportWhatWasGainedOrPaid) {
    SeatTokensWorld w;
    // Both buildings start without tokens, so the counts below come from the changes alone. Here
    // one token stands for one resource or one food.
    Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 0, 1);
    Ptr<VURN::CivilCard> farm = w.Building("AGRICULTURE", 0, 1);
    const int totalBefore = w.Image().totalProducedResources;

    EXPECT_EQ(w.Seat().DoChangeResources(3), 3);
    EXPECT_EQ(mine->GetBlueTokensCount(), 3);
    // The result carries the sign of the change: a payment of 2 is reported as -2.
    EXPECT_EQ(w.Seat().DoChangeResources(-2), -2);
    EXPECT_EQ(mine->GetBlueTokensCount(), 1);
    // Payments count against the total: 3 gained and 2 paid raise it by 1.
    EXPECT_EQ(w.Image().totalProducedResources, totalBefore + 1);

    EXPECT_EQ(w.Seat().DoChangeFood(2), 2);
    EXPECT_EQ(farm->GetBlueTokensCount(), 2);
    EXPECT_EQ(w.Image().food, 2);
    EXPECT_EQ(w.banks->GetBlueTokensCount(), w.Image().blueBank);
}

// Each change is undone by the same change with the amount negated: board
// and rules model come back to where they were.
TEST(SeatTokens, SignedChangesAreTheirOwnReverse) {
    using Change = std::function<void(SeatTokensWorld&, VURN::CivilCard&, int)>;
    // The amounts are signed so that the first change can be carried out in full from the starting
    // board; a change cut short could not be undone by its negative.
    const struct {
        const char* name;
        int amount;
        Change change;
    } rows[] = {
        {"blue tokens", 2, [](SeatTokensWorld& w, VURN::CivilCard& c, int n) { w.Seat().DoChangeBlueTokens(&c, n); }},
        {"workers", 1,
         [](SeatTokensWorld& w, VURN::CivilCard& c, int n) { w.Seat().DoChangeYellowTokens(c.GetCivil(), n); }},
        {"yellow bank", -3, [](SeatTokensWorld& w, VURN::CivilCard&, int n) { w.Seat().DoChangeYellowBank(n); }},
        {"population", 2, [](SeatTokensWorld& w, VURN::CivilCard&, int n) { w.Seat().DoChangePopulation(n); }},
        {"blue bank", -5, [](SeatTokensWorld& w, VURN::CivilCard&, int n) { w.Seat().DoChangeBlueBank(n); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SeatTokensWorld w;
        Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 1, 1);
        // Counts covers the banks and free workers on both sides but not the card, so the card's
        // tokens are kept separately on the next line.
        const SeatTokensWorld::Counts before = w.Snapshot();
        const int blueOnCard = mine->GetBlueTokensCount(), workersOnCard = mine->GetYellowTokensCount();

        r.change(w, *mine, r.amount);
        // Without this check a change that did nothing would pass as its own reverse.
        EXPECT_FALSE(w.Snapshot() == before);
        EXPECT_EQ(w.banks->GetBlueTokensCount(), w.Image().blueBank);
        EXPECT_EQ(w.banks->GetYellowTokensCount(), w.Image().yellowBank);
        EXPECT_EQ(w.banks->GetFreeWorkersCount(), w.Image().freeWorkers);
        EXPECT_EQ(mine->GetYellowTokensCount(), w.SlotOf(*mine).workers);

        r.change(w, *mine, -r.amount);
        EXPECT_TRUE(w.Snapshot() == before);
        EXPECT_EQ(mine->GetBlueTokensCount(), blueOnCard);
        EXPECT_EQ(mine->GetYellowTokensCount(), workersOnCard);
        EXPECT_EQ(w.ConsistencyFailures(), 0);
    }
}

TEST(SeatTokens, CivilActionsMoveOnlyWhileThereIsOneToMove) {
    // A positive change moves actions from spent back to unspent, a negative one spends them. In
    // the event rows the ordinary pair stays at 4 and 0 and the event counter moves instead: 3
    // plus 5 stops at 5.
    const struct {
        bool event;
        int unspent, spent, eventCounter, change;
        int unspentAfter, spentAfter, eventAfter;
    } rows[] = {
        {false, 2, 2, 0, 3, 4, 0, 0},  // only the two spent come back
        {false, 1, 3, 0, -2, 0, 4, 0}, // only the one left is spent
        {true, 4, 0, 5, 1, 4, 0, 5},   // during an event with 5, nothing is spent
        {true, 4, 0, 3, 5, 4, 0, 5},   // during an event: back up to five
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.event << " " << r.change);
        SeatTokensWorld w;
        VURN::PlayerImage& im = w.Image();
        im.civilActions = r.unspent;
        im.civilActionsSpent = r.spent;
        im.useEventCivilActions = r.event;
        im.eventCivilActions = r.eventCounter;
        w.Seat().DoUnspendCivilActions(r.change);
        EXPECT_EQ(im.civilActions, r.unspentAfter);
        EXPECT_EQ(im.civilActionsSpent, r.spentAfter);
        EXPECT_EQ(im.eventCivilActions, r.eventAfter);
    }
}

// Refreshing adds the spent actions to those left, here 1 + 3 civil and 0 + 2 military.
TEST(SeatTokens, RefreshingActionsGivesBackEverySpentOne) {
    SeatTokensWorld w;
    VURN::PlayerImage& im = w.Image();
    im.civilActions = 1;
    im.civilActionsSpent = 3;
    im.militaryActions = 0;
    im.militaryActionsSpent = 2;
    w.Seat().DoRefeshCivilActions();
    w.Seat().DoRefeshMilitaryActions();
    EXPECT_EQ(im.civilActions, 4);
    EXPECT_EQ(im.civilActionsSpent, 0);
    EXPECT_EQ(im.militaryActions, 2);
    EXPECT_EQ(im.militaryActionsSpent, 0);
    // A negative amount spends. Three are asked for but two are there, so two move and the count
    // does not go below zero.
    w.Seat().DoUnspendMilitaryActions(-3);
    EXPECT_EQ(im.militaryActions, 0);
    EXPECT_EQ(im.militaryActionsSpent, 2);
}

// A move whose token the board does not show reports the inconsistency and
// changes neither the board nor the rules model.
TEST(SeatTokens, AMissingTokenIsReportedAndNothingMoves) {
    using Move = std::function<void(VURN::Player&, Ptr<VURN::CivilCard>)>;
    // The flag emptyBanks is set for moves that take their token from a bank or from the free
    // workers. The others take it from the card, which is bare in every row, so they fail with
    // full banks.
    const struct {
        const char* name;
        Move move;
        bool emptyBanks;
    } rows[] = {
        {"worker onto a card", [](VURN::Player& p, Ptr<VURN::CivilCard> c) { p.DoPutYellowToken(c); }, true},
        {"worker off a card", [](VURN::Player& p, Ptr<VURN::CivilCard> c) { p.DoReturnYellowToken(c); }, false},
        {"blue token off a card", [](VURN::Player& p, Ptr<VURN::CivilCard> c) { p.DoReturnBlueToken(c, 0); }, false},
        {"yellow bank to a card",
         [](VURN::Player& p, Ptr<VURN::CivilCard> c) { p.DoPutYellowTokenFromYellowBank(c); }, true},
        {"card to the yellow bank",
         [](VURN::Player& p, Ptr<VURN::CivilCard> c) { p.DoReturnYellowTokenToYellowBank(c); }, false},
        {"sacrifice", [](VURN::Player& p, Ptr<VURN::CivilCard> c) { p.DoSacrificeYellowTokenToBank(c); }, false},
        {"free worker", [](VURN::Player& p, Ptr<VURN::CivilCard>) { p.DoPutFreeWorker(); }, true},
        {"free worker back", [](VURN::Player& p, Ptr<VURN::CivilCard>) { p.DoReturnFreeWorker(); }, true},
        {"yellow to the pool", [](VURN::Player& p, Ptr<VURN::CivilCard>) { p.DoRemoveYellowTokenFromBank(); }, true},
        {"blue to the pool", [](VURN::Player& p, Ptr<VURN::CivilCard>) { p.DoRemoveBlueTokenFromBank(); }, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SeatTokensWorld w;
        Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 0, 0);
        if (r.emptyBanks) {
            // Taken tokens are handed to the pools, one kind after the other, until the seat has
            // none in its banks.
            while (w.banks->GetBlueTokensCount() > 0)
                w.BluePool().PutToken(w.banks->TakeBlueToken());
            while (w.banks->GetYellowTokensCount() > 0)
                w.YellowPool().PutToken(w.banks->TakeYellowToken());
            while (w.banks->GetFreeWorkersCount() > 0)
                w.YellowPool().PutToken(w.banks->TakeFreeWorker());
            // The rules must show the empty banks as well, so that the single failure counted
            // below comes from the move and not from the draining.
            w.Sync();
        }
        const SeatTokensWorld::Counts before = w.Snapshot();
        // The worker count of the card's slot is not part of Counts and is compared on its own.
        const int workers = w.SlotOf(*mine).workers;

        r.move(w.Seat(), mine);

        // Exactly one: the move must report the missing token, and must not report it again on the
        // way out.
        EXPECT_EQ(w.ConsistencyFailures(), 1);
        EXPECT_TRUE(w.Snapshot() == before);
        EXPECT_EQ(mine->GetBlueTokensCount(), 0);
        EXPECT_EQ(mine->GetYellowTokensCount(), 0);
        EXPECT_EQ(w.SlotOf(*mine).workers, workers);
    }
}

// A put from an empty blue bank is benign (the next synchronisation fixes the
// card): nothing moves and nothing is reported.
TEST(SeatTokens, AnEmptyBlueBankPutsNothingAndReportsNothing) {
    SeatTokensWorld w;
    Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 0, 0);
    while (w.banks->GetBlueTokensCount() > 0)
        w.BluePool().PutToken(w.banks->TakeBlueToken());
    // Board and rules both stand at zero before the put, so a difference afterwards could only
    // come from the put itself.
    w.Sync();
    const SeatTokensWorld::Counts before = w.Snapshot();

    w.Seat().DoPutBlueToken(mine, 0);

    EXPECT_EQ(w.ConsistencyFailures(), 0);
    // Both the counter and the list of messages are checked, so a message without a counted
    // failure would be noticed too.
    EXPECT_TRUE(w.world.session->GetConsistencyMessages().empty());
    EXPECT_TRUE(w.Snapshot() == before);
    EXPECT_EQ(mine->GetBlueTokensCount(), 0);
}

TEST(SeatTokens, MissingWorkerMessageNamesTheCard) {
    SeatTokensWorld w;
    Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 0, 0);
    w.Seat().DoReturnYellowToken(mine);
    // An assertion, because the next line reads the first message and must not run on an empty
    // list.
    ASSERT_EQ(w.world.session->GetConsistencyMessages().size(), 1u);
    EXPECT_STREQ(w.world.session->GetConsistencyMessages()[0].c_str(), "Removing non-existing token from card BRONZE");
}

TEST(SeatTokens, AReplayWithoutAnimationMovesTokensAndAnimatesNothing) {
    SeatTokensWorld w;
    Ptr<VURN::CivilCard> mine = w.Building("BRONZE", 0, 1);
    // The loading state has to be set before the changes, since each one would otherwise start its
    // animations at once.
    w.world.session->SetLoadingState(QOR::EventSession::LOADING_REPLAY);
    w.Seat().DoChangePopulation(2);
    w.Seat().DoChangeBlueTokens(mine, 2);
    w.Seat().DoChangeYellowBank(-1);
    // Set back before the checks, so that the session is left in its ordinary state.
    w.world.session->SetLoadingState(QOR::EventSession::LOADING_NONE);

    EXPECT_EQ(w.banks->GetFreeWorkersCount(), w.Image().freeWorkers);
    EXPECT_EQ(mine->GetBlueTokensCount(), 2);
    EXPECT_EQ(w.banks->GetYellowTokensCount(), w.Image().yellowBank);
    // The three loops look where the changes put their tokens: free workers for the population,
    // the mine for the blue tokens and the yellow pool for the token taken from the bank.
    for (const auto& token : w.banks->GetTokenBankFreeWorkers()->GetTokens())
        EXPECT_FALSE(token->IsAnimating());
    for (const auto& token : mine->GetBlueTokens())
        EXPECT_FALSE(token->IsAnimating());
    for (const auto& token : w.YellowPool().GetTokens())
        EXPECT_FALSE(token->IsAnimating());
}

} // namespace
