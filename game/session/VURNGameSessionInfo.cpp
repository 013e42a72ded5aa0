// The session-info file beside a saved game's event log, the settings an
// online game publishes to the lobby, and the list of online sessions whose
// automatic reload has been tried.
#include "BraskBaseGame.h"
#include "BraskConfigLoader.h"
#include "BraskFile.h"
#include "BraskSerializer.h"
#include "QORLobbyData.h"
#include "VURNCivil.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "s3eDebug.h"
#include "s3eFile.h"

#include <algorithm>

namespace VURN {

namespace {

const char* const kReloadAttemptsFile = "reload_attemps.yaml";
// The session-info and reload files are small; anything larger is not ours.
constexpr int kMaxLegacyInfoSize = 1024 * 1024;
constexpr int kMaxReloadFileSize = 64 * 1024;

// Reads a whole file of at most `maxBytes`; false when it is missing,
// unreadable or larger.
bool readSmallFile(const char* path, int maxBytes, Brask::String& out) {
    // The contents of out count only when the result is true: a short read returns false after the
    // buffer has already been resized.
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file)
        return false;
    int32 size = s3eFileGetSize(file);
    // A negative size is treated as a failure. The test also keeps the casts to unsigned types
    // below from turning it into a huge length.
    bool ok = size >= 0 && size <= maxBytes;
    if (ok && size > 0)
        ok = s3eFileRead(out.setLength((unsigned long)size), 1, (uint32)size, file) == (uint32)size;
    s3eFileClose(file);
    // An empty file is a success with an empty string. The reset is needed because the read was
    // skipped and out may still hold the caller's old text.
    if (ok && size == 0)
        out.reset();
    return ok;
}

// The older session-info form: one bit-stream string holding the tree as YAML.
Brask::Ptr<Brask::Config> loadLegacyInfo(const Brask::String& path) {
    Brask::String bytes;
    if (!readSmallFile(path.c_str(), kMaxLegacyInfoSize, bytes) || bytes.getLength() == 0)
        return nullptr;
    // The stream is given a pointer into bytes, so bytes is declared first and outlives the
    // stream, the formatter and the serializer.
    Brask::BitStream stream((unsigned char*)bytes.c_str(), (unsigned)bytes.getLength(), false);
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer;
    serializer.formatter = &formatter;
    serializer.writing = false;
    formatter.SeekToBegRead();
    Brask::String yaml;
    if (Brask::Serializable<Brask::String>::Serialize(yaml, serializer) != Brask::SERIALIZATION_OK)
        return nullptr;
    return Brask::Config::LoadFromYamlString(yaml);
}

// Falls back to the global game when the session has none. The class name is checked before the
// static cast, so a provider of another type gives null.
QOR::LobbyData* lobbyData(Brask::BaseGame* game) {
    Brask::BaseGame* owner = game ? game : Brask::GetGame();
    if (!owner)
        return nullptr;
    Brask::Ptr<Brask::DataProvider> provider = owner->GetDataProvider(QOR::LobbyData_ClassName);
    return provider && provider->Is(QOR::LobbyData_ClassName) ? static_cast<QOR::LobbyData*>(provider.get())
                                                              : nullptr;
}

// Only whole-number ids of the list count; anything else in the file is dropped.
Brask::Ptr<Brask::Config> loadReloadAttempts() {
    // Each path returns a sequence, empty at worst, so callers can use AsSeq and AsSequence
    // without checking the type.
    Brask::Ptr<Brask::ConfigSequence> ids(new Brask::ConfigSequence());
    Brask::String text;
    if (!Brask::File::fileExists(kReloadAttemptsFile))
        return Brask::Ptr<Brask::Config>(ids.get());
    Brask::Ptr<Brask::Config> tree;
    if (readSmallFile(kReloadAttemptsFile, kMaxReloadFileSize, text))
        tree = Brask::Config::LoadFromYamlString(text);
    // A file over the size limit also ends up here, since tree stays null. A missing file returned
    // earlier without a trace, as having no list yet is normal.
    if (!tree || !tree->IsSeq()) {
        IwTrace(GAME, ("%s is unreadable; taken as an empty list", kReloadAttemptsFile));
        return Brask::Ptr<Brask::Config>(ids.get());
    }
    for (const Brask::Ptr<Brask::Config>& node : tree->AsSeq())
        if (node && node->IsScalar())
            ids->Add(new Brask::ConfigScalar(node->AsInt()));
    return Brask::Ptr<Brask::Config>(ids.get());
}

void saveReloadAttempts(const Brask::Config& ids) {
    if (!ids.SaveAsYamlFile(kReloadAttemptsFile))
        IwTrace(GAME, ("%s could not be written", kReloadAttemptsFile));
}

} // namespace

bool GameSession::SaveSessionInfoToFile(const Brask::String& saveName) {
    if (!sessionConfig)
        return false;
    Brask::String path = eventSaver.GetFilePath(saveName);
    Brask::Ptr<Brask::Config> tree = sessionConfig->GetAsConfig();
    if (!Brask::ConfigLoader::Save(tree.get(), path.c_str(), "")) {
        IwTrace(GAME, ("The session-info file %s.v2 could not be written", path.c_str()));
        return false;
    }
    return true;
}

