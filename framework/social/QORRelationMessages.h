#pragma once
// The friends and ignore lists' messages between the client and the game
// server. Requests go to the game service (directive 2); the server's
// answers keep the engine's routing defaults. A missing key keeps the
// field's default.
#include "BraskNetMessageObject.h"
#include "QORRelation.h"

#include <map>

namespace QOR {

// Boilerplate of every relation message: its type name and identity.
#define QOR_RELATION_MESSAGE_IDENTITY                                                                                  \
    bool Is(const char* className) const override;                                                                     \
    const char* GetQORClassName() const override { return CLASS_NAME; }                                                \
    static const char* const CLASS_NAME;                                                                               \
    static bool _registeredInMessageFactory

// A body of one user id under one key.
class RelationUserIdMsg : public Brask::NetMessageObject {
public:
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t userId;

protected:
    RelationUserIdMsg(const char* key, int32_t defaultId, bool request);

private:
    const char* key;
};

class AskRelationListMsg : public Brask::NetMessageObject {
public:
    AskRelationListMsg();
    void Init(Brask::Config*) override {}
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
    QOR_RELATION_MESSAGE_IDENTITY;
};

class SetRelationsSeenMsg : public Brask::NetMessageObject {
public:
    SetRelationsSeenMsg();
    void Init(Brask::Config*) override {}
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
    QOR_RELATION_MESSAGE_IDENTITY;
};

// The whole list: type, then user id, both ascending. A copy copies both
// map levels and shares the records; a move swaps the two messages' lists.
class RelationsListMsg : public Brask::NetMessageObject {
public:
    using List = std::map<int32_t, std::map<int32_t, Brask::Ptr<Relation>>>;

    RelationsListMsg() = default;
    RelationsListMsg(const RelationsListMsg& other) = default;
    RelationsListMsg(RelationsListMsg&& other) noexcept;
    RelationsListMsg& operator=(const RelationsListMsg& other);
    RelationsListMsg& operator=(RelationsListMsg&& other) noexcept;
    void Swap(RelationsListMsg& other);

    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
    void SetRelations(const List& list) { relations = list; }

    List relations;
    QOR_RELATION_MESSAGE_IDENTITY;
};

class FriendRequestMsg : public RelationUserIdMsg { // "_targetUserID"
public:
    FriendRequestMsg();
    QOR_RELATION_MESSAGE_IDENTITY;
};

// The body is the record itself.
class IncomingFriendRequestMsg : public Brask::NetMessageObject {
public:
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::Ptr<Relation> relation;
    QOR_RELATION_MESSAGE_IDENTITY;
};

class FriendRequestResponseMsg : public Brask::NetMessageObject {
public:
    FriendRequestResponseMsg();
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t requesterUserId = 0;
    bool accept = false;
    QOR_RELATION_MESSAGE_IDENTITY;
};

class FriendRemoveMsg : public RelationUserIdMsg { // "_toRemoveUserID"
public:
    FriendRemoveMsg();
    QOR_RELATION_MESSAGE_IDENTITY;
};

class FriendRemoveResponse : public RelationUserIdMsg { // "_removedUserID"
public:
    FriendRemoveResponse();
    QOR_RELATION_MESSAGE_IDENTITY;
};

class IgnoreUserMsg : public RelationUserIdMsg { // "_toIgnoreUserID"
public:
    IgnoreUserMsg();
    QOR_RELATION_MESSAGE_IDENTITY;
};

class IgnoreUserResponseMsg : public Brask::NetMessageObject {
public:
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t ignoredUserId = -1;
    int32_t relation = Relation::UNDEFINED; // passed on to the listeners as it came
    QOR_RELATION_MESSAGE_IDENTITY;
};

class UnignoreUserMsg : public RelationUserIdMsg { // "_toUnignoreUserID"
public:
    UnignoreUserMsg();
    QOR_RELATION_MESSAGE_IDENTITY;
};

class UnignoreUserResponseMsg : public RelationUserIdMsg { // "unignoredUserId", -1
public:
    UnignoreUserResponseMsg();
    QOR_RELATION_MESSAGE_IDENTITY;
};

// The server confirms an answer to a friend request: to the requester
// (sender) and to the one who answered (target).
class FriendRequestResponseConfirmMsg : public Brask::NetMessageObject {
public:
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t senderUserId = 0;
    int32_t targetUserId = 0;
    bool accept = false;
    Brask::Ptr<Relation> relation; // the answerer as the requester sees them, may be absent
    QOR_RELATION_MESSAGE_IDENTITY;
};

#undef QOR_RELATION_MESSAGE_IDENTITY

// Registers the thirteen relation messages; registering twice changes nothing.
void RegisterRelationMessages();

} // namespace QOR
