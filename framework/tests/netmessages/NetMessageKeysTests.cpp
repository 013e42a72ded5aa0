// The framework's connection, account, session and turn messages on the
// wire: each registered class read from a received tree and written back,
// their routing, and the cases where reading and writing differ.
#include "BraskMessageFactory.h"
#include "QORAutocompleteLoginResponseMsg.h"
#include "QORFinalizeGameSessionMsg.h"
#include "QORLoadSessionMsg.h"
#include "QORMessageQuery.h"
#include "QORNetMessages.h"
#include "QORStartSessionMsg.h"
#include "QORStartTurnMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brask::Config;
using Brask::Ptr;

// A text that does not parse is reported here with the text itself, but the check does not end the
// test and a null pointer goes back. Callers dereference the result at once, so the literals in
// this file have to be valid JSON.
Ptr<Config> jsonTree(const char* json) {
    Ptr<Config> tree = Config::LoadFromJsonString(Brask::String(json));
    EXPECT_TRUE(tree) << json;
    return tree;
}

// Keys in the mapping's order and scalars as text: the JSON reader keeps
// numbers as text, so a written tree compares with an expected one by value.
std::string jsonOf(const Config& tree) {
    // Recurses into children and writes a comma after every entry, so {"a": 1} becomes {a:1,}. The
    // result is not JSON again; that does no harm because both sides of a comparison pass through
    // this function. A null child is written as null instead of being dereferenced.
    if (tree.IsMap()) {
        std::string text = "{";
        for (const auto& [key, child] : tree.AsMap())
            text += std::string(key.c_str()) + ":" + (child ? jsonOf(*child) : "null") + ",";
        return text + "}";
    }
    // Elements keep their order, so [4, 5] and [5, 4] compare as different.
    if (tree.IsSeq()) {
        std::string text = "[";
        for (const Ptr<Config>& child : tree.AsSeq())
            text += (child ? jsonOf(*child) : "null") + ",";
        return text + "]";
    }
    // Booleans get a fixed spelling before the text fallback below. Everything else goes through
    // AsString, which means the number 7 and the text "7" look the same to these tests.
    if (tree.GetType() == Config::TYPE_BOOL)
        return tree.AsBool() ? "true" : "false";
    return tree.AsString().c_str();
}

// A registered message of `type`, read from `json`.
Ptr<Brask::NetMessageObject> readMessage(const char* type, const char* json) {
    // Registering on every call lets each test run alone or in any order;
    // RegisteringTwiceLeavesTheFactoryAsItWas checks that repeating it is harmless.
    QOR::RegisterNetMessages();
    // This pointer keeps the tree alive while the message reads from the raw one. It is released
    // on return, so whatever a message keeps of the tree needs an owning pointer of its own.
    Ptr<Config> tree = jsonTree(json);
    return Ptr<Brask::NetMessageObject>(
        Brask::MessageFactory::GetInstance()->CreateAndInitMessage(type, tree.get()));
}

// Expectations for one message object over three reads: the received tree, then null, then a
// sequence. The values carry over from read to read, which is why a null last member can mean that
// the second text still applies.
struct KeysCase {
    const char* type;
    const char* received;
    const char* written; // missing keys show their defaults
    // Written after reading a tree that is no mapping; null: unchanged. The
    // classes that read every key without a presence test find none there.
    const char* afterNoMapping = nullptr;
};

