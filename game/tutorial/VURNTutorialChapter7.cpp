// Chapter 7, the seventh round: the opponent joins, both sides get
// warriors, military strength, the opponent's tableau and government,
// warriors built, a military technology, a mine upgraded, a government
// card taken, and the opponent's first scripted turn.
#include "VURNCardDetailArea.h"
#include "VURNDataLoader.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMapObject.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTutorial.h"
#include "VURNZoomArea.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kTutorialChapter7AgeA = 0;
constexpr int kTutorialChapter7AgeI = 1;
// Numbers of the commands queued through AddEventCommand: phase 68 sends the first, phase 69 the
// second.
constexpr int kAddSecondPlayer = 1;
constexpr int kAddWarriors = 2;
// The card-row slots of the military technology and of the government.
constexpr int kWarfareSlot = 2;
// The player is asked to take the card of this slot in phase 86, so the value has to match where
// the card lies in the row.
constexpr int kMonarchySlot = 4;
// The card the opponent takes in its turn.
constexpr int kOppCardSlot = 8;
// Vertical offset for marks on the action slots. Phase 80 pairs it with the horizontal offset of
// the military actions, phase 87 with that of the civil actions.
constexpr float kMilitaryActionsDy = 37;

// Finds a technology by type and age, or gives null when there is no loader. QueueOpponentTurn7
// uses it to name the technologies in the opponent's moves.
Civil* TutorialChapter7TechOf(CC::TechType type, int age) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(type, age) : nullptr;
}
} // namespace

