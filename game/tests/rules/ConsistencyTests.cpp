// The image compared with a seat's board: the tableau, the banks, the
// special technologies taken over from the board, the hand report, the
// first difference named, and what the age no longer allows in play.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "VURNConcludedPact.h"
#include "VURNRulesTestWorld.h"
#include "VURNSeatBoard.h"

using VURN::Civil;
using VURN::Military;
using VURN::PlayerImage;
using VURNTest::RulesWorld;

namespace {

// A board that shows what the test puts on it.
class ShownBoard : public VURN::SeatBoard {
public:
    // One card on the board with its workers and blue tokens. The card pointer is borrowed from
    // the world and is not released here.
    struct Place {
        Civil* card;
        int workers, tokens;
    };

    // Finds a place by the type and age of its card. The first match wins, so two places with the
    // same type and age would hide the second.
    Civil* GetTechCard(int type, int age, int& workers, int& blueTokens) const override {
        // Cleared before the search, so an empty place reads as no card with 0 workers and 0
        // tokens and not as whatever the caller had in its variables.
        workers = blueTokens = 0;
        for (const Place& p : places)
            if (p.card->GetTechType() == type && p.card->GetAge() == age) {
                workers = p.workers;
                blueTokens = p.tokens;
                return p.card;
            }
        return nullptr;
    }
    // The type is used as an index without a check and must lie between 0 and 3.
    Civil* GetSpecTech(int type) const override { return specialTechs[(size_t)type]; }
    Civil* GetGovernment() const override { return government; }
    Civil* GetLeader() const override { return leader; }
    Civil* GetUnfinishedWonder(int& blueTokens) const override {
        // The stages built are reported through the token count, as one number. It is set even
        // when there is no wonder.
        blueTokens = stages;
        return wonder;
    }
    std::vector<Civil*> GetFinishedWonders() const override { return finished; }
    int GetBlueTokensCount() const override { return blue; }
    int GetYellowTokensCount() const override { return yellow; }
    int GetFreeWorkersCount() const override { return free; }
    std::vector<Civil*> GetCivilHand() const override { return civilHand; }
    std::vector<Military*> GetMilitaryHand() const override { return militaryHand; }
    std::vector<Military*> GetPacts() const override { return pacts; }
    Military* GetTactic() const override { return tactic; }

