/*
 * Builds a military card definition from one map of the card file and answers the rules' and the
 * display's questions about it. The constructor reads identity, age and kind first, then the
 * effect map, whose generic list means something different for each kind. Rule questions compare
 * the identifier with fixed names, while the text methods look the identifier up in the game's
 * tables and wrap the result in markup. A table of letters, kinds and colours serves both the
 * reading and the display.
 */
#include "VURNMilitary.h"

// The event session first: the game object's header needs it complete.
#include "QOREventSession.h"
#include "QORGame.h"
#include "VURNStrings.h"
#include "VURNCivil.h"

namespace VURN {

namespace {

// One row joins the letter in the card file, the kind it stands for and the colour of the card's
// name. The constructor searches by letter, GetMsgColor by kind.
struct TypeLetter {
    const char* letter;
    Military::MilitaryCardType type;
    const char* colour;
};

const TypeLetter kTypeLetters[] = {
    {"E", Military::MCT_EVENT, "55aa00"},   {"T", Military::MCT_TACTIC, "cc3366"},
    {"A", Military::MCT_AGGRESSION, "996633"}, {"W", Military::MCT_WAR, "666666"},
    {"P", Military::MCT_PACT, "3355ee"},    {"B", Military::MCT_BONUS, "009999"},
    {"N", Military::MCT_COLONY, "55aa00"},  {"X", Military::MCT_VIRTUAL, "cc9900"},
};

// Identifiers as the card file writes them, compared whole; IsStrengthBasedEvent consults the list
// only for events.
const char* const kStrengthBasedEvents[] = {
    "RAIDERS", "BARBARIANS", "FORAY", "REIGN_OF_TERROR", "UNCERTAIN_BORDERS", "BORDER_CONFLICT",
    "CRUSADES", "CRIME_WAVE", "INDEPENDENCE_DECLARATION", "COLD_WAR", "REFUGEES",
    "INTERNATIONAL_AGREEMENT", "POLITICS_OF_STRENGTH", "IMPACT_OF_STRENGTH", "CALL_TO_ARMS",
    "INTERNATIONAL_NEGOTIATIONS",
};

// Callers pass the field's present value as the fallback, so a key that is absent or not a scalar
// leaves the default from the class declaration.
int32_t militaryIntAt(const Brask::Config& node, const char* key, int32_t fallback) {
    return node.HasScalar(key) ? node[key].AsInt() : fallback;
}

// The array's length is deduced, so a name can be added to a list without changing a count.
template <size_t N>
bool isOneOf(const Brask::String& text, const char* const (&names)[N]) {
    for (const char* name : names) {
        if (text == name)
            return true;
    }
    return false;
}

} // namespace

// A node that is not a map leaves a card of kind MCT_NONE with an empty identifier and a statId of
// -1.
Military::Military(const Brask::Config& node) {
    if (!node.IsMap())
        return;
    if (node.HasScalar("count")) {
        ReadCardCount(node["count"].AsString(), plainCount, adjustedCount);
        hasCount = true;
    }
    if (node.HasScalar("id"))
        identifier = node["id"].AsString();
    statId = militaryIntAt(node, "statId", statId);
    age = militaryIntAt(node, "age", age);
    // Must be read before the effect map, because readEffects interprets the generic list by kind.
    // An unknown letter leaves MCT_NONE.
    if (node.HasScalar("type")) {
        Brask::String letter = node["type"].AsString();
        for (const TypeLetter& entry : kTypeLetters) {
            if (letter == entry.letter) {
                type = entry.type;
                break;
            }
        }
    }
    if (node.HasSeq("tacticReq")) {
        // An empty item is stored as 0 rather than skipped, so the later requirements keep their
        // positions.
        for (const auto& item : node["tacticReq"].AsSeq())
            tacticRequirements.push_back(item ? item->AsInt() : 0);
    }
    if (node.HasMap("effect"))
        readEffects(node["effect"]);
    if (node.HasKey("set"))
        cardSet = node["set"].AsString();
}

// Uses the kind already set by the constructor. Without a generic list it stops early, leaving the
// derived tactic, aggression and pact values at their defaults.
void Military::readEffects(const Brask::Config& effect) {
    strength = militaryIntAt(effect, "x", strength);
    blueTokens = militaryIntAt(effect, "D", blueTokens);
    yellowTokens = militaryIntAt(effect, "Y", yellowTokens);
    smiles = militaryIntAt(effect, "H", smiles);
    militaryActions = militaryIntAt(effect, "M", militaryActions);
    civilActions = militaryIntAt(effect, "I", civilActions);
    instantResources = militaryIntAt(effect, "IR", instantResources);
    instantCulture = militaryIntAt(effect, "IC", instantCulture);
    instantScience = militaryIntAt(effect, "IS", instantScience);
    instantFood = militaryIntAt(effect, "IF", instantFood);
    instantPopulation = militaryIntAt(effect, "IW", instantPopulation);
    instantMilitaryCards = militaryIntAt(effect, "IMC", instantMilitaryCards);
    secondBonusValue = militaryIntAt(effect, "IY", secondBonusValue);
    defenceValue = militaryIntAt(effect, "DF", defenceValue);
    playCost = militaryIntAt(effect, "PC", playCost);
    if (!effect.HasSeq("generic_effects"))
        return;
    const auto& items = effect["generic_effects"].AsSeq();
    auto item = [&](size_t i) { return items[i] ? items[i]->AsInt() : 0; };
    // Only a first item of exactly 1 makes a pact asymmetric; 0 or 2 does not.
    if (type == MCT_PACT && !items.empty())
        asymmetricPact = item(0) == 1;
    if (type == MCT_AGGRESSION && !items.empty())
        aggressionValue = item(0);
    // A list of 5, 3 gives the values 5 and 3; a list holding only 5 leaves the second value at 0.
    if (type == MCT_TACTIC) {
        if (items.size() >= 1)
            tacticValue1 = item(0);
        if (items.size() >= 2)
            tacticValue2 = item(1);
    }
    // The whole list is kept as well, including the items already copied into named values, so
    // indices match the file.
    for (size_t i = 0; i < items.size(); ++i)
        genericEffects.push_back(item(i));
}

// An index outside the list reads 0, the same as a stored 0; use the list itself where the
// difference matters.
int32_t Military::GetGenericEffect(int index) const {
    if (index < 0 || (size_t)index >= genericEffects.size())
        return 0;
    return genericEffects[(size_t)index];
}

// Reads 0 for any other kind too, even if its file entry carries requirements.
int32_t Military::GetTacticRequirements(int index) const {
    if (!IsTactic() || index < 0 || (size_t)index >= tacticRequirements.size())
        return 0;
    return tacticRequirements[(size_t)index];
}

// The identifier alone decides; the kind is not checked.
bool Military::IsPactNoAggressionOrWar() const {
    static const char* const kNames[] = {"ACCEPTANCE_OF_SUPREMACY", "LOSS_OF_SOVEREIGNITY", "PEACE_TREATY"};
    return isOneOf(identifier, kNames);
}

bool Military::IsPactEndsWithAggression() const {
    return identifier == "PROMISE_OF_MILITARY_PROTECTION" || identifier == "MILITARY_ALLIANCE";
}

bool Military::IsStrengthBasedEvent() const {
    return IsEvent() && isOneOf(identifier, kStrengthBasedEvents);
}

// Without the name table the bare identifier is returned, with no age added. Otherwise an age 2
// colony gets a space and the age text for 2 after its name.
Brask::String Military::GetName() const {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> names = game ? game->GetStringManager("milNames") : nullptr;
    if (!names)
        return identifier;
    Brask::String name = names->GetText(identifier);
    bool agedAggression = IsAggression() && (identifier.StartsWith("RAID_", true) || identifier.StartsWith("PLUNDER_", true));
    if (agedAggression || IsColony()) {
        name.Append(" ");
        name.Append(GetMsgAge());
    }
    return name;
}

Brask::String Military::GetMsgName() const {
    return Brask::String::Format("<div color='%s'>%s</div>", GetMsgColor(), GetName().c_str());
}

namespace {

// As many pictures as the value; the later ones overlap the one before.
void appendPictures(Brask::String& text, const char* tag, int count) {
    // The tag arrives unclosed, so that the overlap attribute can still be added. A count of 3
    // gives one plain and two overlapping pictures; zero or a negative count gives none.
    for (int i = 0; i < count; ++i) {
        text.Append(tag);
        if (i > 0)
            text.Append("pl = '-25%'");
        text.Append("/>");
    }
}

} // namespace

// Collects the pictures of the lasting bonus first, then, if texts are wanted, passes them as an
// argument to the message chosen by the one-time gain.
Brask::String Military::GetColonyBonusString(bool withTexts) const {
    if (!IsColony())
        return Brask::String();
    static const char* const kBlueToken = "<img src='GameScene/TokenBlue.png' h='f' ";
    Brask::StringManager* texts = withTexts ? GS() : nullptr;
    Brask::String pictures;
    appendPictures(pictures, "<img src='Cards/img/token_yellow.png' h='f' ", yellowTokens);
    appendPictures(pictures, kBlueToken, blueTokens);
    appendPictures(pictures, "<img src='GameScene/action_ball_civil.png' h='f' ", civilActions);
    appendPictures(pictures, "<img src='GameScene/action_ball_military.png' h='f' ", militaryActions);
    // The earlier call drew nothing for a negative count. Here -2 becomes two blue tokens after
    // the losing text, or after a minus sign when texts are not wanted.
    if (blueTokens < 0) {
        if (withTexts) {
            pictures.Append(", ");
            if (texts)
                pictures.Append(texts->Msg("colony-effect-lose"));
            pictures.Append(" ");
        } else {
            pictures.Append(" -");
        }
        appendPictures(pictures, kBlueToken, -blueTokens);
    }
    appendPictures(pictures, "<img src='GameScene/smile.png' h='f' ", smiles);
    // Strength is shown as a number before a single picture, not as repeated pictures.
    if (strength > 0)
        pictures.AppendFormat("%d<img src='GameScene/strength.png' h='f'/>", strength);
    if (!withTexts)
        return pictures;

    struct Gain {
        const char* suffix;
        int32_t value;
    } const gains[] = {{"pop", instantPopulation},  {"food", instantFood},       {"res", instantResources},
                       {"sci", instantScience},     {"culture", instantCulture}, {"cards", instantMilitaryCards}};
    Brask::String key("colony-effect-");
    int number = 0;
    // The first gain of at least 1 in table order wins. With food 3 and resources 2 the key
    // becomes colony-effect-food and the number 3; the resources are not mentioned.
    for (const Gain& gain : gains) {
        if (gain.value >= 1) {
            key.Append(gain.suffix);
            number = gain.value;
            break;
        }
    }
    // This colony is recognised by its identifier, and only when no gain above supplied a number.
    if (number == 0 && identifier == "AUTONOMOUS_TERRITORY_2")
        key.Append("choice");
    // If the game texts are unavailable the pictures are still returned, without the gain.
    return texts ? texts->Msg(key, number, pictures) : pictures;
}

const char* Military::GetMsgAge() const { return Civil::AgeText(age); }

// MCT_NONE has no row in the table and falls through to the default colour.
const char* Military::GetMsgColor() const {
    for (const TypeLetter& entry : kTypeLetters) {
        if (entry.type == type)
            return entry.colour;
    }
    return "ffffff";
}

} // namespace VURN
