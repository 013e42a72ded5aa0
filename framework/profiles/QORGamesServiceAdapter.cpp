#include "QORGamesServiceAdapter.h"

namespace QOR {

const char* const GamesServiceAdapter::CLASS_NAME = "GooglePlayServices";
const char* const GamesServiceAdapter2::CLASS_NAME = "GooglePlayServices2";

GamesServiceAdapter::GamesServiceAdapter(const Brask::String&) {}

bool GamesServiceAdapter::Is(const char* className) const {
    return className == CLASS_NAME || IGameSocialService::Is(className);
}

bool GamesServiceAdapter2::Is(const char* className) const {
    return className == CLASS_NAME || GamesServiceAdapter::Is(className);
}

void GamesServiceAdapter::Synchronize(const Progress& progress) {
    for (const auto& [identifier, steps] : progress)
        pending.erase(identifier);
}

} // namespace QOR
