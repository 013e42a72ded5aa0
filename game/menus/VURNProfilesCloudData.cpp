#include "VURNProfilesCloudData.h"

namespace VURN {

const char* const ProfilesCloudData::CLASS_NAME = "ProfilesCloudData";

bool ProfilesCloudData::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataProvider::Is(className);
}

} // namespace VURN
