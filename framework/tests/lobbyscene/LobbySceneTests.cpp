// The lobby scene driven by taps at its rows and buttons: the detail opens
// and closes with the selection, a user event keeps the selections, a
// locked running session answers a confirm with its notice, the time-out
// notice shows once after a time-out and never after an abandon, the
// overlay follows the lists, the chat sends to the chat shown, and a flood
// of server lines is one change of the lobby chat that keeps the newest.
#include "LobbySceneFixture.h"

#include "LobbyChatAnswer.h"
#include "QORLobbyNotices.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "s3eDevice_internal.h"

namespace {

using LobbySceneTest::Fixture;
using LobbySceneTest::kMe;

// Fake time in milliseconds, moved on by SecondLater and by nothing else, so taps with no
// SecondLater between them happen at the same instant. It is not reset between tests and therefore
// only grows.
int64 sceneClockMs = 100000;
int64 SceneClock() { return sceneClockMs; }

// Puts the scene under the fake clock, so whether two taps make a double tap depends on the test
// and not on the speed of the machine. The flood tests below derive from Fixture directly and do
// without this clock.
class LobbyScene : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        s3eTimerSetClockOverride_internal(&SceneClock);
    }
    void TearDown() override {
        // The override outlives the test object, so it has to be taken out here; otherwise later
        // tests in the process would run on a clock that stands still.
        s3eTimerSetClockOverride_internal(nullptr);
        Fixture::TearDown();
    }
    // Two open sessions of others, two running ones of mine (the second
    // locked), then the lobby.
    LobbySceneTest::Lobby& OpenWithSessions() {
        // The first argument fills the open list, the second the running one. Session 21 gets
        // state 0 and session 22 state 6, which is the state the tests rely on as locked.
        ReceiveLists(Record(11, "Open A", 2001) + ", " + Record(12, "Open B", 2002),
                     Running(21, "Run A", 0) + ", " + Running(22, "Run B", 6));
        // The data is checked before the scene opens, so a record that was not read shows up here
        // and not later as a missing row.
        EXPECT_TRUE(data->AreListsReceived());
        EXPECT_EQ(data->GetOpenSessionsOrdered().size(), 2u);
        Open();
        Settle();
        return *lobby;
    }
    // Builds one record as YAML flow text. The name stands in single quotes, so a name with an
    // apostrophe would end the string early. The owner follows kMe, but the two users are written
    // out and do not.
    static std::string Running(int id, const std::string& name, int state) {
        return "{sessionID: " + std::to_string(id) + ", sessionName: '" + name + "', ownerID: " +
               std::to_string(kMe) + ", maxPlayers: 2, state: " + std::to_string(state) +
               ", users: [{userID: 1001, login: me}, {userID: 2001, login: u2001}]}";
    }
    // The row of the session among the list's rows, or -1.
    int RowOfSession(QOR::UIScrollList* list, int id) const {
        // Tests look rows up by session id because the order of the rows is up to the adapter.
        // Callers check for -1 before they tap.
        for (int index = 0; index < list->GetAdapter()->GetCount(); ++index)
            if (SessionOfRow(list, index) == id)
                return index;
        return -1;
    }
    // The row selected, then a second tap within the second confirms it.
    void ConfirmRow(QOR::UIScrollList* list, int index) {
        // Moves past the window first, so that the opening tap cannot pair with one from an
        // earlier step.
        SecondLater();
        ASSERT_TRUE(TapRow(list, index));
        // If the row was already selected, the tap above has cleared the selection, and one more
        // tap selects it again. The tap that follows then comes at the same clock time and
        // confirms: two taps for an unselected row, three for a selected one.
        if (list->GetSelectedIndex() != index) {
            ASSERT_TRUE(TapRow(list, index));
        }
        ASSERT_TRUE(TapRow(list, index));
    }
    int SessionOfRow(QOR::UIScrollList* list, int index) const {
        // The cast is unchecked, so this may only be given a list whose adapter is a
        // SessionAdapter, such as the open and the running list. A row without a session gives -1,
        // which no session in these tests has as its id.
        QOR::MultiplayerSession* session =
            static_cast<QOR::SessionAdapter*>(list->GetAdapter())->GetSessionOn(index);
        return session ? session->GetSessionId().id : -1;
    }
    // Past the list's double-tap window.
    static void SecondLater() { sceneClockMs += 1500; }
};