// One row per registered class.
const KeysCase kKeyCases[] = {
    {"Brask_ConnectClientMsg", R"({"connectionId": 7, "clientVersion": 3, "responseRoutingKey": "k"})",
     R"({"connectionId": 7, "clientVersion": 3, "mergeUserId": 0, "responseRoutingKey": "k"})",
     R"({"connectionId": 0, "clientVersion": 0, "mergeUserId": 0, "responseRoutingKey": ""})"},
    {"Brask_ClientConnectedMsg", R"({"serverApiVersion": 350, "serverUtcTime": 1700000000123})",
     R"({"serverApiVersion": 350, "serverUtcTime": 1700000000123, "userUtcOffset": 0})"},
    {"Brask_ConnectionFailedMsg", R"({"reasonDesc": "r", "reason": 2, "customData": {"a": 1}})",
     R"({"reasonDesc": "r", "reason": 2, "customData": {"a": 1}})", R"({"reasonDesc": "", "reason": 0})"},
    {"Brask_ConnectionFailedMsg", R"({"reason": 2, "customData": [1]})", R"({"reasonDesc": "", "reason": 2})",
     R"({"reasonDesc": "", "reason": 0})"},
    {"Brask_DisconnectClientMsg", R"({"duplicated": true, "reason": 3})",
     R"({"connectionId": 0, "duplicated": true, "reason": 3})", R"({"connectionId": 0, "duplicated": false, "reason": 0})"},
    {"Brask_DisconnectAllClientsMsg", R"({"reason": 1})", "{}"},
    {"BRASK_DisconnectByOtherClientMsg", R"({"attached": []})", "{}"},
    {"BRASK_AskAutocompleteLoginMessage", R"({"_login": "ab"})", R"({"_login": "ab"})"},
    {"BRASK_AutocompleteLoginResponseMessage", R"({"_logins": {"12": "b", "5": "a"}})",
     R"({"_logins": {"12": "b", "5": "a"}})"},
    {"BRASK_CreateUserMessage", R"({"login": "x", "sex": "FEMALE", "color": "blue", "gameID": 2})",
     R"({"version": 0, "gameID": 2, "login": "x", "email": "", "password": "", "sex": "Female",
         "color": "blue", "avatar": ""})"},
    {"BRASK_CreateUserResponseMessage",
     R"({"sex": "robot", "userID": 5, "success": false, "server_version": [1], "responseType": 2})",
     R"({"version": 0, "gameID": 0, "login": "", "email": "", "password": "", "sex": "Unknown", "color": "red",
         "avatar": "", "usedLoginName": "", "rank": 0, "rankScore": 0, "scoreToNextRank": 0,
         "scoreToPrevRank": 0, "userID": 5, "success": false, "responseType": 2, "server_version": 0})"},
    {"BRASK_CustomClientDialogMsg", R"({"text": "t"})", R"({"text": "t", "btn": ""})"},
    {"BRASK_UserDataUpdateMsg", R"({"color": 4, "custom": {"a": 1}})", R"({"color": 4, "custom": {"a": 1}})"},
    {"BRASK_ServerUpdateUserRankResponseMessage", R"({"updateConfig": {"rank": 3}})",
     R"({"main": {"updateConfig": {"rank": 3}}})"},
    {"BRASK_MessageQuery", R"({"query": "q", "config": {"sessionID": 42}})",
     R"({"query": "q", "config": {"sessionID": 42}})", "{}"},
    {"QOR_UserCacheUpdateNotificationMsg", R"({"oldUserId": 5})", R"({"oldUserId": 5, "newUserId": -1})"},
    {"QOR_NotificationMsg", R"({"text": "x"})", "{}"},
    {"BRASK_StartTurnMessage",
     R"({"sessionID": 9, "users": [4, 5], "time": 30, "info_custom_data": {"a": 1}, "info_msg_id": {"info_order": 2}})",
     R"({"info_msg_id": {"info_game_event_id": 0, "info_order": 2}, "sessionID": 9, "in_game_state": 0,
         "users": [4, 5], "time": 30, "reset_reserve": false})"},
    {"BRASK_EndTurnMessage", R"({"users": 7, "in_game_state": 1})",
     R"({"info_msg_id": {"info_game_event_id": 0, "info_order": 0}, "sessionID": -1, "in_game_state": 1,
         "users": []})"},
    {"BRASK_LoadSessionMsg", R"({"sessionToLoad": 12, "_spectateEnabledForce": true, "_doNotEnter": false})",
     R"({"sessionToLoad": 12, "lastSessionEvent": -1, "_spectateEnabledForce": true})"},
    {"BRASK_StartSessionMsg", R"({"sessionToLoad": 3})", R"({"sessionToStart": -1})"},
};

