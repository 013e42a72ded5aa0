#pragma once
// The report of a user or of a player in a session, and the rating
// prompt's state in both directions.
#include "BraskId.h"
#include "BraskNetMessageObject.h"

#include <cstdint>
#include <unordered_set>

namespace QOR {

class ReportUserMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_ReportUserMessage"
    static bool _registeredInMessageFactory;
    // Travels as a plain integer; the server gives the values their meaning.
    enum ReportUserReasonType : int32_t {};

    ReportUserMessage();
    // A user.
    ReportUserMessage(const Brask::UserId& reportedUserId, const ReportUserReasonType& reason,
                      const Brask::String& description);
    // A player of a session.
    ReportUserMessage(const Brask::SessionId& sessionId, int playerId, const ReportUserReasonType& reason,
                      const Brask::String& description);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    // All six keys always.
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::UserId reportedUserId;
    ReportUserReasonType reasonType{};
    Brask::String description;
    Brask::SessionId reportedSessionId;
    int32_t playerId = -1;
    bool addToIgnoreList = false;
};

// "state" and, when not empty, "usedVariableConditions"; a received
// sequence of conditions replaces the set.
class RateUsDataForUserMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_RateUsDataForUserMessage"
    static bool _registeredInMessageFactory;

    RateUsDataForUserMessage();
    RateUsDataForUserMessage(int state, const std::unordered_set<int>& usedVariableConditions,
                             long long lastRateUsTimestamp);
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    std::unordered_set<int> usedVariableConditions;
    int32_t state = 0;
    int64_t lastRateUsTimestamp = 0;
};

class UserRatedUsMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UserRatedUsMessage"
    static bool _registeredInMessageFactory;

    UserRatedUsMessage();
    UserRatedUsMessage(int state, const std::unordered_set<int>& usedVariableConditions);
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t state = 0;
    std::unordered_set<int> usedVariableConditions;
};

} // namespace QOR
