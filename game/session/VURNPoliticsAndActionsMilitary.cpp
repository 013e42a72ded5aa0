// The events of the politics-and-actions state that end a turn, discard
// military cards, play political cards, answer decisions, defend against
// aggressions and finish wars. Most of them choose the next phase. An event
// from a peer or a stored log is checked again before it is applied, so a
// hostile or corrupt event can not change the game: each refusal below
// checks that the sender is the seat the decision waits for, that an index
// or count is in range (the card is where the event says), or runs the
// rules' own legality test again (the leader is in play, the target can be
// attacked, the awaited decision is this one); a refused event is recorded
// and nothing of it is applied.
#include "BraskHttpRequest.h"
#include "QORCard.h"
#include "QORPlayerHand.h"
#include "VURNAggressionDefendedResultDialog.h"
#include "VURNAggressionResultDialog.h"
#include "VURNBaseWarDialog.h"
#include "VURNCancelPactDialog.h"
#include "VURNCivil.h"
#include "VURNConflictResults.h"
#include "VURNEvents.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNGameShortcuts.h"
#include "VURNGameStats.h"
#include "VURNGraphStats.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesText.h"
#include "VURNStrings.h"
#include "VURNTechSlot.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"
#include "VURNTurnFlowScreens.h"
#include "VURNWarOverTechnologyResultDialog.h"

#include <algorithm>
#include <array>

namespace VURN {

namespace {

// How long the board stays on this device's player after a raid's last
// building, a terrorism choice or a population loss.
constexpr float kZoomHoldAfterLossMs = 1500;

// The result of a loot choice for the devices that did not make it.
using Scores = std::map<Player*, int>;

// What the impact chosen for the United Nations scores, counted as the
// answer's transaction counts it (before it is performed); nothing where
// nobody watches or for a decision that names a target player.
Scores chosenImpactScores(GameSession* session, GameScene* scene, const UnresolvedAction& action,
                          const EventChoice& choice) {
    // An empty result also tells unitedNationsScoring that there is nothing to show, so this has
    // to run before the answer is performed and the result be kept until then.
    Military* impact = choice.GetTargetMilitary();
    if (action.GetType() != UnresolvedAction::UnitedNationsDecision || action.GetTargetPlayer() || !impact ||
        !ShowsConflictResults(session, scene))
        return Scores();
    return session->EvaluateAge3Event(impact, false);
}

// The scoring of the United Nations' decision. One that names a target
// player scores its own card now; otherwise the answer's transaction scored
// the chosen impact and the dialog shows what it gave.
Brask::Ptr<Dialog> unitedNationsScoring(GameSession* session, GameScene* scene, UnresolvedAction& action,
                                        const EventChoice& choice, const Scores& chosen) {
    // In this case chosen is empty, since chosenImpactScores returns early for an action with a
    // target player. The scoring therefore has to be made here.
    if (action.GetTargetPlayer())
        return MakeImpactScoring(session, scene, action.GetMilitary(),
                                 session->EvaluateAge3Event(action.GetMilitary(), true));
    if (chosen.empty())
        return Brask::Ptr<Dialog>();
    return MakeImpactScoring(session, scene, choice.GetTargetMilitary(), chosen);
}

// Works out from the card's identifier what the attacker took and hands it to the dialog. Only the
// part that fits the card is filled in; for an identifier matched by none of the branches the
// amounts stay 0 and the list stays empty. It must run before the transaction is performed, while
// the defender still has what is about to be lost.
Brask::Ptr<Dialog> chosenLootResult(const UnresolvedAction& action, const EventChoice& choice, Player* attacker) {
    Military* card = action.GetMilitary();
    Player* defender = action.GetTargetPlayer();
    if (!card || !defender)
        return Brask::Ptr<Dialog>();
    const Brask::String& id = card->GetIdentifier();
    const PlayerImage& lost = *defender->GetPlayerImage();
    std::vector<Civil*> civils;
    int resources = 0, food = 0;
    if (id.StartsWith("PLUNDER_")) {
        resources = choice.GetResourcesGained();
        food = choice.GetFoodGained();
    } else if (id.StartsWith("RAID_")) {
        // A raid is answered building by building, so the list comes from the choices stored in
        // the action and not from the current one alone.
        for (const EventChoice& earlier : action.GetPreviousChoices())
            if (earlier.GetTargetCivil())
                civils.push_back(earlier.GetTargetCivil());
    } else if (id == "INFILTRATE") {
        // A positive choice means the leader, any other the unfinished wonder. Either may be
        // missing, and then nothing is listed.
        Civil* taken = choice.IsPositive() ? lost.leader : lost.wonderUnderConstruction;
        if (taken)
            civils.push_back(taken);
    } else if (id == "KIDNAPPING") {
        if (choice.GetTargetCivil())
            civils.push_back(choice.GetTargetCivil());
    }
    return Brask::Ptr<Dialog>(new AggressionResultDialog(card, attacker, defender, action.GetFirstNumber(), false,
                                                         resources, food, civils, nullptr));
}

// A seat still playing that is not `self`.
bool isOtherPlayingSeat(GameSession* session, Player* seat, Player* self) {
    // Null, the player itself and a resigned seat are ruled out first. The seat must then also be
    // found among the session's playing players, so a pointer that is merely valid is not enough.
    if (!seat || seat == self || seat->resigned)
        return false;
    std::vector<Brask::Ptr<Player>> playing;
    session->GetPlayingPlayers(playing);
    return std::find(playing.begin(), playing.end(), seat) != playing.end();
}

// The rules' card at a position of the seat's military hand; null out of range.
Military* militaryAt(Player* seat, int index) {
    // The index comes from an event, so its sign is tested before it is turned into a size_t. The
    // seat itself must not be null.
    const std::vector<MilInHand>& hand = seat->GetPlayerImage()->militaryHand;
    return index >= 0 && (size_t)index < hand.size() ? hand[(size_t)index].military : nullptr;
}

// Every position names a card of the hand, and none twice.
bool distinctPositions(const std::vector<int32_t>& positions, size_t handSize) {
    // Works on a sorted copy, which leaves the event's own order alone and puts equal positions
    // side by side. {3, 0, 3} becomes {0, 3, 3} and is rejected.
    std::vector<int32_t> sorted(positions);
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    // After sorting, the two ends speak for the whole list. {0, 2} fits a hand of 3 because 0 is
    // not negative and 2 is below 3; for a hand of 2 it fails. An empty list is accepted.
    return sorted.empty() || (sorted.front() >= 0 && (size_t)sorted.back() < handSize);
}

// A unit the seat can sacrifice: a unit technology it has manned.
bool hasMannedUnit(Player* seat, Civil* unit) {
    // Accepts null and answers false for it, so callers can pass the result of a lookup straight
    // in. A unit without a matching slot, or with an unmanned one, is refused as well.
    if (!unit || !unit->IsUnit())
        return false;
    const TechSlot* slot = seat->GetPlayerImage()->GetCorrespondingSlot(unit);
    return slot && slot->IsManned();
}

// Puts the separator before each part but the first: "+2" and "+4" give "+2, +4", and an empty
// list gives an empty text.
Brask::String joined(const std::vector<Brask::String>& parts) {
    Brask::String text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            text.Append(", ");
        text.Append(parts[i]);
    }
    return text;
}

void addStat(GameStats* stats, Brask::Ptr<GameStatsItem> item) { stats->AddItem(item); }

// The phase the turn goes on with once a war is decided.
void addPhaseAfterWar(GameSession::PoliticsAndActions& state, Transaction* t) {
    // Politics has its own way of being set, and the other phases are added directly. This only
    // extends the transaction; the caller still has to perform it.
    if (state.GetNextPhase() == GameSession::PoliticsAndActions::Politics)
        state.AddSetPoliticsPhase(t);
    else
        t->AddSetPhase(state.GetNextPhase(), true);
}

} // namespace

