// The civil card menu for a card in a hand: the own hand's texts, its
// leader buttons and its technology buttons, and the texts-only view of a
// card in another player's hand.
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNCivilCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

namespace VURN {

using MenuParts::JoinCost;
using MenuParts::Text;

namespace {

const Brask::BraskPlayerI* Named(const Player* player) { return player; }

Brask::String NameOf(const Civil* card) { return card ? card->GetMsgName() : Brask::String(); }

// The Silk Road hint of an action card's kind, or null for none.
const char* SilkRoadHint(int actionType) {
    switch (actionType) {
    case Civil::AT_PROD_DISCOUNT:
    case Civil::AT_WONDER_DISCOUNT:
    case Civil::AT_UPGRADE_DISCOUNT:
    case Civil::AT_URBAN_GROWTH:
        return "desc-hand-action-silk-discount";
    case Civil::AT_SCIENCE:
    case Civil::AT_ADV_KEEP:
        return "desc-hand-action-silk-science";
    case Civil::AT_MIL_DISCOUNT:
        return "desc-hand-action-silk-patriotism";
    case Civil::AT_POP_KEEP:
        return "desc-hand-action-silk-food";
    case Civil::AT_MIL_BOOST:
        return "desc-hand-action-silk-mil-boost";
    case Civil::AT_CULT_BOOST:
        return "desc-hand-action-silk-cult-boost";
    case Civil::AT_CULTURAL_HERITAGE:
        return "desc-hand-action-silk-heritage";
    case Civil::AT_STOCK_PILE:
        return "desc-hand-action-silk-stockpile";
    case Civil::AT_RESERVES:
        return "desc-hand-action-silk-reserves";
    default:
        return nullptr;
    }
}

// The special technology in play of the card's type, or null.
Civil* SpecialTechInPlay(const PlayerImage* image, const Civil* card) {
    const int type = int(card->GetSpecTechType());
    return image && type >= 0 && type < int(image->specialTechs.size()) ? image->specialTechs[size_t(type)] : nullptr;
}

// The first available breakthrough card of each age, A to III.
struct Breakthrough {
    Civil* card;
    int handIndex;
};

std::vector<Breakthrough> Breakthroughs(const PlayerImage* own) {
    std::vector<Breakthrough> found;
    for (int age = 0; age < PlayerImage::kAges; ++age)
        if (Civil* card = own->GetAvailableActionFromHand(Civil::AT_ADV_KEEP, age))
            found.push_back({card, own->GetAvailableActionIndexFromHand(card)});
    return found;
}

} // namespace

void ActionMenu::PrepareOwnHandMenu(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    description = Text("desc-where-yourhand", civil->GetMsgCardDesc());
    if (roles.cardsDelay && civil->IsWonder())
        additionalDescription = Text("scenario-desc-hand-wonders");
    if (civil->IsAction() && own->HasWorkingSilkRoad())
        if (const char* hint = SilkRoadHint(int(civil->GetActionType())))
            AppendToDescription(Text(hint, NameOf(Rules::CivilCard("SILK_ROAD"))));
    if (!roles.ownActionPhase || roles.session->GetRound() == 1) {
        PrepareOwnHandLaterTexts(roles, civil);
        return;
    }
    if (civil->IsAirForce())
        additionalDescription = Text("desc-hand-tech-unit-air-forces");
    if (roles.shown && roles.shown->kidnappedCivil == civil) {
        Military* kidnapping = Rules::MilitaryCard("KIDNAPPING");
        additionalDescription =
            Text("desc-kidnapping-culture", kidnapping ? kidnapping->GetMsgName() : Brask::String());
    }
    const bool newlyTaken = card && static_cast<CivilCard*>(card)->IsNewlyTaken();
    if (roles.cardsDelay && newlyTaken && (!civil->IsAction() || !own->CanUseHarvard())) {
        additionalDescription = Text("scenario-desc-hand-card-delay");
        return;
    }
    if (civil->IsTech())
        AddTechnologyButtons(roles, civil);
    else if (civil->IsLeader())
        AddLeaderButtons(roles, civil);
    // Action cards get their buttons with their own branch.
}

void ActionMenu::PrepareOwnHandLaterTexts(const CivilRoles& roles, Civil* civil) {
    const Brask::String& when = roles.ownWhen;
    if (civil->IsAction()) {
        additionalDescription = Text("desc-hand-action-later", when);
    } else if (civil->IsLeader()) {
        if (roles.session->GetRound() == 1)
            additionalDescription = Text("desc-hand-leader-cannot-1st");
        else if (roles.shown && roles.shown->leader)
            additionalDescription = Text("desc-hand-leader-later-replace", when);
        else
            additionalDescription = Text("desc-hand-leader-later", when);
    } else if (civil->IsAnyBuilding()) {
        additionalDescription = Text("desc-hand-tech-building-later", when, civil->GetMsgAccusativePlural());
    } else if (civil->IsUnit()) {
        additionalDescription = Text("desc-hand-tech-unit-later", when, civil->GetMsgAccusativePlural());
        if (civil->IsAirForce())
            AppendToAdditionalDescription(Text("desc-hand-tech-unit-air-forces"));
    } else if (civil->IsSpecTech()) {
        // "tech-spec" in these keys names the special-technology card kind.
        if (Civil* inPlay = SpecialTechInPlay(roles.own, civil))
            AppendToDescription(Text("desc-hand-tech-spec-later-replace", when, inPlay->GetMsgName()));
        else
            AppendToDescription(Text("desc-hand-tech-spec-later", when));
    } else if (civil->IsGovernment()) {
        additionalDescription = Text("desc-hand-tech-government-later", when);
    }
}

void ActionMenu::PrepareOtherHandMenu(const CivilRoles& roles, Civil* civil) {
    const Brask::BraskPlayerI* owner = Named(player);
    const Brask::String& when = roles.otherWhen;
    description = Text("desc-where-otherhand", owner, civil->GetMsgCardDesc());
    if (civil->IsAction()) {
        additionalDescription = Text("desc-otherhand-action", owner, when);
    } else if (civil->IsLeader()) {
        const bool replaces = roles.shown && roles.shown->leader;
        additionalDescription = Text(replaces ? "desc-otherhand-leader-replace" : "desc-otherhand-leader", owner, when);
    } else if (civil->IsAnyBuilding()) {
        additionalDescription = Text("desc-otherhand-tech-building", owner, when, civil->GetMsgAccusativePlural());
    } else if (civil->IsUnit()) {
        additionalDescription = Text("desc-otherhand-tech-unit", owner, when, civil->GetMsgAccusativePlural());
        if (civil->IsAirForce())
            AppendToAdditionalDescription(Text("desc-otherhand-tech-unit-air-forces", owner));
    } else if (civil->IsSpecTech()) {
        additionalDescription = Text("desc-otherhand-tech-spec", owner, when);
    } else if (civil->IsGovernment()) {
        additionalDescription = Text("desc-otherhand-tech-government", owner, when);
    }
}

void ActionMenu::AddLeaderButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    const Brask::String oneAction = GetCivilActionCostString(own, 1);
    Civil* current = own->leader;
    auto leaderButton = [&](const Brask::String& cost, const Brask::String& text) {
        Brask::Ptr<ActionButton> button = AddButton(ButtonIds::kPlayLeader, cost, text, false);
        button->card = civil;
        return button;
    };
    if (!current) {
        CheckCivilAction(own, leaderButton(oneAction, Text("ab-play-leader")).get());
        return;
    }
    if (Rules::Is(current, "VORNESK")) {
        CheckCivilAction(own, leaderButton(oneAction, Text("ab-replace-leader-vornesk", current->GetMsgName())).get());
        return;
    }
    CheckCivilAction(own, leaderButton(oneAction, Text("ab-replace-leader", current->GetMsgName())).get());
    if (own->CanUseSelivorus() && own->GetCivilActions() >= 1)
        leaderButton(GetMilitaryActionCostString(own, 1), Text("ab-replace-leader", current->GetMsgName()))->option =
            true;
    if (!Rules::Is(current, "PANDRO"))
        return;
    for (Civil* wonder : own->finishedWonders) {
        Brask::Ptr<ActionButton> button =
            leaderButton(oneAction, Text("ab-replace-leader-pandro", current->GetMsgName(), NameOf(wonder)));
        button->secondCard = wonder;
        CheckCivilAction(own, button.get());
    }
}

