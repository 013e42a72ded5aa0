#pragma once
// A test game over fresh drives whose engine configuration points the web
// hosts at the test server, with the HTTP queue trusting its authority.
#include "BraskConfig.h"
#include "BraskHttpManager.h"
#include "BraskNetMessageConfig.h"
#include "BraskOptions.h"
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
    void ChangeLanguage(Brask::String code) override {
        language = code;
        changes.push_back(code.c_str());
    }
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

inline std::string Host() {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    return "127.0.0.1:" + std::to_string(server.port);
}

inline std::string Url(const std::string& path) { return TestServerClient::Server().baseUrl + path; }

// {"command": name, ...rest}
inline TestServerClient::Reply Command(const std::string& name, const std::string& rest) {
    return TestServerClient::Control("{\"command\":\"" + name + "\"" + (rest.empty() ? "" : "," + rest) + "}");
}

class WebTestBase : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        QORTest::RegisterTestEvents();
        game = new WebGame();
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        for (const char* key : {"languageListHost", "httpTestHost", "accountWebHost"})
            config->Set(key, Host().c_str());
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        Brask::HttpManager::CreateInstance();
    }
    void TearDown() override {
        Brask::HttpManager::DestroyInstance();
        game = nullptr;
        qorhttp_set_extra_root_certificates(nullptr);
        EngineDriveTest::TearDown();
    }
    // Frames of the queue until `done` (or `seconds` pass); false on time-out.
    bool RunUntil(const std::function<bool()>& done, int seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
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
