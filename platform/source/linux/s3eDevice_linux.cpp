// The device back end on Linux: properties of this machine, the wait of the
// frame yield (woken early when an event is queued) and the process end.
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "s3eDevice_internal.h"
#include "s3eFile.h"
#include "s3eHWUDID_internal.h"
#include "s3eKeyboard_internal.h"

namespace {

std::mutex s_WaitLock;
std::condition_variable s_WaitSignal;
bool s_WakeUp = false;

char s_StringBuffer[256];

const int32 kDeviceClassLinuxDesktop = 5000;

const char* Answer(const std::string& text)
{
    snprintf(s_StringBuffer, sizeof s_StringBuffer, "%s", text.c_str());
    return s_StringBuffer;
}

std::string Machine()
{
    struct utsname u;
    return uname(&u) == 0 ? u.machine : "";
}

// "en_US.UTF-8" -> "en_US"; "C" and "POSIX" count as English.
std::string Locale()
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : names) {
        const char* value = getenv(name);
        if (value && *value && strcmp(value, "C") != 0 && strcmp(value, "POSIX") != 0 &&
            strncmp(value, "C.", 2) != 0) {
            std::string locale = value;
            return locale.substr(0, locale.find_first_of(".@"));
        }
    }
    return "en_US";
}

int32 OSVersion()
{
    struct utsname u;
    if (uname(&u) != 0)
        return -1;
    int major = 0, minor = 0;
    if (sscanf(u.release, "%d.%d", &major, &minor) < 1)
        return -1;
    return (int32)(((uint32)major << 16) | ((uint32)minor & 0xffff));
}

int32 Architecture()
{
    const std::string m = Machine();
    if (m == "x86_64")
        return S3E_DEVICE_ARCH_AMD64;
    if (m == "aarch64" || m == "arm64")
        return S3E_DEVICE_ARCH_ARMV8A_AARCH64;
    if (m.size() == 4 && m[0] == 'i' && m.substr(2) == "86")
        return S3E_DEVICE_ARCH_X86;
    return S3E_DEVICE_ARCH_UNKNOWN;
}

std::string HomeSubFolder(const char* xdgVariable, const char* fallback)
{
    const char* xdg = getenv(xdgVariable);
    if (xdg && *xdg)
        return std::string(xdg) + "/vurn";
    const char* home = getenv("HOME");
    if (home && *home)
        return std::string(home) + "/" + fallback + "/vurn";
    return "";
}

bool SetDriveFolder(const char* drive, const std::string& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || folder.size() > 1022) {
        IwTrace(DEVICE, ("%s drive not set: '%s' is not usable", drive, folder.c_str()));
        return false;
    }
    s3eFileSetDrivePrefix(drive, folder.c_str());
    IwTrace(DEVICE, ("%s drive set: %s", drive, folder.c_str()));
    return true;
}

// Moves everything in the ram folder into the cache folder, entry by entry;
// an entry that cannot be moved stays where it is.
void MoveRamIntoCache(const std::string& ram, const std::string& cache)
{
    IwTrace(DEVICE, ("Using [s3e] IOSFileMoveDataToCache"));
    std::error_code ec;
    std::filesystem::directory_iterator entries(ram, ec);
    if (ram.empty() || ec) {
        IwTrace(DEVICE, ("No files found to move"));
        return;
    }
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const std::string from = ram + "/" + name;
        const std::string to = cache + "/" + name;
        IwTrace(DEVICE_VERBOSE, ("Moving: %s to %s", from.c_str(), to.c_str()));
        std::error_code moveError;
        std::filesystem::rename(from, to, moveError);
    }
    IwTrace(DEVICE, ("Existing files moved internally from ram:// to cache:// - these will no longer be backed up"));
}

}

int32 s3eDeviceInit_platform()
{
    return 0;
}

