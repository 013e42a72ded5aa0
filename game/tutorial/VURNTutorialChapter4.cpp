// Chapter 4, the fourth round: a stage of the wonder, the civil-card hand
// limit and three undos, corruption, consumption and discontent, a farm
// that causes an uprising and is undone, a temple instead, and an action
// card taken.
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNInGameActionSlots.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"
#include "VURNMyCard.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kTutorialChapter4AgeA = 0;
// Bounds both emphasis loops of step 40, so hand cards 0 to 3 are matched by four positions on the
// civil slots.
constexpr int kHandLimitCards = 4;
// The hints of a resumed step 40 by the undos already made; from three on
// the line only waits for a tap.
constexpr const char* kUndoHints[] = {"tut-hint-undo3", "tut-hint-undo2", "tut-hint-undo1"};
} // namespace

// Works like the other chapters: one call adds the items of the step in phase, here 38 to 49, and
// leaves phase untouched. State that outlives a call matters between steps: bubblePlacementHint
// stays as last set, and an emphasis begun in one step may be ended in the next.
void Tutorial::PerformChapter4() {
    switch (phase) {
    case 38: // R4_intro
        BeginChapterTurn(4, false);
        bubblePlacementHint = "wonder";
        AddLine("tut-round4-intro");
        AddLine("tut-round4-intro1");
        AddLine("tut-round4-build-pyramid");
        LastItemWaitsWithHint("tut-hint-one-step-pyramid");
        LastItemIsFragile();
        break;
    case 39: { // R4_pyramid_built
        // Set again although step 38 already did so, which keeps this step independent of that one
        // having run.
        bubblePlacementHint = "wonder";
        // The flag is copied before DoWelcomeBack is called because it is needed again after the
        // cards are added. With the copy both tests agree, whatever the call does to the member.
        const bool resumed = welcomeBackPending;
        if (resumed) {
            DoWelcomeBack();
            PlayerImage* image = MyImage();
            // Only a hand of exactly three civil cards adds the line about continuing. Any other
            // size goes straight on to the card taking.
            if (image && image->civilHand.size() == 3)
                AddLine("tut-round4-cont-taking");
        } else {
            PlayerArea* area = MyArea();
            AddDelay(800);
            AddEmphasizing(100, area ? area->GetUnfinishedWonderMapObject().get() : nullptr, 0, 0, -90);
            AddLine("tut-round4-pyramid");
            AddDelay(800);
            AddDelEmphasizing();
        }
        // Both paths need the cards set up, so this stands outside the branch. Only the ending
        // differs: a resumed game gets a bare hint, a normal one a line that waits and is marked
        // fragile.
        PrepareCardTaking(4);
        AddCardToTake(1);
        AddCardToTake(2);
        AddCardToTake(3);
        if (resumed) {
            AddHint("tut-hint-3-leftmost-actions");
            break;
        }
        AddLine("tut-round4-take-actions");
        LastItemWaitsWithHint("tut-hint-3-leftmost-actions");
        LastItemIsFragile();
        break;
    }
    case 40: { // R4_handlimit_hit
        bubblePlacementHint = "";
        // A resumed game skips the whole explanation of hand limit and corruption and goes
        // straight to the undos that remain.
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddLine("tut-round4-cont-undo");
            Player* me = Me();
            const int undone = me ? me->UndoneTransactionsCount() : 0;
            // Keeps the index inside the three entries of kUndoHints. With one undo made, undone
            // is 1 and the hint is tut-hint-undo2; with three made, no hint is attached. A missing
            // player counts as zero undos and gets tut-hint-undo3.
            if (undone >= 0 && undone < 3)
                LastItemWaitsWithHint(kUndoHints[undone]);
            break;
        }
        Player* me = Me();
        // Each lookup below tolerates a missing owner and passes null on, so the lines are still
        // added when a part of the scene cannot be found.
        HandManager* hand = me ? me->GetHandManager() : nullptr;
        GameScene* gameScene = scene.get();
        InGameActionSlots* slots = gameScene ? gameScene->GetActionSlots() : nullptr;
        TokenBanks* banks = MyBanks();
        TokenBanks::BlueTokenBank* blue = banks ? banks->GetTokenBankBlue() : nullptr;
        AddDelay(1500);
        AddLine("tut-round4-handlimit");
        // The first argument grows with the index, giving 100, 300, 500 and 700 for the four
        // cards. They are added as a group, and a single AddDelEmphasizing follows the line that
        // refers to them.
        for (int i = 0; i < kHandLimitCards; ++i)
            AddEmphasizing(100 + 200 * i, hand ? hand->GetCivilCardOnIndex(i) : nullptr, 1);
        AddLine("tut-round4-handlimit1");
        AddDelEmphasizing();
        // The same component is emphasized four times and only the x offset moves, by 61 per slot.
        // Beyond GetCivilActionsOffset(1) the offsets are 62, 123, 184 and 245. The first argument
        // repeats the values used for the cards, so both groups appear in the same rhythm.
        for (int i = 0; i < kHandLimitCards; ++i)
            AddEmphasizing(100 + 200 * i, slots ? slots->GetCivilSlots() : nullptr, 1,
                           GetCivilActionsOffset(1) + 62 + 61 * i, 0);
        AddLine("tut-round4-handlimit2");
        AddDelEmphasizing();
        AddDelay(500);
        AddLine("tut-round4-corruption");
        AddLine("tut-round4-corruption1");
        AddEmphasizing(300, blue ? blue->GetCorruptionIcon() : nullptr, 3);
        AddLine("tut-round4-corruption2");
        AddLine("tut-round4-corruption3");
        AddDelEmphasizing();
        AddDelay(500);
        AddLine("tut-round4-undo");
        // The button is set pulsing before the line that waits, so it is already marked when the
        // player is asked to act.
        AddComponentPulsing(UndoButton());
        AddLine("tut-round4-undo1");
        LastItemWaitsWithHint("tut-hint-undo3");
        break;
    }
    case 41: // R4_all_undone
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(600);
            AddLine("tut-round4-again");
        }
        // Shared by both paths, so a resumed game also gets the pulsing button and the request it
        // belongs to.
        AddComponentPulsing(RaisePopulationButton());
        AddLine("tut-round4-population");
        LastItemWaitsWithHint("tut-hint-population-increase");
        break;
    case 42: { // R4_population_increased
        // The long explanation of population and consumption is skipped on a resume. The worker's
        // demand, the drag and the farm request below are added in either case, since the step
        // cannot end without them.
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            TokenBanks* banks = MyBanks();
            TokenBanks::YellowTokenBank* yellow = banks ? banks->GetTokenBankYellow() : nullptr;
            AddDelay(800);
            AddLine("tut-round4-worker");
            speaker = FreeWorker(true);
            AddLine("tut-round4-w-angry");
            speaker = defaultSpeaker.get();
            AddLine("tut-round4-worker1");
            AddLine("tut-round4-worker2");
            AddDelay(1000);
            AddLine("tut-round4-yellow");
            AddLine("tut-round4-yellow1");
            AddLine("tut-round4-yellow2");
            AddLine("tut-round4-yellow3");
            // Three emphases are added from here, for the sack, the population button and the
            // first smile, with lines in between. One AddDelEmphasizing after the last line closes
            // the group.
            AddEmphasizing(300, yellow ? yellow->GetConsumptionSack() : nullptr, 1, -10, 0);
            AddLine("tut-round4-yellow-consumption");
            speaker = FreeWorker(true);
            AddLine("tut-round4-w-demands");
            speaker = defaultSpeaker.get();
            AddEmphasizing(300, RaisePopulationButton(), 3);
            AddLine("tut-round4-yellow-cost");
            AddEmphasizing(300, FirstSmile(), 0);
            AddLine("tut-round4-yellow-happy");
            AddDelEmphasizing();
        }
        AddDelay(300);
        // FreeWorker is called with true where the result becomes the speaker and with false where
        // it is the source of a drag, as a few lines below. Step 44 follows the same split.
        speaker = FreeWorker(true);
        AddLine("tut-round4-w-demands1");
        speaker = defaultSpeaker.get();
        AddLine("tut-round4-discontent");
        AddShowDrag(1000, FreeWorker(false), 0, 0, MyTechMapObject(CC::TT_FARM, kTutorialChapter4AgeA), 0, 0);
        AddLine("tut-round4-build-farm");
        LastItemWaitsWithHint("tut-hint-build-orange-farm");
        break;
    }
    case 43: // R4_farm_built
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(800);
            // The speaker passes from farm to mine to lab and back to farm, one line each. Since
            // each assignment replaces the last, a single reset to defaultSpeaker at the end is
            // enough.
            speaker = MyTechMapObject(CC::TT_FARM, kTutorialChapter4AgeA);
            AddLine("tut-round4-w-farmer");
            speaker = MyTechMapObject(CC::TT_MINE, kTutorialChapter4AgeA);
            AddLine("tut-round4-w-miner");
            speaker = MyTechMapObject(CC::TT_LAB, kTutorialChapter4AgeA);
            AddLine("tut-round4-w-scientist");
            speaker = MyTechMapObject(CC::TT_FARM, kTutorialChapter4AgeA);
            AddLine("tut-round4-w-farmer1");
            speaker = defaultSpeaker.get();
        }
        // From here on the paths are the same, so a resumed game is told about the uprising again
        // before it is asked to undo the farm.
        AddLine("tut-round4-uprising");
        AddEmphasizing(300, FirstSmile(), 0);
        AddLine("tut-round4-uprising1");
        AddDelEmphasizing();
        AddComponentPulsing(UndoButton());
        AddLine("tut-round4-undo-farm");
        LastItemWaitsWithHint("tut-hint-undo");
        break;
    case 44: // R4_farm_undone
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(500);
            AddEmphasizing(300, FirstSmile(), 0);
            AddLine("tut-round4-undone");
            AddDelEmphasizing();
            AddLine("tut-round4-undone1");
        }
        // The drag is shown before the line that asks for it, and it runs on both paths. Only the
        // target differs from step 42: the temple in place of the farm.
        AddShowDrag(1000, FreeWorker(false), 0, 0, MyTechMapObject(CC::TT_TEMPLE, kTutorialChapter4AgeA), 0, 0);
        AddLine("tut-round4-build-temple");
        LastItemWaitsWithHint("tut-hint-build-orange-temple");
        break;
    case 45: // R4_temple_built
        AddDelay(500);
        // This emphasis is not ended in this step. It stays open while the line waits, and step 46
        // begins by removing it, so the two steps have to be changed together.
        AddEmphasizing(300, FirstSmile(), 0);
        AddLine("tut-round4-temple-built");
        LastItemWaitsWithHint("tut-hint-zoom-buildings");
        break;
    case 46: // R4_buildings_zoomed
        // Ends the smile emphasis begun in step 45, before the temple card gets its own.
        AddDelEmphasizing();
        AddDelay(800);
        AddEmphasizingRel(300, MyTechCard(CC::TT_TEMPLE, kTutorialChapter4AgeA), 0, 0, -0.05f);
        AddLine("tut-round4-happy");
        AddDelEmphasizing();
        // With the buildings zoomed the speaker is taken from a technology card through WorkerOf,
        // not from a map object as in step 43.
        speaker = WorkerOf(MyTechCard(CC::TT_MINE, kTutorialChapter4AgeA), 1);
        AddLine("tut-round4-w-happy");
        speaker = defaultSpeaker.get();
        AddLine("tut-round4-happy1");
        AddLine("tut-round4-happy2");
        AddLine("tut-round4-happy3");
        AddLine("tut-round4-happy4");
        AddDelay(600);
        break;
    case 47: // R4_buildings_unzoomed
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            // The zoom area is hidden only on the normal path. A resumed game goes from the
            // greeting directly to the planning lines.
            if (GameScene* gameScene = scene.get())
                gameScene->HideZoomArea();
            AddDelay(1000);
            AddLine("tut-round4-actions");
        }
        AddLine("tut-round4-planning");
        AddEmphasizing(300, RatingLabel(kResourcesRating), 0, 50, 0);
        AddLine("tut-round4-planning1");
        AddDelEmphasizing();
        // A single card is offered here, the one in slot 5, although the argument is 2 as in step
        // 35, where two cards are added.
        PrepareCardTaking(2);
        AddCardToTake(5);
        AddLine("tut-round4-take-genius");
        LastItemWaitsWithHint("tut-hint-take-genius");
        LastItemIsFragile();
        break;
    case 48: // R4_action_taken
        // Pulsing is off during either opening and on again before the closing line. The call that
        // restores it stands after the branch, so a new early exit inside it would have to restore
        // pulsing itself.
        DisablePulsing();
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(800);
            AddLine("tut-round4-genius-taken");
            AddLine("tut-round4-endturn");
        }
        EnablePulsing();
        AddLine("tut-round4-endturn1");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    case 49: // R4_production
        // The wait for the production end signal comes before the pause, so the lines about
        // culture and food follow that signal. Step 37 has no such wait and starts with the pause.
        AddWaitForSignal(TutorialSignals::kProductionEnd);
        AddPause();
        AddEmphasizing(300, RatingLabel(kCultureRating), 0, 80, 0);
        AddLine("tut-round4-production-culture");
        // Added without ending the culture emphasis first; one AddDelEmphasizing follows both. It
        // comes before AddUnpause, so the highlights are gone when play goes on.
        AddEmphasizing(300, RatingLabel(kFoodRating), 0, 80, 0);
        AddLine("tut-round4-production-food");
        AddDelEmphasizing();
        AddUnpause();
        AddDelay(1000);
        break;
    default:
        break;
    }
}

} // namespace VURN
