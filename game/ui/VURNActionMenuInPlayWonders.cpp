// The civil card menu for a wonder in a tableau: finished wonders with
// their own abilities (Louvre, ocean liner), the wonder under construction
// with its scoring texts and stage buttons, and the stage another player
// may build on a Red Cross.
#include "VURNActionMenu.h"
#include "VURNActionMenuInPlay.h"

#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

namespace VURN {

using MenuParts::JoinCost;
using MenuParts::Text;

namespace {

// The card of exactly this identifier. The second edition of the ocean
// liner shows as a plain permanent wonder; its liner is offered where the
// population is raised.
bool IsCard(const Civil* card, const char* identifier) { return card && card->GetIdentifier() == identifier; }

// The first match wins, so the order matters: a ravaged wonder reads as crumbled whatever effect
// it had, and MANHATTAN_PROJECT gets its own text before the one-time and permanent tests can
// claim it. The result is the tail of a text key.
const char* FinishedSuffix(const Civil* wonder) {
    if (wonder->IsRavagedWonder())
        return "wonder-crumbled";
    if (IsCard(wonder, "MANHATTAN_PROJECT"))
        return "wonder-manhattan";
    if (wonder->IsOneTimeEffectWonder())
        return "wonder-onetime";
    if (wonder->IsPermanentEffectWonder())
        return "wonder-permanent";
    return "wonder";
}

// The seats still in the game, in seat order.
std::vector<Player*> SeatsInGame(GameSession* session) {
    // The list holds plain pointers and owns nothing; the session's own seats must outlive it.
    std::vector<Player*> seats;
    for (const Brask::Ptr<Brask::Player>& seat : session->GetPlayers()) {
        Player* each = static_cast<Player*>(seat.get());
        // Leaving out seats without a PlayerImage lets AppendEmpireStateLines dereference the
        // image of each listed seat without a test.
        if (each && !each->resigned && each->GetPlayerImage())
            seats.push_back(each);
    }
    return seats;
}

// One category of the Empire State lines: its label and a seat's value.
struct EmpireCategory {
    // The label is the tail of the "desc-empire-state-" text key, and its address also serves to
    // recognise the culture entry.
    const char* label;
    int (*value)(const PlayerImage&);
};

// The array order is the order of the lines in the menu. Culture has to stay first, because
// AppendEmpireStateLines compares a label with that of entry 0 to decide whether the extra culture
// and the star apply.
const EmpireCategory kEmpireCategories[] = {
    {"culture", [](const PlayerImage& image) { return int(image.cultureRating); }},
    {"science", [](const PlayerImage& image) { return int(image.scienceRating); }},
    {"strength", [](const PlayerImage& image) { return int(image.strengthRating); }},
    {"food", [](const PlayerImage& image) { return int(image.foodProduction); }},
    {"res", [](const PlayerImage& image) { return int(image.resourceProduction); }},
};

} // namespace

// A wonder that the shown tableau has neither finished nor under construction leaves the menu as
// it was. Both helpers below dereference roles.shown and rely on the test made here.
void ActionMenu::PrepareWonderInPlayMenu(const CivilRoles& roles, Civil* civil) {
    if (!roles.shown)
        return;
    if (roles.shown->HasThisFinishedWonder(civil))
        PrepareFinishedWonderMenu(roles, civil);
    else if (roles.shown->wonderUnderConstruction == civil)
        PrepareUnfinishedWonderMenu(roles, civil);
}

void ActionMenu::PrepareFinishedWonderMenu(const CivilRoles& roles, Civil* civil) {
    description = InPlay::Text(roles, FinishedSuffix(civil), Named(player));
    if (roles.shown->pandroizedWonder == civil)
        AppendToDescription(
            InPlay::Text(roles, "wonder-pandroized", Named(player), InPlay::Name(Rules::CivilCard("PANDRO"))));
    // The liner gets a text or a button for any viewer, since PrepareLinerMenu sorts out the roles
    // itself. The Louvre adds something just for its owner in the action phase; otherwise its
    // description stands alone.
    if (IsCard(civil, "OCEAN_LINER_SERVICE"))
        PrepareLinerMenu(roles);
    else if (IsCard(civil, "LOUVRE") && roles.ownCard && roles.ownActionPhase)
        AddLouvreButtons(roles);
}

// The tests run from the most general obstacle to the most specific, and the first that applies
// gives the text. roles.own is first read after ownCard has been established, so the order must be
// kept.
void ActionMenu::PrepareLinerMenu(const CivilRoles& roles) {
    if (!roles.ownCard)
        additionalDescription = InPlay::Text(roles, "wonder-liner-later", Named(player), roles.otherWhen);
    else if (!roles.ownActionPhase)
        additionalDescription = InPlay::Text(roles, "wonder-liner-later", roles.ownWhen);
    else if (roles.own->linerUsed)
        additionalDescription = InPlay::Text(roles, "wonder-liner-used");
    else if (roles.own->yellowBank <= 0)
        additionalDescription = InPlay::Text(roles, "wonder-liner-no-yellow");
    else {
        AppendToDescription(InPlay::Text(roles, "wonder-liner"));
        AddButton(ButtonIds::kLiner, "", Text("ab-wonder-liner"), false);
    }
}

void ActionMenu::AddLouvreButtons(const CivilRoles& roles) {
    // Without a card the count is 0, which disables the three buttons of the newer rule below.
    const int tokens = card ? card->GetBlueTokensCount() : 0;
    // Sessions below version 280 keep a single button with value 1. When the model refuses the
    // use, the token count picks the reason: tokens still on the card mean it was used, none mean
    // it is exhausted.
    if (roles.session->GetVersion() < 280) {
        Brask::Ptr<ActionButton> button = AddButton(ButtonIds::kLouvre, "", Text("ab-wonder-louvre"), false);
        button->value = 1;
        if (!roles.own->CanUseLouvre())
            button->AddDisableReason(Text(tokens > 0 ? "ab-wonder-louvre-used" : "ab-wonder-louvre-no-more"));
        return;
    }
    // The label quotes n and 2 * n, so the third button reads 3 and 6. Buttons beyond the tokens
    // left stay visible but disabled: with 2 tokens, 1 and 2 can be pressed and 3 shows the
    // reason.
    for (int n = 1; n <= 3; ++n) {
        Brask::Ptr<ActionButton> button = AddButton(ButtonIds::kLouvre, "", Text("ab-wonder-louvre-n", n, 2 * n), false);
        button->value = n;
        if (n > tokens)
            button->AddDisableReason(Text("ab-wonder-louvre-no-more"));
    }
}

// The description is set first because the scoring text is appended to it. After that comes one of
// four endings: stage buttons for the owner, a hint for the owner, the single stage of a helping
// player, or a hint for another viewer.
void ActionMenu::PrepareUnfinishedWonderMenu(const CivilRoles& roles, Civil* civil) {
    PlayerImage* shown = roles.shown;
    const bool silkStarted = IsCard(civil, "SILK_ROAD") && shown->wonderStagesBuilt >= 1;
    description =
        InPlay::Text(roles, silkStarted ? "wonder-silk-unfinished-firststage" : "wonder-unfinished", Named(player));
    if (civil->GetAge() == 3)
        AppendWonderScoring(roles, civil);
    if (IsCard(civil, "EMPIRE_STATE"))
        AppendEmpireStateLines(roles);

    const bool redCross = IsCard(civil, "RED_CROSS");
    const int otherSeats = roles.session->GetPlayingPlayersCount() - 1;
    if (roles.ownCard && roles.ownActionPhase) {
        // In the first round the owner gets an explanation in place of the stage buttons, even
        // during the own action phase.
        if (roles.session->GetRound() == 1)
            additionalDescription = InPlay::Text(roles, "wonder-cannot-1st");
        else
            AddWonderStageButtons(roles, civil);
    } else if (roles.ownCard) {
        additionalDescription =
            redCross ? InPlay::Text(roles, "wonder-redcross-unfinished-later", Named(player), otherSeats, roles.ownWhen)
                     : InPlay::Text(roles, "wonder-unfinished-later", roles.ownWhen);
    } else if (roles.ownActionPhase && roles.own->CanBuildOpponentsWonder(civil) && player && !player->resigned) {
        // Reached just when the card is not this player's own. The model decides whether this
        // wonder admits outside help, and a resigned or absent owner sends the menu to the hint
        // below.
        AddOtherWonderStageButton(roles, civil);
    } else {
        additionalDescription =
            redCross ? InPlay::Text(roles, "wonder-redcross-unfinished-later", Named(player), otherSeats, roles.otherWhen)
                     : InPlay::Text(roles, "wonder-unfinished-later", roles.otherWhen, Named(player));
    }
}

// The suffix turns each key into its "you" or "other" form, so both forms must exist for the three
// scoring texts.
void ActionMenu::AppendWonderScoring(const CivilRoles& roles, Civil* civil) {
    PlayerImage* shown = roles.shown;
    const Brask::String ending(roles.ownCard ? "-you" : "-other");
    // Only the returned number is used here. It is computed on the shown tableau, so another
    // player's wonder is valued for its owner and not for the viewer.
    const int score = shown->AddFinishedWonderInstantEffects(nullptr, civil, false);
    // The Red Cross text takes a further number, the generic effect times the missing stages. An
    // effect of 2 with 3 stages missing would give 6.
    if (IsCard(civil, "RED_CROSS"))
        AppendToDescription(Text(("desc-wonder-redcross-scoring-unfinished" + ending).c_str(), Named(player), score,
                                 civil->GetGenericEffect(0) * shown->GetMissingStagesOfWonder()));
    else if (IsCard(civil, "UNITED_NATIONS"))
        AppendToDescription(Text(("desc-wonder-un-scoring-unfinished" + ending).c_str(), Named(player), score));
    else
        AppendToDescription(Text(("desc-wonder-scoring-unfinished" + ending).c_str(), Named(player), score));
}

// Who leads each category the wonder scores, and how much the menu's
// player lacks to lead it. Seats that resigned are not in the running.
void ActionMenu::AppendEmpireStateLines(const CivilRoles& roles) {
    const std::vector<Player*> seats = SeatsInGame(roles.session);
    for (const EmpireCategory& category : kEmpireCategories) {
        const bool culture = category.label == kEmpireCategories[0].label;
        // For culture the value includes what the seat would gain from this player finishing the
        // wonder; the other categories use the bare rating.
        auto valueOf = [&](Player* seat) {
            const PlayerImage& image = *seat->GetPlayerImage();
            return category.value(image) +
                   (culture ? image.GetExtraCultureRatingForFinishingOtherPlayersWonder(player) : 0);
        };
        // Starting at 0 means a seat with a negative value cannot lead, while seats at exactly 0
        // share the lead if nobody is above.
        int best = 0;
        Brask::StringManager::PlayerList leaders;
        for (Player* seat : seats) {
            const int value = valueOf(seat);
            if (value < best)
                continue;
            // A higher value drops the leaders found so far, and an equal one joins them. Seats
            // with 3, 5 and 5 end with best at 5 and the last two as leaders.
            if (value > best) {
                leaders.clear();
                best = value;
            }
            leaders.push_back(Brask::Ptr<Brask::BraskPlayerI>(seat));
        }
        bool starred = false;
        // The first leader whose culture includes the extra gain goes to the end of the list, and
        // the star is later appended to the end of the line. One seat at most is moved, even if
        // several qualify.
        if (culture) {
            for (size_t i = 0; i < leaders.size() && !starred; ++i) {
                auto* seat = static_cast<Player*>(leaders[i].get());
                if (seat->GetPlayerImage()->GetExtraCultureRatingForFinishingOtherPlayersWonder(player) < 1)
                    continue;
                // The pointer is copied before the erase, which would otherwise destroy the entry
                // that is to be added again.
                Brask::Ptr<Brask::BraskPlayerI> moved = leaders[i];
                leaders.erase(leaders.begin() + std::ptrdiff_t(i));
                leaders.push_back(moved);
                starred = true;
            }
        }
        Brask::String line = Text((Brask::String("desc-empire-state-") + category.label).c_str(), leaders);
        if (starred)
            line.Append("*");
        const int own = roles.shown ? category.value(*roles.shown) : 0;
        // The figure is what it takes to pass the best seat, not to draw level: with best 7 and
        // own 4 it is 4, which makes 8. A seat that already shares the lead gets no such remark.
        if (own < best) {
            line.Append(" ");
            line.Append(Text("desc-empire-state-more", best - own + 1));
        }
        line.Append("\n");
        additionalDescription.Append(line);
        // The footnote explaining the star follows directly on its own line of the list, before
        // the next category.
        if (starred) {
            additionalDescription.Append("* ");
            additionalDescription.Append(Text("desc-empire-state-tourism"));
            additionalDescription.Append("\n");
        }
    }
}

// Buttons that use a discount card come first, then one for each number of stages from 1 to those
// missing. Unaffordable ones are still added, and the Check methods see to their state.
void ActionMenu::AddWonderStageButtons(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    const bool stonehenge = IsCard(civil, "STONEHENGE");
    const bool redCross = IsCard(civil, "RED_CROSS");
    const Brask::String base = Brask::String("ab-wonder") + (stonehenge ? "-stonehenge" : redCross ? "-redcross" : "");
    const int bonus = redCross ? civil->GetGenericEffect(0) : 0;
    // At least one stage per action, whatever the model answers.
    const int per = std::max(1, own->MaxStagesOfWonderToBuildPerAction(true));
    const int missing = own->GetMissingStagesOfWonder();
    const Brask::String complete("-complete");

    // A wonder paid for with food gets no discount card buttons.
    if (!civil->IsWonderBuiltUsingFood()) {
        // Goes from the highest age down and offers at most one card for each age, so two discount
        // cards of the same age give one button.
        for (int age = PlayerImage::kAges - 1; age >= 0; --age) {
            Civil* action = own->GetAvailableActionFromHand(Civil::AT_WONDER_DISCOUNT, age);
            if (!action)
                continue;
            const int withCard = own->GetWonderBuildingCost(1, action);
            // The undiscounted cost appears just in Stonehenge's label. The price shown and the
            // check below go by withCard.
            const int plain = own->GetWonderBuildingCost(1, nullptr);
            const Brask::String key = base + "-1-action" + (missing == 1 ? complete : Brask::String());
            Brask::Ptr<ActionButton> button = AddButton(
                ButtonIds::kWonder,
                JoinCost({GetCivilActionCostString(own, 1), GetWonderCostString(own, withCard, civil)}),
                Text(key.c_str(), InPlay::Name(action), stonehenge ? plain + bonus : bonus), false);
            button->value = 1;
            // The card is remembered by its place in the action hand, because value already holds
            // the number of stages.
            button->actionHandIndex = own->GetAvailableActionIndexFromHand(action);
            CheckCivilAction(own, button.get());
            CheckWonderCost(civil, own, withCard, button.get());
        }
    }
    for (int k = 1; k <= missing; ++k) {
        const int cost = own->GetWonderBuildingCost(k, nullptr);
        // Rounds up the actions needed for k stages. With 2 stages per action, k of 1 or 2 takes
        // one action and k of 3 or 4 takes two. It divides by per, which is why per may not be 0.
        const int actions = 1 + (k - 1) / per;
        // With 3 stages missing the keys end in "-1", "-n" and "-n-complete"; with 1 missing the
        // sole key ends in "-1-complete".
        const Brask::String key = base + (k == 1 ? "-1" : "-n") + (k == missing ? complete : Brask::String());
        // The second number in the label is the bonus times k for the Red Cross, the cost for
        // Stonehenge and 0 for other wonders, whose texts have no use for it.
        Brask::Ptr<ActionButton> button = AddButton(
            ButtonIds::kWonder,
            JoinCost({GetCivilActionCostString(own, actions), GetWonderCostString(own, cost, civil)}),
            Text(key.c_str(), k, bonus * k + (stonehenge ? cost : 0)), false);
        button->value = k;
        if (actions == 1)
            CheckCivilAction(own, button.get());
        else
            CheckCivilActions(own, button.get(), actions);
        CheckWonderCost(civil, own, cost, button.get());
    }
}

// Offers a single stage, unlike the owner's list.
void ActionMenu::AddOtherWonderStageButton(const CivilRoles& roles, Civil* civil) {
    PlayerImage* own = roles.own;
    // The cost and the missing stages come from the tableau where the wonder stands, while the
    // action, the payment and both checks concern this player, who pays.
    const int cost = roles.shown->GetWonderBuildingCost(1, nullptr);
    const bool last = roles.shown->GetMissingStagesOfWonder() == 1;
    Brask::Ptr<ActionButton> button = AddButton(
        ButtonIds::kWonderOther,
        JoinCost({GetCivilActionCostString(own, 1), GetWonderCostString(own, cost, civil)}),
        Text(last ? "ab-wonder-redcross-1-complete" : "ab-wonder-redcross-1", 1, 6), false);
    // Names the owner of the wonder, since the wonder is not in the tableau of the player who
    // presses the button.
    button->otherPlayer = player;
    CheckCivilAction(own, button.get());
    CheckWonderCost(civil, own, cost, button.get());
}

} // namespace VURN