TEST_F(LobbyScene, TheListsShowTheProvidersSessionsAndTheOverlayGoes) {
    LobbySceneTest::Lobby& scene = OpenWithSessions();
    EXPECT_EQ(scene.GetOpenAdapter()->GetCount(), 2);
    EXPECT_EQ(scene.GetRunningAdapter()->GetCount(), 2);
    ASSERT_NE(Row(scene.GetOpenList(), 1), nullptr);
    EXPECT_FLOAT_EQ(Row(scene.GetOpenList(), 0)->GetHeight(), 200);
    EXPECT_FLOAT_EQ(Row(scene.GetRunningList(), 0)->GetHeight(), 100);
    // Searched for anywhere in the record of sent messages, since its place among the others does
    // not matter here.
    EXPECT_NE(std::find(lobbyGame->sent.begin(), lobbyGame->sent.end(), "set_client_online_state"),
              lobbyGame->sent.end())
        << "the lobby says where the player is";

    // A lost connection brings the overlay back until the next lists.
    lobbyGame->client->LoseConnection();
    // The scene notices the lost connection while it updates, so a frame has to run before the
    // overlay is checked.
    Frames(1);
    EXPECT_TRUE(scene.GetConnectionOverlay()->IsVisible());
    // The next lists take it away.
    lobbyGame->client->FakeConnection();
    // This answer leaves out session 12 and both running ones. The open count going from 2 to 1
    // shows that a new answer replaces the old list and is not added to it.
    ReceiveLists(Record(11, "Open A", 2001), "");
    EXPECT_FALSE(scene.GetConnectionOverlay()->IsVisible());
    EXPECT_EQ(scene.GetOpenAdapter()->GetCount(), 1);
}

TEST_F(LobbyScene, SelectingTheShownRowAgainClosesTheDetailAndAnotherRowReplacesIt) {
    LobbySceneTest::Lobby& scene = OpenWithSessions();
    QOR::UIScrollList* running = scene.GetRunningList();
    QOR::UIScrollList* open = scene.GetOpenList();
    // The id is read from the row itself, so the test holds whichever running session is sorted
    // first.
    const int first = SessionOfRow(running, 0);

    ASSERT_TRUE(TapRow(running, 0));
    EXPECT_EQ(DetailSessionId(), first);
    // The lobby chat and the session chat make two; once the detail is closed, only the lobby chat
    // is left.
    EXPECT_EQ(scene.GetChatHolder()->GetDisplayedChats(), 2) << "the session chat comes with the detail";
    EXPECT_EQ(lobbyGame->calls.back(), "in session " + std::to_string(first) + " 1001");

    // Without this pause the next tap would be the second half of a double tap and confirm the
    // row, not clear its selection.
    SecondLater();
    ASSERT_TRUE(TapRow(running, 0));
    EXPECT_EQ(DetailSessionId(), -1) << "selecting the shown session again closes it";
    EXPECT_EQ(running->GetSelectedIndex(), -1);
    EXPECT_EQ(scene.GetChatHolder()->GetDisplayedChats(), 1);
    EXPECT_EQ(scene.GetDetailHolder()->GetChildren().size(), 0u);

    SecondLater();
    ASSERT_TRUE(TapRow(running, 1));
    EXPECT_EQ(DetailSessionId(), SessionOfRow(running, 1));
    // No time has passed since the last tap, but that one was on the other list, so this one
    // selects and does not confirm.
    ASSERT_TRUE(TapRow(open, 0));
    EXPECT_EQ(DetailSessionId(), SessionOfRow(open, 0)) << "the detail is replaced";
    EXPECT_EQ(running->GetSelectedIndex(), -1) << "the other list loses its selection";
    EXPECT_EQ(open->GetSelectedIndex(), 0);
    // Exactly one child means the old detail was taken out of the holder and not just covered by
    // the new one.
    EXPECT_EQ(scene.GetDetailHolder()->GetChildren().size(), 1u);
}

