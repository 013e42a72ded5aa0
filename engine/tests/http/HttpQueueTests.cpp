// The engine's HTTP queue over the HTTP library: form posts to a loopback
// HTTPS server, failures, requests that are never queued, removal, and
// delegates that queue again.
#include "BraskHttpManager.h"
#include "netlib.h"
#include "support/ClientHelpers.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Brask::HttpManager;
using Brask::Ptr;
using namespace netlibtest;

namespace {

struct Receiver {
    void OnDone(Brask::HttpRequest* request, void* data) {
        done.push_back(request);
        userData = data;
        if (onDone)
            onDone();
    }
    std::vector<Brask::HttpRequest*> done;
    void* userData = nullptr;
    std::function<void()> onDone;
};

class HttpQueue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        HttpManager::CreateInstance();
    }
    void TearDown() override {
        HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
    }
    HttpManager& Manager() { return *HttpManager::GetInstance(); }

    Ptr<Brask::HttpRequest> Make(int method, const std::string& url) {
        Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
        request->method = method;
        request->url = url.c_str();
        request->setContentAvailableCallback(fastdelegate::MakeDelegate(&receiver, &Receiver::OnDone), &receiver);
        return request;
    }
    // Frames until `count` delegates were called (or 20 s pass).
    void UpdateUntil(size_t count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (receiver.done.size() < count && std::chrono::steady_clock::now() < end) {
            Manager().update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    TestAuthority ca;
    Receiver receiver;
};

} // namespace

TEST_F(HttpQueue, PostsTheFormOverHttpsAndDeliversOnce) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer server([](const Request&, TestConnection&) { return makeResponse(200, std::string("ok\0!", 4)); },
                          &cert);
    Ptr<Brask::HttpRequest> request = Make(Brask::HttpRequest::POST, server.url("/promo?key=secret"));
    request->setFormData("timestamp", "0");
    request->setFormData("name", "a b&c");
    EXPECT_EQ(request->getResponseCode(), 0) << "not built yet";
    EXPECT_TRUE(Manager().addRequest(request));
    EXPECT_EQ(Manager().GetQueuedCount(), 1u);
    UpdateUntil(1);
    ASSERT_EQ(receiver.done.size(), 1u);
    EXPECT_EQ(receiver.done[0], request.get());
    EXPECT_EQ(receiver.userData, &receiver);
    EXPECT_EQ(request->getError(), 0);
    EXPECT_EQ(request->getResponseCode(), 200);
    EXPECT_EQ(request->getContent().getLength(), 4) << "zero bytes in the body survive";
    EXPECT_EQ(Manager().GetQueuedCount(), 0u);
    Manager().update();
    EXPECT_EQ(receiver.done.size(), 1u) << "delivered once";

    const std::vector<SeenRequest> seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "timestamp=0&name=a+b%26c");
}

TEST_F(HttpQueue, AFailedTransferIsDeliveredAsAnError) {
    Ptr<Brask::HttpRequest> request = Make(Brask::HttpRequest::GET, "https://127.0.0.1:" + std::to_string(closedPort()) + "/");
    Manager().addRequest(request);
    UpdateUntil(1);
    ASSERT_EQ(receiver.done.size(), 1u);
    EXPECT_EQ(request->getError(), 1);
    EXPECT_EQ(request->getResponseCode(), -1);
    EXPECT_EQ(request->getContent().getLength(), 0);
}

TEST_F(HttpQueue, RequestsThatCannotBeBuiltAreNeverQueued) {
    Ptr<Brask::HttpRequest> badMethod = Make(2, "https://127.0.0.1/");
    Ptr<Brask::HttpRequest> badUrl = Make(Brask::HttpRequest::GET, "not a url");
    for (const Ptr<Brask::HttpRequest>& request : {badMethod, badUrl}) {
        EXPECT_FALSE(Manager().addRequest(request));
        EXPECT_EQ(request->getError(), 1);
        EXPECT_FALSE(request->isFinished());
    }
    Manager().addRequest(nullptr);
    EXPECT_EQ(Manager().GetQueuedCount(), 0u);
}

TEST_F(HttpQueue, RemovedRequestsAreNotDeliveredAndDelegatesMayQueueAgain) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer server([](const Request&, TestConnection&) { return makeResponse(200, "x"); }, &cert);
    Ptr<Brask::HttpRequest> removed = Make(Brask::HttpRequest::GET, server.url("/a"));
    Manager().addRequest(removed);
    Manager().addRequest(removed);
    Manager().removeRequest(removed);
    EXPECT_EQ(Manager().GetQueuedCount(), 0u) << "both entries go";

    Ptr<Brask::HttpRequest> first = Make(Brask::HttpRequest::GET, server.url("/b"));
    Ptr<Brask::HttpRequest> second = Make(Brask::HttpRequest::GET, server.url("/c"));
    receiver.onDone = [&] {
        if (receiver.done.size() == 1)
            Manager().addRequest(second);
    };
    Manager().addRequest(first);
    UpdateUntil(1);
    EXPECT_EQ(Manager().GetQueuedCount(), 1u) << "queued by the delegate, polled from the next update";
    UpdateUntil(2);
    ASSERT_EQ(receiver.done.size(), 2u);
    EXPECT_EQ(receiver.done[1], second.get());
    for (Brask::HttpRequest* request : receiver.done)
        EXPECT_NE(request, removed.get());
}
