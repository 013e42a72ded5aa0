// The decision menu for developing a technology from the hand: with a
// breakthrough card (one per age, the newest age first), peacefully or by
// revolution for a government, with the leader USKAVEL for labs and
// libraries, and the leader DALMO_WENNICK's second way for every technology.
#include "VURNActionMenu.h"
#include "VURNActionMenuDecisions.h"
#include "VURNActionMenuParts.h"

#include "VURNCivil.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

namespace VURN {

using MenuParts::ActionCards;
using MenuParts::ActionCardsByAge;
using MenuParts::AnyCard;
using MenuParts::JoinCost;
using MenuParts::kActionAges;
using MenuParts::Text;

namespace {

// The resources the leader DALMO_WENNICK's texts name for his way.
constexpr int kWennickResources = 4;

// Adds the develop buttons for one card to a menu; the ways differ in button id, cost string and
// text. It keeps a reference to the menu and raw pointers into the model, so it must not outlive
// the call that builds the menu. It is filled by position, so moving or adding a field here means
// changing the initialiser in TryToPrepareDecisionMenuForTechnology too.
struct TechnologyWays {
    ActionMenu& menu;
    PlayerImage* image;
    Civil* card;
    // The index is the age; a slot without a card is null, so the loops below test it before use.
    ActionCards breakthroughs;
    bool anyBreakthrough;
    Brask::String leaderName;

    // Builds the shown price in two steps. A revolution replaces the single civil action with the
    // revolution's action cost and asks for the science cost with the revolution flag set; the
    // Wennick way then joins one resource to either result. A breakthrough card does not enter
    // here, so its effect is told in the button's text instead.
    Brask::String Cost(bool revolution, bool wennick) const {
        Brask::String cost =
            revolution ? JoinCost({GetRevolutionActionCostString(image), GetScienceCostString(image, card, true)})
                       : JoinCost({GetCivilActionCostString(image, 1), GetScienceCostString(image, card, false)});
        return wennick ? JoinCost({cost, GetResourceCostString(image, 1, nullptr)}) : cost;
    }

    Brask::Ptr<ActionButton> Add(const char* id, bool revolution, bool wennick, const Brask::String& text,
                                 Civil* breakthrough) {
        Brask::Ptr<ActionButton> button = menu.AddButton(id, Cost(revolution, wennick), text, false);
        button->card = card;
        // The hand index ties the button to the breakthrough card it spends. Without a card the
        // index stays as AddButton left it.
        if (breakthrough)
            button->actionHandIndex = image->GetAvailableActionIndexFromHand(breakthrough);
        return button;
    }

    // The plain develop way's checks: the civil action and the science.
    void Check(ActionButton& button) {
        // These are the amounts Cost(false, false) shows, one civil action and the peaceful
        // science price. Change both together, or a button would be judged by a price other than
        // the one it displays.
        menu.CheckCivilAction(image, &button);
        menu.CheckScienceCost(image, &button, card, false);
    }

    // The leader's way is checked for its one resource only: the menu is
    // asked for a card whose science and actions the rules found payable.
    void CheckWennick(ActionButton& button) { menu.CheckResourceCost(image, &button, 1, nullptr); }

    // The texts of one way of taking a government: alone, with a
    // breakthrough card, without one when cards are offered.
    struct WayTexts {
        // The arguments passed must fit the text. Plain alone and ignore texts take none, and use
        // takes the effect and the card's name. With Wennick, alone and ignore take leader then
        // resources, while use takes effect, resources, card, leader.
        const char* alone;
        const char* use;
        const char* ignore;
    };
    static constexpr WayTexts kPeaceful{"ab-decision-government-peaceful", "ab-decision-action-breakthrough-peaceful-use",
                                        "ab-decision-action-breakthrough-peaceful-ignore"};
    static constexpr WayTexts kRevolution{"ab-decision-government-revolution",
                                          "ab-decision-action-breakthrough-revolution-use",
                                          "ab-decision-action-breakthrough-revolution-ignore"};
    static constexpr WayTexts kPeacefulWennick{"ab-decision-government-peaceful-wennick",
                                               "ab-decision-action-breakthrough-peaceful-use-wennick",
                                               "ab-decision-action-breakthrough-peaceful-ignore-wennick"};
    static constexpr WayTexts kRevolutionWennick{"ab-decision-government-revolution-wennick",
                                                 "ab-decision-action-breakthrough-revolution-use-wennick",
                                                 "ab-decision-action-breakthrough-revolution-ignore-wennick"};

