#pragma once
// The engine's side of the developer console's log. The engine cannot call
// the framework's console, so the console installs itself as the sink; until
// then lines go to the platform's trace output.
#include "BraskString.h"

namespace Brask {

class ConsoleLog {
public:
    using Sink = void (*)(bool error, const String& category, const String& text);

    static void Info(const String& category, const String& text);
    static void Error(const String& category, const String& text);
    // Null restores the platform trace.
    static void SetSink(Sink sink);
    static Sink GetSink();

    // The console's switch for logging every network message; the console
    // installs its own flag, until then an engine one that is off.
    static void SetVerboseFlag(const bool* flag);
    static bool IsVerbose();
};

} // namespace Brask
