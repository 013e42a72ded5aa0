#include "QORUsersData.h"

namespace QOR {

const char* const UsersData::CLASS_NAME = "UsersData";

bool UsersData::Is(const char* className) const { return className == CLASS_NAME || Brask::DataProvider::Is(className); }

} // namespace QOR
