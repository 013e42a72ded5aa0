// The transactions of building, upgrading and destroying buildings and
// units, of building a unit with BRANNOC_MOLVEDARI, and the small builders
// other transactions share: the action and token totals that change when
// one card replaces another, and the wonder COLOSSEUM.
#include "VURNPlayerImage.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesContext.h"
#include "VURNRulesLog.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

using Rules::AddStat;

namespace {

// A card's effect value; a missing card counts 0.
int figure(const Civil* card, int32_t (Civil::*value)() const) { return card ? (card->*value)() : 0; }

// The action a building or an upgrade costs: a military one for a unit,
// else one civil action (none with USKAVEL's). Answers the payment text of
// the main line.
Brask::String payManipulationAction(PlayerImage& image, Transaction* transaction, const Civil* card, bool useUskavel,
                                    bool log) {
    // A unit returns here, so the civil action and the AddUsedUskavel mark below concern only
    // farms, mines, urban buildings and the like. A null card falls through to the civil part,
    // which is why callers test for null before they come here.
    if (card && card->IsUnit()) {
        transaction->AddSpendMilitaryActions(1);
        return log ? PlayerImage::LogActionsPaying(0, 1) : Brask::String();
    }
    int count = 1;
    // The free action is still passed on as a count of 0, so the payment text and
    // AddPayingCivilActions take the same path as a paid one. The transaction separately records
    // that the ability has been used.
    if (useUskavel) {
        transaction->AddUsedUskavel();
        count = 0;
    }
    // The text is formed before the payment is added and goes back to the caller, which sets it at
    // the head of the main log line. With the log off the text stays empty, but the actions are
    // paid all the same.
    Brask::String payment = log ? image.LogCivilActionsPaying(count) : Brask::String();
    image.AddPayingCivilActions(transaction, count, log);
    return payment;
}

// The resource price of a building or an upgrade after the action card
// (with SILK_ROAD's extra point) and USKAVEL's discount.
int manipulationPrice(const PlayerImage& image, int price, const Civil* actionCard, bool useUskavel) {
    // The card's reduction stops at 0, and the leader's discount then applies only if something is
    // left. A price of 5 with a card worth 2 and a bonus of 1 gives 2, and 1 with USKAVEL; a price
    // of 2 with a card worth 3 gives 0 and stays there.
    if (actionCard)
        price = std::max(0, price - actionCard->GetGenericEffect(0) - image.ActionCardBonus());
    if (useUskavel && price >= 1)
        price -= 1;
    return price;
}

// Pays the price: the reserves for units and urban buildings first, then
// resources (one of them as food with the trade-routes pact). Answers the
// reserves used (military, urban).
std::pair<int, int> payManipulationPrice(PlayerImage& image, Transaction* transaction, Civil* card, int price,
                                         bool useTradeRoutes) {
    // What is still owed is carried in rest through the two reserve checks, and AddPayingRes
    // charges only what they leave. If the military reserve covers 1 of a price of 4, the
    // remaining 3 are paid from resources. Calling AddPayingRes earlier would charge the full
    // price.
    int rest = price;
    const int military = image.CheckMilitaryResources(transaction, card, rest, useTradeRoutes);
    const int urban = image.CheckUrbanResources(transaction, card, rest, useTradeRoutes);
    image.AddPayingRes(transaction, rest, useTradeRoutes);
    return {military, urban};
}

// Takes the pair that payManipulationPrice answers, military first and urban second, and writes a
// line only for a reserve that was really drawn on. Both lines get the whole price, not the part
// the reserve covered.
void logSpecialResources(const PlayerImage& image, Transaction* transaction, std::pair<int, int> used, int price) {
    if (used.first >= 1)
        image.LogMilitaryResources(transaction, 0, price);
    if (used.second >= 1)
        image.LogUrbanResources(transaction, 0, price);
}

// The log lines and records of an upgrade.
void logUpgrading(const PlayerImage& image, Transaction* transaction, Civil* source, Civil* target, Civil* actionCard,
                  bool useUskavel, bool useTradeRoutes, const Brask::String& payment, int price, int culture,
                  std::pair<int, int> reserves) {
    // Only an urban source can count as a change of type. UpgradingTransactionPI makes the same
    // test before it calls AddUsedTulmer, so the two must be changed together or the log will
    // disagree with what the transaction records.
    const bool acrossTypes = source->IsUrbanBuilding() && source->GetTechType() != target->GetTechType();
    const Brask::String priceText = image.LogResPaying(price, useTradeRoutes);
    const Brask::String age(target->GetMsgAge());
    if (useTradeRoutes)
        AddStat(transaction, "PC_TR_R");
    AddStat(transaction, "A_UPG", source, target, actionCard, price);
    // This method is called only with the log on, so a transaction built with the log off never
    // touches the achievement.
    if (target->IsUrbanBuilding() && target->GetAge() == 3)
        Rules::AchieveNow("first_age_3_urban", image.GetPlayer(), true);
    // Shared by the two branches that can change the type. With an action card these lines come
    // after the details of the card; without one they follow the main line directly.
    auto tulmerLines = [&] {
        PlayerImage::ActionLogDetail(transaction,
                                     GameText("log-ad-upgrade-tulmer", image.Who(), Rules::LeaderName(image)));
        AddStat(transaction, "TULMER_USED", source, target);
    };
    // The action card is tested first because it takes over the main line, and the upgrade itself
    // then becomes a detail below it. Without a card the upgrade is the main line, in its
    // across-type, USKAVEL or plain wording.
    if (actionCard) {
        PlayerImage::ActionLogMain(transaction, payment,
                                   GameText("log-a-action", image.Who(), actionCard->GetMsgName()));
        if (acrossTypes)
            PlayerImage::ActionLogDetail(transaction,
                                         GameText("log-ada-upgrade-discount-different", image.Who(),
                                                  source->GetMsgAccusative(), target->GetMsgAccusative(), priceText));
        else
            PlayerImage::ActionLogDetail(transaction, GameText("log-ada-upgrade-discount", image.Who(),
                                                               source->GetMsgAccusative(), age, priceText));
        if (image.HasWorkingSilkRoad())
            PlayerImage::ActionLogDetail(transaction, GameText("log-ada-silk-discount", Rules::CardName("SILK_ROAD")));
        if (useUskavel) {
            Rules::LogUskavel(image, transaction, culture, true);
            AddStat(transaction, "USK_UPG", source, target, actionCard);
            transaction->AddFeat("uskavelCult");
        }
        if (acrossTypes)
            tulmerLines();
    } else if (acrossTypes) {
        PlayerImage::ActionLogMain(transaction, payment,
                                   GameText("log-a-upgrade-different", image.Who(), source->GetMsgAccusative(),
                                            target->GetMsgAccusative(), priceText));
        tulmerLines();
    } else if (useUskavel) {
        PlayerImage::ActionLogMain(transaction, payment,
                                   GameText("log-a-upgrade-usk", image.Who(), source->GetMsgAccusative(), age,
                                            priceText, Rules::LeaderName(image)));
        Rules::LogUskavel(image, transaction, culture, false);
        AddStat(transaction, "USK_UPG", source, target, 0);
        transaction->AddFeat("uskavelCult");
    } else {
        PlayerImage::ActionLogMain(transaction, payment,
                                   GameText("log-a-upgrade", image.Who(), source->GetMsgAccusative(), age, priceText));
    }
    if (const int tolvery = image.GetDiscountForTolvery(target); tolvery >= 1) {
        // The line shows the difference of the two discounts, since an upgrade pays only the
        // difference of the two costs. With 3 on the target and 2 on the source it reads 1.
        PlayerImage::ActionLogDetail(transaction,
                                     GameText("log-ad-leader-res", image.Who(),
                                              tolvery - image.GetDiscountForTolvery(source), Rules::LeaderName(image)));
        // The first number is the step in age, not the discount: from age 1 to age 3 it is 2.
        // BuildingTransactionPI writes the same statistic with the discount itself first and -1 in
        // place of a source card.
        AddStat(transaction, "TOLVERY_RES", target->GetAge() - source->GetAge(), (int)target->GetStatId(),
                (int)source->GetStatId());
    }
    logSpecialResources(image, transaction, reserves, price);
}

} // namespace

