// Cards on and off the tableau: replacing, wonders, colonies, pacts,
// tactics, the starting workers, and every forward move undone.
#include "TableauWorld.h"

#include "VURNInvisibleDeck.h"
#include "VURNSeatBoard.h"
#include "VURNTutorial.h"

#include <functional>
#include <map>
#include <string>

namespace {

using TableauTest::Options;
using TableauTest::Ptr;
using TableauTest::TableauWorld;
using VURN::MapObject;

// Everything the tableau lists, as identifiers and counts, to compare states.
struct Snapshot {
    std::vector<std::string> civil, wonders, colonies, destroyed, places, pacts;
    std::string government, leader, unfinished, pact;
    // Yellow tokens times 100 plus blue ones, by card identifier: 2 yellow and 1 blue give 201.
    // The two stay apart as long as a card has fewer than 100 blue.
    std::map<std::string, int> tokens;
    int maxAge = 0;
    std::vector<int32_t> buildingTypes;
    size_t removed = 0;

    // Compares member by member, the lists in their order, so an undone move has to restore the
    // order as well as the content. A field added to the struct joins the comparison by itself,
    // once Take fills it.
    bool operator==(const Snapshot&) const = default;
};

std::string Id(const VURN::MyCard* card) { return card ? card->GetIdentifier().c_str() : "-"; }

Snapshot Take(TableauWorld& world) {
    VURN::PlayerArea& area = world.Area();
    Snapshot s;
    for (const auto& card : area.GetCivilCards()) {
        s.civil.push_back(Id(card.get()));
        s.tokens[Id(card.get())] = card->GetYellowTokensCount() * 100 + card->GetBlueTokensCount();
    }
    for (const auto& card : area.GetFinishedWonders())
        s.wonders.push_back(Id(card.get()));
    for (const auto& card : area.GetColonies())
        s.colonies.push_back(Id(card.get()));
    for (const auto& card : area.GetDestroyedColonies())
        s.destroyed.push_back(Id(card.get()));
    // Places that hold a card (an emptied wonder place may stay for the next wonder).
    for (const auto& place : area.GetMapObjects())
        if (place->GetStoredCard())
            s.places.push_back(Id(place->GetStoredCard()));
    // Unlike the places above, a pact place without a card is listed too, as "-", so a place left
    // behind by an undone pact shows up as a difference.
    for (const auto& place : area.GetPactsMapObjects())
        s.pacts.push_back(Id(place->GetStoredCard()));
    s.government = Id(area.GetGovernment().get());
    s.leader = Id(area.GetLeader().get());
    s.unfinished = Id(area.GetUnfinishedWonder().get());
    s.pact = Id(area.GetPact().get());
    s.maxAge = area.GetMaxAge();
    s.buildingTypes = area.GetBuildingTypes();
    s.removed = world.session->GetRemovedCards().size();
    return s;
}

// A tableau with something of every kind on it.
void Furnish(TableauWorld& world) {
    world.Play("AGRICULTURE", 2);
    world.Play("BRONZE", 2);
    world.Play("PHILOSOPHY", 1);
    world.Play("WARRIORS", 1);
    world.Play("DESPOTISM");
    world.Play("PYRAMIDS");
    // Finishing the pyramids leaves the role of the wonder under construction free for the moves.
    // Otherwise starting COLOSSUS would finish them by itself, and undoing that move would not
    // take this back.
    world.Area().DoFinishWonder();
    world.Area().AddColony(world.MilCard("FERTILE_TERRITORY_1").get(), -1);
}

Ptr<VURN::MilitaryCard> PactCard(TableauWorld& world, const char* id) {
    Ptr<VURN::MilitaryCard> card = world.MilCard(id);
    // Seat 0 gives the first two colours, seat 1 the third. They have to be set: AddPact gives a
    // card without them no place.
    card->SetPactProperties(world.players[0]->GetPlayerColor(), world.players[0]->GetPlayerColor(),
                            world.players[1]->GetPlayerColor());
    return card;
}

TEST(TableauCardsTest, EveryForwardMoveUndoneLeavesTheTableauAsItWas) {
    struct Move {
        const char* name;
        std::function<void(TableauWorld&)> forward;
        std::function<void(TableauWorld&)> back;
    };
    // Cards the moves share between forward and back.
    static Ptr<VURN::CivilCard> civil;
    // Static, so that the lambdas reach them without a capture. They also keep the card alive
    // between a move and its undoing, even while it is off the tableau.
    static Ptr<VURN::MilitaryCard> military;
    const Move moves[] = {
        {"a technology",
         [](TableauWorld& w) { civil = w.Play("IRRIGATION"); },
         [](TableauWorld& w) { w.Area().RemoveCivilCard(civil); }},
        {"an urban building of a new type",
         [](TableauWorld& w) { civil = w.Play("PRINTING_PRESS"); },
         [](TableauWorld& w) { w.Area().RemoveCivilCard(civil); }},
        {"a special technology",
         [](TableauWorld& w) { civil = w.Play("CARTOGRAPHY"); },
         [](TableauWorld& w) { w.Area().RemoveCivilCard(civil); }},
        {"a leader",
         [](TableauWorld& w) { civil = w.Play("MENISTRAL"); },
         [](TableauWorld& w) { w.Area().RemoveCivilCard(civil); }},
        {"a wonder finished",
         [](TableauWorld& w) {
             civil = w.Play("COLOSSUS");
             w.Area().DoFinishWonder();
         },
         [](TableauWorld& w) {
             // The steps run back in reverse. Removing COLOSSUS first would leave the pyramids as
             // the last finished wonder, and these would be unfinished instead.
             w.Area().DoUnfinishLastWonder();
             w.Area().RemoveCivilCard(civil);
         }},
        {"a colony",
         [](TableauWorld& w) {
             military = w.MilCard("WEALTHY_TERRITORY_1");
             w.Area().AddColony(military.get(), -1);
         },
         [](TableauWorld& w) { w.Area().RemoveColony(military.get(), false); }},
        {"a colony destroyed",
         [](TableauWorld& w) {
             // Takes the colony Furnish laid down; without one the list would have no front. The
             // true sends it to the destroyed colonies, from where the undoing pops it, whereas
             // the undoing of the plain colony passes false.
             military = w.Area().GetColonies().front();
             w.Area().RemoveColony(military.get(), true);
         },
         [](TableauWorld& w) { w.Area().AddColony(w.Area().PopLastDestroyedColony().get(), 0); }},
        {"a tactic",
         [](TableauWorld& w) {
             military = w.MilCard("LEGION");
             w.session->SetPlayerTactic(w.players[0].get(), military);
             w.Area().PlayTactic(military.get());
         },
         [](TableauWorld& w) {
             w.Area().RemoveTactic(military.get());
             w.session->SetPlayerTactic(w.players[0].get(), nullptr);
         }},
        {"a pact as its partner",
         [](TableauWorld& w) {
             military = PactCard(w, "OPEN_BORDERS_AGREEMENT");
             // Overwrites the colours PactCard set, with the seats swapped, so that seat 0, whose
             // tableau is compared, is the partner. That is also why false goes to both AddPact
             // and RemovePactByMilitary.
             military->SetPactProperties(w.players[1]->GetPlayerColor(), w.players[1]->GetPlayerColor(),
                                         w.players[0]->GetPlayerColor());
             w.Area().AddPact(military.get(), false);
         },
         [](TableauWorld& w) {
             w.Area().RemovePactByMilitary(military->GetMilitary(), false, w.players[1]->GetPlayerColor());
         }},
    };
    for (const Move& move : moves) {
        TableauWorld world;
        Furnish(world);
        const Snapshot before = Take(world);
        move.forward(world);
        // A forward move that did nothing would let the undoing pass without proving anything.
        EXPECT_FALSE(Take(world) == before) << move.name << " changed nothing";
        move.back(world);
        EXPECT_TRUE(Take(world) == before) << move.name;
        // Lets go of the cards while the world they came from still exists; the statics would
        // otherwise carry them past its end.
        civil = nullptr;
        military = nullptr;
    }
}

TEST(TableauCardsTest, ASecondFarmOfTheSameAgeSendsTheFirstToTheDiscard) {
    TableauWorld world;
    Ptr<VURN::CivilCard> first = world.Play("IRRIGATION");
    // A second copy with the same identifier, so the checks below compare pointers: only these
    // tell the new card from the old.
    Ptr<VURN::CivilCard> second = world.Card("IRRIGATION");
    world.Area().DoAddCivilCard(second);
    EXPECT_EQ(world.scene->GetCivilDiscard()->GetTopCard().get(), first.get());
    EXPECT_EQ(world.Area().GetCivilCards().size(), 1u);
    // A slot is the age plus 4 times the type, which leaves each type the ages 0 to 3; irrigation
    // is of age 1. For a type of value 2 it would be 1 + 8 = 9.
    EXPECT_EQ(world.Area().GetTechCard(1 + 4 * VURN::Civil::TT_FARM).get(), second.get());
    EXPECT_EQ(world.Area().GetMapObjectByCivil(world.Civ("IRRIGATION"))->GetStoredCard(), second.get());
    EXPECT_EQ(first->GetColor().a, 255);
}

TEST(TableauCardsTest, ANewWonderFinishesTheOldOneAndTakesANewPlaceAfterIt) {
    TableauWorld world;
    VURN::PlayerArea& area = world.Area();
    Ptr<VURN::CivilCard> pyramids = world.Play("PYRAMIDS");
    MapObject* firstPlace = area.GetUnfinishedWonderMapObject().get();
    // No DoFinishWonder is called: starting COLOSSUS finishes the pyramids, whose place goes with
    // them to the finished ones.
    Ptr<VURN::CivilCard> colossus = world.Play("COLOSSUS");
    ASSERT_EQ(area.GetFinishedWonders().size(), 1u);
    EXPECT_EQ(area.GetFinishedWonders()[0].get(), pyramids.get());
    EXPECT_EQ(area.GetFinishedWonderMapObjects()[0].get(), firstPlace);
    MapObject* newPlace = area.GetUnfinishedWonderMapObject().get();
    ASSERT_NE(newPlace, firstPlace);
    EXPECT_EQ(newPlace->GetStoredCard(), colossus.get());
    // Index 4 is the wonder row, behind the ages 0 to 3.
    EXPECT_EQ(newPlace->GetParent(), area.GetContainerByAge(4));
    EXPECT_GT(newPlace->GetX(), firstPlace->GetX());
}

// Not the newest entries: the rules read the finished wonders from the
// tableau, and would keep the removed wonder and lose the one still built.
TEST(TableauCardsTest, RemovingAnOlderFinishedWonderErasesThatOne) {
    TableauWorld world;
    VURN::PlayerArea& area = world.Area();
    Ptr<VURN::CivilCard> pyramids = world.Play("PYRAMIDS");
    Ptr<VURN::CivilCard> colossus = world.Play("COLOSSUS");
    area.DoFinishWonder();
    // The pyramids were finished by the start of COLOSSUS and so are entry 0, COLOSSUS entry 1.
    // After the removal its place must have moved up to entry 0 together with the wonder, so that
    // the two lists still match index by index.
    MapObject* colossusPlace = area.GetFinishedWonderMapObjects()[1].get();
    area.RemoveCivilCard(pyramids);
    ASSERT_EQ(area.GetFinishedWonders().size(), 1u);
    EXPECT_EQ(area.GetFinishedWonders()[0].get(), colossus.get());
    EXPECT_EQ(area.GetFinishedWonderMapObjects()[0].get(), colossusPlace);
    EXPECT_EQ(colossusPlace->GetStoredCard(), colossus.get());
    const VURN::SeatBoard* board = world.players[0]->GetSeatBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetFinishedWonders(), (std::vector<VURN::Civil*>{world.Civ("COLOSSUS")}));
}

