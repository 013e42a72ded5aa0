#pragma once
// The game events of military cards and politics (tactics, discards,
// events, aggressions and wars with their defences and sacrifices, pacts,
// colonisation), the answers to decisions, and the control events
// (resignation, tutorial commands, edit mode). Unless noted, the first
// constructor argument is the acting player; a null card travels as "".
#include "VURNGameEventsCivil.h"

#include <array>

namespace VURN {

class CivilCard;
class MilitaryCard;

// ---- a layout that several events share ------------------------------------

// A military card from the hand (handIndex -1 where no position is given).
class MilitaryCardEventBase : public BaseGameEvent {
public:
    Military* GetMilitary() const { return GetMilitaryByID(militaryCardID); }

    Brask::String militaryCardID;
    int32_t handIndex = -1;

protected:
    explicit MilitaryCardEventBase(Brask::EventType type) : BaseGameEvent(type) {}
    MilitaryCardEventBase(Brask::EventType type, Player* player, Military* card, int handIndex);
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// ---- the events --------------------------------------------------------------

class EventDiscardMilitaryCards : public BaseGameEvent {
public:
    EventDiscardMilitaryCards() : BaseGameEvent(VURNGEvent::VURNETEventDiscardMilitaryCards) {}
    explicit EventDiscardMilitaryCards(Player* player)
        : BaseGameEvent(VURNGEvent::VURNETEventDiscardMilitaryCards, player) {}
    void PutDiscardedCard(int handIndex) { discardIndexes.push_back(handIndex); }

    std::vector<int32_t> discardIndexes;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventPlayTactic : public EventOfLayout<MilitaryCardEventBase, VURNGEvent::VURNETEventPlayTactic> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The older form of adopting a common tactic; still read and applied.
class EventChangeTactic : public MilitaryCardEventBase {
public:
    EventChangeTactic() : MilitaryCardEventBase(VURNGEvent::VURNETEventChangeTactic) {}
    EventChangeTactic(Player* player, Military* tactic)
        : MilitaryCardEventBase(VURNGEvent::VURNETEventChangeTactic, player, tactic, -1) {}
    static bool _registeredInEventFactory;
};

class EventPlayEvent : public EventOfLayout<MilitaryCardEventBase, VURNGEvent::VURNETEventPlayEvent> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventPassPolitic : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventPassPolitic> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The position of the chosen option among the player's current choices.
class EventSendAnswer : public BaseGameEvent {
public:
    EventSendAnswer() : BaseGameEvent(VURNGEvent::VURNETEventSendAnswer) {}
    EventSendAnswer(Player* player, int answer) : BaseGameEvent(VURNGEvent::VURNETEventSendAnswer, player), answer(answer) {}

    int32_t answer = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// The sacrifice for a colony: one identifier per unit (repeated for units
// of one technology), possibly the leader's, and the bonus cards played.
class EventSacrificeUnits : public BaseGameEvent {
public:
    EventSacrificeUnits() : BaseGameEvent(VURNGEvent::VURNETEventSacrificeUnits) {}
    EventSacrificeUnits(Player* player, std::vector<Brask::String> sacrificed, std::vector<Brask::String> bonusCards)
        : BaseGameEvent(VURNGEvent::VURNETEventSacrificeUnits, player), sacrificedCardIDs(std::move(sacrificed)),
          bonusCardIDs(std::move(bonusCards)) {}

