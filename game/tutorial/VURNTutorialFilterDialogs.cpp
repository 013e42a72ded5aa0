// The rules of the last two rounds' steps that happen in dialogs and
// hands: discarding at the end of the age, the defence, the colonisation
// auction and its unit sacrifice, and the war at the end.
#include "VURNActionButton.h"
#include "VURNColonisationDialog.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTutorial.h"
#include "VURNActionButtonIds.h"
#include "VURNTutorialFilterRules.h"

namespace VURN::TutorialFilter {

namespace {

// The top-most shown dialog of that class, or null.
template <class DialogClass> DialogClass* ShownDialog(const Tutorial& tutorial) {
    // Walks the list from its end, because the dialog shown last lies on top. The class check is
    // what makes the static_cast valid, so it has to come first. Empty entries are skipped. The
    // scene's list keeps ownership, so the result is a borrowed pointer that may be null.
    GameScene* scene = tutorial.GetScene();
    if (!scene)
        return nullptr;
    const auto& dialogs = scene->GetShownDialogs();
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog)
        if (*dialog && (*dialog)->Is(DialogClass::CLASS_NAME))
            return static_cast<DialogClass*>(dialog->get());
    return nullptr;
}

// Step 132: two military cards are marked and the discard confirmed. A
// mark counts once however it was made, an unmark takes it back; the
// "mark" and "unmark" reports after an allowed button tap carry it out.
int DiscardTwo(Tutorial& tutorial, const Brask::String& action, QOR::Component* component) {
    if (Tutorial::IsActionButton(action, component, ButtonIds::kMark) || action == "discard-mark") {
        // The test is for exactly 2, so a third mark in a row raises the count to 3 without
        // queueing the lines again.
        if (++tutorial.swipeCount == 2) {
            tutorial.StepFinished();
            QOR::Component* pyramid = tutorial.Pyramid();
            tutorial.AddLine("tut-round9-intermezzo-v", pyramid);
            tutorial.AddLine("tut-round9-intermezzo");
            tutorial.AddLine("tut-round9-intermezzo-v1", pyramid);
            tutorial.AddLine("tut-round9-intermezzo1");
            // These two calls act on the item queued last, so they must stay behind the final
            // AddLine.
            tutorial.LastItemWaitsWithHint("tut-hint-discard-intermezzo");
            tutorial.LastItemIsFragile();
        }
        return 0;
    }
    if (Tutorial::IsActionButton(action, component, ButtonIds::kUnmark) || action == "discard-unmark") {
        // The floor at zero matters: a stray unmark would otherwise take the count to -1, and
        // three marks would be needed to reach 2.
        if (tutorial.swipeCount > 0)
            --tutorial.swipeCount;
        return 0;
    }
    // A button tap has already changed the count above, so the report that follows must pass
    // without counting. Without this branch it would fall to the return of 1 below and be held
    // back.
    if (action == "mark" || action == "unmark")
        return 0;
    if (!(action == "discard-confirm"))
        return 1;
    Player* me = tutorial.Me();
    HandManager* hand = me ? me->GetHandManager() : nullptr;
    bool defence = false, tactic = false;
    // Looks at the marked cards themselves, not at swipeCount. A missing player or hand gives zero
    // passes, and cards that are unmarked or have no Military behind them set neither flag.
    for (int i = 0, n = hand ? hand->GetMilitaryCardsCount() : 0; i < n; ++i) {
        const MilitaryCard* card = hand->GetMilitaryCardOnIndex(i);
        const Military* military = card && card->IsMarkedToDiscard() ? card->GetMilitary() : nullptr;
        defence = defence || (military && military->GetType() == Military::MCT_BONUS);
        tactic = tactic || (military && military->GetType() == Military::MCT_TACTIC);
    }
    // The bonus check comes first, so marking one bonus card and one tactic card gives the bonus
    // message.
    if (defence)
        return Apply(tutorial, {.effects = kCorrectRefuse, .key = "tut-round9-error-bonus"});
    if (tactic)
        return Apply(tutorial, {.effects = kCorrectRefuse, .key = "tut-round9-error-tactic"});
    return Apply(tutorial, {.effects = kFinish});
}

// Step 137: the defence holds with few cards: defence cards count double,
// four points at most, and no mix of defence cards with others.
int DefendWithFewCards(Tutorial& tutorial, const Brask::String& action, QOR::Component*) {
    // Moving cards about in the dialog passes freely; the choice is judged only on confirming.
    if (action == "dialog-card-start" || action == "dialog-card-dragged")
        return 0;
    if (action == "defense-concede")
        return Apply(tutorial, {.effects = kCorrectRefuse, .key = "tut-round9-error-concede"});
    if (!(action == "defense-confirm"))
        return ApplyFallback(tutorial, Fallback::BlinkAndAllow);
    int defence = 0, other = 0;
    // The dialog gives only hand indices, which the defender's image turns into cards. An index
    // that yields no card adds to neither counter.
    if (const PlayDefenseCardsDialog* dialog = ShownDialog<PlayDefenseCardsDialog>(tutorial)) {
        Player* defender = dialog->GetDefender();
        PlayerImage* image = defender ? defender->GetPlayerImage() : nullptr;
        for (int index : dialog->GetChosenCardsHandIndices()) {
            const Military* card = image ? image->GetMilitaryInHandAtIndex(index) : nullptr;
            if (card && card->GetType() == Military::MCT_BONUS)
                ++defence;
            else if (card)
                ++other;
        }
    }
    if (defence + other == 0)
        return Apply(tutorial, {.effects = kFinish});
    // Two defence cards give 0 + 2 * 2 = 4 and pass this limit, while three give 6 and are
    // refused. One defence card with three others gives 3 + 2 = 5 and is refused here too, before
    // the kinds are compared.
    if (other + 2 * defence > 4)
        return Apply(tutorial, {.effects = kCorrectRefuse, .key = "tut-round9-error-too-much"});
    // Within the limit only a choice made purely of defence cards finishes. One defence card and
    // one other score 3 but end in the refusal below, and so do two other cards with a score of 2.
    if (other == 0)
        return Apply(tutorial, {.effects = kFinish});
    return Apply(tutorial, {.effects = kCorrectRefuse, .key = "tut-round9-error-different"});
}

// Step 148: the bid is brought to 4 and confirmed; the Confirm button
// pulses while the bid stands at 4.
int BidFour(Tutorial& tutorial, const Brask::String& action, QOR::Component*) {
    ColonisationDialog* dialog = ShownDialog<ColonisationDialog>(tutorial);
    // The value -1 stands for no dialog and can match none of the bids compared below.
    const int bid = dialog ? dialog->GetSelectedBid() : -1;
    const bool up = action == "col-bid-up";
    if (up || action == "col-bid-down") {
        // The bid read here is still the one from before the tap. Going up from 3 or down from 5
        // therefore means that the bid is about to be 4; up from 4 leads to 5 and stops the
        // pulsing.
        if (dialog && ((bid == 3 && up) || (bid == 5 && !up)))
            tutorial.SetComponentPulsing(dialog->GetConfirmButton().get());
        else
            tutorial.ErasePulsingComponents();
        return 0;
    }
    // Confirming at another bid, say 3, is not handled here and goes to the fallback like an
    // unknown action.
    if (action == "col-confirm" && bid == 4)
        return Apply(tutorial, {.effects = kClearFinish});
    return ApplyFallback(tutorial, Fallback::Blink);
}

// Step 155: the turn may end only once the player is the stronger.
int EndTurnWhenStronger(Tutorial& tutorial, const Brask::String& action, QOR::Component*) {
    // Only ending the turn is judged; other actions return 0 and pass, so the player can keep
    // strengthening the army.
    if (!(action == "endturn"))
        return 0;
    PlayerImage* mine = tutorial.MyImage();
    PlayerImage* theirs = tutorial.OppImage();
    if (!mine || !theirs)
        return 1;
    // The comparison is strict. With 5 against 5 the turn is still held back, with the "same"
    // text, and 4 against 5 gives the "weak" one.
    if (mine->strengthRating > theirs->strengthRating)
        return Apply(tutorial, {.effects = kFinish});
    tutorial.ReplaceLine(mine->strengthRating < theirs->strengthRating ? "tut-round10-error-weak"
                                                                        : "tut-round10-error-same",
                         true);
    return 1;
}

bool OppBidAvatar(const Tutorial& tutorial, QOR::Component* component, const Rule&) {
    // Matches by identity: the component must be the very avatar that the dialog holds for the
    // opponent. Without a dialog or an opponent the rule does not match.
    ColonisationDialog* dialog = ShownDialog<ColonisationDialog>(tutorial);
    Player* opp = tutorial.Opp();
    return dialog && opp && (QOR::Component*)dialog->GetBidderAvatar(opp) == component;
}

// The event can be played as a card or through its button, so both routes need a row.
constexpr Rule kPlayEventCard[] = {
    {.action = "play-event", .effects = kClearFinish},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kEvent, .effects = kClearFinish},
};
// Begin and return are paired, so that a unit put back undoes the state its drag set up. Only a
// completed drag finishes.
constexpr Rule kDragUnit[] = {
    {.action = "col-unit-drag-start", .effects = kDragBegun},
    {.action = "col-unit-returned", .effects = kDragCancelled},
    {.action = "col-unit-dragged", .effects = kFinish},
};
constexpr Rule kBidDown[] = {{.action = "col-bid-down", .effects = kFinish}};
constexpr Rule kBidDownAgain[] = {{.action = "col-bid-down", .effects = kClearFinish}};
// No bid is tested here, unlike in BidFour, so confirming finishes whatever the amount.
constexpr Rule kConfirmBid[] = {{.action = "col-confirm", .effects = kClearFinish}};
constexpr Rule kZoomOppBid[] = {{.action = "col-zoom", .test = OppBidAvatar, .effects = kClearFinish}};
constexpr Rule kTutorialFilterDialogsCloseDialog[] = {{.action = "close-dialog", .effects = kFinish}};
constexpr Rule kDragDialogCard[] = {
    {.action = "dialog-card-start"},
    {.action = "dialog-card-dragged", .effects = kFinish},
};
// Same actions as kDragUnit, but begin and return carry no effects. Their rows are still needed,
// since an action without a row is left to the fallback.
constexpr Rule kSacrificeUnit[] = {
    {.action = "col-unit-drag-start"},
    {.action = "col-unit-returned"},
    {.action = "col-unit-dragged", .effects = kFinish},
};
constexpr Rule kColonize[] = {{.action = "colonize-confirm", .effects = kClearFinish}};

