// The cross-promotion list against a loopback HTTPS server trusted through
// the test certificate authority: what is posted, which answers replace
// the list file, and which images are asked of the game server.
#include "BraskHttpManager.h"
#include "BraskNetMessageConfig.h"
#include "QORMoreGamesData.h"
#include "QORTestGame.h"
#include "drives/EngineDriveFixture.h"
#include "netlib.h"
#include "support/HttpTestServer.h"

#include <chrono>
#include <thread>

using Brask::Ptr;
using QOR::MoreGamesData;
using namespace netlibtest;

namespace {

// Collects the file names of ask_files messages, one entry per name. Other queries are dropped but
// still answered with true, as if they had been sent.
class AskingGame : public QORTest::TestGame {
public:
    bool SendConfigEvent(Brask::NetMessageConfig* message, const char* query, unsigned short*, bool) override {
        if (std::string(query) == "ask_files")
            for (const Ptr<Brask::Config>& name : message->GetData()->AsMapping().GetValueAsSeq("fileNames"))
                asked.push_back(name->AsString().c_str());
        return true;
    }
    std::vector<std::string> asked;
};

// One game with an image, one custom entry without, and a divider whose picture sits under "path".
// The tests expect a request for the first one alone, and a size of 2 for the two sections.
const char* const kList = R"({"uptodate": false, "ts": 77, "sections": [
    {"section_id": 1, "games": [{"image": "promo/a.png", "width": 500, "height": 200, "titleHeight": 40, "url": "https://a.example/"},
                                {"custom": true, "name": "news", "width": 500, "height": 200, "titleHeight": 0}]},
    {"divider": {"path": "promo/line.png", "width": 800, "height": 10, "offset": 20}}]})";

class MoreGames : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        cert = ca.issue("IP:127.0.0.1");
        server = std::make_unique<HttpTestServer>(
            [this](const Request&, TestConnection&) {
                // The handler answers on the server's side while the test may be setting the next
                // answer, so status and body are read together under the lock.
                std::lock_guard<std::mutex> lock(mutex);
                return makeResponse(status, answer, "application/json");
            },
            &cert);
        QORTest::RegisterTestEvents();
        game = new AskingGame();
        Configure(server->url("/promo.php"));
        Brask::HttpManager::CreateInstance();
    }
    void TearDown() override {
        // The manager goes first, while the server still stands. The extra root is withdrawn at
        // the end so that later tests in the same process do not trust this authority.
        Brask::HttpManager::DestroyInstance();
        game = nullptr;
        server.reset();
        qorhttp_set_extra_root_certificates(nullptr);
        EngineDriveTest::TearDown();
    }

    // Replaces the whole configuration. The store number 4 is what appears as "store=Steam" in the
    // posted text.
    void Configure(const std::string& endpoint) {
        Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("moreGamesApi", endpoint.c_str());
        config->Set("store", 4);
        game->SetConfig(Ptr<Brask::Config>(config.get()));
    }
    void Answer(unsigned code, std::string body) {
        std::lock_guard<std::mutex> lock(mutex);
        status = code;
        answer = std::move(body);
    }
    // Frames until the provider has its answer (or 20 s pass).
    void RunUntilAnswered(MoreGamesData& data) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Requests move forward just when update is called, so waiting without it would never end.
        // The steady clock keeps the limit right if the system time is changed.
        while (data.IsRequestInFlight() && std::chrono::steady_clock::now() < end) {
            Brask::HttpManager::GetInstance()->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal failure leaves this helper but not the test that called it, so the checks after
        // the call still run and may fail as well.
        ASSERT_FALSE(data.IsRequestInFlight());
    }
    std::string LastBody() {
        const std::vector<SeenRequest> seen = server->seen();
        return seen.empty() ? "" : seen.back().body;
    }

    TestAuthority ca;
    KeyAndCert cert;
    // The handler uses the lock, the status and the answer, and the server uses cert. They are
    // declared before the server and so outlive it even without the reset in TearDown.
    std::mutex mutex;
    unsigned status = 200;
    std::string answer = "{}";
    std::unique_ptr<HttpTestServer> server;
    Ptr<AskingGame> game;
};

} // namespace

TEST_F(MoreGames, NewListIsSavedWholeAndItsStampGoesNext) {
    Answer(200, kList);
    // Creating the object already sends the first request, so no call is needed before waiting for
    // the answer.
    Ptr<MoreGamesData> data(new MoreGamesData());
    RunUntilAnswered(*data);
    // No list has been saved yet, so the stamp is 0.
    EXPECT_EQ(LastBody(), "timestamp=0&gameID=" + std::to_string(int(game->GetGameID())) + "&store=Steam");
    ASSERT_TRUE(hostExists("ram/moregames/config.yaml"));
    // The answer came as JSON but is stored as YAML, which is why the key is searched for without
    // quotes.
    const std::string saved = readHost("ram/moregames/config.yaml");
    EXPECT_NE(saved.find("uptodate: false"), std::string::npos) << saved;
    EXPECT_EQ(MoreGamesData::GetTimestamp(), 77);
    ASSERT_TRUE(MoreGamesData::GetConfig());
    EXPECT_EQ(MoreGamesData::GetConfig()->GetSize(), 2);
    EXPECT_EQ(game->asked, std::vector<std::string>{"promo/a.png"}) << "custom entries need no file";

    Answer(200, R"({"uptodate": true})");
    data->SendTimestamp();
    RunUntilAnswered(*data);
    // rfind with position 0 can match at the very start alone, so this tests a prefix.
    EXPECT_EQ(LastBody().rfind("timestamp=77&", 0), 0u) << LastBody();
}

