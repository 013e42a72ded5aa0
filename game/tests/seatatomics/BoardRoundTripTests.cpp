// Every kind of atomic change carried out on a seat with its board and
// then undone: the rules images, the card row, the hands, the piles, the
// tableau and every token count come back as they were, the board agrees
// with the image throughout and nothing is reported as inconsistent.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "VURNUnresolvedAction.h"

using Brask::Ptr;
using VURN::Transaction;

namespace VURNTest {
// Writes an image out as text. Images below relies on its points field holding three numbers, the
// last being the count of recounts.
std::string Describe(const VURN::PlayerImage& image);
}

namespace {

using World = SeatCivilTest::SeatCivilWorld;

// Writes each card as its identifier with blue and yellow tokens, so a card with 2 blue and 1
// yellow ends in "(2/1),". A null card becomes "-(0/0),", which lets a single slot such as the
// leader's be passed as a list of one even when it is empty.
std::string ids(const std::vector<Ptr<VURN::CivilCard>>& cards) {
    std::string out;
    for (const auto& card : cards)
        out += std::string(card ? card->GetIdentifier().c_str() : "-") + "(" +
               std::to_string(card ? card->GetBlueTokensCount() : 0) + "/" +
               std::to_string(card ? card->GetYellowTokensCount() : 0) + "),";
    return out;
}

// Gives "-" for no card, and a trailing "+" for an improved one, so that improving a tactic
// changes the text though the identifier stays the same.
std::string mil(const VURN::MilitaryCard* card) {
    if (!card || !card->GetMilitary())
        return "-";
    return std::string(card->GetMilitary()->GetIdentifier().c_str()) + (card->IsImproved() ? "+" : "");
}

// What the board shows of the game: row, piles, and per seat hands, tableau and banks.
std::string Board(World& w) {
    std::ostringstream out;
    out << "row:";
    // Empty slots are written as "-", so a card that comes back to the wrong slot changes the text
    // even if the row holds the same cards.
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
        // Hands are listed by place, unsorted. A card that an undo returns to another place in the
        // hand therefore counts as a difference, since transactions name cards by that place.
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
        VURN::Player& seat = w.Seat((int)s);
        // The tactic in use and the number of the seat's exclusive tactics are written separately,
        // because playing a tactic and adopting it are two changes that can happen one without the
        // other.
        out << "\n  tactic:" << mil(seat.GetTactic().get()) << " exclusive:" << w.session->GetExclusiveTacticsCount(&seat)
            << " pact:" << mil(area.GetPact().get()) << " pact places:" << area.GetPactsMapObjects().size()
            << " destroyed colonies:" << area.GetDestroyedColonies().size()
            << " war card:" << mil(seat.GetDeclaredWarCard()) << " reminders:" << seat.GetRemindersCount()
            << " manhattan:" << seat.GetManhattanCounter() << " colony counters:" << seat.GetColonyResources() << "/"
            << seat.GetColonyCulture() << " known events:" << seat.GetKalvirandusList().size();
        // The log exists only after CreateZorrickLog, so it is asked for its entries just when the
        // seat has one.
        if (seat.HasZorrickLog())
            out << " reveal log:" << seat.GetZorrickLog()->GetEntriesCount() << " round "
                << seat.GetZorrickLastMarkedRound();
        for (int age = 0; age < 4; ++age) {
            std::vector<std::string> unseen;
            for (VURN::Military* military : seat.GetUnseenMilitaries(age))
                unseen.push_back(military->GetIdentifier().c_str());
            // Which cards a seat has not seen counts, not the order they were listed in.
            std::sort(unseen.begin(), unseen.end());
            out << " unseen " << age << ":";
            for (const std::string& id : unseen)
                out << id << ",";
        }
    }
    out << "\ncommon tactics:";
    for (const auto& tactic : w.session->GetCommonTactics())
        out << mil(tactic.get()) << ",";
    out << " removed:" << w.session->GetRemovedCards().size()
        << " olympic games:" << w.scene->IsOlympicGamesIconShown();
    return out.str();
}

