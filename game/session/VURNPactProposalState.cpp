// A pact offered in the politics phase waits here for the partner's answer.
#include "VURNGameSessionStates.h"

#include "QORAchievements.h"
#include "VURNAI.h"
#include "VURNEvents.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameShortcuts.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPactResultDialog.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNSeatSender.h"
#include "VURNShowInfoDialogState.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

namespace {

// From this rules version an accepted pact leaves the hand straight away
// instead of passing through the offerer's discard.
constexpr int kFirstVersionTakingPactFromHand = 221;

// Does nothing when there is no game, no achievement service or no achievement of that name, so
// callers need no checks of their own.
void RaiseAchievement(const char* name) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Achievements> achievements = game ? game->GetAchievements() : nullptr;
    if (QOR::Achievement* achievement = achievements ? achievements->GetAchievement(name) : nullptr)
        achievement->AchieveObjective();
}

} // namespace

// Side A, the offerer and the partner all come from the offer. Without one they stay empty, and
// Init, SetStateUI, ProcessPlayer and ApplyAnswer then return early.
GameSession::PactProposalState::PactProposalState(GameScene* owner, MilitaryCard* card, UnresolvedAction* offer)
    : BaseState(owner), pactCard(card) {
    if (offer) {
        sideA = offer->GetPactSideA();
        offerer = offer->GetInitiatior();
        partner = offer->GetTargetPlayer();
        // A seat without a hand on the board still needs the card's face.
        if (!pactCard && offer->GetMilitary())
            pactCard = new MilitaryCard(offer->GetMilitary());
    }
    // Kept so that ApplyAnswer can hand the same offer back to the partner as resolved.
    SetCurrentlyResolvedAction(offer);
}

GameSession::PactProposalState::~PactProposalState() = default;

// Null when neither the caller nor the offer supplied a card, so every caller checks the result.
Military* GameSession::PactProposalState::Pact() const { return pactCard ? pactCard->GetMilitary() : nullptr; }

// A pact with equal sides has one wording. Otherwise the key names the side the offerer takes:
// with the partner on side A it ends in "-B".
const char* GameSession::PactProposalState::OfferKey() const {
    Military* pact = Pact();
    if (!pact || !pact->IsAsymmetricPact())
        return "log-pact-offer";
    return sideA == offerer ? "log-pact-offer-A" : "log-pact-offer-B";
}

// The side code of the statistics: 0 without sides, 1 when the offerer
// takes side A, 2 when the partner does.
int GameSession::PactProposalState::SideCode() const {
    Military* pact = Pact();
    if (!pact || !pact->IsAsymmetricPact())
        return 0;
    return sideA == offerer ? 1 : 2;
}

// Logs the offer on every device, but opens the answer window only where the partner is this
// device's player and not a computer. Nothing is logged or shown if the session, the pact or
// either party is missing.
void GameSession::PactProposalState::Init() {
    BaseState::Init();
    Military* pact = Pact();
    if (!session || !pact || !offerer || !partner)
        return;
    session->AddLogEntry(GameText(OfferKey(), Named(offerer.get()), Named(partner.get()), pact->GetMsgName()));
    // Also while a saved game replays: an offer still open when the load
    // ends has no other way to its partner's answer.
    if (!scene || !IsThisPlayer(partner) || partner->HasAI())
        return;
    // The last argument is true when the partner would take side A.
    Brask::Ptr<PactNegotiationArea> window(
        new PactNegotiationArea(pactCard.get(), offerer.get(), partner.get(), sideA == partner));
    if (QOR::Area* root = scene->GetRootArea())
        root->Add(window);
    // Registered twice: ApplyAnswer finds the window through the first entry to close it, and the
    // second ties it to the open action. Both must be cleared together once the answer is in.
    scene->SetPactNegotiationArea(window);
    scene->SetDialogForCurrentUnresolvedAction(window);
    window->Show();
}

