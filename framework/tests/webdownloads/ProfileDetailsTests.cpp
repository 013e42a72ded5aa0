// Other users' profile details against the test server's user information
// and layout routes: the 60 s cache on the test clock, the request's
// fields for each account server, resends of failed requests, and the
// layout reply's timestamp, window file and missing files.
#include "BraskLoginServer.h"
#include "BraskOnlineProfileDetailsData.h"
#include "QOROnlineProfileDetail.h"
#include "WebTestSupport.h"
#include "s3eDevice_internal.h"

#include <atomic>

using Brask::OnlineProfileDetailsData;
using namespace WebTest;

namespace {

std::atomic<int64_t> detailClock{1000000};

struct DetailEvents : Brask::DataListener {
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        if (!event->Is(Brask::OnlineProfileDetailEvent::CLASS_NAME))
            return;
        auto* detail = static_cast<Brask::OnlineProfileDetailEvent*>(event.get());
        userIds.push_back(detail->userId);
        last = dynamic_cast<const QOR::OnlineProfileDetail*>(&detail->detail);
    }
    std::vector<int32_t> userIds;
    const QOR::OnlineProfileDetail* last = nullptr;
};

class ProfileDetails : public WebTestBase {
protected:
    void SetUp() override {
        WebTestBase::SetUp();
        s3eTimerSetClockOverride_internal([] { return int64(detailClock.load()); });
        Brask::LoginServer::ResetLoginServerList_internal();
        data = new OnlineProfileDetailsData();
        data->RegisterListener(Brask::WeakPtr<Brask::DataListener>(&events));
    }
    void TearDown() override {
        data = nullptr;
        Brask::LoginServer::ResetLoginServerList_internal();
        s3eTimerSetClockOverride_internal(nullptr);
        WebTestBase::TearDown();
    }
    // A user of this test's own on the site.
    int32_t NewUser(int friends) {
        const int32_t user = TestServerClient::UniqueUserId();
        EXPECT_EQ(Command("web_user", "\"userID\":" + std::to_string(user) + ",\"detail\":{\"friendsCount\":" +
                                          std::to_string(friends) +
                                          ",\"favoriteSpeeds\":[\"liveBlitz\"],\"favoritePlayersCount\":[2,4]}")
                      .status,
                  200);
        return user;
    }
    bool Settle() {
        return RunUntil([&] {
            data->Update(0);
            return data->GetPendingCount() == 0 && !data->IsLayoutRequestRunning();
        });
    }

    DetailEvents events;
    Brask::Ptr<OnlineProfileDetailsData> data;
};

} // namespace

