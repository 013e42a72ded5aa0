// Moves made on an online board that is left before the server took them:
// held with the game's last event, kept on disk, and judged against the
// server's list of the game's events before they are sent.
#include "OnlineLoadFixture.h"

#include "BraskEvents.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskOnlineAccount.h"
#include "HeldMovesFile.h"
#include "QORHeldMoves.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "s3eFile.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

using namespace OnlineLoadTest;

namespace {

constexpr int kHeldMovesUser = 77;

class HeldMovesFixture : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Ann";
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->userId = kHeldMovesUser;
        ASSERT_EQ(profiles->AddProfile(profile.get(), true), 0);
        game->SetProfiles(profiles);
        s3eFileDelete(QOR::HeldMoves::FILE_NAME);
    }
    void TearDown() override {
        s3eFileDelete(QOR::HeldMoves::FILE_NAME);
        Fixture::TearDown();
    }
    // Three events of the opponent seen, then this seat's move made while
    // the client has no connection, and the board left.
    void MoveOfflineAndLeave() {
        Play({1, 2, 3});
        running->SendEvent(Ptr<Brask::BaseEvent>(AddBy(5, 0).get()), Brask::PlayerID(0));
        ASSERT_EQ(Brask::NetClient::GetGameEventMessages(client->GetOutgoingQueue()).size(), 1u);
        game->changeGameSession(nullptr, true);
        running = nullptr;
    }
    // The held moves of MoveOfflineAndLeave as a restarted program reads them.
    static void ExpectTheMoveOfflineReadBack(const QOR::HeldMoves& restarted) {
        ASSERT_EQ(restarted.GetEntries().size(), 1u);
        const QOR::HeldMoves::Entry& read = restarted.GetEntries()[0];
        EXPECT_EQ(read.sessionId, Brask::SessionId(7));
        EXPECT_EQ(read.userId, kHeldMovesUser);
        EXPECT_EQ(read.lastEventId, 2);
        EXPECT_EQ(read.ownSeats, (std::vector<int32_t>{0}));
        EXPECT_EQ(HeldAmounts(read), (std::vector<int>{5}));
        EXPECT_EQ(read.messages.at(0)->GetSessionId(), Brask::SessionId(7));
    }
    static std::vector<int> HeldAmounts(const QOR::HeldMoves::Entry& entry) {
        std::vector<Ptr<Brask::BaseEvent>> events;
        for (const Ptr<Brask::NetMessage>& message : Brask::NetClient::GetGameEventMessages(entry.messages))
            events.push_back(static_cast<Brask::NetMessageGameEvent&>(*message).GetEvent());
        return Amounts(events);
    }
};

TEST_F(HeldMovesFixture, AMoveMadeWithoutTheServerIsHeldWhenTheBoardIsLeftAndKeptOnDisk) {
    MoveOfflineAndLeave();
    // Out of the client, where the next connection would have dropped it.
    EXPECT_TRUE(Brask::NetClient::GetGameEventMessages(client->GetOutgoingQueue()).empty());
    const std::vector<QOR::HeldMoves::Entry>& entries = game->GetHeldMoves().GetEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].sessionId, Brask::SessionId(7));
    EXPECT_EQ(entries[0].userId, kHeldMovesUser);
    EXPECT_EQ(entries[0].lastEventId, 2);
    EXPECT_EQ(entries[0].ownSeats, (std::vector<int32_t>{0}));
    EXPECT_EQ(HeldAmounts(entries[0]), (std::vector<int>{5}));

    // The program closed and started again reads the same from the file.
    QOR::HeldMoves restarted;
    ASSERT_TRUE(restarted.Load());
    ExpectTheMoveOfflineReadBack(restarted);
}

