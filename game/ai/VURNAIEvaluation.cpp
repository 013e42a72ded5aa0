// The static value of a search position: every playing seat summarised as
// a ratings record, plus what each can still expect before the end of the
// game (cards, military threats and opportunities, event cards, the next
// age), each record scored with the weights of the evaluation's age, the
// own score set against the opponents'; then fixed penalties and bonuses
// for the evaluated seat. With the resignation check the same records
// answer whether the opponent should give up instead.
#include "VURNAIGainsCache.h"
#include "VURNAISeats.h"
#include "VURNAIRatings.h"
#include "VURNAITimer.h"
#include "VURNAITreeNode.h"

#include "VURNCivil.h"
#include "VURNDeck.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTableCards.h"
#include "VURNTokenBankTables.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace VURN {

namespace {

using Ratings = AI::TreeNode::Ratings;
using Needs = AI::TreeNode::Needs;
using Weights = AI::PreparedEvents::Weights;

// Bounds the per-position arrays below; collectPositions stops filling at this count, so an index
// under n stays inside them.
constexpr int kMaxPositions = AI::TreeNode::kSeats;

// Times one evaluation under the opponents' profiling timer.
class EvaluationTimer {
public:
    // The timer is tied to scope, so Stop also runs when the evaluation leaves by an early return.
    // Copying is disabled because a copy would call Stop a second time for one Start.
    EvaluationTimer() { AI::Timer::Start(AI::Timer::EVALUATE); }
    ~EvaluationTimer() { AI::Timer::Stop(AI::Timer::EVALUATE); }
    EvaluationTimer(const EvaluationTimer&) = delete;
    EvaluationTimer& operator=(const EvaluationTimer&) = delete;
};

// A value by difficulty 0, 1, 2; any other difficulty takes the last.
float byDifficulty(int d, float easy, float medium, float hard) { return d == 0 ? easy : d == 1 ? medium : hard; }

// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3, where a plain cast to int would
// cut both towards zero.
int roundHalfAway(float value) { return (int)std::lround(value); }

float civilDeckSize(int age) {
    const Deck* deck = TableCards::CivilDeck(age);
    return deck ? (float)deck->GetCardsCount() : 0.0f;
}

bool hasLiner(const PlayerImage& model) {
    return model.HasAWonder("OCEAN_LINER_SERVICE") || model.HasAWonder("OCEAN_LINER_SERVICE_2");
}

// Evaluated seats in some order, kept on the stack: at most one per position.
struct SeatOrder {
    std::array<Player*, kMaxPositions> seats{};
    size_t count = 0;

    void push_back(Player* seat) {
        // A seat beyond the capacity is dropped silently instead of writing past the array.
        if (count < seats.size())
            seats[count++] = seat;
    }
    bool empty() const { return count == 0; }
    // Gives a null pointer when the order is empty, because the array starts zeroed;
    // afterTurnPlayer tests empty() first.
    Player* front() const { return seats[0]; }
    Player** begin() { return seats.data(); }
    Player** end() { return seats.data() + count; }
    Player* const* begin() const { return seats.data(); }
    Player* const* end() const { return seats.data() + count; }
};

// a - b field by field (the loss share too).
Ratings difference(const Ratings& a, const Ratings& b) {
    Ratings out;
    for (int i = 0; i < Ratings::kCount; ++i)
        out.v[(size_t)i] = a.v[(size_t)i] - b.v[(size_t)i];
    return out;
}

// Takes the record by value because Multiply works in place; the caller's record, for instance an
// entry of EG1, keeps its values.
Ratings scaled(Ratings record, float factor) {
    record.Multiply(factor);
    return record;
}

// The working data of one evaluation. Position 0 is the evaluated seat,
// the other playing seats follow in ascending seat order; every array is
// indexed by position and sized for four seats.
class PositionValue {
public:
    PositionValue(AI::TreeNode& node, bool nextEventResolved, bool turnUnfinished, bool refreshEnemyCache,
                  bool resignationCheck)
        : node(node), nextEventResolved(nextEventResolved), turnUnfinished(turnUnfinished),
          refreshEnemyCache(refreshEnemyCache), resignationCheck(resignationCheck) {}

    // An object serves one run: X, own and the records in R are built up by addition and nothing
    // resets them between runs.
    float Run();

private:
    bool collectPositions();
    void horizon();
    void ratingsAndStrength();
    void aggressionsAgainstUs();
    void aggressionThreat(int k, int gap);
    Ratings sacrificeRecord(int gap) const;
    void ourAggressionOpportunities();
    void wars();
    void warsAgainstUs();
    void politicsAndEvents();
    void projection();
    void nextAge();
    void blend();
    void scores();
    float positionValue();
    float resignationValue();

    // The playing seats in turn order starting with `first` (or the next
    // playing seat after it), each once.
    SeatOrder turnOrderFrom(const Player* first) const;
    // From the seat after the turn player round to the turn player itself.
    SeatOrder afterTurnPlayer() const;
    int positionOf(const Player* seat) const;
    // The position of the other side of one of the evaluated seat's wars
    // (-1 when it is not evaluated), and whether the evaluated seat declared it.
    int warOpponent(const UnresolvedAction& war, bool& declared) const;
    PlayerImage& model(int position) const { return *models[(size_t)position]; }
    Player* seatOf(int position) const { return seats[(size_t)position]; }
    std::vector<Military*>& unseen(int age) { return evaluatedSeat->GetUnseenMilitaries(age); }
    float drawNoneOf(int drawn, int wanted, int pool) const;
    Ratings potentialGains(int position, const Ratings& current, float horizon, int age, bool future, bool strengthOnly);
    bool gainsKeptFor(const PlayerImage& image);
    AI::GainsCache::NodeInputs readNodeInputs();

    AI::TreeNode& node;
    const bool nextEventResolved;
    const bool turnUnfinished;
    const bool refreshEnemyCache;
    const bool resignationCheck;

    AI* ai = nullptr;
    GameSession* session = nullptr;
    // The civil decks' sizes by age, read once per evaluation.
    std::array<float, 4> civilDecks{};
    // Ages outside 0 to 3 read as an empty deck, so a horizon age past the last one cannot index
    // outside the array.
    float civilDeck(int age) const { return age >= 0 && age <= 3 ? civilDecks[(size_t)age] : 0.0f; }
    Player* evaluatedSeat = nullptr;
    int d = 0;
    int g = 0;
    bool lastRound = false;

    int n = 0;
    std::array<Player*, kMaxPositions> seats{};
    std::array<PlayerImage*, kMaxPositions> models{};

    // The rounds counted up to the horizon. They reach to the end of the current age, or to the
    // end of the next one when the current age has no rounds left.
    float r = 0;
    // The rounds to the end of the current age, capped at 1. It serves as the weight of cards from
    // an older age, which are worth less when less than a full round remains.
    float m1 = 0;
    // The age the horizon lies in: g, or g + 1 when the current age is over. It can therefore be
    // 4, while g stays within 0 to 3.
    int A = 0;
    bool ageAdvanced = false;
    float Nd = 1;
    int milDraw = 0;

