// The friend list panel in a test scene: the counts it reports, the rows
// and their order, taps on rows, the separator and game-chat members, the
// header, the layout and the drags over a row.
#include "FriendPanelFixture.h"

#include "QORAvatar.h"
#include "QORChatWindow.h"
#include "QORUserFindAutocomplete.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace FriendPanelTest;
using QOR::FriendList;

namespace {

namespace Online = Brask::BraskOnlineState;
// The moment the offline people's last-seen times are counted back from, so kNow - kHour is
// 1759996400000 and kNow - 24 * kHour lies further in the past.
constexpr long long kNow = 1760000000000LL; // milliseconds
constexpr long long kHour = 3600LL * 1000;

// The fields are the user id, the login, the online state, a number that is 1 for this game and 2
// for another one, and the last-seen time, 0 for people who are online. In the tests below Eve is
// always the one who asks and Gus always a friend.
const Person kEve{21, "Eve", Online::IN_LOBBY, 1, 0};
const Person kGus{22, "Gus", Online::IN_LOBBY, 1, 0};

class FriendPanel : public Fixture {};

} // namespace

// The game's defaults carry the manager's default font into every font
// field, the no-account dialog's included, and the dialog's look.
TEST_F(FriendPanel, DefaultSettingsUseTheManagersFontAndTheDialogLook) {
    Ptr<QOR::FriendListSettings> s = FriendList::CreateDefaultSettings();
    const QOR::FriendlistDialog::Settings& dialog = s->dialogSettings;
    for (const Brask::String* font : std::initializer_list<const Brask::String*>
         {&s->nameFont, &s->rowSubtextFont, &s->tabFont, &s->chatLineFont, &s->gameFont, &dialog.unusedText1})
        EXPECT_STREQ(font->c_str(), "fixed");
    EXPECT_STREQ(dialog.frameTexture.c_str(), "common/frames/fancy_window.png");
    EXPECT_EQ(dialog.frameBgType, QOR::Area::Bg9Patch);
    EXPECT_STREQ(dialog.buttonTexture.c_str(), "common/button_normal.png");
    EXPECT_EQ(dialog.buttonBgType, QOR::Area::BgImage);
    EXPECT_EQ(dialog.buttonFontSizeScale, 45);
    EXPECT_TRUE(dialog.unusedText2.isEmpty());
}

TEST_F(FriendPanel, NoCountIsReportedBeforeTheTabsExist) {
    // Built without Open(), so InitComponents() has not run and there are no tabs. The listener is
    // registered by hand for the same reason.
    Ptr<TestPanel> bare(new TestPanel(Settings(), false));
    bare->RegisterListener(QOR::UINotifNumberEvent::CLASS_NAME, counts.get());
    Relations({kEve}, {kGus}, false);
    // Without this check an empty list of totals would prove nothing, since it would also be empty
    // if the relations had never reached the panel.
    EXPECT_EQ(bare->GetFriendsAdapter()->GetNumOfUnseenFRequests(), 1) << "the rows arrived";
    EXPECT_EQ(bare->GetFriendsTabCircle(), nullptr);
    EXPECT_TRUE(counts->totals.empty());
}

