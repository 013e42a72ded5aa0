// The game's lobby driven as a player drives it: its counters, the running
// list's height and what the chat takes of it, the chat's tabs and frame at
// both interface scales, the spectate and close buttons, and the lines of a
// session's chat.
#include "GameLobbyWorld.h"

#include "BraskOptions.h"
#include "BraskResourceManager.h"
#include "QORLobbyComponents.h"
#include "QORLobbyMessages.h"
#include "QORSessionDetail.h"
#include "QORUIScrollList.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNChatAdapter.h"
#include "VURNChatHolder.h"
#include "VURNChatWidget.h"
#include "VURNRunningVURNSessionArea.h"

#include <gtest/gtest.h>

namespace GameLobbyTest {

namespace {

class GameLobby : public World {};

// Whether the area's picture is the named one.
bool Shows(QOR::Area* area, const char* picture) {
    Brask::Texture* texture = Brask::ResourceManager::GetInstance()->GetTexture(picture, true);
    return area && texture && area->GetTexture() == texture;
}

std::string TextOf(QOR::UITextArea* area) { return area ? area->GetText().c_str() : "(none)"; }

VURN::VURNChatHolder* ChatOf(VURN::MultiplayerLobbyV2& lobby) {
    return dynamic_cast<VURN::VURNChatHolder*>(lobby.GetChatHolder());
}

VURN::VURNChatWidget* TabOf(VURN::MultiplayerLobbyV2& lobby, int type) {
    VURN::VURNChatHolder* chat = ChatOf(lobby);
    return chat ? dynamic_cast<VURN::VURNChatWidget*>(chat->GetView(type)) : nullptr;
}

} // namespace

TEST_F(GameLobby, TheCountersShowNoughtUntilTheServersNumbersCome) {
    VURN::MultiplayerLobbyV2& scene = Open();
    EXPECT_EQ(TextOf(scene.GetOnlineUsersCounter()), "Players online: 0");
    EXPECT_EQ(TextOf(scene.GetRunningSessionsCounter()), "Games running: 0");
    Receive(QOR::LobbyNumbersUpdate::CLASS_NAME, "{users_online: 37, running_sessions: 5}");
    EXPECT_EQ(TextOf(scene.GetOnlineUsersCounter()), "Players online: 37");
    EXPECT_EQ(TextOf(scene.GetRunningSessionsCounter()), "Games running: 5");
    // Both sit on the corner plate, the second under the first.
    ASSERT_EQ(scene.GetOnlineUsersCounter()->GetParent(), scene.GetCornerPlate());
    EXPECT_FLOAT_EQ(scene.GetRunningSessionsCounter()->GetY(), scene.GetOnlineUsersCounter()->GetBottom());
    EXPECT_TRUE(Tagged("LO")) << "entering the lobby is tagged";
}

// The counters end short of the close button, so that a longer text (the
// German one) shrinks into its box instead of running under the button.
TEST_F(GameLobby, TheCountersStopShortOfTheCloseButtonInEnglishAndGerman) {
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        game->ChangeLanguage(language); // as the settings do: the tables go first
        game->GetOptions()->SetLanguage(language, false);
        VURN::MultiplayerLobbyV2& scene = Open();
        QOR::UITextButton* close = scene.GetCloseButton();
        ASSERT_EQ(close->GetParent(), scene.GetCornerPlate());
        for (QOR::UITextArea* counter : {scene.GetOnlineUsersCounter(), scene.GetRunningSessionsCounter()}) {
            EXPECT_FALSE(TextOf(counter).empty());
            EXPECT_LE(counter->GetX() + counter->GetWidth(), close->GetLeft()) << TextOf(counter);
        }
    }
    EXPECT_EQ("Laufende Partien: 0", TextOf(lobby->GetRunningSessionsCounter()));
    game->SetOptions(nullptr);
}

