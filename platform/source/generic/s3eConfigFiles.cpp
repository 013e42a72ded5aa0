// Reading the ".icf" files at start-up: the application's configuration,
// the platform's, further files named in group "commandline", and last the
// command line, which overrides them all.
#include <string.h>

#include <string>

#include "s3eConfig_internal.h"
#include "s3eFile.h"

namespace {

// Copies a device string (the device module reuses one buffer) cut to 32.
const char* KeepString(char* buffer, const char* text)
{
    // The size of 33 counts the terminator, so each buffer passed in must have 33 bytes. A null
    // text becomes "".
    snprintf(buffer, 33, "%s", text ? text : "");
    return buffer;
}

s3eFile* OpenQuietly(const char* path)
{
    s3eInternalCallBegin();
    s3eFile* file = s3eFileOpen(path, "rb");
    s3eInternalCallEnd();
    return file;
}

s3eFile* OpenRawQuietly(const char* hostPath)
{
    s3eInternalCallBegin();
    s3eFile* file = s3eFileOpen_internal(hostPath, "rb", S3E_TRUE);
    s3eInternalCallEnd();
    return file;
}

// The value buffer needs S3E_CONFIG_STRING_MAX bytes and keeps its old content when the key is
// missing.
bool LookUpCommandLine(const char* key, char* value)
{
    s3eInternalCallBegin();
    const bool found = s3eConfigGetString("commandline", key, value) == S3E_RESULT_SUCCESS;
    s3eInternalCallEnd();
    return found;
}

}

// The texts live in static buffers, one for each field, so identities share them and a later call
// rewrites the texts an earlier identity points to.
s3eConfigDeviceIdentity s3eConfigCurrentIdentity()
{
    static char osName[33], deviceClass[33], runtime[33], arch[33], model[33];
    s3eConfigDeviceIdentity id;
    id.m_OSName = KeepString(osName, s3eDeviceGetString(S3E_DEVICE_OS));
    id.m_DeviceClass = KeepString(deviceClass, s3eDeviceGetString(S3E_DEVICE_CLASS));
    id.m_Runtime = KeepString(runtime, s3eDeviceGetString(S3E_DEVICE_RUNTIME));
    id.m_ArchFamily = KeepString(arch, s3eDeviceGetArchFamily(s3eDeviceGetInt(S3E_DEVICE_ARCHITECTURE)));
    id.m_Model = KeepString(model, s3eDeviceGetString(S3E_DEVICE_ID));
    id.m_DeviceId = s3eDeviceGetInt(S3E_DEVICE_ID);
    id.m_OSVersion = s3eDeviceGetInt(S3E_DEVICE_OS_VERSION);
    return id;
}

// Tests in the file see the caller's names and device id, but the model and OS version of the
// running device. The file is left open for the caller to close.
s3eResult s3eConfigReadFile(s3eFile* file, const char* osName, const char* deviceClass, int32 deviceId,
                            const char* runtime, const char* archFamily, const char* icfName)
{
    IwTrace(CONFIG_VERBOSE, ("s3eConfigReadFile: %p", (void*)file));
    if (!file) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        // Elements of size 1 make the count a byte count. A file of exactly 4096 bytes takes a
        // second read, which gives 0 and ends the loop.
        const uint32 got = s3eFileRead(chunk, 1, sizeof chunk, file);
        text.append(chunk, got);
        if (got < sizeof chunk)
            break;   // a short read is the end of the file
    }
    s3eConfigDeviceIdentity id = s3eConfigCurrentIdentity();
    id.m_OSName = osName;
    id.m_DeviceClass = deviceClass;
    id.m_DeviceId = deviceId;
    id.m_Runtime = runtime;
    id.m_ArchFamily = archFamily;
    return s3eConfigReadText(text.data(), text.size(), id, icfName);
}

// Takes over the file and closes it whether or not the read succeeds, so the caller must not use
// it afterwards.
s3eResult s3eExecReadConfigFile(s3eFile* file, const char* icfName)
{
    IwTrace(LOADER, ("Loading config from: %s", icfName ? icfName : ""));
    const s3eConfigDeviceIdentity id = s3eConfigCurrentIdentity();
    const s3eResult result = s3eConfigReadFile(file, id.m_OSName, id.m_DeviceClass, id.m_DeviceId,
                                               id.m_Runtime, id.m_ArchFamily, icfName);
    if (file)
        s3eFileClose(file);
    return result;
}

