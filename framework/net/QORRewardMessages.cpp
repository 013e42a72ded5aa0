/*
 * Turns three reward messages into config trees and back: Init reads the fields out of a mapping,
 * and CreateDataConfig writes the same keys into a new one. Neither calls its base class version,
 * so the trees hold nothing but the keys named here. RegisterRewardMessages ties each class to its
 * name in the message factory. Each key is spelled out on both the reading and the writing side,
 * and the two have to change together.
 */
#include "QORRewardMessages.h"

#include "BraskMessageFactory.h"
#include "QORMessageReading.h"

#include <cstdlib>

namespace QOR {

const char* const RewardWriteMsg::CLASS_NAME = "QOR_RewardWriteMsg";
const char* const RewardGetListMsg::CLASS_NAME = "QOR_RewardGetListMsg";
const char* const RewardGetListResponse::CLASS_NAME = "QOR_RewardGetListResponse";
bool RewardWriteMsg::_registeredInMessageFactory = false;
bool RewardGetListMsg::_registeredInMessageFactory = false;
bool RewardGetListResponse::_registeredInMessageFactory = false;

// Matches by address, not by text: a caller passes CLASS_NAME itself, and an equal string stored
// elsewhere goes on to the base class test.
bool RewardWriteMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void RewardWriteMsg::Init(Brask::Config* config) {
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    if (!map)
        return;
    MessageReading::ReadInt(*map, "user_id", userId);
    MessageReading::ReadInt(*map, "game_id", gameId);
    MessageReading::ReadString(*map, "reward_id", rewardId);
    // A mapping without the key overwrites an earlier amount with 1, although a new message starts
    // at 0.
    amount = map->GetValueAsInt("amount", 1);
}

Brask::Ptr<Brask::Config> RewardWriteMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("user_id", userId);
    map->AddScalar("game_id", gameId);
    map->AddScalar("reward_id", rewardId);
    map->AddScalar("amount", amount);
    // The second Ptr is made from the raw pointer while map still owns the object, which needs the
    // reference count to live in the object itself.
    return Brask::Ptr<Brask::Config>(map.get());
}

bool RewardGetListMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void RewardGetListMsg::Init(Brask::Config* config) {
    if (const Brask::ConfigMapping* map = MessageReading::Mapping(config)) {
        MessageReading::ReadInt(*map, "user_id", userId);
        MessageReading::ReadInt(*map, "game_id", gameId);
    }
}

Brask::Ptr<Brask::Config> RewardGetListMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("user_id", userId);
    map->AddScalar("game_id", gameId);
    return Brask::Ptr<Brask::Config>(map.get());
}

bool RewardGetListResponse::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void RewardGetListResponse::Init(Brask::Config* config) {
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    if (!map || !map->HasKey("reward_list"))
        return;
    for (const Brask::Ptr<Brask::Config>& element : map->GetValueAsSeq("reward_list")) {
        const Brask::ConfigMapping* entry = MessageReading::Mapping(element.get());
        // An element that gives no mapping is skipped, so rewards may gain fewer items than the
        // sequence has.
        if (!entry)
            continue;
        RewardItem item;
        item.id = entry->GetValueAsString("id", "");
        item.amount = entry->GetValueAsInt("amount", 0);
        item.lastChange = entry->GetValueAsLLInt("last_change", 0);
        rewards.push_back(item);
    }
}

Brask::Ptr<Brask::Config> RewardGetListResponse::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    // The list joins the map while still empty and is filled below through the raw pointer, which
    // stays usable because the map holds this same object.
    map->Add("reward_list", list);
    for (const RewardItem& item : rewards) {
        Brask::ConfigMapping* entry = new Brask::ConfigMapping();
        entry->AddScalar("id", item.id);
        entry->AddScalar("amount", item.amount);
        // Milliseconds outgrow 32 bits: 1700000000000 is far above 2147483647. Init takes the text
        // back with the 64-bit GetValueAsLLInt.
        entry->AddScalar("last_change", Brask::String::Format("%lld", (long long)item.lastChange));
        list->Add(entry);
    }
    return Brask::Ptr<Brask::Config>(map.get());
}

void RegisterRewardMessages() {
    Brask::RegisterMessageClass<RewardWriteMsg>(RewardWriteMsg::CLASS_NAME);
    Brask::RegisterMessageClass<RewardGetListMsg>(RewardGetListMsg::CLASS_NAME);
    Brask::RegisterMessageClass<RewardGetListResponse>(RewardGetListResponse::CLASS_NAME);
}

} // namespace QOR