TEST_F(FriendPanel, ItsPicturesOutliveTheReleaseOfTheSceneThatMadeIt) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    resources->RemoveAll(); // nothing loaded earlier under another group
    resources->SetCurrentGroup(Brask::RG_DEFAULT);
    // The picture settings have to stand before Open(), which builds the panel from them.
    buttonImage = "common/frames/normal_but.png";
    circleImage = "friendlist/redcircle.png";
    rowPictures = true;
    realChatWindow = true;
    tabImage = "friendlist/left_tab_selected.png";
    Open(true);
    // Eve gets row 0, the separator row 1, Gus row 2 and Ola row 3. One friend online and one
    // offline are needed so that both friend pictures are loaded.
    Relations({kEve}, {kGus, {25, "Ola", Online::OFFLINE, 1, kNow - kHour}});
    ASSERT_TRUE(Row(3));
    panel->GetFriendsAdapter()->SetSelectedIndex(2);
    Update(0);
    Row(2)->SetDraggedOut(); // the panel marks a friend dragged out
    EXPECT_EQ(resources->GetCurrentGroup(), Brask::RG_DEFAULT) << "the scene's group is current again";

    // A group lists its resources by the hash of their names, so a picture is looked up by hashing
    // its name the same way.
    auto filedUnder = [&](unsigned char group, const char* name) {
        const std::vector<unsigned>& keys = resources->GetGroupKeys(group);
        return std::find(keys.begin(), keys.end(), Brask::ResourceManager::Hash(name)) != keys.end();
    };
    const char* pictures[] = {"friendlist/redcircle.png",        "common/frames/normal_but.png",
                              "friendlist/shadow.png",           "friendlist/friend_on.png",
                              "friendlist/friend_off.png",       "friendlist/friend_selected.png",
                              "friendlist/friends_list_bg.png",  "common/frames/fancy_window_right.png",
                              "common/frames/input_3patch.png",  "friendlist/left_tab_selected.png",
                              "lobby/friendly_lobby/check_ingame.png"};
    // Both checks are needed: the picture has to be in the permanent group, and it must not be in
    // the group that is released further down.
    for (const char* name : pictures) {
        EXPECT_TRUE(filedUnder(Brask::RG_PERMANENT, name)) << name;
        EXPECT_FALSE(filedUnder(Brask::RG_DEFAULT, name)) << name << " would go with the scene";
    }
    // What a scene ends with: its default group is released.
    resources->RemoveGroup(Brask::RG_DEFAULT);
    for (const char* name : pictures)
        EXPECT_NE(resources->Get(Brask::ResourceManager::Hash(name), name), nullptr) << name;
}

TEST_F(FriendPanel, TheChatWindowShowsTheGameChatAndFollowsTheConnectionFromTheStart) {
    realChatWindow = true;
    // Two passes: in the first no connection is ever announced, in the second it is announced
    // before the components exist. The window then cannot hear the event itself and has to take
    // the state from the panel.
    for (bool connectedFirst : {false, true}) {
        panel = new TestPanel(Settings(), false);
        panel->realChatWindow = true;
        if (connectedFirst)
            panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)), nullptr);
        // Open() is avoided in this test because it leaves no gap between making the panel and
        // building its components, and the event has to fall into that gap.
        panel->InitComponents();
        auto* window = dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetMessageList()->GetAdapter(), panel->GetGameChatAdapter()) << connectedFirst;
        EXPECT_EQ(window->IsConnected(), connectedFirst) << "nothing typed offline goes anywhere";
        EXPECT_TRUE(window->GetInputBox()->IsEnabled()) << "but the input keeps what is typed";
    }
}

