// The search progress mark of the computer seats.
#include "VURNGameScene.h"

#include "VURNPlayer.h"

#include <cmath>

namespace VURN {

namespace {

bool validSeat(int seat, size_t count) { return seat >= 0 && (size_t)seat < count; }

} // namespace

void GameScene::ShowAIProgress(Player* player, float progress) {
    const int seat = player ? player->GetSeatIndex() : -1;
    if (!validSeat(seat, aiProgress.size()))
        return;
    aiProgress[(size_t)seat] = progress < 0.0f ? -1 : (int32_t)std::lround(100.0f * progress);
}

int GameScene::GetAIProgress(const Player* player) const {
    const int seat = player ? player->GetSeatIndex() : -1;
    return validSeat(seat, aiProgress.size()) ? aiProgress[(size_t)seat] : -1;
}

} // namespace VURN
