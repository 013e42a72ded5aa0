#include "VURNGameStats.h"

#include "VURNCivil.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

namespace VURN {

GameStatsItem::GameStatsItem(int age, int round, int player, int itemPlayer, const char* code)
    : text(Brask::String::Format("%d %d %d %d %s", age, round, player, itemPlayer, code ? code : "")) {}

void GameStatsItem::AddInt(int value) { text.AppendFormat(" %d", value); }
void GameStatsItem::AddCiv(const Civil* civil) { AddInt(civil ? civil->GetStatId() : 0); }
void GameStatsItem::AddMil(const Military* military) { AddInt(military ? military->GetStatId() : 0); }

void GameStats::SetPlayerForNext(Player* seat) {
    GameSession* session = GetVURNGameSession();
    playerForNext = session && seat ? session->GetPlayerIndex(seat) : -1;
}

void GameStats::SetPlayerForNext(PlayerImage* image) { SetPlayerForNext(image ? image->GetPlayer() : nullptr); }

Brask::Ptr<GameStatsItem> GameStats::newItem(const char* code) {
    int itemPlayer = player;
    if (playerForNext != -1) {
        itemPlayer = playerForNext;
        playerForNext = -1;
    }
    return new GameStatsItem(age, round, player, itemPlayer, code);
}

void GameStats::AddItem(Brask::Ptr<GameStatsItem> item) {
    if (item)
        items.push_back(std::move(item));
}

void GameStats::RemoveLastItem() {
    if (!items.empty())
        items.pop_back();
}

} // namespace VURN