// Compares whole written trees, so a key that is missing, surplus or spelled differently fails its
// row just as a wrong value does. A class that gains a key or changes a default needs its row
// changed too.
TEST(NetMessageKeys, EachClassReadsItsKeysAndWritesThemWithItsDefaults) {
    for (const KeysCase& row : kKeyCases) {
        // Two rows share the type Brask_ConnectionFailedMsg, so for that type the trace alone does
        // not tell which row failed; the printed trees do.
        SCOPED_TRACE(row.type);
        Ptr<Brask::NetMessageObject> message = readMessage(row.type, row.received);
        // A type the factory cannot make ends the whole test here, because the lines below
        // dereference the message. The rows after it are then not run.
        ASSERT_TRUE(message);
        // Compared as text: the row's literal and the class's own name need not share an address,
        // and Is would demand that.
        EXPECT_STREQ(message->GetQORClassName(), row.type);
        EXPECT_EQ(jsonOf(*message->CreateDataConfig(350)), jsonOf(*jsonTree(row.written)));
        // A null tree changes nothing; one that is no mapping changes
        // nothing either, but in the classes that read it as one without keys.
        message->Init(nullptr);
        // The same object is written again, so this would catch a read that resets its fields
        // before it tests the pointer.
        EXPECT_EQ(jsonOf(*message->CreateDataConfig(350)), jsonOf(*jsonTree(row.written)));
        // The temporary tree lives until the end of this statement, long enough for the read.
        message->Init(jsonTree("[1, 2]").get());
        // For the first Brask_ConnectionFailedMsg row the reason goes from 2 back to 0 and
        // customData disappears, while Brask_ClientConnectedMsg still writes the 350 it read from
        // its first tree.
        EXPECT_EQ(jsonOf(*message->CreateDataConfig(350)),
                  jsonOf(*jsonTree(row.afterNoMapping ? row.afterNoMapping : row.written)));
    }
}

// What a message reports before any of its keys has been read; the resend member is compared with
// IsKept.
struct RoutingCase {
    const char* type;
    bool resend;
    int directive;
    const char* service;
};

// In these rows directive 2 comes with the service "QorGame" and the others, -1 and 0, with an
// empty one. The resend flag follows neither: BRASK_LoadSessionMsg and BRASK_EndTurnMessage have
// the same routing and differ in it.
const RoutingCase kRoutingCases[] = {
    {"Brask_ConnectClientMsg", false, 2, "QorGame"},
    {"Brask_ClientConnectedMsg", false, -1, ""},
    {"Brask_DisconnectClientMsg", false, 2, "QorGame"},
    {"BRASK_AskAutocompleteLoginMessage", false, 2, "QorGame"},
    {"BRASK_CreateUserResponseMessage", false, -1, ""},
    {"BRASK_UserDataUpdateMsg", true, 2, "QorGame"},
    {"BRASK_ServerUpdateUserRankResponseMessage", true, -1, ""},
    {"BRASK_MessageQuery", true, 2, "QorGame"},
    {"QOR_UserCacheUpdateNotificationMsg", false, 0, ""},
    {"BRASK_StartTurnMessage", true, 2, "QorGame"},
    {"BRASK_EndTurnMessage", true, 2, "QorGame"},
    {"BRASK_LoadSessionMsg", false, 2, "QorGame"},
    {"BRASK_StartSessionMsg", false, -1, ""},
};

// Reads an empty mapping, so what is checked comes from the class and not from received data.
TEST(NetMessageKeys, NewMessagesCarryTheirRoutingAndResendFlag) {
    for (const RoutingCase& row : kRoutingCases) {
        SCOPED_TRACE(row.type);
        Ptr<Brask::NetMessageObject> message = readMessage(row.type, "{}");
        ASSERT_TRUE(message);
        EXPECT_EQ(message->IsKept(), row.resend);
        EXPECT_EQ(message->GetRoutingDirectiveType(), row.directive);
        EXPECT_STREQ(message->GetMessageServiceType().c_str(), row.service);
        // Without a session key the id is -1, not 0; 0 is what an unreadable value turns into, as
        // the query and load tests below show.
        EXPECT_EQ((int)message->GetSessionId(), -1);
    }
}

