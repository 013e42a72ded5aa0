#pragma once
// The game's session: the rules as a state machine over the framework's
// event session. Here: what the card data needs of it — the session
// configuration with its flags, the rules version, the card registry and
// the lists of card definitions dealt into the game; the statistics log and
// graph series it owns.
#include "BraskSoftLink.h"
#include "QOREventSession.h"
#include "QORPlayer.h"
#include "VURNCardManager.h"
#include "VURNCardRow.h"
#include "VURNDeck.h"
#include "VURNGameEvent.h"
#include "VURNGameStats.h"
#include "VURNPlayerImagePool.h"
#include "VURNSessionConfig.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <optional>
#include <vector>

namespace Brask {
class HttpRequest;
}

namespace QOR {
class Area;
class Component;
class Log;
class Scene;
class MultiplayerSession;
} // namespace QOR

namespace VURN {

class ReplayWindow;

class CardListScene;
class Civil;
class EditValues;
class GameStats;
class MilitaryCard;
class BaseGameEvent;
class EventRedo;
class EventUndo;
class GameScene;
class GraphStats;
class Military;
class NextPlayerScene;
class Player;
class PlayerImage;
struct TechSlot;
class Transaction;
class Tutorial;
class UnresolvedAction;

} // namespace VURN

namespace QOR {
class OnlineSessionDescription;
}

namespace VURN {

class GameSession : public QOR::EventSession {
public:
    // The states of the rules (VURNGameSessionStates.h).
    class BaseState;
    class InitGameState;
    class InitPlayerRound;
    class ReplenishCards;
    class PoliticsAndActions;
    class EconomyAndUpdate;
    class EventEvaluation;
    class PactProposalState;
    class EndOfGame;
    class ColonisationState;
    class ColonisationUnitSacrificingState;
    class ShowInfoDialogState;

    // The configuration also takes 4, the trade-fair demonstration.
    enum CardSet { CS_ORIGINAL = 0, CS_REBALANCED = 1, CS_EXPANSION = 2, CS_MIX = 3, CS_ESSEN_DEMO = 4 };
    enum GameType {
        GTHotSeat = 0,
        GTSinglePlayer = 1,
        GTMultiPlayer = 2,
        GTTutorial = 3,
        GTCampaign = 4,
        GTUnknown = 5,
    };

    // Game speeds: live 0-3, asynchronous 4-7, 8 without a time limit.
    enum Speed : int8_t {
        SPEED_SUPER_BLITZ = 0,
        SPEED_LIVE_BLITZ = 1,
        SPEED_LIVE_STANDARD = 2,
        SPEED_LIVE_RELAXED = 3,
        SPEED_ASYNC_FASTER = 4,
        SPEED_ASYNC_MEDIUM = 5,
        SPEED_ASYNC_STANDARD = 6,
        SPEED_ASYNC_LONG = 7,
        SPEED_ENDLESS = 8,
    };
    // The most and fewest seats a game is built with.
    static constexpr int kMinSeats = 2;
    static constexpr int kMaxSeats = 4;

    explicit GameSession(Brask::BaseGame* game = nullptr);
    ~GameSession() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    // ---- fixed tables ----
    // "original" for any value outside 1-3 (the trade-fair set included).
    static const char* GetStringFromCardSet(int set);
    // 0 for any name but "rebalanced", "expansion" and "mix".
    static int GetCardSetFromString(const Brask::String& name);
    // A lobby speed name; any unknown name is endless.
    static Speed GetSpeedFromString(const Brask::String& name);
    // The text key of a speed; "speed_endless" for a value not listed.
    static const char* GetLocKeyFromSpeed(int speed);
    // "hotseat" ... "unknown" for 0-5, otherwise empty.
    static const char* GetNameOfTypeGame(int type);
    Speed GetSpeed() const { return speed; }
    void SetSpeed(Speed value) { speed = value; }
    // Endless counts as asynchronous.
    bool IsAsync() const { return speed > SPEED_LIVE_RELAXED; }

