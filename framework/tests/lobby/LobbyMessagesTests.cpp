// The lobby's messages: every registered type written and read back, the
// defaults a received message falls back to, what a written message holds,
// identity by address and the registry's names.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "BraskMessageFactory.h"
#include "QORLobbyMessages.h"

using Brask::Config;
using Brask::ConfigMapping;
using Brask::Ptr;

namespace {

Ptr<Config> LobbyJson(const char* text) { return Config::LoadFromJsonString(Brask::String(text)); }

// Opened in binary so that the parser gets the bytes without newline translation. A file that
// cannot be opened is not reported here: the text is then empty, and the caller has to check the
// tree it gets back, as the round-trip test does with its first ASSERT.
Ptr<Config> LobbyFixture(const char* name) {
    std::ifstream in(std::string(LOBBY_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    return Config::LoadFromJsonString(bytes.data(), (int)bytes.size());
}

// Gives a tree a form that can be compared with ==. The length is passed along because binary data
// may contain zero bytes, at which a plain C string would end. A failed save is recorded with
// EXPECT, since ASSERT cannot be used in a function that returns a value.
std::string LobbyBinary(const Config& tree) {
    Brask::String out;
    EXPECT_TRUE(tree.SaveAsBinaryString(out, Config::COMPRESSION_NONE));
    return std::string(out.c_str(), (size_t)out.getLength());
}

// The text of a scalar; flags as "true" / "false" whatever their kind.
std::string LobbyText(const Config& scalar) {
    // Flags are spelled out here so that their text does not depend on how AsString renders a
    // bool.
    if (scalar.GetType() == Config::TYPE_BOOL)
        return scalar.AsBool() ? "true" : "false";
    return scalar.AsString().c_str();
}

// `expected` within `actual`, scalars compared by their text (a number
// may come back as decimal text and the reverse).
void ExpectHolds(const Config& expected, const Config& actual, const std::string& path) {
    // The expected tree drives the recursion, and its kind selects the check. A failed ASSERT
    // leaves just the current level, so sibling nodes are still compared and reported under their
    // own path, such as "QOR_LobbyChangeOwner.oID".
    if (expected.IsScalar()) {
        ASSERT_TRUE(actual.IsScalar()) << path;
        EXPECT_EQ(LobbyText(expected), LobbyText(actual)) << path;
    } else if (expected.IsSeq()) {
        ASSERT_TRUE(actual.IsSeq()) << path;
        // Sequences must agree in length and order; the size check also keeps the indexing of the
        // actual sequence below within bounds.
        ASSERT_EQ(expected.AsSeq().size(), actual.AsSeq().size()) << path;
        for (size_t i = 0; i < expected.AsSeq().size(); ++i)
            ExpectHolds(*expected.AsSeq()[i], *actual.AsSeq()[i], path + "[" + std::to_string(i) + "]");
    } else if (expected.IsMap()) {
        ASSERT_TRUE(actual.IsMap()) << path;
        // Maps are compared one way: a key missing from the actual map fails, an additional one
        // passes. Callers that must rule out additional keys compare LobbyKeysOf as well.
        for (const auto& [key, child] : expected.AsMapping().GetNodes()) {
            Ptr<Config> found = actual.AsMapping().GetValue(key.c_str());
            ASSERT_TRUE(found) << path << "." << key.c_str();
            ExpectHolds(*child, *found, path + "." + key.c_str());
        }
    }
}

// Top-level keys alone, as a set, so the order in which a mapping lists them has no influence on a
// comparison.
std::set<std::string> LobbyKeysOf(const Config& tree) {
    std::set<std::string> keys;
    for (const auto& entry : tree.AsMapping().GetNodes())
        keys.insert(entry.first.c_str());
    return keys;
}

// Creates a message by its registered name, the way a received one comes into being. The raw
// pointer goes into a Ptr at once, so an object of an unexpected class is released on return. A
// second Ptr is then built from the same raw pointer, which relies on the reference count living
// in the object itself.
Ptr<QOR::LobbyMsg> LobbyMake(const char* typeName) {
    Brask::NetMessageObject* made = Brask::MessageFactory::GetInstance()->CreateMessage(typeName);
    Ptr<Brask::NetMessageObject> held(made);
    // The class is confirmed through Is before the cast, as static_cast checks nothing at run
    // time. An unknown name and a class outside LobbyMsg both end as a null result.
    return Ptr<QOR::LobbyMsg>(made && made->Is(QOR::LobbyMsg::CLASS_NAME) ? static_cast<QOR::LobbyMsg*>(made)
                                                                           : nullptr);
}

// The written mapping of a message read from `json`.
Ptr<Config> LobbyReadWrite(const char* typeName, const char* json) {
    // A null result means the type name could not be made into a lobby message; the default table
    // asserts on it before looking at any key.
    Ptr<QOR::LobbyMsg> message = LobbyMake(typeName);
    if (!message)
        return nullptr;
    Ptr<Config> source = LobbyJson(json);
    // The source tree stays in a local Ptr until the mapping has been written, because written
    // sub-trees can be the received nodes themselves.
    message->Init(source.get());
    return message->CreateDataConfig(0);
}

// Tests that make messages by name need a filled registry. Registration runs once before the first
// test of the suite, so the order of the tests does not matter.
class LobbyMessages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QOR::RegisterLobbyMessages(); }
};

} // namespace

