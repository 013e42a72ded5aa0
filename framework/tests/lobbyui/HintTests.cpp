// The lobby's hints: one timer and one pending hint, shown through the game
// object's hint window at most once, and the file "onlinehelp.yaml" in the
// active profile's folder that remembers them (read as outside input).
#include "LobbyUiFixture.h"

#include "QOROnlineMultiplayerHelp.h"
#include "QORProfiles.h"

using Brask::Ptr;
using QOR::OnlineMultiplayerHelp;

namespace {

// The file module keeps host paths in lower case.
const char* const kHelpFile = "ram/profiles/max/onlinehelp.yaml";

// Each test builds its own helper, moves time with Wait and reads the outcome from two places: the
// texts the recording game was asked to show, and the help file on the host's disk.
class Hints : public LobbyUiTest::Fixture {
protected:
    // Only these four ids have a text. The "[s]" in "join_tb_away" is the place for a login, so
    // that hint for bob reads "bob is away".
    void SetUp() override {
        LobbyUiTest::Fixture::SetUp();
        strings = new Brask::StringManager();
        strings->Init();
        for (const auto& [key, text] : {std::pair<const char*, const char*>{"first_enter", "Hello"},
                                        {"runnins_session_on_turn", "Your turn waits"},
                                        {"join_tb_away", "[s] is away"},
                                        {"tb_created", "Yours"}})
            strings->SetText(key, text);
    }
    // The active profile Max; rank 1 makes him a newcomer.
    void Profile(int rank) {
        // A fresh store on each call lets a loop add "Max" again with another rank. It has to be
        // in the game before a helper is built, as the rank matters at construction.
        store = new QOR::Profiles();
        game->SetProfiles(store);
        Ptr<QOR::Profile> max(new QOR::Profile());
        max->name = "Max";
        max->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        max->onlineAccount->rank = rank;
        ASSERT_EQ(QOR::Profiles::RESULT_OK, store->AddProfile(max.get(), true));
    }
    // Moves the game's timers by hand, so no real time passes and a delay can be checked to the
    // millisecond: Wait(999) and then Wait(1) bracket a delay of 1000.
    void Wait(float ms) { game->GetTimerManager().Update(ms); }
    std::string File() const { return readHost(kHelpFile); }
    // Reads the disk anew on each call, so the tree shows the last save. Callers check it for null
    // and for being a map before they index it.
    Ptr<Brask::Config> FileTree() const {
        return Brask::Config::LoadFromYamlString(Brask::String(File().c_str()));
    }

    // The file holds "canshow" false and no hint entries.
    bool FileSaysOff() const {
        // The order of the conditions matters: null, then map, then key, and only then the value.
        // A file without "canshow" does not count as off, and neither does one that says false but
        // still has a "hints" key.
        Ptr<Brask::Config> tree = FileTree();
        return tree && tree->IsMap() && tree->AsMapping().HasKey("canshow") && !(*tree)["canshow"].AsBool() &&
               !tree->AsMapping().HasKey("hints");
    }

    Ptr<Brask::StringManager> strings;
    Ptr<QOR::Profiles> store;
};

} // namespace