    // ---- building a game ----
    // Builds the game the configuration describes: seats, save name, event
    // manager, pass-and-play hand-over, then the game scene. False (logged,
    // nothing built) for a configuration that seats more than four players,
    // or fewer than two outside a tutorial (whose script seats the opponent).
    bool StartGameFromSessionConfig(Brask::Ptr<SessionConfig> config);
    // Seats the count of default players; seats 0 and 1 are computer players.
    void CreatePlayersSinglePlayer(int count);
    // Seats the players of an online session in the order every client
    // computes alike; the profile's own user becomes the local player.
    void CreatePlayersMultiPlayer(const Brask::NetPlayersInfo& info);
    // One colour per request: a request still free is granted, the others
    // take the colours left, in the order green, yellow, red, blue.
    static std::vector<Brask::Color> GetPlayerColors(const std::vector<Brask::Color>& requested);
    // Appends the configured players of `source` to `target` and seats them
    // in the order the game's seed gives.
    void ShuffleConfigPlayers(const SessionConfig& source, std::vector<Brask::Ptr<ConfigPlayer>>& target) const;
    void SetSessionConfig(Brask::Ptr<SessionConfig> config) { sessionConfig = config; }
    void InitializeOnlineSession(const QOR::OnlineSessionDescription& description) override;
    bool update(float elapsed) override;
    // Shows the current state's user interface.
    void SetUI();
    using QOR::EventSession::SetUI;
    // Empties the seats and forgets the local player.
    void CleanUp();
    // The seats as the game was built, never reordered.
    const std::vector<Brask::Ptr<Player>>& GetOriginalPlayers() const { return originalPlayers; }
    Brask::Ptr<GameScene> GetVURNGameScene() const;
    // The game log of the board; null while there is no board.
    QOR::Log* GetGameLog() const;
    // Board gestures: the card list the deck areas open, made on the
    // first tap and kept with the session.
    Brask::Ptr<CardListScene> GetCardListScene() const;
    void SetCardListScene(Brask::Ptr<CardListScene> value);
    NextPlayerScene* GetNextPlayerScene() const { return nextPlayerScene.get(); }
    // The pass-and-play reload data; null outside such a game.
    Brask::Config* GetPassAndPlayReloadData() const { return passAndPlayReloadData.get(); }
    bool ReloadInPassAndPlay() const;
    // A tutorial runs, is configured, or the game is of the tutorial type:
    // what the board is built for before the tutorial is attached.
    bool ShouldBeTutorial() const;
    // The tutorial of a tutorial game; null in any other game and after
    // the tutorial ended. The session holds the only long-lived reference.
    Tutorial* GetTutorial() const { return tutorial.get(); }
    void SetTutorial(Brask::Ptr<Tutorial> value);
    // A game configured as a tutorial gets its tutorial (and the tutorial's
    // pictures); any other game is left as it is.
    void InitTutorialIfNeeded();
    // Lets the tutorial go; the game plays on without it.
    void StopTutorial();
    // 0 without a tutorial; otherwise the tutorial's answer to the named
    // action of the interface (1 refuses it: the caller drops the action).
    int TutorialCheckAction(const char* action, QOR::Component* component = nullptr);
    // The tutorial's signal of the game flow; nothing without a tutorial.
    void TutorialSignal(const char* signal);
    // A gesture handler first asks whether the tutorial takes the tap;
    // true when it did (the handler then ignores the gesture).
    bool TutorialTakesTap();
    // The tutorial game's rule hooks; true without a tutorial.
    bool TutorialHasPoliticalPhase() const;
    bool TutorialDrawsMilitaryCards() const;
    // The tutorial holds back the pulsing of the end-turn and pass buttons.
    bool TutorialPulsingDisabled() const;
    // The tutorial's command event applied by the rules; nothing without one.
    void TutorialPerformCommand(int command);
    // The fixed decks of ages A, I and II of a tutorial game; false (nothing
    // built) without a tutorial.
    bool PrepareTutorialDecks();
    // A loaded tutorial game finds its step again.
    void TutorialAfterLoad();
    int GetInconsistencyIgnoreCount() const { return inconsistencyIgnoreCount; }
    bool IsOnlineDescriptionKind2() const { return onlineDescriptionKind2; }
    // An online session created for a tournament (its settings carry
    // "tournament_id"): no pacts are played there.
    bool IsTournament() const { return tournament; }
    void SetTournament(bool value) { tournament = value; }
    // Whether others may watch this online game while it runs, or once it
    // is finished: the server's description says so.
    void SetSpectatePermissions(bool whileRunning, bool whenFinished) {
        spectatingAllowed = whileRunning;
        spectatingFinishedAllowed = whenFinished;
    }
    bool IsSpectatingAllowed() const { return spectatingAllowed; }
    bool IsSpectatingFinishedAllowed() const { return spectatingFinishedAllowed; }
    // The save name a configuration gives: "autosave" and the game type's
    // name, or a campaign's scenario when it is a plain name.
    static Brask::String GetSaveNameForConfig(const SessionConfig& config);

    // Takes the configuration the game starts from: copies its rules
    // version and seeds the game object's first random generator with it.
    void StartFromConfig(Brask::Ptr<SessionConfig> config);
    SessionConfig* GetSessionConfig() const { return sessionConfig.get(); }

    bool HasFlag(const char* name) const;
    int GetFlagIntValue(const char* name) const;
    bool AnyoneHasThisStringFlag(const char* name, const char* value) const;
    bool AreEventsResolvedBeforePlayerTurn() const { return eventsResolvedBeforePlayerTurn; }

    int32_t GetVersion() const { return rulesVersion; }
    // 1 in the first round; the turn flow raises it at the start of each round.
    int32_t GetRound() const { return round; }
    void SetRound(int32_t value) { round = value; }
    // The age the game is in: 0 = A to 3 = III.
    int32_t GetCurrentAge() const { return currentAge; }
    void SetCurrentAge(int32_t age) { currentAge = age; }
    // The player whose turn it is, or null before the first turn.
    Player* GetTurnPlayer() const { return turnPlayer; }
    void SetTurnPlayer(Player* player) { turnPlayer = player; }

    CardManager* GetCardManager() const { return cardManager.get(); }
    void AddCivilToGame(Civil* civil) { civilsInGame.push_back(civil); }
    void AddMilitaryToGame(Military* military) { militariesInGame.push_back(military); }
    std::vector<Civil*>& GetCivilsInGame() { return civilsInGame; }
    std::vector<Military*>& GetMilitariesInGame() { return militariesInGame; }
    // Take every definition of an age out of the cards in play, keeping
    // the order of the rest.
    void ClearCivilsFromGame(int age);
    void ClearMilitariesFromGame(int age);
    // The same seats as engine players, in the same order.
    static std::vector<Brask::Ptr<Brask::Player>> RetypePlayersToBraskPlayers(const std::vector<Player*>& players);

    // ---- what the rules model asks of the session ----
    // The store of rules images the computer opponent copies from.
    PlayerImagePool* GetPlayerImagePool() const { return imagePool.get(); }
    // Records a failed check of the rules (counted, message kept); the caller goes on.
    void ConsistencyCheck(bool ok, const char* message);
    // The messages of failed checks joined by "<br />" (while loading, the
    // last one only), and the events in the session when a check last failed.
    const Brask::String& GetConsistencyMessageText() const { return consistencyMessageText; }
    int GetFailedAtEventCount() const { return failedAtEventCount; }
    int GetConsistencyFailureCount() const { return consistencyFailures; }
    // The first messages (at most kKeptConsistencyMessages), oldest first.
    const std::vector<Brask::String>& GetConsistencyMessages() const { return consistencyMessages; }
    static constexpr size_t kKeptConsistencyMessages = 64;
    // The military deck of an age (0 = A to 3 = III), top card last; null
    // for another age. The decks are dealt by the turn flow.
    Deck* GetMilitaryDeck(int age) const;
    Brask::Ptr<Deck> GetMilitaryDeckPtr(int age) const;
    // The military cards a draw can still reach: the board's current deck
    // and the current age's discard pile, which is shuffled in when the deck
    // runs out; 0 without a board.
    int CountMilitaryCardsToDraw() const;
    // The board hands its decks over, so both read the same cards.
    void SetMilitaryDeck(int age, Brask::Ptr<Deck> deck) {
        if (age >= 0 && age < (int)militaryDecks.size())
            militaryDecks[(size_t)age] = deck;
    }
    // The civil and military decks of the current age (the board's own).
    Deck* GetActCivilDeck() const { return actCivilDeck.get(); }
    Deck* GetActMilitaryDeck() const { return actMilitaryDeck.get(); }
    void SetActCivilDeck(Brask::Ptr<Deck> deck) { actCivilDeck = deck; }
    void SetActMilitaryDeck(Brask::Ptr<Deck> deck) { actMilitaryDeck = deck; }
    // The seat that opened the game; one of the session's own players.
    Player* GetStartingPlayer() const { return startingPlayer; }
    void SetStartingPlayer(Player* player) { startingPlayer = player; }
    // The rules side of the card row the players take civil cards from.
    CardRow* GetCardRow() const { return cardRow.get(); }
    const CardRowBoard* GetCardRowBoard() const { return cardRow.get(); }
    Brask::Ptr<CardRow> GetCardRowPtr() const { return cardRow; }
    // The seat at a position of the session's player list; null out of range.
    Player* GetVURNPlayer(int index) const;
    // The position of the seat in the session's player list; -1 when absent.
    int GetPlayerIndex(const Brask::Player* player) const;
    // The seats still playing: the session's player list.
    int GetPlayingPlayersCount() const { return GetPlayersCount(); }
    // How many playing seats other than the image's own have a strictly
    // higher strength rating, or strictly more culture points.
    int GetNumOfPlayersWithMoreStrength(const PlayerImage* image) const;
    int GetNumOfPlayersWithMoreCulture(const PlayerImage* image) const;
    // The tactics every player may adopt, in pool order, each with its improved mark.
    std::vector<Brask::Ptr<MilitaryCard>>& GetCommonTactics() { return commonTactics; }
    // The same as definitions, for the rules that see no card component.
    struct TacticDefinition {
        Military* military = nullptr;
        bool improved = false;
    };
    std::vector<TacticDefinition> GetCommonTacticDefinitions() const;

