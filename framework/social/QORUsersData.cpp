#include "QORUsersData.h"

#include "BraskConfig.h"

namespace QOR {

const char* const UsersData::CLASS_NAME = "UsersData";

bool UsersData::Is(const char* className) const { return className == CLASS_NAME || Brask::DataProvider::Is(className); }

Brask::Ptr<Brask::OnlineAccount> UsersData::GetOnlineUser(const Brask::ConfigMapping* user) {
    if (!user || !user->HasKey("userID"))
        return nullptr;
    const int32_t id = user->GetValueAsInt("userID", 0);
    Brask::Ptr<Brask::OnlineAccount>& cached = users[id];
    if (!cached)
        cached = Brask::OnlineAccount::CreateEmpty();
    // The message form of an account; a missing key leaves its field.
    cached->UpdateWith(user);
    return cached;
}

Brask::Ptr<Brask::OnlineAccount> UsersData::GetOnlineUser(int userId) const {
    auto found = users.find(userId);
    return found == users.end() ? nullptr : found->second;
}

} // namespace QOR