// ---- building and upgrading ----------------------------------------------------

Transaction* PlayerImage::BuildingTransactionPI(Transaction* transaction, Civil* card, Civil* actionCard, int index,
                                                bool useUskavel, bool log, bool useTradeRoutes) {
    // The member civilActionDiscount is raised only while the checks run, so that CanBuildTech
    // judges the player as having the free action. It must be back at 0 before the first return,
    // or later questions to this image would still count it.
    if (useUskavel)
        civilActionDiscount = 1;
    ConsistencyCheck(!actionCard || actionCard->IsActionForBuildingThis(card),
                     "BuildingTransaction - incorrect action type");
    ConsistencyCheck(card && HasDevelopedTech(card) && card->IsBuildable(),
                     "BuildingTransaction - tech not buildable or developed");
    ConsistencyCheck(!actionCard || IsCivInHandAtIndex(actionCard, index),
                     "BuildingTransaction - action card index inconsistency");
    ConsistencyCheck(CanBuildTech(card, actionCard, false),
                     "BuildingTransaction - performing action that should not be possible");
    if (useUskavel)
        civilActionDiscount = 0;
    // A failed ConsistencyCheck does not have to end the method, so a null card is caught here and
    // the transaction goes back without any payment in it.
    if (!card)
        return transaction;

    // From here on the order is action, price, reserves, token, culture, then the log. The log
    // needs the results of all the earlier steps: the payment text, the final price, the reserves
    // used and the culture.
    const Brask::String payment = payManipulationAction(*this, transaction, card, useUskavel, log);
    const int price = manipulationPrice(*this, GetBuildingCost(card), actionCard, useUskavel);
    const std::pair<int, int> reserves = payManipulationPrice(*this, transaction, card, price, useTradeRoutes);
    // The building is represented by one yellow token placed on its card; there is no separate
    // building object.
    transaction->AddChangeCardYellowTokens(card, 1);
    // Called whether or not the leader is used, with the flag deciding. The amount it answers is
    // kept only for the log lines.
    const int culture = Rules::AddUskavelCulture(*this, transaction, useUskavel);

    // Payments and tokens are already in the transaction, so this block adds just log lines,
    // statistics, feats and the achievement. A cost or gain placed in here would be lost whenever
    // the transaction is built with the log off.
    if (log) {
        const Brask::String priceText = LogResPaying(price, useTradeRoutes);
        if (actionCard) {
            ActionLogMain(transaction, payment, GameText("log-a-action", Who(), actionCard->GetMsgName()));
            ActionLogDetail(transaction,
                            GameText("log-ada-build-discount", Who(), card->GetMsgAccusative(), priceText));
            if (HasWorkingSilkRoad())
                ActionLogDetail(transaction, GameText("log-ada-silk-discount", Rules::CardName("SILK_ROAD")));
            if (useUskavel) {
                Rules::LogUskavel(*this, transaction, culture, true);
                AddStat(transaction, "USK_BLD", card, actionCard);
                transaction->AddFeat("uskavelCult");
            }
        } else if (useUskavel) {
            ActionLogMain(
                transaction, payment,
                GameText("log-a-build-usk", Who(), card->GetMsgAccusative(), priceText, Rules::LeaderName(*this)));
            Rules::LogUskavel(*this, transaction, culture, false);
            AddStat(transaction, "USK_BLD", card, 0);
            transaction->AddFeat("uskavelCult");
        } else {
            ActionLogMain(transaction, payment, GameText("log-a-build", Who(), card->GetMsgAccusative(), priceText));
        }
        if (useTradeRoutes)
            AddStat(transaction, "PC_TR_R");
        AddStat(transaction, "A_BLD", card, actionCard, price);
        if (card->IsUrbanBuilding()) {
            if (card->GetAge() == 3)
                Rules::AchieveNow("first_age_3_urban", GetPlayer(), true);
            // The count does not yet include the building now being built, hence the minus one.
            // With a limit of 4 the statistic is written when 3 already stand, because this one
            // fills the last place.
            if (HasAWonder("ACROPOLIS") && GetPeopleInTech(card->GetTechType()) == GetUrbanBuildingsLimit() - 1)
                AddStat(transaction, "ACR_LIM", card, (int)card->GetTechType(), GetUrbanBuildingsLimit());
        }
        // The leader is read without a null test, so CanUseOrvandellForTech must answer true only
        // while a leader is in place.
        if (CanUseOrvandellForTech(card)) {
            ActionLogDetail(transaction, GameText("log-ad-leader-res", Who(), leader->GetGenericEffect(0),
                                                  Rules::LeaderName(*this)));
            AddStat(transaction, "ORVAN_RES", card);
        }
        if (const int tolvery = GetDiscountForTolvery(card); tolvery >= 1) {
            ActionLogDetail(transaction, GameText("log-ad-leader-res", Who(), tolvery, Rules::LeaderName(*this)));
            AddStat(transaction, "TOLVERY_RES", tolvery, (int)card->GetStatId(), -1);
        }
        logSpecialResources(*this, transaction, reserves, price);
    }
    // This lies outside the log block because playing the card is part of the action itself. It is
    // also reached with a null actionCard on a plain building, so the helper has to accept that.
    Rules::PlayActionCardOfAction(*this, transaction, actionCard, index, log);
    return transaction;
}

