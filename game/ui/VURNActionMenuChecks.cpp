// The cost, action and limit checks of the action menu: each tests one
// condition on the acting player's rules model and, when it fails, adds one
// reason to the button. Hypotheticals are priced on the model itself inside
// a scope guard, so the model is left exactly as it was on every path.
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

#include "BraskStringManager.h"

namespace VURN {

using MenuParts::ScopedModelValue;
using MenuParts::Text;

namespace {

// ORVEL_HALDECK's open choice of this turn lends 3 to a unit's price.
bool HaldeckLends(const PlayerImage* image, const Civil* card) {
    // A null card ends the test before anything is read from it, so CheckWonderCost can pass a
    // null wonder on through CheckResourceCost. The loan counts as open while haldeckUsed is zero
    // or below.
    return card && card->IsUnit() && Rules::Is(image->leader, "ORVEL_HALDECK") && image->haldeckUsed <= 0;
}

} // namespace

namespace MenuParts {

// The spacer between the pieces of a composite cost.
const char* const kCostSpacer = "<img src='GameScene/empty.png' height='f' />";

// The spacer goes in ahead of each piece but the first: three pieces give two spacers, one piece
// comes back unchanged and an empty list gives an empty string. An empty piece is not skipped and
// still gets its spacer.
Brask::String JoinCost(std::initializer_list<Brask::String> pieces) {
    Brask::String joined;
    bool first = true;
    for (const Brask::String& piece : pieces) {
        if (!first)
            joined.Append(kCostSpacer);
        joined.Append(piece);
        first = false;
    }
    return joined;
}

} // namespace MenuParts

using MenuParts::JoinCost;

void ActionMenu::CheckMilitaryAction(PlayerImage* image, ActionButton* button) {
    if (!image->CanPayMilitaryActions(1))
        button->AddDisableReason(Text("abdr-military-action"));
}

void ActionMenu::CheckMilitaryActions(PlayerImage* image, ActionButton* button, int count) {
    if (!image->CanPayMilitaryActions(count))
        button->AddDisableReason(Text("abdr-military-actions"));
}

void ActionMenu::CheckCivilAction(PlayerImage* image, ActionButton* button) {
    if (!image->CanPayCivilActions(1))
        button->AddDisableReason(Text("abdr-civil-action"));
}

void ActionMenu::CheckCivilActions(PlayerImage* image, ActionButton* button, int count) {
    if (!image->CanPayCivilActions(count))
        button->AddDisableReason(Text("abdr-civil-actions"));
}

void ActionMenu::CheckRevolutionActions(PlayerImage* image, ActionButton* button) {
    if (image->CanPayRevolutionActions())
        return;
    // The leader test protects the GetMsgName call as well as choosing the wording; without a
    // leader the general reason is used.
    if (image->HasDravenholt() && image->leader)
        button->AddDisableReason(Text("abdr-revolution-actions-dravenholt", image->leader->GetMsgName()));
    else
        button->AddDisableReason(Text("abdr-revolution-actions"));
}

void ActionMenu::CheckTacticOperation(PlayerImage* image, ActionButton* button) {
    if (image->tacticAdopted)
        button->AddDisableReason(Text("abdr-double-tactic"));
}

// Up to two reasons can come from one call: a deadlock adds its own but does not end the method,
// so the price is still tested after it.
void ActionMenu::CheckScienceCost(PlayerImage* image, ActionButton* button, Civil* card, bool revolution) {
    if (image->IsScientificCooperationDeadlock()) {
        ConcludedPact* pact = image->GetPact("SCIENTIFIC_COOPERATION");
        // Either the pact or its military card may be null; the reason is then still added, with
        // an empty name.
        const Brask::String name = pact && pact->military ? pact->military->GetMsgName() : Brask::String();
        button->AddDisableReason(Text("abdr-scientific-deadlock", name));
    }
    if (image->CanPayTechCost(card, revolution))
        return;
    if (HaldeckLends(image, card)) {
        // The loan is tried by raising militaryScience for one more payment test: with 2 in the
        // pool, the second test runs at 5. The early return is covered too, because the guard
        // restores the value whenever its block is left.
        ScopedModelValue<int32_t> lent(image->militaryScience, image->militaryScience + 3);
        if (image->CanPayTechCost(card, revolution))
            return;
    }
    // The guard's block has closed by now, so the shortage is worked out from the real
    // militaryScience, without the 3.
    button->AddDisableReason(Text("abdr-science", image->GetTechCostShortage(card, revolution)));
}

// The same two-step test as CheckScienceCost, here on militaryResources. The amount must already
// be the final price, as the callers get it from GetBuildingCost or GetUpgradeTechCost; the card
// serves the payment rules and the loan test.
void ActionMenu::CheckResourceCost(PlayerImage* image, ActionButton* button, int amount, Civil* card) {
    if (image->CanPayResources(amount, card))
        return;
    if (HaldeckLends(image, card)) {
        ScopedModelValue<int32_t> lent(image->militaryResources, image->militaryResources + 3);
        if (image->CanPayResources(amount, card))
            return;
    }
    button->AddDisableReason(Text("abdr-resources", image->GetResourcesShortage(amount, card)));
}

void ActionMenu::CheckFoodCost(PlayerImage* image, ActionButton* button, int amount) {
    if (!image->CanPayFood(amount))
        button->AddDisableReason(Text("abdr-food", image->GetFoodShortage(amount)));
}

void ActionMenu::CheckFoodAndResourceCost(PlayerImage* image, ActionButton* button, int food, int resources,
                                          Civil* card) {
    // Both answers are taken first because the joint test is run only when each cost passes alone.
    // If 2 food and 3 resources can each be paid but not together, the single reason is the joint
    // one; if one or both fail alone, their shortages are named and the joint test is skipped.
    const bool foodPaid = image->CanPayFood(food);
    const bool resourcesPaid = image->CanPayResources(resources, card);
    if (!foodPaid)
        button->AddDisableReason(Text("abdr-food", image->GetFoodShortage(food)));
    if (!resourcesPaid)
        button->AddDisableReason(Text("abdr-resources", image->GetResourcesShortage(resources, card)));
    if (foodPaid && resourcesPaid && !image->CanPayFoodAndResources(food, resources, card, false))
        button->AddDisableReason(Text("abdr-food+res"));
}

void ActionMenu::CheckFreeWorker(PlayerImage* image, ActionButton* button) {
    if (!image->HasFreeWorker())
        button->AddDisableReason(Text("abdr-free-worker"));
}

void ActionMenu::CheckBuildingLimit(PlayerImage* image, ActionButton* button, Civil* card) {
    if (!image->CanHaveMoreOfThese(card))
        button->AddDisableReason(Text("abdr-urban-limit", int(card->GetTechType()) - 2, image->GetUrbanBuildingsLimit()));
}

// A null wonder is charged in resources. GetWonderCostString branches on the same condition, and
// the two must stay in step, or a button would show one currency and test the other.
void ActionMenu::CheckWonderCost(Civil* wonder, PlayerImage* image, int amount, ActionButton* button) {
    if (wonder && wonder->IsWonderBuiltUsingFood())
        CheckFoodCost(image, button, amount);
    else
        CheckResourceCost(image, button, amount, wonder);
}

// Unlike the other checks, this one disables the button without adding a reason text. Without the
// session flag the button is left as it is.
void ActionMenu::CheckScenarioCardDelay(PlayerImage* image, Civil* card, ActionButton* button) {
    if (Rules::SessionFlag("cardsDelay") && !image->HasNonNewCivilInHand(card))
        button->SetDisabled();
}

Brask::String ActionMenu::GetWonderCostString(PlayerImage* image, int amount, Civil* wonder) {
    if (wonder && wonder->IsWonderBuiltUsingFood())
        return GetFoodCostString(image, amount);
    return GetResourceCostString(image, amount, wonder);
}

std::vector<Brask::Ptr<Player>> ActionMenu::GetTacticsPlayers(MilitaryCard* tactic) {
    std::vector<Brask::Ptr<Player>> users;
    GameSession* session = GetVURNGameSession();
    // The null test on the tactic matters for the result: without it, a player who has no tactic
    // would match a null one in the comparison below.
    if (!session || !tactic)
        return users;
    for (const Brask::Ptr<Brask::Player>& seat : session->GetPlayers()) {
        Player* each = static_cast<Player*>(seat.get());
        // Tactics are compared by card object, not by name, so a player is listed only when
        // holding this very card. Resigned players and empty seats are left out.
        if (each && !each->resigned && each->GetTactic().get() == tactic)
            users.push_back(Brask::Ptr<Player>(each));
    }
    return users;
}

// False means CanUseUskavelFor refused and nothing was added. True means a button was added, even
// if the checks then disabled it. The two sibling methods below keep the same contract, and the
// decision menus rely on their results.
bool ActionMenu::ButtonPlayTechWithUskavel(PlayerImage* image, Civil* card, Civil* action, const Brask::String& text) {
    if (!image->CanUseUskavelFor(card))
        return false;
    // The discount is set to 1, not raised by 1, and holds until the method returns. The cost text
    // and the checks must both run within that span, or the price shown and the price tested would
    // come from different states of the model.
    ScopedModelValue<int8_t> pricing(image->civilActionDiscount, 1);
    const Brask::String cost =
        JoinCost({GetCivilActionCostString(image, 1), GetScienceCostString(image, card, false)});
    Brask::Ptr<ActionButton> button = AddButton(ButtonIds::kDevelopUskavel, cost, text, false);
    button->card = card;
    CheckCivilAction(image, button.get());
    CheckScienceCost(image, button.get(), card, false);
    CheckScenarioCardDelay(image, card, button.get());
    // Without an action card the index is left as AddButton made it.
    if (action)
        button->actionHandIndex = image->GetAvailableActionIndexFromHand(action);
    return true;
}

bool ActionMenu::ButtonBuildWithUskavel(PlayerImage* image, Civil* card, Civil* action, const Brask::String& text) {
    if (!image->CanUseUskavelFor(card))
        return false;
    ScopedModelValue<int8_t> pricing(image->civilActionDiscount, 1);
    // The action card may be null. The price is taken once and used for both the text and the
    // check, so the two cannot disagree.
    const int amount = image->GetBuildingCost(card, action);
    const Brask::String cost = JoinCost({GetCivilActionCostString(image, 1), GetResourceCostString(image, amount, card),
                                         GetFreeWorkerCostString(image)});
    Brask::Ptr<ActionButton> button = AddButton(ButtonIds::kBuildUskavel, cost, text, false);
    button->card = card;
    CheckBuildingLimit(image, button.get(), card);
    CheckFreeWorker(image, button.get());
    CheckCivilAction(image, button.get());
    CheckResourceCost(image, button.get(), amount, card);
    if (action)
        button->actionHandIndex = image->GetAvailableActionIndexFromHand(action);
    return true;
}

// The target decides whether the ability applies and is the card the resources are checked for;
// the source card only enters the upgrade price. The button carries both, the source as card and
// the target as secondCard.
bool ActionMenu::ButtonUpgradeWithUskavel(PlayerImage* image, Civil* from, Civil* to, Civil* action,
                                          const Brask::String& text) {
    if (!image->CanUseUskavelFor(to))
        return false;
    ScopedModelValue<int8_t> pricing(image->civilActionDiscount, 1);
    const int amount = image->GetUpgradeTechCost(from, to, action);
    const Brask::String cost =
        JoinCost({GetCivilActionCostString(image, 1), GetResourceCostString(image, amount, to)});
    Brask::Ptr<ActionButton> button = AddButton(ButtonIds::kUpgradeUskavel, cost, text, false);
    button->card = from;
    button->secondCard = to;
    if (action)
        button->actionHandIndex = image->GetAvailableActionIndexFromHand(action);
    CheckCivilAction(image, button.get());
    CheckResourceCost(image, button.get(), amount, to);
    return true;
}

} // namespace VURN
