/*
 * Runs the game's web code against a local test server and lets a test see both ends of the
 * exchange. Command tells the server what to answer, RunUntil turns the HTTP queue until a
 * condition holds, and RequestsBelow reads back what arrived. On the game's side WebGame records
 * the language changes and file requests it receives. The fixture sets up the certificate, the
 * game and its configuration before it creates the queue, and takes the queue down first.
 */
#pragma once
// A test game over fresh drives whose engine configuration points the web
// hosts at the test server, with the HTTP queue trusting its authority.
#include "BraskConfig.h"
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "BraskNetMessageConfig.h"
#include "BraskOptions.h"
#include "BraskZip.h"
#include "QORTestGame.h"
#include "TestServerClient.h"
#include "drives/EngineDriveFixture.h"
#include "netlib.h"

#include <chrono>
#include <functional>
#include <thread>

namespace WebTest {

// Reports what the web users ask of the game.
class WebGame : public QORTest::TestGame {
public:
    Brask::String GetCurrentLanguage() const override { return language; }
    // Stores the code as well as logging it, so GetCurrentLanguage gives the new language from
    // then on.
    void ChangeLanguage(Brask::String code) override {
        language = code;
        changes.push_back(code.c_str());
    }
    // Only "ask_files" is looked into; other messages are accepted and dropped. The return value
    // of true reports each as sent.
    bool SendConfigEvent(Brask::NetMessageConfig* message, const char* query, unsigned short*, bool) override {
        if (std::string(query) == "ask_files")
            for (const Brask::Ptr<Brask::Config>& name : message->GetData()->AsMapping().GetValueAsSeq("fileNames"))
                askedFiles.push_back(name->AsString().c_str());
        return true;
    }
    Brask::String language = "EN";
    std::vector<std::string> changes;
    std::vector<std::string> askedFiles;
};

// Host and port without a scheme, the form in which the configuration keys get it; Url gives a
// full address.
inline std::string Host() {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    return "127.0.0.1:" + std::to_string(server.port);
}

inline std::string Url(const std::string& path) { return TestServerClient::Server().baseUrl + path; }

// {"command": name, ...rest}
inline TestServerClient::Reply Command(const std::string& name, const std::string& rest) {
    // Here `rest` is JSON members without a leading comma and is not escaped: "web_fail" with
    // "\"times\":1" gives {"command":"web_fail","times":1}. With an empty `rest` the comma is left
    // out too.
    return TestServerClient::Control("{\"command\":\"" + name + "\"" + (rest.empty() ? "" : "," + rest) + "}");
}

// A request the site kept: its method, path and (still encoded) body.
struct SeenRequest {
    std::string method, path, body;
};

// The kept requests below `path`, oldest first (other tests post too).
inline std::vector<SeenRequest> RequestsBelow(const std::string& path) {
    TestServerClient::Reply reply = Command("web_requests", "\"path\":\"" + path + "\"");
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(reply.body.c_str(), int(reply.body.size()));
    std::vector<SeenRequest> seen;
    // A reply that is no JSON map gives an empty result rather than a failure, so a caller that
    // takes the last request relies on there being one.
    if (tree && tree->IsMap())
        for (const Brask::Ptr<Brask::Config>& entry : tree->AsMapping().GetValueAsSeq("requests")) {
            const Brask::ConfigMapping& request = entry->AsMapping();
            seen.push_back({request.GetValueAsString("method", "").c_str(), request.GetValueAsString("path", "").c_str(),
                            request.GetValueAsString("body", "").c_str()});
        }
    return seen;
}

inline std::vector<std::string> BodiesBelow(const std::string& path) {
    std::vector<std::string> bodies;
    for (const SeenRequest& request : RequestsBelow(path))
        bodies.push_back(request.body);
    return bodies;
}

// Serves at `path` a zip of the entries (name in the archive, content),
// made on "ram://" and removed again.
inline void ServeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    // The zipper packs files, not memory, so each content is first written to a numbered source
    // file. A failed ASSERT leaves only this function; the calling test runs on.
    Brask::Zipper zipper;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string source = "ram://zipsource" + std::to_string(i);
        Brask::File file;
        ASSERT_TRUE(file.open(source.c_str(), "wb", true));
        file.write(entries[i].second.data(), int(entries[i].second.size()));
        file.close();
        // The name in the archive is independent of the source file, which lets a test pack names
        // such as "../profiles/x".
        zipper.entries.emplace_back(entries[i].first.c_str(), source.c_str());
    }
    ASSERT_TRUE(zipper.CreateZipFile("ram://served.zip"));
    Brask::File zip;
    ASSERT_TRUE(zip.open("ram://served.zip", "rb", true));
    std::string bytes(size_t(zip.getFileSize()), '\0');
    zip.read(bytes.data(), int(bytes.size()));
    zip.close();
    // The sources may go only now that the archive has been written and read.
    for (size_t i = 0; i < entries.size(); ++i)
        Brask::File::fileDelete(("ram://zipsource" + std::to_string(i)).c_str());
    Brask::File::fileDelete("ram://served.zip");
    // Archive bytes can include zeros, so the length is passed along; Base64 makes them fit into a
    // JSON string.
    const std::string data =
        Brask::String(bytes.data(), int(bytes.size())).Base64Encode(Brask::String::BASE64_STANDARD).c_str();
    ASSERT_EQ(Command("web_file", "\"path\":\"" + path + "\",\"data\":\"" + data + "\"").status, 200);
}

class WebTestBase : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        // Requests to the test server need its authority to be known, so this comes before the
        // queue exists.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        QORTest::RegisterTestEvents();
        game = new WebGame();
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        // The three services share one host, so tests tell their requests apart by path.
        for (const char* key : {"languageListHost", "httpTestHost", "accountWebHost"})
            config->Set(key, Host().c_str());
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        Brask::HttpManager::CreateInstance();
    }
    void TearDown() override {
        // The queue goes before the game and the certificate that its requests depend on.
        Brask::HttpManager::DestroyInstance();
        game = nullptr;
        qorhttp_set_extra_root_certificates(nullptr);
        EngineDriveTest::TearDown();
    }
    // Frames of the queue until `done` (or `seconds` pass); false on time-out.
    bool RunUntil(const std::function<bool()>& done, int seconds = 20) {
        // Measured in real time, so a test that replaces the timer's clock does not change the
        // time-out.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // The condition is tried before the first frame and again after each one, so it may be
        // called many times and may do work of its own, such as updating the object under test.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            Brask::HttpManager::GetInstance()->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    Brask::Ptr<WebGame> game;
};

} // namespace WebTest