// ---- the dispatch of this topic ---------------------------------------------------

GameSession::PoliticsAndActions::EventExit
GameSession::PoliticsAndActions::ApplyTurnAndPoliticsEvent(BaseGameEvent* event, Player* player) {
    // Sends each event to its handler by type. The handlers cast the event with static_cast on the
    // strength of this switch, so a case must lead only to a handler that expects that class. They
    // may also rely on event, player and session not being null.
    if (!event || !player || !session)
        return EventExit::Quiet;
    switch (event->GetType()) {
    case VURNGEvent::VURNETEventEndTurn:
    case VURNGEvent::VURNETEventEndTurnWithUlmarid: return ApplyEndTurn(event, player);
    case VURNGEvent::VURNETEventDiscardMilitaryCards: return ApplyDiscardMilitary(event, player);
    case VURNGEvent::VURNETEventPlayEvent: return ApplyPlayEvent(event, player);
    case VURNGEvent::VURNETEventPassPolitic: return ApplyPassPolitics(event, player);
    case VURNGEvent::VURNETEventSendAnswer: return ApplyAnswer(event, player);
    case VURNGEvent::VURNETEventPlayAggressionOrWar:
    case VURNGEvent::VURNETEventPlayAggressionWithSacrifice: return ApplyAggressionOrWar(event, player);
    case VURNGEvent::VURNETEventOfferPact: return ApplyOfferPact(event, player);
    case VURNGEvent::VURNETEventAggresionDefense:
    case VURNGEvent::VURNETEventAggresionDefenseWithSacrifice: return ApplyDefence(event, player);
    case VURNGEvent::VURNETEventStealBlueTechs: return ApplyStealTechnologies(event, player);
    case VURNGEvent::VURNETEventColonizeWithFarnwick: return ApplyColonizeWithFarnwick(event, player);
    case VURNGEvent::VURNETEventConquerWithDemarion:
    case VURNGEvent::VURNETEventNolvennesExpansion:
    case VURNGEvent::VURNETEventVitramondOlympic: return ApplyPoliticalAbility(event, player);
    case VURNGEvent::VURNETEventCancelPact: return ApplyCancelPact(event, player);
    case VURNGEvent::VURNETEventSacrificeUnitInWar: return ApplySacrificeUnitInWar(event, player);
    default: return RefuseEvent(*event, "not an event of the politics and the end of turn");
    }
}

// ---- end of turn and discards -----------------------------------------------------

int GameSession::PoliticsAndActions::GetRostavelHandMark(int cards, int limit) {
    // Grades how full the hand is: 2 at or over the limit, 1 when exactly one card short,
    // otherwise 0. With a limit of 4, four cards give 2, three give 1 and two give 0.
    if (cards >= limit)
        return 2;
    return limit == cards + 1 ? 1 : 0;
}

// Only records statistics. It has to run before anything is discarded, because it describes the
// hand as the turn ends: 5 cards with a limit of 3 are stored with an excess of 2 and count as
// full.
void GameSession::PoliticsAndActions::RecordEndTurnHandStats(Player* player) {
    PlayerImage* image = player->GetPlayerImage();
    GameStats* stats = session->GetStats();
    const int cards = (int)image->militaryHand.size();
    const int limit = image->GetMilitaryHandLimit();
    const int full = cards >= limit ? 1 : 0;
    addStat(stats, stats->Get("ET_MHAND", cards, limit, std::max(cards - limit, 0)));
    if (image->HasAWonder("LIBRARY_OF_ALEXANDRIA"))
        addStat(stats, stats->Get("LIBR_MC", full));
    if (image->HasALeader("SAVETTE_OF_VELLOR"))
        addStat(stats, stats->Get("SAVETTE_MC", full));
    if (image->HasQuarvin())
        addStat(stats, stats->Get("QUARVIN_MC", full));
    if (image->HasALeader("FELANDRE_DRAVENHOLT"))
        addStat(stats, stats->Get("DRAV_MC", full));
    // This record stores the graded mark, while the ones above store a plain 0 or 1.
    if (image->HasRostavel())
        addStat(stats, stats->Get("ROST_MC", GetRostavelHandMark(cards, limit)));
}

// Covers three endings. An international agreement closes and play goes on; a hand over its limit
// leads to the Discard phase and the turn ends later, in ApplyDiscardMilitary; otherwise the turn
// ends here.
GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyEndTurn(BaseGameEvent* event,
                                                                                         Player* player) {
    if (!IsActionPhase())
        return RefuseEvent(*event, "the turn ends only in the action phase");
    PlayerImage* image = player->GetPlayerImage();
    const bool ulmarid = event->GetType() == VURNGEvent::VURNETEventEndTurnWithUlmarid;
    const int mode = ulmarid ? static_cast<EventEndTurnWithUlmarid*>(event)->choice : 0;
    // The choice arrives as a plain number in the event, so both the leader and the range 0 to 2
    // are checked before it is used.
    if (ulmarid && (!image->HasALeader("ULMARID") || mode < 0 || mode > 2))
        return RefuseEvent(*event, "no choice of ULMARID to make");

    if (IsInternationalAgreementPhase()) {
        // The agreement played as an action phase ends; the turn goes on.
        Player* acting = actingPlayer ? actingPlayer.get() : player;
        PlayerImage* actingImage = acting->GetPlayerImage();
        // While the agreement has its own pool, the use is counted back from 5: with 3 actions
        // left, 2 were used. Otherwise the player's ordinary spent actions are taken.
        const int used = actingImage->useEventCivilActions ? 5 - actingImage->eventCivilActions
                                                           : actingImage->civilActionsSpent;
        // Using even one action costs the player the next politics phase, unless the agreement is
        // still pending. Closing it unused costs nothing.
        if (used >= 1 && !internationalAgreementPending)
            acting->SetSkipNextPolitics(true);
        // Switched off after the count above, which depends on this flag to pick its formula.
        actingImage->useEventCivilActions = false;
        Brask::Ptr<Transaction> t(new Transaction());
        // Completes the choice that ApplyAnswer left open when the agreement was accepted.
        CompleteEventChoice(t.get(), acting);
        ChooseNextPhaseAfterPolitics(acting, t, false);
        // From here on the turn player can no longer undo back into the agreement.
        if (Player* turn = session->GetTurnPlayer())
            turn->ClearTransactionsForUndoRedo();
        session->SetSubState(Brask::Ptr<QOR::State>(new ReplenishCards(scene, false)), true);
        return EventExit::Quiet;
    }

    // Placed after the agreement branch, so closing an agreement writes no end-of-turn records.
    RecordEndTurnHandStats(player);
    Player* turn = session->GetTurnPlayer();
    if (turn && turn->HasToDiscardMilitary()) {
        Brask::Ptr<Transaction> t(new Transaction());
        // EndTurn is not called on this path. The choice of ULMARID joins the same transaction,
        // because the later discard event does not carry it.
        t->AddSetPhase(Discard, true);
        if (ulmarid) {
            image->UlmaridTransactionPI(t.get(), mode, true);
            slowDown = false;
        }
        player->PerformTransaction(t.get());
        return EventExit::Show;
    }
    // Without a discard the choice is performed on its own first, so its effect is in place when
    // EndTurn runs.
    if (ulmarid) {
        Brask::Ptr<Transaction> t(new Transaction());
        image->UlmaridTransactionPI(t.get(), mode, true);
        player->PerformTransaction(t.get());
    }
    EndTurn();
    return EventExit::Quiet;
}

