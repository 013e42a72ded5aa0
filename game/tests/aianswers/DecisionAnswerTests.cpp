// The opponent's answers to an aggression, to the leader's choice of a
// player and to a choice its search cannot answer.
#include "AnswersWorld.h"

#include <string>
#include <vector>

namespace {

using AITest::AnswersWorld;
using VURN::UnresolvedAction;

struct DefenceCase {
    const char* name;
    std::vector<const char*> hand;
    // How much the attack exceeds the defender's strength.
    int deficit;
    // Military actions: the number of cards that may defend.
    int limit;
    bool defended;
    std::vector<int> played;
};

TEST_F(AnswersWorld, TheDefencePlaysTheCardsClosestToTheDeficitOrNoneWhenItCannotHold) {
    StartPosition({.seats = 2, .aiSeat = 1});
    const std::vector<DefenceCase> cases = {
        // Age II (4) is as far from 5 as age III (6) and comes first; then
        // the aggression card (1) closes the rest exactly.
        {"closest first, then the rest", {"DEFENCE_COLONISATION_2", "DEFENCE_COLONISATION_3", "RAID_1"}, 5, 2, true,
         {0, 2}},
        {"a larger card than needed", {"DEFENCE_COLONISATION_3"}, 2, 1, true, {0}},
        {"one card allowed", {"DEFENCE_COLONISATION_2", "DEFENCE_COLONISATION_2"}, 8, 1, false, {}},
        {"no action left for a card", {"DEFENCE_COLONISATION_3"}, 3, 0, false, {}},
        {"strong enough without cards", {"DEFENCE_COLONISATION_3"}, 0, 2, true, {}},
    };
    VURN::PlayerImage& defender = Image(1);
    for (const DefenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetMilitaryHand(1, {});
        for (const char* id : c.hand)
            defender.militaryHand.emplace_back(MilitaryDefinition(id));
        defender.militaryActions = c.limit;
        defender.militaryActionsSpent = 0;
        const int strength = defender.GetStrengthForDefenseAgainstPlayer(&Image(0), false);
        defender.unresolvedActions.clear();
        PutDecisionFirst(1, new UnresolvedAction(UnresolvedAction::Aggression, MilitaryDefinition("RAID_1"), Seat(0),
                                                 Seat(1), strength + c.deficit));

        ASSERT_TRUE(ai->ResolveEventChoice());
        Brask::Ptr<VURN::EventAggresionDefenseWithSacrifice> answer =
            TakeOne<VURN::EventAggresionDefenseWithSacrifice>();
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->defend, c.defended);
        EXPECT_EQ(std::vector<int>(answer->defenceCardIndexes.begin(), answer->defenceCardIndexes.end()), c.played);
        EXPECT_TRUE(answer->sacrificedCardID.isEmpty()) << "no castle, no sacrifice";
        EXPECT_EQ(answer->GetPlayer(), Seat(1));
    }
}

TEST_F(AnswersWorld, TheCastlesSacrificeClosesTheDeficitAndTheCardsItSparesStayInHand) {
    StartPosition({.seats = 2, .aiSeat = 1});
    VURN::PlayerImage& defender = Image(1);
    defender.finishedWonders.push_back(CivilCard("HIMEJI_CASTLE"));
    SetWarriors(1, 2);
    SetMilitaryHand(1, {"RAID_1"});
    defender.militaryActions = 1;
    const int bonus = defender.GetHimejiBonusStrengthForSacrificing(false);
    const int strength = defender.GetStrengthForDefenseAgainstPlayer(&Image(0), false);
    // The card leaves `bonus` to close; a warrior (1) and the bonus close it
    // with one to spare, so the card goes back.
    PutDecisionFirst(1, new UnresolvedAction(UnresolvedAction::Aggression, MilitaryDefinition("RAID_1"), Seat(0),
                                             Seat(1), strength + 1 + bonus));

    ASSERT_TRUE(ai->ResolveEventChoice());
    Brask::Ptr<VURN::EventAggresionDefenseWithSacrifice> answer = TakeOne<VURN::EventAggresionDefenseWithSacrifice>();
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->defend);
    EXPECT_TRUE(answer->defenceCardIndexes.empty());
    EXPECT_EQ(answer->GetCivil(), Warriors(1));
    EXPECT_EQ(defender.GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).workers, 2) << "the unit is only given up by the event";
}

TEST_F(AnswersWorld, TheLeadersChoiceWithOneOptionIsThatOption) {
    StartPosition({.seats = 3, .aiSeat = 0});
    VURN::PlayerImage& image = Image(0);
    image.ClearEventChoices();
    image.AddEventChoice(VURN::EventChoice(Seat(2), ""));
    PutDecisionFirst(0, new UnresolvedAction(UnresolvedAction::ZorrickOption, nullptr));

    ASSERT_TRUE(ai->ResolveEventChoice());
    Brask::Ptr<VURN::EventSendAnswer> answer = TakeOne<VURN::EventSendAnswer>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->answer, 0);
}

TEST_F(AnswersWorld, TheLeaderLooksAtThePlayerWhoseHiddenCardsAreTheLeastCertainThreat) {
    StartPosition({.seats = 4, .aiSeat = 0});
    Image(0).strengthRating = 10;
    // Seat 1 as strong: nothing to learn. Seat 2 stronger by 12, holding
    // one card of age I drawn from a pile that is half aggressions: an even
    // chance, the most uncertain threat. Seat 3 weaker, and the opponent has
    // no aggression to play against it.
    Image(1).strengthRating = 10;
    Image(2).strengthRating = 22;
    Image(3).strengthRating = 4;
    SetMilitaryHand(0, {});
    SetMilitaryHand(2, {"FIGHTING_BAND"});
    Seat(0)->GetUnseenMilitaries(1) = {MilitaryDefinition("RAID_1"), MilitaryDefinition("PLUNDER_1"),
                                       MilitaryDefinition("DEFENCE_COLONISATION_1"), MilitaryDefinition("LEGION")};
    VURN::PlayerImage& image = Image(0);
    image.ClearEventChoices();
    for (int seat : {1, 2, 3})
        image.AddEventChoice(VURN::EventChoice(Seat(seat), ""));
    PutDecisionFirst(0, new UnresolvedAction(UnresolvedAction::ZorrickOption, nullptr));

    ASSERT_TRUE(ai->ResolveEventChoice());
    Brask::Ptr<VURN::EventSendAnswer> answer = TakeOne<VURN::EventSendAnswer>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->answer, 1);
}

TEST_F(AnswersWorld, AChoiceWithoutOptionsIsAnsweredMinusOneAtOnce) {
    StartPosition({.seats = 2, .aiSeat = 0});
    ScriptEvaluation([](TreeNode&) { return 0.0f; });
    Image(0).ClearEventChoices();
    Image(0).unresolvedActions.clear();

    ASSERT_TRUE(ai->ResolveEventChoice()) << "nothing to search: the answer goes at once";
    Brask::Ptr<VURN::EventSendAnswer> answer = TakeOne<VURN::EventSendAnswer>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->answer, -1);
    EXPECT_EQ(ai->GetRoot(), nullptr) << "the empty search is dropped";
}

} // namespace
