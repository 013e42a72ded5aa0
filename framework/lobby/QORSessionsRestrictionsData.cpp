/*
 * Keeps the quota of sessions for each session type and refills it on the device between server
 * lists. A change of account empties the quotas and asks the server for a new list, which replaces
 * the whole map when it arrives. SessionUsed counts sessions off, while Update drives the timer
 * check that adds them back. Both change the same map, and the events tell listeners when to read
 * it again through the getters. The refill times are UTC milliseconds, but the intervals are
 * seconds, hence the factors of 1000.
 */
#include "QORSessionsRestrictionsData.h"

#include "BraskBaseGame.h"
#include "BraskMessageFactory.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cstdlib>

namespace QOR {

// ---- one quota ----

void SessionRestriction::Init(const Brask::Config* entry) {
    // An entry that is null or no map leaves the fields as they were, and a missing key keeps that
    // field's current value.
    if (!entry || !entry->IsMap())
        return;
    const Brask::ConfigMapping& m = entry->AsMapping();
    unlockedCount = m.GetValueAsInt("unlocked_count", unlockedCount);
    if (m.HasKey("last_unlock")) {
        // Written as decimal text; a number is taken too.
        Brask::Ptr<Brask::Config> node = m.GetValue("last_unlock");
        // The text is parsed as 64 bits, because a current time in milliseconds doesn't fit a
        // 32-bit int.
        if (node->GetType() == Brask::Config::TYPE_STRING)
            lastUnlock = std::strtoll(node->AsString().c_str(), nullptr, 10);
        else
            lastUnlock = m.GetValueAsLLInt("last_unlock", lastUnlock);
    }
    timeInterval = m.GetValueAsInt("time_interval", timeInterval);
    amountToUnlock = m.GetValueAsInt("amount_to_unlock", amountToUnlock);
    maxUnlocked = m.GetValueAsInt("max_unlocked", maxUnlocked);
    sessionType = m.GetValueAsInt("session_type", sessionType);
}

Brask::Ptr<Brask::ConfigMapping> SessionRestriction::CreateDataConfig() const {
    Brask::Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
    entry->Set("unlocked_count", (int)unlockedCount);
    // Written as text so that Init reads back the full 64-bit value through its string branch.
    entry->Set("last_unlock", Brask::String::Format("%lld", (long long)lastUnlock));
    entry->Set("time_interval", (int)timeInterval);
    entry->Set("amount_to_unlock", (int)amountToUnlock);
    entry->Set("max_unlocked", (int)maxUnlocked);
    entry->Set("session_type", (int)sessionType);
    return entry;
}

// Leaves lastUnlock alone even when counting off from the maximum, unlike UseAndSetTimestamp.
bool SessionRestriction::Use() {
    const bool had = unlockedCount > 0;
    if (unlockedCount >= 1)
        --unlockedCount;
    return had;
}

void SessionRestriction::UseAndSetTimestamp(int64_t nowMs) {
    if (unlockedCount < 1)
        return;
    // Compared before the count drops. With a maximum of 3, the use that goes from 3 to 2 stamps
    // the time; the next, from 2 to 1, keeps that stamp, so further use doesn't delay a refill
    // already under way.
    if (unlockedCount >= maxUnlocked)
        lastUnlock = nowMs;
    --unlockedCount;
}

// A full quota keeps its old lastUnlock; the clock starts again when UseAndSetTimestamp takes the
// first session off.
bool SessionRestriction::Unlock(int64_t nowMs) {
    if (unlockedCount >= maxUnlocked)
        return false;
    // Capped at the maximum: a count of 2 with a step of 3 and a maximum of 4 becomes 4. One call
    // adds one step, however many intervals have passed, and the next interval runs from nowMs.
    unlockedCount = std::min(unlockedCount + amountToUnlock, maxUnlocked);
    lastUnlock = nowMs;
    return true;
}

int SessionRestriction::GetSecondsToUnlock() const {
    // The interval is widened before multiplying so that long ones don't overflow 32 bits.
    // Division truncates towards zero: with 29,500 ms left the result is 29, and it is 0 for less
    // than a second on either side of the due moment.
    return (int)((lastUnlock + (int64_t)timeInterval * 1000 - (int64_t)s3eTimerGetUTC()) / 1000);
}

// ---- messages ----

namespace {

// Compares addresses, not text, so callers must pass the CLASS_NAME constants themselves; an equal
// string stored elsewhere doesn't match.
bool RestrictionsMessageIs(const char* className, const char* own) {
    return className == own || className == Brask::NetMessageObject_ClassName ||
           className == Brask::NetMessage_ClassName;
}

// The result points into the tree and is valid only as long as the tree is. Null stands for a
// missing tree or one that is no map.
const Brask::ConfigMapping* RestrictionsMapping(const Brask::Config* tree) {
    return tree && tree->IsMap() ? &tree->AsMapping() : nullptr;
}

} // namespace

const char* const AskSessionsRestrictionsMsg::CLASS_NAME = "QOR_AskSessionsRestrictionsMsg";
bool AskSessionsRestrictionsMsg::_registeredInMessageFactory = false;
const char* const SessionsRestrictionsListMsg::CLASS_NAME = "QOR_SessionsRestrictionsListMsg";
bool SessionsRestrictionsListMsg::_registeredInMessageFactory = false;

bool AskSessionsRestrictionsMsg::Is(const char* className) const {
    return RestrictionsMessageIs(className, CLASS_NAME);
}

void AskSessionsRestrictionsMsg::Init(Brask::Config* tree) {
    Brask::NetMessageObject::Init(tree);
    if (const Brask::ConfigMapping* m = RestrictionsMapping(tree))
        userId = m->GetValueAsInt("user_id", userId);
}

Brask::Ptr<Brask::Config> AskSessionsRestrictionsMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Set("user_id", (int)userId);
    return tree;
}

