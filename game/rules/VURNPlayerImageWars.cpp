// The outcome of a successful aggression (what each card takes from the
// defender), the war ratings compared when a war is decided, the margin
// that a war card turns into gains, the spoils of a war over technology
// and the castle sacrifice during a war.
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>
#include <cstdlib>

namespace VURN {

// The return value tells whether a decision is still open: true after pending(), false when the
// card is fully resolved or when card or defender is null. This image is the attacker's, so
// entries go to him unless the target is set to the defender.
bool PlayerImage::ResolveAggressionTransaction(Transaction* t, Military* card, PlayerImage* defender, bool forced,
                                               int strength, bool log) {
    if (!card || !defender)
        return false;
    Player* attackerSeat = GetPlayer();
    Player* defenderSeat = defender->GetPlayer();
    GameSession* session = GetVURNGameSession();
    const Brask::String& c = card->GetIdentifier();

    if (log) {
        // Two levels are opened in this block. done() closes both, while pending() leaves them
        // open.
        t->LogIndent();
        t->LogMsg(GameText(forced ? "log-aggr-concede-forced" : "log-aggr-concede", Named(defenderSeat)));
        t->LogIndent();
        Rules::AddAchievementIfRegistered(t, attackerSeat, "n_aggressions", 1);
        Rules::AchieveNow("first_aggression", attackerSeat, true);
        if (session && attackerSeat && defenderSeat) {
            // The feat name is built from the round and the defender's order, for example
            // "zorrick5-2" in round 5 against order 2, so it matches only for this defender in
            // this round.
            const Brask::String feat =
                Brask::String::Format("zorrick%d-%d", (int)session->GetRound(), defenderSeat->GetOrder());
            if (attackerSeat->HasFeat(feat.c_str()))
                Rules::AchieveNow("first_zorrick_aggression", attackerSeat, true);
        }
        if (c.getSubString(0, 5) == "RAID_" && Rules::Is(leader, "WELMAR_TEMRIC") && HasAWonder("GREAT_WALL"))
            t->AddFeat("wonGWRaid");
        if (session && session->IsSecondPoliticsPhase()) {
            // LEGION counts only if the tactic really yields strength at the moment; having the
            // card alone is not enough.
            const bool legion = tactic && tactic->GetIdentifier() == "LEGION" &&
                                CountStrengthFromTactics(tactic, tacticImproved, 2, false) > 0;
            const bool roads = HasAWonder("ROMAN_ROADS");
            // "ave3" needs both LEGION and ROMAN_ROADS, "ave2" exactly one of them, and "ave1" is
            // given with neither.
            t->AddFeat(legion && roads ? "ave3" : legion || roads ? "ave2" : "ave1");
        }
        Rules::AchieveNow("first_aggression_lost", defenderSeat, true);
        Rules::AddStat(t, "P_AGGR", card, Rules::StatNumber(defenderSeat), GetWarOrAggressionMilitaryCost(card, defender),
                       GetStrengthForAttackOnPlayer(defender, nullptr) -
                           defender->GetStrengthForDefenseAgainstPlayer(this, false),
                       forced ? 2 : 1);
        if (defender->HasBelcaro())
            Rules::RecordStatFor(t, defenderSeat, "BELCARO_USED", card, (int)card->GetPlayCost());
        if (HasOpenBordersAgainst(defenderSeat))
            Rules::AddStat(t, "PC_OB_USED", card);
        // The feat belongs to the defender, so the target is switched for this one entry and reset
        // before the spoils are built.
        t->SetTargetPlayer(defenderSeat);
        t->AddFeat("lostAggr");
        t->ResetTargetPlayer();
    }

    // A queued shortage marks the image at once, while the resolution is
    // built: a later resolution of the same step then queues no spoils.
    auto pending = [&]() {
        // Once gain() has queued a shortage, that decision stands in for the loot decision. The
        // answer is true in both cases because the player still has something to settle. A
        // defender without a seat is passed as -1.
        if (!shortageCreated)
            t->AddCreateAggressionLootUnresolvedAction(card, defenderSeat ? (int)defenderSeat->GetID() : -1, strength);
        return true;
    };
    auto done = [&]() {
        if (log) {
            t->LogUnindent();
            t->LogUnindent();
        }
        return false;
    };
    // The attacker's gain of food and resources, or a shortage decision when
    // the banks cannot take it (from 245 on); false when a decision is left.
    // The gain is tried on the first save level, which the try overwrites.
    auto gain = [&](int food, int resources, bool shortageNeedsBoth, const char* code) {
        const bool fits = CanProduceFoodAndRes(food, resources);
        // With shortageNeedsBoth set, a shortage becomes a decision only if food and resources are
        // both due. With 3 food and 0 resources there is nothing to choose between, so the code
        // goes on and takes what fits.
        if (Rules::Version() >= 245 && !fits && (!shortageNeedsBoth || (food >= 1 && resources >= 1))) {
            t->AddCreateShortageUnresolvedAction(card, food, resources);
            shortageCreated = true;
            return false;
        }
        // The amounts that really went in may be lower than those asked for, and each shortfall
        // gets its own line and is what the record shows.
        const auto [gF, gR] = AddFoodAndResourceGainToTransaction(t, food, resources);
        if (log) {
            if (gF < food)
                t->LogMsgIndented(GameText("log-shortage-food-gain", gF));
            if (gR < resources)
                t->LogMsgIndented(GameText("log-shortage-res-gain", gR));
            if (code && std::string(code) == "AGGR_PLUN")
                Rules::AddStat(t, code, card, (int)defender->food, (int)defender->resources, gF, gR);
            else if (code)
                Rules::AddStat(t, code, card, gF, gR);
        }
        return true;
    };

    // The limit is 3 for age 1, 5 for age 2 and 7 for age 3. A defender holding no more than that
    // loses everything and no choice is needed. A richer one fails this test, matches no other
    // card below and ends at the final pending().
    if (c.getSubString(0, 8) == "PLUNDER_" && defender->food + defender->resources <= 2 * card->GetAge() + 1) {
        // Both stocks are copied before the payments are built, so the attacker's gain is computed
        // from the same amounts whatever the payment calls do.
        const int food = defender->food, resources = defender->resources;
        if (log)
            t->LogMsg(GameText("aggression_food_res", Who(), resources, food));
        t->SetTargetPlayer(defenderSeat);
        defender->AddResourcePaymentToTransaction(t, resources, false);
        // Before 241 the defender paid his resources' worth of food.
        defender->AddFoodPaymentToTransaction(t, Rules::Version() < 241 ? resources : food);
        // The target has to be reset before gain() runs, otherwise the spoils would be credited to
        // the defender.
        t->ResetTargetPlayer();
        return gain(food, resources, true, "AGGR_PLUN") ? done() : pending();
    }
    if (c == "ENSLAVE_1") {
        // When events are resolved before the player's turn, the loss of population is always
        // queued as a decision, even if the defender has a free worker now.
        const bool future = session && session->AreEventsResolvedBeforePlayerTurn();
        t->SetTargetPlayer(defenderSeat);
        if (!future && defender->HasFreeWorker()) {
            // A free worker can go without asking anyone. Without one the loss is left open as a
            // PopulationLoss action, and the transaction is marked irreversible unless the future
            // case applies.
            t->AddChangePopulation(-1);
        } else {
            t->AddCreateUnresolvedAction(card, UnresolvedAction::PopulationLoss, -1, false);
            if (!future)
                t->irreversible = true;
        }
        t->ResetTargetPlayer();
        if (log)
            t->LogMsg(GameText(future ? "aggresion_enslave_future" : "aggresion_enslave", Who(), Named(defenderSeat), 2, 2));
        return gain(2, 2, false, "AGGR_ENS") ? done() : pending();
    }
    if (c == "SPY" || c == "ARMED_INTERVENTION") {
        const bool spy = c == "SPY";
        // The theft is capped by what the defender has: with 9 science points SPY takes 5, with 3
        // it takes 3. The same n is taken from one side and given to the other, so no points
        // appear or vanish.
        const int n = spy ? std::min((int)defender->sciencePoints, 5) : std::min((int)defender->culturePoints, 7);
        t->SetTargetPlayer(defenderSeat);
        if (spy)
            t->AddChangeScience(-n, false);
        else
            t->AddChangeCulture(-n);
        t->ResetTargetPlayer();
        if (spy)
            t->AddChangeScience(n, false);
        else
            t->AddChangeCulture(n);
        if (log) {
            t->LogMsg(GameText(spy ? "aggression_science" : "aggression_culture", Who(), Named(defenderSeat), n));
            Rules::AddStat(t, spy ? "AGGR_SPY" : "AGGR_ARM", card, n);
        }
        return done();
    }
    if (c == "EXPLOITING") {
        // Each of the four kinds is capped at 3 on its own. A defender with 5 science, 1 culture,
        // 0 food and 4 resources loses 3, 1, 0 and 3.
        const int s = std::min(3, (int)defender->sciencePoints), k = std::min(3, (int)defender->culturePoints);
        const int f = std::min(3, (int)defender->food), r = std::min(3, (int)defender->resources);
        t->SetTargetPlayer(defenderSeat);
        t->AddChangeScience(-s, false);
        t->AddChangeCulture(-k);
        if (f > 0 || r > 0) {
            defender->AddFoodPaymentToTransaction(t, f);
            defender->AddResourcePaymentToTransaction(t, r, false);
        }
        t->ResetTargetPlayer();
        t->AddChangeScience(s, false);
        t->AddChangeCulture(k);
        bool fitted = true;
        // Here any misfit becomes a shortage decision, with no rules version and no check for both
        // kinds as in gain(). The log and the record below tell the amounts taken from the
        // defender, even if the attacker has yet to settle the shortage.
        if (CanProduceFoodAndRes(f, r)) {
            AddFoodAndResourceGainToTransaction(t, f, r);
        } else {
            t->AddCreateShortageUnresolvedAction(card, f, r);
            shortageCreated = true;
            fitted = false;
        }
        if (log) {
            t->LogMsg(GameText("log-exploiting", Who(), Named(defenderSeat), r, f, s, k));
            Rules::AddStat(t, "AGGR_EXP", card, r, f, s, k);
        }
        return fitted ? done() : pending();
    }
    if (c == "ANNEX") {
        // Several colonies leave a choice to be made. A single one is taken at once as index 0,
        // and with none the card ends without effect.
        if (defender->colonies.size() > 1)
            return pending();
        if (defender->colonies.size() == 1) {
            Military* colony = defender->colonies.front();
            // Added before the target is switched, so the attacker is the one who annexes. Tokens
            // are then corrected on both sides, each through the image of the player concerned.
            t->AddAnnexColony(0, defenderSeat);
            t->SetTargetPlayer(defenderSeat);
            defender->AddChangeOfTokensByLosingColony(t, colony, log);
            t->ResetTargetPlayer();
            AddChangeOfTokensByGainingColony(t, colony, log);
            if (log) {
                t->LogMsg(GameText("aggression_colony", Who(), Named(defenderSeat), colony->GetMsgAccusative(),
                                   colony->GetColonyBonusString(false)));
                Rules::AddStat(t, "AGGR_ANEX", colony, 1);
            }
        }
        return done();
    }
    if (c == "INFILTRATE") {
        Civil* wonder = defender->wonderUnderConstruction;
        Civil* person = defender->leader;
        // A decision is needed only if the defender has both a leader and an unfinished wonder.
        // With one of them it is taken directly, with neither the card ends without effect.
        if (wonder && person)
            return pending();
        if (wonder) {
            t->SetTargetPlayer(defenderSeat);
            t->AddDestroyUnfinishedWonder();
            t->ResetTargetPlayer();
            // Three culture for each age: an age 2 wonder gives 6. The leader branch uses the same
            // formula, so a card of age 0 gives nothing.
            const int value = 3 * wonder->GetAge();
            t->AddChangeCulture(value);
            if (log) {
                t->LogMsg(GameText("aggression_wonder", Who(), Named(defenderSeat), value, wonder->GetMsgAccusative()));
                Rules::AddStat(t, "AGGR_INF", (int)wonder->GetStatId(), 0, 1, value);
            }
        } else if (person) {
            const int value = 3 * person->GetAge();
            // Logged before the removal is built, so that any lines the removal adds follow the
            // sentence that explains them.
            if (log) {
                t->LogMsg(GameText("aggression_person", Who(), Named(defenderSeat), value, person->GetMsgAccusative()));
                Rules::AddStat(t, "AGGR_INF", (int)person->GetStatId(), 0, 0, value);
            }
            t->SetTargetPlayer(defenderSeat);
            defender->AddLeaderRemovalToTransaction(t, log);
            t->ResetTargetPlayer();
            t->AddChangeCulture(value);
        }
        return done();
    }
    // Reached by a PLUNDER card against a defender above its limit and by every card without a
    // branch here.
    return pending();
}

int PlayerImage::GetWarStrengthRatingAttacker(const Player* defender) const {
    return strengthRating + (HasOpenBordersAgainst(defender) ? 2 : 0);
}

// "TANNERLY" in play at any seat but the attacker's, the defender's own
// included, adds 5 once; an attacker's does not help his defender.
int PlayerImage::GetWarStrengthRatingDefender(const Player* attacker) const {
    bool tannerly = HasALeader("TANNERLY");
    // Other seats are searched only if there is a session; without one just the defender's own
    // leader counts. The result is a flag and not a count, so two holders still add 5 in total.
    if (GameSession* session = GetVURNGameSession())
        for (const Brask::Ptr<Player>& seat : session->GetAllPlayers())
            if (seat && seat.get() != attacker && seat.get() != GetPlayer() && seat->GetPlayerImage() &&
                seat->GetPlayerImage()->HasALeader("TANNERLY"))
                tannerly = true;
    return strengthRating + (tannerly ? 5 : 0);
}

int PlayerImage::CalculateWarGainsOrLosses(const Military* war, int attackerRating, int defenderRating) {
    // The sign carries the outcome: positive when the attacker wins, negative when the defender
    // does, and 0 for a tie, a null war or a card not named below.
    const int d = attackerRating - defenderRating;
    if (d == 0 || !war)
        return 0;
    const Brask::String& id = war->GetIdentifier();
    // Integer division drops the fraction towards zero, so both sides are treated alike: a margin
    // of 12 gives 12 / 5 + 1 = 3 and -12 gives -3. Even a margin of 1 yields 1.
    if (id == "WAR_OVER_TERRITORY")
        return d > 0 ? d / 5 + 1 : d / 5 - 1;
    if (id == "WAR_OVER_TECHNOLOGY" || id == "WAR_HYBRID")
        return d;
    // The extra 5 goes in the direction of the winner: 7 becomes 12 and -7 becomes -12.
    if (id == "WAR_OVER_CULTURE")
        return d > 0 ? d + 5 : d - 5;
    return 0;
}

int PlayerImage::CalculateWarGainsOrLosses(const UnresolvedAction* war) {
    // The first number of the action is the attacker's rating and the second the defender's;
    // swapping them would turn the outcome round. A null war gives 0.
    return war ? CalculateWarGainsOrLosses(war->GetMilitary(), war->GetFirstNumber(), war->GetSecondNumber()) : 0;
}

// Called on the winner's image, with the loser's passed in. The margin is a budget: each chosen
// special technology uses up its cost, and the rest is taken as science points. Both players
// receive the closing war entry.
Transaction* PlayerImage::ResolveWarOverTechnologyTransaction(Transaction* t, UnresolvedAction* war,
                                                              PlayerImage* loser, const bool choice[4], bool log) {
    if (!war || !loser)
        return t;
    const int gains = CalculateWarGainsOrLosses(war);
    int left = std::abs(gains);
    Player* winnerSeat = GetPlayer();
    // A negative result means that the one who started the war has lost it. The loser's seat comes
    // from the war and his cards from the loser image, so the two must belong to the same player.
    Player* loserSeat = gains < 0 ? war->GetInitiatior() : war->GetTargetPlayer();
    const int loserNumber = Rules::StatNumber(loserSeat);
    for (int i = 0; i < 4; ++i) {
        Civil* taken = loser->specialTechs[(size_t)i];
        // The four flags match the four special technology slots. A null array means that nothing
        // was chosen, and a flag on an empty slot is ignored.
        if (!choice || !choice[i] || !taken)
            continue;
        Civil* own = specialTechs[(size_t)i];
        const int cost = taken->GetTechnologyCost();
        // Equal age also lands here, since the winner would gain nothing from a card no newer than
        // his own. Its cost still counts against the margin.
        if (own && own->GetAge() >= taken->GetAge()) {
            // The winner's own is as good: the loser's is only taken away.
            t->SetTargetPlayer(loserSeat);
            t->AddRemoveTechFromPlay(taken);
            if (log) {
                t->LogMsgIndented(GameText("log-war-technology-tech-discard", Named(winnerSeat), Named(loserSeat),
                                           taken->GetMsgName(), own->GetMsgName()));
                // The target is the loser at this point, so the winner's seat is named explicitly;
                // the other branch records before it switches the target and can use AddStat.
                Rules::RecordStatFor(t, winnerSeat, "WAR_TECH", loserNumber, (int)taken->GetStatId(),
                                  (int)own->GetStatId(), 2, cost);
            }
            loser->AddChangeOfTokens(t, nullptr, taken, false, log);
            t->AddChangeTotalProducedScience(-cost);
            t->ResetTargetPlayer();
        } else {
            // The winner's older card must leave before the stolen one takes its slot. The tokens
            // are then adjusted twice, for the winner with both cards and for the loser with a
            // loss and no replacement.
            if (own)
                t->AddRemoveTechFromPlay(own);
            t->AddStealTech(taken, loserSeat);
            if (log) {
                if (own) {
                    t->LogMsgIndented(GameText("log-war-technology-tech-replace", Named(winnerSeat), Named(loserSeat),
                                               taken->GetMsgName(), own->GetMsgName()));
                    Rules::AddStat(t, "WAR_TECH", loserNumber, (int)taken->GetStatId(), (int)own->GetStatId(), 1,
                                   cost);
                } else {
                    t->LogMsgIndented(
                        GameText("log-war-technology-tech", Named(winnerSeat), Named(loserSeat), taken->GetMsgName()));
                    Rules::AddStat(t, "WAR_TECH", loserNumber, (int)taken->GetStatId(), 0, 0, cost);
                }
                if (taken->GetSpecTechType() == 0 && taken->GetAge() == 1)
                    t->AddFeat("navalPower");
            }
            AddChangeOfTokens(t, taken, own, false, log);
            t->SetTargetPlayer(loserSeat);
            loser->AddChangeOfTokens(t, nullptr, taken, false, log);
            t->ResetTargetPlayer();
        }
        left -= cost;
    }
    // With a margin of 10 and one technology of cost 6, 4 remain; a loser with 3 science points
    // then gives up 3. If the chosen costs use up the margin, the amount is not positive and no
    // science moves.
    const int science = std::min(left, (int)loser->sciencePoints);
    if (science > 0) {
        t->AddChangeScience(science, false);
        t->SetTargetPlayer(loserSeat);
        t->AddChangeScience(-science, false);
        t->ResetTargetPlayer();
        if (log)
            t->LogMsgIndented(GameText(science == loser->sciencePoints ? "log-war-technology-sci-all"
                                                                       : "log-war-technology-sci",
                                       Named(winnerSeat), Named(loserSeat), science));
    }
    Rules::RecordStatFor(t, winnerSeat, "WAR_SCI", loserNumber, left, science);
    // Entered once for the winner and once for the loser, also when neither cards nor science
    // changed hands.
    t->AddSimpleAction(Atomic::AResolveWar);
    t->SetTargetPlayer(loserSeat);
    t->AddSimpleAction(Atomic::AResolveWar);
    t->ResetTargetPlayer();
    return t;
}

Transaction* PlayerImage::SacrificeUnitInWarTransactionPI(Transaction* t, Civil* unit, bool log) {
    if (!unit)
        return t;
    UnresolvedAction* war = GetNextWarToBeResolved();
    // Without a war this is false, and the rest treats the player as a defender.
    const bool attacker = war && war->GetInitiatior() == GetPlayer();
    const int power = unit->GetStrength() + GetHimejiBonusStrengthForSacrificing(attacker);
    t->AddChangePowerInWar(power);
    // The else belongs to this outer test: an attacker gets culture from 261 on and never reaches
    // the feat, which is for a defender only and needs logging on.
    if (attacker) {
        if (Rules::Version() >= 261)
            t->AddChangeCulture(3);
    } else if (log) {
        // The feat is tested before the entry that takes the worker away is added, so the 7
        // workers include the one being sacrificed.
        const TechSlot& infantry = GetSlot(TT_INFANTRY, 1);
        if (unit->IsInfantry() && unit->GetAge() == 1 && infantry.developed && infantry.workers >= 7)
            t->AddFeat("heroicDeath");
    }
    // Two entries are needed: one takes the worker's token off the unit card, the other lowers the
    // population by the same worker.
    t->AddChangeCardYellowTokens(unit, -1);
    t->AddChangePopulation(-1);
    if (log) {
        t->LogMsg(GameText(attacker ? "log-war-himeji-improve-attacker" : "log-war-himeji-improve", Who(), power,
                           unit->GetMsgName(), Rules::CardName("HIMEJI_CASTLE")));
    }
    return t;
}

int PlayerImage::GetBestUnitLevel() const {
    // Ages are tried from the highest down, so the first unit found is already the best and the
    // order of types within an age does not matter. The inner loop relies on the military types
    // being consecutive from TT_INFANTRY to TT_AIR_FORCE.
    for (int age = kAges - 1; age >= 0; --age)
        for (int type = TT_INFANTRY; type <= TT_AIR_FORCE; ++type) {
            const TechSlot& slot = GetSlot(type, age);
            // A developed unit technology without workers does not count. With only such cards in
            // play the result is -1, which callers must not use as an age.
            if (slot.developed && slot.workers >= 1)
                return age;
        }
    return -1;
}

} // namespace VURN
