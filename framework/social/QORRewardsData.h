#pragma once
// The signed-in user's reward counters in the running game application:
// asked for at every change of account, replaced by each answer, raised
// locally by the game. Listeners hear of every change. Main thread only.
#include "BraskDataModules.h"
#include "QORRewardMessages.h"

#include <cstdint>
#include <map>

namespace QOR {

class RewardsEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "RewardsEvent"
    explicit RewardsEvent(uint8_t updateKind) : updateKind(updateKind) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // 1 for a newly registered listener, 2 after a change.
    uint8_t updateKind;
};

class RewardsData : public Brask::NetMessagesDataProvider {
public:
    static const char* const CLASS_NAME; // "RewardsData"
    static constexpr uint8_t UPDATE_REGISTERED = 1;
    static constexpr uint8_t UPDATE_CHANGED = 2;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Update(float) override {}
    Brask::Ptr<Brask::DataEvent> CreateEvent() override;
    // The new listener alone gets an event of kind 1.
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) override;
    void RegisterMessages(Brask::NetMessages& messages) override;
    // Empties the rewards and asks for the new account's list.
    void ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    // Consumes the list answer.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;

    // The later of two items with one id wins.
    void ProcessList(const RewardGetListResponse& response);
    void ClearData();
    // Not sent without a signed-in account.
    void SendGetList();
    int GetAmount(const Brask::String& id) const;
    // Local only: nothing reaches the server.
    void AddRewardLocal(const Brask::String& id, int amount);

    const std::map<Brask::String, RewardItem>& GetRewards() const { return rewards; }
    uint8_t GetUpdateKind() const { return updateKind; }

private:
    void Changed();

    std::map<Brask::String, RewardItem> rewards;
    uint8_t updateKind = 0;
};

} // namespace QOR
