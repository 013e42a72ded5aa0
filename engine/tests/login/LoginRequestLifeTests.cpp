// The life of an account-server request against a loopback HTTPS server:
// attempts, retries and their timing on the test clock, the log lines, and
// the retry rule by result and error text.
#include "BraskNetClient.h"
#include "LoginFixture.h"
#include "netlib.h"
#include "s3eDevice_internal.h"
#include "support/ClientHelpers.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <chrono>
#include <optional>
#include <thread>

using Brask::LoginServer;
using namespace netlibtest;

namespace {

// Time in milliseconds, as every override below reads it. The tests share it and it is not reset
// between them; it moves forward by additions alone, so a test may rely on differences but not on
// absolute values.
std::atomic<int64> lifeNow{1000000};

// Fixture for requests over real loopback TLS with artificial time. The servers sign with `ca`,
// which is installed as an extra root. Network progress takes real milliseconds, while waits
// between attempts pass when a test adds to `lifeNow`.
class LoginRequestLife : public logintest::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // This has to be in place before the first request, or the handshake with a certificate
        // issued by `ca` would fail. A failed ASSERT here keeps the test body from running.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        s3eTimerSetClockOverride_internal([] { return lifeNow.load(); });
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp. Both settings live outside the fixture object, so
        // without this they would carry over into tests that expect the real clock and the
        // ordinary roots.
        s3eTimerSetClockOverride_internal(nullptr);
        qorhttp_set_extra_root_certificates(nullptr);
        LoginTest::TearDown();
    }

    // Points the selected server at `server` and starts a login there.
    LoginServer::LoginRequest startLogin(HttpTestServer& server) {
        // Passing true also selects the added server, so this must come before the request is
        // made: without an account, the login goes to the selected server.
        LoginServer::AddCustomLoginServerURL(server.url("/vazoriviz.eva").c_str(), true);
        LoginServer::AuthData auth;
        auth.login = "anna";
        auth.password = "secret";
        return LoginServer::RequestLogin(LoginServer::CreateCommonRequestData(nullptr), auth, 0);
    }

    // Polls with retries, moving the clock past every wait, until the
    // request is finished for good; answers the attempts the server saw.
    size_t runToTheEnd(LoginServer::LoginRequest& request, HttpTestServer& server, size_t cap = 40) {
        // Two bounds keep a request that retries without end from hanging the test. The loop stops
        // once more than `cap` requests were seen, so a result of cap + 1 means the cap was hit;
        // the poll count covers a server that is not reached at all.
        for (int polls = 0; polls < 20000 && server.seen().size() <= cap; ++polls) {
            uint8_t progress = request.UpdateLoginRequest(true, nullptr);
            if (progress == LoginServer::PROGRESS_FINISHED)
                break;
            // The range test relies on the delayed and both retry values being neighbours in the
            // enum. The step of 34000 ms exceeds the longest wait, 30 s of backoff plus less than
            // 3 s of jitter, so the next poll can start the attempt. Otherwise the transfer needs
            // real time, hence the sleep.
            if (progress >= LoginServer::PROGRESS_DELAYED && progress <= LoginServer::PROGRESS_RETRY_NETWORK)
                lifeNow += 34000;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return server.seen().size();
    }

    // Polls until the current attempt has finished.
    uint8_t finishAttempt(LoginServer::LoginRequest& request) {
        // Starting with the in-flight value makes the loop poll at least once. If the attempt is
        // still running after 5000 polls, about 10 s, that same value is returned and the caller's
        // check on the progress fails instead of the test hanging.
        uint8_t progress = LoginServer::PROGRESS_IN_FLIGHT;
        for (int polls = 0; polls < 5000 && progress == LoginServer::PROGRESS_IN_FLIGHT; ++polls) {
            progress = request.UpdateLoginRequest(true, nullptr);
            if (progress == LoginServer::PROGRESS_IN_FLIGHT)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return progress;
    }

    // Must stay declared before `cert`: members are initialised in declaration order, and the
    // initialiser of `cert` calls `ca.issue`.
    TestAuthority ca;
    // The certificate names the loopback address itself, because the client compares it with the
    // host in the URL.
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
};

// The optional matches what a server handler returns: a filled one is sent as the reply, an empty
// one closes the connection without an answer.
std::optional<Response> answer(unsigned status, std::string body) {
    return makeResponse(status, std::move(body), "application/octet-stream");
}

} // namespace

