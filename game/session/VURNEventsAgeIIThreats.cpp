#include "VURNEventEffects.h"

namespace VURN {

bool ApplyAgeIIThreat(EventEffects&) { return false; }

} // namespace VURN
