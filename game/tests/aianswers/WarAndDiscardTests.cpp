// The opponent's estimate of a war's outcome and the castle's sacrifice it
// chooses from it, its discard down to the hand limit, and the walk down a
// decision search's chosen line.
#include "AnswersWorld.h"

#include <array>
#include <string>
#include <vector>

namespace {

using AITest::AnswersWorld;
using Action = VURN::AI::TurnDescription::Action;

// What the position after the war holds for the attacker (R, seat 0) and
// the target (T, seat 1).
struct Sides {
    // Both sides default to 0, which several cases expect as a real result; the probe below
    // therefore starts from -1 instead.
    int attacker = 0;
    int target = 0;
};

struct WarCase {
    const char* name;
    const char* card;
    int attack;
    int defence;
    // The value the war moves, before: R's, then T's.
    Sides before;
    Sides after;
};

// Returns a reference, so one helper both sets up the live image and reads the copy inside a
// search node. Cards other than the two named here, WAR_HYBRID among them, are read as culture.
int& warValue(VURN::PlayerImage& image, const char* card) {
    const std::string id = card;
    if (id == "WAR_OVER_TERRITORY")
        return image.yellowBank;
    if (id == "WAR_OVER_TECHNOLOGY")
        return image.sciencePoints;
    return image.culturePoints;
}

// Each case starts a war on the live game and reads the position the estimate reaches. Culture at
// 8 against 5 moves the margin of 3 plus 5, so 10 and 20 become 18 and 12; a target with 5 loses
// just those 5. Technology at 9 against 5 moves 4 science.
TEST_F(AnswersWorld, TheWarsOutcomeMovesWhatTheWarIsOverWithinWhatTheLoserHas) {
    StartPosition({.seats = 2, .aiSeat = 0});
    const std::vector<WarCase> cases = {
        // A margin of 45 is worth 10 tokens; the target has 3.
        {"territory: all the target has", "WAR_OVER_TERRITORY", 50, 5, {4, 3}, {7, 0}},
        {"territory lost: what the attacker has", "WAR_OVER_TERRITORY", 3, 10, {1, 5}, {0, 6}},
        {"culture: the margin and 5", "WAR_OVER_CULTURE", 8, 5, {10, 20}, {18, 12}},
        {"culture: no more than the target has", "WAR_OVER_CULTURE", 8, 5, {10, 5}, {15, 0}},
        {"technology without special technologies: science", "WAR_OVER_TECHNOLOGY", 9, 5, {2, 10}, {6, 6}},
        {"a draw moves nothing", "WAR_HYBRID", 7, 7, {3, 3}, {3, 3}},
    };
    for (const WarCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The session is shared by the cases, so a war left from the previous one would be counted
        // in `warsLeft`.
        ClearWars();
        DeclareWar(c.card, 0, 1, c.attack, c.defence);
        warValue(Image(0), c.card) = c.before.attacker;
        warValue(Image(1), c.card) = c.before.target;
        // No case expects -1, so the checks fail if the evaluation is never called.
        Sides seen{-1, -1};
        int warsLeft = -1;
        // The scripted evaluation serves as a probe: it records the position it is given and
        // returns a constant, so the score has no influence on the result.
        ScriptEvaluation([&](TreeNode& node) {
            seen = {warValue(*node.GetImageAt(0), c.card), warValue(*node.GetImageAt(1), c.card)};
            warsLeft = (int)(node.GetImageAt(0)->wars.size() + node.GetImageAt(1)->wars.size());
            return 0.0f;
        });
        ai->EvaluateWarResult(nullptr);
        EXPECT_EQ(seen.attacker, c.after.attacker);
        EXPECT_EQ(seen.target, c.after.target);
        EXPECT_EQ(warsLeft, 0) << "the war is over in the estimate";
        EXPECT_EQ(ai->GetRoot(), nullptr) << "the estimate's root is dropped";
        EXPECT_EQ(warValue(Image(0), c.card), c.before.attacker) << "the live game is untouched";
    }
}

// Seat 0 defends with strength 5 in both cases. Against 6 it would lose the margin of 1 plus 5,
// leaving 4 of its 10 culture, so one more point of strength pays. Against 1 it wins 4 plus 5,
// capped at the 2 the attacker has: it ends at 12 with or without a sacrifice, and the equal score
// must not cost a unit.
TEST_F(AnswersWorld, TheCastlesSacrificeIsMadeOnlyWhenItImprovesTheWar) {
    StartPosition({.seats = 2, .aiSeat = 0});
    SetWarriors(0, 2);
    // The opponent, the war's target, values its own culture.
    ScriptEvaluation([](TreeNode& node) { return (float)node.GetImageAt(0)->culturePoints; });
    struct Case {
        const char* name;
        int attack;
        bool sacrifice;
    };
    for (const Case& c : {Case{"a unit more holds a lost war", 6, true},
                          Case{"a won war wins no more than the attacker has", 1, false}}) {
        SCOPED_TRACE(c.name);
        ClearWars();
        Image(0).culturePoints = 10;
        Image(1).culturePoints = 2;
        DeclareWar("WAR_OVER_CULTURE", 1, 0, c.attack, 5);
        ASSERT_TRUE(ai->ResolveWarHimejiSacrifice());
        Brask::Ptr<VURN::EventSacrificeUnitInWar> sent = TakeOne<VURN::EventSacrificeUnitInWar>();
        // An answer goes out in both cases; an empty card ID is how it says that no unit is given
        // up.
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(std::string(sent->cardID.c_str()),
                  c.sacrifice ? std::string(Warriors(0)->GetIdentifier().c_str()) : std::string());
        EXPECT_EQ(Image(0).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).workers, 2) << "only the estimate gave it up";
    }
}

