// One atomic change on the seat. The image executor carries the rules
// images' half out (and records in the change what its reverse needs);
// the seat, as the executor's world, then makes the board agree: cards
// between the card row, the hands, the tableau and the piles, tokens
// between banks and cards, reminders, the statistics, feats and the
// session's phase. The seat's card and token operations run inside a
// BoardOnly scope here, so they leave the images to the executor.
//
// Hand indices of a transaction mean the civil hand as the transaction was
// built; the image keeps the cards a transaction plays until its last
// change, while the board takes them out at once, so the seat maps every
// such index to the board's hand as it is at that moment.
#include "VURNPlayer.h"

#include "QORAchievements.h"
#include "QORGame.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNGraphStats.h"
#include "VURNImageAtomicExecutor.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNTransaction.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

namespace {

using A = Atomic::AtomicType;

// The changes that take a civil card out of the hand for the rest of the transaction.
bool takesFromCivilHand(int type) {
    return type == A::APlayActionCard || type == A::APlayLeader || type == A::APlayTech ||
           type == A::ADiscardCivilCard || type == A::APlayWonderFromHand;
}

// The built hand index the executor recorded for a card it took out; -1 when none.
int recordedHandIndex(const Atomic& atomic) { return atomic.memo3 != 0 ? (atomic.memo3 >> 1) - 1 : -1; }

GameSession* gameSession() { return GetVURNGameSession(); }

void report(const Brask::String& text) {
    if (GameSession* s = gameSession())
        s->ConsistencyCheck(false, text.c_str());
    else
        IwTrace(GAME, ("Inconsistent game: %s", text.c_str()));
}

Military* militaryOf(const char* identifier) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainMilitary(Brask::String(identifier)) : nullptr;
}

QOR::Achievement* achievement(const char* name) {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<QOR::Achievements> achievements = game ? game->GetAchievements() : nullptr;
    return achievements ? achievements->GetAchievement(name) : nullptr;
}

} // namespace

// ---- the executor's world ----------------------------------------------------

void Player::DoOrUndoAtomicAction(Brask::Ptr<Atomic> atomic, Brask::Ptr<Transaction> transaction, bool forward,
                                  bool redo) {
    if (!atomic)
        return;
    // A change carried out on its own is a run of its own.
    AtomicRun run(*this, transaction.get(), forward);
    ImageAtomicExecutor(this).DoOrUndo(*atomic, *image, forward, redo);
}

PlayerImage* Player::GetImageOfPlayer(int32_t playerId) {
    Player* seat = playerOfId(playerId);
    return seat ? seat->GetPlayerImage() : nullptr;
}

int Player::GetImageCount() {
    Brask::GameSession* s = GetSession();
    return s ? s->GetPlayersCount() : 1;
}

PlayerImage* Player::GetImageAt(int index) {
    Brask::GameSession* s = GetSession();
    if (!s)
        return index == 0 ? image.get() : nullptr;
    auto* seat = dynamic_cast<Player*>(s->GetPlayer(index).get());
    return seat ? seat->GetPlayerImage() : nullptr;
}

void Player::TargetFinished(PlayerImage& target) {
    if (Player* seat = target.GetPlayer())
        seat->UpdateInfo(false, false);
}

bool Player::SameTacticCard(PlayerImage& image, PlayerImage& other) {
    GameSession* s = gameSession();
    if (!s || !image.GetPlayer() || !other.GetPlayer())
        return true;
    Brask::Ptr<MilitaryCard> mine = s->GetPlayerTactic(image.GetPlayer());
    Brask::Ptr<MilitaryCard> theirs = s->GetPlayerTactic(other.GetPlayer());
    return !mine || !theirs || mine == theirs;
}

void Player::CarryOutOutside(Atomic& atomic, PlayerImage& target, bool forward, bool redo) {
    Player* seat = target.GetPlayer() ? target.GetPlayer() : this;
    // Both hold the change while the board works: a reverse may drop the last other reference.
    Brask::Ptr<Atomic> held(&atomic);
    Brask::Ptr<Player> heldSeat(seat);
    boardChange(atomic, *seat, forward, redo);
}

// ---- hand positions ------------------------------------------------------------

