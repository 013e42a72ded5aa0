// The two questions asked while a built event waits to be sent: whether the
// leader ORVEL_HALDECK's ability pays for a military unit, and whether the
// trade-routes pact pays one unit of the cost with the other good. Both
// read the model; the only marks they set are put back before they return.
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNConcludedPact.h"
#include "VURNGameEventsCivil.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>

namespace VURN {

using MenuParts::ScopedModelValue;
using MenuParts::Text;

namespace {

// What the event does with a unit, and whether the model allows it
// without the leader's help. `card` is null for another event.
struct UnitAction {
    Civil* card = nullptr;
    Brask::String description;
    bool possible = false;
};

UnitAction UnitActionOf(PlayerImage* image, BaseGameEvent* event) {
    UnitAction unit;
    if (auto* develop = dynamic_cast<EventPlayTechnology*>(event)) {
        Civil* card = develop->GetCivil();
        if (!card || !card->IsUnit())
            return unit;
        unit.card = card;
        unit.description = Text("desc-decision-what-develop", card->GetMsgName());
        unit.possible = image->CanPlayTech(card, develop->revolution, false, false);
    } else if (auto* build = dynamic_cast<EventBuildStuff*>(event)) {
        Civil* card = build->GetCivil();
        if (!card || !card->IsUnit())
            return unit;
        unit.card = card;
        unit.description = Text("desc-decision-what-build", card->GetMsgAccusative());
        unit.possible = image->CanBuildTech(card, false);
    } else if (auto* upgrade = dynamic_cast<EventUpgradeStuff*>(event)) {
        Civil* from = upgrade->GetCivil();
        Civil* to = upgrade->GetTargetCivil();
        if (!from || !to || !to->IsUnit())
            return unit;
        unit.card = to;
        unit.description = Text("desc-decision-what-upgrade", from->GetMsgAccusative(), to->GetMsgAge());
        unit.possible = image->CanUpgradeTech(from, to, false);
    }
    return unit;
}

// The payment the waiting event makes without the pact: food and resources.
struct Payment {
    int food = 0;
    int resources = 0;
    // Whether the player can pay it without the pact's help.
    bool payable = false;
};

Brask::String PactName(PlayerImage* image) {
    ConcludedPact* pact = image->GetPact("TRADE_ROUTES_AGREEMENT");
    return pact && pact->military ? pact->military->GetMsgName() : Brask::String();
}

// A resource may replace a food: raising population, or a unit built with
// BRANNOC_MOLVEDARI (which pays a population step and the unit).
bool PaymentReplacingFood(PlayerImage* image, BaseGameEvent* event, Payment& pay) {
    if (auto* molvedari = dynamic_cast<EventMolvedari*>(event)) {
        Civil* card = molvedari->GetCivil();
        if (!card)
            return false;
        // The leader takes one off each price. With the pact one more food
        // is paid as a resource, so the whole building cost must be payable.
        // A step that costs no food would give a payment below nothing: no
        // question then, as for a step of one food.
        const int building = image->GetBuildingCost(card);
        pay.food = std::max(image->GetPopulationIncreasingCost() - 1, 0);
        pay.resources = std::max(building - 1, 0);
        if (pay.food == 0 || !image->CanPayResources(building, card))
            return false;
    } else if (dynamic_cast<EventIncreasePopulation*>(event)) {
        pay.food = image->GetPopulationIncreasingCost();
        if (pay.food == 0)
            return false;
    } else {
        return false;
    }
    pay.payable = image->food >= pay.food;
    return true;
}

// A food may replace a resource: the resource payment and the card whose
// resource rules apply to it.
bool PaymentReplacingResources(PlayerImage* image, BaseGameEvent* event, Payment& pay) {
    Civil* rulesCard = nullptr;
    if (auto* wonder = dynamic_cast<EventBuildWonder*>(event)) {
        Civil* building = image->wonderUnderConstruction;
        if (!building || building->IsWonderBuiltUsingFood())
            return false;
        pay.resources = image->GetWonderBuildingCost(wonder->stages, wonder->GetAction());
        rulesCard = building;
    } else if (auto* uskavel = dynamic_cast<EventBuildUskavel*>(event)) {
        rulesCard = uskavel->GetCivil();
        if (!rulesCard)
            return false;
        ScopedModelValue<int8_t> pricing(image->civilActionDiscount, 1);
        pay.resources = image->GetBuildingCost(rulesCard, uskavel->GetAction());
    } else if (auto* uskavel = dynamic_cast<EventUpgradeUskavel*>(event)) {
        // Payability of an upgrade is asked on the card upgraded from.
        rulesCard = uskavel->GetCivil();
        Civil* to = uskavel->GetTargetCivil();
        if (!rulesCard || !to)
            return false;
        ScopedModelValue<int8_t> pricing(image->civilActionDiscount, 1);
        pay.resources = image->GetUpgradeTechCost(rulesCard, to, uskavel->GetAction());
    } else if (auto* build = dynamic_cast<EventBuildStuff*>(event)) {
        rulesCard = build->GetCivil();
        if (!rulesCard)
            return false;
        pay.resources = image->GetBuildingCost(rulesCard, build->GetAction());
    } else if (auto* upgrade = dynamic_cast<EventUpgradeStuff*>(event)) {
        // Payability of an upgrade is asked on the card upgraded from.
        rulesCard = upgrade->GetCivil();
        Civil* to = upgrade->GetTargetCivil();
        if (!rulesCard || !to)
            return false;
        pay.resources = image->GetUpgradeTechCost(rulesCard, to, upgrade->GetAction());
    } else if (auto* molvedari = dynamic_cast<EventMolvedari*>(event)) {
        rulesCard = molvedari->GetCivil();
        const int population = image->GetPopulationIncreasingCost();
        if (!rulesCard || image->food < population)
            return false;
        // One off each price, never below nothing: a free unit would show a
        // payment of -1 resources and pass the test for a cost of none.
        pay.resources = std::max(image->GetBuildingCost(rulesCard) - 1, 0);
        pay.food = std::max(population - 1, 0);
    } else {
        return false;
    }
    if (pay.resources == 0)
        return false;
    // The pact's own help does not count towards paying without it.
    ScopedModelValue<bool> used(image->tradeRoutesUsed, true);
    pay.payable = image->CanPayResources(pay.resources, rulesCard);
    return true;
}

Brask::Ptr<ActionMenu> TradeRoutesMenu(PlayerImage* image, const Payment& pay, int foodChange) {
    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    Brask::Ptr<ActionButton> use = menu->AddButton(
        ButtonIds::kTradeRoutes, "",
        Text("ab-decision-trade-routes-use",
             image->LogFoodAndOrResPaying(pay.food + foodChange, pay.resources - foodChange, false)),
        false);
    use->option = true;
    const Brask::String pactName = PactName(image);
    if (!pay.payable) {
        menu->description = Text("desc-decision-trade-routes-needed", pactName);
    } else {
        menu->description = Text("desc-decision-trade-routes", pactName);
        Brask::Ptr<ActionButton> ignore = menu->AddButton(
            ButtonIds::kTradeRoutes, "",
            Text("ab-decision-trade-routes-ignore", image->LogFoodAndOrResPaying(pay.food, pay.resources, false)),
            false);
        ignore->option = false;
    }
    menu->AddCancelDecisionButton();
    return menu;
}

} // namespace

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForHaldec(Player* player, BaseGameEvent* event) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // The choice is made once per turn.
    if (!image || !event || !image->HasALeader("ORVEL_HALDECK") || image->haldeckUsed >= 1)
        return nullptr;
    const UnitAction unit = UnitActionOf(image, event);
    if (!unit.card)
        return nullptr;
    const Brask::String leader = image->leader->GetMsgName();
    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    menu->description = unit.description;
    menu->AppendToDescription(
        Text(unit.possible ? "desc-decision-haldeck" : "desc-decision-haldeck-needed", leader));
    menu->AddButton(ButtonIds::kHaldeckDecision, "", Text("ab-decision-haldeck-military"), false)->value = 0;
    if (unit.possible)
        menu->AddButton(ButtonIds::kHaldeckDecision, "", Text("ab-decision-haldeck-none", leader), false)->value = -1;
    menu->AddCancelDecisionButton();
    return menu;
}

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForTradeRoutes(Player* player, BaseGameEvent* event) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !event || !image->CanUseTradeRoutes())
        return nullptr;
    Payment pay;
    if (image->CanUseTradeRoutesAsFood())
        return PaymentReplacingFood(image, event, pay) ? TradeRoutesMenu(image, pay, -1) : nullptr;
    if (image->CanUseTradeRoutesAsRes())
        return PaymentReplacingResources(image, event, pay) ? TradeRoutesMenu(image, pay, +1) : nullptr;
    return nullptr;
}

} // namespace VURN
