/*
 * Builds a civil card definition from its configuration node, then answers what kind of card it
 * is, what it costs and how messages name it. The constructor reads fields in a fixed order,
 * because an action's subtype is derived from the identifier. Wonder costs stay as read; the
 * static resource percentage is applied when they are asked for, and the scaled stages are cached
 * per card. Message texts combine kind and age into keys for the string tables, and the inflected
 * forms carry the colour of the card's general type.
 */
#include "VURNCivil.h"

// The event session first: the game object's header needs it complete.
#include "QOREventSession.h"
#include "QORGame.h"
#include "VURNStrings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace VURN {

// Static, so a change reaches all definitions at once; GetWonderCosts notices a new resource
// percentage on its next call.
int32_t Civil::_techCostPercentage = 0;
int32_t Civil::_resCostPercentage = 0;
int32_t Civil::_foodCostPercentage = 0;

namespace {

// strtol's reading in base 10, clamped to the 16-bit counts.
int16_t leadingCount(const char* text) {
    // Reading stops at the first character that is not part of the number, so "4+2" gives 4, and
    // text without leading digits gives 0. On overflow strtol returns the limit of long, which the
    // tests below clamp as well.
    long value = std::strtol(text, nullptr, 10);
    if (value > INT16_MAX)
        return INT16_MAX;
    if (value < INT16_MIN)
        return INT16_MIN;
    return (int16_t)value;
}

// A type code with the classification it selects. The general type is set in each row, and at most
// one of the two finer types beside it.
struct KindCode {
    const char* code;
    CivilConsts::GeneralCivilCardType general;
    CivilConsts::TechType tech;
    CivilConsts::SpecTechType special;
};

// In the order the codes are tested; TT_NONE / STT_NONE leave the field as is.
const KindCode kKindCodes[] = {
    {"A", CivilConsts::GCT_ACTION, CivilConsts::TT_NONE, CivilConsts::STT_NONE},
    {"mine", CivilConsts::GCT_PRODUCTION, CivilConsts::TT_MINE, CivilConsts::STT_NONE},
    {"farm", CivilConsts::GCT_PRODUCTION, CivilConsts::TT_FARM, CivilConsts::STT_NONE},
    {"temple", CivilConsts::GCT_URBAN, CivilConsts::TT_TEMPLE, CivilConsts::STT_NONE},
    {"lab", CivilConsts::GCT_URBAN, CivilConsts::TT_LAB, CivilConsts::STT_NONE},
    {"library", CivilConsts::GCT_URBAN, CivilConsts::TT_LIBRARY, CivilConsts::STT_NONE},
    {"arena", CivilConsts::GCT_URBAN, CivilConsts::TT_ARENA, CivilConsts::STT_NONE},
    {"theater", CivilConsts::GCT_URBAN, CivilConsts::TT_THEATER, CivilConsts::STT_NONE},
    {"expl", CivilConsts::GCT_SPECIAL_TECH, CivilConsts::TT_NONE, CivilConsts::STT_EXPLORATION},
    {"milit", CivilConsts::GCT_SPECIAL_TECH, CivilConsts::TT_NONE, CivilConsts::STT_MILITARY},
    {"civil", CivilConsts::GCT_SPECIAL_TECH, CivilConsts::TT_NONE, CivilConsts::STT_CIVIL},
    {"build", CivilConsts::GCT_SPECIAL_TECH, CivilConsts::TT_NONE, CivilConsts::STT_CONSTRUCTION},
    {"inf", CivilConsts::GCT_UNIT, CivilConsts::TT_INFANTRY, CivilConsts::STT_NONE},
    {"cav", CivilConsts::GCT_UNIT, CivilConsts::TT_CAVALRY, CivilConsts::STT_NONE},
    {"art", CivilConsts::GCT_UNIT, CivilConsts::TT_ARTILLERY, CivilConsts::STT_NONE},
    {"air", CivilConsts::GCT_UNIT, CivilConsts::TT_AIR_FORCE, CivilConsts::STT_NONE},
    {"G", CivilConsts::GCT_GOVERNMENT, CivilConsts::TT_NONE, CivilConsts::STT_NONE},
    {"P", CivilConsts::GCT_LEADER, CivilConsts::TT_NONE, CivilConsts::STT_NONE},
    {"W", CivilConsts::GCT_WONDER, CivilConsts::TT_NONE, CivilConsts::STT_NONE},
};

// An identifier that begins with the prefix gets the type, whatever follows, so variants of one
// action share a row.
struct ActionPrefix {
    const char* prefix;
    CivilConsts::ActionType type;
};

// The first match wins. No prefix here begins another; if one ever does, the longer must stand
// first or it is never reached.
const ActionPrefix kActionPrefixes[] = {
    {"RICH_LAND", CivilConsts::AT_PROD_DISCOUNT},
    {"IDEAL_BUILDING_SITE", CivilConsts::AT_BUILD_DISCOUNT},
    {"ENGINEERING_GENIUS", CivilConsts::AT_WONDER_DISCOUNT},
    {"EFFICIENT_UPGRADE", CivilConsts::AT_UPGRADE_DISCOUNT},
    {"FRUGALITY", CivilConsts::AT_POP_KEEP},
    {"BREAKTHROUGH", CivilConsts::AT_ADV_KEEP},
    {"WORK_OF_ART", CivilConsts::AT_CULTURE},
    {"REVOLUTIONARY_IDEA", CivilConsts::AT_SCIENCE},
    {"MINERAL_DEPOSITS", CivilConsts::AT_RESOURCES},
    {"BOUNTIFUL_HARVEST", CivilConsts::AT_FOOD},
    {"PATRIOTISM", CivilConsts::AT_MIL_DISCOUNT},
    {"MILITARY_BUILD_UP", CivilConsts::AT_MIL_BOOST},
    {"WAVE_OF_NATIONALISM", CivilConsts::AT_MIL_BOOST},
    {"ENDOWMENT_FOR_THE_ARTS", CivilConsts::AT_CULT_BOOST},
    {"URBAN_GROWTH", CivilConsts::AT_URBAN_GROWTH},
    {"CULTURAL_HERITAGE", CivilConsts::AT_CULTURAL_HERITAGE},
    {"STOCK_PILE", CivilConsts::AT_STOCK_PILE},
    {"RESERVES", CivilConsts::AT_RESERVES},
};

// Compared whole with the result of GetOriginalIdentifier, so the entries are written without a
// set suffix.
const char* const kFemaleLeaders[] = {
    "MIRANTHE", "TAIRWEN", "SAVETTE_OF_VELLOR", "KORDANNE", "BRISANDE",
    "NOLVENNE", "ROVENA_GALINDE", "LUSANE_LUDRAN", "VILANNE_PENTROSA",
};

// Callers pass the field's current value as the fallback, so a missing key, or one that holds a
// list or map, leaves the default in place.
int32_t intAt(const Brask::Config& node, const char* key, int32_t fallback) {
    return node.HasScalar(key) ? node[key].AsInt() : fallback;
}

} // namespace

