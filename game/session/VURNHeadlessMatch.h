#pragma once
// One whole game between computer opponents, played without a screen: the
// real game object, session and game scene, with the game's headless switch
// on, stepped in fixed frames of game time as fast as the machine goes;
// stretches in which nothing runs (no animation, queued event, state
// stepping on its own or loading) pass as one update that ends the frame
// before the next wait, delay or timer falls due, so every delay keeps its
// length in game time and the game plays as stepped frame by frame. The
// runner counts every failed rules check, checks each seat's rules image
// against its board after every applied event, stops a game in which no
// event is applied for too long, and can save the game after a chosen event,
// drop it, load it back from the saved files and play on.
//
// One runner plays at a time: it watches the applied events through the
// event session's process-wide observer.
//
// The platform's file module must be running, with "rom://" holding the
// card catalogue (unless a card loader is installed already) and "ram://"
// writable: the game's event log and session information go to the save
// folder there.
//
//   VURN::HeadlessMatch::Options options;
//   options.players = 4;
//   options.seed = 7;
//   VURN::HeadlessMatch::Result result = VURN::HeadlessMatch(options).Play();
//   if (result.outcome != VURN::HeadlessMatch::Outcome::Finished || !result.IsClean()) ...
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VURN {

class Game;
class GameSession;

class HeadlessMatch {
public:
    static constexpr float kFrameMs = 16.0f;

    struct Options {
        // Computer seats, 2 to 4.
        int players = 4;
        // The seats' level, 0 to 3 (3 is the training opponent, which plays as 0).
        int level = 0;
        // Each seat's own level, seat by seat, one per seat; empty: every
        // seat plays at `level`.
        std::vector<int> seatLevels;
        int32_t seed = 1;
        // The colonisation auction runs a single round of bids.
        bool singleRoundColonisation = false;
        // Save once this many events are applied, tear the game down, load
        // it back and play on; 0 or less: never. The save waits for the first
        // frame at which no computer seat holds a search of its turn (a
        // loaded controller starts a fresh one), so it can come some events
        // after this one.
        int saveAtEvent = 0;
        // Game minutes without any new event after which the game counts as stalled.
        float stallMinutes = 10.0f;
        // A game that applies more events than this is stopped as runaway.
        int maxEvents = 50000;
        // Check every seat's rules image against its board after each event;
        // a difference, or a leader, unfinished wonder or pact older than the
        // current age allows, goes to the session's consistency check with
        // the first difference named.
        bool checkSeatsAfterEveryEvent = true;
        // The folder under "ram://" for the save files, with a trailing slash.
        std::string savePath = "ram://headless/";
        // The rules version and the last age played.
        int version = 300;
        int agesToPlay = 3;
        // Called after every savable event the session applies, live or
        // replayed, with the event's number counted from the start of the
        // game's log (a reloaded game counts its replayed events again).
        std::function<void(GameSession&, int eventNumber)> onEventApplied;
        // Called with the session as it is at the end of the run, before
        // it is torn down.
        std::function<void(GameSession&)> onFinished;
    };

    // Replays a saved game's event log (written by an earlier run) and plays
    // on to the end: the same options, the save name taken from the result.
    struct ReplaySource {
        std::string saveName;
    };

    enum class Outcome {
        Finished, // the end of the game was reached
        Stalled,  // no event was applied for `stallMinutes` of game time
        Runaway,  // more than `maxEvents` events were applied
        Failed,   // the game could not be set up, saved or loaded
    };

    struct SeatResult {
        int seat = 0;
        int culture = 0;
        // 1 for the winner; shared places repeat; 0 when the game did not end.
        int place = 0;
        bool resigned = false;
    };

    // What kept an update to a single frame; None for an update that passed
    // several quiet frames.
    enum class Hold { None, Session, QueuedEvents, GameOrState, DueNextFrame, SceneTree, StallGuard, Count };
    static const char* HoldName(Hold hold);

    struct Result {
        Outcome outcome = Outcome::Failed;
        // Why a game did not finish; empty when it did.
        std::string error;
        int32_t seed = 0;
        int rounds = 0;
        // Events in the game's log at the end.
        int eventsApplied = 0;
        std::vector<SeatResult> seats;
        double wallSeconds = 0;
        double gameSeconds = 0;
        // The game's updates: a stretch of quiet frames passes as one.
        int updates = 0;
        // The updates by what held them to one frame (index: Hold), and the
        // frames passed inside the merged updates.
        std::array<int, size_t(Hold::Count)> updatesBy{};
        int mergedFrames = 0;
        // Failed rules checks of the session (each with its message, the
        // first few kept) and states cut off for never settling.
        int consistencyReports = 0;
        std::vector<std::string> consistencyMessages;
        int stateInconsistencies = 0;
        // Seats whose rules image differed from their board after an event:
        // "event N: seat S" per failure, the first few kept.
        int seatCheckFailures = 0;
        std::vector<std::string> seatCheckMessages;
        // The number of events in the log when the game was saved and loaded
        // back; 0 for none.
        int reloadedAfterEvent = 0;
        // The save folder could not be written: nothing of the game was saved.
        bool savesOff = false;
        // The statistics log as text.
        std::string statsLog;
        // The save name of the game's files under the save folder, and the
        // event log itself: the file's bytes at the end of the game.
        std::string saveName;
        std::vector<uint8_t> eventLog;

        // Finished with no consistency report, cut-off state or failed seat check.
        bool IsClean() const {
            return outcome == Outcome::Finished && consistencyReports == 0 && stateInconsistencies == 0 &&
                   seatCheckFailures == 0;
        }
    };

    explicit HeadlessMatch(const Options& options);
    ~HeadlessMatch();
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;

    // Plays a new game from the options to its end (or stall).
    Result Play();
    // Loads the saved game and runs it: its events are replayed without
    // pauses, then the computer seats play on to the end.
    Result Replay(const ReplaySource& source);

    // "finished", "stalled", "runaway" or "failed".
    static const char* OutcomeName(Outcome outcome);

    // Whether files can be written in the save folder (made when missing):
    // a probe file is written there and deleted. Needs the file module.
    static bool CanWriteSaves(const std::string& savePath);

private:
    struct World;

    Result RunGame(const std::string& saveName);
    bool BuildWorld(Result& result);
    bool StartNewGame(Result& result);
    void WatchEvents(Result& result);
    void Run(Result& result);
    bool SearchesUnderWay() const;
    bool SaveAndReload(Result& result);
    void Frame();
    int QuietFrames(Hold& held) const;
    void CheckSeats(Result& result, int eventNumber);
    void TakeCounts(Result& result);
    void Collect(Result& result);
    void EndSession();
    void TearDown();
    GameSession* Session() const;

    Options options;
    std::unique_ptr<World> world;
};

} // namespace VURN
