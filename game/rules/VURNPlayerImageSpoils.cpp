// The answers to every decision other than an event card: the spoils of an
// aggression, a population lost or gained, a gain the blue tokens cannot
// hold, a blue token for a wonder stage, TAIRWEN's bonus, the decisions of
// SUEZ, UNITED_NATIONS and the olympic games, and an autonomous territory's
// bonus.
#include "VURNPlayerImageAnswers.h"

#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTokenSnapshot.h"
#include "VURNTransaction.h"

#include <algorithm>
#include <map>

namespace VURN {

using namespace Answers;

void PlayerImage::resolveOtherChoice(Transaction* t, UnresolvedAction& action, const EventChoice& choice, int index,
                                     bool log) {
    const Brask::String prefix = Prefix(action);
    const int know = Knowledge(GetPlayer(), action);
    auto line = [&](const Brask::String& text) {
        if (log)
            t->LogMsg(prefix + text);
    };
    // Population changes record under the code the action carries.
    auto codeStat = [&](int a, int b) {
        if (log && !action.GetText().isEmpty())
            Rules::RecordStatFor(t, GetPlayer(), action.GetText().c_str(), a, b);
    };

    switch (action.GetType()) {
    case UnresolvedAction::AggressionLoot:
        resolveLoot(t, action, choice, index, log);
        return;
    case UnresolvedAction::PopulationLoss:
        if (Civil* card = choice.GetTargetCivil()) {
            t->AddChangeCardYellowTokens(card, -1);
            line(GameText(card->IsUnit() ? "log-event-lose-population-unit" : "log-event-lose-population-building",
                          Who(), card->GetMsgAccusative()));
            codeStat(know, StatId(card));
        } else {
            line(GameText("log-event-lose-population-free", Who()));
            codeStat(know, 0);
        }
        t->AddChangePopulation(-1);
        return;
    case UnresolvedAction::PopulationGain:
        if (yellowBank > 0) {
            t->AddChangePopulation(1);
            line(GameText("log-event-gain-population", Who()));
            codeStat(know, 1);
            if (Rules::Version() >= 266)
                CheckRovenaGalindeRaisingBonus(t, log);
        } else {
            line(GameText("log-event-gain-population-cannot", Who()));
            codeStat(know, 0);
        }
        return;
    case UnresolvedAction::Shortage: {
        AddFoodAndResourceGainToTransaction(t, choice.food, choice.resources);
        if (!log)
            return;
        const bool foodOffered = action.GetFirstNumber() != 0, resourcesOffered = action.GetSecondNumber() != 0;
        for (int i = 0; i < 3; ++i)
            t->LogIndent();
        if (foodOffered && resourcesOffered)
            t->LogMsg(choice.food == 0 && choice.resources == 0
                          ? GameText("log-shortage-nothing")
                          : GameText("log-shortage-food-res-gain", (int)choice.food, (int)choice.resources));
        else if (foodOffered)
            t->LogMsg(GameText("log-shortage-food-gain", (int)choice.food));
        else if (resourcesOffered)
            t->LogMsg(GameText("log-shortage-res-gain", (int)choice.resources));
        for (int i = 0; i < 3; ++i)
            t->LogUnindent();
        return;
    }
    case UnresolvedAction::WonderBlueShortage: {
        const Civil* card = choice.GetTargetCivil();
        int food = 0, res = 0;
        if (card && card->IsFarm()) {
            t->AddChangeBlueTokensFarm(card->GetAge(), -1);
            food = card->GetFood();
        } else if (card && card->IsMine()) {
            t->AddChangeBlueTokensMine(card->GetAge(), -1);
            res = card->GetResources();
        } else if (card && card->IsLab()) {
            t->AddChangeBlueTokensLab(card->GetAge(), -1);
            res = card->GetAge();
        }
        if (log) {
            const Brask::String paid = food >= 1 && res == 0   ? LogFoodPaying(food, false)
                                       : food == 0 && res >= 1 ? LogResPaying(res, false)
                                                               : LogFoodAndResPaying(food, res, false);
            t->LogBigIndent();
            t->LogMsg(GameText("log-ad-wonder-blue-shortage", paid));
            t->LogBigUnindent();
        }
        t->AddWonderBuild(1);
        AddWonderBuildingEffectsToTransaction(t, wonderUnderConstruction, 1, log, nullptr);
        return;
    }
    case UnresolvedAction::TairwenEffect: {
        auto bonusLine = [&](const char* key, int resFlag, int foodFlag, int sciFlag) {
            if (!log)
                return;
            t->LogBigIndent();
            t->LogMsg(GameText(key, Who(), 1));
            t->LogBigUnindent();
            Rules::AddStat(t, "TAIR_EFF", resFlag, foodFlag, sciFlag, 0);
        };
        if (choice.food > 0) {
            // Where the one food lands, carried as farm token changes; the image stays as it was.
            const TokenSnapshot before(*this);
            GainFood(1);
            for (int age = 0; age < kAges; ++age)
                if (const int delta = before.Delta(*this, TT_FARM, age); delta != 0)
                    t->AddChangeBlueTokensFarm(age, delta);
            before.Restore(*this);
            bonusLine("log-event-gain-food", 0, 1, 0);
        }
        if (choice.resources > 0) {
            AddResourceGainToTransaction(t, 1);
            bonusLine("log-event-gain-resources", 1, 0, 0);
        }
        if (choice.science > 0) {
            t->AddChangeScience(1, false);
            bonusLine("log-event-gain-science", 0, 0, 1);
        }
        return;
    }
    case UnresolvedAction::SuezDecision: {
        if (log)
            t->LogBigIndent();
        if (Military* territory = choice.GetTargetMilitary())
            ColonizeWithFarnwickOrSuezTransactionPI(t, territory, GetIndexOfMilInHand(territory), false, log);
        else if (log)
            t->LogMsgIndented(GameText("log-suez-answer-no", Who()));
        if (log)
            t->LogBigUnindent();
        return;
    }
    case UnresolvedAction::UnitedNationsDecision:
        resolveUnitedNations(t, choice, log);
        return;
    case UnresolvedAction::OlympicGames:
        if (choice.positive)
            UseVitramondTransactionPI(t, log);
        return;
    case UnresolvedAction::AutonomousTerritory:
    case UnresolvedAction::AutonomousTerritorySuez:
        if (log)
            t->LogBigIndent();
        if (choice.food > 0) {
            GainFoodFromEventTransaction(t, Brask::String(), choice.food, log);
            if (log)
                Rules::AddStat(t, "COL_AUT", 0, (int)choice.food);
        }
        if (choice.resources > 0) {
            GainResFromEventTransaction(t, Brask::String(), choice.resources, log);
            if (log) {
                t->AddAchColonies(choice.resources, 0);
                Rules::AddStat(t, "COL_AUT", 1, (int)choice.resources);
            }
        }
        if (choice.science > 0) {
            t->AddChangeScience(choice.science, false);
            if (log) {
                t->LogMsg(GameText("log-event-gain-science", Who(), (int)choice.science));
                Rules::AddStat(t, "COL_AUT", 2, (int)choice.science);
            }
        }
        if (choice.culture > 0) {
            t->AddChangeCulture(choice.culture);
            if (log) {
                t->AddAchColonies(0, choice.culture);
                t->LogMsg(GameText("log-event-gain-culture", Who(), (int)choice.culture));
                Rules::AddStat(t, "COL_AUT", 3, (int)choice.culture);
            }
        }
        if (log)
            t->LogBigUnindent();
        return;
    default:
        // Aggressions, pacts, wars, the end of the game and ZORRICK's option
        // are answered by their own builders.
        return;
    }
}

void PlayerImage::resolveUnitedNations(Transaction* t, const EventChoice& choice, bool log) {
    if (log)
        t->LogBigIndent();
    Military* event = choice.GetTargetMilitary();
    GameSession* session = GetVURNGameSession();
    // How far this seat's culture from the event leads the best other seat's.
    int lead = 0;
    if (!event || !session) {
        if (log)
            t->LogMsgIndented(GameText("log-un-answer-no", Who()));
        Rules::AddStat(t, "UN_EVENT", 0);
    } else {
        Rules::AddStat(t, "UN_EVENT", event);
        if (log) {
            t->LogMsg(GameText("log-un-answer", Who(), event->GetMsgName()));
            t->LogZorrickMsg(GameText("log-un-zorrick", Who(), event->GetMsgName(), Rules::CardName("UNITED_NATIONS")));
        }
        // With no other seat in the result the lead counts from -9999, so an
        // empty result leads by 9999.
        int own = 0, bestOther = -9999;
        // In seat order: the map's own order (where the seats lie in memory)
        // would write the lines and the statistics differently on each device.
        const std::map<Player*, int> scored = session->EvaluateAge3Event(event, false);
        std::vector<Brask::Ptr<Player>> playing;
        session->GetPlayingPlayers(playing);
        for (const Brask::Ptr<Player>& held : playing) {
            const auto found = scored.find(held.get());
            if (found == scored.end())
                continue;
            const auto& [seat, culture] = *found;
            if (seat == GetPlayer())
                own = culture;
            else
                bestOther = std::max(bestOther, culture);
            if (log) {
                t->LogMsgIndented(GameText("log-event-gain-culture", (const Brask::BraskPlayerI*)seat, culture));
                Rules::RecordStatFor(t, seat, "UN_EVENT_C", event, culture, seat == GetPlayer() ? 1 : 0);
            }
            t->SetTargetPlayer(seat);
            t->AddChangeCulture(culture);
            if (log && event->GetIdentifier() == "IMPACT_OF_COLONIES")
                t->AddAchColonies(0, culture);
            t->ResetTargetPlayer();
        }
        lead = own - bestOther;
    }
    if (log) {
        t->LogBigUnindent();
        if (const Player* seat = GetPlayer())
            Rules::AttemptNow("feat_united_nations", seat, lead + seat->unitedNationsValue);
    }
}

void PlayerImage::resolveLoot(Transaction* t, UnresolvedAction& action, const EventChoice& choice, int index,
                              bool log) {
    Military* card = action.GetMilitary();
    Player* defender = action.GetTargetPlayer();
    PlayerImage* victim = defender ? defender->GetPlayerImage() : nullptr;
    if (!card || !victim)
        return;
    const Brask::String id = card->GetIdentifier();
    const Brask::BraskPlayerI* them = defender;

    if (id.StartsWith("RAID_")) {
        if (Civil* building = choice.GetTargetCivil()) {
            t->SetTargetPlayer(defender);
            t->AddChangeCardYellowTokens(building, -1);
            t->ResetTargetPlayer();
        }
        action.AddPreviousChoice(choice);
        if (!action.HasMoreSteps()) {
            int sum = 0;
            Brask::String names;
            std::vector<Civil*> lost;
            for (const EventChoice& earlier : action.GetPreviousChoices()) {
                Civil* building = earlier.GetTargetCivil();
                if (!building)
                    continue;
                sum += GetBuildingCost(building);
                if (!lost.empty())
                    names.Append(", ");
                names.Append(building->GetMsgAccusative());
                lost.push_back(building);
            }
            const int gain = sum / 2 + sum % 2;
            const int gained = AddResourceGainToTransaction(t, gain);
            if (log) {
                t->LogMsg(GameText("aggresion_raid_result", Who(), them, gain, names));
                if (gained < gain) {
                    t->LogIndent();
                    t->LogMsg(GameText("log-shortage-res-gain", gained));
                    t->LogUnindent();
                }
                Rules::AddStat(t, "AGGR_RAID", card, StatId(lost.empty() ? nullptr : lost[0]),
                               StatId(lost.size() > 1 ? lost[1] : nullptr), gain, gained);
            }
        }
    } else if (id.StartsWith("PLUNDER_")) {
        t->SetTargetPlayer(defender);
        victim->AddResourcePaymentToTransaction(t, choice.resources, false);
        victim->AddFoodPaymentToTransaction(t, choice.food);
        t->ResetTargetPlayer();
        if (log)
            t->LogMsg(GameText("aggression_food_res", Who(), (int)choice.resources, (int)choice.food));
        if (Rules::Version() < 245 || CanProduceFoodAndRes(choice.food, choice.resources)) {
            const auto [food, resources] = AddFoodAndResourceGainToTransaction(t, choice.food, choice.resources);
            if (log) {
                if (food < choice.food)
                    t->LogMsgIndented(GameText("log-shortage-food-gain", food));
                if (resources < choice.resources)
                    t->LogMsgIndented(GameText("log-shortage-res-gain", resources));
                Rules::AddStat(t, "AGGR_PLUN", card, (int)choice.food, (int)choice.resources, food, resources);
            }
        } else {
            t->AddCreateShortageUnresolvedAction(card, choice.food, choice.resources);
            shortageCreated = true;
        }
    } else if (id == "ANNEX") {
        if (index < 0 || index >= (int)victim->colonies.size())
            return;
        Military* colony = victim->colonies[(size_t)index];
        if (log) {
            t->LogMsg(GameText("aggression_colony", Who(), them, colony->GetMsgAccusative(),
                               colony->GetColonyBonusString(false)));
            Rules::AddStat(t, "AGGR_ANEX", card, colony, (int)victim->colonies.size());
        }
        t->AddAnnexColony(index, defender);
        t->SetTargetPlayer(defender);
        victim->AddChangeOfTokensByLosingColony(t, colony, log);
        t->ResetTargetPlayer();
        AddChangeOfTokensByGainingColony(t, colony, log);
    } else if (id == "INFILTRATE") {
        Civil* leaderLost = victim->leader;
        Civil* wonderLost = victim->wonderUnderConstruction;
        // A peer may answer with the option the victim has no card for: nothing is taken then.
        if (choice.positive) {
            const int culture = leaderLost ? 3 * leaderLost->GetAge() : 0;
            t->SetTargetPlayer(defender);
            victim->AddLeaderRemovalToTransaction(t, log);
            t->ResetTargetPlayer();
            t->AddChangeCulture(culture);
            if (log) {
                t->LogMsg(GameText("aggression_person", Who(), them, culture, Accusative(leaderLost)));
                Rules::AddStat(t, "AGGR_INF", card, StatId(leaderLost), StatId(wonderLost), 0, culture);
            }
        } else {
            const int culture = wonderLost ? 3 * wonderLost->GetAge() : 0;
            if (wonderLost) {
                t->SetTargetPlayer(defender);
                t->AddDestroyUnfinishedWonder();
                t->ResetTargetPlayer();
            }
            t->AddChangeCulture(culture);
            if (log) {
                t->LogMsg(GameText("aggression_wonder", Who(), them, culture, Accusative(wonderLost)));
                Rules::AddStat(t, "AGGR_INF", card, StatId(wonderLost), StatId(leaderLost), 1, culture);
            }
        }
    } else if (id == "KIDNAPPING") {
        Civil* stolen = choice.GetTargetCivil();
        ConsistencyCheck(victim->IsCivInHandAtIndex(stolen, index), "Kidnapping: Wrong civil card in hand!");
        t->AddStealCivFromHand(defender, index);
        if (stolen && stolen->IsWonder())
            t->AddPlayWonderFromHand(stolen);
        else if (stolen && stolen->IsLeader())
            t->AddLeaderTaken(stolen);
        t->AddSetKidnappedCivil(stolen);
        if (log) {
            t->LogMsg(GameText("log-kidnapping", Who(), them, Name(stolen)));
            Rules::AddStat(t, "AGGR_KIDN", card, StatId(stolen), (int)victim->civilHand.size());
        }
    }
    if (log && !action.HasMoreSteps()) {
        // Closes the indentation the aggression's log opened.
        t->LogUnindent();
        t->LogUnindent();
    }
}

} // namespace VURN