// Raises the population and builds a unit in one step for a single military action. The population
// change comes before the token on the card, so the new worker is there for the unit to use.
Transaction* PlayerImage::MolvedariTransactionPI(Transaction* transaction, Civil* card, bool log, bool useTradeRoutes) {
    ConsistencyCheck(card && HasDevelopedTech(card) && card->IsUnit(),
                     "MolvedariTransaction - non unit or not developed tech");
    ConsistencyCheck(CanBuildUnitWithMolvedari(card, false, false),
                     "MolvedariTransaction - performing action that should not be possible");
    if (!card)
        return transaction;
    // This is the whole action cost: neither the population increase nor the unit adds another one
    // below.
    transaction->AddSpendMilitaryActions(1);

    // Each price is one lower; with the trade-routes pact one of them
    // carries the whole exchange.
    const int foodPrice = GetPopulationIncreasingCost();
    const int resourcePrice = GetBuildingCost(card);
    int food = foodPrice - 1;
    int resources = resourcePrice - 1;
    // With the pact in use this picks the direction of the exchange: true makes food cheaper and
    // resources dearer, false the reverse. Without the pact it is always false.
    const bool asFood = useTradeRoutes && CanUseTradeRoutesAsFood();
    if (useTradeRoutes) {
        transaction->AddSimpleAction(Atomic::AUsedTradePactExchange);
        // The total paid stays the same in each case. With a food price of 4 and a resource price
        // of 3, the plain payment is 3 food and 2 resources; with the pact it is 2 and 3 as food,
        // or 4 and 1 as resources.
        food = asFood ? foodPrice - 2 : foodPrice;
        resources = asFood ? resourcePrice : resourcePrice - 2;
    }
    // A food price of 1 comes down to 0 here, and the exchange can take it lower still. Such
    // amounts are not recorded, so no empty or negative payment enters the transaction.
    if (food >= 1)
        AddFoodPaymentToTransaction(transaction, food);
    transaction->AddChangePopulation(1);
    int rest = resources;
    // The card has been checked to be a unit, so only the military reserve is asked. The exchange
    // is already worked into both amounts, which is why the remainder is paid directly and not
    // through AddPayingRes with its own trade-routes flag.
    const int military = CheckMilitaryResources(transaction, card, rest, useTradeRoutes);
    if (rest >= 1)
        AddResourcePaymentToTransaction(transaction, rest, true);
    transaction->AddChangeCardYellowTokens(card, 1);

    if (!log)
        return transaction;
    ActionLogMain(transaction, LogActionsPaying(0, 1), GameText("log-a-molvedari", Who(), Rules::LeaderName(*this)));
    // The log names the prices before the exchange and leaves the pact to the flag. For prices of
    // 4 and 3 it is given 3 food and 2 resources, whichever way the exchange went.
    ActionLogDetail(transaction, GameText("log-ad-molvedari-unit", Who(), card->GetMsgAccusative(),
                                          LogFoodAndResPaying(foodPrice - 1, resourcePrice - 1, useTradeRoutes)));
    if (useTradeRoutes)
        AddStat(transaction, asFood ? "PC_TR_F" : "PC_TR_R");
    AddStat(transaction, "A_MOLV", card, foodPrice - 1, resourcePrice - 1);
    if (military >= 1)
        LogMilitaryResources(transaction, 0, resources);
    return transaction;
}

