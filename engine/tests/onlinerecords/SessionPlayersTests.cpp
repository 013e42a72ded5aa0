// The engine's session and its players, the two event managers, and the
// seated-players record the server sends with a session.
#include "BraskBaseGame.h"
#include "BraskEventManagers.h"
#include "BraskEvents.h"
#include "BraskGameSession.h"
#include "BraskNetPlayersInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace Brask;

// Seats players in in-memory sessions, sends events through both managers and loads seat lists
// from JSON, then checks what each one keeps. This helper ties a player to its session and gives
// it an id and a name, but does not add it: a test must still call AddPlayer before lookups find
// it. Ids step round the table through the player that owns them, which in turn asks its session.
// Seat lists pass through LoadFromConfig, which folds take-overs, and GetAsConfig, which writes
// the seats back out.
Ptr<Player> seatedPlayer(GameSession& session, int id, const char* name = "") {
    Ptr<Player> player(new Player(&session));
    player->SetID(PlayerID(id));
    player->SetName(name);
    return player;
}

TEST(SessionPlayers, AddPlayerRefusesSeatedIdAndLookupsCompareIdsOnly) {
    Ptr<GameSession> session(new GameSession());
    Ptr<Player> first = seatedPlayer(*session, 0), second = seatedPlayer(*session, 1);
    EXPECT_TRUE(session->AddPlayer(first.get()));
    EXPECT_TRUE(session->AddPlayer(second.get()));
    EXPECT_FALSE(session->AddPlayer(nullptr));
    // Another object with a seated id is refused too.
    Ptr<Player> impostor = seatedPlayer(*session, 1);
    EXPECT_FALSE(session->AddPlayer(impostor.get()));
    EXPECT_EQ(session->GetPlayersCount(), 2);
    // The id asked for has no owner while the seated player's id has one; the lookup still
    // succeeds because only the number counts.
    EXPECT_EQ(session->GetPlayerByID(PlayerID(1)), second);
    EXPECT_EQ(session->GetPlayerIndex(second.get()), 1);
    // The index goes by object, not by id: the impostor also carries id 1, yet it is not found.
    EXPECT_EQ(session->GetPlayerIndex(impostor.get()), -1);
    // -1 and the count itself, 2, are the nearest indices outside the list at each end; both give
    // null.
    EXPECT_EQ(session->GetPlayer(-1), nullptr);
    EXPECT_EQ(session->GetPlayer(2), nullptr);

    // Removing a stranger changes nothing; by id removes the first match.
    session->RemovePlayer(impostor);
    // The impostor shares id 1 with a seated player, so removal by pointer must compare objects,
    // or the wrong player would leave.
    EXPECT_EQ(session->GetPlayersCount(), 2);
    session->RemovePlayer(PlayerID(0));
    // Later players move down: the second one was at index 1 and is now at 0, so an index does not
    // survive a removal.
    EXPECT_EQ(session->GetPlayer(0), second);
    session->SetThisPlayer(second.get());
    session->RemovePlayer(second);
    EXPECT_EQ(session->GetPlayersCount(), 0);
    // This device's player is held apart from the list.
    EXPECT_EQ(session->GetThisPlayer(), second);
}

TEST(SessionPlayers, NextIdsRoundTheTableAndIncrementThroughTheOwner) {
    Ptr<GameSession> session(new GameSession());
    // With nobody seated there is no count to wrap by, and the answer is 0.
    EXPECT_EQ(session->GetNextPlayerID(PlayerID(0)).id, 0);
    std::vector<Ptr<Player>> seats;
    for (int i = 0; i < 3; ++i) {
        seats.push_back(seatedPlayer(*session, i));
        session->AddPlayer(seats.back().get());
    }
    // With three seats, 1 is followed by 2, and 2 wraps to 0.
    EXPECT_EQ(session->GetNextPlayerID(PlayerID(1)).id, 2);
    EXPECT_EQ(session->GetNextPlayerID(PlayerID(2)).id, 0);
    EXPECT_EQ(session->GetNextPlayerID(PlayerID(1)).owner, nullptr);

    PlayerID id = seats[1]->GetID();
    // SetID was given an id without an owner; the one read back points to the player. Through that
    // owner, the increments below learn how many seats there are.
    EXPECT_EQ(id.owner, seats[1].get());
    // The postfix form hands back the old number without an owner, while the variable itself moves
    // on to 2. The prefix form then wraps it to 0.
    PlayerID former = id++;
    EXPECT_EQ(former.id, 1);
    EXPECT_EQ(former.owner, nullptr);
    EXPECT_EQ(id.id, 2);
    EXPECT_EQ((++id).id, 0);
}

