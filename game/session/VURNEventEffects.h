#pragma once
// The effect of one revealed event card on every player. The evaluation
// state builds one EventEffects for the card and hands it to the entry
// point of each group of cards until one knows the identifier. The context
// holds what every card reads (the card, the players in turn order from the
// turn player, the event's shared action, the info text) and the helpers
// they share: log lines, statistics items led by the player's knowledge of
// the event, gains with shortage lines, population changes and rankings.
#include "BraskString.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNGameStats.h"
#include "VURNRulesText.h"

#include <vector>

namespace Brask {
class BraskPlayerI;
}

namespace VURN {

class GameScene;
class Military;
class MilitaryCard;
class Player;
class UnresolvedAction;

class EventEffects {
public:
    // Reads the state's revealed card, builds the turn-order list and
    // creates the event's action (kind 0, this card).
    explicit EventEffects(GameSession::EventEvaluation& state);
    ~EventEffects();
    EventEffects(const EventEffects&) = delete;
    EventEffects& operator=(const EventEffects&) = delete;

    GameSession::EventEvaluation& state;
    GameSession& session;
    GameScene* scene;
    MilitaryCard* card;
    Military* military;
    // The card's upper-case identifier.
    Brask::String id;
    // The playing seats in turn order from the turn player.
    std::vector<Player*> players;
    // The one action every player who must answer the card queues, unless
    // a card gives each player an action of its own.
    Brask::Ptr<UnresolvedAction> action;
    // Shown beside the card when not empty.
    Brask::String info;

    // ---- session values ----
    // The number of playing seats.
    int Count() const;
    // Effects that need a choice or take workers wait for the player's turn.
    bool Postponed() const;
    int Version() const;
    int CurrentAge() const;

    // ---- texts and the log ----
    // A player as a text argument (the texts escape the name).
    static const Brask::BraskPlayerI* Who(const Player* player);
    template <typename... Args> static Brask::String Text(const char* key, const Args&... args) {
        return GameText(key, args...);
    }
    void Log(const Brask::String& line);
    // One line one step further in than the lines around it.
    void LogIndented(const Brask::String& line);
    void Indent();
    void UnIndent();
    // Appends a line to the info text (a line break first when not empty).
    void AddInfo(const Brask::String& line);
    // Replaces the whole info text.
    void SetInfo(const Brask::String& line) { info = line; }

    // ---- statistics ----
    // 0 to 3: 1 when the card is among the player's prepared events.
    int Knowledge(const Player* player) const;
    // An item about the player: the player named for it, its knowledge of
    // the event first, then the values.
    template <typename... Values> void PlayerStat(Player* player, const char* code, Values... values) {
        GameStats* stats = session.GetStats();
        stats->SetPlayerForNext(player);
        stats->AddItem(stats->Get(code, Knowledge(player), values...));
    }
    // An item without player.
    template <typename... Args> void Stat(const char* code, Args... args) {
        GameStats* stats = session.GetStats();
        stats->AddItem(stats->Get(code, args...));
    }

    // ---- changes of the players ----
    // Queues the event's action for the player.
    void QueueAction(Player* player);
    // Gains food or resources through the blue bank and logs `line`; when
    // the bank gave less than `amount`, the shortage line follows indented.
    // Answers what was gained.
    int GainFood(Player* player, int amount, const Brask::String& line);
    int GainResources(Player* player, int amount, const Brask::String& line);
    // Science counted in the total, then the shown values are refreshed.
    void GainScience(Player* player, int amount);
    // The session's population changes with this card.
    void PopulationGain(Player* player, bool log, const char* code);
    void PopulationLoss(Player* player, int count, bool log, const char* code);
    // Draws military cards, with the entry in the player's log of revealed
    // military cards when it keeps one.
    void DrawMilitaryCards(Player* player, int count);
    // The entry "log-draw-n-cards-zorrick" alone.
    void LogRevealedDraw(Player* player, int count);

    // ---- rankings (ties by turn order from the turn player) ----
    // Weakest with the event strength of "KALVIRANDUS" counted; strongest without.
    Player* Weakest() const;
    Player* Strongest() const;
    // The weakest and, with three or more seats, the second weakest (the
    // same for the strongest).
    std::vector<Player*> TwoWeakest() const;
    std::vector<Player*> TwoStrongest() const;
    Player* MostCulture() const;
    Player* LeastCulture() const;
    // Every seat with the most happy faces, in seat order.
    std::vector<Player*> MostHappyFaces() const;
    static bool Contains(const std::vector<Player*>& list, const Player* player);
    // The session's record of "KALVIRANDUS" keeping its holder out of the weakest.
    void CheckKalvirandusWeakest(int count, Player* player);
};

// One entry point per group of cards; each applies the card and answers
// true when it knows the identifier, false (nothing changed) otherwise.

// ---- age A ----
bool ApplyAgeAEvent(EventEffects& effects);

// ---- age I ----
bool ApplyAgeIThreat(EventEffects& effects);
bool ApplyAgeIReward(EventEffects& effects);

// ---- age II ----
bool ApplyAgeIIThreat(EventEffects& effects);
bool ApplyAgeIIReward(EventEffects& effects);
bool ApplyAgeIIWarfare(EventEffects& effects);
// One card of a group: its identifier and its effect.
struct EventCardEffect {
    const char* id;
    void (*apply)(EventEffects&);
};
// Applies the effect listed for the card's identifier; false when none is.
template <size_t N> bool ApplyListedEvent(EventEffects& effects, const EventCardEffect (&cards)[N]) {
    for (const EventCardEffect& card : cards)
        if (effects.id == card.id) {
            card.apply(effects);
            return true;
        }
    return false;
}
// Takes up to `amount` culture, never below 0; answers what was taken.
int LoseCulture(Player* player, int amount);
// Seats as the list argument of a text.
Brask::StringManager::PlayerList PlayersAsTextList(const std::vector<Player*>& players);

} // namespace VURN
