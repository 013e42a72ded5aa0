#pragma once
// The lobby's data provider ("LobbyData") and the data events it posts.
#include "BraskDataModules.h"
#include "BraskUtils.h"
#include "QORMultiplayerSession.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace QOR {

// ---- the lobby's data events ----
// Codes are global: lobby events 1-4, session events 5-18, user events
// 19-24; the live-session join event reuses 20, so test the class first.
class LobbyEvent : public Brask::DataEvent {
public:
    enum Type : int32_t {
        LIST_LOADING = 1,
        LIST_UPDATE = 2,
        NUMBERS_UPDATE = 3,
        LOBBY_MSG = 4,
        SESSION_CREATED = 5,
        SESSION_FULL_UPDATE = 6,
        SESSION_CANCELED = 7,
        SESSION_SETTINGS = 8,
        SESSION_STATUS = 9,
        SESSION_TURN = 10,
        SESSION_USER_JOIN = 11,
        SESSION_USER_LEFT = 12,
        SESSION_USER_GAME_LEFT = 13,
        SESSION_DECISION = 14,
        SESSION_EXPIRED = 15,
        SESSION_SLOT_CHANGE = 16,
        SESSION_OWNER_CHANGE = 17,
        SESSION_CHAT_UNSEEN = 18,
        LIVE_SESSION_JOIN = 20,
    };
    static const char* const CLASS_NAME; // "LobbyEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    int32_t type = 0;
};

// Carries the session the change is about.
class LobbySessionEvent : public LobbyEvent {
public:
    static const char* const CLASS_NAME; // "LobbySessionEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Brask::Ptr<MultiplayerSession> session;
};

// A change of one user; carries only the members its type sets.
class LobbyUserEvent : public LobbyEvent {
public:
    enum Type : int32_t {
        AVATAR_UPDATE = 19,
        LOGIN_UPDATE = 20,
        RANK_UPDATE = 21,
        STATUS_UPDATE = 22,
        SEX_UPDATE = 23,
        COLOR_UPDATE = 24,
    };
    static const char* const CLASS_NAME; // "LobbyUserEvent"
    LobbyUserEvent(Type type, int userId);
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    int32_t userId;
    int32_t rank = 1;
    int32_t rankScore = 0;
    int8_t onlineState = Brask::BraskOnlineState::OFFLINE;
    int32_t gameId = -1;
    Brask::SessionId onlineSessionId = Brask::SessionId(-1);
    Brask::String avatar;
    Brask::String login;
    Brask::String sex;
    Brask::Color color = Brask::COLOR_NONE;
};

// A user joined a live session (type 20, like a login change).
class LobbyLiveSessionJoinEvent : public LobbyEvent {
public:
    static const char* const CLASS_NAME; // "LobbyLiveSessionJoinEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Brask::Ptr<MultiplayerSession> session;
    Brask::Ptr<LobbyOnlineAccount> user;
};

class LobbyData : public Brask::DataProvider {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    void SetTimeoutNotice(bool value) { timeoutNotice = value; }
    bool IsTimeoutNotice() const { return timeoutNotice; }

    // The lobby's record of a session; none when it has no record of it.
    Brask::Ptr<MultiplayerSession> GetSession(const Brask::SessionId& id) const;
    // Adds the record, replacing one with the same id.
    void AddSession(Brask::Ptr<MultiplayerSession> session);

    // Sets one setting of the session's record (creating its settings
    // mapping when needed); nothing when the lobby has no such session.
    virtual void UpdateSessionSettings(const Brask::SessionId& id, const Brask::String& key,
                                       const Brask::String& value);

private:
    bool timeoutNotice = false;
    std::vector<Brask::Ptr<MultiplayerSession>> sessions;
};

extern const char* const LobbyData_ClassName;

} // namespace QOR