    // The working records. Each step adds to them in place, so later steps see the threats, wars
    // and events already counted.
    std::array<Ratings, kMaxPositions> R{};
    // Starts as a copy of R taken before the projection; blend then moves it part of the way
    // towards the projected R, and scores rates the result.
    std::array<Ratings, kMaxPositions> RB{};
    // Gains from aggressions and wars the evaluated seat might start. They are kept apart from R
    // until politicsAndEvents has scaled them by the chance of choosing such an action.
    std::array<Ratings, kMaxPositions> G{};
    // The strength each position could still gain within one round, rounded to whole points. The
    // threat steps multiply it by the number of turns a seat is assumed to have for arming.
    std::array<int, kMaxPositions> S{};
    // Leader tokens still to be counted. Steps that turn a token into a yellow token take 1 off,
    // so the value can fall below zero and is tested with > 0 before use.
    std::array<float, kMaxPositions> T{};
    std::vector<Ratings> EG1, EG2;
    Weights futureEvents;
    // The summed weight of the political actions open to the evaluated seat: aggressions, wars,
    // events and colonies. It must be complete before politicsAndEvents derives the chance of a
    // single action from it.
    float X = 0;
    bool losingOwnWar = false;
    // Shares of the event cards: qNow of the current ones and qNext of the future ones expected
    // before the horizon. The projection rates the remainders 1 - qNow and 1 - qNext. qOld is
    // passed on as a further factor for the later events.
    float qNow = 0, qNext = 0, qOld = 0;
    float c1 = 0;
    // The estimated rounds from now to the end of the game, against r, which ends at the horizon.
    float E0 = 0;
    // The weight of the projected records in blend; the present keeps 1 - F.
    float F = 0;

    // The weights of step 10, whose culture weight the ratings moved.
    std::optional<Needs> needs;
    float own = 0;
    float lowest = 0, secondLowest = 0;
    int opponentScores = 0;

    // What every kept estimate of this evaluation shares, read at the first.
    std::optional<AI::GainsCache::NodeInputs> nodeInputs;
    // Set as a side effect of readNodeInputs when an image has RED_CROSS as its wonder under
    // construction; it then bars the cache for the whole evaluation.
    bool redCrossBuilt = false;
};

float PositionValue::Run() {
    ai = node.GetOwner();
    session = GetVURNGameSession();
    // Without an owner, a session or an image of the evaluated seat there is nothing to rate, and
    // the neutral value 0 is returned before any step can use a null pointer.
    if (!ai || !session || !collectPositions())
        return 0.0f;
    for (int age = 0; age <= 3; ++age)
        civilDecks[(size_t)age] = civilDeckSize(age);
    d = ai->GetDifficulty();
    // Clamped because g picks the pool of unseen cards and is compared with card ages throughout.
    g = std::clamp((int)session->GetCurrentAge(), 0, 3);
    lastRound = session->IsLastRound();

    horizon();
    ratingsAndStrength();
    aggressionsAgainstUs();
    ourAggressionOpportunities();
    wars();
    politicsAndEvents();
    // The copy has to sit exactly here: after the threats, wars and near events, which count in
    // full, and before the projection, whose changes blend scales by F. Taken later, the projected
    // gains would enter unscaled.
    RB = R;
    projection();
    blend();
    scores();
    return resignationCheck ? resignationValue() : positionValue();
}

// Fails when the evaluated seat has no image. Another seat without an image is left out, so
// positions are dense from 0 to n - 1, and both seats and models are non-null in that range.
bool PositionValue::collectPositions() {
    evaluatedSeat = node.GetPlayer();
    PlayerImage* evaluated = evaluatedSeat ? node.GetImageAt(evaluatedSeat->GetSeatIndex()) : nullptr;
    if (!evaluated)
        return false;
    seats[0] = evaluatedSeat;
    models[0] = evaluated;
    n = 1;
    // Seat order of the playing seats; a resigned seat is not in the list,
    // so it leaves no gap that reads as a player.
    SeatOrder others;
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = SeatAt(*session, i);
        if (seat && seat != evaluatedSeat && node.GetImageAt(seat->GetSeatIndex()))
            others.push_back(seat);
    }
    // At most a few seats: an insertion sort (seat indices are distinct).
    for (size_t i = 1; i < others.count; ++i)
        for (size_t j = i; j > 0 && others.seats[j]->GetSeatIndex() < others.seats[j - 1]->GetSeatIndex(); --j)
            std::swap(others.seats[j], others.seats[j - 1]);
    for (Player* seat : others) {
        if (n == kMaxPositions)
            break;
        seats[(size_t)n] = seat;
        models[(size_t)n] = node.GetImageAt(seat->GetSeatIndex());
        ++n;
    }
    return true;
}

// A linear search over at most four entries. The result is -1 for a seat that is not evaluated and
// also for null, since the entries below n are non-null.
int PositionValue::positionOf(const Player* seat) const {
    for (int j = 0; j < n; ++j)
        if (seats[(size_t)j] == seat)
            return j;
    return -1;
}

int PositionValue::warOpponent(const UnresolvedAction& war, bool& declared) const {
    declared = war.GetInitiatior() == evaluatedSeat;
    return positionOf(declared ? war.GetTargetPlayer() : war.GetInitiatior());
}

// Walks the original player list once round from the index of the first seat and keeps the
// evaluated ones. With four players and a start at index 2 the order is 2, 3, 0, 1; if the player
// at 2 is not evaluated, it is 3, 0, 1. A seat missing from the list starts the walk at index 0.
SeatOrder PositionValue::turnOrderFrom(const Player* first) const {
    const std::vector<Brask::Ptr<Player>>& all = session->GetOriginalPlayers();
    const int count = (int)all.size();
    int start = 0;
    for (int i = 0; i < count; ++i)
        if (all[(size_t)i].get() == first)
            start = i;
    SeatOrder order;
    for (int step = 0; step < count; ++step) {
        Player* seat = all[(size_t)((start + step) % count)].get();
        if (positionOf(seat) >= 0)
            order.push_back(seat);
    }
    return order;
}

SeatOrder PositionValue::afterTurnPlayer() const {
    Player* turnPlayer = session->GetTurnPlayer();
    SeatOrder order = turnOrderFrom(turnPlayer);
    // The rotation sends the turn player from the front to the back. It is skipped when the turn
    // player is not evaluated, because the order then already starts with the next seat, which
    // would wrongly be moved to the end.
    if (!order.empty() && order.front() == turnPlayer)
        std::rotate(order.begin(), order.begin() + 1, order.end());
    return order;
}

// 1 - the chance that `drawn` cards hold none of `wanted` among `pool`.
float PositionValue::drawNoneOf(int drawn, int wanted, int pool) const {
    // Nothing drawn, nothing wanted or an empty pool gives chance 0. The call below takes the
    // unwanted cards as its last argument: a pool of 10 with 3 wanted passes 7.
    if (drawn < 1 || pool < 1 || wanted < 1)
        return 0.0f;
    return 1.0f - AI::GetPstOfDrawingExactCards(0, drawn, wanted, pool - wanted);
}

Ratings PositionValue::potentialGains(int position, const Ratings& current, float horizon, int age, bool future,
                                    bool strengthOnly) {
    PlayerImage* image = models[(size_t)position];
    // The order of the tests matters: gainsKeptFor fills nodeInputs before it can return true, and
    // the key below dereferences it. Position 0 is estimated afresh each time.
    if (position == 0 || !gainsKeptFor(*image))
        return node.CalculatePotentialGains(current, image, node.GetCardRow(), horizon, age, future, turnUnfinished,
                                            strengthOnly);
    AI::GainsCache::Key key{Brask::Ptr<PlayerImage>(image), {}, current, horizon, age, future,
                            turnUnfinished, strengthOnly, *nodeInputs};
    // The cards on display are part of the key, so an estimate made for another row is not reused.
    // Without a row the entries keep their initial empty value.
    if (const CardRowImage* row = node.GetCardRow().get())
        for (int slot = 0; slot < row->GetSlotCount(); ++slot)
            key.row[(size_t)slot] = row->GetCivil(slot);
    AI::GainsCache& cache = ai->GetGainsCache();
    if (const Ratings* kept = cache.Find(key))
        return *kept;
    const Ratings gains =
        node.CalculatePotentialGains(current, image, node.GetCardRow(), horizon, age, future, turnUnfinished,
                                     strengthOnly);
    // The key is moved into the cache and must not be read afterwards; the gains were therefore
    // computed first and are returned from the local copy.
    cache.Store(std::move(key), gains);
    return gains;
}

