// The political phase: passing, cancelling one's pact, discarding military
// cards, playing an event and playing or adopting a tactic.
#include <gtest/gtest.h>

#include "LogParity.h"
#include "RulesTestChecks.h"
#include "VURNStrings.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using namespace VURNTest;

namespace {

// The cards go in as listed, so an index in the list is the hand position that the tests below
// pass to the rules.
void hand(RulesWorld& world, int seat, std::initializer_list<const char*> cards) {
    for (const char* id : cards)
        world.Image(seat).AddMilToHand(world.Mil(id), -1);
}

} // namespace

TEST(PoliticalPhase, PassingLogsOnlyAndCountsTheHandByKind) {
    RulesWorld world;
    // The texts are replaced with short ones so that the log lines can be predicted. The bracketed
    // letters are placeholders filled in by the rules.
    world.game->SetText("gameStrings", "log-politics-pass", "pass [p]");
    PlayerImage& im = world.Image(0);
    Ptr<Transaction> quiet(new Transaction());
    // With logging off, a pass changes nothing at all: neither an atomic nor a line is added.
    im.PassPoliticPhaseTransactionPI(quiet.get(), false);
    EXPECT_TRUE(quiet->atomics.empty());
    EXPECT_TRUE(quiet->logLines.empty());

    Ptr<Transaction> empty(new Transaction());
    im.PassPoliticPhaseTransactionPI(empty.get(), true);
    // The single atomic is the statistics entry, so passing makes no change to the game even when
    // logged.
    ASSERT_EQ(empty->atomics.size(), 1u);
    EXPECT_TRUE(HasStat(*empty, "P_PASS", " 0 0 0 0 0"));
    // The seat's message name carries its colour run around the name.
    EXPECT_TRUE(HasLine(*empty, "pass "));
    EXPECT_TRUE(HasLine(*empty, "P0"));

    hand(world, 0, {"RATS", "INHABITED_TERRITORY_1", "RAID_1", "WAR_OVER_CULTURE", "OPEN_BORDERS_AGREEMENT",
                    "LEGION", "DEFENCE_COLONISATION_1"});
    Ptr<Transaction> counted(new Transaction());
    im.PassPoliticPhaseTransactionPI(counted.get(), true);
    // Seven cards fall into five counts, 2 + 1 + 1 + 1 + 2 = 7, so none is left out or counted
    // twice. There are more sorts of card in this hand than counts, so some sorts share one.
    EXPECT_TRUE(HasStat(*counted, "P_PASS", " 2 1 1 1 2"));
}

TEST(PoliticalPhase, PassingWithQuarvinNamesThePhase) {
    for (bool second : {false, true}) {
        RulesWorld world;
        world.game->SetText("gameStrings", "log-politics-pass-quarvin", "second");
        world.game->SetText("gameStrings", "log-politics-pass-double-quarvin", "first [s]");
        // The same leader can pass in either of two politics phases, and the session's current
        // phase decides which text is used. It must therefore be entered before the pass is
        // logged.
        world.EnterPolitics(second);
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("CORVAN_QUARVIN"));
        Ptr<Transaction> t(new Transaction());
        im.PassPoliticPhaseTransactionPI(t.get(), true);
        EXPECT_TRUE(HasLine(*t, second ? "second" : "first")) << second;
    }
}

TEST(PoliticalPhase, DiscardsTheHigherPositionFirstAndListsAgesInHandOrder) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    hand(world, 0, {"RATS", "CIVIL_UNREST", "LEGION", "RAID_1", "IMPACT_OF_CULTURE"});
    // Hand positions count from 0, so these are CIVIL_UNREST and IMPACT_OF_CULTURE.
    std::vector<int> positions{1, 4};
    Ptr<Transaction> t(new Transaction());
    im.DiscardMilitaryTransactionPI(t.get(), positions, false, true);
    const auto discards = AtomicsOf(*t, Atomic::ADiscardMilitaryCard);
    ASSERT_EQ(discards.size(), 2u);
    // Taking position 4 before position 1 keeps the lower index valid. The other way round,
    // removing card 1 would shift the last card down to 3.
    EXPECT_EQ(discards[0]->value1, 4);
    EXPECT_EQ(discards[1]->value1, 1);
    EXPECT_EQ(discards[0]->value2, 0);
    const auto reveal = AtomicsOf(*t, Atomic::AZorrickLog);
    ASSERT_EQ(reveal.size(), 1u);
    // The ages are listed as 2, 3 although the discards run from the higher position down. Just
    // the end of the line is compared, which leaves the wording before the list free.
    const std::string ages = VURN::GetAgeListString({2, 3}).c_str();
    const std::string line = reveal[0]->text1.c_str();
    EXPECT_EQ(line.substr(line.size() - ages.size()), ages);
    // Undoing must put both cards back where they were, which also depends on the order of the
    // discards.
    ExpectUndoRestores(world, 0, t.get());
}