// Plays three visits to the lobby, each with a new helper over the same file, so what one visit
// knows of an earlier one has come through that file.
TEST_F(Hints, OnlyTheLastScheduledHintShowsAfterItsOwnDelayAndOnlyOnce) {
    Profile(1);
    auto help = std::make_unique<OnlineMultiplayerHelp>(strings);
    ASSERT_TRUE(help->CanShowHints());
    EXPECT_FALSE(hostExists(kHelpFile)) << "a newcomer's file is made by the first hint";

    // Entering the lobby connected with a turn waiting somewhere.
    help->ShowHint("first_enter", 400, Brask::GENDER_MALE);
    // Takes the place of the pending welcome and starts a delay of its own. The 999 ms below pass
    // the welcome's 400 ms mark, so an empty list there shows that its timer went as well.
    help->ShowHint("runnins_session_on_turn", 1000, Brask::GENDER_MALE);
    Wait(999);
    EXPECT_TRUE(Game().hints.empty());
    Wait(1);
    EXPECT_EQ(Game().hints, std::vector<std::string>{"Your turn waits"});
    Wait(5000);
    EXPECT_EQ(Game().hints.size(), 1u) << "one timer, not repeating";

    // Each hint is stored as a sequence of one flag, hence the [0].
    Ptr<Brask::Config> saved = FileTree();
    ASSERT_TRUE(saved && saved->IsMap());
    EXPECT_TRUE((*saved)["canshow"].AsBool());
    EXPECT_TRUE((*saved)["hints"]["runnins_session_on_turn"][0].AsBool());
    EXPECT_FALSE((*saved)["hints"]["first_enter"][0].AsBool()) << "replaced before it showed";

    // A later visit: the turn hint is done, the welcome may still show.
    help = std::make_unique<OnlineMultiplayerHelp>(strings);
    // Already marked as shown in the file, so waiting twice its delay brings nothing. The
    // comparison after the welcome covers this wait too: a repeat would stand between the two
    // texts.
    help->ShowHint("runnins_session_on_turn", 1000, Brask::GENDER_MALE);
    Wait(2000);
    help->ShowHint("first_enter", 400, Brask::GENDER_MALE);
    Wait(400);
    EXPECT_EQ(Game().hints, (std::vector<std::string>{"Your turn waits", "Hello"}));

    // The window's action switches every hint off for good.
    ASSERT_TRUE(Game().hintAction);
    // Runs the callback that came with the latest hint, while the helper that scheduled the hint
    // still exists.
    Game().hintAction();
    EXPECT_TRUE(FileSaysOff()) << File();
    // The new helper is constructed before the old one is destroyed, so the switch-off must
    // already be on disk by now. A save made in the destructor would come too late.
    help = std::make_unique<OnlineMultiplayerHelp>(strings);
    help->ShowHint("tb_created", 500, Brask::GENDER_MALE);
    Wait(500);
    // "tb_created" has a text in the table, so its absence comes from the switch and not from a
    // missing string.
    EXPECT_EQ(Game().hints.size(), 2u);
}

TEST_F(Hints, TheFileIsReadAsOutsideInput) {
    struct Case {
        const char* file; // null: no file
        int rank;
        bool canShow;
        bool welcomeShown;
    };
    // The rank decides only when there is no file: rank 1 starts on, rank 5 off. With a file,
    // "canshow: false" holds even for rank 1, and a file that can't be used leaves rank 5 on,
    // unlike having no file.
    const Case cases[] = {
        {nullptr, 1, true, false},
        {nullptr, 5, false, false}, // no newcomer: off, and the file is written at once
        {"canshow: true\nhints: {first_enter: [true]}\n", 5, true, true},
        {"canshow: true\nhints: {first_enter: true}\n", 5, true, false}, // not a one-element sequence
        {"canshow: true\nhints: {first_enter: [true, true]}\n", 5, true, false},
        {"canshow: false\nhints: {first_enter: [false]}\n", 1, false, false},
        {"- canshow: false\n", 5, true, false}, // not a mapping: nothing changes
        {"hints: {first_enter: [true]}\n", 5, true, false}, // no "canshow"
        {"canshow: [\n", 5, true, false},                     // broken YAML
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        Profile(c.rank);
        // Clears what an earlier row left, so that a row without a file really starts without one.
        // Removing a file that does not exist is no error here.
        std::filesystem::remove(root / kHelpFile);
        if (c.file)
            writeHost(kHelpFile, c.file);
        OnlineMultiplayerHelp help(strings);
        EXPECT_EQ(help.CanShowHints(), c.canShow);
        auto found = help.GetHints().find("first_enter");
        // A missing entry counts the same as one not shown, which is how the malformed entries are
        // expected to end up.
        EXPECT_EQ(found != help.GetHints().end() && found->second.shown, c.welcomeShown);
        if (!c.file && c.rank != 1) {
            EXPECT_TRUE(FileSaysOff()) << File();
        }
        // Only the "canshow: false" row gets here. Its file still lists a hint, so FileSaysOff
        // would reject it as written and passes only after a new save.
        if (c.file && !c.canShow) {
            // The next save drops the hint entries.
            help.DoNotShowHints();
            EXPECT_TRUE(FileSaysOff()) << File();
        }
    }
}

