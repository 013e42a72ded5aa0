// The engine's HTTP queue over the HTTP library: form posts to a loopback
// HTTPS server, failures, requests that are never queued, removal, and
// delegates that queue again.
#include "BraskConsoleLog.h"
#include "BraskHttpActiveRequest.h"
#include "BraskHttpManager.h"
#include "netlib.h"
#include "support/ClientHelpers.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using Brask::HttpManager;
using Brask::Ptr;
using namespace netlibtest;

namespace {

// Target of the requests' delegates. It keeps raw pointers in order of delivery, so a test must
// hold its own Ptr to a request for as long as it compares them.
struct Receiver {
    void OnDone(Brask::HttpRequest* request, void* data) {
        done.push_back(request);
        userData = data;
        // Runs after the request is recorded, so a hook can tell from done.size() which delivery
        // it is in.
        if (onDone)
            onDone();
    }
    std::vector<Brask::HttpRequest*> done;
    void* userData = nullptr;
    std::function<void()> onDone;
};

// The sink lambda below captures nothing, so the lines live in a static that it and QueueLog both
// reach.
std::vector<std::string>& QueueLogLines() {
    static std::vector<std::string> lines;
    return lines;
}

// The console log's "BraskHttp" lines, "E " before an error's.
class QueueLog {
public:
    // Remembers the sink in use, which the destructor puts back, and drops the lines of an earlier
    // log, so each log starts empty.
    QueueLog() : previous(Brask::ConsoleLog::GetSink()) {
        QueueLogLines().clear();
        Brask::ConsoleLog::SetSink([](bool error, const Brask::String& category, const Brask::String& text) {
            if (category == "BraskHttp")
                QueueLogLines().push_back(std::string(error ? "E " : "") + text.c_str());
        });
    }
    ~QueueLog() { Brask::ConsoleLog::SetSink(previous); }
    size_t Count(const std::string& line) const {
        return size_t(std::count(QueueLogLines().begin(), QueueLogLines().end(), line));
    }

private:
    Brask::ConsoleLog::Sink previous;
};

class HttpQueue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        HttpManager::CreateInstance();
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so a request still queued cannot call a
        // receiver that is gone.
        HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
    }
    HttpManager& Manager() { return *HttpManager::GetInstance(); }

    // Sets only the method, URL and delegate; a test adds form, headers or body before addRequest,
    // which builds the request.
    Ptr<Brask::HttpRequest> Make(int method, const std::string& url) {
        Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
        request->method = method;
        request->url = url.c_str();
        request->setContentAvailableCallback(fastdelegate::MakeDelegate(&receiver, &Receiver::OnDone), &receiver);
        return request;
    }
    // Frames until `count` delegates were called (or 20 s pass).
    void UpdateUntil(size_t count) {
        // Running out of time is not reported here, so callers check the deliveries or another
        // result afterwards. One update may deliver several requests, so more than `count` can be
        // there.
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

// Takes the URL through the engine's own log form, so the expected lines match whatever port the
// test server got.
static std::string HttpActiveRequestUrl(const std::string& url) {
    return Brask::HttpActiveRequest::UrlForLog(url.c_str()).c_str();
}

TEST_F(HttpQueue, PostsTheFormOverHttpsAndDeliversOnce) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer server([](const Request&, TestConnection&) { return makeResponse(200, std::string("ok\0!", 4)); },
                          &cert);
    Ptr<Brask::HttpRequest> request = Make(Brask::HttpRequest::POST, server.url("/promo?key=secret"));
    request->setFormData("timestamp", "0");
    request->setFormData("name", "a b&c");
    // The code is 0 before the request is built, the server's status after an answer, and -1 after
    // a failed transfer, as the next test shows.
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
    // Fields come in the order they were set. The space turns into + and the & into %26, since a
    // bare & would start another field.
    EXPECT_EQ(seen[0].body, "timestamp=0&name=a+b%26c");
}

