// The tutorial's ear: every player action passes here before the game
// carries it out. The preamble refuses everything while a step is ending
// or a delay runs, hides a fragile line's bubble, and answers the actions
// every step treats alike; then the step tables and the card-taking mode
// decide. The filter only answers and moves the tutorial's own state; it
// never changes the game.
#include "VURNActionButton.h"
#include "VURNCardRow.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNTutorial.h"
#include "VURNActionButtonIds.h"
#include "VURNTutorialFilterRules.h"

#include <algorithm>
#include <cstring>

namespace VURN {

namespace {

bool IsAny(const Brask::String& action, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return action == name; });
}

// Drags that start: these never blink, even when the step refuses them.
constexpr std::initializer_list<const char*> kDragStarts = {"start-card-hand", "start-card-row", "start-token-card",
                                                            "drag-cancel"};

// The steps that allow "details-show-str" to finish them, and refuse "details-hide".
constexpr int kOpponentTacticClosed = 119;
constexpr int kOpponentMilitaryClosed = 120;
// From this step on the log may be opened and closed in any step.
constexpr int kLastStepWithoutLog = 23;

// Checks the class before casting, so callers need only test the result for null.
ActionButton* AsButton(QOR::Component* component) {
    return component && component->Is(ActionButton::CLASS_NAME) ? static_cast<ActionButton*>(component) : nullptr;
}

// Gives null for a missing scene or row and for a slot out of range. The pointer is borrowed: use
// it at once and do not keep it.
CivilCard* CardInRow(const Tutorial& tutorial, int slot) {
    GameScene* scene = tutorial.GetScene();
    Brask::Ptr<CardRow> row = scene ? scene->GetCardRow() : nullptr;
    if (!row || slot < 0 || slot >= CardRow::GetSlotCount())
        return nullptr;
    return row->GetCardBySlotIndex(slot).get();
}

int CivilHandCount(const Tutorial& tutorial) {
    PlayerImage* image = tutorial.MyImage();
    return image ? (int)image->civilHand.size() : 0;
}

// The first entry that lists the step wins. A listed 0 is skipped, so step 0 matches no entry,
// even one with zeros in its list.
const TutorialFilter::StepRules* FindStep(std::span<const TutorialFilter::StepRules> table, int step) {
    for (const TutorialFilter::StepRules& rules : table)
        for (int listed : rules.steps)
            if (listed == step && listed != 0)
                return &rules;
    return nullptr;
}

int Decide(Tutorial& tutorial, const TutorialFilter::StepRules& rules, const Brask::String& action,
           QOR::Component* component) {
    // Browsing is allowed before anything else is asked. A custom function then replaces both the
    // rules and the fallback; without one, the fallback is used only when no rule matched.
    if (rules.browsing && tutorial.IsStdBrowsing(action, component))
        return 0;
    if (rules.custom)
        return rules.custom(tutorial, action, component);
    const int matched = TutorialFilter::Match(tutorial, rules.rules, action, component);
    return matched >= 0 ? matched : TutorialFilter::ApplyFallback(tutorial, rules.fallback);
}

} // namespace

// ---- the preamble and the stages -------------------------------------------

