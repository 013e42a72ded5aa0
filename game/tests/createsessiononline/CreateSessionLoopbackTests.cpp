// A new game made in the create dialog reaches another player: ann signs
// in, opens the lobby from the main menu and creates a turn-based game of
// the fastest asynchronous speed, the mixed card set and manual start; bob,
// a second signed-in game object, lists it and sees its settings on the
// session's card and in its detail. A game of a live speed is live: when
// ann starts it, both players are taken to its board.
#include "SignedInMenuWorld.h"

#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskResourceManager.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyData.h"
#include "QORSessionDetail.h"
#include "QORUIScrollList.h"
#include "QORUITextButton.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "TestServerClient.h"
#include "VURNCreateVURNSessionDialog.h"
#include "VURNLobbyOpenedSessionsComparator.h"
#include "VURNMultiplayerLobbyV2.h"
#include "VURNOpenVURNSessionAdapter.h"
#include "VURNOpenVURNSessionArea.h"
#include "VURNSessionDetail.h"
#include "VURNSettingsButton.h"

#include <filesystem>
#include <functional>

namespace {

class CreateLoopback : public MenuTest::SignedInMenuWorld {
protected:
    CreateLoopback() : SignedInMenuWorld("ann") {}
    void TearDown() override {
        if (bob) {
            Brask::currentGame = bob.get();
            bob->GetNetClient()->CloseConnectionInternal();
            bob = nullptr;
            Brask::currentGame = game.get();
        }
        bobLobby = nullptr;
        SignedInMenuWorld::TearDown();
    }

    // Bob: a second headless game object with the lobby's provider (and,
    // for a lobby scene of his own, the providers the lobby reads).
    // Bob made and signed in at the test server; with `inLobby` he waits
    // in his lobby scene.
    void SignInBob(bool inLobby) {
        MakeBob(inLobby);
        Brask::currentGame = bob.get();
        Brask::NetClient& bobNet = *bob->GetNetClient();
        ASSERT_TRUE(bobNet.OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(bob->GetActiveProfile().get())));
        Brask::currentGame = game.get();
        ASSERT_TRUE(Until([&] { return bobNet.IsConnected(); })) << "bob signed in";
        Brask::currentGame = bob.get();
        bob->OnLoginNotifyProviders(bobNet.GetActiveAccount().get());
        if (inLobby)
            bob->GoToLobby();
        Brask::currentGame = game.get();
    }
    void MakeBob(bool withLobbyScene = false) {
        bob = new VURN::Game();
        Brask::currentGame = bob.get();
        bob->SetHeadless(true);
        bob->clientApiVersion = game->clientApiVersion;
        std::filesystem::create_directories(root / "ram" / "bob");
        bob->SetConfig(Brask::Config::LoadFromYamlString("{savePath: 'ram://bob/'}"));
        Brask::Ptr<QOR::Profile> guest(new QOR::Profile());
        guest->name = "bob";
        guest->onlineAccount = Account(TestServerClient::UniqueUser("bob"));
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(guest.get(), true);
        bob->SetProfiles(profiles);
        bobLobby = new QOR::LobbyData(true, false, new VURN::LobbyOpenedSessionsComparator());
        bob->AddDataProvider(bobLobby.get());
        if (withLobbyScene) {
            bob->AddDataProvider(new QOR::UsersData());
            bob->AddDataProvider(new QOR::UserRelations());
            bob->AddDataProvider(new QOR::ChatCommunicationData());
        }
        bob->GetNetClient()->RegisterListener(Brask::WeakPtr<Brask::DataListener>(bob.get()));
        Brask::currentGame = game.get();
    }