// The images without the count of rating recounts, which every refresh of the shown values raises.
std::string Images(World& w) {
    // Group 1 keeps the first two numbers and the third is dropped with the space before it:
    // "points:12 3 7" becomes "points:12 3". If the wording of that field changes, the pattern no
    // longer matches and the recounts show up as differences.
    static const std::regex recounts("(points:-?[0-9]+ -?[0-9]+) [0-9]+");
    std::string out;
    for (size_t s = 0; s < w.players.size(); ++s)
        out += std::regex_replace(VURNTest::Describe(w.Image((int)s)), recounts, "$1") + "\n";
    return out;
}

// One kind of change to run there and back. setUp brings the world to the starting state before
// the snapshots are taken and may be null when a fresh world will do; build fills the transaction
// under test and must not change the world itself, since its effect would not be undone.
struct Case {
    const char* name;
    std::function<void(World&)> setUp;
    std::function<void(World&, Transaction&)> build;
};

// The parameter is a place in Cases(), not the case itself; the test builds the list again and
// picks its entry.
class BoardRoundTrip : public ::testing::TestWithParam<int> {};

// Sets the board and the image up through a transaction of their own, kept out of the history.
void Prepare(World& w, const std::function<void(World&, Transaction&)>& build, int seat = 0) {
    Ptr<Transaction> t(new Transaction());
    build(w, *t);
    w.Seat(seat).PerformTransaction(t.get());
    // Without this the set-up would stay in the seat's history beside the transaction under test.
    w.Seat(seat).ClearTransactionsForUndoRedo();
}

// A null result is recorded as a failure with the identifier but does not stop the test, so a
// mistyped identifier is named in the output ahead of whatever fails because of it.
VURN::Military* MilitaryOf(World& w, const char* id) {
    VURN::Military* military = w.loader->TouchCertainMilitary(Brask::String(id));
    EXPECT_NE(military, nullptr) << id;
    return military;
}

// Adds the card to the board's hand and to the image's hand, which have to match for
// ExpectConsistent. Cards given one after another take places 0, 1 and so on, and the cases pass
// those places to their transactions. The card is returned for callers that go on working with the
// object.
Ptr<VURN::MilitaryCard> GiveMilitary(World& w, const char* id, int seat = 0) {
    VURN::Military* military = MilitaryOf(w, id);
    Ptr<VURN::MilitaryCard> card = w.loader->CreateMilitaryCard(military);
    w.Hand(seat).AddMilitaryCard(card.get());
    w.Image(seat).AddMilToHand(military, -1);
    return card;
}

// A finished wonder of seat 0, built from the card row.
void FinishWonder(World& w, const char* id) {
    // The slot here and the one given to AddStartWonder must be the same, as the wonder is taken
    // from that slot.
    w.PutInRow(w.Civ(id), 4);
    Prepare(w, [id](World& w, Transaction& t) {
        t.AddStartWonder(w.Civ(id), 4);
        // Builds all the stages in one change, so the finish that follows finds the wonder
        // complete whatever its number of stages.
        t.AddWonderBuild(w.Civ(id)->GetNumOfPhases());
        t.AddFinishWonder();
    });
}

// A tactic of seat 0's own, played from its hand and in use.
void PlayTactic(World& w, const char* id) {
    // The tactic is played from place 0 below, so seat 0 must hold no military cards when this is
    // called.
    GiveMilitary(w, id);
    Prepare(w, [id](World& w, Transaction& t) {
        t.AddPlayTactic(MilitaryOf(w, id), 0);
        // The first flag tells the seat's own card from the common one: true here, false where a
        // case adopts from the common pool. The card has to be played before it can be adopted as
        // one's own.
        t.AddAdoptTactic(MilitaryOf(w, id), true, false);
    });
}

