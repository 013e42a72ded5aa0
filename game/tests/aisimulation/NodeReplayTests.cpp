// A scripted two-player game performed on the seats and, transaction by
// transaction, on a search node built from the seats' images just before:
// after every transaction the node's images and card row are the seats',
// but for the records the search leaves alone (the produced totals, the
// marks of applied abilities, the spy target and a created shortage), which
// keep the values they had before.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ImageCopies.h"
#include "ScriptedGame.h"
#include "VURNAI.h"
#include "VURNAIPreparedEvents.h"
#include "VURNAITreeNode.h"

namespace {

using Brask::Ptr;
using VURN::Transaction;

constexpr int kTransactions = 200;
constexpr int kMaxActionsPerTurn = 6;
constexpr uint32_t kSeed = 49;

class NodeReplay : public ::testing::Test {
protected:
    void SetUp() override {
        w.session->SetCurrentAge(1);
        for (int i = 0; i < 2; ++i) {
            w.Seat(i).InitGame(i);
            for (const char* id : {"FIGHTING_BAND", "LEGION"}) {
                VURN::Military* military = w.loader->TouchCertainMilitary(Brask::String(id));
                ASSERT_NE(military, nullptr) << id;
                Ptr<VURN::MilitaryCard> card = w.loader->CreateMilitaryCard(military);
                w.Hand(i).AddMilitaryCard(card.get());
                w.Image(i).AddMilToHand(military, -1);
            }
            w.Seat(i).CreateAI(0);
            w.Seat(i).UpdateInfo(false, false);
        }
        generator.seed(kSeed);
        deck = SeatReplayTest::RowDeck(*w.loader, generator);
        refillRow();
    }

    void TearDown() override {
        for (int i = 0; i < 2; ++i)
            w.Seat(i).RemoveAI();
    }

    void refillRow() {
        VURN::CardRow& row = *w.scene->GetCardRow();
        for (int slot = 0; slot < VURN::CardRow::GetSlotCount() && !deck.empty(); ++slot) {
            if (row.GetCardBySlotIndex(slot))
                continue;
            row.PutCardToSlotByIndex(w.Card(deck.back()), slot);
            deck.pop_back();
        }
    }

    // The values the search does not carry.
    struct Unsearched {
        int32_t producedResources = 0;
        int32_t producedScience = 0;
        bool pandroApplicable = false;
        decltype(VURN::PlayerImage::zorrickPlayer) zorrickPlayer;
        bool shortageCreated = false;

        static Unsearched Of(const VURN::PlayerImage& image) {
            return {image.totalProducedResources, image.totalProducedScience, image.pandroApplicable,
                    image.zorrickPlayer, image.shortageCreated};
        }
        void Into(VURN::PlayerImage& image) const {
            image.totalProducedResources = producedResources;
            image.totalProducedScience = producedScience;
            image.pandroApplicable = pandroApplicable;
            image.zorrickPlayer = zorrickPlayer;
            image.shortageCreated = shortageCreated;
        }
    };

    static std::string Row(const VURN::CardRowImage& row) {
        std::string text;
        for (int slot = 0; slot < row.GetSlotCount(); ++slot)
            text += std::string(row.GetCivil(slot) ? row.GetCivil(slot)->GetIdentifier().c_str() : "-") + ",";
        return text;
    }

    // The transaction on the seat, and as it was built on a node of the
    // seat's opponent made from the seats' images just before.
    bool perform(int seat, const std::string& name, const std::function<void(VURN::PlayerImage&, Transaction&)>& build) {
        Ptr<VURN::CardRowImage> liveRow = w.scene->GetCardRow()->GetCardRowImage();
        Ptr<VURN::AI::TreeNode> node(
            new VURN::AI::TreeNode(w.Seat(seat).GetAI(), liveRow, new VURN::AI::PreparedEvents()));
        // A pool copy starts the values a copy does not take over afresh; the
        // node starts where the seats stand, so those values are compared too.
        for (int i = 0; i < 2; ++i)
            static_cast<VURN::PlayerImageOwnValues&>(*node->GetImageAt(i)) = w.Image(i);
        // What the search leaves alone, as it stood before the transaction.
        std::vector<Unsearched> unrecorded;
        for (int i = 0; i < 2; ++i)
            unrecorded.push_back(Unsearched::Of(w.Image(i)));
        Ptr<Transaction> performed(new Transaction());
        build(w.Image(seat), *performed);
        Ptr<Transaction> copy = SeatReplayTest::CopyAsBuilt(*performed);
        w.Seat(seat).PerformTransaction(performed.get());
        node->PerformTransaction(copy, false);
        // The recount a simulated move ends with.
        node->GetActingImage()->RecountStats(false, false);
        for (const auto& atomic : copy->atomics)
            types.insert((int)atomic->type);
        ++transactions;
        const std::string where = std::to_string(transactions) + " seat" + std::to_string(seat) + " " + name;
        std::vector<Ptr<VURN::PlayerImage>> expected;
        for (int i = 0; i < 2; ++i) {
            expected.emplace_back(new VURN::PlayerImage(w.Image(i)));
            static_cast<VURN::PlayerImageOwnValues&>(*expected.back()) = w.Image(i);
            unrecorded[(size_t)i].Into(*expected.back());
        }
        const std::string difference = SeatReplayTest::FirstDifference(
            SeatReplayTest::DescribeAll({expected[0].get(), expected[1].get()}),
            SeatReplayTest::DescribeAll({node->GetImageAt(0), node->GetImageAt(1)}));
        EXPECT_EQ(difference, "") << where;
        EXPECT_EQ(Row(*node->GetCardRow()), Row(*w.scene->GetCardRow()->GetCardRowImage())) << where;
        EXPECT_EQ(w.Reports(), 0) << where;
        return difference.empty() && !HasFailure();
    }

    void play() {
        for (int turn = 0; transactions < kTransactions; ++turn) {
            const int seat = turn % 2;
            if (turn > 0) {
                refillRow();
                for (const Brask::Ptr<VURN::CivInHand>& entry : w.Image(seat).civilHand)
                    entry->newlyTaken = false;
            }
            if (!w.Image(seat).militaryHand.empty() &&
                !perform(seat, "pass politics", [](VURN::PlayerImage& p, Transaction& t) {
                    p.PassPoliticPhaseTransactionPI(&t, false);
                }))
                return;
            for (int action = 0; action < kMaxActionsPerTurn && transactions < kTransactions; ++action) {
                std::vector<SeatReplayTest::Choice> choices =
                    SeatReplayTest::LegalChoices(w.Image(seat), *w.scene->GetCardRow());
                if (choices.empty())
                    break;
                const SeatReplayTest::Choice& choice = choices[generator() % choices.size()];
                if (!perform(seat, choice.name, choice.build))
                    return;
            }
            if (!perform(seat, "production", SeatReplayTest::BuildProduction) ||
                !perform(seat, "consumption and actions", SeatReplayTest::BuildRefresh))
                return;
        }
    }

    SeatCivilTest::SeatCivilWorld w;
    std::mt19937 generator;
    std::vector<VURN::Civil*> deck;
    std::set<int> types;
    int transactions = 0;
};

TEST_F(NodeReplay, EveryTransactionGivesANodeTheSeatsImages) {
    play();
    ASSERT_FALSE(HasFailure());
    EXPECT_GE(transactions, kTransactions);
    // Cards, tokens, actions, leaders, wonders, tactics, records: a broad mix of change types.
    EXPECT_GE(types.size(), 25u);
}

} // namespace
