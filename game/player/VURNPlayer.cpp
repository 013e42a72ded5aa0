#include "VURNPlayer.h"

#include "QORLogArea.h"
#include "VURNButtonRound.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNSeatBoard.h"
#include "VURNTacticToken.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

void Player::SetConfigPlayer(Brask::Ptr<ConfigPlayer> record) {
    configPlayer = std::move(record);
    scienceBonus = GetFlagIntValue("bonusScience");
    cultureBonus = GetFlagIntValue("bonusCulture");
    strengthBonus = HasFlag("geometricStrength") ? GetFlagIntValue("geometricStrength") : GetFlagIntValue("bonusStrength");
}

void Player::SetPlayerArea(PlayerArea* area) { playerArea = area; }

Player* Player::playerOfId(int32_t id) {
    if (id == (int32_t)GetID())
        return this;
    GameSession* session = GetVURNGameSession();
    if (!session)
        return nullptr;
    Brask::Ptr<Brask::Player> player = session->GetPlayerByID(Brask::PlayerID(id));
    return dynamic_cast<Player*>(player.get());
}

// ---- what the rules model asks of the seat --------------------------------

void Player::DarkenPlayerColors(Brask::String& text) {
    // Dark enough for 4.5 : 1 on the info line's beige, the darkest light
    // ground they are written on; each still its seat's hue.
    static const char* const kColours[6][2] = {{"f06040", "902010"}, {"60a0f0", "0a5080"}, {"80e040", "265810"},
                                               {"f0e060", "604a00"}, {"ff9880", "902010"}, {"90c0ff", "0a5080"}};
    for (const auto& pair : kColours)
        text.replaceAll(pair[0], pair[1]);
}

void Player::LightenPlayerColors(Brask::String& text) {
    // Light enough for 4.5 : 1 on a dialog's dark title bar; green and
    // yellow already are.
    static const char* const kColours[2][2] = {{"f06040", "ff9880"}, {"60a0f0", "90c0ff"}};
    for (const auto& pair : kColours)
        text.replaceAll(pair[0], pair[1]);
}

Brask::Ptr<TacticToken> Player::GetTacticToken() const { return tacticToken; }

void Player::SetTacticToken(Brask::Ptr<TacticToken> token) { tacticToken = token; }

const SeatBoard* Player::GetSeatBoard() const { return playerArea ? &playerArea->GetSeatBoard() : nullptr; }

void Player::CopyState() {
    if (const SeatBoard* board = GetSeatBoard())
        image->CopyState(*board);
}

void Player::CheckState() {
    if (const SeatBoard* board = GetSeatBoard())
        image->CheckState(*board);
}

} // namespace VURN
