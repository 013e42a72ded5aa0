// Notifications on the Linux desktop. There is no push-messaging,
// analytics or crash-reporting service here, so the device answers as one
// without it: the service calls do nothing and nothing is ever shown. What
// a device does without the service (the badge, local notifications, the
// callbacks and the launch metadata) is kept in memory.
#include "s3eFirebase.h"

#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "s3eCallbacks.h"
#include "s3eDebug.h"
#include "s3eFirebase_internal.h"
#include "s3eTimer.h"

namespace {

// Keeps one set of push state in memory and passes events on to registered callbacks.
// s3eFirebaseSetToken and the s3eFirebaseNotify functions feed it: they store what must outlast
// the event, then queue a callback through Raise. Two of the register functions also call the new
// callback directly when a token or launch metadata is already held, so registering late still
// works. Local notifications sit in a table until they are cancelled or the state is reset.
const size_t kTokenMax = 4096;

// A missing metadata string is kept apart from an empty one here, though
// s3eFirebaseGetLocalNotificationInfo reports length 0 for both.
struct PendingNotification {
    std::optional<std::string> metadata;
    uint64 fireTime;
};

// The raising functions may run on any thread: the texts and the table are
// guarded; the lock is never held while a callback runs.
struct PushGlobals {
    std::mutex lock;
    bool detected = false;
    std::string token;
    // Unset means no launch through a notification; an empty string means there was one, without
    // text.
    std::optional<std::string> launchMetadata;
    // Keyed by IdText, so the order is that of the text, not the number: "10" (id 16) sorts before
    // "2".
    std::map<std::string, PendingNotification> pending;
    uint64 nextId = 0;
    int32 badge = 0;
    // Asked of a device without the service: kept, never acted on.
    int permissionRequests = 0;
    // -1 until s3eAdAnalyticsConsent is called, so a refusal (0) can be told from no answer.
    int consent = -1;
};

PushGlobals& Globals()
{
    // Built on the first call, which C++ makes thread-safe, so it does not depend on the order of
    // static initialisation.
    static PushGlobals globals;
    return globals;
}

s3eResult Register(s3eFirebaseCallback kind, s3eCallback fn, void* userData)
{
    return s3eCallbacksRegister(S3E_MODULE_PUSH, S3E_FIREBASE_CALLBACK_MAX, kind, fn, userData, S3E_FALSE);
}

s3eResult UnRegister(s3eFirebaseCallback kind, s3eCallback fn)
{
    return s3eCallbacksUnRegister(S3E_MODULE_PUSH, S3E_FIREBASE_CALLBACK_MAX, kind, fn, nullptr);
}

// A null `text` queues no data at all, while an empty string still queues one byte, its zero;
// "abc" queues 4 bytes.
void Raise(s3eFirebaseCallback kind, const std::string* text)
{
    // The queue copies the data: the zero goes with it.
    s3eCallbacksEnqueue(S3E_MODULE_PUSH, kind, text ? (void*)text->c_str() : nullptr,
                        text ? (int32)text->size() + 1 : 0, nullptr, S3E_FALSE, nullptr, nullptr);
}

// Copies `text` cut to `count` bytes and terminated; the buffer holds
// count + 1 bytes.
void CopyCut(const std::string& text, char* buffer, int32 count)
{
    // `count` must not be negative: the cast would make it huge and nothing would be cut. Both
    // callers pass zero or more.
    const size_t n = text.size() < (size_t)count ? text.size() : (size_t)count;
    if (buffer) {
        memcpy(buffer, text.data(), n);
        buffer[n] = 0;
    }
}

// Lower-case hexadecimal without padding: 255 gives "ff". The longest result, 16 digits and the
// zero, fits the buffer.
std::string IdText(uint64 id)
{
    char text[24];
    snprintf(text, sizeof text, "%" PRIx64, id);
    return text;
}

// Stops at the first zero byte or after `length` bytes, so the input need not be terminated. Null
// or a length of zero or less gives an empty string.
std::string Bytes(const char* text, int32 length)
{
    return text && length > 0 ? std::string(text, strnlen(text, (size_t)length)) : std::string();
}

}

