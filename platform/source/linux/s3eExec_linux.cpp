// Data folders and opening URLs on Linux.
//
// rom:// is the installed data folder (<build>/rom beside the executable's
// folder), ram:// the user's data folder ($XDG_DATA_HOME/vurn or
// ~/.local/share/vurn). The settings "RomPath" and "RamPath" of group "s3e"
// (for example --s3e:RomPath=... on the command line) override both.
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "s3eDevice_internal.h"
#include "s3eFile.h"

extern char** environ;

namespace {

std::string Setting(const char* key)
{
    char value[S3E_CONFIG_STRING_MAX] = "";
    s3eInternalCallBegin();
    const bool found = s3eConfigGetStringS3E(key, value) == S3E_RESULT_SUCCESS;
    s3eInternalCallEnd();
    return found ? value : "";
}

std::string DefaultRomFolder()
{
    char* base = SDL_GetBasePath();
    if (!base)
        return "";
    const std::filesystem::path exeFolder(base);
    SDL_free(base);
    std::error_code ec;
    for (const char* candidate : {"../rom", "rom"}) {
        const std::filesystem::path folder = (exeFolder / candidate).lexically_normal();
        if (std::filesystem::is_directory(folder, ec))
            return folder.string();
    }
    return (exeFolder / "../rom").lexically_normal().string();
}

std::string DefaultRamFolder()
{
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return std::string(xdg) + "/vurn";
    const char* home = getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.local/share/vurn";
    return "";
}

// Absolute, because the start-up makes the data folder the working folder:
// a relative setting would then point somewhere else.
std::string AbsoluteFolder(const std::string& path)
{
    std::error_code ec;
    std::string folder = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (ec)
        folder = path;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

}

bool s3eExecSetupPaths()
{
    // The command line may name the folders; it is read into the settings
    // again, with the files, later in the start-up.
    if (s3eDeviceIsInitialised(S3E_DEVICE_INIT_CONFIG))
        InsertCommandLineIntoConfig();

    std::string rom = Setting(S3E_SETTING_ROM_PATH);
    if (rom.empty())
        rom = DefaultRomFolder();
    std::string ram = Setting(S3E_SETTING_RAM_PATH);
    if (ram.empty())
        ram = DefaultRamFolder();

    // Each folder goes into a 1024-byte prefix with its zero; a folder that
    // is not known or does not fit stops the start-up.
    if (!rom.empty())
        rom = AbsoluteFolder(rom);
    if (rom.empty() || rom.size() >= 1024) {
        IwTrace(LOADER, ("ERROR: Unable to establish Bundle Root path."));
        return false;
    }
    if (!ram.empty())
        ram = AbsoluteFolder(ram);
    if (ram.empty() || ram.size() >= 1024) {
        IwTrace(LOADER, ("ERROR: Unable to establish App's document path."));
        return false;
    }
    IwTrace(LOADER, ("bundleRoot = %s", rom.c_str()));
    s3eFileSetDrivePrefix("rom://", rom.c_str());
    // A user folder that cannot be made leaves "ram://" unset: the program
    // runs on and tells where it cannot save.
    std::error_code ec;
    std::filesystem::create_directories(ram, ec);
    if (ec) {
        IwTrace(LOADER, ("ERROR: Unable to establish App's document path."));
    } else {
        IwTrace(LOADER, ("documentDir = %s", ram.c_str()));
        s3eFileSetDrivePrefix("ram://", ram.c_str());
    }
    char cwd[1024] = "";
    if (getcwd(cwd, sizeof cwd))
        IwTrace(LOADER, ("cwd = '%s'", cwd));
    if (chdir(rom.c_str()) != 0)
        IwTrace(LOADER, ("cannot enter the data folder %s", rom.c_str()));
    return true;
}

namespace {

// "file://" and an absolute path to a regular file inside the "rom://" or
// "ram://" folder (the shipped and downloaded pages, such as the rulebook);
// nothing else of the machine's files leaves the program.
bool IsDataFileUrl(const char* url)
{
    if (strncmp(url, "file:///", 8) != 0 || strstr(url, "/../") || strchr(url, '\\'))
        return false;
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(url + 7, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec))
        return false;
    for (int32 drive : {0, 1}) {
        const char* prefix = s3eFileGetDrivePrefix(drive);
        if (!prefix || !*prefix)
            continue;
        const std::filesystem::path folder = std::filesystem::canonical(prefix, ec);
        if (ec)
            continue;
        const std::string inside = folder.string() + "/";
        if (file.string().compare(0, inside.size(), inside) == 0)
            return true;
    }
    return false;
}

}

s3eResult s3eOSExecExecute_platform(const char* url)
{
    // Web addresses with a host, or a data file, handed over as one
    // argument: never a shell.
    const size_t scheme = !url ? 0 : strncmp(url, "http://", 7) == 0 ? 7 : strncmp(url, "https://", 8) == 0 ? 8 : 0;
    const bool webAddress = scheme != 0 && url[scheme] != '\0' && url[scheme] != '/';
    if (!webAddress && !(url && IsDataFileUrl(url)))
        return S3E_RESULT_ERROR;
    char* const argv[] = {(char*)"xdg-open", (char*)url, nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        return S3E_RESULT_ERROR;
    // Reap the opener without waiting for it.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return S3E_RESULT_SUCCESS;
}
