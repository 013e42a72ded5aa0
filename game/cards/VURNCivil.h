/*
 * Holds the rules and numbers of one civil card as plain data with cheap questions on top. A
 * definition is built from one configuration node, and its kind, technology type, special type and
 * action type then drive the Is... tests that deck composition and searches rely on. Costs are
 * stored unscaled and pass through the shared percentages when they are asked for, so the same
 * definition can answer differently once the loader has set new percentages. Counts are kept in a
 * plain and an adjusted form, and the caller picks one.
 */
#pragma once
// A civil card definition as the civil card file describes it. Definitions
// are read once, owned by the data loader and shared by every copy of the
// card; they never change after reading.
#include "BraskConfig.h"
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstdint>
#include <vector>

namespace VURN {

class CivilConsts {
public:
    // The numeric order is part of the logic. IsAnyBuilding, IsBuildable and IsTech compare
    // ranges, so production and urban must stay below unit, and unit below special technology.
    // GCT_NONE is 99 so that a card without a kind falls outside all of those ranges.
    enum GeneralCivilCardType {
        GCT_PRODUCTION = 0,
        GCT_URBAN = 1,
        GCT_UNIT = 2,
        GCT_SPECIAL_TECH = 3,
        GCT_WONDER = 4,
        GCT_LEADER = 5,
        GCT_GOVERNMENT = 6,
        GCT_ACTION = 7,
        GCT_NONE = 99,
    };
    // TT_NONE follows directly after the last real type here, while the other enumerations use 99,
    // so do not test for "none" with a shared number.
    enum TechType {
        TT_FARM = 0,
        TT_MINE = 1,
        TT_LAB = 2,
        TT_TEMPLE = 3,
        TT_LIBRARY = 4,
        TT_THEATER = 5,
        TT_ARENA = 6,
        TT_INFANTRY = 7,
        TT_CAVALRY = 8,
        TT_ARTILLERY = 9,
        TT_AIR_FORCE = 10,
        TT_NONE = 11,
    };
    enum SpecTechType {
        STT_EXPLORATION = 0,
        STT_CIVIL = 1,
        STT_MILITARY = 2,
        STT_CONSTRUCTION = 3,
        STT_NONE = 99,
    };
    enum ActionType {
        AT_PROD_DISCOUNT = 0,
        AT_BUILD_DISCOUNT = 1,
        AT_WONDER_DISCOUNT = 2,
        AT_CULTURE = 3,
        AT_SCIENCE = 4,
        AT_RESOURCES = 5,
        AT_FOOD = 6,
        AT_MIL_DISCOUNT = 7,
        AT_POP_KEEP = 8,
        AT_ADV_KEEP = 9,
        AT_UPGRADE_DISCOUNT = 10,
        AT_MIL_BOOST = 11,
        AT_CULT_BOOST = 12,
        AT_CULTURAL_HERITAGE = 13,
        AT_URBAN_GROWTH = 14,
        AT_STOCK_PILE = 15,
        AT_RESERVES = 16,
        AT_NONE = 99,
    };

    virtual ~CivilConsts() = default;
};

// The count syntax shared by both card files: "2" gives 2 and 2, "2+1"
// gives 2 and 3, "3-1" gives 3 and 2 (plain and adjusted count).
void ReadCardCount(const Brask::String& text, int16_t& plain, int16_t& adjusted);

class Civil : public Brask::RefCount, public CivilConsts {
public:
    explicit Civil(const Brask::Config& node);
    ~Civil() override = default;

    // Process-wide cost percentages (0 = unscaled), set by the data loader
    // from the running session's flags.
    static int32_t _techCostPercentage;
    // These statics are shared by all definitions and read at each cost query, so changing one
    // takes effect at once without rereading the card file.
    static int32_t _resCostPercentage;
    static int32_t _foodCostPercentage;

    // (c * (100 + p) + 50) / 100, or c itself when p is 0.
    static int32_t ScaleCost(int32_t cost, int32_t percentage);

    const Brask::String& GetIdentifier() const { return identifier; }
    Brask::String GetOriginalIdentifier() const;
    const Brask::String& GetTitle() const { return title; }
    const Brask::String& GetNote() const { return note; }
    int32_t GetStatId() const { return statId; }
    int32_t GetAge() const { return age; }
    bool IsVirtual() const { return isVirtual; }
    // Both lists are indexed by player count, not by age: entry 0 is for two players, entry 1 for
    // three and entry 2 for four. The loader asks for the adjusted list for sets other than the
    // original one.
    const std::vector<int16_t>& GetCounts(bool adjusted) const { return adjusted ? adjustedCounts : plainCounts; }
    const Brask::String& GetSet() const { return cardSet; }
    bool IsFromExpansion() const { return cardSet == "E1"; }
    bool IsPreferred() const { return preferred; }

