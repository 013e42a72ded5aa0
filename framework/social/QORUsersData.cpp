#include "QORUsersData.h"

#include "BraskConfig.h"
#include "BraskUtils.h"

namespace QOR {

const char* const UsersData::CLASS_NAME = "UsersData";

namespace {

// The keys of a server's user record that the account keeps; a key that is
// missing leaves its field as it is.
void Refresh(Brask::OnlineAccount& account, const Brask::ConfigMapping& user) {
    account.userId = user.GetValueAsInt("userID", account.userId);
    if (user.HasKey("login"))
        account.login = user.GetValueAsString("login", "");
    if (user.HasKey("avatar"))
        account.avatar = user.GetValueAsString("avatar", "");
    account.rank = user.GetValueAsInt("rank", account.rank);
    if (user.HasKey("online_state"))
        account.onlineState = Brask::Utils::GetStrAsOnlineState(user.GetValueAsString("online_state", ""));
    else
        account.onlineState = user.GetValueAsInt("onlineStatus", account.onlineState);
    if (user.HasKey("sessionID"))
        account.sessionId = user.GetValueAsInt("sessionID", account.sessionId);
    else
        account.sessionId = user.GetValueAsInt("online_sessionid", account.sessionId);
    account.gender = user.GetValueAsInt("gender", account.gender);
}

} // namespace

bool UsersData::Is(const char* className) const { return className == CLASS_NAME || Brask::DataProvider::Is(className); }

Brask::Ptr<Brask::OnlineAccount> UsersData::GetOnlineUser(const Brask::ConfigMapping* user) {
    if (!user || !user->HasKey("userID"))
        return nullptr;
    const int32_t id = user->GetValueAsInt("userID", 0);
    Brask::Ptr<Brask::OnlineAccount>& cached = users[id];
    if (!cached)
        cached = Brask::OnlineAccount::CreateEmpty();
    Refresh(*cached, *user);
    return cached;
}

Brask::Ptr<Brask::OnlineAccount> UsersData::GetOnlineUser(int userId) const {
    auto found = users.find(userId);
    return found == users.end() ? nullptr : found->second;
}

} // namespace QOR