int Tutorial::CheckAction(Brask::String action, QOR::Component* component) {
    // The answers are 0 to let the game carry out the action and 1 to refuse it. The order of the
    // checks below matters, as each one can answer for all that follow.
    if (stepFinished)
        return 1;
    // Tested before the delay, so the menu still opens while a delay runs, though not once the
    // step is ending.
    if (action == "menu")
        return 0;
    if (delayRemaining > 0)
        return 1;
    // Both flags describe the current action only, so they are cleared before anything can set
    // them. An action refused above leaves them as they were.
    bubbleHidden = false;
    bubbleJustHidden = false;
    if (IsAny(action, kDragStarts))
        bubbleHidden = true;
    // The bubble goes even if the action is refused later. IsStdBrowsing reads bubbleJustHidden to
    // hold back some zooms for this one action.
    if (!items.empty() && items.front()->fragile && bubble) {
        HideBubble();
        bubbleHidden = true;
        bubbleJustHidden = true;
    }
    if (action == "player_overview")
        return 0;
    if (action == "details-show-str") {
        GameSession* gameSession = session.get();
        // Comparing strengths takes two players, so the action is refused until the opponent has
        // joined.
        if (!gameSession || gameSession->GetPlayersCount() < 2)
            return 1;
        if (phase == kOpponentTacticClosed)
            StepFinished();
        return 0;
    }
    if (action == "details-hide")
        return phase == kOpponentTacticClosed || phase == kOpponentMilitaryClosed ? 1 : 0;
    // Step 119 asks for the player's own strength while the opponent's board
    // shows, pulsing the strength on the player's own avatar. The avatar
    // takes that tap (it would go back to the player's board): it shows the
    // player's strength instead, as the step's lines expect, and finishes
    // the step.
    if (phase == kOpponentTacticClosed && action == "zoom-nation" && component && component == MyArea()) {
        if (GameScene* gameScene = scene.get())
            gameScene->ShowRatingDetails('x', Me());
        StepFinished();
        // Refused because the details have just been shown here; letting the game act as well
        // would change the board.
        return 1;
    }
    // This table comes before the log and the card-taking mode, so a step listed in it is decided
    // there even while cards are on offer.
    if (const TutorialFilter::StepRules* rules = FindStep(TutorialFilter::TableA(), phase))
        return Decide(*this, *rules, action, component);
    // At step 24 the log opens whatever the later tables say; at step 23 the same action goes on
    // to the card-taking mode or the tables.
    if (phase > kLastStepWithoutLog && (action == "log-open" || action == "log-close"))
        return 0;
    if (!cardsToTake.empty())
        return CheckCardTaking(action, component);
    return CheckStepRules(action, component);
}

// The tables are searched in a fixed order, and the first one that lists the step gives the final
// answer, even a refusal. A step found in none refuses everything that gets this far.
int Tutorial::CheckStepRules(const Brask::String& action, QOR::Component* component) {
    for (auto table : {TutorialFilter::TableBEarly(), TutorialFilter::TableBLate(), TutorialFilter::TableBDialogs(),
                       TutorialFilter::TableBMistakes()})
        if (const TutorialFilter::StepRules* rules = FindStep(table, phase))
            return Decide(*this, *rules, action, component);
    return 1;
}

// ---- the card-taking mode --------------------------------------------------

void Tutorial::PrepareCardTaking(int count) {
    cardsToTake.clear();
    // The count is the size the civil hand must reach, not the number of cards offered. With a
    // count of 3, a take from a hand of 1 is allowed and the step goes on; a take from a hand of 2
    // finishes it. The mode starts only when AddCardToTake adds a slot.
    cardsToTakeCount = count;
}

void Tutorial::AddCardToTake(int slot) {
    // The slot is recorded even when no card is found in it; only the pulsing needs the card.
    cardsToTake.push_back(slot);
    if (CivilCard* card = CardInRow(*this, slot))
        AddComponentPulsing(card);
}

int Tutorial::CheckCardTaking(const Brask::String& action, QOR::Component* component) {
    if (IsStdBrowsing(action, component) || action == "start-card-row")
        return 0;
    bool offered = false;
    CivilCard* taken = nullptr;
    // A card can be taken in two ways. Dragging passes the card itself, which is compared with the
    // cards now in the offered slots; the action button passes the slot number in its value.
    if (action == "take-card" && component) {
        for (int slot : cardsToTake) {
            CivilCard* card = CardInRow(*this, slot);
            if (card && card == component) {
                offered = true;
                taken = card;
                break;
            }
        }
    } else if (ActionButton* button = AsButton(component); button && IsActionButton(action, component, ButtonIds::kTakeCivil)) {
        offered = std::find(cardsToTake.begin(), cardsToTake.end(), (int)button->value) != cardsToTake.end();
        // May be null although the slot is offered. Then only the removal of that card's pulsing
        // is skipped.
        taken = offered ? CardInRow(*this, (int)button->value) : nullptr;
    }
    if (!offered) {
        Blink();
        return 1;
    }
    if (taken)
        ErasePulsingComponent(taken);
    // The hand is counted before the card joins it.
    if (CivilHandCount(*this) < cardsToTakeCount - 1)
        return 0;
    ErasePulsingComponents();
    StepFinished();
    // Emptying the slots ends the mode, so CheckAction goes on to the step tables again.
    cardsToTake.clear();
    return 0;
}

