// Chapter 9, the ninth round: the events overview, a territory played,
// military strength compared, the new leader played and speaking from then
// on, an exploration technology, population and warriors, the last civil
// card, the discard, the end of the age, the opponent's aggression and
// its scripted turn.
#include "QORPlayerHand.h"
#include "VURNAvatar.h"
#include "VURNCardListScene.h"
#include "VURNDataLoader.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNInGameActionSlots.h"
#include "VURNMilitaryCard.h"
#include "VURNMyCard.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {
using CC = CivilConsts;
// The two ages are passed as the age argument of the technology lookups, here for the opponent's
// infantry, cavalry and mine cards.
constexpr int kTutorialChapter9AgeA = 0;
constexpr int kTutorialChapter9AgeI = 1;
// This and the next constant are positions in the player's military hand, the other slots below
// are positions in the card row. They fit only the hand and row the scripted game has reached by
// the phase that uses them, so a changed script order needs new values.
constexpr int kTerritoryCard = 1;
constexpr int kNewMilitaryCard = 5;
constexpr int kCartographySlot = 2;
constexpr int kStrengthSlot = 9;
constexpr int kCavalrySlot = 6;
// Horizontal step between neighbouring civil action tokens when several are highlighted.
// PerformDefenceStep uses the same step through written-out multiples (183, 244 and 305 are 3, 4
// and 5 times 61), so a change here has to be repeated there.
constexpr float kTokenSpacing = 61;
// Vertical shift given to the highlights on current and future events in the events overview.
constexpr float kEventDy = 50;

// Finds a technology by type and age, and gives null when there is no data loader. The events in
// QueueOpponentTurn9 receive the result unchecked.
Civil* TutorialChapter9TechOf(CC::TechType type, int age) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(type, age) : nullptr;
}

// Returns a borrowed pointer, null when there is no hand. PerformDefenceStep calls it with the
// dialog's hand, which is null while no defence dialog is shown.
QOR::Component* CardOfHand(QOR::PlayerHand* hand, int index) {
    return hand ? hand->GetCardOnIndex(index).get() : nullptr;
}

// The session's current state when it is an event evaluation.
GameSession::EventEvaluation* EvaluationOf(GameSession* session) {
    // The cast yields null for any other kind of state, so callers can test the result instead of
    // asking first what the session is doing.
    return session ? dynamic_cast<GameSession::EventEvaluation*>(session->GetCurrentState().get()) : nullptr;
}
} // namespace

