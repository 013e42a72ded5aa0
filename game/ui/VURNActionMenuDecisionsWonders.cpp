// The decision menus for building stages of the wonder under construction
// (how many, and with which wonder-discount card) and for raising
// population (which frugality card, or the ocean liner).
#include "VURNActionMenu.h"
#include "VURNActionMenuDecisions.h"
#include "VURNActionMenuParts.h"

#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>

namespace VURN {

using MenuParts::ActionCards;
using MenuParts::ActionCardsByAge;
using MenuParts::AnyCard;
using MenuParts::JoinCost;
using MenuParts::kActionAges;
using MenuParts::Text;

namespace {

// Lets a text be built when the slot or lookup gave no card; the name is then empty.
Brask::String CardName(const Civil* card) { return card ? card->GetMsgName() : Brask::String(); }

} // namespace

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForWonder(Player* player) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    Civil* wonder = image ? image->wonderUnderConstruction : nullptr;
    if (!wonder)
        return nullptr;
    // A wonder built with food takes no discount card.
    const ActionCards discounts =
        wonder->IsWonderBuiltUsingFood() ? ActionCards{}
                                         : ActionCardsByAge(image, Civil::AT_WONDER_DISCOUNT);
    const bool withCards = AnyCard(discounts);
    // A wonder of 4 stages with 1 built has 3 left; with a limit of 2 per action, most is 2 and
    // the menu offers one or two stages.
    const int left = wonder->GetNumOfPhases() - image->wonderStagesBuilt;
    const int limit = image->GetWonderBuildingLimit();
    const int most = std::min(limit, left);
    // One stage and no card leaves nothing to choose. Past this point, most below 2 implies that a
    // discount card is held, which the texts below rely on.
    if (!withCards && most <= 1)
        return nullptr;

    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    // The title gives the building limit and the construction technology behind it, not the number
    // of stages left; with a limit of 3 and 2 left it says 3, while the buttons stop at 2.
    if (most >= 2)
        menu->description = Text("desc-decision-what-wonder-tech", limit,
                                 CardName(image->specialTechs[Civil::STT_CONSTRUCTION]));
    else
        menu->description = Text(left == 1 ? "desc-decision-what-wonder-finish" : "desc-decision-what-wonder");

    // Adds one button for a number of stages. The cost is worked out once, with the discount card
    // if there is one, and serves both the shown price and the check, so the two cannot differ.
    // The lambda captures locals by reference and must be used within this call.
    auto addStages = [&](int stages, Civil* discount, const Brask::String& text) {
        const int cost = image->GetWonderBuildingCost(stages, discount);
        Brask::Ptr<ActionButton> button =
            menu->AddButton(ButtonIds::kWonder, menu->GetWonderCostString(image, cost, wonder), text, false);
        // Carries the number of stages chosen; the button id is the same for every count.
        button->value = stages;
        if (discount)
            button->actionHandIndex = image->GetAvailableActionIndexFromHand(discount);
        menu->CheckWonderCost(wonder, image, cost, button.get());
    };
    // A discount card is paired with a single stage. The text says so explicitly when the number
    // of stages is also a choice.
    for (int age = kActionAges - 1; age >= 0; --age)
        if (Civil* discount = discounts[size_t(age)])
            addStages(1, discount,
                      Text(most != 1 ? "ab-decision-action-wonder-1-use" : "ab-decision-action-wonder-use",
                           discount->GetMsgName()));
    // The single stage without a card is offered in each case. Its text is a plain count when no
    // card is held, since there is then no card to decline.
    addStages(1, nullptr,
              !withCards  ? Text("ab-decision-wonder-n", 1)
              : most != 1 ? Text("ab-decision-action-wonder-1-ignore")
                          : Text("ab-decision-action-wonder-ignore"));
    // Several stages are built without a discount card.
    for (int stages = 2; stages <= most; ++stages)
        addStages(stages, nullptr,
                  stages == left ? Text("ab-decision-wonder-n-finish", left) : Text("ab-decision-wonder-n", stages));
    menu->AddCancelDecisionButton();
    return menu;
}

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForPopulation(Player* player) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return nullptr;
    const ActionCards frugality = ActionCardsByAge(image, Civil::AT_POP_KEEP);
    // The wonder's free use or a frugality card opens the menu; with neither there is no question
    // to ask.
    if (!image->CanUseLiner() && !AnyCard(frugality))
        return nullptr;

    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    // The full cost; a frugality card's saving is told in its text.
    const int cost = image->GetPopulationIncreasingCost();
    // With a liner wonder every way is shown as a civil action as well.
    const bool liner = image->HasAWonder("OCEAN_LINER_SERVICE") || image->HasAWonder("OCEAN_LINER_SERVICE_2");
    // Built once and shared by the population buttons, so the civil action shown here must go with
    // the CheckCivilAction call in addPopulation, which hangs on the same flag.
    const Brask::String costText = liner ? JoinCost({GetCivilActionCostString(image, 1), GetFoodCostString(image, cost)})
                                         : GetFoodCostString(image, cost);
    if (liner) {
        DataLoader* loader = DataLoader::GetInstance();
        Civil* linerCard = loader ? loader->TouchCertainCivil("OCEAN_LINER_SERVICE") : nullptr;
        Brask::Ptr<ActionButton> button = menu->AddButton(ButtonIds::kLiner, "", Text("ab-wonder-liner", CardName(linerCard)), false);
        // The menu can open for a frugality card although the liner cannot be used now. The button
        // is then still listed, but disabled with its reason.
        if (!image->CanUseLiner())
            button->AddDisableReason(Text("abdr-used-liner"));
    }
    auto addPopulation = [&](Civil* card, const Brask::String& text) {
        Brask::Ptr<ActionButton> button = menu->AddButton(ButtonIds::kPopulation, costText, text, false);
        if (card)
            button->actionHandIndex = image->GetAvailableActionIndexFromHand(card);
        // The check uses the full cost, the same figure the button shows, with a card as well as
        // without.
        menu->CheckFoodCost(image, button.get(), cost);
        if (liner)
            menu->CheckCivilAction(image, button.get());
    };
    // Oldest card first.
    for (Civil* card : frugality)
        if (card)
            addPopulation(card,
                          Text("ab-decision-action-frugality-use", image->GetActionCardEffect(card), card->GetMsgName()));
    addPopulation(nullptr, Text(liner ? "ab-decision-action-incerase-population" : "ab-decision-action-frugality-ignore"));
    menu->AddCancelDecisionButton();
    menu->description = Text("desc-decision-what-population");
    return menu;
}

} // namespace VURN