int Player::boardHandIndex(const Atomic& atomic, const Player& target, bool forward) {
    // Built indices of the cards the board took out of the target's hand
    // earlier in this transaction.
    std::vector<int> earlier;
    AtomicRun* run = currentRun;
    if (forward) {
        if (run)
            for (const auto& [seat, index] : run->handRemovals)
                if (seat == &target)
                    earlier.push_back(index);
    } else if (run && run->transaction) {
        // Walk the transaction up to this change, following its target switches.
        const Player* aimed = this;
        for (const Brask::Ptr<Atomic>& other : run->transaction->atomics) {
            if (other.get() == &atomic)
                break;
            if (other->type == A::ASetTargetPlayer)
                aimed = playerOfId(other->value1);
            else if (other->type == A::AResetTargetPlayer)
                aimed = this;
            else if (aimed == &target && takesFromCivilHand(other->type) && !other->skipped &&
                     recordedHandIndex(*other) >= 0)
                earlier.push_back(recordedHandIndex(*other));
        }
    }
    std::sort(earlier.begin(), earlier.end());

    const std::vector<Brask::Ptr<CivilCard>> hand = target.boardCivilHand();
    int built = -1;
    if (!forward) {
        built = atomic.type == A::ATakeCard || atomic.type == A::AStealCivFromHand ? atomic.memo1
                                                                                     : recordedHandIndex(atomic);
    } else if (atomic.type == A::APlayActionCard || (atomic.type == A::ADiscardCivilCard && atomic.value1 >= 0) ||
               (atomic.type == A::APlayLeader && atomic.value1 >= 0 && atomic.civil)) {
        built = atomic.value1;
    }
    int position = -1;
    if (built >= 0) {
        position = built - (int)std::count_if(earlier.begin(), earlier.end(), [&](int r) { return r < built; });
        // A leader named by a stale index is looked up by its card below.
        if (forward && atomic.type == A::APlayLeader &&
            (position >= (int)hand.size() || hand[(size_t)position]->GetCivil() != atomic.civil))
            position = -1, built = -1;
    }
    if (forward && built < 0 && atomic.civil) {
        // The first card of the definition still in the board's hand.
        for (size_t i = 0; i < hand.size() && position < 0; ++i)
            if (hand[i] && hand[i]->GetCivil() == atomic.civil)
                position = (int)i;
        built = position;
        for (int r : earlier)
            if (position >= 0 && r <= built)
                ++built;
    }
    if (forward && run && built >= 0 && position >= 0 && takesFromCivilHand(atomic.type))
        run->handRemovals.emplace_back(&target, built);
    return position;
}

// ---- the board's side of every change -------------------------------------------

