// The device module: questions about the device, the application's
// life-cycle notifications, the start-up bookkeeping of which modules run,
// and the platform frame (s3eDeviceYield).
#ifndef S3E_DEVICE_H
#define S3E_DEVICE_H

#include <stdarg.h>

#include "s3eTypes.h"

// Bits of the initialised-module mask (s3eDeviceIsInitialised).
#define S3E_DEVICE_INIT_AUDIO (1u << 2)
#define S3E_DEVICE_INIT_POINTER (1u << 4)
#define S3E_DEVICE_INIT_KEYBOARD (1u << 5)
#define S3E_DEVICE_INIT_SURFACE (1u << 6)
#define S3E_DEVICE_INIT_TIMER (1u << 8)
#define S3E_DEVICE_INIT_DEBUG (1u << 13)
#define S3E_DEVICE_INIT_FILE (1u << 14)
#define S3E_DEVICE_INIT_CONFIG (1u << 16)
#define S3E_DEVICE_INIT_ERROR (1u << 20)
#define S3E_DEVICE_INIT_CALLBACKS (1u << 24)
#define S3E_DEVICE_INIT_DEVICE (1u << 28)
#define S3E_DEVICE_INIT_ACCELEROMETER (1u << 29)

// Properties of s3eDeviceGetInt / s3eDeviceGetString.
typedef enum s3eDeviceProperty {
    S3E_DEVICE_OS = 0,              // id / name of the operating system
    S3E_DEVICE_CLASS = 1,           // device class id / name
    S3E_DEVICE_ID = 2,              // device id / model
    S3E_DEVICE_PHONE_NUMBER = 3,    // string only; never available
    S3E_DEVICE_LANGUAGE = 4,
    S3E_DEVICE_STATE = 5,           // s3eDeviceState
    S3E_DEVICE_FREE_RAM = 6,        // bytes
    S3E_DEVICE_TOTAL_RAM = 7,       // bytes
    S3E_DEVICE_ARCHITECTURE = 8,    // s3eDeviceArchitecture / its name
    S3E_DEVICE_S3E_VERSION = 9,
    S3E_DEVICE_OS_VERSION = 13,     // major << 16 | minor
    S3E_DEVICE_EXIT_CODE = 15,
    S3E_DEVICE_FPU = 16,
    S3E_DEVICE_SDK_VERSION = 19,
    S3E_DEVICE_LOCALE = 20,
    S3E_DEVICE_NAME = 21,
    S3E_DEVICE_NUM_CPU_CORES = 28,
    S3E_DEVICE_MEM_TOTAL = 29,      // KiB
    S3E_DEVICE_MEM_FREE = 30,       // KiB
    S3E_DEVICE_UNIQUE_ID = 25,
    S3E_DEVICE_TIMEZONE = 31,
    S3E_DEVICE_RUNTIME = 38,
    S3E_DEVICE_SUPPORTS_QUIT = 42
} s3eDeviceProperty;

// Operating-system ids other modules compare property 0 with.
typedef enum s3eDeviceOSID {
    S3E_OS_ID_WINDOWS = 3,
    S3E_OS_ID_LINUX = 5,
    S3E_OS_ID_OSX = 13,
    S3E_OS_ID_IPHONE = 14,
    S3E_OS_ID_ANDROID = 18
} s3eDeviceOSID;

typedef enum s3eDeviceState {
    S3E_DEVICE_STATE_PAUSED = 3,
    S3E_DEVICE_STATE_QUITTING = 4,
    S3E_DEVICE_STATE_RUNNING = 5
} s3eDeviceState;

typedef enum s3eDeviceArchitecture {
    S3E_DEVICE_ARCH_UNKNOWN = -1,
    S3E_DEVICE_ARCH_X86 = 9,
    S3E_DEVICE_ARCH_AMD64 = 11,
    S3E_DEVICE_ARCH_ARMV8A = 14,
    S3E_DEVICE_ARCH_ARMV8A_AARCH64 = 15,
    S3E_DEVICE_ARCH_MAX = 16
} s3eDeviceArchitecture;

