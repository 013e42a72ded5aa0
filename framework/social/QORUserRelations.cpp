#include "QORUserRelations.h"

namespace QOR {

const char* const UserRelations::CLASS_NAME = "UserRelations";

bool UserRelations::Is(const char* className) const { return className == CLASS_NAME || Brask::DataProvider::Is(className); }

} // namespace QOR