// Class identity is decided by comparing pointers, so a caller has to pass the ClassName constants
// and not a text of its own.
TEST(NetMessageKeys, IsAnswersForTheClassAndItsFrameworkBasesByAddress) {
    Ptr<Brask::NetMessageObject> start = readMessage("BRASK_StartTurnMessage", "{}");
    // Walks up from the class itself through its turn and info bases to the root, which shows that
    // an override of Is also asks its base.
    for (const char* name : {QOR::StartTurnMessage_ClassName, QOR::TurnMessage_ClassName, QOR::InfoMessage_ClassName,
                             Brask::NetMessageObject_ClassName})
        EXPECT_TRUE(start->Is(name)) << name;
    // The copy has the same characters at another address, and that is enough for the answer to be
    // no.
    std::string sameText = "BRASK_StartTurnMessage";
    EXPECT_FALSE(start->Is(sameText.c_str()));
    // A registered class outside the chain of bases is refused as well.
    EXPECT_FALSE(start->Is(QOR::LoadSessionMsg_ClassName));
}

// Registration goes to a shared factory that other tests use too, so a second call must neither
// add a name nor lose one.
TEST(NetMessageKeys, RegisteringTwiceLeavesTheFactoryAsItWas) {
    QOR::RegisterNetMessages();
    Ptr<Brask::MessageFactory> factory = Brask::MessageFactory::GetInstance();
    // Taken after the first call, so the comparison holds whether or not an earlier test had
    // already registered the classes. Comparing the vectors covers count and order, so a name
    // listed twice would show.
    std::vector<Brask::String> names = factory->GetRegisteredTypeNames();
    QOR::RegisterNetMessages();
    EXPECT_EQ(factory->GetRegisteredTypeNames(), names);
    // The query type is a separate setting of the factory, beyond plain registration, and has its
    // own static flag below.
    EXPECT_STREQ(factory->GetQueryMessageType().c_str(), "BRASK_MessageQuery");
    EXPECT_TRUE(QOR::MessageQuery::_registeredInMessageFactory);
    EXPECT_TRUE(QOR::MessageQuery::_setAsQueryMessageInMessageFactory);
    EXPECT_TRUE(QOR::LoadSessionMsg::_registeredInMessageFactory);
    for (const KeysCase& row : kKeyCases)
        EXPECT_TRUE(factory->IsRegistered(row.type)) << row.type;
    // Bases that are never received are not registered.
    for (const char* base : {"BRASK_InfoMessage", "BRASK_TurnMessage", "BRASK_FinalizeGameSessionMessage"})
        EXPECT_FALSE(factory->IsRegistered(base)) << base;
}

// Ids arrive as text keys. As text "12" sorts before "5", as numbers 5 comes before 12, so the
// order shows that the keys were converted before they were stored.
TEST(NetMessageKeys, AutocompleteAnswerListsUsersInAscendingIdOrder) {
    Ptr<Brask::NetMessageObject> message =
        readMessage("BRASK_AutocompleteLoginResponseMessage", R"({"_logins": {"12": "b", "5": "a"}})");
    // A reference into the message, not a copy, so the size check at the end sees what the second
    // read did. The cast relies on the factory making exactly this class for the name.
    const auto& logins = static_cast<QOR::AutocompleteLoginResponseMessage*>(message.get())->GetLogins();
    std::vector<int> ids;
    for (const auto& entry : logins)
        ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int>{5, 12}));
    // A second answer replaces the first.
    message->Init(jsonTree(R"({"_logins": {"3": "c"}})").get());
    // Adding to the list would have given 3 entries: 5, 12 and 3.
    EXPECT_EQ(logins.size(), 1u);
}

