// The lobby's parts on their own: session items (seat colours, unseen
// counts, names shown as typed), the session's event rows, the list's
// grow-in and slide animations, the chat tabs and lines (the newest kept,
// long ones cut), the notices' layouts and the session detail window's
// buttons by kind.
#include "LobbySceneFixture.h"

#include "QORBMLabel.h"
#include "QORChatGroup.h"
#include "QORLobbyList.h"
#include "QORLobbyNotices.h"
#include "QORMultiplayerSessionDetail.h"
#include "QORMultiplayerSessionItems.h"
#include "QORSessionEventAdaper.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"

namespace {

using LobbySceneTest::Fixture;

// Adapters built here are given the address of the sessions member, so they read whatever it holds
// when a row is asked for. The fixture's game is set up for each test as well, which is where the
// chat test takes its lobby data from.
class LobbyParts : public Fixture {
protected:
    // A session read from a YAML record, filed in a one-session list.
    Brask::Ptr<QOR::MultiplayerSession> Session(const std::string& yaml,
                                               QOR::MultiplayerSession::SessionType type) {
        // The session is constructed from a reference into the record's mapping, so the record is
        // held in a local pointer until the constructor has returned.
        Brask::Ptr<Brask::Config> record = Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str()));
        Brask::Ptr<QOR::MultiplayerSession> made(new QOR::MultiplayerSession(&record->AsMapping(), type));
        // The whole list is replaced, not added to, so row 0 is the session made last and a test
        // that calls this in a loop starts each pass with one session.
        sessions = {made};
        return made;
    }
    // The list 600 wide the items are laid out in.
    Brask::Ptr<QOR::Component> Item(QOR::SessionAdapter& adapter) {
        adapter.SetList(&sessions);
        // Row 0, with no earlier view to fill again and not selected. The result may be used after
        // the adapter call because the caller holds it by a counted pointer; raw pointers cast
        // from it live only as long as that one.
        return adapter.GetComponent(0, nullptr, list.get(), false);
    }

    std::vector<Brask::Ptr<QOR::MultiplayerSession>> sessions;
    // The lambda runs at once so that the area already has its size when the test body starts.
    // Items take their width from it: 600 wide gives an open item a background of 560.
    Brask::Ptr<QOR::Area> list{[] {
        auto* area = new QOR::Area();
        area->SetSize(600, 400);
        return area;
    }()};
};

// Positions outside the list give null or -1 instead of failing, both before a list is set and at
// the edges of a list of two, where -1 and 2 are the nearest wrong indexes.
TEST_F(LobbyParts, AdaptersAnswerNothingOutsideTheirList) {
    QOR::OpenSessionAdapter adapter;
    Brask::Ptr<QOR::MultiplayerSession> one(new QOR::MultiplayerSession(1, "one"));
    EXPECT_EQ(adapter.GetCount(), 0) << "no list yet";
    EXPECT_EQ(adapter.GetSessionOn(0), nullptr);
    EXPECT_EQ(adapter.GetSessionPos(one), -1);
    EXPECT_EQ(adapter.GetComponent(0, nullptr, list.get(), false), nullptr);

    sessions = {one, Brask::Ptr<QOR::MultiplayerSession>(new QOR::MultiplayerSession(2, "two"))};
    adapter.SetList(&sessions);
    EXPECT_EQ(adapter.GetCount(), 2);
    EXPECT_EQ(adapter.GetSessionOn(-1), nullptr);
    EXPECT_EQ(adapter.GetSessionOn(2), nullptr);
    EXPECT_EQ(adapter.GetSessionOn(1), sessions[1].get());
    EXPECT_EQ(adapter.GetSessionPos(sessions[1]), 1);
    // Same id and same name as the second session but another object, so a lookup comparing ids or
    // names would wrongly answer 1 here.
    Brask::Ptr<QOR::MultiplayerSession> lookalike(new QOR::MultiplayerSession(2, "two"));
    EXPECT_EQ(adapter.GetSessionPos(lookalike), -1) << "the very session, not an equal one";
}