    std::vector<Place> places;
    // The braces set all four to null, so a board shows no special technology until a test puts
    // one there.
    std::array<Civil*, 4> specialTechs{};
    Civil* government = nullptr;
    Civil* leader = nullptr;
    Civil* wonder = nullptr;
    int stages = 0;
    std::vector<Civil*> finished;
    int blue = 0, yellow = 0, free = 0;
    std::vector<Civil*> civilHand;
    std::vector<Military*> militaryHand;
    std::vector<Military*> pacts;
    Military* tactic = nullptr;
};

// An image and the board showing the same civilisation.
struct Matched {
    // Each step sets the same thing on the image and on the board, so the two agree until a test
    // changes one side. A new item added to only one of them would make every case differ from the
    // start.
    explicit Matched(RulesWorld& world) : im(world.Image(0)) {
        for (const auto& [id, workers, tokens] :
             std::vector<std::tuple<const char*, int, int>>{{"AGRICULTURE", 2, 1}, {"BRONZE", 1, 2}, {"WARRIORS", 1, 0}}) {
            world.Develop(0, id, workers, tokens);
            board.places.push_back({world.Civ(id), workers, tokens});
        }
        im.DevelopTech(world.Civ("DESPOTISM"));
        board.government = world.Civ("DESPOTISM");
        im.PlayLeader(world.Civ("KALVIRANDUS"));
        board.leader = world.Civ("KALVIRANDUS");
        im.StartBuildingWonder(world.Civ("COLOSSUS"));
        // One assignment for both sides, so the figures cannot drift apart.
        im.wonderStagesBuilt = board.stages = 1;
        board.wonder = world.Civ("COLOSSUS");
        im.finishedWonders = board.finished = {world.Civ("PYRAMIDS")};
        im.blueBank = board.blue = 10;
        im.yellowBank = board.yellow = 12;
        im.freeWorkers = board.free = 2;
        im.AddCivilToHand(world.Civ("RICH_LAND"), false, -1);
        board.civilHand = {world.Civ("RICH_LAND")};
        im.AddMilToHand(world.Mil("RAID_1"), -1);
        board.militaryHand = {world.Mil("RAID_1")};
        // The hand reports begin with this name, so the texts expected below depend on it.
        world.Seat(0)->SetName("Ann");
    }
    // A reference into the world, so the world must outlive this object. The tests declare the
    // world first for that reason.
    PlayerImage& im;
    ShownBoard board;
    // A military card whose type letter is none of the seven kinds.
    Brask::Ptr<VURN::Military> kindless{new VURN::Military(*VURNTest::YamlTree("{id: KINDLESS, type: Q}"))};
};

// Every case starts from a matching pair and changes one thing, mostly on the board. A single
// difference anywhere must turn the answer to false; the special technologies are the exception.
TEST(Consistency, TheStateMatchesOnlyWhenEveryItemDoes) {
    using Change = std::function<void(RulesWorld&, Matched&)>;
    struct Case {
        const char* name;
        Change change;
        bool matches;
    } cases[] = {
        {"nothing changed", [](RulesWorld&, Matched&) {}, true},
        {"a slot developed only in the image", [](RulesWorld& w, Matched&) { w.Develop(0, "PHILOSOPHY", 0, 0); }, false},
        {"a worker more on the board", [](RulesWorld&, Matched& m) { m.board.places[0].workers = 3; }, false},
        {"a token less on the board", [](RulesWorld&, Matched& m) { m.board.places[1].tokens = 1; }, false},
        {"another leader", [](RulesWorld& w, Matched& m) { m.board.leader = w.Civ("VELTRIN_MORIANDO_TULMER"); }, false},
        {"no government on the board", [](RulesWorld&, Matched& m) { m.board.government = nullptr; }, false},
        {"another wonder stage", [](RulesWorld&, Matched& m) { m.board.stages = 2; }, false},
        {"a wonder more", [](RulesWorld& w, Matched& m) { m.board.finished.push_back(w.Civ("COLOSSUS")); }, false},
        {"the blue bank", [](RulesWorld&, Matched& m) { m.board.blue = 9; }, false},
        {"the yellow bank", [](RulesWorld&, Matched& m) { m.board.yellow = 13; }, false},
        {"the free workers", [](RulesWorld&, Matched& m) { m.board.free = 0; }, false},
        {"a civil card less", [](RulesWorld&, Matched& m) { m.board.civilHand.clear(); }, false},
        {"another civil card", [](RulesWorld& w, Matched& m) { m.board.civilHand = {w.Civ("PYRAMIDS")}; }, false},
        // The image takes the board's special technologies over.
        {"a special technology only on the board",
         [](RulesWorld& w, Matched& m) { m.board.specialTechs[0] = w.Civ("CARTOGRAPHY"); }, true},
    };
    // A new world for each case, because the changes and the check itself alter the image.
    for (const Case& c : cases) {
        RulesWorld world;
        Matched m(world);
        c.change(world, m);
        EXPECT_EQ(m.im.CheckState(m.board), c.matches) << c.name;
        // Checked after CheckState, which copies the board's special technologies into the image.
        // In the last case slot 0 goes from empty to CARTOGRAPHY and the answer is still true;
        // elsewhere all four are empty on both sides.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(m.im.specialTechs[i], m.board.specialTechs[i]) << c.name;
    }
}

TEST(Consistency, SlotsMatchTheirBoardPlaces) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    // A reference to the live slot, so the Develop call below shows through it: the same variable
    // is empty in the first two checks and holds a card with 1 worker in the later ones.
    VURN::TechSlot& slot = im.GetSlot(VURN::CivilConsts::TT_LAB, 1);
    EXPECT_TRUE(PlayerImage::CheckSlot(slot, nullptr, 0, 0));
    EXPECT_FALSE(PlayerImage::CheckSlot(slot, world.Civ("NATURAL_SCIENCE"), 0, 0));
    world.Develop(0, "NATURAL_SCIENCE", 1, 0);
    EXPECT_FALSE(PlayerImage::CheckSlot(slot, nullptr, 0, 0));
    EXPECT_TRUE(PlayerImage::CheckSlot(slot, world.Civ("NATURAL_SCIENCE"), 1, 0));
    EXPECT_FALSE(PlayerImage::CheckSlot(slot, world.Civ("NATURAL_SCIENCE"), 1, 1));
    // Two missing cards match, while a card against none does not. The text only labels the item
    // being compared.
    EXPECT_TRUE(PlayerImage::CheckCard(nullptr, nullptr, "Leader"));
    EXPECT_FALSE(PlayerImage::CheckCard(world.Civ("PYRAMIDS"), nullptr, "Leader"));
}

