#pragma once
// The reward counters the game server keeps per user and game application:
// one reward written, the request for a user's list and its answer.
#include "BraskNetMessageObject.h"
#include "BraskString.h"

#include <cstdint>
#include <vector>

namespace QOR {

struct RewardItem {
    Brask::String id;
    int32_t amount = 0;
    // Milliseconds since 1970.
    int64_t lastChange = 0;
};

class RewardWriteMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_RewardWriteMsg"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // "amount" always: 1 when the key is missing.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t userId = 0;
    int32_t gameId = 0;
    Brask::String rewardId;
    int32_t amount = 0;
};

class RewardGetListMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_RewardGetListMsg"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t userId = 0;
    int32_t gameId = 0;
};

class RewardGetListResponse : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_RewardGetListResponse"
    static bool _registeredInMessageFactory;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Appends the items of "reward_list" when the key is there.
    void Init(Brask::Config* config) override;
    // "last_change" as decimal text.
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    std::vector<RewardItem> rewards;
};

// Registers the three with the message factory, in the order above.
void RegisterRewardMessages();

} // namespace QOR
