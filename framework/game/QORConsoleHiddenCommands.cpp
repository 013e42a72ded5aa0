// The console's hidden commands, which neither HELP nor completion offers:
// HTTPTEST (twenty requests in flight through the HTTP queue) and the two
// download screens.
#include "BraskBaseGame.h"
#include "BraskHttpManager.h"
#include "QORDownloadAddtionalFilesScene.h"
#include "QORDownloadAndUnpackScene.h"
#include "QORDownloaderTester.h"
#include "QORImGuiConsoleWidget.h"

#include <cstdint>

namespace QOR {

namespace {

const char* const kHttpTestLog = "HttpTEST";
constexpr int kHttpTestRequests = 20;

struct HttpTestState {
    bool running = false;
    uint64_t pending = 0; // bit i: request i has not answered
    Brask::Ptr<Brask::HttpRequest> requests[kHttpTestRequests];
};

HttpTestState& HttpTest() {
    static HttpTestState state;
    return state;
}

// The test service's host from the engine configuration. The shipped
// configuration names none, so the program asks no outside service unless
// told to; the test server's "/delay/N" route serves once it is set.
// Without a host the test says so and sends nothing.
Brask::String HttpTestHost() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::Config* config = game ? game->GetConfig() : nullptr;
    return config && config->IsMap() ? config->AsMapping().GetValueAsString("httpTestHost", "") : Brask::String();
}

// The delegates bind members only: the test's callback, with its index as user data.
struct HttpTestAnswers {
    void OnAnswer(Brask::HttpRequest*, void* userData) {
        const int index = int(reinterpret_cast<intptr_t>(userData));
        HttpTest().pending &= ~(uint64_t(1) << index);
        IM_LOG_INFO(kHttpTestLog, Brask::String::Format("Got response %d", index));
    }
};

} // namespace

bool ImGuiConsoleWidget::IsHttpTestRunning() { return HttpTest().running; }

void ImGuiConsoleWidget::UpdateHttpTest(bool start) {
    HttpTestState& test = HttpTest();
    if (start && !test.running) {
        const Brask::String host = HttpTestHost();
        Brask::HttpManager* queue = Brask::HttpManager::GetInstance();
        if (host.isEmpty() || !queue) {
            IM_LOG_ERROR(kHttpTestLog, "no HTTP test host is configured (httpTestHost)");
            return;
        }
        test.running = true;
        for (int i = 0; i < kHttpTestRequests; ++i) {
            Brask::Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
            test.requests[i] = request;
            request->method = i % 2 == 0 ? Brask::HttpRequest::GET : Brask::HttpRequest::POST;
            request->url = Brask::String::Format("https://%s/delay/%d", host.c_str(), i % 5 + 1);
            static HttpTestAnswers answers;
            request->setContentAvailableCallback(Brask::HttpRequest::Delegate(&answers, &HttpTestAnswers::OnAnswer),
                                                 reinterpret_cast<void*>(intptr_t(i)), false);
            test.pending |= uint64_t(1) << i;
            queue->addRequest(request);
            IM_LOG_INFO(kHttpTestLog, Brask::String::Format("Sent request %d", i));
        }
    }
    if (test.running && test.pending == 0) {
        test.running = false;
        IM_LOG_INFO(kHttpTestLog, "Test finished");
    }
}

void ImGuiConsoleWidget::OpenDownloadTest() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game)
        return;
    Brask::Ptr<DownloadAddtionalFilesScene> scene(new DownloadAddtionalFilesScene(
        Brask::Ptr<Downloader>(new DownloaderTester()), DownloadAddtionalFilesScene::Completion()));
    game->AddScene(scene.get());
}

void ImGuiConsoleWidget::OpenDownloadUnpack(const char* address) {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::String url(address ? address : "");
    if (!url.StartsWith("https://", false) || url.getLength() <= 8) {
        IM_LOG_ERROR("DownloadUnpack", "DOWNLOADUNPACK takes an https address");
        return;
    }
    if (!game)
        return;
    Brask::Ptr<DownloadAndUnpackScene> scene(new DownloadAndUnpackScene(url));
    game->AddScene(scene.get());
}

} // namespace QOR
