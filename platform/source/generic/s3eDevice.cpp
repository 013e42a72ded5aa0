// The device module: properties, life-cycle notifications, quit and pause
// requests, languages and architectures.
#include <errno.h>
#include <string.h>
#include <strings.h>

#include "s3eDeviceGlobals_internal.h"
#include "s3eKeyboard.h"
#include "s3eSurface.h"
#include "s3eWindow.h"
#if __has_include("s3eAudio.h")
#include "s3eAudio.h"
#define S3E_DEVICE_HAS_AUDIO 1
#endif

s3eDeviceGlobals g_s3eDeviceGlobals;

namespace {

int s_NetworkCallbackCount = 0;

struct ArchInfo {
    const char* m_Name;
    const char* m_Family;
};

const ArchInfo kArchitectures[] = {
    {"ARMv4T", "ARM"}, {"ARMv4", "UNKNOWN"}, {"ARMv5T", "ARM"}, {"ARMv5TE", "ARM"},
    {"ARMv5TEJ", "ARM"}, {"ARMv6", "ARM"}, {"ARMv6K", "ARM"}, {"ARMv6T2", "ARM"},
    {"ARMv6Z", "ARM"}, {"X86", "X86"}, {"PPC", "POWERPC"}, {"AMD64", "X86_64"},
    {"ARMv7-A", "ARM"}, {"", "UNKNOWN"}, {"ARMv8-A", "ARM"}, {"ARMv8-A_AARCH64", "AARCH64"},
    {"NACLX86_64", "NACLX86_64"},
};

struct LangCode {
    const char* m_Code;
    int32 m_Id;
};

const LangCode kLanguages[] = {
    {"en", 1}, {"fr", 2}, {"de", 3}, {"es", 4}, {"it", 5}, {"pt", 6}, {"nl", 7}, {"tr", 8},
    {"hr", 9}, {"cs", 10}, {"da", 11}, {"fi", 12}, {"hu", 13}, {"no", 14}, {"pl", 15},
    {"ru", 16}, {"sr", 17}, {"sk", 18}, {"sl", 19}, {"sv", 20}, {"uk", 21}, {"el", 22},
    {"ja", 23}, {"zn", 25}, {"ko", 26}, {"is", 27}, {"th", 29}, {"af", 30}, {"sq", 31},
    {"am", 32}, {"ar", 33}, {"hy", 34}, {"az", 35}, {"tl", 36}, {"be", 37}, {"bn", 38},
    {"bg", 39}, {"my", 40}, {"ca", 41}, {"et", 42}, {"gd", 44}, {"ka", 45}, {"gu", 46},
    {"iw", 47}, {"he", 47}, {"hi", 48}, {"in", 49}, {"ga", 50}, {"kn", 51}, {"kk", 52},
    {"lo", 54}, {"lv", 55}, {"lt", 56}, {"mk", 57}, {"ms", 58}, {"ml", 59}, {"mr", 60},
    {"mo", 61}, {"mn", 62}, {"pa", 63}, {"ro", 64}, {"so", 66}, {"sw", 67}, {"tg", 68},
    {"ta", 69}, {"bo", 71}, {"tk", 73}, {"ur", 74}, {"uz", 75}, {"vi", 76}, {"cy", 77},
    {"zu", 78},
};

struct CountryCode {
    const char* m_Lang;
    const char* m_Country;
};

const CountryCode kCountries[] = {
    {"en", "GB"}, {"fr", "FR"}, {"de", "DE"}, {"es", "ES"}, {"it", "IT"}, {"pt", "PT"},
    {"nl", "NL"}, {"tr", "TR"}, {"hr", "HR"}, {"cs", "CZ"}, {"da", "DK"}, {"fi", "FI"},
    {"hu", "HU"}, {"no", "NO"}, {"pl", "PL"}, {"ru", "RU"}, {"sr", "RS"}, {"sk", "SK"},
    {"sl", "SI"}, {"sv", "SE"}, {"uk", "UA"}, {"el", "GR"}, {"ja", "JP"}, {"zn", "CN"},
    {"ko", "KR"}, {"is", "IS"}, {"th", "TH"}, {"sq", "AL"}, {"hy", "AM"}, {"az", "AZ"},
    {"tl", "PH"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "ES"}, {"et", "EE"}, {"ka", "GE"},
    {"iw", "IL"}, {"he", "IL"}, {"in", "ID"}, {"ga", "IE"}, {"kk", "KZ"}, {"lo", "LA"},
    {"lv", "LV"}, {"lt", "LT"}, {"mk", "MK"}, {"ms", "MY"}, {"mo", "MD"}, {"mn", "MN"},
    {"ro", "RO"}, {"so", "SO"}, {"tg", "TJ"}, {"tk", "TM"}, {"uz", "UZ"}, {"vi", "VN"},
    {"cy", "GB"}, {"zu", "ZA"},
};

// Properties 6 and 7 are bytes in an int32: a machine with 2 GiB or more
// would overflow, so the answer stops at the largest value. A failed
// back-end answer stays -1.
int32 KiBToBytes(int32 kib)
{
    if (kib < 0)
        return -1;
    const int64 bytes = (int64)kib * 1024;
    return bytes > 0x7fffffff ? 0x7fffffff : (int32)bytes;
}

bool IsNetworkNotification(int32 notification)
{
    return notification == S3E_DEVICE_NETWORK_ONLINE || notification == S3E_DEVICE_NETWORK_OFFLINE;
}

// Runs after the application's volume callbacks (or at once without any):
// steps the music volume unless a callback marked the change handled.
void VolumeDefault(uint32, int32, void* systemData, void*, int32, void*)
{
    const s3eDeviceVolumeChangeData* data = (const s3eDeviceVolumeChangeData*)systemData;
    IwTrace(DEVICE, ("done volume callback: %d", data ? data->m_Handled : 0));
    if (!data || data->m_Handled)
        return;
#ifdef S3E_DEVICE_HAS_AUDIO
    const int32 volume = s3eAudioGetInt(S3E_AUDIO_VOLUME);
    const int32 steps = s3eConfigGet("DevVolNumSteps", 8);
    IwTrace(DEVICE, ("Volume callback: audioVol %d, devsteps %d", volume, steps));
    const int32 step = steps ? 256 / steps : 0;
    int32 next = volume + (data->m_Up ? step : -step);
    next = next < 0 ? 0 : next > 256 ? 256 : next;
    s3eAudioSetInt(S3E_AUDIO_VOLUME, next);
#endif
}

}

