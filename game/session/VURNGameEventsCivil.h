#pragma once
// The game events of the action phase that change a player's own
// civilisation: ending the turn, taking cards, developing, playing leaders
// and action cards, building, upgrading and destroying, and the actions
// that particular leaders and wonders grant. Every constructor's first
// argument is the acting player; a null card travels as "".
#include "VURNGameEvent.h"

namespace VURN {

// ---- layouts that several events share -------------------------------------

// A card taken from a slot of the card row.
class TakeCardEventBase : public BaseGameEvent {
public:
    Civil* GetCivil() const { return GetCivilByID(cardID); }

    Brask::String cardID;
    int32_t rowSlot = 0;

protected:
    explicit TakeCardEventBase(Brask::EventType type) : BaseGameEvent(type) {}
    TakeCardEventBase(Brask::EventType type, Player* player, Civil* card, int rowSlot);
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// One civil card and nothing else.
class CivilCardEventBase : public BaseGameEvent {
public:
    Civil* GetCivil() const { return GetCivilByID(cardID); }

    Brask::String cardID;

protected:
    explicit CivilCardEventBase(Brask::EventType type) : BaseGameEvent(type) {}
    CivilCardEventBase(Brask::EventType type, Player* player, Civil* card);
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// One civil card and the trade-routes flag.
class CardWithTradeRoutesEventBase : public BaseGameEvent {
public:
    Civil* GetCivil() const { return GetCivilByID(cardID); }
    void SetUsingTradeRoutes(bool value) override { usingTradeRoutes = value; }

    Brask::String cardID;
    bool usingTradeRoutes = false;

protected:
    explicit CardWithTradeRoutesEventBase(Brask::EventType type) : BaseGameEvent(type) {}
    CardWithTradeRoutesEventBase(Brask::EventType type, Player* player, Civil* card, bool usingTradeRoutes);
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// The option chosen for an ability.
class ChoiceEventBase : public BaseGameEvent {
public:
    int32_t choice = 0;

protected:
    explicit ChoiceEventBase(Brask::EventType type) : BaseGameEvent(type) {}
    ChoiceEventBase(Brask::EventType type, Player* player, int choice) : BaseGameEvent(type, player), choice(choice) {}
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// A technology developed, ordinarily or by revolution, with an optional
// action card; the flag is written last.
class TechnologyEventBase : public BaseGameEvent {
public:
    Civil* GetCivil() const { return GetCivilByID(cardID); }
    Civil* GetAction() const { return GetCivilByID(actionCardID); }

    Brask::String cardID;
    Brask::String actionCardID;
    int32_t actionCardIndex = 0;
    bool revolution = false;

protected:
    explicit TechnologyEventBase(Brask::EventType type) : BaseGameEvent(type) {}
    TechnologyEventBase(Brask::EventType type, Player* player, Civil* card, bool revolution, Civil* actionCard,
                        int actionCardIndex);
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// A farm, mine, urban building or unit built, with an optional action card.
class BuildEventBase : public BaseGameEvent {
public:
    Civil* GetCivil() const { return GetCivilByID(cardID); }
    Civil* GetAction() const { return GetCivilByID(actionCardID); }
    void SetUsingTradeRoutes(bool value) override { usingTradeRoutes = value; }

    Brask::String cardID;
    Brask::String actionCardID;
    int32_t actionCardIndex = 0;
    bool usingTradeRoutes = false;

protected:
    explicit BuildEventBase(Brask::EventType type) : BaseGameEvent(type) {}
    BuildEventBase(Brask::EventType type, Player* player, Civil* card, Civil* actionCard, int actionCardIndex,
                   bool usingTradeRoutes);
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// A building or unit upgraded from one technology to another.
class UpgradeEventBase : public BaseGameEvent {
public:
    Civil* GetCivil() const { return GetCivilByID(cardID); }
    Civil* GetTargetCivil() const { return GetCivilByID(targetCardID); }
    Civil* GetAction() const { return GetCivilByID(actionCardID); }
    void SetUsingTradeRoutes(bool value) override { usingTradeRoutes = value; }

    Brask::String cardID;
    Brask::String targetCardID;
    Brask::String actionCardID;
    int32_t actionCardIndex = 0;
    bool usingTradeRoutes = false;

protected:
    explicit UpgradeEventBase(Brask::EventType type) : BaseGameEvent(type) {}
    UpgradeEventBase(Brask::EventType type, Player* player, Civil* from, Civil* to, Civil* actionCard,
                     int actionCardIndex, bool usingTradeRoutes);
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// ---- the events --------------------------------------------------------------

class EventEndTurn : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventEndTurn> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventTakeCard : public EventOfLayout<TakeCardEventBase, VURNGEvent::VURNETEventTakeCard> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventPlayTechnology : public EventOfLayout<TechnologyEventBase, VURNGEvent::VURNETEventPlayTechnology> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The leader from the hand; the target wonder is the one the departing
// PANDRO's ability applies to.
class EventPlayLeader : public BaseGameEvent {
public:
    EventPlayLeader() : BaseGameEvent(VURNGEvent::VURNETEventPlayLeader) {}
    EventPlayLeader(Player* player, Civil* leader, bool withMilitaryAction, Civil* targetWonder);
    Civil* GetCivil() const { return GetCivilByID(cardID); }
    Civil* GetTargetCivil() const { return GetCivilByID(targetCardID); }

