// The inconsistency report: the fields that identify the game and this
// installation, who may be named in it, and that each one goes out (online
// or offline, every time) through the engine's HTTP queue to a loopback
// HTTPS server standing in for the makers' endpoint.
#include "BraskHttpManager.h"
#include "BraskHttpRequest.h"
#include "BraskUtils.h"
#include "OpenPoliticsState.h"
#include "VURNEvents.h"
#include "SessionWorld.h"
#include "netlib.h"
#include "support/HttpTestServer.h"

#include <algorithm>
#include <chrono>
#include <thread>

using Brask::Ptr;
using namespace netlibtest;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Builds inconsistency reports from a session and checks them at two points: as form fields on the
// request before it is sent, and as bodies received by a local HTTPS server. The fields are read
// as an ordered list, so the tests pin their order as well as their content. Each test gets a
// server and an HTTP manager of its own, with the configured host pointing at that server. Nothing
// arrives by itself: the test has to run the manager's updates while it waits.
Fields FieldsOf(const Brask::HttpRequest& request) {
    Fields fields;
    // Names and values are parallel lists: entry i of one belongs to entry i of the other.
    for (size_t i = 0; i < request.formNames.size(); ++i)
        fields.push_back({request.formNames[i].c_str(), request.formValues[i].c_str()});
    return fields;
}

class InconsistencyReport : public TurnsTest::SessionWorld {
protected:
    void SetUp() override {
        SessionWorld::SetUp();
        // The server's certificate is issued by the test's own authority, so that authority has to
        // be among the roots before a report goes out, or the TLS handshake would fail.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        cert = ca.issue("IP:127.0.0.1");
        server = std::make_unique<HttpTestServer>(
            [](const Request&, TestConnection&) { return makeResponse(200, "ok"); }, &cert);
        Brask::HttpManager::CreateInstance();
        // The server has to exist by now, as its port is part of the host.
        Configure(("127.0.0.1:" + std::to_string(server->port())).c_str());
        session->SetSessionId(Brask::SessionId(5150));
    }
    void TearDown() override {
        // The manager goes first, so that no transfer is left talking to a server that has
        // stopped. The extra root is then cleared so that it does not carry over into later tests.
        Brask::HttpManager::DestroyInstance();
        server.reset();
        qorhttp_set_extra_root_certificates(nullptr);
        SessionWorld::TearDown();
    }

    // Replaces the whole configuration. The version appears in a report as ServerVersion, the host
    // may carry a port, and an empty host means that there is no endpoint.
    void Configure(const char* host) {
        Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("version", 4002);
        config->Set("reportHost", host);
        game->SetConfig(Ptr<Brask::Config>(config.get()));
    }
    // Terms are 0 for agreed, 1 for refused and 2 for not asked yet. The server is an index that
    // the report turns into a name: 0 is production, 3 is prodhotfix and 9 comes out as custom.
    void SignIn(const char* login, int terms, int server = 0) {
        profile->onlineAccount = new Brask::OnlineAccount();
        profile->onlineAccount->login = login;
        profile->onlineAccount->termsAgreement = terms;
        profile->onlineAccount->loginServerIndex = server;
    }
    size_t Queued() { return Brask::HttpManager::GetInstance()->GetQueuedCount(); }
    // Frames until the server saw `count` requests (or 20 s pass).
    std::vector<SeenRequest> WaitForRequests(size_t count) {
        // A steady clock, so that setting the system time cannot stretch or cut the wait. When
        // time runs out the requests seen so far are returned, so callers assert the count before
        // they rely on it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (server->seen().size() < count && std::chrono::steady_clock::now() < end) {
            Brask::HttpManager::GetInstance()->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server->seen();
    }
    Ptr<Brask::HttpRequest> Report(const char* status) {
        Ptr<Brask::HttpRequest> request = session->CreateInconsistencyReportRequest();
        request->setFormData("Status", status);
        return request;
    }

    // Members are destroyed in reverse order, so the server, which was given the address of cert,
    // is gone before cert is.
    TestAuthority ca;
    KeyAndCert cert;
    std::unique_ptr<HttpTestServer> server;
};

