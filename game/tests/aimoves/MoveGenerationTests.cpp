// Move generation on fixed positions of the real catalogue: which actions a
// searched node offers, and which it leaves out.
#include <gtest/gtest.h>

#include "MovesWorld.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

using VURN::AI;
using Turn = VURN::AI::TurnDescription;
using MovesTest::Move;
using MovesTest::MovesWorld;

// For the codes used below, the first value of a taking move is a position in the card row. A
// taking code left out of this list would make the checks through isTaking pass over such moves.
constexpr int kTakingCodes[] = {Turn::TAKE_AND_PLAY_LEADER, Turn::TAKE_CARD,  Turn::TAKE_CARD_2,
                                Turn::TAKE_AND_PLAY_TECH,   Turn::TAKE_AND_EXCHANGE_LEADER, Turn::TAKE_WONDER,
                                Turn::USKAVEL_TAKE_CARD,    Turn::TAKE_CARD_3};

bool isTaking(int code) {
    for (int taking : kTakingCodes)
        if (code == taking)
            return true;
    return false;
}

// A PLAY_TECH move carries the hand index of the technology and then that of the breakthrough, or
// -1 when it is played alone. The whole list is compared, so without VIRANDA the lone play must be
// absent, and with her both must appear.
TEST(MoveGeneration, BreakthroughPlaysTheTechnologyWithItAndAloneOnlyWithViranda) {
    struct Case {
        const char* leader;
        std::vector<Move> plays;
    };
    // Hand: 0 the technology, 1 the breakthrough.
    const Case cases[] = {
        {nullptr, {{Turn::PLAY_TECH, 0, 1}}},
        {"VIRANDA", {{Turn::PLAY_TECH, 0, 1}, {Turn::PLAY_TECH, 0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader ? c.leader : "no leader");
        MovesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        // The cases name cards by hand index, so the technology has to go in before the
        // breakthrough.
        VURNTest::PutInHand(im, world.Civ("CARTOGRAPHY"));
        VURNTest::PutInHand(im, VURNTest::ActionCard(world, VURN::CivilConsts::AT_ADV_KEEP, 1));
        auto root = world.ExpandedRoot();
        EXPECT_EQ(MovesTest::WithCode(*root, Turn::PLAY_TECH), c.plays);
    }
}

TEST(MoveGeneration, ATechnologyTakenWithABreakthroughIsPlayedAtOnce) {
    MovesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    // A breakthrough may be played only while a technology in hand could be.
    VURNTest::PutInHand(im, world.Civ("WARFARE"));
    // WARFARE already holds index 0, so the breakthrough gets index 1. PutInHand returns that
    // index, and the expected moves use it as their second value.
    const int breakthrough = VURNTest::PutInHand(im, VURNTest::ActionCard(world, VURN::CivilConsts::AT_ADV_KEEP, 1));
    world.row->PutCivil(2, world.Civ("CARTOGRAPHY"));
    auto root = world.ExpandedRoot();
    // The 2 here is the position in the card row. The 2 expected after the take is a hand index:
    // WARFARE is 0, the breakthrough 1 and the taken card 2. The two numbers agree by coincidence,
    // so moving the card in the row changes just this one.
    EXPECT_EQ(MovesTest::WithCode(*root, Turn::TAKE_AND_PLAY_TECH),
              (std::vector<Move>{{Turn::TAKE_AND_PLAY_TECH, 2, breakthrough}}));
    // Taking the card without playing it stays an option.
    EXPECT_EQ(MovesTest::WithCode(*root, Turn::TAKE_CARD_3), (std::vector<Move>{{Turn::TAKE_CARD_3, 2, -1}}));

    // Once taken, the card (now last in the hand) is played with that breakthrough, and nothing else is offered.
    AI::TreeNode* take = nullptr;
    // The comparison above has shown that exactly one child has this code, so the loop needs no
    // break. The pointer is borrowed from the root, which must stay alive while the child is used.
    for (const auto& child : root->GetChildren())
        if (child->GetActionCode() == Turn::TAKE_AND_PLAY_TECH)
            take = child.get();
    ASSERT_NE(take, nullptr);
    Brask::Ptr<VURN::Transaction> scratch(new VURN::Transaction());
    // The child's state is derived from the root's images, row and events, and this has to come
    // before Expand: the hand index 2 expected below exists only once the take has been applied.
    // The transaction is a throwaway one for this update.
    take->UpdateGameState(root->GetImages().data(), root->GetCardRow(), root->GetPreparedEvents(), scratch.get());
    ASSERT_TRUE(take->Expand());
    EXPECT_EQ(MovesTest::Children(*take), (std::vector<Move>{{Turn::PLAY_TECH, 2, breakthrough}}));
}

// With c = 5 - players, the positions below c are the ones about to be cleared. Three players give
// c = 2, so a card at 1 goes and its twin at 3 is the one offered. Two players give c = 3, so
// neither 1 nor 2 stays and the lower position is offered.
TEST(MoveGeneration, OfIdenticalRowCardsOnlyTheOneTheRefillKeepsIsTaken) {
    struct Case {
        int players;
        int first;
        int second;
        int offered;
    };
    // c = 5 - players front positions are cleared by the next refill.
    const Case cases[] = {
        {3, 1, 3, 3},  // 1 will be cleared, 3 stays
        {4, 0, 2, 2},  // c = 1
        {2, 1, 2, 1},  // c = 3: both are cleared, the first is kept
        {3, 6, 8, 6},  // behind position 4 the cheaper one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, positions " << c.first << " and " << c.second);
        // The first argument is the rules version, as in the ULMARID case further down. It has to
        // be spelled out here to reach the player count after it.
        MovesWorld world(300, c.players);
        world.row->PutCivil(c.first, world.Civ("CROP_ROTATION"));
        world.row->PutCivil(c.second, world.Civ("CROP_ROTATION"));
        // A card without a twin, expected in every case: it shows that the filter drops duplicates
        // and not whatever lies further back in the row.
        world.row->PutCivil(11, world.Civ("CARTOGRAPHY"));
        auto root = world.ExpandedRoot();
        // A set, because one position may be offered under more than one taking code, and what
        // matters here is which positions can be taken at all.
        std::set<int> positions;
        for (const Move& move : MovesTest::Children(*root))
            if (isTaking(move.code))
                positions.insert(move.value1);
        EXPECT_EQ(positions, (std::set<int>{c.offered, 11}));
    }
}

// The first value of the move picks the half of the reserves, 1 or 2, and the second is the hand
// index of the card. The culture card has no such choice, so it appears once with 0.
TEST(MoveGeneration, ReservesAreOfferedForEitherHalf) {
    MovesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    const int reserves = VURNTest::PutInHand(im, VURNTest::ActionCard(world, VURN::CivilConsts::AT_RESERVES, 1));
    const int culture = VURNTest::PutInHand(im, VURNTest::ActionCard(world, VURN::CivilConsts::AT_CULTURE, 1));
    auto root = world.ExpandedRoot();
    EXPECT_EQ(MovesTest::WithCode(*root, Turn::PLAY_BOOSTER_CARD),
              (std::vector<Move>{{Turn::PLAY_BOOSTER_CARD, 1, reserves},
                                 {Turn::PLAY_BOOSTER_CARD, 2, reserves},
                                 {Turn::PLAY_BOOSTER_CARD, 0, culture}}));
}

// Both modes must yield the same list: ending the turn and the plain takes. The list is compared
// whole and in order, so a single extra move fails.
TEST(MoveGeneration, FirstRoundAndEventResolutionOfferOnlyTaking) {
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode == 0 ? "first round" : "event evaluation");
        MovesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        if (mode == 0) {
            world.session->SetRound(1);
        } else {
            // The flag and the count are set directly on the image, before the root is expanded.
            // The round is left alone, so the restriction in this mode comes from the flag and not
            // from the first-round rule.
            im.useEventCivilActions = true;
            im.eventCivilActions = 5;
        }
        // The technology and the reserves are bait: earlier cases show such cards being offered
        // from the hand as PLAY_TECH and PLAY_BOOSTER_CARD, and here neither may appear.
        VURNTest::PutInHand(im, world.Civ("CARTOGRAPHY"));
        VURNTest::PutInHand(im, VURNTest::ActionCard(world, VURN::CivilConsts::AT_RESERVES, 1));
        world.row->PutCivil(0, world.Civ("CROP_ROTATION"));
        world.row->PutCivil(6, world.Civ("MONARCHY"));
        auto root = world.ExpandedRoot();
        EXPECT_EQ(MovesTest::Children(*root), (std::vector<Move>{{Turn::END_TURN, 0, -1},
                                                                 {Turn::TAKE_CARD_3, 0, -1},
                                                                 {Turn::TAKE_CARD_3, 6, -1}}));
    }
}

