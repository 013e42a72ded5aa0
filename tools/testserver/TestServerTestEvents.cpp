// The framework tests' own game event, readable by the server: their
// counter game plays online with it, having none of the game's events.
// Type 400101 of the game's application, as the tests register it: the
// framework's game-event fields, then the amount as a 32-bit int.
#include "TestServer.h"

#include "BraskBaseEventFactory.h"
#include "QOREvents.h"

namespace TestServer {

namespace {

constexpr Brask::EventType kCounterAddEvent = 400101;

class CounterAddEvent : public QOR::BaseGameEvent {
public:
    CounterAddEvent() : QOR::BaseGameEvent(Brask::QOR_APP_2, kCounterAddEvent) {}
    Brask::SerializationResult Serialize(Brask::Serializer& serializer) override
    {
        Brask::SerializationResult result = QOR::BaseGameEvent::Serialize(serializer);
        return result ? result : Brask::TransferInt(serializer, amount);
    }
    int32_t amount = 0;
};

} // namespace

bool RegisterTestEvents()
{
    auto factory = Brask::BaseEventFactory::GetInstance();
    return factory->IsRegistered(Brask::QOR_APP_2, kCounterAddEvent) ||
           factory->RegisterEvent(Brask::QOR_APP_2, kCounterAddEvent,
                                  Brask::CreateNewEvent<Brask::QOR_APP_2, CounterAddEvent>);
}

} // namespace TestServer
