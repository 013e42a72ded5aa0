// Chapter 8, the eighth round: an event played in the politics phase, the
// urban-building limit of the government, a revolution undone, labs
// upgraded, a leader card taken, and the opponent's scripted politics and
// actions with that leader commenting.
#include "VURNActionButton.h"
#include "VURNActionMenu.h"
#include "VURNCardDetailArea.h"
#include "VURNDataLoader.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kTutorialChapter8AgeA = 0;
// Id of the leader card that speaks as guest during the opponent's turn, handed over in phase 104.
constexpr const char* kLeader = "GORVADEL_DA_MELVASI";
// The leader lies in this card-row slot until the player takes it.
constexpr int kLeaderSlot = 2;
// Slot of the university card the opponent takes. It is passed along with the card's id, so the
// two have to agree.
constexpr int kUniversitySlot = 7;
// The restored politics of the opponent: its event played, nothing else.
constexpr int kOppCivilActionsAtEvent = 4;
// Count of civil actions that tells a resumed phase 99 which talk to pick up.
constexpr int kCivilActionsAfterRevolution = 5;

// Finds a card by its text id instead of by type and age, and gives null when there is no loader.
Civil* TutorialChapter8CivilById(const char* id) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(Brask::String(id)) : nullptr;
}

// Finds a button of the action menu in the card detail area. Any missing link on the way from the
// scene gives null, and so does an index past the end: with two buttons, 0 and 1 are found and 2
// gives null.
QOR::Component* MenuButton(const Tutorial& tutorial, size_t index) {
    GameScene* gameScene = tutorial.GetScene();
    CardDetailArea* detail = gameScene ? gameScene->GetCardDetailArea() : nullptr;
    ActionMenu* menu = detail ? detail->GetActionMenu() : nullptr;
    if (!menu || index >= menu->GetButtons().size())
        return nullptr;
    return menu->GetButtons()[index].get();
}
} // namespace

