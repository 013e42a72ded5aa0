// What the platform modules share among themselves and with their back
// ends: error recording, module bookkeeping, the start-up table, the SDL
// event hand-off of the frame yield, and the kernel's back-end operations.
#ifndef S3E_DEVICE_INTERNAL_H
#define S3E_DEVICE_INTERNAL_H

#include <SDL.h>

#include "s3eCallbacks.h"
#include "s3eConfig.h"
#include "s3eDebug.h"
#include "s3eDevice.h"
#include "s3eError.h"
#include "s3eTimer.h"

// ---- Errors ----
// Records `code` in the module's slot (only while recording is enabled,
// which in this system it never is). Answers 0.
int32 s3eErrorSet_internal(uint32 moduleId, int32 code, int32 priority);
// Bracket a call a module makes into another on its own behalf, so that the
// inner module's failures are not recorded.
void s3eInternalCallBegin();
void s3eInternalCallEnd();

// ---- Clock ----
// Milliseconds since the platform started; the clock every module uses.
int64 s3eTimerGetMs_internal();

// ---- Module state blocks ----
typedef enum s3eGlobalsSlot {
    S3E_GLOBALS_CALLBACKS = 3,
    S3E_GLOBALS_DEVICE = 4,       // shared with the error module
    S3E_GLOBALS_KEYBOARD = 5,
    S3E_GLOBALS_AUDIO = 6,
    S3E_GLOBALS_SURFACE = 9,
    S3E_GLOBALS_FILE = 13,
    S3E_GLOBALS_CONFIG = 14,
    S3E_GLOBALS_DEBUG = 15,
    S3E_GLOBALS_TIMER = 20,
    S3E_GLOBALS_POINTER = 26,
    S3E_GLOBALS_ACCELEROMETER = 27
} s3eGlobalsSlot;

// Zeroes `block` unless its slot is already marked, then marks the slot.
void s3eInitGlobals(int32 slot, void* block, size_t size);
// Clears the slot's mark and zeroes the block.
void s3eFreeGlobals(int32 slot, void* block, size_t size);
// Clears every mark.
void s3eFreeGlobals();

// ---- Device ----
void s3eDeviceNotify_internal(int32 notification, int32 value);
// Wakes a running wait of the yield, while the application runs.
void s3eDeviceNotifyEvent();
// Time of the last full yield (platform milliseconds); set by the device
// and timer starts.
void s3eDeviceSetLastYieldTime(uint64 now);
// Arms (time >= 0) or disarms (-1) the automatic quit at a platform time.
void s3eDeviceSetAutoStop(int64 time);
void s3eDeviceSetRunning(bool running);
void s3eDeviceMarkInitialised(uint32 mask, bool on);
uint32 s3eDeviceGetInitialisedMask();
s3eResult s3eDeviceInit();
void s3eDeviceReadConfig();

// ---- SDL events of the frame yield ----
// The yield pumps SDL's events. Quit, low memory, pause/resume and the
// window, display and renderer changes are handled first, then the hook
// below may drop an event, then it is offered to the handlers modules
// register, lowest order first; a handler answering true consumes it.
// Orders: text input 10, keyboard 30, pointer/touch 40. Modules register
// in their init and unregister in their terminate.
typedef bool (*s3eDeviceSDLEventHandler)(const SDL_Event* event);
void s3eDeviceRegisterSDLEventHandler(int order, s3eDeviceSDLEventHandler handler);
void s3eDeviceUnregisterSDLEventHandler(s3eDeviceSDLEventHandler handler);
// Called at the start of every event pump, after the window's requests and
// the text input's update.
typedef void (*s3eDevicePumpHook)();
void s3eDeviceRegisterPumpHook(s3eDevicePumpHook hook);
void s3eDeviceUnregisterPumpHook(s3eDevicePumpHook hook);
// Offered every event but a quit, after the device's own handling and before
// the handlers; answering false drops it.
typedef bool (*s3eHandleEventHook)(const SDL_Event* event);
void s3eSetHandleEventHook(s3eHandleEventHook hook);
s3eHandleEventHook s3eGetHandleEventHook();

// ---- Start-up and shutdown ----
typedef enum s3eModulePhase {
    S3E_MODULE_PHASE_CORE,      // before the configuration is read: device, file, timer, config
    S3E_MODULE_PHASE_SETTINGS,  // read their settings once the configuration is known
    S3E_MODULE_PHASE_SERVICES,  // callbacks, debug, error: after the SDL hints
    S3E_MODULE_PHASE_NATIVE,    // native services, once SDL's video runs
    S3E_MODULE_PHASE_DISPLAY    // window and display modules (s3eInitDisplaySubsystems)
} s3eModulePhase;

