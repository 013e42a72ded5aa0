// A scripted two-player game of 200 transactions performed on the seats
// (rules images and boards together) and, step by step, by the image
// executor alone on copies of the images: after every step the images
// agree field for field, the boards agree with the images and nothing is
// reported inconsistent. The game is then undone on the seats back to its
// start, each undo again matched by the executor's backward run on the
// copies, until images, boards and the statistics are as they began.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "ImageCopies.h"
#include "ScriptedGame.h"
#include "VURNHandManager.h"
#include "VURNPlayerArea.h"
#include "VURNTokenBanks.h"

namespace {

using Brask::Ptr;
using SeatReplayTest::Choice;
using SeatReplayTest::TurnStart;
using VURN::Transaction;

constexpr int kEvents = 200;
constexpr int kMaxActionsPerTurn = 6;
constexpr uint32_t kSeed = 44;
const std::vector<std::vector<const char*>> kTactics = {{"FIGHTING_BAND", "LEGION"}, {"LEGION", "MEDIEVAL_ARMY"}};

// The cards with their blue and yellow tokens, sorted: the tableau places
// each card by its map object, so the order of its list means nothing.
std::string CardList(const std::vector<Ptr<VURN::CivilCard>>& cards) {
    std::vector<std::string> entries;
    for (const auto& card : cards)
        entries.push_back(std::string(card ? card->GetIdentifier().c_str() : "-") + "(" +
                          std::to_string(card ? card->GetBlueTokensCount() : 0) + "/" +
                          std::to_string(card ? card->GetYellowTokensCount() : 0) + ")");
    std::sort(entries.begin(), entries.end());
    std::string out;
    for (const std::string& entry : entries)
        out += entry + ",";
    return out;
}

// What the board shows: the row, the civil discard and per seat the
// hands, the tableau with the tokens on its cards and the banks.
std::string Board(SeatCivilTest::SeatCivilWorld& w) {
    std::ostringstream out;
    out << "row:";
    for (int i = 0; i < VURN::CardRow::GetSlotCount(); ++i) {
        Ptr<VURN::CivilCard> card = w.scene->GetCardRow()->GetCardBySlotIndex(i);
        out << (card ? card->GetIdentifier().c_str() : "-") << ",";
    }
    out << " civil discard:" << w.scene->GetCivilDiscard()->GetCards().size();
    for (size_t s = 0; s < w.players.size(); ++s) {
        VURN::HandManager& hand = w.Hand((int)s);
        out << "\nseat" << s << " hand:";
        for (const std::string& id : w.HandIds((int)s))
            out << id << ",";
        out << " mil:";
        for (int i = 0; i < hand.GetMilitaryCardsCount(); ++i)
            out << hand.GetMilitaryCardOnIndex(i)->GetMilitary()->GetIdentifier().c_str() << ",";
        VURN::PlayerArea& area = w.Area((int)s);
        out << " tableau:" << CardList(area.GetCivilCards()) << " wonders:" << CardList(area.GetFinishedWonders())
            << " unfinished:" << CardList({area.GetUnfinishedWonder()}) << " leader:" << CardList({area.GetLeader()});
        VURN::TokenBanks& banks = w.Banks((int)s);
        out << " banks:" << banks.GetBlueTokensCount() << "/" << banks.GetYellowTokensCount() << "/"
            << banks.GetFreeWorkersCount();
    }
    return out.str();
}

class ScriptedGame : public ::testing::Test {
protected:
    // One step of the history: a transaction of a seat (with the copy the
    // executor ran and the seats' images before it), or a turn's start.
    struct Step {
        int seat = 0;
        std::string name;
        Ptr<Transaction> performed;
        Ptr<Transaction> copy;
        std::string imagesBefore;
        std::string boardBefore;
        TurnStart turn;
    };

    void SetUp() override {
        w.session->SetCurrentAge(1);
        for (int i = 0; i < 2; ++i) {
            w.Seat(i).InitGame(i);
            for (const char* id : kTactics[(size_t)i]) {
                VURN::Military* military = w.loader->TouchCertainMilitary(Brask::String(id));
                ASSERT_NE(military, nullptr) << id;
                Ptr<VURN::MilitaryCard> card = w.loader->CreateMilitaryCard(military);
                w.Hand(i).AddMilitaryCard(card.get());
                w.Image(i).AddMilToHand(military, -1);
            }
            w.Seat(i).UpdateInfo(false, false);
        }
        generator.seed(kSeed);
        deck = SeatReplayTest::RowDeck(*w.loader, generator);
        refillRow(nullptr);
        for (int i = 0; i < 2; ++i)
            copies.images.push_back(w.session->GetPlayerImagePool()->GetPlayerImageCopy(&w.Image(i)));
    }

