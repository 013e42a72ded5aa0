// Paying for an action (civil and military actions, food and resources with
// the trade-routes pact, the reserves kept for units and urban buildings,
// token totals with shortages) and the lines an action writes into the log.
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesLog.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

namespace {

// Serves as the key for the pact tests and also as the name shown in the log when the pact or its
// card cannot be found.
constexpr const char* kTradeRoutes = "TRADE_ROUTES_AGREEMENT";

// Each of these strings is the tail of a picture tag. LogActionsPaying writes the opening and the
// offset in front of it, so they cannot be used alone.
const char* const kBlankPicture = "s='GameScene/blank_action.png' height='f' />";
const char* const kNoActionPicture = "s='GameScene/no_action.png' height='f' />";
const char* const kCivilPicture = "s='GameScene/action_ball_civil.png' height='f' />";
const char* const kMilitaryPicture = "s='GameScene/action_ball_military.png' height='f' />";

} // namespace

// Returns nothing, so a caller cannot tell that the check failed, and goes on with its work if
// ReportInconsistency returns.
void ConsistencyCheck(bool ok, const char* message) {
    if (!ok)
        ReportInconsistency(message);
}

const Brask::BraskPlayerI* PlayerImage::Who() const { return player.get(); }

// ---- actions ------------------------------------------------------------

void PlayerImage::AddPayingCivilActions(Transaction* transaction, int count, bool log) {
    const int unspent = GetCivilActions();
    // One military action may stand in for exactly one missing civil action. With 2 civil actions
    // unspent and a price of 3, this spends 2 civil and 1 military and marks the use; a price of 4
    // is too far off and takes the plain path below.
    if (count == unspent + 1 && HasSelivorus() && militaryActions >= 1 && !selivorusUsed) {
        transaction->AddSpendCivilActions(unspent);
        transaction->AddSpendMilitaryActions(1);
        transaction->AddUsedSelivorus();
        if (log)
            Rules::AddStat(transaction, "SELIV_USED");
        return;
    }
    // Nothing here tests that the count is covered, so the caller must have made sure of it.
    transaction->AddSpendCivilActions(count);
}

Brask::String PlayerImage::LogCivilActionsPaying(int count) const {
    const int unspent = GetCivilActions();
    // Repeats the condition of AddPayingCivilActions, and the two must stay alike or the log would
    // show other actions than those spent. It has to be evaluated while the image still holds the
    // counts from before the payment.
    if (count == unspent + 1 && HasSelivorus() && militaryActions >= 1 && !selivorusUsed)
        return LogActionsPaying(unspent, 1);
    return LogActionsPaying(count, 0);
}

Brask::String PlayerImage::LogActionsPaying(int civil, int military) {
    // Negative counts are drawn as zero, so they can neither shorten the row nor cancel out the
    // other kind.
    civil = std::max(civil, 0);
    military = std::max(military, 0);
    const bool none = civil == 0 && military == 0;
    const int shown = none ? 1 : civil + military;
    // Short rows are filled up to three pictures, the no-action picture counting as one. One civil
    // action gives two blanks and one ball, while four actions give no blanks.
    const int blanks = std::max(0, 3 - shown);
    const int total = blanks + shown;
    // Longer rows overlap more, to hold their width down: three pictures use 50, four use 67 and
    // five use 75, after integer division. The total is above 3 where the division is made, so the
    // divisor cannot be zero.
    const int overlap = total <= 3 ? 50 : 100 - 100 / (total - 1);
    Brask::String row;
    int index = 0;
    auto picture = [&](const char* source) {
        row.Append("<img ");
        // The first picture gets a fixed positive offset, and each later one is pulled back over
        // its neighbour. The index counts across all the loops below, so the order of the calls is
        // the order in the row.
        row.Append(index++ == 0 ? Brask::String::Format("pl='10%%' ") : Brask::String::Format("pl='-%d%%' ", overlap));
        row.Append(source);
    };
    // Blanks come first, which pushes the real pictures to the end of the row, next to the
    // message.
    for (int i = 0; i < blanks; ++i)
        picture(kBlankPicture);
    if (none)
        picture(kNoActionPicture);
    for (int i = 0; i < civil; ++i)
        picture(kCivilPicture);
    for (int i = 0; i < military; ++i)
        picture(kMilitaryPicture);
    row.Append("<n />");
    return row;
}