// Follows the pattern of the earlier chapters, one phase per call. Phases 91 to 101 are the
// player's turn, 102 its production, and 103 to 107 the opponent's turn. The leader who comments
// is looked up in a different place as the round goes on: in the card row up to phase 100, in the
// player's hand in 101 and 102, and as guestSpeakerCard from 104 on. The phases have to run in
// order for these lookups to find the card.
void Tutorial::PerformChapter8() {
    switch (phase) {
    case 91: // R8_intro
        SaveChapter(8);
        // Called directly in this phase and the next, on both paths, so the banks are on show
        // before the first queued step.
        ShowBanks();
        if (welcomeBackPending)
            DoWelcomeBack();
        else
            AddDelay(800);
        // Queued after the branch, so the resumed path waits for the turn as well before the
        // politics talk begins.
        AddWaitForTurn();
        AddLine("tut-round8-intro");
        AddDelay(1000);
        AddCaption("Politics");
        AddDelay(2000);
        AddLine("tut-round8-politics");
        AddLine("tut-round8-politics1");
        AddLine("tut-round8-tap-events");
        LastItemWaitsWithHint("tut-hint-tap-any-event");
        break;
    case 92: // R8_events_zoomed
        ShowBanks();
        AddDelay(800);
        AddShowUIElement("events_deck");
        AddLine("tut-round8-event-desc");
        AddLine("tut-round8-play-event");
        LastItemWaitsWithHint("tut-hint-play-any-event");
        LastItemIsFragile();
        break;
    case 93: // R8_event_played
        // A resumed game gets only the hint to confirm and leaves before the pause is queued.
        // Pause and unpause both lie below, so neither is queued without the other.
        if (welcomeBackPending) {
            AddHint("tut-hint-confirm-event");
            break;
        }
        AddPause();
        AddDelay(1000);
        // Only variant 1 counts as the good choice here: 0 or 2, for example, give the other line.
        // In phase 59 the test is against 0 instead.
        AddLine(lastActionVariant == 1 ? "tut-round8-event-played-good" : "tut-round8-event-played-bad");
        AddLine("tut-round8-event-played");
        AddLine("tut-round8-event-played1");
        AddUnpause();
        AddDelay(2000);
        // The line is given a name as a string here, and not a component pointer as for the lines
        // of the opponent and the leader.
        AddLine("tut-round8-event-revealed", Brask::String("event"));
        LastItemWaitsWithHint("tut-hint-confirm-event");
        LastItemIsFragile();
        break;
    case 94: { // R8_event_confirmed
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddDelay(800);
        } else {
            AddLine("tut-round8-event-confirmed");
            AddDelay(1000);
            AddLine("tut-round8-actions");
        }
        AddDelay(1000);
        AddCaption("Actions");
        AddDelay(2000);
        // Looked up once for the whole talk. The card stays in the row until phase 100 asks the
        // player to take it.
        QOR::Component* leader = RowCard(kLeaderSlot);
        AddLine("tut-round8-science");
        AddLine("tut-round8-science-gdm", leader);
        AddLine("tut-round8-science1");
        AddLine("tut-round8-urban-limit-gdm", leader);
        AddLine("tut-round8-urban-limit-gdm1", leader);
        AddLine("tut-round8-urban-limit1");
        AddLine("tut-round8-urban-limit2");
        AddLine("tut-round8-urban-limit-gdm2", leader);
        break;
    }
    case 95: { // R8_despotism_zoomed
        // The detail is opened only if scene, area and government are all there. It happens at
        // once, so that CardDetailCard() below is evaluated with the card already requested.
        PlayerArea* area = MyArea();
        if (GameScene* gameScene = scene.get(); gameScene && area && area->GetGovernment())
            gameScene->ShowCardDetail(Brask::Ptr<MyCard>(area->GetGovernment().get()));
        AddDelay(500);
        AddEmphasizingRel(300, CardDetailCard(), 0, 0.4f, -0.05f);
        AddLine("tut-round8-urban-limit-gdm3", RowCard(kLeaderSlot));
        AddDelEmphasizing();
        break;
    }
    case 96: // R8_despotism_unzoomed
        // Counterpart of phase 95: the detail it opened is closed by code, and the session UI is
        // refreshed before the queued talk goes on.
        if (GameScene* gameScene = scene.get())
            gameScene->HideCardDetail();
        RefreshSessionUI();
        AddDelay(1000);
        AddLine("tut-round8-urban-limit3");
        AddDelay(1000);
        AddLine("tut-round8-monarchy");
        AddLine("tut-round8-monarchy1");
        LastItemWaitsWithHint("tut-hint-tap-monarchy");
        break;
    case 97: // R8_monarchy_zoomed
        AddDelay(800);
        AddLine("tut-round8-governments");
        // The buttons belong to the action menu of the card the player has just tapped, so they
        // are looked up in this phase and not earlier.
        AddEmphasizingRel(300, MenuButton(*this, 0), 2, 0, 0);
        AddLine("tut-round8-governments1");
        AddDelEmphasizing();
        // This emphasis is left standing while the player acts. Phase 98 removes it as its first
        // step.
        AddEmphasizingRel(300, MenuButton(*this, 1), 2, 0, 0);
        AddLine("tut-round8-governments2");
        LastItemWaitsWithHint("tut-hint-do-revolution");
        break;
    case 98: { // R8_revolution_played
        // Clears the mark left on the second menu button by phase 97. It stands before the branch,
        // so a resumed game runs it too.
        AddDelEmphasizing();
        DisablePulsing();
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddDelay(800);
        } else {
            GameScene* gameScene = scene.get();
            TokenBanks* banks = MyBanks();
            // The blue bank is reached through the player's banks, so no banks means no blue bank.
            // The three effects of the revolution are then shown in turn, each mark removed before
            // the next is set.
            TokenBanks::BlueTokenBank* blue = banks ? banks->GetTokenBankBlue() : nullptr;
            AddDelay(800);
            AddLine("tut-round8-revolution");
            AddLine("tut-round8-revolution1");
            AddEmphasizing(300, gameScene ? gameScene->GetActionSlots() : nullptr, 2, GetCivilActionsOffset(2), -25);
            AddLine("tut-round8-revolution-civil");
            AddDelEmphasizing();
            AddEmphasizingRel(300, banks ? banks->GetTokenBankFreeWorkers() : nullptr, 1, 0, 0);
            AddLine("tut-round8-revolution-population");
            AddDelEmphasizing();
            AddEmphasizing(300, blue ? blue->GetCorruptionIcon() : nullptr, 3);
            AddLine("tut-round8-revolution-corruption");
            AddDelEmphasizing();
            AddDelay(500);
            AddLine("tut-round8-revolution-o", OppAvatar());
            AddDelay(500);
            AddLine("tut-round8-revolution-undo");
        }
        // Queued for both paths: a resumed game also has to undo the revolution before the round
        // can go on.
        AddComponentPulsing(UndoButton());
        AddLine("tut-round8-revolution-undo1");
        LastItemWaitsWithHint("tut-hint-undo");
        break;
    }
    case 99: { // R8_revolution_undone
        if (welcomeBackPending) {
            DoWelcomeBack();
            // A restored game may stand at different points of this step. With exactly 5 civil
            // actions left it picks up the talk on science, and with any other number, or without
            // an image, it goes straight to the labs.
            PlayerImage* image = MyImage();
            if (image && image->GetCivilActions() == kCivilActionsAfterRevolution) {
                AddLine("tut-round8-new-science1-cont");
                AddLine("tut-round8-new-science2");
            } else {
                AddLine("tut-round8-cont-labs");
            }
        } else {
            AddDelay(1300);
            AddLine("tut-round8-new-science");
            AddLine("tut-round8-new-science-gdm", RowCard(kLeaderSlot));
            AddLine("tut-round8-new-science1");
            AddLine("tut-round8-new-science2");
        }
        // Mistakes are counted anew for the upgrade, as for the warriors in phase 80.
        mistakeCount = 0;
        LastItemWaitsWithHint("tut-hint-upgrade-labs");
        LastItemIsFragile();
        break;
    }
    case 100: { // R8_labs_upgraded
        QOR::Component* leader = RowCard(kLeaderSlot);
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            // An open zoom area adds 600 to the wait of 300, so the lines start after it has
            // closed.
            if (CloseZoomArea())
                AddDelay(600);
            AddDelay(300);
            AddLine("tut-round8-labs-upgraded");
            AddLine("tut-round8-labs-upgraded-gdm", leader);
        }
        // Shared by both paths, so a resumed game hears the talk about the card again before being
        // asked to take it.
        AddDelay(800);
        AddLine("tut-round8-card");
        AddLine("tut-round8-card-gdm", leader);
        AddLine("tut-round8-card1");
        AddLine("tut-round8-card-gdm1", leader);
        AddLine("tut-round8-card2");
        AddLine("tut-round8-card3");
        AddLine("tut-round8-card-gdm2", leader);
        AddLine("tut-round8-card4");
        // The same order as in phase 86, first the preparation and then the slot. The pulsing is
        // stopped again at the start of phase 101.
        PrepareCardTaking(2);
        AddCardToTake(kLeaderSlot);
        AddLine("tut-round8-card5");
        LastItemWaitsWithHint("tut-hint-take-gorvadel");
        LastItemIsFragile();
        break;
    }
    case 101: { // R8_gorvadel_taken
        DisablePulsing();
        // The card has left the row by now, so the leader is looked up in the hand and no longer
        // through kLeaderSlot.
        QOR::Component* leader = LeaderInHand();
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddLine("tut-round8-card-taken");
            AddLine("tut-round8-card-taken-gdm", leader);
        }
        AddDelay(800);
        AddLine("tut-round8-end-turn");
        // A direct call, like the DisablePulsing above, so pulsing is on again before the queued
        // end-turn line is spoken.
        EnablePulsing();
        AddLine("tut-round8-end-turn1");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    }
    case 102: // R8_production
        AddWaitForSignal(TutorialSignals::kProductionEnd);
        AddPause();
        AddLine("tut-round8-production-gdm", LeaderInHand());
        // The game has to be let go here, because the wait for the military cards that follows
        // needs it to move on.
        AddUnpause();
        AddWaitForSignal(TutorialSignals::kMilitaryDrawn);
        AddPause();
        AddLine("tut-round8-production-cards");
        AddUnpause();
        AddWaitForTurn();
        break;
    case 103: // R8_pre_opponent: only a resumed game has something to say here
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddDelay(500);
        }
        break;
    case 104: { // R8_opponent: the opponent's politics
        // Has to come before guestSpeakerCard is read further down. Phases 105 to 107 read the
        // same member and rely on this call.
        SetGuestSpeakerCard(kLeader);
        Player* opp = Opp();
        if (GameScene* gameScene = scene.get())
            gameScene->ZoomInPlayer(opp, true);
        // Shows the events deck at once, while the AddShowUIElement of phase 92 puts it into the
        // queue.
        ShowUIComponent("events_deck");
        if (welcomeBackPending) {
            AddDelay(800);
            DoWelcomeBack();
            // A resumed game gets the peeking card too, without the talk around it. Phase 107
            // hides the card again.
            AddAnim("card_peek");
            // With 4 civil actions the opponent's event has been played and still awaits
            // confirmation, so the player is asked for that. Any other number, or no image, gets
            // the general line and no task.
            PlayerImage* image = OppImage();
            if (image && image->GetCivilActions() == kOppCivilActionsAtEvent) {
                AddLine("tut-round8-opp-politics-cont");
                LastItemWaitsWithHint("tut-hint-confirm-event");
                LastItemIsFragile();
                break;
            }
            AddLine("tut-round8-opp-turn-cont");
            break;
        }
        QOR::Component* guest = guestSpeakerCard.get();
        AddDelay(500);
        AddLine("tut-round8-opp-politics");
        AddDelay(500);
        AddCaption("Politics");
        AddDelay(1000);
        AddAnim("card_peek");
        AddDelay(1000);
        AddLine("tut-round8-opp-politics-gdm", guest);
        AddLine("tut-round8-opp-politics-gdm1", guest);
        AddDelay(500);
        // The event is the first card of the opponent's military hand; with
        // none the move is left out.
        if (Military* event = MilitaryInHand(opp, 0))
            AddEvent(opp, new EventPlayEvent(opp, event, 0));
        // Leaves the event time to play before the game is paused for the talk about it.
        AddDelay(800);
        AddPause();
        AddLine("tut-round8-opp-politics-o", OppAvatar());
        AddLine("tut-round8-opp-politics1");
        AddLine("tut-round8-opp-politics-gdm2", guest);
        AddLine("tut-round8-opp-politics2");
        AddUnpause();
        // Added as an item of its own after the unpause, so the player can confirm once the game
        // runs again.
        AddHint("tut-hint-confirm-event");
        break;
    }
    case 105: // R8_opponent_event_confirmed: the opponent's actions
        QueueOpponentTurn8();
        break;
    case 106: { // R8_opponent_log_opened
        // Read from the member again, because the pointer of phase 104 was local to that case.
        QOR::Component* guest = guestSpeakerCard.get();
        AddDelay(2000);
        AddLine("tut-round8-opp-log");
        AddLine("tut-round8-opp-log-gdm", guest);
        AddLine("tut-round8-opp-log1");
        AddLine("tut-round8-opp-log-gdm1", guest);
        AddLine("tut-round8-opp-log2");
        LastItemWaitsWithHint("tut-hint-close-log");
        break;
    }
    case 107: { // R8_opponent_log_closed
        QOR::Component* guest = guestSpeakerCard.get();
        Player* opp = Opp();
        AddResumeAutosave();
        if (opp)
            AddEvent(opp, new EventEndTurn(opp));
        // The production caption is shown under a pause of its own. The unpause has to precede the
        // wait for the military cards, as they are drawn only while the game runs.
        AddPause();
        AddDelay(1000);
        AddCaption("Production");
        AddDelay(1000);
        AddUnpause();
        AddWaitForSignal(TutorialSignals::kMilitaryDrawn);
        AddPause();
        AddLine("tut-round8-opp-card-gdm", guest);
        AddLine("tut-round8-opp-card");
        AddLine("tut-round8-opp-card-gdm1", guest);
        // Ends the peek begun in phase 104, after the last line of the guest and before the
        // opponent's answer.
        AddAnim("card_hide");
        AddLine("tut-round8-opp-card-o", OppAvatar());
        AddUnpause();
        AddWaitForTurn();
        AddDelay(1000);
        break;
    }
    default:
        break;
    }
}