// Tries the ConfigLoader form first and the older form at the same path when that gives no tree.
// The session's own sessionConfig is not touched; the caller gets a new object, or null when
// neither form can be read.
Brask::Ptr<SessionConfig> GameSession::LoadSessionConfigFromFile(const Brask::String& path) {
    Brask::Ptr<Brask::Config> tree;
    if (Brask::ConfigLoader::FileExist(path.c_str(), ""))
        tree = Brask::ConfigLoader::Load(path.c_str(), "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    if (!tree)
        tree = loadLegacyInfo(path);
    Brask::Ptr<SessionConfig> config(new SessionConfig());
    if (!tree || !config->LoadFromConfig(tree.get(), false)) {
        IwTrace(GAME, ("No readable session-info file at %s", path.c_str()));
        return nullptr;
    }
    return config;
}

// The other Update methods publish through here, so a spectator's device sends none of their
// values. Without a lobby provider the value is dropped silently.
void GameSession::UpdateSessionSetting(const Brask::String& key, const Brask::String& value) {
    // The session's settings are its players' to change.
    if (spectate)
        return;
    if (QOR::LobbyData* lobby = lobbyData(game))
        lobby->UpdateSessionSettings(GetSessionId(), key, value);
}

// Nothing is sent while loading, so the turns passed through on the way to the saved position do
// not reach the lobby.
void GameSession::UpdateTurnPlayerInSessionSettings(Player* player) {
    if (!online || IsLoading() || !player)
        return;
    UpdateSessionSetting("turn_player", Brask::String::Format("%u", (unsigned)player->userId));
}

// Builds one JSON mapping from user id to leader identifier, with an empty string for a seat
// without a leader.
void GameSession::UpdateLeadersInSessionSettings() {
    if (!online || IsLoading())
        return;
    Brask::Ptr<Brask::ConfigMapping> leaders(new Brask::ConfigMapping());
    for (const Brask::Ptr<Brask::Player>& seat : players) {
        Brask::String key = Brask::String::Format("%u", (unsigned)seat->userId);
        Player* player = dynamic_cast<Player*>(seat.get());
        Civil* leader = player && player->GetPlayerImage() ? player->GetPlayerImage()->leader : nullptr;
        if (leader) {
            // Seats can share a user id, and a leader wins over an empty entry. If two seats have
            // id 7 and only the second has a leader, the first adds an empty entry, which is
            // removed here and replaced. In the reverse order the HasKey test below keeps the
            // leader.
            leaders->Remove(key.c_str());
            leaders->Add(key.c_str(), new Brask::ConfigScalar(leader->GetIdentifier()));
        } else if (!leaders->HasKey(key.c_str())) {
            leaders->Add(key.c_str(), new Brask::ConfigScalar(Brask::String()));
        }
    }
    Brask::String json;
    if (leaders->SaveAsJsonString(json, false))
        UpdateSessionSetting("leaders", json);
}

void GameSession::UpdateGameSituation(GameSituation situation, Player* actingPlayer) {
    if (!online || IsLoading())
        return;
    // A move that can still be taken back is not yet a situation.
    if (actingPlayer && actingPlayer->DoneTransactionsCount() > 0)
        return;
    if (actingPlayer == turnPlayer) {
        // Values from the turn player are folded together. For example, 3 becomes 1, unless
        // CanUseQuarvin holds and the events were not resolved before the turn, when it becomes 0;
        // 7 becomes 0 too. Values from another player pass unchanged.
        if (situation == 1 || situation == 3 || situation == 6) {
            PlayerImage* image = actingPlayer ? actingPlayer->GetPlayerImage() : nullptr;
            situation = image && image->CanUseQuarvin() ? (eventsResolvedBeforePlayerTurn ? 1 : 0) : 1;
        } else if (situation == 7) {
            situation = 0;
        }
    }
    // The comparison comes after the folding, so two different inputs that end in the same value
    // cause one update and not two.
    if (situation == gameSituation)
        return;
    gameSituation = situation;
    UpdateSessionSetting("situation", Brask::String::Format("%d", situation));
}

void GameSession::UpdateAgeInSessionSettings() {
    if (!online || IsLoading())
        return;
    UpdateSessionSetting("age", Brask::String::Format("%d", currentAge));
}

// Loads the file on the first call and keeps the list in memory afterwards. The add and remove
// methods call this first and rely on it to make reloadAttempts non-null.
bool GameSession::IsOnReloadAttemptsList() {
    if (!reloadAttempts)
        reloadAttempts = loadReloadAttempts();
    const int id = GetSessionId().id;
    const Brask::Config::Seq& ids = reloadAttempts->AsSeq();
    return std::any_of(ids.begin(), ids.end(), [id](const Brask::Ptr<Brask::Config>& node) { return node->AsInt() == id; });
}

// An id already listed is not added again, and the file is then left unwritten.
void GameSession::AddToReloadAttemptsList() {
    if (IsOnReloadAttemptsList())
        return;
    reloadAttempts->AsSequence().Add(new Brask::ConfigScalar(GetSessionId().id));
    saveReloadAttempts(*reloadAttempts);
}

void GameSession::RemoveFromReloadAttemptsList() {
    if (!IsOnReloadAttemptsList())
        return;
    const int id = GetSessionId().id;
    Brask::ConfigSequence& ids = reloadAttempts->AsSequence();
    for (int i = 0; i < ids.GetSize(); ++i)
        if (ids[i].AsInt() == id) {
            // Removal shifts the later entries, so the loop must stop here. One removal is enough
            // for ids added by AddToReloadAttemptsList, which keeps them unique.
            ids.Remove((unsigned)i);
            break;
        }
    saveReloadAttempts(*reloadAttempts);
}

} // namespace VURN
