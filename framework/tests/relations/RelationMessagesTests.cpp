// The relation record and messages as they travel: defaults kept for
// missing keys, the list keyed by type then user, and accounts taken from
// the running game's users cache.
#include "BraskMessageFactory.h"
#include "QORRelationMessages.h"
#include "QORUsersData.h"
#include "SocialTestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace QOR;

namespace {

// The returned pointer is a temporary in the calls below and frees the tree at the end of the
// statement, so a record has to hold its own data once Init returns.
Brask::Ptr<Brask::Config> relationYaml(const char* text) { return Brask::Config::LoadFromYamlString(Brask::String(text)); }

// Init is given no cache, so a UsersData provider has to be registered with the game before the
// first record is read. Members are destroyed in reverse order, which drops the test's reference
// to the provider before the game goes.
class RelationMessages : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before every test in the process, so registering the same messages repeatedly has
        // to be harmless.
        RegisterRelationMessages();
        users = new UsersData();
        game.AddDataProvider(users.get());
    }
    SocialTest::SentMessagesGame game;
    Brask::Ptr<UsersData> users;
};

} // namespace

// Four records read in sequence against one cache. The order matters: full puts user 7 into the
// cache, and info must then resolve to that same account.
TEST_F(RelationMessages, RecordsReadTheirKeysAndTheAccountThroughTheCache) {
    Relation bare;
    bare.Init(relationYaml("{targetID: 5}").get());
    EXPECT_EQ(bare.userId, 5);
    EXPECT_EQ(bare.type, Relation::UNDEFINED);
    EXPECT_EQ(bare.lastUpdate, 0);
    EXPECT_FALSE(bare.seen);
    EXPECT_FALSE(bare.account);

    Relation noId;
    noId.Init(relationYaml("{targetID: 5, onlineAccount: {login: x}}").get());
    EXPECT_FALSE(noId.account) << "an account mapping without userID gives none";

    Relation full;
    full.Init(relationYaml("{targetID: 7, type: 1, lastUpdate: 1700000000123, seen: true,"
                           " onlineAccount: {userID: 7, login: ada, online_state: in_lobby}}")
                  .get());
    // The value is far above 2147483647, the largest a signed 32-bit integer holds, so a narrower
    // field or parser would change it.
    EXPECT_EQ(full.lastUpdate, 1700000000123LL) << "milliseconds need 64 bits";
    ASSERT_TRUE(full.account);
    // Compares pointers, not contents: a record that built its own equal account would fail here.
    EXPECT_EQ(full.account, users->GetOnlineUser(7)) << "the cache's shared account";
    EXPECT_EQ(full.account->onlineState, Brask::BraskOnlineState::IN_LOBBY);

    // The account may arrive under either of two keys, accountInfo or onlineAccount, but it is
    // written back under onlineAccount alone. The check is about identity; whether the login
    // becomes "changed" is left open.
    Relation info;
    info.Init(relationYaml("{targetID: 7, accountInfo: {userID: 7, login: changed}}").get());
    EXPECT_EQ(info.account, full.account);
    Brask::Ptr<Brask::ConfigMapping> written = info.CreateDataConfig(350);
    EXPECT_TRUE(written->HasMap("onlineAccount"));
    EXPECT_FALSE(written->HasKey("accountInfo"));

    Relation back;
    back.Init(full.CreateDataConfig(350).get());
    EXPECT_EQ(back.lastUpdate, full.lastUpdate);
    EXPECT_EQ(back.type, Relation::FRIEND);
    EXPECT_TRUE(back.seen);
}

// Both levels of keys are quoted strings in the YAML and become integers in the maps, the negative
// type included: '-1' is read as -1.
TEST_F(RelationMessages, TheListIsKeyedByTypeThenUserAndEmptiedOnReading) {
    RelationsListMsg list;
    list.Init(relationYaml("{'1': {'7': {targetID: 7, type: 1}, '3': {targetID: 3, type: 1}},"
                           " '-1': {'7': {targetID: 7, type: -1}}}")
                  .get());
    // Asserted before the lookups below, because operator[] adds an empty map for a type that is
    // missing and would hide the loss.
    ASSERT_EQ(list.relations.size(), 2u);
    EXPECT_EQ(list.relations.begin()->first, -1) << "ascending types";
    EXPECT_EQ(list.relations[1].size(), 2u);
    EXPECT_EQ(list.relations[-1].count(7), 1u) << "the same user under two types is kept under both";
    EXPECT_EQ(list.relations[1].begin()->first, 3);

    // The same message is read twice, first with two types and then with an empty body. Init
    // therefore has to clear the maps first; merging would leave the two types in place.
    RelationsListMsg again;
    again.Init(list.CreateDataConfig(350).get());
    EXPECT_EQ(again.relations.size(), 2u);
    again.Init(relationYaml("{}").get());
    EXPECT_TRUE(again.relations.empty()) << "an empty body after a full one";
}

