// The opponents' potential gains kept during a search: a kept estimate
// gives the very value the estimate gives, and it is computed again when
// the root, the card row or any seat's image changes.
#include "EvalWorld.h"
#include "VURNAIGainsCache.h"

#include <bit>
#include <cstdint>
#include <functional>

namespace {

using AITest::EvalWorld;
using TreeNode = VURN::AI::TreeNode;

class GainsCache : public EvalWorld {
protected:
    void SetUp() override {
        EvalWorld::SetUp();
        StartEval({.seats = 4, .age = 2, .difficulty = 2});
        SetRound(3);
        Recount();
    }

    VURN::AI::GainsCache& Cache() { return ai->GetGainsCache(); }

    // The root's leaf value as a search scores it, checked bit for bit
    // against the value without kept estimates.
    float SearchValue() {
        ai->SetSearching(false);
        const float plain = Evaluate(false, true, false, false);
        ai->SetSearching(true);
        const float kept = Evaluate(false, true, false, false);
        ai->SetSearching(false);
        EXPECT_EQ(std::bit_cast<uint32_t>(kept), std::bit_cast<uint32_t>(plain)) << kept << " and " << plain;
        return kept;
    }

    // The estimates stored by the change and the evaluation after it.
    int64_t StoresAfter(const std::function<void()>& change) {
        const int64_t before = Cache().stores;
        change();
        SearchValue();
        return Cache().stores - before;
    }

    // The seat's root image replaced by a copy, as a simulated move makes it.
    VURN::PlayerImage& OwnCopy(int seat) {
        root->GetImages()[(size_t)seat] = Brask::Ptr<VURN::PlayerImage>(new VURN::PlayerImage(Image(seat)));
        return Image(seat);
    }
};

TEST_F(GainsCache, KeptOnlyWhileSearchingAndFoundForTheSameLeaf) {
    Evaluate(false, true, false, false);
    EXPECT_EQ(Cache().Size(), 0u) << "nothing is kept outside a search";

    SearchValue();
    const int64_t stored = Cache().stores;
    EXPECT_GT(stored, 0) << "the three opponents' estimates";
    const int64_t hits = Cache().hits;
    SearchValue();
    EXPECT_EQ(Cache().stores, stored) << "the same leaf computes nothing again";
    EXPECT_GT(Cache().hits, hits);
}

TEST_F(GainsCache, EveryInputChangeComputesTheEstimatesAgain) {
    SearchValue();
    ASSERT_GT(Cache().stores, 0);

    const struct {
        const char* input;
        std::function<void()> change;
    } cases[] = {
        {"the card row",
         [&] {
             Brask::Ptr<VURN::CardRowImage> row(new VURN::CardRowImage(root->GetCardRow()));
             EXPECT_NE(row->TakeCivil(7), nullptr) << "the row holds a card in slot 7";
             root->SetCardRow(row);
         }},
        {"an opponent's image", [&] { OwnCopy(2).culturePoints += 5; }},
        {"the evaluated seat's strength", [&] { OwnCopy(0).strengthRating += 3; }},
        {"the evaluated seat's culture", [&] { OwnCopy(0).culturePoints += 4; }},
        {"the root",
         [&] {
             ai->ReleaseRoot();
             EXPECT_EQ(Cache().Size(), 0u) << "a released root drops every estimate";
             root = BuildRoot();
             Recount();
         }},
    };
    for (const auto& c : cases)
        EXPECT_GT(StoresAfter(c.change), 0) << c.input;
    EXPECT_EQ(StoresAfter([] {}), 0) << "and nothing changed computes nothing";
}

} // namespace
