/*
 * Keeps one map of relation records, keyed by relation type and then by user id, and changes it
 * from two sides. Commands send a message to the server, and apart from the friend request they
 * leave the map alone until the answer arrives. ProcessNetMessage takes the answers and notices,
 * hands them to the process functions, and those move records between lists and post an event to
 * the listeners. A record's own type field and the list it is filed under are separate values, so
 * the functions that move a record change both. The records are counted references, shared with
 * messages, events and listeners.
 */
#include "QORUserRelations.h"

#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessages.h"
#include "QORLobbyMessages.h"
#include "QORUsersData.h"

namespace QOR {

// The Is functions compare these pointers by address and not by their text, so a caller has to
// pass the constant itself; an equal string from elsewhere need not match.
const char* const UserRelations::CLASS_NAME = "UserRelations";
const char* const RelationsMapDE::CLASS_NAME = "RelationsMapDE";
const char* const RelationStatusChangeDE::CLASS_NAME = "RelationStatusChangeDE";
const char* const NewRequestForMeDE::CLASS_NAME = "NewRequestForMeDE";
const char* const MyRequestAcceptedDE::CLASS_NAME = "MyRequestAcceptedDE";
const char* const MyRequestDeclinedDE::CLASS_NAME = "MyRequestDeclinedDE";
const char* const RequestAnswerACKDE::CLASS_NAME = "RequestAnswerACKDE";
const char* const FriendshipRemovedDE::CLASS_NAME = "FriendshipRemovedDE";
const char* const UserIgnoredDE::CLASS_NAME = "UserIgnoredDE";
const char* const UserUnignoredDE::CLASS_NAME = "UserUnignoredDE";

namespace {

// Takes over a newly created message: the counted reference releases it on return, also when there
// is no game and nothing is sent.
void sendRelationMessage(Brask::NetMessageObject* message) {
    Brask::Ptr<Brask::NetMessageObject> held(message);
    if (Brask::BaseGame* game = Brask::GetGame())
        game->SendMessageObject(*message, nullptr, false);
}

template <typename Message>
void sendUserId(int userId) {
    auto* message = new Message();
    message->userId = userId;
    sendRelationMessage(message);
}

} // namespace

bool UserRelations::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessagesDataProvider::Is(className);
}

// A listener that joins late gets the present map at once, and it alone. With an empty map it
// hears nothing until the next change.
void UserRelations::OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) {
    if (!relations.empty())
        UpdateRelations(listener.get());
}

void UserRelations::UpdateRelations(Brask::DataListener* listener) {
    // The event points at the live map and holds no copy, so a listener that wants to keep the
    // contents must copy them.
    Brask::Ptr<Brask::DataEvent> event(new RelationsMapDE(&relations));
    if (listener)
        InvokeListener(listener, event.get());
    else
        InvokeListeners(event.get());
}

// The lobby notices are registered one by one under their own names, while ProcessNetMessage takes
// them all through its single LobbyUserUpdate branch. A new kind of message needs a name here as
// well as handling there.
void UserRelations::RegisterMessages(Brask::NetMessages& messages) {
    for (const char* name :
         {RelationsListMsg::CLASS_NAME, IncomingFriendRequestMsg::CLASS_NAME, FriendRequestResponseConfirmMsg::CLASS_NAME,
          FriendRemoveResponse::CLASS_NAME, LobbyUserStatusUpdate::CLASS_NAME, LobbyUserRankUpdate::CLASS_NAME,
          LobbyUserAvatarUpdate::CLASS_NAME, LobbyUserLoginUpdate::CLASS_NAME, LobbyUserColorUpdate::CLASS_NAME,
          LobbyUserSexUpdate::CLASS_NAME, IgnoreUserResponseMsg::CLASS_NAME, UnignoreUserResponseMsg::CLASS_NAME})
        messages.RegisterListener(name, this, 1);
}

void UserRelations::ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) {
    Brask::NetMessagesDataProvider::ChangeOnlineAccount(account);
    // The lists belong to the previous account. No event goes out here; listeners hear of the new
    // lists when the answer to the request below arrives.
    relations.clear();
    if (account)
        sendRelationMessage(new AskRelationListMsg());
}