TEST_F(HttpQueue, AFailedTransferIsDeliveredAsAnError) {
    // Nothing listens on the port, so the connection fails after the request was queued: the error
    // comes through the delegate, not from addRequest.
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
        // A refused request has its error set but does not count as finished, so code that waits
        // for isFinished must first look at what addRequest returned.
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
    // Adding a request twice makes two entries; one removal takes both.
    Manager().addRequest(removed);
    Manager().removeRequest(removed);
    EXPECT_EQ(Manager().GetQueuedCount(), 0u) << "both entries go";

    Ptr<Brask::HttpRequest> first = Make(Brask::HttpRequest::GET, server.url("/b"));
    Ptr<Brask::HttpRequest> second = Make(Brask::HttpRequest::GET, server.url("/c"));
    // Queues the second request from inside the first one's delivery, while update() is still
    // running. The size test keeps the second delivery from queueing it once more.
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

TEST_F(HttpQueue, FifoDelegatesRunInTheOrderOfAddingWhenALaterOneFinishesFirst) {
    QueueLog log;
    std::atomic<bool> releaseA{false};
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    // Holds the answer to /a until the test sets releaseA, so B is complete while A is still open.
    // The flag is atomic because the server reads it while the test writes it.
    HttpTestServer server(
        [&](const Request& request, TestConnection&) {
            if (request.target() == "/a")
                while (!releaseA)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return makeResponse(200, "x");
        },
        &cert);
    Ptr<Brask::HttpRequest> a = Make(Brask::HttpRequest::GET, server.url("/a"));
    Ptr<Brask::HttpRequest> b = Make(Brask::HttpRequest::GET, server.url("/b"));
    // Without a delegate the flag holds nothing back.
    Ptr<Brask::HttpRequest> silent(new Brask::HttpRequest());
    silent->url = server.url("/c").c_str();
    silent->setContentAvailableCallback(Brask::HttpRequest::Delegate(), nullptr, true);
    for (Ptr<Brask::HttpRequest> request : {a, silent, b}) {
        request->fifo = true;
        ASSERT_TRUE(Manager().addRequest(request));
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits until B and the silent request have finished and only two entries, A and B, are left
    // in the queue.
    while ((!b->isFinished() || !silent->isFinished() || Manager().GetQueuedCount() != 2) &&
           std::chrono::steady_clock::now() < end) {
        Manager().update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Extra updates give B, finished by now, the chance to be delivered too early.
    for (int i = 0; i < 3; ++i)
        Manager().update();
    EXPECT_TRUE(receiver.done.empty()) << "B waits for A";
    EXPECT_EQ(Manager().GetQueuedCount(), 2u) << "the request without a delegate left";
    // FIFO! marks a success whose delegate is held back. The silent request has the same flag set
    // but gets the plain line, as it has no delegate to hold.
    const std::string bDone = HttpActiveRequestUrl(server.url("/b")) + " -> COMPLETE_SUCCESS (200) FIFO!";
    EXPECT_EQ(log.Count(bDone), 1u);
    EXPECT_EQ(log.Count(HttpActiveRequestUrl(server.url("/c")) + " -> COMPLETE_SUCCESS (200)"), 1u);

    releaseA = true;
    // No update() runs in this loop, so A finishes without one; the single update after it must
    // then deliver A and B together. The deadline is still the first loop's.
    while (!a->isFinished() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Manager().update();
    ASSERT_EQ(receiver.done.size(), 2u) << "both in the update that sees A finished";
    EXPECT_EQ(receiver.done[0], a.get());
    EXPECT_EQ(receiver.done[1], b.get());
    EXPECT_EQ(log.Count(bDone), 1u) << "logged once";
}

TEST_F(HttpQueue, RefusedBuildsAreLoggedAndNeverDelivered) {
    struct Case {
        const char* name;
        int method;
        const char* header;
        const char* formField;
        const char* body;
        std::vector<std::string> lines;
    };
    // The requests add ?token=secret to this URL while the expected lines come without it, so the
    // query must not reach the log.
    const std::string url = "https://127.0.0.1:9/x";
    const std::vector<Case> cases = {
        {"method 2", 2, nullptr, nullptr, nullptr,
         {"E Invalid HTTP method 2 (" + url + ")", "E EXEC FAILED ??? " + url}},
        {"reserved header", Brask::HttpRequest::GET, "Content-Type", nullptr, nullptr,
         {"E setHeader(Content-Type, text/plain) -> BUILDER_INVALID_HEADER", "E EXEC FAILED GET " + url}},
        {"body beside a form", Brask::HttpRequest::POST, nullptr, "a", "{}",
         {"E setBody(application/json, 2 bytes) -> BUILDER_INVALID_BODY_CHANGE", "E EXEC FAILED POST " + url}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueueLog log;
        Ptr<Brask::HttpRequest> request = Make(c.method, url + "?token=secret");
        if (c.header) {
            request->headerNames.push_back(c.header);
            request->headerValues.push_back("text/plain");
        }
        if (c.formField)
            request->setFormData(c.formField, "1");
        if (c.body) {
            request->bodyContentType = "application/json";
            request->body = c.body;
        }
        EXPECT_FALSE(Manager().addRequest(request));
        // The whole list is compared, so a missing, extra or reordered line fails: first the step
        // that was refused, then the EXEC FAILED line.
        EXPECT_EQ(QueueLogLines(), c.lines);
        Manager().update();
        EXPECT_TRUE(receiver.done.empty());
        EXPECT_EQ(Manager().GetQueuedCount(), 0u);
    }
}

TEST_F(HttpQueue, HeadersAndABodyReachTheServerAndAnEmptyBodyIsNeverSet) {
    KeyAndCert cert = ca.issue("IP:127.0.0.1");
    HttpTestServer server([](const Request&, TestConnection&) { return makeResponse(200, "x"); }, &cert);
    Ptr<Brask::HttpRequest> withBody = Make(Brask::HttpRequest::POST, server.url("/body"));
    withBody->headerNames.push_back("X-Game");
    withBody->headerValues.push_back("7");
    withBody->bodyContentType = "application/json";
    // Eight bytes: the seven written characters, a zero among them, and the zero that ends the
    // literal. Both zeros must reach the server.
    withBody->body = Brask::String("{\"a\":\0}", 8);
    // A form beside an empty body: the body is not handed to the library,
    // which would refuse the change.
    Ptr<Brask::HttpRequest> emptyBody = Make(Brask::HttpRequest::POST, server.url("/form"));
    emptyBody->bodyContentType = "text/plain";
    emptyBody->setFormBinaryData("data", Brask::String("\xff\xfe\0?", 4));
    ASSERT_TRUE(Manager().addRequest(withBody));
    ASSERT_TRUE(Manager().addRequest(emptyBody));
    UpdateUntil(2);
    const std::vector<SeenRequest> seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    // The two requests may arrive in either order, so they are told apart by target.
    for (const SeenRequest& request : seen) {
        if (request.target == "/body") {
            EXPECT_EQ(request.header("x-game"), "7");
            EXPECT_EQ(request.header("content-type"), "application/json");
            EXPECT_EQ(request.body, std::string("{\"a\":\0}", 8));
        } else {
            // The bytes FF FE 00 3F are //4APw== in base64; percent-encoding then turns each /
            // into %2F and each = into %3D. The URL alphabet would give __4APw== instead.
            EXPECT_EQ(request.body, "data=%2F%2F4APw%3D%3D") << "standard alphabet";
        }
    }
}