    std::string seatImages() { return SeatReplayTest::DescribeAll({&w.Image(0), &w.Image(1)}); }
    std::string copyImages() { return SeatReplayTest::DescribeAll({copies.images[0].get(), copies.images[1].get()}); }

    // Deals into every empty slot of the row, left to right.
    void refillRow(TurnStart* turn) {
        VURN::CardRow& row = *w.scene->GetCardRow();
        for (int slot = 0; slot < VURN::CardRow::GetSlotCount() && !deck.empty(); ++slot) {
            if (row.GetCardBySlotIndex(slot))
                continue;
            Ptr<VURN::CivilCard> card = w.Card(deck.back());
            deck.pop_back();
            row.PutCardToSlotByIndex(card, slot);
            if (turn)
                turn->dealt.push_back({slot, card});
        }
    }

    // A new turn of the seat: the row refilled, the marks of the cards it
    // took last turn cleared (on the seat's image and on the copy alike).
    void startTurn(int seat) {
        Step step;
        step.seat = seat;
        step.name = "start of turn";
        step.turn.seat = seat;
        refillRow(&step.turn);
        VURN::PlayerImage& image = w.Image(seat);
        for (size_t i = 0; i < image.civilHand.size(); ++i)
            if (image.civilHand[i]->newlyTaken) {
                step.turn.clearedMarks.push_back((int)i);
                image.civilHand[i]->newlyTaken = false;
                copies.images[(size_t)seat]->civilHand[i]->newlyTaken = false;
            }
        history.push_back(step);
    }

    void undoTurnStart(const TurnStart& turn) {
        VURN::CardRow& row = *w.scene->GetCardRow();
        for (auto it = turn.dealt.rbegin(); it != turn.dealt.rend(); ++it) {
            row.RemoveCardFromSlot(it->second);
            deck.push_back(it->second->GetCivil());
        }
        for (int i : turn.clearedMarks) {
            w.Image(turn.seat).civilHand[(size_t)i]->newlyTaken = true;
            copies.images[(size_t)turn.seat]->civilHand[(size_t)i]->newlyTaken = true;
        }
    }

