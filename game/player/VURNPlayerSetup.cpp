// Seat-wide operations: the set-up flags and the start of a game, who the
// player is, the shown values, the coloured name, actions, culture and
// scored science, feats and what the player ever had in play.
#include "VURNPlayer.h"

#include "BraskCamera3D.h"
#include "VURNAvatar.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayerArea.h"
#include "VURNSounds.h"
#include "VURNTokenBanks.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

namespace {

bool leaderIs(const PlayerImage& image, const char* identifier) { return image.HasALeader(identifier); }

} // namespace

// ---- set-up flags and the start of a game ---------------------------------

bool Player::HasStringFlag(const char* name, const Brask::String& value) const {
    // A flag that is not set never matches, whatever value is compared.
    return HasFlag(name) && GetFlagStringValue(name) == value;
}

// Both strength flags write the same field and the geometric one is read last, so it replaces the
// other: 2 and 5 give 5, not 7. A missing flag leaves its field unchanged.
void Player::readBonusFlags() {
    if (HasFlag("bonusStrength"))
        strengthBonus = GetFlagIntValue("bonusStrength");
    if (HasFlag("geometricStrength"))
        strengthBonus = GetFlagIntValue("geometricStrength");
    if (HasFlag("bonusCulture"))
        cultureBonus = GetFlagIntValue("bonusCulture");
    if (HasFlag("bonusScience"))
        scienceBonus = GetFlagIntValue("bonusScience");
}

// Brings the seat to its state at the start of the first round: bonuses read, no military action
// left, and civil actions according to the seat.
void Player::InitGame(int seat) {
    readBonusFlags();
    seatIndex = seat;
    CopyState();
    UpdateInfo(false, false);
    DoSpendMilitaryActions(image->GetMilitaryActions());
    // The first player keeps 1 civil action, the second 2, and so on.
    const int civil = image->GetCivilActions();
    // With 4 civil actions seat 0 spends 3 and keeps 1, while seat 3 spends none. The test keeps
    // the argument from turning negative, because DoSpendCivilActions would then give actions
    // back.
    if (civil > seat)
        DoSpendCivilActions(civil - seat - 1);
    RegisterFeat("noCult");
}

// Applies the flags that change the starting position. The amounts are added to what is there, so
// a second call would count them twice.
void Player::ApplyFlags() {
    if (HasFlag("startingLeader")) {
        DataLoader* loader = DataLoader::GetInstance();
        Civil* civil = loader ? loader->TouchCertainCivil(GetFlagStringValue("startingLeader")) : nullptr;
        Brask::Ptr<CivilCard> card = civil ? loader->CreateCivilCard(civil) : nullptr;
        if (!card) {
            // An unknown leader name or a missing loader is only traced, and the remaining flags
            // still apply.
            IwTrace(GAME, ("The starting leader %s is no card", GetFlagStringValue("startingLeader").c_str()));
        } else {
            card->SetCamera(NewCardCamera().get());
            image->PlayLeader(civil);
            image->ChangeMilitaryActionsTotal(civil->GetMilitaryActions());
            // Spends what the leader has just added to the military total, in line with InitGame.
            // No such step follows for the civil total, so the leader's civil actions stay
            // available.
            DoSpendMilitaryActions(image->GetMilitaryActions());
            image->ChangeCivilActionsTotal(civil->GetCivilActions());
            if (playerArea)
                playerArea->DoAddCivilCard(card);
            card->SetStatus(MyCard::CSInPlay);
            card->SetOwner(this);
            // HadOnceALeader searches this list, so the starting leader has to be entered here.
            leadersEverInPlay.push_back(civil);
            // Marks the leader's bit and one bit for each earlier age as taken. For a leader of
            // age 2 whose bit is 10 these are the bits 8, 9 and 10.
            const int top = image->LeaderBitOf(civil);
            for (int bit = top - civil->GetAge(); bit <= top; ++bit)
                image->SetLeaderTakenBit(bit, true);
        }
    }
    // A negative flag value can take culture away, but not below zero.
    if (HasFlag("startingCulture"))
        image->culturePoints = std::max(0, image->culturePoints + GetFlagIntValue("startingCulture"));
    if (HasFlag("extraMilActions"))
        image->militaryActionsSpent += GetFlagIntValue("extraMilActions");
    if (HasFlag("extraFreeWorker")) {
        const int n = GetFlagIntValue("extraFreeWorker");
        // Tokens on the board and the count in the rules model grow by the same n. Without banks
        // only the model changes.
        if (tokenBanks)
            tokenBanks->CreateFreeWorkers(n);
        image->freeWorkers += n;
    }
    if (HasFlag("extraYellowToken")) {
        const int n = GetFlagIntValue("extraYellowToken");
        if (tokenBanks)
            tokenBanks->CreateYellowTokens(n);
        image->yellowBank += n;
    }
    UpdateInfo(false, false);
}

