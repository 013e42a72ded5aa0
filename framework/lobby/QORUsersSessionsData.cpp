#include "QORUsersSessionsData.h"

namespace QOR {

const char* const UsersSessionsData::CLASS_NAME = "UsersSessionsData";

bool UsersSessionsData::Is(const char* className) const { return className == CLASS_NAME || Brask::DataProvider::Is(className); }

} // namespace QOR
