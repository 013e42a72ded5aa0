// Playing an aggression or declaring a war against another player, the
// defender's answer, units sacrificed to the castle during an aggression,
// what a territory gives at once when it becomes a colony, and the small
// builders that event and aggression resolution share.
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNStrings.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

namespace {

// The effect of one player's card reaches everybody, so all seats are searched and not just the
// acting one. Without a session it counts as inactive.
bool olympicGamesActive() {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return false;
    for (const Brask::Ptr<Player>& seat : session->GetAllPlayers())
        if (seat->GetPlayerImage()->vitramondActive)
            return true;
    return false;
}

} // namespace

// Queues the whole play of the card: the card itself, its payment, its way to the table or the
// discard pile, and then the side effects on culture, pacts and the sacrificed unit. A null card
// leaves the transaction as it was, while a null target is accepted and handled at each use.
Transaction* PlayerImage::AggressionOrWarPlayingTransactionPI(Transaction* transaction, Military* card, int index,
                                                              Player* target, Civil* unit, bool log) {
    if (!card)
        return transaction;
    PlayerImage* targetImage = target ? target->GetPlayerImage() : nullptr;
    GameSession* session = GetVURNGameSession();
    transaction->AddSetPlayedPolitic(card, index);
    // The price depends on the target, so the target's image has to be found before this line. The
    // same cost is used for the payment, the log line and the statistics.
    const int cost = GetWarOrAggressionMilitaryCost(card, targetImage);
    transaction->AddSpendMilitaryActions(cost);
    transaction->AddRevealMilitaryToOpponents(card);
    const bool war = card->IsWar();
    if (war) {
        transaction->AddPlayWar(card, index);
        if (session && session->IsTutorial())
            transaction->irreversible = true;
        // A war stays open and leaves an unresolved action carrying the target's id, or -1 without
        // a target. An aggression goes to the discard pile instead and creates no such action
        // here.
        transaction->AddCreateUnresolvedAction(card, UnresolvedAction::War,
                                               target ? (int)target->GetID() : -1, true);
    } else {
        transaction->AddDiscardMilitaryCard(card, index, true);
    }

    // This block writes only log lines, statistics and feats. Changes to the game state must stay
    // outside it, or the result would depend on whether logging is on.
    if (log) {
        // The headline stands one level further out than the lines around it. LogIndent at the end
        // of the block restores the level, so the two calls have to stay paired.
        transaction->LogUnindent();
        const Brask::String message =
            GameText(war ? "log-politics-war" : "log-politics-aggression", Who(), (const Brask::BraskPlayerI*)target,
                     card->GetMsgName());
        ActionLogMain(transaction, LogActionsPaying(0, cost), message);
        transaction->LogZorrickMsg(message);
        if (!war && HasAWonder("HIMEJI_CASTLE")) {
            // Before rules version 261 the sacrificed unit counted 2 above its own strength, so a
            // unit of strength 3 is recorded as 5. From 261 on it is recorded as 3.
            const int strength = unit ? unit->GetStrength() + (Rules::Version() < 261 ? 2 : 0) : 0;
            Rules::AddStat(transaction, "HIME_AGR_A", card, strength, unit ? (int)unit->GetStatId() : 0);
        }
        if (war) {
            Player* seat = GetPlayer();
            // The second feat is tested only when the first is already held, so one war adds one
            // feat at most, and a player who has both receives nothing more.
            if (seat && !seat->HasFeat("1stWar"))
                transaction->AddFeat("1stWar");
            else if (seat && !seat->HasFeat("2ndWar"))
                transaction->AddFeat("2ndWar");
            // The margin is this player's attack strength with the unit minus the target's defense
            // against this player. It may be negative, and a missing target counts as 0.
            const int margin = GetStrengthForAttackOnPlayer(targetImage, unit) -
                               (targetImage ? targetImage->GetStrengthForDefenseAgainstPlayer(this, true) : 0);
            Rules::AddStat(transaction, "P_WAR", card, Rules::StatNumber(target), cost, margin,
                           (int)militaryActions - cost);
            if (card->GetIdentifier() == "WAR_HYBRID")
                Rules::AddStat(transaction, "P_WAR_HYB", card, Rules::StatNumber(target),
                               happyFaces - GetSmilesNeededByPopulation(),
                               targetImage ? targetImage->happyFaces - targetImage->GetSmilesNeededByPopulation() : 0);
            if (targetImage && targetImage->HasBelcaro())
                Rules::RecordStatFor(transaction, target, "BELCARO_USED", card, (int)card->GetPlayCost());
        }
        transaction->LogIndent();
    }

    // The culture loss falls on the player who attacks, whoever owns the card that causes it. It
    // is queued with the log off too, and it is 0 if the card cannot be found.
    if (olympicGamesActive()) {
        Civil* vitramond = Rules::CivilCard("VITRAMOND");
        const int loss = vitramond ? vitramond->GetGenericEffect(1) : 0;
        transaction->AddChangeCulture(-loss);
        if (log) {
            transaction->LogMsg(GameText("log-politics-aggr-war-vitramond", Who(), loss));
            Rules::AddStat(transaction, "VITR_MINUS", -loss, (int)card->GetStatId());
        }
    }

    for (const Brask::Ptr<ConcludedPact>& pact : pacts) {
        // Only a pact that ends with aggression and whose other party is the target is cancelled.
        // Pacts with third players stay in force.
        if (!pact || !pact->military || !pact->military->IsPactEndsWithAggression() ||
            pact->GetOtherPlayer(GetPlayer()) != target)
            continue;
        Player* owner = pact->owner.get();
        // The owner may sit on either side of the pact, so the partner is whichever side the owner
        // is not. The side flag goes along with the cancellation.
        const bool ownerIsA = pact->sideA.get() == owner;
        Player* partner = ownerIsA ? pact->sideB.get() : pact->sideA.get();
        // The cancellation is addressed to the pact's owner, who may be the opponent. Without the
        // reset, later entries such as the unit's sacrifice would go to the wrong player.
        transaction->SetTargetPlayer(owner);
        transaction->AddCancelPact(pact->military, partner, ownerIsA);
        transaction->ResetTargetPlayer();
        if (log) {
            transaction->LogMsgIndented(GameText("log-pact-canceled-by-attack", pact->military->GetMsgName()));
            Rules::AchieveNow("first_pact_breaking", GetPlayer(), true);
            Rules::AddStat(transaction, "PACT_BREAK", pact->military, Rules::StatNumber(partner), ownerIsA ? 1 : 0,
                           (int)card->GetStatId());
        }
    }

    // The unit is given up last, after the strength margin has been worked out with it.
    if (unit)
        SacrificeUnitInAggressionTransactionPI(transaction, unit, true, log);
    return transaction;
}

