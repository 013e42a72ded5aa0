// Building stages of a wonder (one's own, or another player's under the
// red cross): the payment, the blue tokens the stages take, the effects of
// wonders while they are built, and finishing a wonder with its decisions.
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

namespace {

// The feat a finished wonder's value is offered to; null for wonders without one.
const char* wonderFeat(const Brask::String& id) {
    static const std::pair<const char*, const char*> kFeats[] = {
        {"HOLLYWOOD", "feat_hollywood"},          {"INTERNET", "feat_internet"},
        {"FIRST_SPACE_FLIGHT", "feat_space_flight"}, {"FAST_FOOD_CHAINS", "feat_fast_food"},
        {"EMPIRE_STATE", "feat_empire_state"},    {"RED_CROSS", "feat_red_cross"},
    };
    for (const auto& [wonder, feat] : kFeats)
        if (id == wonder)
            return feat;
    return nullptr;
}

// The red cross counts six culture for each of its stages the owner built
// itself, that is, not built by another seat on it.
int redCrossFeatValue(const Civil& wonder, int value, const Player* owner) {
    // The owner is skipped because his own opponentWonderStages counts stages he built for
    // somebody else. With a value of 10, four phases and one built by another seat, the result is
    // 10 + 6 * 3 = 28.
    int builtByOthers = 0;
    if (GameSession* session = GetVURNGameSession())
        for (const Brask::Ptr<Player>& seat : session->GetAllPlayers())
            if (seat && seat.get() != owner && seat->GetPlayerImage())
                builtByOthers += seat->GetPlayerImage()->opponentWonderStages;
    return value + 6 * (wonder.GetNumOfPhases() - builtByOthers);
}

// The resources (or food) the next `stages` stages of the image's unfinished wonder cost.
int stagesCost(const PlayerImage& image, int stages) {
    // Starts at the first unbuilt stage and stops at the end of the cost list, so asking for too
    // many stages charges only those left. With costs 3, 3, 1 and one stage built, two more cost
    // 4.
    if (!image.wonderUnderConstruction)
        return 0;
    const std::vector<int32_t>& costs = image.wonderUnderConstruction->GetWonderCosts();
    int cost = 0;
    for (int i = image.wonderStagesBuilt; i < image.wonderStagesBuilt + stages && i < (int)costs.size(); ++i)
        cost += costs[(size_t)i];
    return cost;
}

// Pays the cost on the image itself (a tentative payment the caller undoes).
void payOnImage(PlayerImage& image, bool food, int cost, bool useTradeRoutes) {
    // Returning here for a zero cost keeps the trade route split below from paying -1 of the main
    // good.
    if (cost < 1)
        return;
    // Trade routes swap one unit for the other good: a food cost of 5 becomes 4 food and 1
    // resource.
    const int main = useTradeRoutes ? cost - 1 : cost;
    if (food) {
        image.PayFood(main);
        if (useTradeRoutes)
            image.PayResources(1);
    } else {
        image.PayResources(main);
        if (useTradeRoutes)
            image.PayFood(1);
    }
}

// When both amounts are zero the first test wins and the text speaks of food.
Brask::String shortageText(const PlayerImage& image, int food, int resources) {
    if (resources == 0)
        return image.LogFoodPaying(food, false);
    if (food == 0)
        return image.LogResPaying(resources, false);
    return image.LogFoodAndResPaying(food, resources, false);
}

} // namespace