TEST_F(AnswersWorld, TheWinnerOfAWarOverTechnologyTakesWhatItValuesWithinTheScienceWon) {
    StartPosition({.seats = 2, .aiSeat = 0});
    // The loser's exploration (4) and military (5) technologies; a margin of
    // 5 pays for one of them.
    Image(1).specialTechs[0] = CivilCard("CARTOGRAPHY");
    // The slot numbers matter: `taken` is indexed like `specialTechs`, so this card is entry 2 and
    // the exploration card entry 0. Together they cost 9, more than the margin of 5, so the search
    // has to choose.
    Image(1).specialTechs[2] = CivilCard("WARFARE");
    struct Case {
        const char* name;
        const char* valued;
        std::array<bool, 4> taken;
    };
    for (const Case& c : {Case{"the military technology", "WARFARE", {false, false, true, false}},
                          Case{"the exploration technology", "CARTOGRAPHY", {true, false, false, false}}}) {
        SCOPED_TRACE(c.name);
        ClearWars();
        DeclareWar("WAR_OVER_TECHNOLOGY", 0, 1, 10, 5);
        VURN::Civil* valued = CivilCard(c.valued);
        // The preferred card scores 10 and another one 1, so taking either beats taking none, but
        // just one choice is best. Cards are compared by pointer, which relies on the node's image
        // holding the same definition that CivilCard returned.
        ScriptEvaluation([valued](TreeNode& node) {
            float value = 0.0f;
            for (const VURN::Civil* card : node.GetImageAt(0)->specialTechs)
                value += card == valued ? 10.0f : (card ? 1.0f : 0.0f);
            return value;
        });
        // Taken after the war and the technologies are in place, so a difference later can come
        // only from resolving the choice.
        const std::string before = LiveSnapshot();
        ASSERT_TRUE(ai->ResolveWarChoice());
        Brask::Ptr<VURN::EventStealBlueTechs> sent = TakeOne<VURN::EventStealBlueTechs>();
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->takeSpecialTech, c.taken);
        EXPECT_EQ(LiveSnapshot(), before) << "the search leaves the live game alone";
    }
}