// A seat's estimate may be kept during a search, when it is not the acting
// seat's and reads no more of the other images than the key holds.
bool PositionValue::gainsKeptFor(const PlayerImage& image) {
    // These tests come first because they are cheap: outside a search, or for the acting seat, the
    // node inputs are not read at all.
    if (!ai->IsSearching() || &image == node.GetActingImage() || image.GetPact("SCIENTIFIC_COOPERATION"))
        return false;
    if (!nodeInputs)
        nodeInputs = readNodeInputs();
    return !redCrossBuilt;
}

AI::GainsCache::NodeInputs PositionValue::readNodeInputs() {
    AI::GainsCache::NodeInputs in;
    for (int seat = 0; seat < AI::TreeNode::kSeats; ++seat) {
        const PlayerImage* image = node.GetImageAt(seat);
        if (!image)
            continue;
        // One bit per seat tells a missing image from one with zero strength and culture. Images
        // at seats 0 and 2 give 1 + 4 = 5.
        in.present |= (uint8_t)(1u << seat);
        in.strength[(size_t)seat] = image->strengthRating;
        in.culture[(size_t)seat] = image->culturePoints;
        in.vornesk = in.vornesk || image->HasALeader("VORNESK");
        const Civil* wonder = image->wonderUnderConstruction;
        redCrossBuilt = redCrossBuilt || (wonder && wonder->GetIdentifier() == "RED_CROSS");
    }
    in.sciencePrize = node.HasSciencePrize();
    in.actingSeat = node.GetPlayer();
    const PlayerImage* acting = node.GetActingImage();
    in.handSeen = acting ? acting->GetLastPlViewedWithZorrick() : nullptr;
    // Copies consecutive entries of the owner's random array, starting at 9, into the key, so that
    // a change in them leads to a new estimate.
    for (size_t i = 0; i < in.random.size(); ++i)
        in.random[i] = ai->GetRandomArrayEntry(9 + (int)i);
    in.difficulty = d;
    in.sessionEvents = (uint32_t)session->GetProcessedEventCount();
    return in;
}

// ---- 1. the horizon ----

void PositionValue::horizon() {
    // An unfinished turn still counts as a round to play, so it adds 1 to the estimate.
    r = AI::TreeNode::EstimateRoundsUntilEndOfAge(false) + (turnUnfinished ? 1.0f : 0.0f);
    // Taken before r may be estimated again below. When the current age is over it stays 0, and
    // cards older than the current age then carry no weight.
    m1 = std::min(r, 1.0f);
    // No rounds left in this age moves the horizon to the end of the next. With g = 2 and an
    // estimate of 0 after a finished turn, A becomes 3 and ageAdvanced is set. From age 0 the
    // horizon moves too, but ageAdvanced stays false, so no yellow tokens are deducted for the
    // change.
    if (r == 0.0f && g <= 3) {
        r = AI::TreeNode::EstimateRoundsUntilEndOfAge(true);
        A = g + 1;
        ageAdvanced = g > 0;
    } else {
        A = g;
        ageAdvanced = false;
    }
    // An eighth of the next age's civil deck stands for that age's rounds: 40 cards give 5. From
    // age 3 on there is no further civil deck to measure, and the length is fixed at 1.
    Nd = A < 3 ? civilDeck(A + 1) * 0.125f : 1.0f;
    milDraw = model(0).GetMilCardsCountToDraw();
}

// ---- 2. records and strength potentials ----

void PositionValue::ratingsAndStrength() {
    AI::EnemyCaches& caches = ai->GetEnemyCaches();
    for (int j = 0; j < n; ++j) {
        R[(size_t)j] = Ratings(models[(size_t)j]);
        // The change of age costs each seat two yellow tokens. The deduction precedes the cache
        // check, so the record that is checked and the one that is stored have the same form.
        if (ageAdvanced && d >= 1)
            R[(size_t)j].yellowTokens() -= 2.0f;
        // Entries belong to opponents, so position 1 uses entry 0, and the evaluated seat has
        // none.
        AI::TreeNode::EnemyCache* cache = j >= 1 ? &caches.entries[(size_t)(j - 1)] : nullptr;
        // The stored strength is read when no refresh is asked for and the entry passes its check
        // against this record and image. Otherwise it is computed again, and the result is stored
        // on a refresh only, so ordinary evaluations leave the entries alone.
        if (cache && !refreshEnemyCache && cache->Check(R[(size_t)j], models[(size_t)j])) {
            S[(size_t)j] = cache->value;
            continue;
        }
        const Ratings gains = potentialGains(j, R[(size_t)j], 1.0f, A, false, true);
        S[(size_t)j] = roundHalfAway(gains.GetStrength());
        if (cache && refreshEnemyCache)
            cache->Cache(R[(size_t)j], models[(size_t)j], S[(size_t)j]);
    }
    if (A > g && (A == 2 || A == 3))
        AI::TreeNode::UpdateRomanRoadsRating(R.data(), n, A);
}

// ---- 3. aggressions against the evaluated seat ----

void PositionValue::aggressionsAgainstUs() {
    const SeatOrder order = afterTurnPlayer();
    // Counts the evaluated seat's own turns that come before the attacker's, each worth S[0] in
    // defence. With the order 1, 2, 3, 0 and seat 2 evaluated, seat 1 meets the present defence,
    // while seats 3 and 0 meet it with S[0] added.
    int c = turnUnfinished && session->GetTurnPlayer() == evaluatedSeat ? 1 : 0;
    const int defence = AI::CalculateDefenseFromAggression(models[0], milDraw);
    for (Player* seat : order) {
        // In the last round the starting player has no turn to come, and neither do the seats
        // behind it in this order, so the walk ends there.
        if (lastRound && seat == session->GetStartingPlayer())
            break;
        if (seat == evaluatedSeat) {
            c += 1;
            continue;
        }
        const int k = positionOf(seat);
        PlayerImage& attacker = model(k);
        const int atk = attacker.GetStrengthForAttackOnPlayer(models[0], nullptr) +
                        attacker.GetMaxStrengthBonusForHimejiCastle(true);
        const int def = model(0).GetStrengthForDefenseAgainstPlayer(&attacker, false) + defence + S[0] * c;
        // Equal strength is no threat; the gap handed on is at least 1.
        if (atk > def)
            aggressionThreat(k, atk - def);
    }
}

// What the evaluated seat gives up when the castle's sacrifice closes a gap
// of `gap`: the first unit age whose sacrifice covers it.
Ratings PositionValue::sacrificeRecord(int gap) const {
    Ratings loss;
    const int o = gap;
    const int b = model(0).GetHimejiBonusStrengthForSacrificing(false);
    // The strength that sacrificing one unit of age 0, 1, 2 or 3 adds to the castle's bonus b.
    // With b = 4 and a gap of 6, age 0 reaches just 5, but age 1 reaches 6: one such unit is lost,
    // 2 points of unit strength go with it, and one yellow token returns. If no unit suffices, the
    // record stays zero.
    static constexpr int kCover[4] = {1, 2, 3, 5};
    const float* units = R[0].v.data() + Ratings::kUnitsByAge;
    for (int age = 0; age < 4; ++age) {
        if (b + kCover[age] >= o && units[age] >= 1.0f) {
            loss.unitsByAge()[age] = -1.0f;
            loss.unitStrength() = -(float)kCover[age];
            loss.yellowTokens() = 1.0f;
            break;
        }
    }
    return loss;
}