TEST_F(LobbyScene, AUserEventRefreshesBothListsAndKeepsTheSelection) {
    LobbySceneTest::Lobby& scene = OpenWithSessions();
    QOR::UIScrollList* open = scene.GetOpenList();
    ASSERT_TRUE(TapRow(open, 1));
    auto* detail = static_cast<LobbySceneTest::NamedDetail*>(scene.GetSessionDetail());
    ASSERT_NE(detail, nullptr);
    // Remembered because the same pointer alone would not show that the detail had been set up a
    // second time in place.
    const int inits = detail->inits;

    // The owner of the selected session comes online.
    Receive(QOR::LobbyUserStatusUpdate::CLASS_NAME, "{userID: 2002, state: 0, gameID: 2, timestamp: 80}");
    Settle();
    EXPECT_EQ(open->GetSelectedIndex(), 1);
    // The row's view is fetched only now, after the refresh, as a view taken before it might no
    // longer be the one in the list.
    auto* row = static_cast<QOR::OpenSessionArea*>(Row(open, 1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->background->GetBgColor(), (CIwColour{136, 204, 136, 255})) << "drawn selected after the refresh";
    EXPECT_EQ(scene.GetSessionDetail(), detail) << "the detail stays";
    EXPECT_EQ(detail->inits, inits);
}

TEST_F(LobbyScene, AConfirmOnALockedRunningSessionOpensTheSameNoticeEachTime) {
    LobbySceneTest::Lobby& scene = OpenWithSessions();
    QOR::UIScrollList* running = scene.GetRunningList();
    const int locked = RowOfSession(running, 22);
    ASSERT_GE(locked, 0);
    QOR::UIWindow* first = nullptr;
    // The second round shows that the notice can come back after it was closed, and that it does
    // so in the window made in the first round.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // An ASSERT inside ConfirmRow only leaves ConfirmRow. This wrapper makes such a failure
        // end the test as well.
        ASSERT_NO_FATAL_FAILURE(ConfirmRow(running, locked));
        QOR::UIWindow* notice = scene.GetLockedSessionNotif();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->IsShown());
        EXPECT_STREQ(static_cast<QOR::TextNotif*>(notice)->GetMessage()->GetText().c_str(),
                     QOR::MultiplayerLobbyV2::LOCKED_SESSION_TEXT);
        EXPECT_FLOAT_EQ(notice->GetPanel()->GetWidth(), 500) << "half the area";
        if (!first)
            first = notice;
        EXPECT_EQ(notice, first) << "the same window again";
        // Any tap on it closes it.
        ASSERT_TRUE(TapOn(static_cast<QOR::TextNotif*>(notice)->GetMessage()));
        Settle();
        // A window counts as closed when it is no longer shown or when it has faded to zero alpha,
        // so either way of closing passes.
        EXPECT_FALSE(notice->IsShown() && notice->GetColor().a > 0);
    }
    EXPECT_EQ(std::count(lobbyGame->sent.begin(), lobbyGame->sent.end(), "BRASK_LoadSessionMsg"), 0)
        << "a locked session is not asked for";
}

TEST_F(LobbyScene, TheTimeOutNoticeShowsOnceAfterATimeOutAndNeverAfterAnAbandon) {
    struct Case {
        const char* name;
        bool abandoned;
        bool shown;
    };
    for (const Case& c : {Case{"time-out", false, true}, Case{"abandon", true, false}}) {
        SCOPED_TRACE(c.name);
        // The flags are set before Open because the scene looks at them while it opens. Both cases
        // are replaced by the computer and differ only in the abandoned flag, so that flag alone
        // decides about the notice.
        data->SetReplacedByComputer(true);
        data->SetAbandoned(c.abandoned);
        LobbySceneTest::Lobby& scene = Open();
        QOR::UIWindow* notice = scene.GetTimeoutNotif();
        ASSERT_EQ(notice != nullptr, c.shown);
        // Opening uses up both flags, also in the abandon case where no notice appears. That is
        // what keeps the notice from showing again in the next lobby.
        EXPECT_FALSE(data->IsReplacedByComputer());
        EXPECT_FALSE(data->IsAbandoned());
        if (notice) {
            EXPECT_STREQ(static_cast<QOR::TextNotif*>(notice)->GetMessage()->GetText().c_str(),
                         "You have run out of time in the game you were playing!");
            EXPECT_TRUE(notice->IsShown());
            ASSERT_TRUE(TapOn(static_cast<QOR::TextNotif*>(notice)->GetMessage()));
            Settle();
            EXPECT_FALSE(notice->IsShown() && notice->GetColor().a > 0) << "shown once";
        }
        // Each case needs a scene of its own. The game's scene and the fixture's reference both
        // go, so the next Open starts afresh.
        game->ClearScenes();
        lobby = nullptr;
    }
}

