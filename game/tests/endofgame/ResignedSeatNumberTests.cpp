// Seats named after a resignation: the statistics log and the graph series
// name every seat by its own index, which a resignation leaves as it is,
// never by its place among the seats still playing (which moves up).
#include "EndOfGameWorld.h"
#include "VURNCivilCard.h"
#include "VURNGameEvent.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNRulesRecord.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace EndOfGameTest;

namespace {

// The four context numbers of a line: age, round, turn seat, item's seat.
struct Context {
    int age, round, turn, item;
    bool operator==(const Context&) const = default;
};

Context ContextOf(const std::string& line) {
    std::istringstream in(line);
    Context c{};
    in >> c.age >> c.round >> c.turn >> c.item;
    return c;
}

class ResignedSeatNumbers : public EndOfGameWorld {
protected:
    // The lines of the code, whole.
    std::vector<std::string> Items(const std::string& code) const {
        std::vector<std::string> found;
        for (const auto& item : session->GetStats()->GetItems()) {
            const std::string line = item->GetText().c_str();
            std::istringstream in(line);
            int context = 0;
            std::string word;
            if (in >> context >> context >> context >> context >> word && word == code)
                found.push_back(line);
        }
        return found;
    }
    GameSession::PoliticsAndActions* State() { return Current<GameSession::PoliticsAndActions>(); }
    // The event as the seat's own device sends it, handled by the current state.
    void Send(VURN::BaseGameEvent* made, VURN::Player& seat) {
        Brask::Ptr<VURN::BaseGameEvent> event(made);
        event->SetPlayer(&seat);
        event->SetSendingPlayerID(seat.GetID());
        ASSERT_NE(State(), nullptr);
        State()->ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent>(event.get()));
    }
    size_t Leaders(int row) const {
        size_t n = 0;
        for (const auto& [round, changes] : session->GetGraphStats()->players[(size_t)row]->leaders)
            n += changes.size();
        return n;
    }
};

// Seat 0 leaves: seat 1 is now first among the seats still playing and
// seat 2 second. A war seat 2 declared on seat 1 ends when seat 1 leaves
// too, and the final scoring writes the two seats left.
TEST_F(ResignedSeatNumbers, TheStatisticsLogNamesEverySeatByItsOwnIndex) {
    StartGame({.seats = 4});
    Brask::Ptr<VURN::Player> s0(Seat(0)), s1(Seat(1)), s2(Seat(2)), s3(Seat(3));
    session->ResignPlayer(s0.get());
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    ASSERT_EQ(session->GetPlayerIndex(s2.get()), 1) << "seat 2 moved up";

    VURN::GameStats& stats = *session->GetStats();
    EXPECT_EQ(stats.player, 1) << "seat 1's turn";
    struct Case {
        const char* name;
        std::function<void()> set;
        int item;
    };
    const Case cases[] = {
        {"a seat", [&] { stats.SetPlayerForNext(s2.get()); }, 2},
        {"its image", [&] { stats.SetPlayerForNext(s3->GetPlayerImage()); }, 3},
        {"the resigned seat", [&] { stats.SetPlayerForNext(s0.get()); }, 0},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(ContextOf(stats.Get("PROBE")->GetText().c_str()), (Context{0, 1, 1, c.item})) << c.name;
    }
    // The seat numbers items carry as arguments (wars, aggressions, pacts).
    EXPECT_EQ(VURN::Rules::StatNumber(s2.get()), 2);
    EXPECT_EQ(VURN::Rules::StatNumber(s0.get()), 0);

    VURN::Military* war = loader->TouchCertainMilitary(Brask::String("WAR_OVER_CULTURE"));
    ASSERT_NE(war, nullptr);
    s2->SetDeclaredWarCard(Brask::Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(war)));
    Brask::Ptr<VURN::UnresolvedAction> action(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::War, war, s2.get(), s1.get(), 0));
    s2->GetPlayerImage()->AddUnresolvedAction(action.get());
    s1->GetPlayerImage()->AddUnresolvedAction(action.get());
    session->ResignPlayer(s1.get());
    ASSERT_EQ(Items("RES_CANCELW").size(), 1u);
    EXPECT_EQ(Items("RES_CANCELW")[0], "0 1 1 1 RES_CANCELW " + std::to_string(war->GetStatId()) + " 2")
        << "the war's owner by its index";
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());

    EnterEnd();
    ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
    std::vector<Context> rates;
    for (const std::string& line : Items("ET_RATES"))
        if (ContextOf(line).age == 5)
            rates.push_back(ContextOf(line));
    const int round = session->GetRound();
    EXPECT_EQ(rates, (std::vector<Context>{{5, round, 2, 2}, {5, round, 3, 3}})) << "the final scoring";
}