Transaction* PlayerImage::UpgradingTransactionPI(Transaction* transaction, Civil* source, Civil* target,
                                                 Civil* actionCard, int index, bool useUskavel, bool log,
                                                 bool useTradeRoutes) {
    // As in BuildingTransactionPI, the discount is lent to the image for the checks alone and
    // taken back before the null test can return.
    if (useUskavel)
        civilActionDiscount = 1;
    ConsistencyCheck(!actionCard || actionCard->IsActionForUpgradingThis(target),
                     "UpgradingTransaction - incorrect action type");
    ConsistencyCheck(source && HasDevelopedTech(source) && source->IsBuildable(),
                     "UpgradingTransaction - source tech not buildable or developed");
    ConsistencyCheck(target && HasDevelopedTech(target) && target->IsBuildable(),
                     "UpgradingTransaction - target tech not buildable or developed");
    ConsistencyCheck(!actionCard || IsCivInHandAtIndex(actionCard, index),
                     "UpgradingTransaction - action card index inconsistency");
    ConsistencyCheck(CanUpgradeTech(source, target, actionCard, false),
                     "UpgradingTransaction - performing action that should not be possible");
    if (useUskavel)
        civilActionDiscount = 0;
    if (!source || !target)
        return transaction;

    // The target decides what kind of action is paid: a military one if it is a unit, otherwise a
    // civil one.
    const Brask::String payment = payManipulationAction(*this, transaction, target, useUskavel, log);
    // Only the difference of the two costs is charged, and the discounts work on that difference.
    // A target of 8 over a source of 5 leaves 3; a card worth 2 brings it to 1, and USKAVEL to 0.
    const int price =
        manipulationPrice(*this, GetBuildingCost(target) - GetBuildingCost(source), actionCard, useUskavel);
    const std::pair<int, int> reserves = payManipulationPrice(*this, transaction, target, price, useTradeRoutes);
    // The same worker moves from one card to the other. The two changes belong together: one
    // without the other would create or lose a token, and no free worker is needed.
    transaction->AddChangeCardYellowTokens(source, -1);
    transaction->AddChangeCardYellowTokens(target, 1);
    // Only VELTRIN_MORIANDO_TULMER turns a building into one of another type.
    const bool acrossTypes = source->IsUrbanBuilding() && source->GetTechType() != target->GetTechType();
    if (acrossTypes)
        transaction->AddUsedTulmer();
    const int culture = Rules::AddUskavelCulture(*this, transaction, useUskavel);
    if (log)
        logUpgrading(*this, transaction, source, target, actionCard, useUskavel, useTradeRoutes, payment, price,
                     culture, reserves);
    Rules::PlayActionCardOfAction(*this, transaction, actionCard, index, log);
    return transaction;
}

