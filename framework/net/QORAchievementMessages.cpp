/*
 * Turns achievement messages into config trees and back: Init fills a message's fields from a
 * received tree, and CreateDataConfig builds a tree from them. The changes request, the
 * synchronisation list and the two single-brief messages write a fresh mapping with their keys at
 * the top level. The bulk and claim messages begin with the engine's tree and hang their own keys
 * under "main". AchievementMapping guards the reads, so a null or non-mapping config never reaches
 * a key lookup.
 */
#include "QORAchievementMessages.h"

#include <utility>

namespace QOR {

namespace {

// Sent by the client to the game service.
void RouteAchievementToGame(Brask::NetMessage& message) {
    message.SetRoutingDirectiveType(2);
    message.SetMessageServiceType("QorGame");
}

// Null stands both for no config and for one that is not a mapping, so callers need a single test.
// The pointer refers to the node inside the tree, not to a copy.
Brask::Ptr<Brask::ConfigMapping> AchievementMapping(Brask::Config* config) {
    if (!config || !config->IsMap())
        return nullptr;
    return Brask::Ptr<Brask::ConfigMapping>(&config->AsMapping());
}

// The engine's keys with `main` under "main".
Brask::Ptr<Brask::Config> WrapInMain(Brask::Ptr<Brask::Config> base, Brask::Ptr<Brask::ConfigMapping> main) {
    // Without an engine mapping there is nothing to add to, so main itself becomes the whole tree
    // and its keys sit at the top level.
    if (!base || !base->IsMap())
        return Brask::Ptr<Brask::Config>(main.get());
    base->AsMapping().Add("main", main.get());
    return base;
}

} // namespace

const char* const RequestChangedAchievements::CLASS_NAME = "QOR_RequestChangedAchievements";
const char* const SynchronizeAchievementsMsg::CLASS_NAME = "QOR_SynchronizeAchievementsMsg";
const char* const AchievementProgressMsg::CLASS_NAME = "QOR_AchievementProgressMsg";
const char* const AchievementProgressBulkMsg::CLASS_NAME = "QOR_AchievementProgressBulkMsg";
// This name and the two claim names end in "Message" although their classes end in "Msg", so the
// string cannot be derived from the class name.
const char* const AchievementProgressIncreaseMsg::CLASS_NAME = "QOR_AchievementProgressIncreaseMessage";
const char* const ClaimAchievementRequestMsg::CLASS_NAME = "QOR_ClaimAchievementRequestMessage";
const char* const ClaimAchievementResponseMsg::CLASS_NAME = "QOR_ClaimAchievementResponseMessage";
bool RequestChangedAchievements::_registeredInMessageFactory = false;
bool SynchronizeAchievementsMsg::_registeredInMessageFactory = false;
bool AchievementProgressMsg::_registeredInMessageFactory = false;
bool AchievementProgressBulkMsg::_registeredInMessageFactory = false;
bool AchievementProgressIncreaseMsg::_registeredInMessageFactory = false;
bool ClaimAchievementRequestMsg::_registeredInMessageFactory = false;
bool ClaimAchievementResponseMsg::_registeredInMessageFactory = false;

// ---- request for changes ----

RequestChangedAchievements::RequestChangedAchievements() { RouteAchievementToGame(*this); }

bool RequestChangedAchievements::Is(const char* className) const {
    // Compares addresses, not text. The caller has to pass CLASS_NAME itself; an equal string in
    // another buffer is left to the base to judge.
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void RequestChangedAchievements::Init(Brask::Config* config) {
    // The current value is passed as the default, so a mapping without the key leaves lastSynchro
    // as it was, as does a config that is no mapping.
    if (Brask::Ptr<Brask::ConfigMapping> map = AchievementMapping(config))
        lastSynchro = map->GetValueAsLLInt("lastSynchro", lastSynchro);
}

// The base is not called and the version is ignored, so the tree holds "lastSynchro" alone.
Brask::Ptr<Brask::Config> RequestChangedAchievements::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("lastSynchro", (long long)lastSynchro);
    // A second pointer is made from the raw one while the local is about to go. This relies on the
    // reference count living in the object itself.
    return Brask::Ptr<Brask::Config>(map.get());
}

// ---- synchronisation list ----

SynchronizeAchievementsMsg::SynchronizeAchievementsMsg() { RouteAchievementToGame(*this); }

SynchronizeAchievementsMsg::SynchronizeAchievementsMsg(const SynchronizeAchievementsMsg& other)
    : Brask::NetMessageObject(other.sessionId, other.keep), list(other.list), overwrite(other.overwrite) {}

// Starts from a default message, so after the exchange the source holds the state of a newly
// constructed one.
SynchronizeAchievementsMsg::SynchronizeAchievementsMsg(SynchronizeAchievementsMsg&& other) noexcept
    : SynchronizeAchievementsMsg() {
    // The qualification is needed: inside a member function a plain Swap would find the base's
    // member of that name and hide the free function.
    QOR::Swap(*this, other);
}

SynchronizeAchievementsMsg& SynchronizeAchievementsMsg::operator=(const SynchronizeAchievementsMsg& other) {
    // All copying happens here, before the target is touched. If it throws, the target keeps its
    // old content, and assigning a message to itself works too.
    SynchronizeAchievementsMsg copy(other);
    QOR::Swap(*this, copy);
    return *this;
}

SynchronizeAchievementsMsg& SynchronizeAchievementsMsg::operator=(SynchronizeAchievementsMsg&& other) noexcept {
    // The source is not emptied; it receives what this message held before.
    QOR::Swap(*this, other);
    return *this;
}

void Swap(SynchronizeAchievementsMsg& a, SynchronizeAchievementsMsg& b) noexcept {
    a.Brask::NetMessageObject::Swap(b);
    // Only the buffers change hands, so no brief is copied. References to briefs stay valid but
    // now belong to the other message's list.
    a.list.swap(b.list);
    std::swap(a.overwrite, b.overwrite);
}

bool SynchronizeAchievementsMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void SynchronizeAchievementsMsg::Init(Brask::Config* config) {
    // Cleared before the config is checked, so a null or non-mapping config also leaves an empty
    // list. In that case overwrite keeps its old value, while a mapping without the key sets it to
    // false.
    list.clear();
    Brask::Ptr<Brask::ConfigMapping> map = AchievementMapping(config);
    if (!map)
        return;
    // Items that are not mappings carry no brief and are skipped.
    for (const Brask::Ptr<Brask::Config>& item : map->GetValueAsSeq("list"))
        if (Brask::Ptr<Brask::ConfigMapping> entry = AchievementMapping(item.get()))
            list.emplace_back(entry);
    overwrite = map->GetValueAsBool("overwrite", false);
}

Brask::Ptr<Brask::Config> SynchronizeAchievementsMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    // Added to the map before it is filled, so the map holds the sequence during the loop and an
    // empty list is still written as an empty "list".
    Brask::ConfigSequence* items = new Brask::ConfigSequence();
    map->Add("list", items);
    for (const AchievementBrief& brief : list) {
        Brask::Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
        brief.SaveToConfig(entry);
        // The sequence keeps the mapping alive once the local pointer ends with this pass of the
        // loop.
        items->Add(entry.get());
    }
    map->AddScalar("overwrite", overwrite);
    return Brask::Ptr<Brask::Config>(map.get());
}