// ---- questions about an action ---------------------------------------------

bool Tutorial::IsStdBrowsing(Brask::String action, QOR::Component*) const {
    if (IsAny(action, {"zoom-card", "unzoom-card", "start-card-hand", "start-card-row", "start-token-card",
                       "drag-cancel", "card-next", "card-prev", "unzoom", "zoom-nation"}))
        return true;
    // An action that has just hidden a bubble does not count as one of these zooms as well.
    // CheckAction clears the flag on the next action, which then passes unless it too hides a
    // bubble.
    return !bubbleJustHidden && IsAny(action, {"zoom-buildings", "zoom-units", "zoom-wonders", "zoom-special-techs"});
}

bool Tutorial::IsActionButton(Brask::String action, QOR::Component* component, Brask::String identifier) {
    // The component is looked at only for the action "ab"; with other actions even a matching
    // button gives false.
    const ActionButton* button = action == "ab" ? AsButton(component) : nullptr;
    return button && button->id == identifier;
}

Civil* Tutorial::GetCivilIfBeingTaken(Brask::String action, QOR::Component* component) {
    // The cast is valid because IsActionButton has already checked the class. The button's card
    // may still be null, so callers must test the result.
    if (IsActionButton(action, component, ButtonIds::kTakeCivil))
        return static_cast<ActionButton*>(component)->card;
    if (action == "take-card" && component && component->Is(CivilCard::CLASS_NAME))
        return static_cast<CivilCard*>(component)->GetCivil();
    return nullptr;
}

// ---- the outcome words and the shared tests ----------------------------------

