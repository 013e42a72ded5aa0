/*
 * Applies a revealed event card to the playing seats and supplies the operations the card effects
 * share. DoEvaluateEvent records the card, leaves an unmarked age III card to the session's
 * scoring, and otherwise builds an EventEffects context that is offered to one group of cards
 * after another until one recognises it. The effects write their outcome to the log and to the
 * info text, which is shown at the end. Population changes go through the session, which makes
 * them at once or queues them as actions when events are resolved before the player's turn.
 */
#include "VURNEventEffects.h"

#include "QORLogArea.h"
#include "VURNGameScene.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNSeatLinks.h"
#include "VURNStrings.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>

namespace VURN {

namespace {

// The running session of the state; the state is only built inside one.
GameSession& sessionOf(GameSession::EventEvaluation& state) {
    // The cast has no run-time check and its result is dereferenced, so a context needs a state
    // with a session; DoEvaluateEvent tests for one before building it.
    return *static_cast<GameSession*>(state.GetSession());
}

} // namespace

// Members are initialised in the order the header declares them, so card must stay declared before
// military, which is read from it.
EventEffects::EventEffects(GameSession::EventEvaluation& owner)
    : state(owner), session(sessionOf(owner)), scene(owner.GetScene()), card(owner.GetRevealedCard()),
      military(card ? card->GetMilitary() : nullptr) {
    if (military)
        id = military->GetIdentifier();
    // Plain links: the session holds the seats for the whole evaluation.
    std::vector<Brask::Ptr<Player>> inTurnOrder;
    session.GetPlayersInTurnOrderFromTurnPlayer(inTurnOrder);
    players = SeatLinks(inTurnOrder);
    // One action object is made per event, and QueueAction gives this same object to every player
    // it is called for.
    action = new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, military);
}

// Defined here, where UnresolvedAction is a complete type; the header only declares it.
EventEffects::~EventEffects() = default;

// ---- session values ------------------------------------------------------------

int EventEffects::Count() const { return session.GetPlayingPlayersCount(); }

bool EventEffects::Postponed() const { return session.AreEventsResolvedBeforePlayerTurn(); }

int EventEffects::Version() const { return session.GetVersion(); }

int EventEffects::CurrentAge() const { return session.GetCurrentAge(); }

// ---- texts and the log ---------------------------------------------------------

const Brask::BraskPlayerI* EventEffects::Who(const Player* player) { return player; }

// Without a scene or a log area the line is dropped, so effects can log without testing for a
// display.
void EventEffects::Log(const Brask::String& line) {
    if (QOR::LogArea* log = scene ? scene->GetLogArea() : nullptr)
        log->AddLogEntry(line);
}

void EventEffects::LogIndented(const Brask::String& line) {
    Indent();
    Log(line);
    UnIndent();
}

void EventEffects::Indent() {
    if (QOR::LogArea* log = scene ? scene->GetLogArea() : nullptr)
        log->Indent();
}

void EventEffects::UnIndent() {
    if (QOR::LogArea* log = scene ? scene->GetLogArea() : nullptr)
        log->UnIndent();
}

// The break goes before the new line rather than after it, so the text never ends in an empty
// line: "a" and then "b" give "a\nb".
void EventEffects::AddInfo(const Brask::String& line) {
    if (!info.isEmpty())
        info.Append("\n");
    info.Append(line);
}

// ---- statistics ----------------------------------------------------------------

int EventEffects::Knowledge(const Player* player) const {
    return player ? player->KnowledgeOfEvent(military) : 0;
}

// ---- changes of the players ----------------------------------------------------

void EventEffects::QueueAction(Player* player) {
    if (player)
        player->AddUnresolvedAction(action.get(), false);
}

namespace {

// The gain is made first because the shortage line needs its result: asked for 3 with 2 gained, it
// logs the caller's line, then an indented shortage of 2, and answers 2. The player must not be
// null.
int gainWithShortage(EventEffects& effects, Player* player, int amount, bool food, const Brask::String& line) {
    const int gained = food ? player->DoChangeFood(amount) : player->DoChangeResources(amount);
    effects.Log(line);
    if (gained < amount)
        effects.LogIndented(
            EventEffects::Text(food ? "log-shortage-food-gain" : "log-shortage-res-gain", gained));
    return gained;
}

} // namespace

int EventEffects::GainFood(Player* player, int amount, const Brask::String& line) {
    return gainWithShortage(*this, player, amount, true, line);
}

int EventEffects::GainResources(Player* player, int amount, const Brask::String& line) {
    return gainWithShortage(*this, player, amount, false, line);
}