// Splits a count such as "4+2-1" into the plain number, 4, and the number after its corrections, 4
// + 2 - 1 = 5. Only the first plus and the first minus are looked for, and without either both
// results are equal.
void ReadCardCount(const Brask::String& text, int16_t& plain, int16_t& adjusted) {
    const char* s = text.c_str();
    plain = leadingCount(s);
    // Summed as int, since two corrections of 16-bit size could overflow the type of the result
    // before the clamp.
    int adjustedValue = plain;
    if (const char* plus = std::strchr(s, '+'))
        adjustedValue += leadingCount(plus + 1);
    if (const char* minus = std::strchr(s, '-'))
        adjustedValue -= leadingCount(minus + 1);
    adjusted = (int16_t)std::max(INT16_MIN, std::min(INT16_MAX, adjustedValue));
}

// A node that is not a map leaves the definition with its default values, including its
// identifier.
Civil::Civil(const Brask::Config& node) {
    if (!node.IsMap())
        return;
    // Must precede the type: readType looks up an action's subtype by this identifier.
    if (node.HasScalar("id"))
        identifier = node["id"].AsString();
    if (node.HasSeq("count")) {
        // Both lists grow together, so one index addresses the plain and the adjusted count of the
        // same entry; a null entry becomes 0 to keep the positions.
        for (const auto& item : node["count"].AsSeq()) {
            int16_t plain = 0, adjusted = 0;
            ReadCardCount(item ? item->AsString() : Brask::String(), plain, adjusted);
            plainCounts.push_back(plain);
            adjustedCounts.push_back(adjusted);
        }
    }
    statId = intAt(node, "statId", statId);
    age = intAt(node, "age", age);
    // An age of -1 in the data is a marker, not an age: the card becomes virtual and is treated as
    // age 0 from here on, so its age text is "A".
    if (age == -1) {
        age = 0;
        isVirtual = true;
    }
    if (node.HasScalar("type"))
        readType(node["type"].AsString());
    buildLimit = intAt(node, "build_limit", buildLimit);
    if (node.HasSeq("technology_cost")) {
        const auto& items = node["technology_cost"].AsSeq();
        if (items.size() > 0 && items[0])
            technologyCost = items[0]->AsInt();
        if (items.size() > 1 && items[1])
            revolutionCost = items[1]->AsInt();
    }
    if (node.HasSeq("wonder_cost")) {
        // One entry per building stage, in order. A null entry still counts as a stage, of cost 0,
        // and the number of phases is the length of the list.
        for (const auto& item : node["wonder_cost"].AsSeq())
            wonderCosts.push_back(item ? item->AsInt() : 0);
        numOfPhases = (int32_t)wonderCosts.size();
    }
    buildingCost = intAt(node, "building_cost", buildingCost);
    if (node.HasMap("effect"))
        readEffects(node["effect"]);
    if (node.HasKey("set"))
        cardSet = node["set"].AsString();
    if (node.HasKey("status") && node["status"].AsString() == "p")
        preferred = true;
}

