// The server's lobby information as lines of the lobby chat (the newest
// kept, long names and texts cut), and the configuration messages that are
// not the game object's to consume.
#include "AnsweringGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessages.h"
#include "BraskNetMessagesListener.h"
#include "LobbyChatAnswer.h"
#include "QORMultiplayerLobbyV2.h"
#include "drives/EngineDriveFixture.h"

#include <cstring>
#include <string>
#include <vector>

using Brask::Ptr;
using GameAnswersTest::AnsweringGame;

namespace {

// Feeds lobby queries to the game object as if the server had sent them and reads back what
// appears in the lobby scene's chat list. ServerQuery builds the message, and Lines sends one
// entry and returns just the lines it added. The case table runs first with the built-in wording
// and then with the string table GiveTable installs, which stays in place for the rest of that
// test. The later tests send chat answers with thousands of lines or with texts of several
// mebibytes, and take their expected lengths from the QOR limit constants.
class CountingGame : public AnsweringGame {
public:
    void ProcessUserOnlineGamesInfo(Brask::NetMessageConfig*) override { ++onlineGamesInfos; }
    int onlineGamesInfos = 0;
};

// Consumes whatever reaches it, so the count in heard is the number of messages that the listener
// ahead of it let through.
class LaterListener : public Brask::NetMessagesListener {
public:
    bool ProcessNetMessage(const Brask::NetMessage&) override {
        ++heard;
        return true;
    }
    int heard = 0;
};

// The data must be a JSON text. The message ID is set by hand because it is the ID under which the
// listener test registers the game and its later listener.
Ptr<Brask::NetMessageConfig> ServerQuery(const char* query, const char* dataJson) {
    Ptr<Brask::NetMessageConfig> message(
        new Brask::NetMessageConfig(query, Brask::SessionId(Brask::NetMessage::NO_SESSION_ID), false));
    message->SetMessageID(Brask::NetMessageConfig_ClassName);
    Ptr<Brask::Config> data = Brask::Config::LoadFromJsonString(dataJson);
    message->SetData(data.get());
    return message;
}

class LobbyInfo : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        game = new CountingGame();
        lobby = new QOR::MultiplayerLobbyV2();
        // Lines go to the game's main scene. Without this call the queries would still be
        // consumed, but the lobby's chat would stay empty.
        game->SetMainScene(lobby.get());
    }
    void TearDown() override {
        // The references are dropped before the base teardown. Left to the fixture's destructor,
        // they would be released only after it.
        lobby = nullptr;
        game = nullptr;
        EngineDriveTest::TearDown();
    }
    // The lines the lobby chat got from one "server_lobby_info" entry.
    std::vector<std::string> Lines(const std::string& entryJson) {
        // The old size marks where the new lines begin. This holds only while the list is shorter
        // than its limit: once old lines are pushed out, the size stops growing and the loop below
        // would return nothing.
        const size_t before = lobby->GetLobbyMsgs().size();
        // The entry is pasted in as one array element, so it may be any JSON value: "17" gives
        // {"messages": [17]}.
        Ptr<Brask::NetMessageConfig> message =
            ServerQuery("server_lobby_info", ("{\"messages\": [" + entryJson + "]}").c_str());
        // Entries that add no line must be consumed too. This is an EXPECT because a fatal ASSERT
        // can't be used in a function that returns a value.
        EXPECT_TRUE(game->ProcessNetMessage(*message));
        std::vector<std::string> lines;
        for (size_t i = before; i < lobby->GetLobbyMsgs().size(); ++i)
            lines.push_back(lobby->GetLobbyMsgs()[i].text.c_str());
        return lines;
    }
    // The wording differs on purpose from the built-in sentences, so a result shows which source
    // it came from. Names fill [s] and [s1], numbers [n] and [n1]: ranks 3 and 9 with the login cy
    // turn "duel:[n]-[n1]/[s]" into "duel:3-9/cy". There is no text here for chat lines, whose two
    // expectations are equal.
    void GiveTable() {
        Ptr<QOR::StringManager> table(new QOR::StringManager());
        table->SetText("info_SessionStarted", "started:[s]");
        table->SetText("info_SessionFinished", "finished:[s]/[s1]");
        table->SetText("info_UserRankUpdate", "rank:[n]/[s]");
        table->SetText("info_QuickMatchSearchStarted", "duel:[n]-[n1]/[s]");
        table->SetText("info_UserInLobby", "lobby:[s]");
        game->stringTables["lobbyStrings"] = table;
    }
    Ptr<CountingGame> game;
    Ptr<QOR::MultiplayerLobbyV2> lobby;
};