// Works like the sixth chapter: one call, one phase, with direct calls taking effect at once and
// the Add calls queued behind each other. Phases 69 to 71 present the opponent and the warriors,
// 72 to 77 tour the opponent's side, 78 to 87 are the player's own turn, and 88 to 90 lead through
// production into the opponent's turn. Members set in one phase, such as bubblePlacementHint, keep
// their value in the next until something changes them.
void Tutorial::PerformChapter7() {
    switch (phase) {
    case 68: { // R7_intro
        SaveChapter(7);
        // A null session only skips the music. Further down it counts as having no second player,
        // so the command to add one is still queued. With a session, a count of 1 queues the
        // command and a count of 2 skips it.
        GameSession* gameSession = session.get();
        if (gameSession)
            gameSession->StartCorrespondingMusic();
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddWaitForTurn();
        } else {
            AddWaitForTurn();
            AddLine("tut-round7-intro");
        }
        AddLine("tut-round7-intro1");
        AddDelay(500);
        // A restored game already has its second player.
        if (!gameSession || gameSession->GetPlayersCount() <= 1)
            AddEventCommand(kAddSecondPlayer);
        AddDelay(500);
        break;
    }
    case 69: // R7_confrontation
        // OppAvatar() is evaluated as this case starts, which is why the second player is added
        // one phase earlier. The component given with a line is what the line points at.
        AddLine("tut-round7-conf-o", OppAvatar());
        AddLine("tut-round7-conf");
        AddLine("tut-round7-conf-o1", OppAvatar());
        AddLine("tut-round7-conf-o1a", OppAvatar());
        AddLine("tut-round7-conf1");
        AddLine("tut-round7-conf-o2", OppAvatar());
        AddLine("tut-round7-conf2");
        AddDelay(500);
        AddEventCommand(kAddWarriors);
        // Leaves the warriors time to appear after the command before the next line talks about
        // them.
        AddDelay(1500);
        // The warriors' building exists only once the command has run; when
        // it is missing now the line is spoken without pointing.
        AddLine("tut-round7-conf-w", MyTechMapObject(CC::TT_INFANTRY, kTutorialChapter7AgeA));
        AddLine("tut-round7-warriors1");
        AddLine("tut-round7-warriors2");
        LastItemWaitsWithHint("tut-hint-zoom-military");
        break;
    case 70: { // R7_units_zoomed
        // Looked up afresh in this phase, after the command of phase 69 has had its turn, and used
        // for both the worker and the card.
        MyCard* warriors = MyTechCard(CC::TT_INFANTRY, kTutorialChapter7AgeA);
        AddDelay(800);
        AddEmphasizing(300, WorkerOf(warriors, 0), 1);
        AddLine("tut-round7-warriors-card");
        AddEmphasizingRel(300, warriors, 0, 0, -0.05f);
        AddLine("tut-round7-warriors-card1");
        AddDelEmphasizing();
        AddLine("tut-round7-unzoom-units");
        LastItemWaitsWithHint("tut-hint-unzoom-buildings");
        break;
    }
    case 71: // R7_units_unzoomed
        // Set before the branch so that a resumed game gets the same bubble placement. It stays in
        // force until phase 72 clears it.
        bubblePlacementHint = "strength";
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(800);
            AddEmphasizingRel(500, MyTechMapObject(CC::TT_INFANTRY, kTutorialChapter7AgeA), 1, 0.16f, 0.3f);
            AddLine("tut-round7-warriors-on-map");
            AddDelEmphasizing();
            AddShowUIElement("strength");
            AddLine("tut-round7-warriors-on-map1");
            AddEmphasizing(500, MyAvatar(), 2);
            AddLine("tut-round7-strength");
            AddEmphasizing(500, OppAvatar(), 2);
            AddLine("tut-round7-strength1");
            AddLine("tut-round7-strength-o", OppAvatar());
            AddDelEmphasizing();
        }
        AddLine("tut-round7-see-opp");
        // From here on both paths are the same: the opponent's avatar pulses, and the last line
        // waits for the player to tap it.
        AddComponentPulsing(OppAvatar());
        AddLine("tut-round7-see-opp-o1", OppAvatar());
        LastItemWaitsWithHint("tut-hint-tap-opp");
        LastItemIsFragile();
        break;
    case 72: // R7_opponent_tapped
        // Ends the placement chosen in phase 71. Phases 73, 74, 75 and 77 clear it again, so they
        // do not depend on this step having run.
        bubblePlacementHint = "";
        AddDelay(800);
        AddLine("tut-round7-opp-tapped-o", OppAvatar());
        AddLine("tut-round7-opp");
        AddLine("tut-round7-opp1");
        AddLine("tut-round7-opp1-o", OppAvatar());
        AddLine("tut-round7-opp2");
        LastItemWaitsWithHint("tut-hint-zoom-opp-buildings");
        break;
    case 73: { // R7_opp_buildings_zoomed
        bubblePlacementHint = "";
        MyCard* farm = OppTechCard(CC::TT_FARM, kTutorialChapter7AgeI);
        MyCard* mine = OppTechCard(CC::TT_MINE, kTutorialChapter7AgeA);
        MyCard* lab = OppTechCard(CC::TT_LAB, kTutorialChapter7AgeA);
        MyCard* library = OppTechCard(CC::TT_LIBRARY, kTutorialChapter7AgeI);
        AddDelay(800);
        // Without a farm card the count is 0 and the loop does nothing, so no token is asked for
        // on a null card.
        const int blue = farm ? (int)farm->GetBlueTokens().size() : 0;
        // The marks on the tokens come one after another: three tokens get 300, 500 and 700, ahead
        // of the mark on the whole card at 1000. With more than four tokens the later ones would
        // come after it, since the fifth gets 1100.
        for (int k = 0; k < blue; ++k)
            AddEmphasizing(300 + 200 * k, BlueTokenOf(farm, k), 0);
        AddEmphasizingRel(1000, farm, 0, 0, -0.05f);
        AddLine("tut-round7-opp-buildings");
        AddDelEmphasizing();
        AddEmphasizingRel(300, mine, 1, 0, 0);
        AddLine("tut-round7-opp-buildings1");
        AddDelEmphasizing();
        AddEmphasizing(300, WorkerOf(lab, 0), 1);
        AddLine("tut-round7-opp-buildings2");
        AddDelEmphasizing();
        AddEmphasizing(300, library, 1);
        AddLine("tut-round7-opp-buildings3");
        AddDelEmphasizing();
        // Two marks on the same card, mirrored around its middle at 0.35 and -0.35 and staggered
        // by 200.
        AddEmphasizingRel(200, library, 0, 0.35f, -0.05f);
        AddEmphasizingRel(400, library, 0, -0.35f, -0.05f);
        AddLine("tut-round7-opp-buildings4");
        AddDelEmphasizing();
        GameScene* gameScene = scene.get();
        // The swipe is shown over the root area of the scene and not over one card, because the
        // gesture changes the whole view.
        AddShowSwipe(500, gameScene ? gameScene->GetRootArea() : nullptr, -0.2f, -0.08f, 800, -100);
        AddLine("tut-round7-swipe");
        LastItemWaitsWithHint("tut-hint-swipe-right-screen");
        break;
    }
    case 74: // R7_opp_units_zoomed
        // This phase asks nothing of the player: its last item carries no hint and no wait, unlike
        // that of phase 73.
        bubblePlacementHint = "";
        AddDelay(800);
        AddLine("tut-round7-opp-units");
        AddEmphasizingRel(300, OppTechCard(CC::TT_INFANTRY, kTutorialChapter7AgeA), 0, 0.35f, -0.88f);
        AddEmphasizingRel(600, OppTechCard(CC::TT_INFANTRY, kTutorialChapter7AgeI), 0, 0.35f, -0.88f);
        AddLine("tut-round7-opp-units1");
        AddDelEmphasizing();
        break;
    case 75: // R7_opp_units_unzoomed
        bubblePlacementHint = "";
        // The zoom area is closed by code here, not by the player, and the session UI is refreshed
        // after that. Both happen before the queued lines start.
        if (GameScene* gameScene = scene.get())
            gameScene->HideZoomArea();
        RefreshSessionUI();
        AddDelay(800);
        AddLine("tut-round7-opp-units2");
        AddLine("tut-round7-opp-units2-o", OppAvatar());
        AddLine("tut-round7-opp-government");
        AddLine("tut-round7-opp-government1");
        LastItemWaitsWithHint("tut-hint-tap-theocracy");
        break;
    case 76: { // R7_opp_government_zoomed
        // The card shown in the detail area is fetched once and used for the five marks below. The
        // first three lie at the same height and run from left to right: -0.38, -0.13 and 0.19, at
        // 200, 400 and 600.
        QOR::Component* card = CardDetailCard();
        AddDelay(800);
        AddEmphasizingRel(200, card, 0, -0.38f, -0.05f);
        AddEmphasizingRel(400, card, 0, -0.13f, -0.05f);
        AddEmphasizingRel(600, card, 0, 0.19f, -0.05f);
        AddLine("tut-round7-opp-government-card");
        AddDelEmphasizing();
        AddLine("tut-round7-opp-government-card-o", OppAvatar());
        AddEmphasizingRel(300, card, 2, 0.13f, 0.15f);
        AddEmphasizingRel(600, card, 2, 0.13f, 0.27f);
        AddLine("tut-round7-opp-government-card1");
        AddDelEmphasizing();
        break;
    }
    case 77: { // R7_opp_government_unzoomed
        bubblePlacementHint = "";
        GameScene* gameScene = scene.get();
        // The detail area is reached through the scene, so either of them being null skips the
        // hiding. The refresh and the lines follow in any case.
        if (CardDetailArea* detail = gameScene ? gameScene->GetCardDetailArea() : nullptr)
            detail->Hide(true);
        RefreshSessionUI();
        AddDelay(800);
        AddLine("tut-round7-back");
        AddComponentPulsing(MyAvatar());
        AddLine("tut-round7-back1");
        LastItemWaitsWithHint("tut-hint-return");
        break;
    }
    case 78: // R7_return
        AddDelay(500);
        AddLine("tut-round7-government");
        LastItemWaitsWithHint("tut-hint-tap-despotism");
        break;
    case 79: { // R7_government_zoomed
        QOR::Component* card = CardDetailCard();
        AddDelay(800);
        AddLine("tut-round7-government-card");
        // These two marks use the same offsets as the second pair in phase 76, so the player sees
        // the same places on both government cards. A change to one pair belongs in the other too.
        AddEmphasizingRel(300, card, 2, 0.13f, 0.15f);
        AddEmphasizingRel(600, card, 2, 0.13f, 0.27f);
        AddLine("tut-round7-government-card1");
        AddDelEmphasizing();
        break;
    }
    case 80: { // R7_government_unzoomed
        // Queued ahead of the branch, because a resumed game needs the military actions on show as
        // well.
        AddShowUIElement("military_actions");
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddLine("tut-cont-warrior");
        } else {
            GameScene* gameScene = scene.get();
            if (CardDetailArea* detail = gameScene ? gameScene->GetCardDetailArea() : nullptr)
                detail->Hide(true);
            AddDelay(500);
            EmphasizeCivilActions(0);
            AddLine("tut-round7-government-pyramids");
            AddDelEmphasizing();
            AddDelay(500);
            // The horizontal offset is asked for and not fixed, so the mark follows the place of
            // the military actions within the shared action slots. The civil actions above have
            // their own helper.
            AddEmphasizing(0, gameScene ? gameScene->GetActionSlots() : nullptr, 2, GetMilitaryActionsOffset(2),
                           kMilitaryActionsDy);
            AddLine("tut-round7-ma");
            AddDelEmphasizing();
            AddLine("tut-round7-ma1");
            AddLine("tut-round7-ma2");
            AddDelay(300);
            AddCaption("Actions");
            AddDelay(2000);
            AddLine("tut-round7-build-warriors");
            AddLine("tut-round7-build-warriors1");
        }
        LastItemWaitsWithHint("tut-hint-build-warriors");
        LastItemIsFragile();
        // Mistakes are counted anew for this task, on the resumed path too. The reset happens as
        // the case runs, not when the queued lines are over.
        mistakeCount = 0;
        break;
    }
    case 81: // R7_warriors_built
        if (welcomeBackPending) {
            DoWelcomeBack();
            // The pulse is queued only if the row has a card in this slot. The line that asks for
            // the card follows either way.
            if (QOR::Component* card = RowCard(kWarfareSlot))
                AddComponentPulsing(card);
            AddLine("tut-round7-cont-warfare");
        } else {
            // CloseZoomArea does its work inside the condition, and the result tells whether there
            // was something to close. If so the lines wait 600 and then 300, otherwise only 300.
            if (CloseZoomArea())
                AddDelay(600);
            AddDelay(300);
            AddLine("tut-round7-warriors-built");
            AddLine("tut-round7-warriors-built1");
            AddLine("tut-round7-warriors-built2");
            AddLine("tut-round7-warriors-built3");
            AddLine("tut-round7-warriors-built3-o", OppAvatar());
            if (QOR::Component* card = RowCard(kWarfareSlot))
                AddComponentPulsing(card);
            AddLine("tut-round7-warriors-built4");
        }
        LastItemWaitsWithHint("tut-hint-develop-warfare");
        LastItemIsFragile();
        break;
    case 82: { // R7_warfare_developed
        DataLoader* loader = DataLoader::GetInstance();
        PlayerArea* area = MyArea();
        Civil* warfare = loader ? loader->TouchCertainCivil(CC::STT_MILITARY, kTutorialChapter7AgeI) : nullptr;
        AddDelay(1000);
        // Both the area and the technology are needed to find the building on the map. If either
        // is null, the emphasis is queued with a null target.
        AddEmphasizingRel(300, area && warfare ? area->GetMapObjectByCivil(warfare).get() : nullptr, 1, -0.05f, 0.1f);
        AddLine("tut-round7-warfare-developed");
        AddDelEmphasizing();
        AddLine("tut-round7-tap-warfare");
        LastItemWaitsWithHint("tut-hint-tap-statue");
        break;
    }
    case 83: { // R7_spec_zoomed
        PlayerImage* image = MyImage();
        PlayerArea* area = MyArea();
        // The card comes from the special technology the player really has in the military place,
        // and not from a fixed age as in phase 82. An empty place gives null and leaves the card
        // null.
        Civil* special = image ? image->specialTechs[CC::STT_MILITARY] : nullptr;
        MyCard* card = area && special ? area->GetCardByCivil(special).get() : nullptr;
        AddDelay(800);
        AddLine("tut-round7-blue-tech");
        AddEmphasizingRel(300, card, 0, -0.15f, -0.05f);
        AddEmphasizingRel(1000, card, 0, 0.37f, -0.05f);
        AddLine("tut-round7-blue-tech1");
        AddDelay(200);
        AddDelEmphasizing();
        AddDelay(200);
        AddLine("tut-round7-swiping");
        LastItemWaitsWithHint("tut-hint-swiping");
        LastItemIsFragile();
        // Set on each entry to the phase, so a resumed step does not go on from an older count.
        swipeCount = 1;
        break;
    }
    case 84: // R7_swipe_done
        if (welcomeBackPending) {
            // An uninterrupted game gets here by swiping to the buildings. A resumed one has no
            // such view open, so it is opened directly before the greeting, and both paths can
            // then ask for the upgrade.
            GameScene* gameScene = scene.get();
            if (ZoomArea* zoom = gameScene ? gameScene->GetZoomArea() : nullptr)
                zoom->Show(Me(), ZoomArea::VTBuildings);
            DoWelcomeBack();
            AddDelay(800);
        } else {
            AddDelay(400);
            AddLine("tut-round7-buildings-found");
            AddLine("tut-round7-upgrade");
        }
        AddLine("tut-round7-upgrade1");
        LastItemWaitsWithHint("tut-hint-upgrade-last-mine");
        LastItemIsFragile();
        break;
    case 85: // R7_mine_upgraded
        AddDelay(800);
        AddLine("tut-round7-mine-upgraded");
        break;
    case 86: // R7_back_to_cards
        if (welcomeBackPending)
            DoWelcomeBack();
        // Tested for both paths, since the cards of the row have to be in view for the next task.
        // The extra delay is added only if an area was closed.
        if (CloseZoomArea())
            AddDelay(800);
        // Preparation comes first and the slot to take is added after it. Phase 100 keeps the same
        // order.
        PrepareCardTaking(2);
        AddCardToTake(kMonarchySlot);
        AddLine("tut-round7-take-monarchy");
        LastItemWaitsWithHint("tut-hint-take-monarchy");
        LastItemIsFragile();
        break;
    case 87: { // R7_monarchy_taken
        // Stops the pulsing left over from taking the card. It is switched on again once either
        // path has queued its part, before the end-turn task.
        DisablePulsing();
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            GameScene* gameScene = scene.get();
            AddDelay(800);
            // A zoom area the player left open is closed before the lines.
            CloseZoomArea();
            AddEmphasizing(0, gameScene ? gameScene->GetActionSlots() : nullptr, 2, GetCivilActionsOffset(2),
                           kMilitaryActionsDy);
            AddLine("tut-round7-end-turn");
            AddDelEmphasizing();
        }
        EnablePulsing();
        AddLine("tut-round7-end-turn1");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    }
    case 88: // R7_production
        // The two signals are awaited in the order in which they come. Each wait is followed by a
        // pause for the lines, and the first unpause has to come before the second wait, as the
        // held game could not go on to draw the military cards.
        AddWaitForSignal(TutorialSignals::kProductionEnd);
        AddPause();
        AddLine("tut-round7-unspent");
        AddUnpause();
        AddWaitForSignal(TutorialSignals::kMilitaryDrawn);
        AddPause();
        AddLine("tut-round7-unspent1");
        AddLine("tut-round7-go-opponent");
        AddUnpause();
        AddWaitForTurn();
        break;
    case 89: // R7_pre_opponent: only a resumed game has something to say here
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddWaitForTurn();
            AddLine("tut-round7-opp-turn-cont");
        }
        break;
    case 90: // R7_opponent
        // The view moves to the opponent at once, before any queued step and on both paths, so the
        // moves are watched on the opponent's side.
        if (GameScene* gameScene = scene.get())
            gameScene->ZoomInPlayer(Opp(), true);
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddLine("tut-round7-opp-turn-cont2");
        } else {
            AddDelay(500);
            AddLine("tut-round7-opp-turn");
            AddDelay(1000);
            AddCaption("Actions");
            AddDelay(1000);
        }
        // Both paths share this call, because the moves still to play are worked out from the
        // actions left and not from welcomeBackPending.
        QueueOpponentTurn7();
        break;
    default:
        break;
    }
}