// Runs the single phase stored in the phase member and does not advance it. The Add calls append
// steps to the tutorial script, while direct calls such as hiding a zoom or setting the speaker
// take effect as soon as the phase is entered, before the steps queued here have played. Phases
// outside 108 to 138 do nothing.
void Tutorial::PerformChapter9() {
    // The scene, session and what hangs from them are looked up again on each call and may be
    // null; the cases below test them before use, so a missing object costs a highlight target and
    // not a crash here.
    GameScene* gameScene = scene.get();
    GameSession* gameSession = session.get();
    InGameActionSlots* slots = gameScene ? gameScene->GetActionSlots() : nullptr;
    QOR::Component* civilSlots = slots ? slots->GetCivilSlots() : nullptr;
    Brask::Ptr<CardListScene> cardList = gameSession ? gameSession->GetCardListScene() : nullptr;
    switch (phase) {
    case 108: // R9_intro
        SaveChapter(9);
        ShowBanks();
        if (welcomeBackPending)
            DoWelcomeBack();
        else
            AddDelay(800);
        // The chapter's first line is held back until the turn has come round, because the lines
        // talk about the player's hand and choices.
        AddWaitForTurn();
        AddLine("tut-round9-mil-cards");
        AddEmphasizing(0, MilitaryHandCard(Me(), kTerritoryCard), 1);
        AddLine("tut-round9-mil-cards1");
        AddDelEmphasizing();
        AddLine("tut-round9-mil-cards-gdm", LeaderInHand());
        AddComponentPulsing(gameScene ? gameScene->GetOnScreenDeck(GameScene::DT_CURRENT_EVENTS) : nullptr);
        AddComponentPulsing(gameScene ? gameScene->GetOnScreenDeck(GameScene::DT_FUTURE_EVENTS) : nullptr);
        AddLine("tut-round9-mil-cards2");
        // Applies to the item added last, so it has to follow the line it belongs to directly. A
        // step inserted between them would receive the wait and the hint instead.
        LastItemWaitsWithHint("tut-hint-tap-event-decks");
        LastItemIsFragile();
        break;
    case 109: { // R9_card_scene: the events overview is open
        ShowBanks();
        // Without an overview scene the targets below become null, and the spoken lines are still
        // queued in the same order.
        CardListScene* s = cardList.get();
        AddDelay(1500);
        // The first argument staggers the highlights: the two past events light up at 400 and 600,
        // the current one at 800.
        AddEmphasizing(400, s ? s->GetPastEvent(0) : nullptr, 0);
        AddEmphasizing(600, s ? s->GetPastEvent(1) : nullptr, 0);
        AddEmphasizing(800, s ? s->GetCurrentEvent(0) : nullptr, 0);
        AddLine("tut-round9-events");
        // The number is the position in the order the highlights were added. Three are lit, so 2
        // removes the current event and leaves both past ones for the next line.
        AddDelEmphasizingN(2);
        AddLine("tut-round9-events-played");
        AddDelEmphasizing();
        AddEmphasizing(0, s ? s->GetCurrentEvent(0) : nullptr, 0);
        AddLine("tut-round9-events-current");
        AddDelEmphasizing();
        AddEmphasizing(400, s ? s->GetFutureEvent(1) : nullptr, 0, 0, kEventDy);
        AddEmphasizing(600, s ? s->GetFutureEvent(0) : nullptr, 0, 0, kEventDy);
        AddLine("tut-round9-events-future");
        // Future event 1 was added first, so removing position 0 leaves event 0 lit for the line
        // about our own event. Event 1 is lit again afterwards for the opponent's.
        AddDelEmphasizingN(0);
        AddLine("tut-round9-events-future-own");
        AddDelEmphasizing();
        AddEmphasizing(0, s ? s->GetFutureEvent(1) : nullptr, 0, 0, kEventDy);
        AddLine("tut-round9-events-future-enemy");
        AddDelEmphasizing();
        AddLine("tut-round9-events-next");
        AddLine("tut-round9-events-closed");
        AddDelay(500);
        break;
    }
    case 110: // R9_card_scene_closed
        // The overview is switched off at once, so the caption and the pulsing territory card that
        // follow appear over the game itself.
        if (cardList)
            cardList->SetSceneActive(false);
        AddDelay(500);
        AddCaption("Politics");
        AddDelay(1000);
        AddComponentPulsing(MilitaryHandCard(Me(), kTerritoryCard));
        AddLine("tut-round9-events-closed1");
        LastItemWaitsWithHint("tut-hint-play-territory");
        LastItemIsFragile();
        break;
    case 111: // R9_event_played
        AddDelay(4000);
        AddLine("tut-round9-event-played");
        AddLine("tut-round9-event-played-o", OppAvatar());
        AddLine("tut-round9-event-played-gdm", LeaderInHand());
        AddLine("tut-round9-event-played1");
        AddDelay(400);
        break;
    case 112: // R9_event_confirmed
        // The evaluated card is put away only while the session is still evaluating an event; in
        // any other state there is nothing to dismiss.
        if (GameSession::EventEvaluation* evaluation = EvaluationOf(gameSession))
            evaluation->UnViewCard();
        AddDelay(2000);
        AddLine("tut-round9-event-confirmed");
        LastItemWaitsWithHint("tut-hint-tap-event-decks2");
        LastItemIsFragile();
        break;
    case 113: { // R9_card_scene2
        CardListScene* s = cardList.get();
        // Reads a current event through the scene pointer taken above and gives null when the
        // overview does not exist, which spares a test at each of the six uses.
        auto current = [s](int i) { return s ? (QOR::Component*)s->GetCurrentEvent(i) : nullptr; };
        AddDelay(1000);
        AddLine("tut-round9-events-again-current");
        AddEmphasizing(400, current(2), 0, 0, kEventDy);
        AddEmphasizing(600, current(1), 0, 0, kEventDy);
        AddEmphasizing(800, current(0), 0, 0, kEventDy);
        AddLine("tut-round9-events-again-current1");
        // Position 0 is removed twice because the remaining highlights move up after the first
        // removal. Of events 2, 1 and 0 only event 0, added last, stays lit for the line about our
        // card.
        AddDelEmphasizingN(0);
        AddDelEmphasizingN(0);
        AddLine("tut-round9-events-again-our");
        AddDelEmphasizing();
        // The delays deliberately do not follow the order of the calls: event 2 lights at 800,
        // event 0 at 1200 and event 1 at 1600, which suits the line about shuffling.
        AddEmphasizing(800, current(2), 0, 0, kEventDy);
        AddEmphasizing(1600, current(1), 0, 0, kEventDy);
        AddEmphasizing(1200, current(0), 0, 0, kEventDy);
        AddLine("tut-round9-events-again-shuffled");
        AddDelEmphasizing();
        AddLine("tut-round9-events-again-done");
        AddDelay(500);
        break;
    }
    case 114: // R9_pre_actions
        // A resumed game has no overview to close. It waits for the automatic confirmation instead
        // and leaves the greeting to phase 115, which tests the same flag.
        if (welcomeBackPending) {
            AddWaitForSignal(TutorialSignals::kAutoconfirm);
            AddDelay(1000);
        } else if (cardList) {
            cardList->SetSceneActive(false);
        }
        break;
    case 115: { // R9_actions
        if (welcomeBackPending) {
            // On resuming, phase 112 may not have run in this sitting, so the event card it would
            // have put away is dismissed here.
            if (GameSession::EventEvaluation* evaluation = EvaluationOf(gameSession))
                evaluation->UnViewCard();
            DoWelcomeBack();
        }
        // The new leader is still a card in hand and speaks from there. Once played it is found in
        // the player's area instead, as phase 124 does.
        QOR::Component* leader = LeaderInHand();
        AddDelay(1000);
        AddCaption("Actions");
        AddDelay(2000);
        AddLine("tut-round9-new-cards");
        AddLine("tut-round9-new-cards1");
        AddLine("tut-round9-new-cards-gdm", leader);
        AddEmphasizing(800, MilitaryHandCard(Me(), kNewMilitaryCard), 1);
        AddLine("tut-round9-new-cards2");
        AddDelEmphasizing();
        AddLine("tut-round9-new-cards-gdm1", leader);
        AddComponentPulsing(OppAvatar());
        AddLine("tut-round9-new-cards3");
        LastItemWaitsWithHint("tut-hint-tap-opp");
        break;
    }
    case 116: // R9_opp_tapped
        AddDelay(800);
        AddLine("tut-round9-opp-tapped-o", OppAvatar());
        AddDelay(400);
        AddLine("tut-round9-opp-tapped");
        LastItemWaitsWithHint("tut-hint-tap-opp-military");
        break;
    case 117: { // R9_opp_military_tapped
        Player* opp = Opp();
        AddDelay(800);
        AddComponentPulsing(opp ? (QOR::Component*)opp->GetTactic().get() : nullptr);
        AddLine("tut-round9-opp-military-tapped");
        LastItemWaitsWithHint("tut-hint-tap-opp-tactic");
        break;
    }
    case 118: { // R9_opp_tactic_tapped
        // The enlarged tactic card has to be open still, since the highlights are placed on it.
        // Phase 119 hides it, which is why this phase removes its own highlights before it ends.
        QOR::Component* card = CardDetailCard();
        AddDelay(800);
        AddLine("tut-round9-opp-tactic-tapped");
        // The Rel variant is given small fractional offsets where the plain one gets distances
        // such as 30 or 80. These two mark spots to the left and right of the card's centre line.
        AddEmphasizingRel(400, card, 1, -0.1f, 0.65f);
        AddEmphasizingRel(600, card, 1, 0.1f, 0.65f);
        AddLine("tut-round9-opp-tactic-tapped1");
        AddDelEmphasizing();
        AddEmphasizingRel(400, card, 0, 0, -0.05f);
        AddLine("tut-round9-opp-tactic-tapped2");
        AddDelEmphasizing();
        AddDelay(400);
        break;
    }
    case 119: { // R9_opp_tactic_closed
        // Must come before the guest pointer is read below, otherwise that pointer would refer to
        // the earlier guest or to none. Phases 120 and 122 go on using this guest, until phase 138
        // sets another.
        SetGuestSpeakerCard("GORVADEL_DA_MELVASI");
        if (gameScene)
            gameScene->HideCardDetail();
        QOR::Component* guest = guestSpeakerCard.get();
        Player* opp = Opp();
        // The four highlights that follow expect two workers on each of these cards, numbered 0
        // and 1.
        MyCard* swordsmen = OppTechCard(CC::TT_INFANTRY, kTutorialChapter9AgeI);
        MyCard* warriors = OppTechCard(CC::TT_INFANTRY, kTutorialChapter9AgeA);
        AddEmphasizing(300, WorkerOf(swordsmen, 0), 1);
        AddEmphasizing(500, WorkerOf(swordsmen, 1), 1);
        AddEmphasizing(700, WorkerOf(warriors, 0), 1);
        AddEmphasizing(900, WorkerOf(warriors, 1), 1);
        AddLine("tut-round9-opp-enemy-str");
        AddDelEmphasizing();
        // The guest card is brought in here and stays through the next phases; the matching
        // card_hide is queued in phase 122.
        AddAnim("card_peek");
        AddDelay(500);
        AddEmphasizingRel(400, swordsmen, 0, 0, -0.05f);
        AddEmphasizingRel(700, warriors, 0, 0, -0.05f);
        AddLine("tut-round9-opp-enemy-str-gdm", guest);
        AddDelEmphasizing();
        AddEmphasizingRel(1200, opp ? (QOR::Component*)opp->GetTactic().get() : nullptr, 0, 0, -0.05f);
        AddLine("tut-round9-opp-enemy-str1");
        AddDelEmphasizing();
        AddLine("tut-round9-opp-enemy-detail-gdm", guest);
        // The cast is unchecked, so MyAvatar has to return an Avatar or null. Only the null case
        // is handled, on the next line.
        Avatar* mine = static_cast<Avatar*>(MyAvatar());
        AddComponentPulsing(mine ? mine->GetStrengthBadge() : nullptr);
        AddLine("tut-round9-opp-enemy-detail");
        LastItemWaitsWithHint("tut-hint-enemy-str-detail");
        LastItemIsFragile();
        break;
    }
    case 120: // R9_opp_military_closed
        // Stops the strength badge pulsing that phase 119 started, before the guest speaks on.
        DeleteAllComponentPulsing();
        AddDelay(2000);
        AddLine("tut-round9-opp-enemy-detail-gdm1", guestSpeakerCard.get());
        break;
    case 121: // R9_back_to_us
        if (gameScene)
            gameScene->HideRatingDetails();
        AddDelay(600);
        break;
    case 122: { // R9_leader_played
        if (gameScene)
            gameScene->HideZoomArea();
        QOR::Component* guest = guestSpeakerCard.get();
        AddDelay(800);
        AddLine("tut-round9-opp-leader-ability-gdm", guest);
        AddLine("tut-round9-opp-leader-ability");
        AddLine("tut-round9-opp-leader-closed-gdm", guest);
        AddLine("tut-round9-opp-leader-closed");
        AddLine("tut-round9-opp-leader-closed1");
        AddLine("tut-round9-opp-leader-closed-o", OppAvatar());
        // Ends the guest's appearance that began with card_peek in phase 119.
        AddAnim("card_hide");
        AddComponentPulsing(MyAvatar());
        AddLine("tut-round9-opp-leader-closed2");
        LastItemWaitsWithHint("tut-hint-return");
        LastItemIsFragile();
        break;
    }
    case 123: // R9_leader_tapped
        AddDelay(1000);
        AddEmphasizing(400, CivilDeckOnBoard(), 2, 30, 40);
        AddLine("tut-round9-exchanging");
        AddDelEmphasizing();
        AddLine("tut-round9-exchanging1");
        AddLine("tut-round9-exchanging-gdm", LeaderInHand());
        AddLine("tut-round9-exchanging2");
        AddLine("tut-round9-exchanging3");
        AddLine("tut-round9-exchanging4");
        LastItemWaitsWithHint("tut-hint-play-gorvadel");
        LastItemIsFragile();
        break;
    case 124: // R9_leader_closed: from here on the new leader speaks
        // Resuming replaces the long conversation with the greeting. Both branches then meet at
        // the science highlight, because the task that follows is the same.
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddDelay(800);
        } else {
            PlayerArea* area = MyArea();
            // The leader has moved from the hand to the player's area, so the speaker is taken
            // from there. It is null when no area exists.
            speaker = area ? area->GetLeader().get() : nullptr;
            AddDelay(1000);
            AddLine("tut-round9-leader-played");
            EmphasizeCivilActions(0);
            AddLine("tut-round9-leader-played1");
            AddDelEmphasizing();
            AddLine("tut-round9-leader-played2");
            AddLine("tut-round9-leader-played-v", Pyramid());
            AddLine("tut-round9-leader-played3");
            AddLine("tut-round9-leader-played-v1", Pyramid());
            AddLine("tut-round9-leader-played-v2", Pyramid());
            AddLine("tut-round9-leader-played-v3", Pyramid());
            AddDelay(800);
            AddLine("tut-round9-science");
        }
        // This highlight is left on when the phase ends, so that it lasts while the player acts.
        // Phase 125 removes it as its first step, and the two have to be changed together.
        AddEmphasizing(400, RatingLabel(kScienceRating), 0, 80, 0);
        AddComponentPulsing(MyAvatar());
        AddLine("tut-round9-science1");
        LastItemWaitsWithHint("tut-hint-tap-new-leader");
        LastItemIsFragile();
        break;
    case 125: // R9_tech_played
        AddDelEmphasizing();
        AddDelay(800);
        AddLine("tut-round9-gorvadel");
        AddLine("tut-round9-gorvadel1");
        AddLine("tut-round9-gorvadel2");
        AddLine("tut-round9-gorvadel3");
        AddDelay(400);
        break;
    case 126: // R9_blue_zoomed
        // A resumed game gets only the greeting and the task's hint; the break leaves the phase
        // before the explanation and the pulsing row card.
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddDelay(600);
            AddHint("tut-hint-take-and-play-cartography");
            break;
        }
        if (gameScene)
            gameScene->HideCardDetail();
        AddDelay(600);
        AddComponentPulsing(RowCard(kCartographySlot));
        AddLine("tut-round9-cartography");
        LastItemWaitsWithHint("tut-hint-take-and-play-cartography");
        LastItemIsFragile();
        break;
    case 127: // R9_blue_unzoomed
        AddDelay(800);
        AddLine("tut-round9-cartography-played");
        AddLine("tut-round9-cartography-played-v", Pyramid());
        AddLine("tut-round9-cartography-played1");
        LastItemWaitsWithHint("tut-hint-zoom-blue");
        LastItemIsFragile();
        break;
    case 128: { // R9_actions_spent
        PlayerImage* image = MyImage();
        PlayerArea* area = MyArea();
        // Null until a technology of this kind has been played. The card lookup on the next line
        // is skipped then, and the highlights get a null target.
        Civil* exploration = image ? image->specialTechs[CC::STT_EXPLORATION] : nullptr;
        MyCard* card = area && exploration ? area->GetCardByCivil(exploration).get() : nullptr;
        AddDelay(800);
        AddEmphasizing(300, card, 1);
        AddLine("tut-round9-blue-zoomed");
        AddDelEmphasizing();
        // Two spots on the same card, left and right. Removing position 0 afterwards drops the
        // left one and keeps the right one for the next line.
        AddEmphasizingRel(300, card, 0, -0.15f, -0.05f);
        AddEmphasizingRel(1000, card, 0, 0.23f, -0.05f);
        AddLine("tut-round9-blue-zoomed1");
        AddDelEmphasizingN(0);
        AddLine("tut-round9-blue-zoomed2");
        AddDelEmphasizing();
        AddDelay(400);
        break;
    }
    case 129: { // R9_card_taken
        // The player may have left in the middle of spending actions, so the hint is worked out
        // from what has been done already and the explanation is skipped.
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddHint(ResumedSpendingHint());
            break;
        }
        if (gameScene)
            gameScene->HideZoomArea();
        TokenBanks* banks = MyBanks();
        TokenBanks::BlueTokenBank* blue = banks ? banks->GetTokenBankBlue() : nullptr;
        AddDelay(800);
        // Stays set after this phase has been queued; phase 130 replaces it as its first step.
        bubblePlacementHint = "strength";
        AddEmphasizing(1000, MilitaryHandCard(Me(), kNewMilitaryCard), 1);
        AddLine("tut-round9-strength");
        AddLine("tut-round9-strength1");
        AddDelEmphasizing();
        AddLine("tut-round9-strength2");
        AddEmphasizing(400, RowCard(kStrengthSlot), 0);
        AddLine("tut-round9-strength3");
        AddDelEmphasizing();
        AddDelay(400);
        // The highlight moves from the cards to the blue token bank, because the next line turns
        // from strength to spending. The icon is null when the banks are not available.
        AddEmphasizing(300, blue ? blue->GetCorruptionIcon() : nullptr, 3);
        AddLine("tut-round9-spending");
        AddDelEmphasizing();
        AddLine("tut-round9-spending1");
        LastItemWaitsWithHint("tut-hint-pop-pop-warrior");
        LastItemIsFragile();
        break;
    }
    case 130: // R9_discard
        bubblePlacementHint = "";
        if (welcomeBackPending)
            DoWelcomeBack();
        CloseZoomArea();
        AddDelay(800);
        AddLine("tut-round9-last-civil");
        AddLine("tut-round9-last-civil-v", Pyramid());
        AddLine("tut-round9-last-civil1");
        AddLine("tut-round9-last-civil-v1", Pyramid());
        AddLine("tut-round9-last-civil2");
        // The card taking is set up before the line whose hint asks for the pulsing card, so that
        // there is something to take when the script starts waiting.
        PrepareCardTaking(3);
        AddCardToTake(0);
        AddLine("tut-round9-last-civil3");
        LastItemWaitsWithHint("tut-hint-take-pulsing");
        LastItemIsFragile();
        break;
    case 131: // R9_production
        // Pulsing left from the card taking is switched off while the lead-in is queued. It has to
        // be enabled again before the end-turn button is added below.
        DisablePulsing();
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(500);
            AddLine("tut-round9-end-turn");
        }
        EnablePulsing();
        AddComponentPulsing(gameScene ? (QOR::Component*)gameScene->GetEndTurnButton().get() : nullptr);
        AddLine("tut-round9-end-turn1");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    case 132: { // R9_eoa: the discard at the end of the turn
        if (welcomeBackPending)
            DoWelcomeBack();
        // Clears the pulsing end-turn button of phase 131, since the turn is ending and the
        // discard takes its place.
        ErasePulsingComponents();
        const float first = GetCivilActionsOffset(1);
        AddDelay(1000);
        AddCaption("Discard");
        AddDelay(2000);
        AddLine("tut-round9-discard");
        // Marks three neighbouring action tokens one after another: delays 100, 300 and 500, at
        // the first offset plus 0, 61 and 122.
        for (int i = 0; i < 3; ++i)
            AddEmphasizing(100 + 200 * i, civilSlots, 0, first + kTokenSpacing * i, 0);
        AddLine("tut-round9-discard1");
        AddDelEmphasizing();
        // Hand positions 5, 4 and 2 are the cards spoken of in the next line, so the order of the
        // hand matters here.
        AddEmphasizingRel(300, MilitaryHandCard(Me(), 5), 1, -0.1f, 0.1f);
        AddEmphasizingRel(800, MilitaryHandCard(Me(), 4), 1, -0.1f, 0.1f);
        AddEmphasizingRel(1000, MilitaryHandCard(Me(), 2), 1, -0.1f, 0.1f);
        AddLine("tut-round9-discard2");
        AddDelEmphasizing();
        AddLine("tut-round9-discard3");
        LastItemWaitsWithHint("tut-hint-discard");
        LastItemIsFragile();
        // The count starts from zero for the discard, without swipes made earlier.
        swipeCount = 0;
        break;
    }
    case 133: // R9_eoa_confirmed
        // The pauses enclose the spoken lines only. The wait for the end of production stands
        // between the two pairs, so the game is running again when it has to reach that point.
        AddPause();
        AddDelay(1500);
        AddLine("tut-round9-production");
        AddUnpause();
        AddWaitForSignal(TutorialSignals::kProductionEnd);
        AddPause();
        AddLine("tut-round9-draw");
        AddUnpause();
        break;
    case 134: // R9_opp_politics
        if (welcomeBackPending) {
            // Holds the game during the greeting, and releases it before the wait for the end of
            // the age, which the game itself has to bring about.
            AddPause();
            DoWelcomeBack();
            AddUnpause();
        }
        AddWaitForSignal(TutorialSignals::kEndOfAge);
        AddDelay(3000);
        // The order of the keys is the order in which the lines are spoken.
        for (const char* key : {"tut-round9-eoa", "tut-round9-eoa1", "tut-round9-eoa2", "tut-round9-eoa3",
                                "tut-round9-eoa4", "tut-round9-eoa5", "tut-round9-eoa6"})
            AddLine(key);
        AddHint("tut-hint-confirm-eoa");
        break;
    case 135: // R9_opp_defense
        if (gameScene)
            gameScene->ZoomInPlayer(Opp(), true);
        // The comment on common tactics makes sense only after the opponent's tactic has moved, so
        // the game runs on until that signal and is paused for the two lines afterwards.
        AddWaitForSignal(TutorialSignals::kTacticMoved);
        AddDelay(1000);
        AddPause();
        AddLine("tut-round9-common-tactic");
        AddLine("tut-round9-common-tactic1");
        AddUnpause();
        break;
    case 136: { // R9_opp_defended: the opponent's aggression
        Player* opp = Opp();
        AddWaitForTurn();
        AddDelay(1000);
        AddCaption("Politics");
        AddDelay(2000);
        AddLine("tut-round9-opp-pre-aggression");
        // The aggression is the second card of the opponent's military hand;
        // with none the move is left out.
        if (Military* aggression = MilitaryInHand(opp, 1))
            AddEvent(opp, new EventPlayAggressionOrWar(opp, Me(), aggression, 1));
        // Phase 137 searches the shown dialogs for the defence dialog, so this phase has to last
        // until the dialog is up.
        AddWaitForSignal(TutorialSignals::kDefenseShown);
        AddDelay(1000);
        break;
    }
    case 137: // R10_intro: the defence dialog
        PerformDefenceStep();
        break;
    case 138: // R10_pre_event_played: the opponent's scripted turn
        // The guest is replaced before QueueOpponentTurn9 is called, because that method reads the
        // guest pointer when it queues its lines.
        SetGuestSpeakerCard("PYRAMIDS");
        {
            // The defence step made the dialog's avatar the speaker. The dialog belongs to that
            // step alone, so the part goes back to the leader in the player's area.
            PlayerArea* area = MyArea();
            speaker = area ? area->GetLeader().get() : nullptr;
        }
        if (gameScene)
            gameScene->ZoomInPlayer(Opp(), true);
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(1000);
            AddLine("tut-round9-opp-defended-o", OppAvatar());
            AddLine("tut-round9-opp-defended-o1", OppAvatar());
        }
        // Called for a resumed game too; it leaves out the moves the opponent has already made.
        QueueOpponentTurn9();
        break;
    default:
        break;
    }
}

