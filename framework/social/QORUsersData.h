#pragma once
// The data provider of the online users known to the client (names, avatars, ranks), filled from the game server. Registered under "UsersData" at start-up; the
// online client fills it.
//
// The cache keeps one shared account per user id; entries are added or
// refreshed, never removed, so every holder of an account sees its updates.
#include "BraskDataModules.h"
#include "BraskOnlineAccount.h"

#include <cstdint>
#include <map>

namespace Brask {
class ConfigMapping;
}

namespace QOR {

class UsersData : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "UsersData"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    // The account of the user that `user` describes (its "userID"): the
    // cached one refreshed from the keys present in `user`, else a new one
    // made from it and cached. None for null or a mapping without "userID".
    Brask::Ptr<Brask::OnlineAccount> GetOnlineUser(const Brask::ConfigMapping* user);
    // The cached account; none for a user the cache does not hold.
    Brask::Ptr<Brask::OnlineAccount> GetOnlineUser(int userId) const;
    bool HasOnlineUser(int userId) const { return users.count(userId) != 0; }

private:
    std::map<int32_t, Brask::Ptr<Brask::OnlineAccount>> users;
};

} // namespace QOR
