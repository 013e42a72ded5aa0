#pragma once
// The account servers the client knows. Reports and uploads name the server
// their data came from by its legacy name.
#include "BraskString.h"

namespace Brask {

class LoginServer {
public:
    // The legacy name of a built-in server ("production" for 0, then "dev",
    // "test", "prodhotfix", "marketing", "internal"); "custom" for any other
    // index, negative ones included.
    static const char* GetLoginServerLegacyName(int index);
    static constexpr int kBuiltInServerCount = 6;
};

} // namespace Brask
