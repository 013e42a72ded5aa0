// The account-wide services on the shared test server: achievement
// progress passed between two connections of one user and listed again by
// time, the push-token answers, notices and locks recorded, profile
// details by user id, and the received-only framework messages sent by the
// control command and read by the client's own message classes.
#include "TestServerClient.h"
#include "TestServerWire.h"

#include "BraskMessageFactory.h"
#include "QORNetMessages.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TestServer::DecodedFrame;
using namespace TestServerWire;

// A status other than 200 is recorded but does not stop the test; an answer that is not a JSON map
// gives null, which callers check where they read the result.
Brask::Ptr<Brask::ConfigMapping> serviceControl(const std::string& json)
{
    TestServerClient::Reply reply = TestServerClient::Control(json);
    EXPECT_EQ(reply.status, 200) << json << ": " << reply.body;
    return jsonTree(reply.body);
}

Brask::Ptr<Brask::ConfigMapping> serviceMessage(const std::string& type, const std::string& dataJson)
{
    Brask::Ptr<Brask::ConfigMapping> message = queryMessage(type, dataJson);
    // queryMessage has put the type under "query" and a general name under "messageID";
    // overwriting the latter leaves the type under both keys, the same two that await looks at.
    message->Set("messageID", type.c_str());
    return message;
}

// One game connection of a user; several may share the user, and then
// their message ids run on from one to the next.
class ServiceConnection {
public:
    // The counter stays with the caller and has to outlive the connection. With two connections on
    // one counter the first frame sent has id 0 and the next id 1, whichever connection sends it.
    ServiceConnection(const std::string& user, uint16_t& nextId) : user(user), nextId(nextId)
    {
        client = std::make_unique<GameClient>(TestServerClient::Server().GameUrl(TestServerClient::IssueToken(user)));
        DecodedFrame first;
        // Taking the opening frame here means that await later starts with what follows it. A
        // failure is an EXPECT, since gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(client->open(first));
    }

    void send(const std::string& type, const std::string& dataJson)
    {
        client->sendConfigs(nextId++, {serviceMessage(type, dataJson).get()});
    }

    // The data of the first message of that type (or query) within the
    // wait, or null.
    Brask::Ptr<Brask::Config> await(const std::string& type, int ms = 3000)
    {
        DecodedFrame frame;
        // Whatever is read and does not match is dropped, as is the rest of the frame after a
        // match, so messages must be awaited in the order they arrive. The wait of ms starts anew
        // with each frame, and a closed connection or an undecodable frame ends the loop as well.
        while (client->nextFrame(frame, ms))
            for (auto& config : frame.configs)
                if (textAt(*config, "messageID") == type || textAt(*config, "query") == type)
                    return config->AsMapping().GetValue("data");
        return nullptr;
    }

    std::string user;
    uint16_t& nextId;
    std::unique_ptr<GameClient> client;
};

std::vector<int> intsAt(Brask::Config& tree, const char* key)
{
    std::vector<int> values;
    for (int i = 0; i < tree[key].GetSize(); ++i)
        values.push_back(tree[key][i].AsInt());
    // Sorted, so that the expected list does not depend on the order the server answers in.
    std::sort(values.begin(), values.end());
    return values;
}

class UserServices : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const auto& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        // Must be in place before the first game connection opens, as the server's certificate
        // comes from its own authority.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    }
    Brask::Ptr<Brask::ConfigMapping> userRecord(const std::string& user)
    {
        auto state = serviceControl(R"({"command":"session_state","user":)" + TestServerClient::Quoted(user) + "}");
        // The returned pointer holds the inner map itself, so the record stays usable after state
        // goes out of scope.
        return state && state->HasMap("user") ? Brask::Ptr<Brask::ConfigMapping>(&state->GetValue("user")->AsMapping())
                                              : nullptr;
    }
};

