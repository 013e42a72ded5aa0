// The decision menus for building stages of the wonder under construction
// (how many, and with which wonder-discount card) and for raising
// population (which frugality card, or the ocean liner).
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>
#include <array>

namespace VURN {

using MenuParts::JoinCost;
using MenuParts::Text;

namespace {

constexpr int kAges = 4;

// The first available action card of the type for each age, A to III.
std::array<Civil*, kAges> ActionCardsByAge(PlayerImage* image, Civil::ActionType type) {
    std::array<Civil*, kAges> cards{};
    for (int age = 0; age < kAges; ++age)
        cards[size_t(age)] = image->GetAvailableActionFromHand(type, age);
    return cards;
}

bool AnyCard(const std::array<Civil*, kAges>& cards) {
    return std::any_of(cards.begin(), cards.end(), [](Civil* card) { return card != nullptr; });
}

Brask::String CardName(const Civil* card) { return card ? card->GetMsgName() : Brask::String(); }

} // namespace

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForWonder(Player* player) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    Civil* wonder = image ? image->wonderUnderConstruction : nullptr;
    if (!wonder)
        return nullptr;
    // A wonder built with food takes no discount card.
    const std::array<Civil*, kAges> discounts =
        wonder->IsWonderBuiltUsingFood() ? std::array<Civil*, kAges>{}
                                         : ActionCardsByAge(image, Civil::AT_WONDER_DISCOUNT);
    const bool withCards = AnyCard(discounts);
    const int left = wonder->GetNumOfPhases() - image->wonderStagesBuilt;
    const int limit = image->GetWonderBuildingLimit();
    const int most = std::min(limit, left);
    if (!withCards && most <= 1)
        return nullptr;

    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    if (most >= 2)
        menu->description = Text("desc-decision-what-wonder-tech", limit,
                                 CardName(image->specialTechs[Civil::STT_CONSTRUCTION]));
    else
        menu->description = Text(left == 1 ? "desc-decision-what-wonder-finish" : "desc-decision-what-wonder");

    auto addStages = [&](int stages, Civil* discount, const Brask::String& text) {
        const int cost = image->GetWonderBuildingCost(stages, discount);
        Brask::Ptr<ActionButton> button =
            menu->AddButton(ButtonIds::kWonder, menu->GetWonderCostString(image, cost, wonder), text, false);
        button->value = stages;
        if (discount)
            button->actionHandIndex = image->GetAvailableActionIndexFromHand(discount);
        menu->CheckWonderCost(wonder, image, cost, button.get());
    };
    for (int age = kAges - 1; age >= 0; --age)
        if (Civil* discount = discounts[size_t(age)])
            addStages(1, discount,
                      Text(most != 1 ? "ab-decision-action-wonder-1-use" : "ab-decision-action-wonder-use",
                           discount->GetMsgName()));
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
    const std::array<Civil*, kAges> frugality = ActionCardsByAge(image, Civil::AT_POP_KEEP);
    if (!image->CanUseLiner() && !AnyCard(frugality))
        return nullptr;

    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    // The full cost; a frugality card's saving is told in its text.
    const int cost = image->GetPopulationIncreasingCost();
    // With a liner wonder every way is shown as a civil action as well.
    const bool liner = image->HasAWonder("OCEAN_LINER_SERVICE") || image->HasAWonder("OCEAN_LINER_SERVICE_2");
    const Brask::String costText = liner ? JoinCost({GetCivilActionCostString(image, 1), GetFoodCostString(image, cost)})
                                         : GetFoodCostString(image, cost);
    if (liner) {
        DataLoader* loader = DataLoader::GetInstance();
        Civil* linerCard = loader ? loader->TouchCertainCivil("OCEAN_LINER_SERVICE") : nullptr;
        Brask::Ptr<ActionButton> button = menu->AddButton(ButtonIds::kLiner, "", Text("ab-wonder-liner", CardName(linerCard)), false);
        if (!image->CanUseLiner())
            button->AddDisableReason(Text("abdr-used-liner"));
    }
    auto addPopulation = [&](Civil* card, const Brask::String& text) {
        Brask::Ptr<ActionButton> button = menu->AddButton(ButtonIds::kPopulation, costText, text, false);
        if (card)
            button->actionHandIndex = image->GetAvailableActionIndexFromHand(card);
        menu->CheckFoodCost(image, button.get(), cost);
        if (liner)
            menu->CheckCivilAction(image, button.get());
    };
    // Oldest card first.
    for (Civil* card : frugality)
        if (card)
            addPopulation(card, Text("ab-decision-action-frugality-use", card->GetGenericEffect(), card->GetMsgName()));
    addPopulation(nullptr, Text(liner ? "ab-decision-action-incerase-population" : "ab-decision-action-frugality-ignore"));
    menu->AddCancelDecisionButton();
    menu->description = Text("desc-decision-what-population");
    return menu;
}

} // namespace VURN
