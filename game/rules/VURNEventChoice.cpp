/*
 * Builds one option of an event decision. Each constructor fills only the members its sort of
 * option needs, such as amounts, a card or a player, and leaves the rest at their class defaults.
 */
#include "VURNEventChoice.h"

namespace VURN {

namespace {

// Lets callers pass a null label, which becomes an empty text.
Brask::String textOf(const char* label) { return label ? Brask::String(label) : Brask::String(); }

} // namespace

EventChoice::EventChoice(int foodAmount, int resourceAmount, bool isEnabled, const char* label)
    : enabled(isEnabled), resources(resourceAmount), food(foodAmount), text(textOf(label)) {}

EventChoice::EventChoice(CivilLifeActionType actionKind, bool isEnabled, Civil* card)
    : enabled(isEnabled), targetCivil(card), kind(actionKind) {}

EventChoice::EventChoice(bool isPositive, bool isEnabled, const char* label)
    : enabled(isEnabled), positive(isPositive), text(textOf(label)) {}

EventChoice::EventChoice(Military* card, const char* label, bool isEnabled)
    : enabled(isEnabled), targetMilitary(card), text(textOf(label)) {}

EventChoice::EventChoice(Civil* card, const char* label, bool isEnabled)
    : enabled(isEnabled), targetCivil(card), text(textOf(label)) {}

// A player option has no enabled parameter and always starts enabled.
EventChoice::EventChoice(Player* player, const char* label) : enabled(true), targetPlayer(player), text(textOf(label)) {}

// A second call replaces the earlier cost and text.
void EventChoice::CreateButton(Brask::String cost, Brask::String label) {
    hasButton = true;
    buttonCost = std::move(cost);
    buttonText = std::move(label);
}

} // namespace VURN