    GeneralCivilCardType GetGeneralCivilCardType() const { return generalType; }
    TechType GetTechType() const { return techType; }
    SpecTechType GetSpecTechType() const { return specTechType; }
    ActionType GetActionType() const { return actionType; }

    bool IsProdBuilding() const { return generalType == GCT_PRODUCTION; }
    bool IsUrbanBuilding() const { return generalType == GCT_URBAN; }
    bool IsUnit() const { return generalType == GCT_UNIT; }
    bool IsSpecTech() const { return generalType == GCT_SPECIAL_TECH; }
    bool IsWonder() const { return generalType == GCT_WONDER; }
    bool IsLeader() const { return generalType == GCT_LEADER; }
    bool IsGovernment() const { return generalType == GCT_GOVERNMENT; }
    bool IsAction() const { return generalType == GCT_ACTION; }
    // Covers production (0) and urban (1). IsBuildable goes one step further and takes in units
    // (2), but neither includes wonders.
    bool IsAnyBuilding() const { return generalType < GCT_UNIT; }
    bool IsBuildable() const { return generalType < GCT_SPECIAL_TECH; }
    // Values 0 to 3 are production, urban, unit and special technology. Government (6) has to be
    // named separately because wonder (4) and leader (5) lie between and are not technologies.
    bool IsTech() const { return generalType <= GCT_SPECIAL_TECH || generalType == GCT_GOVERNMENT; }
    bool IsFarm() const { return techType == TT_FARM; }
    bool IsMine() const { return techType == TT_MINE; }
    bool IsLab() const { return techType == TT_LAB; }
    bool IsTemple() const { return techType == TT_TEMPLE; }
    bool IsLibrary() const { return techType == TT_LIBRARY; }
    bool IsTheater() const { return techType == TT_THEATER; }
    bool IsArena() const { return techType == TT_ARENA; }
    bool IsInfantry() const { return techType == TT_INFANTRY; }
    bool IsCavalry() const { return techType == TT_CAVALRY; }
    bool IsArtilery() const { return techType == TT_ARTILLERY; }
    bool IsAirForce() const { return techType == TT_AIR_FORCE; }
    // The kind is checked as well as the action type, so a card of another kind does not match
    // even when asked for AT_NONE, the default of actionType.
    bool IsThisAction(ActionType type) const { return IsAction() && actionType == type; }
    bool IsThisAction(ActionType type, int cardAge) const { return IsThisAction(type) && age == cardAge; }
    bool IsActionForBuildingThis(const Civil* target) const;
    bool IsActionForUpgradingThis(const Civil* target) const;
    bool IsOneTimeEffectWonder() const { return IsWonder() && age == 3; }
    bool IsPermanentEffectWonder() const;
    bool IsPermanentEffectLeader() const;
    bool IsWonderBuiltUsingFood() const { return identifier == "RED_CROSS"; }
    // The search result is a position, so a match at position 0 counts as found too, and a
    // negative result means the marker is absent.
    bool IsRavagedWonder() const { return IsWonder() && identifier.find("_RAVAGED", true) >= 0; }
    bool IsTossiverno() const { return identifier == "TOSSIVERNO"; }
    bool IsFemaleLeader() const;

    int32_t GetStrength() const { return strength; }
    int32_t GetScience() const { return science; }
    int32_t GetCulture() const { return culture; }
    int32_t GetSmiles() const { return smiles; }
    int32_t GetFood() const { return food; }
    int32_t GetResources() const { return resources; }
    int32_t GetUnhappy() const { return unhappy; }
    int32_t GetExplore() const { return explore; }
    int32_t GetCivilActions() const { return civilActions; }
    int32_t GetMilitaryActions() const { return militaryActions; }
    int32_t GetBlueTokens() const { return blueTokens; }
    int32_t GetYellowTokens() const { return yellowTokens; }
    int32_t GetUrbanLimit() const { return buildLimit; }
    int32_t GetNumOfPhases() const { return numOfPhases; }
    const std::vector<int32_t>& GetGenericEffects() const { return genericEffects; }
    int32_t GetGenericEffect() const { return GetGenericEffect(0); }
    int32_t GetGenericEffect(int index) const;

