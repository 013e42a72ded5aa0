// The analytics client's uploads against the test server: what one batch
// carries, what a 200 deletes, what a failure keeps, and the login server's
// field. Each test is its own installation, so the server tells its uploads
// apart by identifier.
#include "AnalyticsTestSupport.h"

#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <chrono>
#include <thread>

namespace AnalyticsTest {

namespace {

// Sends tagged events over real HTTP and then asks the test server what it received. SetUp points
// the tool at the server, gives consent and starts a session, so a session's own events are
// already queued when a test begins. A test tags more events, calls Tick to send one batch and
// wait for its answer, and compares Received with the event files and the queue that are left. The
// installation identifier kept in SetUp links the two sides: FailNext and Received both send it to
// the server.
struct Upload {
    std::vector<std::string> names;  // of the events, in order
    std::map<std::string, std::string> fields;
    int status = 0;
};

class AnalyticsUploadTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        config->Set(QOR::AnalyticsTool::ENDPOINT_KEY, (server.baseUrl + "/aevent.php").c_str());
        Brask::HttpManager::CreateInstance();
        SetConsent(true);
        MakeTool().StartSession(false);
        device = InstallationId();
    }
    // The tool is destroyed while the HTTP manager it posts through still exists, and the extra
    // root certificate is withdrawn only once the manager is gone.
    void TearDown() override {
        tool.reset();
        Brask::HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
        AnalyticsFixture::TearDown();
    }

    // One send tick, then frames of the HTTP queue until the request is
    // answered (no item is in flight any more).
    bool Tick() {
        Frames(3008.0f);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Ends in two ways: the queue is empty because the batch was accepted, or its front item
        // is no longer being sent because the batch failed and was kept. True therefore means
        // answered, not accepted; false means 20 seconds passed without an answer.
        while (!tool->GetQueue().empty() && tool->GetQueue().front().sending) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            // Only the HTTP manager is run here. The analytics clock stands still while waiting,
            // so one Tick cannot start a second batch.
            Brask::HttpManager::GetInstance()->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // An unreadable reply gives an empty list, which the callers' size assertions catch before
    // they index into it. Refused uploads are listed too, with their status.
    std::vector<Upload> Received() const {
        TestServerClient::Reply reply = TestServerClient::Control(
            "{\"command\":\"analytics_received\",\"deviceID\":" + TestServerClient::Quoted(device) + "}");
        std::vector<Upload> uploads;
        Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(reply.body.c_str(), int(reply.body.size()));
        if (!tree || !tree->IsMap())
            return uploads;
        for (const Brask::Ptr<Brask::Config>& entry : tree->AsMapping().GetValueAsSeq("uploads")) {
            Upload upload;
            for (const auto& [key, value] : entry->AsMapping().GetNodes())
                if (value->IsScalar())
                    upload.fields[key.c_str()] = value->AsString().c_str();
            upload.status = entry->AsMapping().GetValueAsInt("status", 0);
            // The events field is itself JSON text inside the upload, so it needs a second parse
            // to get at the event names.
            const std::string& events = upload.fields["events"];
            Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromJsonString(events.c_str(), int(events.size()));
            if (list && list->IsSeq())
                for (const Brask::Ptr<Brask::Config>& event : list->AsSeq())
                    upload.names.push_back(event->AsMapping().GetValueAsString("name", "").c_str());
            uploads.push_back(upload);
        }
        return uploads;
    }
    // The assertion returns from this helper only: if the command is refused, the test is marked
    // as failed but its body goes on.
    void FailNext(int times) {
        ASSERT_EQ(TestServerClient::Control("{\"command\":\"analytics_fail\",\"deviceID\":" +
                                            TestServerClient::Quoted(device) +
                                            ",\"status\":500,\"times\":" + std::to_string(times) + "}")
                      .status,
                  200);
    }

    std::string device;
};

TEST_F(AnalyticsUploadTest, TheFirstTickPostsTheSessionUnderTheInstallationIdentifier) {
    ASSERT_TRUE(Tick());
    const std::vector<Upload> uploads = Received();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].names, (std::vector<std::string>{"sessionStart", "baseParams"}));
    EXPECT_EQ(uploads[0].fields.at("gameID"), "2");
    EXPECT_EQ(uploads[0].fields.at("deviceID"), device);
    EXPECT_EQ(device.size() >= 33u, true);
    EXPECT_EQ(uploads[0].fields.count("server"), 0u) << "production is the default server";
    EXPECT_TRUE(EventFiles().empty());
    EXPECT_TRUE(tool->GetQueue().empty());
}

TEST_F(AnalyticsUploadTest, AFailedUploadIsRepeatedInTheSameOrderOnTheNextTick) {
    for (const char* name : {"MM", "MO", "PI"})
        tool->TagEvent(name);
    FailNext(1);
    ASSERT_TRUE(Tick());
    // The two session events plus the three tags: a 500 deletes none of the five files.
    EXPECT_EQ(EventFiles().size(), 5u);
    ASSERT_TRUE(Tick());
    const std::vector<Upload> uploads = Received();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].status, 500);
    EXPECT_EQ(uploads[1].status, 200);
    EXPECT_EQ(uploads[0].names, uploads[1].names);
    EXPECT_EQ(uploads[1].names, (std::vector<std::string>{"sessionStart", "baseParams", "MM", "MO", "PI"}));
    EXPECT_TRUE(EventFiles().empty());
}

TEST_F(AnalyticsUploadTest, ABacklogDrainsTenEventsATickAndLaterTagsWaitTheirTurn) {
    for (int i = 0; i < 23; ++i)
        tool->TagEvent("MM", {{"n", std::to_string(i).c_str()}});
    ASSERT_TRUE(Tick());
    // Two session events and 23 tags make 25. The first tick leaves 15, this tag makes 16, the
    // second tick leaves 6, and the third sends those with this one last.
    tool->TagEvent("late");
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(Tick());
    const std::vector<Upload> uploads = Received();
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[0].names.size(), 10u);
    EXPECT_EQ(uploads[1].names.size(), 10u);
    EXPECT_EQ(uploads[2].names.size(), 6u);
    EXPECT_EQ(uploads[2].names.back(), "late");
    EXPECT_TRUE(EventFiles().empty());
}

TEST_F(AnalyticsUploadTest, AnotherLoginServerIsNamedInTheUpload) {
    // The selection is static and would outlive this test. It is put back before the first
    // assertion, which could otherwise leave the body early; that is why Tick's result is stored
    // instead of asserted directly.
    const int kept = Brask::LoginServer::GetSelectedLoginServerIndex();
    Brask::LoginServer::SelectLoginServerURL(2);
    const bool ticked = Tick();
    Brask::LoginServer::SelectLoginServerURL(kept);
    ASSERT_TRUE(ticked);
    const std::vector<Upload> uploads = Received();
    ASSERT_EQ(uploads.size(), 1u);
    // Asserted before the lookup below, because at() throws when the key is absent.
    ASSERT_EQ(uploads[0].fields.count("server"), 1u);
    EXPECT_EQ(uploads[0].fields.at("server"), Brask::LoginServer::GetLoginServerLegacyName(2));
}

} // namespace

} // namespace AnalyticsTest