TEST_F(HeldMovesFixture, TheServersEventsAfterTheLastOneSeenDecideWhatIsSent) {
    MoveOfflineAndLeave();
    const QOR::HeldMoves::Entry entry = game->GetHeldMoves().GetEntries().at(0);
    using Verdict = QOR::HeldMoves::Verdict;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> server; // amount, seat
        Verdict verdict;
        size_t sent;
    } cases[] = {
        {"nothing new", {}, Verdict::SEND, 1},
        {"the opponent chatted meanwhile", {{8, 1}}, Verdict::SEND, 1},
        {"the server took the move before the connection went", {{5, 0}}, Verdict::DELIVERED, 0},
        {"taken, and the seat went on", {{5, 0}, {6, 0}}, Verdict::DELIVERED, 0},
        {"the game went on without it", {{9, 0}}, Verdict::REFUSED, 0},
    };
    for (const Case& c : cases) {
        std::vector<Ptr<Brask::BaseEvent>> server;
        for (auto [amount, seat] : c.server)
            server.push_back(Ptr<Brask::BaseEvent>(AddBy(amount, seat).get()));
        Brask::NetClient::MessageList toSend;
        EXPECT_EQ(QOR::HeldMoves::Judge(entry, server, toSend), c.verdict) << c.what;
        EXPECT_EQ(toSend.size(), c.sent) << c.what;
    }
}

TEST_F(HeldMovesFixture, AnAnswerWithoutTheMoveQueuesItAndItsAcknowledgementEndsTheEntry) {
    MoveOfflineAndLeave();
    QOR::HeldMoves& held = game->GetHeldMoves();
    // The server's list: the three events the board had, then the
    // opponent's chat line.
    held.TakeAnswer(Answer(0, {AddBy(1, 1), AddBy(2, 1), AddBy(3, 1), AddBy(8, 1)}));
    std::vector<Ptr<Brask::BaseEvent>> queued;
    for (const Ptr<Brask::NetMessage>& message : Brask::NetClient::GetGameEventMessages(client->GetOutgoingQueue()))
        queued.push_back(static_cast<Brask::NetMessageGameEvent&>(*message).GetEvent());
    EXPECT_EQ(Amounts(queued), (std::vector<int>{5}));
    EXPECT_EQ(client->GetOutgoingQueue().back()->GetSessionId(), Brask::SessionId(7));
    ASSERT_TRUE(held.IsSending());
    ASSERT_EQ(held.GetEntries().size(), 1u);
    // Kept until the server confirms it.
    const uint16_t last =
        uint16_t(client->GetLastAckedMsgId() + client->GetSentMessages().size() + client->GetOutgoingQueue().size());
    held.OnAck(uint16_t(last - 1));
    EXPECT_EQ(held.GetEntries().size(), 1u);
    held.OnAck(last);
    EXPECT_TRUE(held.GetEntries().empty());
    EXPECT_FALSE(s3eFileCheckExists(QOR::HeldMoves::FILE_NAME));
}

TEST_F(HeldMovesFixture, MovesTheGameWentOnWithoutWaitForThePlayersWord) {
    MoveOfflineAndLeave();
    QOR::HeldMoves& held = game->GetHeldMoves();
    std::vector<int> asked;
    held.onRefused = [&](const QOR::HeldMoves::Entry& entry) { asked.push_back(entry.sessionId.id); };
    held.TakeAnswer(Answer(0, {AddBy(1, 1), AddBy(2, 1), AddBy(3, 1), AddBy(9, 0)}));
    EXPECT_EQ(asked, (std::vector<int>{7}));
    ASSERT_EQ(held.GetEntries().size(), 1u) << "nothing is given up before the player says so";
    EXPECT_TRUE(held.GetEntries()[0].refused);
    EXPECT_TRUE(Brask::NetClient::GetGameEventMessages(client->GetOutgoingQueue()).empty());
    held.Answer(Brask::SessionId(7), true);
    EXPECT_TRUE(held.GetEntries().empty());
}

