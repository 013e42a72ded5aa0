// The card-row refill: the front slots cleared, the cards shifted left, the
// empty slots dealt from the current civil deck, and the change of age when
// that deck runs out; after the last age the count-down to the end begins.
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNGraphStats.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

namespace VURN {

namespace {
constexpr int kRemovedMs = 600;
constexpr int kShiftedMs = 500;
constexpr int kRefilledMs = 400;
constexpr int kBeforeNewAgeMs = 300;
constexpr int kNewAgeMs = 500;
// Up to this rules version a refill always clears the front slots.
constexpr int kRefillKeepsFrontAfter = 223;
} // namespace

GameSession::ReplenishCards::ReplenishCards(GameScene* owner, bool withDiscard) : BaseState(owner) {
    step = !withDiscard && session && session->GetVersion() > kRefillKeepsFrontAfter ? STEP_SHIFT : STEP_REMOVE;
}

GameSession::ReplenishCards::~ReplenishCards() = default;

// The step counter stays as the constructor set it.
void GameSession::ReplenishCards::Init() {
    if (session && session->GetCardRow())
        session->GetCardRow()->ForgetAllCards();
    Player* turn = session ? session->GetTurnPlayer() : nullptr;
    if (turn && turn->GetPlayerArea())
        turn->GetPlayerArea()->SetMapObjectBillboardsVisible(true);
}

void GameSession::ReplenishCards::OneStep(float) {
    CardRow* row = session ? session->GetCardRow() : nullptr;
    if (!row) {
        if (session)
            session->SwitchBackState(true);
        return;
    }
    switch (step) {
    case STEP_REMOVE: {
        Deck* removed = scene ? scene->GetCivilDiscard() : nullptr;
        if (row->DiscardCardsFromTheFirstSlots(session->GetPlayersCount(), removed) > 0)
            Delay(kRemovedMs);
        step = STEP_SHIFT;
        break;
    }
    case STEP_SHIFT:
        row->CompactCardsToLeft();
        session->TutorialSignal("shifting-end");
        Delay(kShiftedMs);
        step = STEP_REFILL;
        break;
    case STEP_REFILL: {
        Deck* deck = session->GetActCivilDeck();
        const int age = session->GetCurrentAge();
        // The row is filled from the current deck first, in age A too; age A
        // then ends at this first refill, and the slots its deck could not
        // fill are filled from age I after the change.
        row->FillEmptySlotsFromDeck(deck);
        session->TutorialSignal("replenishing-end");
        const bool deckOut = !deck || deck->GetCardsCount() == 0;
        // A later age ends when its deck runs out, as long as the ages to
        // play reach it.
        if (age == 0 || (deckOut && session->GetAgesToPlay() >= age)) {
            Delay(kBeforeNewAgeMs);
            step = STEP_NEW_AGE;
            break;
        }
        Delay(kRefilledMs);
        session->SwitchBackState(true);
        break;
    }
    case STEP_NEW_AGE: {
        const int age = session->GetCurrentAge() + 1;
        // Advance first: the change of age may push its dialog over this state.
        step = STEP_AFTER_NEW_AGE;
        Delay(kNewAgeMs);
        if (scene)
            scene->SwitchToNewAge(age);
        if (GraphStats* graph = session->GetGraphStats())
            graph->AddAge(age, session->GetOriginPlayerIndex(session->GetTurnPlayer()));
        break;
    }
    case STEP_AFTER_NEW_AGE:
        if (session->GetAgesToPlay() < session->GetCurrentAge()) {
            // The last age has run out. An "extraRound" of 0 or less means
            // no extra round: the game ends after the current round.
            const int extra = session->HasFlag("extraRound") ? session->GetFlagIntValue("extraRound") : 0;
            if (extra > 0)
                session->SetExtraRounds(extra);
            else
                session->SetGameEndsAfterRound(true);
        } else {
            row->FillEmptySlotsFromDeck(session->GetActCivilDeck());
        }
        session->SwitchBackState(true);
        if (session->GetCurrentAge() == 2)
            session->ShowEssenDemoDialog(2);
        break;
    default:
        session->SwitchBackState(true);
        break;
    }
}

} // namespace VURN