// The turn's seat plays a leader, takes it back and plays it again; it
// finishes a wonder; seat 2 raids it. Each record lies on the row of the
// seat it concerns.
TEST_F(ResignedSeatNumbers, TheGraphSeriesRecordEachSeatOnItsOwnRow) {
    StartGame({.seats = 3});
    Brask::Ptr<VURN::Player> s0(Seat(0)), s1(Seat(1)), s2(Seat(2));
    session->ResignPlayer(s0.get());
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    ASSERT_EQ(session->GetTurnPlayer(), s1.get());
    ASSERT_EQ(session->GetPlayerIndex(s1.get()), 0) << "seat 1 moved up";
    VURN::GraphStats& graph = *session->GetGraphStats();
    ASSERT_EQ(graph.players.size(), 3u);
    // The resignation itself records seat 0's leader gone, on seat 0's row.
    ASSERT_EQ(Leaders(0), 1u);

    VURN::Civil* leader = Civ("ELDOVAN");
    Brask::Ptr<VURN::CivilCard> card = loader->CreateCivilCard(leader);
    s1->GetHandManager()->AddCivilCard(card.get());
    s1->GetPlayerImage()->AddCivilToHand(leader, false, -1);
    Send(new VURN::EventPlayLeader(s1.get(), leader, false, nullptr), *s1);
    ASSERT_EQ(s1->GetPlayerImage()->leader, leader) << "the leader is in play";
    EXPECT_EQ(Leaders(0), 1u);
    ASSERT_EQ(Leaders(1), 1u);
    EXPECT_EQ(graph.players[1]->leaders.begin()->second[0].first, 1) << "in seat 1's turn";
    Send(new VURN::EventUndo(), *s1);
    EXPECT_EQ(Leaders(1), 0u) << "the undo takes it off seat 1's row";
    EXPECT_EQ(graph.players[1]->leaderRedo.size(), 1u);
    Send(new VURN::EventRedo(), *s1);
    EXPECT_EQ(Leaders(1), 1u);
    EXPECT_EQ(Leaders(0), 1u);
    EXPECT_EQ(Leaders(2), 0u);

    s1->GetPlayerImage()->finishedWonders.push_back(Civ("PYRAMIDS"));
    State()->CheckWonderFinishing(s1.get(), false);
    EXPECT_TRUE(graph.players[0]->wonders.empty());
    ASSERT_EQ(graph.players[1]->wonders.size(), 1u);
    EXPECT_EQ(graph.players[1]->wonders.begin()->second.size(), 1u);

    Brask::Ptr<VURN::Transaction> raid(new VURN::Transaction());
    State()->DoEvaluateAgression(raid.get(), loader->TouchCertainMilitary(Brask::String("RAID_1")), s2.get(),
                                 s1.get(), 9, true);
    ASSERT_EQ(graph.aggressions.size(), 1u);
    ASSERT_EQ(graph.aggressions.begin()->second.size(), 1u);
    EXPECT_EQ(graph.aggressions.begin()->second[0].attacker, 2);
    EXPECT_EQ(graph.aggressions.begin()->second[0].defender, 1);
}

} // namespace
