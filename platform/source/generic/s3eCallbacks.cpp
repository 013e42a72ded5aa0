// The callback registry and the event queue.
//
// Any thread may queue an event while the main thread registers and
// unregisters, so the registry is guarded by its own lock (lookups never add
// entries), and delivery works on a snapshot of shared registration records:
// a record removed while an event is being delivered is marked and skipped,
// never called after its removal.
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "s3eDeviceGlobals_internal.h"

namespace {

// One registered callback, shared by the registry and any snapshot taken from it. A null
// m_Instance stands for all instances. m_Removed is atomic because RemoveWhere sets it under the
// registry lock while delivery reads it with no lock held.
struct Registration {
    uint32 m_ModuleId;
    int32 m_Notification;
    s3eCallback m_Callback;
    void* m_Instance;
    void* m_UserData;
    bool m_Internal;
    std::atomic<bool> m_Removed{false};
};

using RegistrationPtr = std::shared_ptr<Registration>;
using Key = std::pair<uint32, int32>;
using Snapshot = std::vector<RegistrationPtr>;

// One allocation: the record followed by a copy of the event's data.
struct QueuedRecord {
    s3eEvent m_Event;
    QueuedRecord* m_Next;
};

// Maps each module and notification pair to its registrations in the order they were made. A pair
// whose last registration goes is erased, so a key that is present has a non-empty list.
struct Registry {
    std::mutex m_Lock;
    std::map<Key, std::vector<RegistrationPtr>> m_Map;
};

// A singly linked list that owns its records. m_Tail is null exactly when m_Head is, otherwise it
// points to the last record, and m_Lock guards both as well as the links. This lock and the
// registry's are never held together, and callbacks run with neither: std::mutex is not recursive,
// and a callback may register or queue again.
struct Queue {
    std::mutex m_Lock;
    QueuedRecord* m_Head = nullptr;
    QueuedRecord* m_Tail = nullptr;
};

Registry& GetRegistry()
{
    // Created on first use, so code that runs before s3eCallbacksInit can already register.
    static Registry registry;
    return registry;
}

Queue& GetQueue()
{
    static Queue queue;
    return queue;
}

std::atomic<int32> s_SequenceCounter{0};

bool Started()
{
    return s3eDeviceIsInitialised(S3E_DEVICE_INIT_CALLBACKS);
}

// A null callback matches any callback. A registration without an instance receives the events of
// all instances, while one with an instance receives just its own: an event with a null instance
// does not reach it.
bool Matches(const Registration& r, uint32 moduleId, int32 notification, void* instance, s3eCallback callback)
{
    return r.m_ModuleId == moduleId && r.m_Notification == notification &&
           (!callback || r.m_Callback == callback) && (!r.m_Instance || r.m_Instance == instance);
}

// Copies the shared pointers under the lock, so the records stay alive and the list may change
// while the caller works without the lock. find is used because [] would insert an empty list.
Snapshot TakeSnapshot(uint32 moduleId, int32 notification, void* instance, s3eCallback callback = nullptr)
{
    Snapshot snapshot;
    Registry& reg = GetRegistry();
    std::lock_guard<std::mutex> lock(reg.m_Lock);
    auto it = reg.m_Map.find(Key(moduleId, notification));
    if (it == reg.m_Map.end())
        return snapshot;
    for (const RegistrationPtr& r : it->second) {
        if (Matches(*r, moduleId, notification, instance, callback))
            snapshot.push_back(r);
    }
    return snapshot;
}

void CallComplete(const s3eEvent& e)
{
    // A sequence number other than -1 means completion is held back; s3eCallbacksDispatch sets it
    // to -1 for the last record of that number.
    if (e.m_CompleteFn && e.m_Sequence == -1) {
        IwTrace(CALLBACKS_VERBOSE, ("Calling complete fn: %p", (void*)e.m_CompleteFn));
        e.m_CompleteFn(e.m_Header.m_ModuleId, e.m_Header.m_Notification, e.m_Data, e.m_Instance, 0,
                       e.m_CompleteData);
    }
}

// Takes the queued events of a removed registration out of the queue (even
// when other registrations of the pair remain) and completes them.
void PurgeQueue(uint32 moduleId, int32 notification, void* instance)
{
    QueuedRecord* purged = nullptr;
    QueuedRecord** purgedTail = &purged;
    {
        Queue& q = GetQueue();
        std::lock_guard<std::mutex> lock(q.m_Lock);
        // link points at the pointer that leads to the current record, so unlinking the head needs
        // no special case. The tail is rebuilt from the records that stay: with A, B, C queued and
        // B taken out, A leads to C, the tail is C and the private list holds B. If none stay, the
        // tail remains null.
        QueuedRecord** link = &q.m_Head;
        q.m_Tail = nullptr;
        while (*link) {
            QueuedRecord* r = *link;
            const s3eEvent& e = r->m_Event;
            if (e.m_Header.m_ModuleId == moduleId && e.m_Header.m_Notification == notification &&
                (!instance || e.m_Instance == instance)) {
                *link = r->m_Next;
                r->m_Next = nullptr;
                *purgedTail = r;
                purgedTail = &r->m_Next;
            } else {
                q.m_Tail = r;
                link = &r->m_Next;
            }
        }
    }
    // The records belong to this call now, so completion functions run with the lock released and
    // may queue events themselves. next is read before the record is freed.
    while (purged) {
        QueuedRecord* next = purged->m_Next;
        CallComplete(purged->m_Event);
        free(purged);
        purged = next;
    }
}

// Removes the registrations chosen by `pick` from every pair (or from one
// pair), then purges their queued events. Answers the number removed.
template <typename Pick>
int RemoveWhere(const Key* onlyPair, Pick pick)
{
    // Keeps the removed records alive past the erase, because their module, notification and
    // instance are needed for the purge after the lock is released.
    std::vector<RegistrationPtr> removed;
    {
        Registry& reg = GetRegistry();
        std::lock_guard<std::mutex> lock(reg.m_Lock);
        for (auto it = reg.m_Map.begin(); it != reg.m_Map.end();) {
            if (onlyPair && it->first != *onlyPair) {
                ++it;
                continue;
            }
            std::vector<RegistrationPtr>& list = it->second;
            for (auto r = list.begin(); r != list.end();) {
                // The mark is set as the record leaves the list, so a delivery that already holds
                // it in a snapshot skips it.
                if (pick(**r)) {
                    (*r)->m_Removed = true;
                    removed.push_back(*r);
                    r = list.erase(r);
                } else {
                    ++r;
                }
            }
            it = list.empty() ? reg.m_Map.erase(it) : std::next(it);
        }
    }
    for (const RegistrationPtr& r : removed)
        PurgeQueue(r->m_ModuleId, r->m_Notification, r->m_Instance);
    return (int)removed.size();
}

s3eResult DoRegister(uint32 moduleId, int32 notificationCount, int32 notification, s3eCallback callback,
                     void* userData, s3eBool requireUnique, void* instance, bool internal)
{
    IwTrace(CALLBACKS_VERBOSE, ("doRegister: deviceID:%u notification:%d func:%p userdata:%p requireUnique:%d instance:%p",
                                moduleId, notification, (void*)callback, userData, requireUnique, instance));
    // The registry is keyed by the pair: no notification below the count is
    // out of range.
    if (!callback || notification >= notificationCount) {
        s3eErrorSet_internal(moduleId, S3E_ERROR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    Registry& reg = GetRegistry();
    std::lock_guard<std::mutex> lock(reg.m_Lock);
    std::vector<RegistrationPtr>& list = reg.m_Map[Key(moduleId, notification)];
    // A general registration also counts as a duplicate of a later one for a specific instance
    // with the same callback, because Matches treats its null instance as covering all. The other
    // order is accepted. userData plays no part.
    for (const RegistrationPtr& r : list) {
        if (Matches(*r, moduleId, notification, instance, callback)) {
            s3eErrorSet_internal(moduleId, S3E_ERROR_ALREADY_REG, S3E_ERROR_PRI_MINOR);
            return S3E_RESULT_ERROR;
        }
    }
    // Uniqueness is checked for the newcomer alone: a later registration that does not ask for it
    // may still join.
    if (requireUnique && !list.empty()) {
        s3eErrorSet_internal(moduleId, S3E_ERROR_ALREADY_REG, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    auto r = std::make_shared<Registration>();
    r->m_ModuleId = moduleId;
    r->m_Notification = notification;
    r->m_Callback = callback;
    r->m_Instance = instance;
    r->m_UserData = userData;
    r->m_Internal = internal;
    list.push_back(std::move(r));
    return S3E_RESULT_SUCCESS;
}

}

s3eEventData s3eEventDataMake(uint32 moduleId, int32 notification)
{
    s3eEventData header;
    header.m_Size = (int32)sizeof(s3eEventData);
    header.m_ModuleId = moduleId;
    header.m_Notification = notification;
    header.m_Time = (uint64)s3eTimerGetMs_internal();
    return header;
}

s3eEvent s3eEventMake(uint32 moduleId, int32 notification)
{
    s3eEvent e;
    memset(&e, 0, sizeof e);
    e.m_Header = s3eEventDataMake(moduleId, notification);
    // -1 lets CallComplete run the completion function. An event filled by hand must set it too,
    // or the early exits of s3eCallbacksEnqueueEvent skip completion.
    e.m_Sequence = -1;
    return e;
}

s3eResult s3eCallbacksRegister(uint32 moduleId, int32 notificationCount, int32 notification,
                               s3eCallback callback, void* userData, s3eBool requireUnique)
{
    return DoRegister(moduleId, notificationCount, notification, callback, userData, requireUnique, nullptr, false);
}

s3eResult s3eCallbacksRegisterSpecific(uint32 moduleId, int32 notificationCount, int32 notification,
                                       s3eCallback callback, void* userData, s3eBool requireUnique,
                                       void* instance)
{
    return DoRegister(moduleId, notificationCount, notification, callback, userData, requireUnique, instance, false);
}

s3eResult s3eCallbacksRegisterInternal(uint32 moduleId, int32 notificationCount, int32 notification,
                                       s3eCallback callback, void* userData, s3eBool requireUnique)
{
    return DoRegister(moduleId, notificationCount, notification, callback, userData, requireUnique, nullptr, true);
}

s3eResult s3eCallbacksUnRegister(uint32 moduleId, int32 notificationCount, int32 notification,
                                 s3eCallback callback, void* instance)
{
    if (!Started())
        return S3E_RESULT_ERROR;
    if (notification >= notificationCount) {
        s3eErrorSet_internal(moduleId, S3E_ERROR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    // -1 stands for all notifications of the module. callback is ignored here, and removing
    // nothing still counts as success.
    if (notification == -1) {
        RemoveWhere(nullptr, [&](const Registration& r) {
            return r.m_ModuleId == moduleId && (!instance || r.m_Instance == instance);
        });
        return S3E_RESULT_SUCCESS;
    }
    IwTrace(CALLBACKS_VERBOSE, ("removeCallback: deviceID:%u notification:%d func:%p instance:%p",
                                moduleId, notification, (void*)callback, instance));
    const Key pair(moduleId, notification);
    // Here a given instance must be equal, so a general registration is left in place; a null
    // instance removes the callback for all instances.
    const int removed = RemoveWhere(&pair, [&](const Registration& r) {
        return (!callback || r.m_Callback == callback) && (!instance || r.m_Instance == instance);
    });
    if (removed == 0) {
        s3eErrorSet_internal(moduleId, S3E_ERROR_NOT_FOUND, S3E_ERROR_PRI_MINOR);
        return S3E_RESULT_ERROR;
    }
    return S3E_RESULT_SUCCESS;
}

void s3eCallbacksUnRegisterDevice(uint32 moduleId, void* instance)
{
    if (!Started())
        return;
    RemoveWhere(nullptr, [&](const Registration& r) {
        return r.m_ModuleId == moduleId && (!instance || r.m_Instance == instance);
    });
}

void s3eCallbacksUnRegisterAll()
{
    if (!Started())
        return;
    RemoveWhere(nullptr, [](const Registration&) { return true; });
}

void s3eCallbacksUnRegisterThread()
{
    s3eCallbacksUnRegisterAll();
}

s3eBool s3eCallbacksIsRegistered(uint32 moduleId, int32 notification, void* instance, s3eCallback)
{
    return !TakeSnapshot(moduleId, notification, instance).empty();
}

s3eResult s3eCallbacksEnqueueEvent(s3eEvent* event)
{
    if (!event)
        return S3E_RESULT_ERROR;
    if (!Started() || !s3eDeviceAppIsRunning()) {
        CallComplete(*event);
        return S3E_RESULT_ERROR;
    }
    // This snapshot decides whether and how to queue, not who is called. Delivery takes its own,
    // so a callback registered in between receives the event too.
    const Snapshot matching = TakeSnapshot(event->m_Header.m_ModuleId, event->m_Header.m_Notification,
                                           event->m_Instance);
    if (matching.empty()) {
        CallComplete(*event);
        s3eDeviceNotifyEvent();
        return S3E_RESULT_SUCCESS;
    }
    IwTrace(CALLBACKS_VERBOSE, ("Enqueuing callback deviceID:%u notification:%d systemData:%p systemDataSize:%d instance:%p oneShot:%u completeFn:%p completeData:%p",
                                event->m_Header.m_ModuleId, event->m_Header.m_Notification, event->m_Data,
                                event->m_DataSize, event->m_Instance,
                                (unsigned)((event->m_Flags & S3E_EVENT_FLAG_ONESHOT) != 0),
                                (void*)event->m_CompleteFn, event->m_CompleteData));
    int32 sequence = -1;
    // The mask clears the sign bit, so a number cannot collide with -1. With a single matching
    // callback the -1 stays and dispatch needs no search.
    if (matching.size() > 1 && event->m_CompleteFn)
        sequence = (s_SequenceCounter.fetch_add(1) + 1) & 0x7fffffff;

    // A size of 0 or less copies nothing, and m_Data then keeps the caller's pointer, which must
    // stay valid until delivery if a callback reads through it.
    const int32 dataSize = event->m_DataSize > 0 ? event->m_DataSize : 0;
    QueuedRecord* record = (QueuedRecord*)malloc(sizeof(QueuedRecord) + (size_t)dataSize);
    if (!record)
        return S3E_RESULT_ERROR;
    record->m_Event = *event;
    record->m_Next = nullptr;
    if (dataSize > 0) {
        void* copy = record + 1;
        memcpy(copy, event->m_Data, (size_t)dataSize);
        record->m_Event.m_Data = copy;
    }
    record->m_Event.m_Header.m_Time = (uint64)s3eTimerGetMs_internal();
    record->m_Event.m_Reserved = 0;
    record->m_Event.m_Sequence = sequence;
    {
        Queue& q = GetQueue();
        std::lock_guard<std::mutex> lock(q.m_Lock);
        if (q.m_Tail)
            q.m_Tail->m_Next = record;
        else
            q.m_Head = record;
        q.m_Tail = record;
    }
    s3eDeviceNotifyEvent();
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eCallbacksEnqueue(uint32 moduleId, int32 notification, void* data, int32 dataSize,
                              void* instance, s3eBool oneShot, s3eCallbackCompleteFn completeFn,
                              void* completeData)
{
    s3eEvent e = s3eEventMake(moduleId, notification);
    e.m_Data = data;
    e.m_DataSize = dataSize;
    e.m_Header.m_Size = (int32)sizeof(s3eEventData) + dataSize;
    e.m_Instance = instance;
    e.m_Flags = oneShot ? S3E_EVENT_FLAG_ONESHOT : 0;
    e.m_CompleteFn = completeFn;
    e.m_CompleteData = completeData;
    return s3eCallbacksEnqueueEvent(&e);
}

s3eResult s3eCallbacksNotifyEvent(s3eEvent* event)
{
    if (!Started() || !event)
        return S3E_RESULT_ERROR;
    const Snapshot snapshot = TakeSnapshot(event->m_Header.m_ModuleId, event->m_Header.m_Notification,
                                           event->m_Instance);
    IwTrace(CALLBACKS_VERBOSE, ("s3eCallbacksNotifyEvent numCallbacks=%lu", (unsigned long)snapshot.size()));
    for (const RegistrationPtr& r : snapshot) {
        if (r->m_Removed)
            continue;   // unregistered by an earlier callback of this event
        // The event picks the form of the call, not the registration: if it has an instance, each
        // matching callback, general ones included, gets the instance as an extra first argument
        // and must have that signature.
        if (event->m_Instance)
            (reinterpret_cast<s3eCallbackSpecific>(reinterpret_cast<void (*)()>(r->m_Callback)))(event->m_Instance, event->m_Data, r->m_UserData);
        else
            r->m_Callback(event->m_Data, r->m_UserData);
    }
    // Placed after the loop, so the completion function runs once the callbacks are done with the
    // data.
    CallComplete(*event);
    return S3E_RESULT_SUCCESS;
}

// Delivers the queue until it is empty, with whatever callbacks or other
// threads queue meanwhile.
void s3eCallbacksDispatch()
{
    Queue& q = GetQueue();
    for (;;) {
        QueuedRecord* record;
        {
            std::lock_guard<std::mutex> lock(q.m_Lock);
            record = q.m_Head;
            if (!record)
                return;
            q.m_Head = record->m_Next;
            if (q.m_Tail == record)
                q.m_Tail = nullptr;
            s3eEvent& e = record->m_Event;
            // Decides whether this is the last record of its sequence. An event queued with number
            // 5 has one record, no other record with 5 is found, and it becomes -1, so
            // CallComplete runs once after its callbacks. The scan needs the lock because other
            // threads append.
            if (e.m_CompleteFn && e.m_Sequence != -1) {
                bool partner = false;
                for (QueuedRecord* r = q.m_Head; r && !partner; r = r->m_Next)
                    partner = r->m_Event.m_Sequence == e.m_Sequence;
                if (!partner)
                    e.m_Sequence = -1;
            }
        }
        // Runs without the lock, so callbacks may queue more events, which this loop then delivers
        // too. Copied event data lives in the record, so a callback that wants it later must copy
        // it.
        s3eCallbacksNotifyEvent(&record->m_Event);
        free(record);
    }
}

int32 s3eCallbacksInvoke(s3eCallbacksInvokeFn fn, void* a, void* b, void* c, void* d, void* e)
{
    return fn ? fn(a, b, c, d, e) : 0;
}

s3eResult s3eCallbacksInit()
{
    // The registry and the queue's lock live beyond the module's start so
    // that registrations made before it are kept.
    GetRegistry();
    GetQueue();
    return S3E_RESULT_SUCCESS;
}

void s3eCallbacksTerminate()
{
    if (Started())
        RemoveWhere(nullptr, [](const Registration&) { return true; });
    // Events of no registration (raised while none existed) cannot be
    // queued, so the queue is empty now; free anything left all the same.
    Queue& q = GetQueue();
    // Taken after RemoveWhere, which locks the same non-recursive mutex in PurgeQueue; the other
    // order would deadlock.
    std::lock_guard<std::mutex> lock(q.m_Lock);
    while (q.m_Head) {
        QueuedRecord* next = q.m_Head->m_Next;
        free(q.m_Head);
        q.m_Head = next;
    }
    q.m_Tail = nullptr;
}
