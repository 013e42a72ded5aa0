// The chat window inside the friend list panel, typed into through the
// platform's text-input callbacks and pressed through the gesture engine:
// what "Send" sends in each mode, the header for each kind of relation,
// the download and offline notices, the close request.
#include "FriendPanelFixture.h"

#include "FriendChatListeners.h"
#include "KeyboardText.h"
#include "QORAvatar.h"

using Brask::Ptr;
using QOR::ChatWindow;

namespace {

// Puts the panel straight into the scene's root, without a friend scene, so its chat window is
// laid out and can be reached by taps. Text enters through the input box's callback and Send
// through the gesture engine; what goes out ends up in chatGame's sessionLines and groupLines,
// which the tests compare.
class ChatWindowTest : public FriendChatTest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        panel->InitComponents();
        Connect();
        scene->GetRootArea()->Add(Ptr<QOR::Component>(panel.get()));
        panel->SetSize(float(kScreenWidth), float(kScreenHeight) - 100);
        panel->SetWindowWidth(settings->listWidth + 40, settings->listMargin);
        // Window() is a dynamic_cast, so this fails both for a missing window and for one of
        // another class. A fatal failure in SetUp keeps the test body from running, so the tests
        // may use Window() unchecked.
        ASSERT_TRUE(Window());
        Window()->SetVisible(true);
        Window()->SetPosition(700, 0);
        Window()->SetSize(1200, 1400);
        // Taps aim at world positions, so the scene gets two updates with the new sizes before a
        // test starts.
        Ticks(2);
    }
    // As the platform's text input reports what was typed.
    void Type(const char* text) {
        // strlen counts bytes, which equals the number of characters only for plain ASCII, the
        // only kind of text typed here.
        const int length = int(strlen(text));
        Window()->GetInputBox()->onBufferChange(text, length, length, 0, 0);
    }
    // The assertion returns from this helper only; the calling test goes on after a failure. Tap
    // runs two frames after the press and two after the release, so callers can check the result
    // at once.
    void PressSend() {
        ASSERT_TRUE(Window()->GetSendButton());
        Tap(*Window()->GetSendButton());
    }
    std::string Typed() const { return Window()->GetInputBox()->GetText().c_str(); }
};

// A game's panel that gives the chat window a window of predefined messages.
class PredefinedPanel : public QOR::FriendList {
public:
    using FriendList::FriendList;
    // Counts its calls, so that a test can tell a window made once from one made for each set of
    // messages. The 400 by 300 size is what the expected position is worked out from.
    Ptr<QOR::PredefinedChatWindow> GeneratePredefinedChatWindow() override {
        ++asked;
        Ptr<QOR::PredefinedChatWindow> window(new QOR::PredefinedChatWindow(40, 40, 40, 255));
        window->SetSize(400, 300);
        return window;
    }
    int asked = 0;
};

TEST_F(ChatWindowTest, AFreshWindowSendsNothingAndClearsTheInput) {
    // Never added to the scene, so only its starting state is read. The typing below uses the
    // panel's own window, which a tap can reach.
    Ptr<ChatWindow> fresh(new ChatWindow(panel.get(), settings.get()));
    EXPECT_TRUE(fresh->IsSessionMode());
    EXPECT_EQ(-1, fresh->GetChatGroupID());
    EXPECT_FALSE(fresh->GetSession());
    EXPECT_EQ(std::string(ChatWindow::INPUT_ID), fresh->GetInputBox()->GetComponentId().c_str());
    EXPECT_EQ(200, fresh->GetInputBox()->GetMaxLength());

    // With no session and no group bound, Send has nowhere to deliver to, yet it still has to
    // empty the input.
    Window()->SetSession(nullptr);
    Type("hello");
    PressSend();
    EXPECT_TRUE(chatGame->sessionLines.empty());
    EXPECT_TRUE(chatGame->groupLines.empty());
    EXPECT_EQ("", Typed());
}

