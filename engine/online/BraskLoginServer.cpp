#include "BraskLoginServer.h"

namespace Brask {

const char* LoginServer::GetLoginServerLegacyName(int index) {
    static const char* const kNames[kBuiltInServerCount] = {"production", "dev",       "test",
                                                           "prodhotfix", "marketing", "internal"};
    return index >= 0 && index < kBuiltInServerCount ? kNames[index] : "custom";
}

} // namespace Brask
