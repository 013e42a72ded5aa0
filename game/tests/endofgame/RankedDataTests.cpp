// The game server's ranked reply read into the record the end-of-game
// dialog shows: experience by criteria, the ranks and the experience table.
#include "EndOfGameWorld.h"
#include "VURNGameSessionRankedData.h"
#include "VURNPlayer.h"

using namespace EndOfGameTest;
using RankedData = VURN::GameSession::RankedData;

namespace {

// Three seats get the distinct user ids 5, 7 and 9, so a reply's "userID" can be traced to one
// seat.
class RankedReply : public EndOfGameWorld {
protected:
    void SetUp() override {
        EndOfGameWorld::SetUp();
        StartGame({.seats = 3});
        Seat(0)->userId = 5;
        Seat(1)->userId = 7;
        Seat(2)->userId = 9;
    }

    // The record is built against the running session, and the seats' user ids must be set before
    // this call.
    Brask::Ptr<RankedData> Read(const char* yaml) {
        return Brask::Ptr<RankedData>(new RankedData(TurnFlowTest::Yaml(yaml), session.get()));
    }
};

TEST_F(RankedReply, CriteriaAddUpAndNameTheOpponentsBeatenOrTied) {
    // The total is 10 + 5 + 3 + 2 + 4 = 24. Ids 7 and 9 match seats 1 and 2; 99 matches no seat,
    // and the last "defeat" of 7 has no score and adds no second entry, so two opponents remain.
    Brask::Ptr<RankedData> data = Read(
        "{playerInfoOld: {xp: 120, rank: 3}, playerInfoNew: {rank: 4},"
        " criterions: [{name: finish, score: 10}, {name: defeat, score: 5, userID: 7, rank: 2},"
        "              {name: tie, score: 3, userID: 9, rank: 6}, {name: bonus, score: 2},"
        "              {name: defeat, score: 4, userID: 99, rank: 1}, {name: defeat, userID: 7}],"
        " xp_limits: {'3': 100, '4': 150, '5': 220, '6': 300}}");
    EXPECT_EQ(data->finishScore, 10);
    EXPECT_EQ(data->totalScore, 24) << "an unknown user still counts; a criterion without score does not";
    EXPECT_EQ(data->oldXp, 120);
    EXPECT_EQ(data->oldRank, 3);
    EXPECT_EQ(data->newRank, 4);
    ASSERT_EQ(data->players.size(), 2u);
    EXPECT_EQ(data->players[0].GetPlayer(*session), Seat(1));
    EXPECT_FALSE(data->players[0].tie);
    EXPECT_EQ(data->players[0].score, 5);
    EXPECT_EQ(data->players[0].rank, 2);
    EXPECT_EQ(data->players[1].GetPlayer(*session), Seat(2));
    EXPECT_TRUE(data->players[1].tie);
    // Limits are kept from the old rank to one past the new one, here 3 to 5, so the entry of rank
    // 6 is dropped.
    EXPECT_EQ(data->xpLimits, (std::map<int, int>{{3, 100}, {4, 150}, {5, 220}}));
}

// A missing key reads as 0, "userID" too: such a criterion names the seats
// whose user id is 0.
TEST_F(RankedReply, ACriterionWithoutUserIdNamesTheSeatsOfUserZero) {
    // Seats 0 and 1 keep ids 5 and 7, so user 0 fits this seat alone. Its two criteria stay two
    // entries and are not merged.
    Seat(2)->userId = 0;
    Brask::Ptr<RankedData> data = Read("{criterions: [{name: defeat, score: 5}, {name: tie, score: 2, rank: 4}]}");
    EXPECT_EQ(data->totalScore, 7);
    ASSERT_EQ(data->players.size(), 2u);
    EXPECT_EQ(data->players[0].GetPlayer(*session), Seat(2));
    EXPECT_FALSE(data->players[0].tie);
    EXPECT_EQ(data->players[0].rank, 0);
    EXPECT_EQ(data->players[1].GetPlayer(*session), Seat(2));
    EXPECT_TRUE(data->players[1].tie);
    EXPECT_EQ(data->players[1].rank, 4);
}

TEST_F(RankedReply, TheExperienceTableIsReadOnlyOverTheRanksItHolds) {
    struct Case {
        const char* name;
        const char* yaml;
        std::map<int, int> limits;
    };
    // Missing ranks read as 0, so the first case keeps keys 0 to 1 and drops 2. Going from rank 5
    // down to 2 gives the empty range 5 to 3, though keys 3 and 5 exist. In the last case the
    // range is 0 to 2, and the empty key must not pass for rank 0.
    const Case cases[] = {
        {"empty reply", "{xp_limits: {'0': 5, '1': 9, '2': 14}}", {{0, 5}, {1, 9}}},
        {"nothing at all", "{}", {}},
        {"a rank down", "{playerInfoOld: {rank: 5}, playerInfoNew: {rank: 2}, xp_limits: {'3': 1, '5': 2}}", {}},
        {"a huge jump", "{playerInfoOld: {rank: -2000000000}, playerInfoNew: {rank: 2000000000},"
                        " xp_limits: {'1': 10, '2': 20, '1000': 30, 'x': 40}}",
         {{1, 10}, {2, 20}}},
        {"keys that are no ranks", "{playerInfoNew: {rank: 1}, xp_limits: {'1.5': 3, '': 4, '2': 5}}", {{2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.yaml)->xpLimits, c.limits);
    }
}

TEST_F(RankedReply, AnEmptyReplyReadsAsZeros) {
    // The replies are an empty map, a list where a map belongs, and a map whose inner values have
    // the wrong shape; each must read without failing.
    for (const char* yaml : {"{}", "[1, 2]", "{criterions: {name: finish}, playerInfoOld: 3}"}) {
        SCOPED_TRACE(yaml);
        Brask::Ptr<RankedData> data = Read(yaml);
        EXPECT_EQ(data->oldXp + data->totalScore + data->oldRank + data->newRank + data->finishScore, 0);
        EXPECT_TRUE(data->players.empty());
    }
}

} // namespace
