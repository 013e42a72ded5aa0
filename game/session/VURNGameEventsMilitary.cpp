/*
 * Builds the military, political and edit-mode events and fixes the order in which their fields
 * pass through the serializer. The constructors reduce cards and players to identifiers, so an
 * event holds no pointer to a game object. Each SerializeFields hands its members to EventFields
 * in one set sequence and returns the result. The same sequence serves writing and reading, so
 * reordering, adding or dropping a field changes the form of the event on both sides. Events that
 * extend another event let the parent handle its fields first and then append their own.
 */
#include "VURNGameEventsMilitary.h"

#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"

namespace VURN {

// The type comes from the derived event, so several events share this layout and differ only in
// that tag. A handIndex of -1 means that the creator gave no position.
MilitaryCardEventBase::MilitaryCardEventBase(Brask::EventType type, Player* player, Military* card, int handIndex)
    : BaseGameEvent(type, player), militaryCardID(CardID(card)), handIndex(handIndex) {}

Brask::SerializationResult MilitaryCardEventBase::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(militaryCardID)(handIndex).result;
}

// The list keeps the order of the PutDiscardedCard calls; an event without such calls carries an
// empty list.
Brask::SerializationResult EventDiscardMilitaryCards::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(discardIndexes).result;
}

Brask::SerializationResult EventSendAnswer::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(answer).result;
}

// Both lists hold strings, so swapping them would still compile but would turn bonus cards into
// sacrificed units on reading.
Brask::SerializationResult EventSacrificeUnits::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(sacrificedCardIDs)(bonusCardIDs).result;
}

EventPlayAggressionOrWar::EventPlayAggressionOrWar(Player* player, Player* target, Military* card, int handIndex)
    : BaseGameEvent(VURNGEvent::VURNETEventPlayAggressionOrWar, player), militaryCardID(CardID(card)),
      handIndex(handIndex), targetPlayerID(GetPlayerID(target)) {}

// Here the target follows the card and its position, whereas a pact offer puts the partner first;
// the two sequences are not interchangeable.
Brask::SerializationResult EventPlayAggressionOrWar::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(militaryCardID)(handIndex)(targetPlayerID).result;
}

EventStealFoodAndResources::EventStealFoodAndResources(Player* player, Player* victim, int food, int resources)
    : BaseGameEvent(VURNGEvent::VURNETEventStealFoodAndResources, player), targetPlayerID(GetPlayerID(victim)),
      food(food), resources(resources) {}

Brask::SerializationResult EventStealFoodAndResources::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(targetPlayerID)(food)(resources).result;
}

EventSetSacrificeUnitState::EventSetSacrificeUnitState(Brask::PlayerID player, Brask::PlayerID other,
                                                       MilitaryCard* card, bool sacrifice, int value)
    : BaseGameEvent(VURNGEvent::VURNETEventSetSacrificeUnitState), targetPlayerID(other),
      militaryCardID(CardID(card)), sacrifice(sacrifice), value(value) {
    // The acting player arrives as an identifier and not as a Player, so the base is built without
    // one. The member is inherited and cannot stand in the initializer list, hence the assignment
    // here.
    actingPlayerID = player;
}

Brask::SerializationResult EventSetSacrificeUnitState::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(actingPlayerID)(targetPlayerID)(militaryCardID)(sacrifice)(value).result;
}

// There is no hand position among the arguments: handIndex keeps its default of -1, and
// SerializeFields still passes it on after the card.
EventAnex::EventAnex(Player* player, Player* target, Military* card)
    : BaseGameEvent(VURNGEvent::VURNETEventAnex, player), targetPlayerID(GetPlayerID(target)),
      militaryCardID(CardID(card)) {}

Brask::SerializationResult EventAnex::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(targetPlayerID)(militaryCardID)(handIndex).result;
}

