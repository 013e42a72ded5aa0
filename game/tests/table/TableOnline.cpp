// A person signs in at vurn-testserver from the main menu and goes online:
// the online button asks for the account first, the profile screen's login
// takes the login and password typed on the keyboard, and the lobby opens
// with the server's lists and numbers; in German the lobby's counters and
// the friends panel read German, drawn for a person to look at.
#include "TableDriver.h"
#include "TableSteps.h"

#include "BraskNetClient.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORUITextButton.h"
#include "QORChatCommunicationData.h"
#include "QORCreateSessionDialog.h"
#include "QORLobbyComponents.h"
#include "QORSessionDetail.h"
#include "QORUIInputBox.h"
#include "VURNSessionDetail.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "VURNGame.h"
#include "VURNMultiplayerLobbyV2.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace TableTest {
namespace {

// A new user of the server with the password "secret", and the table's
// program pointed at the server with Ann's profile; the user's id, 0 when
// the server refused it.
int UserAtTable(TableDriver& table, const TestServerClient::Endpoint& server, const std::string& login) {
    table.beforeStart = Steps::SeatProfile;
    table.programOptions = {"--NET:AccountServer=" + server.baseUrl + "/vazoriviz.eva",
                            "--NET:TrustedCAFile=" + server.caPath};
    return TestServerClient::ControlTree("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) +
                                         ",\"password\":\"secret\"}")
        ->GetValueAsInt("userid", 0);
}

// A click on "New Game" until the dialog's create button shows; the dialog,
// null when it never did.
QOR::CreateSessionDialog* OpenCreateDialog(TableDriver& table, QOR::MultiplayerLobbyV2& lobby) {
    if (!table.Click(lobby.GetNewGameButton()))
        return nullptr;
    QOR::CreateSessionDialog* dialog = nullptr;
    const bool shown = table.WaitFor(
        [&] {
            dialog = lobby.GetCreateDialog();
            return dialog && TableDriver::Shown(dialog->GetSubmitButton());
        },
        Steps::kScreenFrames);
    return shown ? dialog : nullptr;
}

TEST(OnlineTable, SignInFromTheOnlineButtonOpensTheLobbyWithItsLists) {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    ASSERT_TRUE(server.ok) << server.error;
    const std::string login = TestServerClient::UniqueUser("table");
    TableDriver table("online-lobby");
    const int userId = UserAtTable(table, server, login);
    ASSERT_GT(userId, 0);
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
            QOR::CreateSessionDialog* dialog = OpenCreateDialog(table, *lobby);
            ASSERT_TRUE(dialog) << table.Describe();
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
    table.beforeStart = [] { Steps::SeatProfileIn("DE"); };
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

// The list takes a tap on its chosen card more than a second (of the real
// clock) after the choice as choosing it again, which closes its detail; a
// sooner one confirms the choice.
void PauseBeforeSecondTap() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }

// The lobby opened in a 10:7 window, the window then sized to each shape in
// turn: the lobby is laid out for each, its landscape covers the window,
// and its controls lie in the window and act on a tap: the chat's input
// takes the typed line and Send sends it, the own game's card opens the
// session detail, laid out for the shape with its buttons in the window,
// and a second tap on the card closes it.
TEST(OnlineTable, LobbyAndSessionDetailLayThemselvesOutForEachWindowShape) {
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    ASSERT_TRUE(server.ok) << server.error;
    const std::string login = TestServerClient::UniqueUser("resize");
    const std::vector<Steps::WindowShape>& shapes = Steps::ResizedShapes();
    TableDriver table("lobby-resized", shapes[0].width, shapes[0].height);
    const int userId = UserAtTable(table, server, login);
    ASSERT_GT(userId, 0);
    const bool ran = table.Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(table));
            ASSERT_TRUE(table.ResizeWindow(shapes[0].width, shapes[0].height));
            ASSERT_TRUE(Steps::SignInFromTheOnlineButton(table, login, "secret", "resize-login"));
            QOR::MultiplayerLobbyV2* lobby = Steps::LobbyWithLists(table);
            ASSERT_TRUE(lobby);
            // The player's own open game, to open its detail.
            QOR::CreateSessionDialog* dialog = OpenCreateDialog(table, *lobby);
            ASSERT_TRUE(dialog) << table.Describe();
            table.Frames(30);
            ASSERT_TRUE(table.Click(dialog->GetSubmitButton())) << table.Describe();
            auto myCard = [&]() -> QOR::Component* {
                const QOR::LobbyData::SessionList& open = lobby->GetLobbyData()->GetOpenSessionsOrdered();
                for (size_t i = 0; i < open.size(); ++i)
                    if (open[i]->GetOwnerId() == userId) {
                        auto view = lobby->GetOpenList()->GetViews().find(int(i));
                        return view == lobby->GetOpenList()->GetViews().end() ? nullptr : view->second.get();
                    }
                return nullptr;
            };
            ASSERT_TRUE(table.WaitFor([&] { return myCard() && !TableDriver::Shown(dialog); },
                                      Steps::kScreenFrames * 4, Steps::kServerSeconds))
                << table.Describe();
            auto detailShown = [&] {
                QOR::SessionDetail* detail = lobby->GetSessionDetail();
                return detail && detail->GetParent() && TableDriver::Shown(detail);
            };
            // A new game may open its detail by itself: the test starts without one.
            if (detailShown()) {
                PauseBeforeSecondTap();
                ASSERT_TRUE(table.Click(myCard()));
                ASSERT_TRUE(table.WaitFor([&] { return !detailShown(); }, Steps::kScreenFrames));
            }