    // ---- rules phases, the table and wars, as the rules model asks ----
    // The discard phase at the end of the politics, set by the turn flow, or
    // with includeStrength also the politics-of-strength sub-step, where
    // military cards are discarded as well.
    bool IsDiscardPhase(bool includeStrength) const {
        return discardPhase || (includeStrength && politicsOfStrengthStep);
    }
    void SetDiscardPhase(bool value, bool politicsOfStrength = false) {
        discardPhase = value;
        politicsOfStrengthStep = politicsOfStrength;
    }
    // The configuration's game type (GTUnknown without one) and last age.
    int GetGameType() const;
    // A tutorial is attached and runs; a tutorial configuration alone is not one.
    bool IsTutorial() const;
    int GetAgesToPlay() const;
    // A byte the start of a player's round sets to 1 (the turn flow clears it).
    uint8_t GetRoundStartMark() const { return roundStartMark; }
    void SetRoundStartMark(uint8_t value) { roundStartMark = value; }
    // The playing seats in seat order, then the resigned seats in the order
    // they resigned.
    std::vector<Brask::Ptr<Player>> GetAllPlayers() const;
    // Appends the playing seats in seat order; `out` is not cleared first.
    void GetPlayingPlayers(std::vector<Brask::Ptr<Player>>& out) const;
    // Clears `out` and fills it with the playing seats from the weakest to
    // the strongest; with the flag the event strength of "KALVIRANDUS"
    // counts. Of two equal seats the one nearer after the turn player in
    // turn order counts as the stronger.
    void GetPlayersSortedWeak2Strong(std::vector<Brask::Ptr<Player>>& out, bool flag) const;
    // Whether achievement progress may be sent (or registered, which skips
    // the loading test) for the seat now; `skipConfig` skips the test of
    // the configuration.
    bool CanSendAchievements(const Player* seat, bool skipConfig) const;
    bool CanRegisterAchievements(const Player* seat, bool skipConfig) const;
    // The culture an age III impact event gives each playing seat, keyed by
    // the seat; with `apply` it is also given (never below 0) and recorded,
    // in seat order. An event card without a measure gives an empty map.
    std::map<Player*, int> EvaluateAge3Event(Military* card, bool apply);
    // Decides the turn player's declared war into the transaction; false
    // (with the log lines so far) when the winner of a war over technology
    // may take a special technology and has to choose first.
    bool ResolveCurrentWar(Transaction* transaction);
    // The loser has a special technology the winner lacks that the amount pays for.
    static bool CanStealInWarOverTechnology(int amount, PlayerImage* winner, PlayerImage* loser);

    // ---- edit mode ----

    // ---- comparing players ----
    // Every comparison of two seats goes to the strictly greater measure;
    // equal measures go to the seat met first walking turn order from the
    // turn player (the turn player itself first). Resigned seats are never
    // reached by that walk, so of two of them neither wins (null).
    Player* GetWhosBetterInTie(Player* a, Player* b) const;
    // With `bonus` each seat's event strength of "KALVIRANDUS" counts too.
    Player* GetStrongerPlayer(Player* a, Player* b, bool bonus) const;
    Player* GetPlayerWithMoreCulture(Player* a, Player* b) const;
    Player* GetPlayerWithBiggerScienceRating(Player* a, Player* b) const;
    Player* GetPlayerWithBiggerCultureRating(Player* a, Player* b) const;
    // Append the playing seats (not cleared first) and sort the whole list
    // from the least to the most of the measure.
    void GetPlayersSortedByCultureWorst2Best(std::vector<Brask::Ptr<Player>>& out) const;
    void GetPlayersSortedByScienceRatingWorst2Best(std::vector<Brask::Ptr<Player>>& out) const;
    void GetPlayersSortedByCultureRatingWorst2Best(std::vector<Brask::Ptr<Player>>& out) const;
    // The weakest seat and, with three or more playing, the second weakest
    // (appended); the strongest the same, always without the event strength.
    void Get2WeakestPlayers(std::vector<Brask::Ptr<Player>>& out, bool bonus) const;
    void Get2StrongestPlayers(std::vector<Brask::Ptr<Player>>& out) const;
    // Ranked without the event strength; with fewer than three seats
    // playing only the single weakest or strongest seat counts.
    bool IsOneOf2WeakestPlayers(const Player* player) const;
    bool IsOneOf2StrongestPlayers(const Player* player) const;
    // Appends, in seat order, every playing seat with the most happy faces.
    void GetPlayersWithMostHappyFaces(std::vector<Brask::Ptr<Player>>& out) const;
    // Appends the turn player and the seats after it in turn order, once each.
    void GetPlayersInTurnOrderFromTurnPlayer(std::vector<Brask::Ptr<Player>>& out) const;
    // Playing seats whose replaced-by-the-computer flag is clear; the same of the resigned.
    int GetNonAIPlayingPlayersCount() const;
    int GetNonAIResignedPlayersCount() const;
    // The seat's place among the seats as the game was built (resigned
    // seats keep theirs); -1 when it is not there. The reverse gives null
    // out of range.
    int GetOriginPlayerIndex(const Player* player) const;
    Player* GetOriginVURNPlayer(int index) const;
    // The first playing seat whose leader in play is "KALVIRANDUS"; null when none.
    Player* GetKalvirandusPlayer() const;
    // After an event that hits the weakest (`count` 1) or the two weakest
    // (2) seats: when the leader's event strength alone kept its holder out
    // of them, logs it and records "KALV_AVOID". With `player` only that
    // seat is looked at.
    void CheckKalvirandusStatsForWeakest(Military* eventCard, int count, Player* player);
    // The game log on the board: one step further in, one entry, one step back.
    void Indent();
    void AddLogEntry(const Brask::String& text);
    void UnIndent();

