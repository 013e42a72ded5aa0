// Chapter 2, the second round: playing a leader, the production of farms
// and mines, the ratings, building a farm and undoing it, building a
// mine, taking an action card by a swipe, taking a wonder, the log, and
// the shift of the card row into the new age.
#include "VURNGameScene.h"
#include "VURNMapObject.h"
#include "VURNMyCard.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kTutorialChapter2AgeA = 0;
} // namespace

// Runs phases 10 to 24 in the same way as chapter 1. The phases after a saved move begin with a
// check for a returning player, and each decides for itself how much of its text the welcome
// replaces.
void Tutorial::PerformChapter2() {
    switch (phase) {
    case 10: // R2_intro
        BeginChapterTurn(2, false);
        AddLine("tut-round2-init");
        AddLine("tut-round2-init1");
        AddLine("tut-round2-init2");
        LastItemWaitsWithHint("tut-hint-play-leader");
        LastItemIsFragile();
        break;
    case 11: // R2_leader_played
        // Only the comment on the leader just played is replaced. The explanation of the actions
        // below is needed by both kinds of player.
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(500);
            AddLine("tut-round2-leader-played");
            AddDelay(1000);
        }
        EmphasizeCivilActions(0);
        AddLine("tut-round2-actions");
        AddLine("tut-round2-actions1");
        AddDelEmphasizing();
        AddLine("tut-round2-see-production");
        LastItemWaitsWithHint("tut-hint-zoom-buildings2");
        break;
    case 12: { // R2_check_production
        // The free workers come up first, because one of them is marked and even speaks later in
        // this phase.
        AddShowUIElement("free_workers");
        AddDelay(2000);
        MyCard* farm = MyTechCard(CC::TT_FARM, kTutorialChapter2AgeA);
        MyCard* mine = MyTechCard(CC::TT_MINE, kTutorialChapter2AgeA);
        MyCard* lab = MyTechCard(CC::TT_LAB, kTutorialChapter2AgeA);
        MyCard* temple = MyTechCard(CC::TT_TEMPLE, kTutorialChapter2AgeA);
        AddEmphasizing(300, WorkerOf(mine, 0), 1);
        AddEmphasizing(300, WorkerOf(mine, 1), 1, 0, 5);
        AddLine("tut-round2-resources");
        AddDelEmphasizing();
        AddEmphasizing(300, BlueTokenOf(mine, 0), 0);
        AddEmphasizing(300, BlueTokenOf(mine, 1), 0, 0, 5);
        AddLine("tut-round2-resources1");
        // Added without clearing the marks before it, so the mine's mark joins the two on its
        // tokens, and all three go together after the line.
        AddEmphasizing(300, mine, 0, 0, -10);
        AddLine("tut-round2-resources2");
        AddDelEmphasizing();
        AddDelay(500);
        AddEmphasizing(500, BlueTokenOf(farm, 0), 0);
        AddEmphasizing(500, BlueTokenOf(farm, 1), 0, 0, 5);
        // The farm follows the same order as the mine, tokens first and then the card, but in a
        // single line: the long delay of 2000 brings the card's mark in while it is being read.
        AddEmphasizing(2000, farm, 0, 0, -10);
        AddLine("tut-round2-food");
        AddDelay(500);
        AddDelEmphasizing();
        AddLine("tut-round2-status-bar");
        AddDelay(400);
        // The ratings must be on the screen before their labels are marked below.
        AddShowUIElement("ratings");
        AddDelay(400);
        AddLine("tut-round2-status-bar1");
        AddEmphasizing(300, RatingLabel(kResourcesRating), 0, 50, 0);
        AddLine("tut-round2-status-bar-resources");
        AddDelEmphasizing();
        AddEmphasizing(300, RatingLabel(kFoodRating), 0, 50, 0);
        AddLine("tut-round2-status-bar-food");
        AddDelEmphasizing();
        AddEmphasizing(300, RatingLabel(kScienceRating), 0, 50, 0);
        AddEmphasizing(500, RatingLabel(kCultureRating), 0, 50, 0);
        AddLine("tut-round2-status-bar-others");
        AddDelEmphasizing();
        // Kept in a variable because the same worker is marked here and speaks a little later.
        // Without free workers it is null.
        QOR::Component* lastWorker = FreeWorker(true);
        AddEmphasizing(300, lastWorker, 1);
        AddDelay(400);
        AddLine("tut-round2-free-worker");
        AddDelEmphasizing();
        AddLine("tut-round2-free-worker-yawn", lastWorker);
        AddLine("tut-round2-costs");
        // The same offsets serve for all four cards, so the mark falls on the same corner of each:
        // first the two urban buildings, then the farm and the mine.
        AddEmphasizingRel(300, lab, 0, -0.35f, -0.25f);
        AddEmphasizingRel(600, temple, 0, -0.35f, -0.25f);
        AddLine("tut-round2-costs-urban");
        AddDelEmphasizing();
        AddEmphasizingRel(300, farm, 0, -0.35f, -0.25f);
        AddEmphasizingRel(600, mine, 0, -0.35f, -0.25f);
        AddLine("tut-round2-costs-production");
        AddDelEmphasizing();
        AddComponentPulsing(farm);
        AddLine("tut-round2-build-farm");
        LastItemWaitsWithHint("tut-hint-zoom-agriculture");
        break;
    }
    case 13: { // R2_farm_built
        // Here the welcome is the whole phase. The text below comments on a farm just built, and
        // none of it is queued for a returning player.
        if (welcomeBackPending) {
            DoWelcomeBack();
            break;
        }
        MyCard* farm = MyTechCard(CC::TT_FARM, kTutorialChapter2AgeA);
        QOR::Component* first = WorkerOf(farm, 0);
        QOR::Component* second = WorkerOf(farm, 1);
        // The mark lands where the next worker goes.
        const float dx = first && second ? second->GetX() - first->GetX() : 0;
        AddDelay(1000);
        AddLine("tut-round2-farm");
        EmphasizeCivilActions(200);
        AddLine("tut-round2-farm-action");
        AddDelEmphasizing();
        AddEmphasizing(200, RatingLabel(kResourcesRating), 0, 23, 0);
        AddLine("tut-round2-farm-resources");
        AddDelEmphasizing();
        // The distance between the first two workers is added once more to the second: with
        // workers at 40 and 70 the mark is at 100. If one of them is missing the distance is 0.
        AddEmphasizing(200, second, 0, dx, 0);
        AddLine("tut-round2-farm-worker");
        AddDelEmphasizing();
        AddLine("tut-round2-zoom-out");
        LastItemWaitsWithHint("tut-hint-unzoom-buildings");
        break;
    }
    case 14: { // R2_unzoomed
        AddDelay(1000);
        QOR::Component* leader = RowCard(1);
        QOR::Component* farm = MyTechMapObject(CC::TT_FARM, kTutorialChapter2AgeA);
        QOR::Component* food = RatingLabel(kFoodRating);
        // One mark for each of the three workers the farm has now, spread from left to right over
        // the building.
        AddEmphasizing(400, farm, 1, -110, 240);
        AddEmphasizing(600, farm, 1, 0, 220);
        AddEmphasizing(800, farm, 1, 100, 220);
        AddLine("tut-round2-farm-three");
        AddDelEmphasizing();
        // The offset follows the width of the label: at a width of 90 the mark moves 60 to the
        // right. The width is read only when there is a label.
        AddEmphasizing(800, food, 0, food ? food->GetWidth() * 2 / 3 : 0, 0);
        AddLine("tut-round2-farm-production");
        AddDelEmphasizing();
        AddDelay(300);
        // Each line takes the speaker that is set when it is queued, which is how the two voices
        // alternate. The default must be restored after the last line of the card, or the
        // following lines would be spoken by it too.
        speaker = leader;
        AddLine("tut-round2-dialogue-a1");
        AddDelEmphasizing();
        speaker = defaultSpeaker.get();
        AddLine("tut-round2-dialogue-t2");
        speaker = leader;
        AddLine("tut-round2-dialogue-a2");
        speaker = defaultSpeaker.get();
        AddLine("tut-round2-dialogue-t3");
        AddLine("tut-round2-dialogue-t4");
        AddLine("tut-round2-dialogue-t5");
        // The button pulses because the farm is to be taken back; the next phase then builds a
        // mine instead.
        AddComponentPulsing(UndoButton());
        AddLine("tut-round2-undo");
        LastItemWaitsWithHint("tut-hint-undo");
        break;
    }
    case 15: // R2_undone
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(800);
            AddLine("tut-round2-undone");
            AddLine("tut-round2-undone1");
            AddDelay(500);
        }
        AddLine("tut-round2-build-mine-again");
        AddLine("tut-round2-build-mine-again1");
        // The drag goes from the first free worker to the mine on the map, since the player is
        // looking at the unzoomed board.
        AddShowDrag(1000, FreeWorker(false), 0, 0, MyTechMapObject(CC::TT_MINE, kTutorialChapter2AgeA), 0, 0);
        AddLine("tut-round2-build-mine-again2");
        LastItemWaitsWithHint("tut-hint-build-mine");
        break;
    case 16: { // R2_mine_built
        if (welcomeBackPending)
            DoWelcomeBack();
        else
            AddLine("tut-round2-mine");
        QOR::Component* leader = RowCard(1);
        AddDelay(500);
        // The resources are marked before the actions, in the order of the argument: nothing more
        // can be built, but there are still actions left to take cards with.
        AddEmphasizing(200, RatingLabel(kResourcesRating), 0, 23, 0);
        AddLine("tut-round2-out-of-resources");
        AddDelEmphasizing();
        EmphasizeCivilActions(200);
        AddLine("tut-round2-actions-left");
        AddDelEmphasizing();
        AddLine("tut-round2-actions-taking");
        // The two leaders in the row. The first of them, in slot 1, answers in the next line,
        // after the marks are gone.
        AddEmphasizing(300, RowCard(1), 0);
        AddEmphasizing(500, RowCard(3), 0);
        AddLine("tut-round2-cant-leaders");
        AddDelEmphasizing();
        speaker = leader;
        AddLine("tut-round2-cant-leaders-a1");
        speaker = defaultSpeaker.get();
        // The last four slots together, each mark 200 after the one before it.
        AddEmphasizing(300, RowCard(9), 0);
        AddEmphasizing(500, RowCard(10), 0);
        AddEmphasizing(700, RowCard(11), 0);
        AddEmphasizing(900, RowCard(12), 0);
        AddLine("tut-round2-cant-third");
        AddDelEmphasizing();
        AddLine("tut-round2-taking-yellow");
        // The pulse and the swipe below both point at slot 0, so it is clear which card the
        // gesture is for.
        AddComponentPulsing(RowCard(0));
        AddShowSwipe(1000, RowCard(0), 0, 0, 100, 800);
        AddLine("tut-round2-taking-yellow1");
        LastItemWaitsWithHint("tut-hint-swipe-urban-growth");
        break;
    }
    case 17: // R2_action_taken
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(500);
            AddLine("tut-round2-action-taken");
        }
        AddLine("tut-round2-pyramids-t1");
        // The leader is still found in slot 1 although the card in slot 0 has been taken: taking a
        // card does not move the others.
        speaker = RowCard(1);
        AddLine("tut-round2-pyramids-a1");
        speaker = defaultSpeaker.get();
        AddLine("tut-round2-pyramids-t2");
        AddComponentPulsing(RowCard(2));
        AddLine("tut-round2-pyramids-t3");
        LastItemWaitsWithHint("tut-hint-take-pyramids");
        LastItemIsFragile();
        break;
    case 18: // R2_pyramid_taken
        DisablePulsing();
        // Stays in force while the wonder and the log are explained, and is reset at the start of
        // phase 24.
        bubblePlacementHint = "wonder";
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(1000);
            AddLine("tut-round2-wonder-taken");
        }
        AddLine("tut-round2-wonder-taken1");
        LastItemWaitsWithHint("tut-hint-zoom-pyramids");
        break;
    case 19: // R2_pyramid_zoomed
        // Gives the opening card time to appear: the next phase looks up the enlarged copy when it
        // starts, and it has to be there by then.
        AddDelay(1000);
        break;
    case 20: { // R2_pyramid_zoomed2
        // The enlarged card is used, so the marks below stand on the text the player is reading.
        QOR::Component* wonder = CardDetailCard();
        AddLine("tut-round2-wonder-zoomed");
        AddLine("tut-round2-wonder-zoomed1");
        AddLine("tut-round2-wonder-zoomed3");
        AddDelay(1000);
        AddLine("tut-round2-wonder-zoomed4");
        // Three marks at one height and at equal distances of 0.16, from -0.24 over -0.08 to 0.08,
        // appear in turn.
        AddEmphasizingRel(200, wonder, 0, -0.24f, -0.15f);
        AddEmphasizingRel(300, wonder, 0, -0.08f, -0.15f);
        AddEmphasizingRel(400, wonder, 0, 0.08f, -0.15f);
        AddLine("tut-round2-wonder-zoomed5");
        AddDelEmphasizing();
        AddLine("tut-round2-wonder-unzoom");
        LastItemWaitsWithHint("tut-hint-unzoom-card");
        break;
    }
    case 21: { // R2_pyramid_unzoomed
        GameScene* gameScene = scene.get();
        // The log has to be shown before its button can draw attention.
        AddShowUIElement("log");
        AddDelay(1000);
        AddLine("tut-round2-log");
        AddComponentPulsing(gameScene ? gameScene->GetLogButton() : nullptr);
        AddLine("tut-round2-log1");
        LastItemWaitsWithHint("tut-hint-open-log");
        break;
    }
    case 22: // R2_log_opened
        AddDelay(1000);
        AddLine("tut-round2-log-items");
        AddLine("tut-round2-log-items1");
        AddLine("tut-round2-log-items2");
        LastItemWaitsWithHint("tut-hint-close-log");
        break;
    case 23: // R2_log_closed
        AddDelay(1000);
        // Reverses the DisablePulsing() of phase 18 before the player is asked to end the turn.
        EnablePulsing();
        AddLine("tut-round2-end-turn");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    case 24: { // R2_production
        bubblePlacementHint = "";
        // Fetched before the row shifts. After that, slot 1 may hold a different card, and the
        // farewell would come from the wrong one.
        QOR::Component* leader = RowCard(1);
        AddPause();
        AddDelay(1000);
        AddLine("tut-round2-production");
        // The pattern of this phase: talk under a pause, release the game, wait for its signal,
        // pause again. Leaving out a release would make the following wait stand still, since the
        // awaited step could not run.
        AddUnpause();
        AddWaitForSignal(TutorialSignals::kProductionEnd);
        AddPause();
        AddLine("tut-round2-goodbye-t1");
        speaker = leader;
        AddLine("tut-round2-goodbye-a1");
        speaker = defaultSpeaker.get();
        AddUnpause();
        // The farewell is queued before this wait, so the leader speaks while it still lies in the
        // row.
        AddWaitForSignal(TutorialSignals::kShiftingEnd);
        AddPause();
        AddDelay(1500);
        // The deck appears only now, just before the first mark on it.
        AddShowUIElement("civil_deck");
        AddLine("tut-round2-newcards");
        AddEmphasizing(200, CivilDeckOnBoard(), 2, 0, -20);
        AddLine("tut-round2-newcards1");
        AddDelEmphasizing();
        AddUnpause();
        // No pause follows this last wait: the refill is finished, and the remaining lines on the
        // new age hold nothing up.
        AddWaitForSignal(TutorialSignals::kReplenishingEnd);
        AddLine("tut-round2-age");
        AddEmphasizing(400, CivilDeckOnBoard(), 2, 30, 40);
        AddLine("tut-round2-age1");
        AddDelEmphasizing();
        break;
    }
    default:
        break;
    }
}

} // namespace VURN