// ---- destroying ----------------------------------------------------------------

Transaction* PlayerImage::DestroyingTransactionPI(Transaction* transaction, Civil* card, bool log) {
    ConsistencyCheck(card && HasDevelopedTech(card) && card->IsBuildable(),
                     "DestroyingTransaction - target tech not buildable or developed");
    // A card of no technology type or of an age past III has no slot: the
    // check fails without reading one.
    const TechSlot* slot = card ? GetTechSlotForTech(card) : nullptr;
    // The slot must hold at least one worker, since the transaction below takes a token off the
    // card. The test of the pointer stands before the reads of its fields and has to stay there.
    ConsistencyCheck(HasActionForTechManipulation(card) && slot && slot->developed && slot->workers >= 1,
                     "DestroyingTransaction - performing action that should not be possible");
    if (!card)
        return transaction;
    // Recorded with the log off too.
    AddStat(transaction, "A_DST", card);
    // A unit costs a military action and is logged as disbanded, any other card costs a civil
    // action and is logged as destroyed. In both cases one token leaves the card and no resources
    // are paid back.
    if (card->IsUnit()) {
        transaction->AddSpendMilitaryActions(1);
        transaction->AddChangeCardYellowTokens(card, -1);
        if (log)
            ActionLogMain(transaction, LogActionsPaying(0, 1),
                          GameText("log-a-disband", Who(), card->GetMsgGenitive(1)));
        return transaction;
    }
    const Brask::String payment = log ? LogCivilActionsPaying(1) : Brask::String();
    AddPayingCivilActions(transaction, 1, log);
    transaction->AddChangeCardYellowTokens(card, -1);
    if (log)
        ActionLogMain(transaction, payment, GameText("log-a-destroy", Who(), card->GetMsgAccusative()));
    return transaction;
}