TEST_F(LobbyParts, OpenItemsColourTheirFirstFourSeatsByKind) {
    // Six seats, three players at most, seat 1 reserved for bob; the owner
    // in the lobby, u2002 offline.
    Session("{sessionID: 5, sessionName: S, ownerID: 2001, maxPlayers: 3, "
            "users: [{userID: 2001, login: u2001, online_state: in_lobby}, {userID: 2002, login: u2002, online_state: offline}], "
            "slots: [{id: 0, user_id: 2001}, {id: 1}, {id: 2, user_id: 2002}, {id: 3}, {id: 4}, {id: 5}], "
            "reservations: {'3001': {login: bob, slotID: 1}}}",
            QOR::MultiplayerSession::OPEN);
    QOR::OpenSessionAdapter adapter;
    Brask::Ptr<QOR::Component> view = Item(adapter);
    auto* item = static_cast<QOR::OpenSessionArea*>(view.get());
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->GetHeight(), 200);
    EXPECT_FLOAT_EQ(item->background->GetWidth(), 560);
    ASSERT_EQ(item->seatFrames.size(), 4u) << "only the first four of six";
    // In seat order: the owner, bob's reservation, the other player, and an empty seat whose frame
    // has alpha 0. Two seated players and one reservation already account for the three players
    // allowed, although the session has six slots.
    const CIwColour frames[] = {{41, 80, 109, 255}, {170, 121, 57, 255}, {73, 109, 137, 255}, {128, 21, 21, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item->seatFrames[size_t(i)]->GetBgColor(), frames[i]);
        // Each seat has a quarter of the 560 wide background, 140, and its x is the middle of that
        // quarter: 70, 210, 350 and 490.
        EXPECT_FLOAT_EQ(item->seatFrames[size_t(i)]->GetX(), 560 * 0.25f * float(i) + 560 * 0.125f);
    }
    EXPECT_TRUE(item->seatMarkers[0]->IsVisible());
    EXPECT_EQ(item->seatMarkers[0]->GetBgColor(), (CIwColour{17, 102, 17, 255})) << "in the lobby";
    EXPECT_FALSE(item->seatMarkers[1]->IsVisible()) << "no one sits there";
    EXPECT_EQ(item->seatMarkers[2]->GetBgColor(), (CIwColour{128, 21, 21, 255})) << "offline";

    // The existing view is handed back in and the returned pointer ignored, so the check below
    // holds only if the adapter refills that same view instead of building a new one.
    adapter.GetComponent(0, view.get(), list.get(), true);
    EXPECT_EQ(item->background->GetBgColor(), (CIwColour{136, 204, 136, 255})) << "selected";
}

TEST_F(LobbyParts, MarkersFollowTheSeatedUsersOnlineState) {
    // States 1 and 2 share a colour, while 0 and 3 give the colours that the seat markers above
    // show for a user in the lobby and one offline.
    const struct {
        int state;
        CIwColour colour;
    } cases[] = {{0, {17, 102, 17, 255}}, {1, {128, 82, 21, 255}}, {2, {128, 82, 21, 255}}, {3, {128, 21, 21, 255}}};
    for (const auto& c : cases)
        EXPECT_EQ(QOR::OnlineMarkerColour(c.state), c.colour) << c.state;
}