void s3eDeviceReadConfig_platform()
{
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (!ec)
        SetDriveFolder("tmp://", (tmp / "vurn").string());
    // The option names are the ones the configuration files already use on
    // phones; here the cache folder is the user's cache folder.
    const bool useCacheForRam = s3eConfigGetBool("IOSFileUseCacheForRam", S3E_FALSE) != 0;
    const bool moveDataToCache = s3eConfigGetBool("IOSFileMoveDataToCache", S3E_FALSE) != 0;
    const std::string cache = HomeSubFolder("XDG_CACHE_HOME", ".cache");
    if (cache.empty() || !SetDriveFolder("cache://", cache)) {
        if (cache.empty())
            IwTrace(DEVICE, ("Find app home drive failed - extra drives not set"));
        if (moveDataToCache)
            IwTrace(DEVICE, ("Ignoring [s3e] IOSFileMoveDataFolderContents as cache folder is not available"));
        if (useCacheForRam)
            IwTrace(DEVICE, ("Ignoring [s3e] IOSFileUseCacheForRam as cache folder is not available"));
        return;
    }
    const char* ram = s3eFileGetDrivePrefix(1);
    if (moveDataToCache)
        MoveRamIntoCache(ram ? ram : "", cache);
    if (useCacheForRam) {
        s3eFileSetDrivePrefix("ram://", cache.c_str());
        IwTrace(DEVICE, ("Using [s3e] IOSFileUseCacheForRam: ram:// (and drive-less file operations) use %s",
                         cache.c_str()));
    }
}

void s3eDeviceTerminate_platform() {}

void s3eDeviceEnterSuspend_platform() {}

void s3eDeviceLeaveSuspend_platform() {}

// No reachability monitor on the desktop: answers as a device without one.
bool s3eDeviceNetworkCheckStart_platform()
{
    return false;
}

int32 s3eDeviceNetworkCheckStop_platform()
{
    return 1;
}

int32 s3eDeviceCountPhysicalCores_platform(const char* cpuFolder)
{
    // Hardware threads of one core share its package and core id; an
    // offline processor has no topology and is not counted.
    const std::filesystem::path folder = cpuFolder ? cpuFolder : "/sys/devices/system/cpu";
    std::set<std::pair<long, long>> cores;
    std::error_code ec;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 4 || name.compare(0, 3, "cpu") != 0 ||
            name.find_first_not_of("0123456789", 3) != std::string::npos)
            continue;
        long package = -1;
        long core = -1;
        std::ifstream(entry.path() / "topology" / "physical_package_id") >> package;
        std::ifstream(entry.path() / "topology" / "core_id") >> core;
        if (package >= 0 && core >= 0)
            cores.emplace(package, core);
    }
    if (ec) {
        errno = ec.value();
        return -1;
    }
    if (cores.empty()) {
        errno = ENOENT;
        return -1;
    }
    return (int32)cores.size();
}

void s3eDeviceUnYield_platform()
{
    {
        std::lock_guard<std::mutex> lock(s_WaitLock);
        s_WakeUp = true;
    }
    s_WaitSignal.notify_all();
}

void s3eDeviceYield_platform(int32 ms)
{
    std::unique_lock<std::mutex> lock(s_WaitLock);
    if (ms > 0 && !s_WakeUp)
        s_WaitSignal.wait_for(lock, std::chrono::milliseconds(ms), [] { return s_WakeUp; });
    s_WakeUp = false;
}

// SDL turns the system's termination signals into a quit event.
void s3eDeviceTick(uint64) {}