// The opponent's turn, from the first move its actions left still allow:
// a turn interrupted and restored does not play a move twice.
void Tutorial::QueueOpponentTurn7() {
    Player* opp = Opp();
    DataLoader* loader = DataLoader::GetInstance();
    // Read once, before any of the queued moves runs. The limits 7, 6, 5 and 4 stand for the four
    // moves in order, and each test lets the later ones through too. With 7 left all four are
    // queued, with 5 only the upgrade and the taken card, and with 3 none, so the turn goes
    // straight to its end.
    const int n = OppActionsLeft(1);
    if (opp && n >= 7) {
        AddDelay(1000);
        AddEvent(opp, new EventIncreasePopulation(opp, nullptr, -1, false));
        AddDelay(1000);
        AddLine("tut-round7-opp-turn-pop");
    }
    if (opp && n >= 6) {
        AddDelay(1000);
        AddEvent(opp, new EventBuildStuff(opp, TutorialChapter7TechOf(CC::TT_MINE, kTutorialChapter7AgeA), nullptr, -1, false));
        AddDelay(1000);
        AddLine("tut-round7-opp-turn-mine");
    }
    if (opp && n >= 5) {
        AddDelay(1000);
        // The two technologies are the one upgraded from and the one upgraded to, both infantry:
        // first age A, then age I.
        AddEvent(opp, new EventUpgradeStuff(opp, TutorialChapter7TechOf(CC::TT_INFANTRY, kTutorialChapter7AgeA), TutorialChapter7TechOf(CC::TT_INFANTRY, kTutorialChapter7AgeI),
                                            nullptr, -1, false));
        AddDelay(1000);
        AddLine("tut-round7-opp-turn-upgrade");
    }
    if (opp && n >= 4) {
        // The card and its slot are passed separately to the event, so kOppCardSlot has to be the
        // slot where this very card lies.
        Civil* patriotism = loader ? loader->TouchCertainCivil(CC::AT_MIL_DISCOUNT, kTutorialChapter7AgeI) : nullptr;
        AddDelay(1000);
        AddEvent(opp, new EventTakeCard(opp, patriotism, kOppCardSlot));
        AddDelay(1000);
        AddLine("tut-round7-opp-turn-cards");
    }
    // From here on nothing depends on the actions left, so a restored turn with no moves to play
    // still ends and shows its production.
    AddDelay(1000);
    AddCaption("Production");
    // Autosaving is resumed ahead of the end-turn event. Phase 107 queues the two in the same
    // order.
    AddResumeAutosave();
    if (opp)
        AddEvent(opp, new EventEndTurn(opp));
    AddWaitForSignal(TutorialSignals::kProductionEnd);
    AddPause();
    AddLine("tut-round7-opp-turn-production");
    AddUnpause();
    AddWaitForSignal(TutorialSignals::kMilitaryDrawn);
    // This pause holds the game through the talk about the military cards. Only the final unpause
    // lets it go on to the player's turn.
    AddPause();
    AddLine("tut-round7-opp-turn-draw");
    AddDelay(500);
    AddLine("tut-round7-opp-military-cards");
    AddLine("tut-round7-opp-military-cards-o", OppAvatar());
    AddLine("tut-round7-opp-military-cards1");
    AddDelay(500);
    AddLine("tut-round7-to-our-turn");
    AddUnpause();
}

} // namespace VURN
