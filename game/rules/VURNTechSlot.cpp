/*
 * Counts a slot's workers, copies its state and reads values off its card. Worker counts depend on
 * `developed`, while the card values need only a bound card.
 */
#include "VURNTechSlot.h"

#include "VURNCivil.h"

namespace VURN {

int TechSlot::GetNPeople(int mode) const {
    if (!developed)
        return 0;
    if (mode == UCM_MARKED)
        return markedWorkers;
    // With 3 workers of which 1 is marked, the modes give 1 marked, 2 unmarked and 3 for all.
    if (mode == UCM_UNMARKED)
        return workers - markedWorkers;
    return workers;
}

void TechSlot::CopyData(const TechSlot& other) {
    developed = other.developed;
    secondFlag = other.secondFlag;
    workers = other.workers;
    blueTokens = other.blueTokens;
    // The first save level travels too, so RestoreState after a copy brings back the source's
    // saved count.
    storedBlueTokens = other.storedBlueTokens;
    markedWorkers = other.markedWorkers;
}

int TechSlot::GetProduction() const {
    if (!civil)
        return 0;
    if (civil->IsMine())
        return civil->GetResources();
    if (civil->IsFarm())
        return civil->GetFood();
    return 0;
}

int TechSlot::GetLevel() const { return civil ? civil->GetAge() : 0; }
int TechSlot::GetScience() const { return civil ? civil->GetScience() : 0; }
int TechSlot::GetCulture() const { return civil ? civil->GetCulture() : 0; }
int TechSlot::GetStrength() const { return civil ? civil->GetStrength() : 0; }
int TechSlot::GetHappy() const { return civil ? civil->GetSmiles() : 0; }

} // namespace VURN
