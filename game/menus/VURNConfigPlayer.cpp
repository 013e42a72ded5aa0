/*
 * Keeps the settings of one seat, converts them to and from a config tree and works out the name
 * to show. GetAsConfig and LoadFromConfig share their keys, so a key renamed in one must be
 * renamed in the other. The kind of computer opponent lives in four flags, which SetAiLevel writes
 * and GetAILevel reads back as one number. IsColorName decides whether GetName returns the stored
 * name or a text made from colour and gender.
 */
#include "VURNConfigPlayer.h"

#include "VURNSessionTexts.h"
#include "s3eDebug.h"

namespace VURN {

// This table and the names below run in step: index 1 is yellow in both.
const Brask::Color kSeatColors[kSeatColorCount] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_BLUE,
                                                   Brask::COLOR_RED};
const char* const kSeatColorNames[kSeatColorCount] = {"green", "yellow", "blue", "red"};

namespace {

// A stored number the engine has no colour for becomes "none" rather than
// an enumeration value outside its range.
Brask::Color colorOf(int value) {
    if (value >= Brask::COLOR_NONE && value <= Brask::COLOR_CYAN)
        return (Brask::Color)value;
    IwTrace(GAME, ("Configured player colour %d is not a colour; none taken", value));
    return Brask::COLOR_NONE;
}

} // namespace

ConfigPlayer::ConfigPlayer(const Brask::Config* tree) { LoadFromConfig(tree); }

Brask::Ptr<Brask::Config> ConfigPlayer::GetAsConfig() const {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Add("name", new Brask::ConfigScalar(isDefaultName ? Brask::String() : name));
    tree->Add("isDefaultName", new Brask::ConfigScalar(isDefaultName));
    tree->Add("gender", new Brask::ConfigScalar(gender == Brask::GENDER_MALE ? "Male" : "Female"));
    tree->Add("avatarPath", new Brask::ConfigScalar(avatarPath));
    tree->Add("color", new Brask::ConfigScalar((int)color));
    tree->Add("isThisPlayer", new Brask::ConfigScalar(isThisPlayer));
    tree->Add("isAI0", new Brask::ConfigScalar(isAI0));
    tree->Add("isAI1", new Brask::ConfigScalar(isAI1));
    tree->Add("isAI2", new Brask::ConfigScalar(isAI2));
    tree->Add("isAIA", new Brask::ConfigScalar(isTrainingAI));
    tree->Add("order", new Brask::ConfigScalar((int)order));
    if (flags)
        tree->Add("flags", flags.get());
    return Brask::Ptr<Brask::Config>(tree.get());
}

void ConfigPlayer::LoadFromConfig(const Brask::Config* tree) {
    // A node of another kind reads as an empty mapping.
    Brask::ConfigMapping none;
    const Brask::ConfigMapping& map = tree ? tree->AsMapping() : none;
    name = map.GetValueAsString("name", "");
    // A tree without this key is judged by its name: an empty one counts as default, any other as
    // chosen. The name must therefore be read first.
    isDefaultName = map.HasKey("isDefaultName") ? map.GetValueAsBool("isDefaultName", false) : name.isEmpty();
    // Only the exact text "Male" gives male; a missing key gives female.
    gender = map.GetValueAsString("gender", "") == "Male" ? Brask::GENDER_MALE : Brask::GENDER_FEMALE;
    avatarPath = map.GetValueAsString("avatarPath", "");
    // A missing key gives red, while a number outside the range gives none.
    color = colorOf(map.GetValueAsInt("color", Brask::COLOR_RED));
    isThisPlayer = map.GetValueAsBool("isThisPlayer", false);
    isAI0 = map.GetValueAsBool("isAI0", false);
    isAI1 = map.GetValueAsBool("isAI1", false);
    isAI2 = map.GetValueAsBool("isAI2", false);
    isTrainingAI = map.GetValueAsBool("isAIA", false);
    if (isDefaultName)
        name = Brask::String();
    order = map.GetValueAsInt("order", 0);
    flags = map.GetValue("flags");
}

int ConfigPlayer::GetAILevel() const {
    // A loaded tree may set several flags; the highest numbered level then wins, and the training
    // flag counts only when the other three are clear.
    if (isAI2)
        return 2;
    if (isAI1)
        return 1;
    if (isAI0)
        return 0;
    return isTrainingAI ? 3 : -1;
}

// A level outside 0 to 3, such as -1, leaves all four flags clear, which GetAILevel reports as -1.
void ConfigPlayer::SetAiLevel(int level) {
    isAI0 = level == 0;
    isAI1 = level == 1;
    isAI2 = level == 2;
    isTrainingAI = level == 3;
}

bool ConfigPlayer::IsColorName(const Brask::String& text) const {
    if (isDefaultName || text.isEmpty())
        return true;
    for (const char* colorName : kSeatColorNames) {
        if (text == colorName || text == SessionTexts::Common(colorName, Brask::GENDER_MALE) ||
            text == SessionTexts::Common(colorName, Brask::GENDER_FEMALE))
            return true;
    }
    return false;
}

Brask::String ConfigPlayer::GetName() const {
    if (!IsColorName(name))
        return name;
    // The key follows the seat's colour, not the stored text: a player named "red" on a blue seat
    // gets the blue text.
    Brask::String key = Brask::Utils::GetColorAsString(color);
    key.Append("_ai");
    return SessionTexts::Common(key, gender);
}

} // namespace VURN
