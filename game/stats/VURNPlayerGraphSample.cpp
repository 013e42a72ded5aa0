/*
 * Flattens one player's rules model into plain integers. Stored values are copied, while current
 * production, consumption and population are counted by the model during the call, so the sample
 * is a snapshot and does not follow later changes.
 */
#include "VURNPlayerGraphSample.h"

#include "VURNPlayerImage.h"

namespace VURN {

PlayerGraphSample PlayerGraphSample::Of(const PlayerImage& image) {
    PlayerGraphSample sample;
    sample.resources = image.resources;
    sample.food = image.food;
    sample.science = image.sciencePoints;
    sample.culture = image.culturePoints;
    sample.happiness = image.happyFaces;
    sample.famine = image.consumptionShortfall;
    sample.foodProduction = image.CountFoodProduction(false);
    sample.resourcesProduction = image.CountResourceProduction(false);
    // The names cross here: the model's stored foodProduction becomes foodIncome, while the
    // sample's own foodProduction was counted by the call above. Resources follow the same
    // pattern.
    sample.foodIncome = image.foodProduction;
    sample.resourceIncome = image.resourceProduction;
    sample.foodCorruption = image.foodLostToCorruption;
    sample.resourcesCorruption = image.resourcesLostToCorruption;
    sample.consumption = image.GetCurrentConsumption();
    sample.population = image.CountAllContentWorkers();
    sample.scienceRating = image.scienceRating;
    sample.cultureRating = image.cultureRating;
    sample.strengthRating = image.strengthRating;
    sample.totalProducedResources = image.totalProducedResources;
    sample.totalProducedScience = image.totalProducedScience;
    return sample;
}

} // namespace VURN
