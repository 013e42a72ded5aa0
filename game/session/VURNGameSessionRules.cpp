// What the rules model asks of the session beyond the card data: the game
// type and phases, and the seats at the table ordered in several ways.
#include "VURNGameSession.h"

#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

int GameSession::GetGameType() const { return sessionConfig ? sessionConfig->gameType : GTUnknown; }

bool GameSession::IsTutorial() const {
    return sessionConfig && (sessionConfig->isTutorial || sessionConfig->gameType == GTTutorial);
}

int GameSession::GetAgesToPlay() const { return sessionConfig ? sessionConfig->agesToPlay : 3; }

std::vector<Player*> GameSession::GetAllPlayers() const {
    std::vector<Player*> out;
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* seat = GetVURNPlayer(i))
            out.push_back(seat);
    return out;
}

void GameSession::GetPlayingPlayers(std::vector<Player*>& out) const {
    out.clear();
    for (Player* seat : GetAllPlayers())
        if (!seat->resigned)
            out.push_back(seat);
}

Deck* GameSession::GetMilitaryDeck(int age) const { return GetMilitaryDeckPtr(age).get(); }

Brask::Ptr<Deck> GameSession::GetMilitaryDeckPtr(int age) const {
    return age >= 0 && age < (int)militaryDecks.size() ? militaryDecks[(size_t)age] : nullptr;
}

void GameSession::GetPlayersSortedWeak2Strong(std::vector<Player*>& out, bool flag) const {
    GetPlayingPlayers(out);
    const int count = GetPlayersCount();
    const int turn = turnPlayer ? GetPlayerIndex(turnPlayer) : 0;
    auto strength = [flag](const Player* seat) {
        const PlayerImage* image = seat->GetPlayerImage();
        int s = image->strengthRating;
        if (flag && image->HasALeader("KALVIRANDUS"))
            s += image->kalvirandusValue;
        return s;
    };
    // Seats after the turn player in turn order: the nearer one is the stronger of two equals.
    auto distance = [&](const Player* seat) { return (GetPlayerIndex(seat) - turn + count) % std::max(count, 1); };
    std::stable_sort(out.begin(), out.end(), [&](const Player* x, const Player* y) {
        const int sx = strength(x), sy = strength(y);
        return sx != sy ? sx < sy : distance(x) > distance(y);
    });
}

} // namespace VURN