// Binds in both orders, group then session and session then group. Each binding must undo the
// other, or a line could go to the wrong chat.
TEST_F(ChatWindowTest, TheLastBindingDecidesWhereALineGoesAndNoLineIsAddedLocally) {
    Ptr<QOR::EventSession> session(new QORTest::CounterSession());
    session->SetSessionId(Brask::SessionId(4242));
    Ptr<QOR::FriendChatAdapter> lines(new QOR::FriendChatAdapter(panel.get()));
    Window()->SetAdapter(lines.get());

    Window()->SetChatGroupID(12);
    Window()->SetSession(session.get());
    // The session came last, so the group id 12 is back at -1, the value a fresh window has.
    EXPECT_EQ(-1, Window()->GetChatGroupID());
    Type("to the table");
    PressSend();
    // Fatal on purpose: the next lines index element 0, which is undefined on an empty vector.
    ASSERT_EQ(1u, chatGame->sessionLines.size());
    EXPECT_EQ(Brask::SessionId(4242), chatGame->sessionLines[0].session);
    EXPECT_EQ("to the table", chatGame->sessionLines[0].text);

    Window()->SetSession(session.get());
    Window()->SetChatGroupID(12);
    EXPECT_FALSE(Window()->GetSession());
    // The send before emptied the input, so this presses Send on no text while a friend's group is
    // bound.
    PressSend();
    EXPECT_TRUE(chatGame->groupLines.empty()) << "an empty line never goes to a friend";
    Type("to my friend");
    Window()->GetInputBox()->onShortcut(S3E_TEXTINPUT_SHORTCUT_SUBMIT);
    Ticks(2);
    // Comparing the whole list also proves that nothing else went out, not even an empty line. The
    // extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{12, "to my friend"}}), chatGame->groupLines)
        << "Enter submits as Send does";
    EXPECT_EQ("", Typed());
    EXPECT_EQ(0, lines->GetCount()) << "lines come only from the chat data";
}

// The three cases run on one window, so each also checks that the picture of the case before is
// gone: the second needs the avatar replaced by the icon, the third needs both removed.
TEST_F(ChatWindowTest, TheHeaderShowsTheAvatarOrTheOtherGamesIconOrNeither) {
    struct Case {
        int gameId;
        bool relation;
        bool avatar, icon;
    };
    const int here = int(game->GetGameID());
    // Gives an id that differs from this game's whatever that is: 2 becomes 1, and any other, such
    // as 5, becomes 2.
    const int elsewhere = here == 2 ? 1 : 2;
    for (const Case& c : {Case{here, true, true, false}, Case{elsewhere, true, false, true},
                          Case{here, false, false, false}}) {
        Ptr<QOR::Relation> relation = Friend(21, "ann", c.gameId, true);
        // In the third case the relation exists but null is passed, which must also hide the
        // profile button.
        Window()->SetHeader(c.relation ? relation.get() : nullptr);
        EXPECT_EQ(c.avatar, Window()->GetAvatar() != nullptr) << c.gameId << " " << c.relation;
        EXPECT_EQ(c.icon, Window()->GetAppIcon() != nullptr) << c.gameId << " " << c.relation;
        EXPECT_EQ(c.relation, Window()->GetProfileButton()->IsVisible());
    }
}

TEST_F(ChatWindowTest, ALongLoginIsShortenedAndTheStatusFollowsTheFlag) {
    Ptr<QOR::Relation> relation = Friend(21, "abcdefghijklmnopqrstuvwxyz1234", int(game->GetGameID()), false);
    settings->showOnlineStatus = false;
    Window()->SetHeader(relation.get());
    // The login has 30 characters; the title keeps the first 24, a to x, and adds three dots.
    EXPECT_EQ("abcdefghijklmnopqrstuvwx...", std::string(Window()->GetTitle()->GetText().c_str()));
    EXPECT_FALSE(Window()->GetStatus()->IsVisible()) << "hidden with the flag off";

    settings->showOnlineStatus = true;
    // The window reads the settings object that the test changes, so UpdateVisuals is enough to
    // apply the flag, without another SetHeader.
    Window()->UpdateVisuals();
    EXPECT_TRUE(Window()->GetStatus()->IsVisible());
    EXPECT_EQ("OFFLINE", std::string(Window()->GetStatus()->GetText().c_str()));

    relation = nullptr; // the relation goes away: the header falls back
    Window()->UpdateVisuals();
    EXPECT_FALSE(Window()->GetStatus()->IsVisible());
    EXPECT_FALSE(Window()->GetProfileButton()->IsVisible());
}