void EventEffects::GainScience(Player* player, int amount) {
    player->DoChangeScience(amount, false);
    player->UpdateInfo(true, false);
}

void EventEffects::PopulationGain(Player* player, bool log, const char* code) {
    session.ProcessPopulationGain(player, military, scene, log, code);
}

// Takes no scene along, unlike the gain; the session logs the loss through its own scene.
void EventEffects::PopulationLoss(Player* player, int count, bool log, const char* code) {
    session.ProcessPopulationLoss(player, count, military, log, code);
}

void EventEffects::LogRevealedDraw(Player* player, int count) {
    if (player && player->HasZorrickLog())
        player->AddZorrickLogEntry(Text("log-draw-n-cards-zorrick", Who(player), count,
                                        GetAgeString(CurrentAge()), military ? military->GetMsgName()
                                                                             : Brask::String()));
}

// The entry is written before the cards are drawn. LogRevealedDraw accepts a null player, but the
// draw does not.
void EventEffects::DrawMilitaryCards(Player* player, int count) {
    LogRevealedDraw(player, count);
    player->DoDrawMilitaryCards(count);
}

// ---- rankings ------------------------------------------------------------------

Player* EventEffects::Weakest() const {
    // The list runs from weak to strong, so the front is the weakest and, in Strongest, the back
    // is the strongest. The plain pointer outlives this local list because the session holds the
    // seats.
    std::vector<Brask::Ptr<Player>> sorted;
    session.GetPlayersSortedWeak2Strong(sorted, true);
    return sorted.empty() ? nullptr : sorted.front().get();
}

Player* EventEffects::Strongest() const {
    std::vector<Brask::Ptr<Player>> sorted;
    session.GetPlayersSortedWeak2Strong(sorted, false);
    return sorted.empty() ? nullptr : sorted.back().get();
}

std::vector<Player*> EventEffects::TwoWeakest() const {
    std::vector<Brask::Ptr<Player>> out;
    session.Get2WeakestPlayers(out, true);
    return SeatLinks(out);
}

std::vector<Player*> EventEffects::TwoStrongest() const {
    std::vector<Brask::Ptr<Player>> out;
    session.Get2StrongestPlayers(out);
    return SeatLinks(out);
}

Player* EventEffects::MostCulture() const {
    std::vector<Brask::Ptr<Player>> sorted;
    session.GetPlayersSortedByCultureWorst2Best(sorted);
    return sorted.empty() ? nullptr : sorted.back().get();
}

Player* EventEffects::LeastCulture() const {
    std::vector<Brask::Ptr<Player>> sorted;
    session.GetPlayersSortedByCultureWorst2Best(sorted);
    return sorted.empty() ? nullptr : sorted.front().get();
}

std::vector<Player*> EventEffects::MostHappyFaces() const {
    std::vector<Brask::Ptr<Player>> out;
    session.GetPlayersWithMostHappyFaces(out);
    return SeatLinks(out);
}

// Compares pointers, so it looks for the same seat object.
bool EventEffects::Contains(const std::vector<Player*>& list, const Player* player) {
    return std::find(list.begin(), list.end(), player) != list.end();
}

void EventEffects::CheckKalvirandusWeakest(int count, Player* player) {
    session.CheckKalvirandusStatsForWeakest(military, count, player);
}

// ---- the evaluation of a revealed card -----------------------------------------

void GameSession::EventEvaluation::DoEvaluateEvent() {
    if (!session || !revealedCard || !revealedCard->GetMilitary())
        return;
    Military* card = revealedCard->GetMilitary();
    GameStats* stats = session->GetStats();
    // Recorded before the branches below, so age III cards, marked cards and unknown cards are all
    // counted.
    stats->AddItem(stats->Get("EVENT", card));

    const bool leaderMark = revealedCard->IsLeaderMarkShown();
    // The leader mark wins over the age: a marked age III card is not scored but goes on to the
    // science branch below.
    if (card->GetAge() == 3 && !leaderMark) {
        // Age III impacts score in the session; the dialog shows the points.
        ShowScoringDialog(session->EvaluateAge3Event(card, true));
        return;
    }

    EventEffects effects(*this);
    CreateOKButton(revealedCard.get());
    for (Player* player : effects.players)
        player->SetViewingEvent(true);

    if (leaderMark) {
        // A card played as an event through "VORPELIUS" has no effect of its own.
        for (Player* player : effects.players)
            effects.GainScience(player, 1);
        effects.info = EventEffects::Text("log-event-vorpelius-science", effects.Count());
        effects.Log(effects.info);
    } else {
        // The || chain stops at the first group that answers true, so at most one group applies
        // the card.
        bool known = ApplyAgeAEvent(effects) || ApplyAgeIThreat(effects) || ApplyAgeIReward(effects) ||
                     ApplyAgeIIThreat(effects) || ApplyAgeIIReward(effects) || ApplyAgeIIWarfare(effects);
        (void)known; // an unknown card changes nothing beyond its statistics item and the button
    }

    if (!effects.info.isEmpty())
        ShowInfoArea(effects.info, revealedCard.get());
}

