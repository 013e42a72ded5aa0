// Chapter 5, the fifth round: the wonder finished and shown, taking cards
// with the civil actions, the technologies of the card row, and two cards
// taken.
#include "VURNCardRow.h"
#include "VURNGameScene.h"
#include "VURNInGameActionSlots.h"
#include "VURNMapObject.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"
#include "VURNTutorial.h"

#include <array>

namespace VURN {

namespace {
// The card-row slots of the technologies shown in step 55.
constexpr std::array<int, 5> kTechnologySlots = {4, 6, 7, 9, 11};
// Number of positions emphasized on the civil slots in step 55, one per pass of the loop.
constexpr int kCivilActionTokens = 5;
// Horizontal step between those positions. As a float it makes the whole offset a floating-point
// sum.
constexpr float kTokenSpacing = 61;
} // namespace

// Adds the items of one step, 50 to 57, and leaves phase as it is. Steps 54 and 55 belong
// together: the first opens a card detail and emphasizes it, the second closes both on its normal
// path.
void Tutorial::PerformChapter5() {
    switch (phase) {
    case 50: { // R5_intro
        // Runs on a resume as well, before the greeting. Chapters 3 and 4 open through
        // BeginChapterTurn, while this step spells out its own order: save, greeting if resumed,
        // wait for the turn, then the caption.
        SaveChapter(5);
        // Copied before DoWelcomeBack because the choice of lines further down depends on it
        // again.
        const bool resumed = welcomeBackPending;
        if (resumed)
            DoWelcomeBack();
        AddWaitForTurn();
        AddDelay(300);
        AddCaption("Actions");
        AddDelay(2000);
        bubblePlacementHint = "wonder";
        if (resumed) {
            AddLine("tut-round5-build-pyramids-cont");
        } else {
            GameScene* gameScene = scene.get();
            AddEmphasizingRel(400, gameScene ? gameScene->GetRootArea() : nullptr, 0, 0.475f, -0.92f);
            AddLine("tut-round5-ending-tutorial");
            AddDelEmphasizing();
            AddLine("tut-round5-ending-tutorial1");
            AddLine("tut-round5-build-pyramids");
        }
        AddLine("tut-round5-build-pyramids1");
        TokenBanks* banks = MyBanks();
        PlayerArea* area = MyArea();
        // Both ends of the drag are guarded separately, so a missing bank or area gives a null end
        // and the hint is still added.
        AddShowDrag(1000, banks ? banks->GetTokenBankBlue() : nullptr, 0, 0,
                    area ? area->GetUnfinishedWonderMapObject().get() : nullptr, 0, 0);
        AddHint("tut-hint-drag-pyramids");
        break;
    }
    case 51: // R5_pyramids_step_built
        bubblePlacementHint = "wonder";
        // The resumed path ends with a hint of its own because it adds no request line here to
        // attach one to.
        if (welcomeBackPending) {
            DoWelcomeBack();
            AddHint("tut-hint-finish-pyramid");
            break;
        }
        AddDelay(800);
        AddLine("tut-round5-finish-pyramids");
        LastItemWaitsWithHint("tut-hint-finish-pyramid");
        LastItemIsFragile();
        break;
    // Two phases share one body, which adds a short delay and neither a line nor a hint.
    case 52: // R5_pyramids_built
    case 53: // R5_pyramids_built2
        AddDelay(800);
        break;
    case 54: { // R5_pyramids_built_show
        PlayerArea* area = MyArea();
        // The order of the tests matters: area is checked before its wonders are read, and the
        // list must not be empty because front() on an empty container is undefined. If a test
        // fails, no detail is opened but the lines are still added.
        if (GameScene* gameScene = scene.get(); gameScene && area && !area->GetFinishedWonders().empty())
            gameScene->ShowCardDetail(Brask::Ptr<MyCard>(area->GetFinishedWonders().front().get()));
        AddDelay(800);
        AddLine("tut-round5-pyramids-done");
        // Left open at the end of this step. The normal path of step 55 removes it after hiding
        // the card detail.
        AddEmphasizingRel(400, CardDetailCard(), 0, -0.36f, 0);
        AddLine("tut-round5-pyramids-done1");
        AddLine("tut-round5-pyramids-done2");
        AddDelay(300);
        break;
    }
    case 55: { // R5_pyramids_built_confirmed
        if (welcomeBackPending) {
            DoWelcomeBack();
            PlayerImage* image = MyImage();
            // A resumed game with exactly three civil cards gets the short version and leaves
            // here. With any other number, for example two, it drops out of the branch after the
            // greeting and plays the technology part in full.
            if (image && image->civilHand.size() == 3) {
                AddLine("tut-round5-cont-taking");
                // The argument and the slots 2 and 4 repeat the setup at the end of this step, so
                // a change to one has to be made to the other.
                PrepareCardTaking(4);
                AddCardToTake(2);
                AddCardToTake(4);
                AddHint("tut-hint-take-pulsing-cards");
                break;
            }
        } else {
            GameScene* gameScene = scene.get();
            InGameActionSlots* slots = gameScene ? gameScene->GetActionSlots() : nullptr;
            if (gameScene)
                gameScene->HideCardDetail();
            AddDelay(800);
            AddDelEmphasizing();
            EmphasizeCivilActions(0);
            AddLine("tut-round5-pyramids-civil-actions");
            AddDelEmphasizing();
            AddLine("tut-round5-next-wonders");
            AddLine("tut-round5-next-wonders1");
            AddEmphasizing(400, RowCard(3), 0);
            AddLine("tut-round5-next-wonders2");
            AddDelEmphasizing();
            AddLine("tut-round5-taking-cards");
            // For the five passes the first argument runs 100, 300, 500, 700, 900 and the x offset
            // grows by 0, 61, 122, 183, 244 beyond GetCivilActionsOffset(1). Step 40 uses the same
            // spacing but starts 62 further along.
            for (int i = 0; i < kCivilActionTokens; ++i)
                AddEmphasizing(100 + 200 * i, slots ? slots->GetCivilSlots() : nullptr, 1,
                               GetCivilActionsOffset(1) + kTokenSpacing * i, 0);
            AddLine("tut-round5-taking-cards1");
            AddDelEmphasizing();
            AddDelay(500);
        }
        // The technologies of the card row.
        for (size_t i = 0; i < kTechnologySlots.size(); ++i)
            AddEmphasizing(200 + 400 * (float)i, RowCard(kTechnologySlots[i]), 0);
        AddLine("tut-round5-technologies");
        AddDelEmphasizing();
        // The same slots again, but with 0 as the first argument for each, where the loop before
        // it staggered them from 200 to 1800. The relative offsets now point at one spot on each
        // card.
        for (int slot : kTechnologySlots)
            AddEmphasizingRel(0, RowCard(slot), 0, -0.35f, -0.85f);
        AddLine("tut-round5-technologies1");
        AddDelEmphasizing();
        PrepareCardTaking(4);
        AddCardToTake(2);
        AddCardToTake(4);
        AddLine("tut-round5-take-cards");
        LastItemWaitsWithHint("tut-hint-take-pulsing-cards");
        LastItemIsFragile();
        break;
    }
    case 56: // R5_cards_taken
        bubblePlacementHint = "";
        // The two paths leave this step at different places, so each one calls EnablePulsing
        // itself. Dropping either call would leave pulsing disabled on that path.
        DisablePulsing();
        if (welcomeBackPending) {
            DoWelcomeBack();
            EnablePulsing();
            AddHint("tut-hint-end-turn");
            break;
        }
        AddDelay(800);
        EnablePulsing();
        AddLine("tut-round5-end-turn");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    case 57: // R5_production
        AddDelay(1000);
        AddLine("tut-round5-production");
        AddDelay(1000);
        break;
    default:
        break;
    }
}

} // namespace VURN
