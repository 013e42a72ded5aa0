#pragma once
// The series behind the end-of-game graphs of one game: per seat the
// economy sampled at the end of its own turns, values of every seat
// sampled at the end of every turn, the values before the first turn,
// governments, leaders and finished wonders by round; per round the wars,
// aggressions and colonisations between seats and the start of each age.
// A graph round is 0 during the first round of the game and grows by one
// at the start of each later round. Seats are named by their index; an
// operation given a seat outside the table does nothing.
#include "BraskString.h"
#include "VURNPlayerGraphSample.h"
#include "VURNPlayerGraphStats.h"
#include "VURNUnresolvedAction.h"

#include <map>
#include <utility>
#include <vector>

namespace VURN {

class PlayerImage;

struct WarAggressionStatInfo {
    int32_t attacker = -1;
    int32_t defender = -1;
};

class GraphStats : public Brask::RefCount {
public:
    using WarMap = std::map<int, std::vector<WarAggressionStatInfo>>;

    explicit GraphStats(int playerCount) { Init(playerCount); }
    ~GraphStats() override = default;

    // `playerCount` fresh seats, graph round 0, age A begun in round 0 by
    // seat 0, nothing recorded, no kidnapping pending.
    void Init(int playerCount);

    void IncrementRoundNumber() { ++round; }
    int GetNumberOfRounds() const { return round + 1; }
    // One point more for the final scoring.
    int GetNumberOfRoundsWithFinalization() const { return round + 2; }

    // Records the round and turn seat at which an age began; only the first
    // time the age is entered.
    void AddAge(int age, int seat);
    void AddEvent(Brask::String text);
    // Nothing in the game records these yet; the graphs read none.
    void AddEventAction(const Brask::Ptr<UnresolvedAction>& action);

    // The 13 series sampled at the end of the seat's own turn.
    void AddBasicPlayerStats(int seat, const Brask::Ptr<PlayerImage>& image);
    void AddBasicPlayerStats(int seat, const PlayerGraphSample& sample);
    // Culture, strength, population and totals of the seat, tagged with the
    // seat whose turn just ended.
    void AddPlayerStatsDependentOnPlayerOnTurn(int seat, const Brask::Ptr<PlayerImage>& image, int turnSeat);
    void AddPlayerStatsDependentOnPlayerOnTurn(int seat, const PlayerGraphSample& sample, int turnSeat);
    // The values before the first turn (overwritten on every call).
    void SetInitPlayerStats(int seat, const Brask::Ptr<PlayerImage>& image);
    void SetInitPlayerStats(int seat, const PlayerGraphSample& sample);
    void AddFinalizationCulture(int seat, const Brask::Ptr<PlayerImage>& image);
    void AddFinalizationCulture(int seat, const PlayerGraphSample& sample);

    // A leader change (null for none), unless the turn seat is negative.
    void AddPlayerLeader(int seat, int turnSeat, const Brask::Ptr<Civil>& leader);
    void AddFinishedWonder(int seat, const Brask::Ptr<Civil>& wonder);
    void AddDestroyedWonder(int seat, const Brask::Ptr<Civil>& wonder);
    void AddGovernment(int seat, const Brask::Ptr<Civil>& government);

    // Undo and redo of the current round's finished wonders and leaders.
    void UndoWonder(int seat);
    void RedoWonder(int seat);
    void UndoLeader(int seat);
    void RedoLeader(int seat);
    // At the end of the seat's turn: no redo from here on, no kidnapping pending.
    void ClearUndoRedoStack(int seat);

    // A kidnapping waits to count as a culture aggression until its bonus
    // has taken effect (kidnapPending, set by the rules model).
    void AddCultureKidnapAggression(int attacker, int defender);
    void ResolveKidnapAggression();

    void AddCultureAggression(int attacker, int defender) { AddAggressionWar(cultureAggressions, attacker, defender); }
    void AddResourceAggression(int attacker, int defender) {
        AddAggressionWar(resourceAggressions, attacker, defender);
    }
    void AddTechnologyAggression(int attacker, int defender) {
        AddAggressionWar(technologyAggressions, attacker, defender);
    }
    void AddFoodAggression(int attacker, int defender) { AddAggressionWar(foodAggressions, attacker, defender); }
    void AddAggression(int attacker, int defender) { AddAggressionWar(aggressions, attacker, defender); }
    void AddCultureWar(int attacker, int defender) { AddAggressionWar(cultureWars, attacker, defender); }
    void AddTechnologyWar(int attacker, int defender) { AddAggressionWar(technologyWars, attacker, defender); }
    void AddTerritoryWar(int attacker, int defender) { AddAggressionWar(territoryWars, attacker, defender); }
    void AddHybridWar(int attacker, int defender) { AddAggressionWar(hybridWars, attacker, defender); }
    // Appends the pair to map[round] unless either seat is negative.
    void AddAggressionWar(WarMap& map, int attacker, int defender);
    void AddColonization(int turnSeat, int winner);

    // Records an aggression by its card identifier in every kind of
    // aggression it counts as; a kidnapping waits for its bonus.
    void AddAggressionByCard(const Brask::String& identifier, int attacker, int defender);
    // Records a war won or lost by a margin, by its card identifier.
    void AddWarByCard(const Brask::String& identifier, int attacker, int defender);

    std::vector<Brask::Ptr<PlayerGraphStats>> players;
    int32_t round = 0;
    std::map<int, std::vector<Brask::Ptr<UnresolvedAction>>> eventActions;
    std::map<int, std::vector<Brask::String>> events;
    // Age (0 = A ... 4 after age III) -> (graph round, turn seat) at its start.
    std::map<int, std::pair<int, int>> ages;
    WarMap cultureAggressions;
    WarMap resourceAggressions;
    WarMap technologyAggressions;
    WarMap foodAggressions;
    WarMap aggressions;
    WarMap cultureWars;
    WarMap technologyWars;
    WarMap territoryWars;
    WarMap hybridWars;
    // (turn seat, seat that took the colony) per round.
    std::map<int, std::vector<std::pair<int, int>>> colonizations;
    int32_t pendingKidnapAttacker = 0;
    int32_t pendingKidnapDefender = 0;
    bool kidnapPending = false;

private:
    PlayerGraphStats* seatAt(int seat) const;
};

} // namespace VURN