// One row per registered type (data/messages.json): every key read, written
// back with its value, and the written mapping read into a new message
// gives the same mapping again, for any protocol version.
TEST_F(LobbyMessages, EveryTypeWritesWhatItReadAndReadsWhatItWrote) {
    Ptr<Config> rows = LobbyFixture("messages.json");
    ASSERT_TRUE(rows && rows->IsMap());
    // Pins the number of rows, so a type dropped from the data file fails here instead of going
    // untested unnoticed. A newly registered type needs a row and a higher count.
    EXPECT_EQ(rows->AsMapping().GetNodes().size(), 46u);
    const int64_t timestamp = 4102444800123LL; // beyond 32 bits
    for (const auto& [name, data] : rows->AsMapping().GetNodes()) {
        SCOPED_TRACE(name.c_str());
        Ptr<QOR::LobbyMsg> first = LobbyMake(name.c_str());
        ASSERT_TRUE(first);
        EXPECT_STREQ(first->GetQORClassName(), name.c_str());
        // Added to the row itself, so the value and key comparisons below cover the timestamp too.
        // It goes in as text and must be read back as the full 64-bit number.
        data->AsMapping().Add("timestamp", new Brask::ConfigScalar(Brask::String("4102444800123")));
        first->Init(data.get());
        EXPECT_EQ(first->GetTimestamp(), timestamp);

        Ptr<Config> written = first->CreateDataConfig(0);
        // The first check finds lost or changed values, the second catches keys the message added
        // by itself; neither is enough alone.
        ExpectHolds(*data, *written, name.c_str());
        EXPECT_EQ(LobbyKeysOf(*written), LobbyKeysOf(*data));
        // Protocol version 7 must give the same bytes as version 0: the written form does not
        // depend on the version.
        EXPECT_EQ(LobbyBinary(*first->CreateDataConfig(7)), LobbyBinary(*written));

        // A fresh object reads the written mapping, so nothing left over in the first message can
        // hide a value that was not written.
        Ptr<QOR::LobbyMsg> second = LobbyMake(name.c_str());
        second->Init(written.get());
        EXPECT_EQ(second->GetTimestamp(), timestamp);
        EXPECT_EQ(LobbyBinary(*second->CreateDataConfig(0)), LobbyBinary(*written));
    }
}