// A leader of the seat put into play from its hand.
void PlayLeaderInSeat(World& w, const char* id, int seat = 0) {
    // The leader is played from place 0, so the seat's civil hand must be empty at this point.
    w.GiveToHand(w.Civ(id), seat);
    Prepare(w, [id](World& w, Transaction& t) { t.AddPlayLeader(w.Civ(id), 0); }, seat);
}

// Seat 0 declares the war "WAR_OVER_CULTURE" on seat 1, both seats waiting to resolve it.
void DeclareWar(World& w) {
    GiveMilitary(w, "WAR_OVER_CULTURE");
    Prepare(w, [](World& w, Transaction& t) {
        // Looked up once and used for both changes, so the card played and the war waiting to be
        // resolved are the same one.
        VURN::Military* war = MilitaryOf(w, "WAR_OVER_CULTURE");
        t.AddPlayWar(war, 0);
        t.AddCreateUnresolvedAction(war, VURN::UnresolvedAction::War, (int)w.Seat(1).GetID(), true);
    });
}

// A decision of seat 0 on the card "RAID_1", waiting in its queue.
void QueueDecision(World& w) {
    Prepare(w, [](World& w, Transaction& t) {
        // No card is dealt for this: the decision refers to "RAID_1" without the seat holding it.
        // The -1 stands where a war gives the other seat's ID.
        t.AddCreateUnresolvedAction(MilitaryOf(w, "RAID_1"), VURN::UnresolvedAction::MilitaryCardDecision, -1, false);
    });
}