TEST(PoliticalPhase, DefenceRevealsOnlyDefenceCards) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    hand(world, 0, {"DEFENCE_COLONISATION_1", "OPEN_BORDERS_AGREEMENT"});
    std::vector<int> positions{0, 1};
    Ptr<Transaction> t(new Transaction());
    // The first flag marks a discard for defence; logging is off, so the reveal mark does not
    // depend on it.
    im.DiscardMilitaryTransactionPI(t.get(), positions, true, false);
    const auto discards = AtomicsOf(*t, Atomic::ADiscardMilitaryCard);
    ASSERT_EQ(discards.size(), 2u);
    // Position 1 goes first, so the pact card leads. Its second value stays 0, while the defence
    // card that follows carries 1 as the sign that it is revealed.
    EXPECT_EQ(discards[0]->military->GetIdentifier(), "OPEN_BORDERS_AGREEMENT");
    EXPECT_EQ(discards[0]->value2, 0);
    EXPECT_EQ(discards[1]->value2, 1);
}

TEST(PoliticalPhase, BrisandeTurnsDiscardsIntoCultureOnlyInTheDiscardPhase) {
    struct Case {
        const char* name;
        bool discardPhase;
        bool politicsOfStrength;
    };
    // The politics-of-strength sub-step discards too, but earns no culture.
    const Case cases[] = {{"another phase", false, false},
                          {"the discard phase", true, false},
                          {"the politics-of-strength sub-step", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool discardPhase = c.discardPhase;
        RulesWorld world;
        // Both flags are set in every case, so the last one shows that the sub-step alone does not
        // count as the discard phase.
        world.session->SetDiscardPhase(c.discardPhase, c.politicsOfStrength);
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("BRISANDE"));
        hand(world, 0, {"RATS", "RAID_1", "LEGION"});
        std::vector<int> positions{0, 2};
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
            // The action is run once with logging and once without. A copy per run keeps whatever
            // happens to the list in one run from reaching the other.
            std::vector<int> copy = positions;
            im.DiscardMilitaryTransactionPI(t, copy, false, log);
        });
        // Two discarded cards earn 2 culture, one for each. The sum is taken over all culture
        // changes, so it holds however they are split up.
        EXPECT_EQ(SumOf(*r.on, Atomic::AChangeCulture), discardPhase ? 2 : 0);
        EXPECT_EQ(HasStat(*r.on, "BRI_CULT", " 2"), discardPhase);
    }
}

