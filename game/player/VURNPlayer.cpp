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
#include <cstdlib>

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

namespace {

// The four seat colours' rich-text codes with their dark inks, dark enough
// for 4.5 : 1 on the info line's beige, the darkest light ground they are
// written on (the friends panel's parchment is lighter), and the light
// ones for a dialog's dark title bar where the code itself reads too
// little there (green and yellow do); each still its seat's hue.
struct SeatInk {
    Brask::Color seat;
    const char* code;
    const char* dark;
    const char* light;
};
constexpr SeatInk kSeatInks[] = {{Brask::COLOR_RED, "f06040", "902010", "ff9880"},
                                 {Brask::COLOR_BLUE, "60a0f0", "0a5080", "90c0ff"},
                                 {Brask::COLOR_GREEN, "80e040", "265810", nullptr},
                                 {Brask::COLOR_YELLOW, "f0e060", "604a00", nullptr}};

} // namespace

const char* Player::MessageColourOf(Brask::Color seat) {
    for (const SeatInk& ink : kSeatInks)
        if (ink.seat == seat)
            return ink.code;
    return "";
}

void Player::DarkenPlayerColors(Brask::String& text) {
    for (const SeatInk& ink : kSeatInks) {
        text.replaceAll(ink.code, ink.dark);
        if (ink.light)
            text.replaceAll(ink.light, ink.dark);
    }
}

void Player::LightenPlayerColors(Brask::String& text) {
    for (const SeatInk& ink : kSeatInks)
        if (ink.light)
            text.replaceAll(ink.code, ink.light);
}

bool Player::DarkInkOf(Brask::Color seat, CIwColour& ink) {
    for (const SeatInk& each : kSeatInks)
        if (each.seat == seat) {
            const unsigned long rgb = std::strtoul(each.dark, nullptr, 16);
            ink = CIwColour(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255);
            return true;
        }
    return false;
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
