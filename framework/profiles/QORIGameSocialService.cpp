/*
 * Gives the class name the one address that Is compares.
 */
#include "QORIGameSocialService.h"

namespace QOR {

const char* const IGameSocialService::CLASS_NAME = "IGameSocialService";

} // namespace QOR