    // ---- what the board asks of the session ----
    // The seat whose area the game scene shows zoomed; null when none.
    Player* GetZoomedPlayer() const { return zoomedPlayer.get(); }
    void SetZoomedPlayer(Player* player);
    bool IsZoomedPlayer(const Player* player) const { return player && player == zoomedPlayer.get(); }
    // This device's seat; null while the session is spectated.
    Player* GetThisVURNPlayer() const;
    // Set by the turn flow: the phase of the politics-and-actions state
    // (11 the action phase, 9 the evaluation of queued actions, 7 the
    // resolution of an aggression), -1 while that state is not current; and
    // whether the international-agreement step of phase 9 runs.
    void SetPoliticsAndActionsPhase(int32_t phase, bool agreementStep);
    int32_t GetPoliticsAndActionsPhase() const { return politicsAndActionsPhase; }
    // The action phase; with `includeAgreement` the agreement step counts too.
    bool IsActionPhase(bool includeAgreement) const;
    // Whether a raid of the turn player is being resolved against that seat.
    bool IsResolvingRaidAgainst(const Player* target) const;
    // The worker being dragged: raised by the gesture handling, consumed by the seat's build highlights.
    struct WorkerDrag { bool freeWorker = false; bool buildingWorker = false; Brask::Ptr<CivilCard> building; } workerDrag;
    // Whether board elements may be highlighted (set by the scene's set-up).
    // Board elements are marked for the player unless a slow replay is
    // waiting between the opponents' moves or still loading.
    bool GameElemHighlightingEnabled() const;
    // A wonder card of age I or later left the card row without being
    // taken: in a scenario game the players whose flags say so are rewarded,
    // some at the local player's cost (nothing outside scenarios, while
    // spectating or without a local player).
    virtual void WonderWasDiscarded(Civil* wonder);

    // ---- tactic pools and removed cards ----
    // The common tactic of the definition whose improved mark is `improved`; null when none.
    Brask::Ptr<MilitaryCard> GetCommonTactic(Military* military, bool improved) const;
    // Takes the first entry of the card out of the removed cards.
    void RemoveFromRemovedCards(Brask::Ptr<MilitaryCard> card);
    // Per player (by the player's id), the stack of tactics he played that
    // are still exclusive, the last played on top.
    void AddExclusiveTactic(Player* player, Brask::Ptr<MilitaryCard> tactic);
    // The top of the player's stack, taken off; null for no player or an empty stack.
    Brask::Ptr<MilitaryCard> RemoveExclusiveTactic(Player* player);
    Brask::Ptr<MilitaryCard> GetCurrentExclusiveTactic(Player* player) const;
    int GetExclusiveTacticsCount(Player* player) const;
    // The player's stack of exclusive tactics, the last played last; empty for no player.
    std::vector<Brask::Ptr<MilitaryCard>> GetExclusiveTactics(const Player* player) const;
    // Every player's exclusive tactics, the players in seat order.
    std::vector<Brask::Ptr<MilitaryCard>> GetAllExclusiveTactics() const;
    // The tactic the player uses; null when none.
    void SetPlayerTactic(Player* player, Brask::Ptr<MilitaryCard> tactic);
    Brask::Ptr<MilitaryCard> GetPlayerTactic(const Player* player) const;
    void RemoveCommonTactic(MilitaryCard* tactic);
    bool IsTacticCommon(const MilitaryCard* tactic) const;
    bool IsTacticExclusive(const MilitaryCard* tactic) const { return GetExclusiveTacticOwner(tactic) != nullptr; }
    // The first player, in the order of GetAllPlayers, on whose exclusive
    // stack the card lies; null when none.
    Player* GetExclusiveTacticOwner(const MilitaryCard* tactic) const;
    // Status 9 (out of the game), appended to the removed cards.
    void AddToRemovedCards(Brask::Ptr<MilitaryCard> card);
    const std::vector<Brask::Ptr<MilitaryCard>>& GetRemovedCards() const { return removedCards; }
    // Results of moving a tactic into the common pool.
    enum TacticPoolResult {
        TPR_BECAME_COMMON = 0,
        TPR_MERGED = 1,
        // Merged under the older rules into an improved common copy: the
        // player now uses the improved tactic.
        TPR_MERGED_IMPROVED_COMMON = 2,
        // Merged under the older rules, the player's copy improved: the
        // common copy and everyone using it are improved now.
        TPR_MERGED_IMPROVED_OWN = 3,
    };
    // A common tactic has the card's definition and the same improved mark.
    bool IsEquivalentTacticCommon(const MilitaryCard* tactic) const;
    // A tactic played as shared: revealed to every seat, then common (0),
    // or, when that tactic is common already, out of the game (1, or 2
    // under the older rules when the common copy is improved).
    int PutTacticCardToCommonPool(Brask::Ptr<MilitaryCard> tactic);
    // The top of the player's exclusive stack joins the common tactics (0;
    // also 0 when the stack is empty) or merges into the common copy of
    // that tactic (1, 2 or 3, see TacticPoolResult), the player's token
    // moving onto the common copy.
    int MoveExclusiveTacticToCommon(Player* player);
    // Every playing seat but `except` (none: every one) has now seen the
    // military card, or (undo) has not.
    void RevealMilitaryForAllPlayersExcept(Player* except, Military* military);
    void UnrevealMilitaryForAllPlayersExcept(Player* except, Military* military);
    // Drops the session's configuration.
    void ClearSessionConfig() { sessionConfig = nullptr; }

