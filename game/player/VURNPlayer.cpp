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

void Player::RegisterFeat(const char* name) {
    if (name && !HasFeat(name))
        feats.push_back(Brask::String(name));
}

void Player::UnregisterFeat(const char* name) {
    auto found =
        std::find_if(feats.begin(), feats.end(), [&](const Brask::String& feat) { return name && feat == name; });
    if (found != feats.end())
        feats.erase(found);
}

bool Player::HasFeat(const char* name) const {
    return name && std::any_of(feats.begin(), feats.end(), [&](const Brask::String& feat) { return feat == name; });
}

void Player::DarkenPlayerColors(Brask::String& text) {
    static const char* const kColours[4][2] = {
        {"f06040", "a02010"}, {"60a0f0", "1070a0"}, {"80e040", "40a010"}, {"f0e060", "907000"}};
    for (const auto& pair : kColours)
        text.replaceAll(pair[0], pair[1]);
}

int Player::KnowledgeOfEvent(const Military* card) const {
    if (!card)
        return 0;
    const bool prepared = std::find(preparedEvents.begin(), preparedEvents.end(), card) != preparedEvents.end();
    return (prepared ? 1 : 0) + (card == knownEvent ? 2 : 0);
}

int Player::AddUnresolvedAction(UnresolvedAction* action, bool afterCurrent) {
    if (!action || image->HasUnresolvedAction(action) || image->IsInSpecificWar(action))
        return -1;
    return afterCurrent ? image->AddUnresolvedActionAfterCurrentlyResolved(action) : image->AddUnresolvedAction(action);
}

void Player::ResolveCurrentAction() {
    if (!image->unresolvedActions.empty())
        image->unresolvedActions.erase(image->unresolvedActions.begin());
    image->nextUnresolvedIndex = std::max(0, image->nextUnresolvedIndex - 1);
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

// The seat issues compute these from the event board and the seat's own
// records of prepared and revealed events.
Brask::Ptr<MilitaryCard> Player::GetSureEvent() const { return nullptr; }
Brask::Ptr<MilitaryCard> Player::GetSureEventKalvirandus() const { return nullptr; }

} // namespace VURN
