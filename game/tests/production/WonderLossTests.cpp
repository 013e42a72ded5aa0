// Scenario rewards for a wonder that leaves the card row untaken: who gains
// what, what the local player loses, and when nothing happens at all.
#include "ProductionWorld.h"

#include "VURNPlayerImage.h"

#include <string>

namespace {

using SeatMilitaryTest::Ids;

// A scenario game: seat A plays on this device, seat B is the scenario's
// opponent with the flags given.
class WonderLossWorld : public SeatTest::SeatWorld {
public:
    explicit WonderLossWorld(const char* opponentFlags, const char* scenario = "scenario_1",
                             const char* localFlags = nullptr) {
        // The scenario name is set before the seats are added. An empty name makes a game without
        // a scenario, which the last of these worlds' users rely on to see no rewards.
        session->GetSessionConfig()->scenario = scenario;
        local = &AddSeat(0, localFlags);
        opponent = &AddSeat(1, opponentFlags);
        session->SetThisPlayer(local);
        // Each text opens with a short word for its reward, which Head cuts out. The tests compare
        // that word and leave the arguments after it free to change.
        const char* const texts[][2] = {
            {"log-wdisc-cult", "cult [p] [n] [s]"},
            {"log-wdisc-steal-str", "steal-str [p] [p1] [n] [s]"},
            {"log-wdisc-steal-sc", "steal-sc [p] [p1] [n] [n1] [s]"},
            {"log-wdisc-res", "res [p] [n] [s]"},
        };
        for (const auto& text : texts)
            ProductionTest::SetGameText(*game, text[0], text[1]);
    }

    Ids Log() {
        Ids texts;
        for (const auto& entry : scene->GetLogArea()->GetLog()->entries)
            texts.push_back(entry->text.c_str());
        return texts;
    }

    VURN::Player* local;
    VURN::Player* opponent;
};

// The line's text up to the first argument.
std::string Head(const std::string& line) { return line.substr(0, line.find(' ')); }

// The opponent goes from 3 to 3 + 2 = 5 culture and gains the 1 strength that the local player
// loses. The flags come from the seat's own map, and each of the two writes one log line.
TEST(WonderLoss, AnAgeOneWonderRewardsTheFlaggedOpponentAtTheLocalPlayersCost) {
    WonderLossWorld w("{wonderDiscCult: 2, wonderDiscStealStr: 1}");
    w.opponent->GetPlayerImage()->culturePoints = 3;
    const int localStrength = w.local->GetStrengthBonus();
    w.session->WonderWasDiscarded(w.Civ("FORBIDDEN_CITY"));

    EXPECT_EQ(w.opponent->GetPlayerImage()->culturePoints, 5);
    EXPECT_EQ(w.opponent->GetStrengthBonus(), 1);
    EXPECT_EQ(w.local->GetStrengthBonus(), localStrength - 1) << "not limited: it may go below 0";
    // An assertion that stops the test, because the lines below index the log and would read past
    // its end if a line were missing.
    const Ids lines = w.Log();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Head(lines[0]), "cult");
    EXPECT_EQ(Head(lines[1]), "steal-str");
    EXPECT_EQ(lines[2], "") << "an empty line closes the rewards";
}

// Science asks for 3 but only 1 is held, so 1 moves and the local player ends at 0. Culture asks
// for 2 of 5, so the full 2 move and 3 stay.
TEST(WonderLoss, TheStealOfScienceAndCultureTakesNoMoreThanTheLocalPlayerHolds) {
    WonderLossWorld w("{wonderDiscStealSci: 3, wonderDiscStealCult: 2}");
    VURN::PlayerImage& mine = *w.local->GetPlayerImage();
    VURN::PlayerImage& theirs = *w.opponent->GetPlayerImage();
    mine.sciencePoints = 1;
    mine.culturePoints = 5;
    w.session->WonderWasDiscarded(w.Civ("FORBIDDEN_CITY"));

    EXPECT_EQ(mine.sciencePoints, 0);
    EXPECT_EQ(mine.culturePoints, 3);
    EXPECT_EQ(theirs.sciencePoints, 1);
    EXPECT_EQ(theirs.culturePoints, 2);
    ASSERT_FALSE(w.Log().empty());
    EXPECT_EQ(Head(w.Log()[0]), "steal-sc");
}

// Each case breaks one condition and keeps the others as in the rewarding game, so a failure
// points at the condition named in the trace.
TEST(WonderLoss, NothingHappensOutsideItsConditions) {
    const struct {
        const char* what;
        const char* wonder;
        const char* scenario;
        bool spectate;
        bool localPlayer;
    } cases[] = {
        {"an age-A wonder", "PYRAMIDS", "scenario_1", false, true},
        {"no scenario", "FORBIDDEN_CITY", "", false, true},
        {"spectating", "FORBIDDEN_CITY", "scenario_1", true, true},
        {"no local player", "FORBIDDEN_CITY", "scenario_1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WonderLossWorld w("{wonderDiscCult: 2, wonderDiscRes: 1}", c.scenario);
        w.session->SetSpectate(c.spectate);
        if (!c.localPlayer)
            w.session->SetThisPlayer(nullptr);
        // Read before the call, so the check is that nothing changed and does not depend on a
        // seat's starting values.
        const int culture = w.opponent->GetPlayerImage()->culturePoints;
        const int resources = w.opponent->GetPlayerImage()->resources;
        w.session->WonderWasDiscarded(w.Civ(c.wonder));
        EXPECT_EQ(w.opponent->GetPlayerImage()->culturePoints, culture);
        EXPECT_EQ(w.opponent->GetPlayerImage()->resources, resources);
        EXPECT_TRUE(w.Log().empty());
    }
}

// The same seat gains 2 and loses 2, which nets to 0, yet the reward is still logged: one line for
// the steal and the empty closing line make 2.
TEST(WonderLoss, TheLocalPlayerWithAFlagIsRewardedLikeAnyOther) {
    WonderLossWorld w(nullptr, "scenario_1", "{wonderDiscStealStr: 2}");
    w.session->WonderWasDiscarded(w.Civ("FORBIDDEN_CITY"));
    EXPECT_EQ(w.local->GetStrengthBonus(), 0) << "a steal from itself";
    EXPECT_EQ(w.Log().size(), 2u);
}

} // namespace
