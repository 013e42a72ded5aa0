// Seats changing hands in a session: users replaced by other users or by
// the computer, resignations, the puppet master and hot-seat hand-over.
#include "BraskNetClient.h"
#include "QORLobbyData.h"
#include "QORPuppetMasterMsg.h"
#include "QORTestGame.h"

using namespace QORTest;
using Brask::Ptr;

namespace {

// A seat whose computer opponent the session can switch on and off.
class Seat : public QOR::Player {
public:
    // Seat id and user id are separate numbers. The session below gives them different values, so
    // that mixing them up would be noticed.
    Seat(Brask::GameSession* session, int id, int user) : QOR::Player(session) {
        SetID(Brask::PlayerID(id));
        userId = user;
    }
    bool HasAI() const override { return ai; }
    void RemoveAI() override {
        // The base class does its part first, while HasAI still answers true; only then is the
        // flag cleared.
        QOR::Player::RemoveAI();
        ai = false;
    }
    // Switched on by the session's ReplacePlayerWithAI or directly by a test.
    bool ai = false;
};

class SeatSession : public CounterSession {
public:
    SeatSession() {
        // The seats are built from scratch: users 5, 6 and 7 with the seat ids 0, 1 and 2.
        RemoveAllPlayers();
        for (int i = 0; i < 3; ++i)
            AddPlayer(new Seat(this, i, 5 + i));
        // User 5 sits at this device. The tests for the puppet master and the lost connection rely
        // on that.
        SetThisPlayer(GetPlayer(0).get());
        // Events and messages carry a session number, and those with a number other than 42 have
        // to be ignored.
        SetSessionId(Brask::SessionId(42));
    }
    // The new seat starts with -1 for both ids. The session has to fill them in, and the
    // replacement test checks that it does.
    Ptr<QOR::Player> CreateReplacementPlayer(QOR::Player*) override {
        return Ptr<QOR::Player>(new Seat(this, -1, -1));
    }
    // Records each call and switches the computer opponent on, so that HasAI is true at the next
    // update and the seat is not replaced again.
    void ReplacePlayerWithAI(int user, int value) override {
        aiCalls.emplace_back(user, value);
        // The cast holds because the constructor and CreateReplacementPlayer both make a Seat.
        if (Ptr<QOR::Player> seat = GetPlayerByUserID((unsigned)user))
            static_cast<Seat*>(seat.get())->ai = true;
    }
    void OnThisPlayerReplaced() override { ++thisReplaced; }
    std::vector<std::pair<int, int>> aiCalls;
    int thisReplaced = 0;
};

class SeatChangeTest : public SessionTest {
protected:
    Ptr<SeatSession> seats;
    Ptr<QOR::LobbyData> lobby;

    void SetUp() override {
        // The base fixture goes first, since the steps below need its game.
        SessionTest::SetUp();
        lobby = new QOR::LobbyData();
        // The lobby is added before the session is installed and started, so that the session can
        // find it and register with it.
        game->AddDataProvider(lobby.get());
        seats = new SeatSession();
        game->changeGameSession(Ptr<Brask::GameSession>(seats.get()), true);
        seats->StartGame();
    }
    // Also finds users who have been replaced or have resigned, so a result does not mean that the
    // user still has a seat.
    Ptr<QOR::Player> User(int user) { return seats->GetPlayerByUserID((unsigned)user); }

    void Replace(int oldUser, int newUser, const char* name) {
        Ptr<Brask::PlayerReplacedEvent> event(new Brask::PlayerReplacedEvent());
        event->replacedUserID = oldUser;
        event->newUserID = newUser;
        event->newUserName = name;
        // The event is handed straight to the session and takes effect without waiting for a
        // frame.
        seats->ProcessEvent(Ptr<Brask::BaseEvent>(event.get()));
    }
    // The session number is a parameter so that a test can also send an event meant for another
    // session.
    void ReplaceWithAI(int session, int user, int value) {
        Ptr<Brask::EventPlayerReplacedByAI> event(new Brask::EventPlayerReplacedByAI());
        event->sessionId = session;
        event->SetUserID(user);
        event->aiSetting = value;
        seats->ProcessEvent(Ptr<Brask::BaseEvent>(event.get()));
    }
    // Lists the users in seat order, so one comparison checks both who is there and where they
    // sit.
    std::vector<int> SeatUsers() const {
        std::vector<int> users;
        for (const auto& player : seats->GetPlayers())
            users.push_back(player->userId);
        return users;
    }
};

} // namespace

TEST_F(SeatChangeTest, SessionRegistersWithTheLobby) { EXPECT_TRUE(lobby->HasListener(seats.get())); }