    // The seat and its board consistent, nothing reported; false after a failure.
    bool expectSound(const std::string& where) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(w.Image(i).CheckState(*w.Seat(i).GetSeatBoard())) << where << ": seat " << i;
            EXPECT_EQ(w.HandIds(i), w.ImageHandIds(i)) << where << ": seat " << i;
        }
        EXPECT_EQ(w.Reports(), 0) << where << ": " << w.session->GetConsistencyMessageText().c_str();
        return !::testing::Test::HasFailure();
    }

    bool expectEqualImages(const std::string& where) {
        const std::string difference = SeatReplayTest::FirstDifference(seatImages(), copyImages());
        EXPECT_EQ(difference, "") << where;
        return difference.empty();
    }

    // Builds the transaction on the seat's image, performs it on the seat
    // and its copy on the executor alone; false after a failure.
    bool perform(int seat, const std::string& name, const std::function<void(VURN::PlayerImage&, Transaction&)>& build) {
        Step step;
        step.seat = seat;
        step.name = std::to_string(events) + " seat" + std::to_string(seat) + " " + name;
        step.imagesBefore = seatImages();
        step.boardBefore = Board(w);
        step.performed = new Transaction();
        build(w.Image(seat), *step.performed);
        EXPECT_FALSE(step.performed->irreversible) << step.name;
        step.copy = SeatReplayTest::CopyAsBuilt(*step.performed);
        w.Seat(seat).PerformTransaction(step.performed.get());
        copies.Run(*step.copy, seat, true);
        for (const auto& atomic : step.performed->atomics)
            performedTypes.insert((int)atomic->type);
        history.push_back(step);
        ++events;
        return expectEqualImages(step.name) && expectSound(step.name);
    }

    // Plays the game until it holds kEvents transactions.
    void play() {
        for (int turn = 0; events < kEvents; ++turn) {
            const int seat = turn % 2;
            if (turn > 0)
                startTurn(seat);
            if (!w.Image(seat).militaryHand.empty() &&
                !perform(seat, "pass politics", [](VURN::PlayerImage& p, Transaction& t) {
                    p.PassPoliticPhaseTransactionPI(&t, true);
                }))
                return;
            for (int action = 0; action < kMaxActionsPerTurn && events < kEvents; ++action) {
                std::vector<Choice> choices = SeatReplayTest::LegalChoices(w.Image(seat), *w.scene->GetCardRow());
                if (choices.empty())
                    break;
                const Choice& choice = choices[generator() % choices.size()];
                chosen.push_back(choice.name);
                if (!perform(seat, choice.name, choice.build))
                    return;
            }
            if (events < kEvents && !perform(seat, "production", SeatReplayTest::BuildProduction))
                return;
            if (events < kEvents && !perform(seat, "consumption and actions", SeatReplayTest::BuildRefresh))
                return;
        }
    }

    // Undoes the whole history, newest first, on the seats and the copies.
    void undoAll() {
        while (!history.empty()) {
            Step step = history.back();
            history.pop_back();
            if (!step.performed) {
                undoTurnStart(step.turn);
                continue;
            }
            const std::string where = "undo of " + step.name;
            EXPECT_EQ(w.Seat(step.seat).UndoLastTransaction().get(), step.performed.get()) << where;
            copies.Run(*step.copy, step.seat, false);
            if (!expectEqualImages(where) || !expectSound(where))
                return;
            const std::string back = SeatReplayTest::FirstDifference(step.imagesBefore, seatImages());
            EXPECT_EQ(back, "") << where << " leaves the images other than before it";
            EXPECT_EQ(Board(w), step.boardBefore) << where;
            if (HasFailure())
                return;
        }
    }

    SeatCivilTest::SeatCivilWorld w;
    SeatReplayTest::CopyWorld copies;
    std::mt19937 generator;
    std::vector<VURN::Civil*> deck;
    std::vector<Step> history;
    std::vector<std::string> chosen;
    std::set<int> performedTypes;
    int events = 0;
};

TEST_F(ScriptedGame, SeatsAndTheExecutorOnCopiesAgreeForwardsAndBackwards) {
    ASSERT_EQ(SeatReplayTest::FirstDifference(seatImages(), copyImages()), "") << "the copies as taken";
    ASSERT_TRUE(expectSound("the start"));
    const std::string imagesAtStart = seatImages();
    const std::string boardAtStart = Board(w);
    const std::string statsAtStart = w.StatsLog();

    play();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(events, kEvents);
    // The script reached the main kinds of action.
    auto took = [&](const char* prefix) {
        return std::count_if(chosen.begin(), chosen.end(),
                             [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
    };
    EXPECT_GE(took("take "), 10);
    EXPECT_GE(took("build "), 5);
    EXPECT_GE(took("play "), 5);
    EXPECT_GE(took("raise population"), 1);
    EXPECT_GE(took("upgrade "), 1);
    EXPECT_GE(took("play tactic "), 1);
    // Cards, tokens, actions, leaders, wonders, tactics, records: a broad mix of change types.
    EXPECT_GE(performedTypes.size(), 30u);

    undoAll();
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(w.Seat(0).CanUndo());
    EXPECT_FALSE(w.Seat(1).CanUndo());
    EXPECT_EQ(SeatReplayTest::FirstDifference(imagesAtStart, seatImages()), "");
    EXPECT_EQ(Board(w), boardAtStart);
    EXPECT_EQ(w.StatsLog(), statsAtStart);
}

// A difference is reported by the field it lies in, so that a failing
// step points at the rule or board operation to look at.
TEST_F(ScriptedGame, TheComparisonNamesTheFirstDifferingField) {
    copies.images[1]->culturePoints += 3;
    const std::string difference = SeatReplayTest::FirstDifference(seatImages(), copyImages());
    EXPECT_NE(difference.find("seat1 section 'points' word 1"), std::string::npos) << difference;
    // The banks come before the ratings.
    copies.images[1]->blueBank -= 1;
    EXPECT_NE(SeatReplayTest::FirstDifference(seatImages(), copyImages()).find("section 'banks' word 0"),
              std::string::npos);
}

} // namespace
