// What the rules model asks of the session beyond the card data: the game
// type, the last age and the military decks.
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNInvisibleDeck.h"

namespace VURN {

int GameSession::GetGameType() const { return sessionConfig ? sessionConfig->gameType : GTUnknown; }

bool GameSession::IsTutorial() const { return tutorial != nullptr; }

int GameSession::GetAgesToPlay() const { return sessionConfig ? sessionConfig->agesToPlay : 3; }

Deck* GameSession::GetMilitaryDeck(int age) const { return GetMilitaryDeckPtr(age).get(); }

Brask::Ptr<Deck> GameSession::GetMilitaryDeckPtr(int age) const {
    return age >= 0 && age < (int)militaryDecks.size() ? militaryDecks[(size_t)age] : nullptr;
}

int GameSession::CountMilitaryCardsToDraw() const {
    Brask::Ptr<GameScene> scene = GetVURNGameScene();
    if (!scene)
        return 0;
    const Deck* deck = scene->GetActMilitaryDeck();
    const InvisibleDeck* discard = scene->GetMilitaryDiscard(GetCurrentAge());
    return (deck ? deck->GetDeckSize() : 0) + (discard ? discard->GetDeckSize() : 0);
}

} // namespace VURN
