/*
 * Holds one military card's values, filled by the constructor from the card file and afterwards
 * only read, since every public method is const. A single class serves all kinds, so a value that
 * does not apply to a card keeps its default. Plain getters return the stored values, indexed
 * getters guard their ranges, and the text methods build markup on each call instead of storing
 * it.
 */
#pragma once
// A military card definition as the military card file describes it: an
// event, colony, defence or bonus card, tactic, aggression, war, pact or
// a virtual card standing for a leader's ability.
#include "BraskConfig.h"
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstdint>
#include <vector>

namespace VURN {

class Military : public Brask::RefCount {
public:
    // A new kind also needs a row in the letter table of the implementation; otherwise no file
    // entry can select it and its name gets the default colour.
    enum MilitaryCardType {
        MCT_EVENT = 0,
        MCT_COLONY = 1,
        MCT_BONUS = 2,
        MCT_TACTIC = 3,
        MCT_AGGRESSION = 4,
        MCT_WAR = 5,
        MCT_PACT = 6,
        MCT_VIRTUAL = 7,
        // The kind of a card whose type is missing or unknown; every Is... test of kind is false
        // for it.
        MCT_NONE = 999,
    };

    // Never fails visibly: missing entries leave the defaults below, so check the identifier or
    // kind to recognise an empty definition.
    explicit Military(const Brask::Config& node);
    ~Military() override = default;

    const Brask::String& GetIdentifier() const { return identifier; }
    int32_t GetStatId() const { return statId; }
    int32_t GetAge() const { return age; }
    MilitaryCardType GetType() const { return type; }
    bool IsEvent() const { return type == MCT_EVENT; }
    bool IsColony() const { return type == MCT_COLONY; }
    bool IsBonus() const { return type == MCT_BONUS; }
    bool IsTactic() const { return type == MCT_TACTIC; }
    bool IsAggression() const { return type == MCT_AGGRESSION; }
    bool IsWar() const { return type == MCT_WAR; }
    bool IsPact() const { return type == MCT_PACT; }
    bool IsVirtual() const { return type == MCT_VIRTUAL; }
    // False when the file gave no usable "count" (both counts then read 0).
    bool HasCount() const { return hasCount; }
    // The file's count entry yields two numbers, and the caller chooses which applies.
    int16_t GetCount(bool adjusted) const { return adjusted ? adjustedCount : plainCount; }

    // Both come from the first two items of a tactic's generic effects; they are 0 for other
    // kinds.
    int32_t GetTacticValue1() const { return tacticValue1; }
    int32_t GetTacticValue2() const { return tacticValue2; }
    int32_t GetSmiles() const { return smiles; }
    int32_t GetStrength() const { return strength; }
    int32_t GetYellowTokens() const { return yellowTokens; }
    int32_t GetBlueTokens() const { return blueTokens; }
    int32_t GetPlayCost() const { return playCost; }
    int32_t GetDefenceValue() const { return defenceValue; }
    int32_t GetSecondBonusValue() const { return secondBonusValue; }
    // The first generic effect of an aggression, 0 for other kinds.
    int32_t GetAggressionValue() const { return aggressionValue; }
    int32_t GetCivilActions() const { return civilActions; }
    int32_t GetMilitaryActions() const { return militaryActions; }
    int32_t GetInstantCulture() const { return instantCulture; }
    int32_t GetInstantScience() const { return instantScience; }
    int32_t GetInstantFood() const { return instantFood; }
    int32_t GetInstantResources() const { return instantResources; }
    int32_t GetInstantPopulation() const { return instantPopulation; }
    int32_t GetInstantMilitaryCards() const { return instantMilitaryCards; }
    bool IsAsymmetricPact() const { return asymmetricPact; }
    const std::vector<int32_t>& GetGenericEffects() const { return genericEffects; }
    // The item at a position counted from 0; 0 when the index is negative or past the end.
    int32_t GetGenericEffect(int index) const;
    const std::vector<int32_t>& GetTacticRequirementsList() const { return tacticRequirements; }
    int32_t GetTacticRequirements(int index) const;
    // The order of the file's tacticReq list fixes the meaning: 2, 1, 0 reads as two infantry, one
    // cavalry and no artillery. A shorter list reads as 0 for the rest.
    int32_t GetTacticInfantry() const { return GetTacticRequirements(0); }
    int32_t GetTacticCavalery() const { return GetTacticRequirements(1); }
    int32_t GetTacticArtillery() const { return GetTacticRequirements(2); }
    const Brask::String& GetSet() const { return cardSet; }
    // Any other set name, or none, counts as not from the expansion.
    bool IsFromExpansion() const { return cardSet == "E1"; }

    bool IsPactNoAggressionOrWar() const;
    bool IsPactEndsWithAggression() const;
    bool IsStrengthBasedEvent() const;

    // The plain text from the game's "milNames" table, or the identifier;
    // raids, plunders and colonies carry their age.
    Brask::String GetName() const;
    // The name inside a div of the kind's colour; it is markup, so text that escapes its arguments
    // would show the tags.
    Brask::String GetMsgName() const;
    Brask::String GetMsgAccusative() const { return GetMsgName(); }
    // A colony's permanent bonus as token pictures; with texts, inside the
    // game text of its one-time gain. Empty for other kinds.
    Brask::String GetColonyBonusString(bool withTexts) const;
    // Delegates to the civil definitions' age text, so both sorts of card write ages alike.
    const char* GetMsgAge() const;
    const char* GetMsgColor() const;

private:
    // Call only after the kind is set.
    void readEffects(const Brask::Config& effect);

    Brask::String text1;
    Brask::String text2;
    Brask::String identifier;
    // Stays -1 when the file gives none, which keeps it apart from a real 0.
    int32_t statId = -1;
    int32_t age = 0;
    MilitaryCardType type = MCT_NONE;
    int32_t tacticValue1 = 0;
    int32_t tacticValue2 = 0;
    int32_t smiles = 0;
    int32_t strength = 0;
    int32_t yellowTokens = 0;
    // May be negative: a colony can cost blue tokens, and GetColonyBonusString shows that as a
    // loss.
    int32_t blueTokens = 0;
    int32_t playCost = 0;
    int32_t defenceValue = 0;
    int32_t secondBonusValue = 0;
    int32_t aggressionValue = 0;
    int32_t civilActions = 0;
    int32_t militaryActions = 0;
    int32_t instantCulture = 0;
    int32_t instantScience = 0;
    int32_t instantFood = 0;
    int32_t instantResources = 0;
    int32_t instantPopulation = 0;
    int32_t instantMilitaryCards = 0;
    int16_t plainCount = 0;
    int16_t adjustedCount = 0;
    // Tells a count written as 0 from a count that was not given.
    bool hasCount = false;
    bool asymmetricPact = false;
    std::vector<int32_t> genericEffects;
    std::vector<int32_t> tacticRequirements;
    Brask::String cardSet;
};

} // namespace VURN
