#pragma once
// Quotas of online sessions per session type that the server keeps and that
// refill over time: the two messages, one type's quota and the provider
// that asks for them, counts sessions off and unlocks them when due
// ("SessionsRestrictionsData"). The messages are registered with the
// lobby's (RegisterLobbyMessages). Main thread only.
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskNetMessageObject.h"

#include <cstdint>
#include <map>

namespace QOR {

// One session type's quota; copied by value.
struct SessionRestriction {
    // Reads the keys present in a restriction entry.
    void Init(const Brask::Config* entry);
    Brask::Ptr<Brask::ConfigMapping> CreateDataConfig() const;

    bool IsAvailabelSession() const { return unlockedCount > 0; }
    // Whether a session was left to use (and was counted off).
    bool Use();
    // Counting off from the maximum starts the refill clock.
    void UseAndSetTimestamp(int64_t nowMs);
    // Whether the count was below its maximum (and grew).
    bool Unlock(int64_t nowMs);
    // Negative once an unlock is due.
    int GetSecondsToUnlock() const;

    int32_t unlockedCount = 0;
    int64_t lastUnlock = 0; // UTC ms
    int32_t timeInterval = 0; // seconds; 0 never unlocks
    int32_t amountToUnlock = 0;
    int32_t maxUnlocked = 0;
    int32_t sessionType = 0;
};

using SessionRestrictions = std::map<int32_t, SessionRestriction>;

class AskSessionsRestrictionsMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_AskSessionsRestrictionsMsg"
    static bool _registeredInMessageFactory;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t userId = -1;
};

class SessionsRestrictionsListMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_SessionsRestrictionsListMsg"
    static bool _registeredInMessageFactory;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // A later entry of a type replaces an earlier one.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
    void AddRestriction(const SessionRestriction& restriction) { restrictions[restriction.sessionType] = restriction; }

    int32_t userId = -1;
    SessionRestrictions restrictions;
};

void RegisterSessionsRestrictionsMessages();

class SessionsUnlockedEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "SessionsUnlockedEvent"
    explicit SessionsUnlockedEvent(const SessionRestriction& restriction) : restriction(restriction) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    SessionRestriction restriction;
};

class SessionsRestrictionsListEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "SessionsRestrictionsListEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

class SessionsRestrictionsData : public Brask::NetMessagesDataProvider {
public:
    static const char* const CLASS_NAME; // "SessionsRestrictionsData"
    // Seconds between two checks of the refill clocks.
    static constexpr float CHECK_INTERVAL = 1.0f;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Update(float seconds) override;
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) override;
    void RegisterMessages(Brask::NetMessages& messages) override;
    // Forgets the quotas and asks for the new account's.
    void ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    bool ProcessNetMessage(const Brask::NetMessage& message) override;

    void AskRestrictionsList();
    void CheckRestrictionTimers();
    // A type without a quota is unavailable.
    bool IsSessionAvailable(int sessionType) const;
    int GetUnlockedSessionsCnt(int sessionType) const;
    // Only for a type that has a quota.
    const SessionRestriction& GetRestriction(int sessionType) const { return restrictions.at(sessionType); }
    bool HasRestriction(int sessionType) const { return restrictions.count(sessionType) != 0; }
    void SessionUsed(int sessionType);
    bool IsListReceived() const { return listReceived; }

private:
    void postList();

    SessionRestrictions restrictions;
    float checkInterval = CHECK_INTERVAL;
    float checkCountdown = CHECK_INTERVAL;
    bool listReceived = false;
};

} // namespace QOR
