// The three steps that count the player's mistakes and, after enough of
// them, replace the line with a pointed hint: building warriors (80),
// developing and manning a lab of age I (99), and ending with enough
// warriors (129).
#include "VURNActionButton.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"
#include "VURNTutorial.h"
#include "VURNActionButtonIds.h"
#include "VURNTutorialFilterRules.h"

namespace VURN::TutorialFilter {

namespace {

// False also when there is no player image, so callers treat a missing board as having no free
// worker.
bool HasFreeWorker(const Tutorial& tutorial) {
    PlayerImage* image = tutorial.MyImage();
    return image && image->HasFreeWorker();
}

// The card component of the local player's warriors (infantry of age A).
QOR::Component* WarriorsCard(const Tutorial& tutorial) {
    PlayerImage* image = tutorial.MyImage();
    PlayerArea* area = tutorial.MyArea();
    // Goes from slot to civil to card, and gives null when the image, the area or the slot's civil
    // is missing.
    Civil* warriors = image ? image->GetSlot(CivilConsts::TT_INFANTRY, 0).civil : nullptr;
    return area && warriors ? area->GetCardByCivil(warriors).get() : nullptr;
}

// Covers both ways a build is reported: an "ab" on a build button whose card is infantry, or a
// "build" that carries the warriors' own card. Steps 80 and 129 share this test.
bool BuildsWarriors(const Tutorial& tutorial, const Brask::String& action, QOR::Component* component) {
    const Rule infantry{.id = ButtonIds::kBuild, .kind = &Civil::IsInfantry};
    if (action == "ab" && component && ButtonIs(tutorial, component, infantry))
        return true;
    // The null test matters: WarriorsCard can be null too, and a missing component would then
    // compare equal to it.
    return action == "build" && component && component == WarriorsCard(tutorial);
}

bool IsPlayedCard(const Brask::String& action, QOR::Component* component, CivilKind kind) {
    // The class name is checked here because the static_cast that follows does no check of its
    // own.
    if (!(action == "play-card") || !component || !component->Is(CivilCard::CLASS_NAME))
        return false;
    const Civil* civil = static_cast<CivilCard*>(component)->GetCivil();
    return civil && (civil->*kind)();
}

// Step 80: the player must build warriors.
int BuildWarriors(Tutorial& tutorial, const Brask::String& action, QOR::Component* component) {
    if (tutorial.IsStdBrowsing(action, component) || action == "free-worker-start")
        return 0;
    // With a worker already free this start is not let through; it runs down to the mistake count
    // at the end.
    if (action == "yellow-bank-start" && !HasFreeWorker(tutorial))
        return 0;
    // Counted but neither refused nor blinked at, so it still brings the hint nearer.
    if (action == "ab-disabled") {
        ++tutorial.mistakeCount;
        return 0;
    }
    if (action == "population" && !HasFreeWorker(tutorial)) {
        tutorial.ReplaceLine("tut-round7-proceed", false);
        tutorial.ErasePulsingComponents();
        return 0;
    }
    if (BuildsWarriors(tutorial, action, component))
        return Apply(tutorial, {.effects = kFinish});
    // Refused without a blink and without counting as a mistake.
    if (action == "build" && !component)
        return 1;
    if (action == "ab" && component && ButtonIs(tutorial, component, {.id = ButtonIds::kDestroy, .kind = &Civil::IsInfantry})) {
        tutorial.ReplaceLine("tut-round7-error-disband", false);
        ++tutorial.mistakeCount;
        return 1;
    }
    // The old value is tested: from zero, four mistakes blink and the fifth, which reads 4, brings
    // the hint. The count runs on past 4 while a worker is free, hence >= and not ==.
    const int mistakes = tutorial.mistakeCount++;
    if (mistakes >= 4 && !HasFreeWorker(tutorial)) {
        tutorial.ReplaceLine("tut-round7-error-hint", false);
        Player* me = tutorial.Me();
        if (TokenBanks* banks = me ? me->GetTokenBanks() : nullptr)
            tutorial.SetComponentPulsing(banks->GetRaisePopulationButton().get());
        // From -5 the next nine mistakes read -5 to 3 and only blink; the tenth reads 4 and can
        // bring the hint again.
        tutorial.mistakeCount = -5;
        return 1;
    }
    tutorial.Blink();
    return 1;
}

// A correction that stays fragile: the next action hides it again.
int CorrectFragile(Tutorial& tutorial, const char* key, int answer) {
    tutorial.ReplaceLine(key, false);
    tutorial.LastItemIsFragile();
    return answer;
}

// Step 99: the player must develop a lab of age I and man it.
int DevelopLab(Tutorial& tutorial, const Brask::String& action, QOR::Component* component) {
    if (tutorial.IsStdBrowsing(action, component))
        return 0;
    if (action == "ab-disabled") {
        ++tutorial.mistakeCount;
        return 0;
    }
    // The first matching case picks the text key; null means that none of these wrong turns was
    // taken.
    const char* wrong = nullptr;
    if (action == "population")
        wrong = "tut-round8-error-population";
    else if (Tutorial::IsActionButton(action, component, ButtonIds::kPlayAction) ||
             IsPlayedCard(action, component, &Civil::IsAction))
        wrong = "tut-round8-error-heritage";
    else if (Tutorial::IsActionButton(action, component, ButtonIds::kDestroy))
        wrong = "tut-round8-error-destroy";
    if (wrong) {
        ++tutorial.mistakeCount;
        return CorrectFragile(tutorial, wrong, 1);
    }
    if (const Civil* taken = Tutorial::GetCivilIfBeingTaken(action, component)) {
        // Taking a lab card is progress: the count starts again from zero and the action is
        // allowed.
        if (taken->IsLab()) {
            tutorial.mistakeCount = 0;
            return CorrectFragile(tutorial, "tut-round8-proceed1", 0);
        }
        // The answer is not returned here: control runs on to the checks below, where a card that
        // matches none of them is counted and refused.
        CorrectFragile(tutorial, "tut-round8-error-card", 1);
    }
    // Developing the lab is allowed but does not end the step; that waits for the upgrade branch
    // below.
    if ((action == "ab" && component && ButtonIs(tutorial, component, {.id = ButtonIds::kDevelop, .kind = &Civil::IsLab})) ||
        IsPlayedCard(action, component, &Civil::IsLab))
        return CorrectFragile(tutorial, "tut-round8-proceed2", 0);
    PlayerImage* image = tutorial.MyImage();
    const TechSlot* labI = image ? &image->GetSlot(CivilConsts::TT_LAB, 1) : nullptr;
    if (Tutorial::IsActionButton(action, component, ButtonIds::kUpgrade) || action == "upgrade") {
        if (labI && labI->GetNPeople(UCM_ALL) == 1)
            tutorial.StepFinished();
        return 0;
    }
    // Counted before the tests, unlike in step 80. From zero, the hint comes at mistake 8 with no
    // lab card in hand and at mistake 6 with one. After the reset to -6 or -8, fourteen more
    // mistakes reach the same limit.
    ++tutorial.mistakeCount;
    if (labI && !labI->developed) {
        DataLoader* loader = DataLoader::GetInstance();
        const Civil* labCard = loader ? loader->TouchCertainCivil(CivilConsts::TT_LAB, 1) : nullptr;
        // image needs no test of its own, since labI is null without it. A missing loader counts
        // as the card not being in hand.
        const bool inHand = labCard && image->HasCivilInHand(labCard);
        if (!inHand && tutorial.mistakeCount > 7) {
            tutorial.ReplaceLine("tut-round8-error-hint-card", false);
            tutorial.mistakeCount = -6;
            return 1;
        }
        if (inHand && tutorial.mistakeCount >= 6) {
            tutorial.ReplaceLine("tut-round8-error-hint-play", false);
            tutorial.mistakeCount = -8;
            return 1;
        }
    }
    tutorial.Blink();
    return 1;
}

// Step 129: the player must end with enough warriors: two more while he
// has fewer than three, else one, with the free workers to build them.
int EnoughWarriors(Tutorial& tutorial, const Brask::String& action, QOR::Component* component) {
    PlayerImage* image = tutorial.MyImage();
    const int warriors = image ? image->GetSlot(CivilConsts::TT_INFANTRY, 0).GetNPeople(UCM_ALL) : 0;
    const int free = image ? image->freeWorkers : 0;
    // With two warriors and one free worker, need is 2 and shortOf is 1. With three warriors and
    // one free worker, need is 1 and shortOf is 0. shortOf goes negative when more workers are
    // free than needed.
    const int need = warriors < 3 ? 2 : 1;
    const int shortOf = need - free;
    if (tutorial.IsStdBrowsing(action, component))
        return 0;
    if (action == "free-worker-start" && warriors < 3)
        return 0;
    if (action == "yellow-bank-start" && shortOf > 0)
        return 0;
    if (action == "ab-disabled")
        return 0;
    // With three or more warriors a single worker was missing, so raising the population completes
    // the step. Below that, the info text depends on whether two workers or one are missing.
    if (action == "population" && shortOf > 0) {
        if (warriors > 2)
            tutorial.FinishAndProceed();
        else if (shortOf == 2)
            tutorial.SetInfo("tut-hint-pop-warrior");
        else if (shortOf == 1)
            tutorial.SetInfo("tut-hint-warrior");
        return 0;
    }
    if (BuildsWarriors(tutorial, action, component)) {
        // The build is allowed either way. With two warriors and two free workers the step ends;
        // with one free worker the population hint appears instead.
        if (free != need)
            tutorial.SetInfo("tut-hint-pop");
        else
            tutorial.StepFinished();
        return 0;
    }
    if (action == "build" && !component)
        return 1;
    tutorial.Blink();
    return 1;
}

// These rows leave rules empty because the custom function decides instead; the unused places in
// steps are zero and end the list.
const StepRules kTable[] = {
    {.steps = {80}, .custom = BuildWarriors},
    {.steps = {99}, .custom = DevelopLab},
    {.steps = {129}, .custom = EnoughWarriors},
};

} // namespace

// The span points into kTable, which has static storage, so it stays valid after the call.
std::span<const StepRules> TableBMistakes() { return kTable; }

} // namespace VURN::TutorialFilter