GameSession::PoliticsAndActions::EventExit
GameSession::PoliticsAndActions::ApplyDiscardMilitary(BaseGameEvent* event, Player* player) {
    // The same event serves two situations: a discard demanded by the politics of strength, and
    // the one before the end of a turn. The flag is read now because the phase changes further
    // down.
    const bool strengthPolitics = IsPoliticsOfStrengthPhase();
    // No discard is awaited: the transaction is dropped unperformed.
    if (!strengthPolitics && phase != Discard)
        return EventExit::Show;
    std::vector<int32_t>& indexes = static_cast<EventDiscardMilitaryCards*>(event)->discardIndexes;
    if (!distinctPositions(indexes, player->GetPlayerImage()->militaryHand.size()))
        return RefuseEvent(*event, "discarded positions out of the hand or repeated");
    std::vector<int> positions(indexes.begin(), indexes.end());
    player->GetPlayerImage()->DiscardMilitaryTransactionPI(transaction.get(), positions, false, true);
    // Here the discard answers an event, so that choice is completed and politics moves on. The
    // turn does not end.
    if (strengthPolitics) {
        CompleteEventChoice(transaction.get(), player);
        ChooseNextPhaseAfterPolitics(player, transaction, false);
        return EventExit::Resume;
    }
    // Performed before EndTurn, so that the turn ends with the hand already reduced.
    player->PerformTransaction(transaction.get());
    EndTurn();
    return EventExit::Quiet;
}

// ---- political cards and abilities ---------------------------------------------------

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyPlayEvent(BaseGameEvent* event,
                                                                                           Player* player) {
    auto* played = static_cast<EventPlayEvent*>(event);
    // The test for a card in the event comes before the comparison, so an event without one cannot
    // match a player who has no last prepared event.
    if (session->IsAnimLoadingAllowed() && phase == SecondPolitics && played->GetMilitary() &&
        played->GetMilitary() == player->GetMyLastPreparedEvent()) {
        // The same event card twice in the second political action: dropped.
        Brask::Ptr<Brask::HttpRequest> report = session->CreateInconsistencyReportRequest();
        report->setFormData("Status", "QUARVIN_DOUBLE_EVENT_SKIPPED");
        report->setFormData("eventId", Brask::String::Format("%lu", (unsigned long)session->GetEventsNum()));
        session->SendInconsistencyReport(report, "QUARVIN_DOUBLE_EVENT_SKIPPED");
        return EventExit::Quiet;
    }
    // The card is needed twice, as the rules' entry in the hand and as the card on the board. Both
    // are looked up by the same position, and if either is missing nothing is played.
    HandManager* hands = player->GetHandManager();
    Military* card = militaryAt(player, played->handIndex);
    MilitaryCard* onBoard = hands ? hands->GetMilitaryCardOnIndex(played->handIndex) : nullptr;
    if (!card || !onBoard) {
        session->ConsistencyCheck(false, "Event card played is NULL!");
        return EventExit::Quiet;
    }
    PlayerImage* image = player->GetPlayerImage();
    // Only VORPELIUS plays other military cards as events.
    const bool asEvent = card->IsEvent() || card->IsColony();
    if (!asEvent && !image->HasALeader("VORPELIUS"))
        return RefuseEvent(*event, "Military card is not an event!");
    session->ConsistencyCheck(card == played->GetMilitary(), "Event played not in hand!");
    // A card played as an event thanks to the leader gets the leader's mark, which sets it apart
    // from real events and colonies.
    if (!asEvent)
        onBoard->SetLeaderMarkShown(true);
    player->AddToMyMilEventsInPreparedDecks(Brask::Ptr<MilitaryCard>(onBoard));
    image->PlayEventTransactionPI(transaction.get(), card, played->handIndex, true);
    // An action taken in the second politics phase uses up the Quarvin ability. Mark and statistic
    // go into the same transaction as the card, so they take effect together.
    if (phase == SecondPolitics) {
        transaction->AddUsedQuarvin();
        transaction->AddGameStat(session->GetStats()->Get("QUARVIN_USED", card));
    }
    // Playing an event reveals cards: it cannot be undone.
    player->PerformTransaction(transaction.get());
    player->ClearTransactionsForUndoRedo();
    // The evaluation of the event takes over from here, which is why this handler chooses no next
    // phase itself.
    session->SetSubState(Brask::Ptr<QOR::State>(new EventEvaluation(scene)), true);
    return EventExit::Show;
}

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyPassPolitics(BaseGameEvent*,
                                                                                              Player* player) {
    // The pass belongs to the acting player, and the sender stands in when there is none. The last
    // argument of ChooseNextPhaseAfterPolitics is true here, unlike after a political action that
    // was really taken.
    Player* acting = actingPlayer ? actingPlayer.get() : player;
    acting->GetPlayerImage()->PassPoliticPhaseTransactionPI(transaction.get(), true);
    ChooseNextPhaseAfterPolitics(acting, transaction, true);
    return EventExit::Resume;
}

GameSession::PoliticsAndActions::EventExit
GameSession::PoliticsAndActions::ApplyPoliticalAbility(BaseGameEvent* event, Player* player) {
    // The leader is checked on the sender's own image, while the next phase is chosen for the
    // acting player. Each case adds its effect to the transaction and leaves the rest to the
    // common ending.
    PlayerImage* image = player->GetPlayerImage();
    Player* acting = actingPlayer ? actingPlayer.get() : player;
    switch (event->GetType()) {
    case VURNGEvent::VURNETEventConquerWithDemarion:
        if (!image->HasALeader("DEMARION_THE_GREAT"))
            return RefuseEvent(*event, "DEMARION_THE_GREAT is not in play");
        image->UseDemarionTransactionPI(transaction.get(), true);
        break;
    case VURNGEvent::VURNETEventNolvennesExpansion:
        // Having the leader is not enough for this ability or the next one: each has a flag that
        // blocks a second use.
        if (!image->HasALeader("NOLVENNE") || image->nolvenneUsed)
            return RefuseEvent(*event, "NOLVENNE is not in play or was used");
        image->UseNolvenneTransactionPI(transaction.get(), true);
        break;
    // The dispatch sends just three types here, so the default stands for
    // VURNETEventVitramondOlympic. A new type added to that group would need its own case above.
    default:
        if (!image->HasALeader("VITRAMOND") || image->vitramondUsed)
            return RefuseEvent(*event, "VITRAMOND is not in play or was used");
        image->UseVitramondTransactionPI(transaction.get(), true);
        break;
    }
    ChooseNextPhaseAfterPolitics(acting, transaction, false);
    return EventExit::Resume;
}