TEST_F(UserServices, ProgressReachesTheUsersOtherConnectionAndIsListedAgainByTime)
{
    std::string user = TestServerClient::UniqueUser("achievements");
    uint16_t ids = 0;
    // Comes before the two connections, since both have to stay open under one user name.
    serviceControl(R"({"command":"several_connections","user":)" + TestServerClient::Quoted(user) + "}");
    ServiceConnection phone(user, ids), tablet(user, ids);

    phone.send("QOR_AchievementProgressMsg", R"({"name":"n_wars","progress":2,"bestProgress":2,"params":["a"]})");
    Brask::Ptr<Brask::Config> passed = tablet.await("QOR_AchievementProgressMsg");
    ASSERT_TRUE(passed);
    EXPECT_EQ(textAt(*passed, "name"), "n_wars");
    EXPECT_EQ((*passed)["progress"].AsInt(), 2);
    // An absent message can only be shown by letting the wait run out, so it is cut from 3000 to
    // 300 ms.
    EXPECT_FALSE(phone.await("QOR_AchievementProgressMsg", 300)) << "not back to the sender";

    // A lower progress from the other device keeps the higher one and adds its params.
    tablet.send("QOR_SynchronizeAchievementsMsg",
                R"({"list":[{"name":"n_wars","progress":1,"params":["b"]}],"overwrite":false})");
    tablet.send("QOR_RequestChangedAchievements", R"({"lastSynchro":0})");
    Brask::Ptr<Brask::Config> listed = tablet.await("QOR_SynchronizeAchievementsMsg");
    ASSERT_TRUE(listed);
    ASSERT_EQ((*listed)["list"].GetSize(), 1);
    Brask::Config& brief = (*listed)["list"][0];
    // Both reports share the name, so one entry is left: its progress is the larger of 2 and 1,
    // its params are "a" and "b" together.
    EXPECT_EQ(brief["progress"].AsInt(), 2);
    EXPECT_EQ(brief["params"].GetSize(), 2);
    EXPECT_FALSE((*listed)["overwrite"].AsBool());

    // The server's own lastChange is sent back as lastSynchro. The empty list expected below means
    // that an entry changed exactly at that moment is not listed again, only later changes are.
    const long long since = brief["lastChange"].AsLLInt();
    tablet.send("QOR_RequestChangedAchievements", "{\"lastSynchro\":" + std::to_string(since) + "}");
    Brask::Ptr<Brask::Config> none = tablet.await("QOR_SynchronizeAchievementsMsg");
    ASSERT_TRUE(none);
    EXPECT_EQ((*none)["list"].GetSize(), 0) << "nothing changed since";
}

TEST_F(UserServices, PushTokenAnswersNoticesAndLocks)
{
    std::string user = TestServerClient::UniqueUser("tokens");
    uint16_t ids = 0;
    ServiceConnection device(user, ids);

    device.send("QOR_UpdateFirebaseCloudMessagingTokenMessage",
                R"({"currentToken":"tok-1","uploadedToken":"","usersWithNoToken":[5],"usersWithUploadedToken":[6],)"
                R"("language":"DE"})");
    Brask::Ptr<Brask::Config> uploaded = device.await("QOR_UpdateFirebaseCloudMessagingTokenResponseMessage");
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(textAt(*uploaded, "token"), "tok-1");
    // User 5 was sent as one without a token and 6 as one with an uploaded token; the answer joins
    // both lists.
    EXPECT_EQ(intsAt(*uploaded, "users"), (std::vector<int>{5, 6}));
    EXPECT_EQ(textAt(*uploaded, "language"), "DE");

    device.send("QOR_RemoveFirebaseCloudMessagingTokenMessage", R"({"token":"tok-1","userId":5})");
    Brask::Ptr<Brask::Config> removed = device.await("QOR_RemoveFirebaseCloudMessagingTokenResponseMessage");
    ASSERT_TRUE(removed);
    EXPECT_TRUE((*removed)["removalSuccess"].AsBool());
    EXPECT_EQ((*removed)["userId"].AsInt(), 5);

    auto created = serviceControl(R"({"command":"create_session","name":"Locked","seed":1,"members":[)" +
                                  TestServerClient::Quoted(user) + "]}");
    ASSERT_TRUE(created);
    const int session = (*created)["sessionID"].AsInt();
    device.send("QOR_TimezoneMessage", R"({"offset":3600})");
    device.send("QOR_OnMidnightMessage", "{}");
    device.send("QOR_LockSessionRequestMessage", "{\"sessionId\":" + std::to_string(session) + "}");
    device.send("echo", "{}"); // answered once everything before it was taken
    // Control commands do not travel on the game connection, so session_state could otherwise be
    // answered before the three messages sent above have been handled.
    ASSERT_TRUE(device.await("echo"));
    auto state = serviceControl(R"({"command":"session_state","session":)" + std::to_string(session) + "}");
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["state"].AsInt(), 6);
    Brask::Ptr<Brask::ConfigMapping> record = userRecord(user);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetValueAsInt("timezoneOffset", 0), 3600);
    EXPECT_EQ(record->GetValueAsInt("midnightNotices", 0), 1);
}