    // A government's way: one button without breakthrough cards, else one
    // per card (age III first) and the way without a card.
    void GovernmentWay(bool revolution) {
        const char* id = revolution ? ButtonIds::kRevolution : ButtonIds::kDevelop;
        const WayTexts& texts = revolution ? kRevolution : kPeaceful;
        // Without cards there is nothing to ignore, so a single button with the alone text
        // replaces the list. With cards for two ages the same way gives three buttons: two that
        // use a card and one that does not.
        if (!anyBreakthrough) {
            Add(id, revolution, false, Text(texts.alone), nullptr);
            return;
        }
        for (int age = kActionAges - 1; age >= 0; --age)
            if (Civil* b = breakthroughs[size_t(age)])
                Add(id, revolution, false, Text(texts.use, image->GetActionCardEffect(b), b->GetMsgName()), b);
        Add(id, revolution, false, Text(texts.ignore), nullptr);
    }

    void WennickGovernmentWay(bool revolution) {
        const char* id = revolution ? ButtonIds::kRevolutionWennick : ButtonIds::kDevelopWennick;
        const WayTexts& texts = revolution ? kRevolutionWennick : kPeacefulWennick;
        if (!anyBreakthrough) {
            // Unlike the plain government way, this one is checked: whether the government can be
            // played says nothing of the extra resource, which CanPlayTech is not asked about
            // here.
            CheckWennick(*Add(id, revolution, true, Text(texts.alone, leaderName, kWennickResources), nullptr));
            return;
        }
        for (int age = kActionAges - 1; age >= 0; --age)
            if (Civil* b = breakthroughs[size_t(age)])
                CheckWennick(*Add(id, revolution, true,
                                  Text(texts.use, image->GetActionCardEffect(b), kWennickResources, b->GetMsgName(),
                                       leaderName),
                                  b));
        CheckWennick(*Add(id, revolution, true, Text(texts.ignore, leaderName, kWennickResources), nullptr));
    }

    void OtherTechnology(bool uskavel) {
        // Becomes true once a call reports that a breakthrough card was paired with Uskavel; the
        // text of the plain button below depends on it. The |= does not short-circuit, so the call
        // is still made for the remaining cards after one has succeeded.
        bool uskavelPaired = false;
        for (int age = kActionAges - 1; age >= 0; --age) {
            Civil* b = breakthroughs[size_t(age)];
            if (!b)
                continue;
            Brask::Ptr<ActionButton> button =
                Add(ButtonIds::kDevelop, false, false,
                    Text("ab-decision-action-breakthrough-use", image->GetActionCardEffect(b), b->GetMsgName()), b);
            Check(*button);
            if (uskavel)
                uskavelPaired |= menu.ButtonPlayTechWithUskavel(
                    image, card, b, Text("ab-decision-action-breakthrough-use-usk", leaderName, b->GetMsgName()));
        }
        Brask::Ptr<ActionButton> plain =
            Add(ButtonIds::kDevelop, false, false,
                Text(uskavelPaired ? "ab-decision-action-breakthrough-ignore-usk"
                                   : "ab-decision-action-breakthrough-ignore"),
                nullptr);
        // The leader can also be used without a breakthrough card, hence the null. The result is
        // dropped because the plain button's text has already been chosen.
        if (uskavel)
            menu.ButtonPlayTechWithUskavel(image, card, nullptr, Text("ab-develop-uskavel", leaderName));
        Check(*plain);
    }