// A wonder started after another is undone: the place made for it leaves the
// places but stays in the wonder row, and the first wonder is again the one
// under construction, in its own place.
TEST(TableauCardsTest, UnfinishingAWonderKeepsTheSparePlaceInItsRow) {
    TableauWorld world;
    VURN::PlayerArea& area = world.Area();
    Ptr<VURN::CivilCard> pyramids = world.Play("PYRAMIDS");
    const Ptr<MapObject> pyramidsPlace = area.GetUnfinishedWonderMapObject();
    Ptr<VURN::CivilCard> colossus = world.Play("COLOSSUS");
    // Held by a Ptr and not a raw pointer: the place leaves the area's list below and is still
    // examined afterwards.
    const Ptr<MapObject> spare = area.GetUnfinishedWonderMapObject();
    ASSERT_NE(spare.get(), pyramidsPlace.get());
    // The wonder under construction has to go first, so that its role is free when the pyramids
    // are unfinished and return to it.
    area.RemoveCivilCard(colossus);
    ASSERT_TRUE(area.DoUnfinishLastWonder());
    EXPECT_EQ(area.GetUnfinishedWonder().get(), pyramids.get());
    EXPECT_EQ(area.GetUnfinishedWonderMapObject().get(), pyramidsPlace.get());
    EXPECT_TRUE(area.GetFinishedWonders().empty());
    EXPECT_TRUE(area.GetFinishedWonderMapObjects().empty());
    for (const auto& place : area.GetMapObjects())
        EXPECT_NE(place.get(), spare.get()) << "the spare place left the places";
    EXPECT_EQ(spare->GetParent(), area.GetContainerByAge(4));
    EXPECT_EQ(spare->GetStoredCard(), nullptr);
}