// Copying duplicates the maps but shares the Relation objects, so erasing user 8 from the copy
// leaves two entries in the source, while a change to a shared record would show in both.
TEST_F(RelationMessages, ACopySharesTheRecordsAndAMoveSwapsTheLists) {
    RelationsListMsg two, one;
    two.Init(relationYaml("{'1': {'7': {targetID: 7, type: 1}, '8': {targetID: 8, type: 1}}}").get());
    one.Init(relationYaml("{'2': {'9': {targetID: 9, type: 2}}}").get());

    RelationsListMsg copy(two);
    ASSERT_EQ(copy.relations[1].size(), 2u);
    EXPECT_EQ(copy.relations[1][7].get(), two.relations[1][7].get()) << "the same record";
    copy.relations[1].erase(8);
    EXPECT_EQ(two.relations[1].size(), 2u) << "each copy has maps of its own";

    // Remembers the address before the move, to show afterwards that the record itself changed
    // hands and was not cloned.
    Relation* seven = two.relations[1][7].get();
    // Before this, two holds type 1 with users 7 and 8, and one holds type 2 with user 9.
    // Afterwards they have traded places, so reading two below is deliberate.
    one = std::move(two);
    ASSERT_EQ(one.relations.size(), 1u);
    EXPECT_EQ(one.relations[1].size(), 2u);
    EXPECT_EQ(one.relations[1][7].get(), seven);
    ASSERT_EQ(two.relations.size(), 1u) << "the source holds the target's former list";
    EXPECT_EQ(two.relations[2].count(9), 1u);

    RelationsListMsg moved(std::move(one));
    EXPECT_EQ(moved.relations[1].size(), 2u);
    EXPECT_TRUE(one.relations.empty()) << "a new message had no list to give";
}

TEST_F(RelationMessages, AnswerDefaultsAndOptionalRecords) {
    FriendRequestResponseConfirmMsg confirm;
    // The keys are sorted because their order is not under test. Exactly three come out: a
    // confirmation without a record writes no key for it.
    std::vector<std::string> keys = SocialTest::KeysOf(*confirm.CreateDataConfig(350));
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"_accept", "_senderUserID", "_targetUserID"}));

    // A missing relation key gives -13, while a key that is present but holds a sequence gives 0.
    // Code reading the field has to tell these two apart.
    IgnoreUserResponseMsg ignore;
    ignore.Init(relationYaml("{other: 1}").get());
    EXPECT_EQ(ignore.ignoredUserId, -1);
    EXPECT_EQ(ignore.relation, -13);
    ignore.Init(relationYaml("{relation: [1]}").get());
    EXPECT_EQ(ignore.relation, 0) << "a value that is no scalar";

    UnignoreUserResponseMsg unignore;
    EXPECT_EQ(unignore.userId, -1);
    EXPECT_TRUE(unignore.CreateDataConfig(350)->HasKey("unignoredUserId"));

    // The fallback passed to GetValueAsInt is 0, so finding -13 proves that the type was written
    // even though no record had been set.
    IncomingFriendRequestMsg none;
    EXPECT_EQ(none.CreateDataConfig(350)->AsMapping().GetValueAsInt("type", 0), -13) << "a default record";
}

TEST_F(RelationMessages, EveryRegisteredReaderTakesBackWhatItsWriterWrote) {
    EXPECT_TRUE(FriendRequestResponseConfirmMsg::_registeredInMessageFactory);
    // One record serves three messages below. Its time stamp exceeds 4294967295, so even an
    // unsigned 32-bit step on the way would alter the text.
    Brask::Ptr<Relation> record(new Relation(7, Relation::REQUEST_FOR_ME));
    record->lastUpdate = 5000000000LL;
    FriendRequestMsg request;
    request.userId = 7;
    FriendRequestResponseMsg answer;
    answer.requesterUserId = 7;
    answer.accept = true;
    FriendRemoveMsg remove;
    remove.userId = 7;
    FriendRemoveResponse removed;
    removed.userId = 7;
    IgnoreUserMsg ignore;
    ignore.userId = 7;
    IgnoreUserResponseMsg ignored;
    ignored.ignoredUserId = 7;
    ignored.relation = 4;
    UnignoreUserMsg unignore;
    unignore.userId = 7;
    UnignoreUserResponseMsg unignored;
    unignored.userId = 7;
    IncomingFriendRequestMsg incoming;
    incoming.relation = record;
    FriendRequestResponseConfirmMsg confirm;
    confirm.senderUserId = 1;
    confirm.targetUserId = 7;
    confirm.relation = record;
    RelationsListMsg list;
    list.relations[3][7] = record;
    AskRelationListMsg ask;
    SetRelationsSeenMsg seen;
    Brask::NetMessageObject* messages[] = {&request, &answer,   &remove,  &removed, &ignore, &ignored, &unignore,
                                           &unignored, &incoming, &confirm, &list,    &ask,    &seen};
    // Each message is written, rebuilt by class name through the factory and written again, and
    // the two texts must match. This is why the fields above get values other than their defaults:
    // a reader that dropped a field would otherwise yield the same text. A new message type
    // belongs in the array with its fields set likewise.
    for (Brask::NetMessageObject* message : messages) {
        Brask::Ptr<Brask::Config> written = message->CreateDataConfig(350);
        Brask::Ptr<Brask::NetMessageObject> back(
            Brask::MessageFactory::GetInstance()->CreateAndInitMessage(message->GetQORClassName(), written.get()));
        // Must be fatal, since the pointer is dereferenced just below.
        ASSERT_TRUE(back) << message->GetQORClassName();
        Brask::String first, second;
        ASSERT_TRUE(written->SaveAsYamlString(first));
        ASSERT_TRUE(back->CreateDataConfig(350)->SaveAsYamlString(second));
        EXPECT_EQ(std::string(second.c_str()), std::string(first.c_str())) << message->GetQORClassName();
    }
    // The casts give the braced list one element type; the two addresses alone have different
    // types and would not compile.
    for (Brask::NetMessageObject* m : {(Brask::NetMessageObject*)&request, (Brask::NetMessageObject*)&ask}) {
        EXPECT_EQ(std::string(m->GetMessageServiceType().c_str()), "QorGame");
        EXPECT_EQ(m->GetRoutingDirectiveType(), 2);
    }
    EXPECT_EQ(removed.GetRoutingDirectiveType(), -1) << "answers keep the engine's defaults";
}
