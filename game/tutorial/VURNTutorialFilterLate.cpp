// The rules of the steps of rounds 5 to 9 that are plain data or nearly
// so: the wonder's last stages, technologies and upgrades, the opponent's
// tableau, events, governments and leaders.
#include "VURNActionButton.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTutorial.h"
#include "VURNActionButtonIds.h"
#include "VURNTutorialFilterRules.h"
#include "VURNZoomArea.h"

namespace VURN::TutorialFilter {

namespace {

int StagesBuilt(const Tutorial& tutorial) {
    // A missing image counts as no stage built, the same answer as for a wonder not yet begun.
    PlayerImage* image = tutorial.MyImage();
    return image ? image->wonderStagesBuilt : 0;
}

int CivilHand(const Tutorial& tutorial) {
    // A missing image gives 0, which cannot be mistaken for the two cards that PlayActionCards
    // waits for.
    PlayerImage* image = tutorial.MyImage();
    return image ? (int)image->civilHand.size() : 0;
}

bool StagesBuiltAre(const Tutorial& tutorial, QOR::Component*, const Rule& rule) {
    return StagesBuilt(tutorial) == rule.number;
}

// The button's stages and those already built complete the three stages
// of the wonder being built.
bool ButtonCompletesWonder(const Tutorial& tutorial, QOR::Component* component, const Rule&) {
    // With one stage built, a button worth two stages gives 1 + 2 = 3 and matches, while a button
    // worth one gives 2 and does not. The component must already be an ActionButton, as the cast
    // is not checked here; the row that uses this function also names ButtonIs as its test.
    constexpr int kStages = 3;
    return StagesBuilt(tutorial) + static_cast<ActionButton*>(component)->value == kStages;
}

// A military action button: identifier `id`, its military card of
// identifier `card` and of kind `number`, each when given.
bool MilitaryButtonIs(const Tutorial&, QOR::Component* component, const Rule& rule) {
    // The class has to be settled before the cast, because the component may be something other
    // than a button.
    if (!component->Is(ActionButton::CLASS_NAME))
        return false;
    const ActionButton* button = static_cast<ActionButton*>(component);
    if (rule.id && !(button->id == rule.id))
        return false;
    // A rule that names a card or a kind needs a button with a military card. This check also
    // guards the two dereferences below, so it must stay ahead of them. A negative number means
    // that no kind was asked for.
    if ((rule.card || rule.number >= 0) && !button->military)
        return false;
    if (rule.card && !(button->military->GetIdentifier() == rule.card))
        return false;
    return rule.number < 0 || (int)button->military->GetType() == rule.number;
}

bool IsGovernmentOf(PlayerArea* area, QOR::Component* component) {
    // Compares identity with the government card held by that area. A missing area gives false,
    // which spares the two callers their own check.
    return area && area->GetGovernment().get() == component;
}
bool OppGovernment(const Tutorial& tutorial, QOR::Component* component, const Rule&) {
    return IsGovernmentOf(tutorial.OppArea(), component);
}
bool MyGovernment(const Tutorial& tutorial, QOR::Component* component, const Rule&) {
    return IsGovernmentOf(tutorial.MyArea(), component);
}

bool OppTactic(const Tutorial& tutorial, QOR::Component* component, const Rule&) {
    // The opponent may be missing, in which case no component counts as the tactic.
    Player* opp = tutorial.Opp();
    return opp && opp->GetTactic().get() == component;
}

bool LeaderInPlay(const Tutorial& tutorial, QOR::Component* component, const Rule& rule) {
    // The order matters: CivilCardIs runs first, and the cast is reached only when it holds. The
    // status then tells a leader in play from the same card lying in the hand.
    return CivilCardIs(tutorial, component, rule) &&
           static_cast<CivilCard*>(component)->GetStatus() == MyCard::CSInPlay;
}

// Step 62: the player plays action cards until two cards are left in hand,
// but neither the cultural heritage nor the food of the reserves.
int PlayActionCards(Tutorial& tutorial, const Brask::String& action, QOR::Component* component) {
    const Civil* card = nullptr;
    bool food = false;
    // A card can be played directly or through its button, and the two arrive with different
    // components: the card itself or an ActionButton. Both branches leave the card in one
    // variable, so that the checks below serve either route.
    if (action == "play-card") {
        if (!component)
            return 1;
        // Any other component is not an action card, and any other card may be played.
        card = component->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(component)->GetCivil() : nullptr;
        // Cards other than these two kinds return at once and skip the count of the hand. Cultural
        // heritage goes on to its refusal, and the stock pile goes on to the count.
        if (!card || !(card->IsThisAction(CivilConsts::AT_CULTURAL_HERITAGE) ||
                       card->IsThisAction(CivilConsts::AT_STOCK_PILE)))
            return 0;
    } else if (Tutorial::IsActionButton(action, component, ButtonIds::kPlayAction)) {
        const ActionButton* button = static_cast<ActionButton*>(component);
        // The button may yield no action card, so the pointer is checked before use. The food
        // choice is recognised by the value 1 on a reserves button; the same card with another
        // value is accepted.
        card = button->GetAction(tutorial.Me());
        food = card && card->IsThisAction(CivilConsts::AT_RESERVES) && button->value == 1;
    } else {
        tutorial.Blink();
        return 1;
    }
    if (card && card->IsThisAction(CivilConsts::AT_CULTURAL_HERITAGE))
        return Apply(tutorial, {.effects = kCorrectRefuse, .key = "tut-round6-error-heritage"});
    if (food)
        return Apply(tutorial, {.effects = kCorrectRefuse, .key = "tut-round6-error-food"});
    // The step goes on while the count differs from 2: a hand of 3 lets the card be played and
    // returns 0, a hand of 2 finishes.
    return CivilHand(tutorial) == 2 ? Apply(tutorial, {.effects = kFinish}) : 0;
}

// Step 83: swipes through the zoom area until the special technologies
// are found; the kind shown is read before the swipe takes effect.
int SwipeToSpecialTechnologies(Tutorial& tutorial, const Brask::String& action, QOR::Component*) {
    const bool right = action == "zoom-swipe-right";
    if (!right && !(action == "zoom-swipe-left")) {
        tutorial.Blink();
        return 1;
    }
    // Counts swipes in both directions, so going back and forth also brings the player nearer to
    // the hint.
    ++tutorial.swipeCount;
    constexpr int kArmy = 0, kSpecialTechnologies = 2;
    GameScene* scene = tutorial.GetScene();
    ZoomArea* zoom = scene ? scene->GetZoomArea() : nullptr;
    // Without a zoom area the kind is -1, which leaves reached false in both directions.
    const int shown = zoom ? zoom->GetViewType() : -1;
    // Direction and kind belong together: kind 2 counts when swiping right but not when swiping
    // left, and kind 0 the other way round.
    const bool reached = (right && shown == kSpecialTechnologies) || (!right && shown == kArmy);
    // Two misses pass silently. From the third swipe on, a miss changes the line and the hint, yet
    // the swipe itself is still let through.
    if (!reached && tutorial.swipeCount > 2) {
        tutorial.ReplaceLine("tut-round7-find-buildings", false);
        tutorial.SetInfo("tut-hint-find-buildings");
        return 0;
    }
    // Reaching the place early is not enough. On the third swipe it returns 0 and the step stays
    // open; on the fourth or a later one it finishes.
    if (reached && tutorial.swipeCount >= 4)
        tutorial.StepFinished();
    return 0;
}

// Dropping the token does not finish yet: build-wonder only shows the hint about the decision. The
// step ends with a wonder button that also passes ButtonUsesHand.
constexpr Rule kFirstStage[] = {
    {.action = "blue-token-start", .effects = kDragBegun},
    {.action = "drag-cancel", .effects = kDragCancelled},
    {.action = "build-wonder", .effects = kDragBegun | kInfo, .key = "tut-hint-pyramids-decision"},
    {.action = "ab", .test = ButtonUsesHand, .id = ButtonIds::kWonder, .effects = kFinish},
};
// The conditional rows must precede the plain ones of the same action. With two stages built, one
// more build finishes; with fewer, the bare build-wonder row lets the stage be built and the step
// goes on. The button rows work the same way through ButtonCompletesWonder.
constexpr Rule kLastStages[] = {
    {.action = "blue-token-start"},
    {.action = "build-wonder", .when = StagesBuiltAre, .number = 2, .effects = kFinish},
    {.action = "build-wonder"},
    {.action = "zoom-card"},
    {.action = "unzoom-card"},
    {.action = "ab", .test = ButtonIs, .when = ButtonCompletesWonder, .id = ButtonIds::kWonder, .effects = kFinish},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kWonder},
};
constexpr Rule kCloseWonder[] = {{.action = "unzoom-card", .effects = kDeleteEmphases | kFinish}};
// The variant records the route taken, 0 for playing the card and 1 for the Develop button, so
// later steps can tell them apart.
constexpr Rule kIron[] = {
    {.action = "play-card", .test = CivilCardIs, .kind = &Civil::IsMine, .effects = kVariant | kFinish, .variant = 0},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kDevelop, .effects = kVariant | kFinish, .variant = 1},
};
// The mine is checked when the token is picked up. The upgrade row has no test of its own and
// relies on that start.
constexpr Rule kUpgradeMine[] = {
    {.action = "start-token-card", .test = CivilCardIs, .kind = &Civil::IsMine, .effects = kDragBegun},
    {.action = "drag-cancel", .effects = kDragCancelled},
    {.action = "upgrade", .effects = kDragBegunFinish},
};
constexpr Rule kTutorialFilterLateEndTurn[] = {{.action = "endturn", .effects = kFinish}};
constexpr Rule kZoomNation[] = {{.action = "zoom-nation", .effects = kClearFinish}};
constexpr Rule kSwipeRight[] = {{.action = "zoom-swipe-right", .effects = kDragBegunFinish}};
constexpr Rule kOppGovernment[] = {{.action = "zoom-card", .test = OppGovernment, .effects = kFinish}};
// Same action as kZoomNation, but with kQueueStopPulsing in place of the clearing finish, so the
// two rule sets cannot be merged.
constexpr Rule kBackToMe[] = {{.action = "zoom-nation", .effects = kFinish | kQueueStopPulsing}};
constexpr Rule kMyGovernment[] = {{.action = "zoom-card", .test = MyGovernment, .effects = kFinish}};
// Taking the card, by drag or button, only stops the pulsing; developing it is what finishes. In
// the button rows id names the button, so the card's identifier goes into the card field instead.
constexpr Rule kWarfare[] = {
    {.action = "take-card", .test = CardIdIs, .id = "WARFARE", .effects = kErasePulsing},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kTakeCivil, .card = "WARFARE", .effects = kErasePulsing},
    {.action = "play-card", .test = CardIdIs, .id = "WARFARE", .effects = kFinish},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kDevelop, .card = "WARFARE", .effects = kFinish},
};
// Mirrors kWarfare row by row with another card, so a change to the flow of one usually belongs in
// the other.
constexpr Rule kCartography[] = {
    {.action = "take-card", .test = CardIdIs, .id = "CARTOGRAPHY", .effects = kErasePulsing},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kTakeCivil, .card = "CARTOGRAPHY", .effects = kErasePulsing},
    {.action = "play-card", .test = CardIdIs, .id = "CARTOGRAPHY", .effects = kFinish},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kDevelop, .card = "CARTOGRAPHY", .effects = kFinish},
};
constexpr Rule kUpgrade[] = {
    {.action = "upgrade", .effects = kFinish},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kUpgrade, .effects = kFinish},
};
constexpr Rule kZoomEvent[] = {
    {.action = "zoom-card", .test = MilitaryCardOfKind, .number = Military::MCT_EVENT, .effects = kFinish},
};
// The variant remembers whether the event played was "NEW_DEPOSITS".
constexpr Rule kPlayEvent[] = {
    {.action = "play-event", .test = CardIdIs, .id = "NEW_DEPOSITS", .effects = kVariant | kFinish, .variant = 1},
    {.action = "play-event", .effects = kVariant | kFinish, .variant = 0},
    {.action = "ab", .test = MilitaryButtonIs, .id = ButtonIds::kEvent, .card = "NEW_DEPOSITS", .effects = kVariant | kFinish,
     .variant = 1},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kEvent, .effects = kVariant | kFinish, .variant = 0},
};
// Shared by steps 93 and 104, so closing an event finishes both, whichever event was shown.
constexpr Rule kCloseEvent[] = {{.action = "close-event", .effects = kFinish}};
constexpr Rule kZoomMonarchy[] = {{.action = "zoom-card", .test = CardIdIs, .id = "MONARCHY", .effects = kFinish}};
// A disabled button is let through without effect, and the first enabled one finishes. No
// identifier is tested, so it does not matter which button that is.
constexpr Rule kRevolution[] = {
    {.action = "ab-disabled"},
    {.action = "ab", .effects = kFinish},
};
constexpr Rule kTutorialFilterLateUndo[] = {{.action = "undo", .effects = kClearFinish}};
constexpr Rule kEventsDeck[] = {{.action = "deck-events", .effects = kClearFinish}};
// Only a colony finishes, by card or by button. The button row sets a number but no card, so
// MilitaryButtonIs demands a military card on the button and compares its kind alone.
constexpr Rule kPlayColony[] = {
    {.action = "play-event", .test = MilitaryCardOfKind, .number = Military::MCT_COLONY, .effects = kClearFinish},
    {.action = "ab", .test = MilitaryButtonIs, .id = ButtonIds::kEvent, .number = Military::MCT_COLONY,
     .effects = kClearFinish},
};
constexpr Rule kOppTactic[] = {{.action = "zoom-card", .test = OppTactic, .effects = kClearFinish}};
constexpr Rule kTutorialFilterLatePlayLeader[] = {
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kPlayLeader, .effects = kFinish},
    {.action = "play-card", .test = CivilCardIs, .kind = &Civil::IsLeader, .effects = kFinish},
};
// The kind in the rule is read by CivilCardIs inside LeaderInPlay, so a leader still in hand, or
// another card in play, does not match.
constexpr Rule kLeaderInPlay[] = {
    {.action = "zoom-card", .test = LeaderInPlay, .kind = &Civil::IsLeader, .effects = kClearFinish},
};
constexpr Rule kTutorialFilterLateCloseDialog[] = {{.action = "close-dialog", .effects = kFinish}};