void UserRelations::OnlineAccountRemoved(const Brask::Ptr<Brask::OnlineAccount>& account) {
    if (account == onlineAccount)
        return;
    relations.clear();
    // Sent after the clear, so the listeners receive an empty map.
    UpdateRelations(nullptr);
}

bool UserRelations::ProcessNetMessage(const Brask::NetMessage& message) {
    if (message.Is(RelationsListMsg::CLASS_NAME)) {
        // Replaces the whole map, so an entry made locally by SendFriendRequest is lost unless the
        // server's list has it too.
        relations = static_cast<const RelationsListMsg&>(message).relations;
        UpdateRelations(nullptr);
    } else if (message.Is(IncomingFriendRequestMsg::CLASS_NAME)) {
        processIncomingRequest(static_cast<const IncomingFriendRequestMsg&>(message));
    } else if (message.Is(FriendRequestResponseConfirmMsg::CLASS_NAME)) {
        processConfirmedRequest(static_cast<const FriendRequestResponseConfirmMsg&>(message));
    } else if (message.Is(FriendRemoveResponse::CLASS_NAME)) {
        processFriendRemove(static_cast<const FriendRemoveResponse&>(message).userId);
    } else if (message.Is(IgnoreUserResponseMsg::CLASS_NAME)) {
        processIgnore(static_cast<const IgnoreUserResponseMsg&>(message));
    } else if (message.Is(UnignoreUserResponseMsg::CLASS_NAME)) {
        processUnignore(static_cast<const UnignoreUserResponseMsg&>(message).userId);
    } else if (message.Is(LobbyUserUpdate::CLASS_NAME)) {
        processUserUpdate(static_cast<const LobbyUserUpdate&>(message));
    }
    // The result is the same whether or not a branch handled the message.
    return false;
}

// ---- lookups ---------------------------------------------------------------------------

Brask::Ptr<Relation> UserRelations::GetRelation(int userId) const {
    // A user can stand in several lists, since processIncomingRequest files a record without
    // removing older ones. The list with the lowest type key then decides.
    for (const auto& [type, list] : relations)
        if (auto found = list.find(userId); found != list.end())
            return found->second;
    return nullptr;
}

Brask::Ptr<Relation> UserRelations::GetRelation(Relation::Type type, int userId) const {
    auto list = relations.find(type);
    // Uses find instead of the index operator, which would add an empty list for an unknown type.
    if (list == relations.end())
        return nullptr;
    auto found = list->second.find(userId);
    return found == list->second.end() ? nullptr : found->second;
}

// Tests the type stored in the record, not the key of the list it was found in.
bool UserRelations::firstTypeIs(int userId, Relation::Type type) const {
    Brask::Ptr<Relation> relation = GetRelation(userId);
    return relation && relation->type == type;
}

bool UserRelations::CanSendFriendRequest(int userId) {
    Brask::Ptr<Relation> relation = GetRelation(userId);
    if (!relation)
        return true;
    // The types not named here, such as NONE after a removed friendship or REQUEST_DECLINED, leave
    // the way open for a new request.
    for (Relation::Type refused : {Relation::REQUEST_FOR_ME, Relation::IGNORED, Relation::FRIEND, Relation::REQUESTED})
        if (relation->type == refused)
            return false;
    return true;
}

// A list from the server may file a record under another type: the user
// leaves the list of the record's own type, and that other entry stays.
Brask::Ptr<Relation> UserRelations::takeFirst(int userId) {
    // This reference keeps the record alive when the erase below drops the one held by the list.
    Brask::Ptr<Relation> relation = GetRelation(userId);
    if (!relation)
        return nullptr;
    if (auto own = relations.find(relation->type); own != relations.end())
        own->second.erase(userId);
    return relation;
}

// Sets the type and the list key together so that they agree. It does not remove an older entry,
// so a record being moved must first go through takeFirst.
void UserRelations::store(Relation* relation, Relation::Type type) {
    relation->type = type;
    relations[type][relation->userId] = relation;
}

// ---- commands ------------------------------------------------------------------------------

