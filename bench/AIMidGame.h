#pragma once
// The computer opponent's civilisation in mid game, for the benchmarks of
// its search and evaluation (on a root's own copy; the live seat keeps its
// dealt start): production, science and culture buildings of ages A and
// I, a monarchy, workers, tokens, five civil actions and age II
// technologies in hand.
#include "RulesBenchCatalogue.h"
#include "VURNPlayerImage.h"

namespace BenchSupport {

inline void MidGame(VURN::PlayerImage& image, const RulesBench::Catalogue& cards) {
    cards.develop(image, {"AGRICULTURE", "BRONZE"}, 2, 3);
    cards.develop(image, {"IRRIGATION", "IRON", "PHILOSOPHY", "RELIGION", "WARRIORS"}, 1, 1);
    cards.develop(image, {"NATURAL_SCIENCE", "PRINTING_PRESS", "SWORDSMEN"}, 0, 0);
    image.DevelopTech(cards.civ("MONARCHY"));
    for (const char* id : {"CROP_ROTATION", "DEEP_SHAFT_MINING", "SCIENTIFIC_METHOD"})
        image.AddCivilToHand(cards.civ(id), false, -1);
    image.freeWorkers = 2;
    image.yellowBank = 10;
    image.blueBank = 8;
    image.civilActions = 5;
    image.civilActionsSpent = 0;
    image.militaryActions = 3;
    image.sciencePoints = 12;
    image.culturePoints = 20;
    image.RecountStats(true, false);
}

} // namespace BenchSupport
