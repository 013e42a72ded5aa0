// The transaction of a chosen answer: the common frame (an index checked
// against the list, the card-name prefix of event lines) and the answers to
// revealed event cards, card by card.
#include "VURNPlayerImageAnswers.h"

#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

namespace VURN {

namespace Answers {

// The card's name is put before event lines only in games that resolve events before the player's
// turn. In other games, or without a session or a card, the prefix is empty and can be added to a
// line without a test.
Brask::String Prefix(const UnresolvedAction& action) {
    GameSession* session = GetVURNGameSession();
    Military* card = action.GetMilitary();
    if (!session || !session->AreEventsResolvedBeforePlayerTurn() || !card)
        return Brask::String();
    Brask::String prefix = card->GetMsgName();
    prefix.Append(": ");
    return prefix;
}

// Tells how much the player knew of the event beforehand, for the statistics. A missing player
// counts as knowing nothing.
int Knowledge(const Player* seat, const UnresolvedAction& action) {
    return seat ? seat->KnowledgeOfEvent(action.GetMilitary()) : 0;
}

// These small helpers turn a null card into an empty text or 0, so that log and statistic lines
// can be built even when an answer names no card.
Brask::String Accusative(const Civil* card) { return card ? card->GetMsgAccusative() : Brask::String(); }
Brask::String Name(const Civil* card) { return card ? card->GetMsgName() : Brask::String(); }
int StatId(const Civil* card) { return card ? (int)card->GetStatId() : 0; }
int StatId(const Military* card) { return card ? (int)card->GetStatId() : 0; }

// Players are sorted from weak to strong twice, with a different flag each time. The receiver is
// the last of the first list and the payer the first of the second. If both lists read P1, P2, P3,
// then P1 pays P3.
void NegotiationSides(Player*& payer, Player*& receiver) {
    // Both are cleared first, so a caller sees null for both when there is no session and can test
    // for that.
    payer = receiver = nullptr;
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    std::vector<Brask::Ptr<Player>> plain, strong;
    session->GetPlayersSortedWeak2Strong(plain, false);
    session->GetPlayersSortedWeak2Strong(strong, true);
    receiver = plain.empty() ? nullptr : plain.back().get();
    payer = strong.empty() ? nullptr : strong.front().get();
}

} // namespace Answers

using namespace Answers;

// Entry point for an answer to an unresolved action. The index is checked here once, and the
// resolvers behind it rely on receiving a choice that was really offered.
Transaction* PlayerImage::ResolveEventChoiceTransaction(Transaction* transaction, UnresolvedAction* action, int index,
                                                        bool log) {
    if (!transaction || !action)
        return transaction;
    // Answers arrive from peers: one outside the list changes nothing.
    const bool listed = index >= 0 && index < (int)eventChoices.size();
    // The check reports the bad answer, and the return below still stops the work, so nothing here
    // depends on what the check does after reporting.
    ConsistencyCheck(listed, "ResolveEventChoiceTransaction - answer outside the offered choices");
    if (!listed)
        return transaction;
    // A copy: a multi-step answer may rebuild the list.
    const EventChoice choice = eventChoices[(size_t)index];
    // Answers to event cards are told apart by the card's identifier, and other actions go to
    // their own resolver. The index is passed along with the choice because some answers use it as
    // a position in another list.
    if (action->GetType() == UnresolvedAction::MilitaryCardDecision)
        resolveEventCardChoice(transaction, *action, choice, index, log);
    else
        resolveOtherChoice(transaction, *action, choice, index, log);
    return transaction;
}

namespace {

// The effect of the card chosen by DEVELOPMENT_OF_PLANNING, inside its indentation.
void planningEffect(PlayerImage& image, Transaction* t, Military* chosen, bool log) {
    // The chosen card must not be null, which the caller tests first. These lines carry no event
    // prefix, because they stand indented under the line that names the chosen card.
    const Brask::String id = chosen->GetIdentifier();
    auto line = [&](const Brask::String& text) {
        if (log)
            t->LogMsg(text);
    };
    if (id == "DEVELOPMENT_OF_SETTLEMENT") {
        t->AddChangePopulation(1);
        // From rules version 266 any rise in population can bring the leader's bonus, so it is
        // checked here just as for a colony or a civil life action.
        if (Rules::Version() >= 266)
            image.CheckRovenaGalindeRaisingBonus(t, log);
        line(GameText("log-event-gain-population", image.Who()));
    } else if (id == "DEVELOPMENT_OF_SCIENCE") {
        t->AddChangeScience(2, false);
        line(GameText("log-event-gain-science", image.Who(), 2));
    } else if (id == "DEVELOPMENT_OF_CRAFTS") {
        image.GainResFromEventTransaction(t, Brask::String(), 2, log);
    } else if (id == "DEVELOPMENT_OF_AGRICULTURE") {
        image.GainFoodFromEventTransaction(t, Brask::String(), 2, log);
    } else if (id == "DEVELOPMENT_OF_WARFARE" || id == "DEVELOPMENT_OF_RELIGION") {
        // Both cards work alike: one worker is put on the age 0 card of the matching type,
        // warriors or temple. Only the slot and the log text differ.
        const bool warfare = id == "DEVELOPMENT_OF_WARFARE";
        Civil* card = image.GetSlot(warfare ? CivilConsts::TT_INFANTRY : CivilConsts::TT_TEMPLE, 0).civil;
        t->AddChangeCardYellowTokens(card, 1);
        line(GameText(warfare ? "log-event-dev-warriors-yes" : "log-event-dev-temple-yes", image.Who(),
                      Accusative(card)));
    } else if (id == "DEVELOPMENT_OF_POLITICS") {
        t->AddDrawMilitaryCards(3);
        // Drawn cards cannot go back to the deck.
        t->irreversible = true;
        line(GameText("log-event-dev-mil-cards", image.Who(), 3));
    } else if (id == "DEVELOPMENT_OF_MARKETS" || id == "DEVELOPMENT_OF_CIVIL_LIFE") {
        // These two cards ask a question of their own, so nothing is gained yet. The chosen card
        // becomes the next unresolved action, and its answer returns through
        // resolveEventCardChoice under that card's identifier.
        t->AddCreateUnresolvedActionAsNext(chosen, UnresolvedAction::MilitaryCardDecision);
    } else if (id == "DEVELOPMENT_OF_TRADE_ROUTES") {
        t->AddChangeScience(1, false);
        line(GameText("log-event-gain-science", image.Who(), 1));
        // Both gains are made in one call, which returns what was really gained of each. As 1 of
        // each is asked for, a gain of 0 is the only possible shortage.
        const auto [food, resources] = image.AddFoodAndResourceGainToTransaction(t, 1, 1);
        // Only log lines follow, so leaving here does not lose any of the gains.
        if (!log)
            return;
        auto gainLine = [&](const char* key, const char* shortKey, int gained) {
            t->LogMsg(GameText(key, image.Who(), 1));
            if (gained == 0) {
                t->LogIndent();
                t->LogMsg(GameText(shortKey, 0));
                t->LogUnindent();
            }
        };
        gainLine("log-event-gain-resources", "log-shortage-res-gain", resources);
        gainLine("log-event-gain-food", "log-shortage-food-gain", food);
    }
}

} // namespace

// Each branch queues the effect of one event card. The sign of the numbers in a choice depends on
// the card: gains are positive, the losses of raiders and the prices of civil life are negative,
// and the moved worker's price is positive.
void PlayerImage::resolveEventCardChoice(Transaction* t, UnresolvedAction& action, const EventChoice& choice,
                                         int index, bool log) {
    Military* card = action.GetMilitary();
    if (!card)
        return;
    const Brask::String id = card->GetIdentifier();
    const Brask::String prefix = Prefix(action);
    const int know = Knowledge(GetPlayer(), action);
    const AnswerLog out{t, *this, prefix, log};

    if (id == "DEVELOPMENT_OF_MARKETS") {
        // Food and resources are tested separately, so a choice that carries both gives both, each
        // with a statistic of its own.
        if (choice.food > 0) {
            const int gained = GainFoodFromEventTransaction(t, prefix, choice.food, log);
            out.Stat("E1_RF", know, (int)choice.food, 0, gained, 0);
        }
        if (choice.resources >= 1) {
            const int gained = GainResFromEventTransaction(t, prefix, choice.resources, log);
            out.Stat("E1_RF", know, 0, (int)choice.resources, 0, gained);
        }
    } else if (id == "FORAY") {
        const auto [food, resources] = AddFoodAndResourceGainToTransaction(t, choice.food, choice.resources);
        // The sum of what was gained picks the text. Gaining 2 food and 1 resource makes 3 and
        // logs the normal line, while a sum of 2 or less logs the shortage.
        out.Line(GameText(food + resources > 2 ? "log-event-gain-food-and-resources" : "log-shortage-foray", Who(),
                      (int)choice.food, (int)choice.resources));
        out.Stat("E1_FORAY", know, (int)choice.food, (int)choice.resources, food, resources);
    } else if (id == "DEVELOPMENT_OF_RELIGION") {
        Civil* temple = GetSlot(TT_TEMPLE, 0).civil;
        if (choice.positive) {
            t->AddChangeCardYellowTokens(temple, 1);
            out.Line(GameText("log-event-dev-temple-yes", Who(), Accusative(temple)));
            out.Stat("EA_TEM", know, 1);
        } else if (freeWorkers > 0 && CanHaveMoreOfUrbanBuildings(TT_TEMPLE)) {
            // A refusal is logged only if the player could have built: a free worker and room for
            // another temple are both needed. Otherwise the branch below reports that it was
            // impossible.
            out.Line(GameText("log-event-dev-temple-no", Who(), Accusative(temple)));
            out.Stat("EA_TEM", know, 0);
        } else {
            // The reason adds up two causes: -1 for no free worker and -2 for no room, so -3 means
            // both. None of these can be confused with 1 for built or 0 for refused.
            const int reason = (freeWorkers > 0 ? 0 : -1) + (CanHaveMoreOfUrbanBuildings(TT_TEMPLE) ? 0 : -2);
            out.Line(GameText("log-event-dev-temple-cannot", Who(), Accusative(temple)));
            out.Stat("EA_TEM", know, reason);
        }
    } else if (id == "DEVELOPMENT_OF_WARFARE") {
        Civil* warriors = GetSlot(TT_INFANTRY, 0).civil;
        if (choice.positive) {
            t->AddChangeCardYellowTokens(warriors, 1);
            out.Line(GameText("log-event-dev-warriors-yes", Who(), Accusative(warriors)));
            out.Stat("EA_WAR", know, 1);
        } else if (freeWorkers < 1) {
            // Warriors have no building limit, so a missing free worker is the only cause for the
            // impossible answer, recorded as -1.
            out.Line(GameText("log-event-dev-warriors-cannot", Who(), Accusative(warriors)));
            out.Stat("EA_WAR", know, -1);
        } else {
            out.Line(GameText("log-event-dev-warriors-no", Who(), Accusative(warriors)));
            out.Stat("EA_WAR", know, 0);
        }
    } else if (id == "DEVELOPMENT_OF_PLANNING") {
        // Only the cards actually offered are read: the deck may have held fewer than three.
        int offered[3] = {0, 0, 0};
        for (size_t i = 0; i < 3 && i < eventChoices.size(); ++i)
            offered[i] = StatId(eventChoices[i].GetTargetMilitary());
        // A null card means that the player passes. The pass is still recorded, with 0 for the
        // chosen card and the offered cards beside it.
        Military* chosen = choice.GetTargetMilitary();
        if (chosen) {
            out.Line(GameText("log-dev-of-planning", Who(), chosen->GetMsgName()));
            if (log) {
                // The effect's lines stand one level under the line naming the card. The
                // indentation is opened and closed only with the log on, so both tests must stay
                // the same.
                t->LogIndent();
                Rules::AddStat(t, "EA_PLAN", know, StatId(chosen), offered[0], offered[1], offered[2]);
            }
            planningEffect(*this, t, chosen, log);
            if (log)
                t->LogUnindent();
        } else {
            out.Line(GameText("log-dev-of-planning-pass", Who()));
            if (log)
                Rules::AddStat(t, "EA_PLAN", know, 0, offered[0], offered[1], offered[2]);
        }
    } else if (id == "RAIDERS") {
        // The choice holds the losses as negative numbers while the payment methods expect
        // positive ones. A choice of -2 food is paid as 2.
        AddFoodPaymentToTransaction(t, -choice.food);
        AddResourcePaymentToTransaction(t, -choice.resources, false);
        out.Line(GameText("log-event-lose-food-and-resources", Who(), -(int)choice.food, -(int)choice.resources));
        out.Stat("E1_RAID", know, -(int)choice.food, -(int)choice.resources, 0);
    } else if (id == "BORDER_CONFLICT") {
        // Only the worker's place on the building is lost, and the population stays the same.
        // Without a building to choose, a zero is recorded instead.
        if (Civil* building = choice.GetTargetCivil()) {
            t->AddChangeCardYellowTokens(building, -1);
            out.Line(GameText("log-event-destroy", Who(), building->GetMsgAccusative()));
            out.Stat("E1_BC_L", know, StatId(building));
        } else {
            // Kept with the log off as well.
            Rules::RecordStatFor(t, GetPlayer(), "E1_BC_L", know, 0);
        }
    } else if (id == "TERRORISM") {
        // The building belongs to the current target, who need not be the player that answers.
        // Knowledge and statistic are therefore taken for the target as well.
        Player* target = action.GetCurrentTerrorismTarget();
        const int targetKnows = Knowledge(target, action);
        if (Civil* building = choice.GetTargetCivil()) {
            // The token change must be addressed to the target, or the answering player would lose
            // the worker. The reset directly after it gives later entries back to the answering
            // player.
            t->SetTargetPlayer(target);
            t->AddChangeCardYellowTokens(building, -1);
            t->ResetTargetPlayer();
            out.Line(GameText("log-event-terrorism-destroy", Who(), (const Brask::BraskPlayerI*)target,
                          building->GetMsgAccusative()));
            Rules::RecordStatFor(t, target, "E2_TER_L", targetKnows, StatId(building));
        } else {
            out.Line(GameText("log-event-terrorism-nothing", (const Brask::BraskPlayerI*)target));
            // Only a lost building is kept with the log off.
            if (log)
                Rules::RecordStatFor(t, target, "E2_TER_L", targetKnows, 0);
        }
    } else if (id == "INDEPENDENCE_DECLARATION") {
        // A player without colonies still gets an answer to confirm, which logs a line and changes
        // nothing.
        if (colonies.empty()) {
            out.Line(GameText("einfo-independence-0", Who()));
        } else if (index < (int)colonies.size()) {
            // The index of the answer is used directly as the index of the colony, so the offered
            // choices must keep the order of the colonies list.
            Military* colony = colonies[(size_t)index];
            out.Line(GameText("log-event-independence", Who(), colony->GetMsgAccusative()));
            // The number of colonies is recorded before the loss is queued, so it includes the
            // colony being lost.
            out.Stat("E2_IND", know, StatId(colony), (int)colonies.size());
            DestroyColonyTransaction(t, index, log);
        }
    } else if (id == "RAVAGES_OF_TIME") {
        // The choice may hold no wonder, and the called method then adds nothing.
        RavageWonderTransaction(t, choice.GetTargetCivil(), log, prefix);
    } else if (id == "DEVELOPMENT_OF_CIVIL_LIFE") {
        resolveCivilLife(t, choice, prefix, know, log);
    } else if (id == "INTERNATIONAL_AGREEMENT") {
        if (choice.positive) {
            t->AddSetPhase(9, log);
            out.Line(GameText("log-event-international-agreement-accepted", Who()));
            out.Stat("E2_IAGR", know, 1, 0);
        } else {
            out.Line(GameText("log-event-international-agreement-declined", Who(), card->GetMsgName()));
            out.Stat("E2_IAGR", know, 0, 0);
        }
    } else if (id == "FREEDOM_OF_MOVEMENT") {
        // The answer comes in two steps. The first only stores which card the worker leaves, or
        // logs that nothing is done, and nothing is paid or moved until the second step names
        // where the worker goes.
        if (action.GetStep() == 0) {
            action.AddPreviousChoice(choice);
            if (!choice.GetTargetCivil()) {
                out.Line(GameText("log-event-do-nothing", Who()));
                out.Stat("E2_FOM", know, 0, 0, 0);
            }
            return;
        }
        // The card chosen in the first step is read back from the action. It is null if nothing
        // was stored.
        const auto& previous = action.GetPreviousChoices();
        Civil* from = previous.empty() ? nullptr : previous.front().GetTargetCivil();
        Civil* to = choice.GetTargetCivil();
        const int cost = choice.resources;
        // Here the price is a positive number and needs no change of sign. A free move queues no
        // payment.
        if (cost > 0)
            AddResourcePaymentToTransaction(t, cost, true);
        // One worker leaves the first card and one arrives on the second, so the total number of
        // workers stays the same.
        t->AddChangeCardYellowTokens(from, -1);
        t->AddChangeCardYellowTokens(to, 1);
        if (log)
            t->LogMsgIndented(prefix + GameText("log-fom-upgrade", Who(), cost, Name(from), Name(to)));
        out.Stat("E2_FOM", know, StatId(from), StatId(to), cost);
    } else if (id == "POLITICS_OF_APPEASEMENT") {
        resolveAppeasement(t, action, choice, prefix, know, log);
    } else if (id == "INTERNATIONAL_NEGOTIATIONS") {
        resolveNegotiations(t, action, choice, prefix, log);
    } else if (id == "REVOLUTION_IN_WARFARE_2") {
        // The first step plays a tactic from the offered ones or declines, and the second decides
        // whether to adopt one. The first answer is stored on the action so that the later step
        // can refer to it.
        if (action.GetStep() == 0) {
            action.AddPreviousChoice(choice);
            // One entry of the list is left out of the count, so a list of 3 choices is recorded
            // as 2 others.
            const int others = (int)eventChoices.size() - 1;
            if (Military* tactic = choice.GetTargetMilitary()) {
                const int culture = card->GetGenericEffect(1);
                // In this branch choice.science is an argument of the played tactic and not a
                // price, and no science is changed.
                t->AddPlaySharedTactic(tactic, choice.science);
                t->AddChangeCulture(culture);
                if (log) {
                    out.Line(GameText("log-rev-warfare-play-tactic", Who(), culture, tactic->GetMsgName()));
                    t->LogZorrickMsg(GameText("log-warfare-tactic-zorrick", Who(), tactic->GetMsgName(),
                                              card->GetMsgName()));
                }
                out.Stat("E2_RIW_P", tactic, others, (int)militaryHand.size());
            } else {
                out.Line(GameText("log-rev-warfare-no-tactic", Who()));
                out.Stat("E2_RIW_P", 0, others, (int)militaryHand.size());
            }
            return;
        }
        Military* tactic = choice.GetTargetMilitary();
        // The local name hides the member of the same name. The tactic the player already has must
        // therefore be read through this->tactic, as the statistics below do.
        if (tactic) {
            t->AddAdoptTactic(tactic, false, false);
            if (log)
                t->LogMsgIndented(GameText("log-rev-warfare-copy-tactic", Who()));
            out.Stat("E2_RIW_A", tactic, this->tactic, 1);
        } else {
            out.Stat("E2_RIW_A", (Military*)nullptr, this->tactic, 0);
        }
    }
}

// Raising population, building and doing nothing are finished inside the switch. Both ways of
// developing a tech leave it and share the code below, where revolution marks the difference.
// Prices arrive as negative numbers, so they are turned around for payments and log lines.
void PlayerImage::resolveCivilLife(Transaction* t, const EventChoice& choice, const Brask::String& prefix, int know,
                                   bool log) {
    const AnswerLog out{t, *this, prefix, log};
    Civil* card = choice.GetTargetCivil();
    switch (choice.GetCivilLifeActionType()) {
    // A choice of -3 food is paid as 3. The population entry is queued first, then the payment,
    // and the leader's bonus is checked last from rules version 266 on.
    case EventChoice::RaisePopulation:
        t->AddChangePopulation(1);
        AddFoodPaymentToTransaction(t, -choice.food);
        out.Line(GameText("log-a-population", Who(), LogFoodPaying(-choice.food, false)));
        out.Stat("EA_CIV", know, 1, 0, -(int)choice.food, 0);
        if (Rules::Version() >= 266)
            CheckRovenaGalindeRaisingBonus(t, log);
        return;
    case EventChoice::Build:
        // The worker is placed on the card by adding one token, and the price is the negated
        // number of the choice: -4 is paid as 4 resources.
        t->AddChangeCardYellowTokens(card, 1);
        AddResourcePaymentToTransaction(t, -choice.resources, true);
        out.Line(GameText("log-a-build", Who(), Accusative(card), LogResPaying(-choice.resources, false)));
        out.Stat("EA_CIV", know, 2, StatId(card), -(int)choice.resources, 0);
        return;
    case EventChoice::NoCivilLifeAction:
        out.Line(GameText("log-event-do-nothing", Who()));
        out.Stat("EA_CIV", know, 0, 0, 0, 0);
        return;
    // These two leave the switch and continue with the shared code, which needs a card and returns
    // without one.
    case EventChoice::DevelopTech:
    case EventChoice::DevelopTechRevolution:
        break;
    }
    if (!card)
        return;
    const bool revolution = choice.GetCivilLifeActionType() == EventChoice::DevelopTechRevolution;
    // The card that has to make way: the special tech of the same type or the present government.
    // Buildings and units replace nothing, so old stays null for them.
    Civil* old = nullptr;
    if (card->IsSpecTech() && card->GetSpecTechType() >= 0 && card->GetSpecTechType() < (int)specialTechs.size())
        old = specialTechs[(size_t)card->GetSpecTechType()];
    else if (card->IsGovernment())
        old = government;
    // The old card is removed before the new one is played further down, because both take the
    // same single place.
    if (old)
        t->AddRemoveTechFromPlay(old);

    // The choice stores the price as a negative number, so -4 becomes 4 for the log and the
    // statistics. The payment at the end uses the stored number itself.
    const int cost = -choice.science;
    // The number of civil actions the player will have after the change, left and spent together.
    // With 3 left, 1 spent, a new government worth 6 and an old one worth 4, it is 6. It is used
    // only for statistics.
    const int civilTotal = civilActions + civilActionsSpent + card->GetCivilActions() - (old ? old->GetCivilActions() : 0);
    if (!revolution) {
        out.Line(GameText(card->IsGovernment() ? "log-a-develop-peaceful" : "log-a-develop", Who(), cost, card->GetMsgName()));
        out.Stat("EA_CIV", know, 3, StatId(card), cost, 0);
    } else {
        out.Line(GameText("log-a-develop-revolution", Who(), cost, card->GetMsgName()));
        if (log && HasDravenholt()) {
            const int militaryTotal =
                militaryActions + militaryActionsSpent + card->GetMilitaryActions() - (old ? old->GetMilitaryActions() : 0);
            Rules::AddStat(t, "DRAV_USED", card, militaryTotal, civilTotal);
        }
        out.Stat("EA_CIV", know, 4, StatId(card), cost, civilTotal);
        // A revolution spends every remaining action of its kind.
        if (HasDravenholt())
            t->AddSpendMilitaryActions(militaryActions);
        else
            t->AddSpendCivilActions(GetCivilActions());
    }
    t->AddPlayTech(card);
    // Takes both cards, so that what the old one gave and what the new one gives are settled
    // together. It is also told whether this was a revolution.
    AddChangeOfTokens(t, card, old, revolution, log);

    if (Rules::Version() >= 228) {
        // Writes only the log line and the statistic. The bonuses themselves are queued outside
        // it, so they are given with the log off too.
        auto leaderBonus = [&](const char* key, const char* code) {
            if (!log)
                return;
            ActionLogDetail(t, GameText(key, Who(), Rules::LeaderName(*this)));
            Rules::AddStat(t, code, card, revolution ? 1 : 0);
        };
        if (HasGorvadel()) {
            AddResourceGainToTransaction(t, 1);
            leaderBonus("log-ad-gorvadel", "GORV_RES");
        }
        // Spending -1 gives one civil action back. The condition requires that one was really
        // used: either the revolution has just spent them, or fewer remain than the total. With 4
        // of 4 left and no revolution, nothing is returned.
        if (HasKestram() && (revolution || GetCivilActions() < civilActions + civilActionsSpent)) {
            t->AddSpendCivilActions(-1);
            leaderBonus("log-ad-kestram", "KESTRAM_CA");
        }
        if (HasOlbriant()) {
            t->AddChangeCulture(3);
            leaderBonus("log-ad-olbriant", "OLBRI_CULT");
        }
    }
    // From rules version 291 the Colosseum also brings culture for a tech it applies to. This
    // comes on top of the lower price that GetTechCost works out.
    if (Rules::Version() >= 291 && ColosseumApplies(card))
        AddCultureForColosseum(t, card, log);
    // The stored number is already negative, so adding it is the payment: -4 takes 4 science. The
    // cases that returned earlier never reach this line.
    t->AddChangeScience(choice.science, true);
}

// The answering player hands one kind of goods to the action's target player, or refuses. The
// numbers of the choice are positive here, and the payment leaves in full even if the receiver can
// keep only a part.
void PlayerImage::resolveAppeasement(Transaction* t, UnresolvedAction& action, const EventChoice& choice,
                                     const Brask::String& prefix, int know, bool log) {
    Player* receiver = action.GetTargetPlayer();
    PlayerImage* receiverImage = receiver ? receiver->GetPlayerImage() : nullptr;
    const Brask::BraskPlayerI* them = receiver;
    // The code tells what was given: 0 for food, 1 for resources, 2 for science and -1 for
    // nothing. Nothing is recorded with the log off.
    auto stats = [&](int code, int received) {
        if (!log)
            return;
        Rules::RecordStatFor(t, GetPlayer(), "E2_POA_L", know, Rules::StatNumber(receiver), code, (int)food,
                             (int)resources, (int)sciencePoints);
        Rules::RecordStatFor(t, GetPlayer(), "E2_POA_W", know, Rules::StatNumber(GetPlayer()), code, received);
    };
    // Pays with one kind of goods and gives the same amount to the receiver. If 4 are paid and
    // only 2 can be taken in, the log adds a shortage line with 2, and the payer does not get the
    // rest back.
    auto transfer = [&](bool isResources) {
        const int amount = isResources ? choice.resources : choice.food;
        if (isResources)
            AddResourcePaymentToTransaction(t, amount, false);
        else
            AddFoodPaymentToTransaction(t, amount);
        // The payment above has to be queued before this switch, or it would be charged to the
        // receiver. From here to the reset, entries belong to the receiver.
        t->SetTargetPlayer(receiver);
        // Without a receiver nothing can be gained, so 0 is recorded.
        const int gained = !receiverImage ? 0
                           : isResources  ? receiverImage->AddResourceGainToTransaction(t, amount)
                                          : receiverImage->AddFoodGainToTransaction(t, amount);
        if (log) {
            t->LogMsg(prefix + GameText(isResources ? "log-p-pays-res" : "log-p-pays-food", Who(), them, 4));
            if (gained < amount)
                t->LogMsgIndented(GameText(isResources ? "log-shortage-res-gain" : "log-shortage-food-gain", gained));
        }
        stats(isResources ? 1 : 0, gained);
        t->ResetTargetPlayer();
    };
    // Only the first kind with a positive number is transferred, in the order resources, food,
    // science. A choice with none of them is a refusal.
    if (choice.resources >= 1) {
        transfer(true);
    } else if (choice.food >= 1) {
        transfer(false);
    } else if (choice.science >= 1) {
        if (log)
            t->LogMsg(prefix + GameText("log-p-pays-sci", Who(), them, 4));
        stats(2, 4);
        // The same number leaves one player and reaches the other. Unlike food and resources, no
        // smaller gain is returned that would have to be reported.
        t->AddChangeScience(-choice.science, false);
        t->SetTargetPlayer(receiver);
        t->AddChangeScience(choice.science, false);
        t->ResetTargetPlayer();
    } else {
        if (log)
            t->LogMsg(prefix + GameText("log-appeasement-nothing", Who(), them));
        stats(-1, 0);
    }
}

// The two sides are worked out from the players' strength and not from who answers, so both may
// differ from the player this image belongs to. That is why payment and gain each name their
// target.
void PlayerImage::resolveNegotiations(Transaction* t, UnresolvedAction& action, const EventChoice& choice,
                                      const Brask::String& prefix, bool log) {
    Player *payer = nullptr, *receiver = nullptr;
    NegotiationSides(payer, receiver);
    // Nothing is queued or logged unless both sides are known, so the code below may use both
    // images without testing them again.
    if (!receiver || !payer)
        return;
    PlayerImage* payerImage = payer->GetPlayerImage();
    PlayerImage* receiverImage = receiver->GetPlayerImage();
    const int receiverKnows = Knowledge(receiver, action);
    // Here 0 stands for resources, 1 for food and 2 for science. Resources and food are numbered
    // the other way round in resolveAppeasement, so the codes cannot be shared. The payer's stocks
    // are recorded beside the amount.
    auto stat = [&](int code, int amount) {
        Rules::RecordStatFor(t, receiver, "E2_IN_GOT", receiverKnows, code, amount, (int)payerImage->resources,
                             (int)payerImage->food, (int)payerImage->sciencePoints);
    };
    auto transfer = [&](bool isResources) {
        const int amount = isResources ? choice.resources : choice.food;
        // The payer is set as the target before the payment, since this image may belong to
        // somebody else. Switching straight to the receiver replaces it, and one reset at the end
        // is enough.
        t->SetTargetPlayer(payer);
        if (isResources)
            payerImage->AddResourcePaymentToTransaction(t, amount, false);
        else
            payerImage->AddFoodPaymentToTransaction(t, amount);
        t->SetTargetPlayer(receiver);
        // The gain is worked out on the receiver's own image and may be smaller than the amount
        // paid. Only the gained number goes into the statistic.
        const int gained = isResources ? receiverImage->AddResourceGainToTransaction(t, amount)
                                       : receiverImage->AddFoodGainToTransaction(t, amount);
        if (log) {
            t->LogMsg(prefix + GameText(isResources ? "log-p-pays-res" : "log-p-pays-food",
                                        (const Brask::BraskPlayerI*)payer, (const Brask::BraskPlayerI*)receiver,
                                        amount));
            if (gained < amount)
                t->LogMsgIndented(GameText(isResources ? "log-shortage-res-gain" : "log-shortage-food-gain", gained));
            stat(isResources ? 0 : 1, gained);
        }
        t->ResetTargetPlayer();
    };
    // One kind is moved per answer, and resources are tested before food and food before science.
    // A choice without any positive number changes nothing and logs nothing.
    if (choice.resources > 0) {
        transfer(true);
    } else if (choice.food > 0) {
        transfer(false);
    } else if (choice.science > 0) {
        if (log)
            t->LogMsg(prefix + GameText("log-p-pays-sci", (const Brask::BraskPlayerI*)payer,
                                        (const Brask::BraskPlayerI*)receiver, (int)choice.science));
        // Both entries carry the same number with opposite signs, so the science of the two
        // players together stays the same. Each is queued under its own target player.
        t->SetTargetPlayer(payer);
        t->AddChangeScience(-choice.science, false);
        t->SetTargetPlayer(receiver);
        t->AddChangeScience(choice.science, false);
        t->ResetTargetPlayer();
        // Kept with the log off as well.
        stat(2, choice.science);
    }
}

} // namespace VURN