// ---- who the player is ------------------------------------------------------

bool Player::IsThisPlayerWithSpectate() const {
    // The session is held as a base type; if it is no GameSession the cast gives null and the
    // answer is false.
    const auto* session = dynamic_cast<const GameSession*>(GetSession());
    return session && session->GetThisPlayerWithSpectate().get() == this;
}

bool Player::IsTurnPlayer() const {
    GameSession* session = GetVURNGameSession();
    return session && session->GetTurnPlayer() == this;
}

// Switches whether the game waits for this seat. Switching on may sound the turn signal; switching
// off also ends the avatar's thinking display.
void Player::SetActive(bool value) {
    if (!value) {
        active = false;
        if (avatar)
            avatar->SetThinking(false);
        return;
    }
    GameSession* session = GetVURNGameSession();
    const bool online = session && session->GetSessionConfig() && session->GetSessionConfig()->isOnline;
    // The old value of active is tested before it is overwritten, so the signal sounds on the
    // change to active and not on repeated calls. Loading a game stays silent.
    if (online && !active && IsThisPlayer() && !session->IsLoading()) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->NotifyOnTurn();
    }
    active = true;
    // Thinking is shown for a player who has to act while it is someone else's turn.
    if (avatar)
        avatar->SetThinking(!IsTurnPlayer());
}

// ---- shown values -------------------------------------------------------

void Player::UpdateInfo(bool, bool) {
    // The recount comes first because the displays below read its results. Both parameters are
    // ignored, so callers passing true or false get the same refresh.
    image->RecountStats(false, false);
    if (tokenBanks)
        tokenBanks->UpdateSmileImages();
    UpdatePlayerAvatar();
    UpdateExtraNationRatingsArea();
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<GameScene> scene = session ? session->GetVURNGameScene() : nullptr;
    // The action area shows one seat, the zoomed one, so an update of another seat must not write
    // to it.
    if (scene && session->IsZoomedPlayer(this))
        scene->UpdateActionAreaFromPlayer(this);
}

// Picks at most one leader or wonder reminder per call through a chain of cases, then refreshes
// the avatar itself in any case.
void Player::UpdatePlayerAvatar() {
    if (!avatar)
        return;
    const PlayerImage& im = *image;
    const bool vitramond = leaderIs(im, "VITRAMOND");
    const bool nolvenne = leaderIs(im, "NOLVENNE");
    const bool quarvin = leaderIs(im, "CORVAN_QUARVIN");
    // The second form of the leader counts as present but not as used. With quarvinUsed set and
    // CORVAN_QUARVIN_2 in play, the first three cases all fail, so the used mark neither shows nor
    // removes a reminder.
    const bool anyQuarvin = quarvin || leaderIs(im, "CORVAN_QUARVIN_2");
    // The used marks can outlast their leader: mark and leader together show the power as used, a
    // mark whose leader is gone removes the reminder, and a leader without a mark shows it as
    // still available.
    if ((vitramond && im.vitramondUsed) || (nolvenne && im.nolvenneUsed) || (quarvin && im.quarvinUsed)) {
        avatar->SetUsedLeaderReminderVisible(true, im.leader->GetIdentifier());
    } else if ((im.vitramondUsed && !vitramond) || (im.nolvenneUsed && !nolvenne) || (im.quarvinUsed && !anyQuarvin)) {
        avatar->RemoveLeaderReminder();
    } else if (vitramond || nolvenne || (anyQuarvin && !im.quarvinUsed)) {
        avatar->SetUsedLeaderReminderVisible(false, Brask::String());
    } else if (leaderIs(im, "ULMARID")) {
        avatar->SetUlmaridReminderVisible(im.ulmaridMode == 1);
    } else if (im.HasAWonder("HIMEJI_CASTLE")) {
        avatar->SetHimejiReminderVisible(true);
    }
    avatar->SetFromPlayer(this, true);
}

