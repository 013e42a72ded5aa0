#include "VURNGame.h"
#include "VURNProfile.h"

namespace VURN {

Profile* Game::GetActiveVOZProfile() const {
    return dynamic_cast<Profile*>(GetActiveProfile().get());
}

} // namespace VURN
