#include "BraskEventManagers.h"

#include "BraskNetClient.h"

namespace Brask {

void MultiPlayerEventManager::ProcessEvent(Ptr<BaseEvent> event) {
    if (client && event)
        client->SendGameEventToServer(event.get(), nullptr, true);
}

} // namespace Brask
