// Moves made on an online board that is left before the server took them:
// held with the game's last event, kept on disk, and judged against the
// server's list of the game's events before they are sent.
#include "OnlineLoadFixture.h"

#include "BraskNetMessageGameEvent.h"
#include "BraskOnlineAccount.h"
#include "QORHeldMoves.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "s3eFile.h"

#include <fstream>
#include <iterator>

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

} // namespace
