/*
 * Builds the events of civil actions and fixes the order in which their fields travel.
 * Constructors turn card and player pointers into ids through CardID and GetPlayerID, so a null
 * card becomes an empty string. SerializeFields then passes the fields to EventFields in one chain
 * that serves reading and writing alike. The same chain feeds the echo comparison in
 * BaseGameEvent, so a new field must be added to it to be sent and compared. Layout classes take
 * the type id as an argument and can serve several events, while the others name their own.
 */
#include "VURNGameEventsCivil.h"

namespace VURN {

// ---- shared layouts ----------------------------------------------------------

TakeCardEventBase::TakeCardEventBase(Brask::EventType type, Player* player, Civil* card, int rowSlot)
    : BaseGameEvent(type, player), cardID(CardID(card)), rowSlot(rowSlot) {}

// Each call returns the same EventFields object, so the chain runs from left to right and its
// order is the order of the bytes. Swapping two calls changes the format for both reader and
// writer.
Brask::SerializationResult TakeCardEventBase::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(cardID)(rowSlot).result;
}

CivilCardEventBase::CivilCardEventBase(Brask::EventType type, Player* player, Civil* card)
    : BaseGameEvent(type, player), cardID(CardID(card)) {}

Brask::SerializationResult CivilCardEventBase::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(cardID).result;
}

CardWithTradeRoutesEventBase::CardWithTradeRoutesEventBase(Brask::EventType type, Player* player, Civil* card,
                                                           bool usingTradeRoutes)
    : BaseGameEvent(type, player), cardID(CardID(card)) {
    // During construction this virtual call resolves to the version of this class or one it
    // inherits, not to an override in a class derived from it.
    SetUsingTradeRoutes(usingTradeRoutes);
}

Brask::SerializationResult CardWithTradeRoutesEventBase::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(cardID)(usingTradeRoutes).result;
}

// The choice is the single own field; what it selects depends on the event type that uses this
// layout.
Brask::SerializationResult ChoiceEventBase::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(choice).result;
}

// Without an action card, a null pointer is passed and its id travels as an empty string, but the
// index is still sent. The fields are not dropped, so the layout stays the same in both cases.
TechnologyEventBase::TechnologyEventBase(Brask::EventType type, Player* player, Civil* card, bool revolution,
                                         Civil* actionCard, int actionCardIndex)
    : BaseGameEvent(type, player), cardID(CardID(card)), actionCardID(CardID(actionCard)),
      actionCardIndex(actionCardIndex), revolution(revolution) {}

Brask::SerializationResult TechnologyEventBase::SerializeFields(Brask::Serializer& serializer) {
    // The revolution flag travels last, although the constructor takes it before the action card.
    return EventFields(serializer)(cardID)(actionCardID)(actionCardIndex)(revolution).result;
}

BuildEventBase::BuildEventBase(Brask::EventType type, Player* player, Civil* card, Civil* actionCard,
                               int actionCardIndex, bool usingTradeRoutes)
    : BaseGameEvent(type, player), cardID(CardID(card)), actionCardID(CardID(actionCard)),
      actionCardIndex(actionCardIndex) {
    SetUsingTradeRoutes(usingTradeRoutes);
}

Brask::SerializationResult BuildEventBase::SerializeFields(Brask::Serializer& serializer) {
    // These are the same kinds of field in the same order as in TechnologyEventBase, ending in a
    // flag with another meaning. The event's type decides how they are read.
    return EventFields(serializer)(cardID)(actionCardID)(actionCardIndex)(usingTradeRoutes).result;
}

// The card upgraded from is stored as cardID and the one upgraded to as targetCardID. Both are
// Civil pointers, so the compiler does not notice swapped arguments.
UpgradeEventBase::UpgradeEventBase(Brask::EventType type, Player* player, Civil* from, Civil* to, Civil* actionCard,
                                   int actionCardIndex, bool usingTradeRoutes)
    : BaseGameEvent(type, player), cardID(CardID(from)), targetCardID(CardID(to)), actionCardID(CardID(actionCard)),
      actionCardIndex(actionCardIndex) {
    SetUsingTradeRoutes(usingTradeRoutes);
}

