/*
 * Routes log lines to an installed sink, or to the platform trace while there is none.
 */
#include "BraskConsoleLog.h"

#include "s3eDebug.h"

namespace Brask {

namespace {
ConsoleLog::Sink g_Sink = nullptr;
const bool g_VerboseOff = false;
// Never null, since SetVerboseFlag swaps null for the engine's flag; IsVerbose can read it
// unchecked. The address is kept, not the value, so an installed flag must outlive its use.
const bool* g_Verbose = &g_VerboseOff;

void write(bool error, const String& category, const String& text) {
    if (g_Sink) {
        g_Sink(error, category, text);
        return;
    }
    s3eDebugTraceLinef("%s[%s] %s", error ? "[error] " : "", category.c_str(), text.c_str());
}
} // namespace

void ConsoleLog::Info(const String& category, const String& text) { write(false, category, text); }
void ConsoleLog::Error(const String& category, const String& text) { write(true, category, text); }
void ConsoleLog::SetSink(Sink sink) { g_Sink = sink; }
ConsoleLog::Sink ConsoleLog::GetSink() { return g_Sink; }
void ConsoleLog::SetVerboseFlag(const bool* flag) { g_Verbose = flag ? flag : &g_VerboseOff; }
bool ConsoleLog::IsVerbose() { return *g_Verbose; }

} // namespace Brask
