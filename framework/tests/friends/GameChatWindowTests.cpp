// The game chat of a running online game in the framework's chat window:
// the game-chat tab binds the window to the session and shows the session's
// lines with the author's name and in-game colour, the text kept as text.
#include "FriendPanelFixture.h"

#include "QORChatWindow.h"
#include "QORIngameChatLine.h"

#include <gtest/gtest.h>

using namespace FriendPanelTest;

namespace {

class GameChatWindow : public Fixture {
protected:
    QOR::ChatWindow* Window() const { return dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow()); }
    // The panel with its chat window, the chat data hearing the server,
    // and a game of Ada (this device) and Hel.
    void OpenGameWithChatData() {
        realChatWindow = true;
        Open();
        chat->RegisterMessages(registry);
        chat->ChangeOnlineAccount(store->GetActiveProfile()->onlineAccount);
        StartOnlineGame({{kMe, "Ada"}, {32, "Hel"}});
    }
    QOR::IngameChatLine* ShownLine(int index) const {
        const auto& views = Window()->GetMessageList()->GetViews();
        auto found = views.find(index);
        return found == views.end() ? nullptr : dynamic_cast<QOR::IngameChatLine*>(found->second.get());
    }
};

TEST_F(GameChatWindow, TheGameChatTabShowsTheSessionsLinesWithTheirAuthors) {
    realChatWindow = true;
    Open();
    StartOnlineGame({{kMe, "Ada"}, {32, "Hildegard"}});
    session->GetPlayer(1)->SetName("Hildegard"); // the seat's name in the game
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    ASSERT_TRUE(Window());
    Update(16);
    Tap(panel->GetGameChatTab());
    Update(1200);
    ASSERT_TRUE(panel->IsShowingGameChat());
    ASSERT_TRUE(panel->IsChatWindowOpen());
    EXPECT_TRUE(Window()->IsSessionMode());
    EXPECT_EQ(session.get(), Window()->GetSession());
    EXPECT_FALSE(Window()->GetProfileButton()->IsVisible());

    Brask::EventChatMessage line;
    line.senderUserID = 32;
    line.text = "<b>well played</b>";
    panel->ProcessChatMessage(&line);
    Update(16);
    QOR::IngameChatLine* shown = ShownLine(0);
    ASSERT_TRUE(shown);
    EXPECT_EQ("Hildega.:", std::string(shown->GetName()->GetText().c_str())) << "cut to 8 with \".\"";
    EXPECT_EQ("&lt;b&gt;well played&lt;/b&gt;", std::string(shown->GetText()->GetText().c_str()));
    const CIwColour expected = panel->GetIngameChatNameColor(32), colour = shown->GetName()->GetTextColor();
    EXPECT_EQ((std::vector<int>{expected.r, expected.g, expected.b}), (std::vector<int>{colour.r, colour.g, colour.b}));
}

TEST_F(GameChatWindow, ASessionLineCountsOnTheGameChatTabUntilTheTabIsShown) {
    OpenGameWithChatData();
    session->GetPlayer(1)->SetName("Hel");
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    const std::string group = QOR::AskChatMessagesMsg::GetSessionChatGroupName(session->GetSessionId()).c_str();
    ServerSays(QOR::ChatMessagesResponse::CLASS_NAME,
               "{_groupID: 44, _groupName: '" + group + "', _lastSeenMsgId: 0, _sessionID: 42, _messages: []}");
    ServerSays(QOR::ChatMessageReceiveMsg::CLASS_NAME,
               "{_groupID: 44, _chatMessage: {messageID: 1, authorID: 32, text: 'gg', timestamp: 1760000000000}}");
    Update(16);
    ASSERT_TRUE(panel->GetGameChatTabCircle());
    EXPECT_EQ(1, panel->GetGameChatTabCircle()->GetNumber()) << "one unseen line on the game-chat tab";

    Tap(panel->GetGameChatTab());
    Update(1200);
    QOR::IngameChatLine* shown = ShownLine(0);
    ASSERT_TRUE(shown);
    EXPECT_EQ("Hel:", std::string(shown->GetName()->GetText().c_str()));
    EXPECT_EQ("gg", std::string(shown->GetText()->GetText().c_str()));
    const CIwColour expected = panel->GetIngameChatNameColor(32), colour = shown->GetName()->GetTextColor();
    EXPECT_EQ((std::vector<int>{expected.r, expected.g, expected.b}), (std::vector<int>{colour.r, colour.g, colour.b}));
    EXPECT_EQ(0, panel->GetUnseenGameChatCount()) << "seen once shown";
}

// A line of the signed-in user without an id leaves the session's group,
// known from the group list but not downloaded, without a count (-1): the
// game chat counts nothing unseen, and the total is not lowered by it.
TEST_F(GameChatWindow, AGroupWithoutACountAddsNothingToTheTotal) {
    OpenGameWithChatData();
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    const std::string group = QOR::AskChatMessagesMsg::GetSessionChatGroupName(session->GetSessionId()).c_str();
    ServerSays(QOR::NewChatMessagesInfoResponse::CLASS_NAME,
               "{_groups: [{groupID: 44, groupName: '" + group +
                   "', sessionID: 42, unseenMsgsCnt: 0, privateUsersList: [], lastMsgID: 0}]}");
    ServerSays(QOR::ChatMessageReceiveMsg::CLASS_NAME, "{_groupID: 44, _chatMessage: {messageID: 0, authorID: " +
                                                           std::to_string(kMe) +
                                                           ", text: 'hi', timestamp: 1760000000000}}");
    Update(16);
    ASSERT_EQ(chat->GetChatGroup(44)->GetUnseenMsgsCnt(), -1) << "the group has no count";
    EXPECT_EQ(panel->GetUnseenGameChatCount(), 0);
    ASSERT_FALSE(counts->totals.empty());
    EXPECT_EQ(counts->totals.back(), 0);
}

// The game's own information lines ("the game has begun") are no messages
// of the session's chat group: the group downloaded again after a
// reconnection brings its messages back once and leaves those lines where
// they were.
TEST_F(GameChatWindow, AReconnectionKeepsTheGamesInformationLines) {
    OpenGameWithChatData();
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    const std::string group = QOR::AskChatMessagesMsg::GetSessionChatGroupName(session->GetSessionId()).c_str();
    const std::string download = "{_groupID: 44, _groupName: '" + group +
                                 "', _lastSeenMsgId: 0, _sessionID: 42, _messages: [{messageID: 1, authorID: 32,"
                                 " text: 'gg', timestamp: 1760000100000}]}";
    panel->AddGameChatInfoText("The game has begun.", 1760000000);
    ServerSays(QOR::ChatMessagesResponse::CLASS_NAME, download);
    Update(16);
    auto texts = [this] {
        std::vector<std::string> shown;
        auto* lines = dynamic_cast<QOR::FriendChatAdapter*>(panel->GetGameChatAdapter());
        for (int i = 0; lines && i < lines->GetCount(); ++i)
            shown.push_back(lines->GetItem(i)->text.c_str());
        return shown;
    };
    const std::vector<std::string> before = {"The game has begun.", "gg"};
    ASSERT_EQ(before, texts());

    panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionClosedEvent(nullptr)), nullptr);
    Update(16);
    panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)), nullptr);
    ServerSays(QOR::ChatMessagesResponse::CLASS_NAME, download);
    Update(16);
    EXPECT_EQ(before, texts()) << "the lines already shown stay, the messages once";
}

} // namespace
