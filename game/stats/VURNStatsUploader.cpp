/*
 * Writes finished games to numbered files in the profile's folder and posts them to the statistics
 * server one at a time. StoreStat writes a file and queues its number; Update's clock calls
 * SendStats, which reads the head's file back and posts it, and the item stays queued until
 * OnHTTPResponse sees a 200 and deletes the file. Records of set-up games are kept beside this in
 * a configuration sequence and are posted alone while the queue is empty. The disk holds the
 * lasting state: Init rebuilds the queue from the file names, so a game whose upload failed is
 * tried again, even after a restart.
 */
#include "VURNStatsUploader.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskUtils.h"
#include "VURNConfigPlayer.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace VURN {

const char* const StatsUploader::HTTP_API = "statsApi";

namespace {

const char* const kLog = "StatsUploader";

// Only "3", never "03", "+3" or "3abc": other names in the folder are not ours.
bool CanonicalNumber(const Brask::String& name, int32_t& number) {
    // Nine digits stay below 2^31, so the conversion cannot overflow an int32_t. Refusing a
    // leading zero also refuses "0" itself, which is the default customGameId of a queue item and
    // so reads as "no record".
    const int length = name.getLength();
    if (length == 0 || length > 9 || name.c_str()[0] == '0')
        return false;
    for (int i = 0; i < length; ++i)
        if (name.c_str()[i] < '0' || name.c_str()[i] > '9')
            return false;
    number = int32_t(std::strtol(name.c_str(), nullptr, 10));
    return true;
}

// Lowest byte first, whatever the machine's own byte order: 300 (0x12c) in 4 bytes becomes 2c 01
// 00 00. A negative session id cast to uint64_t keeps its bit pattern, and ParseStored's cast back
// gives the same number.
void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

// Walks from the last byte to the first, so that in[0] ends up lowest: 2c 01 00 00 gives 0, 0, 1,
// then 0x12c = 300. The bytes must be unsigned, or a value above 0x7f would be sign-extended over
// the higher bits.
uint64_t GetLittleEndian(const unsigned char* in, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

bool ReadWhole(const Brask::String& path, std::string& out) {
    Brask::File file;
    if (!file.open(path.c_str(), "rb", true))
        return false;
    // An empty file counts as read, with `out` empty, and is left for ParseStored to refuse; a
    // negative size is a failure.
    const int size = file.getFileSize();
    out.assign(size > 0 ? size_t(size) : 0, '\0');
    const bool ok = size <= 0 || file.read(out.data(), size);
    file.close();
    return ok && size >= 0;
}

// The parts of a stored file; false when the header is cut short.
struct StoredGame {
    int64_t sessionId = 0;
    Brask::String customId;
    std::string data;
};

bool ParseStored(const std::string& bytes, StoredGame& out) {
    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 8)
        return false;
    // A session id of 0 marks a set-up game and decides whether a record id follows. For record
    // "12", bytes 0-7 are zero, bytes 8-11 hold the length 2, bytes 12-13 the text, and the data
    // starts at offset 14. With another session id the data starts at offset 8.
    out.sessionId = int64_t(GetLittleEndian(in, 8));
    size_t offset = 8;
    if (out.sessionId == 0) {
        // Has to come before the length check, where size() - 12 would wrap round to a huge number
        // for a shorter file.
        if (bytes.size() < 12)
            return false;
        const uint64_t length = GetLittleEndian(in + 8, 4);
        // The length is bounded by what the file holds.
        if (length > bytes.size() - 12)
            return false;
        out.customId = Brask::String(bytes.data() + 12, int(length));
        offset = 12 + size_t(length);
    }
    // The offset can equal the file's size but not pass it, so substr does not throw; the data is
    // then empty and SendHead sets the file aside.
    out.data = bytes.substr(offset);
    return true;
}

} // namespace

StatsUploader::StatsUploader(Game& owner) : game(owner) {
    if (Brask::Ptr<QOR::Profile> profile = game.GetActiveProfile())
        profileDirectory = profile->GetProfileDirectory();
    Init();
}