// Offline the input stays open and a line says that chat waits (disabled,
// it took no keys and nothing said why); nothing downloads meanwhile.
TEST_F(ChatWindowTest, OfflineWinsOverDownloading) {
    Window()->SetDownloading();
    EXPECT_EQ("Downloading...", std::string(Window()->GetDownloadNotice()->GetText().c_str()));
    Window()->SetOffline();
    // The order matters: this call comes after SetOffline and must not bring the download notice
    // back.
    Window()->SetDownloading();
    // The notice may be either gone or hidden; the null check comes first so that IsVisible is not
    // called on a missing one.
    EXPECT_TRUE(Window()->GetDownloadNotice() == nullptr || !Window()->GetDownloadNotice()->IsVisible());
    ASSERT_TRUE(Window()->GetOfflineNotice()->IsVisible());
    EXPECT_EQ("Offline: the chat waits for the connection. What you type stays here.",
              std::string(Window()->GetOfflineNotice()->GetText().c_str()));
    EXPECT_TRUE(Window()->GetInputBox()->IsEnabled());
    Window()->SetOnline();
    EXPECT_FALSE(Window()->GetOfflineNotice()->IsVisible());
    EXPECT_TRUE(Window()->GetInputBox()->IsEnabled());
}

// While the connection is away the input takes keys (a tap opens typing,
// the keyboard's text lands in it), Send and Enter keep the line where it
// was typed, and the line goes once the connection is back: in the game's
// chat and in a friend's.
TEST_F(ChatWindowTest, OfflineTheInputTakesKeysAndKeepsTheLineUntilTheConnectionIsBack) {
    Ptr<QOR::EventSession> session(new QORTest::CounterSession());
    session->SetSessionId(Brask::SessionId(4242));
    // Both passes use the same window, and the second binding replaces the first.
    for (const bool sessionChat : {true, false}) {
        SCOPED_TRACE(sessionChat ? "game chat" : "friend chat");
        if (sessionChat)
            Window()->SetSession(session.get());
        else
            Window()->SetChatGroupID(12);
        // The first pass leaves its sent line in the records, which would break the emptiness
        // check of the second.
        chatGame->sessionLines.clear();
        chatGame->groupLines.clear();
        Window()->SetOffline();
        Ticks(2);
        Tap(*Window()->GetInputBox());
        ASSERT_TRUE(s3eTextInputIsActive()) << "a tap opens typing";
        KeyboardText::Type("back soon");
        Ticks(2);
        EXPECT_EQ("back soon", Typed()) << "the keys are taken";
        // Tries both ways of submitting while offline, since either one could send or clear the
        // line by itself.
        PressSend();
        Window()->GetInputBox()->onShortcut(S3E_TEXTINPUT_SHORTCUT_SUBMIT);
        Ticks(2);
        EXPECT_TRUE(chatGame->sessionLines.empty() && chatGame->groupLines.empty()) << "nothing goes offline";
        EXPECT_EQ("back soon", Typed()) << "nothing typed is lost";
        EXPECT_TRUE(Window()->GetOfflineNotice()->IsVisible());

        Window()->SetOnline();
        Ticks(2);
        // Coming back online does not send by itself in this test; the line goes with this press.
        // Finding exactly one line afterwards shows that the two offline attempts were not queued
        // as well.
        PressSend();
        if (sessionChat) {
            ASSERT_EQ(1u, chatGame->sessionLines.size());
            EXPECT_EQ("back soon", chatGame->sessionLines[0].text);
        } else {
            EXPECT_EQ((std::vector<std::pair<int, std::string>>{{12, "back soon"}}), chatGame->groupLines);
        }
        EXPECT_EQ("", Typed());
        // Closes typing, so that in the next pass an active text input can only come from that
        // pass's own tap.
        s3eTextInputEnd(nullptr);
    }
}