// ---- food and resources ---------------------------------------------------

void PlayerImage::AddPayingFood(Transaction* transaction, int amount, bool useTradeRoutes) {
    // Leaving here also keeps the trade-routes exchange from being marked as used when there is
    // nothing to pay.
    if (amount < 1)
        return;
    if (!useTradeRoutes) {
        AddFoodPaymentToTransaction(transaction, amount);
        return;
    }
    // One unit of the price moves to the other good: 3 food become 2 food and 1 resource, and 1
    // food becomes just 1 resource. The flag is taken at its word here, so the caller must already
    // know that the pact allows the exchange.
    if (amount > 1)
        AddFoodPaymentToTransaction(transaction, amount - 1);
    AddResourcePaymentToTransaction(transaction, 1, true);
    transaction->AddSimpleAction(Atomic::AUsedTradePactExchange);
}

void PlayerImage::AddPayingRes(Transaction* transaction, int amount, bool useTradeRoutes) {
    if (amount < 1)
        return;
    if (!useTradeRoutes) {
        AddResourcePaymentToTransaction(transaction, amount, true);
        return;
    }
    // The mirror of AddPayingFood: a price of 3 resources becomes 2 resources and 1 food.
    if (amount > 1)
        AddResourcePaymentToTransaction(transaction, amount - 1, true);
    AddFoodPaymentToTransaction(transaction, 1);
    transaction->AddSimpleAction(Atomic::AUsedTradePactExchange);
}

namespace {

// The exchange the trade-routes pact makes of a payment of both: +1 food
// and -1 resource as its A side, the opposite as its B side, 0 for none.
// Each side needs a unit of the price it lowers and a unit of the other
// good on hand (the image's own food or resources) to pay in its place.
int tradeRoutesExchange(const PlayerImage& image, int foodPrice, int resourcePrice, bool useTradeRoutes) {
    if (!useTradeRoutes || !image.CanUseTradeRoutes())
        return 0;
    // Side A is asked first, so it wins if both sides would qualify.
    if (image.HasPactAsA(kTradeRoutes) && resourcePrice >= 1 && image.food >= 1)
        return 1;
    if (image.HasPactAsB(kTradeRoutes) && foodPrice >= 1 && image.resources >= 1)
        return -1;
    return 0;
}

} // namespace

void PlayerImage::AddPayingFoodAndRes(Transaction* transaction, int foodAmount, int resourceAmount,
                                      bool useTradeRoutes) {
    if (foodAmount <= 0 && resourceAmount < 1)
        return;
    // The result shifts one unit between the prices. For 2 food and 3 resources, +1 makes it 3 and
    // 2, -1 makes it 1 and 4, and 0 leaves it alone. Unlike in the single payments, the pact is
    // tested here, so the flag is merely a wish.
    const int exchange = tradeRoutesExchange(*this, foodAmount, resourceAmount, useTradeRoutes);
    // Either part may drop to zero through the exchange: 0 food and 1 resource with +1 is paid as
    // 1 food alone.
    if (foodAmount + exchange > 0)
        AddFoodPaymentToTransaction(transaction, foodAmount + exchange);
    if (resourceAmount - exchange > 0)
        AddResourcePaymentToTransaction(transaction, resourceAmount - exchange, false);
    // Marked when a unit was really exchanged, not whenever the caller asked for it.
    if (exchange != 0)
        transaction->AddSimpleAction(Atomic::AUsedTradePactExchange);
}

namespace {

Brask::String usingTradeRoutes(const PlayerImage& image) {
    ConcludedPact* pact = image.GetPact(kTradeRoutes);
    return GameText("log-using-trade-routes",
                    pact && pact->military ? pact->military->GetMsgName() : Brask::String(kTradeRoutes));
}

} // namespace

Brask::String PlayerImage::LogFoodPaying(int amount, bool useTradeRoutes) const {
    // Follows the split of AddPayingFood: 3 food are shown as 2 food and 1 resource.
    if (useTradeRoutes && amount >= 1)
        return GameText("gen-food-and-res", amount - 1, 1) + usingTradeRoutes(*this);
    return GameText("gen-food", amount);
}

