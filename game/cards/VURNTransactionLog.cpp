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

void Transaction::DoLogging() {
    QOR::Log* log = gameLog();
    if (!log)
        return;
    logStart = log->GetEntriesCount();
    indentBefore = log->currentIndentLevel;
    for (const Brask::String& line : logLines) {
        if (line == "#indent") {
            log->Indent();
        } else if (line == "#unindent") {
            log->UnIndent();
        } else if (line == "#bigindent") {
            log->Indent();
            log->Indent();
        } else if (line == "#bigunindent") {
            log->UnIndent();
            log->UnIndent();
        } else {
            log->AddEntry(line);
        }
    }
}

void Transaction::UndoLogging() {
    QOR::Log* log = gameLog();
    if (!log)
        return;
    log->RemoveEntriesFromIndex(logStart);
    log->currentIndentLevel = indentBefore;
}

} // namespace VURN
