// Engine files whose path is an HTTPS address, read through the HTTP
// manager from a loopback server trusted through the test authority.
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

class HttpFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        HttpManager::CreateInstance();
    }
    void TearDown() override {
        HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    }

    TestAuthority ca;
};

const std::string kBody("header\0binary tail", 18);

std::optional<Response> serve(const Request& request, TestConnection&) {
    if (std::string(request.target()).rfind("/missing", 0) == 0)
        return makeResponse(404, "not here");
    return makeResponse(200, kBody, "application/octet-stream");
}

} // namespace

TEST_F(HttpFiles, AnHttpsPathReadsTheBodyAsServed) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer server(serve, &cert);
    File file;
    // The body is kept, but the platform opens no memory file over it: the
    // waiting open answers false with the open error.
    EXPECT_FALSE(file.open(server.url("/data/pack.bin?token=secret").c_str(), nullptr, true));
    EXPECT_EQ(file.getError(), File::ERROR_OPEN);
    EXPECT_TRUE(file.isAvailable());
    ASSERT_EQ(file.getContentLength(), (int)kBody.size());
    EXPECT_EQ(0, std::memcmp(file.getContent(), kBody.data(), kBody.size()));
    EXPECT_EQ(file.getFileSize(), -1);
    EXPECT_EQ(HttpManager::GetInstance()->GetQueuedCount(), 0u);
}

TEST_F(HttpFiles, PlainHttpAndFailedAnswersAreDownloadErrors) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer server(serve, &cert);
    // The same server under the plain scheme: a fetch would show in its log.
    const std::string plain = "http" + server.url("/data.bin").substr(5);
    for (const std::string& url : {plain, server.url("/missing.bin")}) {
        SCOPED_TRACE(url);
        File file;
        EXPECT_FALSE(file.open(url.c_str(), nullptr, true));
        EXPECT_EQ(file.getError(), File::ERROR_DOWNLOAD);
        EXPECT_EQ(file.getContent(), nullptr);
        EXPECT_EQ(file.getContentLength(), -1);
    }
    EXPECT_EQ(server.seen().size(), 1u) << "plain HTTP never reaches the network";
}

TEST_F(HttpFiles, AFileDestroyedWhileDownloadingIsForgotten) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer server(serve, &cert);
    auto* file = new File();
    EXPECT_TRUE(file->open(server.url("/late.bin").c_str(), nullptr, false));
    EXPECT_EQ(HttpManager::GetInstance()->GetQueuedCount(), 1u);
    delete file;
    EXPECT_EQ(HttpManager::GetInstance()->GetQueuedCount(), 0u);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < end) {
        HttpManager::GetInstance()->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