// Serves both the attacker and the defender, and the attacker flag decides who gets culture or a
// feat. A null unit adds nothing.
Transaction* PlayerImage::SacrificeUnitInAggressionTransactionPI(Transaction* transaction, Civil* unit,
                                                                 bool attacker, bool log) {
    if (!unit)
        return transaction;
    // Counted before the unit leaves.
    const TechSlot& infantry = GetSlot(TT_INFANTRY, 1);
    // All conditions must hold together: an age 1 infantry unit, a developed slot and at least 7
    // workers on it. With 6 workers no feat is given, and the attacker never gets it.
    const bool seventh = unit->IsInfantry() && unit->GetAge() == 1 && infantry.developed && infantry.workers >= 7;
    // Two entries are needed because the worker leaves the card and the population as well. The
    // methods that only destroy a building take the token off the card and leave the population
    // alone.
    transaction->AddChangeCardYellowTokens(unit, -1);
    transaction->AddChangePopulation(-1);
    // The attacker's reward differs by rules version: from 261 on it is 3 culture, and before that
    // the log shows 2 extra strength for the unit.
    if (attacker) {
        if (Rules::Version() >= 261)
            transaction->AddChangeCulture(3);
        if (log)
            ActionLogDetail(transaction, GameText("log-aggression-himeji-improve", Who(),
                                                  unit->GetStrength() + (Rules::Version() < 261 ? 2 : 0),
                                                  unit->GetMsgName(), Rules::CardName("HIMEJI_CASTLE")));
    } else if (log && seventh) {
        transaction->AddFeat("heroicDeath");
    }
    return transaction;
}

// The defender may give up a unit, discard cards from the hand, or do both. The unit is passed on
// as a defender's, so no culture comes with it.
Transaction* PlayerImage::AggresionDefenseTransactionPI(Transaction* transaction, Military* aggression,
                                                        std::vector<int>& positions, Civil* unit, bool log) {
    if (unit)
        SacrificeUnitInAggressionTransactionPI(transaction, unit, false, log);
    if (log) {
        // A defense without a unit is still recorded, with strength 0 and card number 0, so the
        // statistic has an entry for each logged defense.
        const int strength = unit ? unit->GetStrength() + GetHimejiBonusStrengthForSacrificing(false) : 0;
        Rules::AddStat(transaction, "HIME_AGR_D", aggression, strength, unit ? (int)unit->GetStatId() : 0);
    }
    return DiscardMilitaryTransactionPI(transaction, positions, true, false);
}