void GameSession::PactProposalState::SetStateUI(bool) {
    if (!offerer || !partner)
        return;
    if (IsThisPlayer(partner))
        SetInfo(GameText("hint-pact-accept", Named(offerer.get())));
    else
        SetInfo(GameText("hint-pact-in-progress", Named(offerer.get()), Named(partner.get())));
    if (scene) {
        scene->SetGenericUI();
        scene->HandleAIIcons(IsInteractive());
    }
}

// Only the partner is asked; any other seat gets 0 at once. A computer partner is given the pact
// and whether it would take side A, while for a person the hot seat is processed and the answer is
// left to the window.
int GameSession::PactProposalState::ProcessPlayer(Brask::Ptr<QOR::Player> asked) {
    if (!partner || asked.get() != partner.get() || !session)
        return 0;
    // A tutorial's opponent moves only by its script's events.
    if (session->IsTutorial() && partner->HasAI())
        return 0;
    if (AI* ai = partner->GetAI()) {
        ai->RespondToPactOffer(Pact(), offerer.get(), sideA == partner);
        return 0;
    }
    session->ProcessHotSeat();
    return 0;
}

// Changes nothing in the game itself: the answer takes effect only when ProcessGameEvent receives
// the event.
void GameSession::PactProposalState::SendResponseEvent(Brask::Ptr<Player> player, bool accept) {
    if (session && player)
        session->CustomSendEvent(new EventRespondPact(player.get(), accept), player.get(), true);
}

void GameSession::PactProposalState::ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> received) {
    auto* answer = dynamic_cast<EventRespondPact*>(received.get());
    if (answer && answered) {
        // One answer decides; a second one (a resend) changes nothing.
        return;
    }
    if (answer) {
        // Only the partner answers, from the device that drives his seat.
        if (answer->GetPlayer() != partner.get() || !SenderDrivesSeat(session, *answer, partner.get())) {
            // A refused answer leaves `answered` false, so the partner's real answer can still
            // decide. The refused event then goes on to the base state like any unrelated one.
            if (session)
                session->ConsistencyCheck(false, "pact answer refused: not from the partner");
        } else {
            ApplyAnswer(answer->accept);
            return;
        }
    }
    BaseState::ProcessGameEvent(received);
}

