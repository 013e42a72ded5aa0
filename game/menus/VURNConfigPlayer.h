#pragma once
// One configured seat of a session configuration: name (empty while the
// name is made from the colour), gender, avatar, colour, the computer
// opponent flags, the seat order and the player's named flags.
#include "BraskConfig.h"
#include "BraskUtils.h"

#include <cstdint>

namespace VURN {

class ConfigPlayer : public Brask::RefCount {
public:
    ConfigPlayer() = default;
    // An empty player filled from the tree form.
    explicit ConfigPlayer(const Brask::Config* tree);
    ~ConfigPlayer() override = default;

    // The tree form; the flag mapping is shared, not copied.
    Brask::Ptr<Brask::Config> GetAsConfig() const;
    // Fills the player from a tree form; missing keys take their defaults
    // (a node that is no mapping reads as an empty one).
    void LoadFromConfig(const Brask::Config* tree);

    // 2, 1, 0 for the computer levels, 3 for the training opponent, -1 for a human.
    int GetAILevel() const;
    // Clears the four computer flags, then sets the one of the level (0 to 3).
    void SetAiLevel(int level);

    bool HasFlag(const char* name) const { return flags && flags->HasKey(name); }
    int GetFlagIntValue(const char* name) const { return HasFlag(name) ? (*flags)[name].AsInt() : 0; }
    Brask::String GetFlagStringValue(const char* name) const {
        return HasFlag(name) ? (*flags)[name].AsString() : Brask::String();
    }

    // True when the player is default-named, the text is empty, or the text
    // is one of the four seat colour names (raw, or the "common" table's
    // text in either gender).
    bool IsColorName(const Brask::String& text) const;
    // The shown name: the "common" text "<colour>_ai" in the player's gender
    // while the name is a colour name, otherwise the stored name.
    Brask::String GetName() const;

    Brask::String name;
    bool isDefaultName = false;
    Brask::Gender gender = Brask::GENDER_MALE;
    Brask::String avatarPath;
    Brask::Color color = Brask::COLOR_NONE;
    // A mapping from flag name to value, or null for none.
    Brask::Ptr<Brask::Config> flags;
    bool isThisPlayer = false;
    bool isTrainingAI = false;
    bool isAI0 = false;
    bool isAI1 = false;
    bool isAI2 = false;
    // The seat number, 1-based once the seating has been shuffled.
    int32_t order = 0;
};

// The seat colours in the order the configured players take them.
inline constexpr int kSeatColorCount = 4;
extern const Brask::Color kSeatColors[kSeatColorCount];
extern const char* const kSeatColorNames[kSeatColorCount];

} // namespace VURN