// Matches the whole code, case included as String compares it. An unknown code changes nothing, so
// the types keep their defaults.
void Civil::readType(const Brask::String& code) {
    for (const KindCode& kind : kKindCodes) {
        if (code != kind.code)
            continue;
        generalType = kind.general;
        if (kind.tech != TT_NONE)
            techType = kind.tech;
        if (kind.special != STT_NONE)
            specTechType = kind.special;
        if (kind.general == GCT_ACTION)
            actionType = ActionTypeFromIdentifier(identifier);
        return;
    }
}

void Civil::readEffects(const Brask::Config& effect) {
    resources = intAt(effect, "R", resources);
    strength = intAt(effect, "x", strength);
    explore = intAt(effect, "E", explore);
    militaryActions = intAt(effect, "M", militaryActions);
    civilActions = intAt(effect, "I", civilActions);
    blueTokens = intAt(effect, "D", blueTokens);
    yellowTokens = intAt(effect, "Y", yellowTokens);
    culture = intAt(effect, "C", culture);
    smiles = intAt(effect, "H", smiles);
    science = intAt(effect, "S", science);
    unhappy = intAt(effect, "U", unhappy);
    food = intAt(effect, "F", food);
    if (effect.HasSeq("generic_effects")) {
        // Null entries are stored as 0 so that later effects keep the index GetGenericEffect is
        // asked for.
        for (const auto& item : effect["generic_effects"].AsSeq())
            genericEffects.push_back(item ? item->AsInt() : 0);
    }
}

Civil::ActionType Civil::ActionTypeFromIdentifier(const Brask::String& id) {
    for (const ActionPrefix& entry : kActionPrefixes) {
        if (id.StartsWith(entry.prefix, true))
            return entry.type;
    }
    return AT_NONE;
}