TEST_F(SeatChangeTest, ReplacedUserKeepsTheSeatIdAndPosition) {
    // User 6 has the middle seat. User 16 must take over its id 1 and its place between 5 and 7.
    Replace(6, 16, "Newcomer");
    EXPECT_EQ(SeatUsers(), (std::vector<int>{5, 16, 7}));
    Ptr<QOR::Player> fresh = User(16);
    EXPECT_EQ(fresh->GetID().id, 1);
    EXPECT_EQ(fresh->replacedUserId, 6);
    EXPECT_STREQ(fresh->GetName().c_str(), "Newcomer");
    Ptr<QOR::Player> old = User(6);
    ASSERT_TRUE(old) << "a replaced user is still found";
    EXPECT_FALSE(old->replaced) << "moved aside, nothing more";
    // This is the place of the seat. In the list of replaced players the old user is the first
    // entry, which would be 0.
    EXPECT_EQ(seats->GetReplacedPlayerIndex(old.get()), 1);
    EXPECT_EQ(seats->GetReplacementPlayer(old.get()), nullptr) << "only a player marked replaced is followed";
}

TEST_F(SeatChangeTest, ReplacementChainsResolveThroughMarkedPlayersToTheLastUser) {
    Replace(6, 16, "second");
    Replace(16, 26, "third");
    Replace(26, 36, "fourth");
    EXPECT_EQ(SeatUsers(), (std::vector<int>{5, 36, 7}));
    for (int user : {6, 16, 26}) {
        EXPECT_FALSE(User(user)->replaced) << user;
        // Replacing a user does not set this mark, so the test sets it; the search goes on only
        // from marked players.
        User(user)->replaced = true;
    }
    // From user 6 the search passes 16 and 26 and ends at 36, the only one that is not marked.
    EXPECT_EQ(seats->GetReplacementPlayer(User(6).get()), User(36));
    EXPECT_EQ(seats->GetReplacementPlayer(User(16).get()), User(36));
    EXPECT_EQ(seats->GetReplacementPlayer(User(36).get()), nullptr) << "not replaced itself";
    EXPECT_EQ(seats->GetReplacedPlayers().size(), 3u);
}

TEST_F(SeatChangeTest, CyclicReplacementDataEndsTheSearch) {
    Ptr<QOR::Player> a(new Seat(seats.get(), 9, 100));
    Ptr<QOR::Player> b(new Seat(seats.get(), 9, 101));
    // Each of the two claims to have replaced the other, so following the chain would never reach
    // a last user. The search has to give up with null.
    a->replacedUserId = 101;
    b->replacedUserId = 100;
    ASSERT_TRUE(seats->AddReplacedPlayer(a.get()));
    ASSERT_TRUE(seats->AddReplacedPlayer(b.get()));
    EXPECT_EQ(seats->GetReplacementPlayer(a.get()), nullptr);
}

TEST_F(SeatChangeTest, KnownNewUserOnlyMovesTheOldPlayerAside) {
    // User 7 already has a seat and must not get a second one, so the list becomes shorter.
    Replace(6, 7, "already here");
    EXPECT_EQ(SeatUsers(), (std::vector<int>{5, 7}));
    ASSERT_EQ(seats->GetReplacedPlayers().size(), 1u);
    EXPECT_EQ(seats->GetReplacedPlayers()[0].get(), User(6).get());
    EXPECT_FALSE(User(6)->replaced) << "nothing changes beyond moving the old player aside";
}

TEST_F(SeatChangeTest, ResignedAndAddedPlayersStayFindable) {
    // Holds its own reference, so the player can still be examined after leaving the list.
    Ptr<QOR::Player> resigning = User(7);
    seats->ResignPlayer(resigning.get());
    EXPECT_EQ(SeatUsers(), (std::vector<int>{5, 6}));
    EXPECT_TRUE(resigning->resigned);
    EXPECT_EQ(User(7), resigning);
    seats->ResignPlayer(resigning.get()); // not in the list any more: ignored
    EXPECT_EQ(seats->GetResignedPlayers().size(), 1u);

    // The seat id 4 is new but the user id 5 is not: a player counts as known by user id.
    Ptr<QOR::Player> duplicate(new Seat(seats.get(), 4, 5));
    EXPECT_FALSE(seats->AddReplacedPlayer(duplicate.get())) << "user 5 is known";
    EXPECT_FALSE(duplicate->replaced);
    EXPECT_FALSE(seats->AddReplacedPlayer(nullptr));
}

TEST_F(SeatChangeTest, LeftUsersAreMarked) {
    Ptr<Brask::EventPlayerLeftSession> event(new Brask::EventPlayerLeftSession());
    event->SetUserID(7);
    seats->ProcessEvent(Ptr<Brask::BaseEvent>(event.get()));
    EXPECT_TRUE(User(7)->leftSession);
    // Another user is checked too, so that marking everyone would fail.
    EXPECT_FALSE(User(6)->leftSession);
}