// The base gets no player, so the two identifiers are the only record of who destroys and who
// owns.
EventDestroyOpponentBuildings::EventDestroyOpponentBuildings(Brask::PlayerID destroyer, Brask::PlayerID owner,
                                                             CivilCard* building, int count)
    : BaseGameEvent(VURNGEvent::VURNETEventDestroyOpponentBuildings), cardID(CardID(building)),
      destroyerID(destroyer), ownerID(owner), count(count) {}

Brask::SerializationResult EventDestroyOpponentBuildings::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(cardID)(destroyerID)(ownerID)(count).result;
}

EventOfferPact::EventOfferPact(Player* player, Player* partner, Military* pact, int handIndex, bool offererIsSideA)
    : BaseGameEvent(VURNGEvent::VURNETEventOfferPact, player), targetPlayerID(GetPlayerID(partner)),
      militaryCardID(CardID(pact)), handIndex(handIndex), offererIsSideA(offererIsSideA) {}

Brask::SerializationResult EventOfferPact::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(targetPlayerID)(militaryCardID)(handIndex)(offererIsSideA).result;
}

Brask::SerializationResult EventRespondPact::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(accept).result;
}

// Leaves pass at false, so a bid of 0 made here is still a bid and not a pass.
EventColonisationBid::EventColonisationBid(Brask::PlayerID bidder, int bid)
    : BaseGameEvent(VURNGEvent::VURNETEventColonisationBid), bidderID(bidder), bid(bid) {}

EventColonisationBid::EventColonisationBid(const Brask::Ptr<Player>& bidder, int bid)
    : EventColonisationBid(GetPlayerID(bidder.get()), bid) {}

// The type of the second argument picks the overload: an int 0 gives bid 0 with pass false, while
// false gives bid 0 with pass true. A delegating constructor cannot initialize members as well, so
// pass is set in the body.
EventColonisationBid::EventColonisationBid(const Brask::Ptr<Player>& bidder, bool)
    : EventColonisationBid(GetPlayerID(bidder.get()), 0) {
    // Every creator of this form passes; the flag is not looked at.
    pass = true;
}

Brask::SerializationResult EventColonisationBid::SerializeFields(Brask::Serializer& serializer) {
    // The flag travels beside the amount because bid 0 alone does not tell a pass from a bid of
    // zero.
    return EventFields(serializer)(bidderID)(bid)(pass).result;
}

EventEditCard::EventEditCard(int cardIndex, int status, Brask::PlayerID owner, int operation, char kind)
    : BaseGameEvent(VURNGEvent::VURNETEventEditCard), cardIndex(cardIndex), status(status), ownerID(owner),
      operation(operation), kind(kind) {}

Brask::SerializationResult EventEditCard::SerializeFields(Brask::Serializer& serializer) {
    // For example, the civil card at index 4 of the card row, replaced by the next one, travels as
    // 4, 1, -1, 1, 'c'.
    return EventFields(serializer)(cardIndex)(status)(ownerID)(operation)(kind).result;
}

EventEditCubes::EventEditCubes(const Brask::String& cardID, Brask::PlayerID owner, int amount, char kind)
    : BaseGameEvent(VURNGEvent::VURNETEventEditCubes), cardID(cardID), ownerID(owner), amount(amount), kind(kind) {}

Brask::SerializationResult EventEditCubes::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(cardID)(ownerID)(amount)(kind).result;
}

EventEditValues::EventEditValues(Brask::PlayerID owner, int amount, char kind)
    : BaseGameEvent(VURNGEvent::VURNETEventEditValues), ownerID(owner), amount(amount), kind(kind) {}

Brask::SerializationResult EventEditValues::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(ownerID)(amount)(kind).result;
}

Brask::SerializationResult EventAggresionDefense::SerializeFields(Brask::Serializer& serializer) {
    // A concession is an empty list with defend false; an empty list with defend true is a
    // different answer, so the flag cannot be derived from the list.
    return EventFields(serializer)(defenceCardIndexes)(defend).result;
}

