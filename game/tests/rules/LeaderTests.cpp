// Electing a leader and what a leader leaves behind when it goes.
#include <gtest/gtest.h>

#include "LogParity.h"
#include "RulesTestChecks.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using namespace VURNTest;

namespace {

// The old leader in play, the new one in hand, with these civil actions spent and left.
PlayerImage& replacing(RulesWorld& world, const char* old, const char* fresh, int spent, int left) {
    PlayerImage& im = world.Image(0);
    // A null old leader leaves the seat as it is, so a caller may keep a leader that is already in
    // play and only add the new card and the action counts.
    if (old)
        im.PlayLeader(world.Civ(old));
    im.AddCivilToHand(world.Civ(fresh), false, -1);
    // The counts are set after the leader and the hand, so they hold whatever the calls above did
    // to them.
    im.civilActionsSpent = spent;
    im.civilActions = left;
    // Two military actions are at hand in each case, for an election paid with one by choice or
    // through SELIVORUS.
    im.militaryActions = 2;
    return im;
}

// Sums only the negative amounts, which are the actions given back. A transaction that spends 1
// and returns 3 counts as 3, not as a net 2, so the payment for the election never hides part of
// the refund.
int refunded(const Transaction& t) {
    int back = 0;
    for (const Atomic* a : AtomicsOf(t, Atomic::ASpendCivilActions))
        back += a->value1 < 0 ? -a->value1 : 0;
    return back;
}

} // namespace

// The civil action that pays for the election counts among those BRISANDE gives back: 2 spent and
// 1 paid make 3. Paid with a military action after none spent, there is nothing to return and a
// line of its own says so. VORNESK gives 1 back at version 285 and none at 286, but his own line
// is logged both times.
TEST(Leader, RetiringLeadersGiveBackCivilActions) {
    struct Case {
        const char* name;
        int version;
        const char* old;
        int spent;
        bool military;
        int refund;
        const char* line; // a retirement line the log must hold
    };
    const Case cases[] = {
        {"BRISANDE after two spent, paid civil", 300, "BRISANDE", 2, false, 3, "brisande-back"},
        {"BRISANDE after none, paid military", 300, "BRISANDE", 0, true, 0, "none-back"},
        {"VORNESK before 286", 285, "VORNESK", 1, false, 1, "vornesk-leaves"},
        {"VORNESK from 286", 286, "VORNESK", 1, false, 0, "vornesk-leaves"},
        {"any other after one spent", 300, "MENISTRAL", 1, false, 1, "one-back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(c.version);
        // Short marks replace the catalogue texts, so the check tells which line was chosen
        // without depending on its wording.
        world.game->SetText("gameStrings", "log-ada-leader-actions-none", "none-back");
        world.game->SetText("gameStrings", "log-ad-leader-actions-brisande", "brisande-back");
        world.game->SetText("gameStrings", "log-leave-vornesk", "vornesk-leaves");
        world.game->SetText("gameStrings", "log-ad-leader-action", "one-back");
        PlayerImage& im = replacing(world, c.old, "TANNERLY", c.spent, 2);
        Ptr<Transaction> t(new Transaction());
        im.LeaderPlayingTransactionPI(t.get(), world.Civ("TANNERLY"), nullptr, c.military, true);
        EXPECT_EQ(refunded(*t), c.refund);
        EXPECT_TRUE(HasLine(*t, c.line)) << LogText(*t);
        // The atomic of VORNESK's leaving is expected at both versions, although the refund goes
        // away at 286, and for nobody else.
        EXPECT_EQ(AtomicsOf(*t, Atomic::AVorneskLeaves).size(), std::string(c.old) == "VORNESK" ? 1u : 0u);
        EXPECT_EQ(AtomicsOf(*t, Atomic::ASetLeaderDiscarded).size(), 1u);
        ExpectUndoRestores(world, 0, t.get());
    }
}

// The caller asks for a civil payment (false), but 4 are spent and 0 left. With SELIVORUS in play
// the builder must turn to one of the two military actions by itself.
TEST(Leader, SelivorusLetsAMilitaryActionPayWhenNoCivilActionIsLeft) {
    RulesWorld world;
    PlayerImage& im = replacing(world, "SELIVORUS", "TANNERLY", 4, 0);
    auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
        im.LeaderPlayingTransactionPI(t, world.Civ("TANNERLY"), nullptr, false, log);
    });
    EXPECT_EQ(SumOf(*r.on, Atomic::ASpendMilitaryActions), 1);
    EXPECT_EQ(AtomicsOf(*r.on, Atomic::AUsedSelivorus).size(), 1u);
    // The first log line must open with the pictures for 0 civil and 1 military action, so the log
    // shows what was really paid.
    const std::string pictures = PlayerImage::LogActionsPaying(0, 1).c_str();
    // An assertion rather than an expectation, because the next line reads the first element and
    // must not run on an empty log.
    ASSERT_FALSE(r.on->logLines.empty());
    EXPECT_EQ(std::string(r.on->logLines[0].c_str()).substr(0, pictures.size()), pictures);
    // Paid with no civil action: only the spent ones may come back.
    EXPECT_EQ(refunded(*r.on), 1);
}

