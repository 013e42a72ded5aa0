#include "VURNEventEffects.h"

namespace VURN {

bool ApplyAgeIReward(EventEffects&) { return false; }

} // namespace VURN
