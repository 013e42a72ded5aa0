/*
 * Links providers and listeners in both directions and passes events along those links.
 * Registering puts the listener in the provider's list and a counted provider reference in the
 * listener, so a provider lives at least as long as a listener that registered with it. Delivery
 * tolerates listeners that come, go or are destroyed from inside their own handlers. To allow
 * that, removal during a pass only empties a slot, and the outermost pass closes the gaps.
 */
#include "BraskDataModules.h"

#include "BraskOnlineAccount.h"

#include <algorithm>

namespace Brask {

const char* const DataEvent_ClassName = "DataEvent";
const char* const DataProvider_ClassName = "DataProvider";
const char* const NetMessagesDataProvider_ClassName = "NetMessagesDataProvider";

bool DataEvent::Is(const char* className) const { return className == DataEvent_ClassName; }
const char* DataEvent::GetQORClassName() const { return DataEvent_ClassName; }

DataProvider::~DataProvider() = default;

bool DataProvider::Is(const char* className) const { return className == DataProvider_ClassName; }
const char* DataProvider::GetQORClassName() const { return DataProvider_ClassName; }

Ptr<DataEvent> DataProvider::ValidateEvent(DataEvent* event) {
    if (event)
        return Ptr<DataEvent>(event);
    return CreateEvent();
}

bool DataProvider::HasListener(const DataListener* listener) const {
    return listener && std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

size_t DataProvider::GetListenerCount() const {
    return (size_t)std::count_if(listeners.begin(), listeners.end(), [](DataListener* l) { return l != nullptr; });
}

void DataProvider::RegisterListener(WeakPtr<DataListener> listener) {
    DataListener* target = listener.get();
    if (!target || HasListener(target))
        return;
    // Listed before OnListenerRegistered runs, so the provider can already reach the newcomer
    // there.
    listeners.push_back(target);
    target->RegisterProvider(Ptr<DataProvider>(this));
    OnListenerRegistered(listener);
}

void DataProvider::forget(DataListener* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it == listeners.end())
        return;
    if (notifyDepth > 0)
        *it = nullptr; // the running pass drops the slot
    else
        listeners.erase(it);
}

// The listener keeps its counted reference to the provider until it is destroyed; only delivery
// stops here.
void DataProvider::RemoveListener(WeakPtr<DataListener> listener) { forget(listener.get()); }

void DataProvider::InvokeListeners(DataEvent* given) {
    Ptr<DataEvent> event = ValidateEvent(given);
    if (!event)
        return;
    // A listener may drop the last reference to this provider (by leaving
    // or by being destroyed) while the pass runs.
    Ptr<DataProvider> keepAlive(GetRefCount() > 0 ? this : nullptr);
    ++notifyDepth;
    size_t i = 0;
    // Uses an index and reads the size again each round, because a handler may register listeners
    // and make the vector reallocate.
    while (i < listeners.size()) {
        if (DataListener* listener = listeners[i]) {
            listener->ProcessDataEvent(event, this);
            ++i;
        } else if (notifyDepth == 1) {
            listeners.erase(listeners.begin() + (long)i);
        } else {
            ++i; // an outer pass holds positions: compact when it ends
        }
    }
    // Removes gaps behind the position: with A, B, C, if B's handler removes A, slot 0 is emptied,
    // C still gets the event, and B, C remain.
    if (--notifyDepth == 0)
        listeners.erase(std::remove(listeners.begin(), listeners.end(), nullptr), listeners.end());
}

void DataProvider::InvokeListener(DataListener* listener, DataEvent* given) {
    if (!listener)
        return;
    Ptr<DataEvent> event = ValidateEvent(given);
    if (event)
        listener->ProcessDataEvent(event, this);
}

bool NetMessagesDataProvider::Is(const char* className) const {
    // Falls back to the base test, so both class names match.
    return className == NetMessagesDataProvider_ClassName || DataProvider::Is(className);
}
const char* NetMessagesDataProvider::GetQORClassName() const { return NetMessagesDataProvider_ClassName; }

NetMessagesDataProvider::NetMessagesDataProvider() = default;
NetMessagesDataProvider::~NetMessagesDataProvider() = default;

void NetMessagesDataProvider::ChangeOnlineAccount(const Ptr<OnlineAccount>& account) { onlineAccount = account; }

int NetMessagesDataProvider::GetOnlineUserId() const { return onlineAccount ? onlineAccount->userId : -1; }

DataListener::~DataListener() {
    // Leaves every provider while the references still hold them alive; clearing the list
    // afterwards may destroy some.
    for (const Ptr<DataProvider>& provider : providers)
        provider->forget(this);
    providers.clear();
}

void DataListener::RegisterProvider(const Ptr<DataProvider>& provider) {
    if (!provider)
        return;
    // Registering again after RemoveListener finds the old reference here and adds no second one.
    for (const Ptr<DataProvider>& known : providers)
        if (known == provider)
            return;
    providers.push_back(provider);
}

} // namespace Brask