// Adds one building action to t: the civil action, the payment, the card if one is used, the blue
// tokens, the stages and their effects. Without an owner the wonder is this player's own. With
// one, this player pays while the wonder and the tokens are the owner's, so be careful which image
// a line reads.
Transaction* PlayerImage::WonderBuildingTransactionPI(Transaction* t, int stages, Civil* actionCard, int index,
                                                      bool log, bool useTradeRoutes, Player* owner) {
    PlayerImage* ownerImage = owner ? owner->GetPlayerImage() : this;
    Civil* wonder = ownerImage ? ownerImage->wonderUnderConstruction : nullptr;
    ConsistencyCheck(wonder != nullptr, "WonderBuildingTransaction - no unfinished wonder");
    ConsistencyCheck(!actionCard || (actionCard->IsAction() && actionCard->GetActionType() == AT_WONDER_DISCOUNT),
                     "WonderBuildingTransaction - incorrect action type");
    ConsistencyCheck(!actionCard || IsCivInHandAtIndex(actionCard, index),
                     "WonderBuildingTransaction - action card index inconsistency");
    ConsistencyCheck(!actionCard || stages == 1, "WonderBuildingTransaction - only one phase with action card");
    // The full check of whether the action is possible runs only for one's own wonder; for another
    // player's wonder the caller has to ensure it.
    if (!owner)
        ConsistencyCheck(actionCard ? wonder && CanPayCivilActions(1) && CanPayForWonder(wonder, 1, actionCard)
                                    : CanBuildNStagesOfWonder(stages, false),
                         "WonderBuildingTransaction - performing action that should not be possible");
    if (!wonder)
        return t;

    const Brask::String actions = log ? LogCivilActionsPaying(1) : Brask::String();
    AddPayingCivilActions(t, 1, log);
    const bool food = wonder->IsWonderBuiltUsingFood();
    int cost = stagesCost(*ownerImage, stages);
    // The card's discount and the extra one for a working silk road apply only to wonders paid
    // with resources, and the cost stops at zero. A stage of 3 with a card worth 2 and the silk
    // road costs 0.
    if (actionCard && !food)
        cost = std::max(0, cost - actionCard->GetGenericEffect(0) - (ownerImage->HasWorkingSilkRoad() ? 1 : 0));
    // Kept apart from cost so that the log and the statistics show the whole discounted price,
    // whatever part of it is paid in the ordinary way below.
    const int fullCost = cost;
    const int reserve = CheckUrbanResources(t, wonder, cost, useTradeRoutes);
    if (cost >= 1) {
        if (food)
            AddPayingFood(t, cost, useTradeRoutes);
        else
            AddPayingRes(t, cost, useTradeRoutes);
    }

    if (log) {
        const Brask::String payment = food ? LogFoodPaying(fullCost, useTradeRoutes) : LogResPaying(fullCost, useTradeRoutes);
        if (owner) {
            ActionLogMain(t, actions, GameText("log-a-wonder-red-cross-other", Who(), (const Brask::BraskPlayerI*)owner,
                                               wonder->GetMsgName(), payment));
        } else if (actionCard) {
            ActionLogMain(t, actions, GameText("log-a-action", Who(), actionCard->GetMsgName()));
            ActionLogDetail(t, GameText("log-ada-wonder-discount", Who(), stages, wonder->GetMsgName(), payment));
            if (HasWorkingSilkRoad()) {
                Civil* silk = Rules::CivilCard("SILK_ROAD");
                ActionLogDetail(t, GameText("log-ada-silk-discount", silk ? silk->GetMsgName() : Brask::String()));
            }
        } else {
            ActionLogMain(t, actions, GameText("log-a-wonder", Who(), stages, wonder->GetMsgName(), payment));
        }
        if (reserve >= 1)
            LogUrbanResources(t, 0, fullCost);
    }
    if (actionCard) {
        AddActionCardPlaying(t, actionCard, index, log, -1);
        if (log)
            Rules::AddAchievementIfRegistered(t, GetPlayer(), "n_actions", 1);
    }

    // Each stage takes one blue token from the owner's bank.
    int built = stages;
    // Number of stages the bank has no token for. It also goes into the statistics below, as a
    // negative number.
    int missing = 0;
    int foodLost = 0, resourcesLost = 0;
    if (owner) {
        // From SetTargetPlayer on, the actions are meant for the owner, which is how the stages
        // reach his wonder. The first action comes before the switch and so stays with the
        // builder.
        t->AddSimpleAction(Atomic::ABuiltOpponentWonderStage);
        t->SetTargetPlayer(owner);
        missing = std::max(0, stages - ownerImage->blueBank);
        if (missing > 0) {
            // A shortage in the owner's bank is settled at once under every rules version, so
            // built stays equal to stages.
            ownerImage->AddBlueTokenShortageSolution(t, missing, foodLost, resourcesLost);
            if (log)
                ActionLogDetail(t, GameText("log-ad-wonder-blue-shortage", shortageText(*this, foodLost, resourcesLost)));
        }
    } else {
        // The bank as it stands once the payment is made, tried on the image and put back.
        const std::array<TechSlot, kSlotCount> slots = techSlots;
        const int32_t bank = blueBank;
        // Paying can change the number of tokens in the bank, so the shortage has to be measured
        // after it. Only techSlots and blueBank are restored afterwards; if the payment came to
        // change another field, that field would need saving too.
        payOnImage(*this, food, cost, useTradeRoutes);
        missing = std::max(0, stages - blueBank);
        if (missing > 0 && Rules::Version() >= 291) {
            // The player chooses where the missing tokens come from.
            for (int i = 0; i < missing; ++i)
                t->AddCreateUnresolvedAction(nullptr, UnresolvedAction::WonderBlueShortage, -1, false);
            // The missing stages wait for the player's decisions. With 3 stages and 1 token left
            // after paying, two decisions are created and built becomes 1.
            t->AddSetPhase(9, false);
            // Must be read before the bank is put back, because the restored value does not
            // include the payment.
            built = std::max(0, (int)blueBank);
        } else if (missing > 0) {
            // Older rules settle the shortage automatically, and all the stages are built now. The
            // call comes before the restore so that it works on the image as it is after the
            // payment.
            AddBlueTokenShortageSolution(t, missing, foodLost, resourcesLost);
        }
        techSlots = slots;
        blueBank = bank;
        if (missing > 0 && Rules::Version() < 291 && log)
            ActionLogDetail(t, GameText("log-ad-wonder-blue-shortage", shortageText(*this, foodLost, resourcesLost)));
    }

    if (log) {
        if (useTradeRoutes)
            Rules::AddStat(t, "PC_TR_R");
        Rules::AddStat(t, "A_WND", wonder, actionCard, built, fullCost, -missing);
        if (actionCard && wonder->GetIdentifier() == "EIFFEL_TOWER")
            t->AddFeat("genialEiffel");
    }
    // With an empty bank built can be 0, and then neither a stage nor an effect is added until the
    // decisions are made.
    if (built >= 1)
        t->AddWonderBuild(built);
    // The target is reset before the effects are added, so that culture for the stages goes to the
    // builder and not to the owner.
    if (owner)
        t->ResetTargetPlayer();
    if (built >= 1)
        AddWonderBuildingEffectsToTransaction(t, wonder, built, log, owner);
    return t;
}

