// The online game the application object builds from the server's
// description, its reactions to failed loads, the push launch that names a
// session, and the badge of running games on turn.
#include "SessionWorld.h"

#include "BraskFile.h"
#include "BraskNetMessageConfig.h"
#include "QORChatMessages.h"
#include "QORClientConnectedMsg.h"
#include "QORFriendList.h"
#include "QORFriendListSettings.h"
#include "QOROnlineSessionDescription.h"
#include "QORScene.h"
#include "s3eFile.h"
#include "s3eFirebase.h"


using VURN::Game;

namespace {

// Turns short YAML texts into the descriptions a server would send and checks what the game object
// makes of them: a session with the right settings, or a refusal and the way back to the lobby.
// Push launches take two steps, as the payload is only recorded and the later connection message
// decides what becomes of it. The remaining tests hand messages straight to the game and look at
// the chat, the badge and the saved summary. Each test gets its game and session from the
// SessionWorld fixture.
QOR::OnlineSessionDescription describedSession(const std::string& yaml) {
    Brask::Ptr<Brask::Config> tree = SessionTest::Yaml(yaml);
    return QOR::OnlineSessionDescription(tree);
}

// Session 42 of two users, with nothing else described.
QOR::OnlineSessionDescription duelOf42() {
    return describedSession(R"(
        seed: 9
        sessionID: 42
        users: [{userID: 5, login: ann}, {userID: 6, login: bob}]
    )");
}

class OnlineSessionCreation : public SessionTest::SessionWorld {};

} // namespace