namespace {

// Percentages come from a session configuration, which may be hostile:
// costs are computed wide and saturate at the limits of 32 bits.
int32_t saturated(__int128 value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : (int32_t)value;
}

// Adds the percentage and rounds to the nearest whole, halves upwards for a non-negative product:
// 5 at +10 is (5 * 110 + 50) / 100 = 6, and 3 at -50 is (3 * 50 + 50) / 100 = 2. The 128-bit type
// keeps the product from overflowing.
__int128 scaled(__int128 cost, int32_t percentage) {
    return (cost * (100 + (__int128)percentage) + 50) / 100;
}

} // namespace

// At 0 the cost is returned without any arithmetic. A result beyond 32 bits stops at the limit:
// INT32_MAX at +100 stays INT32_MAX.
int32_t Civil::ScaleCost(int32_t cost, int32_t percentage) {
    if (percentage == 0)
        return cost;
    return saturated(scaled(cost, percentage));
}

// Cards of set "R1" carry two extra characters at the end, which are cut off; a ten-character
// identifier keeps its first eight. Cards of other sets are returned unchanged.
Brask::String Civil::GetOriginalIdentifier() const {
    if (cardSet == "R1" && identifier.getLength() >= 2)
        return identifier.getSubString(0, identifier.getLength() - 2);
    return identifier;
}

// Production buildings pair with AT_PROD_DISCOUNT and urban ones with AT_URBAN_GROWTH. Other
// action types give false, as does a null target.
bool Civil::IsActionForBuildingThis(const Civil* target) const {
    if (!IsAction() || !target)
        return false;
    return (target->IsProdBuilding() && actionType == AT_PROD_DISCOUNT) ||
           (target->IsUrbanBuilding() && actionType == AT_URBAN_GROWTH);
}

// The two types that allow building also allow upgrading the same kind of building;
// AT_UPGRADE_DISCOUNT serves both kinds, but for upgrades only.
bool Civil::IsActionForUpgradingThis(const Civil* target) const {
    if (!IsAction() || !target)
        return false;
    if (target->IsProdBuilding())
        return actionType == AT_PROD_DISCOUNT || actionType == AT_UPGRADE_DISCOUNT;
    if (target->IsUrbanBuilding())
        return actionType == AT_UPGRADE_DISCOUNT || actionType == AT_URBAN_GROWTH;
    return false;
}

// A virtual wonder has been given age 0 by the constructor, so it passes the age test.
bool Civil::IsPermanentEffectWonder() const {
    return IsWonder() && age != 3 && identifier != "OCEAN_LINER_SERVICE";
}

bool Civil::IsPermanentEffectLeader() const {
    return IsLeader() && identifier != "BALTHEMAR_FARNWICK" && identifier != "BRANNOC_MOLVEDARI";
}

bool Civil::IsFemaleLeader() const {
    if (!IsLeader())
        return false;
    Brask::String original = GetOriginalIdentifier();
    for (const char* name : kFemaleLeaders) {
        if (original == name)
            return true;
    }
    return false;
}

// An index past the end or below zero reads as 0, so callers need not check the count, but cannot
// tell a missing effect from a stored 0.
int32_t Civil::GetGenericEffect(int index) const {
    if (index < 0 || (size_t)index >= genericEffects.size())
        return 0;
    return genericEffects[(size_t)index];
}

// Scales the running total rather than each stage, so rounding does not pile up. Stages 1, 1, 1 at
// +50 have running totals 1, 2, 3, scaled to 2, 3, 5, which gives stages 2, 1, 2 with the sum 5;
// rounding each stage alone would give 2, 2, 2 and the sum 6. The returned reference is to a
// member, and its contents are rewritten when the percentage changes.
const std::vector<int32_t>& Civil::GetWonderCosts() const {
    const int32_t p = _resCostPercentage;
    if (p == 0)
        return wonderCosts;
    // The size test catches a cache that was never filled, even if its stored percentage happens
    // to match.
    if (p != scaledPercentage || scaledWonderCosts.size() != wonderCosts.size()) {
        scaledPercentage = p;
        scaledWonderCosts.clear();
        // Each stage is the step of the scaled running total, so the stages
        // add up to the scaled sum.
        __int128 runningSum = 0;
        // Kept unsaturated, so a stage cut to 32 bits does not distort the difference for the next
        // one.
        __int128 previousTotal = 0;
        for (int32_t stage : wonderCosts) {
            runningSum += stage;
            __int128 total = scaled(runningSum, p);
            scaledWonderCosts.push_back(saturated(total - previousTotal));
            previousTotal = total;
        }
    }
    return scaledWonderCosts;
}