// What a received message falls back to differs from what a new one holds.
TEST_F(LobbyMessages, ReceivedMessagesFallBackToTheServersDefaults) {
    struct Case {
        const char* type;
        const char* received;
        const char* key;
        const char* expected;
    };
    // Each row feeds one received text through a message and names the written key to look at. In
    // the timeouts row the text "5000000000" keeps its 64-bit value, and the map beside it becomes
    // 0 instead of being dropped, so later entries would keep their index. The setting request
    // given "session_id": 9 still writes "sessionID" 0, because that spelling is not a key it
    // reads.
    const Case cases[] = {
        {"QOR_LobbyUserStatusUpdate", "{}", "state", "3"},
        {"QOR_LobbyUserStatusUpdate", R"({"state": 2})", "state", "2"},
        {"QOR_LobbyNewSessionUpdate", R"({"sess_type": 1})", "sess_type", "1"},
        {"QOR_LobbyNewSessionUpdate", "{}", "sess_type", "0"},
        {"QOR_LobbyUserAddReservationUpdate", "{}", "succeeded", "false"},
        {"QOR_LobbyUserMoveReservationUpdate", "{}", "_succeeded", "false"},
        {"QOR_LobbyChangeOwner", "{}", "oID", "-1"},
        {"QOR_LobbyUserRankUpdate", "{}", "rank", "1"},
        {"QOR_LobbyUserRankUpdate", "{}", "rank_score", "0"},
        {"QOR_LobbyUserJoinUpdate", "{}", "slotID", "-1"},
        {"QOR_LobbyUserUnseenChatMsgsUpdate", "{}", "_unseenChatMsgsCount", "-1"},
        {"QOR_LobbyUpdateSessionSettingRequest", R"({"session_id": 9})", "sessionID", "0"},
        {"QOR_LobbyJoinSessionRequest", "{}", "session_id", "-1"},
        {"QOR_LobbyStartTurnUpdate", R"({"timeouts": ["5000000000", {"x": 1}]})", "timeouts", "5000000000,0"},
        {"QOR_LobbyDecisionUpdate", R"({"decision_time": 5000000000})", "decision_time", "5000000000"},
        {"QOR_LobbyServerInfoLastMessages", "{}", "connectionId", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.received);
        Ptr<Config> written = LobbyReadWrite(c.type, c.received);
        ASSERT_TRUE(written);
        Ptr<Config> value = written->AsMapping().GetValue(c.key);
        ASSERT_TRUE(value);
        // A sequence is flattened to comma-separated text so that one expected string serves lists
        // and scalars alike; two timeouts give "5000000000,0".
        std::string text;
        if (value->IsSeq())
            for (const Ptr<Config>& item : value->AsSeq())
                text += (text.empty() ? "" : ",") + LobbyText(*item);
        else
            text = LobbyText(*value);
        EXPECT_EQ(text, c.expected);
    }
    // Without "lobby_user" a join update holds no user record.
    EXPECT_FALSE(LobbyReadWrite("QOR_LobbyUserJoinUpdate", "{}")->AsMapping().HasKey("lobby_user"));
}

TEST_F(LobbyMessages, CreateRequestReadFromNothingAndNewlyMadeDiffer) {
    // Reading an empty mapping is not the same as reading nothing: Init applies the receive
    // defaults, here 4 players and the name "session", while the untouched object keeps 0 and an
    // empty name.
    QOR::LobbyCreateSessionRequest received;
    Ptr<Config> empty = LobbyJson("{}");
    received.Init(empty.get());
    QOR::LobbyCreateSessionRequest made;
    // Holds the request by reference, so the objects under test are inspected themselves and must
    // outlive the loop.
    struct Row {
        const QOR::LobbyCreateSessionRequest& request;
        int maxPlayers;
        const char* name;
    };
    for (const Row& row : {Row{received, 4, "session"}, Row{made, 0, ""}}) {
        EXPECT_EQ(row.request.maxPlayers, row.maxPlayers);
        EXPECT_STREQ(row.request.name.c_str(), row.name);
        EXPECT_EQ(row.request.firstTurnTime, 31536000);
        EXPECT_EQ(row.request.timeReserve, 31536000);
        EXPECT_EQ(row.request.sessionIdToUpdate, -1);
        EXPECT_EQ(row.request.type, 0);
        EXPECT_FALSE(row.request.isLive || row.request.autostart || row.request.unlimited);
        EXPECT_FALSE(row.request.settings || row.request.slots || row.request.invites || row.request.reservations);
    }
    EXPECT_EQ(made.GetRoutingDirectiveType(), 2);
    EXPECT_STREQ(made.GetMessageServiceType().c_str(), "Lobby");
}