TEST_F(LoginRequestLife, RetriesStopWhereTheTableSays) {
    // `attempts` counts the first request as well as the retries: a 503 is retried ten times,
    // which gives 11, and a 200 whose body is a bare token without the JSON after it is retried
    // three times, which gives 4. A wrong password and a usable reply end the request at once.
    struct Case {
        const char* what;
        unsigned http;
        std::string body;
        size_t attempts;
    } cases[] = {
        {"unusable success", 200, std::string(256, 'T'), 4},
        {"server error", 503, "", 11},
        {"wrong password", 401, "", 1},
        {"success", 200, std::string(256, 'T') + R"({"endpoint":"wss://g"})", 1},
    };
    for (const auto& c : cases) {
        // The handler holds `c` by reference, and the server is built anew for each row, so the
        // count of seen requests starts at zero.
        HttpTestServer server([&](const Request&, TestConnection&) { return answer(c.http, c.body); }, &cert);
        LoginServer::LoginRequest request = startLogin(server);
        EXPECT_EQ(runToTheEnd(request, server), c.attempts) << c.what;
        // The count alone would not show that the request gave up by itself; leaving the loop
        // through the poll limit could yield the same number.
        EXPECT_EQ(request.GetProgress(), LoginServer::PROGRESS_FINISHED) << c.what;
    }
}

TEST_F(LoginRequestLife, ForcedErrorsRetryWithBackoffWithoutEnd) {
    HttpTestServer server([](const Request&, TestConnection&) { return answer(401, ""); }, &cert);
    // A negative forced value turns a finished attempt into a failed transfer although the server
    // did answer. Its text carries no [[[...]]] marker, so it falls under the failures that are
    // retried with backoff and without end.
    LoginServer::debugForceError = -5;
    LoginServer::LoginRequest request = startLogin(server);
    // 32 rounds go past both limits of interest: the ten retries of server-side failures, and the
    // 30 s at which the backoff stops growing, so that rounds 31 and 32 still expect a base of 30.
    for (int attempt = 1; attempt <= 32; ++attempt) {
        ASSERT_EQ(finishAttempt(request), LoginServer::PROGRESS_RETRY_ERROR) << attempt;
        EXPECT_EQ(request.GetResult().status, LoginServer::STATUS_TRANSFER_FAILED);
        EXPECT_STREQ(request.GetResult().errorText.c_str(), "DebugForceError(-5)");
        // min(attempts, 30) seconds, give or take the jitter of under 3 s.
        float wait = request.GetSecondsUntilNextRetry();
        float base = (float)std::min(attempt, 30);
        // Jitter can exceed the first, short waits: for attempt 1 the lower bound would be 1 - 3 =
        // -2 s, and since a wait that is over must not read as negative, it is raised to 0.
        EXPECT_GE(wait, std::max(0.0f, base - 3.0f)) << attempt;
        EXPECT_LE(wait, base + 3.0f) << attempt;
        bool retried = false;
        // With false the request stays in its waiting state, even when a short first wait has
        // already run out.
        EXPECT_EQ(request.UpdateLoginRequest(false, &retried), LoginServer::PROGRESS_RETRY_ERROR);
        // Just over 30 s plus the largest jitter, so the retry is due in every round, whatever the
        // jitter was.
        lifeNow += 33001;
        EXPECT_EQ(request.UpdateLoginRequest(true, &retried), LoginServer::PROGRESS_IN_FLIGHT);
        EXPECT_TRUE(retried);
    }
    // Attempt 33 is already in flight here. That it ends as a wrong password shows that the forced
    // value is applied when an attempt finishes, not when it starts.
    LoginServer::debugForceError = 401;
    EXPECT_EQ(finishAttempt(request), LoginServer::PROGRESS_FINISHED);
    EXPECT_EQ(request.GetResult().status, LoginServer::STATUS_WRONG_PASSWORD);
}

TEST_F(LoginRequestLife, ADelayedLoginStartsOnlyWhenItsTimeHasCome) {
    HttpTestServer server([](const Request&, TestConnection&) { return answer(401, ""); }, &cert);
    LoginServer::AddCustomLoginServerURL(server.url("/vazoriviz.eva").c_str(), true);
    // The jitter applies to a requested delay too: 2.5 s plus less than 3 s gives the upper bound
    // of 5.5 s below, and 2.5 - 3 would be negative, hence the lower bound of 0.
    LoginServer::LoginRequest request =
        LoginServer::RequestLogin(LoginServer::CreateCommonRequestData(nullptr), LoginServer::AuthData(), 2.5f);
    EXPECT_EQ(request.GetProgress(), LoginServer::PROGRESS_DELAYED);
    EXPECT_GE(request.GetSecondsUntilNextRetry(), 0.0f);
    EXPECT_LE(request.GetSecondsUntilNextRetry(), 5.5f);
    lifeNow += 10000;
    // Set to true beforehand, so that the check below proves the call writes false rather than
    // leaving the variable alone.
    bool retried = true;
    EXPECT_EQ(request.UpdateLoginRequest(false, &retried), LoginServer::PROGRESS_DELAYED);
    EXPECT_FALSE(retried);
    // The start of a delayed login is reported through `retried` like a retry, although it is the
    // first attempt.
    EXPECT_EQ(request.UpdateLoginRequest(true, &retried), LoginServer::PROGRESS_IN_FLIGHT);
    EXPECT_TRUE(retried);
    EXPECT_EQ(finishAttempt(request), LoginServer::PROGRESS_FINISHED);
    EXPECT_EQ(server.seen().size(), 1u);
}

TEST_F(LoginRequestLife, OneAttemptLogsItsStepsWithoutItsForm) {
    HttpTestServer server([](const Request&, TestConnection&) { return answer(401, ""); }, &cert);
    LoginServer::LoginRequest request = startLogin(server);
    finishAttempt(request);
    std::vector<std::string> steps;
    std::string number;
    for (const auto& line : logintest::consoleLines()) {
        EXPECT_EQ(line.find("5ebe2294"), std::string::npos) << line;
        // Step lines contain ": [number] STEP ", other console lines are skipped. From ": [7] NEW
        // x" the number is "7", as open + 3 steps over ": [", and the step is "NEW", as close + 2
        // steps over "] ". If no space follows the step, substr cuts the huge length down to the
        // end of the line.
        size_t open = line.find(": [");
        if (open == std::string::npos)
            continue;
        size_t close = line.find(']', open);
        std::string n = line.substr(open + 3, close - open - 3);
        // The first number found becomes the reference, so all steps of the attempt have to carry
        // the same one.
        if (number.empty())
            number = n;
        EXPECT_EQ(n, number) << line;
        steps.push_back(line.substr(close + 2, line.find(' ', close + 2) - close - 2));
    }
    // Polling may miss the short executing step, never the others.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), "NEW");
    EXPECT_EQ(steps.back(), "SUCCESS");
    // SUCCESS speaks of the transfer, not of the login: an HTTP answer arrived, even though its
    // code is 401.
    EXPECT_NE(logintest::consoleLines().back().find("SUCCESS 401"), std::string::npos);
    // The moved-from handle has no request.
    LoginServer::LoginRequest moved(std::move(request));
    EXPECT_EQ(request.GetProgress(), 0);
    EXPECT_EQ(request.GetResult().status, LoginServer::STATUS_NONE);
    EXPECT_EQ(moved.GetResult().status, LoginServer::STATUS_WRONG_PASSWORD);
}

TEST_F(LoginRequestLife, CertificateFailuresAreServerSideTransferFailures) {
    TestAuthority stranger;
    KeyAndCert strangers = stranger.issue("IP:127.0.0.1");
    // Signed by the trusted `ca` but for another host, so this one fails on the name alone,
    // whereas `strangers` has the right address and an unknown issuer.
    KeyAndCert otherHost = ca.issue("DNS:someone-else.invalid");
    for (const KeyAndCert* presented : {&strangers, &otherHost}) {
        HttpTestServer server([](const Request&, TestConnection&) { return answer(401, ""); }, presented);
        LoginServer::LoginRequest request = startLogin(server);
        EXPECT_EQ(finishAttempt(request), LoginServer::PROGRESS_RETRY_ERROR);
        const auto& result = request.GetResult();
        EXPECT_EQ(result.status, LoginServer::STATUS_TRANSFER_FAILED);
        EXPECT_NE(result.errorText.indexOf("certificate"), -1) << result.errorText.c_str();
        // The handshake fails before any HTTP is sent, so the handler's 401 is never produced and
        // no login data reaches the server.
        EXPECT_TRUE(server.seen().empty());
    }
}

TEST_F(LoginRequestLife, AWaitingLoginShowsWhyAndWhenItTriesAgain) {
    struct Case {
        unsigned http;
        Brask::NetClientStatus::State state;
    } cases[] = {{429, Brask::NetClientStatus::CONNECTING_SERVER_OVERLOADED},
                 {407, Brask::NetClientStatus::CONNECTING_SERVER_OFFLINE},
                 {503, Brask::NetClientStatus::CONNECTING_HAS_ERRORS}};
    for (const auto& c : cases) {
        HttpTestServer server([&](const Request&, TestConnection&) { return answer(c.http, ""); }, &cert);
        LoginServer::LoginRequest request = startLogin(server);
        // Checked before the first poll, while the attempt is still under way; the specific reason
        // appears only after an answer.
        EXPECT_EQ(Brask::NetClient::AnalyzeLoginProgress(request),
                  Brask::NetClientStatus(Brask::NetClientStatus::CONNECTING, "Login server"));
        finishAttempt(request);
        // The first backoff, 1 s give or take 3 s of jitter, may be over already.
        float wait = request.GetSecondsUntilNextRetry();
        Brask::NetClientStatus status = Brask::NetClient::AnalyzeLoginProgress(request);
        // The due time is rebuilt from a float number of seconds, so it may differ by a
        // millisecond from the one in the status. A tolerance of 2 admits exactly that, since the
        // difference has to be smaller than the tolerance.
        int64_t due = Brask::Utils::GetTimeSinceEpochMS() + (int64_t)(wait * 1000.0f);
        EXPECT_TRUE(status.FuzzyEquals(Brask::NetClientStatus(c.state, "", due), 2)) << c.http;
    }
}

// A transfer that fails is retried by what its error text says: server-side
// failures and failures without a text ten times with backoff, network
// failures every 2 s and other failures with backoff, both without end.
TEST(LoginRetryRule, TransferFailuresFollowTheirErrorText) {
    // `limit` is the number of retries after the first attempt, with INT_MAX meaning without end.
    // A text without any marker is treated like [[[UnknownError]]], but an empty text like a
    // server-side failure.
    const struct {
        const char* text;
        uint8_t progress;
        int limit;
    } cases[] = {
        {"", LoginServer::PROGRESS_RETRY_ERROR, 10},
        {"[[[ServerError]]] error trying to connect: refused", LoginServer::PROGRESS_RETRY_ERROR, 10},
        {"[[[HTTP:502]]] bad gateway", LoginServer::PROGRESS_RETRY_ERROR, 10},
        {"[[[NetworkError]]] network is down", LoginServer::PROGRESS_RETRY_NETWORK, INT_MAX},
        {"[[[UnknownError]]] operation timed out", LoginServer::PROGRESS_RETRY_ERROR, INT_MAX},
        {"download failed", LoginServer::PROGRESS_RETRY_ERROR, INT_MAX},
    };
    for (const auto& c : cases) {
        // Builds the failed result directly, without a network: a code of -1 and no body is read
        // as a failed transfer whatever the text says.
        LoginServer::LoginResult failed = LoginServer::ReadReply(-1, nullptr, 0, c.text, "", 2);
        ASSERT_EQ(failed.status, LoginServer::STATUS_TRANSFER_FAILED) << c.text;
        EXPECT_EQ(LoginServer::RetryProgressOf(failed), c.progress) << c.text;
        EXPECT_EQ(LoginServer::RetryAttemptLimit(failed), c.limit) << c.text;
    }
}

// The jitter is the signed remainder of a wrapping product: half of all
// times move the next attempt earlier.
TEST(LoginRetryRule, JitterIsSignedAndBelowThreeSeconds) {
    const std::pair<int64_t, int64_t> cases[] = {{1, 1243}, {2, -1130}, {1000000, -472}, {1734567890123, 769}};
    for (const auto& [time, jitter] : cases) {
        EXPECT_EQ(LoginServer::LoginRequestJitter(time), jitter) << time;
        // 45 attempts are beyond the cap, so the base is 30 s. For time 1 the result is 1 + 30000
        // + 1243 = 31244, for time 2 it is 2 + 30000 - 1130 = 28872.
        EXPECT_EQ(LoginServer::LoginRequestBackoffTime(time, 45), time + 30000 + jitter) << time;
    }
}

TEST_F(LoginRequestLife, AServerThatClosesWithoutAnAnswerIsAskedAgainWithoutEnd) {
    HttpTestServer server([](const Request&, TestConnection&) { return std::optional<Response>(); }, &cert);
    LoginServer::LoginRequest request = startLogin(server);
    // The loop runs while at most 14 requests were seen, so a request that keeps retrying leaves
    // it at 15.
    EXPECT_EQ(runToTheEnd(request, server, 14), 15u) << "past the ten attempts of a server-side failure";
    EXPECT_EQ(request.GetResult().status, LoginServer::STATUS_TRANSFER_FAILED);
    EXPECT_NE(request.GetResult().errorText.indexOf("[[[UnknownError]]]"), -1) << request.GetResult().errorText.c_str();
    EXPECT_NE(request.GetProgress(), LoginServer::PROGRESS_FINISHED);
}