// A hand of another size gives one line with the board's count before the image's, such as (1 vs
// 2), and no lines for single cards. With equal sizes the cards are compared by position and
// named, again the board's first.
TEST(Consistency, TheHandReportNamesEachDifference) {
    using Expect = std::function<std::string(RulesWorld&)>;
    // The last three cases show two military cards against one, which would otherwise give the
    // line (2 vs 1). They expect an empty report because a virtual card, an empty place or a card
    // of kind 7 ends the military comparison without a word.
    struct Case {
        const char* name;
        std::function<void(RulesWorld&, Matched&)> change;
        Expect report;
    } cases[] = {
        {"equal hands", [](RulesWorld&, Matched&) {}, [](RulesWorld&) { return std::string(); }},
        // The board's count first; the military hand is still compared after it.
        {"an image civil hand one card longer",
         [](RulesWorld& w, Matched& m) { m.im.AddCivilToHand(w.Civ("PYRAMIDS"), false, -1); },
         [](RulesWorld&) { return std::string("Player Ann - civil hand size inconsistency (1 vs 2) <br />"); }},
        {"a name with markup",
         [](RulesWorld& w, Matched& m) {
             // The angle brackets come out as entities in the report, so a player's name cannot
             // bring markup of its own into the text. Only the line break at the end is real
             // markup.
             w.Seat(0)->SetName("<i>Ann");
             m.board.civilHand.clear();
         },
         [](RulesWorld&) { return std::string("Player &lt;i&gt;Ann - civil hand size inconsistency (0 vs 1) <br />"); }},
        {"another civil card", [](RulesWorld& w, Matched& m) { m.board.civilHand = {w.Civ("PYRAMIDS")}; },
         [](RulesWorld& w) {
             return "Player Ann - civil card 0 inconsistecy (" + std::string(w.Civ("PYRAMIDS")->GetName().c_str()) +
                    " vs " + w.Civ("RICH_LAND")->GetName().c_str() + ") <br />";
         }},
        {"a military card more on the board",
         [](RulesWorld& w, Matched& m) {
             // Differs in both hands at once, to show that a difference in the civil hand does not
             // keep the military hand from being reported.
             m.im.AddCivilToHand(w.Civ("PYRAMIDS"), false, -1);
             m.board.militaryHand.push_back(w.Mil("RAID_2"));
         },
         [](RulesWorld&) {
             return std::string("Player Ann - civil hand size inconsistency (1 vs 2) <br />"
                                "Player Ann - military hand size inconsistency (2 vs 1) <br />");
         }},
        {"another military card", [](RulesWorld& w, Matched& m) { m.board.militaryHand = {w.Mil("RAID_2")}; },
         [](RulesWorld& w) {
             return "Player Ann - military card 0 inconsistency (" + std::string(w.Mil("RAID_2")->GetName().c_str()) +
                    " vs " + w.Mil("RAID_1")->GetName().c_str() + ") <br />";
         }},
        {"a virtual card stops the military lines",
         [](RulesWorld& w, Matched& m) { m.board.militaryHand = {w.Mil("DEMARIONS_CONQUEST"), w.Mil("RAID_2")}; },
         [](RulesWorld&) { return std::string(); }},
        {"a slot without a card stops the military lines",
         [](RulesWorld& w, Matched& m) { m.board.militaryHand = {nullptr, w.Mil("RAID_2")}; },
         [](RulesWorld&) { return std::string(); }},
        {"a card of an unknown letter is of kind 7 and stops them too",
         [](RulesWorld&, Matched& m) { m.board.militaryHand = {m.kindless.get(), m.kindless.get()}; },
         [](RulesWorld&) { return std::string(); }},
    };
    for (const Case& c : cases) {
        RulesWorld world;
        Matched m(world);
        c.change(world, m);
        Brask::String report;
        m.im.CheckHands(m.board, report);
        // The expected text is made here and not in the table, because the card names have to be
        // read from this round's world.
        EXPECT_EQ(std::string(report.c_str()), c.report(world)) << c.name;
    }
}