// One line of the start-up table (s3eModules.cpp). Entries of a phase start
// in table order. A failed start of a module that is not optional ends the
// start-up; an optional one is left out (never terminated). Only modules
// with an init bit are traced ("Initialising FILE", "Terminating FILE"):
// entries without one (the window, the native services) start and stop
// untraced. Shutdown stops the started modules with an init bit in the
// fixed order AUDIO, POINTER, ACCELEROMETER, TIMER, CONFIG, ERROR, SURFACE,
// KEYBOARD, DEBUG, FILE, CALLBACKS, then started entries without a bit,
// last started first.
struct s3eModuleEntry {
    const char* name;          // upper case, as traced: "FILE"
    uint32 initBit;            // S3E_DEVICE_INIT_*; 0 for none
    s3eResult (*init)();       // null: nothing to start
    void (*terminate)();       // null: nothing to stop
    bool optional;
    s3eModulePhase phase;
};

extern const s3eModuleEntry g_s3eModules[];
extern const int g_s3eModuleCount;

// The whole life of the platform layer: starts the modules of `modules`,
// reads the configuration, calls `entry`, shuts down. 0 after an orderly
// end, 1 when a start step failed or `entry` returned 1. SDL_main runs it
// with the real table and s3eMain.
int s3ePlatformRun(int argc, char** argv, int (*entry)(), const s3eModuleEntry* modules, int moduleCount);

// ---- Command line (back end) ----
void s3eInitCommandLine(int argc, char** argv);
// The arguments after the program name as one text, each in double quotes
// unless it contains one, followed by a space; cut at `size`. The length.
int32 s3eDesktopGetCommandLine(char* buffer, int32 size);
// The value of environment variable `name`, cut to `size` with its zero: 0;
// 1 when it is not set (the buffer then holds the empty text).
int32 s3eDesktopGetEnvironmentVariable(const char* name, char* buffer, int32 size);
// 16 for a folder, 0 for any other existing path, 1 when nothing is there.
int32 s3eDesktopGetFileAttributes(const char* path);
// The working folder copied into `buffer`, which is returned; null with the
// empty text in the buffer when it does not fit or cannot be read.
char* s3eDesktopGetWorkingDirectory(char* buffer, int32 size);

// ---- Kernel back-end operations ----
// Settings that override the data folders (group "s3e").
#define S3E_SETTING_ROM_PATH "RomPath"
#define S3E_SETTING_RAM_PATH "RamPath"
// Sets the rom:// and ram:// folders and makes the rom folder the working
// directory.
bool s3eExecSetupPaths();
int32 s3eDeviceInit_platform();
void s3eDeviceReadConfig_platform();
void s3eDeviceTerminate_platform();
// The application goes to the background and comes back (nothing to do on
// a desktop).
void s3eDeviceEnterSuspend_platform();
void s3eDeviceLeaveSuspend_platform();
bool s3eDeviceNetworkCheckStart_platform();
int32 s3eDeviceNetworkCheckStop_platform();
void s3eDeviceUnYield_platform();
// Waits up to `ms` (0: returns at once) or until s3eDeviceUnYield_platform.
void s3eDeviceYield_platform(int32 ms);
void s3eDeviceTick(uint64 now);
int32 s3eDeviceGetInt_platform(int32 property);
const char* s3eDeviceGetString_platform(int32 property);
// Physical CPU cores in the CPU topology under `cpuFolder` (null: the
// system's own), each core counted once however many hardware threads it
// runs; -1 with errno set when the topology cannot be read.
int32 s3eDeviceCountPhysicalCores_platform(const char* cpuFolder);
// Device property 28 from that count; -1, traced, when it fails.
int32 s3eDeviceGetNumCpuCores_internal(const char* cpuFolder);
void s3eDeviceBacklightOn_platform();
s3eResult s3eOSExecExecute_platform(const char* url);
[[noreturn]] void s3eDeviceExitLoader(int32 status);
s3eResult s3eTimerInit_platform();
void s3eTimerTerminate_platform();
// The platform clock in milliseconds: the system's monotonic clock, which
// never goes back and which restarts of SDL (whose tick counter restarts
// with it) do not touch.
uint64 s3eTimerGetClockMs_platform();
// Tests drive the platform clock: while a function is set, s3eTimerGetMs
// and s3eTimerGetUST answer its milliseconds; null returns to the system
// clock. Main thread only.
void s3eTimerSetClockOverride_internal(int64 (*clock)());
int64 s3eTimerGetUTC_platform();
int64 s3eTimerGetLocaltimeOffset_platform(const int64* utcMs);
int32 s3eTimerGetInt_platform(int32 property);
void s3eDebugOutputString_platform(const char* text);
// Shows SDL's message box; answers the pressed button's id (3 on failure).
int32 s3eDebugDisplayError(int32 type, const char* text, bool isAssertion);

#endif