TEST_F(LobbyScene, SendGoesToTheChatShownAndAnEmptyBoxSendsNothing) {
    LobbySceneTest::Lobby& scene = OpenWithSessions();
    QOR::ChatHolder* chat = scene.GetChatHolder();
    // Forgets what opening the scene recorded, so that the exact comparison further down sees this
    // test's calls alone.
    lobbyGame->calls.clear();
    ASSERT_TRUE(PushAt(chat->GetSendButton()));
    EXPECT_TRUE(lobbyGame->calls.empty()) << "nothing typed";

    chat->GetInputBox()->SetText("hello");
    ASSERT_TRUE(PushAt(chat->GetSendButton()));
    ASSERT_TRUE(TapRow(scene.GetOpenList(), 0));
    const int shown = DetailSessionId();
    chat->GetInputBox()->SetText("to the session");
    ASSERT_TRUE(PushAt(chat->GetSendButton()));
    // The order matters: "hello" goes to the lobby while no detail is open, selecting the row then
    // announces the session, and the last line goes to that session. Comparing the whole vector
    // also catches a line sent twice or a call made by the empty push.
    const std::vector<std::string> expected = {
        "lobby " + std::to_string(int(game->GetGameID())) + " 1001 hello",
        "in session " + std::to_string(shown) + " 1001",
        "session " + std::to_string(shown) + " to the session",
    };
    EXPECT_EQ(lobbyGame->calls, expected);
    EXPECT_TRUE(chat->GetInputBox()->GetText().isEmpty()) << "the box is emptied";

    // A tap on the tab row makes the lobby chat current again.
    QOR::ChatWidget* lobbyView = chat->GetView(QOR::ChatHolder::LOBBY_CHAT);
    ASSERT_TRUE(TapOn(lobbyView->GetTitle()));
    EXPECT_EQ(chat->GetCurrentChat(), QOR::ChatHolder::LOBBY_CHAT);
    // The same title tapped once more leads back to the session chat, so a tap switches between
    // the two chats and does not pick the one it lands on.
    ASSERT_TRUE(TapOn(lobbyView->GetTitle()));
    EXPECT_EQ(chat->GetCurrentChat(), QOR::ChatHolder::SESSION_CHAT);
}

TEST_F(LobbyScene, AnOwnNewSessionOpensInTheDetailAndACancelledOneClosesIt) {
    LobbySceneTest::Lobby& scene = OpenWithSessions();
    // The owner is kMe, and that is why the detail opens with no tap on the row. Session 31 joins
    // 11 and 12, which makes three open rows.
    Receive(QOR::LobbyNewSessionUpdate::CLASS_NAME,
            "{sessionID: 31, sess_type: 0, timestamp: 90, sess_config: " + Record(31, "Mine", kMe) + "}");
    Settle();
    EXPECT_EQ(DetailSessionId(), 31);
    EXPECT_EQ(scene.GetOpenAdapter()->GetCount(), 3);
    data->SendCancelSession(Brask::SessionId(31));
    // No frame is run in between: the detail is closed and the row is gone by the time the call
    // returns.
    EXPECT_EQ(DetailSessionId(), -1);
    EXPECT_EQ(scene.GetOpenAdapter()->GetCount(), 2);
}

TEST_F(LobbyScene, ServerLinesReachTheLobbyChatAlsoBeforeThePanelExists) {
    // Made by hand and not with Open, because the first line has to arrive before the game has the
    // scene and before the chat panel is built.
    Brask::Ptr<LobbySceneTest::Lobby> early(new LobbySceneTest::Lobby());
    early->ProcessServerLobbyInfo("first");
    lobby = early;
    game->AddScene(early.get());
    Frames(2);
    early->ProcessServerLobbyInfo("<b>second</b>");
    QOR::ChatAdapter* lines = early->GetChatHolder()->GetView(QOR::ChatHolder::LOBBY_CHAT)->GetAdapter();
    // Two lines mean that the early one was neither lost nor added twice when the panel took it
    // over, and index 1 shows that the order of arrival is kept.
    ASSERT_EQ(lines->GetCount(), 2);
    EXPECT_STREQ(lines->GetMessages()[1].text.c_str(), "<b>second</b>") << "the game object's markup stays";
}