// Chooses the hint for what remains of two population increases and one warrior, done in either
// order. One free worker asks for another increase and the warrior, two ask for the warrior alone.
// With no free worker, more than two warriors means the new one is built and one increase remains;
// otherwise everything is still to do, which is also the answer without a player image.
const char* Tutorial::ResumedSpendingHint() const {
    PlayerImage* image = MyImage();
    const int free = image ? image->freeWorkers : 0;
    if (free == 1)
        return "tut-hint-pop-warrior";
    if (free >= 2)
        return "tut-hint-warrior";
    const int warriors = image ? image->GetSlot(CC::TT_INFANTRY, kTutorialChapter9AgeA).GetNPeople(UCM_ALL) : 0;
    return warriors > 2 ? "tut-hint-pop" : "tut-hint-pop-pop-warrior";
}

// Returns a borrowed pointer to the shown defence dialog, or null when there is no scene or no
// such dialog. The type is checked by class name before the static cast.
PlayDefenseCardsDialog* Tutorial::ShownDefenceDialog() const {
    GameScene* gameScene = scene.get();
    // Searches from the end of the list, so the dialog added last wins if several of this class
    // are shown.
    if (gameScene)
        for (auto it = gameScene->GetShownDialogs().rbegin(); it != gameScene->GetShownDialogs().rend(); ++it)
            if (*it && (*it)->Is(PlayDefenseCardsDialog::CLASS_NAME))
                return static_cast<PlayDefenseCardsDialog*>(it->get());
    return nullptr;
}