void s3eFirebaseReset_internal()
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    g.token.clear();
    g.launchMetadata.reset();
    g.pending.clear();
    g.nextId = 0;
    g.badge = 0;
    g.permissionRequests = 0;
    g.consent = -1;
}

int s3eFirebasePermissionRequests_internal()
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    return g.permissionRequests;
}

int s3eAdAnalyticsConsent_internal()
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    return g.consent;
}

void s3eFirebaseInit()
{
    PushGlobals& g = Globals();
    if (g.detected)
        return;
    g.detected = true;
    IwTraceChannel("FIREBASE", "Firebase NOT detected, NOT enabling");
}

// Null stands for no token. The pointer leads into the stored string, so it holds only until the
// token is next set or reset.
const char* s3eFirebaseGetToken()
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    return g.token.empty() ? nullptr : g.token.c_str();
}

s3eResult s3eFirebaseTokenChangeRegister(s3eCallback fn, void* userData)
{
    return Register(S3E_FIREBASE_TOKEN_CHANGED, fn, userData);
}

s3eResult s3eFirebaseTokenChangeUnRegister(s3eCallback fn)
{
    return UnRegister(S3E_FIREBASE_TOKEN_CHANGED, fn);
}

s3eResult s3eFirebaseNotificationReceivedRegister(s3eCallback fn, void* userData)
{
    const s3eResult result = Register(S3E_FIREBASE_NOTIFICATION_RECEIVED, fn, userData);
    // With a token already held, the new callback runs once straight away with null data, unlike
    // an arrived notification, which carries text.
    if (result == S3E_RESULT_SUCCESS && s3eFirebaseGetToken())
        fn(nullptr, userData);
    return result;
}

s3eResult s3eFirebaseNotificationReceivedUnRegister(s3eCallback fn)
{
    return UnRegister(S3E_FIREBASE_NOTIFICATION_RECEIVED, fn);
}

s3eResult s3eFirebaseNotificationLaunchRegister(s3eCallback fn, void* userData)
{
    const s3eResult result = Register(S3E_FIREBASE_NOTIFICATION_LAUNCH, fn, userData);
    if (result != S3E_RESULT_SUCCESS)
        return result;
    std::optional<std::string> held;
    {
        PushGlobals& g = Globals();
        std::lock_guard<std::mutex> guard(g.lock);
        // Copied so that `fn` runs after the lock is released: the mutex is not recursive, and a
        // callback asking for the metadata again would deadlock. The stored value stays, so later
        // registrations are called with it too.
        held = g.launchMetadata;
    }
    if (held)
        fn((void*)held->c_str(), userData);
    return result;
}

s3eResult s3eFirebaseNotificationLaunchUnRegister(s3eCallback fn)
{
    return UnRegister(S3E_FIREBASE_NOTIFICATION_LAUNCH, fn);
}

s3eBool s3eFirebaseGetLaunchNotificationMetadata(char* buffer, int32* length)
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    // Without `length` this only answers whether there is metadata; `buffer` is not touched.
    if (!length)
        return g.launchMetadata ? S3E_TRUE : S3E_FALSE;
    if (!g.launchMetadata) {
        if (*length > 0 && buffer)
            buffer[0] = 0;
        *length = 0;
        return S3E_FALSE;
    }
    // `length` goes in as the most text bytes to copy and comes out as the full size, even when
    // cut: with 3 and "abcdef" the buffer gets "abc" and a zero, and `length` becomes 6.
    if (*length > 0)
        CopyCut(*g.launchMetadata, buffer, *length);
    *length = (int32)g.launchMetadata->size();
    return S3E_TRUE;
}

void s3eFirebaseAskNotificationPermission()
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    ++g.permissionRequests;
}

void s3eFirebaseSetBadgeNumber(int32 number)
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    g.badge = number;
}

int32 s3eFirebaseGetBadgeNumber()
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    return g.badge;
}

