// The civil card menu for a building or a military unit technology in a
// tableau: its description and, on the own tableau in the own action
// phase, building, upgrading (also with action cards and the leaders'
// variants), destroying and disbanding.
#include "VURNActionMenu.h"
#include "VURNActionMenuInPlay.h"

#include "VURNGameShortcuts.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace VURN {

using MenuParts::JoinCost;
using MenuParts::Text;

namespace {

// The action-card kinds that build a building of the card's kind.
Civil::ActionType BuildKind(const Civil* card) {
    // Anything that is not urban is treated as production, so callers should pass buildings.
    return card->IsUrbanBuilding() ? Civil::AT_URBAN_GROWTH : Civil::AT_PROD_DISCOUNT;
}

// A playable action card of the own hand and its hand index.
struct HandAction {
    Civil* card;
    // Used for the button's actionHandIndex; the card itself serves for the price and the text.
    int handIndex;
};

// The first playable card of each kind for each age, ages A to III and
// within an age the kinds in the order given.
std::vector<HandAction> HandActions(const PlayerImage* own, std::initializer_list<Civil::ActionType> kinds) {
    // For two kinds the order is first kind of age 0, second kind of age 0, first kind of age 1
    // and so on. Ages or kinds missing from the hand are skipped.
    std::vector<HandAction> found;
    for (int age = 0; age < PlayerImage::kAges; ++age)
        for (Civil::ActionType kind : kinds)
            if (Civil* action = own->GetAvailableActionFromHand(kind, age))
                found.push_back({action, own->GetAvailableActionIndexFromHand(action)});
    return found;
}

// A null card or a card without a slot counts as 0 workers, so callers compare the result without
// further checks.
int Workers(PlayerImage* own, const Civil* card) {
    const TechSlot* slot = card ? own->GetTechSlotForTech(card) : nullptr;
    return slot ? slot->GetNPeople(UCM_ALL) : 0;
}

// The slot of the type and age when its technology is developed.
Civil* DevelopedCard(PlayerImage* own, int type, int age) {
    const TechSlot& slot = own->GetSlot(type, age);
    return slot.developed ? slot.civil : nullptr;
}

// Empty when no leader is in play.
Brask::String ActionMenuInPlayBuildingsLeaderName(const PlayerImage* own) { return InPlay::Name(own->leader); }

// The upgrades through the tableau card `civil`: from each developed card of
// its type that holds workers to a later one, `civil` on one side, oldest
// pair first.
std::vector<std::pair<Civil*, Civil*>> UpgradePairs(PlayerImage* own, Civil* civil) {
    std::vector<std::pair<Civil*, Civil*>> pairs;
    const int type = int(civil->GetTechType());
    for (int age = 0; age < PlayerImage::kAges; ++age) {
        // The card's own age is skipped, as it would be paired with itself.
        Civil* other = age == civil->GetAge() ? nullptr : DevelopedCard(own, type, age);
        if (!other)
            continue;
        // The lower age is the source. For a card of age 1 with ages 0 and 2 also developed, the
        // candidates are 0 to 1 and 1 to 2. If workers stand on age 0 alone, just the first
        // remains.
        Civil* from = age < civil->GetAge() ? other : civil;
        Civil* to = from == civil ? other : civil;
        if (Workers(own, from) >= 1)
            pairs.emplace_back(from, to);
    }
    return pairs;
}

} // namespace