TEST_F(UserServices, ProfileDetailsOfAConnectedUserById)
{
    std::string asker = TestServerClient::UniqueUser("profile-asker");
    std::string subject = TestServerClient::UniqueUser("profile-subject");
    uint16_t askerIds = 0, subjectIds = 0;
    ServiceConnection askerConnection(asker, askerIds), subjectConnection(subject, subjectIds);
    subjectConnection.send("BRASK_UserDataUpdateMsg", R"({"avatar":"avatars/7.png","sex":"Female","color":2})");
    // The test reads no answer to the profile update; the echo shows that it was taken before the
    // record and the profile are asked for.
    subjectConnection.send("echo", "{}");
    ASSERT_TRUE(subjectConnection.await("echo"));
    Brask::Ptr<Brask::ConfigMapping> record = userRecord(subject);
    ASSERT_TRUE(record);
    const int id = record->GetValueAsInt("userID", -1);

    askerConnection.send("BRASK_AskUserProfileDetails", "{\"_targetUserID\":" + std::to_string(id) + "}");
    Brask::Ptr<Brask::Config> answer = askerConnection.await("BRASK_UserProfileDetailsResponse");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["_targetUserID"].AsInt(), id);
    // The details use other keys than the update: avatar comes back as avatarFile, sex as gender,
    // and color 2 as favoriteColor "blue".
    EXPECT_EQ(textAt((*answer)["_profileDetail"], "avatarFile"), "avatars/7.png");
    EXPECT_EQ(textAt((*answer)["_profileDetail"], "gender"), "Female");
    EXPECT_EQ(textAt((*answer)["_profileDetail"], "favoriteColor"), "blue");
}

// Each row goes from the control command through the server to the device, is built into an object
// by the message factory and written back as a tree; a key lost or misread on the way shows as a
// different value.
TEST_F(UserServices, ReceivedOnlyMessagesSentByControlReadAsTheirClasses)
{
    // The factory creates messages by class name, so the classes have to be registered before the
    // loop.
    QOR::RegisterNetMessages();
    std::string user = TestServerClient::UniqueUser("received-only");
    uint16_t ids = 0;
    ServiceConnection device(user, ids);
    // Each read by its class and written again: the key's value (for the
    // offers, the number of offers) comes back.
    struct Row {
        const char* type;
        const char* dataJson;
        // Null when there is no single number to compare; value is then the size of the whole
        // written tree, 2 for the offers and 0 for the empty message.
        const char* key;
        int value;
    };
    const std::vector<Row> rows = {
        {"QOR_PuppetMasterMsg", R"({"session_id":12})", "session_id", 12},
        {"QOR_UserOffersMsg", R"([{"offerId":1,"gameId":2},{"offerId":3,"gameId":2}])", nullptr, 2},
        {"QOR_UserNotificationDataMessage", R"({"user_id":4,"games":[{"game_id":2}]})", "user_id", 4},
        {"QOR_UserNotificationBadgesUpdateMessage", R"({"badgesTotal":3})", "badgesTotal", 3},
        {"QOR_RateUsDataForUserMessage", R"({"state":1,"usedVariableConditions":[2]})", "state", 1},
        {"QOR_LeastAllowedUserTimeChangedMessage", R"({"leastAllowedUserTime":5})", "leastAllowedUserTime", 5},
        {"QOR_CacheUpdateNotificationMessage", "{}", nullptr, 0},
        {"QOR_ControlCommandMsg", R"({"command":"stats","outputFormat":1})", "outputFormat", 1},
    };
    Brask::Ptr<Brask::MessageFactory> factory = Brask::MessageFactory::GetInstance();
    for (const Row& row : rows) {
        serviceControl(std::string(R"({"command":"send","user":)") + TestServerClient::Quoted(user) +
                       R"(,"type":")" + row.type + R"(","data":)" + row.dataJson + "}");
        Brask::Ptr<Brask::Config> data = device.await(row.type);
        ASSERT_TRUE(data) << row.type;
        Brask::Ptr<Brask::NetMessageObject> message(factory->CreateAndInitMessage(row.type, data.get()));
        ASSERT_TRUE(message) << row.type;
        EXPECT_STREQ(message->GetQORClassName(), row.type);
        // 350 is also the version that sendConfigs uses by default for its frames.
        Brask::Ptr<Brask::Config> written = message->CreateDataConfig(350);
        ASSERT_TRUE(written) << row.type;
        if (row.key)
            EXPECT_EQ((*written)[row.key].AsInt(), row.value) << row.type;
        else
            EXPECT_EQ(written->GetSize(), row.value) << row.type;
    }
}

} // namespace