bool SessionsRestrictionsListMsg::Is(const char* className) const {
    return RestrictionsMessageIs(className, CLASS_NAME);
}

void SessionsRestrictionsListMsg::Init(Brask::Config* tree) {
    Brask::NetMessageObject::Init(tree);
    // Cleared before the early returns, so a message read again from a tree without a list ends up
    // empty instead of keeping old quotas.
    restrictions.clear();
    const Brask::ConfigMapping* m = RestrictionsMapping(tree);
    if (!m)
        return;
    userId = m->GetValueAsInt("user_id", userId);
    if (!m->HasSeq("restrictions"))
        return;
    for (const Brask::Ptr<Brask::Config>& entry : m->GetValueAsSeq("restrictions")) {
        SessionRestriction restriction;
        restriction.Init(entry.get());
        AddRestriction(restriction);
    }
}

Brask::Ptr<Brask::Config> SessionsRestrictionsListMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Set("user_id", (int)userId);
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    tree->Add("restrictions", list);
    // The map key isn't written on its own: the entry's "session_type" carries it, and
    // AddRestriction rebuilds the key from that.
    for (const auto& [type, restriction] : restrictions)
        list->Add(restriction.CreateDataConfig().get());
    return tree;
}

void RegisterSessionsRestrictionsMessages() {
    Brask::RegisterMessageClass<AskSessionsRestrictionsMsg>(AskSessionsRestrictionsMsg::CLASS_NAME);
    Brask::RegisterMessageClass<SessionsRestrictionsListMsg>(SessionsRestrictionsListMsg::CLASS_NAME);
}

// ---- events ----

const char* const SessionsUnlockedEvent::CLASS_NAME = "SessionsUnlockedEvent";
const char* const SessionsRestrictionsListEvent::CLASS_NAME = "SessionsRestrictionsListEvent";

bool SessionsUnlockedEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

bool SessionsRestrictionsListEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

// ---- the provider ----