// Adds what the stages give while the wonder is being built, then finishes the wonder if they were
// the last. The stages argument must be the number really built, not the number asked for.
void PlayerImage::AddWonderBuildingEffectsToTransaction(Transaction* t, Civil* wonder, int stages, bool log,
                                                        Player* owner) {
    if (!wonder)
        return;
    const Brask::String& id = wonder->GetIdentifier();
    if (id == "STONEHENGE") {
        // Before version 264 each stage gave one science; since then a stage gives as much as it
        // costs, so one costing 2 gives 2. The lookup relies on wonderStagesBuilt not yet
        // including these stages.
        const int science = Rules::Version() < 264 ? stages : stagesCost(*this, stages);
        t->AddChangeScience(science, false);
        if (log)
            ActionLogDetail(t, GameText("log-ad-wonder-stonehenge", Who(), science));
    } else if (id == "RED_CROSS") {
        const int culture = stages * wonder->GetGenericEffect(0);
        t->AddChangeCulture(culture);
        if (log) {
            ActionLogDetail(t, GameText("log-ad-wonder-red-cross", Who(), culture));
            Rules::AddStat(t, "REDC_CULT", owner ? 0 : 1, stages, culture);
        }
    }
    PlayerImage* ownerImage = owner ? owner->GetPlayerImage() : this;
    // With 2 stages built and 1 added, a wonder of three phases goes on to be finished, while one
    // of four stops here.
    if (ownerImage->wonderStagesBuilt + stages < wonder->GetNumOfPhases())
        return;
    // Finishing belongs to the owner, whoever built the last stage, so the target is switched
    // again around it.
    if (owner)
        t->SetTargetPlayer(owner);
    ownerImage->WonderFinishingTransation(t, log);
    if (owner)
        t->ResetTargetPlayer();
}

