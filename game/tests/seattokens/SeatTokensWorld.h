#pragma once
// Seat 0 of a tableau world with its token banks on the tableau and its
// rules model read from the board, so that board and rules start in step.
#include "TableauWorld.h"

#include "BraskAnimTimeline.h"
#include "VURNTokenBanks.h"

#include <vector>

namespace SeatTokensTest {

using Brask::Ptr;

class SeatTokensWorld {
public:
    explicit SeatTokensWorld(TableauTest::Options options = {}) : world(options) {
        banks = new VURN::TokenBanks();
        banks->InitTokens();
        world.Area().SetTokenBanks(banks);
        Sync();
    }

    VURN::Player& Seat() { return *world.players[0]; }
    VURN::PlayerImage& Image() { return world.Image(); }
    QOR::TokenBank& BluePool() { return *world.scene->GetBlueTokenPool(); }
    QOR::TokenBank& YellowPool() { return *world.scene->GetYellowTokenPool(); }
    VURN::TechSlot& SlotOf(VURN::CivilCard& card) { return *Image().GetCorrespondingSlot(card.GetCivil()); }

    // The rules model takes what the board shows.
    void Sync() { Seat().CopyState(); }

    // A building in play with blue tokens taken from the bank, rules in step.
    Ptr<VURN::CivilCard> Building(const char* id, int blueTokens, int workers = 0) {
        Ptr<VURN::CivilCard> card = world.Play(id, workers);
        for (int i = 0; i < blueTokens; ++i)
            card->PutBlueToken(banks->TakeBlueToken());
        Sync();
        return card;
    }

    int ConsistencyFailures() { return world.session->GetConsistencyFailureCount(); }

    // What the board and the rules model show of the seat's tokens.
    struct Counts {
        int blueBank, yellowBank, freeWorkers, imageBlue, imageYellow, imageFree;
        bool operator==(const Counts&) const = default;
    };
    Counts Snapshot() {
        return {banks->GetBlueTokensCount(), banks->GetYellowTokensCount(), banks->GetFreeWorkersCount(),
                Image().blueBank,            Image().yellowBank,            Image().freeWorkers};
    }

    TableauTest::TableauWorld world;
    Ptr<VURN::TokenBanks> banks;
};

// The start delays of a component's running animations, one per instance.
inline std::vector<float> Delays(QOR::Component& c) {
    std::vector<float> delays;
    if (Brask::AnimTimeline* timeline = c.GetAnimTimeline()) {
        for (Brask::AnimInstance* instance : *timeline)
            delays.push_back(instance->getDelay());
    }
    return delays;
}

// The start delay of a component's animation; -1 when it has none.
inline float Delay(QOR::Component& c) {
    std::vector<float> delays = Delays(c);
    return delays.empty() ? -1.0f : delays.front();
}

} // namespace SeatTokensTest
