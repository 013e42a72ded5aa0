// The accounts after a connection without a server: going offline, and
// when the game-centre link is left alone.
#include "AnsweringGame.h"
#include "BraskNetClient.h"
#include "ScriptedGameCentre.h"

#include <string>
#include <vector>

using Brask::Ptr;

namespace {

class Accounts : public GameAnswersTest::AnsweringGameTest {
protected:
    void SetUp() override {
        AnsweringGameTest::SetUp();
        profile = AddProfile("Dee", 31);
        profile->onlineAccount->onlineState = Brask::BraskOnlineState::IN_LOBBY;
    }
    Ptr<QOR::Profile> profile;
};

TEST_F(Accounts, GoingOfflineIsSavedAndMarksTheAccountOffline) {
    game->GoOffline();
    EXPECT_EQ(Brask::BraskOnlineState::OFFLINE, profile->onlineAccount->onlineState);
    Ptr<QOR::Profiles> reread(new QOR::Profiles());
    reread->LoadProfilesFromMemory();
    ASSERT_NE(nullptr, reread->GetProfile("Dee"));
    EXPECT_TRUE(reread->GetProfile("Dee")->offlineMode);
    EXPECT_EQ(Brask::NetClient::INACTIVE, game->GetNetClient()->GetState());
}

TEST_F(Accounts, TheGameCentreIsLinkedOnlyForAnOnlineProfileWithAnAccount) {
    game->RecordGameCenterOnline();
    EXPECT_TRUE(game->queries.empty()) << "no game centre";
    GameAnswersTest::SignInCentre(*GameAnswersTest::AddGameCentre(*game), "G:7", "Dee");
    profile->offlineMode = true;
    game->RecordGameCenterOnline();
    EXPECT_TRUE(profile->onlineAccount->gameCenterId.isEmpty());
    profile->offlineMode = false;
    Ptr<Brask::OnlineAccount> account = profile->onlineAccount;
    profile->onlineAccount = nullptr;
    game->RecordGameCenterOnline();
    EXPECT_TRUE(game->queries.empty());

    profile->onlineAccount = account;
    game->RecordGameCenterOnline();
    EXPECT_EQ(std::vector<std::string>{"connect_gamecenter"}, game->queries);
    EXPECT_STREQ("G:7", account->gameCenterId.c_str());
    EXPECT_STREQ("Dee", account->GetExtServiceDisplay(Brask::OnlineAccount::GAME_CENTER).c_str());
}

} // namespace