// Adds the finish first, then the token changes, the instant culture, any bonus and any decision.
// Called on the image of the wonder's owner, with t already directed at that player; does nothing
// if no wonder is under construction.
void PlayerImage::WonderFinishingTransation(Transaction* t, bool log) {
    Civil* wonder = wonderUnderConstruction;
    if (!wonder)
        return;
    t->AddFinishWonder();
    AddChangeOfTokens(t, wonder, nullptr, false, log);
    const int value = AddFinishedWonderInstantEffects(t, wonder, log);
    CheckAndAddKidnappingBonus(t, wonder, log);
    const Brask::String& id = wonder->GetIdentifier();
    // Statistics, achievements and feats are tied to log, so a call without a log leaves none of
    // them behind. The decisions and the food further down do not depend on it.
    if (log) {
        Rules::AddStat(t, "WND", wonder, value);
        Rules::AddAchievementIfRegistered(t, GetPlayer(), "n_wonders", 1);
        Rules::AchieveNow("first_wonder", GetPlayer(), true);
        if (wonder->IsFromExpansion())
            Rules::AchieveNow("first_wonder_exp", GetPlayer(), true);
        if (id == "RED_CROSS")
            t->AddAchColonies(0, (int)colonies.size());
        else if (id == "UNITED_NATIONS" && GetPlayer())
            GetPlayer()->unitedNationsValue = value;
        else if (id == "MANHATTAN_PROJECT")
            t->AddAchManhattan(value);
        // The added one stands for this wonder, which finishedWonders is taken not to contain yet.
        Rules::AttemptNow("feat_game_wonders", GetPlayer(), (int)finishedWonders.size() + 1);
        // Wonders without an entry in the feat table, such as UNITED_NATIONS, get null here and
        // are skipped.
        if (const char* feat = wonderFeat(id))
            Rules::AttemptNow(feat, GetPlayer(),
                              id == "RED_CROSS" ? redCrossFeatValue(*wonder, value, GetPlayer()) : value);
    }
    const bool suez = id == "SUEZ";
    // Both wonders leave a choice to the player, so an unresolved action is created and the phase
    // is set for it, with or without a log.
    if (suez || id == "UNITED_NATIONS") {
        if (log)
            ActionLogDetail(t, GameText(suez ? "log-suez-decision" : "log-un-decision", Who()));
        t->AddCreateUnresolvedAction(nullptr, suez ? UnresolvedAction::SuezDecision
                                                   : UnresolvedAction::UnitedNationsDecision,
                                     -1, false);
        t->AddSetPhase(9, false);
    } else if (id == "HANGING_GARDENS_2" && Rules::Version() >= 286) {
        // The food equals the card's first generic effect; under versions before 286 this wonder
        // adds nothing here.
        const int amount = wonder->GetGenericEffect(0);
        AddFoodGainToTransaction(t, amount);
        if (log)
            ActionLogDetail(t, GameText("log-event-gain-food-for", Who(), amount));
    }
}

} // namespace VURN
