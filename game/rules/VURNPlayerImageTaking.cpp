// The transactions of taking a civil card from the card row and of raising
// population, with the small builders other actions share: an action card
// played with an action, the culture of a kidnapped card and the raising
// bonus of ROVENA_GALINDE.
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGameSession.h"
#include "VURNGraphStats.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesLog.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

namespace VURN {

namespace {

using Rules::AddStat;

void bigIndented(Transaction* transaction, const Brask::String& text) {
    PlayerImage::ActionLogDetail(transaction, text);
}

// The card row's slot holds the card: read from the session's rules-side
// row, also when the computer opponent builds on a copy.
bool cardRowHolds(int slot, const Civil* card) {
    GameSession* session = GetVURNGameSession();
    CardRow* row = session ? session->GetCardRow() : nullptr;
    // A missing session, a missing row and an invalid slot all give the same answer as a wrong
    // card.
    if (!row || !CardRow::validIndex(slot))
        return false;
    Brask::Ptr<CivilCard> shown = row->GetCardBySlotIndex(slot);
    return shown && shown->GetCivil() == card;
}

} // namespace

// Appends the steps to the transaction it is given and hands the same one back. Steps that change
// the game are added whether or not log is set; log governs the texts and statistics. A wonder
// leaves by its own branch, so the leader effects further down do not apply to it.
Transaction* PlayerImage::CardTakingTransactionPI(Transaction* transaction, Civil* card, int slot, bool useUskavel,
                                                  bool log) {
    // The discount is set only while the checks run, so that they accept a player who can pay the
    // reduced price alone. It is then set to 0, not to an earlier value, so it has to be 0 on
    // entry.
    if (useUskavel)
        civilActionDiscount = 1;
    const int slotCost = CardRow::validIndex(slot) ? CardRow::GetSlotCostbyIndex(slot) : 0;
    ConsistencyCheck(card && cardRowHolds(slot, card), "CardTakingTransaction - civil inconsistency");
    ConsistencyCheck(card && CanTakeCivil(card) && CanPayCivilActions(GetCivilTakingCost(card, slotCost)),
                     "CardTakingTransaction - performing action that should not be possible");
    if (useUskavel)
        civilActionDiscount = 0;
    // The checks above test the card for null before they use it, and this line covers the case
    // that they return.
    if (!card)
        return transaction;

    int cost = GetCivilTakingCost(card, slotCost);
    if (useUskavel) {
        transaction->AddUsedUskavel();
        // The discount field is 0 again, so the saved action is taken off here by hand. A price of
        // 3 becomes 2, and the USK_TAKE statistic later adds the 1 back to report the full price.
        cost -= 1;
    }
    const Brask::String payment = log ? LogCivilActionsPaying(cost) : Brask::String();
    AddPayingCivilActions(transaction, cost, log);

    if (card->IsWonder()) {
        // With delayed cards the wonder is taken like any other card and is not started at once.
        const bool delayed = Rules::SessionFlag("cardsDelay");
        if (delayed)
            transaction->AddTakeCard(card, slot);
        else
            transaction->AddStartWonder(card, slot);
        const bool tossiverno2 = Rules::Is(leader, "TOSSIVERNO_2");
        // The resource belongs to the rules and is asked for before the log test. A result of 0 is
        // reported further down as a shortage.
        const int gained = tossiverno2 ? AddResourceGainToTransaction(transaction, 1) : 0;
        if (!log)
            return transaction;
        ActionLogMain(transaction, payment,
                      GameText(delayed ? "log-a-take-card" : "log-a-take-wonder", Who(), card->GetMsgName()));
        AddStat(transaction, "A_TAKE", card, slot, slotCost, cost);
        if (HasTossiverno() && !Rules::SessionFlag("wondersMixRule")) {
            const int wonders = (int)finishedWonders.size();
            if (wonders >= 1)
                bigIndented(transaction, GameText("log-ad-tossiverno-ca", Who(), wonders, leader->GetMsgName()));
            AddStat(transaction, "TOSSI_CA", card, wonders);
            if (tossiverno2) {
                bigIndented(transaction, GameText("log-ad-tossiverno-res", Who(), 1, leader->GetMsgName()));
                if (gained == 0)
                    ActionLogDetail(transaction, GameText("log-shortage-nothing"));
                AddStat(transaction, "TOSSI_RES", card, 1);
            }
        }
        // This only reports the effect; no step is added to the transaction for it.
        if (card->GetIdentifier() == "TAJ_MAHAL" && leaderDiscarded) {
            bigIndented(transaction, GameText("log-ad-tajmahal", Who(), card->GetMsgName()));
            AddStat(transaction, "TAJ_CA", 2);
        }
        return transaction;
    }

    transaction->AddTakeCard(card, slot);
    if (card->IsLeader())
        transaction->AddLeaderTaken(card);
    int culture = 0;
    // The culture comes with the leader's second ability from version 273 on. In other cases it
    // stays 0 and its log line is left out.
    if (useUskavel && Rules::Version() >= 273 && leader) {
        culture = leader->GetGenericEffect(2);
        transaction->AddChangeCulture(culture);
    }
    if (log) {
        AddStat(transaction, "A_TAKE", card, slot, slotCost, cost);
        // The hand is compared as it stands, the new card being so far only in the transaction.
        // Equality means that the hand had already reached the number of civil actions.
        if (HasAWonder("LIBRARY_OF_ALEXANDRIA") && (int)civilHand.size() == GetCivilActionsTotal())
            AddStat(transaction, "LIBR_CC");
        if (useUskavel) {
            const Brask::String leaderName = leader ? leader->GetMsgName() : Brask::String();
            ActionLogMain(transaction, payment,
                          GameText("log-a-take-card-usk", Who(), card->GetMsgName(), leaderName));
            if (culture >= 1)
                bigIndented(transaction, GameText("log-ad-uskavel", Who(), culture, leaderName));
            AddStat(transaction, "USK_TAKE", card, cost + 1);
            transaction->AddFeat("uskavelCult");
        } else {
            ActionLogMain(transaction, payment, GameText("log-a-take-card", Who(), card->GetMsgName()));
        }
        if (Rules::Is(leader, "SELIVORUS") && card->IsLeader()) {
            bigIndented(transaction, GameText("log-ad-selivorus", Who(), leader->GetMsgName()));
            AddStat(transaction, "SELIV_CA");
        }
        if (Rules::Is(leader, "PELLUCK") && card->IsTech() && slot >= 5) {
            bigIndented(transaction, GameText("log-ad-pelluck", Who(), leader->GetMsgName()));
            AddStat(transaction, "PELL_CA", card, cost + 1);
        }
        const bool westrum = card->GetIdentifier() == "ABRIEL_WESTRUM";
        if (westrum || card->GetIdentifier() == "TAVIN_DUMARESK") {
            const int effect = card->GetGenericEffect(0);
            // Just enough happy faces will do: 3 faces for a need of 3 pass. When they fall short,
            // the statistic is still written, with 0, but no text appears.
            if (happyFaces >= GetSmilesNeededByPopulation()) {
                AddStat(transaction, westrum ? "WESTRUM_CA" : "DUMARESK_CA", -effect);
                bigIndented(transaction, GameText(westrum ? "log-ad-westrum-actions" : "log-ad-dumaresk-actions",
                                                  Who(), effect));
            } else {
                AddStat(transaction, westrum ? "WESTRUM_CA" : "DUMARESK_CA", 0);
            }
        }
    }
    // Kept outside the log block above, because the science point is due even when nothing is
    // logged.
    if (Rules::Is(leader, "MENISTRAL") && card->IsTech()) {
        transaction->AddChangeScience(1, false);
        if (log) {
            bigIndented(transaction, GameText("log-ad-menistral", Who(), leader->GetMsgName()));
            AddStat(transaction, "MENIS_SCI");
        }
    }
    return transaction;
}

// Shared by the actions that play a card. The reserves argument matters only for a card of type
// AT_RESERVES; callers with another type can pass -1.
void PlayerImage::AddActionCardPlaying(Transaction* transaction, Civil* card, int index, bool log, int reserves) {
    transaction->AddPlayActionCard(card, index);
    // Comes before the log test, as it can change culture and not just the log.
    CheckAndAddKidnappingBonus(transaction, card, log);
    if (!log || !card)
        return;
    // The index is tested against the hand first, so a card played from elsewhere with an index
    // outside it is skipped here.
    if (index >= 0 && index < (int)civilHand.size() && civilHand[(size_t)index]->newlyTaken && HasAWonder("HARVARD") &&
        !newActionCardPlayed)
        AddStat(transaction, "HARV_USE", card);
    if (!HasWorkingSilkRoad())
        return;
    // Five flags for the statistic, set by the card's action type. Some types set two of them, and
    // a type not listed leaves all at 0, yet the statistic is still written.
    int f[5] = {0, 0, 0, 0, 0};
    switch (card->GetActionType()) {
    case AT_PROD_DISCOUNT:
    case AT_WONDER_DISCOUNT:
    case AT_UPGRADE_DISCOUNT:
    case AT_MIL_BOOST:
    case AT_URBAN_GROWTH:
        f[0] = 1;
        break;
    case AT_SCIENCE:
    case AT_ADV_KEEP:
        f[2] = 1;
        break;
    case AT_MIL_DISCOUNT:
        f[0] = f[4] = 1;
        break;
    case AT_POP_KEEP:
        f[1] = 1;
        break;
    case AT_CULT_BOOST:
        f[3] = 1;
        break;
    case AT_CULTURAL_HERITAGE:
        f[2] = f[3] = 1;
        break;
    case AT_STOCK_PILE:
        f[0] = f[1] = 1;
        break;
    case AT_RESERVES:
        // Here the player's choice decides: 0 sets the first flag, any other value the second, so
        // exactly one of them is set.
        f[0] = reserves == 0 ? 1 : 0;
        f[1] = reserves != 0 ? 1 : 0;
        break;
    default:
        break;
    }
    AddStat(transaction, "SILKR_USE", card, f[0], f[1], f[2], f[3], f[4]);
}

void PlayerImage::CheckAndAddKidnappingBonus(Transaction* transaction, Civil* card, bool log) {
    // The card itself is compared, not its identifier. As card is not null here, an image without
    // a kidnapped card does not match.
    if (!card || card != kidnappedCivil)
        return;
    Military* kidnapping = Rules::MilitaryCard("KIDNAPPING");
    transaction->AddChangeCulture(kidnapping ? kidnapping->GetGenericEffect(0) : 0);
    // Clearing the mark in the same transaction keeps the bonus from being paid a second time.
    transaction->AddSetKidnappedCivil(nullptr);
    // The kidnapping counts as a culture aggression in the graphs once its
    // bonus has taken effect; the graphs are told at once, log or not.
    GameSession* session = GetVURNGameSession();
    if (GraphStats* graphs = session ? session->GetGraphStats() : nullptr)
        graphs->kidnapPending = true;
    if (!log)
        return;
    bigIndented(transaction, GameText("log-kidnapping-culture", Who(), card->GetMsgName(),
                                      kidnapping ? kidnapping->GetMsgName() : Brask::String("KIDNAPPING")));
    AddStat(transaction, "AGGR_KIDN_C", kidnapping ? (int)kidnapping->GetStatId() : 0, (int)card->GetStatId());
}

// Adds one science and one culture with or without a log, so both exits of the population
// transaction have to call it.
void PlayerImage::CheckRovenaGalindeRaisingBonus(Transaction* transaction, bool log) {
    if (!Rules::Is(leader, "ROVENA_GALINDE"))
        return;
    transaction->AddChangeScience(1, false);
    transaction->AddChangeCulture(1);
    if (log) {
        bigIndented(transaction, GameText("log-rovena-galinde-bonus", Who(), leader->GetMsgName()));
        AddStat(transaction, "ROVGA_SC", 1, 1);
    }
}

// Builds payment, new population and, for an action card, the food it brings. The price is read
// first, before any step is added. The food is tried out on this image and put back, so what stays
// behind is the list of steps.
Transaction* PlayerImage::PopulationIncreasingTransactionPI(Transaction* transaction, Civil* actionCard, int index,
                                                            bool log, bool useTradeRoutes) {
    ConsistencyCheck(!actionCard || (actionCard->IsAction() && actionCard->GetActionType() == AT_POP_KEEP),
                     "PopulationIncreasingTransaction - only frugality can be used as action card");
    ConsistencyCheck(CanDoPopulationIncreasingAction(false),
                     "PopulationIncreasingTransaction - performing action that should not be possible");
    const int price = GetPopulationIncreasingCost();
    const Brask::String payment = log ? LogCivilActionsPaying(1) : Brask::String();
    AddPayingCivilActions(transaction, 1, log);
    // A price of 0 adds no payment at all, and then the trade pact is not marked as used either.
    if (price >= 1) {
        if (useTradeRoutes) {
            // The pact swaps one food for one resource: a price of 3 is paid with 2 food and 1
            // resource.
            AddFoodPaymentToTransaction(transaction, price - 1);
            AddResourcePaymentToTransaction(transaction, 1, true);
            transaction->AddSimpleAction(Atomic::AUsedTradePactExchange);
        } else {
            AddFoodPaymentToTransaction(transaction, price);
        }
    }
    transaction->AddChangePopulation(1);

    // The food of the card is placed on the farms as they stand after the
    // price (from 233 on) and turned into token changes; the image itself
    // is put back as it was.
    int bonus = 0;
    int gained = 0;
    if (actionCard) {
        bonus = actionCard->GetGenericEffect(0) + ActionCardBonus();
        const bool afterPrice = Rules::Version() >= 233;
        // The save levels below overwrite the stored copies; they come back too.
        const std::array<TechSlot, kSlotCount> slotsBefore = techSlots;
        const int32_t storedBank = storedBlueBank, superStoredBank = superStoredBlueBank;
        if (afterPrice) {
            // The outer save level. The price is then paid on the image, in the same split as in
            // the transaction, so that the gain below meets the farms as the player will have
            // them.
            SuperStoreResourcesAndFood();
            if (price >= 1) {
                PayFood(useTradeRoutes ? price - 1 : price);
                if (useTradeRoutes)
                    PayResources(1);
            }
        }
        // The inner save level is taken after the price is paid. The differences below thus hold
        // the gain alone; the payment is already in the transaction and would otherwise count
        // twice.
        StoreFood();
        gained = GainFood(bonus);
        for (int age = 0; age < kAges; ++age) {
            TechSlot& farm = GetSlot(TT_FARM, age);
            // One step for each farm that changed: 2 tokens stored and 3 now give a change of +1.
            if (farm.blueTokens != farm.storedBlueTokens)
                transaction->AddChangeBlueTokensFarm(farm.civil ? farm.civil->GetAge() : age,
                                                     farm.blueTokens - farm.storedBlueTokens);
        }
        // The levels are undone in reverse order, first the gain and then the price.
        RestoreFood();
        if (afterPrice)
            SuperRestoreResourcesAndFood();
        // Has to come last, since the restores above work from the stored copies that these lines
        // replace.
        techSlots = slotsBefore;
        storedBlueBank = storedBank;
        superStoredBlueBank = superStoredBank;
    }

    // The same rule steps as in the logged path below, without texts. A step added to one path has
    // to be added to the other, or the result would depend on logging.
    if (!log) {
        if (actionCard)
            AddActionCardPlaying(transaction, actionCard, index, false, -1);
        CheckRovenaGalindeRaisingBonus(transaction, false);
        return transaction;
    }
    if (useTradeRoutes)
        AddStat(transaction, "PC_TR_F");
    AddStat(transaction, "A_POP", actionCard, price, gained, (int)yellowBank);
    Rules::AddAchievementIfRegistered(transaction, GetPlayer(), "n_people", 1);
    if (actionCard) {
        ActionLogMain(transaction, payment, GameText("log-a-action", Who(), actionCard->GetMsgName()));
        bigIndented(transaction, GameText("log-ada-frugality", Who(), bonus, LogFoodPaying(price, useTradeRoutes)));
        if (HasWorkingSilkRoad()) {
            Civil* silkRoad = Rules::CivilCard("SILK_ROAD");
            bigIndented(transaction, GameText("log-ada-silk-effect", silkRoad ? silkRoad->GetMsgName() : Brask::String()));
        }
        // The farms could not take all the food of the card, so the amount that did fit is told.
        if (gained < bonus)
            bigIndented(transaction, GameText("log-shortage-food-gain", gained));
    } else {
        ActionLogMain(transaction, payment, GameText("log-a-population", Who(), LogFoodPaying(price, useTradeRoutes)));
    }
    if (Rules::Is(leader, "ELDOVAN")) {
        bigIndented(transaction, GameText("log-ad-eldovan", Who(), leader->GetMsgName()));
        AddStat(transaction, "ELDOVAN_FOOD");
    }
    if (actionCard) {
        // Placed after the main log line, so that a kidnapping detail follows the action it
        // belongs to.
        AddActionCardPlaying(transaction, actionCard, index, true, -1);
        Rules::AddAchievementIfRegistered(transaction, GetPlayer(), "n_actions", 1);
    }
    CheckRovenaGalindeRaisingBonus(transaction, true);
    return transaction;
}

} // namespace VURN