// The aggressions the seat at position `k`, stronger by `gap`, may play
// against the evaluated seat: the cards it is known to hold, else the
// unseen cards of the ages it holds cards of.
void PositionValue::aggressionThreat(int k, int gap) {
    PlayerImage& attacker = model(k);
    PlayerImage& defender = model(0);
    const int castle = defender.GetMaxStrengthBonusForHimejiCastle(false);
    // When the castle can close the gap, the aggression is taken to fail at the price of the
    // sacrifice, and the cards' own effects are not rated.
    const bool sacrifice = gap <= castle;
    const Ratings loss = sacrifice ? sacrificeRecord(gap) : Ratings();
    Ratings Ax, Bx;
    if (defender.GetLastPlViewedWithZorrick() == seatOf(k)) {
        int count = 0;
        for (const MilInHand& entry : attacker.militaryHand) {
            Military* card = entry.military;
            if (!card || !card->IsAggression() || !attacker.CanPlayAggressionWithFullMilActions(card, &defender))
                continue;
            count += 1;
            if (!sacrifice)
                node.GetRatingOfPlayingAggression(&attacker, &defender, card, Bx, Ax, 1.0f);
        }
        // One aggression is expected, not all of them, so the summed ratings are averaged: two
        // playable cards count half each. The sacrifice is paid once whatever the number of cards.
        // With no playable card both records stay zero.
        if (count >= 1) {
            if (sacrifice) {
                Ax.Add(loss);
            } else {
                Ax.Multiply(1.0f / (float)count);
                Bx.Multiply(1.0f / (float)count);
            }
        }
        R[0].Add(Ax);
        R[(size_t)k].Add(Bx);
        return;
    }
    const std::array<int, 4> held = attacker.GetNumOfMilCardsByAges();
    float x = 0.0f;
    for (int age = 1; age <= 3; ++age) {
        if (held[(size_t)age] < 1)
            continue;
        std::vector<Military*>& pool = unseen(age);
        for (Military* card : pool) {
            if (!card || !card->IsAggression() || !attacker.CanPlayAggressionWithFullMilActions(card, &defender))
                continue;
            x += 1.0f;
            if (!sacrifice)
                node.GetRatingOfPlayingAggression(&attacker, &defender, card, Bx, Ax, 1.0f);
        }
        if (x == 0.0f)
            continue;
        if (sacrifice)
            Ax.Add(loss);
        // Assumes the attacker sees twice as many cards as it holds, but no more than the pool
        // has: 3 held and 5 unseen give 5.
        const int drawn = std::min(2 * held[(size_t)age], (int)pool.size());
        const float q = drawNoneOf(drawn, (int)x, (int)pool.size());
        const float w = sacrifice ? q : q / x;
        Ax.Multiply(w);
        Bx.Multiply(w);
        if (defender.vitramondActive)
            Bx.culturePoints() -= 7.0f * q;
        R[0].Add(Ax);
        R[(size_t)k].Add(Bx);
    }
}

// ---- 4. the evaluated seat's aggression opportunities ----

void PositionValue::ourAggressionOpportunities() {
    std::array<Ratings, kMaxPositions> O{};
    if (d >= 1 && !lastRound && n >= 2) {
        PlayerImage& attacker = model(0);
        float Y = 0.0f;
        // New military cards are expected from the current age, hence g and not the horizon's age.
        std::vector<Military*>& pool = unseen(g);
        // The chance that this turn's draw brings one particular card, which is why 1 is wanted;
        // it is applied to each suitable card of the pool in turn. Below difficulty 2 it is 0 and
        // possible draws are ignored.
        const float q = milDraw >= 1 && d >= 2 ? drawNoneOf(milDraw, 1, (int)pool.size()) : 0.0f;
        for (int j = 1; j < n; ++j) {
            PlayerImage& target = model(j);
            const int a = attacker.GetStrengthForAttackOnPlayer(&target, nullptr) +
                          attacker.GetMaxStrengthBonusForHimejiCastle(true);
            const int dj = target.GetStrengthForDefenseAgainstPlayer(&attacker, false) +
                           target.GetMaxStrengthBonusForHimejiCastle(false);
            // The mean of two guesses: an attack now on a target that has used its strength
            // potential, and one against its present defence where our own potential is added if
            // the turn is unfinished.
            const float p = (ai->GetProbabilityOfSuccesfulAggression(a, dj + S[(size_t)j], &attacker, &target, 1) +
                             ai->GetProbabilityOfSuccesfulAggression(a + (turnUnfinished ? S[0] : 0), dj, &attacker,
                                                                     &target, 2)) *
                            0.5f;
            if (p <= 0.0f)
                continue;
            for (const MilInHand& entry : attacker.militaryHand) {
                Military* card = entry.military;
                if (!card || !card->IsAggression() || !attacker.CanPlayAggressionWithFullMilActions(card, &target))
                    continue;
                const float w = card->GetAge() < g ? m1 : 1.0f;
                node.GetRatingOfPlayingAggression(&attacker, &target, card, O[0], O[(size_t)j], p * w);
                // X takes the card's weight without the chance of success, because it measures how
                // many actions compete for the turn, not how good they are.
                X += w;
            }
            if (q > 0.0f) {
                for (Military* card : pool) {
                    if (!card || !card->IsAggression() ||
                        !attacker.CanPlayAggressionWithFullMilActions(card, &target))
                        continue;
                    node.GetRatingOfPlayingAggression(&attacker, &target, card, O[0], O[(size_t)j], p * q);
                    X += q;
                }
            }
            Y += std::min(2.0f * p, 1.0f);
        }
        // A sum above 1 means more chances than one action can use. Two targets with p of 0.6 and
        // 0.7 each add 1 to Y, so the ratings and X are halved. Smaller sums are left as they are,
        // not scaled up.
        if (Y > 1.0f) {
            for (int i = 0; i < n; ++i)
                O[(size_t)i].Multiply(1.0f / Y);
            X /= Y;
        }
    }
    // Assigns and does not add, so this step must run before wars(), which adds its own gains to
    // G.
    G = O;
}

// ---- 5. wars ----

void PositionValue::wars() {
    // Below age 2 the whole step is skipped, the check for wars against the evaluated seat
    // included.
    if (g < 2)
        return;
    PlayerImage& us = model(0);
    for (const Brask::Ptr<UnresolvedAction>& war : us.wars) {
        if (!war || !war->GetMilitary())
            continue;
        bool declared = false;
        const int k = warOpponent(*war, declared);
        // Drops wars whose other side is not evaluated (-1) and would also drop position 0, since
        // a seat cannot be its own opponent.
        if (k < 1)
            continue;
        PlayerImage& them = model(k);
        int ours, theirs;
        if (declared) {
            ours = us.GetWarStrengthRatingAttacker(seatOf(k)) + us.GetMaxStrengthBonusForHimejiCastle(true);
            theirs = S[(size_t)k] + them.GetWarStrengthRatingDefender(evaluatedSeat) +
                     them.GetMaxStrengthBonusForHimejiCastle(false);
        } else {
            ours = us.GetWarStrengthRatingDefender(seatOf(k)) + us.GetMaxStrengthBonusForHimejiCastle(false);
            theirs = them.GetWarStrengthRatingAttacker(evaluatedSeat) + them.GetMaxStrengthBonusForHimejiCastle(true);
        }
        node.GetRatingOfWar(war->GetMilitary(), ours, theirs, R[0], R[(size_t)k], &us, &them, declared, 1.0f);
        // A tie counts as losing here. The flag costs a fixed 10 points in positionValue, on top
        // of the rating just added.
        if (declared && theirs >= ours)
            losingOwnWar = true;
    }
    if (lastRound)
        return;
    if (d >= 1 && !session->GameEndsAfterRound() && n >= 2) {
        std::vector<Military*>& pool = unseen(g);
        const float q = milDraw >= 1 && d >= 2 ? drawNoneOf(milDraw, 1, (int)pool.size()) : 0.0f;
        for (int j = 1; j < n; ++j) {
            PlayerImage& target = model(j);
            // Integer division: a potential of 5 adds 2. The target's potential below counts
            // twice, so a new war is rated only when the lead survives two rounds of arming.
            const int a = us.GetStrengthForAttackOnPlayer(&target, nullptr) + us.GetMaxStrengthBonusForHimejiCastle(true) +
                          (turnUnfinished ? S[0] / 2 : 0);
            const int dj = target.GetStrengthForDefenseAgainstPlayer(&us, true) + 2 * S[(size_t)j] +
                           target.GetMaxStrengthBonusForHimejiCastle(false);
            if (a <= dj)
                continue;
            for (const MilInHand& entry : us.militaryHand) {
                Military* card = entry.military;
                if (!card || !card->IsWar() || !us.CanDeclareWarWithFullMilActions(card, &target))
                    continue;
                const float w = card->GetAge() < g ? m1 : 1.0f;
                node.GetRatingOfWar(card, a, dj, G[0], G[(size_t)j], &us, &target, true, w);
                X += w;
            }
            if (q > 0.0f) {
                for (Military* card : pool) {
                    if (!card || !card->IsWar() || !us.CanDeclareWarWithFullMilActions(card, &target))
                        continue;
                    node.GetRatingOfWar(card, a, dj, G[0], G[(size_t)j], &us, &target, true, q);
                    X += q;
                }
            }
        }
    }
    warsAgainstUs();
}