TEST(PoliticalPhase, EventRewardIsTheAgeTimesTheMultiplierPlusKalvirandus) {
    struct Case {
        const char* leader;
        int reward;
    };
    // CIVIL_UNREST is of age II, so with the multiplier of 3 the reward is 2 x 3 = 6. KALVIRANDUS
    // adds 1 to make 7.
    for (const Case& c : {Case{nullptr, 6}, Case{"KALVIRANDUS", 7}}) {
        RulesWorld world(300, "{eventRewardMultiplier: 3}");
        world.game->SetText("gameStrings", "log-event-played", "played [n]");
        // The leader has a text of his own; giving both the same wording lets one expectation
        // serve both cases.
        world.game->SetText("gameStrings", "log-event-played-kalvirandus", "played [n]");
        PlayerImage& im = world.Image(0);
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        hand(world, 0, {"CIVIL_UNREST"});
        // The two transactions are built by hand here because they need an adjustment before they
        // can be compared.
        ParityResult r{Ptr<Transaction>(new Transaction()), Ptr<Transaction>(new Transaction())};
        im.PlayEventTransactionPI(r.on.get(), world.Mil("CIVIL_UNREST"), 0, true);
        im.PlayEventTransactionPI(r.off.get(), world.Mil("CIVIL_UNREST"), 0, false);
        // The phase change carries the log switch (phase 8 writes no line either way).
        auto changes = [](Transaction& t) {
            // This edits the transactions themselves. The later check of the phase change reads
            // its first value, which stays as recorded.
            for (auto& a : t.atomics)
                if (a->type == Atomic::ASetPhase)
                    a->value2 = 0;
            return RuleChanges(t);
        };
        EXPECT_EQ(changes(*r.on), changes(*r.off));
        EXPECT_TRUE(r.off->logLines.empty());
        // Playing an event marks the transaction as one that cannot be taken back by the player.
        EXPECT_TRUE(r.on->irreversible);
        EXPECT_TRUE(HasLine(*r.on, "played " + std::to_string(c.reward))) << r.on->logLines[0].c_str();
        EXPECT_TRUE(HasStat(*r.on, "P_EVENT", " " + std::to_string(c.reward)));
        // The leader's extra 1 has its own statistics entry in addition to being part of the total
        // above, and it must be absent without him.
        EXPECT_EQ(HasStat(*r.on, "KALV_CULT", " 1"), c.leader != nullptr);
        const auto phases = AtomicsOf(*r.on, Atomic::ASetPhase);
        ASSERT_EQ(phases.size(), 1u);
        EXPECT_EQ(phases[0]->value1, 8);
    }
}

TEST(PoliticalPhase, EventIsNamedOnlyForThisDevicesPlayerOutsidePassAndPlay) {
    struct Case {
        int gameType;
        bool open;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        RulesWorld world;
        world.session->GetSessionConfig()->gameType = c.gameType;
        // Seat 0 is the player of this device in both cases, so the game type alone decides: type
        // 0 gives the hidden text, type 1 the open one.
        world.session->SetThisPlayer(world.Seat(0));
        world.game->SetText("gameStrings", "log-event-played", "hidden");
        world.game->SetText("gameStrings", "log-event-played-open", "open");
        PlayerImage& im = world.Image(0);
        hand(world, 0, {"RATS"});
        Ptr<Transaction> t(new Transaction());
        im.PlayEventTransactionPI(t.get(), world.Mil("RATS"), 0, true);
        EXPECT_TRUE(HasLine(*t, c.open ? "open" : "hidden")) << c.gameType;
    }
}

TEST(PoliticalPhase, BrisandeDrawsTwoCardsWithAnEventAndItsItemIsRecordedAtOnceForGood) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("BRISANDE"));
    hand(world, 0, {"RATS"});
    Ptr<Transaction> t(new Transaction());
    im.PlayEventTransactionPI(t.get(), world.Mil("RATS"), 0, true);
    const auto draws = AtomicsOf(*t, Atomic::ADrawMilitaryCards);
    // Both cards come from one draw atomic with a count of 2, not from two atomics.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->value1, 2);
    // Not a change of the transaction: in the statistics log before it is
    // carried out, and still there after it is undone.
    EXPECT_FALSE(HasStat(*t, "BRI_MC", " 2"));
    // Read before the transaction is carried out. The equal text at the end then shows that
    // neither doing nor undoing it adds to the entry or takes it away.
    const std::string recorded = world.session->GetStats()->GetAsStr().c_str();
    EXPECT_NE(recorded.find("BRI_MC"), std::string::npos);
    ExpectUndoRestores(world, 0, t.get());
    EXPECT_EQ(world.session->GetStats()->GetAsStr().c_str(), recorded);
}

TEST(PoliticalPhase, PeloRuvoKeepsTheTacticPrivateFrom286) {
    for (int version : {285, 286}) {
        RulesWorld world(version);
        world.game->SetText("gameStrings", "log-a-play-tactic-replace", "replace");
        world.game->SetText("gameStrings", "log-a-play-tactic", "play");
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("PELO_RUVO"));
        // A tactic must already be in force, since there is otherwise nothing for the new one to
        // replace.
        im.PlayTactic(world.Mil("FIGHTING_BAND"), false);
        hand(world, 0, {"LEGION"});
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
            im.TacticPlayingTransactionPI(t, world.Mil("LEGION"), 0, log);
        });
        EXPECT_EQ(r.on->playedCardSlot, 0);
        // At 285 the line tells that a tactic was replaced; from 286 it no longer does. The card
        // played and the slot it came from are the same in both.
        EXPECT_EQ(HasLine(*r.on, "replace"), version < 286) << version;
        // The returned description is the one from after the transaction was carried out and
        // before it was undone.
        const std::string after = ExpectUndoRestores(world, 0, r.on.get());
        EXPECT_NE(after.find("LEGION"), std::string::npos);
    }
}