// Queues what the territory gives at once and returns with the banks of this image unchanged. The
// way argument selects the statistic code, the extra announcement and the type of a follow-up
// choice: 1 and 2 have their own codes, and anything else counts as an ordinary colony.
Transaction* PlayerImage::ColonyInstantEffectsTransactionPI(Transaction* transaction, Military* territory, int way,
                                                            bool log) {
    if (!territory)
        return transaction;
    // The gains are counted against the banks as they stand once the colony is in play.
    const int32_t blueBefore = blueBank, yellowBefore = yellowBank;
    // A territory may take blue tokens away, so this bank is held at zero or above: 2 tokens and a
    // change of -3 give 0 for the calculations below.
    blueBank = std::max(0, blueBank + territory->GetBlueTokens());
    yellowBank += territory->GetYellowTokens();

    const char* code = way == 1 ? "P_FARNW" : way == 2 ? "SUEZ_GAIN" : "COL_GAIN";
    // With the log off this records nothing, so it may be called outside the log checks. The first
    // number is what the card promises and the second what was really gained.
    auto stat = [&](int a, int b) {
        if (log)
            Rules::RecordStatFor(transaction, GetPlayer(), code, territory, a, b);
    };
    if (log && (way == 1 || way == 2))
        transaction->LogZorrickMsg(GameText("log-instant-colony-zorrick", Who(), territory->GetMsgName(),
                                            Rules::CardName(way == 1 ? "BALTHEMAR_FARNWICK" : "SUEZ")));
    if (const int science = territory->GetInstantScience(); science > 0) {
        transaction->AddChangeScience(science, false);
        if (log)
            transaction->LogMsg(GameText("log-colony-sci", Who(), science));
        stat(science, science);
    }
    if (const int culture = territory->GetInstantCulture(); culture > 0) {
        transaction->AddChangeCulture(culture);
        if (log) {
            transaction->AddAchColonies(0, culture);
            transaction->LogMsg(GameText("log-colony-cult", Who(), culture));
        }
        stat(culture, culture);
    }
    if (const int resources = territory->GetInstantResources(); resources > 0) {
        // The gain can be smaller than the card's number. If 5 are promised and 3 gained, the log
        // names the 5, adds a shortage line with 3, and the statistic keeps both.
        const int gained = AddResourceGainToTransaction(transaction, resources);
        if (log) {
            transaction->AddAchColonies(resources, 0);
            transaction->LogMsg(GameText("log-colony-res", Who(), resources));
            if (gained < resources)
                transaction->LogMsgIndented(GameText("log-shortage-res-gain", Who(), gained));
        }
        stat(resources, gained);
    }
    if (const int food = territory->GetInstantFood(); food > 0) {
        const int gained = AddFoodGainToTransaction(transaction, food);
        if (log) {
            transaction->LogMsg(GameText("log-colony-food", Who(), food));
            if (gained < food)
                transaction->LogMsgIndented(GameText("log-shortage-food-gain", Who(), gained));
        }
        stat(food, gained);
    }
    if (const int people = territory->GetInstantPopulation(); people > 0) {
        transaction->AddChangePopulation(people);
        if (log)
            transaction->LogMsg(GameText("log-colony-pop", Who(), people));
        stat(people, people);
        // From rules version 266 the bonus is checked once for each new population, so a territory
        // that gives 2 triggers two checks.
        if (Rules::Version() >= 266)
            for (int i = 0; i < people; ++i)
                CheckRovenaGalindeRaisingBonus(transaction, log);
    }
    if (const int cards = territory->GetInstantMilitaryCards(); cards > 0) {
        GameSession* session = GetVURNGameSession();
        const int age = Rules::CurrentAge();
        const Brask::String ageName = GetAgeString(age);
        // Once the current age lies beyond the last one to be played there is nothing to draw. The
        // statistic then holds zeros, and this branch does not make the transaction irreversible.
        if (session && age > session->GetAgesToPlay()) {
            if (log)
                transaction->LogMsg(GameText("log-colony-cards-none", Who(), ageName));
            stat(0, 0);
        } else {
            // Drawn cards cannot go back to the deck.
            transaction->irreversible = true;
            if (log) {
                transaction->LogMsg(GameText("log-colony-cards", Who(), cards));
                transaction->LogZorrickMsg(
                    GameText("log-draw-n-cards-zorrick", Who(), cards, ageName, territory->GetMsgName()));
            }
            // The second number is limited to what the session can still deal and is 0 without a
            // session, while the draw entry below asks for the full number.
            if (log)
                stat(cards, std::min(cards, session ? session->CountMilitaryCardsToDraw() : 0));
            transaction->AddDrawMilitaryCards(cards);
        }
    }
    if (territory->GetIdentifier() == "AUTONOMOUS_TERRITORY_2") {
        if (log)
            transaction->LogMsg(GameText("log-autonomous-territory-choose", Who()));
        // The player still has to choose the gain, so the choice is left as an unresolved action.
        // Its type keeps the difference between a colony gained through way 2 and any other.
        transaction->AddCreateUnresolvedAction(
            territory, way == 2 ? UnresolvedAction::AutonomousTerritorySuez : UnresolvedAction::AutonomousTerritory,
            -1, false);
    }
    // The changed banks served only the calculations above, and the token change itself is not
    // queued by this method. A return added anywhere after the banks are changed would leave this
    // image with wrong values.
    blueBank = blueBefore;
    yellowBank = yellowBefore;
    return transaction;
}

