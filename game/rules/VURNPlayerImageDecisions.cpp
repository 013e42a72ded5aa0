// The decisions a player owes: the main queue ordered by priority, the war
// queue in arrival order, and the choices of the current decision.
#include "VURNPlayerImage.h"

#include "VURNMilitary.h"

#include <algorithm>

namespace VURN {

namespace {

using ActionList = std::vector<Brask::Ptr<UnresolvedAction>>;

// Matches by pointer identity, so two actions with equal content stay distinct. Takes out one
// entry at most, and an action that is not in the list leaves it unchanged.
void removeFirst(ActionList& list, const UnresolvedAction* action) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == action; });
    if (found != list.end())
        list.erase(found);
}

} // namespace

// The returned index counts both queues as one sequence with the wars in front: with two wars
// waiting, an action placed at position 1 of the main queue yields 3, while a war yields its own
// place among the wars. A null action yields -1 and changes nothing.
int PlayerImage::AddUnresolvedAction(UnresolvedAction* action) {
    if (!action)
        return -1;
    if (action->GetType() == UnresolvedAction::War) {
        wars.emplace_back(action);
        return (int)wars.size() - 1;
    }
    const unsigned priority = action->GetPriority();
    // Stops at the first entry with a strictly greater number, so lower numbers come first and
    // equal ones keep their arrival order. Adding priority 3 to a queue of 1, 3, 3, 5 puts it at
    // position 3, before the 5.
    auto position = std::find_if(unresolvedActions.begin(), unresolvedActions.end(),
                                 [&](const auto& entry) { return entry->GetPriority() > priority; });
    // Inserting invalidates the old iterator, so the index below must be taken from the one
    // emplace returns.
    position = unresolvedActions.emplace(position, action);
    return (int)(position - unresolvedActions.begin()) + (int)wars.size();
}

// Priority is not consulted here: the action goes ahead of everything already in its queue, be
// that the wars or the main one.
void PlayerImage::AddUnresolvedActionToFront(UnresolvedAction* action) {
    if (!action)
        return;
    ActionList& list = action->GetType() == UnresolvedAction::War ? wars : unresolvedActions;
    list.emplace(list.begin(), action);
}

int PlayerImage::AddUnresolvedActionAfterCurrentlyResolved(UnresolvedAction* action) {
    if (!action)
        return -1;
    // Right behind the action being answered; first when nothing is queued.
    const int position = unresolvedActions.empty() ? 0 : 1;
    unresolvedActions.emplace(unresolvedActions.begin() + position, action);
    return (int)wars.size() + position;
}

void PlayerImage::RemoveUnresolvedAction(UnresolvedAction* action) {
    if (!action)
        return;
    removeFirst(action->GetType() == UnresolvedAction::War ? wars : unresolvedActions, action);
}

// Looks in the main queue only; for an action in the war queue the matching test is
// IsInSpecificWar.
bool PlayerImage::HasUnresolvedAction(const UnresolvedAction* action) const {
    return std::any_of(unresolvedActions.begin(), unresolvedActions.end(),
                       [&](const auto& entry) { return entry.get() == action; });
}

bool PlayerImage::HasUnresolvedActionsOtherThan(const UnresolvedAction* action) const {
    // Entries before nextUnresolvedIndex are ignored, and a negative index is treated as 0 so that
    // the cast to size_t cannot wrap to a huge value. Wars are not considered either.
    for (size_t i = (size_t)std::max(nextUnresolvedIndex, 0); i < unresolvedActions.size(); ++i) {
        if (unresolvedActions[i].get() != action)
            return true;
    }
    return false;
}

UnresolvedAction* PlayerImage::GetCurrentUnresolvedAction() const {
    return unresolvedActions.empty() ? nullptr : unresolvedActions.front().get();
}

UnresolvedAction* PlayerImage::GetNextUnresolvedAction() const {
    // The index is kept apart from the queue and may lie outside it, so both ends are checked
    // before the access; out of range means there is no next action.
    if (nextUnresolvedIndex < 0 || nextUnresolvedIndex >= (int)unresolvedActions.size())
        return nullptr;
    return unresolvedActions[(size_t)nextUnresolvedIndex].get();
}

// The type first picks the queue. Wars need only the card compared, since AddUnresolvedAction
// files them by that type, while the main queue mixes types and has to match both. The earliest
// match wins.
UnresolvedAction* PlayerImage::FindUnresolvedAction(int type, const Military* card) const {
    if (type == UnresolvedAction::War) {
        for (const auto& war : wars) {
            if (war->GetMilitary() == card)
                return war.get();
        }
        return nullptr;
    }
    for (const auto& entry : unresolvedActions) {
        if (entry->GetMilitary() == card && entry->GetType() == type)
            return entry.get();
    }
    return nullptr;
}

UnresolvedAction* PlayerImage::FindUnresolvedAction(int type, const char* identifier) const {
    // Wrapping the identifier in a string makes the comparisons below go by content rather than by
    // address, and gives a null pointer a defined meaning.
    const Brask::String wanted(identifier ? identifier : "");
    if (type == UnresolvedAction::War) {
        for (const auto& war : wars) {
            if (war->GetMilitaryIdentifier() == wanted)
                return war.get();
        }
        return nullptr;
    }
    for (const auto& entry : unresolvedActions) {
        if (entry->GetType() == type && entry->GetMilitaryIdentifier() == wanted)
            return entry.get();
    }
    return nullptr;
}

bool PlayerImage::IsInSpecificWar(const UnresolvedAction* action) const {
    return std::any_of(wars.begin(), wars.end(), [&](const auto& war) { return war.get() == action; });
}

UnresolvedAction* PlayerImage::GetNextWarToBeResolved() const { return wars.empty() ? nullptr : wars.front().get(); }

// The war queue also holds wars begun by others, so the initiator is compared with this player;
// with several of one's own, the one nearest the front is returned.
UnresolvedAction* PlayerImage::GetWarDeclaredByMe() const {
    for (const auto& war : wars) {
        if (war->GetInitiatior() == player.get())
            return war.get();
    }
    return nullptr;
}

bool PlayerImage::IsLowerLevelBuilt(const Civil* civil) const {
    if (!civil || civil->GetTechType() < 0 || civil->GetTechType() >= kTechTypes)
        return false;
    // Only ages strictly below the card's own count, and the slot must hold a card and be manned.
    // A card of age 2 looks at ages 0 and 1; a card of age 0 never finds anything. The kAges bound
    // keeps the slot lookup in range.
    for (int age = 0; age < civil->GetAge() && age < kAges; ++age) {
        const TechSlot& slot = GetSlot(civil->GetTechType(), age);
        if (slot.civil && slot.IsManned())
            return true;
    }
    return false;
}

} // namespace VURN
