// Session answers that a window asked for and then stopped waiting for.
#include "QORGame.h"

#include "BraskConsoleLog.h"

namespace QOR {

bool Game::DropAbandonedSessionAnswer() {
    if (sessionAnswersToDrop <= 0 || !loadData)
        return false;
    --sessionAnswersToDrop;
    Brask::ConsoleLog::Info("Game", Brask::String::Format("session answer %d dropped: its window stopped waiting",
                                                          loadData->GetValueAsInt("sessionID", -1)));
    loadData = nullptr;
    return true;
}

} // namespace QOR