TEST_F(LobbyParts, RunningItemsShowTheUnseenCountOnlyWhenThereIsOne) {
    for (int unseen : {0, 12}) {
        SCOPED_TRACE(unseen);
        Brask::Ptr<QOR::MultiplayerSession> session =
            Session("{sessionID: 6, sessionName: R, ownerID: 2001, maxPlayers: 2}", QOR::MultiplayerSession::RUNNING);
        Brask::Ptr<QOR::ChatGroup> group(new QOR::ChatGroup(40));
        // The count is set before the item is made, since the view is filled once by GetComponent
        // and not refreshed afterwards in this test.
        group->SetStoredUnseenCount(unseen);
        session->SetChatGroup(group);
        QOR::RunningSessionAdapter adapter;
        Brask::Ptr<QOR::Component> view = Item(adapter);
        auto* item = static_cast<QOR::RunningSessionArea*>(view.get());
        EXPECT_FLOAT_EQ(item->GetHeight(), 100);
        EXPECT_FLOAT_EQ(item->GetScaleY(), -1) << "drawn upside down in the reversed list";
        EXPECT_EQ(item->chatCountLabel->IsVisible(), unseen != 0);
        if (unseen) {
            EXPECT_STREQ(item->chatCountLabel->GetText(), "12");
        }
    }
}

// Counting glyphs catches both mistakes: a name read as markup would lose characters from the <
// on, and one escaped twice would show the letters of its entities as well.
TEST_F(LobbyParts, ASessionNameWithMarkupCharactersShowsAsTyped) {
    Session("{sessionID: 7, sessionName: 'a<b&c', ownerID: 2001, maxPlayers: 2}", QOR::MultiplayerSession::OPEN);
    QOR::OpenSessionAdapter open;
    QOR::RunningSessionAdapter running;
    // Both adapters read the same single session, so one name is tried in both kinds of item. The
    // array keeps the views alive while the raw label pointers below are in use.
    const Brask::Ptr<QOR::Component> items[] = {Item(open), Item(running)};
    QOR::BMLabel* labels[] = {static_cast<QOR::OpenSessionArea*>(items[0].get())->nameLabel.get(),
                              static_cast<QOR::RunningSessionArea*>(items[1].get())->nameLabel.get()};
    for (QOR::BMLabel* label : labels) {
        // The glyphs are counted from the laid-out text, so a pending rebuild has to be done
        // before the count is read.
        label->GetTextObject()->RebuildIfNecessary();
        EXPECT_EQ(label->GetTextObject()->GetRenderableGlyphs(), 5u) << "five characters, none taken as markup";
    }
    QOR::OpenMultiplayerSession simple;
    simple.LoadFromMultiplayerSession(sessions[0], false);
    simple.GetLabel()->GetTextObject()->RebuildIfNecessary();
    EXPECT_EQ(simple.GetLabel()->GetTextObject()->GetRenderableGlyphs(), 5u);
    EXPECT_EQ(simple.GetSessionId().id, 7);
}

TEST_F(LobbyParts, TheEventListHasACreationRowAndOneRowPerMessage) {
    for (int messages : {0, 3}) {
        SCOPED_TRACE(messages);
        Brask::Ptr<QOR::MultiplayerSession> session =
            Session("{sessionID: 8, sessionName: E, ownerID: 2001, maxPlayers: 2}", QOR::MultiplayerSession::OPEN);
        for (int i = 0; i < messages; ++i) {
            QOR::LobbyStatusUpdate update;
            update.SetTimestamp(86400000LL * (i + 1)); // milliseconds
            session->AddReceivedMsg(update);
        }
        Brask::Ptr<QOR::SessionEventAdaper> adapter(new QOR::SessionEventAdaper(session.get()));
        // The creation row is there even with no messages, so the count is 1 for none and 4 for
        // three.
        EXPECT_EQ(adapter->GetCount(), messages + 1);
        Brask::Ptr<QOR::Component> first = adapter->GetComponent(0, nullptr, list.get(), false);
        const std::string created = static_cast<QOR::SessionEventArea*>(first.get())->text->GetText().c_str();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for the prefix; the date after it is left unchecked.
        EXPECT_EQ(created.rfind("Data created: ", 0), 0u) << created;
        if (messages) {
            // Row 2 is the middle one of the three messages, stamped 172800000 milliseconds, which
            // is 172800 seconds or 2 * 86400. The expected text comes from LocalTimeText itself,
            // so the check does not depend on the machine's time zone.
            Brask::Ptr<QOR::Component> row = adapter->GetComponent(2, nullptr, list.get(), false);
            EXPECT_FLOAT_EQ(row->GetHeight(), 50);
            // Seconds, not milliseconds: the second day of 1970.
            EXPECT_STREQ(static_cast<QOR::SessionEventArea*>(row.get())->text->GetText().c_str(),
                         ("StatusUpdate: " + std::string(QOR::SessionEventAdaper::LocalTimeText(2 * 86400).c_str()))
                             .c_str());
        }
    }
}