TEST_F(MoreGames, UpToDateAnswerKeepsTheFileButChecksTheImages) {
    writeHost("ram/moregames/config.yaml", "ts: 5\nsections:\n  - games:\n      - image: promo/b.png\n        url: x\n");
    writeHost("ram/promo/here.png", "png");
    for (const char* body : {R"({"uptodate": true})", R"({"other": 1})"}) {
        game->asked.clear();
        Answer(200, body);
        Ptr<MoreGamesData> data(new MoreGamesData());
        RunUntilAnswered(*data);
        EXPECT_EQ(LastBody().rfind("timestamp=5&", 0), 0u);
        EXPECT_EQ(readHost("ram/moregames/config.yaml").find("ts: 5"), 0u) << body;
        // body[2] is the first letter of the key, after the brace and the quote: 'u' for uptodate
        // expects one request, 'o' for other expects none.
        EXPECT_EQ(game->asked.size(), body[2] == 'u' ? 1u : 0u) << "a name is asked once per run";
    }
}

TEST_F(MoreGames, FailedOrHostileAnswersChangeNothing) {
    const std::string before = "ts: 5\nsections: []\n";
    writeHost("ram/moregames/config.yaml", before);
    // Parsing a flood would stall the menu: past 1 MiB the answer is not read.
    std::string huge = R"({"uptodate": false, "ts": 9, "pad": ")" + std::string(MoreGamesData::MAX_BODY, 'x') + "\"}";
    // The bodies that carry a stamp use 9 against the saved 5, so accepting one would show in the
    // file. The first has a usable body and fails by its status; the last is longer than MAX_BODY,
    // as its padding alone has that length.
    const std::pair<unsigned, std::string> answers[] = {
        {500, R"({"uptodate": false, "ts": 9})"},
        {200, ""},
        {200, R"({"uptodate": false, "ts": 9, "note": "unknown server"})"},
        {200, "not json"},
        {200, huge},
    };
    for (const auto& [code, body] : answers) {
        Answer(code, body);
        Ptr<MoreGamesData> data(new MoreGamesData());
        RunUntilAnswered(*data);
        // The whole file is compared, so even a rewrite with the same meaning would be noticed.
        // The message is cut to 60 characters because of the huge body.
        EXPECT_EQ(readHost("ram/moregames/config.yaml"), before) << code << " " << body.substr(0, 60);
    }
}

TEST_F(MoreGames, ALongListIsSavedAndAllItsImagesAreAskedFor) {
    // 65 sections of 4 entries: the answer's size is the only bound.
    std::string list = R"({"uptodate": false, "ts": 9, "sections": [)";
    for (int i = 0; i < 65; ++i) {
        list += std::string(i ? "," : "") + R"({"games": [)";
        // Numbers run on across the sections: the last is 64 * 4 + 3 = 259, which makes 260 images
        // with different names.
        for (int j = 0; j < 4; ++j)
            list += std::string(j ? "," : "") + R"({"image": "promo/g)" + std::to_string(i * 4 + j) + R"(.png"})";
        list += "]}";
    }
    list += "]}";
    Answer(200, list);
    Ptr<MoreGamesData> data(new MoreGamesData());
    RunUntilAnswered(*data);
    EXPECT_EQ(MoreGamesData::GetTimestamp(), 9);
    ASSERT_TRUE(MoreGamesData::GetConfig());
    EXPECT_EQ(MoreGamesData::GetConfig()->GetSize(), 65);
    // ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(game->asked.size(), 260u);
    EXPECT_EQ(game->asked.back(), "promo/g259.png");
}

TEST_F(MoreGames, NoEndpointSendsNothingAndOneRequestAtATime) {
    Configure("");
    Ptr<MoreGamesData> idle(new MoreGamesData());
    EXPECT_FALSE(idle->IsRequestInFlight());

    Configure(server->url("/promo.php"));
    Ptr<MoreGamesData> data(new MoreGamesData());
    // The constructor has already queued a request, so this call must add nothing. update is not
    // called in this test, so the request cannot finish in between.
    data->SendTimestamp();
    EXPECT_EQ(Brask::HttpManager::GetInstance()->GetQueuedCount(), 1u);
    // This drops the last reference. A request left in the queue would later deliver its answer to
    // an object that no longer exists.
    data = nullptr;
    EXPECT_EQ(Brask::HttpManager::GetInstance()->GetQueuedCount(), 0u) << "the provider takes its request along";
}

TEST_F(MoreGames, MalformedListsAskForNothing) {
    // The first two lists begin with a good image before the broken part, so a check that asked
    // while still reading would already have requested promo/ok.png. The third has text where the
    // sections belong.
    const char* lists[] = {
        "ts: 1\nsections:\n  - games:\n      - image: promo/ok.png\n  - just: text\n",
        "ts: 1\nsections:\n  - games:\n      - image: promo/ok.png\n      - 7\n",
        "ts: 1\nsections: none\n",
    };
    for (const char* list : lists) {
        writeHost("ram/moregames/config.yaml", list);
        // Works on the saved file directly, without a MoreGamesData object or a request.
        MoreGamesData::CheckFiles();
        EXPECT_TRUE(game->asked.empty()) << list;
    }
}