// The two versions sit on either side of the boundary. At 265 the turn ends in one way, with value
// 0. From 266 on that plain end is replaced by two, with values 1 and 2, one for each choice.
TEST(MoveGeneration, TheTurnEndsWithUlmaridsChoiceFromItsRulesVersion) {
    for (int version : {265, 266}) {
        SCOPED_TRACE(version);
        MovesWorld world(version);
        world.Image(0).PlayLeader(world.Civ("ULMARID"));
        auto root = world.ExpandedRoot();
        const std::vector<Move> ends = MovesTest::WithCode(*root, Turn::END_TURN);
        const std::vector<Move> expected = version < 266
                                               ? std::vector<Move>{{Turn::END_TURN, 0, -1}}
                                               : std::vector<Move>{{Turn::END_TURN, 1, -1}, {Turn::END_TURN, 2, -1}};
        EXPECT_EQ(ends, expected);
        // Ending the turn is the one move that raises the level. Every other child stays on level
        // 0 with the root's own turn.
        for (const auto& child : root->GetChildren())
            EXPECT_EQ(child->GetLevel(), child->GetActionCode() == Turn::END_TURN ? 1 : 0);
    }
}

// One flag on the mine's slot is the sole difference between the two runs. Without it the mine can
// give up its worker, by DESTROY or REBUILD, and can be upgraded from; with it none of these may
// be offered.
TEST(MoveGeneration, WhatTheSearchBuiltThisTurnIsNeitherDestroyedNorUpgradedFrom) {
    // BRONZE (slot 4) is the lowest manned mine: destroyable, and IRON (slot 5) is upgraded from it.
    const int bronze = VURN::PlayerImage::SlotIndex(VURN::CivilConsts::TT_MINE, 0);
    const int iron = VURN::PlayerImage::SlotIndex(VURN::CivilConsts::TT_MINE, 1);
    // An upgrade names its target slot, not its source: the first value is three times that slot
    // plus a small number, here 3 * 5 + 0 = 15. Comparing against this one move leaves other
    // upgrades free to appear.
    const Move upgrade{Turn::UPGRADE, 3 * iron + 0, -1};
    for (bool builtThisTurn : {false, true}) {
        SCOPED_TRACE(builtThisTurn ? "built in the searched turn" : "built before");
        MovesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        // No worker can be raised, none is free: a worker comes only from a building.
        im.yellowBank = 0;
        im.freeWorkers = 0;
        // The mark sits on the source slot, BRONZE. It has to be set before the root is expanded,
        // since expanding is what reads it.
        im.techSlots[(size_t)bronze].secondFlag = builtThisTurn;
        auto root = world.ExpandedRoot();
        std::set<int> destroyable;
        // DESTROY and REBUILD both free a worker and both carry the slot as first value, so they
        // are gathered together. A ban that covered just one of them would still leave the slot in
        // the set.
        for (const Move& move : MovesTest::Children(*root))
            if (move.code == Turn::DESTROY || move.code == Turn::REBUILD)
                destroyable.insert(move.value1);
        EXPECT_EQ(destroyable.count(bronze), builtThisTurn ? 0U : 1U);
        // The farm is unmarked in both runs and must stay destroyable: the ban is for a single
        // slot, not for destroying as such.
        EXPECT_EQ(destroyable.count(VURN::PlayerImage::SlotIndex(VURN::CivilConsts::TT_FARM, 0)), 1U);
        const std::vector<Move> upgrades = MovesTest::WithCode(*root, Turn::UPGRADE);
        EXPECT_EQ(std::count(upgrades.begin(), upgrades.end(), upgrade), builtThisTurn ? 0 : 1);
    }
}