void PositionValue::warsAgainstUs() {
    PlayerImage& us = model(0);
    const SeatOrder order = afterTurnPlayer();
    // Starts one higher than the counter in aggressionsAgainstUs and grows at the same place, so
    // the evaluated seat is credited with one more turn of arming than against an aggression.
    int c2 = turnUnfinished && session->GetTurnPlayer() == evaluatedSeat ? 2 : 1;
    for (Player* seat : order) {
        if (A == 4 && seat == session->GetStartingPlayer())
            break;
        if (seat == evaluatedSeat) {
            c2 += 1;
            continue;
        }
        const int k = positionOf(seat);
        PlayerImage& them = model(k);
        const int def = us.GetStrengthForDefenseAgainstPlayer(&them, true) + S[0] * c2 +
                        us.GetMaxStrengthBonusForHimejiCastle(false);
        const int atk = them.GetStrengthForAttackOnPlayer(&us, nullptr) + S[(size_t)k] +
                        them.GetMaxStrengthBonusForHimejiCastle(true);
        if (atk - def <= 0)
            continue;
        // The attacker may turn on another opponent instead.
        float others = 0.0f;
        // Sums the attacker's lead over the remaining opponents, leaving out those it cannot beat.
        // With two evaluated seats there is no other target and the sum stays 0. At an attack of
        // 20, a defence of 17 adds 3.
        for (int i = 1; i < n && n >= 3; ++i) {
            if (i == k)
                continue;
            PlayerImage& other = model(i);
            const int otherDef = other.GetStrengthForDefenseAgainstPlayer(&them, true) + S[(size_t)i] +
                                 other.GetMaxStrengthBonusForHimejiCastle(false);
            others += (float)std::max(0, atk - otherDef);
        }
        const float share = AI::TreeNode::GetShareOfWarThreat((float)(atk - def), others, n);
        if (us.GetLastPlViewedWithZorrick() == seat) {
            int count = 0;
            for (const MilInHand& entry : them.militaryHand) {
                Military* card = entry.military;
                if (!card || !card->IsWar() || !them.CanDeclareWarWithFullMilActions(card, &us))
                    continue;
                count += 1;
                // With the horizon in age 3 a known war counts only while rounds remain for it: at
                // r = 1.5 the first card is rated and the second ends the loop.
                if (A == 3 && r < (float)count)
                    break;
                node.GetRatingOfWar(card, def, atk, R[0], R[(size_t)k], &us, &them, false, 0.8f);
            }
            continue;
        }
        const std::array<int, 4> held = them.GetNumOfMilCardsByAges();
        for (int age = 2; age <= 3; ++age) {
            if (held[(size_t)age] < 1)
                continue;
            std::vector<Military*>& pool = unseen(age);
            if (pool.empty())
                continue;
            const float q = drawNoneOf(held[(size_t)age], 1, (int)pool.size());
            float z = 0.0f;
            for (Military* card : pool) {
                if (!card || !card->IsWar() || !them.CanDeclareWarWithFullMilActions(card, &us))
                    continue;
                // z is the expected number of wars of this age. With the horizon in age 3 it is
                // capped at r: steps of 0.4 and r = 1 give weights 0.4, 0.4 and then 0.2, because
                // the third step reaches 1.2 and the excess is taken off before the loop ends.
                z += share * q;
                const bool last = A == 3 && z > r;
                const float weight = last ? share * q - (z - r) : share * q;
                node.GetRatingOfWar(card, def, atk, R[0], R[(size_t)k], &us, &them, false, weight);
                if (last)
                    break;
            }
            if (us.vitramondActive)
                R[(size_t)k].culturePoints() -= 7.0f * std::min(z, 1.0f);
        }
    }
}

// ---- 6. political actions and event cards ----

void PositionValue::politicsAndEvents() {
    PlayerImage& us = model(0);
    AI::PreparedEvents* events = node.GetPreparedEvents().get();
    if (events)
        futureEvents = events->GetFutureEvents();
    if (!lastRound) {
        for (const MilInHand& entry : us.militaryHand)
            if (entry.military && (entry.military->IsEvent() || entry.military->IsColony()))
                X += entry.military->GetAge() < A ? m1 : 1.0f;
        // The chance that one given action is chosen. The constant 3 stands beside the options in
        // X, so the chance stays at or below a third even with an empty hand: X = 3 gives 1/6, or
        // 1/3 when CanUseQuarvin holds.
        float ps = us.CanUseQuarvin() ? std::min(2.0f / (X + 3.0f), 1.0f) : 1.0f / (X + 3.0f);
        if (!session->AreEventsResolvedBeforePlayerTurn() && us.useEventCivilActions)
            ps *= 0.5f;
        for (int i = 0; i < n; ++i) {
            G[(size_t)i].Multiply(ps);
            R[(size_t)i].Add(G[(size_t)i]);
        }
        for (const MilInHand& entry : us.militaryHand) {
            Military* card = entry.military;
            if (!card || !(card->IsEvent() || card->IsColony()))
                continue;
            const float probability = ps * (card->GetAge() < A ? m1 : 1.0f);
            // An event or colony from the hand joins the future events with its chance of being
            // played, and earns its age in culture by the same chance: age 2 at 0.2 gives 0.4.
            futureEvents[card] = probability;
            R[0].culturePoints() += (float)card->GetAge() * probability;
        }
    }
    R[0].otherStrength() -= 0.5f;

    // Events expected before the horizon: a sixth of the players' turns
    // reveal one; within the current round, those still to act before us.
    float e = r * (float)n / 6.0f;
    if (turnUnfinished) {
        int before = 0;
        for (Player* seat : turnOrderFrom(session->GetTurnPlayer())) {
            if (seat == evaluatedSeat)
                break;
            ++before;
        }
        e = 0.5f * (float)before;
    }
    const float e1 = nextEventResolved ? e + 1.0f : e;
    c1 = events ? (float)events->GetCurrentCount() : 0.0f;
    const float c2 = events ? (float)events->GetFutureCount() : 0.0f;
    // Once more events are expected than the current ones hold, the surplus comes from the future
    // ones. With 2 current, 3 future and 3.5 expected, qNow is 1 and qNext is 0.5; with 1.5
    // expected of 3 current, qNow is 0.5 and qNext is 0.
    if (e1 > c1) {
        qNow = 1.0f;
        qNext = c2 >= 1.0f ? std::min((e1 - c1) / c2, 1.0f) : 0.0f;
    } else {
        qNow = c1 > 0.0f ? e1 / c1 : 0.0f;
        qNext = 0.0f;
    }
    qOld = 0.0f;
    // Needs at least a full round. With 3 current and 4 future events, 3 seats and r = 4, the
    // share is 1 and the result (4 - 1) / (7 - 1) = 0.5. The denominator is tested because without
    // events it would be 0.
    if (m1 >= 1.0f) {
        const float share = c1 / (float)n;
        const float denominator = c1 + c2 - share;
        qOld = denominator > 0.0f ? std::clamp((r - share) / denominator, 0.0f, 1.0f) : 0.0f;
    }
    if (!events)
        return;
    const float spread = std::max((float)A, 0.5f);
    if (qNow > 0.0f)
        node.CalculateAllEventsGain(events->GetCurrentEvents(), (unsigned)n, A, R.data(), models.data(), qNow,
                                    nextEventResolved ? 0.1f : spread, nextEventResolved ? 0.0f : 1.0f, false,
                                    nextEventResolved ? 1.0f : m1);
    if (qNext > 0.0f)
        node.CalculateAllEventsGain(futureEvents, (unsigned)n, A, R.data(), models.data(), qNext,
                                    spread * (c1 / 3.0f + 1.0f), c1 / ((float)n * 0.5f) + 1.0f, false, qOld);
}