// The running tutorial seats no infantry worker; a game configured as a
// tutorial that has no tutorial attached does.
TEST(TableauCardsTest, StartingWorkers) {
    struct Case {
        const char* name;
        Options options;
        bool tutorialRuns;
        int infantry;
        int airForce;
    };
    Options tutorial;
    tutorial.tutorial = true;
    Options airForces;
    airForces.seatFlags = "{startingAirForces: 1}";
    const Case cases[] = {{"a game", Options{}, false, 1, 0},
                          {"a tutorial configuration alone", tutorial, false, 1, 0},
                          {"the running tutorial", tutorial, true, 0, 0},
                          {"with air forces", airForces, false, 0, 1}};
    for (const Case& c : cases) {
        TableauWorld world(c.options);
        // The tutorial has to be attached before CreateStartingTokens, which is where the workers
        // are seated.
        if (c.tutorialRuns)
            world.session->SetTutorial(Ptr<VURN::Tutorial>(new VURN::Tutorial(world.scene.get(), world.session.get())));
        // The cards are laid without workers, AIR_FORCES in every case too, so that a count of 0
        // means a card without workers. A missing card would count as -1.
        for (const char* id : {"AGRICULTURE", "BRONZE", "PHILOSOPHY", "WARRIORS", "AIR_FORCES"})
            world.Area().DoAddCivilCard(world.Card(id));
        world.Area().CreateStartingTokens();
        auto workers = [&](int type, int age) {
            Ptr<VURN::CivilCard> card = world.Area().GetTechCard(age + 4 * type);
            return card ? card->GetYellowTokensCount() : -1;
        };
        EXPECT_EQ(workers(VURN::Civil::TT_FARM, 0), 2) << c.name;
        EXPECT_EQ(workers(VURN::Civil::TT_MINE, 0), 2) << c.name;
        EXPECT_EQ(workers(VURN::Civil::TT_LAB, 0), 1) << c.name;
        EXPECT_EQ(workers(VURN::Civil::TT_INFANTRY, 0), c.infantry) << c.name;
        EXPECT_EQ(workers(VURN::Civil::TT_AIR_FORCE, 3), c.airForce) << c.name;
        // The tutorial was built on raw pointers to the scene and the session, so it is detached
        // while both still exist. In the cases without one this changes nothing.
        world.session->SetTutorial(nullptr);
    }
}

