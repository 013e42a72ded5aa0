#include "QORLobbyData.h"

namespace QOR {

const char* const LobbyData_ClassName = "LobbyData";

bool LobbyData::Is(const char* className) const {
    return className == LobbyData_ClassName || Brask::DataProvider::Is(className);
}

const char* LobbyData::GetQORClassName() const { return LobbyData_ClassName; }

} // namespace QOR