    // A frame of each game: ann's main loop, then bob's.
    void LoopFrame() override {
        SignedInMenuWorld::LoopFrame();
        if (bob) {
            Brask::currentGame = bob.get();
            bob->GetNetClient()->Update(16);
            bob->update(16);
            // The game's scene would do this when it loads.
            if (bob->IsNewSessionPrepared())
                bob->ActiveNewSession();
            Brask::currentGame = game.get();
        }
    }
    // A click on the dropdown, then on the entry in its list.
    void Choose(QOR::UIDropdown* dropdown, int entry) {
        Click(dropdown);
        ASSERT_TRUE(dropdown->IsOpened());
        auto found = dropdown->GetList()->GetViews().find(entry);
        ASSERT_NE(found, dropdown->GetList()->GetViews().end()) << "entry " << entry;
        Click(found->second.get());
    }
    VURN::MultiplayerLobbyV2* Lobby() const {
        return dynamic_cast<VURN::MultiplayerLobbyV2*>(game->getCurrentScene().get());
    }
    static Brask::Texture* Picture(const char* name) {
        return Brask::ResourceManager::GetInstance()->GetTexture(name, true);
    }

    // Ann signs in, opens the lobby from the main menu and its create
    // dialog with "New game".
    VURN::CreateVURNSessionDialog* OpenCreateDialog() {
        Brask::NetClient& net = *game->GetNetClient();
        EXPECT_TRUE(net.OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
        EXPECT_TRUE(Until([&] { return net.IsConnected(); })) << "ann signed in";
        Brask::Ptr<Brask::OnlineAccount> annAccount = net.GetActiveAccount();
        game->OnLoginNotifyProviders(annAccount ? annAccount.get() : profile->onlineAccount.get());
        OpenMenu();
        Click(menu->GetOnlineGameButton());
        EXPECT_TRUE(Until([&] { return Lobby() != nullptr; }));
        EXPECT_TRUE(Until([&] { return Lobby() && lobbyData->AreListsReceived(); }));
        if (!Lobby())
            return nullptr;
        Click(Lobby()->GetNewGameButton());
        auto* dialog = dynamic_cast<VURN::CreateVURNSessionDialog*>(Lobby()->GetCreateDialog());
        EXPECT_NE(nullptr, dialog);
        for (int i = 0; i < 20; ++i)
            LoopFrame();
        return dialog;
    }

    Brask::Ptr<VURN::Game> bob;
    Brask::Ptr<QOR::LobbyData> bobLobby;
};

} // namespace

TEST_F(CreateLoopback, AGameMadeInTheDialogShowsItsSettingsToAnotherPlayer) {
    VURN::CreateVURNSessionDialog* dialog = OpenCreateDialog();
    ASSERT_NE(nullptr, dialog);
    Choose(dialog->GetSpeedDropdown(), dialog->ListIndexOfSpeed(VURN::GameSession::SPEED_ASYNC_FASTER));
    Choose(dialog->GetCardSetDropdown(), VURN::GameSession::CS_MIX);
    Choose(dialog->GetAutostartDropdown(), 1);
    Click(dialog->GetSubmitButton());
    ASSERT_TRUE(Until([&] { return !lobbyData->GetOpenSessionsOrdered().empty(); })) << "the game is created";
    const Brask::SessionId id = lobbyData->GetOpenSessionsOrdered().front()->GetSessionId();

    ASSERT_NO_FATAL_FAILURE(SignInBob(false));
    ASSERT_TRUE(Until([&] { return bobLobby->GetSession(id) != nullptr; })) << "bob's lobby lists ann's game";

    Brask::currentGame = bob.get();
    Brask::Ptr<QOR::MultiplayerSession> session = bobLobby->GetSession(id);
    Brask::Ptr<Brask::ConfigMapping> settings = session->GetSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ("asyncFaster", std::string(settings->GetValueAsString("speed", "").c_str()));
    EXPECT_EQ("mix", std::string(settings->GetValueAsString("card_set", "").c_str()));
    EXPECT_FALSE(session->IsAutoStart());

    // Bob's card of the game.
    const QOR::LobbyData::SessionList& open = bobLobby->GetOpenSessionsOrdered();
    int position = -1;
    for (size_t i = 0; i < open.size(); ++i)
        if (open[i]->GetSessionId() == id)
            position = int(i);
    ASSERT_GE(position, 0);
    VURN::OpenVURNSessionAdapter cards(bob->GetNetClient()->GetActiveAccount()->userId, &open, nullptr);
    Brask::Ptr<QOR::Component> made = cards.GetComponent(position, nullptr, nullptr, false);
    auto* card = dynamic_cast<VURN::OpenVURNSessionArea*>(made.get());
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(Picture("settings/speed_async_faster.png"), card->speedIcon->GetTexture());
    EXPECT_EQ(Picture("settings/start_manual.png"), card->startIcon->GetTexture());
    EXPECT_EQ(Picture("settings/card_set_mix.png"), card->cardSetIcon->GetTexture());

    // Bob's detail of the game.
    Brask::Ptr<VURN::VURNSessionDetail> detail(new VURN::VURNSessionDetail(nullptr, bobLobby.get(), session.get()));
    detail->InitUI();
    Brask::Ptr<QOR::StringManager> common = bob->GetCommonTexts();
    ASSERT_EQ(4u, detail->GetSettingsBox()->GetChildren().size());
    EXPECT_EQ(common->GetText("rules_digital"), detail->GetRulesButton()->GetText());
    EXPECT_EQ(common->GetText("card_set_mix"), detail->GetCardSetButton()->GetText());
    EXPECT_EQ(common->GetText("speed_async_faster"), detail->GetSpeedButton()->GetText());
    EXPECT_EQ(common->GetText("start_manual"), detail->GetStartModeButton()->GetText());
    Brask::currentGame = game.get();
}