uint64 s3eFirebaseScheduleLocalNotification(s3eFirebaseLocalNotification notification)
{
    const uint64 now = (uint64)s3eTimerGetUTC();
    PendingNotification entry;
    if (notification.m_Metadata)
        entry.metadata = std::string(notification.m_Metadata);
    // A time that is not in the future is moved just past now: at 5000, a request for 4000 is
    // stored as 5001.
    entry.fireTime = notification.m_FireTime > now ? notification.m_FireTime : now + 1;
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    // The first id after a reset is 0, so 0 is a valid id and no sign of failure. Cancelling does
    // not free an id for reuse.
    const uint64 id = g.nextId++;
    g.pending[IdText(id)] = entry;
    return id;
}

s3eBool s3eFirebaseGetLocalNotificationInfo(uint64 id, uint64* fireTime, char* buffer, int32* length)
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    auto found = g.pending.find(IdText(id));
    if (found == g.pending.end()) {
        if (length) {
            if (buffer && *length > 0)
                buffer[0] = 0;
            *length = 0;
        }
        return S3E_FALSE;
    }
    if (length) {
        const std::string metadata = found->second.metadata.value_or(std::string());
        const int32 count = *length > 0 ? *length : 0;
        // Here `length` comes out as the number of bytes copied, not the full size: with 3 and
        // "abcdef" it stays 3.
        CopyCut(metadata, buffer, count);
        *length = (int32)(metadata.size() < (size_t)count ? metadata.size() : (size_t)count);
    }
    if (fireTime)
        *fireTime = found->second.fireTime;
    return S3E_TRUE;
}

void s3eFirebaseCancelLocalNotification(uint64 id)
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    // An unknown id is ignored.
    g.pending.erase(IdText(id));
}

void s3eFirebaseCancelAllLocalNotifications()
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    g.pending.clear();
}

void s3eFirebaseLogAnalyticEvent(const char*, const char**, int32) {}

void s3eAdAnalyticsConsent(s3eBool consent)
{
    PushGlobals& g = Globals();
    std::lock_guard<std::mutex> guard(g.lock);
    g.consent = consent ? 1 : 0;
}

void s3eFirebaseSetCrashUser(const char*) {}

void s3eFirebaseSetCustomCrashKey(const char*, const char*) {}

void s3eFirebaseLogCrashContextMessage(const char*) {}

void s3eFirebaseLogNonFatalError(const char*, const char*) {}

s3eResult s3eFirebaseSetToken(const char* token)
{
    // Null is tested first because strlen needs a string. A token of exactly kTokenMax bytes is
    // accepted. So is an empty one, after which s3eFirebaseGetToken returns null.
    if (!token || strlen(token) > kTokenMax)
        return S3E_RESULT_ERROR;
    {
        PushGlobals& g = Globals();
        std::lock_guard<std::mutex> guard(g.lock);
        g.token = token;
    }
    // Raised outside the lock, and even if the token is unchanged. The event carries no text;
    // listeners fetch the token with s3eFirebaseGetToken.
    s3eFirebaseNotifyNewToken();
    return S3E_RESULT_SUCCESS;
}

void s3eFirebaseNotifyNewToken()
{
    Raise(S3E_FIREBASE_TOKEN_CHANGED, nullptr);
}

void s3eFirebaseNotifyNotificationArrived(const char* text, int32 length)
{
    const std::string copy = Bytes(text, length);
    Raise(S3E_FIREBASE_NOTIFICATION_RECEIVED, &copy);
}

void s3eFirebaseNotifyLaunchThroughNotification(const char* text, int32 length)
{
    const std::string copy = Bytes(text, length);
    {
        PushGlobals& g = Globals();
        std::lock_guard<std::mutex> guard(g.lock);
        // Stored before the event is raised, so a callback registered later is still given it by
        // s3eFirebaseNotificationLaunchRegister.
        g.launchMetadata = copy;
    }
    Raise(S3E_FIREBASE_NOTIFICATION_LAUNCH, &copy);
}