// Each check that fails sets its explanation and returns, so buttons appear on the own tableau, in
// the own action phase and after round 1. The order of the calls at the end is the order of the
// buttons.
void ActionMenu::PrepareBuildingInPlayMenu(const CivilRoles& roles, Civil* civil) {
    const char* kind = civil->IsUrbanBuilding() ? "tech-urban" : "tech-production";
    const Brask::String suffix(kind);
    const Brask::String plural = civil->GetMsgAccusativePlural();
    // Cards of age 0 have their own description, with a key such as
    // "desc-inyourplay-tech-urban-A"; the other texts do not make this difference. The joined
    // suffix is a temporary that lives until the whole statement ends, long enough for the call.
    description = InPlay::Text(roles, (suffix + (civil->GetAge() == 0 ? "-A" : "")).c_str(), Named(player));
    if (!roles.ownCard) {
        additionalDescription =
            InPlay::Text(roles, (suffix + "-later").c_str(), Named(player), roles.otherWhen, plural);
        return;
    }
    if (!roles.ownActionPhase) {
        additionalDescription = InPlay::Text(roles, (suffix + "-later").c_str(), roles.ownWhen, plural);
        return;
    }
    if (roles.session->GetRound() == 1) {
        additionalDescription = InPlay::Text(roles, (suffix + "-cannot-1st").c_str(), plural);
        return;
    }
    AddBuildButtons(roles, civil);
    AddUpgradeButtons(roles, civil);
    AddTulmerUpgradeButtons(roles, civil);
    // Destroying needs a worker on the card, so an empty technology gets no button. It costs one
    // civil action and no resources.
    if (Workers(roles.own, civil) >= 1) {
        Brask::Ptr<ActionButton> destroy = AddButton(ButtonIds::kDestroy, GetCivilActionCostString(roles.own, 1),
                                                     Text("ab-destroy", civil->GetMsgAccusative()), false);
        destroy->card = civil;
        CheckCivilAction(roles.own, destroy.get());
    }
}

// Adds the plain build, then one build for each fitting action card in the hand, each followed by
// the leader's variant where it is allowed.
void ActionMenu::AddBuildButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    const Brask::String target = civil->GetMsgAccusativeNew();
    auto build = [&](const HandAction* with, const Brask::String& text) {
        // A null action gives the normal price. With a card the amount is the one for that card,
        // and the same amount is shown and checked.
        const int amount = own->GetBuildingCost(civil, with ? with->card : nullptr);
        Brask::Ptr<ActionButton> button = AddButton(
            ButtonIds::kBuild,
            JoinCost({GetCivilActionCostString(own, 1), GetResourceCostString(own, amount, civil),
                      GetFreeWorkerCostString(own)}),
            text, false);
        button->card = civil;
        // The card field keeps the building, so the action card is known to the button by its hand
        // index.
        if (with)
            button->actionHandIndex = with->handIndex;
        CheckBuildingLimit(own, button.get(), civil);
        CheckFreeWorker(own, button.get());
        CheckCivilAction(own, button.get());
        CheckResourceCost(own, button.get(), amount, civil);
    };
    const bool uskavel = own->CanUseUskavelFor(civil);
    build(nullptr, Text("ab-build", target));
    if (uskavel)
        ButtonBuildWithUskavel(own, civil, nullptr, Text("ab-build-uskavel", target, ActionMenuInPlayBuildingsLeaderName(own)));
    // Urban buildings look for urban growth cards and the others for production discounts, with at
    // most one card from each age.
    for (const HandAction& with : HandActions(own, {BuildKind(civil)})) {
        const Brask::String actionName = InPlay::Name(with.card);
        build(&with, Text("ab-build-action", target, actionName));
        if (uskavel)
            ButtonBuildWithUskavel(own, civil, with.card,
                                   Text("ab-build-uskavel-with-action", target, ActionMenuInPlayBuildingsLeaderName(own), actionName));
    }
}

void ActionMenu::AddUpgradeButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    // Read once for all pairs, since it depends on the leader and not on the buildings involved.
    const bool uskavel = own->HasALeader("USKAVEL") && !own->uskavelUsed;
    // Each pair gets a complete group of buttons before the next pair starts. With the leader
    // ready and one fitting action card a group has four, so two pairs give eight.
    for (const auto& pair : UpgradePairs(own, civil)) {
        // Named copies: a lambda may not capture structured bindings (clang 14).
        const auto from = pair.first;
        const auto to = pair.second;
        const Brask::String fromText = from->GetMsgAccusative();
        const Brask::String toAge(to->GetMsgAge());
        auto upgrade = [&](const HandAction* with, const Brask::String& text) {
            const int amount = own->GetUpgradeTechCost(from, to, with ? with->card : nullptr);
            Brask::Ptr<ActionButton> button = AddButton(
                ButtonIds::kUpgrade,
                JoinCost({GetCivilActionCostString(own, 1), GetResourceCostString(own, amount, to)}), text, false);
            // The source goes into card and the target into secondCard. The tableau card the menu
            // was opened for can be either of them.
            button->card = from;
            button->secondCard = to;
            if (with)
                button->actionHandIndex = with->handIndex;
            CheckCivilAction(own, button.get());
            CheckResourceCost(own, button.get(), amount, to);
        };
        upgrade(nullptr, Text("ab-upgrade", fromText, toAge));
        if (uskavel)
            ButtonUpgradeWithUskavel(own, from, to, nullptr,
                                     Text("ab-upgrade-uskavel", fromText, toAge, ActionMenuInPlayBuildingsLeaderName(own)));
        // Two kinds can pay for an upgrade: the one that also builds this sort of building, and
        // the pure upgrade discount.
        for (const HandAction& with : HandActions(own, {BuildKind(civil), Civil::AT_UPGRADE_DISCOUNT})) {
            const Brask::String actionName = InPlay::Name(with.card);
            upgrade(&with, Text("ab-upgrade-action", fromText, toAge, actionName));
            if (uskavel)
                ButtonUpgradeWithUskavel(
                    own, from, to, with.card,
                    Text("ab-upgrade-uskavel-with-action", fromText, toAge, ActionMenuInPlayBuildingsLeaderName(own), actionName));
        }
    }
}

