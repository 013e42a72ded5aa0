/*
 * Turns three messages into config mappings and back: a report, the rating data and the note that
 * a user has rated. Init reads keys into the fields and CreateDataConfig writes them under the
 * same names, so a key has to be changed in both places. The two rating messages share
 * ReadConditions and WriteConditions for their set of numbers. Constructors with arguments run the
 * default one first, which gives the message no session and, for the report and the rated note,
 * routes it to the game service.
 */
#include "QORReportMessages.h"

#include "QORMessageReading.h"
#include "QORMessageRouting.h"

#include <algorithm>
#include <vector>

namespace QOR {

const char* const ReportUserMessage::CLASS_NAME = "QOR_ReportUserMessage";
const char* const RateUsDataForUserMessage::CLASS_NAME = "QOR_RateUsDataForUserMessage";
const char* const UserRatedUsMessage::CLASS_NAME = "QOR_UserRatedUsMessage";
bool ReportUserMessage::_registeredInMessageFactory = false;
bool RateUsDataForUserMessage::_registeredInMessageFactory = false;
bool UserRatedUsMessage::_registeredInMessageFactory = false;

namespace {

// A sequence replaces the set (null and non-scalar items skipped); any
// other value leaves it.
void ReadConditions(const Brask::ConfigMapping& map, std::unordered_set<int>& conditions) {
    if (!map.HasSeq("usedVariableConditions"))
        return;
    // Cleared once a sequence is known to be there, so an empty sequence empties the set.
    conditions.clear();
    // Repeats collapse in the set: 3, 1, 3 is kept as 1 and 3.
    for (const Brask::Ptr<Brask::Config>& item : map.GetValueAsSeq("usedVariableConditions"))
        if (item && item->IsScalar())
            conditions.insert(item->AsInt());
}

// In ascending order, so that equal sets are written alike.
void WriteConditions(Brask::ConfigMapping& map, const std::unordered_set<int>& conditions) {
    // No key is written for an empty set. The reader then leaves its own set alone, which gives an
    // empty set again in a freshly built message.
    if (conditions.empty())
        return;
    std::vector<int> sorted(conditions.begin(), conditions.end());
    // A set holding 7, 2 and 5 goes out as 2, 5, 7, whatever order the hash gave.
    std::sort(sorted.begin(), sorted.end());
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    for (int condition : sorted)
        list->AddScalar(condition);
    // The map is handed the raw pointer; nothing here deletes the list.
    map.Add("usedVariableConditions", list);
}

} // namespace

ReportUserMessage::ReportUserMessage() : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {
    // The other two constructors delegate to this one, so every new report is routed.
    RouteToGameService(*this);
}

ReportUserMessage::ReportUserMessage(const Brask::UserId& reportedUserId, const ReportUserReasonType& reason,
                                     const Brask::String& description)
    : ReportUserMessage() {
    // A report by user leaves playerId at -1 and the session id at its default.
    this->reportedUserId = reportedUserId;
    reasonType = reason;
    this->description = description;
}

ReportUserMessage::ReportUserMessage(const Brask::SessionId& sessionId, int playerId,
                                     const ReportUserReasonType& reason, const Brask::String& description)
    : ReportUserMessage() {
    // A report by player leaves reportedUserId at its default instead.
    reportedSessionId = sessionId;
    this->playerId = playerId;
    reasonType = reason;
    this->description = description;
}

bool ReportUserMessage::Is(const char* className) const {
    // The first test compares pointers, so it matches CLASS_NAME itself and not a copy of its
    // text.
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void ReportUserMessage::Init(Brask::Config* config) {
    // Without a mapping the message keeps all the values it had.
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    if (!map)
        return;
    MessageReading::ReadInt(*map, "reportedUserId", reportedUserId.id);
    // The enum passes through an integer that starts with the current reason, so if nothing is
    // read the cast gives the same reason back. Its fixed underlying type lets it hold any int32_t
    // value, known or not.
    int32_t reason = reasonType;
    MessageReading::ReadInt(*map, "reasonType", reason);
    reasonType = ReportUserReasonType(reason);
    MessageReading::ReadString(*map, "description", description);
    MessageReading::ReadInt(*map, "reportedSessionId", reportedSessionId.id);
    MessageReading::ReadInt(*map, "playerId", playerId);
    MessageReading::ReadBool(*map, "addToIgnoreList", addToIgnoreList);
}

// The version is ignored: the keys are the same for every one.
Brask::Ptr<Brask::Config> ReportUserMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("reportedUserId", (int)reportedUserId.id);
    map->AddScalar("reasonType", (int)reasonType);
    map->AddScalar("description", description);
    map->AddScalar("reportedSessionId", (int)reportedSessionId.id);
    map->AddScalar("playerId", playerId);
    map->AddScalar("addToIgnoreList", addToIgnoreList);
    // A second pointer to the same mapping, which takes over when the local one goes out of scope.
    return Brask::Ptr<Brask::Config>(map.get());
}

// Not routed to the game service here, unlike the other two messages.
RateUsDataForUserMessage::RateUsDataForUserMessage()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {}

RateUsDataForUserMessage::RateUsDataForUserMessage(int state, const std::unordered_set<int>& usedVariableConditions,
                                                   long long lastRateUsTimestamp)
    : RateUsDataForUserMessage() {
    this->state = state;
    this->usedVariableConditions = usedVariableConditions;
    this->lastRateUsTimestamp = lastRateUsTimestamp;
}

bool RateUsDataForUserMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void RateUsDataForUserMessage::Init(Brask::Config* config) {
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    if (!map)
        return;
    MessageReading::ReadInt(*map, "state", state);
    ReadConditions(*map, usedVariableConditions);
    MessageReading::ReadLLInt(*map, "lastRateUsTimestamp", lastRateUsTimestamp);
}

Brask::Ptr<Brask::Config> RateUsDataForUserMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("state", state);
    WriteConditions(*map, usedVariableConditions);
    // int64_t is long on some platforms and long long on others; the cast settles on one type for
    // the call.
    map->AddScalar("lastRateUsTimestamp", (long long)lastRateUsTimestamp);
    return Brask::Ptr<Brask::Config>(map.get());
}

UserRatedUsMessage::UserRatedUsMessage() : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {
    RouteToGameService(*this);
}

// Takes no timestamp, and neither Init nor CreateDataConfig of this class handles one.
UserRatedUsMessage::UserRatedUsMessage(int state, const std::unordered_set<int>& usedVariableConditions)
    : UserRatedUsMessage() {
    this->state = state;
    this->usedVariableConditions = usedVariableConditions;
}

bool UserRatedUsMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void UserRatedUsMessage::Init(Brask::Config* config) {
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    if (!map)
        return;
    MessageReading::ReadInt(*map, "state", state);
    // Follows the same rule as the rating data: a received sequence replaces the set and does not
    // add to it.
    ReadConditions(*map, usedVariableConditions);
}

Brask::Ptr<Brask::Config> UserRatedUsMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("state", state);
    // With state 2 and no conditions the mapping holds "state" alone.
    WriteConditions(*map, usedVariableConditions);
    return Brask::Ptr<Brask::Config>(map.get());
}

} // namespace QOR