// Device notifications (callback module 0).
typedef enum s3eDeviceCallback {
    S3E_DEVICE_PAUSE = 0,
    S3E_DEVICE_UNPAUSE = 1,
    S3E_DEVICE_EXIT = 2,
    S3E_DEVICE_MEMORY_LOW = 16,
    S3E_DEVICE_VOL_UP = 17,
    S3E_DEVICE_VOL_DOWN = 18,
    S3E_DEVICE_MAINS_POWER_CHANGED = 20,
    S3E_DEVICE_NETWORK_ONLINE = 24,
    S3E_DEVICE_NETWORK_OFFLINE = 25,
    S3E_DEVICE_CALLBACK_MAX = 34
} s3eDeviceCallback;

// Data of the volume notifications: the application may set m_Handled to
// keep the default volume step from running.
struct s3eDeviceVolumeChangeData {
    uint8 m_Up;
    uint8 m_Handled;
};

// Runs one platform frame: pumps events, ticks timers, dispatches queued
// callbacks and waits up to `ms` milliseconds. Answers the platform time.
uint64 s3eDeviceYield(int32 ms = 0);
// Waits `ms` milliseconds without pumping events.
void s3eDeviceSleep(uint32 ms);
// Cuts a running wait short.
void s3eDeviceUnYield();

int32 s3eDeviceGetInt(int32 property);
const char* s3eDeviceGetString(int32 property);
// The platform's name and SDK version, "Oskel v9.0.0 []" (a constant text).
const char* s3eDeviceGetFullVersionString();
// Only the exit code (15) can be set.
s3eResult s3eDeviceSetInt(int32 property, int32 value);

int32 s3eDeviceGetError();
const char* s3eDeviceGetErrorString();

s3eResult s3eDeviceRegister(int32 notification, s3eCallback callback, void* userData);
s3eResult s3eDeviceUnRegister(int32 notification, s3eCallback callback);
void s3eDeviceNotify(int32 notification, int32 value);

void s3eDeviceRequestQuit();
s3eBool s3eDeviceCheckQuitRequest();
s3eBool s3eDeviceCheckPauseRequest();

void s3eDeviceVolumeChange(int32 up);
void s3eDeviceSignalMainsPowerChanged(int32 state);

int32 s3eDeviceLocaleToLang(const char* locale);
const char* s3eDeviceLangCodeToCountryCode(const char* code);
const char* s3eDeviceGetArchFamily(int32 arch);
const char* s3eDeviceArchitectureToString(int32 arch);

s3eResult s3eDeviceGetAppName();
s3eBool s3eDeviceVersionCheck(int32 major, int32 minor);

s3eBool s3eDeviceIsInitialised(uint32 mask);
s3eBool s3eDeviceAppIsRunning();

void s3eDeviceBacklightOn();
int32 s3eDeviceNetworkCheckStart();
int32 s3eDeviceNetworkCheckStop();
int32 s3eDeviceGetOSVersion();
double getIPhoneScaleFactor();
// The 32-bit hash 5381, then hash * 33 + each byte taken as a signed char;
// 0 and 1 are answered as 1 (null counts as the empty text).
int32 s3eDeviceGetHash(const char* text);
// The device's kind: a phone, a tablet, a television. A desktop is none.
s3eBool s3eDeviceIsAnIPhone();
s3eBool s3eDeviceIsAnIPad();
s3eBool s3eDeviceIsAnAppleTV();
// Back-buffer pixels per window point of the application's window; 2 when
// there is no window.
float s3eIOSGetBackingScaleFactor();

// Ends the process after an orderly shutdown, with `code` as its status.
[[noreturn]] void s3eDeviceExit(int32 code);

// Start-up and shutdown.
s3eResult s3eInitDisplaySubsystems();
bool s3eIsDisplaySubsystemInitDeferred();
void s3eDeviceTerminate();

// The game's entry, called by the start-up once the modules run.
int s3eMain();
// Calls s3eMain and answers its result.
int runMain();

#endif
