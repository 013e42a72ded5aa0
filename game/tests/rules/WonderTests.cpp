// Building wonder stages, their effects while built, finishing a wonder
// and the culture some wonders give at once.
#include <gtest/gtest.h>

#include "LogParity.h"
#include "RulesTestChecks.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using namespace VURNTest;

namespace {

// A wonder under construction; resources on the starting mine; reserves for urban use.
PlayerImage& building(RulesWorld& world, const char* wonder, int mineTokens, int bank, int reserve = 0) {
    PlayerImage& im = world.Image(0);
    world.Develop(0, "BRONZE", 1, mineTokens);
    im.blueBank = bank;
    im.urbanResources = reserve;
    // Develop writes the tokens straight into the slot and the reserve is set by hand, so the
    // resource total is brought up to date here, before a builder relies on it.
    im.RecountResources();
    im.StartBuildingWonder(world.Civ(wonder));
    return im;
}

int unresolvedOfType(const Transaction& t, int type) {
    int n = 0;
    // value1 of such a change carries the type of the decision it creates.
    for (const Atomic* a : AtomicsOf(t, Atomic::ACreateUnresolvedAction))
        n += a->value1 == type ? 1 : 0;
    return n;
}

} // namespace

TEST(Wonder, StagesTakeBlueTokensAndAShortageIsChosenFrom291) {
    // LOUVRE's first two stages cost 8: the reserve pays 7 and one resource
    // returns one token to the empty bank, one short of two stages.
    for (int version : {290, 291}) {
        SCOPED_TRACE(version);
        RulesWorld world(version);
        // One token on the mine and 7 in reserve just cover the cost of 8, so money is not what
        // stops the second stage; the bank of 0 is.
        PlayerImage& im = building(world, "LOUVRE", 1, 0, 7);
        // The farm's 2 tokens give the older rule a card to take the missing token from.
        world.Develop(0, "AGRICULTURE", 1, 2);
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
            im.WonderBuildingTransactionPI(t, 2, nullptr, -1, log, false, nullptr);
        });
        const auto built = AtomicsOf(*r.on, Atomic::AWonderBuild);
        ASSERT_EQ(built.size(), 1u);
        // From 291 the builder stops at the one stage it has a token for and leaves the shortage
        // to the player, which takes both an open decision and a phase change. Earlier versions
        // build both stages at once.
        EXPECT_EQ(built[0]->value1, version >= 291 ? 1 : 2);
        EXPECT_EQ(unresolvedOfType(*r.on, VURN::UnresolvedAction::WonderBlueShortage), version >= 291 ? 1 : 0);
        EXPECT_EQ(AtomicsOf(*r.on, Atomic::ASetPhase).size(), version >= 291 ? 1u : 0u);
        // Before 291 the missing token comes off a card.
        EXPECT_EQ(AtomicsOf(*r.on, Atomic::AChangeBlueTokensFarm).size(), version >= 291 ? 0u : 1u);
        const std::string after = ExpectUndoRestores(world, 0, r.on.get());
        world.Seat(0)->PerformTransaction(r.on.get());
        EXPECT_EQ(im.wonderStagesBuilt, version >= 291 ? 1 : 2);
        // Whichever way the shortage is met, the bank must not go below zero.
        EXPECT_GE(im.blueBank, 0);
    }
}

TEST(Wonder, EnoughTokensTakeNoneOffTheCards) {
    RulesWorld world;
    // Eight resources on the mine cover both stages, and the bank's 4 tokens exceed the two
    // needed, so no shortage may arise.
    PlayerImage& im = building(world, "LOUVRE", 8, 4);
    Ptr<Transaction> t(new Transaction());
    im.WonderBuildingTransactionPI(t.get(), 2, nullptr, -1, true, false, nullptr);
    // The builder is called directly here, so the session's own checks are read by hand; the first
    // message explains a failure.
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << FirstInconsistency(world);
    EXPECT_TRUE(AtomicsOf(*t, Atomic::ACreateUnresolvedAction).empty());
    // The tail opens with the 2 stages built and their total cost of 8.
    EXPECT_TRUE(HasStat(*t, "A_WND", " 2 8 0"));
}

TEST(Wonder, StonehengeGivesScienceByStagesBefore264AndByCostFrom264) {
    for (int version : {263, 264}) {
        RulesWorld world(version);
        PlayerImage& im = building(world, "STONEHENGE", 6, 4);
        Ptr<Transaction> t(new Transaction());
        // Both versions build the same two stages. Before 264 each stage gives one science, 2 in
        // all; from 264 the cost counts, 1 + 2 = 3.
        im.WonderBuildingTransactionPI(t.get(), 2, nullptr, -1, true, false, nullptr);
        // Its first two stages cost 1 and 2.
        EXPECT_EQ(SumOf(*t, Atomic::AChangeScience), version < 264 ? 2 : 3) << version;
    }
}