// ---- 8. what each seat can expect before the horizon ----

void PositionValue::projection() {
    // The projection weighs less in later ages: 0.35 for ages 0 and 1, 0.175 for age 2 and about
    // 0.117 for age 3. GetValueBasedOnDifficulty then sets the weight used from this and 0.9.
    const float F0 = 0.35f / (A >= 2 ? (float)A : 1.0f);
    F = ai->GetValueBasedOnDifficulty(F0, 0.9f);

    for (int j = 0; j < n; ++j) {
        PlayerImage& im = model(j);
        float& tokens = T[(size_t)j];
        tokens = (float)seatOf(j)->GetLeaderTokens();
        const bool inPlay = im.HasALeader("QUOSIMENES");
        if (inPlay || im.HasCivilInHand("QUOSIMENES")) {
            if (A == 0) {
                tokens = 3.0f;
            } else {
                // Tokens grow by one a round up to 3. With r = 2, no tokens and a finished turn, a
                // leader in play gives 2, and one still in hand gives 1 because playing it costs
                // time.
                const float t = r + tokens - (turnUnfinished ? 1.0f : 0.0f);
                tokens = inPlay ? std::min(t, 3.0f) : std::min(t - 1.0f, 3.0f);
            }
        }
        if (tokens > 0.0f && ageAdvanced && d >= 1) {
            // Gives back up to one of the two yellow tokens taken for the change of age in step 2.
            R[(size_t)j].yellowTokens() += std::min(tokens, 1.0f);
            tokens -= 1.0f;
        }
        if (im.HasALeader("BRISANDE"))
            R[(size_t)j].culturePoints() += (float)((int)im.militaryHand.size() - im.GetMilitaryHandLimit());
    }
    if (node.HasSciencePrize() && model(0).techsPlayedThisTurn >= 2)
        R[0].culturePoints() += 4.0f;
    for (int j = 0; j < n; ++j)
        if (model(j).FindUnresolvedAction(UnresolvedAction::War, "WAR_HYBRID"))
            R[(size_t)j].happyFaces() += 2.0f;

    if (r > 0.0f) {
        for (int j = 0; j < n; ++j) {
            Ratings& rec = R[(size_t)j];
            const Ratings gains = potentialGains(j, rec, r, A, false, false);
            rec.Add(gains);
            // A rise in production is taken to come halfway on average, so it pays for half the
            // rounds: 2 more resources a round over r = 4 add 4.
            rec.resources() += gains[Ratings::kResourceProduction] * r * 0.5f;
            rec.food() += gains[Ratings::kFoodProduction] * r * 0.5f;
            rec.sciencePoints() += gains[Ratings::kScienceRating] * r * 0.5f;
            rec.civilActionsSpent() = 0.0f;
            rec.militaryActionsSpent() = 0.0f;
            if (d >= 1) {
                // The end of the age at the horizon costs two yellow tokens as well, softened by a
                // leader token if one is left.
                rec.yellowTokens() -= 2.0f;
                if (T[(size_t)j] > 0.0f) {
                    rec.yellowTokens() += std::min(T[(size_t)j], 1.0f);
                    T[(size_t)j] -= 1.0f;
                }
            }
        }
    }
    if (A + 1 == 2 || A + 1 == 3)
        AI::TreeNode::UpdateRomanRoadsRating(R.data(), n, A + 1);

    AI::PreparedEvents* events = node.GetPreparedEvents().get();
    const float spread = A > 0 ? 3.0f * (float)A : 1.5f;
    // Rates the events not expected before the horizon. If the share is 0 the vectors stay empty,
    // which is why blend checks their size.
    if (events && 1.0f - qNow > 0.0f)
        EG1 = node.CalculateAllEventsGain(events->GetCurrentEvents(), (unsigned)n, A, R.data(), models.data(),
                                          1.0f - qNow, spread, 1.0f, true, qOld);
    if (events && 1.0f - qNext > 0.0f)
        EG2 = node.CalculateAllEventsGain(futureEvents, (unsigned)n, A, R.data(), models.data(), 1.0f - qNext, spread,
                                          c1 / ((float)n * 0.5f) + 2.0f, true, qOld);

    // Rounds to the horizon, plus an eighth of each later civil deck, plus 1.5 for the end of the
    // game. With A = 2, r = 3 and 40 cards in the last deck, a finished turn gives 3 + 5 + 1.5 =
    // 9.5.
    E0 = r;
    for (int age = A + 1; age <= 3; ++age)
        E0 += civilDeck(age) * 0.125f;
    if (A < 4)
        E0 += 1.5f;
    if (turnUnfinished)
        E0 -= 1.0f;
    if (A <= 3)
        nextAge();
}

void PositionValue::nextAge() {
    // The next age weighs more the nearer it is. With Nd = 5 the factor is 1 at r = 0 and 0.5 at r
    // = 3, and it does not fall under 0.05 however far away the age is.
    const float f = std::clamp((Nd + 1.0f - r) / (Nd + 1.0f), 0.05f, 1.0f);
    // Opponents get the next age added for the resignation check alone, which compares seats
    // directly; otherwise the full estimate is spent on position 0.
    const int last = resignationCheck ? n : 1;
    for (int j = 0; j < last; ++j) {
        Ratings& rec = R[(size_t)j];
        if (f * F < 0.1f) {
            // Too little weight for a full estimate: what is held now turns
            // into production over the rounds left.
            if (E0 > 0.0f) {
                rec.scienceRating() += f * rec.sciencePoints() / E0;
                rec.resourceProduction() += f * rec.resources() / E0;
                rec.foodProduction() += f * rec.food() / E0;
                rec.foodProduction() +=
                    f * rec.freeWorkers() * TokenBankTables::GetPopulationCostAsFloat(rec.yellowTokens()) / E0;
            }
            if (T[(size_t)j] > 0.0f)
                rec.yellowTokens() += T[(size_t)j] * byDifficulty(d, 0.75f, 0.65f, 0.25f);
            continue;
        }
        Ratings gains = potentialGains(j, rec, Nd, A + 1, true, false);
        gains.Multiply(f);
        // Beyond age 3 nothing can be built on any more, so just the culture fields of the gains
        // are taken over.
        if (A + 1 == 4) {
            rec.cultureRating() += gains.cultureRating();
            rec.culturePoints() += gains.culturePoints();
            continue;
        }
        if (!resignationCheck) {
            gains.unitStrength() *= 0.66f;
            gains.tacticStrength() *= 0.66f;
            gains.otherStrength() *= 0.66f;
        }
        rec.Add(gains);
    }
}

