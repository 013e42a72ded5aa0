// A framework game of the online tests signing in through its own net
// client: the test server's account host and certificate authority set up
// and released, a new server account made the active profile, and frames
// of the game (net client, HTTP queue, the test's own frame) until a
// condition holds.
#pragma once

#include "BraskConfig.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "QORProfiles.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace TestServerSignIn {

// The game asks the test server's account host and trusts its authority.
inline void Use(Brask::BaseGame& game) {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    ASSERT_TRUE(server.ok) << server.error;
    ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    const std::string host = server.baseUrl.substr(std::string("https://").size());
    game.SetConfig(Brask::Config::LoadFromYamlString(
        ("version: 4002\nclient_api_version: 350\naccountHost: \"" + host + "\"\n").c_str()));
    Brask::LoginServer::ResetLoginServerList_internal();
    Brask::HttpManager::CreateInstance();
}

// The connection closed and the settings of Use undone.
inline void Release(Brask::BaseGame* game) {
    Brask::currentGame = game;
    if (game && game->GetNetClient())
        game->GetNetClient()->CloseConnectionInternal();
    Brask::HttpManager::DestroyInstance();
    qorhttp_set_extra_root_certificates(nullptr);
    Brask::LoginServer::ResetLoginServerList_internal();
}

// Frames of the game until `done` holds or the time is up.
inline bool Pump(Brask::BaseGame& game, const std::function<void()>& frame, const std::function<bool()>& done,
                 int ms = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        Brask::currentGame = &game;
        game.GetNetClient()->Update(0);
        Brask::HttpManager::GetInstance()->update();
        frame();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// A new account of the server's, made the active profile, and the net
// client's connection opened with it; false when it could not be opened.
inline bool OpenAccount(Brask::BaseGame& game, QOR::Profiles& store, const std::string& login) {
    TestServerClient::Reply made = TestServerClient::Control(
        "{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) + ",\"password\":\"pw\"}");
    EXPECT_EQ(made.status, 200) << made.body;
    Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "Player";
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profile->onlineAccount->login = login.c_str();
    profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
    profile->onlineAccount->loginServerIndex = 0;
    profile->onlineAccount->termsAgreement = 0;
    EXPECT_EQ(QOR::Profiles::RESULT_OK, store.AddProfile(profile.get(), true));
    return game.GetNetClient()->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get()));
}

} // namespace TestServerSignIn