// No time passes during the two loops, so nothing is shown and the pending id alone tells which
// hint was chosen. Ids without a text in the table become pending too.
TEST_F(Hints, OpeningAndJoiningASessionChooseTheirHint) {
    Profile(1);
    OnlineMultiplayerHelp help(strings);
    struct Open {
        bool available, owner, member, cannotJoin, live, inLiveGame, mission;
        const char* pending; // "" none
    };
    // The rows fix the precedence: unavailable, then owner, then member, then cannotJoin, then
    // mission. Being in a live game changes the hint only for a live session that can't be joined;
    // the turn-based row with the same flags gets the "full" hint.
    const Open opens[] = {
        {false, false, false, false, true, false, false, "open_session_tap_unavailable"},
        {true, true, true, false, true, false, false, "rt_created"},
        {true, true, true, false, false, false, false, "tb_created"},
        {true, false, false, true, true, true, true, "open_session_tap_in_other_rt"},
        {true, false, false, true, true, false, true, "open_session_tap_rt_full"},
        {true, false, false, false, true, false, true, "open_session_tap_rt_mpm"},
        {true, false, false, false, true, false, false, "open_session_tap_rt"},
        {true, false, false, true, false, true, true, "open_session_tap_tb_full"},
        {true, false, false, false, false, false, true, "open_session_tap_tb_mpm"},
        {true, false, false, false, false, true, false, "open_session_tap_tb"},
        {true, false, true, false, true, false, false, ""}, // a member gets none
    };
    for (const Open& o : opens) {
        // Kept for the member row, which must leave the pending hint alone: there the expected id
        // is still "open_session_tap_tb" from the row before.
        const Brask::String before = help.GetPendingHint();
        help.ShowOpenSessionHint(o.available, o.owner, o.member, o.cannotJoin, o.live, o.inLiveGame, o.mission, "ann",
                                 Brask::GENDER_MALE, Brask::GENDER_FEMALE);
        EXPECT_EQ(help.GetPendingHint(), *o.pending ? Brask::String(o.pending) : before) << o.pending;
    }
    struct Join {
        bool live;
        Brask::BraskOnlineState::OnlineState owner;
        const char* id;
    };
    // A live session ignores the owner's state: OFFLINE still gives "join_rt". For the others,
    // IN_SESSION and IN_GAME both count as away.
    const Join joins[] = {
        {true, Brask::BraskOnlineState::OFFLINE, "join_rt"},
        {false, Brask::BraskOnlineState::IN_LOBBY, "join_tb_online"},
        {false, Brask::BraskOnlineState::IN_SESSION, "join_tb_away"},
        {false, Brask::BraskOnlineState::IN_GAME, "join_tb_away"},
        {false, Brask::BraskOnlineState::OFFLINE, "join_tb_offline"},
    };
    for (const Join& j : joins) {
        help.ShowJoinSessionHint(j.live, j.owner, "bob", Brask::GENDER_MALE, Brask::GENDER_MALE);
        EXPECT_EQ(help.GetPendingHint(), j.id);
    }
    // The text is made when scheduled, with the owner's login.
    help.ShowJoinSessionHint(false, Brask::BraskOnlineState::IN_GAME, "bob", Brask::GENDER_MALE, Brask::GENDER_MALE);
    // The join hint's delay is 800 ms, counted from the last call. Had a timer of the loops above
    // survived, a hint could show within these 799 ms.
    Wait(799);
    EXPECT_TRUE(Game().hints.empty());
    Wait(1);
    EXPECT_EQ(Game().hints, std::vector<std::string>{"bob is away"});
}

namespace {

// A game's lobby that wants the hints.
class HintingLobby : public QOR::MultiplayerLobbyV2 {
public:
    // In the initialiser the parameter hides the member of the same name, so the parameter is what
    // gets moved from. The method below reads the member.
    explicit HintingLobby(Ptr<Brask::StringManager> strings) : strings(std::move(strings)) {}
    QOR::OnlineMultiplayerHelp* CreateOnlineMultiplayerHelp() override { return new OnlineMultiplayerHelp(strings); }
    Ptr<Brask::StringManager> strings;
};

} // namespace

TEST_F(Hints, EnteringTheLobbyWithATurnWaitingShowsOnlyTheTurnHint) {
    Profile(1);
    SignIn(1001, "me");
    // The lists arrive before the lobby scene exists, so the waiting turn is already known when
    // the lobby is entered. User 1001 is the signed-in account, and its on_turn is what calls for
    // the turn hint.
    ReceiveLists("", "{sessionID: 77, ownerID: 7, maxPlayers: 2, users: [{userID: 7, login: sam},"
                     " {userID: 1001, login: me, on_turn: true, timeout_in_seconds: 600}]}", "");
    game->UseScreen(1920, 1600);
    lobbyScene = new HintingLobby(strings);
    game->AddScene(lobbyScene.get());
    // Opened by hand without the thirty frames of OpenLobby, leaving Wait as the only thing that
    // moves time before the check.
    game->SetMainScene(lobbyScene.get());
    Wait(999);
    EXPECT_TRUE(Game().hints.empty());
    Wait(1);
    EXPECT_EQ(Game().hints, std::vector<std::string>{"Your turn waits"});
    // Leaves room for a welcome hint that was merely put off until after the turn hint.
    Wait(2000);
    EXPECT_EQ(Game().hints.size(), 1u);
}