    // ---- statistics ----
    // The game's statistics log (one per session) and graph series (one per
    // game); neither is ever null.
    GameStats* GetStats() const { return stats.get(); }
    GraphStats* GetGraphStats() const { return graphStats.get(); }
    // Makes a new game scene current and starts the game's statistics: a
    // fresh log context, "START" and one "PLAYER" per seat; then keeps the
    // seats as built and makes new graph series for them.
    void InitGame();
    // Resets the log's context and writes "START" and one "PLAYER" per seat
    // (the seat's computer level, -1 for a person).
    void InitStats();

    // ---- saved games and online session settings ----
    // Kinds of moments the game reports to the lobby as "situation".
    using GameSituation = int;
    static constexpr int kNoGameSituation = 9999;
    // Writes the configuration as the session-info file: the save folder,
    // the save name and ".v2" (binary, enciphered). False when there is no
    // configuration or the file could not be written (logged).
    bool SaveSessionInfoToFile(const Brask::String& saveName) override;
    // Reads path + ".v2", else the older form stored at `path` itself (one
    // bit-stream string holding YAML). Null, logged, when neither gives a
    // readable configuration.
    static Brask::Ptr<SessionConfig> LoadSessionConfigFromFile(const Brask::String& path);
    // Online and not while replaying: one setting through the lobby.
    void UpdateSessionSetting(const Brask::String& key, const Brask::String& value);
    void UpdateTurnPlayerInSessionSettings(Player* player);
    void UpdateLeadersInSessionSettings();
    void UpdateGameSituation(GameSituation situation, Player* actingPlayer);
    void UpdateAgeInSessionSettings();
    int GetGameSituation() const { return gameSituation; }
    // Online sessions whose automatic reload has been tried: the file
    // "reload_attemps.yaml", every id ever added, oldest first: a session
    // dropped from it would be reloaded automatically again.
    bool IsOnReloadAttemptsList();
    void AddToReloadAttemptsList();
    void RemoveFromReloadAttemptsList();

    // ---- turns, pass-and-play and online turns ----
    // The seat after `player` in seat order (the first after the last); null
    // for a seat not in the list.
    Player* GetNextPlayer(Player* player) const;
    // Makes `player` the one active seat; the others lose their undo lists.
    void SetMainPlayerAndOtherInactive(Player* player);
    void ZoomInPlayerBecauseActivity(Player* player);
    // Pass-and-play: hands the device to the next active seat when the
    // current state allows it and this device's seat is not the active one.
    void ProcessHotSeat();
    bool IsHotSeatChangeAllowed() const;
    void DoHotSeat(bool flag);
    void DoSwitchToPlayerHotseat(Brask::Ptr<Player> player);
    void SwitchToPlayerHotSeat(Brask::Ptr<Player> player);
    void ShowVisualsForHotSeatPlayerChange(Player* player);
    // True while a reload for the next seat waits for the queue's echoes.
    bool IsHotSeatReloadPending() const { return hotSeatReloadPending; }
    // Online: ends the turns of the other seats and starts those of `players`.
    void StartPlayersTurnOnlineAndEndOthers(Player* player);
    bool StartMultiplePlayersTurnOnlineAndEndOthers(std::vector<Player*>& players);
    // What that call would tell the server, the session left as it is.
    struct OnlineTurnChange {
        std::vector<Player*> ending, starting; // the seats whose online turn ends or starts
        std::vector<int> endingUsers, startingUsers; // those of them the server is told of
        TimePeriodType period = TPT_TURN;
        bool resetReserve = false;
        int32_t reserveResetAge = 0; // the value after the change
    };
    OnlineTurnChange PlanOnlineTurnChange(const std::vector<Player*>& players) const;
    // This device's end of turn sent and not echoed yet (the last of
    // `moves` that is a game event): the end and start messages its echo
    // will send as the turn passes.
    std::vector<Brask::Ptr<QOR::TurnMessage>>
    TurnMessagesAfterUnechoedMoves(const std::vector<Brask::Ptr<Brask::BaseEvent>>& moves) override;
    bool AwaitsOwnEcho() const override { return awaitingEcho || !eventQueue.empty(); }
    // The users the server has on turn as the session is loaded from it: the
    // replay of the loaded events tells the server only what differs, so a
    // turn it holds keeps its deadline.
    void SetServerTurnsAtLoad(std::vector<int> users) { serverTurnsAtLoad = std::move(users); }
    // Shows the countdown of the seats on turn; looks the session up in the
    // lobby when none is given.
    void UpdatePlayerTimers(QOR::MultiplayerSession* multiplayerSession);
    // The lobby's news of this session: the framework's handling, then the
    // turn timers, at the first news and whenever the turns changed.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;
    int GetTimeForAction(TimePeriodType type) override;
    // Seconds allowed at a speed for a kind of time limit; `index` is the age.
    static int GetTimeForAction(int type, int speed, int index);
    int GetReserveResetAge() const { return reserveResetAge; }
    void SetReserveResetAge(int value) { reserveResetAge = value; }
    bool AreAllPlayersAIs() const;
    // Nobody at the table can tap: computers alone, or a replay shown move
    // by move (its scenes take no input while it loads).
    bool IsUnattended() const;
    bool IsAnyAIOnTurn() const;

    // ---- replays, spectating and presentation ----
    int GetCurrentTurnReplaySpeed() const;
    int GetDelayBetweenOpponentsActions() const;
    bool ShowTextsForOpponentsActions() const;
    bool PlaySoundsInOpponentsTurn() const;
    bool ResumeTurnReplayOnTap() const;
    bool PauseReplayAfterEachEvent() const;
    void OnPauseMenuClosed();
    bool IsAnimLoadingAllowed() override;
    void SetSpectatePaused();
    void SetSpectateResume();
    void EndSpectate();
    bool IsSpectatePaused() const { return spectatePaused; }
    void AddHideable(QOR::Component* component);
    void RemoveHideable(QOR::Component* component);
    const std::vector<Brask::Ptr<QOR::Component>>& GetHideables() const { return hideables; }
    // The pass-and-play hand-over screen is up; the board takes no input then.
    bool IsNextPlayerSceneShown() const;