// The score is what remains in hand. In the first case discarding entries 0 and 3 keeps 10 + 1 =
// 11, while giving up either defence card leaves at most 10.
TEST_F(AnswersWorld, TheDiscardKeepsWhatTheSearchValuesAndAlwaysDiscardsEnough) {
    StartPosition({.seats = 2, .aiSeat = 0});
    // The opponent holds on to its defence cards, the age III one most.
    ScriptEvaluation([](TreeNode& node) {
        float kept = 0.0f;
        for (const VURN::MilInHand& entry : node.GetActingImage()->militaryHand) {
            // An entry marked as used still stands in the vector, so it has to be skipped by hand
            // or a discarded card would go on scoring.
            const std::string id = entry.military && !entry.used ? entry.military->GetIdentifier().c_str() : "";
            kept += id == "DEFENCE_COLONISATION_3" ? 10.0f : (id == "DEFENCE_COLONISATION_1" ? 1.0f : 0.0f);
        }
        return kept;
    });
    struct Case {
        const char* name;
        std::vector<const char*> hand;
        int count;
        // Positions in the hand as it was before the discard, in ascending order; the comparison
        // below checks the order too.
        std::vector<int> discarded;
    };
    const std::vector<Case> cases = {
        {"the two cards valued least", {"RAID_1", "DEFENCE_COLONISATION_3", "DEFENCE_COLONISATION_1", "PLUNDER_1"}, 2,
         {0, 3}},
        {"then the next one", {"DEFENCE_COLONISATION_1", "RAID_1", "DEFENCE_COLONISATION_3"}, 2, {0, 1}},
        // No set of three exists in a hand of two: the whole hand goes.
        {"more than the hand holds", {"DEFENCE_COLONISATION_3", "RAID_1"}, 3, {0, 1}},
        {"nothing to discard", {"RAID_1"}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hand is emptied first because the cards are appended, and the expected indexes count
        // from 0.
        SetMilitaryHand(0, {});
        for (const char* id : c.hand)
            Image(0).militaryHand.emplace_back(MilitaryDefinition(id));
        const std::string before = LiveSnapshot();
        ASSERT_TRUE(ai->DiscardCards(c.count));
        Brask::Ptr<VURN::EventDiscardMilitaryCards> sent = TakeOne<VURN::EventDiscardMilitaryCards>();
        // An event is expected even when the count is 0; its list of indexes is then empty.
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(std::vector<int>(sent->discardIndexes.begin(), sent->discardIndexes.end()), c.discarded);
        EXPECT_EQ(LiveSnapshot(), before) << "the search leaves the live game alone";
    }
}

TEST_F(AnswersWorld, TheWalkDownAChosenLineStopsWhereNothingWasVisited) {
    StartPosition({.seats = 2, .aiSeat = 0});
    TreeNode* root = BuildRoot();
    ASSERT_NE(root, nullptr);
    // DISCARD 2 (visited) -> DISCARD 5 (visited, worth more than DISCARD 4)
    // -> DISCARD 7 (never visited) beside nothing else.
    TreeNode* first = root->AddChildAction(0, Action::DISCARD, 2, -1, false);
    // BackUp is what makes a node count as visited; a child that was merely added does not.
    first->BackUp(1.0f, 0);
    TreeNode* weaker = first->AddChildAction(0, Action::DISCARD, 4, -1, false);
    weaker->BackUp(0.5f, 0);
    TreeNode* stronger = first->AddChildAction(0, Action::DISCARD, 5, -1, false);
    stronger->BackUp(0.8f, 0);
    // Left without a BackUp on purpose: the walk must stop at 5 and not report 7.
    stronger->AddChildAction(0, Action::DISCARD, 7, -1, false);

    std::vector<int> walked;
    // The walk reports the node it starts from as well, hence the leading 2, and passes each
    // node's first value to the callback.
    VURN::AI::WalkChosenLine(first, [&](TreeNode&, int value) { walked.push_back(value); });
    EXPECT_EQ(walked, (std::vector<int>{2, 5}));

    // An END_TURN ends the line even when more lies below it.
    TreeNode* end = stronger->AddChildAction(1, Action::END_TURN, -777, -1, false);
    end->BackUp(2.0f, 1);
    // Visited and worth more than its parent, so its 9 would show up if the walk went past the
    // END_TURN. The -777 must not be reported either, which leaves the same 2 and 5.
    end->AddChildAction(0, Action::DISCARD, 9, -1, false)->BackUp(3.0f, 0);
    walked.clear();
    VURN::AI::WalkChosenLine(first, [&](TreeNode&, int value) { walked.push_back(value); });
    EXPECT_EQ(walked, (std::vector<int>{2, 5}));
}

} // namespace