TEST_F(ProfileDetails, AnAnswerIsKeptForSixtySecondsOnTheClock) {
    const int32_t user = NewUser(3);
    data->GetDetail(user);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(events.userIds, std::vector<int32_t>{user});
    ASSERT_NE(events.last, nullptr);
    EXPECT_EQ(events.last->friendsCount, 3);
    const QOR::OnlineProfileDetail* cached = events.last;

    detailClock += 59000;
    data->GetDetail(user);
    EXPECT_EQ(events.userIds.size(), 2u) << "at once";
    EXPECT_EQ(data->GetPendingCount(), 0u);

    detailClock += 1000;
    EXPECT_FALSE(data->IsDetailAvailable(user));
    data->GetDetail(user);
    EXPECT_EQ(events.userIds.size(), 2u) << "a stale entry sends nothing";
    EXPECT_EQ(data->GetPendingCount(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events.userIds.size(), 3u);
    EXPECT_EQ(events.last, cached) << "one cache entry, read again in place";
    // The fresh answer replaces the lists rather than adding to them.
    EXPECT_EQ(cached->favoriteSpeeds.size(), 1u);
    EXPECT_EQ(cached->favoritePlayersCount, (std::vector<int32_t>{2, 4}));
}

TEST_F(ProfileDetails, TheRequestNamesTheAccountServerInOrder) {
    const int32_t user = NewUser(1);
    const int custom = Brask::LoginServer::AddCustomLoginServerURL("https://custom.invalid/", false);
    ASSERT_GT(custom, 5);
    const struct {
        int server;
        const char* body;
    } cases[] = {{0, "timestamp=1536318765"},
                 {2, "timestamp=1536318765&server=test"},
                 {custom, "timestamp=1536318765&server=dev&server=custom"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Brask::LoginServer::SelectLoginServerURL(c.server);
        data->AskProfileDetail(user);
        ASSERT_TRUE(Settle());
        const std::vector<std::string> bodies = BodiesBelow("/api/userinfo/" + std::to_string(user) + "/");
        ASSERT_FALSE(bodies.empty());
        EXPECT_EQ(bodies.back(), c.body);
    }
}

// While the site fails, the user is asked for again and again, each resend
// after a wait that doubles up to a minute; the answer that comes at last
// reaches the listeners. A user id that is not above 0 is not asked again.
TEST_F(ProfileDetails, AFailingSiteIsAskedAgainWhileItFailsWithAGrowingWait) {
    const int32_t user = NewUser(5);
    const std::string path = "/api/userinfo/" + std::to_string(user) + "/";
    const std::vector<int64_t> delays = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    const size_t before = BodiesBelow(path).size();
    ASSERT_EQ(Command("web_fail", "\"path\":\"" + path + "\",\"status\":500,\"times\":" +
                                      std::to_string(delays.size()))
                  .status,
              200);
    data->AskProfileDetail(user);
    // Each resend waits its delay on the clock: a frame just before it sends nothing.
    for (int64_t delay : delays) {
        ASSERT_TRUE(Settle());
        ASSERT_EQ(data->GetScheduledResendCount(), 1u) << delay;
        EXPECT_TRUE(events.userIds.empty()) << delay;
        detailClock += delay - 1;
        data->Update(0);
        EXPECT_EQ(data->GetPendingCount(), 0u) << delay;
        detailClock += 1;
        data->Update(0);
        EXPECT_EQ(data->GetPendingCount(), 1u) << delay;
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BodiesBelow(path).size() - before, delays.size() + 1);
    EXPECT_EQ(data->GetScheduledResendCount(), 0u);
    EXPECT_EQ(events.userIds, std::vector<int32_t>{user}) << "the site answered at last";

    data->AskProfileDetail(0); // the site knows no user 0: 404
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data->GetScheduledResendCount(), 0u) << "no user to ask for again";
}

TEST_F(ProfileDetails, ALayoutReplyStoresItsTimestampWindowAndAsksForMissingFiles) {
    writeHost("ram/present.png", "x");
    ASSERT_EQ(Command("web_layout", R"("answer":{"uptodate":false,"timestamp":6000000000,"window":{"w":1},)"
                                    R"("files_list":["present.png","missing.png","../escape.png"]})")
                  .status,
              200);
    data->SendTimestamp();
    data->SendTimestamp();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BodiesBelow("/games.php").back(), "timestamp=1536318765&gameID=1");
    EXPECT_EQ(data->GetTimestamp(), 6000000000LL) << "64 bits";
    const int32_t user = NewUser(0);
    data->AskProfileDetail(user);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BodiesBelow("/api/userinfo/" + std::to_string(user) + "/").back(), "timestamp=6000000000")
        << "the site gets back the timestamp it sent, whole";
    EXPECT_TRUE(hostExists("ram/componentsconf/online_profile.yaml"));
    EXPECT_EQ(game->askedFiles, std::vector<std::string>{"missing.png"});

    // Without "timestamp" the stored one stays; "uptodate" changes nothing.
    for (const char* answer : {R"({"uptodate":false})", R"({"uptodate":true,"timestamp":7})"}) {
        ASSERT_EQ(Command("web_layout", std::string("\"answer\":") + answer).status, 200);
        data->SendTimestamp();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(data->GetTimestamp(), 6000000000LL) << answer;
    }
}