// The spectate eye stands in its own column: the first letters of the chat
// lines lie right of it.
TEST_F(GameLobby, TheSpectateEyeLeavesTheChatLinesFree) {
    VURN::MultiplayerLobbyV2& scene = Open();
    Frames(5);
    QOR::UITextButton* eye = scene.GetSpectateButton();
    VURN::VURNChatWidget* chat = TabOf(scene, QOR::ChatHolder::LOBBY_CHAT);
    ASSERT_TRUE(eye && chat && chat->GetList());
    const CIwFVec2 eyeCorner = eye->GetWorldPos2(CIwFVec2(eye->GetWidth(), eye->GetHeight()));
    const CIwFVec2 listCorner = chat->GetList()->GetWorldPos2(CIwFVec2(0, 0));
    EXPECT_LT(eyeCorner.x, listCorner.x) << "the eye's right edge before the lines' left edge";
}

// A game that starts under the lobby comes into the running list with its
// whole row in sight.
TEST_F(GameLobby, AStartedGamesRowShowsWholeInTheRunningList) {
    const std::string mine = "{sessionID: 81, sessionName: 'Mine', ownerID: 1001, maxPlayers: 2, state: 0,"
                             " users: [{userID: 1001, login: me}, {userID: 77, login: bob}],"
                             " slots: [{id: 0, name: a, user_id: 1001}, {id: 1, name: b, user_id: 77}]}";
    ReceiveLists(mine, "");
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists(mine, "");
    Frames(5);
    QOR::UIScrollList* running = scene.GetRunningList();
    ASSERT_TRUE(running);
    Receive(QOR::LobbyStatusUpdate::CLASS_NAME, "{sessionID: 81, status: 1}");
    Frames(30);
    ASSERT_GT(running->GetContentSize(), 0) << "the game is a running one now";
    EXPECT_GE(running->GetHeight(), running->GetContentSize()) << "its row is not cut";
}

// Signing in asks for the lists, and the server's numbers come with them,
// before the person opens the lobby.
TEST_F(GameLobby, TheCountersShowTheNumbersThatCameBeforeTheLobbyOpened) {
    Receive(QOR::LobbyNumbersUpdate::CLASS_NAME, "{users_online: 12, running_sessions: 3}");
    VURN::MultiplayerLobbyV2& scene = Open();
    EXPECT_EQ(TextOf(scene.GetOnlineUsersCounter()), "Players online: 12");
    EXPECT_EQ(TextOf(scene.GetRunningSessionsCounter()), "Games running: 3");
}