// With MONARCHY in play, THEOCRACY in the hand may not be played as an ordinary technology but
// still comes by revolution.
TEST(MoveGeneration, AGovernmentNotNewerThanTheOneInPlayComesOnlyByRevolution) {
    MovesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    im.DevelopTech(world.Civ("MONARCHY"));
    const int theocracy = VURNTest::PutInHand(im, world.Civ("THEOCRACY"));
    // A second copy lies in the row, so that taking can be checked in the same position as playing
    // from the hand.
    world.row->PutCivil(1, world.Civ("THEOCRACY"));
    auto root = world.ExpandedRoot();
    EXPECT_TRUE(MovesTest::WithCode(*root, Turn::PLAY_TECH).empty());
    EXPECT_EQ(MovesTest::WithCode(*root, Turn::DO_REVOLUTION),
              (std::vector<Move>{{Turn::DO_REVOLUTION, theocracy, -1}}));
    // The code has to be tested along with the value. For other moves the first value is a hand
    // index or a slot, and a 1 there says nothing about the row.
    for (const Move& move : MovesTest::Children(*root))
        EXPECT_FALSE(isTaking(move.code) && move.value1 == 1) << move.code;
}

// Expanding tries many kinds of move on the acting image, so the position is crowded on purpose: a
// breakthrough, a discount card, a leader, a wonder, and cards that occur twice in the row. Each
// gives the generator another occasion to leave a change behind.
TEST(MoveGeneration, ExpandingLeavesTheActingImageAsItWas) {
    MovesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    VURNTest::PutInHand(im, world.Civ("CARTOGRAPHY"));
    VURNTest::PutInHand(im, VURNTest::ActionCard(world, VURN::CivilConsts::AT_ADV_KEEP, 1));
    VURNTest::PutInHand(im, VURNTest::ActionCard(world, VURN::CivilConsts::AT_PROD_DISCOUNT, 1));
    VURNTest::PutInHand(im, world.Civ("SELIVORUS"));
    for (int position : {0, 3, 6, 10})
        world.row->PutCivil(position, world.Civ(position < 6 ? "CROP_ROTATION" : "WARFARE"));
    world.row->PutCivil(5, world.Civ("PYRAMIDS"));
    // Root and not ExpandedRoot, because the description to compare with has to be taken before
    // anything is generated.
    Brask::Ptr<AI::TreeNode> root = world.Root();
    const std::string before = VURNTest::Describe(*root->GetActingImage());
    ASSERT_TRUE(root->Expand());
    // Guards against an empty success: with hardly any moves generated, an unchanged image would
    // prove little.
    EXPECT_GT(root->GetChildren().size(), 10U);
    EXPECT_EQ(VURNTest::Describe(*root->GetActingImage()), before);
}


