/*
 * Turns the friend and ignore messages into config maps and back. On the way in, Init reads the
 * body into the fields; on the way out, CreateDataConfig builds a new map with the same keys, so
 * the two must change together. Messages with one user id share a base class that is given the
 * key, and those carrying a relation hand that part to Relation. Constructors of requests set the
 * routing, and RegisterRelationMessages ties the type names to their classes.
 */
#include "QORRelationMessages.h"

#include "BraskMessageFactory.h"

#include <cstdlib>

namespace QOR {

namespace {

// Called from constructors, so a request is routed before its sender touches it. Messages that do
// not call this keep the engine's defaults.
void routeRequest(Brask::NetMessage& message) {
    message.SetMessageServiceType("QorGame");
    message.SetRoutingDirectiveType(2);
}

// Gives null for a null tree and for one that is not a map, so callers need one test before
// reading keys.
const Brask::ConfigMapping* relationBody(const Brask::Config* tree) {
    return tree && tree->IsMap() ? &tree->AsMapping() : nullptr;
}

// The result is never null: a missing or malformed tree yields a record with Relation's defaults,
// id 0 and type UNDEFINED.
Brask::Ptr<Relation> readRelation(Brask::Config* tree) {
    Brask::Ptr<Relation> relation(new Relation());
    relation->Init(tree);
    return relation;
}

Brask::Ptr<Brask::Config> emptyBody() { return Brask::Ptr<Brask::Config>(new Brask::ConfigMapping()); }

// Compares addresses, not characters, so callers must pass the CLASS_NAME constant itself rather
// than an equal text. The two engine names make a relation message also answer as its base kinds.
bool isRelationMessage(const char* className, const char* own) {
    return className == own || className == Brask::NetMessageObject_ClassName || className == Brask::NetMessage_ClassName;
}

} // namespace

// Defines what the header's identity macro declares. A new message class needs that macro in its
// body, a line in the list below and a line in RegisterRelationMessages.
#define QOR_RELATION_MESSAGE_DEFINE(Class, TypeName)                                                                   \
    const char* const Class::CLASS_NAME = TypeName;                                                                    \
    bool Class::_registeredInMessageFactory = false;                                                                   \
    bool Class::Is(const char* className) const { return isRelationMessage(className, CLASS_NAME); }

QOR_RELATION_MESSAGE_DEFINE(AskRelationListMsg, "QOR_AskRelationListMsg")
QOR_RELATION_MESSAGE_DEFINE(SetRelationsSeenMsg, "QOR_SetRelationsSeenMsg")
QOR_RELATION_MESSAGE_DEFINE(RelationsListMsg, "QOR_RelationsListMsg")
QOR_RELATION_MESSAGE_DEFINE(FriendRequestMsg, "QOR_FriendRequestMsg")
QOR_RELATION_MESSAGE_DEFINE(IncomingFriendRequestMsg, "QOR_IncomingFriendRequestMsg")
QOR_RELATION_MESSAGE_DEFINE(FriendRequestResponseMsg, "QOR_FriendRequestResponseMsg")
QOR_RELATION_MESSAGE_DEFINE(FriendRemoveMsg, "QOR_FriendRemoveMsg")
QOR_RELATION_MESSAGE_DEFINE(FriendRemoveResponse, "QOR_FriendRemoveResponse")
QOR_RELATION_MESSAGE_DEFINE(IgnoreUserMsg, "QOR_IgnoreUserMsg")
QOR_RELATION_MESSAGE_DEFINE(IgnoreUserResponseMsg, "QOR_IgnoreUserResponseMsg")
QOR_RELATION_MESSAGE_DEFINE(UnignoreUserMsg, "QOR_UnignoreUserMsg")
QOR_RELATION_MESSAGE_DEFINE(UnignoreUserResponseMsg, "QOR_UnignoreUserResponseMsg")
QOR_RELATION_MESSAGE_DEFINE(FriendRequestResponseConfirmMsg, "QOR_FriendRequestResponseConfirmMsg")
#undef QOR_RELATION_MESSAGE_DEFINE

// ---- one user id -----------------------------------------------------------------------

RelationUserIdMsg::RelationUserIdMsg(const char* key, int32_t defaultId, bool request) : userId(defaultId), key(key) {
    // Only the pointer to the key is kept, so it has to outlive the message; the subclasses pass
    // string literals.
    if (request)
        routeRequest(*this);
}

// A body without the key leaves the id given to the constructor, so a reader can tell an absent id
// from a real one by that default.
void RelationUserIdMsg::Init(Brask::Config* tree) {
    if (const Brask::ConfigMapping* m = relationBody(tree); m && m->HasKey(key))
        userId = m->GetValueAsInt(key, userId);
}

// The reference count lives in the object, so the returned pointer adds its own reference before m
// drops the first one.
Brask::Ptr<Brask::Config> RelationUserIdMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar(key, int(userId));
    return Brask::Ptr<Brask::Config>(m.get());
}