// The text gives the board's side first and the rules' side second, with "none" for a missing
// card. For a technology it names type/age and then workers/tokens, so 3/1 against 2/1 is one
// worker too many on the board.
TEST(Consistency, TheFirstDifferenceIsNamedByItsCards) {
    struct Case {
        const char* name;
        std::function<void(RulesWorld&, Matched&)> change;
        const char* difference;
    } cases[] = {
        {"nothing changed", [](RulesWorld&, Matched&) {}, ""},
        {"a worker more on the board", [](RulesWorld&, Matched& m) { m.board.places[0].workers = 3; },
         "technology 0/0: board AGRICULTURE 3/1, rules AGRICULTURE 2/1"},
        {"the leader left the board only", [](RulesWorld&, Matched& m) { m.board.leader = nullptr; },
         "leader: board none, rules KALVIRANDUS"},
        {"another wonder stage", [](RulesWorld&, Matched& m) { m.board.stages = 2; },
         "unfinished wonder: board COLOSSUS 2, rules COLOSSUS 1"},
        {"a finished wonder more", [](RulesWorld& w, Matched& m) { m.board.finished.push_back(w.Civ("COLOSSUS")); },
         "finished wonders: board PYRAMIDS,COLOSSUS, rules PYRAMIDS"},
        {"a pact only in the rules",
         [](RulesWorld& w, Matched& m) {
             // Put straight into the list of pacts, so that only the image has it and the board
             // still shows none.
             m.im.pacts.push_back(Brask::Ptr<VURN::ConcludedPact>(
                 new VURN::ConcludedPact(w.Mil("OPEN_BORDERS_AGREEMENT"), w.Seat(0), w.Seat(1), w.Seat(0))));
         },
         "pacts: board none, rules OPEN_BORDERS_AGREEMENT"},
        {"a tactic only on the board", [](RulesWorld& w, Matched& m) { m.board.tactic = w.Mil("LEGION"); },
         "tactic: board LEGION, rules none"},
        {"the military hand", [](RulesWorld& w, Matched& m) { m.board.militaryHand = {w.Mil("RAID_2")}; },
         "military hand: board RAID_2, rules RAID_1"},
        {"the yellow bank", [](RulesWorld&, Matched& m) { m.board.yellow = 13; }, "yellow bank: board 13, rules 12"},
        // The first of several differences is the one named.
        {"leader and bank",
         [](RulesWorld&, Matched& m) {
             // Both items differ, yet only the leader is named, since it is compared before the
             // banks. The fault in the blue bank would show only once the leaders agree.
             m.board.leader = nullptr;
             m.board.blue = 9;
         },
         "leader: board none, rules KALVIRANDUS"},
    };
    for (const Case& c : cases) {
        RulesWorld world;
        Matched m(world);
        c.change(world, m);
        EXPECT_STREQ(c.difference, m.im.FirstDifference(m.board).c_str()) << c.name;
    }
}

// A card stays for one age after its own and is named from the second on: age 0 is still allowed
// in age 1 and named in age 2. The leader is looked at first, then the unfinished wonder, then the
// pacts, and the first one found is returned alone.
TEST(Consistency, WhatTheAgeNoLongerAllowsInPlayIsNamed) {
    struct Case {
        int age;
        // Exempts the leader only. With it set, the wonder of age 0 is the first item named in age
        // 2.
        bool immortal;
        bool withPact;
        const char* named;
    } cases[] = {
        {1, false, true, ""},
        {2, false, false, "leader KALVIRANDUS of age 0 in age 2"},
        {2, true, false, "unfinished wonder COLOSSUS of age 0 in age 2"},
        {3, true, true, "unfinished wonder COLOSSUS of age 0 in age 3"},
    };
    for (const Case& c : cases) {
        RulesWorld world;
        Matched m(world);
        // The pact is of age 1. In age 1 it is allowed, and in age 3 the wonder is found before
        // it, so the pact itself is never named in this loop.
        if (c.withPact)
            m.im.pacts.push_back(Brask::Ptr<VURN::ConcludedPact>(new VURN::ConcludedPact(
                world.Mil("OPEN_BORDERS_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(0))));
        EXPECT_STREQ(c.named, m.im.OutdatedInPlay(c.age, c.immortal).c_str()) << c.age << " " << c.immortal;
    }
    // Without leader and wonder, a pact of age I ends at age III.
    RulesWorld world;
    // An image without the matching civilisation, so no leader or wonder can be named before the
    // pact.
    PlayerImage& im = world.Image(0);
    im.pacts.push_back(Brask::Ptr<VURN::ConcludedPact>(
        new VURN::ConcludedPact(world.Mil("OPEN_BORDERS_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(0))));
    // The pact of age 1 passes in age 2 and is named in age 3, the same distance of two ages as
    // for the cards of age 0.
    EXPECT_STREQ("", im.OutdatedInPlay(2, false).c_str());
    EXPECT_STREQ("pact OPEN_BORDERS_AGREEMENT of age 1 in age 3", im.OutdatedInPlay(3, false).c_str());
}

} // namespace
