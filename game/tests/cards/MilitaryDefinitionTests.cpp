// Military card definitions read from card items.
#include <gtest/gtest.h>

#include "VURNCardsTestWorld.h"
#include "VURNMilitary.h"

using VURN::Military;
using VURNTest::YamlTree;

namespace {

// The parsed tree is dereferenced at once, so the text must be valid YAML. It lives only until the
// card is built, and the returned pointer keeps the card alive to the end of the calling
// expression, which lets checks chain a getter straight onto the call.
Brask::Ptr<Military> militaryOf(const std::string& yaml) { return new Military(*YamlTree(yaml)); }

// A quoted count carries a base and a signed change: '2+1' reads as 2 plain and 3 adjusted, '3-2'
// as 3 and 1. A bare number gives the same value both ways. A missing count, or a list in its
// place, gives 0 and reports no count.
TEST(MilitaryTest, CountSyntax) {
    struct Case {
        const char* yaml;
        int16_t plain, adjusted;
        bool hasCount;
    } cases[] = {
        {"{count: '2+1'}", 2, 3, true}, {"{count: '3-2'}", 3, 1, true}, {"{count: 2}", 2, 2, true},
        {"{}", 0, 0, false},            {"{count: [1, 2]}", 0, 0, false},
    };
    for (const Case& c : cases) {
        auto military = militaryOf(c.yaml);
        EXPECT_EQ(military->GetCount(false), c.plain) << c.yaml;
        EXPECT_EQ(military->GetCount(true), c.adjusted) << c.yaml;
        EXPECT_EQ(military->HasCount(), c.hasCount) << c.yaml;
    }
}

// The letter must match exactly, in case and length: "e" and "EE" both fall back to MCT_NONE and
// white. Events and colonies share a colour, so the colour alone does not tell the type.
TEST(MilitaryTest, TypeLettersAndColours) {
    struct Case {
        const char* letter;
        Military::MilitaryCardType type;
        const char* colour;
    } cases[] = {
        {"E", Military::MCT_EVENT, "55aa00"},      {"N", Military::MCT_COLONY, "55aa00"},
        {"B", Military::MCT_BONUS, "009999"},      {"T", Military::MCT_TACTIC, "cc3366"},
        {"A", Military::MCT_AGGRESSION, "996633"}, {"W", Military::MCT_WAR, "666666"},
        {"P", Military::MCT_PACT, "3355ee"},       {"X", Military::MCT_VIRTUAL, "cc9900"},
        {"e", Military::MCT_NONE, "ffffff"},       {"EE", Military::MCT_NONE, "ffffff"},
    };
    for (const Case& c : cases) {
        // The letter stands unquoted, so a plain N has to arrive as text even though YAML 1.1
        // lists it among the booleans.
        auto military = militaryOf(std::string("{id: M, type: ") + c.letter + "}");
        EXPECT_EQ(military->GetType(), c.type) << c.letter;
        EXPECT_STREQ(military->GetMsgColor(), c.colour) << c.letter;
    }
    // A missing stat id reads as -1, not 0, whereas a missing age cannot be told from age 0.
    auto empty = militaryOf("{}");
    EXPECT_EQ(empty->GetType(), Military::MCT_NONE);
    EXPECT_EQ(empty->GetStatId(), -1);
    EXPECT_EQ(empty->GetAge(), 0);
    EXPECT_EQ(empty->GetIdentifier(), "");
}

// One list, generic_effects, serves several kinds of card, and the card's type decides which
// getter gives its numbers a meaning.
TEST(MilitaryTest, KindValuesFromGenericEffects) {
    auto pact = militaryOf("{id: P, type: P, effect: {generic_effects: [1, 4]}}");
    EXPECT_TRUE(pact->IsAsymmetricPact());
    EXPECT_EQ(pact->GetGenericEffect(1), 4);
    // An index below zero answers 0 instead of reading outside the list; index 1 above is the
    // second entry, as counting starts at 0.
    EXPECT_EQ(pact->GetGenericEffect(-1), 0);
    EXPECT_FALSE(militaryOf("{id: P, type: P, effect: {generic_effects: [2]}}")->IsAsymmetricPact());
    EXPECT_FALSE(militaryOf("{id: P, type: P, effect: {generic_effects: []}}")->IsAsymmetricPact());
    EXPECT_EQ(militaryOf("{id: A, type: A, effect: {generic_effects: [3]}}")->GetAggressionValue(), 3);
    auto tactic = militaryOf("{id: T, type: T, effect: {generic_effects: [5, -3]}}");
    EXPECT_EQ(tactic->GetTacticValue1(), 5);
    EXPECT_EQ(tactic->GetTacticValue2(), -3);
    // With one entry only, the second tactic value falls back to 0.
    auto shortTactic = militaryOf("{id: T, type: T, effect: {generic_effects: [5]}}");
    EXPECT_EQ(shortTactic->GetTacticValue2(), 0);
    // A value of another kind is not taken.
    EXPECT_EQ(militaryOf("{id: E, type: E, effect: {generic_effects: [3]}}")->GetAggressionValue(), 0);
}

// The list is read by position as infantry, cavalry, artillery, so [2, 1] leaves artillery at 0.
// On a card that is not a tactic the same list is ignored.
TEST(MilitaryTest, TacticRequirementsOnlyForTactics) {
    auto tactic = militaryOf("{id: T, type: T, tacticReq: [2, 1]}");
    EXPECT_EQ(tactic->GetTacticInfantry(), 2);
    EXPECT_EQ(tactic->GetTacticCavalery(), 1);
    EXPECT_EQ(tactic->GetTacticArtillery(), 0);
    auto other = militaryOf("{id: E, type: E, tacticReq: [2, 1]}");
    EXPECT_EQ(other->GetTacticInfantry(), 0);
    EXPECT_EQ(other->GetTacticCavalery(), 0);
}

// Each effect key gets a different number, so two keys swapped in the reader would show up; the -2
// also proves that the sign survives.
TEST(MilitaryTest, EffectsAndSet) {
    auto colony = militaryOf(
        "{id: C, type: N, age: 2, statId: 9, set: E1, effect: {x: 1, D: -2, Y: 3, H: 4, M: 5, I: 6, IR: 7, IC: 8,"
        " IS: 9, IF: 10, IW: 11, IMC: 12, IY: 13, DF: 14, PC: 15}}");
    // The getters stand in the order of the keys in the YAML above, and the expected values follow
    // the same order. A new effect needs an entry in both arrays and a higher loop bound.
    int got[] = {colony->GetStrength(), colony->GetBlueTokens(), colony->GetYellowTokens(), colony->GetSmiles(),
                 colony->GetMilitaryActions(), colony->GetCivilActions(), colony->GetInstantResources(),
                 colony->GetInstantCulture(), colony->GetInstantScience(), colony->GetInstantFood(),
                 colony->GetInstantPopulation(), colony->GetInstantMilitaryCards(), colony->GetSecondBonusValue(),
                 colony->GetDefenceValue(), colony->GetPlayCost()};
    int expected[] = {1, -2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(got[i], expected[i]) << i;
    EXPECT_TRUE(colony->IsFromExpansion());
    EXPECT_EQ(colony->GetStatId(), 9);
    EXPECT_STREQ(colony->GetMsgAge(), "II");
}

// Membership needs both the exact identifier and the right type: RAIDERS counts as an event but
// not as an aggression, and RAIDERS_2 does not count at all.
TEST(MilitaryTest, NamedGroups) {
    EXPECT_TRUE(militaryOf("{id: RAIDERS, type: E}")->IsStrengthBasedEvent());
    EXPECT_TRUE(militaryOf("{id: INTERNATIONAL_NEGOTIATIONS, type: E}")->IsStrengthBasedEvent());
    EXPECT_FALSE(militaryOf("{id: RAIDERS, type: A}")->IsStrengthBasedEvent());
    EXPECT_FALSE(militaryOf("{id: RAIDERS_2, type: E}")->IsStrengthBasedEvent());
    EXPECT_TRUE(militaryOf("{id: PEACE_TREATY, type: P}")->IsPactNoAggressionOrWar());
    EXPECT_TRUE(militaryOf("{id: MILITARY_ALLIANCE, type: P}")->IsPactEndsWithAggression());
    EXPECT_FALSE(militaryOf("{id: PEACE_TREATY, type: P}")->IsPactEndsWithAggression());
}

TEST(MilitaryTest, NamesCarryTheAgeForRaidsPlundersAndColonies) {
    // The cards are built without reference to this world, yet their names come from its string
    // tables, so it has to exist before a name is asked for.
    VURNTest::CardsWorld world;
    world.game->SetText("milNames", "RAID_I", "Raid");
    world.game->SetText("milNames", "ARMED_RAID_I", "Armed raid");
    world.game->SetText("milNames", "COLONY_I", "Island");
    world.game->SetText("milNames", "EVENT_I", "Event");
    EXPECT_EQ(militaryOf("{id: RAID_I, type: A, age: 1}")->GetName(), "Raid I");
    // The identifier contains RAID but does not begin with it, so the age is left off, unlike
    // "Raid I" above.
    EXPECT_EQ(militaryOf("{id: ARMED_RAID_I, type: A, age: 1}")->GetName(), "Armed raid");
    EXPECT_EQ(militaryOf("{id: COLONY_I, type: N, age: 1}")->GetName(), "Island I");
    // The message form wraps the name in the colour of the card's type; an event's name gets no
    // age.
    EXPECT_EQ(militaryOf("{id: EVENT_I, type: E, age: 1}")->GetMsgName(), "<div color='55aa00'>Event</div>");
}

} // namespace

namespace {

TEST(MilitaryTest, ColonyBonusPictures) {
    // The tag is left open so that each use can end it differently: plainly, or with the pl
    // attribute that the last picture of a repeated token carries.
    const std::string blue = "<img src='GameScene/TokenBlue.png' h='f' ";
    auto lose = militaryOf("{id: C, type: N, effect: {D: -2}}");
    // The minus sign is written once, before the first picture, and the amount lost is shown by
    // the number of pictures.
    EXPECT_EQ(std::string(lose->GetColonyBonusString(false).c_str()), " -" + blue + "/>" + blue + "pl = '-25%'/>");
    // Tokens and smiles repeat their picture, while strength is written as a number before a
    // single picture. One yellow token alone carries no pl attribute.
    auto mixed = militaryOf("{id: C, type: N, effect: {Y: 1, H: 2, x: 3}}");
    EXPECT_EQ(std::string(mixed->GetColonyBonusString(false).c_str()),
              "<img src='Cards/img/token_yellow.png' h='f' /><img src='GameScene/smile.png' h='f' />"
              "<img src='GameScene/smile.png' h='f' pl = '-25%'/>3<img src='GameScene/strength.png' h='f'/>");
    EXPECT_EQ(militaryOf("{id: E, type: E, effect: {Y: 1}}")->GetColonyBonusString(false), "");
}

TEST(MilitaryTest, ColonyBonusTextNamesTheFirstOneTimeGain) {
    VURNTest::CardsWorld world;
    world.game->SetText("gameStrings", "colony-effect-pop", "population");
    world.game->SetText("gameStrings", "colony-effect-choice", "choice");
    // The key with nothing after its last dash is the one looked up when a colony has no one-time
    // gain.
    world.game->SetText("gameStrings", "colony-effect-", "nothing");
    world.game->SetText("gameStrings", "colony-effect-lose", "lose");
    // Population is named ahead of food although the food gain is larger: the amounts do not
    // decide.
    EXPECT_EQ(militaryOf("{id: C, type: N, effect: {IW: 1, IF: 2}}")->GetColonyBonusString(true), "population");
    // This card has no effects, so its text follows from the identifier.
    EXPECT_EQ(militaryOf("{id: AUTONOMOUS_TERRITORY_2, type: N}")->GetColonyBonusString(true), "choice");
    // A gain of 0 counts as no gain.
    EXPECT_EQ(militaryOf("{id: C, type: N, effect: {IW: 0}}")->GetColonyBonusString(true), "nothing");
}

} // namespace