int32 s3eDeviceGetInt_platform(int32 property)
{
    switch (property) {
    case S3E_DEVICE_OS: return S3E_OS_ID_LINUX;
    case S3E_DEVICE_CLASS: return kDeviceClassLinuxDesktop;
    case S3E_DEVICE_ID: return s3eDeviceGetHash(Machine().c_str());
    // The installation identifier: a phone answers whatever the last string
    // question left in its buffer, a "unique id" that changes with the
    // question asked before it (the start-up log would name the machine or
    // the system version as the device's id).
    case S3E_DEVICE_UNIQUE_ID: return s3eDeviceGetHash(s3eHWUDID_internal());
    case S3E_DEVICE_LANGUAGE: return s3eDeviceLocaleToLang(Locale().c_str());
    case S3E_DEVICE_ARCHITECTURE: return Architecture();
    case 10: {   // battery level in percent, -100 while it is unknown
        int percent = -1;
        SDL_GetPowerInfo(nullptr, &percent);
        return percent >= 0 ? percent : -100;
    }
    case 11: return s3eKeyboardGetDefaultAbstractKeysMapping(s3eKeyAbsBSK) == s3eKeyLSK ? 1 : 0;
    case 12: {           // charging or on mains power
        const SDL_PowerState state = SDL_GetPowerInfo(nullptr, nullptr);
        return state != SDL_POWERSTATE_ON_BATTERY;
    }
    // The version's numbers, which the start-up trace prints: a phone
    // answers 0 here only because it reads no number from its system.
    case S3E_DEVICE_OS_VERSION: return OSVersion();
    case S3E_DEVICE_FPU: {  // 1 on the x86 machines, 3 on any other
        const std::string m = Machine();
        return m == "i386" || m == "x86_64" ? 1 : 3;
    }
    case 24: return -1;  // proximity monitoring is never switched on
    case S3E_DEVICE_MEM_TOTAL:
    case S3E_DEVICE_MEM_FREE: {
        struct sysinfo info;
        if (sysinfo(&info) != 0)
            return -1;
        const uint64 bytes = (uint64)(property == S3E_DEVICE_MEM_TOTAL ? info.totalram : info.freeram + info.bufferram) *
                             info.mem_unit;
        return (int32)(bytes / 1024 > 0x7fffffff ? 0x7fffffff : bytes / 1024);
    }
    case 33: return (int32)getpid();
    case 34: return 1;
    case 39: {
        float dpi = 0;
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
            return (int32)dpi;
        return 96;
    }
    default:
        s3eErrorSet_internal(S3E_MODULE_DEVICE, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
}

const char* s3eDeviceGetString_platform(int32 property)
{
    switch (property) {
    case S3E_DEVICE_OS: return "LINUX";
    case S3E_DEVICE_CLASS: return "LINUX_DESKTOP";
    case S3E_DEVICE_ID:
        return Answer(Machine());
    case S3E_DEVICE_UNIQUE_ID: return Answer(s3eHWUDID_internal());  // as its integer above
    case S3E_DEVICE_PHONE_NUMBER:
    case 26:
        s3eErrorSet_internal(S3E_MODULE_DEVICE, S3E_ERROR_UNAVAIL, S3E_ERROR_PRI_NORMAL);
        return "";
    case S3E_DEVICE_OS_VERSION: {
        struct utsname u;
        return uname(&u) == 0 ? Answer(std::string(u.sysname) + " " + u.release) : "";
    }
    case S3E_DEVICE_LOCALE: return Answer(Locale());
    case S3E_DEVICE_NAME: {
        char host[128] = "";
        gethostname(host, sizeof host - 1);
        return Answer(host);
    }
    case S3E_DEVICE_TIMEZONE: {
        const time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        char zone[64] = "";
        strftime(zone, sizeof zone, "%Z", &local);
        return Answer(zone);
    }
    case 36:
    case 37:
        tzset();
        return Answer(tzname[property == 36 ? 0 : 1]);
    case 14: return "";
    default:
        s3eErrorSet_internal(S3E_MODULE_DEVICE, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return "";
    }
}

void s3eDeviceBacklightOn_platform()
{
    // Nothing dims a desktop window's screen on our behalf.
}

void s3eDeviceExitLoader(int32 status)
{
    exit(status);
}

int32 s3eDeviceGetHash(const char* text)
{
    uint32 hash = 5381;
    for (const char* c = text ? text : ""; *c; ++c)
        hash = hash * 33u + (uint32)(int32)(signed char)*c;
    return hash == 0 || hash == 1 ? 1 : (int32)hash;
}

// A desktop tells its kind: none of the three.
s3eBool s3eDeviceIsAnIPhone()
{
    return S3E_FALSE;
}

s3eBool s3eDeviceIsAnIPad()
{
    return S3E_FALSE;
}

s3eBool s3eDeviceIsAnAppleTV()
{
    return S3E_FALSE;
}
