#include "VURNEventEffects.h"

namespace VURN {

bool ApplyAgeIThreat(EventEffects&) { return false; }

} // namespace VURN