TEST_F(LobbyMessages, WrittenMessagesHoldOnlyWhatTheyHave) {
    // A create request without invites, reservations or settings: the name
    // is written even when empty.
    QOR::LobbyCreateSessionRequest create;
    Ptr<Config> written = create.CreateDataConfig(0);
    for (const char* absent : {"invites", "reservations", "settings", "slots"})
        EXPECT_FALSE(written->AsMapping().HasKey(absent)) << absent;
    EXPECT_TRUE(written->AsMapping().HasScalar("name"));

    // Sub-trees are the received nodes themselves, not copies.
    Ptr<Config> source = LobbyJson(R"({"settings": {"speed": "fast"}})");
    // The same object is read into again, now with settings present. The addresses are compared
    // next, so a copy with equal content would fail; changing a written sub-tree therefore also
    // changes the source.
    create.Init(source.get());
    EXPECT_EQ(create.CreateDataConfig(0)->AsMapping().GetValue("settings").get(),
              source->AsMapping().GetValue("settings").get());

    // A list answer without "session_list" holds no lists, and writes an
    // empty one.
    QOR::LobbyGetListResponse list;
    // A mapping with some other key, so the message really is read and the lists are missing from
    // the data, not the data as a whole.
    Ptr<Config> bare = LobbyJson(R"({"timestamp": 5})");
    list.Init(bare.get());
    EXPECT_FALSE(list.openSessions || list.runningSessions || list.finishedSessions);
    EXPECT_EQ(list.userId, -1);
    // The mapping returned by CreateDataConfig is a temporary that ends with this statement; the
    // Ptr keeps the inner node alive for the checks that follow.
    Ptr<Config> lists = list.CreateDataConfig(0)->AsMapping().GetValue("session_list");
    ASSERT_TRUE(lists && lists->IsMap());
    EXPECT_EQ(lists->GetSize(), 0);
    // Adding to a list that does not exist yet has to create it. The session list mapping then
    // goes from no entry to one, the running list, while the lists still absent are left out.
    list.AddRunningSession(Ptr<ConfigMapping>(new ConfigMapping()));
    EXPECT_EQ(list.CreateDataConfig(0)->AsMapping().GetValue("session_list")->GetSize(), 1);

    // A start-turn update without timeouts writes its users alone, and an
    // end-turn update without users still writes them.
    QOR::LobbyStartTurnUpdate start;
    start.users = {5, 6, 7};
    // Comparing the whole key set shows that an unset list leaves no key behind, not even one with
    // an empty sequence.
    EXPECT_EQ(LobbyKeysOf(*start.CreateDataConfig(0)), (std::set<std::string>{"sessionID", "timestamp", "users"}));
    QOR::LobbyEndTurnUpdate end;
    Ptr<Config> users = end.CreateDataConfig(0)->AsMapping().GetValue("users");
    ASSERT_TRUE(users && users->IsSeq());
    EXPECT_EQ(users->GetSize(), 0);

    QOR::LobbyUpdateSessionSettingRequest setting;
    // The value carries its own quotation marks and must stay text: it is escaped in the JSON and
    // not parsed into the bare string fast. The exact comparison also fixes the order of the keys.
    setting.SetUpdateData(Brask::SessionId(42), "speed", "\"fast\"");
    Brask::String text;
    ASSERT_TRUE(setting.GetUpdateDataConfig()->SaveAsJsonString(text, false));
    EXPECT_STREQ(text.c_str(), R"({"data":{"keyToUpdate":"speed","sessionID":42,"newValue":"\"fast\""}})");
}

TEST_F(LobbyMessages, NothingToReadLeavesANewMessageAsMade) {
    QOR::LobbyUserJoinUpdate join;
    // Taken before both Init calls, as the reference for proving that neither changed a field.
    const std::string made = LobbyBinary(*join.CreateDataConfig(0));
    // The slotID of 3 sits inside a sequence, where it must not be picked up: only a mapping at
    // the top counts as message data, and slotId has to remain -1.
    Ptr<Config> sequence = LobbyJson(R"([{"slotID": 3}])");
    join.Init(nullptr);
    join.Init(sequence.get());
    EXPECT_FALSE(join.GetSourceConfig());
    EXPECT_EQ(LobbyBinary(*join.CreateDataConfig(0)), made);
    EXPECT_EQ(join.slotId, -1);
    EXPECT_EQ(join.userId, 0);
    EXPECT_EQ(join.GetSessionId(), Brask::SessionId(-1));
}