// Each case lists moves that must be there and moves that must not. Anything else the generator
// offers is ignored, so a case does not break when an unrelated move is added.
TEST(MoveGeneration, LeadersWondersAndPactsChangeWhatIsOffered) {
    using VURN::PlayerImage;
    const int naturalScience = PlayerImage::SlotIndex(VURN::CivilConsts::TT_LAB, 1);
    const int bronze = PlayerImage::SlotIndex(VURN::CivilConsts::TT_MINE, 0);
    struct Case {
        const char* name;
        std::function<void(MovesWorld&)> setup;
        std::vector<Move> offered;
        std::vector<Move> notOffered;
    };
    // The inner lambda copies the pointer, not the text. That is enough because the ids passed
    // here are string literals, which live as long as the program.
    auto leader = [](const char* id) { return [id](MovesWorld& w) { w.Image(0).PlayLeader(w.Civ(id)); }; };
    const Case cases[] = {
        {"USKAVEL upgrades and builds a lab both ways",
         leader("USKAVEL"),
         {{Turn::UPGRADE, 3 * naturalScience, -1},
          {Turn::USKAVEL_UPGRADE, 3 * naturalScience, -1},
          {Turn::BUILD, naturalScience, -1},
          {Turn::USKAVEL_BUILD, naturalScience, -1}},
         {{Turn::USKAVEL_BUILD, bronze, -1}}},
        {"DALMO_WENNICK buys culture with a technology and a revolution",
         [](MovesWorld& w) {
             // The hand is filled in this order, so 0 is the technology and 1 the government in
             // the four moves below. Each is wanted both in its plain form and in the leader's
             // own.
             w.Image(0).PlayLeader(w.Civ("DALMO_WENNICK"));
             VURNTest::PutInHand(w.Image(0), w.Civ("CARTOGRAPHY"));
             VURNTest::PutInHand(w.Image(0), w.Civ("MONARCHY"));
         },
         {{Turn::PLAY_TECH, 0, -1},
          {Turn::WENNICK_PLAY_TECH, 0, -1},
          {Turn::DO_REVOLUTION, 1, -1},
          {Turn::WENNICK_DO_REVOLUTION, 1, -1}},
         {}},
        {"ORVEL_HALDECK chooses once",
         leader("ORVEL_HALDECK"),
         {{Turn::USE_HALDECK, 0, -1}, {Turn::USE_HALDECK, 1, -1}},
         {}},
        {"a leaving PANDRO may move onto each finished wonder",
         [](MovesWorld& w) {
             w.Image(0).PlayLeader(w.Civ("PANDRO"));
             // The order matters: the second value of EXCHANGE_LEADER is an index into this list,
             // 0 for PYRAMIDS and 1 for COLOSSUS, while -1 leaves without moving onto a wonder.
             // The first value is the new leader's hand index.
             w.Image(0).finishedWonders = {w.Civ("PYRAMIDS"), w.Civ("COLOSSUS")};
             VURNTest::PutInHand(w.Image(0), w.Civ("MENISTRAL"));
         },
         {{Turn::EXCHANGE_LEADER, 0, -1}, {Turn::EXCHANGE_LEADER, 0, 0}, {Turn::EXCHANGE_LEADER, 0, 1}},
         {{Turn::PLAY_LEADER, 0, -1}}},
        {"MENISTRAL takes a technology only as his own taking",
         [](MovesWorld& w) {
             // The leader's own taking code replaces the general ones for a technology:
             // TAKE_CARD_2 must be offered, and both TAKE_CARD_3 and the take that plays at once
             // must be missing.
             w.Image(0).PlayLeader(w.Civ("MENISTRAL"));
             w.row->PutCivil(0, w.Civ("CARTOGRAPHY"));
         },
         {{Turn::TAKE_CARD_2, 0, -1}},
         {{Turn::TAKE_AND_PLAY_TECH, 0, -1}, {Turn::TAKE_CARD_3, 0, -1}}},
        {"HARVARD takes an action card only as its own taking",
         [](MovesWorld& w) {
             w.Image(0).finishedWonders = {w.Civ("HARVARD")};
             w.row->PutCivil(1, VURNTest::ActionCard(w, VURN::CivilConsts::AT_RESERVES, 1));
         },
         {{Turn::TAKE_CARD, 1, -1}},
         {{Turn::TAKE_CARD_3, 1, -1}}},
        {"trade routes paying resources: building with and without them",
         [](MovesWorld& w) {
             // With the pact in force the same mine can be built in two ways. Code and values are
             // equal, so the fourth field of Move is what tells them apart.
             w.Image(0).AddPact(w.Mil("TRADE_ROUTES_AGREEMENT"), w.Seat(0), w.Seat(1), w.Seat(0));
         },
         {{Turn::BUILD, bronze, -1, true}, {Turn::BUILD, bronze, -1, false}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, since the setups add leaders, wonders, cards and pacts that
        // would otherwise pile up.
        MovesWorld world;
        c.setup(world);
        // The moves are copied out as plain values, so they stay valid although the temporary root
        // is gone at the end of this statement.
        const std::vector<Move> moves = MovesTest::Children(*world.ExpandedRoot());
        for (const Move& move : c.offered)
            EXPECT_NE(std::find(moves.begin(), moves.end(), move), moves.end()) << testing::PrintToString(move);
        for (const Move& move : c.notOffered)
            EXPECT_EQ(std::find(moves.begin(), moves.end(), move), moves.end()) << testing::PrintToString(move);
    }
}

// FIGHTING_BAND is in the hand in every case and never expected, as it would form no army.
// MEDIEVAL_ARMY is offered while no tactic is in play, but not when it would merely replace
// itself.
TEST(MoveGeneration, ATacticIsOfferedOnlyWhenStrongerThanTheOneInPlay) {
    struct Case {
        const char* name;
        const char* inPlay;
        bool adoptedThisTurn;
        std::vector<Move> plays;
    };
    // Hand: 0 FIGHTING_BAND (needs two infantry: no army), 1 MEDIEVAL_ARMY (one army of warriors and knights).
    const Case cases[] = {
        {"no tactic in play", nullptr, false, {{Turn::PLAY_TACTIC, 1, -1}}},
        {"the same tactic in play", "MEDIEVAL_ARMY", false, {}},
        {"a tactic already adopted this turn", nullptr, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        im.AddMilToHand(world.Mil("FIGHTING_BAND"), -1);
        im.AddMilToHand(world.Mil("MEDIEVAL_ARMY"), -1);
        if (c.inPlay)
            im.PlayTactic(world.Mil(c.inPlay), false);
        // Assigned after PlayTactic, so the flag has the case's value whatever that call leaves in
        // it. In the second case it is false, and the empty list therefore comes from the
        // comparison with the tactic in play. In the third case no tactic is in play, and the flag
        // alone empties the list.
        im.tacticAdopted = c.adoptedThisTurn;
        EXPECT_EQ(MovesTest::WithCode(*world.ExpandedRoot(), Turn::PLAY_TACTIC), c.plays);
    }
}


// A rebuild takes two steps: the REBUILD move frees the worker, and the children of that node
// decide where it goes. The move itself is offered even without resources, and then the second
// step has nothing to offer.
TEST(MoveGeneration, ARebuildPutsTheFreedWorkerIntoAnotherKindOfBuilding) {
    const int agriculture = VURN::PlayerImage::SlotIndex(VURN::CivilConsts::TT_FARM, 0);
    for (bool resourcesLeft : {true, false}) {
        SCOPED_TRACE(resourcesLeft ? "resources to build with" : "no resources");
        MovesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        // Happy, but no worker free and no food to raise one: a worker comes only from a building.
        for (int age = 0; age < 2; ++age)
            im.GetSlot(VURN::CivilConsts::TT_FARM, age).blueTokens = 0;
        // The tokens were changed directly in the slots, so the image's food total has to be
        // recounted. Otherwise the generator could still see food to raise a worker with.
        im.RecountFood();
        im.freeWorkers = 0;
        // A bank this full asks for no happy faces.
        im.yellowBank = 17;
        if (!resourcesLeft) {
            // Emptying the mines removes the means to build but leaves the workers in place, so
            // the farm can still be given up.
            for (int age = 0; age < 2; ++age)
                im.GetSlot(VURN::CivilConsts::TT_MINE, age).blueTokens = 0;
            im.RecountResources();
        }
        auto root = world.ExpandedRoot();
        // A precondition of the position, not the result under study: the altered bank and workers
        // must still leave the player happy, or missing moves could have another cause.
        ASSERT_TRUE(root->GetActingImage()->IsHappy());
        AI::TreeNode* rebuild = nullptr;
        for (const auto& child : root->GetChildren())
            if (child->GetActionCode() == Turn::REBUILD && child->GetDescription()->GetValue1() == agriculture)
                rebuild = child.get();
        ASSERT_NE(rebuild, nullptr);
        Brask::Ptr<VURN::Transaction> scratch(new VURN::Transaction());
        // Applies the destruction first, so that Expand starts from the state with the worker
        // freed.
        rebuild->UpdateGameState(root->GetImages().data(), root->GetCardRow(), root->GetPreparedEvents(), scratch.get());
        // Expand reports whether it produced anything: false goes together with an empty list of
        // children, which the next check confirms.
        EXPECT_EQ(rebuild->Expand(), resourcesLeft);
        EXPECT_EQ(rebuild->GetChildren().empty(), !resourcesLeft);
        // Without resources there are no children and the loop body does not run. Otherwise the
        // first value of each build is a slot, and dividing it by kAges drops the age and leaves
        // the kind of building.
        for (const Move& move : MovesTest::Children(*rebuild)) {
            EXPECT_TRUE(move.code == Turn::BUILD || move.code == Turn::USKAVEL_BUILD) << move.code;
            // Not a farm again.
            EXPECT_NE(move.value1 / VURN::PlayerImage::kAges, (int)VURN::CivilConsts::TT_FARM);
        }
    }
}

} // namespace