// The arguments are the body's key, the id before any reading, and whether the message is a
// request to be routed to the game service.
FriendRequestMsg::FriendRequestMsg() : RelationUserIdMsg("_targetUserID", 0, true) {}
FriendRemoveMsg::FriendRemoveMsg() : RelationUserIdMsg("_toRemoveUserID", 0, true) {}
FriendRemoveResponse::FriendRemoveResponse() : RelationUserIdMsg("_removedUserID", 0, false) {}
IgnoreUserMsg::IgnoreUserMsg() : RelationUserIdMsg("_toIgnoreUserID", 0, true) {}
UnignoreUserMsg::UnignoreUserMsg() : RelationUserIdMsg("_toUnignoreUserID", 0, true) {}
UnignoreUserResponseMsg::UnignoreUserResponseMsg() : RelationUserIdMsg("unignoredUserId", -1, false) {}

// ---- empty requests ------------------------------------------------------------------------

AskRelationListMsg::AskRelationListMsg() { routeRequest(*this); }
Brask::Ptr<Brask::Config> AskRelationListMsg::CreateDataConfig(int) { return emptyBody(); }

SetRelationsSeenMsg::SetRelationsSeenMsg() { routeRequest(*this); }
Brask::Ptr<Brask::Config> SetRelationsSeenMsg::CreateDataConfig(int) { return emptyBody(); }

// ---- the whole list -------------------------------------------------------------------------

RelationsListMsg::RelationsListMsg(RelationsListMsg&& other) noexcept : RelationsListMsg() { Swap(other); }

// The copy is made before anything here changes, so an exception while copying leaves this message
// intact, and assigning a message to itself works.
RelationsListMsg& RelationsListMsg::operator=(const RelationsListMsg& other) {
    RelationsListMsg copy(other);
    Swap(copy);
    return *this;
}

// The other message ends up with this one's former list, which lives until that message is
// destroyed or reassigned.
RelationsListMsg& RelationsListMsg::operator=(RelationsListMsg&& other) noexcept {
    Swap(other);
    return *this;
}

// The move constructor and both assignments go through here, so a field added to the message must
// be swapped here too or it would be lost in them.
void RelationsListMsg::Swap(RelationsListMsg& other) {
    NetMessageObject::Swap(other);
    relations.swap(other.relations);
}

// The list is emptied before the body is checked, so a missing or malformed body leaves an empty
// list rather than the previous one.
void RelationsListMsg::Init(Brask::Config* tree) {
    relations.clear();
    const Brask::ConfigMapping* m = relationBody(tree);
    if (!m)
        return;
    // Keys are decimal text: a record at "-1" then "42" lands in relations[-1][42]. Text that does
    // not start with a number is read as 0.
    for (const auto& [typeKey, users] : m->GetNodes()) {
        if (!users || !users->IsMap())
            continue;
        // Creates the type's entry even when its user map is empty. The record is filed under the
        // outer key, and its own type field is not compared with it.
        auto& list = relations[(int32_t)std::strtol(typeKey.c_str(), nullptr, 10)];
        for (const auto& [userKey, record] : users->AsMapping().GetNodes())
            list[(int32_t)std::strtol(userKey.c_str(), nullptr, 10)] = readRelation(record.get());
    }
}

// Null records are skipped, but a type whose users are all skipped is still written as an empty
// map. The ids become decimal text again, matching what Init parses.
Brask::Ptr<Brask::Config> RelationsListMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    for (const auto& [type, users] : relations) {
        auto* list = new Brask::ConfigMapping();
        for (const auto& [userId, record] : users)
            if (record)
                list->Add(Brask::String::Format("%d", int(userId)).c_str(), record->CreateDataConfig(version).get());
        m->Add(Brask::String::Format("%d", int(type)).c_str(), list);
    }
    return Brask::Ptr<Brask::Config>(m.get());
}

// ---- requests and their answers ---------------------------------------------------------------

void IncomingFriendRequestMsg::Init(Brask::Config* tree) { relation = readRelation(tree); }

