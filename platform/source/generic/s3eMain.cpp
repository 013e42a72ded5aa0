// Start-up and shutdown of the platform layer, driven by the module table.
#include <locale.h>

#include <vector>

#include "s3eDebug_internal.h"
#include "s3eDeviceGlobals_internal.h"

namespace {

const s3eModuleEntry* s_Modules = nullptr;
int s_ModuleCount = 0;
std::vector<bool> s_Started;      // entries without an init bit
bool s_Terminated = false;

// Modules with an init bit stop in this order, whatever their start order.
const uint32 kShutdownOrder[] = {
    S3E_DEVICE_INIT_AUDIO, S3E_DEVICE_INIT_POINTER, S3E_DEVICE_INIT_ACCELEROMETER, S3E_DEVICE_INIT_TIMER,
    S3E_DEVICE_INIT_CONFIG, S3E_DEVICE_INIT_ERROR, S3E_DEVICE_INIT_SURFACE, S3E_DEVICE_INIT_KEYBOARD,
    S3E_DEVICE_INIT_DEBUG, S3E_DEVICE_INIT_FILE, S3E_DEVICE_INIT_CALLBACKS,
};

void UseTable(const s3eModuleEntry* modules, int count)
{
    s_Modules = modules;
    s_ModuleCount = count;
    s_Started.assign((size_t)count, false);
}

void EnsureTable()
{
    if (!s_Modules)
        UseTable(g_s3eModules, g_s3eModuleCount);
}

// Starts one entry. False when it failed and is not optional. Only the
// modules of the init mask announce themselves.
bool StartModule(int index)
{
    const s3eModuleEntry& e = s_Modules[index];
    const bool traced = e.initBit != 0;
    if (traced)
        IwTrace(DEVICE, ("Initialising %s", e.name));
    const s3eResult result = e.init ? e.init() : S3E_RESULT_SUCCESS;
    if (result != S3E_RESULT_SUCCESS) {
        if (traced)
            IwTrace(DEVICE, ("error initialising %s", e.name));
        return e.optional;
    }
    if (!traced) {
        s_Started[(size_t)index] = true;
        return true;
    }
    s3eDeviceMarkInitialised(e.initBit, true);
    IwTrace(DEVICE_VERBOSE, ("done %s init", e.name));
    return true;
}

bool StartPhase(s3eModulePhase phase)
{
    for (int i = 0; i < s_ModuleCount; ++i) {
        if (s_Modules[i].phase == phase && !StartModule(i))
            return false;
    }
    return true;
}

// Settings readers: nothing to mark, nothing can fail the start.
void ReadSettings()
{
    for (int i = 0; i < s_ModuleCount; ++i) {
        if (s_Modules[i].phase == S3E_MODULE_PHASE_SETTINGS && s_Modules[i].init)
            s_Modules[i].init();
    }
}

void SetHints()
{
    SDL_SetHint("SDL_IME_SHOW_UI", "1");
    SDL_SetHint("SDL_AUDIO_CATEGORY", "AVAudioSessionCategoryAmbient");
    SDL_SetHint("SDL_VIDEO_HIGHDPI_DISABLED", "0");
    SDL_SetHint("SDL_VIDEO_EXTERNAL_CONTEXT", "1");
    SDL_SetHint("SDL_VIDEO_ALLOW_SCREENSAVER", "1");
    // The character-type locale is UTF-8 whatever the user's locale says.
    if (!setlocale(LC_CTYPE, "C.UTF-8"))
        setlocale(LC_CTYPE, "C.utf8");
}

}

int s3ePlatformRun(int argc, char** argv, int (*entry)(), const s3eModuleEntry* modules, int moduleCount)
{
    UseTable(modules, moduleCount);
    s_Terminated = false;
    s3eInitCommandLine(argc, argv);

    if (!StartPhase(S3E_MODULE_PHASE_CORE))
        return 1;
    if (!s3eExecSetupPaths()) {
        IwAssertReportUID(S3E, "false", 0, ("Setting data paths failed"));
        return 1;
    }
    s3eDebugResetGlobals();
    s3eReadConfigFiles();
    ReadSettings();
    SetHints();
    if (!StartPhase(S3E_MODULE_PHASE_SERVICES))
        return 1;

    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        IwTrace(SURFACE, ("error initialising SDL Video: %s", SDL_GetError()));
        return 1;
    }
    if (!StartPhase(S3E_MODULE_PHASE_NATIVE))
        return 1;
    if (!s3eIsDisplaySubsystemInitDeferred() && s3eInitDisplaySubsystems() != S3E_RESULT_SUCCESS)
        return 1;

    if (!entry || entry() == 1)
        return 1;
    s3eDeviceSetRunning(false);
    s3eDeviceTerminate();
    return 0;
}

bool s3eIsDisplaySubsystemInitDeferred()
{
    int32 deferred = 0;
    s3eInternalCallBegin();
    if (s3eConfigGetIntS3E("DeferredDisplaySubsystemLoading", &deferred) != S3E_RESULT_SUCCESS)
        deferred = 0;
    s3eInternalCallEnd();
    return deferred == 1;
}

s3eResult s3eInitDisplaySubsystems()
{
    EnsureTable();
    for (int i = 0; i < s_ModuleCount; ++i) {
        const s3eModuleEntry& e = s_Modules[i];
        if (e.phase != S3E_MODULE_PHASE_DISPLAY)
            continue;
        if (e.initBit ? s3eDeviceIsInitialised(e.initBit) : s_Started[(size_t)i])
            continue;   // already running (a second call)
        // The window's own start step has already shown its failure.
        if (!StartModule(i))
            return S3E_RESULT_ERROR;
    }
    s3eDeviceSetRunning(true);
    return S3E_RESULT_SUCCESS;
}

void s3eDeviceTerminate()
{
    if (s_Terminated)
        return;
    s_Terminated = true;
    EnsureTable();
    const uint32 snapshot = s3eDeviceGetInitialisedMask();
    for (uint32 bit : kShutdownOrder) {
        if (!(snapshot & bit))
            continue;
        for (int i = 0; i < s_ModuleCount; ++i) {
            const s3eModuleEntry& e = s_Modules[i];
            if (e.initBit != bit)
                continue;
            IwTrace(DEVICE, ("Terminating %s", e.name));
            if (e.terminate)
                e.terminate();
            break;
        }
        s3eDeviceMarkInitialised(bit, false);
    }
    for (int i = s_ModuleCount - 1; i >= 0; --i) {
        const s3eModuleEntry& e = s_Modules[i];
        if (e.initBit || !s_Started[(size_t)i])
            continue;
        if (e.terminate)
            e.terminate();
        s_Started[(size_t)i] = false;
    }
    IwTrace(DEVICE, ("Terminating Platform"));
    s3eDeviceTerminate_platform();
    s3eDeviceNetworkCheckStop_platform();
    s3eFreeGlobals(S3E_GLOBALS_DEVICE, &g_s3eDeviceGlobals, sizeof g_s3eDeviceGlobals);
    IwTrace(DEVICE, ("done s3eDeviceTerminate"));
    SDL_Quit();
}

void s3eDeviceExit(int32 code)
{
    g_s3eDeviceGlobals.m_ExitCode = (uint8)code;
    IwTrace(DEVICE, ("s3eDeviceExit: %d", code));
    // Leaving from inside the program is not an orderly end: it is reported
    // and the process ends at once with status 1, whatever the code.
    IwAssertMsg(S3E, false, ("s3eDeviceExit failed"));
    s3eDeviceExitLoader(1);
}
