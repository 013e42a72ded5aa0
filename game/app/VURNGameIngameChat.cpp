// The in-game chat of the running online game: the chat lines its session
// processed, in the order they came.
#include "VURNGame.h"

namespace VURN {

void Game::AddChatEventToIngameChat(const Brask::Ptr<Brask::EventChatMessage>& message) {
    if (message)
        ingameChatMessages.push_back(message);
}

void Game::ClearIngameChat() {
    ingameChatMessages.clear();
}

} // namespace VURN