// The list is built anew on each call and touches no world, since every lambda gets its World when
// it runs. Tests are numbered by place in this list, so an entry put in the middle shifts the
// numbers of those after it; adding at the end does not.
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
             // One total goes up and the other down, so the undo is tried in both directions.
             t.AddChangeCivilActionsTotal(1);
             t.AddChangeMilitaryActionsTotal(-1);
         }},
        {"34 discard from the hand", [](World& w) { w.GiveToHand(w.Civ("COLOSSUS")); },
         [](World& w, Transaction& t) { t.AddDiscardCivilCard(w.Civ("COLOSSUS"), 0); }},
        {"1 and 34 in one action, indices as built",
         [](World& w) {
             // The order of giving fixes the places: ENGINEERING_GENIUS 0, NOLVENNE 1, COLOSSUS 2.
             w.GiveToHand(w.Civ("ENGINEERING_GENIUS"));
             w.GiveToHand(w.Civ("NOLVENNE"));
             w.GiveToHand(w.Civ("COLOSSUS"));
         },
         [](World& w, Transaction& t) {
             t.AddPlayActionCard(w.Civ("ENGINEERING_GENIUS"), 0);
             // COLOSSUS is named by place 2 although playing the card at 0 has by then moved it to
             // 1. Places in a transaction count in the hand as it stood when the transaction was
             // built, not as earlier changes leave it.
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
             // Seat 0 performs and undoes the transaction, but the culture between these two calls
             // goes to seat 1. Images covers every seat, so culture left behind on the other one
             // is noticed.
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
             // A change of 0 tokens is run as well; it too must pass forward and back without
             // leaving a trace.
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
             // Starting the wonder belongs to the set-up, so the undo must stop at the started
             // wonder and not put it back in the row.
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
                 // One stage is built first, so the undo has to bring back a wonder already under
                 // way and not a bare one.
                 t.AddWonderBuild(1);
             });
         },
         [](World&, Transaction& t) { t.AddDestroyUnfinishedWonder(); }},
        {"4 a leader leaves play",
         [](World& w) {
             w.GiveToHand(w.Civ("NOLVENNE"));
             // Played in the set-up so that a leader is there to remove; the undo must put this
             // one back in play, not in the hand.
             Prepare(w, [](World& w, Transaction& t) { t.AddPlayLeader(w.Civ("NOLVENNE"), 0); });
         },
         [](World&, Transaction& t) { t.AddRemoveLeaderFromPlay(); }},
        {"35 discard a military card", [](World& w) { GiveMilitary(w, "RAID_1"); },
         [](World& w, Transaction& t) {
             t.AddDiscardMilitaryCard(w.loader->TouchCertainMilitary(Brask::String("RAID_1")), 0, false);
         }},
        {"92 kidnapping card", nullptr,
         [](World&, Transaction& t) { t.AddSimpleAction(VURN::Atomic::ACreateKidnappingCard); }},
        {"93 the kidnapping card leaves at the action phase",
         [](World& w) {
             // The card has to exist before its removal can be tried, and it is made outside the
             // history so that the undo brings back the card and goes no further.
             Prepare(w, [](World&, Transaction& t) { t.AddSimpleAction(VURN::Atomic::ACreateKidnappingCard); });
         },
         [](World&, Transaction& t) { t.AddSimpleAction(VURN::Atomic::ARemoveKidnappingCard); }},
        {"6 a technology leaves play",
         [](World& w) {
             w.GiveToHand(w.Civ("IRON"));
             Prepare(w, [](World& w, Transaction& t) { t.AddPlayTech(w.Civ("IRON")); });
         },
         [](World& w, Transaction& t) { t.AddRemoveTechFromPlay(w.Civ("IRON")); }},
        {"7 steal a technology",
         [](World& w) {
             w.GiveToHand(w.Civ("IRON"), 1);
             // Seat 1 plays the technology itself, so the set-up runs on that seat and clears that
             // seat's history. The theft is then carried out and undone by seat 0 and must return
             // the card to seat 1's tableau.
             Prepare(w, [](World& w, Transaction& t) { t.AddPlayTech(w.Civ("IRON")); }, 1);
         },
         [](World& w, Transaction& t) { t.AddStealTech(w.Civ("IRON"), &w.Seat(1)); }},
        {"8 play a tactic", [](World& w) { GiveMilitary(w, "RAID_1"), GiveMilitary(w, "LEGION"); },
         [](World& w, Transaction& t) { t.AddPlayTactic(MilitaryOf(w, "LEGION"), 1); }},
        {"9 a shared tactic joins the common pool", [](World& w) { GiveMilitary(w, "LEGION"); },
         [](World& w, Transaction& t) { t.AddPlaySharedTactic(MilitaryOf(w, "LEGION"), 0); }},
        {"9 a shared tactic turned away by the common pool",
         [](World& w) {
             // The pool already holds a LEGION when seat 0 plays a second one as shared. The undo
             // must bring the played card back to place 1 of the hand and leave the earlier card
             // in the pool.
             w.session->PutTacticCardToCommonPool(w.loader->CreateMilitaryCard(MilitaryOf(w, "LEGION")));
             GiveMilitary(w, "RAID_1"), GiveMilitary(w, "LEGION");
         },
         [](World& w, Transaction& t) { t.AddPlaySharedTactic(MilitaryOf(w, "LEGION"), 1); }},
        {"53 adopt a common tactic",
         [](World& w) { w.session->PutTacticCardToCommonPool(w.loader->CreateMilitaryCard(MilitaryOf(w, "LEGION"))); },
         [](World& w, Transaction& t) { t.AddAdoptTactic(MilitaryOf(w, "LEGION"), false, false); }},
        {"53 adopt a common tactic over one's own",
         [](World& w) {
             // Seat 0 starts with its own FIGHTING_BAND in use while LEGION waits in the pool, so
             // the undo has to restore a tactic of another kind from another source, not just
             // clear the current one.
             w.session->PutTacticCardToCommonPool(w.loader->CreateMilitaryCard(MilitaryOf(w, "LEGION")));
             PlayTactic(w, "FIGHTING_BAND");
         },
         [](World& w, Transaction& t) { t.AddAdoptTactic(MilitaryOf(w, "LEGION"), false, false); }},
        {"58 improve the current tactic",
         [](World& w) { PlayTactic(w, "LEGION"); },
         [](World&, Transaction& t) { t.AddSimpleAction(VURN::Atomic::AImproveTactic); }},
        {"8 53 play a tactic of one's own and use it", [](World& w) { GiveMilitary(w, "LEGION"); },
         [](World& w, Transaction& t) {
             // The order matters: the card leaves the hand first and is then taken into use as the
             // seat's own.
             t.AddPlayTactic(MilitaryOf(w, "LEGION"), 0);
             t.AddAdoptTactic(MilitaryOf(w, "LEGION"), true, false);
         }},
        {"36 declare a war", [](World& w) { GiveMilitary(w, "RAID_1"), GiveMilitary(w, "WAR_OVER_CULTURE"); },
         [](World& w, Transaction& t) { t.AddPlayWar(MilitaryOf(w, "WAR_OVER_CULTURE"), 1); }},
        {"37 play a political card", [](World& w) { GiveMilitary(w, "RAID_1"); },
         [](World& w, Transaction& t) { t.AddSetPlayedPolitic(MilitaryOf(w, "RAID_1"), 0); }},
        {"59 play a colony", [](World& w) { GiveMilitary(w, "RAID_1"), GiveMilitary(w, "FERTILE_TERRITORY_1"); },
         [](World& w, Transaction& t) { t.AddPlayColonyFromHand(MilitaryOf(w, "FERTILE_TERRITORY_1"), 1); }},
        {"60 lose a colony",
         [](World& w) {
             GiveMilitary(w, "FERTILE_TERRITORY_1");
             // Played from hand place 0, it becomes the seat's first colony, which is the 0 that
             // AddDestroyColony names below.
             Prepare(w, [](World& w, Transaction& t) { t.AddPlayColonyFromHand(MilitaryOf(w, "FERTILE_TERRITORY_1"), 0); });
         },
         [](World&, Transaction& t) { t.AddDestroyColony(0); }},
        {"61 annex a colony",
         [](World& w) {
             // The colony belongs to seat 1, so it is dealt to and played by that seat; the
             // annexing by seat 0 and its undo then have to change both tableaus.
             GiveMilitary(w, "FERTILE_TERRITORY_1", 1);
             Prepare(
                 w, [](World& w, Transaction& t) { t.AddPlayColonyFromHand(MilitaryOf(w, "FERTILE_TERRITORY_1"), 0); }, 1);
         },
         [](World& w, Transaction& t) { t.AddAnnexColony(0, &w.Seat(1)); }},
        {"62 ravage a wonder", [](World& w) { FinishWonder(w, "PYRAMIDS"); },
         [](World& w, Transaction& t) { t.AddRavageWonder(w.Civ("PYRAMIDS")); }},
        {"91 start a wonder from the hand",
         [](World& w) {
             // IRON goes in first so that COLOSSUS lies at place 1. The transaction gives no
             // place, yet the undo must return the wonder behind IRON, because Board lists the
             // hand in order.
             w.GiveToHand(w.Civ("IRON"));
             w.GiveToHand(w.Civ("COLOSSUS"));
         },
         [](World& w, Transaction& t) { t.AddPlayWonderFromHand(w.Civ("COLOSSUS")); }},
        {"83 the science-prize leader leaves", [](World& w) { PlayLeaderInSeat(w, "VORNESK"); },
         [](World&, Transaction& t) { t.AddVorneskLeaves(); }},
        {"85 olympic games", [](World& w) { PlayLeaderInSeat(w, "VITRAMOND"); },
         [](World&, Transaction& t) { t.AddUsedVitramond(); }},
        {"64 a war waits at both seats", [](World& w) { GiveMilitary(w, "WAR_OVER_CULTURE"); },
         [](World& w, Transaction& t) {
             VURN::Military* war = MilitaryOf(w, "WAR_OVER_CULTURE");
             t.AddPlayWar(war, 0);
             // One change puts the war in the queues of both seats, so the undo on seat 0 has to
             // clear seat 1's as well; ExpectConsistent is run on both.
             t.AddCreateUnresolvedAction(war, VURN::UnresolvedAction::War, (int)w.Seat(1).GetID(), true);
         }},
        {"66 67 spoils and shortage decisions", nullptr,
         [](World& w, Transaction& t) {
             t.AddCreateAggressionLootUnresolvedAction(MilitaryOf(w, "RAID_1"), (int)w.Seat(1).GetID(), 3);
             t.AddCreateShortageUnresolvedAction(MilitaryOf(w, "RATS"), 2, 1);
         }},
        {"68 resolve a decision", QueueDecision,
         [](World&, Transaction& t) { t.AddSimpleAction(VURN::Atomic::AResolveUnresolvedAction); }},
        {"70 a decision's next step", QueueDecision,
         [](World&, Transaction& t) { t.AddSimpleAction(VURN::Atomic::ANextStepUnresolvedAction); }},
        {"69 71 strengths in a war, then its resolution", DeclareWar,
         [](World&, Transaction& t) {
             // The strength is changed while the war still waits; after the resolution there would
             // be no war left to change.
             t.AddChangePowerInWar(3);
             t.AddSimpleAction(VURN::Atomic::AResolveWar);
         }},
        {"72 a card shown to the opponents",
         [](World& w) {
             // Both seats' unseen lists for age 1 are filled from this deck. Without them there
             // would be nothing to strike off, which is the situation the next case covers. RATS
             // is the card that has to stay unseen when RAID_1 is shown.
             Ptr<VURN::Deck> deck(new VURN::Deck());
             deck->AddCardToDeck(w.loader->CreateMilitaryCard(MilitaryOf(w, "RAID_1")).get(), false);
             deck->AddCardToDeck(w.loader->CreateMilitaryCard(MilitaryOf(w, "RATS")).get(), false);
             for (int seat = 0; seat < 2; ++seat)
                 w.Seat(seat).InitUnseenMilitaries(1, deck.get());
         },
         [](World& w, Transaction& t) { t.AddRevealMilitaryToOpponents(MilitaryOf(w, "RAID_1")); }},
        {"72 a card shown to opponents who had seen it already", nullptr,
         [](World& w, Transaction& t) { t.AddRevealMilitaryToOpponents(MilitaryOf(w, "RAID_1")); }},
        {"73 75 76 achievement counts", nullptr,
         [](World&, Transaction& t) {
             t.AddAchievement("ach_a", "", 2);
             t.AddAchievement("ach_b", "one", 1);
             // These two counters are printed by Board as "manhattan:4" and "colony counters:5/6",
             // so the undo is seen there to bring back the earlier values.
             t.AddAchManhattan(4);
             t.AddAchColonies(5, 6);
         }},
        {"82 cancel one's pact",
         [](World& w) {
             Ptr<VURN::MilitaryCard> pact = GiveMilitary(w, "OPEN_BORDERS_AGREEMENT");
             // A pact in force is no longer in the hand, so the card is taken out of the board's
             // hand and the image's hand alike. The local pointer keeps it alive until AddMyPact
             // receives it.
             w.Hand(0).RemoveCardFromHand(pact.get());
             w.Image(0).RemoveMilFromHand(0);
             // The pact is set directly and not through a transaction, so there is no history to
             // clear here.
             w.Seat(0).AddMyPact(pact, &w.Seat(0), &w.Seat(1));
         },
         [](World& w, Transaction& t) { t.AddCancelPact(MilitaryOf(w, "OPEN_BORDERS_AGREEMENT"), &w.Seat(1), true); }},
        {"88 kidnapped card set and cleared", nullptr,
         [](World& w, Transaction& t) {
             t.AddSetKidnappedCivil(w.Civ("IRON"));
             // Set and cleared in the same transaction, the forward run ends where it began. The
             // undo still has to pass through the set card and finish with none.
             t.AddSetKidnappedCivil(nullptr);
         }},
        {"90 reveal log lines", [](World& w) { w.Seat(0).CreateZorrickLog(); },
         [](World&, Transaction& t) {
             t.LogZorrickMsg("Hand of P1:");
             t.LogZorrickMsgIndented("Raid");
         }},
        {"11-13 18-21 41-52 55 57 84 marks and counters of the image", [](World& w) { PlayLeaderInSeat(w, "VITRAMOND"); },
         [](World& w, Transaction& t) {
             // All of these run in one transaction, so a mark that is not taken back fails the
             // case without telling which change left it; running the calls one at a time finds
             // it.
             t.AddSimpleAction(VURN::Atomic::AReserved11);
             t.AddSimpleAction(VURN::Atomic::AReserved12);
             t.AddSimpleAction(VURN::Atomic::AReserved13);
             t.AddChangeMilitaryResources(2);
             t.AddChangeMilitaryScience(1);
             t.AddChangeUrbanResources(3);
             t.AddChangeExtraMilitary(1);
             t.AddMolvedariBuildUnit(w.Civ("WARRIORS"));
             t.AddSimpleAction(VURN::Atomic::AUsedOceanLinerPopulation);
             t.AddUsedQuarvin();
             t.AddUsedTulmer();
             t.AddAppliedPandro();
             t.AddAppliedMiranthe();
             t.AddUsedUskavel();
             t.AddUsedNolvenne();
             t.AddSetLeaderDiscarded();
             t.AddSetZorrickPlayer(&w.Seat(1));
             t.AddPandroizeWonder(w.Civ("COLOSSUS"));
             t.AddSimpleAction(VURN::Atomic::AReserved84);
         }},
        {"51 a token off the finished LOUVRE", [](World& w) { FinishWonder(w, "LOUVRE"); },
         [](World&, Transaction& t) { t.AddSimpleAction(VURN::Atomic::AUsedLouvreTokens); }},
    };
}