GameSession::PoliticsAndActions::EventExit
GameSession::PoliticsAndActions::ApplyColonizeWithFarnwick(BaseGameEvent* event, Player* player) {
    auto* colonise = static_cast<EventColonizeWithFarnwick*>(event);
    PlayerImage* image = player->GetPlayerImage();
    // The position and the named card have to agree. The null test comes before IsColony, so a
    // position outside the hand is refused without being used.
    Military* colony = militaryAt(player, colonise->handIndex);
    if (!image->HasALeader("BALTHEMAR_FARNWICK") || !colony || !colony->IsColony() ||
        colony != colonise->GetMilitary())
        return RefuseEvent(*event, "no colony of that hand position for BALTHEMAR_FARNWICK");
    image->ColonizeWithFarnwickOrSuezTransactionPI(transaction.get(), colony, colonise->handIndex, true, true);
    // The returned transaction replaces the old one, and the next phase must be added to this one,
    // not to the one passed in.
    transaction = PartialyEvaluateTransaction(player, transaction.get());
    ChooseNextPhaseAfterPolitics(actingPlayer ? actingPlayer.get() : player, transaction, false);
    return EventExit::Resume;
}

GameSession::PoliticsAndActions::EventExit
GameSession::PoliticsAndActions::ApplyAggressionOrWar(BaseGameEvent* event, Player* player) {
    // Plays the card and then splits. An aggression the target could survive waits for a defence,
    // one it cannot survive is resolved at once, and a war is declared while politics goes on.
    auto* played = static_cast<EventPlayAggressionOrWar*>(event);
    // The lookup may find nobody. The target is tested below, before its image is used.
    Player* target = BaseGameEvent::GetPlayerByID(played->targetPlayerID);
    Military* card = militaryAt(player, played->handIndex);
    if (!card) {
        session->ConsistencyCheck(false, "Agression or war card is null");
        return EventExit::Quiet;
    }
    session->ConsistencyCheck(played->militaryCardID == card->GetIdentifier(),
                              "Playing aggression or war - inconsistent card on hand");
    PlayerImage* image = player->GetPlayerImage();
    Civil* unit = nullptr;
    const bool withSacrifice = event->GetType() == VURNGEvent::VURNETEventPlayAggressionWithSacrifice;
    if (withSacrifice) {
        // An empty identifier names no unit: the aggression is played without one.
        const Brask::String& unitID = static_cast<EventPlayAggressionWithSacrifice*>(event)->sacrificedCardID;
        unit = BaseGameEvent::GetCivilByID(unitID);
        // A named unit that is unknown or not manned is refused, which keeps a bad identifier
        // apart from an empty one.
        if (!unitID.isEmpty() && !hasMannedUnit(player, unit))
            return RefuseEvent(*event, "no such unit to sacrifice");
    }
    // The order matters: null, the player itself and resigned targets are sorted out before the
    // rules are asked about the target's image.
    if (!target || target == player || target->resigned ||
        !image->CanPlayAggressionOrWarTo(card, target->GetPlayerImage(), false))
        return RefuseEvent(*event, "the aggression or war cannot be played on that player");
    // Done only after the last refusal, so a refused event leaves the player's marks as they were.
    if (withSacrifice)
        image->ResetUnitsMarkedToSacrificeAndUsedCards();

    Brask::Ptr<Transaction> t(new Transaction());
    image->AggressionOrWarPlayingTransactionPI(t.get(), card, played->handIndex, target, unit, true);
    if (phase == SecondPolitics) {
        t->AddUsedQuarvin();
        t->AddGameStat(session->GetStats()->Get("QUARVIN_USED", card));
    }
    if (card->IsAggression()) {
        PlayerImage* targetImage = target->GetPlayerImage();
        // Counted with the sacrificed unit and before the transaction is performed. The value is
        // kept in the unresolved action for the time until the defender answers.
        const int strength = image->GetStrengthForAttackOnPlayer(targetImage, unit);
        // The defender is asked only if a defence could succeed. Otherwise there is nothing to
        // decide and the aggression is evaluated immediately.
        if (targetImage->CanSurviveAggressionByPlayer(image, unit, true)) {
            t->AddSetPhase(PoliticsResolution, true);
            Brask::Ptr<UnresolvedAction> defence(
                new UnresolvedAction(UnresolvedAction::Aggression, card, player, target, strength));
            // The action is queued on the target before the transaction switches the phase. The
            // target then becomes the acting player, and only after that is the evaluation set up,
            // since ApplyDefence accepts an answer from the defender alone.
            target->AddUnresolvedAction(defence.get(), false);
            player->PerformTransaction(t.get());
            actingPlayer = Brask::Ptr<Player>(target);
            InitEventEvaluation();
        } else {
            // The transaction is handed over unperformed, so the loss of the defender joins the
            // playing of the card.
            DoEvaluateAgression(t.get(), card, player, target, strength, true);
        }
        return EventExit::Show;
    }
    // In a tutorial the declaration is performed without choosing a next phase here.
    if (session->IsTutorial())
        player->PerformTransaction(t.get());
    else
        ChooseNextPhaseAfterPolitics(player, t, false);
    // The declaration is shown to the people at the table; the state goes
    // on when it closes (at once where nobody watches).
    Brask::Ptr<Dialog> declared;
    if (ShowsConflictResults(session, scene))
        declared = new BaseWarDialog(card, player, target, GameText("dt_war_declared"));
    if (!PushResultDialog(session, scene, declared))
        OnResume();
    return EventExit::Show;
}

// ---- defence against an aggression ----------------------------------------------------