TEST_F(HeldMovesFixture, AFileKeptByAnEarlierVersionLoadsWholeAndIsWrittenAgainTheSame) {
    // The file of AMoveMadeWithoutTheServer... as an earlier version wrote it.
    std::ifstream fixture(std::string(TEST_DATA_DIR) + "/heldmoves/saved-by-an-earlier-version.bin", std::ios::binary);
    const std::string earlier((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(earlier.empty());
    s3eFile* file = s3eFileOpen(QOR::HeldMoves::FILE_NAME, "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(s3eFileWrite(earlier.data(), 1, uint32(earlier.size()), file), uint32(earlier.size()));
    s3eFileClose(file);

    QOR::HeldMoves restarted;
    ASSERT_TRUE(restarted.Load());
    ExpectTheMoveOfflineReadBack(restarted);
    ASSERT_EQ(restarted.GetEntries().size(), 1u);
    const QOR::HeldMoves::Entry& read = restarted.GetEntries()[0];
    const Brask::BaseEvent& move = *static_cast<Brask::NetMessageGameEvent&>(*read.messages.at(0)).GetEvent();
    EXPECT_EQ(move.GetSendingPlayerID(), Brask::PlayerID(0));
    EXPECT_GT(move.GetTimestamp(), 0);

    // Saved again, the file has the same bytes.
    ASSERT_TRUE(restarted.Save());
    file = s3eFileOpen(QOR::HeldMoves::FILE_NAME, "rb");
    ASSERT_NE(file, nullptr);
    std::string again(size_t(s3eFileGetSize(file)), '\0');
    EXPECT_EQ(s3eFileRead(again.data(), 1, uint32(again.size()), file), uint32(again.size()));
    s3eFileClose(file);
    EXPECT_EQ(again, earlier);
}

// ---- the turn a held move ends ----------------------------------------------------------

// This move ends the turn of seat 0 (user 10); seat 1 (user 11) is next.
constexpr int kTurnEndingAmount = 99;
constexpr int kUserOfSeat0 = 10;
constexpr int kUserOfSeat1 = 11;

// The counter game with turns as a game's rules tell them: the move that
// ends the turn announces, once applied, the turn's end and the next seat's start.
class TurnEndingCounterSession : public OnlineCounterSession {
public:
    std::vector<Ptr<QOR::TurnMessage>> TurnMessagesAfterUnechoedMoves(
        const std::vector<Ptr<Brask::BaseEvent>>& moves) override {
        if (moves.empty() || Amounts({moves.back()}) != std::vector<int>{kTurnEndingAmount})
            return {};
        return {MakeEndTurnMessage(1, {kUserOfSeat0}, nullptr),
                MakeStartTurnMessage(1, {kUserOfSeat1}, TPT_TURN, nullptr, false)};
    }
};

// Each held message as "event:<amount>" or its message type with its users.
std::vector<std::string> HeldKinds(const Brask::NetClient::MessageList& messages) {
    std::vector<std::string> kinds;
    for (const Ptr<Brask::NetMessage>& message : messages) {
        if (message->Is(Brask::NetMessageGameEvent_ClassName)) {
            kinds.push_back("event:" + std::to_string(Amounts({static_cast<Brask::NetMessageGameEvent&>(*message)
                                                                   .GetEvent()})[0]));
            continue;
        }
        auto& config = static_cast<Brask::NetMessageConfig&>(*message);
        std::string kind = config.GetMessageID().c_str();
        Brask::Config* data = config.GetData();
        if (data && data->IsMap() && data->AsMapping().HasSeq("users"))
            for (const Ptr<Brask::Config>& user : data->AsMapping().GetValueAsSeq("users"))
                kind += " " + std::to_string(user->AsInt());
        kinds.push_back(kind);
    }
    return kinds;
}

// The stamp of a held turn message: (last game event, order).
std::pair<int, int> StampOf(const Ptr<Brask::NetMessage>& message) {
    Brask::Config* data = static_cast<Brask::NetMessageConfig&>(*message).GetData();
    Brask::ConfigMapping& stamp = data->AsMapping().GetValue("info_msg_id")->AsMapping();
    return {stamp.GetValueAsInt("info_game_event_id", -1), stamp.GetValueAsInt("info_order", -1)};
}

class HeldTurnFixture : public HeldMovesFixture {
protected:
    void SetUp() override {
        HeldMovesFixture::SetUp();
        running = new TurnEndingCounterSession();
        game->changeGameSession(Ptr<Brask::GameSession>(running.get()), true);
        running->InitializeOnlineSession(QOR::OnlineSessionDescription(Ptr<Brask::Config>(Answer(0, {}).get())));
        running->StartGame();
        EnterOnClient(7);
    }
    // Three of the opponent's moves seen, then this seat's move and the one
    // that ends its turn, made while the client has no connection.
    void EndTheTurnOffline() {
        Play({1, 2, 3});
        running->SendEvent(Ptr<Brask::BaseEvent>(AddBy(5, 0).get()), Brask::PlayerID(0));
        running->SendEvent(Ptr<Brask::BaseEvent>(AddBy(kTurnEndingAmount, 0).get()), Brask::PlayerID(0));
    }
    void Leave() {
        game->changeGameSession(nullptr, true);
        running = nullptr;
    }
    HeldMovesLog log;
    const std::vector<std::string> endedTurn = {"event:5", "event:99", "BRASK_EndTurnMessage 10",
                                                "BRASK_StartTurnMessage 11"};
};

TEST_F(HeldTurnFixture, ATurnEndedWithoutTheServerIsHeldWithItsEndAndTheNextSeatsStartAfterItsMoves) {
    EndTheTurnOffline();
    Leave();
    ASSERT_EQ(game->GetHeldMoves().GetEntries().size(), 1u);
    const QOR::HeldMoves::Entry& entry = game->GetHeldMoves().GetEntries()[0];
    ASSERT_EQ(HeldKinds(entry.messages), endedTurn);
    // Stamped as the board would have stamped them once its moves came back.
    EXPECT_LT(StampOf(entry.messages[2]), StampOf(entry.messages[3]));

    // Kept on disk as they are, in that order.
    QOR::HeldMoves restarted;
    ASSERT_TRUE(restarted.Load());
    ASSERT_EQ(restarted.GetEntries().size(), 1u);
    ASSERT_EQ(HeldKinds(restarted.GetEntries()[0].messages), endedTurn);
    EXPECT_EQ(StampOf(restarted.GetEntries()[0].messages[3]), StampOf(entry.messages[3]));

    // The server never had them: all four go, in their order.
    game->GetHeldMoves().TakeAnswer(Answer(0, {AddBy(1, 1), AddBy(2, 1), AddBy(3, 1)}));
    const Brask::NetClient::MessageList& queued = client->GetOutgoingQueue();
    ASSERT_GE(queued.size(), 4u);
    EXPECT_EQ(HeldKinds(Brask::NetClient::MessageList(queued.end() - 4, queued.end())), endedTurn);
}

TEST_F(HeldTurnFixture, AHeldTurnMessageGoesOnceAndOnlyWhileItsTurnIsTheServersLast) {
    EndTheTurnOffline();
    Leave();
    const QOR::HeldMoves::Entry entry = game->GetHeldMoves().GetEntries().at(0);
    ASSERT_EQ(HeldKinds(entry.messages), endedTurn);
    const std::pair<int, int> endStamp = StampOf(entry.messages[2]), startStamp = StampOf(entry.messages[3]);
    Ptr<Brask::EventChatMessage> chat(new Brask::EventChatMessage());
    chat->SetSendingPlayerID(Brask::PlayerID(1));
    using Verdict = QOR::HeldMoves::Verdict;
    struct Case {
        const char* what;
        std::vector<Ptr<Brask::BaseEvent>> server; // after the board's last event
        std::optional<std::pair<int, int>> seen;   // the user's last stamp the server has seen
        std::map<int, bool> onTurn;
        Verdict verdict;
        std::vector<std::string> sent;
    } cases[] = {
        {"the server has nothing of it", {}, std::nullopt, {}, Verdict::SEND, endedTurn},
        {"the moves came, the turn was not told",
         {AddBy(5, 0), AddBy(kTurnEndingAmount, 0)}, std::nullopt, {{kUserOfSeat0, true}, {kUserOfSeat1, false}},
         Verdict::SEND, {"BRASK_EndTurnMessage 10", "BRASK_StartTurnMessage 11"}},
        {"the end was seen, the start not",
         {AddBy(5, 0), AddBy(kTurnEndingAmount, 0)}, endStamp, {}, Verdict::SEND, {"BRASK_StartTurnMessage 11"}},
        {"both were seen", {AddBy(5, 0), AddBy(kTurnEndingAmount, 0)}, startStamp, {}, Verdict::DELIVERED, {}},
        {"another board told the turn",
         {AddBy(5, 0), AddBy(kTurnEndingAmount, 0)}, std::nullopt, {{kUserOfSeat0, false}, {kUserOfSeat1, true}},
         Verdict::DELIVERED, {}},
        {"the next seat has moved since", {AddBy(5, 0), AddBy(kTurnEndingAmount, 0), AddBy(7, 1)}, std::nullopt,
         {{kUserOfSeat0, true}}, Verdict::DELIVERED, {}},
        {"only a chat line came since",
         {AddBy(5, 0), AddBy(kTurnEndingAmount, 0), Ptr<Brask::BaseEvent>(chat.get())}, std::nullopt, {},
         Verdict::SEND, {"BRASK_EndTurnMessage 10", "BRASK_StartTurnMessage 11"}},
    };
    for (const Case& c : cases) {
        QOR::HeldMoves::ServerView view;
        if (c.seen) {
            view.stamped = true;
            view.seen.Set(c.seen->first, c.seen->second);
        }
        view.onTurn = c.onTurn;
        Brask::NetClient::MessageList toSend;
        EXPECT_EQ(QOR::HeldMoves::Judge(entry, c.server, toSend, view), c.verdict) << c.what;
        EXPECT_EQ(HeldKinds(toSend), c.sent) << c.what;
    }
}

TEST_F(HeldTurnFixture, TheMovesOfARunningBoardAreOnDiskOnceItsTurnEndedAndHeldOnceWhenItIsLeft) {
    EndTheTurnOffline();
    game->KeepUnsentMoves(*running);
    // The board still sends them itself.
    EXPECT_EQ(Amounts([&] {
                  std::vector<Ptr<Brask::BaseEvent>> events;
                  for (const Ptr<Brask::NetMessage>& message :
                       Brask::NetClient::GetGameEventMessages(client->GetOutgoingQueue()))
                      events.push_back(static_cast<Brask::NetMessageGameEvent&>(*message).GetEvent());
                  return events;
              }()),
              (std::vector<int>{5, kTurnEndingAmount}));
    // A program killed now finds them when it starts again.
    QOR::HeldMoves restarted;
    ASSERT_TRUE(restarted.Load());
    ASSERT_EQ(restarted.GetEntries().size(), 1u);
    EXPECT_EQ(HeldKinds(restarted.GetEntries()[0].messages), endedTurn);
    EXPECT_EQ(restarted.GetEntries()[0].lastEventId, 2);

    // Left (the program closed), the board's moves are held once.
    Leave();
    ASSERT_EQ(game->GetHeldMoves().GetEntries().size(), 1u);
    EXPECT_FALSE(game->GetHeldMoves().GetEntries()[0].copied);
    EXPECT_EQ(HeldKinds(game->GetHeldMoves().GetEntries()[0].messages), endedTurn);
}

TEST_F(HeldTurnFixture, AnAnswerThatCannotBeJudgedSendsNothingAndTheNextTryWaits) {
    EndTheTurnOffline();
    Leave();
    QOR::HeldMoves& held = game->GetHeldMoves();
    const size_t queuedBefore = client->GetOutgoingQueue().size();
    auto unreadable = [] {
        Ptr<Brask::ConfigMapping> answer = Answer(0, {AddBy(1, 1), AddBy(2, 1), AddBy(3, 1), AddBy(9, 0)});
        // Too short for the version that opens a record.
        answer->GetValueAsSeq("events")[3] = Brask::ConfigScalar::MakeString("abc", 3);
        return answer;
    };
    auto withoutList = [] {
        Ptr<Brask::ConfigMapping> answer = Answer(0, {});
        answer->Remove("events");
        return answer;
    };
    struct Case {
        const char* what;
        Ptr<Brask::ConfigMapping> answer;
    } cases[] = {
        // Read in part, the list would hide this seat's later move.
        {"a record of the list does not read", unreadable()},
        {"the answer has no list", withoutList()},
        {"the list starts after the board's last event", Answer(5, {AddBy(9, 0)})},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        held.TakeAnswer(c.answer);
        EXPECT_EQ(client->GetOutgoingQueue().size(), queuedBefore) << c.what;
        ASSERT_EQ(held.GetEntries().size(), 1u) << c.what;
        EXPECT_FALSE(held.GetEntries()[0].refused) << c.what;
        EXPECT_TRUE(held.IsAsking()) << c.what << ": the next try waits for the answer wait";
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find("asked again in 30 s"), std::string::npos) << log.lines[0];
    }
    // While it waits for session 7, an answer naming another game is none.
    log.lines.clear();
    Ptr<Brask::ConfigMapping> other = Answer(0, {AddBy(1, 1), AddBy(2, 1), AddBy(3, 1)});
    other->Set("sessionID", 8);
    held.TakeAnswer(other);
    EXPECT_EQ(client->GetOutgoingQueue().size(), queuedBefore);
    EXPECT_TRUE(held.IsAsking());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("names session 8"), std::string::npos) << log.lines[0];
    // Session 7's own answer is still taken.
    held.TakeAnswer(Answer(0, {AddBy(1, 1), AddBy(2, 1), AddBy(3, 1)}));
    EXPECT_EQ(client->GetOutgoingQueue().size(), queuedBefore + endedTurn.size());
}

// ---- the file's size ---------------------------------------------------------------------

TEST_F(HeldMovesFixture, AFileOfManyGamesLoadsEachGameOnceAndOneFarBeyondAPlayersMovesIsRefused) {
    // Many more games than a player plays, each once, and one again: the
    // first of its entries is kept.
    std::vector<int> sessions;
    for (int session = 1; session <= 3000; ++session)
        sessions.push_back(session);
    sessions.push_back(5);
    std::vector<std::string> records;
    for (int session : sessions)
        records.push_back(HeldMovesFile::Record(*AddBy(session, 0)));
    ASSERT_TRUE(HeldMovesFile::Write(sessions, kHeldMovesUser, records));
    ASSERT_LE(s3eFileGetFileInt(QOR::HeldMoves::FILE_NAME, S3E_FILE_SIZE), QOR::HeldMoves::MAX_FILE_BYTES);
    {
        QOR::HeldMoves restarted;
        ASSERT_TRUE(restarted.Load());
        ASSERT_EQ(restarted.GetEntries().size(), 3000u);
        EXPECT_EQ(restarted.GetEntries()[4].sessionId, Brask::SessionId(5));
        EXPECT_EQ(HeldAmounts(restarted.GetEntries()[4]), (std::vector<int>{5}));
    }

    // Beyond the limit the file is not read: moved aside, with a log line.
    std::string beyond(size_t(QOR::HeldMoves::MAX_FILE_BYTES) + 1, 'x');
    s3eFile* file = s3eFileOpen(QOR::HeldMoves::FILE_NAME, "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(s3eFileWrite(beyond.data(), 1, uint32(beyond.size()), file), uint32(beyond.size()));
    s3eFileClose(file);
    HeldMovesLog log;
    QOR::HeldMoves refusing;
    EXPECT_FALSE(refusing.Load());
    EXPECT_TRUE(refusing.GetEntries().empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not read"), std::string::npos) << log.lines[0];
    EXPECT_FALSE(s3eFileCheckExists(QOR::HeldMoves::FILE_NAME));
    EXPECT_EQ(s3eFileGetFileInt(QOR::HeldMoves::REFUSED_FILE_NAME, S3E_FILE_SIZE), (long long)beyond.size());
    s3eFileDelete(QOR::HeldMoves::REFUSED_FILE_NAME);

    // The moves made afterwards are held as ever.
    MoveOfflineAndLeave();
    QOR::HeldMoves again;
    ASSERT_TRUE(again.Load());
    ExpectTheMoveOfflineReadBack(again);
}

} // namespace
