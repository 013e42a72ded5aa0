// A person signs in at vurn-testserver from the main menu and goes online:
// the online button asks for the account first, the profile screen's login
// takes the login and password typed on the keyboard, and the lobby opens
// with the server's lists and numbers; in German the lobby's counters and
// the friends panel read German, drawn for a person to look at.
#include "TableDriver.h"
#include "TableSteps.h"

#include "BraskNetClient.h"
#include "BraskOptions.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORUITextButton.h"
#include "QORChatCommunicationData.h"
#include "QORCreateSessionDialog.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "VURNGame.h"
#include "VURNMultiplayerLobbyV2.h"

#include <gtest/gtest.h>

namespace TableTest {
namespace {

TEST(OnlineTable, SignInFromTheOnlineButtonOpensTheLobbyWithItsLists) {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    ASSERT_TRUE(server.ok) << server.error;
    const std::string login = TestServerClient::UniqueUser("table");
    const int userId = TestServerClient::ControlTree("{\"command\":\"add_user\",\"login\":" +
                                                     TestServerClient::Quoted(login) + ",\"password\":\"secret\"}")
                           ->GetValueAsInt("userid", 0);
    ASSERT_GT(userId, 0);

    TableDriver table("online-lobby");
    table.beforeStart = Steps::SeatProfile;
    table.programOptions = {"--NET:AccountServer=" + server.baseUrl + "/vazoriviz.eva",
                            "--NET:TrustedCAFile=" + server.caPath};
    const bool ran = table.Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(table));
            ASSERT_TRUE(Steps::SignInFromTheOnlineButton(table, login, "secret", "online-login"));
            QOR::MultiplayerLobbyV2* lobby = Steps::LobbyWithLists(table);
            ASSERT_TRUE(lobby);
            EXPECT_TRUE(table.Game().GetNetClient()->IsConnected());
            // The sign-in told the providers who signed in: the chat knows
            // its user and asked for its groups.
            Brask::Ptr<Brask::DataProvider> chat = table.Game().GetDataProvider(QOR::ChatCommunicationData::CLASS_NAME);
            ASSERT_TRUE(chat);
            EXPECT_EQ(userId, static_cast<QOR::ChatCommunicationData&>(*chat).GetOnlineUserID());
            EXPECT_TRUE(static_cast<QOR::ChatCommunicationData&>(*chat).IsGroupListKnown());
            EXPECT_TRUE(TableDriver::Shown(lobby->GetOpenList()));
            EXPECT_TRUE(TableDriver::Shown(lobby->GetRunningList()));
            EXPECT_FALSE(TableDriver::Shown(lobby->GetConnectionOverlay())) << "connected: no overlay";
            // The counters show the numbers the server told at sign-in.
            const int online = lobby->GetLobbyData()->GetUsersOnline();
            for (const char* name : {"onlineUsers", "runningSessions"}) {
                auto* counter = dynamic_cast<QOR::UITextArea*>(table.Named(name));
                ASSERT_TRUE(counter && TableDriver::Shown(counter)) << name << "\n" << table.Describe();
                if (std::string(name) == "onlineUsers") {
                    EXPECT_NE(std::string::npos, std::string(counter->GetText().c_str()).find(std::to_string(online)))
                        << counter->GetText().c_str() << " for " << online;
                }
            }
            table.Frames(60);
            table.Screenshot("online-lobby");

