#include "QORConsole.h"

#include "BraskConsoleLog.h"
#include "QORImGuiConsoleWidget.h"
#include "netlib.h"

#include <cstdio>

namespace QOR {

namespace {

constexpr size_t kNetlibLineCapacity = 512;

void LogToConsole(bool error, const Brask::String& category, const Brask::String& text) {
    if (error)
        IM_LOG_ERROR(category, text);
    else
        IM_LOG_INFO(category, text);
}

} // namespace

void Console::PumpNetlibLogs() { PumpLogs(&qorhttp_pop_log); }

void Console::PumpLogs(PopLog pop) {
    char buffer[kNetlibLineCapacity + 1];
    uint32_t skipped = 0;
    for (size_t n = pop(buffer, kNetlibLineCapacity, &skipped); n > 0;
         n = pop(buffer, kNetlibLineCapacity, &skipped)) {
        buffer[n] = 0;
        if (skipped > 0) {
            char note[48];
            std::snprintf(note, sizeof note, "<skipped %u logs>", (unsigned)skipped);
            IM_LOG_ERROR("NETLIB", note);
        }
        IM_LOG_NETLIB(buffer);
        skipped = 0;
    }
}

bool Console::IsAllowed(bool developerMode) { return developerMode; }

void Console::SetLogHook(bool installed) {
    if (installed == IsLogHookInstalled())
        return;
    Brask::ConsoleLog::SetSink(installed ? &LogToConsole : nullptr);
}

bool Console::IsLogHookInstalled() { return Brask::ConsoleLog::GetSink() == &LogToConsole; }

void Console::OnFrame(bool developerMode) {
    const bool allowed = IsAllowed(developerMode);
    SetLogHook(allowed);
    if (allowed)
        PumpNetlibLogs();
}

} // namespace QOR