// Upgrades between types have a theater as their target. The menu can be opened from either end,
// so the method looks for sources when the card is a theater and for target theaters otherwise.
void ActionMenu::AddTulmerUpgradeButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    if (!civil->IsUrbanBuilding() || !own->CanUseTulmer())
        return;
    const int ownType = int(civil->GetTechType());
    const bool theater = civil->IsTheater();
    for (int type = Civil::TT_LAB; type <= Civil::TT_ARENA; ++type) {
        // A theater is paired with each other urban type, while a lab or an arena is paired with
        // the theater alone.
        if (type == ownType || (type != Civil::TT_THEATER && !theater))
            continue;
        // Into a theater from a building of its age or below; from a
        // building into a theater of its age or above.
        const int first = theater ? 0 : civil->GetAge();
        const int last = theater ? civil->GetAge() : PlayerImage::kAges - 1;
        for (int age = first; age <= last; ++age) {
            Civil* other = DevelopedCard(own, type, age);
            if (!other)
                continue;
            // The direction is fixed whichever card was opened, so the same upgrade gives the same
            // source and target from both menus.
            Civil* from = theater ? other : civil;
            Civil* to = theater ? civil : other;
            // The workers must be on the source. From a theater's menu that is the other building,
            // otherwise the opened card.
            if (Workers(own, from) < 1)
                continue;
            AddTulmerUpgrade(own, from, to, nullptr);
            // Both ends are urban, so the urban growth kind is named directly instead of asking
            // BuildKind.
            for (const HandAction& with : HandActions(own, {Civil::AT_URBAN_GROWTH, Civil::AT_UPGRADE_DISCOUNT}))
                AddTulmerUpgrade(own, from, to, with.card);
        }
    }
}

// A null action means the plain upgrade. Price, text and hand index depend on it, while the checks
// are the same in both cases.
Brask::Ptr<ActionButton> ActionMenu::AddTulmerUpgrade(PlayerImage* own, Civil* from, Civil* to, Civil* action) {
    const int amount = own->GetUpgradeTechCost(from, to, action);
    const Brask::String text =
        action ? Text("ab-upgrade-different-action", from->GetMsgAccusative(), to->GetMsgAccusative(),
                      InPlay::Name(action))
               : Text("ab-upgrade-different", from->GetMsgAccusative(), to->GetMsgAccusative());
    Brask::Ptr<ActionButton> button = AddButton(
        ButtonIds::kUpgrade,
        JoinCost({GetCivilActionCostString(own, 1), GetResourceCostString(own, amount, to), InPlay::kTulmerIcon}), text,
        false);
    button->card = from;
    button->secondCard = to;
    // The index is looked up here because the caller passes the card without it, so the action has
    // to come from this player's hand.
    if (action)
        button->actionHandIndex = own->GetAvailableActionIndexFromHand(action);
    // The worker arrives in another type of building, so the limit for the target applies, unlike
    // in AddUpgradeButtons.
    CheckBuildingLimit(own, button.get(), to);
    CheckCivilAction(own, button.get());
    CheckResourceCost(own, button.get(), amount, to);
    return button;
}