bool GameSession::PoliticsAndActions::IsAggressionDefended(bool defend, int attack, int defenceStrength,
                                                          int defence) {
    // A tie goes to the defender. Attack 12 against strength 9 with 3 from cards and unit is
    // repelled, since 12 <= 12; with 2 it succeeds. A declined defence fails whatever the numbers
    // say.
    return defend && attack <= defenceStrength + defence;
}

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyDefence(BaseGameEvent* event,
                                                                                         Player* player) {
    // Checks the answer, adds up what the defender commits and compares it with the attack. A
    // failed defence hands over to the evaluation of the aggression. A successful one is recorded
    // and logged first and only then put into the transaction, because the positions point into
    // the hand as it is now.
    auto* answer = static_cast<EventAggresionDefense*>(event);
    Brask::Ptr<UnresolvedAction> action = resolvedAction;
    if (phase != PoliticsResolution || !action || action->GetType() != UnresolvedAction::Aggression)
        return RefuseEvent(*event, "no aggression awaits a defence");
    Player* attacker = action->GetInitiatior();
    Player* defender = action->GetTargetPlayer();
    if (!attacker || defender != player)
        return RefuseEvent(*event, "the sender is not the defender");
    PlayerImage* defenderImage = defender->GetPlayerImage();
    PlayerImage* attackerImage = attacker->GetPlayerImage();
    // The positions are proven to be in range here, which lets the loops below index the hand
    // without further tests.
    if (!distinctPositions(answer->defenceCardIndexes, defenderImage->militaryHand.size()) ||
        (int)answer->defenceCardIndexes.size() > defenderImage->GetDefenseCardLimit())
        return RefuseEvent(*event, "defence cards out of the hand, repeated or too many");
    Civil* unit = nullptr;
    if (event->GetType() == VURNGEvent::VURNETEventAggresionDefenseWithSacrifice) {
        // An empty identifier names no unit: the defence is made without one.
        auto* withSacrifice = static_cast<EventAggresionDefenseWithSacrifice*>(event);
        unit = withSacrifice->GetCivil();
        if (!withSacrifice->sacrificedCardID.isEmpty() && !hasMannedUnit(defender, unit))
            return RefuseEvent(*event, "no such unit to sacrifice");
    }
    Military* card = action->GetMilitary();
    // The argument tells the sides apart: false here for the defender, while in a war it is true
    // for the attacker. Without a unit there is no bonus.
    const int castleBonus = unit ? defenderImage->GetHimejiBonusStrengthForSacrificing(false) : 0;
    int cardsValue = 0;
    for (int32_t position : answer->defenceCardIndexes) {
        Military* m = defenderImage->militaryHand[(size_t)position].military;
        // A bonus card counts with its defence value and any other card with 1. A bonus card worth
        // 4 and two other cards make 6.
        cardsValue += m->IsBonus() ? m->GetDefenceValue() : 1;
    }
    const int unitValue = unit ? unit->GetStrength() + castleBonus : 0;
    const int attack = attackerImage->GetStrengthForAttackOnPlayer(defenderImage, nullptr);
    const int defenceStrength = defenderImage->GetStrengthForDefenseAgainstPlayer(attackerImage, false);

    if (!IsAggressionDefended(answer->defend, attack, defenceStrength, cardsValue + unitValue)) {
        // Failed or declined: the cards stay in the hand; what the aggression
        // takes can no longer be undone.
        CompleteEventChoice(transaction.get(), defender);
        // The finished decision is performed on its own, and the loss follows in a new
        // transaction. Clearing the undo history in between keeps the defender from going back to
        // choose again.
        defender->PerformTransaction(transaction.get());
        defender->ClearTransactionsForUndoRedo();
        Brask::Ptr<Transaction> next(new Transaction());
        next->irreversible = true;
        // Uses the strength stored when the aggression was played.
        DoEvaluateAgression(next.get(), card, attacker, defender, action->GetFirstNumber(), false);
        return EventExit::Show;
    }

    // The defender was the acting player while the answer was awaited. The attack is over, so the
    // turn player acts again.
    actingPlayer = Brask::Ptr<Player>(session->GetTurnPlayer());
    std::vector<Brask::String> bonusTexts, otherAges;
    // Slots 0 to 2 hold the bonus cards of ages 1 to 3. A card of another age still gets its text
    // below but is not counted here.
    std::array<int, 3> bonusByAge{};
    int others = 0;
    for (int32_t position : answer->defenceCardIndexes) {
        Military* m = defenderImage->militaryHand[(size_t)position].military;
        if (m->IsBonus()) {
            // Bonus cards are shown to the other players. The remaining cards are not revealed:
            // the general log gives just their number.
            session->RevealMilitaryForAllPlayersExcept(defender, m);
            bonusTexts.push_back(Brask::String::Format("+%d", (int)m->GetDefenceValue()));
            if (m->GetAge() >= 1 && m->GetAge() <= 3)
                ++bonusByAge[(size_t)m->GetAge() - 1];
        } else {
            otherAges.push_back(GetAgeString(m->GetAge()));
            ++others;
        }
    }

    GameStats* stats = session->GetStats();
    const int defenderSeat = defender->GetSeatIndex();
    // The margin stored is that of the attack over the defender's strength before cards and unit.
    // With 12 against 9 it is 3.
    addStat(stats, stats->Get("P_AGGR", card, defenderSeat, attackerImage->GetWarOrAggressionMilitaryCost(card, defenderImage),
                              action->GetFirstNumber() - defenceStrength, 0));
    if (attackerImage->HasOpenBordersAgainst(defender))
        addStat(stats, stats->Get("PC_OB_USED", card));
    if (defenderImage->HasBelcaro()) {
        // Named again before each item, since the setting serves only the next one. Leaving one
        // out would put the record under another player.
        stats->SetPlayerForNext(defender);
        addStat(stats, stats->Get("BELCARO_USED", card, (int)card->GetPlayCost()));
    }
    stats->SetPlayerForNext(defender);
    addStat(stats, stats->Get("DEFEND", card, cardsValue, bonusByAge[0], bonusByAge[1], bonusByAge[2], others));
    // The hand is still complete at this point, so the positions name the cards that are about to
    // be discarded.
    for (int32_t position : answer->defenceCardIndexes) {
        stats->SetPlayerForNext(defender);
        addStat(stats, stats->Get("DEF_DISC", defenderImage->militaryHand[(size_t)position].military));
    }

    Transaction* t = transaction.get();
    // The two indents here are matched by the two unindents after the last line. A new early exit
    // in between would leave the later log shifted.
    t->LogIndent();
    t->LogMsg(GameText("log-aggr-defend", Named(defender)));
    t->LogZorrickMsg(GameText("log-aggr-def-zorrick", Named(defender), Named(attacker)));
    t->LogIndent();
    const Brask::String castle = Rules::CardName("HIMEJI_CASTLE");
    const Brask::String unitName = unit ? unit->GetMsgName() : Brask::String();
    // The log names the unit's strength plus 3, whatever the castle adds.
    const int loggedUnitValue = unit ? unit->GetStrength() + 3 : 0;
    // A unit without cards has its own sentence. In the other cases the cards come first and the
    // unit, if there is one, follows in a second line.
    if (answer->defenceCardIndexes.empty() && unit) {
        t->LogMsg(GameText("log-aggression-himeji-defense", Named(defender), loggedUnitValue, unitName, castle));
    } else {
        const Brask::String bonus = joined(bonusTexts);
        Brask::String line;
        if (others == 0)
            line = GameText("log-aggr-defcards", Named(defender), bonus);
        else if (bonusTexts.empty())
            line = GameText("log-aggr-discard", Named(defender), others);
        else
            line = GameText("log-aggr-defcards-and-discard", Named(defender), others, bonus);
        t->LogMsg(line);
        // The ages of the unrevealed cards go only to the separate Zorrick log, not to the general
        // one.
        if (others > 0)
            t->LogZorrickMsgIndented(line + " " + joined(otherAges));
        if (unit)
            t->LogMsg(GameText("log-aggression-himeji-defense-add", Named(defender), loggedUnitValue, unitName, castle));
    }
    t->LogUnindent();
    t->LogUnindent();

    // Stored before the defence is added to the transaction, so the result dialog, which receives
    // the action, has the strength from before the sacrifice.
    action->secondNumber = defenderImage->strengthRating;
    // Collected while the positions still match the hand. The dialog is built after the next phase
    // has been chosen and could no longer look them up.
    std::vector<Military*> played;
    for (int32_t position : answer->defenceCardIndexes)
        played.push_back(defenderImage->militaryHand[(size_t)position].military);
    std::vector<int> positions(answer->defenceCardIndexes.begin(), answer->defenceCardIndexes.end());
    defenderImage->AggresionDefenseTransactionPI(t, card, positions, unit, true);
    CompleteEventChoice(t, player);
    ChooseNextPhaseAfterPolitics(player, transaction, false);
    // The defender saw his own defence; everybody else sees it now.
    const bool defendersOwnDevice = defender == session->GetThisVURNPlayer() && session->GetGameType() != GTHotSeat;
    Brask::Ptr<Dialog> result;
    // In a hot-seat game the device is shared, so the result is shown there even when the defender
    // is this device's player.
    if (!defendersOwnDevice && ShowsConflictResults(session, scene))
        result = new AggressionDefendedResultDialog(action.get(), played, unit);
    // If no dialog was pushed there is none to close, so the state has to be resumed by hand or
    // play would stop here.
    if (!PushResultDialog(session, scene, result))
        OnResume();
    return EventExit::Show;
}