Brask::String PlayerImage::LogResPaying(int amount, bool useTradeRoutes) const {
    if (useTradeRoutes && amount >= 1)
        return GameText("gen-res-and-food", amount - 1, 1) + usingTradeRoutes(*this);
    return GameText("gen-res", amount);
}

Brask::String PlayerImage::LogFoodAndResPaying(int foodAmount, int resourceAmount, bool useTradeRoutes) const {
    // Asks the same function as AddPayingFoodAndRes, so text and payment agree as long as the
    // image does not change between the two calls.
    const int exchange = tradeRoutesExchange(*this, foodAmount, resourceAmount, useTradeRoutes);
    Brask::String text = GameText("gen-food-and-res", foodAmount + exchange, resourceAmount - exchange);
    return exchange != 0 ? text + usingTradeRoutes(*this) : text;
}

Brask::String PlayerImage::LogFoodAndOrResPaying(int foodAmount, int resourceAmount, bool useTradeRoutes) const {
    // A price in one good gets the shorter text. Prices in both goods, and a price of nothing at
    // all, go to the combined text at the end.
    if (foodAmount > 0 && resourceAmount == 0)
        return LogFoodPaying(foodAmount, useTradeRoutes);
    if (foodAmount == 0 && resourceAmount >= 1)
        return LogResPaying(resourceAmount, useTradeRoutes);
    return LogFoodAndResPaying(foodAmount, resourceAmount, useTradeRoutes);
}

// ---- reserves -----------------------------------------------------------------

namespace {

// Covers as much of the cost as the reserve holds. When the reserve covers
// it all and the trade-routes pact could turn a payment of the other good
// into this one, one unit is left to pay so that the exchange can be made.
int useReserve(int reserve, int& cost, bool exchangeOpen) {
    // An empty or negative reserve covers nothing, and the cost then stays as it was.
    int used = reserve >= 1 ? std::min(cost, reserve) : 0;
    cost -= used;
    // Reserve 5 and cost 3 use 3 and leave 0; with the exchange open they use 2 and leave 1.
    // Testing used keeps a cost that was 0 from the start from being raised to 1.
    if (cost == 0 && used >= 1 && exchangeOpen) {
        cost = 1;
        used -= 1;
    }
    return used;
}

} // namespace

// The cost is lowered in place to what is still to be paid, and the return value is the part the
// reserve took over.
int PlayerImage::CheckMilitaryResources(Transaction* transaction, Civil* civil, int& cost, bool useTradeRoutes) {
    if (!civil || !civil->IsUnit())
        return 0;
    const bool exchange = useTradeRoutes && CanUseTradeRoutes() && HasPactAsB(kTradeRoutes) && resources >= 1;
    const int used = useReserve(militaryResources, cost, exchange);
    // The spending is recorded in the transaction, and this method does not lower the
    // militaryResources field itself.
    if (used >= 1)
        transaction->AddChangeMilitaryResources(-used);
    return used;
}

int PlayerImage::CheckUrbanResources(Transaction* transaction, Civil* civil, int& cost, bool useTradeRoutes) {
    // Wonders built with food are left out, since this reserve stands in for resources.
    if (!civil || !(civil->IsUrbanBuilding() || (civil->IsWonder() && !civil->IsWonderBuiltUsingFood())))
        return 0;
    // Side A pays one food in place of a resource, which needs at least one resource left in the
    // price. That is why the reserve may have to stop one unit short.
    const bool exchange = useTradeRoutes && CanUseTradeRoutes() && HasPactAsA(kTradeRoutes) && food >= 1;
    const int used = useReserve(urbanResources, cost, exchange);
    if (used >= 1)
        transaction->AddChangeUrbanResources(-used);
    return used;
}

int PlayerImage::CheckMilitaryScience(Transaction* transaction, Civil* civil, int& cost) {
    if (!civil || !civil->IsUnit() || militaryScience < 1)
        return 0;
    // Science has no part in the exchange, so the reserve may cover the whole cost. With cost 4
    // and 3 in reserve, 3 are used and 1 remains.
    const int used = std::min(cost, (int)militaryScience);
    cost -= used;
    if (used >= 1)
        transaction->AddChangeMilitaryScience(-used);
    return used;
}

