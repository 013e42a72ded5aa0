/*
 * Describes AI turn steps as a chain linked backwards through previous, and judges whether a new
 * step stands in an accepted order after the ones before it. The verdict is worked out once,
 * during construction, and covers only the new step, not whether its predecessors were in order.
 * The spending tests feed that verdict, while the trace text is built separately by looking up the
 * step's numbers in a player image and card row supplied by the caller. The order of the action
 * codes matters throughout, because steps are compared by code and names are found by code.
 */
#include "VURNAITurnDescription.h"

#include "VURNCardRow.h"
#include "VURNConcludedPact.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTableCards.h"

namespace VURN {

namespace {

using TurnDescriptionAction = AI::TurnDescription::Action;

// The names of the trace line, by action code.
constexpr const char* kActionNames[AI::TurnDescription::kActionCount] = {
    "RESOLVE_INTERNATIONAL_AGREEMENT_DECISION",
    "PASS_POLITIC",
    "TRY_AGGRESION",
    "PLAY_AGGRESSION",
    "FAIL_AGGRESSION",
    "SACRIFICE_DEMARION",
    "COLONIZE",
    "CONQUER_WITH_NOLVENNE",
    "VITRAMOND_OLYMPICS",
    "OFFER_PACT",
    "CANCEL_PACT",
    "PREPARE_EVENT",
    "RESOLVE_EVENT",
    "TAKE_AND_PLAY_LEADER",
    "PLAY_LEADER",
    "TAKE_CARD",
    "DO_REVOLUTION",
    "WENNICK_DO_REVOLUTION",
    "USE HALDECK",
    "PLAY_BOOSTER_CARD",
    "TAKE_CARD",
    "USKAVEL_PLAY_TECH",
    "WENNICK_PLAY_TECH",
    "BUILD_WONDER",
    "PLAY_TECH",
    "TAKE_AND_PLAY_TECH",
    "SPEND_LOUVRE_TOKEN",
    "BUILD_WONDER",
    "BUILD_OPPONENTS_WONDER",
    "BUILD",
    "RAISE_POPULATION",
    "RAISE_POPULATION using LINER",
    "DESTROY",
    "REBUILD",
    "USKAVEL_UPGRADE",
    "UPGRADE",
    "USKAVEL_BUILD",
    "BUILD",
    "PLAY_TACTIC",
    "ADOPT_TACTIC",
    "TAKE_AND_EXCHANGE_LEADER",
    "EXCHANGE_LEADER",
    "TAKE_WONDER",
    "USKAVEL_TAKE_CARD",
    "TAKE_CARD",
    "USE KORDANNE +",
    "DESTROY",
    "DISCARD",
    "STEAL_BLUE_TECH",
    "END_TURN",
};

// PLAY_TECH and its two variants are exempt from the ascending-code rule when they directly follow
// TAKE_AND_PLAY_TECH.
bool isTechAfterTakeAndPlay(int k) {
    return k == TurnDescriptionAction::USKAVEL_PLAY_TECH || k == TurnDescriptionAction::WENNICK_PLAY_TECH || k == TurnDescriptionAction::PLAY_TECH;
}

bool isWonderBuilding(int k) { return k == TurnDescriptionAction::BUILD_WONDER || k == TurnDescriptionAction::BUILD_WONDER_2; }

// A null name adds nothing, so the lookup helpers below can signal "no card" with null and callers
// need no check of their own.
void appendName(std::string& line, const Brask::String* name) {
    if (name)
        line += name->c_str();
}

// The result points at the string the card returns by reference, not at a copy, so it is usable
// only while the card lives.
const Brask::String* militaryInHand(const PlayerImage* image, int index) {
    const Military* card = image ? image->GetMilitaryInHandAtIndex(index) : nullptr;
    return card ? &card->GetIdentifier() : nullptr;
}

const Brask::String* civilInHand(const PlayerImage* image, int index) {
    const Civil* card = image ? image->GetCivilInHandAtIndex(index) : nullptr;
    return card ? &card->GetIdentifier() : nullptr;
}

const Civil* civilInSlot(const PlayerImage* image, int slot) {
    // The range test must come before the cast below: a negative slot would turn into a huge
    // size_t index.
    if (!image || slot < 0 || slot >= PlayerImage::kSlotCount)
        return nullptr;
    return image->techSlots[(size_t)slot].civil;
}

const Brask::String* civilNameInSlot(const PlayerImage* image, int slot) {
    const Civil* card = civilInSlot(image, slot);
    return card ? &card->GetIdentifier() : nullptr;
}

const Civil* rowCard(const CardRowImage* row, int slot) {
    return row && slot >= 0 && slot < CardRowImage::kSlotCount ? row->GetCivil(slot) : nullptr;
}

// Falls back to the seat number when there is no session or player, so seat 2 is then traced as
// "2".
std::string seatName(int seat) {
    GameSession* session = GetVURNGameSession();
    Player* player = session ? session->GetOriginVURNPlayer(seat) : nullptr;
    return player ? std::string(player->GetName().c_str()) : std::to_string(seat);
}

} // namespace

AI::TurnDescription::TurnDescription(Brask::Ptr<TurnDescription> previous, TurnDescriptionAction action, int value1, int value2,
                                     bool flag)
    : previous(std::move(previous)), action(action), value1(value1), value2(value2), flag(flag) {
    // Runs in the body because the check reads the members initialised above. The parameter named
    // previous has been moved from by now, whereas the method reads the member.
    orderCorrect = IsOrderCorrect();
}

// Exemptions are tested first, then the bans that look back along the chain, and last the
// comparison with the direct predecessor. A step without a predecessor is in order.
bool AI::TurnDescription::IsOrderCorrect() const {
    const TurnDescription* p = previous.get();
    if (!p)
        return true;
    const int k = action, q = p->action;
    // The tech codes stand before TAKE_AND_PLAY_TECH, so the ascending rule at the end would
    // reject this pair. The same holds for building a wonder just after taking it.
    if (q == TurnDescriptionAction::TAKE_AND_PLAY_TECH && isTechAfterTakeAndPlay(k))
        return true;
    if (q == TurnDescriptionAction::TAKE_WONDER && isWonderBuilding(k))
        return true;
    // RESOLVE_EVENT may follow anything, and anything may follow EXCHANGE_LEADER or END_TURN.
    // After END_TURN the codes can thus start low again.
    if (k == TurnDescriptionAction::RESOLVE_EVENT || q == TurnDescriptionAction::EXCHANGE_LEADER || q == TurnDescriptionAction::END_TURN)
        return true;

    // A building is never torn down in the turn it was built, nor built
    // again after it was torn down.
    if (k == TurnDescriptionAction::DESTROY || k == TurnDescriptionAction::BUILD) {
        // Both actions hold the building's slot in value1. With BUILD on slot 7 earlier in the
        // chain, DESTROY on slot 7 is rejected, while DESTROY on slot 6 goes on to the remaining
        // checks.
        const int opposite = k == TurnDescriptionAction::DESTROY ? TurnDescriptionAction::BUILD : TurnDescriptionAction::DESTROY;
        for (const TurnDescription* d = p; d; d = d->previous.get())
            if (d->action == opposite && d->value1 == value1)
                return false;
    }
    // Paying by trade routes must come first among the actions spending
    // that kind in this turn.
    if (flag) {
        // MOLVEDARI_BUILD counts as both kinds, so one earlier spender of either is enough to
        // reject it. A flagged RAISE_POPULATION after a plain BUILD passes, since they share no
        // kind.
        const bool resources = SpendsResources(), food = SpendsFood();
        for (const TurnDescription* d = p; d; d = d->previous.get())
            if ((resources && d->SpendsResources()) || (food && d->SpendsFood()))
                return false;
    }

    // Different codes must ascend, which leaves one accepted sequence for many interchangeable
    // orders of the same steps.
    if (k != q)
        return k > q;
    // Repeated wonder steps must not grow in value1: 3 then 2 is accepted, 2 then 3 is not.
    if (isWonderBuilding(k))
        return value1 <= p->value1;
    // For other repeats value2 must fall, and on a tie value1 must not rise. After value1 5 and
    // value2 2, the pair 9 and 1 is accepted, but 9 and 2 is rejected.
    if (value2 != p->value2)
        return value2 < p->value2;
    return value1 <= p->value1;
}

bool AI::TurnDescription::IsPolitic() const {
    // Relies on the political actions having the lowest codes, so a new action inserted up to
    // PREPARE_EVENT becomes political too.
    return action <= TurnDescriptionAction::PREPARE_EVENT && action != TurnDescriptionAction::TRY_AGGRESION;
}

bool AI::TurnDescription::SpendsResources() const {
    return action == TurnDescriptionAction::BUILD_WONDER_2 || action == TurnDescriptionAction::MOLVEDARI_BUILD || action == TurnDescriptionAction::UPGRADE ||
           action == TurnDescriptionAction::BUILD;
}

bool AI::TurnDescription::SpendsFood() const {
    return action == TurnDescriptionAction::MOLVEDARI_BUILD || action == TurnDescriptionAction::RAISE_POPULATION;
}

const char* AI::TurnDescription::GetActionName(int code) {
    // Several codes share one text, such as TAKE_CARD, so the name alone doesn't identify the
    // action. A code outside the table gives an empty string.
    return code >= 0 && code < kActionCount ? kActionNames[code] : "";
}

// Indexes are resolved against the image and row passed in, so a hand that has changed since would
// yield another card's name. Either pointer may be null; the card's name is then left out.
std::string AI::TurnDescription::ToTraceLine(const PlayerImage* image, const CardRowImage* cardRow) const {
    // What follows the name: the card or number the action is about.
    std::string line;
    std::string name = GetActionName(action);
    switch (action) {
    case TurnDescriptionAction::COLONIZE:
        name = "COLONIZE with FARNWICK";
        appendName(line, militaryInHand(image, value1));
        break;
    case TurnDescriptionAction::TRY_AGGRESION:
    case TurnDescriptionAction::PLAY_AGGRESSION:
    case TurnDescriptionAction::FAIL_AGGRESSION:
    case TurnDescriptionAction::OFFER_PACT:
    case TurnDescriptionAction::PREPARE_EVENT:
    case TurnDescriptionAction::PLAY_TACTIC:
        appendName(line, militaryInHand(image, value1));
        break;
    case TurnDescriptionAction::DISCARD:
        appendName(line, militaryInHand(image, value1));
        line += " (" + std::to_string(value1) + ")";
        break;
    case TurnDescriptionAction::CANCEL_PACT:
        if (image && value1 >= 0 && value1 < (int)image->pacts.size() && image->pacts[(size_t)value1])
            line += image->pacts[(size_t)value1]->GetMilitaryIdent().c_str();
        break;
    case TurnDescriptionAction::TAKE_AND_PLAY_LEADER:
    case TurnDescriptionAction::TAKE_CARD:
    case TurnDescriptionAction::TAKE_CARD_2:
    case TurnDescriptionAction::TAKE_AND_PLAY_TECH:
    case TurnDescriptionAction::TAKE_AND_EXCHANGE_LEADER:
    case TurnDescriptionAction::TAKE_WONDER:
    case TurnDescriptionAction::USKAVEL_TAKE_CARD:
    case TurnDescriptionAction::TAKE_CARD_3:
        if (const Civil* card = rowCard(cardRow, value1)) {
            line += card->GetIdentifier().c_str();
            // The taking cost depends on the player as well as the slot, so it is printed only
            // when an image is given.
            if (image)
                line += " [" + std::to_string(image->GetCivilTakingCost(card, CardRow::GetSlotCostbyIndex(value1))) +
                        "]";
        }
        break;
    case TurnDescriptionAction::PLAY_LEADER:
    case TurnDescriptionAction::DO_REVOLUTION:
    case TurnDescriptionAction::WENNICK_DO_REVOLUTION:
    case TurnDescriptionAction::USKAVEL_PLAY_TECH:
    case TurnDescriptionAction::WENNICK_PLAY_TECH:
    case TurnDescriptionAction::PLAY_TECH:
    case TurnDescriptionAction::EXCHANGE_LEADER:
        appendName(line, civilInHand(image, value1));
        break;
    case TurnDescriptionAction::PLAY_BOOSTER_CARD:
        // Here the hand index is value2, not value1 as in the cases above.
        appendName(line, civilInHand(image, value2));
        break;
    case TurnDescriptionAction::BUILD_WONDER:
    case TurnDescriptionAction::BUILD_WONDER_2:
        // The wonder's name comes from the image; value1 is not printed.
        if (image && image->wonderUnderConstruction)
            line += image->wonderUnderConstruction->GetIdentifier().c_str();
        break;
    case TurnDescriptionAction::MOLVEDARI_BUILD:
        name = "BUILD using MOLVEDARI";
        appendName(line, civilNameInSlot(image, value1));
        break;
    case TurnDescriptionAction::DESTROY:
    case TurnDescriptionAction::DESTROY_2:
    case TurnDescriptionAction::REBUILD:
    case TurnDescriptionAction::USKAVEL_BUILD:
    case TurnDescriptionAction::BUILD:
        appendName(line, civilNameInSlot(image, value1));
        break;
    case TurnDescriptionAction::USKAVEL_UPGRADE:
    case TurnDescriptionAction::UPGRADE: {
        // value 1 = 3 × target slot + the source's age within the target's line.
        const int target = value1 / 3, sourceAge = value1 % 3;
        appendName(line, civilNameInSlot(image, (target / PlayerImage::kAges) * PlayerImage::kAges + sourceAge));
        line += " -> ";
        appendName(line, civilNameInSlot(image, target));
        break;
    }
    case TurnDescriptionAction::ADOPT_TACTIC:
        if (const Military* tactic = TableCards::CommonTactic(value1).military)
            line += tactic->GetIdentifier().c_str();
        break;
    case TurnDescriptionAction::USE_HALDECK:
        line += value1 == 0 ? "for ARMY" : "for CULTURE";
        break;
    case TurnDescriptionAction::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION:
    case TurnDescriptionAction::RESOLVE_EVENT:
        line += std::to_string(value1);
        break;
    case TurnDescriptionAction::USE_KORDANNE:
    case TurnDescriptionAction::STEAL_BLUE_TECH:
        // The number follows the name without a blank.
        name += std::to_string(value1);
        break;
    case TurnDescriptionAction::END_TURN:
        if (value1 == 1)
            name += " +2 strength";
        else if (value1 == 2)
            name += " civil";
        break;
    default:
        break;
    }
    // Joined only after the switch, because some cases change the name itself. An empty operand
    // adds no trailing blank.
    line = line.empty() ? name : name + " " + line;

    // A negative value2 means there is no second operand; 0 is a valid one, such as the first
    // seat.
    if (value2 >= 0) {
        switch (action) {
        case TurnDescriptionAction::TRY_AGGRESION:
        case TurnDescriptionAction::PLAY_AGGRESSION:
        case TurnDescriptionAction::FAIL_AGGRESSION:
            line += " to " + seatName(value2);
            break;
        case TurnDescriptionAction::OFFER_PACT:
            line += " to " + seatName(value2) + " as " + (flag ? "A" : "B");
            break;
        case TurnDescriptionAction::ADOPT_TACTIC:
            line += " [improved]";
            break;
        default:
            // Only marks that a second operand was given: what it names
            // (an action card, a finished wonder) differs by code.
            line += " with ";
            break;
        }
    }
    // For OFFER_PACT the flag chooses side A or B, already printed above, and has nothing to do
    // with trade routes.
    if (flag && action != TurnDescriptionAction::OFFER_PACT)
        line += " using TRADE ROUTES";
    return line;
}

} // namespace VURN