            // "New Game", the dialog's create button, and the new game is a
            // card of the open list.
            ASSERT_TRUE(table.Click(lobby->GetNewGameButton())) << table.Describe();
            QOR::CreateSessionDialog* dialog = nullptr;
            ASSERT_TRUE(table.WaitFor(
                [&] {
                    dialog = lobby->GetCreateDialog();
                    return dialog && TableDriver::Shown(dialog->GetSubmitButton());
                },
                Steps::kScreenFrames))
                << table.Describe();
            table.Frames(30); // the dialog slides in
            table.Screenshot("online-create");
            ASSERT_TRUE(table.Click(dialog->GetSubmitButton())) << table.Describe();
            auto mine = [&]() -> int {
                const QOR::LobbyData::SessionList& open = lobby->GetLobbyData()->GetOpenSessionsOrdered();
                for (size_t i = 0; i < open.size(); ++i)
                    if (open[i]->GetOwnerId() == userId)
                        return int(i);
                return -1;
            };
            ASSERT_TRUE(table.WaitFor(
                [&] {
                    const int row = mine();
                    return row >= 0 && lobby->GetOpenList()->GetViews().count(row) && !TableDriver::Shown(dialog);
                },
                Steps::kScreenFrames * 4, 30))
                << table.Describe();
            EXPECT_TRUE(TableDriver::Shown(lobby->GetOpenList()->GetViews().at(mine()).get())) << "the new card";
            table.Frames(30);
            table.Screenshot("online-created");
            // The lobby's way back to the main menu, then out of the program.
            ASSERT_TRUE(table.Click(lobby->GetCloseButton())) << table.Describe();
            ASSERT_TRUE(Steps::MainMenuShown(table));
            Steps::ExitProgram(table);
        },
        Steps::kStartFrames * 2);
    EXPECT_TRUE(ran);
}

TEST(OnlineTable, InGermanTheLobbyAndTheFriendsPanelReadGerman) {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    ASSERT_TRUE(server.ok) << server.error;
    const std::string login = TestServerClient::UniqueUser("tisch");
    ASSERT_GT(TestServerClient::ControlTree("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) +
                                            ",\"password\":\"secret\"}")
                  ->GetValueAsInt("userid", 0),
              0);

    TableDriver table("online-lobby-de");
    table.beforeStart = [] {
        Steps::SeatProfile();
        Brask::Options options("ram://options");
        ASSERT_TRUE(options.SetLanguage("DE", true));
    };
    table.programOptions = {"--NET:AccountServer=" + server.baseUrl + "/vazoriviz.eva",
                            "--NET:TrustedCAFile=" + server.caPath};
    const bool ran = table.Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(table));
            ASSERT_TRUE(Steps::SignInFromTheOnlineButton(table, login, "secret", "online-login-de"));
            auto* lobby = dynamic_cast<VURN::MultiplayerLobbyV2*>(Steps::LobbyWithLists(table));
            ASSERT_TRUE(lobby);
            table.Frames(60);
            table.Screenshot("online-lobby-de");
            QOR::UITextArea* running = lobby->GetRunningSessionsCounter();
            ASSERT_TRUE(running);
            EXPECT_EQ(0u, std::string(running->GetText().c_str()).rfind("Laufende Partien", 0));
            EXPECT_LE(running->GetX() + running->GetWidth(), lobby->GetCloseButton()->GetLeft());

            QOR::FriendScene* corner = table.Game().GetFriendScene();
            ASSERT_TRUE(corner);
            ASSERT_TRUE(table.Click(corner->GetOpenButton())) << table.Describe();
            ASSERT_TRUE(table.WaitFor([&] { return corner->IsShown(); }, Steps::kScreenFrames));
            table.Frames(90); // the panel slides in
            table.Screenshot("online-friends-de");
            QOR::FriendList* panel = table.Game().GetFriendList();
            ASSERT_TRUE(panel);
            EXPECT_EQ("Hinzufügen", std::string(panel->GetAddFriendButton()->GetText().c_str()));
            EXPECT_EQ("Turniere", std::string(panel->GetTournamentsButton()->GetText().c_str()));
            // The back key closes the panel; the lobby's way back to the
            // main menu, then out of the program.
            table.Key(SDL_SCANCODE_ESCAPE);
            ASSERT_TRUE(table.WaitFor([&] { return !corner->IsShown(); }, Steps::kScreenFrames)) << table.Describe();
            table.Frames(60);
            ASSERT_TRUE(table.Click(lobby->GetCloseButton())) << table.Describe();
            ASSERT_TRUE(Steps::MainMenuShown(table));
            Steps::ExitProgram(table);
        },
        Steps::kStartFrames * 2);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace TableTest