// Lines whose views are counted: each made or refreshed view is one
// layout of its text.
class CountedLines : public QOR::ChatAdapter {
public:
    using ChatAdapter::ChatAdapter;
    // Counts the call and passes it on unchanged, so the list behaves as it does without the
    // counting.
    Brask::Ptr<QOR::Component> GetComponent(int index, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override {
        ++laidOut;
        return ChatAdapter::GetComponent(index, view, parent, selected);
    }
    int laidOut = 0;
};

class CountedChat : public QOR::ChatHolder {
public:
    using ChatHolder::ChatHolder;
    QOR::ChatAdapter* CreateChatAdapter(ChatType type) override { return new CountedLines(type); }
};

class CountedLobby : public LobbySceneTest::Lobby {
public:
    // The lobby makes a CountedChat, which makes CountedLines for each chat type. The cast to
    // CountedLines in the flood fixture's SetUp relies on this chain.
    QOR::ChatHolder* CreateChatHolder() override { return new CountedChat(this, GetLobbyData()); }
};

class ChangeCounter : public QOR::UIDataSetObserver {
public:
    void NotifyDataSetChanged() override { ++changes; }
    void NotifyDataSetInvalid() override {}
    int changes = 0;
};

class LobbyChatFlood : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        counted = new CountedLobby();
        lobby = counted;
        lobbyGame->client->FakeConnection();
        game->AddScene(counted.get());
        // The chat panel is built during these frames; the view is read from it straight
        // afterwards.
        Frames(3);
        // Lobby information goes to the main scene only.
        game->SetMainScene(counted.get());
        view = counted->GetChatHolder()->GetView(QOR::ChatHolder::LOBBY_CHAT);
        lines = static_cast<CountedLines*>(view->GetAdapter());
        // Registered after the opening frames, so the counter holds only the changes a test causes
        // itself.
        lines->RegisterDataSetObserver(&counter);
    }
    void TearDown() override {
        // The adapter belongs to the scene, so the counter is unregistered while the scene is
        // still held. The pointer is null if SetUp did not get that far.
        if (lines)
            lines->UnregisterDataSetObserver(&counter);
        game->SetMainScene(nullptr);
        counted = nullptr;
        Fixture::TearDown();
    }
    // Hands all entries to the game as a single message, which is what lets the tests set one
    // answer against one change.
    void ReceiveChat(const QORTest::ChatEntries& entries) {
        EXPECT_TRUE(game->ProcessNetMessage(*QORTest::LobbyChatAnswer(entries)));
    }
    // The text shown by the row's view, empty without a view.
    std::string Shown(int index) {
        auto* row = static_cast<QOR::UITextArea*>(Row(view->GetList(), index));
        return row ? row->GetText().c_str() : "";
    }

    Brask::Ptr<CountedLobby> counted;
    // The view and the lines are plain pointers into the scene held by counted, and are good only
    // as long as that scene lives.
    QOR::ChatWidget* view = nullptr;
    CountedLines* lines = nullptr;
    ChangeCounter counter;
};

TEST_F(LobbyChatFlood, AnAnswerOfTenThousandLinesIsOneChangeShowingTheNewest) {
    QORTest::ChatEntries entries;
    for (int i = 0; i < 10000; ++i)
        entries.emplace_back("u", "line " + std::to_string(i));
    ReceiveChat(entries);
    EXPECT_EQ(counter.changes, 1) << "one answer, one change of the list";
    // Lines are numbered from 0, so the last is 9999 and the first one kept is 10000 - kept.
    const int kept = int(QOR::kChatLinesKept);
    ASSERT_EQ(lines->GetCount(), kept);
    EXPECT_STREQ(lines->GetMessages().front().text.c_str(),
                 ("<div color='ff8000'>u</div>: line " + std::to_string(10000 - kept)).c_str());
    EXPECT_EQ(Shown(kept - 1), "<div color='ff8000'>u</div>: line 9999") << "the newest line is in view";
    EXPECT_EQ(Row(view->GetList(), 0), nullptr) << "the oldest kept are scrolled away";

    // One more line lays out itself and the rows in view, not every row.
    lines->laidOut = 0;
    ReceiveChat({{"v", "one more"}});
    // The counter runs on from the first answer: one change for the flood and one for this line.
    EXPECT_EQ(counter.changes, 2);
    ASSERT_EQ(lines->GetCount(), kept);
    EXPECT_EQ(Shown(kept - 1), "<div color='ff8000'>v</div>: one more");
    EXPECT_EQ(Shown(kept - 2), "<div color='ff8000'>u</div>: line 9999");
    // Laying out the whole list again would take one call for each line kept, far more than the
    // rows in view.
    EXPECT_LE(lines->laidOut, int(view->GetList()->GetViews().size()) + 2);
}