// ---- pacts ------------------------------------------------------------------------------

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyOfferPact(BaseGameEvent* event,
                                                                                           Player* player) {
    // Puts a pact before another player without concluding it. A proposal is queued on the partner
    // and a separate state waits for the answer.
    auto* offer = static_cast<EventOfferPact*>(event);
    Player* partner = BaseGameEvent::GetPlayerByID(offer->targetPlayerID);
    Military* pact = militaryAt(player, offer->handIndex);
    // Without the card or the partner nothing is offered.
    if (!pact || !partner)
        return EventExit::Show;
    // Position and identifier must name the same card, so a hand that has changed in the meantime
    // cannot offer the wrong pact.
    if (pact->GetIdentifier() != offer->militaryCardID)
        return RefuseEvent(*event, "the hand holds no such pact at that position");
    if (!pact->IsPact() || !isOtherPlayingSeat(session, partner, player))
        return RefuseEvent(*event, "not a pact offered to another player");
    // A tournament allows no pacts with computer opponents: the partner
    // dialog offers none and they refuse every pact.
    if (partner->HasAI() && session->IsTournament())
        return RefuseEvent(*event, "no pacts with computer opponents in this game");
    // The two sides of a pact differ, so the proposal stores who takes side A: the offerer if the
    // event says so, otherwise the partner.
    Player* sideA = offer->offererIsSideA ? player : partner;
    session->UpdateGameSituation(4, partner);
    session->SetMainPlayerAndOtherInactive(partner);
    Brask::Ptr<UnresolvedAction> proposal(new UnresolvedAction(pact, player, partner, sideA));
    partner->AddUnresolvedAction(proposal.get(), false);
    if (phase == SecondPolitics) {
        // Set directly, because this method builds no transaction that could carry the mark as the
        // other political actions do.
        player->GetPlayerImage()->quarvinUsed = true;
        addStat(session->GetStats(), session->GetStats()->Get("QUARVIN_USED", pact));
    }
    // The offerer already knows the card and everybody else now learns it.
    session->RevealMilitaryForAllPlayersExcept(player, pact);
    // Set directly: the offer waits for the partner's answer in its own state.
    phase = EventPlayed;
    // No transaction performs this change of phase, so what goes with it is done by hand: the
    // sub-step is reset, the phase published and the emphasis of the hand updated.
    subStep = SubStepNone;
    PublishPhase();
    showPhaseCaption = true;
    UpdateHandEmphasizeType();
    // The card stays in the offerer's hand until the answer.
    HandManager* hand = player->GetHandManager();
    // May be null when there is no hand manager. The proposal itself does not depend on it.
    MilitaryCard* card = hand ? hand->GetMilitaryCardOnIndex(offer->handIndex) : nullptr;
    session->SetSubState(Brask::Ptr<QOR::State>(new PactProposalState(scene, card, proposal.get())), true);
    return EventExit::Show;
}

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyCancelPact(BaseGameEvent* event,
                                                                                            Player* player) {
    auto* cancel = static_cast<EventCancelPact*>(event);
    Player* named = BaseGameEvent::GetPlayerByID(cancel->targetPlayerID);
    // The pact is kept with the player who played it, which may be either of the two. If the
    // sender played it, the sender is the owner and the named player the other side; if not, the
    // roles are swapped.
    Player* owner = cancel->cancellerPlayedPact ? player : named;
    Military* pact = cancel->GetMilitary();
    // Stays null when the owner, the card or the pact is missing, and the test below then refuses
    // the event.
    ConcludedPact* inForce = owner && pact ? owner->GetPlayerImage()->GetPact(pact->GetIdentifier().c_str()) : nullptr;
    Player* other = owner == player ? named : player;
    // inForce is tested before it is used. The other party must also match, so a pact the owner
    // has with a third player cannot be cancelled here.
    if (!isOtherPlayingSeat(session, named, player) || !inForce || inForce->GetOtherPlayer(owner) != other)
        return RefuseEvent(*event, "no such pact in force between the two players");
    if (!IndexInRange(cancel->index, player->GetPlayerImage()->pacts.size()))
        return RefuseEvent(*event, "the pact index is out of range");
    Brask::Ptr<Transaction> t(new Transaction());
    // Directs the following steps at the owner, who may not be the sender. It is reset below
    // before the next phase is added, which would otherwise be aimed at the owner too.
    t->SetTargetPlayer(owner);
    owner->GetPlayerImage()->PactCancelingTransactionPI(t.get(), true);
    t->LogIndent();
    t->LogMsg(GameText("log-pact-canceled", Named(player), Named(named), pact->GetMsgName()));
    t->LogUnindent();
    t->ResetTargetPlayer();
    if (phase == SecondPolitics) {
        t->AddUsedQuarvin();
        // The negated identifier marks a cancellation. An offered pact is recorded under the same
        // name with the card itself.
        t->AddGameStat(session->GetStats()->Get("QUARVIN_USED", -(int)pact->GetStatId()));
    }
    ChooseNextPhaseAfterPolitics(actingPlayer ? actingPlayer.get() : player, t, false);
    // Where someone watches this device the cancellation is announced and
    // the state goes on when it is closed; elsewhere at once.
    Brask::Ptr<Dialog> announced;
    if (ShowsConflictResults(session, scene))
        announced = new CancelPactDialog(pact, player, named);
    if (!PushResultDialog(session, scene, announced))
        OnResume();
    return EventExit::Show;
}

