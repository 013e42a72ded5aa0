// The chat lines of an online game travel in its event stream: a line this
// device sends is processed at once, the other players' as they arrive, and
// each goes to the game's in-game chat and to the friend list's game chat.
#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskEvents.h"
#include "QORFriendList.h"
#include "VURNGame.h"
#include "VURNGameSession.h"

namespace VURN {

void GameSession::ProcessChatMessage(Brask::Ptr<Brask::EventChatMessage> message) {
    if (!message)
        return;
    // The server relays what clients send: a line of another session has
    // no place in this game's chat.
    if (message->sessionId != GetSessionId().id) {
        Brask::ConsoleLog::Error("GameSession", Brask::String::Format("a chat line of session %d ignored in session %d",
                                                                      (int)message->sessionId, (int)GetSessionId().id));
        return;
    }
    Game* owner = dynamic_cast<Game*>(game ? game : Brask::GetGame());
    if (!owner || !owner->IsIngameChatForwarding())
        return;
    owner->AddChatEventToIngameChat(message);
    if (QOR::FriendList* panel = owner->GetFriendList())
        panel->ProcessChatMessage(message.get());
}

} // namespace VURN
