// A transaction's lines in the game log: written when it is performed or
// redone, taken out again when it is undone.
#include "VURNTransaction.h"

#include "QORLogArea.h"
#include "VURNGameSession.h"

namespace VURN {

namespace {

QOR::Log* gameLog() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetGameLog() : nullptr;
}

} // namespace

int Transaction::DoLogging() {
    QOR::Log* log = gameLog();
    if (!log)
        return 0;
    logStart = log->GetEntriesCount();
    indentBefore = log->currentIndentLevel;
    for (const Brask::String& line : logLines) {
        if (line == "#indent") {
            log->Indent();
        } else if (line == "#unindent") {
            log->UnIndent();
        } else if (line == "#bigindent") {
            for (int step = 0; step < kBigIndentSteps; ++step)
                log->Indent();
        } else if (line == "#bigunindent") {
            for (int step = 0; step < kBigIndentSteps; ++step)
                log->UnIndent();
        } else {
            log->AddEntry(line);
        }
    }
    return log->GetEntriesCount();
}

void Transaction::UndoLogging() {
    QOR::Log* log = gameLog();
    if (!log)
        return;
    log->RemoveEntriesFromIndex(logStart);
    log->currentIndentLevel = indentBefore;
}

} // namespace VURN