TEST(Wonder, TheLastStageFinishesItWithItsDecisions) {
    struct Case {
        const char* wonder;
        int decision; // -1 none
    };
    for (const Case& c : {Case{"SUEZ", VURN::UnresolvedAction::SuezDecision},
                          Case{"UNITED_NATIONS", VURN::UnresolvedAction::UnitedNationsDecision},
                          Case{"GREAT_WALL", -1}}) {
        SCOPED_TRACE(c.wonder);
        RulesWorld world;
        // Ample resources and tokens keep the blue token shortage out of play; it would add a
        // decision and a phase change of its own and blur the counts below.
        PlayerImage& im = building(world, c.wonder, 12, 6);
        // All stages but one are marked as built, so that the single stage requested is the
        // finishing one.
        im.wonderStagesBuilt = world.Civ(c.wonder)->GetNumOfPhases() - 1;
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
            im.WonderBuildingTransactionPI(t, 1, nullptr, -1, log, false, nullptr);
        });
        EXPECT_EQ(AtomicsOf(*r.on, Atomic::AFinishWonder).size(), 1u);
        // The phase changes just when the finished wonder asks for a decision; GREAT_WALL finishes
        // without one.
        EXPECT_EQ(AtomicsOf(*r.on, Atomic::ASetPhase).size(), c.decision >= 0 ? 1u : 0u);
        if (c.decision >= 0) {
            EXPECT_EQ(unresolvedOfType(*r.on, c.decision), 1);
        }
        ExpectUndoRestores(world, 0, r.on.get());
        // Performed after the undo check, which has to hand back the unfinished wonder for this
        // step to complete it.
        world.Seat(0)->PerformTransaction(r.on.get());
        EXPECT_TRUE(im.HasThisFinishedWonder(world.Civ(c.wonder)));
    }
}

TEST(Wonder, RedCrossStagesOnAnotherPlayersWonderGoToTheOwner) {
    RulesWorld world;
    PlayerImage& builder = world.Image(0);
    // Food is the only supply the builder is given here: there is no mine and no reserve. The
    // tokens are set by hand, hence the recount.
    world.Develop(0, "AGRICULTURE", 1, 6);
    builder.RecountFood();
    PlayerImage& owner = world.Image(1);
    owner.StartBuildingWonder(world.Civ("RED_CROSS"));
    owner.blueBank = 3;
    auto r = ExpectLogParity(builder, [&](Transaction* t, bool log) {
        // The last argument names the wonder's owner; the other tests pass null to build the
        // player's own wonder.
        builder.WonderBuildingTransactionPI(t, 1, nullptr, -1, log, false, world.Seat(1));
    });
    EXPECT_EQ(AtomicsOf(*r.on, Atomic::ABuiltOpponentWonderStage).size(), 1u);
    world.Seat(0)->PerformTransaction(r.on.get());
    EXPECT_EQ(owner.wonderStagesBuilt, 1);
    // The stage takes its blue token from the owner's bank, 3 to 2, while the culture goes to the
    // builder.
    EXPECT_EQ(owner.blueBank, 2);
    EXPECT_EQ(builder.opponentWonderStages, 1);
    EXPECT_EQ(builder.culturePoints, world.Civ("RED_CROSS")->GetGenericEffect(0));
    // One undo at the builder's seat must also restore the other player's image, both the stage
    // count and the bank.
    world.Seat(0)->UndoLastTransaction();
    EXPECT_EQ(owner.wonderStagesBuilt, 0);
    EXPECT_EQ(owner.blueBank, 3);
}