TEST_F(LobbyParts, ANewRowGrowsInAndAMovedRowSlidesInAThirdOfASecond) {
    Brask::Ptr<QOR::LobbyList> lobbyList(new QOR::LobbyList(QOR::UIScrollList::LIST_PLAIN, true, false));
    lobbyList->SetSize(400, 600);
    lobbyList->DisableRescrollAfterChange(false);
    Brask::Ptr<QOR::Area> root = Root();
    root->Add(Brask::RefCountedPtr<QOR::Component>(lobbyList.get()));
    Brask::Ptr<QOR::OpenSessionAdapter> adapter(new QOR::OpenSessionAdapter());
    lobbyList->SetAdapter(adapter.get());
    std::vector<Brask::Ptr<QOR::MultiplayerSession>> shown = {
        Brask::Ptr<QOR::MultiplayerSession>(new QOR::MultiplayerSession(1, "one"))};
    // An old position of 0 tells the list that the session was already in the first row; -1, used
    // further down, marks one that had no row before.
    shown[0]->SetOldPosition(0);
    adapter->SetList(&shown);
    // 600 ms of frames, twice the length of an animation, so that nothing from the first showing
    // is still running when the rows change.
    for (int i = 0; i < 30; ++i)
        Frame(Brask::Ptr<QOR::Component>(root.get()), 20);
    QOR::Component* moved = lobbyList->GetViews().at(0).get();

    // A new session comes first; the old one moves down.
    shown.insert(shown.begin(), Brask::Ptr<QOR::MultiplayerSession>(new QOR::MultiplayerSession(2, "two")));
    shown[0]->SetOldPosition(-1);
    // The adapter reads the vector in place, so the insertion needs no new SetList, only this
    // notice. The old position must be set before it, because the notice is what makes the list
    // compare old and new rows.
    adapter->NotifyDataSetChanged();
    ASSERT_EQ(lobbyList->GetViews().size(), 2u);
    QOR::Component* grown = lobbyList->GetViews().at(0).get();
    EXPECT_EQ(lobbyList->GetViews().at(1).get(), moved) << "the view moves with its session";
    Frame(Brask::Ptr<QOR::Component>(root.get()), 0);
    EXPECT_LT(grown->animValues.Get(QOR::Component::SCALEY), 0.1f) << "a flat line at first";
    EXPECT_LT(grown->animValues.color.a, 20);
    EXPECT_LT(moved->animValues.Get(QOR::Component::Y), 100) << "still where it was";
    // 150 of 300 ms puts the growth near 0.5; the wide bounds leave room for easing. The next
    // frame brings the total to 350 ms, past the end, so the final values can be compared exactly.
    Frame(Brask::Ptr<QOR::Component>(root.get()), 150);
    EXPECT_GT(grown->animValues.Get(QOR::Component::SCALEY), 0.3f);
    EXPECT_LT(grown->animValues.Get(QOR::Component::SCALEY), 0.7f) << "half way";
    Frame(Brask::Ptr<QOR::Component>(root.get()), 200);
    EXPECT_FLOAT_EQ(grown->animValues.Get(QOR::Component::SCALEY), 1);
    EXPECT_EQ(grown->animValues.color.a, 255);
    EXPECT_FLOAT_EQ(moved->animValues.Get(QOR::Component::Y), 200) << "slid below the new row";
}