// ---- Properties ----

int32 s3eDeviceGetInt(int32 property)
{
    const s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    switch (property) {
    case S3E_DEVICE_STATE: return g.m_AppState;
    case S3E_DEVICE_FREE_RAM: return KiBToBytes(s3eDeviceGetInt(S3E_DEVICE_MEM_FREE));
    case S3E_DEVICE_TOTAL_RAM: return KiBToBytes(s3eDeviceGetInt(S3E_DEVICE_MEM_TOTAL));
    case S3E_DEVICE_ARCHITECTURE:
        return g.m_OverrideArch != -1 ? g.m_OverrideArch : s3eDeviceGetInt_platform(property);
    case S3E_DEVICE_S3E_VERSION: return 0x042800;
    case S3E_DEVICE_EXIT_CODE: return g.m_ExitCode;
    case S3E_DEVICE_FPU:
        return g.m_OverrideFpu != -1 ? g.m_OverrideFpu : s3eDeviceGetInt_platform(property);
    case S3E_DEVICE_SDK_VERSION: return 0x090000;
    case 22:
    case 23:
    case 27:
        return 0;
    case S3E_DEVICE_NUM_CPU_CORES: return s3eDeviceGetNumCpuCores_internal(nullptr);
    case S3E_DEVICE_SUPPORTS_QUIT: return 1;
    default: return s3eDeviceGetInt_platform(property);
    }
}

int32 s3eDeviceGetNumCpuCores_internal(const char* cpuFolder)
{
    const int32 cores = s3eDeviceCountPhysicalCores_platform(cpuFolder);
    if (cores < 0) {
        const int error = errno;
        IwTrace(DEVICE_VERBOSE, ("Failed to get number of CPU cores, errno: %s", strerror(error)));
        return -1;
    }
    return cores;
}

