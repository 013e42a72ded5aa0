#include "VURNEventEffects.h"

namespace VURN {

bool ApplyAgeIIWarfare(EventEffects&) { return false; }

} // namespace VURN
