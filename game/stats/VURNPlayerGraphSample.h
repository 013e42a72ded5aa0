#pragma once
// The values of one civilisation that the graph series sample, read from
// its rules model at the moment of sampling.
#include <cstdint>

namespace VURN {

class PlayerImage;

struct PlayerGraphSample {
    int32_t resources = 0;
    int32_t food = 0;
    int32_t science = 0;
    int32_t culture = 0;
    int32_t happiness = 0;
    // Food shortage of the last consumption.
    int32_t famine = 0;
    // Production of a turn in the current state.
    int32_t foodProduction = 0;
    int32_t resourcesProduction = 0;
    // The per-turn production the model last counted for its display.
    int32_t foodIncome = 0;
    int32_t resourceIncome = 0;
    int32_t foodCorruption = 0;
    int32_t resourcesCorruption = 0;
    // Food the population consumes at the end of the turn.
    int32_t consumption = 0;
    // All content workers.
    int32_t population = 0;
    int32_t scienceRating = 0;
    int32_t cultureRating = 0;
    int32_t strengthRating = 0;
    int32_t totalProducedResources = 0;
    int32_t totalProducedScience = 0;

    static PlayerGraphSample Of(const PlayerImage& image);
};

} // namespace VURN