void Player::UpdateExtraNationRatingsArea() {
    if (extraNationRatingsArea)
        extraNationRatingsArea->UpdateFromPlayer(this);
}

Brask::String Player::GetMsgName() const {
    Brask::String text("<div color='");
    text.Append(MessageColourOf(GetPlayerColor()));
    text.Append("'>");
    // The name is placed inside markup, so it goes in through escapedName instead of as plain
    // text.
    text.Append(escapedName());
    text.Append("</div>");
    return text;
}

// ---- actions, culture and science -----------------------------------------

void Player::DoSpendMilitaryActions(int n) {
    // One of the two loops runs, depending on the sign: 2 spends two actions, -2 gives two back.
    // No limit is tested here, unlike for civil actions.
    for (int i = 0; i < n; ++i)
        image->SpendMilitaryAction();
    for (int i = 0; i < -n; ++i)
        image->UnspendMilitaryAction();
}

void Player::DoSpendCivilActions(int n) {
    // The count is tested again for each action, so asking for 5 with 3 left spends 3.
    for (int i = 0; i < n; ++i) {
        if (image->GetCivilActions() >= 1)
            image->SpendCivilAction();
    }
    for (int i = 0; i < -n; ++i) {
        // During an event the actions come from a separate counter that is full at 5. At 5 there
        // is nothing to give back, at 4 there is one action.
        const bool canGiveBack = image->useEventCivilActions ? 5 - image->eventCivilActions >= 1
                                                             : image->civilActionsSpent >= 1;
        if (canGiveBack)
            image->UnspendCivilAction();
    }
}

void Player::DoChangeCulture(int n) {
    // Culture stops at zero: 3 points and a change of -5 leave 0.
    image->culturePoints = std::max(0, image->culturePoints + n);
    UpdateInfo(false, false);
}

void Player::DoScoreScience(int n) {
    image->sciencePoints = std::max(0, image->sciencePoints + n);
    image->totalProducedScience += n;
    UpdateInfo(false, false);
}

// ---- feats and what the player ever had -------------------------------------

Brask::String Player::GetFeatsDesc() const {
    if (feats.empty())
        return Brask::String();
    Brask::String text(GetName());
    text.Append("'s feats: ");
    for (size_t i = 0; i < feats.size(); ++i) {
        if (i > 0)
            text.Append(", ");
        text.Append(feats[i]);
    }
    return text;
}

// Looks through the leaders ever played, so one that has left play still counts. The comparison
// uses the original identifier, not the current one.
bool Player::HadOnceALeader(const Brask::String& identifier) const {
    return std::any_of(leadersEverInPlay.begin(), leadersEverInPlay.end(),
                       [&](const Civil* leader) { return leader && leader->GetOriginalIdentifier() == identifier; });
}

// A ravaged wonder carries a changed identifier, so both forms are looked up: HIMEJI_CASTLE and
// HIMEJI_CASTLE_RAVAGED.
bool Player::HadOnceAWonder(const Brask::String& identifier) const {
    Brask::String ravaged(identifier);
    ravaged.Append("_RAVAGED");
    return image->HasAWonder(identifier.c_str()) || image->HasAWonder(ravaged.c_str());
}

// Clears the mark on the card objects only. The entries of image->civilHand carry a mark of their
// own, which SetAllCardsAsNotNewlyTaken clears as well.
void Player::clearNewlyTakenInHand() {
    if (!handManager)
        return;
    for (int i = 0; i < handManager->GetCivilCardsCount(); ++i)
        if (CivilCard* card = handManager->GetCivilCardOnIndex(i))
            card->SetNewlyTaken(false);
}

void Player::InitActionPhase() {
    clearNewlyTakenInHand();
    image->InitActionPhase();
}

void Player::SetAllCardsAsNotNewlyTaken() {
    clearNewlyTakenInHand();
    for (const Brask::Ptr<CivInHand>& entry : image->civilHand)
        entry->newlyTaken = false;
}

} // namespace VURN