// Both expected texts are written as they stand after escaping. An entry without a rank is
// expected to read as rank 0.
struct LineCase {
    const char* entry;
    const char* withoutTable;
    const char* withTable;
};

// Every name and text from the server reaches the chat escaped.
const LineCase kLineCases[] = {
    {R"({"identifier": "lobby_chat", "login": "a<b", "msg": "<i>x", "userID": 4})",
     "<div color='ff8000'>a&lt;b</div>: &lt;i&gt;x", "<div color='ff8000'>a&lt;b</div>: &lt;i&gt;x"},
    {R"({"identifier": "user_rank_update", "user_login": "bo", "user_rank": 7})", "bo reached rank 7", "rank:7/bo"},
    {R"({"identifier": "user_rank_update", "user_login": "<b>"})", "&lt;b&gt; reached rank 0", "rank:0/&lt;b&gt;"},
    {R"({"identifier": "session_started", "session_name": "<u>s"})", "Session &lt;u&gt;s started",
     "started:&lt;u&gt;s"},
    {R"({"identifier": "session_finished", "session_name": "s&t", "winner_login": "<w>"})",
     "&lt;w&gt; won session s&amp;t", "finished:s&amp;t/&lt;w&gt;"},
    {R"({"identifier": "quick_duel_searching", "user_login": "cy", "rank_low": 3, "rank_high": 9})",
     "cy is looking for quickDuel opponent between ranks 3 and 9", "duel:3-9/cy"},
    {R"({"identifier": "user_in_lobby", "user_login": "dee"})", "dee is in lobby", "lobby:dee"},
};

TEST_F(LobbyInfo, EachKindBecomesOneEscapedChatLineWithAndWithoutTheTable) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.entry);
        // Comparing whole vectors also fails when an entry adds no line or more than one.
        EXPECT_EQ(std::vector<std::string>{c.withoutTable}, Lines(c.entry));
    }
    GiveTable();
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(std::vector<std::string>{c.withTable}, Lines(c.entry));
    }
}

// Covers an identifier of "undefined", a missing one, an unknown one, and entries that are not
// JSON objects at all.
TEST_F(LobbyInfo, UnknownKindsAndMalformedEntriesAddNothing) {
    for (const char* entry : {R"({"identifier": "undefined"})", R"({"user_login": "x"})",
                              R"({"identifier": "something_new", "user_login": "x"})", R"("just text")", "17"})
        EXPECT_TRUE(Lines(entry).empty()) << entry;
}

TEST_F(LobbyInfo, BatchesKeepTheirOrderAndOtherScenesDropTheLines) {
    Ptr<Brask::NetMessageConfig> batch = ServerQuery(
        "server_lobby_info_batch",
        R"({"messages": [{"identifier": "user_in_lobby", "user_login": "a"}, {"identifier": "user_in_lobby", "user_login": "b"}]})");
    EXPECT_TRUE(game->ProcessNetMessage(*batch));
    // Fatal, because the next two lines index into the list.
    ASSERT_EQ(2u, lobby->GetLobbyMsgs().size());
    EXPECT_STREQ("a is in lobby", lobby->GetLobbyMsgs()[0].text.c_str());
    EXPECT_STREQ("b is in lobby", lobby->GetLobbyMsgs()[1].text.c_str());

    Ptr<QOR::Scene> other(new QOR::Scene());
    game->SetMainScene(other.get());
    // The same batch is sent again. Were its lines still added to the lobby, the count below would
    // be 4.
    EXPECT_TRUE(game->ProcessNetMessage(*batch)) << "consumed even without the lobby";
    EXPECT_EQ(2u, lobby->GetLobbyMsgs().size());
}

TEST_F(LobbyInfo, OnlineGamesInfoIsReadAndThenOfferedToTheOtherListeners) {
    Brask::NetClient* client = game->GetNetClient();
    ASSERT_NE(nullptr, client);
    LaterListener later;
    // The game has to be asked before the later listener, or the checks below would not show what
    // it consumes.
    client->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, game.get(), 1);
    client->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, &later, 0);
    Ptr<Brask::NetMessageConfig> info = ServerQuery("user_online_games_info", "{}");
    client->GetMessages().InvokeListeners(*info);
    EXPECT_EQ(1, game->onlineGamesInfos);
    EXPECT_EQ(1, later.heard);

    // A lobby line is the game object's: the later listener does not hear it.
    Ptr<Brask::NetMessageConfig> line = ServerQuery("server_lobby_info", R"({"messages": []})");
    client->GetMessages().InvokeListeners(*line);
    EXPECT_EQ(1, later.heard);
    // The listener lives on this test's stack and the client was given its plain address, so it
    // must be taken out before the test returns.
    client->RemoveNetMsgListener(&later);
}

