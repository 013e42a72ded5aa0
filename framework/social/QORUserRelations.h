#pragma once
// The signed-in user's friends and ignore lists, one list per relation
// type, kept in step with the game server: sends the user's requests,
// applies the server's answers and notices, keeps the related users'
// accounts current from the lobby's user updates, and tells its listeners
// about every change. Found by its class name "UserRelations".
#include "BraskDataModules.h"
#include "QORRelationMessages.h"

#include <map>

namespace QOR {

// The events carry the changed record by counted reference.
class RelationEvent : public Brask::DataEvent {
public:
    explicit RelationEvent(Relation* relation = nullptr) : relation(relation) {}
    Brask::Ptr<Relation> relation;
};

#define QOR_RELATION_EVENT_IDENTITY                                                                                    \
    static const char* const CLASS_NAME;                                                                               \
    bool Is(const char* className) const override { return className == CLASS_NAME || Brask::DataEvent::Is(className); } \
    const char* GetQORClassName() const override { return CLASS_NAME; }

#define QOR_RELATION_EVENT(Name)                                                                                       \
    class Name : public RelationEvent {                                                                                \
    public:                                                                                                            \
        using RelationEvent::RelationEvent;                                                                            \
        QOR_RELATION_EVENT_IDENTITY                                                                                    \
    }

QOR_RELATION_EVENT(RelationStatusChangeDE);
QOR_RELATION_EVENT(NewRequestForMeDE);
QOR_RELATION_EVENT(MyRequestAcceptedDE);
QOR_RELATION_EVENT(MyRequestDeclinedDE);
QOR_RELATION_EVENT(FriendshipRemovedDE);
#undef QOR_RELATION_EVENT

class RequestAnswerACKDE : public RelationEvent {
public:
    RequestAnswerACKDE(Relation* relation, bool accepted) : RelationEvent(relation), accepted(accepted) {}
    bool accepted;
    QOR_RELATION_EVENT_IDENTITY
};

class UserIgnoredDE : public Brask::DataEvent {
public:
    UserIgnoredDE(int userId, int relation) : userId(userId), relation(relation) {}
    int32_t userId;
    int32_t relation; // the server's value, as it came
    QOR_RELATION_EVENT_IDENTITY
};

class UserUnignoredDE : public Brask::DataEvent {
public:
    explicit UserUnignoredDE(int userId) : userId(userId) {}
    int32_t userId;
    QOR_RELATION_EVENT_IDENTITY
};

class LobbyUserUpdate;

// The provider's whole map; valid until the provider next changes it.
class RelationsMapDE : public Brask::DataEvent {
public:
    using Map = std::map<int32_t, std::map<int32_t, Brask::Ptr<Relation>>>;
    explicit RelationsMapDE(const Map* relations) : relations(relations) {}
    const Map* relations;
    QOR_RELATION_EVENT_IDENTITY
};
#undef QOR_RELATION_EVENT_IDENTITY

class UserRelations : public Brask::NetMessagesDataProvider {
public:
    using List = std::map<int32_t, Brask::Ptr<Relation>>;
    using Map = RelationsMapDE::Map;

    static const char* const CLASS_NAME; // "UserRelations"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) override;
    void RegisterMessages(Brask::NetMessages& messages) override;
    void ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    void OnlineAccountRemoved(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    bool ProcessNetMessage(const Brask::NetMessage& message) override;
    virtual bool CanSendFriendRequest(int userId);
    // The whole map to `listener` alone, or to all when it is null.
    virtual void UpdateRelations(Brask::DataListener* listener);

    // Lookups by user id alone take the lists in ascending type order.
    Brask::Ptr<Relation> GetRelation(int userId) const;
    Brask::Ptr<Relation> GetRelation(Relation::Type type, int userId) const;
    // Made empty when the type has none.
    List& GetRelationList(Relation::Type type) { return relations[type]; }
    const Map& GetRelations() const { return relations; }
    bool IsRelatoin(int userId) const { return GetRelation(userId) != nullptr; }
    bool IsRequestForMe(int userId) const { return firstTypeIs(userId, Relation::REQUEST_FOR_ME); }
    bool IsIgnored(int userId) const { return firstTypeIs(userId, Relation::IGNORED); }
    bool IsFriend(int userId) const { return firstTypeIs(userId, Relation::FRIEND); }
    bool IsRequested(int userId) const { return firstTypeIs(userId, Relation::REQUESTED); }

    // Commands: the server's answer changes the lists, except for a friend
    // request, which moves the user to REQUESTED at once.
    void SendFriendRequest(int userId);
    void AcceptRequest(int userId) { SendFriendRequestResponse(userId, true); }
    void RejectRequest(int userId) { SendFriendRequestResponse(userId, false); }
    void RemoveFriend(int userId) { SendRemoveRelation(userId); }
    void IgnoreUser(int userId) { SendIgnoreUser(GetOnlineUserID(), userId); }
    void UnignoreUser(int userId) { SendUnignoreUser(GetOnlineUserID(), userId); }
    // Only while connected; nothing is queued otherwise.
    void SetRelationsSeen();
    void AskRelationsList(int unused);

    static void SendFriendRequestResponse(int userId, bool accept);
    static void SendRemoveRelation(int userId);
    static void SendIgnoreUser(int ownUserId, int userId);
    static void SendUnignoreUser(int ownUserId, int userId);

    void InvokeRelationStatusChange(Relation* relation);

private:
    bool firstTypeIs(int userId, Relation::Type type) const;
    // The user's first record in ascending type order, erased from the
    // list of the record's own type; null when no list holds the user.
    Brask::Ptr<Relation> takeFirst(int userId);
    void store(Relation* relation, Relation::Type type);
    void post(Brask::DataEvent* event) { InvokeListeners(Brask::Ptr<Brask::DataEvent>(event).get()); }

    void processIncomingRequest(const IncomingFriendRequestMsg& message);
    void processConfirmedRequest(const FriendRequestResponseConfirmMsg& message);
    void processFriendRemove(int userId);
    void processIgnore(const IgnoreUserResponseMsg& message);
    void processUnignore(int userId);
    void processUserUpdate(const LobbyUserUpdate& update);

    Map relations;
};

} // namespace QOR
