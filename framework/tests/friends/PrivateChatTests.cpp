// A friend's private chat in the panel's chat window, fed by the chat data
// provider with the server's answers: a row's tap asks for the lines or
// shows them, downloaded lines reach the friend whose row is selected, and
// a new line is seen in the open chat or counts on its row.
#include "FriendPanelFixture.h"

#include "QORChatMessages.h"
#include "QORChatWindow.h"
#include "QORIngameChatLine.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace FriendPanelTest;

namespace {

namespace Online = Brask::BraskOnlineState;

const Person kBea{21, "Bea", Online::IN_LOBBY, 1, 0};
const Person kCid{22, "Cid", Online::IN_LOBBY, 1, 0};
constexpr int kBeaGroup = 5, kCidGroup = 6;

class PrivateChat : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        realChatWindow = true;
        Open();
        chat->RegisterMessages(registry);
        chat->ChangeOnlineAccount(store->GetActiveProfile()->onlineAccount);
        Relations({}, {kBea, kCid});
    }
    QOR::ChatWindow* Window() const { return dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow()); }
    // The server's list of chat groups: a private group with Bea, and one
    // with Cid unless he has none yet.
    void GroupsKnown(bool withCid = true) {
        auto group = [&](int id, int user, int unseen) {
            return "{groupID: " + std::to_string(id) + ", groupName: 'p" + std::to_string(id) +
                   "', sessionID: 0, unseenMsgsCnt: " + std::to_string(unseen) + ", privateUsersList: [" +
                   std::to_string(kMe) + ", " + std::to_string(user) + "], lastMsgID: 3}";
        };
        ServerSays(QOR::NewChatMessagesInfoResponse::CLASS_NAME,
                   "{_groups: [" + group(kBeaGroup, kBea.userId, 0) +
                       (withCid ? ", " + group(kCidGroup, kCid.userId, 0) : std::string()) + "]}");
        Update(16);
    }
    // A page of a private group's lines, the last `unseen` not yet seen, a
    // second apart (the chat orders its lines by the second).
    void LinesArrive(int groupId, int friendId, const std::vector<std::string>& texts, int unseen = 0) {
        std::string lines;
        const int total = int(texts.size());
        for (int i = 0; i < total; ++i)
            lines += (i ? ", " : "") + std::string("{messageID: ") + std::to_string(i + 1) + ", authorID: " +
                     std::to_string(friendId) + ", text: '" + texts[size_t(i)] + "', timestamp: " +
                     std::to_string(1760000000000LL + 1000LL * i) + "}";
        ServerSays(QOR::ChatMessagesResponse::CLASS_NAME,
                   "{_groupID: " + std::to_string(groupId) + ", _groupName: 'p" + std::to_string(groupId) +
                       "', _privateUsersList: [" + std::to_string(kMe) + ", " + std::to_string(friendId) +
                       "], _sessionID: 0, _totalMessagesCount: " + std::to_string(total) +
                       ", _lastSeenMsgId: " + std::to_string(total - unseen) + ", _messages: [" + lines + "]}");
        Update(16);
    }
    void LineArrives(int groupId, int friendId, int messageId, const char* text) {
        ServerSays(QOR::ChatMessageReceiveMsg::CLASS_NAME,
                   "{_groupID: " + std::to_string(groupId) + ", _chatMessage: {messageID: " +
                       std::to_string(messageId) + ", authorID: " + std::to_string(friendId) + ", text: '" + text +
                       "', timestamp: 1760000009000}}");
        Update(16);
    }
    QOR::FriendItemUI* RowOf(int userId) { return Row(panel->GetFriendsAdapter()->GetUserPosition(userId)); }
    std::vector<std::string> ShownLines() const {
        std::vector<std::string> texts;
        for (const auto& [index, view] : Window()->GetMessageList()->GetViews())
            if (auto* line = dynamic_cast<QOR::IngameChatLine*>(view.get()))
                texts.push_back(line->GetText()->GetText().c_str());
        return texts;
    }
    size_t Sent(const char* type) {
        return size_t(std::count(Game().sent.begin(), Game().sent.end(), std::string(type)));
    }
    bool Downloading() const {
        QOR::UITextArea* notice = Window()->GetDownloadNotice();
        return notice && notice->IsVisible();
    }
};

} // namespace

