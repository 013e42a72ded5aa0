#include "BraskOnlineProfileDetailsData.h"

namespace Brask {

const char* const OnlineProfileDetailsData::CLASS_NAME = "OnlineProfileDetailsData";

bool OnlineProfileDetailsData::Is(const char* className) const { return className == CLASS_NAME || DataProvider::Is(className); }

} // namespace Brask
