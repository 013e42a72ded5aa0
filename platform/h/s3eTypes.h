// Types shared by every module of the flat platform interface.
#ifndef S3E_TYPES_H
#define S3E_TYPES_H

#include <stddef.h>
#include <stdint.h>

typedef int8_t int8;
typedef uint8_t uint8;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;

typedef uint8 s3eBool;
#define S3E_TRUE 1
#define S3E_FALSE 0

// Every operation that can fail answers this; the error itself goes into the
// module's error slot (s3eError.h).
typedef enum s3eResult {
    S3E_RESULT_SUCCESS = 0,
    S3E_RESULT_ERROR = 1
} s3eResult;

// Module ids, shared by the callback registry and the error slots.
typedef enum s3eModuleId {
    S3E_MODULE_DEVICE = 0,
    S3E_MODULE_FILE = 1,
    S3E_MODULE_SURFACE = 2,
    S3E_MODULE_AUDIO = 3,
    S3E_MODULE_POINTER = 6,
    S3E_MODULE_DEBUG = 7,
    S3E_MODULE_KEYBOARD = 13,
    S3E_MODULE_TIMER = 14,
    S3E_MODULE_CONFIG = 18,
    S3E_MODULE_ACCELEROMETER = 25,
    S3E_MODULE_WINDOW = 26,
    S3E_MODULE_WEBVIEW = 27,
    S3E_MODULE_SCREEN_INSETS = 30,
    S3E_MODULE_PUSH = 31,
    // Error slots exist for ids 0 to S3E_MODULE_MAX_ERROR_SLOT.
    S3E_MODULE_MAX_ERROR_SLOT = 32
} s3eModuleId;

// Error priorities passed to s3eErrorSet_internal.
typedef enum s3eErrorPriority {
    S3E_ERROR_PRI_MINOR = 0,
    S3E_ERROR_PRI_NORMAL = 1,
    S3E_ERROR_PRI_MAJOR = 2
} s3eErrorPriority;

// Error codes common to the kernel modules (the file module adds its own
// codes from 1000 on).
typedef enum s3eErrorCode {
    S3E_ERROR_NONE = 0,
    S3E_ERROR_PARAM = 1,            // null pointer, number out of range, unsupported property
    S3E_ERROR_TOO_MANY = 2,         // a fixed table is full
    S3E_ERROR_ALREADY_REG = 3,      // already registered
    S3E_ERROR_NOT_FOUND = 4,        // missing setting, nothing to unregister
    S3E_ERROR_UNINITIALISED = 5,    // module not started
    S3E_ERROR_NOT_A_NUMBER = 6,     // a setting that is not a number
    S3E_ERROR_UNAVAIL = 7           // the back end cannot give it
} s3eErrorCode;

// Platform callback: systemData is the event's data (or its value itself),
// userData the pointer given at registration. The result is ignored.
typedef int32 (*s3eCallback)(void* systemData, void* userData);

// The same callback as called for an event raised for an instance.
typedef int32 (*s3eCallbackSpecific)(void* instance, void* systemData, void* userData);

// Told when a queued event has been delivered or dropped; `zero` is always 0.
typedef void (*s3eCallbackCompleteFn)(uint32 moduleId, int32 notification, void* systemData,
                                      void* instance, int32 zero, void* completeData);

#endif