TEST_F(GameLobby, TheRunningListTakesItsRowsUpToItsCapAndTheChatTheRest) {
    struct Row {
        const char* name;
        int width, height; // the window
        int sessions;
        float capped;      // the list's height when its rows are taller; 0: rows + 20
    };
    const Row rows[] = {
        {"wide window, many games", 1280, 720, 12, 250},
        {"narrow window, many games", 1024, 1000, 12, 450},
        {"wide window, one game", 1280, 720, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseSurface(row.width, row.height);
        ReceiveLists("", MyRunning(row.sessions));
        VURN::MultiplayerLobbyV2& scene = Open();
        ReceiveLists("", MyRunning(row.sessions));
        Frames(5);
        QOR::UIScrollList* list = scene.GetRunningList();
        const float content = list->GetContentSize();
        ASSERT_GT(content, 0) << "the rows are built";
        const float expected = row.capped > 0 ? row.capped : content + 20;
        if (row.capped > 0) {
            EXPECT_GT(content + 20, row.capped);
        }
        EXPECT_FLOAT_EQ(list->GetHeight(), expected);
        QOR::ChatHolder* chat = scene.GetChatHolder();
        EXPECT_FLOAT_EQ(chat->GetY(), expected);
        EXPECT_FLOAT_EQ(chat->GetHeight(), scene.GetAreaHeight() - expected);
        EXPECT_FLOAT_EQ(scene.GetDetailHolder()->GetY(), expected) << "the detail follows the list down";
        TearDown();
        SetUp();
    }
}

TEST_F(GameLobby, TheLobbyTabTakesHalfThePanelAndASessionChatTheOtherHalf) {
    ReceiveLists(Record(11, "Open A", 2001), "");
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists(Record(11, "Open A", 2001), "");
    Frames(5);
    VURN::VURNChatWidget* lobbyTab = TabOf(scene, QOR::ChatHolder::LOBBY_CHAT);
    VURN::VURNChatWidget* sessionTab = TabOf(scene, QOR::ChatHolder::SESSION_CHAT);
    ASSERT_TRUE(lobbyTab && sessionTab);
    const float w = lobbyTab->GetWidth();
    EXPECT_FLOAT_EQ(lobbyTab->GetTitle()->GetX(), 0);
    EXPECT_FLOAT_EQ(lobbyTab->GetTitle()->GetWidth(), w / 2) << "the lobby tab alone";
    EXPECT_FLOAT_EQ(lobbyTab->GetRightOverlay()->GetX(), w / 2 - 13);
    EXPECT_FLOAT_EQ(lobbyTab->GetRightOverlay()->GetRight(), w);
    EXPECT_TRUE(Shows(ChatOf(scene)->GetFrame(), "lobby/basic_frame_topless_without.png"));

    // Opening a session puts its chat beside the lobby's.
    QOR::Component* row = Row(scene.GetOpenList(), 0);
    ASSERT_NE(nullptr, row);
    TapOn(row);
    ASSERT_TRUE(sessionTab->IsVisible()) << "the session chat is shown";
    EXPECT_TRUE(Tagged("LOO")) << "selecting an open session is tagged";
    EXPECT_FLOAT_EQ(lobbyTab->GetTitle()->GetWidth(), w / 2);
    EXPECT_FLOAT_EQ(sessionTab->GetTitle()->GetX(), w / 2) << "the session tab starts at the middle";
    EXPECT_FLOAT_EQ(sessionTab->GetTitle()->GetWidth(), w / 2);
    EXPECT_FLOAT_EQ(sessionTab->GetLeftOverlay()->GetWidth(), w / 2 + 13);
    EXPECT_FALSE(sessionTab->GetRightOverlay()->IsVisible());
    EXPECT_FLOAT_EQ(sessionTab->GetTabFrame()->GetX(), w / 2);
    // The session tab is the current one; the lobby tab stands behind it.
    EXPECT_TRUE(sessionTab->GetList()->IsVisible());
    EXPECT_FALSE(lobbyTab->GetList()->IsVisible());
    EXPECT_FALSE(lobbyTab->GetLeftOverlay()->IsVisible());
    EXPECT_TRUE(Shows(lobbyTab->GetTabFrame(), "lobby/basic_frame_dark_bottomless.png"));
    EXPECT_TRUE(Shows(ChatOf(scene)->GetFrame(), "lobby/basic_frame_topless_without_left.png"));
}

TEST_F(GameLobby, ThePanelFrameFollowsTheInterfaceScale) {
    struct Row {
        const char* name;
        int width, height; // a window wider than 2000 pixels scales the interface to 0.7
        float top, less;   // the frame's y and how much lower than the panel it is
    };
    const Row rows[] = {{"scale 1", 1280, 720, 131.8f, 201.8f}, {"scale 0.7", 2560, 1440, 95.2f, 165.2f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseSurface(row.width, row.height);
        VURN::MultiplayerLobbyV2& scene = Open();
        VURN::VURNChatHolder* chat = ChatOf(scene);
        ASSERT_NE(nullptr, chat);
        EXPECT_NEAR(chat->GetFrame()->GetY(), row.top, 0.01f);
        EXPECT_NEAR(chat->GetFrame()->GetHeight(), chat->GetHeight() - row.less, 0.01f);
        TearDown();
        SetUp();
    }
}

TEST_F(GameLobby, TheSpectateButtonOpensTheCodeWindowAndCloseReturnsToAFreshMenu) {
    VURN::MultiplayerLobbyV2& scene = Open();
    TapOn(scene.GetSpectateButton());
    QOR::Component* window = scene.GetRootArea()->GetChildrenByName("spectateInput").get();
    ASSERT_NE(nullptr, window) << "the spectate window is open over the lobby";
    EXPECT_EQ(CurrentSceneName(), "MultiplayerLobbyV2");
    window->RemoveFromParent();
    Frames(5);

    TapOn(scene.GetCloseButton());
    EXPECT_TRUE(Tagged("LOXC")) << "leaving the lobby is tagged";
    Brask::BaseScene* next = Game().NextScene();
    ASSERT_NE(nullptr, next);
    EXPECT_STREQ(next->GetQORClassName(), "MenuScene1");
}

// The session chat's lines: the sender's name always escaped, the text
// escaped unless it is one of the game's own messages.
TEST_F(GameLobby, SessionChatLinesLetOnlyTheGamesOwnTextsCarryMarkup) {
    Brask::Ptr<Brask::Config> record = Brask::Config::LoadFromYamlString(Brask::String("{userID: 3003, login: 'b<i>ll'}"));
    ASSERT_TRUE(users->GetOnlineUser(&record->AsMapping()));
    struct Row {
        const char* name;
        int author;
        const char* login; // carried in the message
        const char* text;
        bool customData;
        const char* line;
    };
    const Row rows[] = {
        {"plain text", 2002, "ann", "hi <b>", false, "<div color='8d4330'>ann</div>: hi &lt;b&gt;"},
        {"custom data does not make it safe", 2002, "ann", "<img>", true,
         "<div color='8d4330'>ann</div>: &lt;img&gt;"},
        {"the login of a cached user", 3003, "old", "yo", false, "<div color='8d4330'>b&lt;i&gt;ll</div>: yo"},
        {"a login with markup", 2002, "<b>x", "yo", false, "<div color='8d4330'>&lt;b&gt;x</div>: yo"},
    };
    VURN::VURNChatAdapter adapter(QOR::ChatHolder::SESSION_CHAT);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QOR::NetChatMessage message;
        message.authorId = row.author;
        message.login = row.login;
        message.text = row.text;
        if (row.customData)
            message.customData = Brask::Config::LoadFromYamlString(Brask::String("{kind: 1}"));
        EXPECT_EQ(std::string(adapter.CreateMsgText(message).c_str()), row.line);
    }
    // A key of the game's table is shown as its text, unescaped.
    Brask::Ptr<QOR::StringManager> common = game->GetCommonTexts();
    ASSERT_TRUE(common && common->HasText("online_game"));
    QOR::NetChatMessage own;
    own.authorId = 2002;
    own.login = "ann";
    own.text = "online_game";
    EXPECT_EQ(std::string(adapter.CreateMsgText(own).c_str()),
              std::string("<div color='8d4330'>ann</div>: ") + common->GetText("online_game").c_str());
    // The lobby chat's lines come built by the game object and stay as they are.
    VURN::VURNChatAdapter lobbyLines(QOR::ChatHolder::LOBBY_CHAT);
    EXPECT_EQ(std::string(lobbyLines.CreateMsgText(own).c_str()), "online_game");
}

TEST_F(GameLobby, TypingAndSendingInTheChatSendsTheLineWithAClick) {
    VURN::MultiplayerLobbyV2& scene = Open();
    VURN::VURNChatHolder* chat = ChatOf(scene);
    ASSERT_NE(nullptr, chat);
    chat->GetInputBox()->SetTextInternal("hello", 5, 5, -1, -1, false, false, false);
    Game().sent.clear();
    TapOn(chat->GetSendButton());
    EXPECT_EQ(Game().sent, std::vector<std::string>{"lobby chat hello"});
    EXPECT_TRUE(chat->GetInputBox()->GetText().isEmpty());
}

// A tap on a seated player's icon is a tap on the running game's row: it
// selects the game and opens its detail, not the player's profile.
TEST_F(GameLobby, TappingASeatOfARunningGameSelectsTheGame) {
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists("", "{sessionID: 100, sessionName: Run, ownerID: 1001, maxPlayers: 4, state: 0, "
                     "users: [{userID: 1001, login: me}, {userID: 2002, login: bob}]}");
    Frames(60); // the rows turn in as they come; a tap lands once they lie still
    auto* card = dynamic_cast<VURN::RunningVURNSessionArea*>(Row(scene.GetRunningList(), 0));
    ASSERT_NE(nullptr, card);
    ASSERT_GE(card->icons.size(), 2u);
    TapOn(card->icons[1].get());
    Frames(3);
    EXPECT_TRUE(Tagged("LOR")) << "the session was selected";
    ASSERT_NE(nullptr, scene.GetSessionDetail());
    EXPECT_EQ(100, scene.GetSessionDetailID().id) << "its detail opened";
    EXPECT_FALSE(Tagged("PI")) << "no profile window";
}

} // namespace GameLobbyTest