const char* const SessionsRestrictionsData::CLASS_NAME = "SessionsRestrictionsData";

bool SessionsRestrictionsData::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessagesDataProvider::Is(className);
}

// Counts down by the frame time and checks once it falls below zero. With an interval of 1 and
// frames of 0.4 s, the countdown goes 0.6, 0.2, -0.2, so the third frame checks. The overshoot is
// dropped, as the countdown restarts from the full interval.
void SessionsRestrictionsData::Update(float seconds) {
    checkCountdown -= seconds;
    if (checkCountdown >= 0)
        return;
    checkCountdown = checkInterval;
    CheckRestrictionTimers();
}

// A listener that registers after the list has arrived would otherwise wait for the next change to
// learn of it.
void SessionsRestrictionsData::OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) {
    if (listReceived)
        postList();
}

void SessionsRestrictionsData::RegisterMessages(Brask::NetMessages& messages) {
    messages.RegisterListener(SessionsRestrictionsListMsg::CLASS_NAME, this, 2);
}

void SessionsRestrictionsData::ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) {
    Brask::NetMessagesDataProvider::ChangeOnlineAccount(account);
    // Until the new list arrives the counts read 0 and no session type is available, so the old
    // account's quotas can't be spent.
    restrictions.clear();
    AskRestrictionsList();
    listReceived = false;
}

void SessionsRestrictionsData::AskRestrictionsList() {
    AskSessionsRestrictionsMsg ask;
    ask.userId = GetOnlineUserID();
    if (game)
        game->SendMessageObject(ask, nullptr, false);
}

bool SessionsRestrictionsData::ProcessNetMessage(const Brask::NetMessage& message) {
    if (!message.Is(SessionsRestrictionsListMsg::CLASS_NAME))
        return false;
    // Set before the event goes out, so a listener that calls IsListReceived while handling it
    // gets true.
    listReceived = true;
    // Replaces the whole map, including counts lowered or refilled here since the last list.
    restrictions = static_cast<const SessionsRestrictionsListMsg&>(message).restrictions;
    postList();
    // False even for a message handled here.
    return false;
}

void SessionsRestrictionsData::CheckRestrictionTimers() {
    const int64_t now = (int64_t)s3eTimerGetUTC();
    for (auto& [type, restriction] : restrictions) {
        // A quota without a positive interval or step never refills; without this test a zero
        // interval would come due at nearly every check.
        if (restriction.timeInterval < 1 || restriction.amountToUnlock < 1)
            continue;
        // An unlock due exactly now waits for a later check. One reading of the clock serves the
        // whole pass.
        if (restriction.lastUnlock + (int64_t)restriction.timeInterval * 1000 >= now)
            continue;
        // A full quota returns false, so no event goes out for it. The event carries its own copy
        // of the quota as it stands after the refill.
        if (restriction.Unlock(now)) {
            Brask::Ptr<Brask::DataEvent> event(new SessionsUnlockedEvent(restriction));
            InvokeListeners(event.get());
        }
    }
}

bool SessionsRestrictionsData::IsSessionAvailable(int sessionType) const {
    return GetUnlockedSessionsCnt(sessionType) > 0;
}

int SessionsRestrictionsData::GetUnlockedSessionsCnt(int sessionType) const {
    auto found = restrictions.find(sessionType);
    return found == restrictions.end() ? 0 : found->second.unlockedCount;
}

// Counts off locally and sends nothing to the server. The list event follows even when the type
// has no quota or none was left.
void SessionsRestrictionsData::SessionUsed(int sessionType) {
    auto found = restrictions.find(sessionType);
    if (found != restrictions.end())
        found->second.UseAndSetTimestamp((int64_t)s3eTimerGetUTC());
    postList();
}

void SessionsRestrictionsData::postList() {
    Brask::Ptr<Brask::DataEvent> event(new SessionsRestrictionsListEvent());
    InvokeListeners(event.get());
}

} // namespace QOR