TEST_F(FriendPanel, TheTotalGrowsOnlyWhenItRose) {
    Open();
    // Drops whatever opening the panel reported, so that the vectors compared below hold just the
    // three reports made here.
    counts->totals.clear();
    counts->grew.clear();
    const Person requests[] = {kEve, {23, "Ivo", Online::IN_LOBBY, 1, 0}};
    IncomingRequest(requests[0]); // 1
    IncomingRequest(requests[1]); // 2
    // A report without a change still reaches the listeners, which is why three totals are
    // expected. Growth compares with the report before: 2 after 1 grew, 2 after 2 did not.
    panel->UnseenMsgsNotification(); // still 2
    EXPECT_EQ(counts->totals, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(counts->grew, (std::vector<bool>{false, true, false})) << "the first report never grew";
    ASSERT_TRUE(panel->GetFriendsTabCircle());
    EXPECT_EQ(panel->GetFriendsTabCircle()->GetNumber(), 2);
}

TEST_F(FriendPanel, TheSeparatorStandsBetweenRequestsAndFriends) {
    Open();
    Relations({kEve}, {kGus, {24, "Kim", Online::IN_LOBBY, 1, 0}});
    QOR::FriendAdapter& rows = *panel->GetFriendsAdapter();
    // One request, the separator and two friends make 4 rows, and the separator's index equals the
    // number of requests, here 1.
    ASSERT_EQ(rows.GetCount(), 4);
    ASSERT_EQ(rows.GetSeparatorIndex(), 1);
    float w = 0, h = 0;
    rows.GetComponentSize(1, w, h, panel->GetFriendsList(), false);
    EXPECT_EQ(h, 20);
    rows.GetComponentSize(2, w, h, panel->GetFriendsList(), false);
    EXPECT_EQ(h, 140);
    // A friend is selected first so that the -1 below shows the refused selection clearing the
    // earlier one, not merely that nothing had been selected.
    rows.SetSelectedIndex(2);
    EXPECT_FALSE(rows.Select(1));
    EXPECT_EQ(rows.GetSelectedIndex(), -1);
    // The separator counts as a row but has no data behind it. Code that walks the indices up to
    // GetCount() has to expect null here.
    EXPECT_EQ(rows.GetItemData(1), nullptr);
    EXPECT_EQ(rows.GetItemDataWithRequest(1), nullptr);
    EXPECT_EQ(rows.GetOldPosition(1), -1);
    EXPECT_EQ(ShownLogins(), (std::vector<std::string>{"Eve", "-", "Gus", "Kim"}));
    ASSERT_TRUE(Row(1));
    EXPECT_EQ(Row(1)->GetHeight(), 20);

    // Without requests the friends start at index 0; without friends there
    // is no separator either.
    relations->GetRelationList(QOR::Relation::REQUEST_FOR_ME).clear();
    // Eve is taken out of the relation list as well as out of the rows, so that she cannot come
    // back from either when the relations arrive again.
    rows.Clear();
    Relations({}, {kGus});
    EXPECT_EQ(rows.GetSeparatorIndex(), -1);
    EXPECT_EQ(rows.GetUserPosition(kGus.userId), 0);
}

TEST_F(FriendPanel, FriendsAreOrderedUnreadThenOnlineThenByLastSeen) {
    Open();
    // Una is online in another game, so without her unread line she would stand behind Hel. Only
    // the unread count can put her first.
    const Person unread{31, "Una", Online::IN_LOBBY, 2, 0};          // online elsewhere, one unread
    const Person hourAgo{32, "Hal", Online::OFFLINE, 1, kNow - kHour};
    const Person yesterday{33, "Yul", Online::OFFLINE, 1, kNow - 24 * kHour};
    const Person here{34, "Hel", Online::IN_LOBBY, 1, 0};             // online in this game
    // Handed over in an order that differs from the expected one, so that a list left unsorted
    // fails.
    Relations({}, {yesterday, here, hourAgo, unread});
    // The count is written straight into the row's data, which by itself moves nothing. The
    // explicit sort and the update after it bring the new order to the shown rows.
    panel->GetFriendsAdapter()->GetFriendItemData(unread.userId).unreadCount = 1;
    panel->GetFriendsAdapter()->SortItems(true);
    Update(0);
    EXPECT_EQ(ShownLogins(), (std::vector<std::string>{"Una", "Hel", "Hal", "Yul"}));

    // Where a rule other than the byte order is tested, a's login is the later one by its bytes
    // (Zed or Zora against Amy). If that rule were skipped, the final comparison of the logins
    // would put b first and the case would fail.
    struct Case {
        const char* name;
        Person a, b;
        bool aFirst;
    };
    const Case cases[] = {
        {"an offline friend with unread lines before an online one", {1, "Zed", Online::OFFLINE, 1, 0},
         {2, "Amy", Online::IN_LOBBY, 1, 0}, true},
        {"online in this game before online elsewhere", {1, "Zed", Online::IN_LOBBY, 1, 0},
         {2, "Amy", Online::IN_LOBBY, 2, 0}, true},
        {"a longer login first among the online", {1, "Zora", Online::IN_LOBBY, 1, 0},
         {2, "Amy", Online::IN_LOBBY, 1, 0}, true},
        {"logins of one length by their bytes", {1, "Amy", Online::IN_LOBBY, 1, 0},
         {2, "Bob", Online::IN_LOBBY, 1, 0}, true},
    };
    QOR::FriendAdapter adapter(panel.get());
    adapter.SetDefaultFriendsSortFunction();
    for (const Case& c : cases) {
        QOR::FriendItemData a(MakeRelation(c.a, QOR::Relation::FRIEND, true).get());
        QOR::FriendItemData b(MakeRelation(c.b, QOR::Relation::FRIEND, true).get());
        // The unread case is recognised by how its name begins, so rewording that name would
        // silently take the unread line away from it.
        if (std::string(c.name).rfind("an offline", 0) == 0)
            a.unreadCount = 1;
        // The row expected first goes in last, so a sort that moves nothing cannot pass. The user
        // id 1 checked below is a's.
        adapter.GetFriends() = {b, a};
        adapter.SortItems(true);
        EXPECT_EQ(adapter.GetFriends()[0].relation->userId, c.aFirst ? 1 : 2) << c.name;
    }
}

TEST_F(FriendPanel, RowsWithoutAnAccountGoAfterEveryRowWithOne) {
    Open();
    QOR::FriendAdapter adapter(panel.get());
    const Person people[] = {{1, "Amy", Online::IN_LOBBY, 1, 0},
                             {2, "Bob", Online::OFFLINE, 1, kNow - kHour},
                             {3, "Cy", Online::IN_LOBBY, 2, 0}};
    // Rows without an account among rows that differ: every order the sort
    // is handed must still put them last, in the requests and the friends.
    for (QOR::Relation::Type type : {QOR::Relation::REQUEST_FOR_ME, QOR::Relation::FRIEND}) {
        SCOPED_TRACE(type);
        std::vector<QOR::FriendItemData> rows;
        for (int n = 0; n < 20; ++n) {
            // Holds for n = 0, 4, 8, 12 and 16: five of the twenty rows have no account. The
            // fifteen others must fill the indices 0 to 14, hence the 15 in the last check.
            if (n % 4 == 0) {
                rows.push_back(QOR::FriendItemData(new QOR::Relation(100 + n, type)));
                continue;
            }
            // A copy, because the three people are used again and again while each row needs an id
            // of its own.
            Person p = people[n % 3];
            p.userId = 100 + n;
            rows.push_back(QOR::FriendItemData(MakeRelation(p, type, true).get()));
        }
        // A reference into the adapter, not a copy: the rows assigned through it are the ones
        // SortItems() works on, and the result is read back through it.
        std::vector<QOR::FriendItemData>& sorted =
            type == QOR::Relation::FRIEND ? adapter.GetFriends() : adapter.GetRequests();
        // Both lists are emptied so that the friends' pass does not sort with the requests of the
        // pass before still in place.
        adapter.GetFriends().clear();
        adapter.GetRequests().clear();
        sorted = rows;
        adapter.SortItems(true);
        ASSERT_EQ(sorted.size(), rows.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            EXPECT_EQ(sorted[i].relation->account == nullptr, i >= 15) << i;
    }
}

TEST_F(FriendPanel, TapsOnTheSeparatorOrPastTheLastRowOnlySlideTheChatWindowOut) {
    Open();
    Relations({kEve}, {kGus});
    QOR::UIComponent* window = panel->GetChatWindow();
    ASSERT_TRUE(window);
    const float hiddenX = window->GetX();
    EXPECT_EQ(hiddenX, kScreenW + 640 + 10) << "waits beyond the right edge";

    struct Case {
        const char* name;
        // A function and not a point, because the place is worked out only at the moment of the
        // tap, after the chat window has been opened and the list updated.
        std::function<CIwFVec2()> where;
    };
    const Case cases[] = {
        {"the separator", [&] { return Row(1)->GetWorldPosOfCenter2(); }},
        {"below the last row", [&] {
             // The last row is Gus's at index 2. A friend's row is 140 high, so 400 below its
             // centre is well past its lower edge.
             CIwFVec2 at = Row(2)->GetWorldPosOfCenter2();
             at.y += 400;
             return at;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass opens the chat window again through a friend's row, so the second one also
        // shows that the window can come back after it was closed.
        ASSERT_TRUE(Tap(Row(2))) << "Gus's row";
        ASSERT_TRUE(panel->IsChatWindowOpen());
        // Time for the slide to finish. The position is compared with the resting place, 575, and
        // would be wrong halfway.
        Update(1200);
        EXPECT_FLOAT_EQ(window->GetX(), 640 - 65) << "slid in next to the list";
        const std::vector<std::string> before = ShownLogins();
        TapAt(c.where());
        // The panel counts as closed from the tap on, while the window itself still needs the
        // following update to slide out and hide.
        EXPECT_FALSE(panel->IsChatWindowOpen());
        Update(1000);
        EXPECT_FLOAT_EQ(window->GetX(), hiddenX);
        EXPECT_FALSE(window->IsVisible());
        EXPECT_EQ(ShownLogins(), before);
        EXPECT_TRUE(Game().profiles.empty()) << "no profile opened";
    }
}

TEST_F(FriendPanel, ATapOnARequestOpensThatProfile) {
    Open();
    Relations({kEve}, {kGus});
    // The tap goes to the name because the request's row also carries the YES and NO buttons,
    // which answer it instead.
    Tap(Row(0)->GetNameText());
    EXPECT_EQ(Game().profiles, (std::vector<int>{kEve.userId}));
    EXPECT_FALSE(panel->IsChatWindowOpen());
}

TEST_F(FriendPanel, AGameChatMemberWhoIsNotAFriendOpensThatProfile) {
    Open();
    Relations({}, {{11, "Bob", Online::IN_LOBBY, 1, 0}});
    // Bob (a friend) and Cyd (not one) hold the two seats of the running
    // online game, and the lobby lists both in it.
    StartOnlineGame({{11, "Bob"}, {12, "Cyd"}});
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    // The tab is looked at after a frame has passed, once the panel has had an update with the
    // session in place.
    Update(16);
    ASSERT_TRUE(panel->GetGameChatTab() && panel->GetGameChatTab()->IsVisible());
    EXPECT_TRUE(Tap(panel->GetGameChatTab()));
    ASSERT_TRUE(panel->IsShowingGameChat());
    // Friends and members share one list component, and the tab only exchanges its adapter. From
    // here on Row() counts members, not friends.
    ASSERT_EQ(panel->GetFriendsList()->GetAdapter(), panel->GetMembersAdapter());

    // The position is asked for because the order of the members is not what this test is about.
    // The check after it keeps a negative index from reaching Row().
    const int cyd = panel->GetMembersAdapter()->GetUserPosition(12);
    ASSERT_GE(cyd, 0);
    Tap(Row(cyd)->GetNameText());
    EXPECT_EQ(Game().profiles, (std::vector<int>{12}));
    EXPECT_TRUE(panel->IsShowingGameChat());
    EXPECT_EQ(panel->GetFriendsList()->GetAdapter(), panel->GetMembersAdapter()) << "the game chat list kept";

    // A member who is a friend opens the friend's chat among the friends.
    Tap(Row(panel->GetMembersAdapter()->GetUserPosition(11))->GetNameText());
    EXPECT_FALSE(panel->IsShowingGameChat());
    EXPECT_EQ(panel->GetFriendsList()->GetAdapter(), panel->GetFriendsAdapter());
    EXPECT_TRUE(panel->IsChatWindowOpen());
    // Still the one profile opened for Cyd: the tap on Bob added none.
    EXPECT_EQ(Game().profiles.size(), 1u);
}

TEST_F(FriendPanel, ReconnectingKeepsTheRowsOfTheSameUserOnly) {
    struct Case {
        const char* name;
        int userId;
        const char* login;
        size_t rowsAfter;
    };
    const Case cases[] = {{"the same user", kMe, "Ada", 2}, {"another user", 1002, "Bea", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Signs in as the first user again in every pass and before Open(), so that the panel
        // always starts with that user's rows.
        SignIn(kMe, "Ada");
        Open();
        Relations({kEve}, {kGus});
        // The two vectors leave the separator out: one request and one friend make 2 here, while
        // the adapter's GetCount() would also count the separator.
        ASSERT_EQ(panel->GetFriendsAdapter()->GetRequests().size() + panel->GetFriendsAdapter()->GetFriends().size(), 2u);
        SignIn(c.userId, c.login);
        // The account has to change before the connection is announced, since the rows are
        // expected to be kept or dropped by whose account is signed in at that point.
        Connect();
        EXPECT_EQ(panel->GetFriendsAdapter()->GetRequests().size() + panel->GetFriendsAdapter()->GetFriends().size(),
                  c.rowsAfter);
        EXPECT_EQ(panel->GetMyNameButton()->GetText(), c.login);
        panel->RemoveFromParent();
    }
}

TEST_F(FriendPanel, TheHeaderShortensLongLoginsAndShowsThemAsPlainText) {
    struct Case {
        const char* login;
        const char* shown;
    };
    // Thirteen characters fit and a fourteenth brings the cut. The third login has letters of two
    // bytes each, which shows that characters are counted: a cut after 13 bytes would split the
    // seventh letter. The last one has 11 characters, so its tags stay whole.
    const Case cases[] = {
        {"abcdefghijklm", "abcdefghijklm"},
        {"abcdefghijklmn", "abcdefghijklm..."},
        {"\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4",
         "\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4..."},
        {"<b>bold</b>", "<b>bold</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        SignIn(kMe, c.login);
        Open();
        EXPECT_EQ(std::string(panel->GetMyNameButton()->GetText().c_str()), c.shown);
        EXPECT_EQ(panel->GetMyNameButton()->GetTextMode(), Brask::TEXT_MODE_PLAIN) << "never markup";
        panel->RemoveFromParent();
    }
    // A login whose length reaches the limit is cut to one less than the limit before the ending
    // is added: limit 3 leaves 2 letters. The result can therefore be longer than the limit, here
    // 4 characters.
    EXPECT_EQ(std::string(FriendList::GetLoginMaxLength("abc", 3, "..").c_str()), "ab..");
}

TEST_F(FriendPanel, TheListWidthFollowsTheInterfaceScale) {
    Open(false, false, 0.7f);
    // At this scale 528 of the 600 are left for the list, and the margin is kept as given. The
    // widths are compared with a tolerance because 0.7 has no exact floating-point form.
    panel->SetWindowWidth(600, 20);
    EXPECT_NEAR(panel->GetListWidth(), 528, 0.01);
    EXPECT_EQ(panel->GetMargin(), 20);
    EXPECT_NEAR(panel->GetListWindow()->GetWidth(), 528, 0.01);
}

TEST_F(FriendPanel, TheListAndTheInputMakeRoomForTabsAndTournaments) {
    struct Case {
        const char* name;
        bool tournaments, gameChat;
    };
    const Case cases[] = {{"plain", false, false}, {"tournaments on", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.tournaments);
        // The lowest line of controls. The input stands there unless tournaments are on. Then the
        // button takes the place, and the input moves up to 110 above the button's top.
        const float y0 = kScreenH - 50 - 60;
        EXPECT_EQ(panel->GetFriendsList()->GetY(), 170) << "no tab band";
        // A tab that was never made and one that is hidden are equally good here, as neither takes
        // room from the list.
        for (QOR::UITextButton* tab : {panel->GetFriendsTab(), panel->GetGameChatTab()})
            EXPECT_FALSE(tab && tab->IsVisible());
        if (c.tournaments) {
            QOR::UITextButton* button = panel->GetTournamentsButton();
            ASSERT_TRUE(button);
            EXPECT_EQ(button->GetY(), y0);
            EXPECT_EQ(panel->GetFindFriendInput()->GetY(), button->GetTop() - 90 - 20) << "above the button";
            // The right edges of the two buttons are in line.
            EXPECT_EQ(button->GetX() + button->GetWidth(),
                      panel->GetAddFriendButton()->GetX() + panel->GetAddFriendButton()->GetWidth());
        } else {
            EXPECT_EQ(panel->GetTournamentsButton(), nullptr);
            EXPECT_EQ(panel->GetFindFriendInput()->GetY(), y0);
        }
        panel->RemoveFromParent();
    }
}

TEST_F(FriendPanel, TheTournamentsAnswerIsTakenAsTheServerGivesIt) {
    Open(true);
    EXPECT_EQ(panel->GetTournamentsPeriod(), FriendList::TOURNAMENTS_PERIOD_MS);
    panel->ApplyTournamentsAnswer(R"({"interval": 30000})");
    EXPECT_EQ(panel->GetTournamentsPeriod(), 30000) << "a shorter period than the default is kept";
    panel->ApplyTournamentsAnswer(R"({"count": 1234567890, "interval": 5})");
    EXPECT_EQ(panel->GetTournamentsCount(), 1234567890) << "ten digits";
    // The answer's number reaches both the stored count and the circle without being shortened.
    EXPECT_EQ(panel->GetTournamentsCircle()->GetNumber(), 1234567890);
    EXPECT_EQ(panel->GetTournamentsPeriod(), 5);
    panel->ApplyTournamentsAnswer(R"({"count": 2})");
    EXPECT_EQ(panel->GetTournamentsPeriod(), 5) << "a missing interval leaves the period";
    // The tournaments are part of the reported total. There are no requests in this test, so the
    // total is just their 2.
    EXPECT_EQ(counts->totals.back(), 2);
    // A zero differs from a missing interval: it is stored, whereas the answer before left the 5
    // in place. This answer has no count, so the 2 stays.
    panel->ApplyTournamentsAnswer(R"({"interval": 0})");
    EXPECT_EQ(panel->GetTournamentsPeriod(), 0) << "0 stops the asking";
    EXPECT_EQ(panel->GetTournamentsCount(), 2);
}

TEST_F(FriendPanel, ARequestRowHasYesNoAndANarrowerName) {
    Open();
    Relations({kEve}, {kGus});
    QOR::FriendItemUI* request = Row(0);
    QOR::FriendItemUI* friendRow = Row(2);
    ASSERT_TRUE(request && friendRow);
    ASSERT_TRUE(request->GetAcceptButton() && request->GetDeclineButton());
    EXPECT_EQ(request->GetAcceptButton()->GetText(), "YES");
    EXPECT_EQ(request->GetDeclineButton()->GetText(), "NO");
    EXPECT_EQ(friendRow->GetAcceptButton(), nullptr);
    EXPECT_EQ(std::string(request->GetStatusText()->GetText().c_str()), "wants to be your friend");
    // Both are online in this game, with an avatar of the same size.
    EXPECT_FLOAT_EQ(request->GetNameText()->GetWidth(), friendRow->GetNameText()->GetWidth() - 160);

    // What the panel sends is recorded by class name, and one tap must leave exactly one response
    // there.
    Tap(request->GetAcceptButton());
    EXPECT_EQ(std::count(Game().sent.begin(), Game().sent.end(), QOR::FriendRequestResponseMsg::CLASS_NAME), 1);
}

// The selection's highlight takes the settings' colour, also over the
// selected-row picture.
TEST_F(FriendPanel, TheHighlightTakesTheSettingsColourOverTheRowPicture) {
    rowPictures = true;
    Open();
    // Set after Open() but before the relations arrive, so the colour is in place when the rows
    // are filled.
    kept->rowHighlightColour = CIwColour{10, 20, 30, 255};
    Relations({kEve}, {kGus}, true);
    QOR::FriendItemUI* row = Row(0);
    ASSERT_TRUE(row);
    const CIwColour colour = row->GetHighlight()->GetBgColor();
    // The alpha is left out because it belongs to the highlight's fading, not to the colour from
    // the settings.
    EXPECT_EQ((std::vector<int>{10, 20, 30}), (std::vector<int>{colour.r, colour.g, colour.b}));
}

TEST_F(FriendPanel, ARowNotYetSeenBlinksAndIgnoresTheSelection) {
    Open();
    Relations({kEve}, {kGus}, false);
    QOR::FriendItemUI* unseen = Row(0);
    ASSERT_TRUE(unseen);
    QOR::Area* highlight = unseen->GetHighlight();
    EXPECT_TRUE(highlight->IsVisible());
    // The shown alpha at moments of the blink (seconds after the fill).
    struct Moment {
        float at;
        int alpha;
    };
    // After the first peak at 1.0 s the alpha turns every 0.6 s: down at 1.6, up at 2.2, down at
    // 2.8 and so on. The whole blink thus repeats every 1.2 s.
    const Moment moments[] = {{0.2f, 0}, {1.0f, 255}, {1.6f, 0}, {2.2f, 255}, {2.8f, 0}, {3.4f, 255}, {4.0f, 0}};
    float now = 0;
    for (const Moment& m : moments) {
        // Steps of 20 ms, so 1.0 s takes 50 of them. The small slack keeps the rounding of the
        // summed floats from adding a step too many.
        while (now < m.at - 0.001f) {
            Update(20);
            now += 0.02f;
        }
        EXPECT_NEAR(highlight->animValues.color.a, m.alpha, 30) << "at " << m.at << " s";
        // The exact comparison works because the value comes unchanged from the table. If that
        // entry were altered, this block would no longer run.
        if (m.at == 1.0f) {
            // A selection while it blinks: the unseen row's highlight does
            // not follow, a seen row's does.
            panel->GetFriendsList()->ProcessSelection(0);
            EXPECT_TRUE(highlight->IsAnimating()) << "the blink goes on";
            QOR::FriendItemUI* seen = Row(2);
            panel->GetFriendsList()->ProcessSelection(2);
            EXPECT_EQ(seen->GetHighlight()->GetColor().a, 255) << "faded in for the selection";
        }
    }
}

TEST_F(FriendPanel, WithoutDraggingOutADragOverARowScrollsTheList) {
    Open(false, false);
    std::vector<Person> many;
    // Nine rows of 140 make 1260, more than the screen is high, so the list has something to
    // scroll. With no requests there is no separator, and row 1 is the second friend.
    for (int i = 0; i < 9; ++i)
        many.push_back({40 + i, "Friend", Online::IN_LOBBY, 1, 0});
    Relations({}, many);
    QOR::FriendItemUI* row = Row(1);
    ASSERT_TRUE(row);
    const CIwFVec2 at = row->GetNameText()->GetWorldPosOfCenter2();
    // The component that takes a gesture is looked up by the place and by the kind of gesture,
    // which is why the touches further down need a lookup of their own.
    Brask::GestureAccepter* taker = game->GetGestureAccepter(at.x, at.y, Brask::DragGestureEvent_ClassName);
    ASSERT_EQ(taker, static_cast<Brask::GestureAccepter*>(row)) << "the row takes the drag";
    EXPECT_TRUE(SendTo<Brask::DragStartGestureEvent>(taker, at.x, at.y));
    EXPECT_FALSE(row->IsDragCandidate());
    // 200 sideways is far beyond the 70 that would start a drag, so only the setting can be what
    // holds the row back.
    EXPECT_TRUE(SendTo<Brask::DragMoveGestureEvent>(taker, at.x + 200, at.y));
    EXPECT_FALSE(row->IsDragging());
    EXPECT_EQ(panel->GetDraggedRow(), nullptr);
    // The touches of the same finger reach the list, which scrolls.
    const float before = panel->GetFriendsList()->GetCanvas()->GetY();
    Brask::GestureAccepter* toucher = game->GetGestureAccepter(at.x, at.y, Brask::TouchGestureEvent_ClassName);
    ASSERT_EQ(toucher, static_cast<Brask::GestureAccepter*>(row));
    // The event is taken by value and filled in here. The id stays 1 from start to end so that the
    // touches count as one finger, and only y changes.
    auto touch = [&](auto event, float y) {
        event.id = 1;
        event.x = at.x;
        event.y = y;
        return game->ProcessGesture(toucher, &event);
    };
    touch(Brask::TouchStartGestureEvent(), at.y);
    // The finger goes up by 60 a step, 240 in all, with a frame after each step for the list to
    // follow. The canvas moves up with it, so its y must end smaller.
    for (int step = 1; step <= 4; ++step) {
        touch(Brask::TouchMoveGestureEvent(), at.y - 60.0f * step);
        Update(16);
    }
    touch(Brask::TouchEndGestureEvent(), at.y - 240);
    SendTo<Brask::DragEndGestureEvent>(taker, at.x, at.y - 240);
    Update(16);
    EXPECT_LT(panel->GetFriendsList()->GetCanvas()->GetY(), before) << "scrolled up";
    EXPECT_EQ(std::count(counts->heard.begin(), counts->heard.end(), QOR::UIFriendDragEvent::CLASS_NAME), 0);

    // With dragging out on, a sideways move beyond 70 drags the row.
    panel->RemoveFromParent();
    // Another panel is opened with dragging out allowed, so the row has to be fetched again. The
    // earlier pointer belonged to the panel just removed.
    Open(false, true);
    Relations({}, {kGus});
    row = Row(0);
    ASSERT_TRUE(row);
    const CIwFVec2 from = row->GetNameText()->GetWorldPosOfCenter2();
    Brask::GestureAccepter* dragTaker = game->GetGestureAccepter(from.x, from.y, Brask::DragGestureEvent_ClassName);
    ASSERT_EQ(dragTaker, static_cast<Brask::GestureAccepter*>(row)) << "the row takes the drag";
    SendTo<Brask::DragStartGestureEvent>(dragTaker, from.x, from.y);
    // The start only makes the row a candidate. It becomes a dragged row when a move goes far
    // enough, here with 80 against the limit of 70.
    EXPECT_TRUE(row->IsDragCandidate());
    SendTo<Brask::DragMoveGestureEvent>(dragTaker, from.x + 80, from.y);
    EXPECT_TRUE(row->IsDragging());
    SendTo<Brask::DragMoveGestureEvent>(dragTaker, from.x + 120, from.y);
    EXPECT_EQ(panel->GetDraggedRow(), row);
    SendTo<Brask::DragEndGestureEvent>(dragTaker, from.x + 120, from.y);
    EXPECT_EQ(panel->GetDraggedRow(), nullptr);
    // Two moves and an end were sent but only two events are expected, so one of the moves reports
    // nothing to the listeners.
    EXPECT_EQ(std::count(counts->heard.begin(), counts->heard.end(), QOR::UIFriendDragEvent::CLASS_NAME), 2)
        << "a move and the drop reached the panel's listeners";
}