namespace {

void logReserve(const PlayerImage& image, Transaction* transaction, int reserve, int cost, const char* more,
                const char* exactly, const char* partially) {
    Brask::String line;
    // Needs the full price and the reserve from before the payment. Reserve 5 against 3 reports 2
    // left over, 3 against 3 an exact fit, and 2 against 3 a partial cover of 2. A cost already
    // lowered by the check methods would give wrong remainders.
    if (reserve > cost)
        line = GameText(more, image.Who(), reserve - cost);
    else if (reserve == cost)
        line = GameText(exactly, image.Who());
    else
        line = GameText(partially, image.Who(), reserve);
    PlayerImage::ActionLogDetail(transaction, line);
}

} // namespace

void PlayerImage::LogMilitaryResources(Transaction* transaction, int, int cost) const {
    logReserve(*this, transaction, militaryResources, cost, "log-ad-extra-military-res-more",
               "log-ad-extra-military-res-exactly", "log-ad-extra-military-res-partially");
}

void PlayerImage::LogUrbanResources(Transaction* transaction, int, int cost) const {
    logReserve(*this, transaction, urbanResources, cost, "log-ad-extra-urban-res-more",
               "log-ad-extra-urban-res-exactly", "log-ad-extra-urban-res-partially");
}

// ---- token totals -----------------------------------------------------------

void PlayerImage::AddBlueTokensChange(Transaction* transaction, int delta, bool log) {
    // A loss beyond the bank has to be met from tokens in use, at the price of food or resources.
    // For -3 with 1 in the bank, 2 are missing; if one of them cannot be freed, it returns as
    // uncovered and the total drops by 2. This step comes before the change of the total, so that
    // the freed tokens are there to be taken.
    if (delta < 0 && blueBank < -delta) {
        int foodLost = 0;
        int resourcesLost = 0;
        const int uncovered = AddBlueTokenShortageSolution(transaction, -delta - blueBank, foodLost, resourcesLost);
        if (log)
            ActionLogDetail(transaction, GameText("log-blue-loss-shortage",
                                                  LogFoodAndOrResPaying(foodLost, resourcesLost, false)));
        delta += uncovered;
    }
    transaction->AddChangeBlueTokensTotal(delta);
}

void PlayerImage::AddYellowTokensChange(Transaction* transaction, int delta, bool log) {
    // Yellow tokens have no such substitute, so the loss is cut to what the bank holds: -2 with 1
    // in the bank becomes -1.
    if (delta < 0 && yellowBank < -delta) {
        delta = -yellowBank;
        if (log)
            ActionLogDetail(transaction, yellowBank > 0 ? GameText("log-yellow-loss-shortage", (int)yellowBank)
                                                        : GameText("log-yellow-loss-shortage-0"));
    }
    transaction->AddChangeYellowTokensTotal(delta);
}

namespace {

void colonyTokens(PlayerImage& image, Transaction* transaction, Military* colony, int sign, bool log) {
    if (!colony)
        return;
    // The sign turns one set of card values into a gain or a loss: losing a colony with 2 blue
    // tokens asks for -2. Tokens go through the shortage handling above, whereas the action totals
    // are changed directly.
    image.AddBlueTokensChange(transaction, sign * colony->GetBlueTokens(), log);
    image.AddYellowTokensChange(transaction, sign * colony->GetYellowTokens(), log);
    transaction->AddChangeCivilActionsTotal(sign * colony->GetCivilActions());
    transaction->AddChangeMilitaryActionsTotal(sign * colony->GetMilitaryActions());
}

} // namespace

void PlayerImage::AddChangeOfTokensByGainingColony(Transaction* transaction, Military* colony, bool log) {
    colonyTokens(*this, transaction, colony, 1, log);
}

void PlayerImage::AddChangeOfTokensByLosingColony(Transaction* transaction, Military* colony, bool log) {
    colonyTokens(*this, transaction, colony, -1, log);
}

// ---- log lines ----------------------------------------------------------------

void PlayerImage::ActionLogMain(Transaction* transaction, const Brask::String& payment, const Brask::String& message) {
    transaction->LogMsg(payment + message);
}

void PlayerImage::ActionLogDetail(Transaction* transaction, const Brask::String& text) {
    // The indent is taken back right after the line, so that later entries return to their former
    // level.
    transaction->LogBigIndent();
    transaction->LogMsg(text);
    transaction->LogBigUnindent();
}

} // namespace VURN