TEST_F(CreateLoopback, StartingAGameOfALiveSpeedTakesBothPlayersToItsBoard) {
    VURN::CreateVURNSessionDialog* dialog = OpenCreateDialog();
    ASSERT_NE(nullptr, dialog);
    Choose(dialog->GetSpeedDropdown(), dialog->ListIndexOfSpeed(VURN::GameSession::SPEED_LIVE_RELAXED));
    Choose(dialog->GetAutostartDropdown(), 1); // ann starts it
    Click(dialog->GetSubmitButton());
    Brask::Ptr<QOR::MultiplayerSession> created;
    ASSERT_TRUE(Until([&] {
        for (const Brask::Ptr<QOR::MultiplayerSession>& each : lobbyData->GetOpenSessionsOrdered())
            if (each->GetOwnerId() == userId)
                created = each;
        return created != nullptr;
    })) << "the game is created";
    const Brask::SessionId id = created->GetSessionId();
    EXPECT_TRUE(created->IsLive()) << "a live speed makes a live game";

    // Bob waits in his lobby and takes a seat.
    ASSERT_NO_FATAL_FAILURE(SignInBob(true));
    ASSERT_TRUE(Until([&] {
        return dynamic_cast<VURN::MultiplayerLobbyV2*>(bob->getCurrentScene().get()) && bobLobby->GetSession(id);
    })) << "bob's lobby lists ann's game";
    Brask::currentGame = bob.get();
    const int bobId = bob->GetNetClient()->GetActiveAccount()->userId;
    bobLobby->SendJoinSession(id, -1);
    Brask::currentGame = game.get();
    ASSERT_TRUE(Until([&] { return lobbyData->GetSession(id) && lobbyData->GetSession(id)->HasOnlineUser(bobId); }));

    // Ann's Start in the game's detail.
    ASSERT_TRUE(Until([&] {
        QOR::SessionDetail* detail = Lobby() ? Lobby()->GetSessionDetail() : nullptr;
        return detail && detail->GetStartButton() && detail->GetStartButton()->IsVisible();
    }));
    Click(Lobby()->GetSessionDetail()->GetStartButton());
    auto atBoard = [&](VURN::Game& player) {
        Brask::currentGame = &player;
        Brask::NetClient* client = player.GetNetClient();
        const bool loaded = client->GetCurrentSessionId() == id;
        Brask::currentGame = game.get();
        return loaded;
    };
    EXPECT_TRUE(Until([&] { return atBoard(*game) && atBoard(*bob); }))
        << "ann " << atBoard(*game) << ", bob " << atBoard(*bob);
}

