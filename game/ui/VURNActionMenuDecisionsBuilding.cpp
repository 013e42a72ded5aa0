// The decision menus for building and upgrading a building or unit: which
// discount card from the hand pays for it (one per age, the newest age
// first), and the leader USKAVEL's ability for labs and libraries.
#include "VURNActionMenu.h"
#include "VURNActionMenuDecisions.h"
#include "VURNActionMenuParts.h"

#include "VURNCivil.h"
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

// The index is the age itself, 0 to 3, and an age without a matching card stays null. Callers must
// test each entry before using it.
ActionCards MenuParts::ActionCardsByAge(const PlayerImage* image, Civil::ActionType type) {
    ActionCards cards{};
    for (int age = 0; age < kActionAges; ++age)
        cards[size_t(age)] = image->GetAvailableActionFromHand(type, age);
    return cards;
}

bool MenuParts::AnyCard(const ActionCards& cards) {
    return std::any_of(cards.begin(), cards.end(), [](Civil* card) { return card != nullptr; });
}

namespace {

// The discount type a building or upgrade target takes; AT_NONE for others.
Civil::ActionType DiscountType(const Civil* card) {
    // A card that is neither an urban nor a production building gets AT_NONE, and both decision
    // menus then return null, whatever cards are in hand.
    if (card->IsUrbanBuilding())
        return Civil::AT_URBAN_GROWTH;
    if (card->IsProdBuilding())
        return Civil::AT_PROD_DISCOUNT;
    return Civil::AT_NONE;
}

// This looks only at the leader and the used flag, not at the target card.
// ButtonUpgradeWithUskavel tests the target itself, so a ready leader alone does not add a button.
bool UskavelReady(const PlayerImage* image) { return image->HasALeader("USKAVEL") && !image->uskavelUsed; }

Brask::String LeaderName(const PlayerImage* image) {
    return image->leader ? image->leader->GetMsgName() : Brask::String();
}

} // namespace