void UserRelations::SendFriendRequest(int userId) {
    if (!CanSendFriendRequest(userId))
        return;
    sendUserId<FriendRequestMsg>(userId);
    // Must run before the type is changed, because takeFirst uses the record's present type to
    // choose the list to erase from.
    Brask::Ptr<Relation> relation = takeFirst(userId);
    if (!relation)
        relation = new Relation(userId, Relation::REQUESTED);
    relations[Relation::REQUESTED][userId] = relation;
    relation->type = Relation::REQUESTED;
}

// Leaves the map as it is; the request is moved by processConfirmedRequest once the server
// confirms the answer.
void UserRelations::SendFriendRequestResponse(int userId, bool accept) {
    auto* message = new FriendRequestResponseMsg();
    message->requesterUserId = userId;
    message->accept = accept;
    sendRelationMessage(message);
}

void UserRelations::SendRemoveRelation(int userId) { sendUserId<FriendRemoveMsg>(userId); }

void UserRelations::SendIgnoreUser(int, int userId) { sendUserId<IgnoreUserMsg>(userId); }

void UserRelations::SendUnignoreUser(int, int userId) { sendUserId<UnignoreUserMsg>(userId); }

void UserRelations::SetRelationsSeen() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    if (client && client->GetState() == Brask::NetClient::CONNECTED)
        sendRelationMessage(new SetRelationsSeenMsg());
}

void UserRelations::AskRelationsList(int) { sendRelationMessage(new AskRelationListMsg()); }

void UserRelations::InvokeRelationStatusChange(Relation* relation) { post(new RelationStatusChangeDE(relation)); }

// ---- answers ----------------------------------------------------------------------------------

void UserRelations::processIncomingRequest(const IncomingFriendRequestMsg& message) {
    // Filed under the type the server gave the record, replacing an entry of the same type and
    // user. Entries of that user under other types remain.
    if (!message.relation)
        return;
    Relation* relation = message.relation.get();
    relations[relation->type][relation->userId] = relation;
    post(new NewRequestForMeDE(relation));
}

// Serves both directions. If user 7 is signed in, sender 7 with target 12 means that 12 answered
// our request, and 12 moves from REQUESTED to FRIEND on acceptance. Sender 12 means that our own
// answer to 12 is confirmed, and 12 leaves REQUEST_FOR_ME.
void UserRelations::processConfirmedRequest(const FriendRequestResponseConfirmMsg& message) {
    const bool accept = message.accept;
    if (message.senderUserId == GetOnlineUserID()) {
        const int answerer = message.targetUserId;
        Brask::Ptr<Relation> relation = GetRelation(Relation::REQUESTED, answerer);
        if (relation) {
            // Only the account is taken over; the local record stays the same object, so whoever
            // holds it sees the change.
            if (message.relation)
                relation->account = message.relation->account;
            if (accept)
                relations[Relation::REQUESTED].erase(answerer);
        } else {
            // Without a local REQUESTED entry the server's record is used instead, and without
            // that there is nothing to file or announce.
            relation = message.relation;
            if (!relation)
                return;
            if (!accept)
                relations[Relation::REQUESTED][answerer] = relation;
        }
        if (accept) {
            relation->type = Relation::FRIEND;
            relations[Relation::FRIEND][answerer] = relation;
            post(new MyRequestAcceptedDE(relation.get()));
        } else {
            // A declined request stays in REQUESTED, so while this is the user's first record
            // CanSendFriendRequest keeps refusing another one.
            relation->type = Relation::REQUESTED;
            post(new MyRequestDeclinedDE(relation.get()));
        }
        return;
    }
    const int requester = message.senderUserId;
    Brask::Ptr<Relation> relation = GetRelation(Relation::REQUEST_FOR_ME, requester);
    // A repeated confirmation ends here, since the first one took the entry out of REQUEST_FOR_ME.
    if (!relation)
        return;
    // The type is set first because the next line uses it as the list key.
    relation->type = accept ? Relation::FRIEND : Relation::REQUEST_DECLINED;
    relations[relation->type][requester] = relation;
    relations[Relation::REQUEST_FOR_ME].erase(requester);
    post(new RequestAnswerACKDE(relation.get(), accept));
}