// The workers leave the building but not the population, unlike a sacrificed unit. The number
// gives how many are removed at once.
Transaction* PlayerImage::DestroyBuildingByAggressionPI(Transaction* transaction, Civil* building, int number, bool) {
    transaction->AddChangeCardYellowTokens(building, -number);
    return transaction;
}

// The prefix is put before the log line and may be empty. A null wonder, as when nothing was
// chosen, adds nothing.
Transaction* PlayerImage::RavageWonderTransaction(Transaction* transaction, Civil* wonder, bool log,
                                                  const Brask::String& prefix) {
    if (!wonder)
        return transaction;
    transaction->AddRavageWonder(wonder);
    if (log) {
        transaction->LogMsg(prefix + GameText("log-event-ravage", Who(), wonder->GetMsgName()));
        // Counts the finished wonders of ages 0 and 1 for the statistic only.
        int early = 0;
        for (const Civil* finished : finishedWonders)
            early += finished && finished->GetAge() <= 1 ? 1 : 0;
        Player* seat = GetPlayer();
        const int knowledge = seat ? seat->KnowledgeOfEvent(Rules::MilitaryCard("RAVAGES_OF_TIME")) : 0;
        Rules::RecordStatFor(transaction, seat, "E2_RAV", knowledge, (int)wonder->GetStatId(), early);
    }
    // The wonder's bonuses of actions and tokens are lost with it.
    AddChangeOfTokens(transaction, nullptr, wonder, false, log);
    return transaction;
}

// The index refers to the list of colonies, and one outside it changes nothing. Everything the
// colony gave permanently is taken back by queuing the same numbers with the opposite sign.
Transaction* PlayerImage::DestroyColonyTransaction(Transaction* transaction, int index, bool log) {
    if (index < 0 || index >= (int)colonies.size())
        return transaction;
    // The card is fetched before the destroy entry is queued, because the lines below still read
    // its tokens and actions.
    Military* colony = colonies[(size_t)index];
    transaction->AddDestroyColony(index);
    // A colony that gave 2 blue tokens queues -2 here, and one that took tokens away gives them
    // back, since a negative number turns positive.
    AddBlueTokensChange(transaction, -colony->GetBlueTokens(), log);
    AddYellowTokensChange(transaction, -colony->GetYellowTokens(), log);
    transaction->AddChangeCivilActionsTotal(-colony->GetCivilActions());
    transaction->AddChangeMilitaryActionsTotal(-colony->GetMilitaryActions());
    return transaction;
}

namespace {

// The line of an event's gain and, when less was gained, the shortage line (no player).
void logEventGain(const PlayerImage& image, Transaction* transaction, const Brask::String& prefix, const char* key,
                  const char* shortKey, int amount, int gained) {
    // The full amount is always named first. With 2 offered and 1 gained, a second, indented line
    // reports the 1.
    transaction->LogMsg(prefix + GameText(key, image.Who(), amount));
    if (gained < amount)
        transaction->LogMsgIndented(GameText(shortKey, gained));
}

} // namespace

// Returns what was really gained, which may be less than the amount asked for. Callers need that
// number for their statistics, and the gain itself is queued whether or not the log is on.
int PlayerImage::GainFoodFromEventTransaction(Transaction* transaction, const Brask::String& prefix, int food,
                                              bool log) {
    const int gained = AddFoodGainToTransaction(transaction, food);
    if (log)
        logEventGain(*this, transaction, prefix, "log-event-gain-food", "log-shortage-food-gain", food, gained);
    return gained;
}

// Works as the food version does, including the returned number, but with resource tokens and
// their own shortage text.
int PlayerImage::GainResFromEventTransaction(Transaction* transaction, const Brask::String& prefix, int resources,
                                             bool log) {
    const int gained = AddResourceGainToTransaction(transaction, resources);
    if (log)
        logEventGain(*this, transaction, prefix, "log-event-gain-resources", "log-shortage-res-gain", resources,
                     gained);
    return gained;
}

} // namespace VURN