TEST_F(SeatChangeTest, ComputerReplacementWaitsForThePuppetMaster) {
    ReplaceWithAI(41, 6, 3);
    EXPECT_FALSE(User(6)->toBeReplacedByAI) << "another session's event is ignored";

    // Without a puppet master the session only marks the seat and keeps the value 3 for the later
    // replacement.
    ReplaceWithAI(42, 6, 3);
    EXPECT_TRUE(User(6)->toBeReplacedByAI);
    EXPECT_EQ(User(6)->aiValue, 3);
    EXPECT_TRUE(seats->aiCalls.empty()) << "no puppet master yet";

    // The remote-control message arrives while events are queued.
    seats->SendEvent(Ptr<Brask::BaseEvent>(Add(1).get()), Brask::PlayerID(0));
    // The mark on user 5 is set at once, but the waiting replacement is held back as long as the
    // queue has an event.
    game->ProcessNetMessage(QOR::PuppetMasterMsg(Brask::SessionId(42)));
    EXPECT_TRUE(User(5)->puppetMaster);
    EXPECT_TRUE(seats->aiCalls.empty());
    Frame(); // the queue empties, then the update replaces the seat
    EXPECT_EQ(seats->aiCalls, (std::vector<std::pair<int, int>>{{6, 3}}));
    Frame();
    EXPECT_EQ(seats->aiCalls.size(), 1u) << "a seat with its computer opponent is left alone";

    // No frame runs between this event and the check, so the replacement has to happen while the
    // event is processed.
    ReplaceWithAI(42, 7, 1);
    EXPECT_EQ(seats->aiCalls.back(), (std::pair<int, int>{7, 1})) << "a puppet master replaces at once";
}

TEST_F(SeatChangeTest, MessagesForOtherSessionsAreIgnored) {
    game->ProcessNetMessage(QOR::PuppetMasterMsg(Brask::SessionId(7)));
    EXPECT_FALSE(User(5)->puppetMaster);
    // With no player at this device there is no seat to carry the mark, so for a spectator the
    // session itself has to remember being the puppet master.
    seats->SetThisPlayer(nullptr);
    seats->SetSpectate(true);
    game->ProcessNetMessage(QOR::PuppetMasterMsg(Brask::SessionId(42)));
    EXPECT_TRUE(seats->IsPuppetMasterWithoutSeat());
    seats->RemovePuppetMaster();
    EXPECT_FALSE(seats->IsPuppetMasterWithoutSeat());
}

TEST_F(SeatChangeTest, OwnSeatTakenOverByTheComputer) {
    // User 5 is this device's own player. The session lets go of that player, tells the lobby and
    // calls its hook once, instead of marking the seat for later.
    ReplaceWithAI(42, 5, 2);
    EXPECT_EQ(seats->GetThisPlayer(), nullptr);
    EXPECT_FALSE(User(5)->toBeReplacedByAI) << "no seat is marked";
    EXPECT_TRUE(lobby->IsReplacedByComputer());
    EXPECT_FALSE(lobby->IsAbandoned());
    EXPECT_EQ(seats->thisReplaced, 1);
}

TEST_F(SeatChangeTest, ConnectionLossReleasesComputerSeatsAndThePuppetMaster) {
    seats->SetOnline(true);
    seats->SetThisPlayerPuppetMaster();
    // The flags are set directly, so the test needs neither replacement events nor a frame.
    static_cast<Seat*>(User(6).get())->ai = true;
    static_cast<Seat*>(User(7).get())->ai = true;
    game->OnConnectionLost();
    for (int user : {6, 7}) {
        EXPECT_FALSE(User(user)->HasAI());
        // The seats of the other users lose their computer opponent and are not local; only the
        // device's own player stays local.
        EXPECT_FALSE(User(user)->local) << user;
    }
    EXPECT_TRUE(User(5)->local);
    EXPECT_FALSE(User(5)->puppetMaster);
}

TEST_F(SeatChangeTest, HotSeatHandsTheDeviceOn) {
    struct Backwards : QOR::INextPlayerCalc {
        // Always names seat id 2, which belongs to user 7.
        Brask::PlayerID GetNextPlayerID() override { return Brask::PlayerID(2); }
    } backwards;
    // Without a calculator the device goes to the next seat in the list, here from user 5 to user
    // 6.
    seats->SetNextPlayer(nullptr);
    EXPECT_EQ(seats->GetThisPlayer()->userId, 6);
    seats->SetNextPlayer(&backwards);
    EXPECT_EQ(seats->GetThisPlayer()->userId, 7);
    seats->SetNextPlayer(nullptr);
    EXPECT_EQ(seats->GetThisPlayer()->userId, 5) << "wraps to the first seat";
    std::vector<int> others;
    for (const auto& player : seats->GetOtherPlayers())
        others.push_back(player->userId);
    // The player now at the device is left out, and the others keep their seat order.
    EXPECT_EQ(others, (std::vector<int>{6, 7}));
}