// The count is in pieces, not bytes: a two-byte piece repeated 1 MiB times makes 2 MiB.
std::string Repeated(const char* piece, size_t times) {
    std::string text;
    text.reserve(times * std::strlen(piece));
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST_F(LobbyInfo, AFloodKeepsTheNewestLinesInOrder) {
    QORTest::ChatEntries lines;
    for (int i = 0; i < 10000; ++i)
        lines.emplace_back("u", "line " + std::to_string(i));
    EXPECT_TRUE(game->ProcessNetMessage(*QORTest::LobbyChatAnswer(lines)));
    // A reference to the lobby's own list, so the checks after the second answer see the changed
    // content.
    const std::vector<QOR::NetChatMessage>& kept = lobby->GetLobbyMsgs();
    ASSERT_EQ(kept.size(), QOR::kChatLinesKept);
    for (size_t i = 0; i < kept.size(); ++i) {
        const std::string expected =
            "<div color='ff8000'>u</div>: line " + std::to_string(10000 - QOR::kChatLinesKept + i);
        ASSERT_EQ(expected, kept[i].text.c_str()) << "line " << i;
    }

    // The next answer pushes out as many of the oldest.
    EXPECT_TRUE(game->ProcessNetMessage(*QORTest::LobbyChatAnswer({{"v", "newest"}})));
    ASSERT_EQ(kept.size(), QOR::kChatLinesKept);
    EXPECT_EQ("<div color='ff8000'>u</div>: line " + std::to_string(10000 - QOR::kChatLinesKept + 1),
              kept.front().text.c_str());
    EXPECT_STREQ("<div color='ff8000'>v</div>: newest", kept.back().text.c_str());
}

struct CutCase {
    const char* what;
    std::string login;
    std::string msg;
    std::string expected;
};

// The limits count characters of the unescaped text. Counting bytes would halve the accented text,
// and escaping before the cut would leave a quarter of the "<" characters, since each becomes the
// four bytes of "&lt;".
TEST_F(LobbyInfo, LongLoginsAndTextsAreCutWhereACharacterBeginsAndThenEscaped) {
    const size_t mib = 1024 * 1024;
    const std::string kName(QOR::kChatLoginChars, 'n');
    const std::string kText(QOR::kChatTextChars, 't');
    std::string accents, escapedLt;
    for (int i = 0; i < QOR::kChatTextChars; ++i) {
        accents += "\xc3\xa9";
        escapedLt += "&lt;";
    }
    const CutCase cases[] = {
        {"a 7 MiB line", "ann", Repeated("t", 7 * mib), "<div color='ff8000'>ann</div>: " + kText},
        {"a 1 MiB login", Repeated("n", mib), "hi", "<div color='ff8000'>" + kName + "</div>: hi"},
        {"two-byte characters", "ann", Repeated("\xc3\xa9", mib), "<div color='ff8000'>ann</div>: " + accents},
        {"markup characters", "ann", Repeated("<", mib), "<div color='ff8000'>ann</div>: " + escapedLt},
        {"a short line", "ann", "as typed", "<div color='ff8000'>ann</div>: as typed"},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(game->ProcessNetMessage(*QORTest::LobbyChatAnswer({{c.login, c.msg}})));
        ASSERT_FALSE(lobby->GetLobbyMsgs().empty());
        // The lines of earlier cases are still in the list, so only the last one belongs to this
        // case.
        EXPECT_EQ(c.expected, lobby->GetLobbyMsgs().back().text.c_str());
    }
}

// Calls the two text builders directly, with no lobby involved. A session name is cut at the text
// limit, a player's login at the login limit.
TEST_F(LobbyInfo, NamesOfSessionsAndPlayersInInformationLinesAreCut) {
    const Brask::String longName(Repeated("s", 1024 * 1024).c_str());
    Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
    entry->Add("session_name", new Brask::ConfigScalar(longName));
    entry->Add("winner_login", new Brask::ConfigScalar(longName));
    EXPECT_EQ("Session " + std::string(QOR::kChatTextChars, 's') + " started",
              game->ProcessSessionStartedInfo(entry.get()).c_str());
    EXPECT_EQ(std::string(QOR::kChatLoginChars, 's') + " won session " + std::string(QOR::kChatTextChars, 's'),
              game->ProcessSessionFinishedInfo(entry.get()).c_str());
}

} // namespace