// ---- population changes by events ----------------------------------------------

void GameSession::ProcessPopulationGain(Player* player, Military* card, GameScene* scene, bool log,
                                        const char* statCode) {
    if (!player)
        return;
    QOR::LogArea* logArea = scene ? scene->GetLogArea() : nullptr;
    const Brask::String name = card ? card->GetMsgName() : Brask::String();
    auto logLine = [&](const char* key) {
        if (log && logArea)
            logArea->AddLogEntry(GameText(key, EventEffects::Who(player), name));
    };
    // A null code switches statistics off. The player is set directly before the item is added, so
    // that the item belongs to this player.
    auto addStat = [&](int gained) {
        if (!statCode)
            return;
        stats->SetPlayerForNext(player);
        stats->AddItem(stats->Get(statCode, player->KnowledgeOfEvent(card), gained));
    };
    PlayerImage* image = player->GetPlayerImage();
    if (AreEventsResolvedBeforePlayerTurn()) {
        // The code travels with the action, and no statistics item is added here, as nothing has
        // been gained yet.
        Brask::Ptr<UnresolvedAction> gain(new UnresolvedAction(UnresolvedAction::PopulationGain, card, statCode));
        player->AddUnresolvedAction(gain.get(), false);
        logLine("log-event-gain-population-postponed");
    } else if (image->yellowBank <= 0) {
        // With logging off, the failed gain leaves no statistics item either; a successful gain
        // below is counted regardless of the log flag.
        if (log) {
            logLine("log-event-gain-population-cannot");
            addStat(0);
        }
    } else {
        player->DoChangePopulation(1);
        addStat(1);
        logLine("log-event-gain-population");
        // Sessions with a version below 283 skip this bonus. The transaction is performed only if
        // the check put a change or a log line into it.
        if (GetVersion() >= 283) {
            Brask::Ptr<Transaction> bonus(new Transaction());
            image->CheckRovenaGalindeRaisingBonus(bonus.get(), true);
            if (!bonus->atomics.empty() || !bonus->logLines.empty())
                player->PerformTransaction(bonus.get());
        }
    }
    player->UpdateInfo(true, false);
}

void GameSession::ProcessPopulationLoss(Player* player, int count, Military* card, bool log,
                                        const char* statCode) {
    if (!player)
        return;
    int lostAtOnce = 0;
    if (!AreEventsResolvedBeforePlayerTurn()) {
        // Free workers are lost first: a loss of 3 with 2 free workers takes 2 now and leaves 1
        // for the loop below.
        lostAtOnce = std::min(count, player->GetPlayerImage()->freeWorkers);
        if (lostAtOnce >= 1) {
            player->DoChangePopulation(-lostAtOnce);
            if (log) {
                QOR::LogArea* logArea = gameScene ? gameScene->GetLogArea() : nullptr;
                if (logArea)
                    logArea->AddLogEntry(
                        lostAtOnce == 1 ? GameText("log-event-lose-population-free", EventEffects::Who(player))
                                        : GameText("log-event-lose-population-free-n", EventEffects::Who(player),
                                                   lostAtOnce));
                // Adds one item per lost worker, and only when logging is on, since the loop sits
                // inside the log branch.
                for (int i = 0; statCode && i < lostAtOnce; ++i) {
                    stats->SetPlayerForNext(player);
                    stats->AddItem(stats->Get(statCode, player->KnowledgeOfEvent(card), 0));
                }
            }
        }
    }
    // Queues a separate action for each worker still owed. When events are resolved before the
    // turn, lostAtOnce is still 0 and the whole count is queued.
    for (int i = lostAtOnce; i < count; ++i) {
        Brask::Ptr<UnresolvedAction> loss(new UnresolvedAction(UnresolvedAction::PopulationLoss, card, statCode));
        player->AddUnresolvedAction(loss.get(), false);
    }
    player->UpdateInfo(true, false);
}

} // namespace VURN