TEST_F(LobbyMessages, CopiesOfTurnUpdatesOwnTheirListsAndShareTheSource) {
    QOR::LobbyStartTurnUpdate original;
    Ptr<Config> source = LobbyJson(R"({"users": [5], "timeouts": [60], "reserves": [300]})");
    original.Init(source.get());
    // Copying duplicates the vectors but shares the source tree. Changing the copy must leave the
    // original at one user and a timeout of 60, while both return the same source address.
    QOR::LobbyStartTurnUpdate copy(original);
    copy.users.push_back(6);
    copy.timeouts[0] = 1;
    EXPECT_EQ(original.users, std::vector<int32_t>{5});
    EXPECT_EQ(original.timeouts, std::vector<int64_t>{60});
    EXPECT_EQ(copy.GetSourceConfig().get(), original.GetSourceConfig().get());

    QOR::LobbyStartTurnUpdate moved(std::move(copy));
    EXPECT_EQ(moved.users, (std::vector<int32_t>{5, 6}));
    // Looking at the moved-from object is intended here: its list has to be handed over, not
    // duplicated.
    EXPECT_TRUE(copy.users.empty());
    QOR::LobbyEndTurnUpdate a, b;
    a.users = {1};
    // The user 1 set on a must turn up in b, and b's empty list in a, so the swap runs both ways.
    a.Swap(b);
    EXPECT_EQ(b.users, std::vector<int32_t>{1});
    EXPECT_TRUE(a.users.empty());
}

// Identity is by address: the join request is each of its bases, and no
// copy of a name's text is.
TEST_F(LobbyMessages, IsComparesTypeNamesByAddress) {
    QOR::LobbyJoinSessionRequest join;
    for (const char* name : {QOR::LobbyJoinSessionRequest::CLASS_NAME, QOR::LobbySessionRequest::CLASS_NAME,
                             QOR::LobbyRequest::CLASS_NAME, QOR::LobbyMsg::CLASS_NAME,
                             Brask::NetMessageObject_ClassName, Brask::NetMessage_ClassName})
        EXPECT_TRUE(join.Is(name)) << name;
    // Same characters at another address, which Is must refuse. Callers have to pass the
    // CLASS_NAME constants; a type name taken from received text would not match.
    char copy[64];
    std::strcpy(copy, QOR::LobbyJoinSessionRequest::CLASS_NAME);
    EXPECT_FALSE(join.Is(copy));
    EXPECT_FALSE(join.Is(QOR::LobbyUserUpdate::CLASS_NAME));
    // Routing and service name belong to the message class: this request goes to "QorGame",
    // whereas the create request answers "Lobby" with the same directive.
    EXPECT_EQ(join.GetRoutingDirectiveType(), 2);
    EXPECT_STREQ(join.GetMessageServiceType().c_str(), "QorGame");
    QOR::LobbyUserStatusUpdate status;
    EXPECT_EQ(status.GetRoutingDirectiveType(), 1);
    EXPECT_STREQ(status.GetMessageServiceType().c_str(), "UserStatus");
}

TEST_F(LobbyMessages, TheRegistryKnowsTheMessagesButNotTheirBases) {
    Ptr<Brask::MessageFactory> factory = Brask::MessageFactory::GetInstance();
    // A received name of a base class must not produce an object, so the bases stay unregistered
    // although Is accepts them.
    for (const char* base : {"QOR_LobbyMsg", "QOR_LobbyRequest", "QOR_LobbySessionRequest", "QOR_LobbySessionUpdate",
                             "QOR_LobbyUserUpdate", "QOR_LobbyUserSessionUpdate"})
        EXPECT_FALSE(factory->IsRegistered(base)) << base;
    EXPECT_TRUE(QOR::LobbyUserStatusUpdate::_registeredInMessageFactory);
    EXPECT_TRUE(QOR::LobbySettingsUpdate::_registeredInMessageFactory);
    // A second registration keeps the first creators.
    QOR::RegisterLobbyMessages();
    Ptr<QOR::LobbyMsg> made = LobbyMake("QOR_LobbyChangeOwner");
    ASSERT_TRUE(made);
    // EXPECT_EQ on C strings compares addresses, unlike EXPECT_STREQ, so this confirms that the
    // created object returns the very constant Is relies on.
    EXPECT_EQ(made->GetQORClassName(), QOR::LobbyChangeOwner::CLASS_NAME);
}