void GameSession::PactProposalState::ApplyAnswer(bool accepted) {
    Military* pact = Pact();
    if (!session || !pact || !offerer || !partner)
        return;
    // Set only after the checks above, so an answer that could not be applied does not block a
    // later one.
    answered = true;
    PlayerImage* offererImage = offerer->GetPlayerImage();
    session->UpdateGameSituation(1, offerer.get());
    // The offerer becomes the active seat again; the politics state looks for the active seat when
    // it resumes after a played event or pact.
    session->SetMainPlayerAndOtherInactive(offerer.get());
    Brask::String revealLine = GameText("log-pact-offer", Named(offerer.get()), Named(partner.get()), pact->GetMsgName());
    revealLine.Append(" ");
    const int sideCode = SideCode();
    GameStats* stats = session->GetStats();
    Brask::String title;
    if (accepted) {
        // Looked up before anything leaves the hand; negative when the offerer's image does not
        // hold the pact, in which case the newer rules skip the removal.
        const int index = offererImage->GetIndexOfMilInHand(pact);
        // Version 220 still discards the card and then takes it out of the discard, 221 removes it
        // directly. Both paths must stay, or games under the older rules would run differently.
        if (session->GetVersion() < kFirstVersionTakingPactFromHand) {
            offerer->DoDiscardMilitaryCard(index, pact, false);
            offerer->RemoveFromMyMilitaryDiscard(pactCard.get());
        } else if (index >= 0) {
            // The image and the hand manager each keep the hand, so the card has to leave both.
            offererImage->RemoveMilFromHand(index);
            if (HandManager* hand = offerer->GetHandManager())
                hand->RemoveCardFromHand(pactCard.get());
        }
        // Side B is whichever party is not side A: if the partner holds A, the offerer gets B.
        sideB = sideA == partner ? offerer : partner;
        pactCard->SetStatus(MyCard::CSInPlay);
        Brask::String cancelledLine;
        // An earlier pact owned by the offerer ends before the new one is added. Its log line is
        // built before the cancelling, while the old pact can still be read, and is written after
        // the line announcing the new pact.
        if (ConcludedPact* old = offererImage->GetOwnedPact()) {
            Player* other = old->GetOtherPlayer(offerer.get());
            cancelledLine = GameText("log-resign-pact-canceled", Named(offerer.get()), Named(other),
                                     old->military ? old->military->GetMsgName() : Brask::String());
            offerer->CancelMyPact();
        }
        offerer->AddMyPact(pactCard, sideA.get(), sideB.get());
        // This pact moves blue tokens at once: side A changes by -1 and side B by +2. Both changes
        // sit in one transaction performed by side A, so the target is switched to side B for the
        // second change and then reset.
        if (pact->GetIdentifier() == "NAVAL_TRADE_AGREEMENT") {
            Brask::Ptr<Transaction> transaction(new Transaction());
            sideA->GetPlayerImage()->AddBlueTokensChange(transaction.get(), -1, true);
            transaction->SetTargetPlayer(sideB.get());
            sideB->GetPlayerImage()->AddBlueTokensChange(transaction.get(), 2, true);
            transaction->ResetTargetPlayer();
            sideA->PerformTransaction(transaction.get());
        }
        title = "tit-pact-concluded";
        const Brask::String concluded = GameText("log-pact-concluded", Named(partner.get()));
        session->Indent();
        session->AddLogEntry(concluded);
        if (!cancelledLine.isEmpty())
            session->AddLogEntry(cancelledLine);
        session->UnIndent();
        revealLine.Append(concluded);
        // The seats are checked separately: the offerer can earn both achievements, the partner
        // only the counting one.
        if (session->CanSendAchievements(offerer.get(), true)) {
            RaiseAchievement("first_accepted_pact");
            RaiseAchievement("n_pacts");
        }
        if (session->CanSendAchievements(partner.get(), true))
            RaiseAchievement("n_pacts");
    } else {
        title = "tit-pact-rejected";
        const Brask::String rejected = GameText("log-pact-rejected", Named(partner.get()));
        session->Indent();
        session->AddLogEntry(rejected);
        session->UnIndent();
        revealLine.Append(rejected);
    }
    if (stats) {
        // The entry is recorded for the offerer, with the partner's seat as a value. An accepted
        // offer that puts the partner on side A is stored with side code 2 and result 1.
        stats->SetPlayerForNext(offerer.get());
        stats->AddItem(stats->Get("P_PACT", pact, partner->GetSeatIndex(), sideCode, accepted ? 1 : 0));
    }
    if (offerer->HasZorrickLog())
        offerer->AddZorrickLogEntry(revealLine);

    // Runs for a rejection too: either answer settles the offer held by the partner.
    partner->ResolveAction(GetCurrentlyResolvedAction());
    // There is no window on devices where the partner is a computer or plays elsewhere.
    if (PactNegotiationArea* window = scene ? scene->GetPactNegotiationArea() : nullptr) {
        window->Hide(false);
        scene->SetPactNegotiationArea(nullptr);
        scene->SetDialogForCurrentUnresolvedAction(nullptr);
    }
    Brask::Ptr<Dialog> result(
        new PactResultDialog(pact, offerer.get(), partner.get(), sideA.get(), title, accepted));
    // Comes last, once the offer is settled and its window gone, because it hands control to the
    // state showing the result.
    session->ChangeState(Brask::Ptr<QOR::State>(new ShowInfoDialogState(scene, result)), true);
}

} // namespace VURN