TEST(TableauCardsTest, APactWithoutItsThreeColoursHasNoPlace) {
    TableauWorld world;
    Ptr<VURN::MilitaryCard> bare = world.MilCard("OPEN_BORDERS_AGREEMENT");
    // The card has had no SetPactProperties, so neither a place nor a pact comes of it. The same
    // pact with its colours, added below in the same way, shows that only the colours were
    // missing.
    world.Area().AddPact(bare.get(), true);
    EXPECT_TRUE(world.Area().GetPactsMapObjects().empty());
    EXPECT_EQ(world.Area().GetPact(), nullptr);

    Ptr<VURN::MilitaryCard> coloured = PactCard(world, "OPEN_BORDERS_AGREEMENT");
    world.Area().AddPact(coloured.get(), true);
    ASSERT_EQ(world.Area().GetPactsMapObjects().size(), 1u);
    EXPECT_EQ(world.Area().GetPactsMapObjects()[0]->GetStoredCard(), coloured.get());
    EXPECT_EQ(world.Area().GetPact().get(), coloured.get());
}

// Among the removed cards in every rules version; under the old rules
// (4002 and before) also on top of its age's military discard.
TEST(TableauCardsTest, ACancelledPactOfItsHolderGoesAmongTheRemovedCardsAndUnderOldRulesOnItsDiscard) {
    // The last version under the old rules and the first after it, so that the boundary itself is
    // tested.
    for (int version : {4002, 4003}) {
        Options options;
        options.version = version;
        TableauWorld world(options);
        Ptr<VURN::MilitaryCard> pact = PactCard(world, "OPEN_BORDERS_AGREEMENT");
        world.Area().AddPact(pact.get(), true);
        const int age = pact->GetMilitary()->GetAge();
        world.Area().RemovePactByMilitary(pact->GetMilitary(), true, world.players[1]->GetPlayerColor());
        EXPECT_TRUE(world.Area().GetPactsMapObjects().empty()) << version;
        EXPECT_EQ(world.Area().GetPact(), nullptr);
        // Exactly one entry in both versions: under the old rules the card lies in the discard as
        // well, but is not entered twice among the removed.
        ASSERT_EQ(world.session->GetRemovedCards().size(), 1u);
        EXPECT_EQ(world.session->GetRemovedCards()[0].get(), pact.get());
        EXPECT_EQ(pact->GetStatus(), VURN::MyCard::CSRemoved);
        VURN::InvisibleDeck* discard = world.scene->GetMilitaryDiscard(age);
        if (version <= 4002) {
            EXPECT_EQ(discard->GetTopCard().get(), pact.get());
            EXPECT_EQ(pact->GetParent(), discard) << "a child of the discard as well as in its list";
        } else {
            EXPECT_EQ(discard->GetCardIndex(pact.get()), -1);
            EXPECT_EQ(pact->GetParent(), nullptr);
        }
        // In both versions the removal clears the colour of side A, so the card needs its colours
        // set again before it can serve as a pact.
        EXPECT_EQ(pact->GetSideAColor(), Brask::COLOR_NONE);
    }
}