// Here too a step belongs in one row only. A rule set used by several steps, such as the end of
// turn for 64, 87, 101 and 131, changes for all of them at once. Steps 62 and 83 depend on counts
// or on what is shown at the moment and so use functions in place of rules.
const StepRules kTutorialFilterLateTable[] = {
    {.steps = {50}, .rules = kFirstStage},
    {.steps = {51}, .rules = kLastStages},
    {.steps = {54}, .rules = kCloseWonder},
    {.steps = {58}, .rules = kIron, .browsing = true},
    {.steps = {60, 63}, .rules = kUpgradeMine},
    {.steps = {62}, .browsing = true, .custom = PlayActionCards},
    {.steps = {64, 87, 101, 131}, .rules = kTutorialFilterLateEndTurn},
    {.steps = {71, 115, 122}, .rules = kZoomNation},
    {.steps = {73}, .rules = kSwipeRight},
    {.steps = {75}, .rules = kOppGovernment},
    {.steps = {77}, .rules = kBackToMe},
    {.steps = {78}, .rules = kMyGovernment},
    {.steps = {81}, .rules = kWarfare, .browsing = true},
    {.steps = {83}, .custom = SwipeToSpecialTechnologies},
    {.steps = {84}, .rules = kUpgrade, .browsing = true},
    {.steps = {91}, .rules = kZoomEvent},
    {.steps = {92}, .rules = kPlayEvent, .browsing = true},
    {.steps = {93, 104}, .rules = kCloseEvent},
    {.steps = {96}, .rules = kZoomMonarchy},
    {.steps = {97}, .rules = kRevolution},
    {.steps = {98}, .rules = kTutorialFilterLateUndo},
    {.steps = {108, 112}, .rules = kEventsDeck},
    {.steps = {110}, .rules = kPlayColony, .browsing = true},
    {.steps = {117}, .rules = kOppTactic},
    {.steps = {123}, .rules = kTutorialFilterLatePlayLeader, .browsing = true},
    {.steps = {124}, .rules = kLeaderInPlay},
    {.steps = {126}, .rules = kCartography, .browsing = true},
    {.steps = {134}, .rules = kTutorialFilterLateCloseDialog},
};

} // namespace

// The returned span refers to the static table and can be kept for as long as the program runs.
std::span<const StepRules> TableBLate() { return kTutorialFilterLateTable; }

} // namespace VURN::TutorialFilter
