// The relations provider fed through the message registry: the moves
// between lists that each answer makes, the events it posts, and what it
// sends on its own.
#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "QORLobbyMessages.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "SocialTestGame.h"

#include <gtest/gtest.h>

using namespace QOR;

namespace {

using EventNames = std::vector<std::string>;

// Tests set up a starting state with Put, then either deliver a server answer or call the
// provider, and compare three things: the lists, the events in log and the messages in game.sent.
class RelationsProvider : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRelationMessages();
        users = new UsersData();
        game.AddDataProvider(users.get());
        relations = new UserRelations();
        relations->RegisterMessages(registry);
        me = Brask::OnlineAccount::CreateEmpty();
        me->userId = 1001;
        // The account must have its id by now, because the provider tells the user's own requests
        // from those of others by comparing with 1001.
        relations->ChangeOnlineAccount(me);
        // Joined after the account change, so that any event of that change stays out of the log.
        // A listener that joins while the lists have a type entry is sent RelationsMapDE at once.
        relations->RegisterListener(&log);
        // Changing the account sends a request for the relations list; dropping it lets a test
        // count just its own messages.
        game.sent.clear();
    }

    // Takes the route of a network message: the object is turned into a config and the registry
    // finds the listeners by class name. The provider thus works on what was written, not on the
    // objects the test put into the message.
    void Deliver(Brask::NetMessageObject& message) {
        Brask::Ptr<Brask::NetMessageConfig> wrapped(new Brask::NetMessageConfig());
        wrapped->SetMessageID(message.GetQORClassName());
        wrapped->SetData(message.CreateDataConfig(350).get());
        registry.InvokeListeners(*wrapped);
    }
    // Files the record directly, with key and record type in agreement, and without an event or a
    // message. It relies on GetRelationList returning a reference and adding a type that is not
    // there yet.
    void Put(int userId, Relation::Type type) {
        relations->GetRelationList(type)[userId] = new Relation(userId, type);
    }
    void Ignored(int userId) {
        IgnoreUserResponseMsg answer;
        answer.ignoredUserId = userId;
        answer.relation = 1;
        Deliver(answer);
    }
    void Removed(int userId) {
        FriendRemoveResponse answer;
        answer.userId = userId;
        Deliver(answer);
    }
    void Unignored(int userId) {
        UnignoreUserResponseMsg answer;
        answer.userId = userId;
        Deliver(answer);
    }
    // The sender is the one who asked for the friendship and the target the one who answered. With
    // 1001 as sender this answers my request; with 1001 as target it confirms my own answer. The
    // message's pointer takes the record, so a caller may pass a bare new Relation.
    void Confirm(int sender, int target, bool accept, Relation* record = nullptr) {
        FriendRequestResponseConfirmMsg answer;
        answer.senderUserId = sender;
        answer.targetUserId = target;
        answer.accept = accept;
        answer.relation = record;
        Deliver(answer);
    }

    // Destroyed from last to first: the test's reference to the provider goes before the log and
    // the registry it was joined to, and the game goes last.
    SocialTest::SentMessagesGame game;
    Brask::NetMessages registry;
    SocialTest::EventLog log;
    Brask::Ptr<UsersData> users;
    Brask::Ptr<UserRelations> relations;
    Brask::Ptr<Brask::OnlineAccount> me;
};

} // namespace

// Follows user 7 from FRIEND to IGNORED to NONE. The removal in between posts its event but leaves
// the ignored record where it is.
TEST_F(RelationsProvider, IgnoringAFriendThenRemovalThenUnignore) {
    Put(7, Relation::FRIEND);
    Ignored(7);
    EXPECT_TRUE(relations->IsIgnored(7));
    EXPECT_EQ(relations->GetRelation(Relation::FRIEND, 7), nullptr) << "moved out of the friends";
    EXPECT_TRUE(relations->GetRelation(7)->seen);
    EXPECT_EQ(log.names, (EventNames{"RelationStatusChangeDE", "UserIgnoredDE"}));
    EXPECT_EQ(static_cast<UserIgnoredDE&>(*log.events[1]).relation, 1);

    log.names.clear();
    Removed(7);
    EXPECT_EQ(log.names, (EventNames{"FriendshipRemovedDE"}));
    EXPECT_TRUE(relations->IsIgnored(7)) << "not moved";

    log.names.clear();
    Unignored(7);
    EXPECT_EQ(relations->GetRelation(7)->type, Relation::NONE) << "0, not 1";
    EXPECT_FALSE(relations->IsFriend(7));
    EXPECT_EQ(log.names, (EventNames{"RelationStatusChangeDE", "UserUnignoredDE"}));

    // User 7 still has a record, but under NONE and no longer under IGNORED, and user 8 has none
    // at all. Neither answer posts an event.
    log.names.clear();
    Unignored(7);
    Removed(8);
    EXPECT_TRUE(log.names.empty()) << "answers about users the lists do not hold";
}