TEST(Leader, SuccessionIsAFeatOnlyForAnEarlierLeader) {
    struct Case {
        const char* old;
        const char* fresh;
        bool feat;
    };
    // The first two cases are the same pair of leaders in both directions, and only one direction
    // earns the feat. That shows the order of the two matters, not the mere change of leader.
    for (const Case& c : {Case{"TANNERLY", "MENISTRAL", true}, Case{"MENISTRAL", "TANNERLY", false},
                          Case{"TOLVERY", "NOLVENNE", false}}) {
        RulesWorld world;
        PlayerImage& im = replacing(world, c.old, c.fresh, 0, 2);
        Ptr<Transaction> t(new Transaction());
        im.LeaderPlayingTransactionPI(t.get(), world.Civ(c.fresh), nullptr, false, true);
        bool succession = false;
        // The election may add other feats, so each one is looked at and only a text that starts
        // with the word counts.
        for (const Atomic* a : AtomicsOf(*t, Atomic::AFeat))
            succession |= std::string(a->text1.c_str()).rfind("succession", 0) == 0;
        EXPECT_EQ(succession, c.feat) << c.old << " -> " << c.fresh;
    }
}

TEST(Leader, PandroMovedOntoAWonderGivesNothingBackButTheScenarioActions) {
    // Two civil actions are spent in both runs. Without the scenario none returns; with it exactly
    // the 2 it names do, so the refund comes from the setting and not from the spent count.
    for (bool scenario : {false, true}) {
        RulesWorld world(300, scenario ? "{extraActionsForRetiring: 2}" : nullptr);
        PlayerImage& im = replacing(world, "PANDRO", "TANNERLY", 2, 2);
        // The wonder is put straight among the finished ones, because the builder is then handed
        // the same card as the place PANDRO moves to.
        im.finishedWonders.push_back(world.Civ("GREAT_WALL"));
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
            im.LeaderPlayingTransactionPI(t, world.Civ("TANNERLY"), world.Civ("GREAT_WALL"), false, log);
        });
        EXPECT_EQ(refunded(*r.on), scenario ? 2 : 0);
        EXPECT_EQ(AtomicsOf(*r.on, Atomic::APandroizeWonder).size(), 1u);
        EXPECT_TRUE(HasStat(*r.on, "PANDROIZE", " 1"));
    }
}

TEST(Leader, TolveryLeavesTheCultureOfTheBestFarmOrMine) {
    struct Case {
        int version;
        int culture;
        const char* line;
    };
    // Nothing worked: the age A cards still count, 1 each; a tie counts as the mine.
    for (const Case& c : {Case{278, 0, nullptr}, Case{285, 2, "both"}, Case{286, 1, "mine"}}) {
        // At 278 there is no culture and no line. At 285 the farm and the mine add up, 1 + 1 = 2.
        // From 286 only the better one counts, which gives 1.
        RulesWorld world(c.version);
        world.game->SetText("gameStrings", "log-tolvery-leave", "both");
        world.game->SetText("gameStrings", "log-tolvery-leave-mine", "mine");
        world.game->SetText("gameStrings", "log-tolvery-leave-farm", "farm");
        world.Develop(0, "AGRICULTURE", 0);
        world.Develop(0, "BRONZE", 0);
        PlayerImage& im = world.Image(0);
        // Called with a null transaction for its return value alone, and before TOLVERY is in
        // play. The removal below must record the same amount.
        EXPECT_EQ(im.AddTolveryCultureBonus(nullptr, false), c.culture) << c.version;
        im.PlayLeader(world.Civ("TOLVERY"));
        Ptr<Transaction> t(new Transaction());
        im.AddLeaderRemovalToTransaction(t.get(), true);
        EXPECT_EQ(SumOf(*t, Atomic::AChangeCulture), c.culture);
        if (c.line) {
            EXPECT_TRUE(HasLine(*t, c.line)) << LogText(*t);
        }
    }
    // A worked age I farm beats the age A mine from 286 on.
    RulesWorld world(286);
    world.Develop(0, "IRRIGATION", 1);
    world.Develop(0, "BRONZE", 1);
    // The expected value is read from the card, so the check follows the catalogue if its food
    // output changes.
    EXPECT_EQ(world.Image(0).AddTolveryCultureBonus(nullptr, false), world.Civ("IRRIGATION")->GetFood());
}