// Before its lines came, a friend's chat asks for them and shows the
// window waiting; it is bound to that friend's group as far as it is known,
// so that nothing typed meanwhile goes to the friend shown before.
TEST_F(PrivateChat, AChatWithoutLinesAsksForThemAndIsBoundToItsFriend) {
    GroupsKnown(false);
    Game().sent.clear();
    ASSERT_TRUE(Tap(RowOf(kBea.userId)->GetNameText()));
    EXPECT_TRUE(panel->IsChatWindowOpen());
    EXPECT_EQ(Sent(QOR::AskChatMessagesMsg::CLASS_NAME), 1u) << "Bea's lines asked for";
    EXPECT_EQ(Window()->GetMessageList()->GetAdapter(), nullptr);
    EXPECT_TRUE(Downloading());
    EXPECT_EQ(Window()->GetChatGroupID(), kBeaGroup);

    LinesArrive(kBeaGroup, kBea.userId, {"hello", "are you there"}, 1);
    QOR::FriendItemData* bea = panel->GetFriendItemData(kBea.userId);
    ASSERT_TRUE(bea && bea->chatAdapter);
    EXPECT_EQ(Window()->GetMessageList()->GetAdapter(), bea->chatAdapter.get()) << "the selected friend's lines";
    EXPECT_FALSE(Downloading());
    Update(16);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"hello", "are you there"}));
    EXPECT_GE(Sent(QOR::SetChatGroupSeenMsg::CLASS_NAME), 1u) << "the shown lines are seen";

    // Cid has no group yet: the window is bound to none.
    ASSERT_TRUE(Tap(RowOf(kCid.userId)->GetNameText()));
    EXPECT_EQ(Window()->GetChatGroupID(), -1) << "no longer Bea's group";
    EXPECT_EQ(Window()->GetMessageList()->GetAdapter(), nullptr);
}

TEST_F(PrivateChat, LinesOfAFriendWhoseRowIsNotSelectedOnlyFillThatRow) {
    GroupsKnown();
    ASSERT_TRUE(Tap(RowOf(kBea.userId)->GetNameText()));
    LinesArrive(kBeaGroup, kBea.userId, {"hi"});
    QOR::UIListAdapter* beaLines = Window()->GetMessageList()->GetAdapter();
    ASSERT_TRUE(beaLines);

    LinesArrive(kCidGroup, kCid.userId, {"psst", "over here"}, 2);
    QOR::FriendItemData* cid = panel->GetFriendItemData(kCid.userId);
    ASSERT_TRUE(cid && cid->chatAdapter);
    EXPECT_EQ(cid->chatAdapter->GetCount(), 2);
    EXPECT_EQ(cid->unreadCount, 2);
    EXPECT_EQ(Window()->GetMessageList()->GetAdapter(), beaLines) << "Bea's chat stays";
    EXPECT_EQ(Window()->GetChatGroupID(), kBeaGroup);
    EXPECT_EQ(counts->totals.back(), 2);
}

TEST_F(PrivateChat, ANewLineIsSeenInTheOpenChatAndCountsOnAnotherRow) {
    GroupsKnown();
    LinesArrive(kCidGroup, kCid.userId, {"first"});
    ASSERT_TRUE(Tap(RowOf(kBea.userId)->GetNameText()));
    LinesArrive(kBeaGroup, kBea.userId, {"hi"});
    Game().sent.clear();

    LineArrives(kBeaGroup, kBea.userId, 2, "still here");
    EXPECT_EQ(panel->GetFriendItemData(kBea.userId)->unreadCount, 0);
    EXPECT_EQ(Sent(QOR::SetChatGroupSeenMsg::CLASS_NAME), 1u) << "seen at once";
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"hi", "still here"}));

    LineArrives(kCidGroup, kCid.userId, 2, "second");
    EXPECT_EQ(panel->GetFriendItemData(kCid.userId)->unreadCount, 1);
    EXPECT_EQ(panel->GetFriendItemData(kCid.userId)->chatAdapter->GetCount(), 2);
    EXPECT_EQ(Sent(QOR::SetChatGroupSeenMsg::CLASS_NAME), 1u) << "Cid's line not marked seen";
    EXPECT_EQ(counts->totals.back(), 1);
    EXPECT_EQ(Window()->GetChatGroupID(), kBeaGroup) << "the open chat undisturbed";

    // Opening Cid's chat sees its line and clears its count.
    ASSERT_TRUE(Tap(RowOf(kCid.userId)->GetNameText()));
    EXPECT_EQ(panel->GetFriendItemData(kCid.userId)->unreadCount, 0);
    EXPECT_EQ(counts->totals.back(), 0);
    EXPECT_EQ(Window()->GetChatGroupID(), kCidGroup);
}

// While the game chat is shown the list holds the game's members: lines of
// the friend whose chat was open before do not take the window from the
// game chat.
TEST_F(PrivateChat, LinesOfTheLastFriendLeaveTheGameChatShown) {
    GroupsKnown();
    ASSERT_TRUE(Tap(RowOf(kBea.userId)->GetNameText()));
    StartOnlineGame({{kMe, "Ada"}, {32, "Hal"}});
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    Update(16);
    ASSERT_TRUE(Tap(panel->GetGameChatTab()));
    ASSERT_TRUE(panel->IsShowingGameChat());
    const int hal = panel->GetMembersAdapter()->GetUserPosition(32);
    ASSERT_GE(hal, 0);
    Tap(Row(hal)->GetNameText()); // not a friend: his profile, the list stays
    ASSERT_TRUE(panel->IsShowingGameChat());

    LinesArrive(kBeaGroup, kBea.userId, {"hi"});
    EXPECT_EQ(Window()->GetMessageList()->GetAdapter(), panel->GetGameChatAdapter());
    EXPECT_TRUE(Window()->IsSessionMode());
    EXPECT_EQ(panel->GetFriendItemData(kBea.userId)->chatAdapter->GetCount(), 1) << "Bea's row has them";
}
