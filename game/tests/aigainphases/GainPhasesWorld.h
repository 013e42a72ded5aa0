#pragma once
// The phases of the potential-gains estimate, run one at a time on a search
// root of a real game: the test fills the estimate's state as the frame
// would (the cards, the values the earlier phases hand on), calls one phase
// and reads what it wrote. The root's images are its own copies, so a test
// may change them freely.
#include "AIWorld.h"
#include "VURNAIPotentialGains.h"
#include "VURNAIRatings.h"

#include <algorithm>
#include <cmath>

namespace GainPhasesTest {

class GainPhasesWorld : public AITest::AIWorld {
protected:
    using GainsState = VURN::AI::TreeNode::GainsState;
    using Ratings = VURN::AI::TreeNode::Ratings;

    // A game of `seats` at its first turn in `age`, the opponent of the
    // given difficulty on seat 0, and its search root.
    void Start(int seats, int age, int difficulty, int version = 300) {
        StartPosition({.seats = seats, .age = age, .difficulty = difficulty, .version = version});
        root = BuildRoot();
        ASSERT_NE(root, nullptr);
    }

    VURN::PlayerImage& Image(int seat) const { return *root->GetImageAt(seat); }

    // The state of an estimate for the seat's image as the frame sets it
    // up, with no cards yet.
    GainsState State(int seat, float horizon, bool future = false, bool strengthOnly = false) const {
        GainsState state;
        state.player = root->GetImageAt(seat);
        state.cardRow = root->GetCardRow().get();
        state.horizon = horizon;
        state.h1 = future ? 0.0f : std::min(horizon, 1.0f);
        state.rem = horizon - state.h1;
        state.age = session->GetCurrentAge();
        state.future = future;
        state.strengthOnly = strengthOnly;
        state.evaluateAll = !(state.age == 4 && !strengthOnly);
        state.players = session->GetPlayersCount();
        state.difficulty = ai->GetDifficulty();
        state.baseTakingProbability = (float)(9 - state.players) * 0.03f;
        return state;
    }

    // Puts the card in play on the image's slot with workers.
    void Develop(VURN::PlayerImage& image, const char* id, int workers) {
        VURN::Civil* card = CivilCard(id);
        ASSERT_NE(card, nullptr) << id;
        image.DevelopTech(card);
        VURN::TechSlot* slot = image.GetTechSlotForTech(card);
        ASSERT_NE(slot, nullptr) << id;
        slot->workers = (int8_t)workers;
    }

    // The action card of that family and age: the family's name for its
    // first age, the name with "_<age>" for the later ones.
    VURN::Civil* CardOfAge(const char* id, int age) const {
        const Brask::String suffixed = Brask::String::Format("%s_%d", id, age);
        for (const Brask::Ptr<VURN::Civil>& card : loader->GetCivils())
            if ((card->GetIdentifier() == id || card->GetIdentifier() == suffixed) && card->GetAge() == age)
                return card.get();
        ADD_FAILURE() << id << " of age " << age;
        return nullptr;
    }

    static bool AllFinite(const Ratings& record) {
        return std::all_of(record.v.begin(), record.v.end(), [](float value) { return std::isfinite(value); });
    }

    TreeNode* root = nullptr;
};

} // namespace GainPhasesTest