TEST(SessionPlayers, ThisPlayerAndSerializedFields) {
    Ptr<GameSession> session(new GameSession());
    Ptr<Player> mine = seatedPlayer(*session, 2, "Ada"), other = seatedPlayer(*session, 3);
    // Until the session is told which player is this device's, no player counts as it.
    EXPECT_FALSE(mine->IsThisPlayer());
    session->SetThisPlayer(mine.get());
    EXPECT_TRUE(mine->IsThisPlayer());
    EXPECT_FALSE(other->IsThisPlayer());
    // This player was made without a session, so the question has to be answered without one.
    Ptr<BraskPlayerI> loose(Player::BraskCreatePlayer());
    EXPECT_FALSE(static_cast<Player*>(loose.get())->IsThisPlayer());

    // Only id, local flag and name travel.
    mine->local = false;
    // These fields are moved off their defaults so that defaults in the copy prove they were not
    // sent. Left untouched, they would look the same either way.
    mine->SetActive(true);
    mine->SetResigned();
    mine->userId = 44;
    BitStream stream;
    BitStreamFormatter formatter(&stream);
    Serializer writer{&formatter, 1, true, 0};
    ASSERT_EQ(mine->Serialize(writer), SERIALIZATION_OK);
    Ptr<Player> copy(new Player());
    // Reading has to restart at the beginning, because the same stream was just written.
    formatter.SeekToBegRead();
    Serializer reader{&formatter, 1, false, 0};
    ASSERT_EQ(copy->Serialize(reader), SERIALIZATION_OK);
    EXPECT_EQ(copy->GetID().id, 2);
    EXPECT_FALSE(copy->local);
    EXPECT_EQ(copy->GetName(), String("Ada"));
    EXPECT_FALSE(copy->active);
    EXPECT_FALSE(copy->resigned);
    EXPECT_EQ(copy->userId, 0);
    // Nothing else was written: the reader ends where the writer did.
    EXPECT_EQ(stream.GetNumberOfBytesUsed() * 8, stream.readOffset);

    // A player that outlives its session reads no session.
    session = nullptr;
    // The test held the session's last reference, so the players' link to it does not keep it
    // alive and reads null once it is gone.
    EXPECT_EQ(other->GetOwnerSession(), nullptr);
    EXPECT_FALSE(mine->IsThisPlayer());
}

TEST(SessionPlayers, ManagersQueueOrSendAsTheirGameKindAsks) {
    Ptr<BaseEvent> event(new EventChatMessage());
    SinglePlayerEventManager local;
    // Neither a null event nor one from the network enters the single-player queue.
    local.ProcessEvent(nullptr);
    local.ProcessEventFromNetwork(event);
    EXPECT_EQ(local.GetEventsCount(), 0u);
    // Processing and loading both queue the event, and the same object is accepted twice.
    local.ProcessEvent(event);
    local.LoadEvent(event);
    EXPECT_EQ(local.GetEventsCount(), 2u);

    // Here a processed event does not enter the local queue; only loaded events and those from the
    // network do, which gives 2.
    MultiPlayerEventManager online(nullptr);
    online.ProcessEvent(event);
    EXPECT_EQ(online.GetEventsCount(), 0u);
    online.LoadEvent(event);
    online.ProcessEventFromNetwork(event);
    EXPECT_EQ(online.GetEventsCount(), 2u);
}