// The opponent's actions after its event, from the first move its actions
// left still allow.
void Tutorial::QueueOpponentTurn8() {
    Player* opp = Opp();
    QOR::Component* guest = guestSpeakerCard.get();
    DataLoader* loader = DataLoader::GetInstance();
    // Looked up here for the EventMolvedari move further down, and null without a loader.
    Civil* infantry = loader ? loader->TouchCertainCivil(CC::TT_INFANTRY, kTutorialChapter8AgeA) : nullptr;
    // Read once before the moves are queued, with the limits 7, 6, 5, 3 and 2. With 5 left the
    // opponent takes the university card and plays the two moves after it. 4 starts at the same
    // move as 3, and 1 queues no move, only the closing talk.
    const int n = OppActionsLeft(1);
    if (opp && n >= 7) {
        AddDelay(1000);
        AddLine("tut-round8-opp-event");
        AddDelay(1000);
        AddCaption("Actions");
        AddDelay(2000);
        AddEvent(opp, new EventIncreasePopulation(opp, nullptr, -1, false));
        AddDelay(1000);
        AddLine("tut-round8-opp-population");
    }
    if (opp && n >= 6) {
        AddDelay(1000);
        AddEvent(opp, new EventBuildStuff(opp, loader ? loader->TouchCertainCivil(CC::TT_TEMPLE, kTutorialChapter8AgeA) : nullptr,
                                          nullptr, -1, false));
        AddDelay(1000);
        AddLine("tut-round8-opp-temple");
    }
    if (opp && n >= 5) {
        AddDelay(1000);
        // The card is named by its id and the slot is passed beside it, so kUniversitySlot has to
        // be where this card lies.
        AddEvent(opp, new EventTakeCard(opp, TutorialChapter8CivilById("UNIVERSITAS_CAROLINA"), kUniversitySlot));
        AddDelay(1000);
        AddLine("tut-round8-opp-university");
        AddDelay(1000);
        AddLine("tut-round8-opp-arm-race-gdm", guest);
        AddLine("tut-round8-opp-arm-race");
        AddLine("tut-round8-opp-arm-race-o", OppAvatar());
    }
    if (opp && n >= 3) {
        AddDelay(1000);
        AddEvent(opp, new EventMolvedari(opp, infantry, false));
    }
    if (opp && n >= 2) {
        AddDelay(1000);
        // Index 0 was used for the event in phase 104 as well, so the card is looked up anew here.
        // With no card there the move is left out, while the delays stay.
        if (Military* tactic = MilitaryInHand(opp, 0))
            AddEvent(opp, new EventPlayTactic(opp, tactic, 0));
        AddDelay(1000);
    }
    AddLine("tut-round8-opp-molvedari-o", OppAvatar());
    AddLine("tut-round8-opp-molvedari-gdm", guest);
    // From here on nothing depends on the actions left. The log button pulses, and the last line
    // waits for the player to open the log, which phase 106 then talks about.
    GameScene* gameScene = scene.get();
    AddComponentPulsing(gameScene ? gameScene->GetLogButton() : nullptr);
    AddLine("tut-round8-opp-molvedari");
    LastItemWaitsWithHint("tut-hint-open-log");
}

} // namespace VURN