TEST_F(ChatWindowTest, TheLinesAreCutTwelveInFromTheListsSides) {
    QOR::UIScrollList* list = Window()->GetMessageList();
    const CIwFVec4 padding = list->GetScissorPadding(); // x left, y top, z right, w bottom
    EXPECT_EQ(padding.x, 12);
    EXPECT_EQ(padding.y, 0);
    EXPECT_EQ(padding.z, 12);
    EXPECT_EQ(padding.w, 0);
    QOR::Component* cut = list->GetScissorArea();
    EXPECT_EQ(cut->GetX(), 12);
    EXPECT_EQ(cut->GetY(), 0);
    // 12 is cut from each side, so a list 1000 wide shows lines in 976. Top and bottom have no
    // padding, so the height stays the list's.
    EXPECT_EQ(cut->GetWidth(), list->GetWidth() - 24);
    EXPECT_EQ(cut->GetHeight(), list->GetHeight());
}

// Two things are needed: a button image in the settings and a panel that supplies a window. The
// test leaves out the first, then the second, then gives both.
TEST_F(ChatWindowTest, ThePredefinedWindowGetsTheMessagesAndItsPlaceAboveTheInput) {
    std::vector<QOR::NetChatMessage> messages(2);
    messages[0].messageId = 4;
    messages[0].text = "chat_hello";
    messages[1].messageId = 5;
    messages[1].text = "chat_good_game";

    // Without the settings' button image there is no button, so nothing.
    Ptr<PredefinedPanel> game(new PredefinedPanel(settings.get(), false));
    Ptr<ChatWindow> plain(new ChatWindow(game.get(), settings.get()));
    plain->SetPredefinedChatMessages(messages);
    EXPECT_EQ(game->asked, 0);
    EXPECT_FALSE(plain->GetPredefinedWindow());

    // A separate settings object, so the button image reaches just the windows built from it and
    // the panel's own settings stay without one.
    Ptr<QOR::FriendListSettings> look = QOR::FriendList::CreateDefaultSettings();
    look->predefinedButtonImage = "friendlist/redcircle.png";
    // The framework's panel gives no window: the messages go nowhere.
    Ptr<ChatWindow> framework(new ChatWindow(panel.get(), look.get()));
    framework->SetPredefinedChatMessages(messages);
    EXPECT_FALSE(framework->GetPredefinedWindow());

    Ptr<ChatWindow> window(new ChatWindow(game.get(), look.get()));
    window->SetSize(1200, 1400);
    window->SetPredefinedChatMessages(messages);
    // The second call must reuse the window and replace its messages: asked stays 1 and the list
    // below holds 2 messages, not 4.
    window->SetPredefinedChatMessages(messages);
    EXPECT_EQ(game->asked, 1) << "made once";
    QOR::PredefinedChatWindow* offered = window->GetPredefinedWindow();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->GetParent(), window.get());
    EXPECT_TRUE(offered->IsFloating());
    ASSERT_EQ(offered->GetMessages().size(), 2u);
    EXPECT_EQ(offered->GetMessages()[0].messageId, 4);
    EXPECT_EQ(std::string(offered->GetMessages()[1].text.c_str()), "chat_good_game");
    EXPECT_EQ(offered->GetX(), 400 / 4);
    // Half the offered window's height, the input's height and a gap of 40 are taken from the
    // bottom: 1400 - 150 - 40 leaves 1210 less the input, so an input 100 high would give 1110.
    // The x above is a quarter of the width, 100.
    EXPECT_EQ(offered->GetY(), 1400 - 300 / 2 - window->GetInputBox()->GetHeight() - 40);
}

TEST_F(ChatWindowTest, TheProfileAndCloseButtonsAnswer) {
    FriendChatTest::AnswerRecorder heard;
    // Registered before both taps, so the single name expected at the end shows that the profile
    // button raised no close event.
    Window()->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, &heard);
    Ptr<QOR::Relation> relation = Friend(21, "ann", int(game->GetGameID()), true);
    Window()->SetHeader(relation.get());
    Ticks(2);
    Tap(*Window()->GetProfileButton());
    EXPECT_EQ(std::vector<int>{21}, chatGame->profilesShown);
    Tap(*Window()->GetCloseButton());
    EXPECT_EQ(std::vector<std::string>{"UIWindowCloseEvent"}, heard.names);
}

} // namespace