TEST_F(RelationsProvider, IgnoreAnswersEndPendingRequestsAndMakeUnknownUsers) {
    for (Relation::Type pending : {Relation::REQUESTED, Relation::REQUEST_FOR_ME, Relation::REQUEST_DECLINED}) {
        // Adding the type gives each pass a user of its own, for example 20 + (-2) = 18 for
        // REQUEST_DECLINED, so no pass sees the record of another.
        Put(20 + pending, pending);
        Ignored(20 + pending);
        EXPECT_EQ(relations->GetRelation(pending, 20 + pending), nullptr) << pending;
        EXPECT_TRUE(relations->IsIgnored(20 + pending));
    }
    // Given a mapping, GetOnlineUser puts the account into the cache; given an id, as below, it
    // looks the account up. User 40 has no relation yet, so the ignore answer has to create the
    // record and fetch the account itself.
    Brask::Ptr<Brask::ConfigMapping> cached(new Brask::ConfigMapping());
    cached->Set("userID", 40);
    users->GetOnlineUser(cached.get());
    Ignored(40);
    ASSERT_TRUE(relations->GetRelation(40));
    EXPECT_EQ(relations->GetRelation(40)->account, users->GetOnlineUser(40)) << "the account from the users cache";
}

// A request goes out from REQUEST_DECLINED and NONE, and the record moves to REQUESTED without
// waiting for the server. From the other four types nothing is sent and the type stays.
TEST_F(RelationsProvider, FriendRequestsMoveLocallyOnlyWhereAllowed) {
    struct Case {
        Relation::Type from;
        bool sent;
    };
    const Case cases[] = {{Relation::REQUEST_DECLINED, true}, {Relation::NONE, true},     {Relation::FRIEND, false},
                          {Relation::IGNORED, false},         {Relation::REQUESTED, false}, {Relation::REQUEST_FOR_ME, false}};
    int user = 50;
    for (const Case& c : cases) {
        game.sent.clear();
        // The cases use users 51 to 56, one each, so a record left by an earlier case cannot
        // affect a later one.
        Put(++user, c.from);
        // Holds a reference across the move, which keeps the record alive and lets the identity
        // check below compare addresses.
        Brask::Ptr<Relation> before = relations->GetRelation(user);
        relations->SendFriendRequest(user);
        EXPECT_EQ(game.sent.size(), c.sent ? 1u : 0u) << c.from;
        EXPECT_EQ(relations->GetRelation(user)->type, c.sent ? Relation::REQUESTED : c.from) << c.from;
        if (c.sent) {
            EXPECT_EQ(relations->GetRelation(Relation::REQUESTED, user), before) << "the same record moves";
            EXPECT_EQ(relations->GetRelation(c.from, user), nullptr);
            EXPECT_EQ(game.sent[0].body().GetValueAsInt("_targetUserID", 0), user);
        }
    }
    relations->SendFriendRequest(99);
    EXPECT_TRUE(relations->IsRequested(99)) << "a user without a record";
    EXPECT_TRUE(log.names.empty()) << "no event for a local move";
}

