// Every kind of atomic change carried out on a seat with its board and
// then undone: the rules images, the card row, the hands, the piles, the
// tableau and every token count come back as they were, the board agrees
// with the image throughout and nothing is reported as inconsistent.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "SeatCivilWorld.h"
#include "VURNCardRow.h"
#include "VURNGameScene.h"
#include "VURNInvisibleDeck.h"
#include "VURNMilitaryCard.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Transaction;

namespace VURNTest {
std::string Describe(const VURN::PlayerImage& image);
}

namespace {

using World = SeatCivilTest::SeatCivilWorld;

std::string ids(const std::vector<Ptr<VURN::CivilCard>>& cards) {
    std::string out;
    for (const auto& card : cards)
        out += std::string(card ? card->GetIdentifier().c_str() : "-") + "(" +
               std::to_string(card ? card->GetBlueTokensCount() : 0) + "/" +
               std::to_string(card ? card->GetYellowTokensCount() : 0) + "),";
    return out;
}

// What the board shows of the game: row, piles, and per seat hands, tableau and banks.
std::string Board(World& w) {
    std::ostringstream out;
    out << "row:";
    for (int i = 0; i < VURN::CardRow::GetSlotCount(); ++i) {
        Ptr<VURN::CivilCard> card = w.scene->GetCardRow()->GetCardBySlotIndex(i);
        out << (card ? card->GetIdentifier().c_str() : "-") << ",";
    }
    out << " civil discard:" << w.scene->GetCivilDiscard()->GetCards().size();
    for (int age = 0; age < 4; ++age)
        out << " mil discard " << age << ":" << w.scene->GetMilitaryDiscard(age)->GetCards().size();
    for (size_t s = 0; s < w.players.size(); ++s) {
        VURN::HandManager& hand = w.Hand((int)s);
        out << "\nseat " << s << " hand:";
        for (int i = 0; i < hand.GetCivilCardsCount(); ++i)
            out << hand.GetCivilCardOnIndex(i)->GetIdentifier().c_str() << ",";
        out << " mil:";
        for (int i = 0; i < hand.GetMilitaryCardsCount(); ++i)
            out << hand.GetMilitaryCardOnIndex(i)->GetMilitary()->GetIdentifier().c_str() << ",";
        VURN::PlayerArea& area = w.Area((int)s);
        out << " tableau:" << ids(area.GetCivilCards()) << " wonders:" << ids(area.GetFinishedWonders())
            << " unfinished:" << ids({area.GetUnfinishedWonder()}) << " leader:" << ids({area.GetLeader()})
            << " colonies:" << area.GetColonies().size();
        VURN::TokenBanks& banks = w.Banks((int)s);
        out << " banks:" << banks.GetBlueTokensCount() << "/" << banks.GetYellowTokensCount() << "/"
            << banks.GetFreeWorkersCount();
    }
    return out.str();
}

// The images without the count of rating recounts, which every refresh of the shown values raises.
std::string Images(World& w) {
    static const std::regex recounts("(points:-?[0-9]+ -?[0-9]+) [0-9]+");
    std::string out;
    for (size_t s = 0; s < w.players.size(); ++s)
        out += std::regex_replace(VURNTest::Describe(w.Image((int)s)), recounts, "$1") + "\n";
    return out;
}

struct Case {
    const char* name;
    std::function<void(World&)> setUp;
    std::function<void(World&, Transaction&)> build;
};

class BoardRoundTrip : public ::testing::TestWithParam<int> {};

// Sets the board and the image up through a transaction of their own, kept out of the history.
void Prepare(World& w, const std::function<void(World&, Transaction&)>& build) {
    Ptr<Transaction> t(new Transaction());
    build(w, *t);
    w.Seat(0).PerformTransaction(t.get());
    w.Seat(0).ClearTransactionsForUndoRedo();
}

void GiveMilitary(World& w, const char* id) {
    VURN::Military* military = w.loader->TouchCertainMilitary(Brask::String(id));
    Ptr<VURN::MilitaryCard> card = w.loader->CreateMilitaryCard(military);
    w.Hand(0).AddMilitaryCard(card.get());
    w.Image(0).AddMilToHand(military, -1);
}

std::vector<Case> Cases() {
    return {
        {"0 take a card from the row", [](World& w) { w.PutInRow(w.Civ("ENGINEERING_GENIUS"), 2); },
         [](World& w, Transaction& t) { t.AddTakeCard(w.Civ("ENGINEERING_GENIUS"), 2); }},
        {"1 play an action card", [](World& w) { w.GiveToHand(w.Civ("ENGINEERING_GENIUS")); },
         [](World& w, Transaction& t) { t.AddPlayActionCard(w.Civ("ENGINEERING_GENIUS"), 0); }},
        {"3 play a leader", [](World& w) { w.GiveToHand(w.Civ("NOLVENNE")); },
         [](World& w, Transaction& t) { t.AddPlayLeader(w.Civ("NOLVENNE"), 0); }},
        {"10 population", nullptr, [](World&, Transaction& t) { t.AddChangePopulation(1); }},
        {"14 start a wonder from the row", [](World& w) { w.PutInRow(w.Civ("COLOSSUS"), 4); },
         [](World& w, Transaction& t) { t.AddStartWonder(w.Civ("COLOSSUS"), 4); }},
        {"26 27 science and culture", nullptr,
         [](World&, Transaction& t) {
             t.AddChangeScience(3, false);
             t.AddChangeCulture(2);
         }},
        {"28-31 actions", nullptr,
         [](World&, Transaction& t) {
             t.AddSpendCivilActions(1);
             t.AddSpendMilitaryActions(1);
             t.AddChangeCivilActionsTotal(1);
             t.AddChangeMilitaryActionsTotal(-1);
         }},
        {"34 discard from the hand", [](World& w) { w.GiveToHand(w.Civ("COLOSSUS")); },
         [](World& w, Transaction& t) { t.AddDiscardCivilCard(w.Civ("COLOSSUS"), 0); }},
        {"1 and 34 in one action, indices as built",
         [](World& w) {
             w.GiveToHand(w.Civ("ENGINEERING_GENIUS"));
             w.GiveToHand(w.Civ("NOLVENNE"));
             w.GiveToHand(w.Civ("COLOSSUS"));
         },
         [](World& w, Transaction& t) {
             t.AddPlayActionCard(w.Civ("ENGINEERING_GENIUS"), 0);
             t.AddDiscardCivilCard(w.Civ("COLOSSUS"), 2);
         }},
        {"38-57 marks of the image", nullptr,
         [](World& w, Transaction& t) {
             t.AddLeaderTaken(w.Civ("NOLVENNE"));
             t.AddSimpleAction(VURN::Atomic::AUsedTradePactExchange);
             t.AddUsedSelivorus();
             t.AddUsedHaldeck(2);
             t.AddSetUlmaridMode(1);
             t.AddCountPlayedTech();
         }},
        {"39 phase", nullptr, [](World&, Transaction& t) { t.AddSetPhase(11, false); }},
        {"74 77 feat and statistics", nullptr,
         [](World& w, Transaction& t) {
             t.AddFeat("feat_x");
             t.AddGameStat(w.session->GetStats()->Get("EOA_CC", 1));
         }},
        {"78 79 86 totals", nullptr,
         [](World&, Transaction& t) {
             t.AddChangeTotalProducedResources(4);
             t.AddChangeTotalProducedScience(5);
             t.AddSimpleAction(VURN::Atomic::ABuiltOpponentWonderStage);
         }},
        {"80 81 switch to the other seat", nullptr,
         [](World& w, Transaction& t) {
             t.SetTargetPlayer(&w.Seat(1));
             t.AddChangeCulture(3);
             t.ResetTargetPlayer();
         }},
        {"87 steal a card from a hand", [](World& w) { w.GiveToHand(w.Civ("COLOSSUS"), 1); },
         [](World& w, Transaction& t) { t.AddStealCivFromHand(&w.Seat(1), 0); }},
        {"89 skip politics", nullptr, [](World&, Transaction& t) { t.AddSkipsNextPolitics(true); }},
        {"5 play a technology", [](World& w) { w.GiveToHand(w.Civ("IRON")); },
         [](World& w, Transaction& t) { t.AddPlayTech(w.Civ("IRON")); }},
        {"22 23 24 blue tokens on the buildings of age A", nullptr,
         [](World&, Transaction& t) {
             t.AddChangeBlueTokensFarm(0, 2);
             t.AddChangeBlueTokensMine(0, 1);
             t.AddChangeBlueTokensLab(0, 0);
         }},
        {"25 the free worker onto a building", nullptr,
         [](World& w, Transaction& t) { t.AddChangeCardYellowTokens(w.Civ("AGRICULTURE"), 1); }},
        {"32 33 totals of the banks", nullptr,
         [](World&, Transaction& t) {
             t.AddChangeYellowTokensTotal(-2);
             t.AddChangeBlueTokensTotal(-3);
         }},
        {"63 65 decisions and their reminders", nullptr,
         [](World& w, Transaction& t) {
             t.AddCreateUnresolvedAction(w.loader->TouchCertainMilitary(Brask::String("RAID_1")), 1, -1, false);
             t.AddCreateUnresolvedActionAsNext(w.loader->TouchCertainMilitary(Brask::String("RAID_2")), 0);
         }},
        {"15 16 build and finish a wonder",
         [](World& w) {
             w.PutInRow(w.Civ("COLOSSUS"), 4);
             Prepare(w, [](World& w, Transaction& t) { t.AddStartWonder(w.Civ("COLOSSUS"), 4); });
         },
         [](World& w, Transaction& t) {
             t.AddWonderBuild(w.Civ("COLOSSUS")->GetNumOfPhases());
             t.AddFinishWonder();
         }},
        {"17 discard an unfinished wonder",
         [](World& w) {
             w.PutInRow(w.Civ("COLOSSUS"), 4);
             Prepare(w, [](World& w, Transaction& t) {
                 t.AddStartWonder(w.Civ("COLOSSUS"), 4);
                 t.AddWonderBuild(1);
             });
         },
         [](World&, Transaction& t) { t.AddDestroyUnfinishedWonder(); }},
        {"4 a leader leaves play",
         [](World& w) {
             w.GiveToHand(w.Civ("NOLVENNE"));
             Prepare(w, [](World& w, Transaction& t) { t.AddPlayLeader(w.Civ("NOLVENNE"), 0); });
         },
         [](World&, Transaction& t) { t.AddRemoveLeaderFromPlay(); }},
        {"35 discard a military card", [](World& w) { GiveMilitary(w, "RAID_1"); },
         [](World& w, Transaction& t) {
             t.AddDiscardMilitaryCard(w.loader->TouchCertainMilitary(Brask::String("RAID_1")), 0, false);
         }},
        {"92 kidnapping card", nullptr,
         [](World&, Transaction& t) { t.AddSimpleAction(VURN::Atomic::ACreateKidnappingCard); }},
    };
}

TEST_P(BoardRoundTrip, ForwardThenBackwardLeavesEverythingAsItWas) {
    const Case c = Cases()[(size_t)GetParam()];
    SCOPED_TRACE(c.name);
    World w;
    if (c.setUp)
        c.setUp(w);
    w.ExpectConsistent(0);
    const std::string images = Images(w), board = Board(w), stats = w.StatsLog();
    const int phase = w.session->GetPoliticsAndActionsPhase();

    Ptr<Transaction> t(new Transaction());
    c.build(w, *t);
    w.Seat(0).PerformTransaction(t.get());
    w.ExpectConsistent(0);
    w.ExpectConsistent(1);
    const std::string imagesAfter = Images(w), boardAfter = Board(w);

    EXPECT_EQ(w.Seat(0).UndoLastTransaction(), t);
    EXPECT_EQ(Images(w), images);
    EXPECT_EQ(Board(w), board);
    EXPECT_EQ(w.StatsLog(), stats);
    EXPECT_EQ(w.session->GetPoliticsAndActionsPhase(), phase);
    w.ExpectConsistent(0);
    w.ExpectConsistent(1);

    // A redo reaches the same images and board as the first run.
    w.Seat(0).RedoTransaction();
    EXPECT_EQ(Images(w), imagesAfter);
    EXPECT_EQ(Board(w), boardAfter);
    w.ExpectConsistent(0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BoardRoundTrip, ::testing::Range(0, (int)Cases().size()));

} // namespace
