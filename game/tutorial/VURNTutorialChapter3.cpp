// Chapter 3, the third round: action cards and disabled buttons, raising
// the population, labs and temples, building a lab, taking two action
// cards, and the blue and yellow banks during production.
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"
#include "VURNMyCard.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kTutorialChapter3AgeA = 0;
} // namespace

// Adds the tutorial items for the single step that phase names, in the order they should play. The
// method reads phase but does not change it, so each call handles one step and the move to the
// next happens elsewhere. Steps that test welcomeBackPending have a shorter opening for a resumed
// game and then usually join the normal path. A phase outside 25 to 37 adds nothing.
void Tutorial::PerformChapter3() {
    switch (phase) {
    // The braces give the locals of this step their own scope. Without them the later case labels
    // would jump past initialised variables, which C++ rejects.
    case 25: { // R3_intro
        // The first hand card is looked up before the turn is awaited.
        Player* me = Me();
        // A missing player gives a null hand, and the pulsing call below is then handed a null
        // card instead of dereferencing one.
        HandManager* hand = me ? me->GetHandManager() : nullptr;
        BeginChapterTurn(3, true);
        AddComponentPulsing(hand ? hand->GetCivilCardOnIndex(0) : nullptr);
        AddLine("tut-round3-intro");
        LastItemWaitsWithHint("tut-hint-tap-urban-growth");
        break;
    }
    case 26: // R3_urban_growth_tapped
        AddDelay(1500);
        AddLine("tut-round3-ug");
        AddLine("tut-round3-ug2");
        LastItemWaitsWithHint("tut-hint-disabled-buttons");
        break;
    case 27: // R3_disabled_tapped
        AddDelay(2000);
        AddLine("tut-round3-workers");
        break;
    case 28: // R3_disabled_tapped2
        if (GameScene* gameScene = scene.get())
            gameScene->HideFastHint();
        AddDelay(300);
        AddLine("tut-round3-workers1");
        LastItemWaitsWithHint("tut-hint-unzoom-card");
        break;
    case 29: // R3_urban_growth_closed
        AddShowUIElement("new_population");
        AddDelay(800);
        AddComponentPulsing(RaisePopulationButton());
        AddLine("tut-round3-new-workers");
        LastItemWaitsWithHint("tut-hint-population-increase-first");
        break;
    case 30: // R3_population_increased
        // Only the two opening lines are replaced on a resume. Everything from the next shared
        // line on runs either way, so the step still ends at the same hint.
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(500);
            AddLine("tut-round3-population");
            AddLine("tut-round3-population1");
        }
        AddLine("tut-round3-population2");
        // speaker keeps its value until it is assigned again, so it is switched for one line and
        // put back at once. Without the reset the following lines would be added with the worker
        // as speaker.
        speaker = FreeWorker(true);
        AddLine("tut-round3-population-worker");
        speaker = defaultSpeaker.get();
        AddLine("tut-round3-urban-buildings");
        LastItemWaitsWithHint("tut-hint-zoom-buildings2");
        break;
    case 31: { // R3_buildings_zoomed
        // Both cards are looked up once, because the lab serves twice: it is emphasized first and
        // is later the target of the drag.
        MyCard* lab = MyTechCard(CC::TT_LAB, kTutorialChapter3AgeA);
        MyCard* temple = MyTechCard(CC::TT_TEMPLE, kTutorialChapter3AgeA);
        TokenBanks* banks = MyBanks();
        AddDelay(1000);
        AddEmphasizingRel(400, lab, 0, 0.35f, -0.05f);
        AddLine("tut-round3-labs");
        AddDelEmphasizing();
        AddEmphasizing(400, RatingLabel(kScienceRating), 0, 50, 0);
        AddLine("tut-round3-labs1");
        AddDelEmphasizing();
        AddEmphasizingRel(400, temple, 0, -0.35f, -0.05f);
        AddLine("tut-round3-temples");
        AddDelEmphasizing();
        AddEmphasizing(1500, RatingLabel(kCultureRating), 0, 50, 0);
        AddLine("tut-round3-temples1");
        AddDelEmphasizing();
        AddLine("tut-round3-culture");
        AddLine("tut-round3-science");
        AddShowDrag(1000, banks ? banks->GetTokenBankFreeWorkers() : nullptr, 0, 0, lab, 0, 0);
        AddLine("tut-round3-build-lab");
        LastItemWaitsWithHint("tut-hint-build-lab");
        break;
    }
    case 32: // R3_token_dragged
        AddDelay(1500);
        AddLine("tut-round3-decision");
        // The LastItem calls act on the item added just before them, so they have to follow their
        // AddLine directly. An item inserted in between would receive the hint instead.
        LastItemWaitsWithHint("tut-hint-first-button");
        LastItemIsFragile();
        break;
    case 33: // R3_decision_made
        AddDelay(500);
        break;
    case 34: // R3_decision_made2
        speaker = WorkerOf(MyTechCard(CC::TT_LAB, kTutorialChapter3AgeA), 1);
        AddLine("tut-round3-new-lab-worker");
        speaker = defaultSpeaker.get();
        AddLine("tut-round3-new-lab");
        LastItemWaitsWithHint("tut-hint-unzoom-buildings");
        break;
    case 35: { // R3_buildings_unzoomed
        PlayerImage* image = MyImage();
        // Read once, because it decides two things below: whether the card row is explained and
        // whether the step ends with a bare hint. A missing image counts as an empty hand. It is
        // independent of welcomeBackPending, so a resumed game with an empty hand still gets the
        // explanation.
        const bool holdsCivil = image && !image->civilHand.empty();
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(1000);
            AddEmphasizing(1500, RatingLabel(kScienceRating), 0, 100, 0);
            AddLine("tut-round3-new-lab1");
            AddDelEmphasizing();
            AddLine("tut-round3-new-lab2");
            AddLine("tut-round3-new-lab3");
            AddDelay(800);
        }
        if (!holdsCivil) {
            AddLine("tut-round3-cards");
            AddEmphasizing(300, RowCard(2), 0);
            AddEmphasizing(500, RowCard(4), 0);
            AddLine("tut-round3-wonder-cards");
            AddDelEmphasizing();
        }
        // The preparation comes before the cards are added. Its argument is not the number of
        // cards: here it is 2 with two cards, but step 39 passes 4 and adds three.
        PrepareCardTaking(2);
        AddCardToTake(1);
        AddCardToTake(3);
        // With a civil card already in hand no line follows the cards, so there is no item of this
        // step's own to attach a hint to. The hint is added by itself and the step leaves early.
        if (holdsCivil) {
            AddHint("tut-hint-2-leftmost-actions");
            break;
        }
        AddLine("tut-round3-action-cards");
        LastItemWaitsWithHint("tut-hint-2-leftmost-actions");
        LastItemIsFragile();
        break;
    }
    case 36: // R3_actions_taken
        // Pulsing is off while the greeting or the delay is added and is switched on again where
        // both paths meet, so neither path can leave it disabled.
        DisablePulsing();
        if (welcomeBackPending)
            DoWelcomeBack();
        else
            AddDelay(800);
        EnablePulsing();
        AddLine("tut-round3-end-turn");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    case 37: // R3_production
        // The pause encloses the blue bank lines only. The yellow bank lines come after
        // AddUnpause, with delays for spacing.
        AddPause();
        AddDelay(1000);
        AddLine("tut-round3-production");
        AddShowUIElement("blue_bank");
        AddLine("tut-round3-blue-bank");
        AddLine("tut-round3-blue-bank1");
        AddUnpause();
        AddDelay(3000);
        AddLine("tut-round3-yellow-bank");
        AddShowUIElement("yellow_bank");
        AddDelay(500);
        AddLine("tut-round3-yellow-bank1");
        AddDelay(500);
        break;
    default:
        break;
    }
}

} // namespace VURN
