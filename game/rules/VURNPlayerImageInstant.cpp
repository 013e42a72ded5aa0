// Playing an action card on its own for one civil action, when its effect
// is immediate: science, military resources and actions, culture, food or
// resources. Action cards that improve another action are played with that
// action; one that reaches this builder is only paid for and played.
#include "VURNGameSession.h"
#include "VURNPlayerImage.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesContext.h"
#include "VURNRulesLog.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

namespace VURN {

namespace {

// The amount of a card whose effect is listed per table size and scaled by
// the opponents ahead of the player: from 288 on the silk-road bonus is
// added once, before that it is added to the amount per opponent.
int tableSizeAmount(const Civil* card, int opponentsAhead, int silkRoad) {
    const int effect = Rules::TableSizeEffect(card);
    if (Rules::Version() >= 288)
        return effect * opponentsAhead + silkRoad;
    return (effect + silkRoad) * opponentsAhead;
}

} // namespace

Transaction* PlayerImage::InstantActionCardTransactionPI(Transaction* transaction, Civil* card, int handIndex, bool log,
                                                         int variant) {
    const Brask::String payment = log ? LogCivilActionsPaying(1) : Brask::String();
    AddPayingCivilActions(transaction, 1, log);
    if (!card)
        return transaction;
    if (log)
        ActionLogMain(transaction, payment, GameText("log-a-action", Who(), card->GetMsgName()));

    const int silkRoad = ActionCardBonus();
    // The card's two amounts with the silk-road bonus.
    const int first = GetActionCardEffect(card, 0);
    const int second = GetActionCardEffect(card, 1);
    auto line = [transaction](const Brask::String& text) { ActionLogDetail(transaction, text); };
    const ActionType type = card->GetActionType();
    switch (type) {
    case AT_SCIENCE:
        transaction->AddChangeScience(first, false);
        if (log) {
            line(GameText("log-ada-science", Who(), first));
            Rules::AddStat(transaction, "A_ASC", card, first, 0);
        }
        break;
    case AT_MIL_DISCOUNT: {
        transaction->AddChangeMilitaryResources(first);
        const int extra = silkRoad == 1 ? 2 : 1;
        transaction->AddChangeExtraMilitary(extra);
        transaction->AddChangeMilitaryActionsTotal(extra);
        if (log) {
            line(GameText("log-ada-patriotism", Who(), extra, first));
            Rules::AddStat(transaction, "A_AMR", card, first);
        }
        break;
    }
    case AT_MIL_BOOST:
    case AT_CULT_BOOST: {
        const bool strength = type == AT_MIL_BOOST;
        GameSession* session = GetVURNGameSession();
        int ahead = 0;
        if (session)
            ahead = strength ? session->GetNumOfPlayersWithMoreStrength(this)
                             : session->GetNumOfPlayersWithMoreCulture(this);
        const int amount = tableSizeAmount(card, ahead, silkRoad);
        if (strength)
            transaction->AddChangeMilitaryResources(amount);
        else
            transaction->AddChangeCulture(amount);
        if (log) {
            line(GameText(strength ? "log-ada-mil-boost" : "log-ada-cult-boost", Who(), amount, ahead));
            Rules::AddStat(transaction, strength ? "A_AMB" : "A_ACB", card, amount, ahead,
                           session ? session->GetPlayingPlayersCount() : 0);
        }
        break;
    }
    case AT_CULTURAL_HERITAGE:
        if (log) {
            line(GameText("log-ada-science+culture", Who(), second, first));
            Rules::AddStat(transaction, "A_ASC", card, second, first);
        }
        transaction->AddChangeCulture(first);
        transaction->AddChangeScience(second, false);
        break;
    case AT_STOCK_PILE:
        AddFoodAndResourceGainToTransaction(transaction, second, first);
        if (log) {
            line(GameText("log-ada-resources+food", Who(), first, second));
            Rules::AddStat(transaction, "A_ARF", card, second, first, second, first);
        }
        break;
    case AT_RESERVES:
        if (variant == 0) {
            const int gained = AddResourceGainToTransaction(transaction, first);
            if (log) {
                line(GameText("log-ada-resources", Who(), first));
                if (gained < first)
                    line(GameText("log-shortage-res-gain", gained));
                Rules::AddStat(transaction, "A_ARF", card, first, 0, gained, 0);
            }
        } else {
            const int gained = AddFoodGainToTransaction(transaction, second);
            if (log) {
                line(GameText("log-ada-food", Who(), second));
                if (gained < second)
                    line(GameText("log-shortage-food-gain", gained));
                Rules::AddStat(transaction, "A_ARF", card, 0, second, 0, gained);
            }
        }
        break;
    default:
        // Improves another action: played with it, not on its own.
        break;
    }

    if (log && silkRoad == 1) {
        const bool twoAmounts = type == AT_MIL_DISCOUNT || type == AT_CULTURAL_HERITAGE || type == AT_STOCK_PILE;
        line(GameText(twoAmounts ? "log-ada-silk-effects" : "log-ada-silk-effect", Rules::CardName("SILK_ROAD")));
    }

    // Off the log this adds only the play of the card and the kidnapping bonus.
    AddActionCardPlaying(transaction, card, handIndex, log, variant);
    if (log)
        Rules::AddAchievementIfRegistered(transaction, GetPlayer(), "n_actions", 1);
    return transaction;
}

} // namespace VURN