// ---- shared builders ---------------------------------------------------------

void PlayerImage::AddChangeOfTokens(Transaction* transaction, Civil* newCard, Civil* replaced, bool spend, bool log) {
    // Only differences are recorded. Replacing a card of 4 civil actions with one of 6 gives 2.
    // Either card may be null: without a new card everything the old one gave is taken away, and
    // without an old one the new card counts in full.
    int civil = figure(newCard, &Civil::GetCivilActions) - figure(replaced, &Civil::GetCivilActions);
    const int military = figure(newCard, &Civil::GetMilitaryActions) - figure(replaced, &Civil::GetMilitaryActions);
    const int yellow = figure(newCard, &Civil::GetYellowTokens) - figure(replaced, &Civil::GetYellowTokens);
    const int blue = figure(newCard, &Civil::GetBlueTokens) - figure(replaced, &Civil::GetBlueTokens);
    // ULMARID's economic mode granted one civil action that leaves with him.
    if (Rules::Version() >= 266 && Rules::Is(replaced, "ULMARID") && ulmaridMode == 2)
        civil -= 1;
    const bool dravenholt = HasDravenholt();
    // With spend set, actions just gained are marked as spent at once, so the total rises but
    // nothing more can be done with them now. A gain of 2 raises the total by 2 and spends 2. A
    // loss spends nothing.
    if (civil != 0) {
        transaction->AddChangeCivilActionsTotal(civil);
        if (civil > 0 && spend && !dravenholt)
            transaction->AddSpendCivilActions(civil);
    }
    // The spending rule is mirrored here: with HasDravenholt true the gained military actions are
    // spent and the civil ones stay usable, without it the civil ones are spent and the military
    // ones stay usable.
    if (military != 0) {
        transaction->AddChangeMilitaryActionsTotal(military);
        if (military > 0 && spend && dravenholt)
            transaction->AddSpendMilitaryActions(military);
    }
    if (yellow != 0)
        AddYellowTokensChange(transaction, yellow, log);
    if (blue != 0)
        AddBlueTokensChange(transaction, blue, log);
}

bool PlayerImage::ColosseumApplies(const Civil* card) const {
    if (!card || !HasAWonder("COLOSSEUM"))
        return false;
    // Before rules version 286 the wonder counts for any unit, from then on for infantry and
    // cavalry alone. The old branch has to remain so that games under older rules score as they
    // did.
    if (Rules::Version() < 286)
        return card->IsUnit();
    return card->IsInfantry() || card->IsCavalry();
}

// Does not ask ColosseumApplies itself: each call adds the culture, so the caller has to make that
// test first.
void PlayerImage::AddCultureForColosseum(Transaction* transaction, Civil* card, bool log) {
    // The culture is given with the log off too. The 2 appears again in the log line and in the
    // statistic, and all three must be changed together.
    transaction->AddChangeCulture(2);
    if (!log)
        return;
    ActionLogDetail(transaction, GameText("log-ada-colosseum-cult", Who(), 2, Rules::CardName("COLOSSEUM")));
    AddStat(transaction, "CLSSM_CULT", card, 2);
}

} // namespace VURN
