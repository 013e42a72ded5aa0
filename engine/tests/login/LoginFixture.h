#pragma once
// A game whose configuration, application id and leaderboard calls the
// account code sees, over fresh rom:// and ram:// drives, with the server
// list built anew for each test and the console lines recorded.
#include "BraskConsoleLog.h"
#include "BraskLoginServer.h"
#include "EngineDriveFixture.h"
#include "TestGame.h"

#include <string>
#include <vector>

namespace logintest {

class AccountGame : public BraskTest::TestGame {
public:
    Brask::QORApp GetAppID() const override { return appId; }
    void UpdateLeaderboard(Brask::OnlineAccount*) override { ++leaderboardUpdates; }

    Brask::QORApp appId = Brask::QOR_APP_2;
    int leaderboardUpdates = 0;
};

inline std::vector<std::string>& consoleLines() {
    static std::vector<std::string> lines;
    return lines;
}

class LoginTest : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        game.SetConfig(Brask::Config::LoadFromYamlString("version: 4002\nclient_api_version: 253\n"));
        Brask::LoginServer::ResetLoginServerList_internal();
        Brask::LoginServer::debugForceError = 0;
        consoleLines().clear();
        Brask::ConsoleLog::SetSink([](bool error, const Brask::String& category, const Brask::String& text) {
            consoleLines().push_back(std::string(error ? "E " : "I ") + category.c_str() + ": " + text.c_str());
        });
    }
    void TearDown() override {
        Brask::ConsoleLog::SetSink(nullptr);
        Brask::LoginServer::ResetLoginServerList_internal();
        Brask::LoginServer::debugForceError = 0;
        EngineDriveTest::TearDown();
    }

    AccountGame game;
};

} // namespace logintest