// Without a relation a default record is written, so the body still has the keys of a Relation.
Brask::Ptr<Brask::Config> IncomingFriendRequestMsg::CreateDataConfig(int version) {
    return Brask::Ptr<Brask::Config>((relation ? *relation : Relation()).CreateDataConfig(version).get());
}

FriendRequestResponseMsg::FriendRequestResponseMsg() { routeRequest(*this); }

// Each current value is passed as the fallback, so a missing key leaves that field unchanged.
void FriendRequestResponseMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* m = relationBody(tree);
    if (!m)
        return;
    requesterUserId = m->GetValueAsInt("_requesterUserID", requesterUserId);
    accept = m->GetValueAsBool("_accept", accept);
}

Brask::Ptr<Brask::Config> FriendRequestResponseMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("_requesterUserID", int(requesterUserId));
    m->AddScalar("_accept", accept);
    return Brask::Ptr<Brask::Config>(m.get());
}

void IgnoreUserResponseMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* m = relationBody(tree);
    if (!m)
        return;
    ignoredUserId = m->GetValueAsInt("ignoredUserId", ignoredUserId);
    // An absent key keeps UNDEFINED (-13), while a key whose value is null or not a scalar gives
    // 0, which is NONE. The two cases stay distinguishable for the listeners.
    if (m->HasKey("relation")) {
        Brask::Ptr<Brask::Config> value = m->GetValue("relation");
        relation = value && value->IsScalar() ? value->AsInt() : 0;
    }
}

Brask::Ptr<Brask::Config> IgnoreUserResponseMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("ignoredUserId", int(ignoredUserId));
    m->AddScalar("relation", int(relation));
    return Brask::Ptr<Brask::Config>(m.get());
}

// The record is replaced only when its key is present. Once it is, relation is non-null even if
// the value is no map, because readRelation falls back to a default record.
void FriendRequestResponseConfirmMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* m = relationBody(tree);
    if (!m)
        return;
    senderUserId = m->GetValueAsInt("_senderUserID", senderUserId);
    targetUserId = m->GetValueAsInt("_targetUserID", targetUserId);
    accept = m->GetValueAsBool("_accept", accept);
    if (m->HasKey("_relation"))
        relation = readRelation(m->GetValue("_relation").get());
}

Brask::Ptr<Brask::Config> FriendRequestResponseConfirmMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("_senderUserID", int(senderUserId));
    m->AddScalar("_targetUserID", int(targetUserId));
    m->AddScalar("_accept", accept);
    // Leaving the key out, rather than writing a default record, lets the reader keep its relation
    // null.
    if (relation)
        m->Add("_relation", relation->CreateDataConfig(version).get());
    return Brask::Ptr<Brask::Config>(m.get());
}

// The class and the name on a line are independent arguments, so a mismatched pair would still
// compile; keep both from the same message.
void RegisterRelationMessages() {
    Brask::RegisterMessageClass<AskRelationListMsg>(AskRelationListMsg::CLASS_NAME);
    Brask::RegisterMessageClass<SetRelationsSeenMsg>(SetRelationsSeenMsg::CLASS_NAME);
    Brask::RegisterMessageClass<RelationsListMsg>(RelationsListMsg::CLASS_NAME);
    Brask::RegisterMessageClass<FriendRequestMsg>(FriendRequestMsg::CLASS_NAME);
    Brask::RegisterMessageClass<IncomingFriendRequestMsg>(IncomingFriendRequestMsg::CLASS_NAME);
    Brask::RegisterMessageClass<FriendRequestResponseMsg>(FriendRequestResponseMsg::CLASS_NAME);
    Brask::RegisterMessageClass<FriendRemoveMsg>(FriendRemoveMsg::CLASS_NAME);
    Brask::RegisterMessageClass<FriendRemoveResponse>(FriendRemoveResponse::CLASS_NAME);
    Brask::RegisterMessageClass<IgnoreUserMsg>(IgnoreUserMsg::CLASS_NAME);
    Brask::RegisterMessageClass<IgnoreUserResponseMsg>(IgnoreUserResponseMsg::CLASS_NAME);
    Brask::RegisterMessageClass<UnignoreUserMsg>(UnignoreUserMsg::CLASS_NAME);
    Brask::RegisterMessageClass<UnignoreUserResponseMsg>(UnignoreUserResponseMsg::CLASS_NAME);
    Brask::RegisterMessageClass<FriendRequestResponseConfirmMsg>(FriendRequestResponseConfirmMsg::CLASS_NAME);
}

} // namespace QOR
