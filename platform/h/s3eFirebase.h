// Crash-report context of the push-messaging, analytics and crash-reporting
// service. The texts go to the service's crash reports where a device has
// one; a desktop system keeps nothing. Main thread; the text is copied
// when kept, never owned. Callers never pass secrets: reports leave the
// device.
#ifndef S3E_FIREBASE_H
#define S3E_FIREBASE_H

#include "s3eTypes.h"

// Adds a line to the context log sent with a crash report. Null is ignored.
void s3eFirebaseLogCrashContextMessage(const char* text);
// Sets the user identifier attached to crash reports. Null is ignored.
void s3eFirebaseSetCrashUser(const char* text);

// The push-messaging token, or null while none is known (always on a
// desktop without a test token). Valid until the token changes.
const char* s3eFirebaseGetToken();
// Plays the service's part in tests: the token (at most 4096 bytes; null or
// longer is refused) that s3eFirebaseGetToken answers from now on.
s3eResult s3eFirebaseSetToken(const char* token);

#endif