TEST(TableauCardsTest, AnUrbanTypeLeavesItsColumnWithItsLastBuilding) {
    TableauWorld world;
    Ptr<VURN::CivilCard> press = world.Play("PRINTING_PRESS");
    Ptr<VURN::CivilCard> temple = world.Play("RELIGION");
    // Laboratory and temple are listed without any card of theirs, so RELIGION adds no type and
    // only PRINTING_PRESS brings the third.
    EXPECT_EQ(world.Area().GetBuildingTypes().size(), 3u);
    world.Area().RemoveCivilCard(press);
    world.Area().RemoveCivilCard(temple);
    // The type of the press goes with its only card, while the temple type stays though its card
    // is gone too.
    EXPECT_EQ(world.Area().GetBuildingTypes(),
              (std::vector<int32_t>{VURN::Civil::TT_LAB, VURN::Civil::TT_TEMPLE}));
    EXPECT_EQ(world.Area().GetMaxAge(), 0);
}

TEST(TableauCardsTest, TheRulesReadTheirImageFromTheTableau) {
    TableauWorld world;
    Furnish(world);
    Ptr<VURN::CivilCard> building = world.Play("COLOSSUS");
    // A blue token on the wonder stands for a built stage: this one comes back as blue = 1 from
    // the board and as wonderStagesBuilt = 1 in the image.
    building->PutBlueToken(Ptr<QOR::Token>(new QOR::Token()));
    const VURN::SeatBoard* board = world.players[0]->GetSeatBoard();
    ASSERT_NE(board, nullptr);
    int workers = 0, blue = 0;
    EXPECT_EQ(board->GetTechCard(VURN::Civil::TT_FARM, 0, workers, blue), world.Civ("AGRICULTURE"));
    EXPECT_EQ(workers, 2);
    // No farm of age 1 was played. The call still has to write workers, which would otherwise keep
    // the 2 of the call before.
    EXPECT_EQ(board->GetTechCard(VURN::Civil::TT_FARM, 1, workers, blue), nullptr);
    EXPECT_EQ(workers, 0);
    EXPECT_EQ(board->GetGovernment(), world.Civ("DESPOTISM"));
    EXPECT_EQ(board->GetUnfinishedWonder(blue), world.Civ("COLOSSUS"));
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(board->GetFinishedWonders(), (std::vector<VURN::Civil*>{world.Civ("PYRAMIDS")}));

    VURN::PlayerImage& image = world.Image();
    image.CopyState(*board);
    EXPECT_EQ(image.GetSlot(VURN::Civil::TT_FARM, 0).workers, 2);
    EXPECT_EQ(image.wonderUnderConstruction, world.Civ("COLOSSUS"));
    EXPECT_EQ(image.wonderStagesBuilt, 1);
}

} // namespace
