// Account-server requests against the test server's account endpoint:
// creating an account and logging in, and servers whose certificate fails.
#include "BraskNetClient.h"
#include "LoginFixture.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Brask::LoginServer;

namespace {

// Runs the login code against a separate test server instead of an in-process handler. The server
// supplies its own root certificate, which SetUp installs so that its endpoint is accepted.
class LoginOnline : public logintest::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // If the server did not start, this ends SetUp and the test body is skipped, with the
        // reason in the output.
        ASSERT_TRUE(TestServerClient::Server().ok) << TestServerClient::Server().error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(TestServerClient::Server().caPem.c_str()), 0);
    }
    void TearDown() override {
        qorhttp_set_extra_root_certificates(nullptr);
        LoginTest::TearDown();
    }

    static void selectServer(const TestServerClient::Endpoint& server) {
        // Custom servers start at 6, and a refused URL gives -1. A failed ASSERT returns from this
        // helper only; the calling test is marked as failed but runs on.
        ASSERT_GE(LoginServer::AddCustomLoginServerURL((server.baseUrl + "/vazoriviz.eva").c_str(), true), 6);
    }

    // Polls without retries until the attempt has finished.
    static const LoginServer::LoginResult& finished(LoginServer::LoginRequest& request) {
        // Passing false keeps a failed attempt from being repeated, so the result is that of the
        // first one. After about 10 s the loop gives up and returns whatever result there is. The
        // reference points into `request`, which has to outlive it.
        for (int polls = 0; polls < 5000 && request.UpdateLoginRequest(false, nullptr) == LoginServer::PROGRESS_IN_FLIGHT;
             ++polls)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return request.GetResult();
    }
};

} // namespace

TEST_F(LoginOnline, ACreatedAccountLogsInWithItsPassword) {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    selectServer(server);
    // A fresh name for each run, as creating an account under a name already in use would not
    // succeed.
    const std::string anna = TestServerClient::UniqueUser("Anna");
    LoginServer::CommonRequestData common = LoginServer::CreateCommonRequestData(nullptr);
    LoginServer::LoginRequest create = LoginServer::RequestCreateAccount(
        common, anna.c_str(), "pw", "", "", (anna + "@example.test").c_str(), Brask::COLOR_BLUE, "Female", "a1");
    const LoginServer::LoginResult& created = finished(create);
    // Everything after this needs the account to exist, so the test stops here on failure.
    ASSERT_EQ(created.status, LoginServer::STATUS_SUCCESS) << created.errorText.c_str();

    LoginServer::AuthData auth;
    auth.login = anna.c_str();
    auth.password = "pw";
    LoginServer::LoginRequest login = LoginServer::RequestLogin(common, auth, 0);
    const LoginServer::LoginResult& r = finished(login);
    ASSERT_EQ(r.status, LoginServer::STATUS_SUCCESS) << r.errorText.c_str();
    EXPECT_EQ(r.connectionParams.token.getLength(), 256);
    ASSERT_EQ(r.connectionParams.endpoints.size(), 1u);
    EXPECT_EQ(std::string(r.connectionParams.endpoints[0].c_str()), server.gameUrl);
    // The values compared from here on were given at creation or assigned by the server. The login
    // itself sent just name and password, so the colour must come back from the stored account.
    EXPECT_EQ(r.userId, created.userId);
    EXPECT_GT(r.userId, 0);
    EXPECT_EQ(std::string(r.login.c_str()), anna);
    EXPECT_EQ(r.color, Brask::COLOR_BLUE);
    EXPECT_FALSE(r.clientToken.isEmpty());
    EXPECT_EQ(r.loginServerIndex, LoginServer::GetSelectedLoginServerIndex());
}

TEST_F(LoginOnline, CertificateFailuresAreTransferFailuresRetriedWithBackoff) {
    // The first identity has an issuer outside the installed root, the second a certificate for
    // another host. Each needs a server process of its own, which lives until the end of its
    // round.
    for (const char* identity : {"untrusted", "otherhost"}) {
        TestServerClient::OwnServer own({"--identity", identity});
        ASSERT_TRUE(own.endpoint().ok) << own.endpoint().error;
        selectServer(own.endpoint());
        LoginServer::AuthData auth;
        auth.login = "anyone";
        auth.password = "pw";
        LoginServer::LoginRequest request =
            LoginServer::RequestLogin(LoginServer::CreateCommonRequestData(nullptr), auth, 0);
        const LoginServer::LoginResult& r = finished(request);
        EXPECT_EQ(r.status, LoginServer::STATUS_TRANSFER_FAILED) << identity;
        // The text has to name the certificate, since that is what tells this failure from an
        // unreachable server.
        EXPECT_NE(r.errorText.indexOf("certificate"), -1) << identity << ": " << r.errorText.c_str();
        Brask::NetClientStatus status = Brask::NetClient::AnalyzeLoginStatus(r.status, r.errorText);
        // The public status passes the error text on unchanged.
        EXPECT_EQ(status.message, r.errorText) << identity;
        EXPECT_EQ(request.UpdateLoginRequest(true, nullptr), LoginServer::PROGRESS_RETRY_ERROR) << identity;
    }
}
