// The registry of callbacks that every platform module reports events
// through, and the queue that carries events from any thread to the main
// thread (delivered inside s3eDeviceYield).
#ifndef S3E_CALLBACKS_H
#define S3E_CALLBACKS_H

#include "s3eTypes.h"

// An event as a raising module builds it (on its stack).
struct s3eEventData {
    int32 m_Size;           // 24 plus the data size
    uint32 m_ModuleId;
    int32 m_Notification;
    uint64 m_Time;          // platform milliseconds
};

#define S3E_EVENT_FLAG_ONESHOT 2

struct s3eEvent {
    void* m_Data;
    int32 m_DataSize;
    void* m_Instance;
    s3eCallbackCompleteFn m_CompleteFn;
    void* m_CompleteData;
    int32 m_Flags;
    s3eEventData m_Header;
    uint64 m_Reserved;
    int32 m_Sequence;       // -1 = none
};

// Fresh event / header for a (module, notification) pair: everything 0
// except the header size (24), the ids, the time and sequence -1.
s3eEvent s3eEventMake(uint32 moduleId, int32 notification);
s3eEventData s3eEventDataMake(uint32 moduleId, int32 notification);

// Registration. A null callback or notification >= notificationCount records
// error 1; a callback already registered for the pair and instance records
// error 3; requireUnique fails when the pair has any registration.
s3eResult s3eCallbacksRegister(uint32 moduleId, int32 notificationCount, int32 notification,
                               s3eCallback callback, void* userData, s3eBool requireUnique);
s3eResult s3eCallbacksRegisterSpecific(uint32 moduleId, int32 notificationCount, int32 notification,
                                       s3eCallback callback, void* userData, s3eBool requireUnique,
                                       void* instance);
s3eResult s3eCallbacksRegisterInternal(uint32 moduleId, int32 notificationCount, int32 notification,
                                       s3eCallback callback, void* userData, s3eBool requireUnique);

// Removes matching registrations (null callback / instance: any) and purges
// their queued events. Notification -1 removes all of the module's.
s3eResult s3eCallbacksUnRegister(uint32 moduleId, int32 notificationCount, int32 notification,
                                 s3eCallback callback, void* instance);
void s3eCallbacksUnRegisterDevice(uint32 moduleId, void* instance);
void s3eCallbacksUnRegisterAll();
void s3eCallbacksUnRegisterThread();

s3eBool s3eCallbacksIsRegistered(uint32 moduleId, int32 notification, void* instance, s3eCallback callback);

// Queues an event from any thread; the data (dataSize bytes) is copied.
// Answers 1 (and runs completeFn at once) before the application runs.
s3eResult s3eCallbacksEnqueue(uint32 moduleId, int32 notification, void* data, int32 dataSize,
                              void* instance, s3eBool oneShot, s3eCallbackCompleteFn completeFn,
                              void* completeData);
s3eResult s3eCallbacksEnqueueEvent(s3eEvent* event);

// Delivers an event synchronously on the calling thread.
s3eResult s3eCallbacksNotifyEvent(s3eEvent* event);

// Delivers every queued event (called by the yield on the main thread).
void s3eCallbacksDispatch();

typedef int32 (*s3eCallbacksInvokeFn)(void* a, void* b, void* c, void* d, void* e);
int32 s3eCallbacksInvoke(s3eCallbacksInvokeFn fn, void* a, void* b, void* c, void* d, void* e);

s3eResult s3eCallbacksInit();
void s3eCallbacksTerminate();

#endif