// ---- seated players -----------------------------------------------------------

Ptr<Config> playersFromJson(const char* json) {
    // A gtest ASSERT needs a function returning void, so bad JSON is reported here and the test
    // goes on.
    Ptr<Config> tree = Config::LoadFromJsonString(json);
    EXPECT_TRUE(tree && tree->IsSeq()) << json;
    return tree;
}

// The ids come out in list order, so comparing them checks the order as well as the members.
std::vector<int> userIds(const std::vector<NetPlayersInfo::PlayerInfo>& list) {
    std::vector<int> ids;
    for (const auto& info : list)
        ids.push_back(info.userId);
    return ids;
}

// A take-over counts only when there is a slot to pass on: without one, 7 and 9 both stay seated.
// In the chain, 12 replaces 9 and 9 replaces 7, so slot 5 moves from 7 to 9 to 12, although 12 is
// listed first. Entries that are not maps are skipped, and a repeated user stays one seat. In the
// loop, each user replaces the other, so both end up replaced and nobody is seated.
TEST(NetPlayers, TakeOversFoldIntoTheSeatAndPassItsSlotDown) {
    struct Case {
        const char* players;
        std::vector<int> seated, replaced;
        int slotHolder; // user whose entry holds slot 5; 0 none
    } cases[] = {
        {R"([{"userID":7,"slot":{"id":5}},{"userID":9,"replacementFor":7}])", {9}, {7}, 9},
        {R"([{"userID":12,"replacementFor":9},{"userID":7,"slot":{"id":5}},{"userID":9,"replacementFor":7}])",
         {12},
         {7, 9},
         12},
        {R"([{"userID":7},{"userID":9,"replacementFor":7}])", {7, 9}, {}, 0},
        {R"([{"userID":7},{"userID":7,"login":"second"},3,"x"])", {7}, {}, 0},
        // A second entry of a user brings the slot: it still passes down.
        {R"([{"userID":7},{"userID":7,"slot":{"id":5}},{"userID":9,"replacementFor":7}])", {9}, {7}, 9},
        {R"([])", {}, {}, 0},
        // A loop of take-overs ends.
        {R"([{"userID":7,"replacementFor":9,"slot":{"id":5}},{"userID":9,"replacementFor":7}])", {}, {9, 7}, 0},
    };
    for (const Case& c : cases) {
        Ptr<NetPlayersInfo> info = NetPlayersInfo::LoadFromConfig(playersFromJson(c.players).get());
        EXPECT_EQ(userIds(info->GetPlayerInfos()), c.seated) << c.players;
        EXPECT_EQ(userIds(info->GetReplacedPlayerInfos()), c.replaced) << c.players;
        // The check runs both ways: the holder must have a slot and every other seat must have
        // none. A holder of 0 matches no user in these cases, so no seat may have one.
        for (const auto& seat : info->GetPlayerInfos())
            EXPECT_EQ(seat.slot != nullptr, seat.userId == c.slotHolder) << c.players << " user " << seat.userId;
    }
}

