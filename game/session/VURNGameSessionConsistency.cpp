// Failed checks of the rules: counted and kept for the inconsistency report.
#include "VURNGameSession.h"

#include "s3eDebug.h"

namespace VURN {

void GameSession::ConsistencyCheck(bool ok, const char* message) {
    if (ok)
        return;
    ++consistencyFailures;
    const char* text = message ? message : "";
    IwTrace(GAME, ("Inconsistent game: %s", text));
    if (consistencyMessages.size() < kKeptConsistencyMessages)
        consistencyMessages.emplace_back(text);
    if (IsLoading()) {
        consistencyMessageText = text;
    } else {
        if (!consistencyMessageText.isEmpty())
            consistencyMessageText.Append("<br />");
        consistencyMessageText.Append(text);
    }
    failedAtEventCount = GetEventsNum();
}

} // namespace VURN