TEST(WonderEffect, UnitedNationsCountsTheBestOfWondersUrbanTypesAndSpecialTechnologies) {
    struct Case {
        bool fourthUrban;
        int culture;
        const char* line;
    };
    // The best category counts 4 culture for each item: 3 * 4 = 12, or 4 * 4 = 16 with the fourth
    // urban type. When all three tie at 3, the wonders line is the one logged.
    for (const Case& c : {Case{false, 12, "by wonders"}, Case{true, 16, "by urban"}}) {
        RulesWorld world;
        world.game->SetText("gameStrings", "log-ad-wonder-un-finished-wonders", "by wonders");
        world.game->SetText("gameStrings", "log-ad-wonder-un-finished-urban", "by urban");
        PlayerImage& im = world.Image(0);
        // Two finished wonders are enough for a count of 3, because the wonder being completed
        // counts itself although it is still under construction.
        im.finishedWonders = {world.Civ("GREAT_WALL"), world.Civ("STONEHENGE")};
        im.StartBuildingWonder(world.Civ("UNITED_NATIONS"));
        for (const char* urban : {"PHILOSOPHY", "RELIGION", "PRINTING_PRESS"})
            world.Develop(0, urban, 1);
        if (c.fourthUrban)
            world.Develop(0, "STAGECRAFT", 1);
        for (const char* special : {"CARTOGRAPHY", "CIVIC_LAW", "WARFARE"})
            im.DevelopTech(world.Civ(special));
        Ptr<Transaction> t(new Transaction());
        EXPECT_EQ(im.AddFinishedWonderInstantEffects(t.get(), world.Civ("UNITED_NATIONS"), true), c.culture);
        EXPECT_EQ(SumOf(*t, Atomic::AChangeCulture), c.culture);
        EXPECT_TRUE(HasLine(*t, c.line)) << LogText(*t);
        // The tail holds the best count first, then wonders, urban types and special technologies,
        // so 4 3 4 3 shows urban winning.
        EXPECT_TRUE(HasStat(*t, "UN_CNTS", c.fourthUrban ? " 4 3 4 3" : " 3 3 3 3"));
    }
}

TEST(WonderEffect, EmpireStateWinsOnlyCategoriesWhereThePlayerLeadsAlone) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    // The seats leave out the board refresh, so ratings set by hand stay as they are. Leading 5 to
    // 4 in science wins one category, worth 7.
    im.scienceRating = 5;
    world.Image(1).scienceRating = 4;
    // Everything else ties, which wins nothing.
    Ptr<Transaction> t(new Transaction());
    EXPECT_EQ(im.AddFinishedWonderInstantEffects(t.get(), world.Civ("EMPIRE_STATE"), true), 7);
    // Recorded in the statistics log at once, not carried by the transaction.
    EXPECT_FALSE(HasStat(*t, "EMP_WINS", " 1 0 0 1 0 0"));
    EXPECT_NE(std::string(world.session->GetStats()->GetAsStr().c_str()).find("EMP_WINS 1 0 0 1 0 0"),
              std::string::npos);
    // Without a transaction it only answers.
    EXPECT_EQ(im.AddFinishedWonderInstantEffects(nullptr, world.Civ("EMPIRE_STATE"), true), 7);
    // Lowering the opponent breaks the strength tie without touching the player's own image: two
    // categories won, 2 * 7 = 14.
    world.Image(1).strengthRating = -1;
    EXPECT_EQ(im.AddFinishedWonderInstantEffects(nullptr, world.Civ("EMPIRE_STATE"), false), 14);
}

TEST(WonderEffect, OneTimeWondersCountTheirPart) {
    RulesWorld world;
    world.game->SetText("gameStrings", "log-ad-wonder-hollywood", "plain");
    world.game->SetText("gameStrings", "log-ad-wonder-hollywood-leader", "leader");
    PlayerImage& im = world.Image(0);
    world.Develop(0, "STAGECRAFT", 1);
    world.Develop(0, "AGRICULTURE", 2);
    world.Develop(0, "PHILOSOPHY", 1);
    // The government is set directly in its field, so the counts below see it without a
    // development step.
    im.government = world.Civ("DEMOCRACY");
    // The expected value comes from the image's own counts for theatres and libraries, and the
    // wonder gives twice their sum.
    const int theaters = im.CountCultureFromTheatres(false) + im.CountCultureFromLibraries(false);
    Ptr<Transaction> plain(new Transaction());
    EXPECT_EQ(im.AddFinishedWonderInstantEffects(plain.get(), world.Civ("HOLLYWOOD"), true), 2 * theaters);
    EXPECT_TRUE(HasLine(*plain, "plain"));
    im.PlayLeader(world.Civ("PIMSY_YARWICK"));
    Ptr<Transaction> withLeader(new Transaction());
    im.AddFinishedWonderInstantEffects(withLeader.get(), world.Civ("HOLLYWOOD"), true);
    // The leader's line is logged just when there is something to count, so the expectation
    // follows the sum taken before he was played.
    EXPECT_EQ(HasLine(*withLeader, "leader"), theaters > 0);
    // An age III government counts 3, age I and II technologies 1 and 2.
    EXPECT_EQ(im.AddFinishedWonderInstantEffects(nullptr, world.Civ("FIRST_SPACE_FLIGHT"), false), 3 + 1);
    // Farms and mines count twice.
    EXPECT_EQ(im.AddFinishedWonderInstantEffects(nullptr, world.Civ("FAST_FOOD_CHAINS"), false), 1 + 1 + 2 * 2);
    // A wonder without a one-time effect answers 0, even with logging asked for and no transaction
    // to write to.
    EXPECT_EQ(im.AddFinishedWonderInstantEffects(nullptr, world.Civ("GREAT_WALL"), true), 0);
}