TEST(NetPlayers, DefaultsAndTheStoredFormKeepTheSeatsAndTheirColours) {
    Ptr<NetPlayersInfo> info = NetPlayersInfo::LoadFromConfig(
        playersFromJson(R"([{"userID":3},{"userID":7,"slot":{"id":5},"color":"red","isMale":false},
            {"userID":9,"replacementFor":7,"is_ai":true,"left_game":true,"timeout_in":5000000000,
             "login":"Bo","type":2,"avatar":"a1","email":"e","result_config":"{\"vp\":12}"}])")
            .get());
    const auto& seats = info->GetPlayerInfos();
    // Three entries make two seats, because user 9 has taken the place of 7.
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_TRUE(seats[0].isMale);
    EXPECT_EQ(seats[0].color, COLOR_GREEN);
    EXPECT_FALSE(seats[0].isAI);

    // Written and read again, the record is the same.
    Ptr<Config> stored = info->GetAsConfig();
    ASSERT_EQ(stored->AsSeq().size(), 2u);
    // The stored tree holds the same slot object, not a copy, so a change made through one is seen
    // through the other.
    EXPECT_EQ(stored->AsSeq()[1]->AsMapping().GetValue("slot").get(), seats[1].slot.get());
    Ptr<NetPlayersInfo> again = NetPlayersInfo::LoadFromConfig(stored.get());
    ASSERT_EQ(again->GetPlayerInfos().size(), 2u);
    // This reference points into the list of the reloaded record. The insertion at the end may
    // move that list, so it must not be used after that.
    const NetPlayersInfo::PlayerInfo& bo = again->GetPlayerInfos()[1];
    EXPECT_EQ(bo.userId, 9);
    // Take-overs, computer players, leaving, time-outs and results are the
    // server's to send again; the colour stays (a reloaded game keeps it).
    for (const char* key : {"replacementFor", "is_ai", "left_game", "timeout_in", "result_config"})
        EXPECT_FALSE(stored->AsSeq()[1]->AsMapping().GetValue(key)) << key;
    EXPECT_EQ(bo.replacementFor, 0);
    EXPECT_FALSE(bo.isAI);
    EXPECT_FALSE(bo.leftGame);
    EXPECT_EQ(bo.color, seats[1].color);
    EXPECT_EQ(bo.login, String("Bo"));
    EXPECT_EQ(bo.type, 2);
    EXPECT_EQ(bo.avatar, String("a1"));
    EXPECT_EQ(bo.email, String("e"));
    ASSERT_TRUE(bo.slot);
    EXPECT_EQ(bo.slot->GetValueAsInt("id", 0), 5);
    // Colour of the seat read from "red" survives.
    EXPECT_EQ(NetPlayersInfo::LoadFromConfig(
                  playersFromJson(R"([{"userID":7,"color":"red","is_ai":true,"isMale":true}])").get())
                  ->GetPlayerInfos()[0]
                  .color,
              Utils::GetStrAsColor("red"));

    NetPlayersInfo::PlayerInfo extra;
    // User 3 is already seated and is refused. User 1 is new and goes in front of 3 and 9, so the
    // seats stay in order of user id.
    extra.userId = 3;
    EXPECT_FALSE(again->InsertPlayer(extra));
    extra.userId = 1;
    EXPECT_TRUE(again->InsertPlayer(extra));
    EXPECT_EQ(userIds(again->GetPlayerInfos()), (std::vector<int>{1, 3, 9}));
}

} // namespace

// A new session reads session id 0 and belongs to the game current then;
// a derived session's seat lookups answer through the engine's type.
TEST(SessionPlayers, ANewSessionHasIdZeroAndItsLookupsCanBeReplaced) {
    GameSession session;
    EXPECT_EQ(session.GetSessionId().id, 0);
    EXPECT_EQ(session.GetGame(), currentGame);

    struct Seats : GameSession {
        int GetPlayersCount() const override { return 4; }
        // The lookup reads the real list, so the player has to be added before this returns
        // anyone.
        Ptr<Player> GetThisPlayer() const override { return GetPlayer(0); }
        void ProcessEvent(Ptr<BaseEvent> event) override { seen = event; }
        Ptr<BaseEvent> seen;
    };
    Seats seats;
    Ptr<Player> first = seatedPlayer(seats, 0);
    ASSERT_TRUE(seats.AddPlayer(first.get()));
    // Calls go through the base type, as engine code would make them, so the answers show that the
    // overrides are reached. The count is 4 although one player was added.
    GameSession& base = seats;
    EXPECT_EQ(base.GetPlayersCount(), 4);
    EXPECT_EQ(base.GetThisPlayer().get(), first.get());
    Ptr<BaseEvent> event(new EventChatMessage());
    base.ProcessEvent(event);
    EXPECT_EQ(seats.seen.get(), event.get());
}