TEST_F(LobbyParts, TwoChatsShareTheWidthAsTabs) {
    Brask::Ptr<QOR::ChatHolder> chat(new QOR::ChatHolder(nullptr, data.get()));
    chat->InitUI();
    chat->SetSize(640, 500); // views 600 wide
    QOR::UITextArea* lobbyTab = chat->GetView(QOR::ChatHolder::LOBBY_CHAT)->GetTitle();
    QOR::UITextArea* sessionTab = chat->GetView(QOR::ChatHolder::SESSION_CHAT)->GetTitle();
    EXPECT_FLOAT_EQ(lobbyTab->GetWidth(), 600);
    chat->ShowSessionChat(Brask::SessionId(57), "S<1>");
    // The 600 wide views are split evenly between two titles, 300 each, and closing the session
    // chat gives the lobby's title the full width again.
    EXPECT_FLOAT_EQ(lobbyTab->GetWidth(), 300);
    EXPECT_FLOAT_EQ(lobbyTab->GetX(), 0);
    EXPECT_FLOAT_EQ(sessionTab->GetWidth(), 300);
    EXPECT_FLOAT_EQ(sessionTab->GetX(), 300);
    // The title is shown as markup, so the session's name is escaped on its way in.
    EXPECT_STREQ(sessionTab->GetText().c_str(), "S&lt;1&gt;");
    chat->CloseSessionChat();
    EXPECT_FLOAT_EQ(lobbyTab->GetWidth(), 600);
    EXPECT_FALSE(chat->GetView(QOR::ChatHolder::SESSION_CHAT)->IsVisible());
    EXPECT_FLOAT_EQ(chat->GetInputBox()->GetWidth(), 400);
    EXPECT_FLOAT_EQ(chat->GetSendButton()->GetX(), 420);
}

TEST_F(LobbyParts, ChatLinesEscapeWhatCameFromOutsideAndAlternateTheirShade) {
    QOR::ChatAdapter session(QOR::ChatHolder::SESSION_CHAT);
    QOR::NetChatMessage line;
    line.messageId = 1;
    line.login = "<i>eve";
    line.text = "x < y";
    EXPECT_STREQ(session.CreateMsgText(line).c_str(), "<div color='00ccff'>&lt;i&gt;eve</div>: x &lt; y");
    QOR::ChatAdapter lobbyLines(QOR::ChatHolder::LOBBY_CHAT);
    line.text = "<b>bold</b>";
    // The login is still set on this line, yet the lobby's text comes out without it: lobby lines
    // are passed on whole, while session lines are put together from name and text.
    EXPECT_STREQ(lobbyLines.CreateMsgText(line).c_str(), "<b>bold</b>") << "the game object escaped it already";

    // The same message id is added three times and rows 0 to 2 are all asked for below, so
    // repeated ids are not dropped.
    lobbyLines.AddMsg(line);
    lobbyLines.AddMsg(line);
    line.text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh";
    lobbyLines.AddMsg(line);
    const CIwColour shades[] = {{0, 0, 0, 40}, {0, 0, 0, 0}};
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<QOR::Area*>(lobbyLines.GetComponent(i, nullptr, list.get(), false).get())->GetBgColor(),
                  shades[i]);
    EXPECT_FLOAT_EQ(lobbyLines.GetComponent(0, nullptr, list.get(), false)->GetHeight(), 60);
    EXPECT_GT(lobbyLines.GetComponent(2, nullptr, list.get(), false)->GetHeight(), 60) << "a tall line grows";
    EXPECT_EQ(lobbyLines.GetNewPosition(0), 0);
}