Brask::SerializationResult EventStealBlueTechs::SerializeFields(Brask::Serializer& serializer) {
    // One named object serves the whole loop, so the result returned at the end belongs to the
    // same chain as the four flags.
    EventFields fields(serializer);
    // The reference matters: with a copy, flags read back would never reach the array. No count is
    // written, so the array size and the order of the types are part of the form.
    for (bool& take : takeSpecialTech)
        fields(take);
    return fields.result;
}

EventCancelPact::EventCancelPact(Player* player, Player* partner, Military* pact, int index, bool cancellerPlayedPact)
    : BaseGameEvent(VURNGEvent::VURNETEventCancelPact, player), targetPlayerID(GetPlayerID(partner)),
      militaryCardID(CardID(pact)), index(index), cancellerPlayedPact(cancellerPlayedPact) {}

Brask::SerializationResult EventCancelPact::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(targetPlayerID)(militaryCardID)(index)(cancellerPlayedPact).result;
}

Brask::SerializationResult EventTutorialCommand::SerializeFields(Brask::Serializer& serializer) {
    return EventFields(serializer)(command).result;
}

// The parent's default constructor has already set the plain aggression's type; without this
// override the event would carry that tag and the sacrificed unit would not fit its form.
EventPlayAggressionWithSacrifice::EventPlayAggressionWithSacrifice() {
    type = VURNGEvent::VURNETEventPlayAggressionWithSacrifice;
}

// The parent fills card, position and target and sets its own type, which the body must then
// replace.
EventPlayAggressionWithSacrifice::EventPlayAggressionWithSacrifice(Player* player, Player* target, Military* card,
                                                                   Civil* sacrificedUnit, int handIndex)
    : EventPlayAggressionOrWar(player, target, card, handIndex), sacrificedCardID(CardID(sacrificedUnit)) {
    type = VURNGEvent::VURNETEventPlayAggressionWithSacrifice;
}

Brask::SerializationResult EventPlayAggressionWithSacrifice::SerializeFields(Brask::Serializer& serializer) {
    Brask::SerializationResult result = EventPlayAggressionOrWar::SerializeFields(serializer);
    // A result that tests true ends the call early, so the unit is handled only after the parent's
    // fields went through. With hand position 3 the sequence is card, 3, target, sacrificed unit.
    return result ? result : EventFields(serializer)(sacrificedCardID).result;
}

EventAggresionDefenseWithSacrifice::EventAggresionDefenseWithSacrifice() {
    type = VURNGEvent::VURNETEventAggresionDefenseWithSacrifice;
}

// The defence card list starts empty here; the creator adds the indexes afterwards. As with the
// aggression, the type set by the parent is replaced in the body.
EventAggresionDefenseWithSacrifice::EventAggresionDefenseWithSacrifice(Player* player, bool defend,
                                                                       Civil* sacrificedUnit)
    : EventAggresionDefense(player, defend), sacrificedCardID(CardID(sacrificedUnit)) {
    type = VURNGEvent::VURNETEventAggresionDefenseWithSacrifice;
}

Brask::SerializationResult EventAggresionDefenseWithSacrifice::SerializeFields(Brask::Serializer& serializer) {
    // The parent's list and flag come first, which keeps the start of the form equal to that of a
    // plain defence.
    Brask::SerializationResult result = EventAggresionDefense::SerializeFields(serializer);
    return result ? result : EventFields(serializer)(sacrificedCardID).result;
}

Brask::SerializationResult EventChangeTacticNew::SerializeFields(Brask::Serializer& serializer) {
    // The shared layout goes first, including the position, which is -1 for an event built from a
    // tactic; the improved mark follows only if that result does not test true.
    Brask::SerializationResult result = MilitaryCardEventBase::SerializeFields(serializer);
    return result ? result : EventFields(serializer)(improved).result;
}

} // namespace VURN