TEST(NetMessageKeys, QueryMessageTakesItsSessionFromTheConfig) {
    // A missing config gives -1, but a sessionID that is present and is a sequence converts to 0.
    // Code that looks for "no session" by testing for -1 does not catch the second case.
    const std::pair<const char*, int> cases[] = {
        {R"({"query": "q", "config": {"sessionID": 42}})", 42},
        {R"({"query": "q"})", -1},
        {R"({"query": "q", "config": {"sessionID": [1]}})", 0},
    };
    for (const auto& [json, session] : cases)
        EXPECT_EQ((int)readMessage("BRASK_MessageQuery", json)->GetSessionId(), session) << json;
    // A second message without "config" drops the first one's.
    Ptr<Brask::NetMessageObject> query = readMessage("BRASK_MessageQuery", cases[0].first);
    // The session falls from 42 to -1, so the config is replaced on every read of a mapping and
    // not merged.
    query->Init(jsonTree(R"({"query": "r"})").get());
    EXPECT_EQ((int)query->GetSessionId(), -1);
}

// A flag that is false leaves its key out altogether, so the receiver depends on false being its
// own default.
TEST(NetMessageKeys, LoadRequestWritesFlagsOnlyWhenSet) {
    QOR::LoadSessionMsg enter;
    enter.SetSessionId(8);
    EXPECT_EQ(jsonOf(*enter.CreateDataConfig(350)), jsonOf(*jsonTree(R"({"sessionToLoad": 8, "lastSessionEvent": -1})")));
    QOR::LoadSessionMsg read;
    // A mapping in place of the id converts to 0, while the flag beside it is still read: one
    // unreadable value does not stop the others.
    read.Init(jsonTree(R"({"sessionToLoad": {"x": 1}, "_doNotEnter": true})").get());
    EXPECT_EQ((int)read.GetSessionId(), 0);
    EXPECT_TRUE(read.doNotEnter);
    // Another object, because the one above already has the flag set and could not show what a
    // missing key leaves on a new message.
    QOR::LoadSessionMsg fresh;
    fresh.Init(jsonTree(R"({"sessionToLoad": 8})").get());
    EXPECT_FALSE(fresh.doNotEnter);
}

// Writing and reading are not symmetric here: the time is written with 64 bits and read as an int,
// and the custom data is read but never written.
TEST(NetMessageKeys, StartTurnTimeReadsBackThroughTheTreesIntConversion) {
    QOR::StartTurnMessage sent(Brask::SessionId(4), 1, {7});
    // This is 2^32 + 5, or 4294967301, chosen so that the low 32 bits alone give 5.
    sent.time = 0x100000005LL;
    sent.infoCustomData = jsonTree(R"({"a": 1})");
    Ptr<Config> tree = sent.CreateDataConfig(350);
    // Asks the tree for the 64-bit value first, which shows that the full number was written and
    // that the narrowing to 5 happens on reading.
    EXPECT_EQ(tree->AsMapping().GetValueAsLLInt("time", 0), 0x100000005LL);
    QOR::StartTurnMessage received;
    received.Init(tree.get());
    EXPECT_EQ(received.time, 5);
    // The sender had custom data, but its written tree has no info_custom_data key, so the
    // receiver stays without it.
    EXPECT_FALSE(received.infoCustomData);
    EXPECT_EQ((int)received.GetSessionId(), 4);
    ASSERT_EQ(received.users.size(), 1u);
    EXPECT_EQ(received.users[0].id, 7);
}

