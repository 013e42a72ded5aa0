#pragma once
// The developer console's frame-level duties: moving the HTTP library's
// queued log lines into the console log, and routing the engine's log
// lines (Brask::ConsoleLog) into it. Both run only while the game's
// developer mode is on; otherwise the engine log goes to the platform trace.
// The game removes the route when it is destroyed. Main thread only.
#include <cstddef>
#include <cstdint>

namespace QOR {

class Console {
public:
    // Same contract as qorhttp_pop_log.
    using PopLog = size_t (*)(char* buffer, size_t capacity, uint32_t* skipped);

    // Drains the HTTP library's log queue into the console log, one line
    // at a time; lines the library dropped are reported by one error line
    // "<skipped N logs>" ahead of the next line.
    static void PumpNetlibLogs();
    static void PumpLogs(PopLog pop);

    // Whether the console may run: only in developer mode.
    static bool IsAllowed(bool developerMode);
    // Installs or removes the console as the engine log's sink.
    static void SetLogHook(bool installed);
    static bool IsLogHookInstalled();
    // Once a frame, before anything else: hook and pump when allowed.
    static void OnFrame(bool developerMode);
};

} // namespace QOR