void UserRelations::processFriendRemove(int userId) {
    // A former friend is kept under NONE, so lookups still find the record and a new request is
    // possible. An ignored user only causes the event and stays ignored.
    if (Brask::Ptr<Relation> friendship = GetRelation(Relation::FRIEND, userId)) {
        friendship->type = Relation::NONE;
        relations[Relation::NONE][userId] = friendship;
        relations[Relation::FRIEND].erase(userId);
        post(new FriendshipRemovedDE(friendship.get()));
    } else if (Brask::Ptr<Relation> ignored = GetRelation(Relation::IGNORED, userId)) {
        post(new FriendshipRemovedDE(ignored.get()));
    }
}

void UserRelations::processIgnore(const IgnoreUserResponseMsg& message) {
    const int userId = message.ignoredUserId;
    if (userId == -1)
        return;
    // Takes the user out of the old list, so a friend who is ignored stops being one. The record
    // and its account are reused.
    Brask::Ptr<Relation> relation = takeFirst(userId);
    if (!relation) {
        relation = new Relation(userId, Relation::IGNORED);
        Brask::BaseGame* game = Brask::GetGame();
        // For a user without a record the account comes from the UsersData provider, if there is
        // one.
        Brask::Ptr<Brask::DataProvider> users = game ? game->GetDataProvider(UsersData::CLASS_NAME) : nullptr;
        if (users)
            relation->account = static_cast<UsersData*>(users.get())->GetOnlineUser(userId);
    }
    relation->seen = true;
    store(relation.get(), Relation::IGNORED);
    post(new RelationStatusChangeDE(relation.get()));
    post(new UserIgnoredDE(userId, message.relation));
}

// The related user's account follows the lobby's notices about them.
void UserRelations::processUserUpdate(const LobbyUserUpdate& update) {
    // Notices about users without a relation are dropped here.
    Brask::Ptr<Relation> relation = GetRelation(update.userId);
    if (!relation)
        return;
    if (Brask::OnlineAccount* account = relation->account.get()) {
        if (update.Is(LobbyUserStatusUpdate::CLASS_NAME)) {
            account->onlineState = static_cast<const LobbyUserStatusUpdate&>(update).onlineState;
        } else if (update.Is(LobbyUserRankUpdate::CLASS_NAME)) {
            account->rank = static_cast<const LobbyUserRankUpdate&>(update).rank;
            account->OnDataUpdate();
        } else if (update.Is(LobbyUserAvatarUpdate::CLASS_NAME)) {
            account->avatar = static_cast<const LobbyUserAvatarUpdate&>(update).avatar;
            account->OnDataUpdate();
        } else if (update.Is(LobbyUserColorUpdate::CLASS_NAME)) {
            account->SetColorNumber(static_cast<const LobbyUserColorUpdate&>(update).color);
        } else if (update.Is(LobbyUserSexUpdate::CLASS_NAME)) {
            const Brask::String& sex = static_cast<const LobbyUserSexUpdate&>(update).sex;
            // The comparison is exact: "male" and "female" are recognised, while "Male" or an
            // empty text gives GENDER_UNKNOWN.
            account->SetGender(sex == "male" ? Brask::GENDER_MALE : sex == "female" ? Brask::GENDER_FEMALE
                                                                                      : Brask::GENDER_UNKNOWN);
        } else if (update.Is(LobbyUserLoginUpdate::CLASS_NAME)) {
            account->login = static_cast<const LobbyUserLoginUpdate&>(update).login;
        }
    }
    // Posted even when the record has no account and nothing was changed.
    post(new RelationStatusChangeDE(relation.get()));
}

void UserRelations::processUnignore(int userId) {
    // Only an entry in IGNORED counts; for other users, and for -1, no event is posted.
    Brask::Ptr<Relation> relation = userId == -1 ? nullptr : GetRelation(Relation::IGNORED, userId);
    if (!relation)
        return;
    // The relation from before the ignoring is not restored: a friend who was ignored and then
    // unignored ends up under NONE.
    relation->type = Relation::NONE;
    relations[Relation::NONE][userId] = relation;
    relations[Relation::IGNORED].erase(userId);
    post(new RelationStatusChangeDE(relation.get()));
    post(new UserUnignoredDE(userId));
}

} // namespace QOR