    // ---- sending events ----
    // Online games and pass-and-play games with reload apply the local
    // player's events at once and send them later, in one go.
    bool SendEventsAsBatch() const;
    void CreateEventManager() override;
    // Sends an event of this device's player; in batch mode queues and
    // applies it, or with `commitFirst` sends the queue and then the event.
    void CustomSendEvent(BaseGameEvent* event, Player* player, bool commitFirst);
    // Sends the queued events not sent yet, oldest first; they stay queued
    // until their echoes arrive.
    void CommitEventsInQueue();
    // Undo or redo of the player's last action: of a queued event not sent
    // yet, on this device only; otherwise as an event.
    void SendUndoEvent(Player* player);
    void SendRedoEvent(Player* player);
    void RecieveEventUndo(EventUndo* undo);
    void RecieveEventRedo(EventRedo* redo);
    const std::vector<Brask::Ptr<BaseGameEvent>>& GetEventQueue() const { return eventQueue; }
    const std::vector<Brask::Ptr<BaseGameEvent>>& GetRedoQueue() const { return redoQueue; }
    // How many events at the head of the queue were sent already.
    size_t GetSentQueuedEventCount() const { return eventQueue.size() - unsentQueuedEvents; }

    // ---- arrival of game events (the batch queue's receiving side) ----
    // The events applied here and sent, oldest first, until their echo comes back.
    bool IsEventQueueEmpty() const { return eventQueue.empty(); }
    // The oldest queued event once it was sent (only a sent event comes
    // back as an echo); null when the queue is empty or holds no sent event.
    BaseGameEvent* GetEventQueueHead() const;
    // Drops the oldest queued event (its echo has arrived); the argument is
    // that echo, not compared here.
    void RemoveEventFromQueue(BaseGameEvent* event);
    // Set when queued events are sent ahead of one that others must
    // answer; cleared when an event arrives with the queue empty.
    bool IsAwaitingEcho() const { return awaitingEcho; }
    void SetAwaitingEcho(bool value) { awaitingEcho = value; }
    // An event that arrived while the queue awaited another echo, or while
    // no state took events; delivered, in arrival order, once the queue
    // has drained and the current state takes events.
    void HoldArrivedEvent(Brask::Ptr<BaseGameEvent> event);
    void DeliverHeldEvents();
    size_t GetHeldEventCount() const { return heldArrivals.size(); }
    // Whether an arriving event can be applied now: nothing held before it
    // and a current state that takes events.
    bool CanApplyArrivalNow() const;

    // ---- set-up and the turn flow ----
    // The end of the game: the extra rounds still to play after the last
    // age, the mark that the game ends after the current round (set when
    // the last age runs out), the mark that the current round is the last,
    // and whether a war may still be declared (not in the last round).
    int32_t GetExtraRounds() const { return extraRounds; }
    void SetExtraRounds(int32_t value) { extraRounds = value; }
    bool GameEndsAfterRound() const { return gameEndsAfterRound; }
    void SetGameEndsAfterRound(bool value) { gameEndsAfterRound = value; }
    bool IsLastRound() const { return lastRound; }
    void SetLastRound(bool value) { lastRound = value; }
    bool MayWarsBeDeclared() const { return warsMayBeDeclared; }
    void SetWarsMayBeDeclared(bool value) { warsMayBeDeclared = value; }
    // The number of seats the set-up dealt for.
    int32_t GetRecordedPlayerCount() const { return recordedPlayerCount; }
    void SetRecordedPlayerCount(int32_t value) { recordedPlayerCount = value; }
    // The atomic change of the turn phase (forwards, or undone): the
    // politics-and-actions state takes it when it is current; otherwise only
    // the phase the rules model reads changes.
    void SetTurnPhase(int32_t phase, bool showCaption, bool undoing);
    // The scenario leader DICTATOR at the start of its holder's turn: the
    // weaker seats pay, or the holder's dictator strength grows.
    void EvaluateDictator();

    // ---- applying events and the inconsistency report ----
    // Whether this device's answer `choice` (an index into its seat's event
    // choices) to the decision being resolved goes out at once, committing
    // the batch queue. False without a decision or with `choice` out of range.
    bool IsEventChoiceDefinitive(int choice) const;
    // A report to the makers that the events received do not fit the rules
    // state: a form POST to "/vurn/inconsistency.php" on the engine
    // configuration's "reportHost", carrying "ServerVersion", "Server",
    // "AppVersion", "Platform", "OnlineAcc" (only for an account whose
    // player agreed to the online terms) and "SessionID". The caller appends
    // its own fields and sends it; nothing is queued here.
    Brask::Ptr<Brask::HttpRequest> CreateInconsistencyReportRequest();
    // Queues the report on the engine's HTTP queue, fire-and-forget, online
    // or offline and every time it is asked; nothing goes out when no report
    // host is configured (`kind` names it in that log line). True when it
    // was queued.
    bool SendInconsistencyReport(Brask::Ptr<Brask::HttpRequest> request, const char* kind);
    // The seat whose military hand this device shows revealed by the reveal
    // ability, until the next event turns it back; null when none.
    Player* GetZorrickRevealedPlayer() const;
    void SetZorrickRevealedPlayer(Player* player);

    // ---- production, upkeep and statistics logging ----
    // A framed box in the style of the game log holding the rich text,
    // `width` wide (the top style has the wider, darker frame); `reuse`
    // refills an earlier box instead of making one. The caller adds and
    // places it.
    static Brask::Ptr<QOR::Area> CreateLogStyleTextBox(const Brask::String& text, float width, bool topStyle,
                                                       bool centred, QOR::Area* reuse, float fadeInDelay);
    // Statistics items naming the cards behind a production bonus of the
    // model's seat; they change no rules state. The food and resource
    // forms take the shortfall: the production counted with every bonus
    // minus what the blue tokens allowed. `s2c` writes the science items
    // with "_S2C" instead of "_SCI".
    void BonusStatesForScienceProd(PlayerImage* image, bool s2c);
    void SingeBonusStateForScienceProd(PlayerImage* image, Brask::String code, int value, bool s2c);
    void BonusStatesForCultureProd(PlayerImage* image);
    void BonusStatesForFoodProd(PlayerImage* image, int shortfall);
    void BonusStatesForResourcesProd(PlayerImage* image, int shortfall);
    // A snapshot of the seat's civilisation into the statistics log; at the
    // end of the game the lines lead with 5, the round and the seat, list
    // the hand and leave out what only matters during play.
    void PlayerStateLoggingForStats(Player* player, bool endOfGame);
    // One item for the four slots (ages A to III) of one technology type
    // from `slots` on: the people on each developed slot, -1 for the others;
    // nothing when none is developed.
    void SlotStateLogging(const char* code, TechSlot* slots);

