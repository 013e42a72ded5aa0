#pragma once
// A small YAML file of facts about the device, the build and the time of
// the last entries, rewritten whole on every entry.
#include "BraskConfig.h"
#include "BraskSingleton.h"

namespace Brask {

class GameStateLogger : public Singleton<GameStateLogger> {
public:
    explicit GameStateLogger(const String& path);
    ~GameStateLogger() override = default;

    // Replaces the key's value and saves the file.
    void LogWithoutTimeStamp(const String& key, const char* value);
    void LogCurrTime();
    void LogDevice();
    void LogBuild();
    void LogCommon();

    const String& GetPath() const { return path; }
    ConfigMapping* GetEntries() const { return entries.get(); }

private:
    String path;
    Ptr<ConfigMapping> entries;
};

} // namespace Brask