// Adds the stages already scaled, so the total agrees with what the stages cost one by one.
int32_t Civil::GetWonderTotalCost() const {
    __int128 total = 0;
    for (int32_t stage : GetWonderCosts())
        total += stage;
    return saturated(total);
}

const char* Civil::AgeText(int cardAge) {
    static const char* const kAges[] = {"A", "I", "II", "III"};
    return cardAge >= 0 && cardAge <= 3 ? kAges[cardAge] : "????";
}

// Without the name table the bare identifier is returned, with no age added even for an action
// card.
Brask::String Civil::GetName() const {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> names = game ? game->GetStringManager("civNames") : nullptr;
    if (!names)
        return identifier;
    Brask::String name = names->Msg(identifier);
    // Action cards of different ages share a name; the age tells them apart.
    if (IsAction()) {
        // An action card of age 2 has " II" appended to its name.
        name.Append(" ");
        name.Append(GetMsgAge());
    }
    return name;
}

Brask::String Civil::GetMsgName() const { return wrapped(GetName()); }

// Builds the key from the prefix, the unit's place counted from TT_INFANTRY and the age: infantry
// of age 2 with "gen-genitive-unit-" asks for "gen-genitive-unit-02". The digits have no
// separator, so both numbers must stay below ten to be unambiguous.
Brask::String Civil::unitForm(const char* prefix) const {
    Brask::StringManager* texts = GS();
    if (!texts)
        return Brask::String();
    return texts->Msg(Brask::String::Format("%s%d%d", prefix, (int)techType - TT_INFANTRY, (int)age));
}

// Returns whether the card is of a kind that has such a text, not whether one was found: without a
// string table it still returns true with an empty text. On false the text is left as it was.
// Units ignore both keys and use their own form.
bool Civil::accusativeText(const char* urbanKey, const char* productionKey, Brask::String& text) const {
    Brask::StringManager* texts = GS();
    if (IsUnit()) {
        text = unitForm("gen-accusative-unit-");
        return true;
    }
    if (!IsAnyBuilding())
        return false;
    Brask::String ageText(GetMsgAge());
    if (!texts)
        text = Brask::String();
    else if (IsUrbanBuilding())
        text = texts->Msg(urbanKey, (int)techType - TT_LAB, ageText);
    else
        text = texts->Msg(productionKey, (int)techType, ageText);
    return true;
}

// The markup goes around the finished text, so callers pass it without a colour of its own.
Brask::String Civil::wrapped(const Brask::String& text) const {
    return Brask::String::Format("<div color='%s'>%s</div>", GetMsgColor(), text.c_str());
}

// Kinds other than units and buildings fall back to the coloured name. The others get their colour
// through InsertColor instead of a surrounding div.
Brask::String Civil::GetMsgAccusative() const {
    Brask::String text;
    if (!accusativeText("gen-accusative-with-age-a-urban", "gen-accusative-with-age-a-prod", text))
        return GetMsgName();
    InsertColor(text, GetMsgColor());
    return text;
}

Brask::String Civil::GetMsgAccusativeNew() const {
    Brask::String text;
    accusativeText("gen-accusative-with-age-a-new-urban", "gen-accusative-with-age-a-new-prod", text);
    InsertColor(text, GetMsgColor());
    return text;
}

Brask::String Civil::GetMsgAccusativePlural() const {
    Brask::String text;
    accusativeText("gen-accusative-plural-with-age-urban", "gen-accusative-plural-with-age-prod", text);
    return wrapped(text);
}

