// What a failed connection or login tells the player over the main menu:
// one notice per status, the generic one once until a login succeeds, and
// the scene changes the failures ask for.
#include "MenuWorld.h"

#include "BraskNetClientEvents.h"
#include "BraskNetClientStatus.h"
#include "QOREventSession.h"
#include "QORPopupScene.h"
#include "VURNProfileScene.h"
#include "VURNShownPopup.h"

#include <string>

namespace {

using Status = Brask::NetClientStatus;

class FailureNotices : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        OpenMenu();
    }
    void TearDown() override {
        game->changeGameSession(nullptr, true);
        MenuWorld::TearDown();
    }
    // Notices shown or waiting since the last call.
    int NewNotices() {
        QOR::PopupScene* popups = game->GetPopupScene();
        const int count = popups ? int(popups->GetQueueSize()) + (popups->GetCurrentPopup() ? 1 : 0) : 0;
        const int added = count - seen;
        seen = count;
        return added;
    }
    std::string Notice() { return VURNTest::ShownPopupText(game->GetPopupScene()); }
    void ConnectionOpened() {
        game->ProcessDataEvent(Brask::Ptr<Brask::DataEvent>(new Brask::ConnectionOpenedEvent(nullptr)), nullptr);
    }
    int seen = 0;
};

TEST_F(FailureNotices, TheGenericNoticeNamesTheStateOnceUntilALoginSucceeds) {
    game->HandleGenericError(Status(Status::FAILED_SERVER_ERROR, ""));
    EXPECT_EQ(1, NewNotices());
    EXPECT_EQ("err_connection_failed (FAILED_SERVER_ERROR)", Notice());
    game->HandleGenericError(Status(Status::FAILED_SERVER_ERROR, ""));
    EXPECT_EQ(0, NewNotices()) << "the same status twice in a row";
    game->HandleGenericError(Status(Status::FAILED_CONNECTION_REFUSED, "Server is overloaded"));
    EXPECT_EQ(0, NewNotices()) << "the generic notice waits for a successful login";
    ConnectionOpened();
    game->HandleGenericError(Status(Status::FAILED_SERVER_ERROR, ""));
    EXPECT_EQ(0, NewNotices()) << "an opened connection resets the status, not the generic notice";

    Brask::LoginServer::LoginResult success;
    success.status = Brask::LoginServer::STATUS_SUCCESS;
    success.login = "ann77";
    game->UpdateAccountAfterLogin(*profile, success);
    EXPECT_TRUE(Logged("OALOG AN=ann77")) << "the login's event names the reply's login";
    Frames(700); // the earlier notice goes
    NewNotices();
    // A server's text is escaped and cut before it reaches the notice.
    game->HandleGenericError(Status(Status::FAILED_CONNECTION_REFUSED, "<b>" + Brask::String(std::string(300, 'x').c_str())));
    EXPECT_EQ(1, NewNotices());
    const std::string shown = Notice();
    EXPECT_EQ(0u, shown.rfind("err_connection_failed (FAILED_CONNECTION_REFUSED: &lt;b&gt;xxx", 0)) << shown;
    EXPECT_LT(shown.size(), 300u);
}

TEST_F(FailureNotices, HandledStatesTellTheirOwnNoticeAndChangeTheSceneAsAsked) {
    struct Case {
        const char* name;
        Status::State state;
        bool linked;
        bool onlineGame;
        const char* notice; // empty: none
        VURN::Game::ChangeSceneType change;
        int profileStyle; // -1: no profile screen asked for
    };
    const Case cases[] = {
        {"another client, on the menu", Status::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT, false, false,
         "disconnect_by_oher_client", VURN::Game::CST_NONE, -1},
        {"update required", Status::FAILED_UPDATE_REQUIRED, false, false, "err_connection_old_version",
         VURN::Game::CST_NONE, -1},
        {"wrong credentials, not linked", Status::FAILED_WRONG_CREDENTIALS, false, false,
         "err_connection_wrong_password", VURN::Game::CST_NONE, -1},
        {"wrong credentials, linked", Status::FAILED_WRONG_CREDENTIALS, true, false, "err_connection_wrong_password",
         VURN::Game::CST_NONE, VURN::PVS_LOGIN_LINKED},
        {"merge failure", Status::FAILED_MERGE_FAILURE, false, false, "", VURN::Game::CST_NONE, -1},
        {"privacy on the menu", Status::FAILED_PRIVACY_POLICY_NOT_ACCEPTED, false, false, "", VURN::Game::CST_NONE, -1},
        // Last: the scene change it asks for stays pending. An online game
        // stands for the lobby, which has no scene yet.
        {"another client, in an online game", Status::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT, false, true,
         "disconnect_by_oher_client", VURN::Game::CST_MAIN_MENU, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionOpened();
        NewNotices();
        profile->linked = c.linked;
        Brask::Ptr<QOR::EventSession> session(new QOR::EventSession(game.get()));
        session->SetOnline(c.onlineGame);
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        game->HandleGenericError(Status(c.state, ""));
        EXPECT_EQ(*c.notice ? 1 : 0, NewNotices());
        if (*c.notice) {
            EXPECT_EQ(c.notice, Notice());
        }
        EXPECT_EQ(c.change, game->GetPendingSceneChange());
        if (c.profileStyle >= 0) {
            ASSERT_NE(nullptr, menu->GetProfileScene());
            EXPECT_EQ(c.profileStyle, menu->GetProfileScene()->GetVisualizationStyle());
        }
        game->changeGameSession(nullptr, true);
        Frames(700); // the notice goes
    }
}

// The notice of a login on another device speaks to the active player in
// the player's grammatical gender (the profile here is a woman's).
TEST_F(FailureNotices, AnotherDevicesLoginIsToldInThePlayersGender) {
    game->GetCommonTexts()->SetText("disconnect_by_oher_client", "[g(He logged in|She logged in|They logged in)]");
    ConnectionOpened();
    NewNotices();
    game->HandleGenericError(Status(Status::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT, ""));
    ASSERT_EQ(1, NewNotices());
    EXPECT_EQ("She logged in", Notice());
}

} // namespace