// Names match with their exact case, and a name that is not found gives LOAD_SESSION_ENABLED. That
// result therefore does not prove that the name was recognised.
TEST(NetMessageKeys, LoadResultNamesAreExact) {
    using QOR::LoadSessionResultConverter;
    EXPECT_EQ(LoadSessionResultConverter::GetLoadSessionResult("ErrWrongState"), QOR::LOAD_SESSION_ERR_WRONG_STATE);
    EXPECT_EQ(LoadSessionResultConverter::GetLoadSessionResult("errwrongstate"), QOR::LOAD_SESSION_ENABLED);
    EXPECT_EQ(LoadSessionResultConverter::GetLoadSessionResult("Nonsense"), QOR::LOAD_SESSION_ENABLED);
    EXPECT_STREQ(LoadSessionResultConverter::GetLoadSessionResultAsStr(QOR::LOAD_SESSION_ERR_DOESNT_EXIST).c_str(),
                 "ErrDoesntExist");
    // In the other direction a value without a name gives an empty text, not the name of the
    // default.
    EXPECT_STREQ(LoadSessionResultConverter::GetLoadSessionResultAsStr((QOR::LoadSessionResult)7).c_str(), "");
}

// A game's record: the base keys and one of its own.
class ScoreStat : public Brask::PlayerStat {
public:
    // The base reads its keys first. A null tree or one that is no mapping leaves the score alone,
    // and so does a missing key, since the current score is passed as the fallback.
    void Init(Config* tree) override {
        PlayerStat::Init(tree);
        if (tree && tree->IsMap())
            score = tree->AsMapping().GetValueAsInt("score", score);
    }
    // The base makes the tree and this class adds its key to it, so the base has to return a
    // mapping.
    Ptr<Config> CreateDataConfig(int version) override {
        Ptr<Config> tree = PlayerStat::CreateDataConfig(version);
        tree->AsMapping().AddScalar("score", score);
        return tree;
    }
    int score = 0;
};

// The message reads its records through CreatePlayerStat, so a game decides their class by
// overriding it. With refuse set the override returns null, which lets the test follow the path
// without a record.
class ScoreFinalizeMessage : public QOR::FinalizeGameSessionMessage {
public:
    Ptr<Brask::PlayerStat> CreatePlayerStat() override { return refuse ? nullptr : new ScoreStat(); }
    bool refuse = false;
};

TEST(NetMessageKeys, FinalizeMessageAppendsTheRecordsItReads) {
    ScoreFinalizeMessage message;
    // One record is in place before the read, and the three from the tree go behind it: 1 + 3 = 4.
    // Index 1 is therefore the first received record and index 3 the last.
    message.SetPlayerStats({new ScoreStat()});
    const char* json = R"({"stats": [{"userID": 1, "score": 10}, {"userID": 2, "login": "b"}, {"score": 30}],
                           "sessionID": 6})";
    message.Init(jsonTree(json).get());
    ASSERT_EQ(message.GetPlayerStats().size(), 4u);
    EXPECT_EQ(message.GetPlayerStats()[1]->userId, 1);
    EXPECT_EQ(static_cast<ScoreStat*>(message.GetPlayerStats()[3].get())->score, 30);
    EXPECT_EQ((int)message.GetSessionId(), 6);
    EXPECT_EQ(message.GetRoutingDirectiveType(), 2);
    EXPECT_TRUE(message.IsKept());

    // Copied while the list holds four records, so that changes on either side can be told apart
    // below.
    ScoreFinalizeMessage copy(message);
    message.refuse = true;
    // With the factory method refusing, the same three entries add nothing: the count stays 4
    // instead of growing to 7 or gaining null records.
    message.Init(jsonTree(json).get());
    EXPECT_EQ(message.GetPlayerStats().size(), 4u);
    copy.SetPlayerStats({});
    EXPECT_EQ(message.GetPlayerStats().size(), 4u); // the copy has its own list

    Ptr<Config> written = message.CreateDataConfig(350);
    // The list is written in its own order, so index 2 is the record with userID 2. It was
    // received without avatar and score and is written with their defaults.
    const Config::Seq& stats = written->AsMapping().GetValueAsSeq("stats");
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(jsonOf(*stats[2]), jsonOf(*jsonTree(R"({"userID": 2, "login": "b", "avatar": "", "score": 0})")));
    EXPECT_EQ(written->AsMapping().GetValueAsInt("sessionID", 0), 6);
}

} // namespace
