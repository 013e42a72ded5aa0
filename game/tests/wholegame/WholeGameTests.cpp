// Computer opponents play whole games without a screen, from the first
// deal to the final scoring: games of two, three and four seats at the
// easiest level and two-seat games at every level, with both colonisation
// auctions among them. No rules check may fail, every seat's rules image
// must match its board after every event, the end must rank the seats by
// their culture, and each game's event and statistics logs must be the
// recorded ones to the byte. After every event every card lies in one
// container only.
#include "RecordedGames.h"
#include "WholeGameWorld.h"

#include "VURNEventBoard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

#include <algorithm>
#include <map>

namespace {

using WholeGameTest::Account;
using WholeGameTest::LinesWithCode;
using VURN::HeadlessMatch;

struct GameCase {
    const char* name;
    int players;
    int level;
    int32_t seed;
    bool singleRound;
};

const GameCase kGames[] = {
    {"TwoSeatsLevel0", 2, 0, 101, false},  {"ThreeSeatsLevel0", 3, 0, 102, true},
    {"FourSeatsLevel0", 4, 0, 103, false}, {"TwoSeatsLevel1", 2, 1, 104, true},
    {"TwoSeatsLevel2", 2, 2, 105, false},  {"TwoSeatsLevel3", 2, 3, 106, true},
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

// The first card found in two containers (decks, discard piles, event
// decks, card row, hands, tableaus, pact places), named with both; empty
// when every card lies in one.
std::string CardInTwoContainers(VURN::GameSession& session) {
    VURN::GameScene* scene = session.GetVURNGameScene().get();
    if (!scene)
        return std::string();
    std::map<const QOR::Card*, std::string> seen;
    std::string twice;
    auto put = [&](const QOR::Card* card, const std::string& where) {
        if (!card || !twice.empty())
            return;
        auto [found, fresh] = seen.emplace(card, where);
        if (!fresh)
            twice = "a card lies in " + found->second + " and in " + where;
    };
    auto putDeck = [&](const QOR::CardDeck* deck, const std::string& where) {
        if (deck)
            for (const Brask::Ptr<QOR::Card>& card : deck->GetCards())
                put(card.get(), where);
    };
    for (int age = 0; age < 4; ++age) {
        putDeck(scene->GetCivilDeck(age), "civil deck " + std::to_string(age));
        putDeck(scene->GetMilitaryDeck(age), "military deck " + std::to_string(age));
        putDeck(scene->GetMilitaryDiscard(age), "military discard " + std::to_string(age));
    }
    putDeck(scene->GetCivilDiscard(), "civil discard");
    putDeck(scene->GetSpecialDiscard(), "special discard");
    if (VURN::EventBoard* events = scene->GetEventBoard()) {
        putDeck(events->GetCurrentEvents(), "current events");
        putDeck(events->GetFutureEvents(), "future events");
    }
    if (Brask::Ptr<VURN::CardRow> row = scene->GetCardRow())
        for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
            put(row->GetCardBySlotIndex(slot).get(), "card row " + std::to_string(slot));
    for (int i = 0; i < session.GetPlayersCount(); ++i) {
        VURN::Player* seat = session.GetVURNPlayer(i);
        const std::string name = "seat " + std::to_string(seat ? seat->GetSeatIndex() : -1);
        if (VURN::HandManager* hand = seat ? seat->GetHandManager() : nullptr) {
            for (int k = 0; k < hand->GetCivilCardsCount(); ++k)
                put(hand->GetCivilCardOnIndex(k), name + " civil hand");
            for (int k = 0; k < hand->GetMilitaryCardsCount(); ++k)
                put(hand->GetMilitaryCardOnIndex(k), name + " military hand");
        }
        if (VURN::PlayerArea* area = seat ? seat->GetPlayerArea() : nullptr) {
            for (const auto& card : area->GetCivilCards())
                put(card.get(), name + " tableau");
            for (const auto& colony : area->GetColonies())
                put(colony.get(), name + " colonies");
            for (const auto& place : area->GetPactsMapObjects())
                put(place ? place->GetStoredCard() : nullptr, name + " pacts");
        }
    }
    return twice;
}

class WholeGames : public WholeGameTest::WholeGameWorld, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WholeGames, ReachTheEndWithEveryCheckSilentAndRankByCulture) {
    const GameCase& c = GetParam();
    HeadlessMatch::Options options = Game(c.players, c.level, c.seed, c.singleRound);
    std::string twice;
    options.onEventApplied = [&twice](VURN::GameSession& session, int event) {
        if (twice.empty())
            if (std::string found = CardInTwoContainers(session); !found.empty())
                twice = "event " + std::to_string(event) + ": " + found;
    };
    const HeadlessMatch::Result result = HeadlessMatch(options).Play();
    EXPECT_EQ("", twice);
    ASSERT_EQ(result.outcome, HeadlessMatch::Outcome::Finished) << Account(result);
    EXPECT_TRUE(result.IsClean()) << Account(result);
    EXPECT_GE(result.rounds, 2);
    EXPECT_EQ(WholeGameTest::DifferenceFromRecord(c.name, result), "");

    // One final place per seat, 1 to the number of seats; more culture
    // never ranks below less.
    ASSERT_EQ((int)result.seats.size(), c.players);
    EXPECT_EQ((int)LinesWithCode(result.statsLog, "EOG_ORDER").size(), c.players) << result.statsLog;
    for (const HeadlessMatch::SeatResult& a : result.seats) {
        EXPECT_GE(a.place, 1) << "seat " << a.seat;
        EXPECT_LE(a.place, c.players) << "seat " << a.seat;
        for (const HeadlessMatch::SeatResult& b : result.seats) {
            if (a.culture > b.culture) {
                EXPECT_LT(a.place, b.place) << "seat " << a.seat << " with " << a.culture << " culture, seat " << b.seat
                                            << " with " << b.culture;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WholeGames, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

} // namespace