TEST_F(LobbyParts, SessionLinesKeepTheNewestAndCutNamesAndTextsBeforeEscaping) {
    QOR::ChatAdapter session(QOR::ChatHolder::SESSION_CHAT);
    std::set<QOR::NetChatMessage> history;
    for (int i = 0; i < 10000; ++i) {
        QOR::NetChatMessage line;
        line.messageId = i;
        line.login = "bo";
        line.text = Brask::String::Format("%d", i);
        history.insert(line);
    }
    // The set hands the lines over in the messages' own order, and only the tail survives: the
    // last id is 9999 and the first is 10000 minus the number kept.
    session.AddMsgs(history);
    const size_t kept = QOR::kChatLinesKept;
    ASSERT_EQ(session.GetMessages().size(), kept);
    EXPECT_EQ(session.GetMessages().front().messageId, int(10000 - kept));
    EXPECT_EQ(session.GetMessages().back().messageId, 9999);

    QOR::NetChatMessage huge;
    huge.messageId = 10000;
    huge.login = Brask::String(std::string(1024 * 1024, '<').c_str());
    huge.text = Brask::String(std::string(7 * 1024 * 1024, 'x').c_str());
    session.AddMsg(huge);
    ASSERT_EQ(session.GetMessages().size(), kept);
    // The huge line took the last place and pushed the oldest out, so the former last line is now
    // one before it. The index is unsigned, so the limit must be at least 2.
    EXPECT_EQ(session.GetMessages()[kept - 2].messageId, 9999);
    std::string name;
    // The limit counts characters as typed: each < of the name becomes four characters, so the
    // escaped name is four times the limit. Cutting after escaping would give a shorter name and
    // could split an entity.
    for (int i = 0; i < QOR::kChatLoginChars; ++i)
        name += "&lt;";
    EXPECT_EQ(session.CreateMsgText(session.GetMessages().back()).c_str(),
              "<div color='00ccff'>" + name + "</div>: " + std::string(size_t(QOR::kChatTextChars), 'x'));

    // A row keeps its shade while older lines go.
    const Brask::Ptr<QOR::Component> newest = session.GetComponent(int(kept) - 1, nullptr, list.get(), false);
    const CIwColour shade = static_cast<QOR::Area*>(newest.get())->GetBgColor();
    // One more line moves the former newest from row kept - 1 to kept - 2. A shade chosen by the
    // row's index would flip with that step, so it has to belong to the line itself.
    session.AddMsg(huge);
    EXPECT_EQ(static_cast<QOR::Area*>(session.GetComponent(int(kept) - 2, nullptr, list.get(), false).get())
                  ->GetBgColor(),
              shade);
}

TEST_F(LobbyParts, NoticesLayTheirPartsOut) {
    Brask::Ptr<QOR::ConfirmDialog> confirm(new QOR::ConfirmDialog("Really?"));
    confirm->InitUI();
    confirm->SetSize(600, 400);
    // A border of 20 on a 600 x 400 dialog: the buttons end at 280 + 100 = 380, the yes button
    // starts at 600 - 20 - 200 = 380, and the question fills the height from 20 down to the
    // buttons at 280.
    const struct {
        QOR::Component* part;
        float x, y, w, h;
    } parts[] = {{confirm->GetQuestion(), 20, 20, 560, 260},
                 {confirm->GetYesButton(), 380, 280, 200, 100},
                 {confirm->GetNoButton(), 20, 280, 200, 100}};
    for (const auto& p : parts) {
        EXPECT_FLOAT_EQ(p.part->GetX(), p.x);
        EXPECT_FLOAT_EQ(p.part->GetY(), p.y);
        EXPECT_FLOAT_EQ(p.part->GetWidth(), p.w);
        EXPECT_FLOAT_EQ(p.part->GetHeight(), p.h);
    }
    EXPECT_EQ(confirm->GetYesButton()->GetBgColor(), (CIwColour{18, 54, 82, 255}));
    // The reported class name differs from the C++ type's name, so code that looks classes up by
    // name depends on this exact string.
    EXPECT_STREQ(confirm->GetQORClassName(), "UIConfirmDialog");

    Brask::Ptr<QOR::TextNotif> notice(new QOR::TextNotif("Message"));
    notice->SetSize(800, 600);
    EXPECT_FLOAT_EQ(notice->GetMessage()->GetX(), 100);
    EXPECT_FLOAT_EQ(notice->GetMessage()->GetY(), 100);
    EXPECT_FLOAT_EQ(notice->GetMessage()->GetWidth(), 600);
    EXPECT_FLOAT_EQ(notice->GetMessage()->GetHeight(), 400);
    // Passes both for a notice that has no close button and for one that keeps it hidden.
    EXPECT_FALSE(notice->GetCloseButton() && notice->GetCloseButton()->IsVisible());

    Brask::Ptr<QOR::LobbyConnectionOverlay> overlay(new QOR::LobbyConnectionOverlay("CONNECTING"));
    overlay->SetSize(1024, 768);
    EXPECT_FLOAT_EQ(overlay->GetMessage()->GetWidth(), 1024);
    EXPECT_FLOAT_EQ(overlay->GetMessage()->GetHeight(), 80);
    EXPECT_FLOAT_EQ(overlay->GetMessage()->GetY() + 40, 384) << "centred at mid-height";
    EXPECT_EQ(overlay->GetBgColor(), (CIwColour{0, 0, 0, 150}));
}

