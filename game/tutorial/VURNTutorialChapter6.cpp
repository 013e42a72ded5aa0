// Chapter 6, the sixth round: the iron mine technology developed, two mines
// upgraded, action cards played for resources, and the upgraded
// production shown while the game flow waits.
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kTutorialChapter6AgeA = 0;
constexpr int kTutorialChapter6AgeI = 1;
constexpr float kRatingDx = 23;
// The slot of the card row whose leader comments the iron mine.
constexpr int kCommentingSlot = 12;
} // namespace

// One call handles one phase: the matching case queues its steps with the Add calls and returns.
// The arguments of those calls, such as cards and map objects, are looked up while the case runs
// and not when the step plays, so whatever they refer to must exist by then. Where a case tests
// welcomeBackPending, the resumed path replaces talk that belongs to an uninterrupted game, and
// the two paths mostly meet again at the task for the player.
void Tutorial::PerformChapter6() {
    switch (phase) {
    case 58: { // R6_intro
        SaveChapter(6);
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddWaitForTurn();
        } else {
            Player* me = Me();
            // Each lookup depends on the one before it, so with no player or no loader the result
            // falls to null instead of being dereferenced. The emphasis on the hand card is still
            // queued then, with a null target.
            HandManager* hand = me ? me->GetHandManager() : nullptr;
            DataLoader* loader = DataLoader::GetInstance();
            Civil* mineI = loader ? loader->TouchCertainCivil(CC::TT_MINE, kTutorialChapter6AgeI) : nullptr;
            AddWaitForTurn();
            AddDelay(1000);
            AddCaption("Actions");
            AddDelay(2000);
            AddLine("tut-round6-intro");
            AddEmphasizing(500, RatingLabel(kScienceRating), 0, kRatingDx, 0);
            AddEmphasizingRel(1500, hand && mineI ? hand->GetCivilCardByCivil(mineI) : nullptr, 0, -0.35f, -0.85f);
            AddLine("tut-round6-develop-iron");
            AddDelEmphasizing();
        }
        AddLine("tut-round6-develop-iron1");
        // The LastItem calls apply to the item queued last, so they have to follow directly after
        // the line that states the task.
        LastItemWaitsWithHint("tut-hint-develop-iron");
        LastItemIsFragile();
        break;
    }
    case 59: // R6_iron_developed
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(800);
            // The variant of the last action picks the wording: 0 gives the flick line, any other
            // value the menu line.
            AddLine(lastActionVariant != 0 ? "tut-round6-iron-menu" : "tut-round6-iron-flick");
            AddLine("tut-round6-iron");
        }
        AddEmphasizing(400, MyTechMapObject(CC::TT_MINE, kTutorialChapter6AgeI), 2, 150, 50);
        AddLine("tut-round6-iron1");
        AddDelEmphasizing();
        AddLine("tut-round6-zoom-cards");
        LastItemWaitsWithHint("tut-hint-zoom-buildings");
        break;
    case 60: { // R6_buildings_zoomed
        // The cards of the two mine technologies of the player's rules state.
        PlayerImage* image = MyImage();
        PlayerArea* area = MyArea();
        MyCard* bronze = image && area ? area->GetCardByCivil(image->GetSlot(CC::TT_MINE, kTutorialChapter6AgeA).civil).get() : nullptr;
        MyCard* iron = image && area ? area->GetCardByCivil(image->GetSlot(CC::TT_MINE, kTutorialChapter6AgeI).civil).get() : nullptr;
        AddDelay(1000);
        AddLine("tut-round6-mine-techs");
        AddEmphasizingRel(300, bronze, 0, 0.35f, -0.88f);
        AddEmphasizingRel(600, iron, 0, 0.35f, -0.88f);
        AddLine("tut-round6-mine-techs1");
        AddDelEmphasizing();
        AddLine("tut-round6-mine-techs2");
        AddEmphasizingRel(600, iron, 2, 0.1f, 0.21f);
        AddLine("tut-round6-mine-techs3");
        AddDelEmphasizing();
        AddLine("tut-round6-mine-techs4");
        AddEmphasizingRel(300, bronze, 2, 0.1f, 0.21f);
        AddEmphasizingRel(600, iron, 2, 0.1f, 0.21f);
        AddLine("tut-round6-upgrading-cost");
        AddEmphasizing(1500, RatingLabel(kResourcesRating), 0, kRatingDx, 0);
        AddLine("tut-round6-upgrading-cost1");
        AddDelEmphasizing();
        // The drag runs from the worker with index 2 on the bronze card to the iron card, both in
        // the zoomed view.
        AddShowDrag(1000, WorkerOf(bronze, 2), 0, 0, iron, 0, 0);
        AddLine("tut-round6-upgrade");
        LastItemWaitsWithHint("tut-hint-upgrade-mine-drag");
        break;
    }
    case 61: // R6_mine_upgraded
        AddDelay(800);
        AddLine("tut-round6-unzoom-buildings");
        break;
    case 62: // R6_buildings_unzoomed
        AddShowUIElement("detail_arrows");
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            // The zoom area is hidden at once while the lines are only queued, so the delay gives
            // the view time to change before the first of them.
            QOR::Component* leader = RowCard(kCommentingSlot);
            if (GameScene* gameScene = scene.get())
                gameScene->HideZoomArea();
            AddDelay(1000);
            AddLine("tut-round6-iron-mine0");
            AddLine("tut-round6-iron-mine");
            // speaker is a member and outlives this case. It is switched before each line of the
            // leader and set back right after, otherwise the following lines would go to the wrong
            // speaker.
            speaker = leader;
            AddLine("tut-round6-iron-mine-gdm");
            speaker = defaultSpeaker.get();
            AddLine("tut-round6-iron-mine1");
            speaker = leader;
            AddLine("tut-round6-iron-mine-gdm1");
            speaker = defaultSpeaker.get();
            AddLine("tut-round6-iron-mine2");
        }
        AddLine("tut-round6-play-actions");
        LastItemWaitsWithHint("tut-hint-play-actions-for-res");
        LastItemIsFragile();
        break;
    case 63: // R6_actions_played
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(800);
            AddEmphasizing(1200, RatingLabel(kResourcesRating), 0, kRatingDx, 0);
            AddLine("tut-round6-actions-played");
            AddDelEmphasizing();
            // The card is looked up again because the pointer used in phase 62 was local to that
            // case.
            speaker = RowCard(kCommentingSlot);
            AddLine("tut-round6-actions-played-gdm");
            speaker = defaultSpeaker.get();
        }
        // Phase 62 hid the zoom area, so this drag joins the map objects of the two mines and not
        // their cards as in phase 60.
        AddShowDrag(1000, MyTechMapObject(CC::TT_MINE, kTutorialChapter6AgeA), 0, 0.4f, MyTechMapObject(CC::TT_MINE, kTutorialChapter6AgeI), 0, 0);
        AddLine("tut-round6-upgrade-second");
        LastItemWaitsWithHint("tut-hint-upgrade-mine-drag2");
        break;
    case 64: // R6_second_mine_upgraded
        DisablePulsing();
        if (welcomeBackPending) {
            DoWelcomeBack();
            // Both paths switch pulsing back on. This one has no line of its own to attach the
            // hint to, so it adds the hint as a separate item and leaves before the end-turn line.
            EnablePulsing();
            AddHint("tut-hint-end-turn");
            break;
        }
        AddDelay(800);
        EnablePulsing();
        AddLine("tut-round6-end-turn");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    case 65: // R6_production: the game flow stays paused until the end of step 67
        AddWaitForSignal(TutorialSignals::kProductionEnd);
        // This pause is matched by the AddUnpause of phase 67, and phase 66 holds neither. The
        // three phases have to stay in this order for the pair to match.
        AddPause();
        AddEmphasizing(300, RatingLabel(kResourcesRating), 0, kRatingDx, 0);
        AddLine("tut-round6-production");
        AddDelEmphasizing();
        AddDelay(200);
        break;
    case 66: { // R6_production1
        if (GameScene* gameScene = scene.get())
            if (MyCard* iron = MyTechCard(CC::TT_MINE, kTutorialChapter6AgeI))
                gameScene->ShowCardDetail(Brask::Ptr<MyCard>(iron));
        AddDelay(700);
        // CardDetailCard() is evaluated here and now, so the card detail has to be opened earlier
        // in this case. The delay before it covers the opening on screen.
        AddEmphasizingRel(0, CardDetailCard(), 0, 0, -0.05f);
        AddLine("tut-round6-production1");
        AddDelEmphasizing();
        AddDelay(200);
        break;
    }
    case 67: // R6_production2
        if (GameScene* gameScene = scene.get())
            gameScene->HideCardDetail();
        AddDelay(700);
        AddLine("tut-round6-production2");
        AddLine("tut-round6-production3");
        AddUnpause();
        AddDelay(1000);
        break;
    default:
        break;
    }
}

} // namespace VURN
