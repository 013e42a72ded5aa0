#pragma once
// What the action menu's source files share: the texts lookup, the
// composite cost and the scope guard for temporary model values.
#include "BraskString.h"
#include "BraskStringManager.h"
#include "VURNStrings.h"

#include <initializer_list>

namespace VURN::MenuParts {

// Sets a value of the rules model for one scope and puts the previous one
// back on every path out of it.
template <typename T>
class ScopedModelValue {
public:
    ScopedModelValue(T& value, T replacement) : value(value), previous(value) { value = replacement; }
    ~ScopedModelValue() { value = previous; }
    ScopedModelValue(const ScopedModelValue&) = delete;
    ScopedModelValue& operator=(const ScopedModelValue&) = delete;

private:
    T& value;
    T previous;
};

// The game text of the key with its arguments; the key itself without a table.
template <typename... Args>
Brask::String Text(const char* key, Args... args) {
    Brask::StringManager* texts = GS();
    return texts ? texts->Msg(key, args...) : Brask::String(key);
}

// The pieces of a cost joined by an empty picture of the text's height.
Brask::String JoinCost(std::initializer_list<Brask::String> pieces);

} // namespace VURN::MenuParts

#include "VURNActionMenu.h"

namespace VURN {

class GameSession;

// Who looks at the card and in which phase, worked out once per menu.
struct ActionMenu::CivilRoles {
    GameSession* session = nullptr;
    Player* thisPlayer = nullptr;
    // Every cost, check and button is computed on this player's model.
    PlayerImage* own = nullptr;
    // The model of the player whose card is shown; null without one.
    PlayerImage* shown = nullptr;
    bool ownCard = false;
    bool onTurn = false;
    bool ownActionPhase = false;
    bool openActionPhase = false;
    bool ownPoliticsPhase = false;
    bool cardsDelay = false;
    // When this player may act on the card, and when the other player may.
    Brask::String ownWhen;
    Brask::String otherWhen;
};

} // namespace VURN
