// The civil card menu for a card in a hand: the own hand's texts, its
// leader buttons and its technology buttons, and the texts-only view of a
// card in another player's hand.
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNActionMenuInPlay.h"
#include "VURNCivilCard.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

namespace VURN {

using MenuParts::JoinCost;
using MenuParts::Text;

namespace {

// A null card gives an empty name, so callers can pass lookups and the current leader unchecked.
Brask::String NameOf(const Civil* card) { return card ? card->GetMsgName() : Brask::String(); }

// The Silk Road hint of an action card's kind, or null for none.
const char* SilkRoadHint(int actionType) {
    // Kinds whose benefit reads the same share one key. A kind without a case returns null, and
    // the caller then appends nothing.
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
    // The type is used as an index, so a negative or too large value, like a missing image, must
    // end in null before the vector is read.
    const int type = int(card->GetSpecTechType());
    return image && type >= 0 && type < int(image->specialTechs.size()) ? image->specialTechs[size_t(type)] : nullptr;
}

// The first available breakthrough card of each age, A to III.
struct Breakthrough {
    Civil* card;
    // Goes into a button's actionHandIndex, which tells the chosen breakthrough apart from the
    // technology in the button's card.
    int handIndex;
};

// Holds at most one entry per age, in age order, so the buttons made from it follow that order
// too. The image must not be null.
std::vector<Breakthrough> Breakthroughs(const PlayerImage* own) {
    std::vector<Breakthrough> found;
    for (int age = 0; age < PlayerImage::kAges; ++age)
        if (Civil* card = own->GetAvailableActionFromHand(Civil::AT_ADV_KEEP, age))
            found.push_back({card, own->GetAvailableActionIndexFromHand(card)});
    return found;
}

} // namespace

// Builds the texts first and the buttons last. The description grows by appending, while
// additionalDescription is mostly assigned, so a later step replaces what an earlier one put
// there. Moving these steps changes which text wins.
void ActionMenu::PrepareOwnHandMenu(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    description = Text("desc-where-yourhand", civil->GetMsgCardDesc());
    // A newly taken wonder that reaches the delay check below ends up with the card delay text in
    // place of this one.
    if (roles.cardsDelay && civil->IsWonder())
        additionalDescription = Text("scenario-desc-hand-wonders");
    // The hint goes into the description, so it survives both the texts for later and the notes
    // that the action card branch assigns to additionalDescription.
    if (civil->IsAction() && own->HasWorkingSilkRoad())
        if (const char* hint = SilkRoadHint(int(civil->GetActionType())))
            AppendToDescription(Text(hint, NameOf(Rules::CivilCard("SILK_ROAD"))));
    // In the first round even the player in the action phase gets texts without buttons.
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
    // The cast relies on this menu's card being a civil card. Without a card object nothing counts
    // as newly taken.
    const bool newlyTaken = card && static_cast<CivilCard*>(card)->IsNewlyTaken();
    // Under the delay a newly taken card gets no buttons, except an action card while Harvard can
    // be used. That one goes on to AddActionCardButtons, which explains the exception in its own
    // text.
    if (roles.cardsDelay && newlyTaken && (!civil->IsAction() || !own->CanUseHarvard())) {
        additionalDescription = Text("scenario-desc-hand-card-delay");
        return;
    }
    // The first matching kind decides, and a card that is none of the three keeps its texts
    // without buttons.
    if (civil->IsTech())
        AddTechnologyButtons(roles, civil);
    else if (civil->IsLeader())
        AddLeaderButtons(roles, civil);
    else if (civil->IsAction())
        AddActionCardButtons(roles, civil);
}

// Adds text alone. It serves two situations, a moment outside the own action phase and the first
// round, and just the leader branch tells them apart.
void ActionMenu::PrepareOwnHandLaterTexts(const CivilRoles& roles, Civil* civil) {
    const Brask::String& when = roles.ownWhen;
    if (civil->IsAction()) {
        additionalDescription = Text("desc-hand-action-later", when);
    } else if (civil->IsLeader()) {
        // The round is tested before the leader in play, so in round 1 the text is the same
        // whether or not a leader would be replaced.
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
        // Appended, since an assignment would drop the unit text set just above.
        if (civil->IsAirForce())
            AppendToAdditionalDescription(Text("desc-hand-tech-unit-air-forces"));
    } else if (civil->IsSpecTech()) {
        // A special technology replaces the one of its kind already in play.
        if (Civil* inPlay = SpecialTechInPlay(roles.own, civil))
            AppendToDescription(Text("desc-hand-tech-special-later-replace", when, inPlay->GetMsgName()));
        else
            AppendToDescription(Text("desc-hand-tech-special-later", when));
    } else if (civil->IsGovernment()) {
        additionalDescription = Text("desc-hand-tech-government-later", when);
    }
}

// Creates no buttons. The owner named in the texts is the menu's player, not roles.own, and the
// time comes from otherWhen instead of ownWhen.
void ActionMenu::PrepareOtherHandMenu(const CivilRoles& roles, Civil* civil) {
    const Brask::BraskPlayerI* owner = Named(player);
    const Brask::String& when = roles.otherWhen;
    description = Text("desc-where-otherhand", owner, civil->GetMsgCardDesc());
    if (civil->IsAction()) {
        additionalDescription = Text("desc-otherhand-action", owner, when);
    } else if (civil->IsLeader()) {
        // Without a shown image the text for an empty leader place is used.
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

// The leader in play decides the set of buttons: none gives one button, "VORNESK" gives one with
// its own text, and others give the plain replacement plus whatever extra ways apply. Requires a
// non-null own image.
void ActionMenu::AddLeaderButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    const Brask::String oneAction = GetCivilActionCostString(own, 1);
    Civil* current = own->leader;
    // Returns the button so that each caller can run its check or set further fields on it.
    auto leaderButton = [&](const Brask::String& cost, const Brask::String& text) {
        Brask::Ptr<ActionButton> button = AddButton(ButtonIds::kPlayLeader, cost, text, false);
        button->card = civil;
        return button;
    };
    if (!current) {
        CheckCivilAction(own, leaderButton(oneAction, Text("ab-play-leader")).get());
        return;
    }
    // Returns early, so the military action variant and the wonder variants below are not offered
    // for this leader.
    if (Rules::Is(current, "VORNESK")) {
        CheckCivilAction(own, leaderButton(oneAction, Text("ab-replace-leader-vornesk", current->GetMsgName())).get());
        return;
    }
    CheckCivilAction(own, leaderButton(oneAction, Text("ab-replace-leader", current->GetMsgName())).get());
    // A second way to replace, paid with a military action. Its id, card and text equal those of
    // the plain button, so the option flag is what tells the two apart. It is shown while at least
    // one civil action is left.
    if (own->CanUseSelivorus() && own->GetCivilActions() >= 1)
        leaderButton(GetMilitaryActionCostString(own, 1), Text("ab-replace-leader", current->GetMsgName()))->option =
            true;
    if (!Rules::Is(current, "PANDRO"))
        return;
    // One extra button for each finished wonder, so two finished wonders give three replacement
    // buttons with the plain one. The card field already holds the new leader, so the wonder
    // travels in secondCard.
    for (Civil* wonder : own->finishedWonders) {
        Brask::Ptr<ActionButton> button =
            leaderButton(oneAction, Text("ab-replace-leader-pandro", current->GetMsgName(), NameOf(wonder)));
        button->secondCard = wonder;
        CheckCivilAction(own, button.get());
    }
}

// Writes to the description, which leaves the air force or kidnapping text that PrepareOwnHandMenu
// put into additionalDescription in place.
void ActionMenu::AddTechnologyExtraText(const CivilRoles& roles, Civil* civil) {
    if (civil->IsAnyBuilding())
        AppendToDescription(Text("desc-hand-tech-building-extra", civil->GetMsgAccusativePlural()));
    else if (civil->IsUnit())
        AppendToDescription(Text("desc-hand-tech-unit-extra", civil->GetMsgAccusativePlural()));
    else if (civil->IsSpecTech()) {
        if (Civil* inPlay = SpecialTechInPlay(roles.own, civil))
            AppendToDescription(Text("desc-hand-tech-special-extra-replace", inPlay->GetMsgName()));
        else
            AppendToDescription(Text("desc-hand-tech-special-extra"));
    } else if (civil->IsGovernment())
        AppendToDescription(Text("desc-hand-tech-government-extra"));
}

// Offers each way to pay for the technology as its own button. A government with two breakthroughs
// in hand gets three peaceful and three revolution buttons, and the leader "DALMO_WENNICK" doubles
// these six to twelve. Another technology with the same hand and no helping leader gets three.
void ActionMenu::AddTechnologyButtons(const CivilRoles& roles, Civil* civil) {
    AddTechnologyExtraText(roles, civil);
    PlayerImage* own = roles.own;
    const bool government = civil->IsGovernment();
    // Once the flag is set for this leader, the extra buttons disappear instead of being disabled.
    const bool uskavel = own->HasALeader("USKAVEL") && !own->uskavelUsed;
    const bool wennick = own->HasALeader("DALMO_WENNICK");
    const Brask::String leaderName = NameOf(own->leader);
    // Collected once for all loops below. The buttons copy the hand index and never keep a pointer
    // into this vector.
    const std::vector<Breakthrough> breakthroughs = Breakthroughs(own);
    // Peaceful development and revolution differ in both parts of the price: the actions, and the
    // science amount, which is asked for separately with the last argument set.
    const Brask::String develop = JoinCost({GetCivilActionCostString(own, 1), GetScienceCostString(own, civil, false)});
    const Brask::String revolution =
        JoinCost({GetRevolutionActionCostString(own), GetScienceCostString(own, civil, true)});
    const Brask::String oneResource = GetResourceCostString(own, 1, nullptr);
    // The leader's variants cost the same as the plain ones plus one resource. These strings are
    // only what the player sees; the matching check is switched on by payResource.
    const Brask::String developW = JoinCost({develop, oneResource});
    const Brask::String revolutionW = JoinCost({revolution, oneResource});

    // One button: its checks in order, the breakthrough's index set first.
    auto add = [&](const char* id, const Brask::String& cost, const Brask::String& text, const Breakthrough* with,
                   bool isRevolution, bool payResource) {
        Brask::Ptr<ActionButton> button = AddButton(id, cost, text, false);
        // The card is the technology being played. A breakthrough is recorded by its hand index
        // alone.
        button->card = civil;
        if (with)
            button->actionHandIndex = with->handIndex;
        // A revolution has its own action check in place of the single civil action, never both.
        if (isRevolution)
            CheckRevolutionActions(own, button.get());
        else
            CheckCivilAction(own, button.get());
        CheckScienceCost(own, button.get(), civil, isRevolution);
        // The shown cost and this check are independent arguments, so payResource has to be true
        // exactly for the calls that pass developW or revolutionW. Otherwise the button would show
        // one price and test another.
        if (payResource)
            CheckResourceCost(own, button.get(), 1, nullptr);
    };

    // A government shares the id with other technologies and differs in the text; the separate id
    // is kept for the revolution.
    add(ButtonIds::kDevelop, develop, Text(government ? "ab-peaceful" : "ab-develop"), nullptr, false, false);
    if (uskavel)
        ButtonPlayTechWithUskavel(own, civil, nullptr, Text("ab-develop-uskavel", leaderName));
    // Each breakthrough repeats the plain button and, when ready, the leader's button, so related
    // choices stay next to each other.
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
    // Everything from here on repeats the earlier buttons with the extra resource, under separate
    // ids.
    if (!wennick)
        return;
    // The 4 is passed to the text alone; no check or button field here uses it.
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

// ---- action cards in the own hand ------------------------------------------

namespace VURN {

using MenuParts::JoinCost;
using MenuParts::Text;

namespace {

// The loops from kLab to kArena rely on the urban types being neighbours in the enum, with the
// theater among them. A type inserted in that range would be picked up by these loops.
constexpr int kFarm = Civil::TT_FARM, kMine = Civil::TT_MINE, kLab = Civil::TT_LAB, kTheater = Civil::TT_THEATER,
              kArena = Civil::TT_ARENA;

// A slot may name a card that is not developed yet; such a card is reported as null here.
Civil* Developed(PlayerImage* own, int type, int age) {
    const TechSlot& slot = own->GetSlot(type, age);
    return slot.developed ? slot.civil : nullptr;
}

// An upgrade needs somebody to move, so a developed card without people is no source.
bool Manned(PlayerImage* own, int type, int age) {
    return Developed(own, type, age) && own->GetSlot(type, age).GetNPeople(UCM_ALL) >= 1;
}

} // namespace

// A button that plays the menu's action card along.
Brask::Ptr<ActionButton> ActionMenu::AddActionCardButton(const char* id, const Brask::String& cost,
                                                         const Brask::String& text) {
    Brask::Ptr<ActionButton> button = AddButton(id, cost, text, false);
    // The menu's own card is the action card being played, which leaves the button's card and
    // secondCard free for the building, technology or upgrade it is applied to.
    button->actionCard = static_cast<CivilCard*>(card);
    button->actionHandIndex = cardIndex;
    return button;
}

// Runs in two stages: first whether the card may be played this turn, then one branch per kind.
// Kinds without a choice get one button, and the others hand over to their own methods.
void ActionMenu::AddActionCardButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    // A newly taken card has three outcomes. Without Harvard, or with Harvard already used, a text
    // explains the wait and no button follows. With Harvard usable, the text names the wonder and
    // the code carries on to the buttons.
    if (card && static_cast<CivilCard*>(card)->IsNewlyTaken()) {
        if (!own->HasAWonder("HARVARD")) {
            additionalDescription = Text("desc-hand-action-new");
            return;
        }
        const Brask::String harvard = InPlay::Name(Rules::CivilCard("HARVARD"));
        if (!own->CanUseHarvard()) {
            additionalDescription = Text("desc-hand-action-new-harvard-spent", harvard);
            return;
        }
        additionalDescription = Text("desc-hand-action-new-harvard", harvard);
    }
    const Brask::String oneAction = GetCivilActionCostString(own, 1);
    // The value separates buttons that play the same card in different ways; kinds with a single
    // way use 0.
    auto simple = [&](const Brask::String& text, int value) {
        Brask::Ptr<ActionButton> button = AddActionCardButton(ButtonIds::kPlayAction, oneAction, text);
        button->value = value;
        CheckCivilAction(own, button.get());
    };
    auto effect = [&](int index) { return own->GetActionCardEffect(civil, index); };
    switch (civil->GetActionType()) {
    case Civil::AT_SCIENCE:
        simple(Text("ab-play-science", effect(0)), 0);
        break;
    case Civil::AT_MIL_DISCOUNT:
        // The first number is one more than the general card bonus, so it reads 1 when the bonus
        // is 0.
        simple(Text("ab-play-patriotism", own->ActionCardBonus() + 1, effect(0)), 0);
        break;
    case Civil::AT_POP_KEEP:
        AddFrugalityButton(roles, civil);
        break;
    case Civil::AT_MIL_BOOST:
    case Civil::AT_CULT_BOOST: {
        // Both boosts work alike and differ in what is compared: players with more strength for
        // one, with more culture for the other.
        const bool military = civil->GetActionType() == Civil::AT_MIL_BOOST;
        const int ahead = military ? roles.session->GetNumOfPlayersWithMoreStrength(own)
                                   : roles.session->GetNumOfPlayersWithMoreCulture(own);
        const int amount = BoostAmount(roles, civil, ahead);
        simple(Text(military ? "ab-play-mil-boost" : "ab-play-cult-boost", amount, ahead), 0);
        break;
    }
    case Civil::AT_CULTURAL_HERITAGE:
        // Effect 1 fills the first place of the text and effect 0 the second, the reverse of the
        // stock pile below.
        simple(Text("ab-play-science-and-culture", effect(1), effect(0)), 0);
        break;
    case Civil::AT_STOCK_PILE:
        simple(Text("ab-play-res-and-food", effect(0), effect(1)), 0);
        break;
    case Civil::AT_RESERVES:
        // The player picks one of the two gains. Value 0 is the resources and value 1 the food,
        // and both buttons name the same card.
        simple(Text("ab-play-res", effect(0)), 0);
        simple(Text("ab-play-food", effect(1)), 1);
        break;
    case Civil::AT_WONDER_DISCOUNT:
        AddDiscountWonderButton(roles, civil);
        break;
    case Civil::AT_PROD_DISCOUNT:
    // The three kinds share one method, which reads the kind again to decide between building and
    // upgrading.
    case Civil::AT_UPGRADE_DISCOUNT:
    case Civil::AT_URBAN_GROWTH:
        AddDiscountBuildButtons(roles, civil);
        break;
    case Civil::AT_ADV_KEEP:
        AddBreakthroughButtons(roles, civil);
        break;
    // Other kinds have no button of their own here.
    default:
        break;
    }
}

// The boost reads the card's effect for the number of playing seats. With
// a single seat the index is -1, whose effect reads 0: the bonus alone, as
// the rules grant it.
int ActionMenu::BoostAmount(const CivilRoles& roles, Civil* civil, int ahead) {
    // Two playing seats give index 0 and four give index 2. The count covers players still
    // playing, so the index can change during a game.
    const int index = roles.session->GetPlayingPlayersCount() - 2;
    // The card bonus is added once, after the multiplication. An effect of 2 with 3 players ahead
    // and a bonus of 1 gives 3 * 2 + 1 = 7, and with nobody ahead the bonus alone remains. For
    // version 287 and below the whole effect is multiplied, so nobody ahead gives 0.
    if (roles.session->GetVersion() > 287)
        return ahead * civil->GetGenericEffect(index) + roles.own->ActionCardBonus();
    return roles.own->GetActionCardEffect(civil, index) * ahead;
}

// Plays the card and increases the population in one step, which is why the button carries the
// population id together with the action card.
void ActionMenu::AddFrugalityButton(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    // An increase takes from the yellow bank, so with an empty bank a text replaces the button.
    if (own->yellowBank <= 0) {
        additionalDescription = Text("desc-hand-frugality-no-yellow");
        return;
    }
    // One price feeds both the shown cost and the food check. The card's effect appears in the
    // text and is not subtracted here.
    const int price = own->GetPopulationIncreasingCost();
    Brask::Ptr<ActionButton> button =
        AddActionCardButton(ButtonIds::kPopulation, JoinCost({GetCivilActionCostString(own, 1), GetFoodCostString(own, price)}),
                            Text("ab-play-frugality", own->GetActionCardEffect(civil)));
    CheckCivilAction(own, button.get());
    CheckFoodCost(own, button.get(), price);
}

void ActionMenu::AddDiscountWonderButton(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    Civil* wonder = own->wonderUnderConstruction;
    if (!wonder) {
        additionalDescription = Text("desc-hand-engineering-genius-no-wonder");
        return;
    }
    // Such a wonder gets no button, as the code below tests the cost in resources.
    if (wonder->IsWonderBuiltUsingFood())
        return;
    // The action card is passed along, so the discounted cost is what gets both shown and checked.
    const int cost = own->GetWonderBuildingCost(1, civil);
    // With one stage missing, playing the card finishes the wonder and the text says so.
    const bool last = own->GetMissingStagesOfWonder() == 1;
    Brask::Ptr<ActionButton> button = AddActionCardButton(
        ButtonIds::kWonder, JoinCost({GetCivilActionCostString(own, 1), GetWonderCostString(own, cost, wonder)}),
        Text(last ? "ab-play-discount-wonder-complete" : "ab-play-discount-wonder", InPlay::Name(wonder)));
    // The same 1 that was used to price the stage above; the two have to change together.
    button->value = 1;
    CheckCivilAction(own, button.get());
    CheckResourceCost(own, button.get(), cost, wonder);
}

// The kind selects the work. A production discount builds and upgrades farms and mines, an urban
// growth card does the same for urban buildings, and an upgrade discount builds nothing but
// upgrades both groups. The buttons come in that order, builds first and the leaders' upgrades
// between types last.
void ActionMenu::AddDiscountBuildButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    const Civil::ActionType kind = civil->GetActionType();
    // The upgrade discount sets both flags, which is how it reaches farms, mines and urban
    // buildings.
    const bool production = kind == Civil::AT_PROD_DISCOUNT || kind == Civil::AT_UPGRADE_DISCOUNT;
    const bool urban = kind == Civil::AT_UPGRADE_DISCOUNT || kind == Civil::AT_URBAN_GROWTH;
    // Used for upgrades. The build lambda asks CanUseUskavelFor about the specific target instead.
    const bool uskavelReady = own->HasALeader("USKAVEL") && !own->uskavelUsed;
    const Brask::String leader = InPlay::Name(own->leader);
    // Skips undeveloped slots silently, so the loops below can walk over all types and ages
    // without checking.
    auto build = [&](int type, int age) {
        Civil* target = Developed(own, type, age);
        if (!target)
            return;
        const int cost = own->GetBuildingCost(target, civil);
        Brask::Ptr<ActionButton> button = AddActionCardButton(
            ButtonIds::kBuild,
            JoinCost({GetCivilActionCostString(own, 1), GetResourceCostString(own, cost, target),
                      GetFreeWorkerCostString(own)}),
            Text("ab-play-discount-build", target->GetMsgAccusativeNew()));
        // The building goes into card, because actionCard already names the card being played.
        button->card = target;
        // Just urban buildings have the limit checked here; farms and mines pass without it.
        if (target->IsUrbanBuilding())
            CheckBuildingLimit(own, button.get(), target);
        CheckFreeWorker(own, button.get());
        CheckCivilAction(own, button.get());
        CheckResourceCost(own, button.get(), cost, target);
        if (target->IsUrbanBuilding() && own->CanUseUskavelFor(target))
            ButtonBuildWithUskavel(own, target, civil,
                                   Text("ab-play-discount-build-uskavel", target->GetMsgAccusativeNew(), leader));
    };
    // The price depends on both ends and on the action card, while the resource string and check
    // refer to the target.
    auto upgrade = [&](Civil* from, Civil* to, bool tulmer) {
        const int cost = own->GetUpgradeTechCost(from, to, civil);
        const Brask::String price = tulmer ? JoinCost({GetCivilActionCostString(own, 1),
                                                       GetResourceCostString(own, cost, to), InPlay::kTulmerIcon})
                                           : JoinCost({GetCivilActionCostString(own, 1), GetResourceCostString(own, cost, to)});
        const Brask::String text =
            tulmer ? Text("ab-play-discount-upgrade-different", from->GetMsgAccusative(), to->GetMsgAccusative())
                   : Text("ab-play-discount-upgrade", from->GetMsgAccusative(), Brask::String(to->GetMsgAge()));
        Brask::Ptr<ActionButton> button = AddActionCardButton(ButtonIds::kUpgrade, price, text);
        button->card = from;
        button->secondCard = to;
        // Moving into a theater adds a building of that type, so its limit matters. An upgrade
        // within one type leaves the number of that type unchanged and needs no such check.
        if (tulmer)
            CheckBuildingLimit(own, button.get(), to);
        CheckCivilAction(own, button.get());
        CheckResourceCost(own, button.get(), cost, to);
        if (!tulmer && to->IsUrbanBuilding() && uskavelReady)
            ButtonUpgradeWithUskavel(own, from, to, civil,
                                     Text("ab-play-discount-upgrade-uskavel", from->GetMsgAccusative(),
                                          Brask::String(to->GetMsgAge()), leader));
    };
    // Pairs each manned source with every later developed technology of the type. With ages 0, 1
    // and 2 developed and people on 0 and 1, it yields 0 to 1, 0 to 2 and 1 to 2. The last age is
    // no source because nothing follows it.
    auto upgradesOf = [&](int type) {
        for (int source = 0; source < PlayerImage::kAges - 1; ++source) {
            if (!Manned(own, type, source))
                continue;
            for (int target = source + 1; target < PlayerImage::kAges; ++target)
                if (Civil* to = Developed(own, type, target))
                    upgrade(Developed(own, type, source), to, false);
        }
    };

    if (kind == Civil::AT_PROD_DISCOUNT)
        for (int type : {kFarm, kMine})
            for (int age = 0; age < PlayerImage::kAges; ++age)
                build(type, age);
    if (kind == Civil::AT_URBAN_GROWTH)
        for (int type = kLab; type <= kArena; ++type)
            for (int age = 0; age < PlayerImage::kAges; ++age)
                build(type, age);
    if (production)
        for (int type : {kFarm, kMine})
            upgradesOf(type);
    // A production discount is finished at this point.
    if (!urban)
        return;
    for (int type = kLab; type <= kArena; ++type)
        upgradesOf(type);
    if (!own->CanUseTulmer())
        return;
    // Turns other urban buildings into theaters. Theaters as a source are skipped, since their
    // upgrades were added by the loop above.
    for (int type = kLab; type <= kArena; ++type) {
        if (type == kTheater)
            continue;
        for (int source = 0; source < PlayerImage::kAges; ++source) {
            if (!Manned(own, type, source))
                continue;
            // Starts at the source's own age, unlike upgradesOf, because a change of type is a
            // real change even at equal age. A manned lab of age 1 can become a theater of age 1
            // or 2, but not of age 0.
            for (int age = source; age < PlayerImage::kAges; ++age)
                if (Civil* theater = Developed(own, kTheater, age))
                    upgrade(Developed(own, type, source), theater, true);
        }
    }
}

// The counterpart of AddTechnologyButtons, seen from the breakthrough. There the technology is
// chosen first and the breakthrough is added; here the breakthrough is the menu's card and each
// technology in the hand becomes a target.
void ActionMenu::AddBreakthroughButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    std::vector<Civil*> techs;
    // Without a player or hand the list stays empty and the menu explains that there is no
    // technology to play.
    HandManager* hand = player ? player->GetHandManager() : nullptr;
    // Copies are not merged, so a technology held twice gets two sets of buttons.
    for (int i = 0; hand && i < hand->GetCivilCardsCount(); ++i)
        if (CivilCard* each = hand->GetCivilCardOnIndex(i); each && each->GetCivil() && each->GetCivil()->IsTech())
            techs.push_back(each->GetCivil());
    if (techs.empty()) {
        additionalDescription = Text("desc-hand-breakthrough-no-tech");
        return;
    }
    // Shown in the texts and left out of the science price, which is checked in full.
    const int back = own->GetActionCardEffect(civil);
    const bool uskavelReady = own->HasALeader("USKAVEL") && !own->uskavelUsed;
    const Brask::String leader = InPlay::Name(own->leader);
    auto add = [&](const char* id, Civil* tech, bool revolution, bool wennick, const Brask::String& text) {
        Brask::String cost = JoinCost({revolution ? GetRevolutionActionCostString(own) : GetCivilActionCostString(own, 1),
                                       GetScienceCostString(own, tech, revolution)});
        // The leader's variant adds one resource to either price, and the matching check follows
        // below.
        if (wennick)
            cost = JoinCost({cost, GetResourceCostString(own, 1, nullptr)});
        Brask::Ptr<ActionButton> button = AddActionCardButton(id, cost, text);
        button->card = tech;
        if (revolution)
            CheckRevolutionActions(own, button.get());
        else
            CheckCivilAction(own, button.get());
        CheckScienceCost(own, button.get(), tech, revolution);
        if (wennick)
            CheckResourceCost(own, button.get(), 1, nullptr);
        else
            CheckScenarioCardDelay(own, tech, button.get());
    };
    // Every technology gets a develop button. A government adds the revolution, and another
    // technology adds the leader's button if that is ready.
    for (Civil* tech : techs) {
        const Brask::String name = InPlay::Name(tech);
        const bool government = tech->IsGovernment();
        add(ButtonIds::kDevelop, tech, false, false,
            Text(government ? "ab-play-breakthrough-peaceful" : "ab-play-breakthrough", back, name));
        if (government)
            add(ButtonIds::kRevolution, tech, true, false, Text("ab-play-breakthrough-revolution", back, name));
        else if (uskavelReady)
            ButtonPlayTechWithUskavel(own, tech, civil, Text("ab-develop-action-uskavel", name, leader, back));
    }
    if (!own->HasALeader("DALMO_WENNICK"))
        return;
    // A second pass keeps the leader's variants together after all plain ones. One government and
    // one other technology give three buttons in each pass, six altogether.
    for (Civil* tech : techs) {
        const Brask::String name = InPlay::Name(tech);
        const bool government = tech->IsGovernment();
        add(ButtonIds::kDevelopWennick, tech, false, true,
            Text(government ? "ab-play-breakthrough-peaceful-wennick" : "ab-play-breakthrough-wennick", back, 4, name,
                 leader));
        if (government)
            add(ButtonIds::kRevolutionWennick, tech, true, true,
                Text("ab-play-breakthrough-revolution-wennick", back, 4, name, leader));
    }
}

} // namespace VURN