Brask::SerializationResult UpgradeEventBase::SerializeFields(Brask::Serializer& serializer) {
    // The target's id sits between the two other card ids. All three are strings, so a wrong order
    // would still read without error but name the wrong cards.
    return EventFields(serializer)(cardID)(targetCardID)(actionCardID)(actionCardIndex)(usingTradeRoutes).result;
}

// ---- events with a layout of their own -----------------------------------------

EventPlayLeader::EventPlayLeader(Player* player, Civil* leader, bool withMilitaryAction, Civil* targetWonder)
    : BaseGameEvent(VURNGEvent::VURNETEventPlayLeader, player), cardID(CardID(leader)),
      targetCardID(CardID(targetWonder)), withMilitaryAction(withMilitaryAction) {}

// The target wonder travels before the military action flag, the reverse of the constructor's
// arguments. For a leader played without a target, the id is an empty string.
Brask::SerializationResult EventPlayLeader::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(cardID)(targetCardID)(withMilitaryAction).result;
}

EventPlayActionCard::EventPlayActionCard(Player* player, Civil* actionCard, int actionCardIndex, int choice)
    : BaseGameEvent(VURNGEvent::VURNETEventPlayActionCard, player), actionCardID(CardID(actionCard)),
      actionCardIndex(actionCardIndex), choice(choice) {}

// The action card is itself what is played here, so no other card id goes with it. The index and
// the choice are both integers and rely on their order alone.
Brask::SerializationResult EventPlayActionCard::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(actionCardID)(actionCardIndex)(choice).result;
}

EventBuildWonder::EventBuildWonder(Player* player, int stages, Civil* actionCard, int actionCardIndex,
                                   bool usingTradeRoutes)
    : BaseGameEvent(VURNGEvent::VURNETEventBuildWonder, player), stages(stages), actionCardID(CardID(actionCard)),
      actionCardIndex(actionCardIndex) {
    SetUsingTradeRoutes(usingTradeRoutes);
}

// The number of stages comes first and no wonder is named in the fields; the one card id here is
// that of the action card.
Brask::SerializationResult EventBuildWonder::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(stages)(actionCardID)(actionCardIndex)(usingTradeRoutes).result;
}

EventIncreasePopulation::EventIncreasePopulation(Player* player, Civil* actionCard, int actionCardIndex,
                                                 bool usingTradeRoutes)
    : BaseGameEvent(VURNGEvent::VURNETEventIncreasePopulation, player), actionCardID(CardID(actionCard)),
      actionCardIndex(actionCardIndex) {
    SetUsingTradeRoutes(usingTradeRoutes);
}

// Nothing but the action card, its index and the trade routes flag is sent; the player is already
// in the part that BaseGameEvent writes.
Brask::SerializationResult EventIncreasePopulation::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(actionCardID)(actionCardIndex)(usingTradeRoutes).result;
}

EventUskavelUpgrade::EventUskavelUpgrade(Player* player, Civil* from, Civil* to, bool usingTradeRoutes)
    : BaseGameEvent(VURNGEvent::VURNETEventUskavelUpgrade, player), cardID(CardID(from)), targetCardID(CardID(to)) {
    SetUsingTradeRoutes(usingTradeRoutes);
}

// Like an upgrade, but with no action card or index between the target and the flag, so it cannot
// share the layout of UpgradeEventBase.
Brask::SerializationResult EventUskavelUpgrade::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(cardID)(targetCardID)(usingTradeRoutes).result;
}

// Two players take part: the acting one goes to the base and the owner into targetPlayerID. A null
// owner is stored as a default PlayerID, for which GetPlayerByID finds no seat.
EventBuildWonderOtherPl::EventBuildWonderOtherPl(Player* player, Player* owner)
    : BaseGameEvent(VURNGEvent::VURNETEventBuildWonderOtherPl, player), targetPlayerID(GetPlayerID(owner)) {}

Brask::SerializationResult EventBuildWonderOtherPl::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(targetPlayerID).result;
}

// The count is the one field of its own; who acts comes from the base.
Brask::SerializationResult EventUseLouvreN::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(count).result;
}

} // namespace VURN
