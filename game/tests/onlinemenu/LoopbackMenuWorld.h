#pragma once
// The main menu's world with the engine's HTTP queue, trusting
// vurn-testserver's authority: `base` is the server's address and `key` a
// name of the test's own, below which the server keeps the test's state.
#include "MenuWorld.h"

#include "BraskHttpManager.h"
#include "HttpPolling.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <functional>
#include <string>

namespace MenuTest {

class LoopbackMenuWorld : public MenuWorld {
protected:
    explicit LoopbackMenuWorld(const char* keyStem) : keyStem(keyStem) {}
    void SetUp() override {
        MenuWorld::SetUp();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        base = server.baseUrl;
        key = TestServerClient::UniqueUser(keyStem);
        Brask::HttpManager::CreateInstance(); // as the program's start-up makes it
    }
    void TearDown() override {
        menu = nullptr;
        Brask::HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
        MenuWorld::TearDown();
    }
    // Frames with the HTTP queue polled until `done` or 10 s pass.
    bool Until(const std::function<bool()>& done) {
        return WindowsTest::PollHttpUntil(done, [this] { Frame(16); });
    }

    const char* keyStem;
    std::string base, key;
};

} // namespace MenuTest