TEST(PoliticalPhase, AdoptingACommonTacticCostsTwoActionsAndRecordsTheMarks) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.PlayTactic(world.Mil("FIGHTING_BAND"), true);
    auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
        im.TacticChangingTransactionPI(t, world.Mil("LEGION"), true, log);
    });
    // The cost is checked as a sum, so it does not matter whether it is recorded in one step or in
    // two.
    EXPECT_EQ(SumOf(*r.on, Atomic::ASpendMilitaryActions), 2);
    const int legion = world.Mil("LEGION")->GetStatId(), band = world.Mil("FIGHTING_BAND")->GetStatId();
    // The new tactic's id comes first, then the one it replaces. Both cards were passed with true
    // above, and both ids are recorded as negative numbers.
    EXPECT_TRUE(HasStat(*r.on, "A_TACC", " " + std::to_string(-legion) + " " + std::to_string(-band)));
    ExpectUndoRestores(world, 0, r.on.get());
}

TEST(PoliticalPhase, CancellingNavalTradeMovesBlueTokensOfBothSides) {
    struct Case {
        bool ownerIsA;
        bool partnerResigned;
        int ownerChange;
        int partnerChange;
    };
    // Ending the pact gives side A one blue token and takes two from side B, whichever side the
    // owner is on. A partner who has resigned is left alone, so the third case changes just the
    // owner's bank.
    for (const Case& c : {Case{true, false, 1, -2}, Case{false, false, -2, 1}, Case{true, true, 1, 0}}) {
        RulesWorld world;
        PlayerImage& owner = world.Image(0);
        PlayerImage& partner = world.Image(1);
        // Five tokens are enough for the loss of two, so no shortage gets in the way: 5 - 2 = 3
        // and 5 + 1 = 6.
        owner.blueBank = partner.blueBank = 5;
        VURN::Player* a = c.ownerIsA ? world.Seat(0) : world.Seat(1);
        VURN::Player* b = c.ownerIsA ? world.Seat(1) : world.Seat(0);
        // The pact is entered in both images because each player keeps a list of pacts. The last
        // argument names the owner, who need not be side A.
        owner.AddPact(world.Mil("NAVAL_TRADE_AGREEMENT"), a, b, world.Seat(0));
        partner.AddPact(world.Mil("NAVAL_TRADE_AGREEMENT"), a, b, world.Seat(0));
        world.Seat(1)->resigned = c.partnerResigned;
        auto r = ExpectLogParity(owner, [&](Transaction* t, bool log) { owner.PactCancelingTransactionPI(t, log); });
        // The transaction is carried out and undone through the owner's seat, yet it must move the
        // partner's tokens too, so both banks are checked after each step.
        world.Seat(0)->PerformTransaction(r.on.get());
        EXPECT_EQ(owner.blueBank, 5 + c.ownerChange);
        EXPECT_EQ(partner.blueBank, 5 + c.partnerChange);
        EXPECT_TRUE(owner.pacts.empty());
        world.Seat(0)->UndoLastTransaction();
        EXPECT_EQ(owner.blueBank, 5);
        EXPECT_EQ(partner.blueBank, 5);
        EXPECT_EQ(owner.pacts.size(), 1u);
    }
}

TEST(PoliticalPhase, CancellingWithoutAnOwnedPactIsReportedAndAddsNothing) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    // The pact is in this player's list, but seat 1 owns it. Being a party to a pact does not give
    // the right to cancel it.
    im.AddPact(world.Mil("OPEN_BORDERS_AGREEMENT"), world.Seat(1), world.Seat(0), world.Seat(1));
    Ptr<Transaction> t(new Transaction());
    im.PactCancelingTransactionPI(t.get(), true);
    EXPECT_TRUE(t->atomics.empty());
    // The failed call is seen in the session's counter; the transaction stays empty even though
    // logging was on.
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 1);
}
