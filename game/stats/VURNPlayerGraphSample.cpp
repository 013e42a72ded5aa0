#include "VURNPlayerGraphSample.h"

#include "VURNPlayerImage.h"

namespace VURN {

PlayerGraphSample PlayerGraphSample::Of(const PlayerImage& image) {
    // The fields the rules model keeps so far; the stocks, productions,
    // corruption, consumption, population and ratings are read here as the
    // model gains them.
    PlayerGraphSample sample;
    sample.science = image.sciencePoints;
    sample.culture = image.culturePoints;
    sample.totalProducedResources = image.totalProducedResources;
    sample.totalProducedScience = image.totalProducedScience;
    return sample;
}

} // namespace VURN