// Explains the defence inside the open dialog: who fights, which action tokens and slots count,
// which hand cards can be used. Everything pointed at comes from the dialog, so without one the
// targets are null and the lines are queued all the same.
void Tutorial::PerformDefenceStep() {
    GameScene* gameScene = scene.get();
    PlayDefenseCardsDialog* dialog = ShownDefenceDialog();
    Avatar* attacker = dialog ? dialog->GetAttackerAvatar() : nullptr;
    Avatar* defender = dialog ? dialog->GetDefenderAvatar() : nullptr;
    QOR::PlayerHand* hand = dialog ? dialog->GetMyHand() : nullptr;
    auto slot = [dialog](int i) { return dialog ? dialog->GetSlot(i) : nullptr; };
    InGameActionSlots* slots = gameScene ? gameScene->GetActionSlots() : nullptr;
    QOR::Component* civilSlots = slots ? slots->GetCivilSlots() : nullptr;
    speaker = defender;
    // Delay before the explanation, doubled after a greeting.
    float d = 500;
    if (welcomeBackPending) {
        DoWelcomeBack();
        d = 1000;
    } else {
        AddLine("tut-round9-opp-aggresion-o", attacker);
        AddDelay(500);
        AddLine("tut-round9-opp-aggresion", defender);
    }
    AddDelay(d);
    // The highlights are shifted towards each other by part of the distance between the avatars.
    // With the attacker at 100 and the defender at 600, the attacker's moves 500 / 5 = 100 to the
    // right and the defender's 500 / 6, about 83, to the left. A missing avatar counts as position
    // 0.
    const float ax = attacker ? attacker->GetX() : 0, px = defender ? defender->GetX() : 0;
    AddEmphasizing(500, attacker, 1, (px - ax) / 5, 90);
    AddEmphasizing(900, defender, 1, (ax - px) / 6, 90);
    AddLine("tut-round9-opp-defense", defender);
    AddDelEmphasizing();
    AddLine("tut-round9-opp-defense1", defender);
    // On a small screen the slots get the plain frame.
    const int k = smallScreenPlacement ? 0 : 1;
    const float first = GetCivilActionsOffset(1);
    AddEmphasizing(600, slot(0), k);
    AddEmphasizing(900, slot(1), k);
    AddEmphasizing(1200, slot(2), k);
    // Offsets 183, 244 and 305 are the fourth to sixth tokens, following the three marked in the
    // discard phase. Their delays equal those of the three slots above, so each token lights
    // together with one slot.
    AddEmphasizing(600, civilSlots, 0, first + 183, 0);
    AddEmphasizing(900, civilSlots, 0, first + 244, 0);
    AddEmphasizing(1200, civilSlots, 0, first + 305, 0);
    AddLine("tut-round9-opp-defense2", defender);
    AddDelEmphasizing();
    AddLine("tut-round9-opp-defense3", defender);
    AddEmphasizingRel(400, CardOfHand(hand, 4), 1, 0, 0.25f);
    // The lines from here on pass a placement word instead of the defender, so who is talking
    // rests on this member.
    speaker = defender;
    AddLine("tut-round9-opp-defense4", Brask::String("up"));
    AddDelEmphasizing();
    AddEmphasizing(800, CardOfHand(hand, 0), 1);
    AddEmphasizing(1200, CardOfHand(hand, 1), 1);
    AddLine("tut-round9-opp-defense5", Brask::String("up"));
    AddDelEmphasizing();
    // Card 0 appears in this group as well as in the one before, now together with cards 2 and 3.
    AddEmphasizing(200, CardOfHand(hand, 0), 1);
    AddEmphasizing(500, CardOfHand(hand, 2), 1);
    AddEmphasizing(800, CardOfHand(hand, 3), 1);
    AddLine("tut-round9-opp-defense6", Brask::String("up"));
    AddDelEmphasizing();
    AddEmphasizing(300, slot(0), k);
    AddEmphasizing(600, slot(1), k);
    AddEmphasizing(900, slot(2), k);
    AddLine("tut-round9-opp-defense7", Brask::String("up"));
    AddDelEmphasizing();
    AddLine("tut-round9-opp-defense8", Brask::String("up"));
    LastItemWaitsWithHint("tut-hint-defense");
    LastItemIsFragile();
}