// A move erases the user from the list named by the record's type and then files the record under
// the new type. In the first case the key is 1 but the type is 2, so the erase looks in list 2,
// finds nothing, and the entry under 1 remains. Both entries then point to one record whose type
// is IGNORED.
TEST_F(RelationsProvider, AMoveLeavesTheListOfTheRecordsOwnTypeNotTheListItCameIn) {
    // The server's list files each record under the key it likes.
    struct Case {
        const char* name;
        const char* list; // user 7 under key 1 or -2, its record of another type
        Relation::Type filedUnder, lands;
    };
    const Case cases[] = {{"ignore answer", "{'1': {'7': {targetID: 7, type: 2}}}", Relation::FRIEND, Relation::IGNORED},
                          {"friend request", "{'-2': {'7': {targetID: 7, type: 0}}}", Relation::REQUEST_DECLINED,
                           Relation::REQUESTED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RelationsListMsg list;
        list.Init(Brask::Config::LoadFromYamlString(Brask::String(c.list)).get());
        // A delivered list replaces all lists, so the second case starts without the entries of
        // the first.
        Deliver(list);
        Brask::Ptr<Relation> record = relations->GetRelation(7);
        ASSERT_TRUE(record);
        if (c.lands == Relation::IGNORED)
            Ignored(7);
        else
            relations->SendFriendRequest(7);
        EXPECT_EQ(relations->GetRelation(c.lands, 7), record) << "stored under its new type";
        EXPECT_EQ(relations->GetRelation(c.filedUnder, 7), record) << "the entry under the other key stays";
        EXPECT_EQ(record->type, c.lands);
    }
}

// Covers both directions: first the answers of others to my requests, then the server's
// confirmation of my own answers.
TEST_F(RelationsProvider, ConfirmationsOfMyRequestsAndOfMyAnswers) {
    Put(7, Relation::REQUESTED);
    Brask::Ptr<Relation> withAccount(new Relation(7, Relation::FRIEND));
    withAccount->account = Brask::OnlineAccount::CreateEmpty();
    Confirm(1001, 7, true, withAccount.get());
    EXPECT_TRUE(relations->IsFriend(7));
    EXPECT_EQ(relations->GetRelation(Relation::REQUESTED, 7), nullptr);
    EXPECT_TRUE(relations->GetRelation(7)->account) << "takes the record's account";
    EXPECT_EQ(log.names, (EventNames{"MyRequestAcceptedDE"}));

    log.names.clear();
    // No request to user 8 is on file here, so the record in the answer is what creates the entry.
    // It is filed under REQUESTED although the record itself says NONE.
    Confirm(1001, 8, false, new Relation(8, Relation::NONE));
    EXPECT_TRUE(relations->IsRequested(8)) << "a declined request stays requested";
    EXPECT_FALSE(relations->CanSendFriendRequest(8));
    EXPECT_EQ(log.names, (EventNames{"MyRequestDeclinedDE"}));

    log.names.clear();
    Confirm(1001, 9, true);
    EXPECT_TRUE(log.names.empty()) << "neither a record nor a request";

    // For my own answers the local request is enough and no record is sent along. Accepting moves
    // user 11 to FRIEND, declining moves user 12 to REQUEST_DECLINED, and the list of incoming
    // requests ends up empty.
    Put(11, Relation::REQUEST_FOR_ME);
    Put(12, Relation::REQUEST_FOR_ME);
    Confirm(11, 1001, true);
    Confirm(12, 1001, false);
    EXPECT_TRUE(relations->IsFriend(11));
    EXPECT_EQ(relations->GetRelation(12)->type, Relation::REQUEST_DECLINED);
    EXPECT_TRUE(relations->GetRelationList(Relation::REQUEST_FOR_ME).empty());
    ASSERT_EQ(log.names, (EventNames{"RequestAnswerACKDE", "RequestAnswerACKDE"}));
    EXPECT_TRUE(static_cast<RequestAnswerACKDE&>(*log.events[0]).accepted);
    EXPECT_FALSE(static_cast<RequestAnswerACKDE&>(*log.events[1]).accepted);
}

// An incoming request adds an entry and does not remove the one under NONE, so user 7 is in two
// lists. A lookup without a type goes through the types in ascending order and returns the NONE
// record, which is why IsRequestForMe is false although the request is filed.
TEST_F(RelationsProvider, IncomingRequestsAndListsKeepOtherEntries) {
    Put(7, Relation::NONE);
    IncomingFriendRequestMsg request;
    request.relation = new Relation(7, Relation::REQUEST_FOR_ME);
    Deliver(request);
    EXPECT_EQ(log.names, (EventNames{"NewRequestForMeDE"}));
    EXPECT_TRUE(relations->GetRelation(Relation::REQUEST_FOR_ME, 7));
    EXPECT_EQ(relations->GetRelation(7)->type, Relation::NONE) << "the lower type first";
    EXPECT_FALSE(relations->IsRequestForMe(7));

    RelationsListMsg list;
    list.relations[1][3] = new Relation(3, Relation::FRIEND);
    Deliver(list);
    EXPECT_TRUE(relations->IsFriend(3));
    EXPECT_FALSE(relations->IsRelatoin(7)) << "the list replaces everything";
    EXPECT_EQ(log.names.back(), "RelationsMapDE");
}

TEST_F(RelationsProvider, LateListenersAccountChangesAndResets) {
    Brask::Ptr<UserRelations> fresh(new UserRelations());
    SocialTest::EventLog before;
    fresh->RegisterListener(&before);
    EXPECT_TRUE(before.names.empty()) << "no type entry yet";
    EXPECT_TRUE(fresh->CanSendFriendRequest(5));
    // Not a pure read: asking for the list adds an empty FRIEND entry. That entry is enough for
    // the next listener to be sent RelationsMapDE on joining.
    EXPECT_TRUE(fresh->GetRelationList(Relation::FRIEND).empty());
    SocialTest::EventLog after;
    fresh->RegisterListener(&after);
    EXPECT_EQ(after.names, (EventNames{"RelationsMapDE"}));
    EXPECT_TRUE(before.names.empty());

    Put(7, Relation::FRIEND);
    // Removal of the own account and of another one differ: the first keeps the lists, the second,
    // further down, empties them and posts RelationsMapDE.
    relations->OnlineAccountRemoved(me);
    EXPECT_TRUE(relations->IsFriend(7)) << "a reset for the own account keeps the lists";
    relations->ChangeOnlineAccount(me);
    EXPECT_FALSE(relations->IsRelatoin(7)) << "the same account again still drops them";
    // Holds the single request caused by the account change; the removal before it sent nothing.
    EXPECT_EQ(game.SentTypes(), (EventNames{AskRelationListMsg::CLASS_NAME}));
    Put(7, Relation::FRIEND);
    log.names.clear();
    relations->OnlineAccountRemoved(Brask::OnlineAccount::CreateEmpty());
    EXPECT_FALSE(relations->IsRelatoin(7));
    EXPECT_EQ(log.names, (EventNames{"RelationsMapDE"}));
}

// SetRelationsSeen is held back while there is no connection. The four calls after it hand over
// their messages regardless, and the lists and the log stay as they were until an answer arrives.
TEST_F(RelationsProvider, SeenMarksGoOutOnlyWhileConnected) {
    relations->SetRelationsSeen();
    EXPECT_TRUE(game.sent.empty()) << "the net client is not connected";
    relations->RemoveFriend(4);
    relations->IgnoreUser(5);
    relations->UnignoreUser(6);
    relations->AcceptRequest(7);
    EXPECT_EQ(game.SentTypes(), (EventNames{FriendRemoveMsg::CLASS_NAME, IgnoreUserMsg::CLASS_NAME,
                                            UnignoreUserMsg::CLASS_NAME, FriendRequestResponseMsg::CLASS_NAME}));
    // The index follows the order of the calls above: 1 is the ignore request and 3 the accepted
    // friend request.
    EXPECT_EQ(game.sent[1].body().GetValueAsInt("_toIgnoreUserID", 0), 5);
    EXPECT_TRUE(game.sent[3].body().GetValueAsBool("_accept", false));
    EXPECT_TRUE(log.names.empty()) << "nothing changes before the answers";
}

TEST_F(RelationsProvider, LobbyUserUpdatesChangeTheAccountsOfRelatedUsers) {
    // SetUp registers the relation messages but not the lobby ones delivered here.
    RegisterLobbyMessages();
    Put(7, Relation::FRIEND);
    // Put creates a record without an account, and the updates write into the account, so user 7
    // needs one for the changes to show.
    relations->GetRelation(7)->account = Brask::OnlineAccount::CreateEmpty();
    Put(8, Relation::NONE); // no account

    LobbyUserStatusUpdate status;
    status.userId = 7;
    status.onlineState = 3;
    Deliver(status);
    LobbyUserLoginUpdate login;
    login.userId = 7;
    login.login = "renamed";
    Deliver(login);
    LobbyUserSexUpdate sex;
    sex.userId = 7;
    sex.sex = "female";
    Deliver(sex);
    const Brask::OnlineAccount& account = *relations->GetRelation(7)->account;
    EXPECT_EQ(account.onlineState, 3);
    EXPECT_EQ(std::string(account.login.c_str()), "renamed");
    EXPECT_EQ(account.GetGender(), Brask::GENDER_FEMALE);

    // The same message object is sent again for user 8, whose record has no account to change. The
    // event is posted all the same, which makes four: three for user 7 and one for user 8.
    status.userId = 8;
    Deliver(status);
    EXPECT_EQ(log.names, (EventNames{"RelationStatusChangeDE", "RelationStatusChangeDE", "RelationStatusChangeDE",
                                     "RelationStatusChangeDE"}))
        << "also for a record without account";
    log.names.clear();
    status.userId = 9;
    Deliver(status);
    EXPECT_TRUE(log.names.empty()) << "a user the lists do not hold";
}