// ---- single progress, and the increase the client only carries ----

AchievementProgressMsg::AchievementProgressMsg() : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {
    // The increase message takes the same base arguments but sets no route; this one needs both.
    RouteAchievementToGame(*this);
}

bool AchievementProgressMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

// The mapping passed on may be null, so LoadFromConfig has to accept that, and it decides what
// becomes of the old values.
void AchievementProgressMsg::Init(Brask::Config* config) { brief.LoadFromConfig(AchievementMapping(config)); }

Brask::Ptr<Brask::Config> AchievementProgressMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    brief.SaveToConfig(map);
    return Brask::Ptr<Brask::Config>(map.get());
}

AchievementProgressIncreaseMsg::AchievementProgressIncreaseMsg()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {}

bool AchievementProgressIncreaseMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void AchievementProgressIncreaseMsg::Init(Brask::Config* config) { brief.LoadFromConfig(AchievementMapping(config)); }

Brask::Ptr<Brask::Config> AchievementProgressIncreaseMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    brief.SaveToConfig(map);
    return Brask::Ptr<Brask::Config>(map.get());
}

// ---- bulk ----

AchievementProgressBulkMsg::AchievementProgressBulkMsg()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {}

bool AchievementProgressBulkMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

Brask::Ptr<Brask::Config> AchievementProgressBulkMsg::CreateDataConfig(int version) {
    // The message has no fields of its own, so "main" is written as an empty mapping beside the
    // engine's keys.
    return WrapInMain(Brask::NetMessageObject::CreateDataConfig(version),
                      Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping()));
}

// ---- claim ----

ClaimAchievementRequestMsg::ClaimAchievementRequestMsg() { RouteAchievementToGame(*this); }

bool ClaimAchievementRequestMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void ClaimAchievementRequestMsg::Init(Brask::Config* config) {
    Brask::NetMessageObject::Init(config);
    // A mapping without "name" empties the name; if no mapping is found, the old name stays.
    if (Brask::Ptr<Brask::ConfigMapping> main = AchievementMapping(GetMainConfig(config, false)))
        name = main->GetValueAsString("name", "");
}

Brask::Ptr<Brask::Config> ClaimAchievementRequestMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::ConfigMapping> main(new Brask::ConfigMapping());
    main->AddScalar("name", name);
    return WrapInMain(Brask::NetMessageObject::CreateDataConfig(version), main);
}

ClaimAchievementResponseMsg::ClaimAchievementResponseMsg()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {}

bool ClaimAchievementResponseMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void ClaimAchievementResponseMsg::Init(Brask::Config* config) {
    Brask::NetMessageObject::Init(config);
    if (Brask::Ptr<Brask::ConfigMapping> main = AchievementMapping(GetMainConfig(config, false))) {
        // The brief and the result are read from the same mapping, so none of the brief's keys may
        // be called "result".
        brief.LoadFromConfig(main);
        result = main->GetValueAsInt("result", 0);
    }
}

Brask::Ptr<Brask::Config> ClaimAchievementResponseMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::ConfigMapping> main(new Brask::ConfigMapping());
    brief.SaveToConfig(main);
    main->AddScalar("result", result);
    return WrapInMain(Brask::NetMessageObject::CreateDataConfig(version), main);
}

} // namespace QOR