// The opponent's turn after the defence, from the first move its actions
// left still allow (ten for each civil action, one for each military one).
void Tutorial::QueueOpponentTurn9() {
    Player* opp = Opp();
    // Set by phase 138 just before the call; the lines near the end of the turn are spoken by this
    // card.
    QOR::Component* guest = guestSpeakerCard.get();
    PlayerImage* oppImage = OppImage();
    // Read once, before any move is queued, so the tests below are cumulative and not
    // alternatives. At 42, four civil and two military actions, the whole turn is queued; at 22
    // only the last two moves are. Each threshold is the count just before its move: 33 to 32 is
    // one military action, 32 to 22 one civil.
    const int n = OppActionsLeft(10);
    if (opp && n >= 42) {
        AddDelay(1000);
        // Takes the first card of the opponent's civil hand. The empty test must come first, since
        // front() on an empty container is undefined.
        Civil* action = oppImage && !oppImage->civilHand.empty() ? oppImage->civilHand.front()->civil : nullptr;
        if (action)
            AddEvent(opp, new EventPlayActionCard(opp, action, 0, 0));
    }
    if (opp && n >= 33) {
        AddDelay(1000);
        AddEvent(opp, new EventUpgradeStuff(opp, TutorialChapter9TechOf(CC::TT_INFANTRY, kTutorialChapter9AgeA), TutorialChapter9TechOf(CC::TT_INFANTRY, kTutorialChapter9AgeI),
                                            nullptr, -1, false));
    }
    if (opp && n >= 32) {
        AddDelay(1000);
        AddEvent(opp, new EventDestroyStuff(opp, TutorialChapter9TechOf(CC::TT_MINE, kTutorialChapter9AgeA)));
    }
    if (opp && n >= 22) {
        AddDelay(1000);
        AddEvent(opp, new EventMolvedari(opp, TutorialChapter9TechOf(CC::TT_INFANTRY, kTutorialChapter9AgeI), false));
    }
    if (opp && n >= 21) {
        AddDelay(1000);
        AddLine("tut-round9-opp-something");
        AddLine("tut-round9-opp-something1");
        AddDelay(500);
        AddLine("tut-round9-opp-knights-o", OppAvatar());
        // The event receives both the card and its row slot, so the scripted row has to hold this
        // cavalry card in that slot.
        AddEvent(opp, new EventTakeCard(opp, TutorialChapter9TechOf(CC::TT_CAVALRY, kTutorialChapter9AgeI), kCavalrySlot));
        AddDelay(500);
        AddLine("tut-round9-opp-knights");
        AddAnim("card_peek");
        AddLine("tut-round9-opp-knights-v", guest);
        AddLine("tut-round9-opp-knights1");
        AddLine("tut-round9-opp-knights-v1", guest);
        AddAnim("card_hide");
    }
    // Stands outside the thresholds, so the turn is ended even when a resumed game finds the
    // opponent's actions spent.
    if (opp)
        AddEvent(opp, new EventEndTurn(opp));
    // The last line speaks of the military draw, so it waits until the cards have been drawn after
    // the end of the turn, and the game is paused while it plays.
    AddWaitForSignal(TutorialSignals::kMilitaryDrawn);
    AddPause();
    AddLine("tur-round9-opp-draw");
    AddUnpause();
}

} // namespace VURN