// Only units have a genitive text; for other kinds the coloured div comes back with nothing
// inside.
Brask::String Civil::GetMsgGenitive(int) const {
    return wrapped(IsUnit() ? unitForm("gen-genitive-unit-") : Brask::String());
}

// Indexed by the general type, so the keys must stand in the order of that enumeration, and the
// bound of 7 must move with the table.
Brask::String Civil::GetMsgCardDesc() const {
    static const char* const kKeys[] = {"desc-cardtype-tech-production", "desc-cardtype-tech-urban",
                                        "desc-cardtype-tech-unit",       "desc-cardtype-tech-spec",
                                        "desc-cardtype-wonder",          "desc-cardtype-leader",
                                        "desc-cardtype-tech-government", "desc-cardtype-action"};
    int type = (int)generalType;
    Brask::StringManager* texts = GS();
    if (type < 0 || type > 7 || !texts)
        return Brask::String();
    return texts->Msg(kKeys[type]);
}

const char* Civil::GetMsgAge() const { return AgeText(age); }

// The same order rule holds for the colours; a type outside the table is shown white.
const char* Civil::GetMsgColor() const {
    static const char* const kColours[] = {"cc9955", "c0c0c0", "ff3333", "33ccff",
                                           "cc66ff", "66ff00", "ff9900", "ffe060"};
    int type = (int)generalType;
    return type >= 0 && type <= 7 ? kColours[type] : "ffffff";
}

const char* Civil::GetProductionTypeAsString() const {
    switch (techType) {
    case TT_FARM: return "Farm";
    case TT_MINE: return "Mine";
    default: return "";
    }
}

// Place in the table is the distance from TT_LAB, so the names must follow the order of the urban
// types.
const char* Civil::GetUrbanTypeAsString() const {
    static const char* const kNames[] = {"Lab", "Temple", "Library", "Theater", "Arena"};
    int index = (int)techType - TT_LAB;
    return index >= 0 && index < 5 ? kNames[index] : "";
}

// Like the other kind names, these become part of an icon's file name in GetTypeIconFilename, so
// changing a spelling here changes the file that is requested.
const char* Civil::GetUnitTypeAsString() const {
    static const char* const kNames[] = {"Infantry", "Cavalry", "Artilery", "AirForces"};
    int index = (int)techType - TT_INFANTRY;
    return index >= 0 && index < 4 ? kNames[index] : "";
}

const char* Civil::GetSpecTechTypeAsString() const {
    static const char* const kNames[] = {"ColonizationTechnology", "CivilTechnology",
                                         "MilitaryTechnology", "ConstructionTechnology"};
    int index = (int)specTechType;
    return index >= 0 && index < 4 ? kNames[index] : "";
}

// A type outside the thirteen names gives an empty string.
const char* Civil::GetActionTypeAsString() const {
    static const char* const kNames[] = {"ProdDiscount", "BuildDiscount", "WonderDiscount", "Culture",
                                         "Science",      "Resources",     "Food",           "MilDiscount",
                                         "PopKeep",      "AdvKeep",       "UpgradeDiscount", "MilBoost",
                                         "CultBoost"};
    int index = (int)actionType;
    return index >= 0 && index < 13 ? kNames[index] : "";
}

// Infantry gives "Cards/img/Infantry_icon.png". Kinds outside the four cases, such as leaders,
// wonders and actions, have no type icon and return an empty path.
Brask::String Civil::GetTypeIconFilename() const {
    const char* kind = "";
    switch (generalType) {
    case GCT_PRODUCTION: kind = GetProductionTypeAsString(); break;
    case GCT_URBAN: kind = GetUrbanTypeAsString(); break;
    case GCT_UNIT: kind = GetUnitTypeAsString(); break;
    case GCT_SPECIAL_TECH: kind = GetSpecTechTypeAsString(); break;
    default: return Brask::String();
    }
    return Brask::String::Format("Cards/img/%s_icon.png", kind);
}

} // namespace VURN
