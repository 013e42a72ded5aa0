#pragma once
// Keeps, for one player profile, the statistics of finished games until the
// statistics server has them, and a record of every game started from the
// set-up screen. Two stores live in the profile's folder on "ram://":
//   "stats/stored/<n>"  one finished game: the online session id (8 bytes,
//                       little-endian), for a set-up game the record id
//                       (4-byte length, then the decimal text), then the
//                       game's statistics log as one zlib stream;
//   "stats/custom/conf" the records, one mapping each (binary configuration).
// While the profile has an online account and the net client is connected,
// Update sends at most one stored game, oldest first, every 2000 ms; with
// none waiting, the first finished, cancelled or resigned record not yet
// accepted on its own (a game's record goes with its log, then once more
// alone). Stored files that cannot be sent as they are move to
// "stats/stored/bad/": left at the head, they would block the queue for
// good. Main thread only.
#include "BraskHttpRequest.h"
#include "BraskString.h"
#include "VURNCustomGameStat.h"

#include <cstdint>
#include <list>
#include <vector>

namespace VURN {

class Game;
class GameSession;
class Player;

class StatsUploader {
public:
    // The engine configuration key holding the endpoint's full "https://"
    // address (path "game_statistics2.php"); empty or not https: nothing is sent.
    static const char* const HTTP_API;

    struct QueueItem {
        int32_t number = 0;
        Brask::String customGameId = "0";
        bool inFlight = false;
        Brask::Ptr<Brask::HttpRequest> request;
        bool operator<(const QueueItem& other) const { return number < other.number; }
    };

    // Serves the game's active profile at this moment; without one it keeps
    // nothing and sends nothing.
    explicit StatsUploader(Game& game);
    // Open requests are taken off the HTTP queue: no answer reaches a
    // destroyed uploader.
    ~StatsUploader();
    StatsUploader(const StatsUploader&) = delete;
    StatsUploader& operator=(const StatsUploader&) = delete;

    // Creates the folders and queues the stored games found, in number order.
    void Init();
    // The send clock: a send attempt once more than 2000 ms have gathered.
    void Update(float elapsedMs);

    // Stores a finished single-player or online game. A single-player game
    // is stored only when it has a running record, which gets the results.
    void StoreStat(GameSession* session, const std::vector<Brask::Ptr<Player>>& players, const Brask::String& log);
    // Writes one stored file through a temporary name; false (logged, the
    // number stays used, nothing queued) when it cannot be written.
    bool StoreLog(int64_t sessionId, const Brask::String& customId, const Brask::String& log);
    // Writes the players' results into the running record; its id, or -1
    // without a running record. The session is not used.
    int FinalizeCustomGame(GameSession* session, const std::vector<Brask::Ptr<Player>>& players);
    // A new running record for a game started from the set-up screen; a
    // record still running is cancelled.
    void CustomGameStared(GameSession* session);
    void ResignCustomGame();

    const std::vector<Brask::Ptr<CustomGameStat>>& GetCustomGameStats();
    CustomGameStat* GetCustomGameStatByID(int id);
    CustomGameStat* GetCanceledGameToUpload();

    void LoadCustomgames();
    bool SaveCustomStatsConfig();
    Brask::String GetStatsPath(const Brask::String& name) const;
    Brask::String GetCustomConfigPath(const Brask::String& name) const;
    Brask::String GetCustomConfigPath() const;

    // One send attempt (no clock).
    void SendStats();
    void OnHTTPResponse(Brask::HttpRequest* request, void* userData);
    // False while the head of the queue is being sent; otherwise true unless
    // a record is being sent.
    bool IsPossibleToDelete() const;

    const std::list<QueueItem>& GetQueue() const { return queue; }
    int GetLastStoredNumber() const { return lastStoredNumber; }

private:
    bool CanSend() const;
    Brask::String Endpoint() const;
    // The form's first fields; "singleConfig" only `withRecord`.
    Brask::Ptr<Brask::HttpRequest> NewRequest(const Brask::String& sessionId, const Brask::String& recordJson,
                                              bool withRecord);
    void AddServer(Brask::HttpRequest& request) const;
    void SendHead();
    void SendRecord();
    // Moves a stored file that cannot be sent as it is to "bad/", logged.
    void Quarantine(int number, const char* why);
    void Cancel(Brask::Ptr<Brask::HttpRequest>& request);

    bool customGamesLoaded = false;
    std::vector<Brask::Ptr<CustomGameStat>> customGames;
    CustomGameStat* currentCustomGame = nullptr;
    Brask::Ptr<Brask::Config> customGamesRoot;
    int32_t lastCustomGameId = 0;
    std::list<QueueItem> queue;
    int32_t lastStoredNumber = 0;
    float sendInterval = 2000.0f;
    float sinceLastSend = 0.0f;
    bool customUploadInFlight = false;
    int32_t customIdInFlight = 0;
    Brask::Ptr<Brask::HttpRequest> customRequest;
    // Record requests a stored game took over from, still open; their
    // answers are dropped.
    std::vector<Brask::Ptr<Brask::HttpRequest>> droppedRecordRequests;
    Game& game;
    // The profile's folder when the uploader was made; empty without a profile.
    Brask::String profileDirectory;
};

} // namespace VURN
