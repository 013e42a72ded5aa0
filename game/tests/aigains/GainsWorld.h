#pragma once
// The evaluation world with the first steps of the potential-gains
// estimate run on a seat's root image: a card row of the test's own (empty
// at first), and the card weights the estimate starts its phases from.
#include "EvalWorld.h"
#include "VURNAIPotentialGains.h"
#include "VURNCardRow.h"

namespace AITest {

class GainsWorld : public EvalWorld {
protected:
    using State = VURN::AI::TreeNode::GainsState;
    using CardWeights = VURN::AI::TreeNode::CardWeights;

    // A position of `setup`; the first call starts the game, later calls
    // start a new one (a new case of a table).
    void Position(const PositionSetup& setup) {
        if (started)
            Restart(setup);
        else
            StartEval(setup);
        started = true;
        row = new VURN::CardRowImage();
    }

    // The seat's image without cards in hand and without a leader.
    VURN::PlayerImage& BareImage(int seat) {
        VURN::PlayerImage& image = Image(seat);
        image.civilHand.clear();
        image.leader = nullptr;
        return image;
    }
    static void AddToHand(VURN::PlayerImage& image, VURN::Civil* card) { image.AddCivilToHand(card, false, -1); }

    // Steps 1-6 of the estimate for the seat: set-up, hand, cards left.
    State Weigh(int seat, const Ratings& current, float horizon, int age, bool future, bool strengthOnly = false) {
        State state;
        root->SetUpGains(state, current, &Image(seat), row.get(), horizon, age, future, false, strengthOnly);
        root->WeighHandCards(state);
        root->WeighCardsLeft(state);
        return state;
    }

    static float WeightOf(const State& state, VURN::Civil* card) {
        const auto found = state.candidates.find(card);
        return found == state.candidates.end() ? -1.0f : found->second;
    }

    Brask::Ptr<VURN::CardRowImage> row;
    bool started = false;
};

} // namespace AITest