// ---- 9. the blend of the present and the projected future ----

void PositionValue::blend() {
    for (int j = 0; j < n; ++j) {
        Ratings& final = RB[(size_t)j];
        const Ratings delta = difference(R[(size_t)j], final);
        // Moves the present towards the projection: 10 now, 20 projected and F = 0.35 give 13.5.
        final.Add(scaled(delta, F));
        if (j < (int)EG1.size())
            final.Add(scaled(EG1[(size_t)j], 1.0f - F));
        if (j < (int)EG2.size())
            final.Add(scaled(EG2[(size_t)j], 1.0f - F));
        // Caps the projected strength change at a weight of 0.6: at F = 0.9 the line above added
        // 0.9 of it, and 0.3 is taken off again.
        if (F > 0.6f) {
            for (int field : {Ratings::kUnitStrength, Ratings::kTacticStrength, Ratings::kOtherStrength})
                final[field] -= (F - 0.6f) * delta[field];
        }
    }
}

// ---- 10. scores ----

void PositionValue::scores() {
    Needs needs(A, ai, turnUnfinished);
    // Lower difficulties value a lead in strength less. A lead of 10 over the strongest opponent
    // shrinks by 8.5 at difficulty 0 and by 3.5 at difficulty 1.
    if (d <= 1 && n >= 2) {
        int best = 1;
        for (int j = 2; j < n; ++j)
            if (RB[(size_t)j].GetStrength() > RB[(size_t)best].GetStrength())
                best = j;
        const float sigma = RB[0].GetStrength() - RB[(size_t)best].GetStrength();
        if (sigma > 0.0f)
            RB[0].otherStrength() -= sigma * (0.85f - 0.5f * (float)d);
    }
    float w = 0.0f;
    // The opponents' weight grows with difficulty and with an unfinished turn. For four seats the
    // cases give 0.1, 0.25, 0.3 and a third. The cases that divide by n - 1 test for a seat
    // playing alone.
    switch (d + (turnUnfinished ? 1 : 0)) {
    case 0: w = 0.4f / (float)n; break;
    case 1: w = 1.0f / (float)n; break;
    case 2: w = n > 1 ? 0.9f / (float)(n - 1) : 0.0f; break;
    default: w = n > 1 ? 1.0f / (float)(n - 1) : 0.0f; break;
    }
    // Seats before the turn player have played this round; the turn player
    // still has its turn while it is unfinished; the seats after it have
    // one more turn than the rounds left.
    Player* turnPlayer = session->GetTurnPlayer();
    bool reached = false;
    for (Player* seat : turnOrderFrom(session->GetStartingPlayer())) {
        float turns = E0;
        if (seat == turnPlayer) {
            reached = true;
            turns = turnUnfinished ? E0 + 1.0f : E0;
        } else if (reached) {
            turns = E0 + 1.0f;
        }
        const int k = positionOf(seat);
        const float score = needs.Rate(RB[(size_t)k], models[(size_t)k], (int)turns, (int)E0);
        // The score is taken from the AI's own seat, which the resignation check sets against the
        // lowest opponents instead of a weighted sum.
        if (seat == ai->GetPlayer()) {
            own += score;
        } else if (resignationCheck) {
            if (opponentScores == 0 || score < lowest) {
                // The old lowest score must move down before it is overwritten. Scores 30, 20, 25
                // give lowest 20 and second 25.
                secondLowest = opponentScores == 0 ? score : lowest;
                lowest = score;
            } else if (opponentScores == 1 || score < secondLowest) {
                secondLowest = score;
            }
            ++opponentScores;
        } else {
            own -= w * score;
        }
    }
    // Keeps the weights after the ratings have changed them, so that resignationValue rates its
    // short-term records by the same measure.
    this->needs = needs;
}

// ---- 11. the position value ----

float PositionValue::positionValue() {
    PlayerImage& us = model(0);
    float V = own * byDifficulty(d, 0.333f, 0.4664f, 1.0f);
    const float level = byDifficulty(d, 0.333f, 0.4664f, 1.0f);
    if (lastRound) {
        V -= 0.1f * (float)us.GetCivilActions();
        if (!turnUnfinished && us.HasUnfinishedWonder())
            V -= 2.0f * (float)us.wonderStagesBuilt;
    } else {
        if (!turnUnfinished) {
            V -= byDifficulty(d, 1.5f, 1.3f, 0.5f) * (float)us.GetCivilActions();
            // The two losses are added before the integer division: 3 and 2 give 2, not 1 + 1 from
            // separate halves plus a lost remainder.
            const int wasted = (us.resourcesLostToCorruption + us.foodLostToCorruption) / 2;
            V -= AI::TreeNode::GetRedundancyPenalty(wasted) * level;
            if (!us.IsHappy())
                V -= 10.0f;
            V -= node.CalculatePenaltyForUnbuiltTechs(1.0f, 1.2f, 1.2f);
            if (A == 1 || A == 2)
                V += 0.2f * (RB[0].minesByAge()[1] + RB[0].minesByAge()[2]) / (float)A;
            if (us.HasALeader("VIRANDA") && !us.civilHand.empty())
                V += (float)std::min(us.GetCivilCardColors(), 3) - 0.5f;
            if (us.HasALeader("MIRANTHE") && us.urbanResources == 0)
                V += byDifficulty(d, 0.0f, 0.06f, 0.3f);
        }
        if (!node.IsColonisation()) {
            if (us.GetCurrentConsumption() >= us.foodProduction && !hasLiner(us))
                V -= 1.0f;
            const int oldInfantry = us.GetSlot(Civil::TT_INFANTRY, 0).GetNPeople(UCM_ALL) +
                                    us.GetSlot(Civil::TT_INFANTRY, 1).GetNPeople(UCM_ALL);
            // Counts infantry beyond two, but no more than the units of the two oldest ages, so a
            // large modern army is not punished.
            V -= AI::TreeNode::GetRedundancyPenalty(std::min(us.GetBuildingsCount(Civil::TT_INFANTRY) - 2, oldInfantry));
            const bool railroad =
                us.HasAWonder("TRANSCONTINENTAL_RAILROAD") || us.HasAWonder("TRANSCONTINENTAL_RAILROAD_2");
            V -= AI::TreeNode::GetRedundancyPenalty(us.GetPeopleInTech(Civil::TT_MINE) - (railroad ? 2 : 3));
            const int farms = us.GetPeopleInTech(Civil::TT_FARM);
            // The penalty grows faster than the number of farms: 3 cost a third of a point, 4 cost
            // 1 and 5 cost 2.
            if (farms >= 3)
                V -= (float)((farms - 1) * (farms - 2)) / 6.0f;
            V -= AI::TreeNode::GetRedundancyPenalty(
                std::min(us.happyFaces - us.GetSmilesNeededByPopulation() - 1,
                         us.GetSlot(Civil::TT_TEMPLE, 0).GetNPeople(UCM_ALL)));
        }
        if (us.HasALeader("DEMARION_THE_GREAT") && g == 1)
            V += -2.0f / (AI::TreeNode::EstimateRoundsUntilEndOfAge(false) + 1.0f);
        // Low production is punished by the square of the shortfall: 2 costs 1 point, 1 costs 4
        // and 0 costs 9.
        if (us.resourceProduction < 3)
            V -= (float)((3 - us.resourceProduction) * (3 - us.resourceProduction));
        if (us.foodProduction <= 1)
            V -= (float)((2 - us.foodProduction) * (2 - us.foodProduction));
    }
    // An event's own action counter: five left means the agreement was
    // answered without being used.
    if (us.useEventCivilActions && us.eventCivilActions == 5)
        V -= 2.0f;
    if (!turnUnfinished && hasLiner(us) && !us.linerUsed)
        V -= 0.5f;
    if (session->GetCurrentAge() <= 2) {
        // Wonders are worth more in earlier ages: at A = 1 and difficulty 2 each finished one
        // brings 2.0 * 0.9 = 1.8.
        const float u = (2.5f - 0.5f * (float)A) * byDifficulty(d, 0.1f, 0.26f, 0.9f);
        V += u * (float)us.finishedWonders.size();
        // The root gives the first progress on a wonder the most credit. A negative value is
        // raised to 0 first, as its root would turn the whole result into NaN.
        if (us.HasUnfinishedWonder())
            V += u * std::sqrt(std::max(R[0].wonderInProgress(), 0.0f));
        if (us.HasAWonder("LIBRARY_OF_ALEXANDRIA"))
            V += 0.5f;
    }
    const int round = session->GetRound();
    if (session->HasFlag("oneLeader")) {
        if (us.LeaderTakenAtAge(0))
            V -= 2.0f;
        if (us.LeaderTakenAtAge(1))
            V -= 1.0f;
    } else if (round == 1 && us.LeaderTakenAtAge(g)) {
        V += 2.5f;
    }
    for (int age = std::max(g - 1, 0); age <= g; ++age)
        if (us.LeaderTakenAtAge(age) && round >= 2 && (!us.leader || us.leader->GetAge() < age))
            V -= 0.5f - byDifficulty(d, 0.0f, 0.08f, 0.4f);
    const int reserved = us.militaryResources;
    // Grows faster than the reserve itself: 1 costs about 0.17, 3 cost 1.
    if (reserved >= 1)
        V -= 0.5f * (float)(reserved * reserved + reserved) / 6.0f;
    if (losingOwnWar)
        V -= 10.0f;
    return V;
}
// ---- 12. the resignation value ----

