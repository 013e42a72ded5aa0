// The controller of a computer seat: the per-frame steps of the politics
// and action phases, the resignation test, and small helpers around them.
#include "VURNAI.h"
#include "VURNAISeats.h"
#include "VURNAIMoveEvents.h"

#include "BraskBaseGame.h"
#include "QORState.h"
#include "VURNAISpecialNodes.h"
#include "VURNAITimer.h"
#include "VURNAITreeNode.h"
#include "VURNConcludedPact.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNTableCards.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace VURN {

namespace {

// The text is written as it comes, with no newline added, so each caller's format carries its own.
// The flush after each line makes it appear at once even when stdout is buffered into a pipe or
// file.
void stdoutSink(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// One sink shared by every AI object. It is never null: it starts as stdoutSink and SetConsoleSink
// turns a null into stdoutSink, which is why ConsoleLine calls it without a test.
AI::ConsoleSink consoleSink = stdoutSink;

} // namespace

// ---- console lines ---------------------------------------------------------

void AI::SetConsoleSink(ConsoleSink sink) { consoleSink = sink ? sink : stdoutSink; }

AI::ConsoleSink AI::GetConsoleSink() { return consoleSink; }

// Formats as printf does into a fixed buffer: text beyond 511 characters is cut, and a trailing
// newline is then lost with it. The buffer lives on the stack, so a sink that keeps the line must
// copy it.
void AI::ConsoleLine(const char* format, ...) {
    if (!format)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    consoleSink(line);
}

// ---- small queries ---------------------------------------------------------

bool AI::IsEagerToResign() const {
    GameSession* session = GetVURNGameSession();
    const Player* seat = player.get();
    return session && seat && session->IsOnline() && !seat->IsOnlineAI();
}

// Without a session the answer is true; only a tournament bars pacts. EvaluatePactOffer asks here
// first and returns -1 when barred, which RespondToPactOffer sends as a refusal.
bool AI::HasPactsAllowed() const {
    GameSession* session = GetVURNGameSession();
    return !(session && session->IsTournament());
}

// Translates a slot number chosen by the search into the card on the table. The slot is looked up
// in the seat's live image, so the number must still fit the current position. A slot outside 0 to
// kSlotCount - 1 gives null.
Brask::Ptr<CivilCard> AI::GetPhysicalTechCard(int techSlot) const {
    Player* seat = player.get();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    if (!image || techSlot < 0 || techSlot >= PlayerImage::kSlotCount)
        return nullptr;
    return TableCards::TechnologyCard(seat, image->techSlots[(size_t)techSlot].civil);
}

// Gives null without a seat or a hand manager. The index is not tested here but handed to the
// manager as it is.
MilitaryCard* AI::GetPhysicalMilCardOnHand(int index) const {
    Player* seat = player.get();
    HandManager* hands = seat ? seat->GetHandManager() : nullptr;
    return hands ? hands->GetMilitaryCardOnIndex(index) : nullptr;
}

CivilCard* AI::GetPhysicalCivCardOnHand(int index) const {
    Player* seat = player.get();
    HandManager* hands = seat ? seat->GetHandManager() : nullptr;
    return hands ? hands->GetCivilCardOnIndex(index) : nullptr;
}

// ---- turn steps --------------------------------------------------------------

namespace {

using Action = AI::TurnDescription::Action;

// The playing seat whose seat index (the index of the node's images) is `seat`.
Player* seatAt(GameSession* session, int seat) {
    if (!session || seat < 0)
        return nullptr;
    // The loop counts positions among the playing seats, which need not equal seat indices, so
    // each candidate's own seat index is compared instead of using the number directly.
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (Player* candidate = SeatAt(*session, i); candidate && candidate->GetSeatIndex() == seat)
            return candidate;
    return nullptr;
}

// The callers pass the share of visits done while the search runs, and -1 once it has ended.
void showProgress(GameSession* session, Player* seat, float progress) {
    if (session)
        TableCards::ShowSearchProgress(seat, progress);
}

// The search of the root is complete and chose nothing: it will never
// answer, so the caller ends the phase itself.
bool searchFoundNoMove(AI& ai, AI::TreeNode& root) {
    // Ask this only after SelectNextMove has returned null, since the visit count alone says
    // nothing about whether a move was found. With 500 iterations, 500 visits mean the search is
    // over; 499 on a root that is not exhausted mean the caller should wait for another call.
    return root.IsExhausted() || root.GetAllVisitsCount() >= ai.GetIterationsCount();
}

// A step that had to make up a move the search did not give: the seat
// loses its phase, so the game counts it as a failed check (headless games
// and tests see it) besides the console line.
void reportMadeUpMove(GameSession* session, const char* format, int code) {
    // The format must hold exactly one integer conversion, filled by code. The finished text is
    // cut at 159 characters.
    char line[160];
    std::snprintf(line, sizeof line, format, code);
    // The finished text goes through "%s", so a percent sign in it is not read as a format again.
    AI::ConsoleLine("AI: %s\n", line);
    if (session)
        session->ConsistencyCheck(false, (std::string("computer opponent: ") + line).c_str());
}

} // namespace

// The event of an action of the turn on the live game, or null for a code
// that sends nothing or a card the live game does not have.
BaseGameEvent* AIMoveEvents::Action(Player* seat, PlayerImage& image, GameSession* session,
                                    const AI::TurnDescription& move) {
    // The meaning of the two values depends on the action: a can be a hand index, a tech slot, a
    // card row position, a seat index or a packed pair. The lookups below are made for every
    // action, so some results have nothing to do with the move, and each case must test the ones
    // it uses.
    const int a = move.GetValue1();
    const int b = move.GetValue2();
    const bool flag = move.GetFlag();
    Civil* handA = image.GetCivilInHandAtIndex(a);
    Civil* handB = image.GetCivilInHandAtIndex(b);
    // Without a card at b the event gets a null card together with index -1, so the two never
    // disagree.
    const int handIndexB = handB ? b : -1;
    Civil* slotA = a >= 0 && a < PlayerImage::kSlotCount ? image.techSlots[(size_t)a].civil : nullptr;
    CardRowImage* row = AI::GetCurrentCardRowImage().get();
    Civil* rowA = row && a >= 0 && a < row->GetSlotCount() ? row->GetCivil(a) : nullptr;

    switch (move.GetAction()) {
    // All these codes send the same take event; the playing or exchanging that some of them name
    // is not part of it.
    case Action::TAKE_AND_PLAY_LEADER:
    case Action::TAKE_CARD:
    case Action::TAKE_CARD_2:
    case Action::TAKE_AND_PLAY_TECH:
    case Action::TAKE_AND_EXCHANGE_LEADER:
    case Action::TAKE_WONDER:
    case Action::TAKE_CARD_3:
        return rowA ? new EventTakeCard(seat, rowA, a) : nullptr;
    case Action::USKAVEL_TAKE_CARD:
        return rowA ? new EventUskavelTake(seat, rowA, a) : nullptr;
    case Action::PLAY_LEADER:
    case Action::EXCHANGE_LEADER: {
        if (!handA)
            return nullptr;
        // b names a finished wonder only under this leader. Otherwise, or when b is out of range,
        // the wonder stays null and the leader is still played.
        Civil* wonder = nullptr;
        if (image.HasALeader("PANDRO") && b >= 0 && b < (int)image.finishedWonders.size())
            wonder = image.finishedWonders[(size_t)b];
        return new EventPlayLeader(seat, handA, false, wonder);
    }
    // Both codes share one event and differ in its flag. handA is required, while handB is an
    // optional second card whose absence does not drop the move.
    case Action::DO_REVOLUTION:
    case Action::PLAY_TECH:
        return handA ? new EventPlayTechnology(seat, handA, move.GetAction() == Action::DO_REVOLUTION, handB, handIndexB)
                     : nullptr;
    case Action::WENNICK_DO_REVOLUTION:
    case Action::WENNICK_PLAY_TECH:
        return handA ? new EventPlayTechnologyWennick(seat, handA, move.GetAction() == Action::WENNICK_DO_REVOLUTION,
                                                      handB, handIndexB)
                     : nullptr;
    case Action::USE_HALDECK: return new EventHaldeck(seat, a);
    // The roles are swapped here: b is the hand index of the card played, and a is passed on as
    // the event's last argument.
    case Action::PLAY_BOOSTER_CARD: return handB ? new EventPlayActionCard(seat, handB, b, a) : nullptr;
    case Action::USKAVEL_PLAY_TECH:
        return handA ? new EventDevelopUskavel(seat, handA, false, handB, handIndexB) : nullptr;
    case Action::BUILD_WONDER:
    case Action::BUILD_WONDER_2: return new EventBuildWonder(seat, a, handB, handIndexB, flag);
    case Action::SPEND_LOUVRE_TOKEN: return new EventUseLouvre(seat);
    // Here a is the seat index of the wonder's owner, not a slot.
    case Action::BUILD_OPPONENTS_WONDER: {
        Player* owner = seatAt(session, a);
        return owner ? new EventBuildWonderOtherPl(seat, owner) : nullptr;
    }
    case Action::MOLVEDARI_BUILD: return slotA ? new EventMolvedari(seat, slotA, flag) : nullptr;
    case Action::RAISE_POPULATION: return new EventIncreasePopulation(seat, handB, handIndexB, flag);
    case Action::RAISE_POPULATION_LINER: return new EventLiner(seat);
    case Action::DESTROY:
    case Action::REBUILD: return slotA ? new EventDestroyStuff(seat, slotA) : nullptr;
    case Action::USKAVEL_UPGRADE:
    case Action::UPGRADE: {
        // a packs two numbers as 3 * target slot + source position: 14 gives target slot 14 / 3 =
        // 4 and source position 14 % 3 = 2. A negative a becomes slot -1, so there is no target
        // and the remainder is never used as an index.
        const int targetSlot = a >= 0 ? a / 3 : -1;
        Civil* target =
            targetSlot >= 0 && targetSlot < PlayerImage::kSlotCount ? image.techSlots[(size_t)targetSlot].civil : nullptr;
        // The source is looked for among the slots corresponding to the target. a % 3 reaches 0 to
        // 2 here, so that array must have at least three entries.
        const TechSlot* line = target ? image.GetCorrespondingSlots(target) : nullptr;
        Civil* source = line ? line[a % 3].civil : nullptr;
        if (!target || !source)
            return nullptr;
        if (move.GetAction() == Action::USKAVEL_UPGRADE)
            return new EventUpgradeUskavel(seat, source, target, handB, handIndexB, flag);
        return new EventUpgradeStuff(seat, source, target, handB, handIndexB, flag);
    }
    case Action::USKAVEL_BUILD:
        return slotA && slotA->IsBuildable() ? new EventBuildUskavel(seat, slotA, handB, handIndexB, flag) : nullptr;
    case Action::BUILD:
        return slotA && slotA->IsBuildable() ? new EventBuildStuff(seat, slotA, handB, handIndexB, flag) : nullptr;
    case Action::PLAY_TACTIC: {
        Military* tactic = image.GetMilitaryInHandAtIndex(a);
        return tactic ? new EventPlayTactic(seat, tactic, a) : nullptr;
    }
    // a counts the common tactics here, not the hand as in PLAY_TACTIC.
    case Action::ADOPT_TACTIC: {
        Military* tactic = TableCards::CommonTactic(a).military;
        return tactic ? new EventChangeTacticNew(seat, tactic, b == 1) : nullptr;
    }
    case Action::END_TURN:
        // The leader's choice: 0 none, 1 strength, 2 civil; the closing
        // marks of the search's own turn ends carry none.
        if (image.HasALeader("ULMARID"))
            return new EventEndTurnWithUlmarid(seat, a >= 0 && a <= 2 ? a : 0);
        return new EventEndTurn(seat);
    // Null makes PlayCivilOrMilitaryAction end the whole turn, so a new action code needs its own
    // case above.
    default: return nullptr;
    }
}


// Meant to be called again and again: false means that nothing was sent yet, true that an event
// went out. A move passes through three stages, which may span several calls: found by the search,
// held in moveBeingPlayed, then sent.
bool AI::PlayCivilOrMilitaryAction() {
    GameSession* session = GetVURNGameSession();
    Player* seat = player.get();
    if (!session || !seat || !seat->GetPlayerImage())
        return false;
    // A move already held from an earlier call skips the search and goes straight to the waiting
    // test below.
    if (!moveBeingPlayed) {
        Timer::Section timed(Timer::TOTAL);
        if (!CheckAndCreateRootNode() || !root)
            return false;
        Brask::Ptr<TreeNode> move = root->SelectNextMove(false, false);
        if (!move) {
            if (searchFoundNoMove(*this, *root)) {
                // Nothing to play: the turn ends rather than waiting for ever.
                showProgress(session, seat, -1.0f);
                reportMadeUpMove(session, "search without a move (%d children), the turn ends",
                                 (int)root->GetChildren().size());
                endTurn(new EventEndTurn(seat));
                return true;
            }
            // Reached only while visits are below the iteration count, so the share stays under 1:
            // 300 visits of 1200 show 0.25.
            showProgress(session, seat, (float)root->GetAllVisitsCount() / (float)GetIterationsCount());
            return false;
        }
        moveBeingPlayed = move;
    }
    // While the previous player's moves are replayed the move waits.
    Brask::Ptr<QOR::State> state = session->GetCurrentState();
    // Leaving here keeps moveBeingPlayed set, so the next call tries the same move again without
    // searching.
    if (state && state->IsEventBlocked())
        return false;
    showProgress(session, seat, -1.0f);

    // The local reference keeps the node alive while the member is cleared and the root changes,
    // as its description is still read below. Clearing the member lets the next call search for a
    // new move.
    Brask::Ptr<TreeNode> move = moveBeingPlayed;
    moveBeingPlayed = nullptr;
    UpdateRoot(move.get());
    // The move's trace line has no destination, so it is not composed.
    PlayerImage& image = *seat->GetPlayerImage();
    const TurnDescription* description = move->GetDescription();
    // The values are resolved against the seat's live image, not the node's, so the event names
    // cards of the real game.
    BaseGameEvent* event = description ? AIMoveEvents::Action(seat, image, session, *description) : nullptr;
    if (!event) {
        // A move the live game cannot take as an event would leave the
        // phase waiting for ever: the turn ends instead.
        reportMadeUpMove(session, "move without an event (code %d), the turn ends", move->GetActionCode());
        event = new EventEndTurn(seat);
    }
    // Both kinds of turn end must be recognised, also the substitute made just above. One that
    // slipped through would be sent without releasing the root or resetting the turn's counters.
    const bool turnEnds = event->GetType() == VURNGEvent::VURNETEventEndTurn ||
                          event->GetType() == VURNGEvent::VURNETEventEndTurnWithUlmarid;
    if (turnEnds)
        endTurn(event);
    else
        SendEvent(event);
    return true;
}

// Shared by every way the action phase ends a turn. The turn's averages must be computed before
// ResetTurnBranching.
void AI::endTurn(Brask::BaseEvent* event) {
    SendEvent(event);
    ReleaseRoot();
    // Average number of children per expanded node: 120 children from 40 expanded nodes print
    // 3.00. A turn without expansions prints 0.00 instead of dividing by zero.
    const float thisTurn = expandedThisTurn > 0 ? (float)childrenThisTurn / (float)expandedThisTurn : 0.0f;
    const float total = expandedTotal > 0 ? (float)childrenTotal / (float)expandedTotal : 0.0f;
    ConsoleLine("BRANCHING FACTOR This turn: %.2f, Total: %.2f\n", thisTurn, total);
    ResetTurnBranching();
    Timer::EndRound();
}

// In most cases a is a hand index and b the target's seat index; CANCEL_PACT reads a as an index
// into the image's pacts. Null makes PlayPoliticAction pass, so a missing card or target costs the
// seat its political action.
BaseGameEvent* AIMoveEvents::Politics(Player* seat, PlayerImage& image, GameSession* session,
                                      const AI::TurnDescription& move, Civil* sacrificedUnit) {
    const int a = move.GetValue1();
    const int b = move.GetValue2();
    Military* card = image.GetMilitaryInHandAtIndex(a);
    Player* target = seatAt(session, b);
    switch (move.GetAction()) {
    case Action::PASS_POLITIC: return new EventPassPolitic(seat);
    case Action::TRY_AGGRESION:
        // The sacrificed unit may be null and does not decide whether the event is made.
        return card && target ? new EventPlayAggressionWithSacrifice(seat, target, card, sacrificedUnit, a) : nullptr;
    case Action::PLAY_AGGRESSION: return card && target ? new EventPlayAggressionOrWar(seat, target, card, a) : nullptr;
    case Action::SACRIFICE_DEMARION: return new EventConquerWithDemarion(seat);
    case Action::COLONIZE: return card ? new EventColonizeWithFarnwick(seat, card, a) : nullptr;
    case Action::CONQUER_WITH_NOLVENNE: return new EventNolvennesExpansion(seat);
    case Action::VITRAMOND_OLYMPICS: return new EventVitramondOlympic(seat);
    case Action::OFFER_PACT:
        return card && target ? new EventOfferPact(seat, target, card, a, move.GetFlag()) : nullptr;
    case Action::CANCEL_PACT:
        if (a >= 0 && a < (int)image.pacts.size() && image.pacts[(size_t)a]) {
            const ConcludedPact& pact = *image.pacts[(size_t)a];
            // The session cancels the pact of the player the flag names as
            // its owner: the canceller when set, else the other side.
            return new EventCancelPact(seat, pact.GetOtherPlayer(seat), pact.military, a, pact.owner.get() == seat);
        }
        return nullptr;
    case Action::PREPARE_EVENT: return card ? new EventPlayEvent(seat, card, a) : nullptr;
    default: return nullptr;
    }
}

// Like the action step, it returns false until an event is sent. It holds no move back between
// calls: a found move is sent in the same call.
bool AI::PlayPoliticAction() {
    GameSession* session = GetVURNGameSession();
    Player* seat = player.get();
    if (!session || !seat || !seat->GetPlayerImage())
        return false;
    Timer::Section timed(Timer::TOTAL);
    if (!CheckAndCreateRootNode() || !root)
        return false;

    // Online, a hopeless position is given up (judged as the strongest
    // opponent would); a local game never resigns a computer seat.
    if (session->IsOnline() && session->GetCurrentAge() <= 3 && session->GetVersion() >= 250) {
        const int32_t own = difficulty;
        difficulty = 2;
        // EvalResignation shows this same evaluation times 100, so the limit of 1.0 corresponds to
        // 100 there. While the search is still running, the test is repeated on each call.
        if (EvaluateLeaf(*root, false, true, true, true) >= 1.0f) {
            SendEvent(new EventResign(seat));
            return true;
        }
        difficulty = own;
    }

    // Expanded only while the root has no children, so later calls continue with the visits
    // already gathered.
    if (root->GetChildren().empty())
        root->ExpandPoliticsChoices();
    Brask::Ptr<TreeNode> move = root->SelectNextMove(true, false);
    if (!move) {
        if (searchFoundNoMove(*this, *root)) {
            showProgress(session, seat, -1.0f);
            reportMadeUpMove(session, "political search without a move (%d children), passing",
                             (int)root->GetChildren().size());
            SendEvent(new EventPassPolitic(seat));
            ReleaseRoot();
            return true;
        }
        showProgress(session, seat, (float)root->GetAllVisitsCount() / (float)GetIterationsCount());
        return false;
    }
    showProgress(session, seat, -1.0f);
    // The move's trace line has no destination, so it is not composed.
    PlayerImage& image = *seat->GetPlayerImage();

    const TurnDescription* description = move->GetDescription();
    // Null for a move that is not an aggression node, and the event then gets no sacrificed unit.
    auto* aggression = dynamic_cast<AggressionTreeNode*>(move.get());
    BaseGameEvent* event =
        description ? AIMoveEvents::Politics(seat, image, session, *description,
                                             aggression ? aggression->GetSacrificedUnit() : nullptr)
                    : nullptr;
    const int code = move->GetActionCode();
    // After these two moves the tree is carried on from the chosen node; after other moves the
    // root is released and the next decision builds a new one.
    bool keepTree = event && (code == Action::SACRIFICE_DEMARION || code == Action::COLONIZE);
    if (!event) {
        // A move the live game cannot take as an event would leave the
        // phase waiting for ever: the player passes instead.
        reportMadeUpMove(session, "political move without an event (code %d), passing", move->GetActionCode());
        event = new EventPassPolitic(seat);
        keepTree = false;
    }
    // The tree is settled before the event is sent, the reverse of endTurn. The event has already
    // been built, so it no longer needs the root.
    if (keepTree)
        UpdateRoot(move.get());
    else
        ReleaseRoot();
    SendEvent(event);
    return true;
}

// ---- resignation and the position's value ----------------------------------

void AI::EvalResignation() {
    // Only reports the value and never resigns; the resignation itself is sent by
    // PlayPoliticAction.
    if (!CheckAndCreateRootNode() || !root)
        return;
    Player* seat = player.get();
    // Scaled to a percentage: an evaluation of 0.35 is shown as 35.00. Zero and negative values
    // reach the table display too but are not printed.
    const float value = 100.0f * EvaluateLeaf(*root, false, true, true, true);
    TableCards::ShowResignationValue(seat, value);
    if (value > 0.0f && seat) {
        GameSession* session = GetVURNGameSession();
        ConsoleLine("\nAI RESIGNATION VAL (%s, round %d): %.2f\n", seat->GetName().c_str(),
                    session ? (int)session->GetRound() : 0, value);
    }
    // The root built or reused for this report is dropped, so the next decision starts from a new
    // one.
    ReleaseRoot();
}

float AI::EvaluateMyState(Player* player) {
    if (!player || !GetVURNGameSession())
        return 0.0f;
    // A temporary AI with its own root does the judging, so the search tree and difficulty of the
    // AI that plays the seat stay untouched. The parameter hides the member of the same name: the
    // player judged is the one passed in.
    Brask::Ptr<AI> judge(new AI(player, 2));
    // A failure also returns 0, which a caller cannot tell from a position valued at 0.
    if (!judge->CheckAndCreateRootNode() || !judge->root)
        return 0.0f;
    const float value = judge->EvaluateLeaf(*judge->root, true, false, true, false);
    judge->ReleaseRoot();
    return value;
}

} // namespace VURN