void ActionMenu::PrepareUnitInPlayMenu(const CivilRoles& roles, Civil* civil) {
    const Brask::String unitNew = civil->GetMsgAccusativeNew();
    description = civil->GetAge() == 0 ? InPlay::Text(roles, "tech-unit-A", Named(player))
                                       : InPlay::Text(roles, "tech-unit", Named(player),
                                                      int(civil->GetTechType()) - int(Civil::TT_INFANTRY));
    if (!roles.ownCard)
        additionalDescription = InPlay::Text(roles, "tech-unit-later", Named(player), roles.otherWhen, unitNew);
    else if (!roles.ownActionPhase)
        additionalDescription = InPlay::Text(roles, "tech-unit-later", roles.ownWhen, unitNew);
    else if (roles.session->GetRound() == 1)
        additionalDescription = InPlay::Text(roles, "tech-unit-cannot-1st", unitNew);
    else
        AddUnitButtons(roles, civil);
    if (civil->IsAirForce())
        additionalDescription = Text("desc-inanyplay-tech-unit-air-forces");
}

// Follows the building buttons with military actions in place of civil ones. Units have no
// building limit check and no action card variants here.
void ActionMenu::AddUnitButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    const int amount = own->GetBuildingCost(civil, nullptr);
    Brask::Ptr<ActionButton> build = AddButton(
        ButtonIds::kBuild,
        JoinCost({GetMilitaryActionCostString(own, 1), GetResourceCostString(own, amount, civil),
                  GetFreeWorkerCostString(own)}),
        Text("ab-build-unit", civil->GetMsgGenitive(1)), false);
    build->card = civil;
    CheckFreeWorker(own, build.get());
    CheckMilitaryAction(own, build.get());
    CheckResourceCost(own, build.get(), amount, civil);

    // The leader's way also takes a new person, so it needs something left in the yellow bank. It
    // does not need a free worker.
    if (own->HasALeader("BRANNOC_MOLVEDARI") && own->yellowBank > 0)
        AddMolvedariButton(own, civil, Text("ab-build-molvedari", civil->GetMsgAccusativeNew(), ActionMenuInPlayBuildingsLeaderName(own)));

    // The bindings are fine in this loop because no lambda captures them.
    for (const auto& [from, to] : UpgradePairs(own, civil)) {
        const int cost = own->GetUpgradeTechCost(from, to, nullptr);
        Brask::Ptr<ActionButton> upgrade = AddButton(
            ButtonIds::kUpgrade, JoinCost({GetMilitaryActionCostString(own, 1), GetResourceCostString(own, cost, to)}),
            Text("ab-upgrade-unit", from->GetMsgGenitive(1), to->GetMsgAccusative()), false);
        upgrade->card = from;
        upgrade->secondCard = to;
        CheckMilitaryAction(own, upgrade.get());
        CheckResourceCost(own, upgrade.get(), cost, to);
    }
    // Disbanding shares the destroy id with buildings and costs a military action. Without a
    // worker on the card there is nothing to disband.
    if (Workers(own, civil) >= 1) {
        Brask::Ptr<ActionButton> disband = AddButton(ButtonIds::kDestroy, GetMilitaryActionCostString(own, 1),
                                                     Text("ab-disband-unit", civil->GetMsgGenitive(1)), false);
        disband->card = civil;
        CheckMilitaryAction(own, disband.get());
    }
}

// Combines a population increase with building the unit, each one cheaper. A unit costing 3
// resources and an increase costing 2 food become 2 resources and 1 food. The lower bound of 0
// keeps a free part from turning into a negative price.
Brask::Ptr<ActionButton> ActionMenu::AddMolvedariButton(PlayerImage* own, Civil* unit, const Brask::String& text) {
    const int resources = std::max(0, own->GetBuildingCost(unit) - 1);
    const int food = std::max(0, own->GetPopulationIncreasingCost() - 1);
    Brask::Ptr<ActionButton> button = AddButton(
        ButtonIds::kMolvedari,
        JoinCost({GetMilitaryActionCostString(own, 1), GetFoodCostString(own, food),
                  GetResourceCostString(own, resources, unit)}),
        text, false);
    button->card = unit;
    CheckMilitaryAction(own, button.get());
    // Both amounts are tested in one call, with the same numbers that the cost string shows.
    CheckFoodAndResourceCost(own, button.get(), food, resources, unit);
    return button;
}

} // namespace VURN
