#include "VURNEventEffects.h"

namespace VURN {

bool ApplyAgeIIReward(EventEffects&) { return false; }

} // namespace VURN
