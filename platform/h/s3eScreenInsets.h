// Screen insets: the safe-area insets and the height of the on-screen
// keyboard that the device back end measures, handed to registered
// callbacks. On a desktop system every inset is 0.
#ifndef S3E_SCREEN_INSETS_H
#define S3E_SCREEN_INSETS_H

#include "s3eTypes.h"

struct s3eScreenInsetsValues {
    uint32 left;
    uint32 top;
    uint32 right;
    uint32 bottom;
};

// Data of notification 0 of module 30 (pixels).
struct s3eScreenInsetsCallbackData {
    s3eScreenInsetsValues screenInsets;     // safe area
    s3eScreenInsetsValues reserved;         // never filled
    s3eScreenInsetsValues keyboardInsets;   // bottom: height covered by the on-screen keyboard
};

s3eScreenInsetsCallbackData s3eScreenInsetsGet();
// Registers for the insets notification and, on success, calls the
// callback at once with the current insets.
s3eResult s3eScreenInsetsRegister(s3eCallback callback, void* userData);
s3eResult s3eScreenInsetsUnRegister(s3eCallback callback);
// Queues the notification with a copy of the current insets.
void s3eScreenInsetsInvokeCallback();

#endif