// The login names a person: without the player's agreement to the online
// terms it stays out of the report, whatever else the account holds.
TEST_F(InconsistencyReport, IdentifiesTheGameAndNamesTheLoginOnlyWithTheTermsAgreed) {
    const std::string app = Brask::Utils::getAppVersion().c_str();
    const std::string platform = Brask::Utils::getDeviceTypeAsStr().c_str();
    // There is no OnlineAcc entry here at all, not even an empty one, so a report without
    // agreement equals one without an account.
    const Fields anonymous = {{"ServerVersion", "4002"}, {"Server", "production"}, {"AppVersion", app},
                              {"Platform", platform},    {"SessionID", "5150"}};
    struct Case {
        const char* what;
        bool account;
        int terms;
        int server;
        Fields expected;
    };
    const Case cases[] = {
        {"no online account", false, 0, 0, anonymous},
        {"terms not asked yet", true, 2, 0, anonymous},
        {"terms refused", true, 1, 0, anonymous},
        {"terms agreed",
         true,
         0,
         3,
         {{"ServerVersion", "4002"},
          {"Server", "prodhotfix"},
          {"AppVersion", app},
          {"Platform", platform},
          {"OnlineAcc", "ada#7"},
          {"SessionID", "5150"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without an account, so nothing of the case before can reach its report.
        profile->onlineAccount = nullptr;
        if (c.account)
            SignIn("ada#7", c.terms, c.server);
        Ptr<Brask::HttpRequest> request = Report("S");
        EXPECT_EQ(request->method, Brask::HttpRequest::POST);
        EXPECT_EQ(std::string(request->url.c_str()),
                  "https://127.0.0.1:" + std::to_string(server->port()) + "/vurn/inconsistency.php");
        Fields expected = c.expected;
        expected.push_back({"Status", "S"});
        EXPECT_EQ(FieldsOf(*request), expected) << "the caller's fields follow the identifying ones";
    }
    EXPECT_EQ(Queued(), 0u) << "building a report sends nothing";
}

TEST_F(InconsistencyReport, ACustomLoginServerIsNamedCustom) {
    SignIn("ada", 0, 9);
    // Entry 1 is the Server field, right after ServerVersion.
    EXPECT_EQ(FieldsOf(*Report("S"))[1], (std::pair<std::string, std::string>{"Server", "custom"}));
}

TEST_F(InconsistencyReport, EveryReportGoesOutOnlineOrOfflineWhenAnEndpointIsSet) {
    EXPECT_TRUE(session->SendInconsistencyReport(Report("A"), "A")) << "an offline game reports too";
    EXPECT_TRUE(session->SendInconsistencyReport(Report("A"), "A")) << "the same kind again";
    // The same session id as in SetUp, so all three bodies carry SessionID=5150.
    GoOnline(5150);
    EXPECT_TRUE(session->SendInconsistencyReport(Report("B"), "B"));
    const std::vector<SeenRequest> seen = WaitForRequests(3);
    ASSERT_EQ(seen.size(), 3u);
    // The transfers run side by side: any may arrive first.
    std::vector<std::string> tails;
    for (const SeenRequest& request : seen) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/vurn/inconsistency.php");
        // Cutting at SessionID drops the version and platform fields before it. A body without
        // that field is kept whole, so a mismatch shows all of it.
        const size_t at = request.body.find("SessionID=");
        tails.push_back(at == std::string::npos ? request.body : request.body.substr(at));
    }
    std::sort(tails.begin(), tails.end());
    EXPECT_EQ(tails, (std::vector<std::string>{"SessionID=5150&Status=A", "SessionID=5150&Status=A",
                                               "SessionID=5150&Status=B"}));

    // This installation may ship without an endpoint: then nothing goes out.
    Configure("");
    // Earlier transfers may still be counted although the server has seen them, so the count is
    // compared with itself, not with 0.
    const size_t inFlight = Queued();
    EXPECT_FALSE(session->SendInconsistencyReport(Report("C"), "C")) << "no endpoint configured";
    EXPECT_EQ(Queued(), inFlight);
}

TEST_F(InconsistencyReport, APoliticalEventOutsideThePoliticsPhasesIsDroppedAndReportedWithItsName) {
    GoOnline(5150);
    AddSeats(2);
    Ptr<MilitaryEventsTest::OpenPoliticsState> state(new MilitaryEventsTest::OpenPoliticsState(nullptr));
    // The action phase with seat 0 in turn: a political event is out of place here, an end of turn
    // is not.
    state->Put(VURN::GameSession::PoliticsAndActions::Actions, seats[0].get());
    Ptr<QOR::BaseGameEvent> pass(new VURN::EventPassPolitic(seats[0].get()));
    Ptr<QOR::BaseGameEvent> endTurn(new VURN::EventEndTurn(seats[0].get()));

    EXPECT_TRUE(state->CheckPoliticsPhase(endTurn)) << "not a political event";
    // Each refusal sends a report of its own, so these two calls account for the two requests
    // awaited below.
    EXPECT_FALSE(state->CheckPoliticsPhase(pass));
    EXPECT_FALSE(state->CheckPoliticsPhase(pass)) << "refused and reported again";
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0) << "a screened event leaves no trace in the game";

    const std::vector<SeenRequest> seen = WaitForRequests(2);
    ASSERT_EQ(seen.size(), 2u);
    // The event count is read after both refusals. Both reports carrying this same number shows
    // that a refused event does not add to it.
    const std::string tail = Brask::String::Format("&Status=REDUNDANT_POLITICS_SKIPPED&event=VURNETEventPassPolitic&eventId=%d",
                                                   session->GetEventsNum()).c_str();
    for (const SeenRequest& request : seen) {
        // Asserted first because the sizes are unsigned: for a body shorter than the tail the
        // subtraction would wrap round and substr would throw.
        ASSERT_GE(request.body.size(), tail.size());
        EXPECT_EQ(request.body.substr(request.body.size() - tail.size()), tail) << request.body;
    }
}

} // namespace
