// How much defence a player's hidden military hand can give, and the chance
// that an aggression gets through it, as the computer opponent of seat 0
// estimates them from the cards it has not seen.
#include "EvalWorld.h"

#include <initializer_list>
#include <vector>

namespace {

using AITest::EvalWorld;
using VURN::AI;
using VURN::PlayerImage;

class AggressionRisk : public EvalWorld {
protected:
    // The image's military hand holds exactly these cards.
    void Hand(PlayerImage& image, const std::vector<const char*>& ids) {
        image.militaryHand.clear();
        for (const char* id : ids)
            image.militaryHand.emplace_back(MilitaryDefinition(id));
    }
    // `total` military actions, none spent.
    static void MilitaryActions(PlayerImage& image, int total) {
        image.militaryActions = total;
        image.militaryActionsSpent = 0;
    }
    // The cards of the age the opponent's player has not seen.
    void Unseen(int age, std::initializer_list<const char*> ids) {
        std::vector<VURN::Military*>& unseen = aiSeat->GetUnseenMilitaries(age);
        unseen.clear();
        for (const char* id : ids)
            unseen.push_back(MilitaryDefinition(id));
    }
};

TEST_F(AggressionRisk, DefenceFromTheHandCountsNewestDefenceCardsFirst) {
    StartEval({.seats = 2});
    struct Case {
        int age;
        std::vector<const char*> hand;
        int actions, extra, defence;
    };
    const Case cases[] = {
        {0, {"RAID_1", "DEFENCE_COLONISATION_1", "PLUNDER_1"}, 2, 0, 2}, // age A: one per card
        {2, {"RAID_1", "DEFENCE_COLONISATION_1", "DEFENCE_COLONISATION_2"}, 2, 0, 6}, // 4 + 2
        {2, {"DEFENCE_COLONISATION_1", "RAID_1", "PLUNDER_1"}, 3, 0, 4},               // 2 + 1 + 1
        {3, {"DEFENCE_COLONISATION_1", "DEFENCE_COLONISATION_3"}, 5, 0, 8},            // limited by the hand
        {2, {}, 2, 1, 1},                                                              // a card still to draw
        {2, {"RAID_1"}, 0, 0, 0},                                                      // no action to play it
        {2, {"RAID_1"}, -1, 0, 0},                                                     // actions lost below 0
    };
    PlayerImage& defender = Image(1);
    for (const Case& c : cases) {
        SetAge(c.age);
        Hand(defender, c.hand);
        MilitaryActions(defender, c.actions);
        EXPECT_EQ(AI::CalculateDefenseFromAggression(&defender, c.extra), c.defence)
            << "age " << c.age << ", " << c.hand.size() << " cards, " << c.actions << " actions";
    }
}

TEST_F(AggressionRisk, UnknownCardsCountDeckAndOtherHandsInTheCurrentAge) {
    StartEval({.seats = 3, .age = 1});
    Hand(*Seat(0)->GetPlayerImage(), {"RAID_1", "DEFENCE_COLONISATION_1"}); // the opponent's own: seen
    Hand(*Seat(1)->GetPlayerImage(), {"RAID_1", "PLUNDER_1", "DEFENCE_COLONISATION_2"});
    Hand(*Seat(2)->GetPlayerImage(), {"ENSLAVE_1"});
    Unseen(1, {"RAID_1", "DEFENCE_COLONISATION_1"});
    Unseen(2, {"RAID_2", "DEFENCE_COLONISATION_2", "DEFENCE_COLONISATION_2", "SPY"});
    VURN::Deck* deck = session->GetActMilitaryDeck();
    ASSERT_NE(deck, nullptr);
    const int inDeck = deck->GetCardsCount();

    EXPECT_EQ(ai->CountSignificantUnknownMilCards(1), inDeck + 3) << "the deck and the age-I cards of seats 1 and 2";
    EXPECT_EQ(ai->CountSignificantUnknownMilCards(2), 4) << "another age: the unseen cards";

    int total = -1, defence = -1, totalPrev = -1, defencePrev = -1;
    ai->CountUnseenTotalAndDefCards(total, defence, totalPrev, defencePrev, 2);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(defence, 2);
    EXPECT_EQ(totalPrev, inDeck + 3);
    EXPECT_EQ(defencePrev, 1);

    ai->CountUnseenTotalAndDefCards(total, defence, totalPrev, defencePrev, 1);
    EXPECT_EQ(total, inDeck + 3);
    EXPECT_EQ(defence, 1);
    EXPECT_EQ(totalPrev, 0) << "no age below I is counted";
    EXPECT_EQ(defencePrev, 0);

    ai->CountUnseenTotalAndDefCards(total, defence, totalPrev, defencePrev, 0);
    EXPECT_EQ(total + defence + totalPrev + defencePrev, 0) << "age A is never counted";
}

// A hand seen through "ULVEN_ZORRICK" is known: certain success or failure.
TEST_F(AggressionRisk, ASeenHandGivesCertainty) {
    StartEval({.seats = 2, .age = 2});
    PlayerImage& attacker = Image(0);
    PlayerImage& defender = Image(1);
    attacker.leader = CivilCard("ULVEN_ZORRICK");
    attacker.zorrickPlayer = Seat(1);
    Hand(defender, {"DEFENCE_COLONISATION_2"});
    MilitaryActions(defender, 1); // it can add 4
    Unseen(2, {"RAID_2", "SPY"}); // no defence card unseen: the estimate alone would say 1

    EXPECT_EQ(ai->GetProbabilityOfSuccesfulAggression(10, 5, &attacker, &defender, 0), 1.0f);
    EXPECT_EQ(ai->GetProbabilityOfSuccesfulAggression(9, 5, &attacker, &defender, 0), 0.0f) << "a margin of 4 ties";

    attacker.zorrickPlayer = nullptr;
    EXPECT_EQ(ai->GetProbabilityOfSuccesfulAggression(9, 5, &attacker, &defender, 0), 1.0f) << "hidden again";
}

TEST_F(AggressionRisk, ChanceOfSuccessFromTheUnseenDefenceCards) {
    StartEval({.seats = 2});
    PlayerImage& attacker = Image(0);
    PlayerImage& defender = Image(1);
    Unseen(1, {"DEFENCE_COLONISATION_1", "RAID_1", "PLUNDER_1", "ENSLAVE_1"}); // 1 in 4 defends
    Unseen(2, {"DEFENCE_COLONISATION_2", "RAID_2"});                           // 1 in 2 defends
    struct Case {
        const char* what;
        int age;
        std::vector<const char*> hand;
        int actions, attack, defence;
        float chance;
    };
    const Case cases[] = {
        {"no card to play, any margin", 1, {}, 2, 6, 5, 1.0f},
        {"margin not above the cards it can play", 2, {"RAID_1", "RAID_2"}, 2, 7, 5, 0.0f},
        // One age-I card: it must be a defence card (1 in 4) to stop a margin of 1.
        {"one age-I card", 2, {"ENSLAVE_1"}, 1, 7, 5, 0.75f},
        // Cards of ages II and I, margin 3 over the two cards: a defence card of
        // age II (1 in 2) holds alone.
        {"age-II defence holds alone", 3, {"RAID_2", "RAID_1"}, 2, 10, 5, 0.5f},
        // Margin 4: it needs the age-I card to defend as well (1 in 4).
        {"both cards must defend", 3, {"RAID_2", "RAID_1"}, 2, 11, 5, 1.0f - 0.5f * 0.25f},
        // Margin 9 beats the best the two cards could give (5 + 3).
        {"beyond the best defence", 3, {"RAID_2", "RAID_1"}, 2, 16, 5, 1.0f},
    };
    for (const Case& c : cases) {
        SetAge(c.age);
        Hand(defender, c.hand);
        MilitaryActions(defender, c.actions);
        EXPECT_FLOAT_EQ(ai->GetProbabilityOfSuccesfulAggression(c.attack, c.defence, &attacker, &defender, 0),
                        c.chance)
            << c.what;
    }
}

} // namespace
