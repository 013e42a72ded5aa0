/*
 * Collects named strings in a mapping and saves the whole mapping to the path after each entry.
 * The other Log methods all end up in LogWithoutTimeStamp, and the device and build groups finish
 * by refreshing "Time". The mapping is created at the first entry and starts empty; nothing is
 * read back from an existing file.
 */
#include "BraskGameStateLogger.h"

#include "s3eDevice.h"

#include <ctime>

namespace Brask {

GameStateLogger::GameStateLogger(const String& file) : path(file) {}

void GameStateLogger::LogWithoutTimeStamp(const String& key, const char* value) {
    if (!entries)
        entries = new ConfigMapping();
    // Removing first keeps a single entry per key. A null value is stored as an empty string.
    entries->Remove(key.c_str());
    entries->Add(key.c_str(), new ConfigScalar(value ? value : ""));
    entries->SaveAsYamlFile(path.c_str());
}

void GameStateLogger::LogCurrTime() {
    std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    char text[64];
    // asctime_r needs room for at least 26 characters and ends its text with a newline, which goes
    // into the value.
    asctime_r(&local, text);
    LogWithoutTimeStamp("Time", text);
}

void GameStateLogger::LogDevice() {
    const struct {
        const char* key;
        int property;
    } keys[] = {{"DeviceOS", S3E_DEVICE_OS},
                {"DeviceClass", S3E_DEVICE_CLASS},
                {"DeviceID", S3E_DEVICE_ID},
                {"DeviceArchitecture", S3E_DEVICE_ARCHITECTURE},
                {"DeviceUDID", S3E_DEVICE_UNIQUE_ID},
                {"DeviceS3EVersion", 9}};
    for (const auto& k : keys) {
        // The device's own strings as they stand: support matches the
        // reports a player sends by them, the unique id included.
        LogWithoutTimeStamp(k.key, s3eDeviceGetString(k.property));
    }
    LogCurrTime();
}

void GameStateLogger::LogBuild() {
    // The compiler's date for this source file, so it moves only when this file is compiled again.
    LogWithoutTimeStamp("BuildVersion", __DATE__);
    LogCurrTime();
}

// Saves the file nine times: six device strings and the time, then the build date and the time
// again.
void GameStateLogger::LogCommon() {
    LogDevice();
    LogWithoutTimeStamp("BuildVersion", __DATE__);
    LogCurrTime();
}

} // namespace Brask
