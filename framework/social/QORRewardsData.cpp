/*
 * Keeps the reward counters by id and tells listeners when they change. A change of account clears
 * them and sends a request; the answer arrives in ProcessNetMessage, which replaces the map
 * through ProcessList. Changes end in Changed, which sets the update kind before the listeners are
 * called.
 */
#include "QORRewardsData.h"

#include "BraskBaseGame.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "s3eTimer.h"

namespace QOR {

const char* const RewardsEvent::CLASS_NAME = "RewardsEvent";
const char* const RewardsData::CLASS_NAME = "RewardsData";

bool RewardsEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

bool RewardsData::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessagesDataProvider::Is(className);
}

Brask::Ptr<Brask::DataEvent> RewardsData::CreateEvent() { return Brask::Ptr<Brask::DataEvent>(new RewardsEvent(updateKind)); }

// The kind is set before CreateEvent, which copies it into the event. The listener is held weakly,
// so it may already be gone.
void RewardsData::OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) {
    updateKind = UPDATE_REGISTERED;
    if (Brask::DataListener* target = listener.get())
        target->ProcessDataEvent(CreateEvent(), this);
}

void RewardsData::RegisterMessages(Brask::NetMessages& messages) {
    messages.RegisterListener(RewardGetListResponse::CLASS_NAME, this, 1);
}

// The base class runs first because SendGetList reads the account. Listeners see the empty map
// before the new list arrives.
void RewardsData::ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) {
    Brask::NetMessagesDataProvider::ChangeOnlineAccount(account);
    rewards.clear();
    Changed();
    SendGetList();
}

bool RewardsData::ProcessNetMessage(const Brask::NetMessage& message) {
    if (!message.Is(RewardGetListResponse::CLASS_NAME))
        return false;
    const RewardGetListResponse response = static_cast<const RewardGetListResponse&>(message);
    ProcessList(response);
    Changed();
    return true;
}

// Ids absent from the answer disappear, and so do amounts raised locally that the server does not
// know of.
void RewardsData::ProcessList(const RewardGetListResponse& response) {
    rewards.clear();
    for (const RewardItem& item : response.rewards)
        rewards[item.id] = item;
}

void RewardsData::ClearData() {
    rewards.clear();
    Changed();
}

void RewardsData::SendGetList() {
    if (!onlineAccount || !game)
        return;
    RewardGetListMsg request;
    request.userId = onlineAccount->userId;
    request.gameId = int32_t(game->GetGameID());
    game->SendMessageObject(request, nullptr, false);
}

// An unknown id counts as 0, and asking does not create an entry.
int RewardsData::GetAmount(const Brask::String& id) const {
    auto found = rewards.find(id);
    return found == rewards.end() ? 0 : found->second.amount;
}

// With 3 held, adding 2 gives 5 and leaves the item's other fields alone; an unknown id starts at
// the given amount with the current UTC time.
void RewardsData::AddRewardLocal(const Brask::String& id, int amount) {
    auto found = rewards.find(id);
    if (found != rewards.end())
        found->second.amount += amount;
    else
        rewards[id] = RewardItem{id, amount, int64_t(s3eTimerGetUTC())};
    Changed();
}

void RewardsData::Changed() {
    updateKind = UPDATE_CHANGED;
    InvokeListeners(nullptr);
}

} // namespace QOR