namespace TutorialFilter {

int Apply(Tutorial& tutorial, const Rule& rule) {
    const unsigned effects = rule.effects;
    // A rule without a key passes an empty text on, so the calls below never receive a null
    // pointer.
    const char* key = rule.key ? rule.key : "";
    // Effects are bits that can be combined, and they run in this order whatever the rule's
    // spelling. Old pulsing is erased before a slot starts to pulse, so a rule with both keeps the
    // new one.
    if (effects & kDeleteEmphases)
        tutorial.DoDeleteAllEmphasizings();
    if (effects & kErasePulsing)
        tutorial.ErasePulsingComponents();
    if (effects & kDragBegun) {
        tutorial.demoStopping = true;
        tutorial.demoStopTime = 0;
    }
    if (effects & kDragCancelled) {
        tutorial.demoStopping = false;
        tutorial.demoTime = -500;
        tutorial.demoActive = true;
    }
    if (effects & kAddHint)
        tutorial.AddHint(key);
    if (effects & kInfo)
        tutorial.SetInfo(key);
    if (effects & kPulseSlot)
        if (CivilCard* card = CardInRow(tutorial, rule.slot))
            tutorial.SetComponentPulsing(card);
    if (effects & kCorrect)
        tutorial.ReplaceLine(key, false);
    if (effects & kBlink)
        tutorial.Blink();
    // Stored before StepFinished is called, so the variant is already in place when the step ends.
    if (effects & kVariant)
        tutorial.lastActionVariant = rule.variant;
    if (effects & kFinish)
        tutorial.StepFinished();
    if (effects & kQueueStopPulsing)
        tutorial.DeleteAllComponentPulsing();
    // Refusing is independent of the other effects. Blink with refuse blinks and gives 1; finish
    // alone ends the step and gives 0.
    return (effects & kRefuse) ? 1 : 0;
}

// The first rule whose action, test and condition all hold is applied, so narrow rules must stand
// before broad ones. A rule without an action fits every action. The result -1 means that none
// matched and lets the caller use the fallback.
int Match(Tutorial& tutorial, std::span<const Rule> rules, const Brask::String& action, QOR::Component* component) {
    for (const Rule& rule : rules) {
        if (rule.action && !(action == rule.action))
            continue;
        // A rule with a test needs a component. Without one the search ends in a refusal, and
        // neither later rules nor the fallback are tried.
        if (rule.test && !component)
            return 1;
        if (rule.test && !rule.test(tutorial, component, rule))
            continue;
        // Unlike a test, a condition may be called with a null component and has to cope with it.
        if (rule.when && !rule.when(tutorial, component, rule))
            continue;
        return Apply(tutorial, rule);
    }
    return -1;
}

int ApplyFallback(Tutorial& tutorial, Fallback fallback) {
    switch (fallback) {
    case Fallback::Blink:
        tutorial.Blink();
        return 1;
    case Fallback::BlinkAndAllow:
        tutorial.Blink();
        return 0;
    case Fallback::Allow:
        return 0;
    // Shares the return below, so a value outside the listed ones is refused too, without a blink.
    case Fallback::Refuse:
        break;
    }
    return 1;
}

bool CivilCardIs(const Tutorial&, QOR::Component* component, const Rule& rule) {
    if (!component || !component->Is(CivilCard::CLASS_NAME))
        return false;
    const Civil* civil = static_cast<CivilCard*>(component)->GetCivil();
    if (!civil)
        return false;
    // The id and the kind are both optional and both must hold when set. With neither, any card
    // that has a civil passes.
    if (rule.id && !(civil->GetIdentifier() == rule.id))
        return false;
    return !rule.kind || (civil->*rule.kind)();
}

bool NotCivilCard(const Tutorial&, QOR::Component* component, const Rule&) {
    // A null component counts as not being a civil card. Used as a rule's test this case does not
    // arise, since Match has refused it already.
    return !component || !component->Is(CivilCard::CLASS_NAME);
}

bool CardIdIs(const Tutorial&, QOR::Component* component, const Rule& rule) {
    // The id is required here: a rule without one never matches, whereas CivilCardIs would take it
    // as no restriction.
    return component && rule.id && component->Is(MyCard::ClassName()) &&
           static_cast<MyCard*>(component)->GetIdentifier() == rule.id;
}

bool ActionCardOfType(const Tutorial&, QOR::Component* component, const Rule& rule) {
    if (!component || !component->Is(CivilCard::CLASS_NAME))
        return false;
    const Civil* civil = static_cast<CivilCard*>(component)->GetCivil();
    // A negative age in the rule accepts every age; 0 and above must equal the card's age.
    return civil && civil->IsThisAction((CivilConsts::ActionType)rule.number) &&
           (rule.age < 0 || civil->GetAge() == rule.age);
}

bool ButtonIs(const Tutorial&, QOR::Component* component, const Rule& rule) {
    const ActionButton* button = AsButton(component);
    if (!button)
        return false;
    if (rule.id && !(button->id == rule.id))
        return false;
    // A rule that names a kind or a card fails on a button without a card. Fields left unset do
    // not restrict, and a negative number accepts every value: with number 3 only a button of
    // value 3 passes.
    if (rule.kind && !(button->card && (button->card->*rule.kind)()))
        return false;
    if (rule.card && !(button->card && button->card->GetIdentifier() == rule.card))
        return false;
    return rule.number < 0 || button->value == rule.number;
}

bool ButtonUsesHand(const Tutorial&, QOR::Component* component, const Rule& rule) {
    const ActionButton* button = AsButton(component);
    // Passes only when the button refers to a hand card by an index of 0 or more; the id, if set,
    // narrows it further.
    return button && (!rule.id || button->id == rule.id) && button->actionHandIndex >= 0;
}

bool MilitaryCardOfKind(const Tutorial&, QOR::Component* component, const Rule& rule) {
    if (!component || !component->Is(MilitaryCard::ClassName()))
        return false;
    const Military* military = static_cast<MilitaryCard*>(component)->GetMilitary();
    // The number is compared directly, so a negative one does not stand for any kind here as it
    // does in ButtonIs.
    return military && (int)military->GetType() == rule.number;
}

} // namespace TutorialFilter
} // namespace VURN