    std::vector<Brask::String> sacrificedCardIDs;
    std::vector<Brask::String> bonusCardIDs;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventPlayAggressionOrWar : public BaseGameEvent {
public:
    EventPlayAggressionOrWar() : BaseGameEvent(VURNGEvent::VURNETEventPlayAggressionOrWar) {}
    EventPlayAggressionOrWar(Player* player, Player* target, Military* card, int handIndex);

    Brask::String militaryCardID;
    int32_t handIndex = -1;
    Brask::PlayerID targetPlayerID;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// Known by its form only: nothing creates or applies it.
class EventStealFoodAndResources : public BaseGameEvent {
public:
    EventStealFoodAndResources() : BaseGameEvent(VURNGEvent::VURNETEventStealFoodAndResources) {}
    EventStealFoodAndResources(Player* player, Player* victim, int food, int resources);

    Brask::PlayerID targetPlayerID;
    int32_t food = 0;
    int32_t resources = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// Known by its form only. Its fields repeat the acting player's id first;
// read back, the repeated copy is the one kept.
class EventSetSacrificeUnitState : public BaseGameEvent {
public:
    EventSetSacrificeUnitState() : BaseGameEvent(VURNGEvent::VURNETEventSetSacrificeUnitState) {}
    EventSetSacrificeUnitState(Brask::PlayerID player, Brask::PlayerID other, MilitaryCard* card, bool sacrifice,
                               int value);

    Brask::PlayerID targetPlayerID;
    Brask::String militaryCardID;
    bool sacrifice = false;
    int32_t value = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// Known by its form only.
class EventAnex : public BaseGameEvent {
public:
    EventAnex() : BaseGameEvent(VURNGEvent::VURNETEventAnex) {}
    EventAnex(Player* player, Player* target, Military* card);

    Brask::PlayerID targetPlayerID;
    Brask::String militaryCardID;
    int32_t handIndex = -1;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// Known by its form only; no acting player, the card before the two ids.
class EventDestroyOpponentBuildings : public BaseGameEvent {
public:
    EventDestroyOpponentBuildings() : BaseGameEvent(VURNGEvent::VURNETEventDestroyOpponentBuildings) {}
    EventDestroyOpponentBuildings(Brask::PlayerID destroyer, Brask::PlayerID owner, CivilCard* building, int count);

    Brask::String cardID;
    Brask::PlayerID destroyerID;
    Brask::PlayerID ownerID;
    int32_t count = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// A pact card from the hand offered to the partner; with the flag the
// offering player takes side A.
class EventOfferPact : public BaseGameEvent {
public:
    EventOfferPact() : BaseGameEvent(VURNGEvent::VURNETEventOfferPact) {}
    EventOfferPact(Player* player, Player* partner, Military* pact, int handIndex, bool offererIsSideA);

    Brask::PlayerID targetPlayerID;
    Brask::String militaryCardID;
    int32_t handIndex = -1;
    bool offererIsSideA = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventRespondPact : public BaseGameEvent {
public:
    EventRespondPact() : BaseGameEvent(VURNGEvent::VURNETEventRespondPact) {}
    EventRespondPact(Player* player, bool accept) : BaseGameEvent(VURNGEvent::VURNETEventRespondPact, player), accept(accept) {}

    bool accept = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// A bid in a colonisation auction, or a pass. The bidder is not the acting
// player (which stays -1): GetBiddingPlayer finds it.
class EventColonisationBid : public BaseGameEvent {
public:
    EventColonisationBid() : BaseGameEvent(VURNGEvent::VURNETEventColonisationBid) {}
    EventColonisationBid(Brask::PlayerID bidder, int bid);
    EventColonisationBid(const Brask::Ptr<Player>& bidder, int bid);
    // A pass, whatever the flag: bid 0, pass true.
    EventColonisationBid(const Brask::Ptr<Player>& bidder, bool pass);
    Player* GetBiddingPlayer() const { return GetPlayerByID(bidderID); }

    Brask::PlayerID bidderID;
    int32_t bid = 0;
    bool pass = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// Edit mode: a card replaced by the next (1) or previous (-1) card of the
// list, or of another card type (2, -2); kind 'c' civil, 'm' military.
// Status 1 and owner -1 for the card row, status 0 and the holder for a hand.
class EventEditCard : public BaseGameEvent {
public:
    EventEditCard() : BaseGameEvent(VURNGEvent::VURNETEventEditCard) {}
    EventEditCard(int cardIndex, int status, Brask::PlayerID owner, int operation, char kind);

    int32_t cardIndex = 0;
    int32_t status = 0;
    Brask::PlayerID ownerID;
    int32_t operation = 0;
    char kind = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// Edit mode: a blue ('b') or yellow ('y') token added (1) or removed (-1).
class EventEditCubes : public BaseGameEvent {
public:
    EventEditCubes() : BaseGameEvent(VURNGEvent::VURNETEventEditCubes) {}
    EventEditCubes(const Brask::String& cardID, Brask::PlayerID owner, int amount, char kind);

    Brask::String cardID;
    Brask::PlayerID ownerID;
    int32_t amount = 0;
    char kind = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// Edit mode: a value of the player changed by `amount`; kind 's' science,
// 'c' culture, 'b' and 'y' bank tokens, 'w' population, 'a' civil actions.
class EventEditValues : public BaseGameEvent {
public:
    EventEditValues() : BaseGameEvent(VURNGEvent::VURNETEventEditValues) {}
    EventEditValues(Brask::PlayerID owner, int amount, char kind);

    Brask::PlayerID ownerID;
    int32_t amount = 0;
    char kind = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// The defender's answer to an aggression: the defence cards listed, or a
// concession with an empty list.
class EventAggresionDefense : public BaseGameEvent {
public:
    EventAggresionDefense() : BaseGameEvent(VURNGEvent::VURNETEventAggresionDefense) {}
    EventAggresionDefense(Player* player, bool defend)
        : BaseGameEvent(VURNGEvent::VURNETEventAggresionDefense, player), defend(defend) {}

    std::vector<int32_t> defenceCardIndexes;
    bool defend = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// The war-over-technology winner's choice, one flag per special-technology
// type in type order (exploration, civil, military, building).
class EventStealBlueTechs : public BaseGameEvent {
public:
    EventStealBlueTechs() : BaseGameEvent(VURNGEvent::VURNETEventStealBlueTechs) {}
    explicit EventStealBlueTechs(Player* player) : BaseGameEvent(VURNGEvent::VURNETEventStealBlueTechs, player) {}

    std::array<bool, 4> takeSpecialTech{};
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// A territory colonised with the ability of BALTHEMAR_FARNWICK.
class EventColonizeWithFarnwick : public EventOfLayout<MilitaryCardEventBase, VURNGEvent::VURNETEventColonizeWithFarnwick> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The political action of DEMARION_THE_GREAT.
class EventConquerWithDemarion : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventConquerWithDemarion> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The pact between the player and the partner cancelled; `index` is the
// creator's position of the pact, the rules find it by players and flag.
class EventCancelPact : public BaseGameEvent {
public:
    EventCancelPact() : BaseGameEvent(VURNGEvent::VURNETEventCancelPact) {}
    EventCancelPact(Player* player, Player* partner, Military* pact, int index, bool cancellerPlayedPact);
    Military* GetMilitary() const { return GetMilitaryByID(militaryCardID); }

    Brask::PlayerID targetPlayerID;
    Brask::String militaryCardID;
    int32_t index = 0;
    bool cancellerPlayedPact = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventTutorialCommand : public BaseGameEvent {
public:
    EventTutorialCommand() : BaseGameEvent(VURNGEvent::VURNETEventTutorialCommand) {}
    EventTutorialCommand(Player* player, int command)
        : BaseGameEvent(VURNGEvent::VURNETEventTutorialCommand, player), command(command) {}

    int32_t command = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventResign : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventResign> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// An aggression for which the attacker also sacrifices a unit to
// HIMEJI_CASTLE; the unit follows the aggression's fields.
class EventPlayAggressionWithSacrifice : public EventPlayAggressionOrWar {
public:
    EventPlayAggressionWithSacrifice();
    EventPlayAggressionWithSacrifice(Player* player, Player* target, Military* card, Civil* sacrificedUnit,
                                     int handIndex);

    Brask::String sacrificedCardID;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// A defence in which the defender also sacrifices a unit to HIMEJI_CASTLE.
class EventAggresionDefenseWithSacrifice : public EventAggresionDefense {
public:
    EventAggresionDefenseWithSacrifice();
    EventAggresionDefenseWithSacrifice(Player* player, bool defend, Civil* sacrificedUnit);
    Civil* GetCivil() const { return GetCivilByID(sacrificedCardID); }

    Brask::String sacrificedCardID;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// A unit of the technology `cardID` sacrificed to the castle during a war.
class EventSacrificeUnitInWar : public EventOfLayout<CivilCardEventBase, VURNGEvent::VURNETEventSacrificeUnitInWar> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The political action of NOLVENNE.
class EventNolvennesExpansion : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventNolvennesExpansion> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The political action of VITRAMOND.
class EventVitramondOlympic : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventVitramondOlympic> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// A tactic adopted from the common tactics, with its improved mark.
class EventChangeTacticNew : public MilitaryCardEventBase {
public:
    EventChangeTacticNew() : MilitaryCardEventBase(VURNGEvent::VURNETEventChangeTacticNew) {}
    EventChangeTacticNew(Player* player, Military* tactic, bool improved)
        : MilitaryCardEventBase(VURNGEvent::VURNETEventChangeTacticNew, player, tactic, -1), improved(improved) {}

    bool improved = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

} // namespace VURN