    Brask::String cardID;
    Brask::String targetCardID;
    bool withMilitaryAction = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventPlayActionCard : public BaseGameEvent {
public:
    EventPlayActionCard() : BaseGameEvent(VURNGEvent::VURNETEventPlayActionCard) {}
    EventPlayActionCard(Player* player, Civil* actionCard, int actionCardIndex, int choice);
    Civil* GetAction() const { return GetCivilByID(actionCardID); }

    Brask::String actionCardID;
    int32_t actionCardIndex = 0;
    int32_t choice = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// Stages of the player's unfinished wonder; the stages come first.
class EventBuildWonder : public BaseGameEvent {
public:
    EventBuildWonder() : BaseGameEvent(VURNGEvent::VURNETEventBuildWonder) {}
    EventBuildWonder(Player* player, int stages, Civil* actionCard, int actionCardIndex, bool usingTradeRoutes);
    Civil* GetAction() const { return GetCivilByID(actionCardID); }
    void SetUsingTradeRoutes(bool value) override { usingTradeRoutes = value; }

    int32_t stages = 0;
    Brask::String actionCardID;
    int32_t actionCardIndex = 0;
    bool usingTradeRoutes = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventBuildStuff : public EventOfLayout<BuildEventBase, VURNGEvent::VURNETEventBuildStuff> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventIncreasePopulation : public BaseGameEvent {
public:
    EventIncreasePopulation() : BaseGameEvent(VURNGEvent::VURNETEventIncreasePopulation) {}
    EventIncreasePopulation(Player* player, Civil* actionCard, int actionCardIndex, bool usingTradeRoutes);
    Civil* GetAction() const { return GetCivilByID(actionCardID); }
    void SetUsingTradeRoutes(bool value) override { usingTradeRoutes = value; }

    Brask::String actionCardID;
    int32_t actionCardIndex = 0;
    bool usingTradeRoutes = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventDestroyStuff : public EventOfLayout<CivilCardEventBase, VURNGEvent::VURNETEventDestroyStuff> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventUpgradeStuff : public EventOfLayout<UpgradeEventBase, VURNGEvent::VURNETEventUpgradeStuff> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// A unit of a developed technology, built with the ability of BRANNOC_MOLVEDARI.
class EventMolvedari : public EventOfLayout<CardWithTradeRoutesEventBase, VURNGEvent::VURNETEventMolvedari> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The population raised with the ability of OCEAN_LINER_SERVICE.
class EventLiner : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventLiner> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The ability of ORVEL_HALDECK with option 0 or 1.
class EventHaldeck : public EventOfLayout<ChoiceEventBase, VURNGEvent::VURNETEventHaldeck> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The card-row take of the leader USKAVEL.
class EventUskavelTake : public EventOfLayout<TakeCardEventBase, VURNGEvent::VURNETEventUskavelTake> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventUskavelDevelop : public EventOfLayout<CivilCardEventBase, VURNGEvent::VURNETEventUskavelDevelop> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventUskavelBuild : public EventOfLayout<CardWithTradeRoutesEventBase, VURNGEvent::VURNETEventUskavelBuild> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventUskavelUpgrade : public BaseGameEvent {
public:
    EventUskavelUpgrade() : BaseGameEvent(VURNGEvent::VURNETEventUskavelUpgrade) {}
    EventUskavelUpgrade(Player* player, Civil* from, Civil* to, bool usingTradeRoutes);
    Civil* GetCivil() const { return GetCivilByID(cardID); }
    Civil* GetTargetCivil() const { return GetCivilByID(targetCardID); }
    void SetUsingTradeRoutes(bool value) override { usingTradeRoutes = value; }

    Brask::String cardID;
    Brask::String targetCardID;
    bool usingTradeRoutes = false;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

// The end of the turn with the bonus of ULMARID: 0 none, 1 strength,
// 2 science and culture (or a civil action).
class EventEndTurnWithUlmarid : public EventOfLayout<ChoiceEventBase, VURNGEvent::VURNETEventEndTurnWithUlmarid> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The token of LOUVRE spent once.
class EventUseLouvre : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventUseLouvre> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// A technology developed with the ability of DALMO_WENNICK.
class EventPlayTechnologyWennick : public EventOfLayout<TechnologyEventBase, VURNGEvent::VURNETEventPlayTechnologyWennick> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// One stage of another player's unfinished wonder.
class EventBuildWonderOtherPl : public BaseGameEvent {
public:
    EventBuildWonderOtherPl() : BaseGameEvent(VURNGEvent::VURNETEventBuildWonderOtherPl) {}
    EventBuildWonderOtherPl(Player* player, Player* owner);

    Brask::PlayerID targetPlayerID;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

class EventDevelopUskavel : public EventOfLayout<TechnologyEventBase, VURNGEvent::VURNETEventDevelopUskavel> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventBuildUskavel : public EventOfLayout<BuildEventBase, VURNGEvent::VURNETEventBuildUskavel> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventUpgradeUskavel : public EventOfLayout<UpgradeEventBase, VURNGEvent::VURNETEventUpgradeUskavel> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

// The token of LOUVRE spent `count` times (nothing below 1).
class EventUseLouvreN : public BaseGameEvent {
public:
    EventUseLouvreN() : BaseGameEvent(VURNGEvent::VURNETEventUseLouvreN) {}
    EventUseLouvreN(Player* player, int count) : BaseGameEvent(VURNGEvent::VURNETEventUseLouvreN, player), count(count) {}

    int32_t count = 0;
    static bool _registeredInEventFactory;

protected:
    Brask::SerializationResult SerializeFields(Brask::Serializer& serializer) override;
};

} // namespace VURN