// Ties step numbers to their rules. A step number should stand in one row only. Steps with a
// custom function decide in code, and 146, 147 and 150 have neither rules nor function, so their
// fallback alone answers.
const StepRules kTutorialFilterDialogsTable[] = {
    {.steps = {132}, .fallback = Fallback::Refuse, .browsing = true, .custom = DiscardTwo},
    {.steps = {137}, .custom = DefendWithFewCards},
    {.steps = {139}, .rules = kPlayEventCard, .browsing = true},
    {.steps = {141}, .rules = kDragUnit},
    {.steps = {142}, .rules = kBidDown},
    {.steps = {143}, .rules = kBidDownAgain},
    {.steps = {144}, .rules = kConfirmBid},
    {.steps = {145}, .rules = kZoomOppBid},
    {.steps = {146, 147, 150}, .fallback = Fallback::Refuse},
    {.steps = {148}, .custom = BidFour},
    {.steps = {149, 154}, .rules = kTutorialFilterDialogsCloseDialog},
    {.steps = {151}, .rules = kDragDialogCard},
    {.steps = {152}, .rules = kSacrificeUnit},
    {.steps = {153}, .rules = kColonize},
    {.steps = {155}, .custom = EndTurnWhenStronger},
};

} // namespace

// The span does not own the rows; it stays valid because the table has static storage.
std::span<const StepRules> TableBDialogs() { return kTutorialFilterDialogsTable; }

} // namespace VURN::TutorialFilter