void ActionMenu::AddTechnologyExtraText(const CivilRoles& roles, Civil* civil) {
    if (civil->IsAnyBuilding())
        AppendToDescription(Text("desc-hand-tech-building-extra", civil->GetMsgAccusativePlural()));
    else if (civil->IsUnit())
        AppendToDescription(Text("desc-hand-tech-unit-extra", civil->GetMsgAccusativePlural()));
    else if (civil->IsSpecTech()) {
        if (Civil* inPlay = SpecialTechInPlay(roles.own, civil))
            AppendToDescription(Text("desc-hand-tech-spec-extra-replace", inPlay->GetMsgName()));
        else
            AppendToDescription(Text("desc-hand-tech-spec-extra"));
    } else if (civil->IsGovernment())
        AppendToDescription(Text("desc-hand-tech-government-extra"));
}

void ActionMenu::AddTechnologyButtons(const CivilRoles& roles, Civil* civil) {
    AddTechnologyExtraText(roles, civil);
    PlayerImage* own = roles.own;
    const bool government = civil->IsGovernment();
    const bool uskavel = own->HasALeader("USKAVEL") && !own->uskavelUsed;
    const bool wennick = own->HasALeader("DALMO_WENNICK");
    const Brask::String leaderName = NameOf(own->leader);
    const std::vector<Breakthrough> breakthroughs = Breakthroughs(own);
    const Brask::String develop = JoinCost({GetCivilActionCostString(own, 1), GetScienceCostString(own, civil, false)});
    const Brask::String revolution =
        JoinCost({GetRevolutionActionCostString(own), GetScienceCostString(own, civil, true)});
    const Brask::String oneResource = GetResourceCostString(own, 1, nullptr);
    const Brask::String developW = JoinCost({develop, oneResource});
    const Brask::String revolutionW = JoinCost({revolution, oneResource});

    // One button: its checks in order, the breakthrough's index set first.
    auto add = [&](const char* id, const Brask::String& cost, const Brask::String& text, const Breakthrough* with,
                   bool isRevolution, bool payResource) {
        Brask::Ptr<ActionButton> button = AddButton(id, cost, text, false);
        button->card = civil;
        if (with)
            button->actionHandIndex = with->handIndex;
        if (isRevolution)
            CheckRevolutionActions(own, button.get());
        else
            CheckCivilAction(own, button.get());
        CheckScienceCost(own, button.get(), civil, isRevolution);
        if (payResource)
            CheckResourceCost(own, button.get(), 1, nullptr);
    };

    add(ButtonIds::kDevelop, develop, Text(government ? "ab-peaceful" : "ab-develop"), nullptr, false, false);
    if (uskavel)
        ButtonPlayTechWithUskavel(own, civil, nullptr, Text("ab-develop-uskavel", leaderName));
    for (const Breakthrough& b : breakthroughs) {
        add(ButtonIds::kDevelop, develop,
            Text(government ? "ab-peaceful-action" : "ab-develop-action", b.card->GetMsgName()), &b, false, false);
        if (uskavel)
            ButtonPlayTechWithUskavel(own, civil, b.card,
                                      Text("ab-decision-action-breakthrough-use-usk", leaderName, b.card->GetMsgName()));
    }
    if (government) {
        add(ButtonIds::kRevolution, revolution, Text("ab-revolution"), nullptr, true, false);
        for (const Breakthrough& b : breakthroughs)
            add(ButtonIds::kRevolution, revolution, Text("ab-revolution-action", b.card->GetMsgName()), &b, true,
                false);
    }
    if (!wennick)
        return;
    add(ButtonIds::kDevelopWennick, developW,
        Text(government ? "ab-peaceful-wennick" : "ab-develop-wennick", leaderName, 4), nullptr, false, true);
    for (const Breakthrough& b : breakthroughs)
        add(ButtonIds::kDevelopWennick, developW,
            Text(government ? "ab-peaceful-action-wennick" : "ab-develop-action-wennick", b.card->GetMsgName(),
                 leaderName, 4),
            &b, false, true);
    if (!government)
        return;
    add(ButtonIds::kRevolutionWennick, revolutionW, Text("ab-revolution-wennick", leaderName, 4), nullptr, true, true);
    for (const Breakthrough& b : breakthroughs)
        add(ButtonIds::kRevolutionWennick, revolutionW,
            Text("ab-revolution-action-wennick", b.card->GetMsgName(), leaderName, 4), &b, true, true);
}

} // namespace VURN
