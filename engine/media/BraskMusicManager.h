#pragma once
// Background music play lists, owned by the game object. The play lists
// themselves come with the sound subsystem.
#include "BraskRefCount.h"

namespace Brask {

class MusicManager : public RefCount {};

} // namespace Brask