TEST_P(BoardRoundTrip, ForwardThenBackwardLeavesEverythingAsItWas) {
    // The entry is copied because Cases() returns a temporary list, which is gone at the end of
    // this statement; a pointer into it would dangle.
    const Case c = Cases()[(size_t)GetParam()];
    SCOPED_TRACE(c.name);
    World w;
    // Calling an empty std::function throws, and many cases have no set-up.
    if (c.setUp)
        c.setUp(w);
    // Checked before anything is recorded, so a set-up that fills the board but not the image
    // fails here and is not blamed on the transaction.
    w.ExpectConsistent(0);
    // Taken after the set-up, as the undo must lead back to the prepared state and not to a fresh
    // world. Statistics and phase are kept apart because Board prints neither.
    const std::string images = Images(w), board = Board(w), stats = w.StatsLog();
    const int phase = w.session->GetPoliticsAndActionsPhase();

    Ptr<Transaction> t(new Transaction());
    // Built only now, against the prepared world and before anything is performed, so hand places
    // and row slots refer to this state.
    c.build(w, *t);
    w.Seat(0).PerformTransaction(t.get());
    w.ExpectConsistent(0);
    // Seat 1 is checked too, since thefts, wars, pacts and shared tactics reach beyond the seat
    // that performs them.
    w.ExpectConsistent(1);
    // Kept for the redo at the end, which has to arrive at this same state.
    const std::string imagesAfter = Images(w), boardAfter = Board(w);

    // Compares the object itself: the undo must hand back the transaction just performed, which
    // also shows that it was recorded in the history.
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

// The range leaves out its end, so with n cases the parameters run from 0 to n - 1 and a new entry
// is picked up without a change here. Cases() is called for its size while the tests are being
// registered, before any World exists, so its entries must leave all work to their lambdas.
INSTANTIATE_TEST_SUITE_P(EveryKind, BoardRoundTrip, ::testing::Range(0, (int)Cases().size()));

} // namespace