    void WennickOtherTechnology() {
        // Records whether the loop offered a card, so that the last button reads as declining the
        // card or, with none offered, as the leader's way on its own.
        bool withCard = false;
        for (int age = kActionAges - 1; age >= 0; --age)
            if (Civil* b = breakthroughs[size_t(age)]) {
                Brask::Ptr<ActionButton> button =
                    Add(ButtonIds::kDevelopWennick, false, true,
                        Text("ab-decision-action-breakthrough-use-wennick", image->GetActionCardEffect(b),
                             kWennickResources, b->GetMsgName(), leaderName),
                        b);
                CheckWennick(*button);
                withCard = true;
            }
        Brask::Ptr<ActionButton> button =
            Add(ButtonIds::kDevelopWennick, false, true,
                withCard ? Text("ab-decision-action-breakthrough-ignore-wennick", leaderName, kWennickResources)
                         : Text("ab-develop-wennick", leaderName, kWennickResources),
                nullptr);
        CheckWennick(*button);
    }
};

} // namespace

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForTechnology(Player* player, Civil* card) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // Null means there is no menu to show, here and in the test below.
    if (!image || !card)
        return nullptr;
    const ActionCards breakthroughs = ActionCardsByAge(image, Civil::AT_ADV_KEEP);
    const bool anyBreakthrough = AnyCard(breakthroughs);
    const bool government = card->IsGovernment();
    const bool wennick = image->HasALeader("DALMO_WENNICK");
    // A menu is worth opening if at least one alternative to plain developing exists. A government
    // with no breakthrough card, too few revolution actions and neither leader in play gives null.
    // The test for revolution looks at the actions alone; whether the card can really be taken
    // that way is settled by CanPlayTech below.
    if (!anyBreakthrough && !(government && image->CanPayRevolutionActions()) && !image->CanUseUskavelFor(card) &&
        !wennick)
        return nullptr;
    // Both flags are false for other technologies, and CanPlayTech is then not asked. For a
    // government both can be true, and the menu then lists the peaceful buttons before the
    // revolution ones.
    const bool peaceful = government && image->CanPlayTech(card, false, false, false);
    const bool revolution = government && image->CanPlayTech(card, true, false, false);

    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    // The leader may be absent when a card or a revolution opened the menu, so the name falls back
    // to an empty string rather than reading through a null pointer.
    TechnologyWays ways{*menu, image, card, breakthroughs, anyBreakthrough,
                        image->leader ? image->leader->GetMsgName() : Brask::String()};
    if (government) {
        if (peaceful || revolution) {
            menu->description = Text(peaceful && revolution ? "desc-decision-what-develop-government"
                                     : revolution          ? "desc-decision-what-develop-government-revolution"
                                                           : "desc-decision-what-develop-government-peaceful",
                                     card->GetMsgName());
        } else {
            // A plain line, not a key of the game texts: only cancel is offered.
            menu->description = "Some error - no way how to play this government now!";
        }
        // The ways offered are the ones the rules allow now: no checks.
        if (peaceful)
            ways.GovernmentWay(false);
        if (revolution)
            ways.GovernmentWay(true);
    } else {
        menu->description = Text("desc-decision-what-develop", card->GetMsgName());
        ways.OtherTechnology(image->HasALeader("USKAVEL") && !image->uskavelUsed);
    }
    // The leader's ways are added after the ordinary ones and do not replace them. For a
    // government they follow the same two flags, so a way the rules refuse is missing from both
    // groups.
    if (wennick) {
        if (!government) {
            ways.WennickOtherTechnology();
        } else {
            if (peaceful)
                ways.WennickGovernmentWay(false);
            if (revolution)
                ways.WennickGovernmentWay(true);
        }
    }
    menu->AddCancelDecisionButton();
    return menu;
}

} // namespace VURN