            for (size_t i = 1; i < shapes.size() && !HasFatalFailure(); ++i) {
                const std::string shape = Steps::ShapeName(shapes[i]);
                SCOPED_TRACE("window " + shape);
                ASSERT_TRUE(table.ResizeWindow(shapes[i].width, shapes[i].height));
                table.Frames(30);
                table.Screenshot("lobby-" + shape);
                QOR::Area* root = lobby->GetRootArea();
                EXPECT_EQ(int(table.Game().GetVirtualScreen()->canvasHeight), int(root->GetHeight()));
                EXPECT_EQ(root->GetHeight(), lobby->GetMainArea()->GetHeight());
                QOR::ChatHolder* chat = lobby->GetChatHolder();
                ASSERT_NE(nullptr, chat);
                for (auto [part, what] :
                     Steps::NamedParts{{lobby->GetCloseButton(), "the close button"},
                      {lobby->GetNewGameButton(), "New Game"},
                      {chat->GetInputBox(), "the chat's input"},
                      {chat->GetSendButton(), "Send"},
                      {table.Named("spectate"), "the spectate button"},
                      {table.Named("onlineUsers"), "the count of players online"}})
                    Steps::ExpectInsideWindow(table, part, what);
                // The lists reach down to the window's bottom edge and no further.
                for (QOR::Component* list : {(QOR::Component*)lobby->GetOpenList(), (QOR::Component*)chat}) {
                    const SDL_Rect at = Steps::OnWindow(table, *list);
                    EXPECT_NEAR(table.Height(), at.y + at.h, 2) << "a list ends at " << Steps::Text(at);
                }

                ASSERT_TRUE(table.Click(chat->GetInputBox())) << table.Describe();
                EXPECT_TRUE(chat->GetInputBox()->IsFocused()) << "a tap on the chat's input gives it the keyboard";
                const std::string line = "hello at " + shape;
                table.Type(line);
                EXPECT_EQ(line, std::string(chat->GetInputBox()->GetText().c_str()));
                ASSERT_TRUE(table.Click(chat->GetSendButton()));
                EXPECT_TRUE(table.WaitFor([&] { return chat->GetInputBox()->GetText().isEmpty(); }, 60))
                    << "Send sends the typed line";

                QOR::Component* card = myCard();
                ASSERT_TRUE(Steps::ExpectInsideWindow(table, card, "the own game's card"));
                ASSERT_TRUE(table.Click(card));
                ASSERT_TRUE(table.WaitFor(detailShown, Steps::kScreenFrames)) << "the card opens the session detail";
                table.Frames(30);
                table.Screenshot("lobby-detail-" + shape);
                QOR::SessionDetail* detail = lobby->GetSessionDetail();
                EXPECT_EQ(lobby->GetDetailHolder()->GetHeight() - 140, detail->GetHeight())
                    << "the detail fills its holder";
                for (auto [part, what] :
                     Steps::NamedParts{{detail->GetTitleButton(), "the detail's title"},
                      {detail, "the session detail"}})
                    Steps::ExpectInsideWindow(table, part, what);
                for (QOR::Component* button : {(QOR::Component*)detail->GetStartButton(),
                                               (QOR::Component*)detail->GetDeleteButton(),
                                               (QOR::Component*)detail->GetLeaveButton()})
                    if (TableDriver::Shown(button))
                        Steps::ExpectInsideWindow(table, button, "a button of the detail");
                // The settings' buttons stand clear of the seats' strip under them.
                auto* gameDetail = dynamic_cast<VURN::VURNSessionDetail*>(detail);
                ASSERT_NE(nullptr, gameDetail);
                QOR::Area& strip = *gameDetail->GetSlotsBackground();
                const SDL_Rect seats = Steps::OnWindow(table, strip);
                for (const auto& setting : gameDetail->GetSettingsBox()->GetChildren()) {
                    Steps::ExpectInsideWindow(table, setting.get(), "a setting of the detail");
                    const SDL_Rect at = Steps::OnWindow(table, *setting);
                    EXPECT_LE(at.y + at.h, seats.y + 1) << "a setting at " << Steps::Text(at)
                                                        << " lies under the seats' strip at " << Steps::Text(seats);
                }
                // A second tap within a second would confirm the choice.
                PauseBeforeSecondTap();
                ASSERT_TRUE(table.Click(myCard()));
                ASSERT_TRUE(table.WaitFor([&] { return !detailShown(); }, Steps::kScreenFrames))
                    << "a second tap on the card closes the detail";
            }
            ASSERT_TRUE(table.Click(lobby->GetCloseButton())) << table.Describe();
            ASSERT_TRUE(Steps::MainMenuShown(table));
            Steps::ExitProgram(table);
        },
        Steps::kStartFrames * 2);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace TableTest