    // Scaling rounds to the nearest whole number for positive costs: a cost of 7 at 20 percent
    // gives (7 * 120 + 50) / 100 = 890 / 100 = 8. Callers receive the scaled value and must not
    // scale it again.
    int32_t GetTechnologyCost() const { return ScaleCost(technologyCost, _techCostPercentage); }
    int32_t GetTechnologyCostRev() const { return ScaleCost(revolutionCost, _techCostPercentage); }
    int32_t GetBuildingCost() const { return ScaleCost(buildingCost, _resCostPercentage); }
    // Stage costs scaled as differences of the scaled running total, so
    // they sum to the scaled total; cached per percentage.
    const std::vector<int32_t>& GetWonderCosts() const;
    // Stages must not be scaled one by one and added up. Stages 3, 3, 3 at 50 percent have running
    // totals 3, 6, 9 that scale to 5, 9, 14, so the stages become 5, 4, 5 with the sum 14, while
    // separate scaling would give 5 + 5 + 5 = 15.
    int32_t GetWonderTotalCost() const;

    // The name from the game's "civNames" table (an action card's age
    // appended), or the identifier without that table.
    Brask::String GetName() const;
    Brask::String GetMsgName() const;
    // Grammatical forms from the game texts table, in the card's colour.
    Brask::String GetMsgAccusative() const;
    Brask::String GetMsgAccusativeNew() const;
    Brask::String GetMsgAccusativePlural() const;
    Brask::String GetMsgGenitive(int) const;
    // The kind's description from the game texts table.
    Brask::String GetMsgCardDesc() const;
    const char* GetMsgAge() const;
    const char* GetMsgColor() const;
    Brask::String GetTypeIconFilename() const;
    const char* GetProductionTypeAsString() const;
    const char* GetUrbanTypeAsString() const;
    const char* GetUnitTypeAsString() const;
    const char* GetSpecTechTypeAsString() const;
    const char* GetActionTypeAsString() const;

    static ActionType ActionTypeFromIdentifier(const Brask::String& identifier);
    static const char* AgeText(int age);

private:
    void readType(const Brask::String& code);
    void readEffects(const Brask::Config& effect);
    Brask::String unitForm(const char* prefix) const;
    // The building and unit forms; false for other kinds.
    bool accusativeText(const char* urbanKey, const char* productionKey, Brask::String& text) const;
    Brask::String wrapped(const Brask::String& text) const;

    Brask::String identifier = "No_Identifier";
    Brask::String title = "No Title";
    Brask::String note = "No Note";
    int32_t statId = -1;
    // 99 lies outside the ages the decks are built for, so a definition left at this value is
    // passed over when a deck picks cards by age.
    int32_t age = 99;
    int32_t strength = 0;
    int32_t science = 0;
    int32_t culture = 0;
    int32_t smiles = 0;
    int32_t food = 0;
    int32_t resources = 0;
    int32_t buildingCost = 0;
    int32_t numOfPhases = 0;
    int32_t technologyCost = 0;
    int32_t revolutionCost = 0;
    int32_t unhappy = 0;
    int32_t explore = 0;
    int32_t civilActions = 0;
    int32_t militaryActions = 0;
    int32_t blueTokens = 0;
    int32_t yellowTokens = 0;
    // Both lists need an entry for the player count in use. The loader deals no copies of a card
    // whose list is too short.
    std::vector<int16_t> plainCounts;
    std::vector<int16_t> adjustedCounts;
    GeneralCivilCardType generalType = GCT_NONE;
    TechType techType = TT_NONE;
    SpecTechType specTechType = STT_NONE;
    ActionType actionType = AT_NONE;
    // Virtual cards are not dealt into the age decks. The loader reports them to the session there
    // and places them in the starting deck instead.
    bool isVirtual = false;
    std::vector<int32_t> genericEffects;
    std::vector<int32_t> wonderCosts;
    int32_t buildLimit = 0;
    // The cached stage costs and the percentage they belong to must change together. They are
    // mutable because GetWonderCosts is const, which also means that a const call may write to a
    // definition shared by several cards.
    mutable int32_t scaledPercentage = 0;
    mutable std::vector<int32_t> scaledWonderCosts;
    // Marked cards are drawn ahead of unmarked ones when the loader takes a random subset of
    // leaders or wonders.
    bool preferred = false;
    // The loader compares this marker with "O1", "R1" and "E1" to decide which sets a card belongs
    // to. A card with another marker passes that filter in each set.
    Brask::String cardSet;
};

} // namespace VURN