    // ---- session queries ----
    // The decision the current state resolves; null without one or without a state.
    UnresolvedAction* GetCurrentlyResolvedAction() const;
    // The turn player is this device's player (while spectating, the
    // spectated one); with neither, true as well.
    bool IsThisPlayerOnTurn() const;
    // With no turn player, true only for null.
    bool IsTurnPlayer(const Player* player) const;
    // The current state evaluates an event card.
    bool IsEventEvaluationPhase() const;
    // The politics-and-actions state is the current one and in a politics
    // phase (5 or 6), in the second one (6), or in the international
    // agreement step of its evaluation (9 with the agreement step). Any
    // other current state (an event evaluation on top, say), or none at
    // all, answers false.
    bool IsPoliticsPhase() const;
    bool IsSecondPoliticsPhase() const;
    bool IsInternationalAgreementPhase() const;
    // The configuration flag's text; empty when there is no such flag.
    Brask::String GetFlagStringValue(const char* name) const;
    // Loaded events replay without animation: the board is not refreshed.
    bool ShouldSkipIfaceUpdates() const { return loadingState == LOADING_REPLAY; }
    // Played against the computer, a campaign or a tutorial.
    bool IsSinglePlayer() const;
    // Never in a single-player game.
    bool IsChatEnabled() override;
    // A spectator stays when the spectated seat goes to the computer.
    bool LeaveSessionWhenThisPlayerReplacedByAI() override;
    // A chat line of this session goes to the game's in-game chat.
    void ProcessChatMessage(Brask::Ptr<Brask::EventChatMessage> message) override;
    // Watching an online game that is still running, as someone.
    bool IsAbleToEndSpectate() const;
    // The card lies on that player's exclusive stack; asking about a player
    // with no stack creates none.
    bool HasExclusiveTactic(const Player* player, const MilitaryCard* tactic) const;
    void SetCardManager(Brask::Ptr<CardManager> manager) { cardManager = manager; }
    // The finished tutorial: its autosaves take their finished names and the
    // achievement "first_tutorial" advances.
    void TutorialWasFinished();
    // After a saved game's events were replayed: the seats' shown values, the
    // zoomed tableau, deck counts and costs, the loading scene and the interface.
    void RefreshAfterLoading();
    void OnAnimLoadingStart() override;
    void OnAnimLoadingFinished() override;
    void OnLoadingFinished() override;
    // The music that fits: war, the tutorial's chapter, or the age.
    void StartCorrespondingMusic();
    void StartWarMusic();
    // The online badge of the player's avatar: green in this session, orange
    // elsewhere, red offline; `hidden` hides it (and keeps its state).
    // The seat signed in on this device while its connection holds.
    bool IsThisDevicesConnectedSeat(const Player& seat) const;
    void UpdateOnlinePlayerState(QOR::Player* player, Brask::BraskOnlineState::OnlineState state,
                                 const Brask::SessionId& sessionId, bool hidden) override;

    // ---- wonder loss ----

    // ---- event effects ----
    // One population for the seat from an event card: queued as a gain
    // action while events resolve before the player's turn, else a worker
    // from the yellow bank when one is left. `log` writes the log lines;
    // `statCode` (may be null) names the statistics item, recorded also
    // without log lines. The seat's shown values are refreshed.
    void ProcessPopulationGain(Player* player, Military* card, GameScene* scene, bool log, const char* statCode);
    // `count` population lost to an event card: free workers go back to the
    // yellow bank at once (none while events resolve before the player's
    // turn), each worker still missing becomes a lose-population action.
    void ProcessPopulationLoss(Player* player, int count, Military* card, bool log, const char* statCode);

    // ---- pacts and colonisation ----
    // The configuration's choice of the sealed single-round colonisation
    // auction over the bidding round the table.
    bool IsColonizationSingleRounded() const;

    // ---- end of game, results and resignation ----
    // The game server's ranked result of this game (VURNGameSessionRankedData.h).
    class RankedData;
    // Takes a playing seat out of the game for good: its wars, pacts and
    // military hand are settled, the decks of the later ages are rebuilt for
    // the seats left, the turn passes on, and with one seat left the game
    // ends. A seat that is not playing is left alone.
    void ResignPlayer(QOR::Player* player) override;
    // Online and not while loading: the setting "resigned", the user ids of
    // the resigned seats in the order they resigned.
    void UpdateResignedPlayersInSessionSettings();
    // Gives the playing seat of the user a computer opponent of the level
    // when its seat is marked replaced and it has none yet; the seat, or
    // null when no seat of this session has that user.
    Player* ReplaceSeatWithAI(int userId, int level);
    void ReplacePlayerWithAI(int userId, int level) override { ReplaceSeatWithAI(userId, level); }
    // This device's seat went to the computer: the game is left for the lobby.
    void OnThisPlayerReplaced() override;
    // The achievements this game advances for this device's player.
    void EndOfGameAchievements();
    // "triplet_<name>" gets an attempt of the number of conditions met (none when 0).
    void CheckTripletAchievement(const char* name, bool a, bool b, bool c);
    // The end of the game has scored and ranked the players and waits only
    // for the player to leave; a headless run stops here.
    bool IsGameFinished() const { return gameFinished; }
    void SetGameFinished(bool value) { gameFinished = value; }
    // The age III events the end of the game scores, in the order it found them.
    std::vector<Brask::Ptr<MilitaryCard>>& GetFinalEvents() { return finalEvents; }