// Returns 0 when done, 1 when the application's configuration can't be opened and 2 on a quit
// request; 1 and 2 leave before the command line is inserted. The order of the steps sets the
// priority, as the reader overwrites earlier values. The look-ups in group "commandline" run
// before that insertion, so they find only what is already in the store.
int32 s3eReadConfigFiles()
{
    char value[S3E_CONFIG_STRING_MAX];
    std::string path = "raw://";
    s3eFile* file = nullptr;

    // 1. The application's configuration.
    static const char* const kLocationKeys[] = {"game-icf", "app-icf", "game-icf1", "app-icf1"};
    const char* locationKey = nullptr;
    // The first key found wins, so "game-icf" hides the three after it.
    for (const char* key : kLocationKeys) {
        if (LookUpCommandLine(key, value)) {
            locationKey = key;
            break;
        }
    }
    if (locationKey) {
        if (strncmp(locationKey, "game", 4) == 0)
            IwTrace(LOADER, ("Loading game-icf from command line specified location %s", value));
        else
            IwTrace(LOADER, ("Loading app-icf from command line specified location %s", value));
        path += value;
        file = OpenRawQuietly(path.c_str());
    } else {
        // This path serves the messages and the reader's file name; the file itself is opened by
        // its short name below. Drives 0 and 1 are searched for app.icf before game.icf.
        char systemPath[S3E_CONFIG_STRING_MAX] = "";
        s3eInternalCallBegin();
        bool found = false;
        for (const char* name : {"app.icf", "game.icf"}) {
            for (int32 drive = 0; drive < 2 && !found; ++drive)
                found = s3eFileGetSystemPathManual(systemPath, name, drive, sizeof systemPath, 0) == S3E_RESULT_SUCCESS;
            if (found)
                break;
        }
        s3eInternalCallEnd();
        path = systemPath;
        IwTrace(LOADER, ("Loading app.icf from RAM path %s", systemPath));
        file = OpenQuietly("app.icf");
        if (!file)
            file = OpenQuietly("game.icf");
    }
    if (!file) {
        IwDebugErrorShow("Couldn't read app.icf (opening %s failed)\nPress OK to continue loading", path.c_str());
        return 1;
    }
    s3eExecReadConfigFile(file, path.c_str());

    // 2. The platform's configuration (may be missing).
    file = OpenQuietly("ram://s3e.icf");
    const char* s3eName = "ram://s3e.icf";
    if (!file) {
        file = OpenQuietly("s3e.icf");
        s3eName = "s3e.icf";
    }
    // The file is already open at this point, so leaving here has to close it.
    if (s3eDeviceCheckQuitRequest()) {
        if (file)
            s3eFileClose(file);
        return 2;
    }
    if (file)
        s3eExecReadConfigFile(file, s3eName);

    // 3. Further files: game-icf2, game-icf3, ... (or app-icf2, ...).
    const char* word = nullptr;
    if (LookUpCommandLine("game-icf2", value))
        word = "game";
    else if (LookUpCommandLine("app-icf2", value))
        word = "app";
    // On entry to each round, value holds the name of file n, and the look-up at the end fetches n
    // + 1. A gap ends the loop: with game-icf2 and game-icf4 alone, the latter is not read. A file
    // that can't be opened is reported and the next one is still tried.
    for (int n = 2; word; ++n) {
        const std::string extra = std::string("raw://") + value;
        file = OpenRawQuietly(extra.c_str());
        if (!file)
            IwDebugErrorShow("Couldn't read icf'%s'\nPress OK to continue loading", extra.c_str());
        else
            s3eExecReadConfigFile(file, extra.c_str());
        char key[32];
        snprintf(key, sizeof key, "%s-icf%d", word, n + 1);
        if (!LookUpCommandLine(key, value))
            break;
    }

    // 4. The command line overrides every file.
    InsertCommandLineIntoConfig();
    return 0;
}