TEST_F(LobbyParts, TheDetailWindowShowsTheButtonsOfItsKind) {
    using Detail = QOR::MultiplayerSessionDetail;
    Brask::Ptr<Detail> window(new Detail());
    EXPECT_FLOAT_EQ(window->GetWidth(), 800);
    EXPECT_FLOAT_EQ(window->GetHeight(), 500);
    // Joins the captions of the visible buttons in the order of the Button values, so one string
    // checks both which buttons show and what they say.
    auto visible = [&] {
        std::string shown;
        for (int b = 0; b < Detail::BUTTON_COUNT; ++b)
            if (window->GetButton(Detail::Button(b))->IsVisible())
                shown += std::string(shown.empty() ? "" : " ") + window->GetCaption(Detail::Button(b))->GetText();
        return shown;
    };
    // The order of the rows matters, as one window goes through them all. Kind 1 is set again just
    // before 7 so that start and cancel are already showing when 7 is set, and 7 must not change
    // them.
    const struct {
        int kind;
        const char* shown;
    } kinds[] = {{0, ""}, {1, "start cancel"}, {2, "cancel"}, {3, "join"}, {4, "leave"}, {5, ""}, {6, "load drop"},
                 {1, "start cancel"}, {7, "start cancel"}};
    for (const auto& k : kinds) {
        window->SetSessionType(Detail::SessionType(k.kind));
        EXPECT_EQ(visible(), k.shown) << k.kind;
    }
    // The type is stored even though the buttons stayed as they were for kind 1.
    EXPECT_EQ(window->GetSessionType(), 7);

    Brask::Ptr<QOR::MultiplayerSession> session(new QOR::MultiplayerSession(9, "x&y"));
    window->LoadFromMultiplayerSession(session);
    window->LoadFromMultiplayerSession(nullptr);
    EXPECT_EQ(window->GetSessionId().id, 9) << "an empty pointer keeps the session";
    EXPECT_STREQ(window->GetNameLabel()->GetText(), "x&amp;y");
    // The close image takes taps 70 beyond its edges.
    Brask::Ptr<QOR::Area> root = Root();
    root->SetSize(1000, 600);
    root->Add(Brask::RefCountedPtr<QOR::Component>(window.get()));
    // The window has to be in a tree that has run a frame before the hit tests, which work with
    // places on the screen.
    Frame(Brask::Ptr<QOR::Component>(root.get()), 0);
    // The image ends at 720 + 52 = 772. A tap at 832 is 60 past that and counts, even though the
    // window itself is only 800 wide; one at 862 is 90 past and does not.
    EXPECT_NE(window->GetCloseImage()->IsOn(720 + 52 + 60, 30), nullptr);
    EXPECT_EQ(window->GetCloseImage()->IsOn(720 + 52 + 90, 30), nullptr);
}

} // namespace
