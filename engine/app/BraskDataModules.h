#pragma once
// Data providers keep a slice of state and notify their listeners with
// counted data events. Providers hold listeners by plain pointer; listeners
// hold counted references to their providers and leave them when destroyed.
#include "BraskNetMessagesListener.h"
#include "BraskRefCount.h"
#include "BraskSoftLink.h"

#include <vector>

namespace Brask {

class BaseGame;
class DataListener;
class NetMessages;
class OnlineAccount;

class DataEvent : public RefCount {
public:
    ~DataEvent() override = default;
    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
};

class DataProvider : public RefCount {
public:
    DataProvider() = default;
    ~DataProvider() override;

    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
    virtual void Update(float) {}
    virtual Ptr<DataEvent> CreateEvent() { return nullptr; }
    // Typically sends the current state to the new listener.
    virtual void OnListenerRegistered(WeakPtr<DataListener> listener) = 0;
    // The given event, or a new one from CreateEvent when it is null.
    virtual Ptr<DataEvent> ValidateEvent(DataEvent* event);

    void RegisterListener(WeakPtr<DataListener> listener);
    void RemoveListener(WeakPtr<DataListener> listener);
    // Listeners added during a pass get the event in the same pass; removed
    // or destroyed ones are skipped from then on.
    void InvokeListeners(DataEvent* event);
    void InvokeListener(DataListener* listener, DataEvent* event);

    bool IsNotifying() const { return notifyDepth > 0; }
    size_t GetListenerCount() const;
    bool HasListener(const DataListener* listener) const;

private:
    friend class DataListener;
    void forget(DataListener* listener);

    int notifyDepth = 0;
    std::vector<DataListener*> listeners; // null slots while notifying
};

// The base of the online data providers: follows the signed-in account.
class NetMessagesDataProvider : public DataProvider, public NetMessagesListener {
public:
    // Belongs to the game current at construction.
    NetMessagesDataProvider();
    ~NetMessagesDataProvider() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    virtual void RegisterMessages(NetMessages& messages) = 0;
    // Keeps the account; derived providers extend it.
    virtual void ChangeOnlineAccount(const Ptr<OnlineAccount>& account);
    // Drops the account, whichever is passed.
    virtual void OnlineAccountRemoved(const Ptr<OnlineAccount>& account);
    virtual void OnConnectionEstablished() {}
    virtual void OnConnectionLost() {}

    // May be null.
    const Ptr<OnlineAccount>& GetOnlineAccont() const { return onlineAccount; }
    // -1 without an account.
    int GetOnlineUserID() const;

protected:
    // The game object owns its providers, so it outlives them.
    BaseGame* game;
    Ptr<OnlineAccount> onlineAccount;
};

class DataListener {
public:
    DataListener() = default;
    DataListener(const DataListener&) = delete;
    DataListener& operator=(const DataListener&) = delete;
    virtual ~DataListener();

    virtual void ProcessDataEvent(const Ptr<DataEvent>& event, DataProvider* source) = 0;

    // Keeps the provider alive; its listener list is not touched.
    void RegisterProvider(const Ptr<DataProvider>& provider);
    const std::vector<Ptr<DataProvider>>& GetProviders() const { return providers; }

private:
    std::vector<Ptr<DataProvider>> providers;
};

extern const char* const DataEvent_ClassName;
extern const char* const DataProvider_ClassName;
extern const char* const NetMessagesDataProvider_ClassName;

} // namespace Brask