// A null result means there is nothing to decide: bad input, no discount type, or neither a
// discount card nor the leader's ability. With one discount card and the ability usable, the menu
// holds five buttons: the card, the card with the leader, the plain build, the leader alone, and
// cancel.
Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForBuilding(Player* player, Civil* card) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !card)
        return nullptr;
    const Civil::ActionType type = DiscountType(card);
    if (type == Civil::AT_NONE)
        return nullptr;
    const ActionCards discounts = ActionCardsByAge(image, type);
    const bool withCards = AnyCard(discounts);
    if (!withCards && !image->CanUseUskavelFor(card))
        return nullptr;

    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    // One builder serves the discounted and the plain button, so the price in the text and the
    // price in the check come from the same call. A null discount marks the plain build and leaves
    // actionHandIndex unset.
    auto addBuild = [&](Civil* discount, const Brask::String& text) {
        const int cost = image->GetBuildingCost(card, discount);
        const Brask::String costText = JoinCost({GetCivilActionCostString(image, 1),
                                                 GetResourceCostString(image, cost, card), GetFreeWorkerCostString(image)});
        Brask::Ptr<ActionButton> button = menu->AddButton(ButtonIds::kBuild, costText, text, false);
        button->card = card;
        if (discount) {
            button->actionHandIndex = image->GetAvailableActionIndexFromHand(discount);
            menu->CheckFreeWorker(image, button.get());
        }
        menu->CheckResourceCost(image, button.get(), cost, card);
        menu->CheckCivilAction(image, button.get());
    };
    bool uskavelPair = false;
    // Counting down from 3 to 0 puts the newest age at the top of the menu.
    for (int age = kActionAges - 1; age >= 0; --age) {
        Civil* discount = discounts[size_t(age)];
        if (!discount)
            continue;
        addBuild(discount, Text("ab-decision-action-discount-build-use", discount->GetMsgName()));
        // The compound assignment still calls the method when the flag is already true. A
        // short-circuit form would stop adding leader buttons after the first discount card.
        if (image->CanUseUskavelFor(card))
            uskavelPair |= menu->ButtonBuildWithUskavel(
                image, card, discount,
                Text("ab-build-uskavel-with-action", card->GetMsgAccusativeNew(), LeaderName(image), discount->GetMsgName()));
    }
    // This has to come after the loop, because its wording depends on whether a card was offered
    // together with the leader.
    addBuild(nullptr, Text(uskavelPair ? "ab-decision-action-discount-build-ignore-usk"
                                       : "ab-decision-action-discount-build-ignore"));
    bool uskavelPlain = false;
    if (image->CanUseUskavelFor(card))
        uskavelPlain = menu->ButtonBuildWithUskavel(
            image, card, nullptr, Text("ab-decision-action-discount-build-use-usk", LeaderName(image)));
    // Without discount cards the loop adds nothing, so only the leader button can justify the
    // menu; if that is missing too, just the plain build would remain.
    if (!withCards && !uskavelPair && !uskavelPlain)
        return nullptr;
    menu->AddCancelDecisionButton();
    menu->description = Text("desc-decision-what-build", card->GetMsgAccusativeNew());
    return menu;
}

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForUpgrading(Player* player, Civil* from, Civil* to) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !from || !to)
        return nullptr;
    // The discount follows the target.
    const Civil::ActionType type = DiscountType(to);
    // This return comes before the hand is searched, so upgrade discounts alone do not open a menu
    // for a target without a building discount type.
    if (type == Civil::AT_NONE)
        return nullptr;
    const ActionCards buildingCards = ActionCardsByAge(image, type);
    const ActionCards upgradeCards = ActionCardsByAge(image, Civil::AT_UPGRADE_DISCOUNT);
    const bool withCards = AnyCard(buildingCards) || AnyCard(upgradeCards);
    if (!withCards && !image->CanUseUskavelFor(to))
        return nullptr;

    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    const bool uskavel = UskavelReady(image);
    bool uskavelAdded = false;
    // The leader's button is made first because the plain upgrade's wording below depends on
    // whether it was added.
    if (uskavel)
        uskavelAdded = menu->ButtonUpgradeWithUskavel(
            image, from, to, nullptr, Text("ab-decision-action-discount-upgrade-use-usk", LeaderName(image)));
    const bool uskavelPlain = uskavelAdded;
    // Priced and checked on the target card.
    auto addUpgrade = [&](Civil* discount, const Brask::String& text) {
        const int cost = image->GetUpgradeTechCost(from, to, discount);
        Brask::Ptr<ActionButton> button =
            menu->AddButton(ButtonIds::kUpgrade, GetResourceCostString(image, cost, to), text, false);
        button->card = from;
        button->secondCard = to;
        if (discount)
            button->actionHandIndex = image->GetAvailableActionIndexFromHand(discount);
        menu->CheckResourceCost(image, button.get(), cost, to);
        menu->CheckCivilAction(image, button.get());
    };
    addUpgrade(nullptr, Text(uskavelPlain ? "ab-decision-action-discount-upgrade-ignore-usk"
                                          : "ab-decision-action-discount-upgrade-ignore"));
    // Each age can hold two cards, the building discount and the upgrade discount, listed in that
    // order. With both at age 2 and the leader usable, that age adds four buttons: each card alone
    // and each card with the leader.
    for (int age = kActionAges - 1; age >= 0; --age)
        for (Civil* discount : {buildingCards[size_t(age)], upgradeCards[size_t(age)]}) {
            if (!discount)
                continue;
            addUpgrade(discount, Text("ab-decision-action-discount-upgrade-use", discount->GetMsgName()));
            if (uskavel)
                uskavelAdded |= menu->ButtonUpgradeWithUskavel(
                    image, from, to, discount,
                    Text("ab-upgrade-uskavel-with-action", from->GetMsgAccusative(), to->GetMsgAge(), LeaderName(image),
                         discount->GetMsgName()));
        }
    // UskavelReady and CanUseUskavelFor are separate tests, so the menu can get this far without a
    // leader button. With no discount card either, only the plain upgrade would be left to choose.
    if (!withCards && !uskavelAdded)
        return nullptr;
    menu->AddCancelDecisionButton();
    // Only an urban building that changes its tech type has its target named in the text. Other
    // upgrades, including those of production buildings, give the target's age instead.
    const bool different = from->IsUrbanBuilding() && from->GetTechType() != to->GetTechType();
    menu->description = different ? Text("desc-decision-what-upgrade-different", from->GetMsgAccusative(),
                                         to->GetMsgAccusative())
                                  : Text("desc-decision-what-upgrade", from->GetMsgAccusative(), to->GetMsgAge());
    return menu;
}

} // namespace VURN