// The callback made in NewRequest holds a bare pointer to this object. Requests can be open in
// three places (the queue items, customRequest and the dropped ones), and a new place to keep them
// would need cancelling here too.
StatsUploader::~StatsUploader() {
    for (QueueItem& item : queue)
        Cancel(item.request);
    Cancel(customRequest);
    for (Brask::Ptr<Brask::HttpRequest>& request : droppedRecordRequests)
        Cancel(request);
}

// Accepts a null request and a missing HTTP manager; the caller's pointer is cleared in either
// case.
void StatsUploader::Cancel(Brask::Ptr<Brask::HttpRequest>& request) {
    if (request)
        if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
            manager->removeRequest(request);
    request = nullptr;
}

Brask::String StatsUploader::GetStatsPath(const Brask::String& name) const {
    return profileDirectory + "stats/stored/" + name;
}

Brask::String StatsUploader::GetCustomConfigPath(const Brask::String& name) const {
    return profileDirectory + "stats/single/" + name;
}

Brask::String StatsUploader::GetCustomConfigPath() const { return profileDirectory + "stats/custom/conf"; }

void StatsUploader::Init() {
    queue.clear();
    if (profileDirectory.isEmpty())
        return;
    Brask::Utils::CreateDirectories(GetStatsPath("").c_str());
    Brask::Utils::CreateDirectories(GetCustomConfigPath("").c_str());
    for (const Brask::String& name : Brask::Utils::GetDirectoryFilesList(GetStatsPath("").c_str())) {
        int32_t number = 0;
        // Names that are not plain numbers, such as "bad", are passed over.
        if (!CanonicalNumber(name, number) || number <= 0)
            continue;
        QueueItem item;
        item.number = number;
        queue.push_back(item);
        // New files are numbered above the highest one found: with 3 and 7 on disk, StoreLog
        // writes 8 next. No waiting file is overwritten, and number order stays the order of
        // storing.
        lastStoredNumber = std::max(lastStoredNumber, number);
    }
    // Sorted as numbers, so 10 comes after 9, and without relying on the order of the directory
    // listing.
    queue.sort();
}

// ---- records ----------------------------------------------------------------

