// Chapter 1, the first round: the welcome, a tour of the player's starting
// tableau, the card row and its costs, the civil actions, taking the first
// card, production and the refill of the card row.
#include "BraskUtils.h"
#include "VURNMyCard.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kAgeA = 0;
} // namespace

// Queues the items of the current phase and returns; the lines and marks play afterwards.
// Components are looked up while queueing, so a part must already exist when its phase starts. A
// phase outside 1 to 9 adds nothing.
void Tutorial::PerformChapter1() {
    switch (phase) {
    case 1: // intro
        // A player who returns gets the welcome in place of the introduction, not in addition to
        // it. The delay below follows in both cases.
        if (welcomeBackPending)
            DoWelcomeBack();
        else
            AddLineString(FormatText("tut-intro"));
        AddDelay(500);
        break;
    case 2: // intro_cards
        AddCaption("Tutorial");
        AddDelay(2000);
        AddLine("tut-intro-cards");
        AddLine("tut-intro-cards1");
        AddLine("tut-intro-cards2");
        AddLine("tut-intro-cards3");
        LastItemWaitsWithHint("tut-hint-zoom-buildings");
        break;
    case 3: { // intro_zoomed
        AddDelay(1000);
        AddLine("tut-intro-zoomed");
        AddLine("tut-intro-zoomed1");
        AddLine("tut-intro-zoomed2");
        MyCard* farm = MyTechCard(CC::TT_FARM, kAgeA);
        MyCard* mine = MyTechCard(CC::TT_MINE, kAgeA);
        MyCard* lab = MyTechCard(CC::TT_LAB, kAgeA);
        MyCard* temple = MyTechCard(CC::TT_TEMPLE, kAgeA);
        // Two marks for the farm's two workers; the second sits 5 lower. Both stay until
        // AddDelEmphasizing(), so the line between is read with the two of them shown.
        AddEmphasizing(300, WorkerOf(farm, 0), 0);
        AddEmphasizing(300, WorkerOf(farm, 1), 0, 0, 5);
        AddLine("tut-intro-zoomed-farms");
        // Without this the farm's marks would still stand while the next line talks about the
        // mines and the lab.
        AddDelEmphasizing();
        AddEmphasizing(300, WorkerOf(mine, 0), 0);
        AddEmphasizing(300, WorkerOf(mine, 1), 0, 0, 5);
        AddEmphasizing(600, WorkerOf(lab, 0), 0);
        AddLine("tut-intro-zoomed-mines-and-lab");
        AddDelEmphasizing();
        AddEmphasizing(300, temple, 1);
        AddLine("tut-intro-zoomed-religion");
        AddDelEmphasizing();
        AddLine("tut-intro-zoomed-back");
        LastItemWaitsWithHint("tut-hint-unzoom-buildings");
        break;
    }
    case 4: { // intro_unzoomed
        AddDelay(1000);
        // The same four technologies as in the zoomed phase, but as map objects: the player has
        // left the cards, so the marks must sit on the buildings.
        QOR::Component* farm = MyTechMapObject(CC::TT_FARM, kAgeA);
        QOR::Component* mine = MyTechMapObject(CC::TT_MINE, kAgeA);
        QOR::Component* lab = MyTechMapObject(CC::TT_LAB, kAgeA);
        QOR::Component* temple = MyTechMapObject(CC::TT_TEMPLE, kAgeA);
        QOR::Component* government = MyMapObject("DESPOTISM");
        // Screen cut-outs take room at the edge: the first marks move in.
        const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
        const float x0 = cutouts ? -65 : -110;
        const float y0 = cutouts ? -40 : 0;
        // With cut-outs this mark is at x -65 and y 180, otherwise at -110 and 220. Marks with
        // their own x, such as the farm's second, take only the vertical shift: 200 instead of
        // 240.
        AddEmphasizing(1000, farm, 1, x0, y0 + 220);
        AddEmphasizing(1200, farm, 1, 0, y0 + 240);
        AddEmphasizing(1700, mine, 1, x0, y0 + 220);
        AddEmphasizing(1900, mine, 1, -30, y0 + 240);
        AddEmphasizing(2400, lab, 1, 0, y0 + 220);
        AddLine("tut-intro-unzoomed-buildings");
        AddLine("tut-intro-unzoomed-buildings1");
        AddDelEmphasizing();
        AddEmphasizing(300, temple, 1, 0, 200);
        AddLine("tut-intro-unzoomed-site");
        AddDelEmphasizing();
        AddEmphasizing(300, government, 2, 200, 100);
        AddLine("tut-intro-unzoomed-government");
        AddDelEmphasizing();
        AddDelay(1000);
        break;
    }
    case 5: // R1_intro
        AddCaption("FirstTurn");
        AddDelay(2000);
        AddLine("tut-round1-intro");
        AddLine("tut-round1-intro1");
        // Three sample cards, four slots apart, for the line on costs. The growing delays bring
        // the marks in one after another.
        AddEmphasizing(300, RowCard(3), 0);
        AddEmphasizing(600, RowCard(7), 0);
        AddEmphasizing(900, RowCard(11), 0);
        AddLine("tut-round1-card-costs");
        AddDelEmphasizing();
        AddDelay(500);
        // The panel is brought up before it is marked; the other way round the mark would point at
        // something not yet on the screen.
        AddShowUIElement("civil_actions");
        AddDelay(300);
        EmphasizeCivilActions(0);
        AddDelay(300);
        AddLine("tut-round1-civil-action");
        AddDelEmphasizing();
        // The delays run against the order of the queue, from 2500 for slot 4 down to 1000 for
        // slot 1.
        AddEmphasizing(2500, RowCard(4), 0);
        AddEmphasizing(2000, RowCard(3), 0);
        AddEmphasizing(1500, RowCard(2), 0);
        AddEmphasizing(1000, RowCard(1), 0);
        AddLine("tut-round1-available-cards");
        AddDelEmphasizing();
        AddComponentPulsing(RowCard(4));
        if (smallScreenTexts)
            AddLine("tut-round1-small-screen");
        AddLine("tut-round1-zoom-menistral");
        LastItemWaitsWithHint("tut-hint-zoom-menistral");
        break;
    case 6: // R1_menistral
        AddDelEmphasizing();
        AddDelay(1200);
        AddLine("tut-round1-unzoom-menistral");
        LastItemWaitsWithHint("tut-hint-unzoom-card");
        break;
    case 7: // R1_asking
        AddDelay(700);
        AddLine("tut-round1-asking");
        AddLine("tut-round1-asking1");
        AddLine("tut-round1-asking2");
        DisablePulsing();
        AddLine("tut-round1-asking3");
        // The pulse moves from slot 4, where phase 5 put it, to the card to be taken now. The old
        // one is switched off before this one is added.
        AddComponentPulsing(RowCard(0));
        // The hint waits until the card is taken.
        AddHint("tut-hint-zoom-jorvo");
        break;
    case 8: // R1_end
        DisablePulsing();
        // The welcome replaces only the recap of the card just taken. The end-turn line and its
        // hint below are needed either way, or a returning player would not be told how to go on.
        if (welcomeBackPending) {
            DoWelcomeBack();
        } else {
            AddDelay(400);
            AddLine("tut-round1-card-taken");
            AddDelay(1000);
            EmphasizeCivilActions(0);
            AddLine("tut-round1-spent-actions");
            AddDelEmphasizing();
        }
        EnablePulsing();
        AddLine("tut-round1-end-turn");
        LastItemWaitsWithHint("tut-hint-end-turn");
        break;
    case 9: // R1_production
        // The pause holds the game while the line is read. It must be lifted before the wait
        // below, because production has to run for its end to be signalled.
        AddPause();
        AddDelay(300);
        AddLine("tut-endround1-production");
        AddUnpause();
        AddWaitForSignal(TutorialSignals::kProductionEnd);
        AddPause();
        AddEmphasizing(800, RowCard(1), 0);
        AddEmphasizing(1000, RowCard(2), 0);
        AddLine("tut-endround1-beforecards");
        AddDelEmphasizing();
        AddUnpause();
        // The second half of the same pattern: the cards about to go are marked under a pause,
        // then the row is released and refilled, and the closing lines wait until that is
        // finished.
        AddWaitForSignal(TutorialSignals::kReplenishingEnd);
        AddLine("tut-endround1-aftercards");
        AddLine("tut-endround1-aftercards1");
        break;
    default:
        break;
    }
}

} // namespace VURN