const char* s3eDeviceGetFullVersionString()
{
    return "Oskel v9.0.0 []";
}

const char* s3eDeviceGetString(int32 property)
{
    switch (property) {
    case S3E_DEVICE_ARCHITECTURE: return s3eDeviceArchitectureToString(s3eDeviceGetInt(S3E_DEVICE_ARCHITECTURE));
    case S3E_DEVICE_S3E_VERSION: return "4.40.0";
    case S3E_DEVICE_SDK_VERSION: return "9.0.0 []";
    default: return s3eDeviceGetString_platform(property);
    }
}

s3eResult s3eDeviceSetInt(int32 property, int32 value)
{
    if (property == S3E_DEVICE_EXIT_CODE) {
        g_s3eDeviceGlobals.m_ExitCode = (uint8)value;
        return S3E_RESULT_SUCCESS;
    }
    s3eErrorSet_internal(S3E_MODULE_DEVICE, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
    return S3E_RESULT_ERROR;
}

int32 s3eDeviceGetError()
{
    return s3eErrorGet(S3E_MODULE_DEVICE);
}

const char* s3eDeviceGetErrorString()
{
    return s3eErrorGetString(S3E_MODULE_DEVICE);
}

const char* s3eDeviceGetArchFamily(int32 arch)
{
    if (arch < 0 || arch > S3E_DEVICE_ARCH_MAX)
        return "UNKNOWN";
    return kArchitectures[arch].m_Family;
}

const char* s3eDeviceArchitectureToString(int32 arch)
{
    if (arch == -1)
        return "UNKNOWN";
    if (arch < -1 || arch > S3E_DEVICE_ARCH_MAX)
        return "";
    return kArchitectures[arch].m_Name;
}

int32 s3eDeviceLocaleToLang(const char* locale)
{
    if (!locale)
        return 0;
    char copy[16];
    snprintf(copy, sizeof copy, "%s", locale);
    if (strncasecmp(copy, "zh", 2) == 0) {
        const char* rest = copy + 3;
        if (strlen(copy) >= 5 &&
            (strncasecmp(rest, "tw", 2) == 0 || strncasecmp(rest, "cht", 3) == 0 || strncasecmp(rest, "hant", 4) == 0))
            return 25;
        return 24;
    }
    for (const LangCode& l : kLanguages) {
        if (strncasecmp(copy, l.m_Code, 2) == 0)
            return l.m_Id;
    }
    return 0;
}

const char* s3eDeviceLangCodeToCountryCode(const char* code)
{
    if (!code || strlen(code) < 2)
        return "";
    for (const CountryCode& c : kCountries) {
        if (strncasecmp(code, c.m_Lang, 2) == 0)
            return c.m_Country;
    }
    return "";
}

s3eResult s3eDeviceGetAppName()
{
    char name[S3E_CONFIG_STRING_MAX];
    if (s3eConfigGetStringS3E("WinTitle", name) == S3E_RESULT_SUCCESS)
        return S3E_RESULT_SUCCESS;
    return s3eConfigGetStringS3E("SysAppCaption", name);
}

s3eBool s3eDeviceVersionCheck(int32 major, int32 minor)
{
    const s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    return g.m_AppVersionMajor > major || (g.m_AppVersionMajor == major && g.m_AppVersionMinor >= minor);
}

s3eBool s3eDeviceIsInitialised(uint32 mask)
{
    return (g_s3eDeviceGlobals.m_InitialisedMask & mask) != 0;
}

s3eBool s3eDeviceAppIsRunning()
{
    return g_s3eDeviceGlobals.m_Running != 0;
}

void s3eDeviceSetRunning(bool running)
{
    g_s3eDeviceGlobals.m_Running = running ? 1 : 0;
}

void s3eDeviceMarkInitialised(uint32 mask, bool on)
{
    if (on)
        g_s3eDeviceGlobals.m_InitialisedMask |= mask;
    else
        g_s3eDeviceGlobals.m_InitialisedMask &= ~mask;
}

uint32 s3eDeviceGetInitialisedMask()
{
    return g_s3eDeviceGlobals.m_InitialisedMask;
}

void s3eDeviceSetLastYieldTime(uint64 now)
{
    g_s3eDeviceGlobals.m_LastYieldTime = now;
    g_s3eDeviceGlobals.m_LastTickTime = now;
}

void s3eDeviceSetAutoStop(int64 time)
{
    g_s3eDeviceGlobals.m_AutoStopTime = time;
}

void s3eDeviceBacklightOn()
{
    s3eDeviceBacklightOn_platform();
}

int32 s3eDeviceNetworkCheckStart()
{
    return 1;
}

int32 s3eDeviceNetworkCheckStop()
{
    return 1;
}

int32 s3eDeviceGetOSVersion()
{
    return 0;
}

double getIPhoneScaleFactor()
{
    const int32 windowWidth = s3eWindowGetWidth();
    // No window yet: no scaling rather than a division by zero.
    return windowWidth > 0 ? (double)s3eSurfaceGetWidth() / (double)windowWidth : 1.0;
}

// ---- Notifications ----

s3eResult s3eDeviceRegister(int32 notification, s3eCallback callback, void* userData)
{
    const s3eResult result = s3eCallbacksRegister(S3E_MODULE_DEVICE, S3E_DEVICE_CALLBACK_MAX, notification,
                                                  callback, userData, S3E_FALSE);
    if (result == S3E_RESULT_SUCCESS && IsNetworkNotification(notification)) {
        if (++s_NetworkCallbackCount == 1) {
            IwTrace(DEVICE_VERBOSE, ("s3eDeviceRegister: Starting network checker"));
            s3eDeviceNetworkCheckStart_platform();
        }
    }
    return result;
}

s3eResult s3eDeviceUnRegister(int32 notification, s3eCallback callback)
{
    const s3eResult result = s3eCallbacksUnRegister(S3E_MODULE_DEVICE, S3E_DEVICE_CALLBACK_MAX, notification,
                                                    callback, nullptr);
    if (result == S3E_RESULT_SUCCESS && IsNetworkNotification(notification)) {
        --s_NetworkCallbackCount;
        if (s_NetworkCallbackCount == 0) {
            IwTrace(DEVICE_VERBOSE, ("s3eDeviceUnRegister: Stopping network checker"));
            s3eDeviceNetworkCheckStop_platform();
        } else if (s_NetworkCallbackCount < 0) {
            IwAssertReportUID(S3E, "deviceNetworkOnlineCount >= 0", 0,
                              ("S3E_DEVICE_NETWORK_ONLINE/OFFLINE callback count dropped below zero"));
            s_NetworkCallbackCount = 0;
        }
    }
    return result;
}

void s3eDeviceNotify_internal(int32 notification, int32 value)
{
    s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    IwTrace(DEVICE, ("s3eDeviceNotify %d", notification));
    if (notification == S3E_DEVICE_PAUSE) {
        IwTrace(DEVICE_VERBOSE, ("pausing callbackso"));
        g.m_PauseRequest = 1;
        g.m_AppState = S3E_DEVICE_STATE_PAUSED;
        s3eDeviceEnterSuspend_platform();
    } else if (notification == S3E_DEVICE_EXIT) {
        g.m_QuitRequest = 1;
    } else if (notification == S3E_DEVICE_UNPAUSE) {
        IwTrace(DEVICE_VERBOSE, ("unpausing callbacksok"));
        s3eKeyboardClear(false);
        g.m_AppState = S3E_DEVICE_STATE_RUNNING;
        s3eDeviceLeaveSuspend_platform();
    }
    // The value travels in the data pointer itself.
    s3eCallbacksEnqueue(S3E_MODULE_DEVICE, notification, (void*)(intptr_t)value, 0, nullptr, S3E_FALSE,
                        nullptr, nullptr);
    IwTrace(DEVICE, ("done s3eDeviceNotify"));
}

void s3eDeviceNotify(int32 notification, int32 value)
{
    s3eDeviceNotify_internal(notification, value);
}

void s3eDeviceRequestQuit()
{
    if (!s3eDeviceGetInt(S3E_DEVICE_SUPPORTS_QUIT))
        return;
    s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    g.m_QuitRequest = 1;
    if (g.m_AppState == S3E_DEVICE_STATE_PAUSED)
        s3eDeviceNotify_internal(S3E_DEVICE_UNPAUSE, 0);
    g.m_AppState = S3E_DEVICE_STATE_QUITTING;
    s3eDeviceNotify_internal(S3E_DEVICE_EXIT, 0);
    s3eDeviceUnYield_platform();
    IwTrace(DEVICE, ("done RequestQuit"));
}

s3eBool s3eDeviceCheckQuitRequest()
{
    return s3eDeviceIsInitialised(S3E_DEVICE_INIT_DEVICE) && g_s3eDeviceGlobals.m_QuitRequest;
}

s3eBool s3eDeviceCheckPauseRequest()
{
    const s3eBool pause = g_s3eDeviceGlobals.m_PauseRequest;
    g_s3eDeviceGlobals.m_PauseRequest = 0;
    return pause;
}

void s3eDeviceUnYield()
{
    s3eDeviceUnYield_platform();
}

void s3eDeviceNotifyEvent()
{
    if (g_s3eDeviceGlobals.m_Running)
        s3eDeviceUnYield_platform();
}

void s3eDeviceVolumeChange(int32 up)
{
    IwTrace(DEVICE, ("volume change: %d", up));
    const int32 notification = up ? S3E_DEVICE_VOL_UP : S3E_DEVICE_VOL_DOWN;
    s3eDeviceVolumeChangeData data = {(uint8)(up & 0xff), 0};
    if (!s3eCallbacksIsRegistered(S3E_MODULE_DEVICE, notification, nullptr, nullptr)) {
        VolumeDefault(S3E_MODULE_DEVICE, notification, &data, nullptr, 0, nullptr);
        return;
    }
    s3eCallbacksEnqueue(S3E_MODULE_DEVICE, notification, &data, (int32)sizeof data, nullptr, S3E_FALSE,
                        VolumeDefault, nullptr);
}

void s3eDeviceSignalMainsPowerChanged(int32 state)
{
    s3eCallbacksEnqueue(S3E_MODULE_DEVICE, S3E_DEVICE_MAINS_POWER_CHANGED, &state, (int32)sizeof state, nullptr,
                        S3E_FALSE, nullptr, nullptr);
}

// ---- Start and settings ----

s3eResult s3eDeviceInit()
{
    s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    s3eFreeGlobals(S3E_GLOBALS_DEVICE, nullptr, 0);
    s3eInitGlobals(S3E_GLOBALS_DEVICE, &g, sizeof g);
    g.m_OverrideArch = -1;
    g.m_OverrideFpu = -1;
    g.m_HandleCpuExceptions = 1;
    g.m_AppState = S3E_DEVICE_STATE_RUNNING;
    g.m_AutoStopTime = -1;
    s_NetworkCallbackCount = 0;
    if (s3eDeviceInit_platform() != 0)
        return S3E_RESULT_ERROR;
    s3eTimerInit_platform();
    s3eDeviceSetLastYieldTime((uint64)s3eTimerGetMs_internal());
    return S3E_RESULT_SUCCESS;
}

void s3eDeviceReadConfig()
{
    s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    int32 value = -1;
    s3eInternalCallBegin();
    if (s3eConfigGetIntS3E("SysOverrideArch", &value) == S3E_RESULT_SUCCESS) {
        if (value > S3E_DEVICE_ARCH_MAX)
            IwAssertMsg(S3E, false, ("invalid OverrideArch setting: %d", value));
        g.m_OverrideArch = value;
    }
    g.m_ApiTrace = IwDebugTraceIsChannelOn("S3E_API", 1);
    value = -1;
    if (s3eConfigGetIntS3E("SysOverrideVfp", &value) == S3E_RESULT_SUCCESS)
        g.m_OverrideFpu = value;
    g.m_HandleCpuExceptions = s3eConfigGetBool("SysHandleCpuExceptions", g.m_HandleCpuExceptions);
    s3eInternalCallEnd();
    s3eDeviceReadConfig_platform();
}