void Player::boardChange(Atomic& a, Player& seat, bool forward, bool redo) {
    const int32_t n = forward ? a.value1 : -a.value1;
    GameSession* game = gameSession();
    BoardOnly boardOnly(seat);

    switch (a.type) {
    // Plain counters and marks of the image: the shown values refresh after the run.
    case A::ALeaderTaken:
    case A::AUsedTradePactExchange:
    case A::AMolvedariBuildUnit:
    case A::AUsedOceanLinerPopulation:
    case A::AUsedSelivorus:
    case A::AUsedQuarvin:
    case A::AUsedTulmer:
    case A::AUsedHaldeck:
    case A::AAppliedPandro:
    case A::AAppliedMiranthe:
    case A::AUsedUskavel:
    case A::AUsedNolvenne:
    case A::ASetLeaderDiscarded:
    case A::ASetUlmaridMode:
    case A::ASetZorrickPlayer:
    case A::ACountPlayedTech:
    case A::APandroizeWonder:
    case A::ANextStepUnresolvedAction:
    case A::AChangePowerInWar:
    case A::AChangeTotalProducedResources:
    case A::AChangeTotalProducedScience:
    case A::ABuiltOpponentWonderStage:
    case A::AChangeMilitaryResources:
    case A::AChangeMilitaryScience:
    case A::AChangeUrbanResources:
    case A::AChangeExtraMilitary:
        break;

    case A::AChangeScience:
    case A::AChangeCulture:
    case A::ASpendCivilActions:
    case A::ASpendMilitaryActions:
    case A::AChangeCivilActionsTotal:
    case A::AChangeMilitaryActionsTotal:
        seat.UpdateInfo(false, false);
        break;

    case A::ASetPlayedPolitic:
        if (forward && seat.HasBoard())
            setPlayedPolitic(a, seat);
        break;

    case A::ASetPhase:
        if (!game)
            break;
        if (forward) {
            a.memo1 = game->GetPoliticsAndActionsPhase();
            game->SetTurnPhase(a.value1, a.value2 > 0, false);
        } else {
            game->SetTurnPhase(a.memo1, a.value2 > 0, true);
        }
        break;

    case A::AFeat:
        // Undone only when this change registered it.
        if (forward) {
            a.memo1 = seat.HasFeat(a.text1.c_str()) ? 0 : 1;
            if (a.memo1 != 0)
                seat.RegisterFeat(a.text1.c_str());
        } else if (a.memo1 != 0) {
            seat.UnregisterFeat(a.text1.c_str());
        }
        break;

    case A::AGameStat:
        if (game && a.statsItem) {
            if (forward)
                game->GetStats()->AddItem(a.statsItem);
            else
                // Undo takes back this change's own item, not whatever item came last.
                game->GetStats()->RemoveItem(a.statsItem);
        }
        break;

    case A::ASetKidnappedCivil:
        // A kidnapping cleared on redo waits again to count as a culture aggression.
        if (game && !a.civil && (redo || !forward))
            game->GetGraphStats()->kidnapPending = forward;
        break;

    case A::ASkipsNextPolitics:
        if (forward) {
            a.memo1 = seat.skipNextPolitics ? 1 : 0;
            seat.skipNextPolitics = a.value1 == 1;
        } else {
            seat.skipNextPolitics = a.memo1 == 1;
        }
        break;

    case A::AAchManhattan:
        seat.manhattanCounter += n;
        if (forward && game && game->CanSendAchievements(&seat, false))
            if (QOR::Achievement* feat = achievement("feat_manhattan_project"))
                feat->SetObjectivesAttempt(seat.manhattanCounter);
        break;

    case A::AUsedVitramond:
        // The board's token follows the olympic games mark the executor set
        // or restored (a reverse can find the games already running before).
        if (GameScene* scene = game ? game->GetVURNGameScene().get() : nullptr)
            scene->ShowOlympicGamesIcon(seat.GetPlayerImage()->vitramondActive);
        break;

    case A::AAchievement:
        // Stored until the game's progress is applied; an undo takes the count back.
        if (QOR::Game* qorGame = QOR::GetQORGame()) {
            Brask::Ptr<QOR::Achievements> achievements = qorGame->GetAchievements();
            if (!achievements)
                break;
            const char* objective = a.text2.isEmpty() ? nullptr : a.text2.c_str();
            if (forward)
                achievements->StoreAchievementObjectives(a.text1.c_str(), objective, a.value1);
            else
                achievements->UnstoreAchievementObjectives(a.text1.c_str(), objective, a.value1);
        }
        break;

    case A::ACancelPact:
        if (!seat.HasBoard())
            break;
        if (forward) {
            // The executor already took the pact out of the images, so the
            // partner comes from the change rather than the seat's own pact.
            seat.cancelPact(a.military, playerOfId(a.value1));
        } else {
            Player* partner = playerOfId(a.value1);
            seat.UndoCancelMyPact(a.military, partner, a.value2 == 1);
        }
        break;

    case A::ACreateKidnappingCard:
    case A::ARemoveKidnappingCard:
        if (Military* kidnapping = seat.HasBoard() ? militaryOf("KIDNAPPING") : nullptr) {
            if (forward == (a.type == A::ACreateKidnappingCard))
                seat.CreateMilitaryCardInHand(kidnapping);
            else
                seat.DestroyMilitaryCardInHand(kidnapping);
        }
        if (a.type == A::ARemoveKidnappingCard)
            seat.UpdateInfo(false, false);
        break;

    case A::APlayLeader:
    case A::AFinishWonder:
        // The graph series record a leader or wonder when the session's
        // states first apply the event; a redo records it again.
        if (GraphStats* graph = game && (redo || !forward) ? game->GetGraphStats() : nullptr) {
            const bool leader = a.type == A::APlayLeader;
            const int index = seat.GetSeatIndex();
            if (forward)
                leader ? graph->RedoLeader(index) : graph->RedoWonder(index);
            else
                leader ? graph->UndoLeader(index) : graph->UndoWonder(index);
        }
        if (seat.HasBoard())
            boardCardChange(a, seat, forward, redo);
        break;

    default:
        // The card, token, reminder and log changes of the seat's other
        // operations; a seat without a board has none of them to show.
        if (seat.HasBoard())
            boardCardChange(a, seat, forward, redo);
        break;
    }
}

void Player::setPlayedPolitic(Atomic& a, Player& seat) {
    Brask::Ptr<MilitaryCard> card = seat.boardMilitaryCardAt(a.value1);
    if (!card) {
        report(Brask::String::Format("Atomic %d: no military card at hand index %d", (int)a.type, a.value1));
        return;
    }
    seat.playedPoliticalCard = card;
    // Whoever sees the future events through "KALVIRANDUS" knows this one too.
    GameSession* game = gameSession();
    if (!game)
        return;
    for (const Brask::Ptr<Player>& other : game->GetAllPlayers())
        if (other && other != &seat && other->GetPlayerImage()->HasALeader("KALVIRANDUS"))
            other->AddToKalvirandusList(card);
}

} // namespace VURN
