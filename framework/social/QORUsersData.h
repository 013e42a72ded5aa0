#pragma once
// The data provider of the online users known to the client (names,
// avatars, ranks, online states), filled from the lobby's session lists and
// from the user records that lobby and relation messages carry. Registered
// under "UsersData" at start-up.
//
// The cache keeps one shared account per user id; entries are added or
// replaced, never removed, so every holder of an account sees its updates.
#include "BraskDataModules.h"
#include "BraskOnlineAccount.h"

#include <cstdint>
#include <map>

namespace Brask {
class ConfigMapping;
class ConfigSequence;
} // namespace Brask

namespace QOR {

class LobbyGetListResponse;
class StringManager;

class UsersData : public Brask::NetMessagesDataProvider {
public:
    static const char* const CLASS_NAME; // "UsersData"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // A new listener gets nothing: the cache posts no events.
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
    void RegisterMessages(Brask::NetMessages& messages) override;
    // Never consumes: the lobby's own listeners get the list after the cache.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;

    // The account of the user that `user` describes (its "userID"): the
    // cached one refreshed from the keys present in `user`, else a new one
    // made from it and cached. None for null or a mapping without "userID".
    Brask::Ptr<Brask::OnlineAccount> GetOnlineUser(const Brask::ConfigMapping* user);
    // The cached account; none for a user the cache does not hold.
    Brask::Ptr<Brask::OnlineAccount> GetOnlineUser(int userId) const;
    // The users of the open, running and finished sessions of a list.
    void ProcessSessionList(const LobbyGetListResponse& response);
    bool HasOnlineUser(int userId) const { return users.count(userId) != 0; }

    // The users of a sequence of session records: "users" (an account with
    // an avatar is kept as it is, any other rebuilt) and "reservations"
    // (known by login only, added when missing). Null does nothing.
    void AddusersFromSessionsConfig(const Brask::ConfigSequence* sessions);

    // The line under a user's name: where the user is, or when last online.
    // Empty for a user the cache does not hold.
    Brask::String GetUserOnlineStatus(int userId, const StringManager* strings) const;
    // "less than a minute ago" … a date … "more than a year ago" for a
    // moment in milliseconds since 1970.
    static Brask::String TimeAgo(int64_t milliseconds, const StringManager* strings);

private:
    std::map<int32_t, Brask::Ptr<Brask::OnlineAccount>> users;
};

} // namespace QOR