TEST(Leader, VorpeliusLeavesAScienceFrom286) {
    for (int version : {285, 286}) {
        RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("VORPELIUS"));
        Ptr<Transaction> removal(new Transaction());
        // The removal on its own, with the log off, must still carry both the science and its
        // statistics item.
        im.AddLeaderRemovalToTransaction(removal.get(), false);
        EXPECT_EQ(SumOf(*removal, Atomic::AChangeScience), version >= 286 ? 1 : 0);
        // The removal records the science even without the log.
        EXPECT_EQ(HasStat(*removal, "VORP_SCI", " 1 0 0"), version >= 286);
        // The removal was only built, not executed, so VORPELIUS still leads; null keeps him as
        // the leader to be replaced. On this path the science is the same, but the transaction
        // holds no item for it.
        replacing(world, nullptr, "TANNERLY", 0, 2);
        Ptr<Transaction> replaced(new Transaction());
        im.LeaderPlayingTransactionPI(replaced.get(), world.Civ("TANNERLY"), nullptr, false, true);
        EXPECT_EQ(SumOf(*replaced, Atomic::AChangeScience), version >= 286 ? 1 : 0);
        EXPECT_FALSE(HasStat(*replaced, "VORP_SCI", ""));
    }
}

TEST(Leader, PemmoPruvelTurnsTheLabsIntoCultureAndItsItemIsRecordedAtOnceForGood) {
    RulesWorld world;
    world.Develop(0, "PHILOSOPHY", 2);
    PlayerImage& im = replacing(world, "PEMMO_PRUVEL", "TANNERLY", 0, 2);
    // The expected culture is taken from the image before the election is built, so no catalogue
    // number is repeated here.
    const int culture = im.CountLabsResourceProduction(false);
    Ptr<Transaction> t(new Transaction());
    im.LeaderPlayingTransactionPI(t.get(), world.Civ("TANNERLY"), nullptr, false, true);
    EXPECT_EQ(SumOf(*t, Atomic::AChangeCulture), culture);
    // In the statistics log while the transaction is built, not in it, and
    // still there after it is undone.
    EXPECT_FALSE(HasStat(*t, "PRUVEL_CULT", " " + std::to_string(culture)));
    const std::string recorded = world.session->GetStats()->GetAsStr().c_str();
    EXPECT_NE(recorded.find("PRUVEL_CULT"), std::string::npos);
    ExpectUndoRestores(world, 0, t.get());
    // The whole statistics text is compared, so the undo may neither remove the item nor add
    // another one.
    EXPECT_EQ(world.session->GetStats()->GetAsStr().c_str(), recorded);
}

TEST(Leader, ElectionsMakeTheSameRuleChangesWithTheLogOff) {
    const char* olds[] = {nullptr, "BRISANDE", "VORNESK", "TOLVERY", "VORPELIUS", "PELO_RUVO", "PANDRO"};
    const char* fresh[] = {"PANDRO", "MIRANTHE", "TANNERLY"};
    for (int version : {280, 300})
        for (const char* old : olds)
            for (const char* leader : fresh) {
                // Only PANDRO is in both lists, so one pair is skipped and 20 elections remain per
                // version. The null test comes first because a string cannot be made from a null
                // pointer.
                if (old && std::string(old) == leader)
                    continue;
                SCOPED_TRACE(testing::Message() << (old ? old : "none") << " -> " << leader << " at " << version);
                RulesWorld world(version);
                // A worked farm and a worked mine give TOLVERY something to be paid for when he
                // leaves.
                world.Develop(0, "AGRICULTURE", 1, 2);
                world.Develop(0, "BRONZE", 1, 2);
                PlayerImage& im = replacing(world, old, leader, 1, 2);
                im.PlayTactic(world.Mil("LEGION"), false);
                auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
                    im.LeaderPlayingTransactionPI(t, world.Civ(leader), nullptr, false, log);
                });
                ExpectUndoRestores(world, 0, r.on.get());
            }
}
