#pragma once
// The messages that keep the achievement progress of one online account the
// same on every device: the request for what changed since a time, the
// synchronisation list, the single progress message, and the bulk,
// increase and claim messages the client only carries.
#include "BraskNetMessageObject.h"
#include "QORAchievementBrief.h"

#include <cstdint>
#include <set>
#include <vector>

namespace QOR {

class RequestChangedAchievements : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_RequestChangedAchievements"
    static bool _registeredInMessageFactory;

    RequestChangedAchievements();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // Milliseconds since 1970 UTC; 0 asks for everything.
    int64_t lastSynchro = 0;
};

class SynchronizeAchievementsMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_SynchronizeAchievementsMsg"
    static bool _registeredInMessageFactory;

    SynchronizeAchievementsMsg();
    // Takes session, resend flag, overwrite and the briefs; routing and
    // attached objects start afresh.
    SynchronizeAchievementsMsg(const SynchronizeAchievementsMsg& other);
    SynchronizeAchievementsMsg(SynchronizeAchievementsMsg&& other) noexcept;
    SynchronizeAchievementsMsg& operator=(const SynchronizeAchievementsMsg& other);
    SynchronizeAchievementsMsg& operator=(SynchronizeAchievementsMsg&& other) noexcept;
    friend void Swap(SynchronizeAchievementsMsg& a, SynchronizeAchievementsMsg& b) noexcept;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Replaces the list: no "list" leaves it empty.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    std::vector<AchievementBrief> list;
    bool overwrite = false;
};

// Exchanges every member, the engine base's included.
void Swap(SynchronizeAchievementsMsg& a, SynchronizeAchievementsMsg& b) noexcept;

class AchievementProgressMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_AchievementProgressMsg"
    static bool _registeredInMessageFactory;

    AchievementProgressMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The brief's keys at the top level.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
    void SetParams(const std::set<Brask::String>& params) { brief.params = params; }

    AchievementBrief brief;
};

// Its entries travel only as attached sub-messages.
class AchievementProgressBulkMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_AchievementProgressBulkMsg"
    static bool _registeredInMessageFactory;

    AchievementProgressBulkMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
};

class AchievementProgressIncreaseMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_AchievementProgressIncreaseMessage"
    static bool _registeredInMessageFactory;

    AchievementProgressIncreaseMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    AchievementBrief brief;
};

class ClaimAchievementRequestMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_ClaimAchievementRequestMessage"
    static bool _registeredInMessageFactory;

    ClaimAchievementRequestMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The engine's keys, then "name" from "main" (or the top level).
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::String name;
};

class ClaimAchievementResponseMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_ClaimAchievementResponseMessage"
    static bool _registeredInMessageFactory;

    ClaimAchievementResponseMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
    void SetParams(const std::set<Brask::String>& params) { brief.params = params; }

    AchievementBrief brief;
    int32_t result = 0;
};

} // namespace QOR
