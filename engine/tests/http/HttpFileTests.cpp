// Engine files whose path is an HTTP or HTTPS address, read through the
// HTTP manager from loopback servers (the HTTPS one trusted through the
// test authority).
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "netlib.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"
#include "support/ClientHelpers.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

using Brask::File;
using Brask::HttpManager;
using namespace netlibtest;

namespace {

// Puts up the file layer and the HTTP manager for one test at a time, with a fresh test authority
// whose certificates the HTTP library trusts.
class HttpFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        // The authority is registered before the manager exists, so no request of the manager can
        // start without it.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        HttpManager::CreateInstance();
    }
    void TearDown() override {
        // The manager goes first, while the certificates and the file layer are still in place for
        // anything it has open.
        HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    }

    TestAuthority ca;
};

// The length is given because the text holds a zero byte: 6 + 1 + 11 = 18. Without it the string
// would end after "header".
const std::string kBody("header\0binary tail", 18);

std::optional<Response> serve(const Request& request, TestConnection&) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // /missing.bin gets 404, /data/pack.bin gets the body.
    if (std::string(request.target()).rfind("/missing", 0) == 0)
        return makeResponse(404, "not here");
    return makeResponse(200, kBody, "application/octet-stream");
}

} // namespace

TEST_F(HttpFiles, HttpAndHttpsPathsReadTheBodyAsServed) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer secure(serve, &cert);
    HttpTestServer plain(serve);
    for (HttpTestServer* server : {&secure, &plain}) {
        const std::string url = server->url("/data/pack.bin?token=secret");
        SCOPED_TRACE(url);
        File file;
        // The body is kept, but the platform opens no memory file over it: the
        // waiting open answers false with the open error.
        EXPECT_FALSE(file.open(url.c_str(), nullptr, true));
        EXPECT_EQ(file.getError(), File::ERROR_OPEN);
        EXPECT_TRUE(file.isAvailable());
        // Asserted, since the comparison below reads this many bytes from the content.
        ASSERT_EQ(file.getContentLength(), (int)kBody.size());
        EXPECT_EQ(0, std::memcmp(file.getContent(), kBody.data(), kBody.size()));
        EXPECT_EQ(file.getFileSize(), -1);
        EXPECT_EQ(HttpManager::GetInstance()->GetQueuedCount(), 0u);
        // One request per open: the body is not fetched a second time.
        EXPECT_EQ(server->seen().size(), 1u);
    }
}

// An HTTPS server that the trusted authorities did not certify is refused.
TEST_F(HttpFiles, FailedAnswersAndUntrustedServersAreDownloadErrors) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer secure(serve, &cert);
    HttpTestServer plain(serve);
    TestAuthority stranger;
    // Issued for the right address, so only the unknown issuer can make the client refuse it.
    KeyAndCert foreign = stranger.issue("IP:127.0.0.1");
    HttpTestServer untrusted(serve, &foreign);
    for (const std::string& url : {secure.url("/missing.bin"), plain.url("/missing.bin"), untrusted.url("/data.bin")}) {
        SCOPED_TRACE(url);
        File file;
        EXPECT_FALSE(file.open(url.c_str(), nullptr, true));
        EXPECT_EQ(file.getError(), File::ERROR_DOWNLOAD);
        EXPECT_EQ(file.getContent(), nullptr);
        EXPECT_EQ(file.getContentLength(), -1);
    }
}

TEST_F(HttpFiles, AFileDestroyedWhileDownloadingIsForgotten) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer server(serve, &cert);
    auto* file = new File();
    EXPECT_TRUE(file->open(server.url("/late.bin").c_str(), nullptr, false));
    EXPECT_EQ(HttpManager::GetInstance()->GetQueuedCount(), 1u);
    delete file;
    EXPECT_EQ(HttpManager::GetInstance()->GetQueuedCount(), 0u);
    // Updates go on for 300 ms after the delete, so that an answer arriving late would still reach
    // the manager; it must find no delegate of the freed file to call.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < end) {
        HttpManager::GetInstance()->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