TEST_F(LobbyChatFlood, AHugeLineAndAHugeLoginAreShownCut) {
    std::string words, login(1024 * 1024, 'n');
    // Adds three characters at a time and stops at 7340034, two past the 7 MiB asked for. The
    // spaces give the text places to wrap.
    while (words.size() < 7u * 1024 * 1024)
        words += "ab ";
    ReceiveChat({{"ann", words}, {login, "hi"}});
    EXPECT_EQ(counter.changes, 1);
    ASSERT_EQ(lines->GetCount(), 2);
    // The text is plain ASCII, so cutting it with substr by bytes gives the same result as cutting
    // by characters.
    EXPECT_EQ(Shown(0), "<div color='ff8000'>ann</div>: " + words.substr(0, size_t(QOR::kChatTextChars)));
    // The limit counts the login alone; the markup around it comes on top.
    EXPECT_EQ(Shown(1), "<div color='ff8000'>" + login.substr(0, size_t(QOR::kChatLoginChars)) + "</div>: hi");
    // The row is as tall as one of the line as cut.
    const std::string cut = words.substr(0, size_t(QOR::kChatTextChars));
    ReceiveChat({{"ann", cut}});
    ASSERT_EQ(lines->GetCount(), 3);
    const std::vector<float>& starts = view->GetList()->GetItemStarts();
    const std::vector<float>& ends = view->GetList()->GetItemEnds();
    // Rules out that the equal heights below are just those of two single-line rows.
    EXPECT_GT(ends[0] - starts[0], 60) << "the cut line wraps";
    // Row 0 got the huge text and row 2 the text already cut. Equal heights show that the row was
    // measured from the cut text.
    EXPECT_FLOAT_EQ(ends[0] - starts[0], ends[2] - starts[2]);
}

} // namespace

namespace {

// Offline with a session asked for, the game's connection overlay waits for
// the answer: the lists' overlay stays away until the answer has come.
TEST_F(LobbyScene, ASessionAskedForKeepsTheListsOverlayAwayWhileOfflineUntilItsAnswer) {
    LobbySceneTest::Lobby& scene = OpenWithSessions();
    QOR::UIScrollList* running = scene.GetRunningList();
    const int free = RowOfSession(running, 21);
    ASSERT_GE(free, 0);
    ASSERT_NO_FATAL_FAILURE(ConfirmRow(running, free));
    // Without a pending request the overlay check below would be testing the wrong case, so the
    // test stops here.
    ASSERT_TRUE(data->IsSessionRequested()) << "the confirm sent the load request";

    lobbyGame->client->LoseConnection();
    Frames(2);
    EXPECT_FALSE(scene.GetConnectionOverlay()->IsVisible());

    // The server's answer, as the client takes it, clears the mark.
    Brask::Ptr<Brask::ConfigMapping> reply(new Brask::ConfigMapping());
    Brask::Ptr<Brask::ConfigMapping> answer(new Brask::ConfigMapping());
    // The answer names the session asked for and carries an error. The request mark has to go then
    // too, or the lists' overlay would stay away for good.
    answer->Set("sessionID", 21);
    answer->Set("error", "gone");
    reply->Add("data", answer.get());
    lobbyGame->client->OnSessionLoaded(reply.get());
    EXPECT_FALSE(data->IsSessionRequested());
    // The mark is cleared within the call above, but the overlay follows only with the next frame.
    Frames(1);
    EXPECT_TRUE(scene.GetConnectionOverlay()->IsVisible()) << "offline without a request: the lists are loading";
}

} // namespace

// The scene's own reader of a session record takes every reservation the
// record lists, each without a seat.
TEST_F(LobbyScene, TheSceneReaderTakesEveryReservationOfTheRecord) {
    Brask::Ptr<Brask::Config> tree =
        Brask::Config::LoadFromYamlString("{sessionID: 7, reservations: {'3': ann, '40': bob, '-2': cid}}");
    // Text that cannot be read may leave no tree, so this has to pass before the mapping is taken
    // from it.
    ASSERT_TRUE(tree && tree->IsMap());
    Brask::Ptr<Brask::ConfigMapping> record(&tree->AsMapping());
    Brask::Ptr<QOR::MultiplayerSession> session(new QOR::MultiplayerSession());
    QOR::MultiplayerLobbyV2::LoadMultiplayerSessionFromConfig(record, session, false);
    std::string read;
    for (const auto& [id, reservation] : session->GetReservations())
        read += std::to_string(id) + ":" + reservation.login.c_str() + ":" + std::to_string(reservation.slotId) + " ";
    // The reservations come out in order of their ids, -2 before 3 before 40, although the record
    // lists them as 3, 40, -2. The -1 after each login is the missing seat.
    EXPECT_EQ(read, "-2:cid:-1 3:ann:-1 40:bob:-1 ");
}