void StatsUploader::LoadCustomgames() {
    // Set even if nothing can be read, so that GetCustomGameStats does not go back to the disk on
    // later calls.
    customGamesLoaded = true;
    customGames.clear();
    currentCustomGame = nullptr;
    customGamesRoot = nullptr;
    if (!profileDirectory.isEmpty()) {
        const Brask::String path = GetCustomConfigPath();
        customGamesRoot = Brask::ConfigLoader::Load(path.c_str(), "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
        // The sources are tried in turn: the binary configuration, the ".yaml" beside it, then an
        // empty sequence. A file that loads but is not a sequence counts as unreadable.
        if (!customGamesRoot || !customGamesRoot->IsSeq()) {
            if (Brask::ConfigLoader::FileExist(path.c_str(), "")) {
                // Kept aside, so that the next save does not write over records
                // that a later version may still read.
                Brask::ConsoleLog::Error(kLog, "the custom game records cannot be read; moved to conf.bad.v2");
                Brask::File::fileRename((path + ".v2").c_str(), (path + ".bad.v2").c_str());
            }
            const Brask::String yaml = path + ".yaml";
            customGamesRoot = Brask::File::fileExists(yaml.c_str()) ? Brask::Config::LoadFromYaml(yaml.c_str()) : nullptr;
        }
    }
    // From here on customGamesRoot is a sequence and not null, which CustomGameStared relies on
    // when it adds a record.
    if (!customGamesRoot || !customGamesRoot->IsSeq()) {
        customGamesRoot = new Brask::ConfigSequence();
        return;
    }
    for (const Brask::Ptr<Brask::Config>& element : customGamesRoot->AsSequence().GetItems()) {
        if (!element || !element->IsMap())
            continue;
        // The record is given the mapping inside customGamesRoot. SaveCustomStatsConfig writes
        // that root and nothing else, so a record's later changes reach the disk only by way of
        // this mapping.
        Brask::Ptr<CustomGameStat> record(new CustomGameStat(&element->AsMapping()));
        customGames.push_back(record);
        // If several records are marked running, the last one wins. The bare pointer survives
        // growth of the vector, because the vector moves its Ptrs and not the records; a reload
        // clears it first.
        if (record->IsRunning())
            currentCustomGame = record.get();
        lastCustomGameId = std::max(lastCustomGameId, int32_t(record->GetID()));
    }
}

bool StatsUploader::SaveCustomStatsConfig() {
    // Without a root the records have not been loaded yet, and saving would put nothing in place
    // of what is on disk.
    if (!customGamesRoot || profileDirectory.isEmpty())
        return false;
    const Brask::String path = GetCustomConfigPath();
    Brask::Utils::CreateDirectories(path.c_str());
    if (Brask::ConfigLoader::Save(customGamesRoot.get(), path.c_str(), ""))
        return true;
    Brask::ConsoleLog::Error(kLog, "the custom game records could not be saved");
    return false;
}

const std::vector<Brask::Ptr<CustomGameStat>>& StatsUploader::GetCustomGameStats() {
    // Several methods call this just for the loading and ignore the returned list.
    if (!customGamesLoaded)
        LoadCustomgames();
    return customGames;
}

CustomGameStat* StatsUploader::GetCustomGameStatByID(int id) {
    for (const Brask::Ptr<CustomGameStat>& record : GetCustomGameStats())
        if (record->GetID() == id)
            return record.get();
    return nullptr;
}

CustomGameStat* StatsUploader::GetCanceledGameToUpload() {
    for (const Brask::Ptr<CustomGameStat>& record : GetCustomGameStats())
        if (record->WaitsForRecordUpload())
            return record.get();
    return nullptr;
}

void StatsUploader::CustomGameStared(GameSession* session) {
    if (!session || profileDirectory.isEmpty())
        return;
    // Called for its loading: the steps below need customGamesRoot, the highest id so far and any
    // record left running by an earlier session of the program.
    GetCustomGameStats();
    if (currentCustomGame)
        currentCustomGame->CancelGame();
    Brask::Ptr<CustomGameStat> record(new CustomGameStat());
    const SessionConfig* config = session->GetSessionConfig();
    record->SetRules(session->AreEventsResolvedBeforePlayerTurn());
    record->SetCardSet(GameSession::CardSet(config ? config->cardSet : 0));
    for (int seat = 0; seat < session->GetPlayersCount(); ++seat) {
        const Player* player = session->GetVURNPlayer(seat);
        // A seat without a player or without an AI is recorded as the user. An AI seat gets its
        // configured level as text, or "unknown" when the configuration has no entry at that
        // seat's index.
        if (!player || !player->HasAI()) {
            record->AddPlayer(CustomGameStat::USER);
            continue;
        }
        const ConfigPlayer* configured =
            config && seat < int(config->configPlayers.size()) ? config->configPlayers[seat].get() : nullptr;
        record->AddPlayer(configured ? Brask::String::Format("%d", configured->GetAILevel())
                                     : Brask::String("unknown"));
    }
    // Incremented first, so an empty store starts at 1. An id of 0 would not do: CanonicalNumber
    // refuses "0", and SendHead could not find the record again.
    record->SetID(++lastCustomGameId);
    record->SetRunning();
    customGames.push_back(record);
    currentCustomGame = record.get();
    // The root must hold the new record's configuration before the save, or the record would live
    // in memory alone. Saving at the start lets a later load find the game as still running.
    customGamesRoot->AsSequence().Add(record->GetConfig());
    SaveCustomStatsConfig();
}

void StatsUploader::ResignCustomGame() {
    GetCustomGameStats();
    if (!currentCustomGame)
        return;
    currentCustomGame->ResignGame();
    // With no current record, a later StoreStat for this game gets -1 from FinalizeCustomGame and
    // stores no log.
    currentCustomGame = nullptr;
    SaveCustomStatsConfig();
}

int StatsUploader::FinalizeCustomGame(GameSession*, const std::vector<Brask::Ptr<Player>>& players) {
    GetCustomGameStats();
    if (!currentCustomGame)
        return -1;
    for (const Brask::Ptr<Player>& player : players) {
        if (!player)
            continue;
        const PlayerImage* image = player->GetPlayerImage();
        // Results are filed under the player's seat index and not the position in `players`, so
        // the vector's order does not matter. A player without an image gets "0".
        currentCustomGame->AddResult(player->GetSeatIndex(),
                                     player->resigned ? Brask::String("resigned")
                                                      : Brask::String::Format("%d", image ? image->culturePoints : 0));
    }
    // Read before the pointer is cleared; StoreStat writes this id into the stored file to tie the
    // log to its record.
    const int id = currentCustomGame->GetID();
    currentCustomGame = nullptr;
    SaveCustomStatsConfig();
    return id;
}

// ---- stored games -------------------------------------------------------------

void StatsUploader::StoreStat(GameSession* session, const std::vector<Brask::Ptr<Player>>& players,
                              const Brask::String& log) {
    if (!session || profileDirectory.isEmpty())
        return;
    if (session->GetGameType() == GameSession::GTSinglePlayer) {
        const int id = FinalizeCustomGame(session, players);
        if (id != -1)
            StoreLog(0, Brask::String::Format("%d", id), log);
        return;
    }
    // Ids are kept as signed 32-bit values widened to 64 bits: one whose low 32 bits are ffffffff
    // is stored as -1, eight bytes of ff. SendHead takes the low 32 bits again and sends "-1".
    StoreLog(int64_t(int32_t(session->GetSessionId())), Brask::String(), log);
}

bool StatsUploader::StoreLog(int64_t sessionId, const Brask::String& customId, const Brask::String& log) {
    if (profileDirectory.isEmpty())
        return false;
    // Taken before anything can fail, so a failed write leaves a gap in the numbers, which Init
    // and the queue accept.
    const int32_t number = ++lastStoredNumber;
    const Brask::String path = GetStatsPath(Brask::String::Format("%d", number));
    char* packed = nullptr;
    unsigned int packedSize = 0;
    if (!Brask::Utils::CompressString(log.c_str(), unsigned(log.getLength()), &packed, &packedSize)) {
        Brask::ConsoleLog::Error(kLog, "a game's statistics could not be compressed; not stored");
        return false;
    }
    std::string bytes;
    PutLittleEndian(bytes, uint64_t(sessionId), 8);
    if (sessionId == 0) {
        PutLittleEndian(bytes, uint64_t(customId.getLength()), 4);
        bytes.append(customId.c_str(), size_t(customId.getLength()));
    }
    bytes.append(packed, packedSize);
    // The packed bytes have been copied into `bytes` by now, and the buffer is this method's to
    // release.
    std::free(packed);
    Brask::Utils::CreateDirectories(path.c_str());
    if (!Brask::File::saveAtomically(path.c_str(), bytes.data(), int(bytes.size()))) {
        Brask::ConsoleLog::Error(kLog, Brask::String::Format("stored game %d could not be written; not queued", number));
        return false;
    }
    // Queued after the file is written, so that SendHead does not meet a number with no file
    // behind it.
    QueueItem item;
    item.number = number;
    queue.push_back(item);
    return true;
}

// Left at the head of the queue, such a file would never be sent and would
// hold back every stored game behind it for good.
void StatsUploader::Quarantine(int number, const char* why) {
    const Brask::String name = Brask::String::Format("%d", number);
    const Brask::String bad = GetStatsPath("bad/" + name);
    Brask::Utils::CreateDirectories(bad.c_str());
    // Clears the way for the rename, as a number can come up twice: Init does not count files in
    // "bad/", so if 5 was the highest and moved there, the next start may hand out 5 again.
    Brask::File::fileDelete(bad.c_str());
    // If the move fails the file is deleted, or Init would queue it again at the next start.
    if (Brask::File::fileRename(GetStatsPath(name).c_str(), bad.c_str()) != 0)
        Brask::File::fileDelete(GetStatsPath(name).c_str());
    Brask::ConsoleLog::Error(kLog, Brask::String::Format("stored game %d %s; moved to stats/stored/bad/", number, why));
    // Destroys the queue item, so a caller's reference to it is dead afterwards; SendHead goes
    // back to queue.front() for that reason.
    queue.remove_if([number](const QueueItem& item) { return item.number == number; });
}

// ---- sending ----------------------------------------------------------------

Brask::String StatsUploader::Endpoint() const {
    const Brask::Config* config = game.GetConfig();
    if (!config || !config->IsMap())
        return Brask::String();
    const Brask::String address = config->AsMapping().GetValueAsString(HTTP_API, "");
    // A missing address and an unsuitable one both come back empty, which leaves CanSend a single
    // case to test.
    return address.StartsWith("https://") ? address : Brask::String();
}

bool StatsUploader::CanSend() const {
    // SendHead and SendRecord use the HTTP manager without a null check and depend on this test,
    // made in SendStats just before them.
    const Brask::NetClient* client = game.GetNetClient();
    return client && client->IsConnected() && Brask::HttpManager::GetInstance() &&
           game.GetActiveProfileOnlineAccount() && !Endpoint().isEmpty();
}

void StatsUploader::Update(float elapsedMs) {
    if (profileDirectory.isEmpty() || !game.GetActiveProfileOnlineAccount())
        return;
    // The clock stands still while there is nothing to send. The records are looked at, and loaded
    // if need be, only when no stored number has been used.
    if (lastStoredNumber <= 0 && !GetCanceledGameToUpload())
        return;
    sinceLastSend += elapsedMs;
    // Strictly more than the interval: with calls of 500 ms the fourth reaches 2000 and waits, and
    // the fifth, at 2500, sends. The extra 500 is dropped, and the clock restarts even if
    // SendStats finds that it cannot send.
    if (sinceLastSend > sendInterval) {
        sinceLastSend = 0;
        SendStats();
    }
}

void StatsUploader::SendStats() {
    if (!CanSend())
        return;
    // A game waiting for its answer is still in the queue, so no record is sent alongside it.
    if (!queue.empty())
        SendHead();
    else
        SendRecord();
}

Brask::Ptr<Brask::HttpRequest> StatsUploader::NewRequest(const Brask::String& sessionId,
                                                         const Brask::String& recordJson, bool withRecord) {
    Brask::Ptr<Brask::OnlineAccount> account = game.GetActiveProfileOnlineAccount();
    Brask::Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
    request->method = Brask::HttpRequest::POST;
    request->url = Endpoint();
    request->setFormData("userID", Brask::String::Format("%d", account ? int(account->userId) : -1));
    request->setFormData("gameID", Brask::String::Format("%d", int(game.GetGameID())));
    request->setFormData("sessionID", sessionId);
    if (withRecord)
        request->setFormData("singleConfig", recordJson);
    // In order with the other first-in-first-out requests (the account's).
    request->setContentAvailableCallback(fastdelegate::MakeDelegate(this, &StatsUploader::OnHTTPResponse), nullptr,
                                         true);
    return request;
}

// The account server's name, sent only for a server other than the first.
void StatsUploader::AddServer(Brask::HttpRequest& request) const {
    const int server = game.GetActiveLoginServerIndex();
    if (server != 0)
        request.setFormData("server", Brask::LoginServer::GetLoginServerLegacyName(server));
}

void StatsUploader::SendHead() {
    // Goes round again only after a quarantine, which has shortened the queue by one, so the loop
    // ends. The first usable file is posted and the method returns.
    while (!queue.empty()) {
        QueueItem& head = queue.front();
        if (head.inFlight)
            return;
        std::string bytes;
        StoredGame stored;
        if (!ReadWhole(GetStatsPath(Brask::String::Format("%d", head.number)), bytes)) {
            Quarantine(head.number, "cannot be opened");
            continue;
        }
        if (!ParseStored(bytes, stored)) {
            Quarantine(head.number, "is shorter than its header");
            continue;
        }
        Brask::String json;
        if (stored.sessionId == 0) {
            int32_t id = 0;
            // The pointer belongs to customGames. A file whose record is gone is set aside, since
            // the upload needs that record's JSON.
            CustomGameStat* record = CanonicalNumber(stored.customId, id) ? GetCustomGameStatByID(id) : nullptr;
            if (!record) {
                Quarantine(head.number, "names no custom game record");
                continue;
            }
            record->GetConfig()->SaveAsJsonString(json, false);
            // Kept on the item so that OnHTTPResponse knows which record's file under
            // "stats/single/" to delete.
            head.customGameId = stored.customId;
        }
        if (stored.data.empty()) {
            Quarantine(head.number, "holds no statistics");
            continue;
        }
        // A stored game takes over from a record under way: that record's
        // answer changes nothing any more and the record goes again later.
        customUploadInFlight = false;
        // The older request is still open and its callback points here, so it is kept until its
        // answer arrives or the destructor cancels it.
        if (customRequest)
            droppedRecordRequests.push_back(customRequest);
        customRequest = nullptr;
        Brask::Ptr<Brask::HttpRequest> request = NewRequest(
            stored.sessionId == 0 ? Brask::String("singleplayer")
                                  : Brask::String::Format("%d", int32_t(uint64_t(stored.sessionId) & 0xffffffffu)),
            json, !json.isEmpty());
        // Built with an explicit length because compressed data can contain zero bytes, where a
        // plain C string would end.
        const Brask::String data(stored.data.data(), int(stored.data.size()));
        request->setFormBinaryData("data", data);
        AddServer(*request);
        head.request = request;
        head.inFlight = true;
        // If the manager refuses the request, the item goes back to waiting at the head and the
        // next attempt reads its file anew.
        if (!Brask::HttpManager::GetInstance()->addRequest(request)) {
            head.request = nullptr;
            head.inFlight = false;
        }
        return;
    }
}

void StatsUploader::SendRecord() {
    if (customUploadInFlight)
        return;
    CustomGameStat* record = GetCanceledGameToUpload();
    if (!record)
        return;
    Brask::String json;
    record->GetConfig()->SaveAsJsonString(json, false);
    Brask::Ptr<Brask::HttpRequest> request = NewRequest("singleplayer", json, true);
    AddServer(*request);
    customUploadInFlight = true;
    // The id is kept rather than the record's pointer; the answer looks the record up again.
    customIdInFlight = record->GetID();
    customRequest = request;
    if (!Brask::HttpManager::GetInstance()->addRequest(request)) {
        customRequest = nullptr;
        customUploadInFlight = false;
    }
}

void StatsUploader::OnHTTPResponse(Brask::HttpRequest* request, void*) {
    if (!request)
        return;
    // "No error, status 0" means no answer came: a failure like any other.
    const bool ok = request->getError() == 0 && request->getResponseCode() == 200;
    if (!ok)
        Brask::ConsoleLog::Info(kLog, Brask::String::Format("statistics upload failed (error %d, status %d)",
                                                               request->getError(), request->getResponseCode()));
    // Requests are told apart by address. Dropped ones are sorted out first and ignored even after
    // a 200, so their record still counts as waiting.
    for (auto it = droppedRecordRequests.begin(); it != droppedRecordRequests.end(); ++it)
        if (it->get() == request) {
            droppedRecordRequests.erase(it);
            return;
        }
    if (customRequest && request == customRequest.get()) {
        customRequest = nullptr;
        customUploadInFlight = false;
        // After a failure the record is left unmarked, and GetCanceledGameToUpload offers it
        // again.
        if (ok)
            if (CustomGameStat* record = GetCustomGameStatByID(customIdInFlight)) {
                record->SetUploaded();
                SaveCustomStatsConfig();
            }
        return;
    }
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!it->inFlight || it->request.get() != request)
            continue;
        // The file and the item's place at the head are kept, so the same game is retried before
        // newer ones.
        if (!ok) {
            it->inFlight = false;
            it->request = nullptr;
            return;
        }
        // Just a place for CanonicalNumber's result: the check matters, not the value. An online
        // game still has the default "0", which fails it, so no record file is touched.
        int32_t id = 0;
        // The record stays not uploaded: "uploaded" means the record alone
        // reached the server, so it follows as a record-only upload (no
        // "data"), which the server tells apart from the game by that.
        if (CanonicalNumber(it->customGameId, id))
            Brask::File::fileDelete(GetCustomConfigPath(it->customGameId).c_str());
        // The file lives until the server has answered 200; if the program ends before that, Init
        // queues the game again.
        Brask::File::fileDelete(GetStatsPath(Brask::String::Format("%d", it->number)).c_str());
        queue.erase(it);
        return;
    }
}

bool StatsUploader::IsPossibleToDelete() const {
    // Looking at the front is enough, because SendHead posts nothing but the head.
    if (!queue.empty() && queue.front().inFlight)
        return false;
    // A record request dropped by a stored game may still be open: the
    // destructor takes it off the HTTP queue.
    return !customUploadInFlight;
}

} // namespace VURN
