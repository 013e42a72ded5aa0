// The device's notifications and its push-messaging, analytics and
// crash-reporting service.
//
// A desktop system has no such service: the token stays null, the
// permission, analytics, consent and crash-report calls do nothing, and
// local notifications are kept in a table but never shown. The badge
// number, the callbacks and the launch metadata work as on a device.
//
// Main thread only, except the raising functions, which any thread may call.
// Events go through the callback registry as module 31 (S3E_MODULE_PUSH)
// and are delivered during s3eDeviceYield as callback(text, userData); the
// text is a zero-terminated copy owned by the queue, valid during the call.
// Texts passed in are copied, never owned. Callers never pass secrets.
#ifndef S3E_FIREBASE_H
#define S3E_FIREBASE_H

#include "s3eTypes.h"

typedef enum s3eFirebaseCallback {
    S3E_FIREBASE_TOKEN_CHANGED = 0,          // data: null
    S3E_FIREBASE_NOTIFICATION_RECEIVED = 1,  // data: the metadata text
    S3E_FIREBASE_NOTIFICATION_LAUNCH = 2,    // data: the metadata text, empty when it had none
    S3E_FIREBASE_CALLBACK_MAX = 3
} s3eFirebaseCallback;

// A local notification, passed by value. The metadata (may be null) is the
// text the notification carries back to the game when it is opened.
typedef struct s3eFirebaseLocalNotification {
    const char* m_Title;
    const char* m_Body;
    void* m_Reserved;       // set to 0
    const char* m_Metadata;
    uint64 m_FireTime;      // milliseconds since 1970-01-01 UTC
    int32 m_Reserved2;      // set to 0
} s3eFirebaseLocalNotification;

// Looks for the service once (a trace line on "FIREBASE" says what was
// found) and starts it when there is one. Called by the platform start-up.
void s3eFirebaseInit();

// The messaging token, or null while none is known (always on a desktop
// without a test token). Valid until the token changes.
const char* s3eFirebaseGetToken();

// Registration results are the registry's: 0, or 1 (null callback, or the
// function already registered for the kind).
// A notification-received callback is called once at once when a token is
// known; a launch callback once at once when launch metadata is held.
s3eResult s3eFirebaseTokenChangeRegister(s3eCallback fn, void* userData);
s3eResult s3eFirebaseTokenChangeUnRegister(s3eCallback fn);
s3eResult s3eFirebaseNotificationReceivedRegister(s3eCallback fn, void* userData);
s3eResult s3eFirebaseNotificationReceivedUnRegister(s3eCallback fn);
s3eResult s3eFirebaseNotificationLaunchRegister(s3eCallback fn, void* userData);
s3eResult s3eFirebaseNotificationLaunchUnRegister(s3eCallback fn);

// The metadata of the notification the user last opened. `length` points to
// the buffer's count (the buffer holds count + 1 bytes). Without metadata:
// an empty text when the count is positive, count 0, result 0. With it: a
// count of 0 or less only reports the full length; otherwise the text is
// copied, cut to the count and terminated, and the count becomes the full
// length; result 1. A null `length` only reports whether metadata is held.
s3eBool s3eFirebaseGetLaunchNotificationMetadata(char* buffer, int32* length);

// Nothing without the service.
void s3eFirebaseAskNotificationPermission();
// 0 removes the badge. A desktop keeps the number in memory only.
void s3eFirebaseSetBadgeNumber(int32 number);
int32 s3eFirebaseGetBadgeNumber();

// Local notifications. Ids count up from 0 until the service starts (then
// from the UTC time in milliseconds); a notification's identifier is its id
// as "%llx". A fire time in the past means 1 ms from now.
uint64 s3eFirebaseScheduleLocalNotification(s3eFirebaseLocalNotification notification);
// 1 when the id is pending: the metadata is copied as by
// s3eFirebaseGetLaunchNotificationMetadata (the count becomes the copied
// length) and `fireTime` receives the moment it is due. 0 otherwise, with
// an empty text and count 0. Any pointer may be null.
s3eBool s3eFirebaseGetLocalNotificationInfo(uint64 id, uint64* fireTime, char* buffer, int32* length);
void s3eFirebaseCancelLocalNotification(uint64 id);
void s3eFirebaseCancelAllLocalNotifications();

// Analytics of the service; nothing without it. Parameters are `count`
// texts taken in pairs (key, value); an odd last one is ignored.
void s3eFirebaseLogAnalyticEvent(const char* name, const char** parameters, int32 count);
void s3eAdAnalyticsConsent(s3eBool consent);

// Crash-report context; nothing without the service, nothing for null or
// empty texts (a null value or user counts as empty).
void s3eFirebaseSetCrashUser(const char* userId);
void s3eFirebaseSetCustomCrashKey(const char* key, const char* value);
void s3eFirebaseLogCrashContextMessage(const char* message);
void s3eFirebaseLogNonFatalError(const char* domain, const char* text);

// ---- raised by the service's back end ----
// A desktop has no service to raise them; tests and the developer console
// call them to play its part. Any thread.
// A new token (at most 4096 bytes; a longer or null one is refused) and the
// token-changed event.
s3eResult s3eFirebaseSetToken(const char* token);
void s3eFirebaseNotifyNewToken();
// A notification arrived in the foreground: its metadata (`length` bytes).
void s3eFirebaseNotifyNotificationArrived(const char* text, int32 length);
// The user opened a notification: its metadata becomes the launch metadata.
void s3eFirebaseNotifyLaunchThroughNotification(const char* text, int32 length);

#endif