TEST_F(OnlineSessionCreation, TheDescriptionsSettingsShapeTheGame) {
    Brask::Ptr<QOR::EventSession> made = game->CreateOnlineSession(describedSession(R"(
        seed: 9
        sessionID: 42
        sessionName: Duel
        version: 3
        spectating: false
        spectating_finished: true
        users: [{userID: 5, login: ann}, {userID: 6, login: bob}]
        settings: {rules_events: digital, rules_colonization: digital, tournament_id: 7, spectate: true,
                   agesToPlay: 1}
    )"));
    ASSERT_TRUE(made);
    // CreateOnlineSession returns the base type; the settings are read through the game's own
    // session class.
    auto* online = static_cast<VURN::GameSession*>(made.get());
    EXPECT_TRUE(online->AreEventsResolvedBeforePlayerTurn());
    ASSERT_TRUE(online->GetSessionConfig());
    EXPECT_TRUE(online->GetSessionConfig()->isColonizationSingleRounded);
    EXPECT_TRUE(online->IsTournament());
    EXPECT_TRUE(online->IsSpectate());
    // The description says agesToPlay 1, yet the session reports 3: that setting does not shorten
    // an online game.
    EXPECT_EQ(online->GetAgesToPlay(), 3);
    // Two separate flags: `spectate` in the settings makes IsSpectate true, while `spectating` at
    // the top level decides whether others may watch.
    EXPECT_FALSE(online->IsSpectatingAllowed());
    EXPECT_TRUE(online->IsSpectatingFinishedAllowed());
    EXPECT_TRUE(online->IsOnline());
    EXPECT_EQ(online->GetSessionId().id, 42);
    EXPECT_EQ(online->GetPlayersCount(), 2);
    EXPECT_EQ(online->GetGameType(), VURN::GameSession::GTMultiPlayer);
    // A successful creation asks for no scene change, whereas a refused one asks for the lobby.
    EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_NONE);

    // Leaves out the session id, the tournament and the colonization rule, so the checks below
    // also cover what a missing key gives.
    Brask::Ptr<QOR::EventSession> plain = game->CreateOnlineSession(describedSession(R"(
        seed: 9
        users: [{userID: 5}, {userID: 6}]
        settings: {rules_events: printed, spectate: false}
    )"));
    ASSERT_TRUE(plain);
    auto* printed = static_cast<VURN::GameSession*>(plain.get());
    EXPECT_FALSE(printed->AreEventsResolvedBeforePlayerTurn());
    EXPECT_FALSE(printed->GetSessionConfig()->isColonizationSingleRounded);
    EXPECT_FALSE(printed->IsTournament());
    EXPECT_FALSE(printed->IsSpectate());
    // Neither session was handed to changeGameSession, so the test cleans up both itself.
    for (Brask::Ptr<QOR::EventSession> built : {made, plain})
        static_cast<VURN::GameSession*>(built.get())->CleanUp();
}

TEST_F(OnlineSessionCreation, TheFriendListsGameChatFollowsTheCreatedSession) {
    Brask::Ptr<QOR::FriendList> panel(new QOR::FriendList(QOR::FriendList::CreateDefaultSettings().get(), false));
    game->SetFriendList(panel.get());
    Brask::Ptr<QOR::EventSession> made = game->CreateOnlineSession(duelOf42());
    ASSERT_TRUE(made);
    // The panel was never told the id directly; creating the session passed it on.
    EXPECT_TRUE(panel->IsCurrentSession(Brask::SessionId(42)));
    static_cast<VURN::GameSession*>(made.get())->CleanUp();
    // The game was given a plain pointer, so it is cleared before the panel's Ptr goes out of
    // scope.
    game->SetFriendList(nullptr);
}

TEST_F(OnlineSessionCreation, TheGamesChatTakesTheSessionsOwnLinesWhileForwardingUntilTheGameIsLeft) {
    Brask::Ptr<QOR::EventSession> made = game->CreateOnlineSession(duelOf42());
    ASSERT_TRUE(made);
    // Makes the created session the running one, so that the game can later be left.
    game->changeGameSession(Brask::Ptr<Brask::GameSession>(made.get()), true);
    struct Case {
        int sessionId;
        bool forwarding;
        size_t lines;
    } cases[] = {{42, true, 1}, {43, true, 1}, {42, false, 1}, {42, true, 2}};
    for (const Case& c : cases) {
        Brask::Ptr<Brask::EventChatMessage> line(new Brask::EventChatMessage());
        line->sessionId = c.sessionId;
        line->text = "hi";
        game->SetIngameChatForwarding(c.forwarding);
        made->ProcessChatMessage(line);
        EXPECT_EQ(game->GetIngameChatMessages().size(), c.lines) << c.sessionId << " " << c.forwarding;
    }
    game->KickThisPlayerFromSession();
    // The chat is looked at only after a frame has run, since leaving a game is not finished
    // within the call alone.
    game->update(16);
    EXPECT_TRUE(game->GetIngameChatMessages().empty()) << "the next game's chat starts empty";
}

TEST_F(OnlineSessionCreation, ADescriptionThatSeatsNoPlayableGameIsRefused) {
    struct Row {
        const char* name;
        const char* yaml;
    };
    // Each row breaks one rule and keeps the rest valid. A seed is required, the users must be a
    // list of two or more but fewer than five, and every id must be positive and distinct: user 5
    // listed twice fills one seat, not two.
    const Row rows[] = {
        {"one user twice", "seed: 1\nusers: [{userID: 5}, {userID: 5}]"},
        {"without seed", "sessionID: 3\nusers: [{userID: 5}, {userID: 6}]"},
        {"one user", "seed: 1\nusers: [{userID: 5}]"},
        {"five users", "seed: 1\nusers: [{userID: 1}, {userID: 2}, {userID: 3}, {userID: 4}, {userID: 5}]"},
        {"a user without an id", "seed: 1\nusers: [{userID: 5}, {login: bob}]"},
        {"a negative id", "seed: 1\nusers: [{userID: 5}, {userID: -6}]"},
        {"users not a list", "seed: 1\nusers: {userID: 5}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->KickThisPlayerFromSession();
        // A refusal is an empty Ptr, so callers have to test the result before using it.
        EXPECT_FALSE(game->CreateOnlineSession(describedSession(row.yaml)));
        EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_LOBBY) << "the lobby again";
    }
}

TEST_F(OnlineSessionCreation, AFailedLoadLeavesForTheLobbyOnlyFromAnOnlineGame) {
    // Starts an online game first, as the same error is answered differently with and without one.
    ASSERT_TRUE(session->StartGameFromSessionConfig(Config(R"(
        seed: 3
        sessionID: 42
        gameType: GTMultiPlayer
        isOnline: true
        netPlayers: [{userID: 5, login: ann}, {userID: 6, login: bob}]
    )")));
    game->OnSessionLoadError(Brask::SessionId(42), "ErrDoesntExist");
    EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_LOBBY);
    session->CleanUp();
    // From here on no game is running, so the second error, identical to the first, leads to the
    // main menu.
    game->changeGameSession(nullptr, true);
    game->OnSessionLoadError(Brask::SessionId(42), "ErrDoesntExist");
    EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_MAIN_MENU) << "from the menu";
}

namespace {

// Adds a loading scene to the session world, so that a push launch has something to show and to
// hide.
class PushLaunch : public SessionTest::SessionWorld {
protected:
    void SetUp() override {
        SessionWorld::SetUp();
        loading = new QOR::Scene();
        // The game gets a plain pointer while the fixture's Ptr keeps the scene alive.
        game->SetLoadingScene(loading.get());
    }
    void TearDown() override {
        // Taken from the game before the scene is released and before the base class tears the
        // game down, so the game never holds a pointer to a dead scene.
        game->SetLoadingScene(nullptr);
        loading = nullptr;
        SessionWorld::TearDown();
    }
    // Stands in for the server's confirmation of the signed-in user, the moment at which a
    // recorded launch is either carried out or dropped.
    void Connected() { game->ProcessNetMessage(QOR::ClientConnectedMsg()); }
    Brask::Ptr<QOR::Scene> loading;
};

} // namespace

TEST_F(PushLaunch, TheNamedSessionLoadsOnceTheServerConfirmsItsUser) {
    // Must be the user the payload names; the next test signs in another one.
    SignIn(17);
    game->changeGameSession(nullptr, true);
    game->OnLaunchThroughNotification(R"({"user_id": 17, "sessionID": 42})");
    // Nothing loads yet: the payload is recorded and waits for the connection.
    EXPECT_TRUE(game->IsPushLaunchPending());
    Connected();
    // Pending and loading are two states, and the confirmation moves the launch from the first to
    // the second.
    EXPECT_FALSE(game->IsPushLaunchPending());
    EXPECT_TRUE(game->IsLoadingByPush());
    EXPECT_EQ(game->GetCurrentSessionIDAfterLogin(true).id, 42) << "the session asked for at the connection";
    EXPECT_TRUE(game->IsLoadingSceneShown());

    // A lost connection cancels it: the loading scene goes, the menu comes.
    game->SessionLoadingByPushCanceled();
    EXPECT_FALSE(game->IsLoadingSceneShown());
    EXPECT_EQ(game->GetPendingSceneChange(), Game::CST_MAIN_MENU);
}

TEST_F(PushLaunch, AnotherUsersConfirmationForgetsTheLaunch) {
    SignIn(18);
    game->changeGameSession(nullptr, true);
    game->OnLaunchThroughNotification(R"({"user_id": 17, "sessionID": 42})");
    Connected();
    // The launch is dropped and not kept for a later sign-in of user 17.
    EXPECT_FALSE(game->IsPushLaunchPending());
    EXPECT_FALSE(game->IsLoadingByPush());
    EXPECT_FALSE(game->IsLoadingSceneShown());
}

TEST_F(PushLaunch, AnObjectWithBothKeysIsRecordedAValueThatIsNoIntegerAsZero) {
    // A value nested 100000 levels deep in front of the two keys: reading must get through it and
    // still find both.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Makes a long payload, so that its length alone does not get it refused.
    const std::string pad(5000, 'x');
    struct Row {
        std::string payload;
        bool pending;
        int userId, sessionId;
    };
    // -1 and -1 are the ids before any launch was recorded. Once both keys are there the launch
    // counts as pending whatever their values: "17" as a string, 4.5 and 99999999999, which does
    // not fit a 32-bit int, each become 0, while -42 is kept as it is.
    const Row rows[] = {
        {R"({"user_id": 17})", false, -1, -1},
        {R"({"sessionID": 42})", false, -1, -1},
        {R"([17, 42])", false, -1, -1},
        {R"(not json)", false, -1, -1},
        {"", false, -1, -1},
        {R"({"pad": )" + deep + R"(, "user_id": 17, "sessionID": 42})", true, 17, 42},
        {R"({"user_id": 17, "sessionID": 42})", true, 17, 42},
        {R"({"user_id": "17", "sessionID": 42})", true, 0, 42},
        {R"({"user_id": 17, "sessionID": 4.5})", true, 17, 0},
        {R"({"user_id": 0, "sessionID": 42})", true, 0, 42},
        {R"({"user_id": 17, "sessionID": -42})", true, 17, -42},
        {R"({"user_id": 17, "sessionID": 99999999999})", true, 17, 0},
        {R"({"user_id": 17, "sessionID": 42, "pad": ")" + pad + R"("})", true, 17, 42},
    };
    // The refused ones first: they leave the launch as it was.
    for (const Row& row : rows) {
        // Cut to 60 characters because the nested payload alone is over 200000 long.
        SCOPED_TRACE(row.payload.substr(0, 60));
        game->OnLaunchThroughNotification(row.payload.c_str());
        // One game serves all rows, so each accepted payload must also replace the ids of the one
        // before.
        EXPECT_EQ(game->IsPushLaunchPending(), row.pending);
        EXPECT_EQ(game->GetPushUserId(), row.userId);
        EXPECT_EQ(game->GetPushSessionId(), row.sessionId);
    }
}

TEST_F(OnlineSessionCreation, TheBadgeCountsTheRunningGamesOnTurnAndTheSummaryIsKept) {
    struct Row {
        const char* data;
        int badge;
    };
    // The badge is held between 0 and kMaxOnTurnBadge: 500000 comes down to the maximum, -4 goes
    // up to 0, and a missing count is 0.
    const Row rows[] = {
        {R"({"userID": 5, "on_turn_count": 2})", 2},
        {R"({"userID": 5})", 0},
        {R"({"userID": 5, "on_turn_count": 500000})", Game::kMaxOnTurnBadge},
        {R"({"userID": 5, "on_turn_count": -4})", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.data);
        // Removed for each row, so that the check for the file below cannot pass on one left by an
        // earlier row.
        Brask::File::fileDelete(Game::kUserOnlineGamesInfoFile);
        // A value unlike the plain 2 and 0 expected below, so a row that expects 0 proves that the
        // badge was really written.
        s3eFirebaseSetBadgeNumber(77);
        Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig());
        message->SetData(Brask::Config::LoadFromJsonString(row.data).get());
        game->ProcessUserOnlineGamesInfo(message.get());
        EXPECT_EQ(s3eFirebaseGetBadgeNumber(), row.badge);
        // The summary as the server sent it, in the binary form with LZ4.
        ASSERT_TRUE(s3eFileCheckExists(Game::kUserOnlineGamesInfoFile));
        // The compression must be the one the game saves with, or the file cannot be read back.
        Brask::Ptr<Brask::Config> read =
            Brask::Config::LoadFromBinaryFile(Game::kUserOnlineGamesInfoFile, Brask::Config::COMPRESSION_LZ4);
        ASSERT_TRUE(read && read->IsMap());
        Brask::String readText, sentText;
        ASSERT_TRUE(read->SaveAsJsonString(readText, false));
        // Both sides go through the same JSON writer, so formatting cannot make them differ. The
        // file keeps the count as sent: -4 stays -4 there although the badge shows 0.
        ASSERT_TRUE(Brask::Config::LoadFromJsonString(row.data)->SaveAsJsonString(sentText, false));
        EXPECT_EQ(std::string(sentText.c_str()), std::string(readText.c_str()));
    }
}

TEST_F(OnlineSessionCreation, ServerTextsAreLocalisedAndLobbyLinesEscaped) {
    // Gives the key a text, so the first row below can be translated; the other two have no entry.
    SetText("common", "user_left_session", "left the game");
    struct Row {
        const char* text;
        const char* shown;
    };
    const Row rows[] = {
        {"user_left_session", "left the game"},
        {"hello there", "hello there"},
        {"", ""},
    };
    for (const Row& row : rows) {
        QOR::NetChatMessage message;
        message.text = row.text;
        // A text that is no known key is shown unchanged, so ordinary chat passes through the same
        // call.
        EXPECT_EQ(game->LocalizeServerMsg(message), row.shown) << row.text;
    }
    // Name and text are escaped one by one before they are put into the markup, so the div tags
    // stay tags while "<" and "&" typed by a player become &lt; and &amp;.
    EXPECT_EQ(game->ProcessLobbyChatMsgLobbyInfo("a<b", "x&y"),
              "<div color='C17528'>a&lt;b</div><div color='887A54'>: x&amp;y</div>");
}
