#pragma once
// The running and finished sessions of other users (a friend's games),
// asked from the game server one user at a time and kept per user.
// Registered under "UsersSessionsData"; listeners get a UserSessionsEvent
// per answer, or a failed one. Main thread only.
#include "BraskDataModules.h"
#include "QORMultiplayerSession.h"

#include <map>
#include <set>
#include <vector>

namespace QOR {

class LobbyGetListResponse;

// One user's last answer: its "timestamp" (the server's, UTC ms), when it
// arrived on this device's clock (UTC ms), and the sessions in the running
// list's order.
struct UserSessions {
    int64_t timestamp = 0;
    int64_t receivedAt = 0;
    std::vector<Brask::Ptr<MultiplayerSession>> sessions;
};

class UserSessionsEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "UserSessionsEvent"
    UserSessionsEvent(int userId, bool failed, const std::vector<Brask::Ptr<MultiplayerSession>>& sessions)
        : userId(userId), failed(failed), sessions(sessions) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    int32_t userId;
    bool failed;
    // The provider's list: valid while the provider lives, replaced by the
    // next answer for the user.
    const std::vector<Brask::Ptr<MultiplayerSession>>& sessions;
};

class UsersSessionsData : public Brask::NetMessagesDataProvider {
public:
    static const char* const CLASS_NAME; // "UsersSessionsData"
    // An answer younger than this, by this device's clock, is served
    // without asking again.
    static constexpr int64_t FRESH_MS = 60000;
    static constexpr int FINISHED_DAY_LIMIT = 14;
    static const std::vector<Brask::Ptr<MultiplayerSession>> EmptySessionList;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
    void RegisterMessages(Brask::NetMessages& messages) override;
    // Every pending user fails, in ascending id order; the cache stays.
    void OnConnectionLost() override;
    // Never consumes a message.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;

    // The answer comes as an event, at once (fresh cache, no account or no
    // connection) or when the server answers; nothing while already asked.
    void AskUsersSessions(int userId);
    void ProcessSessionList(const LobbyGetListResponse& answer);
    static void LoadListFromConfig(const Brask::ConfigSequence* records,
                                   std::map<int32_t, Brask::Ptr<MultiplayerSession>>& map,
                                   std::vector<Brask::Ptr<MultiplayerSession>>& list,
                                   MultiplayerSession::SessionType type);
    static void SortRunningSessions(std::vector<Brask::Ptr<MultiplayerSession>>& list);
    void InvokeSuccessEvent(int userId);
    void InvokeErrorEvent(int userId);

    bool IsPending(int userId) const { return pending.count(userId) != 0; }
    const std::map<int32_t, UserSessions>& GetCache() const { return cache; }

private:
    std::map<int32_t, UserSessions> cache;
    std::set<int32_t> pending;
};

} // namespace QOR