    // screen wiring (session)
    // The edit-mode value editor of this game, kept once it was opened.
    Brask::Ptr<EditValues> GetEditValuesScene() const;
    void SetEditValuesScene(Brask::Ptr<EditValues> value);
    // This device's seat, also while the session only spectates.
    Brask::Ptr<Player> GetThisPlayerWithSpectate() const;
    // The user option that lets the board follow the acting seat (on by default).
    static bool ChangePlayerZoomOption();
    // The science prize is still to be won: the board shows its medal.
    bool IsVorneskPrizeAvailable() const;
    // With the trade-fair demonstration's card set only: the demonstration's
    // note of `step` (1 at the deal, 2 on reaching age II) in a dialog the
    // game waits for.
    void ShowEssenDemoDialog(int step);
    // Games of every type but pass-and-play, tutorial and campaign have
    // their statistics uploaded.
    static bool UploadsStatistics(int gameType);
    // Hands the finished game's statistics log, with the players, to the
    // application's uploader (when it has one and the type uploads).
    void SendGameStatistics(const std::vector<Brask::Ptr<Player>>& players);
    // Online: the top bar's turn timer counts for the first of these seats
    // on turn (in seat order).
    void ShowTurnTimers(const std::vector<Player*>& onTurn);

protected:
    Brask::Ptr<QOR::Scene> editValuesScene;

protected:
    // The hand-over scene and, with reload, the seat whose turn it is.
    void PreparePassAndPlay();
    // Hands the event to the current state to apply now.
    void ApplyLocally(Brask::Ptr<BaseGameEvent> event);

    std::vector<Brask::Ptr<BaseGameEvent>> eventQueue;
    bool awaitingEcho = false;
    std::vector<Brask::Ptr<BaseGameEvent>> heldArrivals;
    std::vector<Brask::Ptr<BaseGameEvent>> redoQueue;
    // Events at the tail of the queue applied here but not sent yet.
    size_t unsentQueuedEvents = 0;
    Brask::Ptr<PlayerImagePool> imagePool;
    Brask::Ptr<CardRow> cardRow{new CardRow()};
    std::array<Brask::Ptr<Deck>, 4> militaryDecks{Brask::Ptr<Deck>(new Deck()), Brask::Ptr<Deck>(new Deck()),
                                                 Brask::Ptr<Deck>(new Deck()), Brask::Ptr<Deck>(new Deck())};
    int32_t consistencyFailures = 0;
    std::vector<Brask::String> consistencyMessages;
    Brask::Ptr<SessionConfig> sessionConfig;
    Brask::Ptr<CardManager> cardManager;
    int32_t rulesVersion = 0;
    int32_t round = 0;
    int32_t currentAge = 0;
    // One of the session's own players, which it keeps alive.
    Player* turnPlayer = nullptr;
    Player* startingPlayer = nullptr;
    Brask::Ptr<Deck> actCivilDeck;
    Brask::Ptr<Deck> actMilitaryDeck;
    bool eventsResolvedBeforePlayerTurn = false;
    bool discardPhase = false;
    bool politicsOfStrengthStep = false;
    uint8_t roundStartMark = 0;
    std::vector<Civil*> civilsInGame;
    std::vector<Military*> militariesInGame;
    std::vector<Brask::Ptr<MilitaryCard>> commonTactics;
    Brask::SoftLinkPtr<Player> zoomedPlayer;
    int32_t politicsAndActionsPhase = -1;
    bool agreementStep = false;
    Brask::Ptr<GameStats> stats;
    Brask::Ptr<GraphStats> graphStats;

    // Saved games, turns and replays.
    void reloadForNextHotSeatPlayer();
    int32_t gameSituation = kNoGameSituation;
    int32_t reserveResetAge = 0;
    bool zoomedForActivity = false;
    bool playerTimersReady = false;
    bool timeParametersSent = false;
    std::optional<std::vector<int>> serverTurnsAtLoad;
    bool spectatePaused = false;
    bool hotSeatReloadPending = false;
    Brask::Ptr<Brask::Config> reloadAttempts;
    std::vector<Brask::Ptr<QOR::Component>> hideables;
    std::map<int32_t, std::vector<Brask::Ptr<MilitaryCard>>> exclusiveTactics;
    std::map<int32_t, Brask::Ptr<MilitaryCard>> playerTactics;
    std::vector<Brask::Ptr<MilitaryCard>> removedCards;
    Brask::Ptr<GameScene> gameScene;
    // The card list of the deck areas (a CardListScene).
    Brask::Ptr<QOR::Scene> cardListScene;
    Brask::Ptr<Tutorial> tutorial;
    // Each frame: the quit the tutorial asked for on the last one, else its update.
    void UpdateTutorial(float ms);
    std::vector<Brask::Ptr<Player>> originalPlayers;
    Brask::Ptr<NextPlayerScene> nextPlayerScene;
    Brask::Ptr<Brask::Config> passAndPlayReloadData;
    Speed speed = SPEED_ENDLESS;
    int32_t inconsistencyIgnoreCount = 0;
    bool onlineDescriptionKind2 = false;
    bool tournament = false;
    bool spectatingAllowed = false;
    bool spectatingFinishedAllowed = false;
    Brask::String consistencyMessageText;
    int32_t failedAtEventCount = 0;

    // Edit mode and player comparisons.
    // Of two seats the one with the greater value, ties by turn order.
    Player* betterOf(Player* a, Player* b, int valueA, int valueB) const;


    // Tactics pools.

    // Wars and age III impacts.

    // Set-up and the turn flow.
    int32_t extraRounds = 0;
    bool gameEndsAfterRound = false;
    bool lastRound = false;
    bool warsMayBeDeclared = true;
    int32_t recordedPlayerCount = 0;

    // Applying events.
    Brask::SoftLinkPtr<Player> zorrickRevealedPlayer;

    // Production, upkeep and statistics logging.
    // The snapshot's items on the use of leader and wonder abilities, written only during play.
    void logLeaderAndWonderUse(Player* player, int untrimmedHappiness);

    // Session queries.

    // Wonder loss.

    // Event effects.

    // Pacts and colonisation.

    // End of game, results and resignation.
    bool gameFinished = false;
    std::vector<Brask::Ptr<MilitaryCard>> finalEvents;
    // The triplet achievements of this device's player (no spectator).
    void CheckTriplets();
    // The parts of a resignation, in the order they run.
    void settleResignedMilitaryHand(Player* resigner);
    void cancelResignedWars(Player* resigner);
    void cancelResignedPacts(Player* resigner);
    void rebuildDecksAfterResignation();
    void refreshCardTextsAfterResignation();
    void passTurnAfterResignation(Player* next, bool startFlag);

    // ---- watching again from a round (VURNGameSessionSpectate.cpp) ----
public:
    // The replay window over `parent`: the session's events cut into
    // rounds, the current round marked; as wide as the parent, 650 high.
    Brask::Ptr<ReplayWindow> ShowSpectateReplayWindow(QOR::Area* parent);
};

// The running game session, or null when no game runs or the game object
// is shutting down.
GameSession* GetVURNGameSession();

} // namespace VURN