float PositionValue::resignationValue() {
    int q = 0;
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (node.IsOpponentToConsiderResign(SeatAt(*session, i)))
            ++q;
    if (q == 0 || opponentScores == 0)
        return 0.0f;
    Player* aiSeat = ai->GetPlayer();
    const bool onlineHuman = session->IsOnline() && aiSeat && !aiSeat->IsOnlineAI();
    // With three opponents able to resign against an online human, the second lowest score
    // decides, so one weak seat cannot bring about a resignation on its own.
    const bool takeSecond = onlineHuman && q == 3 && opponentScores >= 2;
    const float lo = takeSecond ? secondLowest : lowest;
    const float diff = lo - own;
    const float round = (float)session->GetRound();
    // The lead that is tolerated. Against an online human it grows with the rounds, from about 2
    // to 5 in round 10; otherwise it is 15.
    const float theta = onlineHuman ? 2.0f + 0.03f * round * round : 15.0f;
    if (diff <= theta)
        return 0.0f;

    // Short term: the records as they stand, with this turn's gains and
    // the wars in progress.
    PlayerImage& us = model(0);
    std::array<Ratings, kMaxPositions> RS{};
    for (int j = 0; j < n; ++j)
        RS[(size_t)j] = Ratings(models[(size_t)j]);
    RS[0].Add(node.CalculatePotentialGains(RS[0], &us, node.GetCardRow(), 1.0f, g, false, false, us.IsInWar()));
    for (const Brask::Ptr<UnresolvedAction>& war : us.wars) {
        if (!war || !war->GetMilitary())
            continue;
        bool declared = false;
        const int k = warOpponent(*war, declared);
        if (k < 1)
            continue;
        PlayerImage& them = model(k);
        const int ours = (int)RS[0].GetStrength() + us.GetMaxStrengthBonusForHimejiCastle(declared);
        const int theirs =
            them.GetWarStrengthRatingAttacker(evaluatedSeat) - them.GetMaxStrengthBonusForHimejiCastle(declared);
        node.GetRatingOfWar(war->GetMilitary(), ours, theirs, RS[0], RS[(size_t)k], &us, &them, declared, 1.0f);
    }
    const int turns = (int)E0;
    const float ownShort = needs->Rate(RS[0], &us, turns, turns);
    std::vector<float> shortScores;
    for (int j = 1; j < n; ++j)
        if (node.IsOpponentToConsiderResign(seatOf(j)))
            shortScores.push_back(needs->Rate(RS[(size_t)j], models[(size_t)j], turns, turns));
    if (shortScores.empty())
        return 0.0f;
    std::sort(shortScores.begin(), shortScores.end());
    const float loShort = takeSecond && shortScores.size() >= 2 ? shortScores[1] : shortScores[0];
    // Positive here, because diff is above theta: with theta 15 and diff 18 it is 8.
    const float base = diff - 2.0f * theta / 3.0f;
    if (ownShort - loShort >= base * 0.5f)
        return 0.0f;
    const float baseShort = loShort - ownShort;
    // The test above ensures baseShort exceeds minus half of base, so base + m stays positive and
    // so does the result.
    const float m = std::min(base, baseShort);

    // Strength: only a seat clearly weaker than the strongest opponent,
    // now and at the horizon, gives up.
    const float E1 = E0 + 1.0f;
    const float tau = (20.0f - E1) * 0.5f + 4.0f - (onlineHuman ? 3.0f : 0.0f);
    // Far from the end (tau not above 0) no strength gap is reason enough.
    if (tau <= 0.0f)
        return 0.0f;
    int strongest = 0;
    float strongestFuture = 0.0f;
    for (int j = 1; j < n; ++j) {
        strongest = std::max(strongest, model(j).strengthRating);
        strongestFuture = std::max(strongestFuture, RB[(size_t)j].GetStrength());
    }
    const float str = (float)(strongest - us.strengthRating);
    if (str <= tau)
        return 0.0f;
    const float strFut = strongestFuture - RB[0].GetStrength();
    if (strFut <= tau)
        return 0.0f;
    AI::ConsoleLine("\nAI RESIGNATION PARAMS - baseShort:%.2f, base:%.2f, str:%.2f, strFut:%.2f", (double)baseShort,
                    (double)base, (double)str, (double)strFut);
    // Above 1, since both gaps exceed tau: 10 now, 12 later and tau 8 give 22 / 16 = 1.375. A
    // larger exponent therefore raises the result, which is how an eager AI gives up sooner.
    const float ratio = (strFut + std::min(str, strFut)) / (2.0f * tau);
    const float exponent = ai->IsEagerToResign() ? 1.33f : 0.75f;
    // The floor of 20 matters in long games, where the quadratic term would shrink the divisor and
    // finally make it negative: E1 = 10 gives 44, while E1 = 16 gives about 16 and is raised to
    // 20.
    const float divisor = std::max(55.0f + 1.1f * E1 - 0.22f * E1 * E1, 20.0f);
    return (base + m) * 0.5f * std::pow(ratio, exponent) / divisor;
}
} // namespace

float AI::TreeNode::Evaluate(bool nextEventResolved, bool turnUnfinished, bool refreshEnemyCache,
                             bool resignationCheck) {
    // Declared before the working object so that its destructor stops the timer after the value
    // has been computed.
    EvaluationTimer timed;
    return PositionValue(*this, nextEventResolved, turnUnfinished, refreshEnemyCache, resignationCheck).Run();
}

} // namespace VURN