// ---- answers of decisions -----------------------------------------------------------------

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyAnswer(BaseGameEvent* event,
                                                                                        Player* player) {
    // Applies the chosen answer of the current decision. The decision is resolved into the
    // transaction first, then what other devices need to see is gathered, and at the end the kind
    // of decision picks where play continues. An answer from a seat that is not acting is ignored
    // without a report.
    if (player != actingPlayer.get())
        return EventExit::Quiet;
    // Done before the later checks, so the buttons disappear on this device even if the answer
    // came from another one or is refused.
    ClearDestroyBuildingButtons();
    // This pointer keeps the action alive to the end of the method, even where resolvedAction is
    // cleared, and id below refers into it.
    Brask::Ptr<UnresolvedAction> action = resolvedAction;
    if (!action) {
        session->ConsistencyCheck(false, "Got EventSendAnswer, but there is no currently resolved action");
        return EventExit::Quiet;
    }
    PlayerImage* image = player->GetPlayerImage();
    const int k = static_cast<EventSendAnswer*>(event)->answer;
    if (!IndexInRange(k, image->GetEventChoices().size()))
        return RefuseEvent(*event, "the answer is not one of the choices");
    // Copied on purpose: the choices may be cleared or replaced while the answer is handled, and
    // this one is still read much later.
    const EventChoice choice = image->GetEventChoices()[(size_t)k];
    const int kind = action->GetType();
    // The two indents are closed by the two unindents in this kind's own branch near the end.
    if (kind == UnresolvedAction::AutonomousTerritorySuez) {
        transaction->LogIndent();
        transaction->LogIndent();
    }
    image->ResolveEventChoiceTransaction(transaction.get(), action.get(), k, true);
    const Scores impactScores = chosenImpactScores(session, scene, *action, choice);

    // An accepted agreement starts a phase of its own, so the choice is not completed now.
    // ApplyEndTurn does that when the agreement is closed.
    if (phase == InternationalAgreement && choice.IsPositive()) {
        DestroyUnresolvedActionDialog();
        player->PerformTransaction(transaction.get());
        image->ClearEventChoices();
        return EventExit::Resume;
    }

    const Brask::String& id = action->GetMilitaryIdentifier();
    Player* target = action->GetTargetPlayer();
    // Loot may be taken in several steps. Counting at the last one enters an aggression in the
    // graph once, not once per step.
    if (kind == UnresolvedAction::AggressionLoot && !action->HasMoreSteps()) {
        GraphStats* graphs = session->GetGraphStats();
        const int a = SeatIndexOf(player), d = SeatIndexOf(target);
        if (id.StartsWith("PLUNDER_")) {
            if (choice.GetResourcesGained() > 0)
                graphs->AddResourceAggression(a, d);
            if (choice.GetFoodGained() > 0)
                graphs->AddFoodAggression(a, d);
        } else if (id == "ANNEX" && target) {
            // For this card the answer is also the position in the target's list of colonies. It
            // is read while the colony is still there; one with yellow tokens counts as food.
            const std::vector<Military*>& colonies = target->GetPlayerImage()->colonies;
            if (IndexInRange(k, colonies.size()) && colonies[(size_t)k]->GetYellowTokens() > 0)
                graphs->AddFoodAggression(a, d);
        }
    }
    // The other devices see what the attacker chose, built before the
    // transaction takes it.
    Brask::Ptr<Dialog> result;
    // The attacker's own device is left out, since that player has just made the choice.
    if (kind == UnresolvedAction::AggressionLoot && !action->HasMoreSteps() && player != session->GetThisVURNPlayer() &&
        ShowsConflictResults(session, scene))
        result = chosenLootResult(*action, choice, player);

    // What this device's player just took or lost stays in view a moment
    // before the board zooms elsewhere.
    const bool raidDone = kind == UnresolvedAction::AggressionLoot && id.StartsWith("RAID_") && !action->HasMoreSteps();
    const bool terrorism = kind == UnresolvedAction::MilitaryCardDecision && id == "TERRORISM";
    // Limited to the device of the player concerned, and for a raid to its last building. The
    // other devices zoom on without the pause.
    if (scene && player == session->GetThisVURNPlayer() &&
        (raidDone || terrorism || kind == UnresolvedAction::PopulationLoss))
        scene->zoomDelay = kZoomHoldAfterLossMs;

    if (kind == UnresolvedAction::ZorrickOption) {
        Player* revealed = choice.GetTargetPlayer();
        GameStats* stats = session->GetStats();
        // The answer may also be to reveal nobody. The log, the feat and the shown hand are then
        // skipped, and the statistic below stores seat -1.
        if (revealed) {
            // Steps out one level for the lines about the reveal. The LogIndent at the end of this
            // block restores it.
            transaction->LogUnindent();
            transaction->LogMsg(GameText("log-zorrick-reveal", Named(player), Named(revealed), Rules::LeaderName(*image)));
            // The feat's name combines the round with the revealed player's order, for example
            // "zorrick7-2" for round 7 and order 2, so each pair is a feat of its own.
            player->RegisterFeat(
                Brask::String::Format("zorrick%d-%d", (int)session->GetRound(), revealed->GetOrder()).c_str());
            // The hand is opened and its cards are named only on the device of the player who used
            // the ability. The other devices get just the line that says whose hand was seen.
            if (IsThisPlayer(Brask::Ptr<Player>(player))) {
                session->SetZorrickRevealedPlayer(revealed);
                if (scene)
                    scene->ZoomInPlayer(revealed, false);
                // The hand turns over with an animation: a card's flip runs
                // only inside one.
                if (HandManager* hands = revealed->GetHandManager()) {
                    QOR::PlayerHand* military = hands->GetMilitaryHand();
                    military->BeginAnimationOnAllCards();
                    military->SetCardsFacing(QOR::Card::FACE_UP);
                    military->CommitAnimationOnAllCards(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
                }
                // The log is created at the first reveal, and later reveals add to it.
                if (!revealed->HasZorrickLog())
                    revealed->CreateZorrickLog();
                const Brask::String title = GameText("log-zorrick-reveal-list", Named(revealed));
                transaction->LogMsg(title);
                revealed->AddZorrickLogEntry(title);
                for (const MilInHand& entry : revealed->GetPlayerImage()->militaryHand) {
                    const Brask::String line = GetAgeString(entry.military->GetAge()) + " " + entry.military->GetMsgName();
                    transaction->LogMsgIndented(line);
                    revealed->AddZorrickLogEntryIndented(line);
                }
                revealed->AddZorrickLogEntry("");
            }
            transaction->LogIndent();
            // The revealed hand cannot be hidden again by an undo.
            transaction->irreversible = true;
        }
        transaction->AddSetZorrickPlayer(revealed);
        const int seat = revealed ? revealed->GetSeatIndex() : -1;
        // A revealed player seated after the acting one is counted with the round before. In round
        // 6 with the acting player in seat 1, seat 3 gives 5 and seat 0 gives 6. Without a
        // revealed player the current round is kept.
        const int round = session->GetRound() - (revealed && seat >= player->GetSeatIndex() ? 1 : 0);
        transaction->AddGameStat(stats->Get("ZORR_USE", seat, round));
    }

    CompleteEventChoice(transaction.get(), player);
    // For this card the transaction is evaluated before the next phase is added to it further
    // down.
    if (id == "DEVELOPMENT_OF_PLANNING")
        transaction = PartialyEvaluateTransaction(player, transaction.get());

    // These decisions interrupt the actions of a turn, so play returns to them and not to the
    // choice after politics.
    if (kind == UnresolvedAction::SuezDecision || kind == UnresolvedAction::UnitedNationsDecision ||
        kind == UnresolvedAction::WonderBlueShortage) {
        transaction = PartialyEvaluateTransaction(player, transaction.get());
        // The evaluation may have raised a further decision. The actions resume only when none is
        // left.
        if (!image->GetCurrentUnresolvedAction()) {
            transaction->AddSetPhase(ActionsResumed, false);
            player->PerformTransaction(transaction.get());
            resolvedAction = nullptr;
            // The wonder was held up by this decision, so whether it is finished is checked once
            // the answer has been performed.
            if (kind == UnresolvedAction::WonderBlueShortage)
                CheckWonderFinishing(player, slowDown);
        }
        // Comes after the evaluation, using the scores counted before it. The action is still
        // available through the local pointer although resolvedAction may be null by now.
        if (kind == UnresolvedAction::UnitedNationsDecision)
            result = unitedNationsScoring(session, scene, *action, choice, impactScores);
    } else if (kind == UnresolvedAction::AutonomousTerritorySuez) {
        // This decision also belongs to the actions, but it goes back to them without a further
        // evaluation.
        transaction->AddSetPhase(ActionsResumed, false);
        transaction->LogUnindent();
        transaction->LogUnindent();
        player->PerformTransaction(transaction.get());
        resolvedAction = nullptr;
    } else {
        // The decision may have been made by a player who is not on turn. Sessions below version
        // 283 leave that player active here, so the test has to stay for them to run as before.
        if (kind == UnresolvedAction::AutonomousTerritory && actingPlayer.get() != session->GetTurnPlayer() &&
            session->GetVersion() >= 283)
            MakeTurnPlayerActive();
        ChooseNextPhaseAfterPolitics(player, transaction, false);
    }
    if (PushResultDialog(session, scene, result))
        return EventExit::Show;
    return EventExit::Resume;
}

// ---- wars ---------------------------------------------------------------------------------

GameSession::PoliticsAndActions::EventExit
GameSession::PoliticsAndActions::ApplyStealTechnologies(BaseGameEvent* event, Player* player) {
    // Carries out the winner's choice of technologies and ends the war. The war is held locally
    // because the dialog for it is destroyed before the work is done.
    Brask::Ptr<UnresolvedAction> war = resolvedAction;
    if (phase != WarOverTech || !war || war->GetType() != UnresolvedAction::War || player != actingPlayer.get())
        return RefuseEvent(*event, "no war over technology awaits this player's choice");
    // The acting player is the winner, who may have been on either side, so the loser is whichever
    // side is left.
    Player* loser = player == war->GetInitiatior() ? war->GetTargetPlayer() : war->GetInitiatior();
    if (!loser)
        return RefuseEvent(*event, "the war has no loser");
    const std::array<bool, 4>& taken = static_cast<EventStealBlueTechs*>(event)->takeSpecialTech;
    const bool choice[4] = {taken[0], taken[1], taken[2], taken[3]};
    // The other devices see what the winner took, counted from before.
    Brask::Ptr<Dialog> result;
    // Must be built before the transaction is performed, while the loser still has the
    // technologies.
    if (player != session->GetThisVURNPlayer() && ShowsConflictResults(session, scene))
        result = new WarOverTechnologyResultDialog(war.get(), choice);
    player->GetPlayerImage()->ResolveWarOverTechnologyTransaction(transaction.get(), war.get(), loser->GetPlayerImage(),
                                                                  choice, true);
    DestroyUnresolvedActionDialog();
    // Added to the same transaction, so the technologies and the change of phase take effect
    // together.
    addPhaseAfterWar(*this, transaction.get());
    player->PerformTransaction(transaction.get());
    // The winner may not be the player on turn, so the turn is handed back after the choice has
    // been performed.
    MakeTurnPlayerActive();
    session->UpdateGameSituation(0, player);
    if (PushResultDialog(session, scene, result))
        return EventExit::Show;
    return EventExit::Resume;
}

GameSession::PoliticsAndActions::EventExit
GameSession::PoliticsAndActions::ApplySacrificeUnitInWar(BaseGameEvent* event, Player* player) {
    // Takes a player's decision whether to sacrifice a unit in a war and then lets the session try
    // to settle it. The war ends here unless the winner still has technologies to choose.
    Brask::Ptr<UnresolvedAction> war = resolvedAction;
    if (phase != WarHimejiSacrifice || !war || war->GetType() != UnresolvedAction::War || player != actingPlayer.get())
        return RefuseEvent(*event, "no war awaits this player's sacrifice");
    auto* sacrifice = static_cast<EventSacrificeUnitInWar*>(event);
    // An empty identifier is a valid answer: the player sacrifices nothing and the war is resolved
    // as it stands.
    Civil* unit = sacrifice->cardID.isEmpty() ? nullptr : sacrifice->GetCivil();
    if (!sacrifice->cardID.isEmpty() && !hasMannedUnit(player, unit))
        return RefuseEvent(*event, "no such unit to sacrifice");
    PlayerImage* image = player->GetPlayerImage();
    if (unit) {
        image->SacrificeUnitInWarTransactionPI(transaction.get(), unit, true);
        // The sacrifice is evaluated before ResolveCurrentWar is called, so that the war is
        // settled with it included.
        transaction = PartialyEvaluateTransaction(player, transaction.get());
    }
    // Runs with or without a sacrifice, so marks set while choosing do not outlast the decision.
    image->ResetUnitsMarkedToSacrificeAndUsedCards();
    const bool attackerSide = player == war->GetInitiatior();
    // The castle's bonus depends on the side. A unit of strength 3 with a bonus of 3 is recorded
    // as 6, and no unit as 0.
    const int unitStrength = unit ? unit->GetStrength() + image->GetHimejiBonusStrengthForSacrificing(attackerSide) : 0;
    Military* card = war->GetMilitary();
    transaction->AddGameStat(session->GetStats()->Get(attackerSide ? "HIME_WAR_A" : "HIME_WAR_D",
                                                      card ? (int)card->GetStatId() : 0, unitStrength,
                                                      unit ? (int)unit->GetStatId() : 0,
                                                      war->GetFirstNumber() - war->GetSecondNumber()));
    // False means the technologies are still to be chosen. No next phase is added then and no
    // result shown; ApplyStealTechnologies does both after the choice.
    const bool decided = session->ResolveCurrentWar(transaction.get());
    if (decided)
        addPhaseAfterWar(*this, transaction.get());
    DestroyUnresolvedActionDialog();
    // Built before the transaction is performed, and only for a war that is settled.
    Brask::Ptr<Dialog> result = decided ? MakeWarResult(session, scene, war.get()) : Brask::Ptr<Dialog>();
    player->PerformTransaction(transaction.get());
    if (!decided) {
        // The winner chooses the technologies first.
        InitialiseWarOverTechResolution();
        // Follows the initialisation, which has to settle first who acts in the choice of
        // technologies.
        session->SetMainPlayerAndOtherInactive(actingPlayer.get());
        return EventExit::Show;
    }
    // The player who decided on the sacrifice may not be the one on turn, so the turn is handed
    // back before play goes on.
    MakeTurnPlayerActive();
    session->UpdateGameSituation(0, player);
    if (PushResultDialog(session, scene, result))
        return EventExit::Show;
    return EventExit::Resume;
}

} // namespace VURN
