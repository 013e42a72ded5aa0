// Building a game from its configuration: the fixed tables of speeds, card
// sets and game types, the seats of each kind of game with their names,
// colours and computer opponents, the save name, the pass-and-play
// hand-over and the game scene.
#include "VURNGameSession.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskEventManagers.h"
#include "BraskSeededOrder.h"
#include "QORGame.h"
#include "QOROnlineSessionDescription.h"
#include "VURNCivil.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGraphStats.h"
#include "VURNMilitary.h"
#include "VURNNextPlayerScene.h"
#include "VURNPlayer.h"
#include "VURNSessionTexts.h"
#include "VURNTutorial.h"
#include "s3eFile.h"

#include <algorithm>
#include <cstring>

namespace VURN {

namespace {

// Turns a session configuration into a game ready to play and translates between names and numbers
// for speeds, card sets and game types. StartGameFromSessionConfig checks the number of seats
// before it changes anything, drops the old seats and creates new ones from network records,
// configured players or built-in defaults. A hot-seat game then prepares its hand-over, and
// InitGame builds the scene and sizes the statistics, which needs the seats complete. Online
// settings are read separately in InitializeOnlineSession. While the game runs, update delivers
// held events, drives the tutorial and starts a pending hot-seat reload.
struct SpeedName {
    const char* name;
    GameSession::Speed speed;
};

// In the order the names are tested.
constexpr SpeedName kSpeedNames[] = {
    {"superBlitz", GameSession::SPEED_SUPER_BLITZ},       {"liveBlitz", GameSession::SPEED_LIVE_BLITZ},
    {"liveStandard", GameSession::SPEED_LIVE_STANDARD},   {"liveRelaxed", GameSession::SPEED_LIVE_RELAXED},
    {"asyncFaster", GameSession::SPEED_ASYNC_FASTER},     {"asyncStandard", GameSession::SPEED_ASYNC_STANDARD},
    {"asyncMedium", GameSession::SPEED_ASYNC_MEDIUM},     {"asyncLong", GameSession::SPEED_ASYNC_LONG},
    {"debugFast", GameSession::SPEED_LIVE_BLITZ},
};

// Indexed by the numeric value of Speed, so the order must follow that enum. It is not the order
// of the name table above, where asyncStandard comes before asyncMedium.
constexpr const char* kSpeedKeys[] = {"speed_live_superblitz", "speed_live_blitz",    "speed_live_standard",
                                      "speed_live_relaxed",    "speed_async_faster",  "speed_async_medium",
                                      "speed_async_standard",  "speed_async_long"};

// The position is the card set's number; entry 0 doubles as the fallback for numbers out of range.
constexpr const char* kCardSetNames[] = {"original", "rebalanced", "expansion", "mix"};

// The position is the game type's number. These names also end up in save names, so changing one
// changes the file a game is saved under.
constexpr const char* kGameTypeNames[] = {"hotseat", "singleplayer", "multiplayer", "tutorial", "campaign", "unknown"};

// The pool seats take colours from, in order.
constexpr Brask::Color kColorPool[] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_RED, Brask::COLOR_BLUE};

struct DefaultSeat {
    const char* name;
    Brask::Gender gender;
    const char* avatar;
};

// Taken by seat position when the configuration lists no players. Seats beyond the table get no
// name, gender or avatar from here.
constexpr DefaultSeat kDefaultSeats[] = {
    {"brandol", Brask::GENDER_MALE, "avatars/common/01.png"}, {"Tiku", Brask::GENDER_FEMALE, "avatars/common/08.png"},
    {"Yuz", Brask::GENDER_MALE, "avatars/common/10.png"},     {"Jorvo", Brask::GENDER_MALE, "avatars/common/09.png"},
    {"Zebrik", Brask::GENDER_MALE, "avatars/common/13.png"},
};

// A name a save file may carry: letters, digits, '_' and '-' only.
bool isPlainName(const Brask::String& name) {
    if (name.isEmpty())
        return false;
    // Plain ASCII ranges, independent of the locale. Dots, slashes and spaces fail, so "part-2"
    // passes and "../part" does not.
    for (const char* c = name.c_str(); *c; ++c) {
        const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                        *c == '_' || *c == '-';
        if (!ok)
            return false;
    }
    return true;
}

// A record without a slot, or whose slot has no id, counts as 0 and sorts before higher slots.
int slotId(const Brask::NetPlayersInfo::PlayerInfo& info) {
    return info.slot && info.slot->HasScalar("id") ? (*info.slot)["id"].AsInt() : 0;
}

// Gives -1 without an active profile or an online account; the caller takes a negative result as
// "no local seat".
int32_t localUserId() {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    return profile && profile->onlineAccount ? profile->onlineAccount->userId : -1;
}

// A scenario seat named "?<digit>" takes the scenario's own name for it.
Brask::String seatName(const ConfigPlayer& configured, const Brask::String& scenario) {
    Brask::String name = configured.GetName();
    const char* text = name.c_str();
    // With scenario "duel", the name "?2" becomes the text "sc-duel-player2". Other lengths, a
    // missing scenario or a name flagged as default leave the configured name as it is.
    if (name.getLength() == 2 && text[0] == '?' && text[1] >= '0' && text[1] <= '9' && !scenario.isEmpty() &&
        !configured.isDefaultName)
        return SessionTexts::Game(Brask::String::Format("sc-%s-player%d", scenario.c_str(), text[1] - '0'));
    return name;
}

} // namespace

// ---- fixed tables ----

const char* GameSession::GetStringFromCardSet(int set) {
    return set >= 1 && set <= 3 ? kCardSetNames[set] : kCardSetNames[0];
}

// Starts at 1, since "original" and any unknown name both end in the fallback.
int GameSession::GetCardSetFromString(const Brask::String& name) {
    for (int set = 1; set <= 3; ++set)
        if (name == kCardSetNames[set])
            return set;
    return CS_ORIGINAL;
}

// Names must match exactly. "debugFast" shares the live blitz speed, and anything not in the
// table, such as "unlimited", means endless.
GameSession::Speed GameSession::GetSpeedFromString(const Brask::String& name) {
    for (const SpeedName& entry : kSpeedNames)
        if (name == entry.name)
            return entry.speed;
    return SPEED_ENDLESS;
}

const char* GameSession::GetLocKeyFromSpeed(int speed) {
    // The table has 8 keys: 0 to 7 pick one, while a negative number or 8 and above gives the
    // endless key.
    return speed >= 0 && speed < (int)std::size(kSpeedKeys) ? kSpeedKeys[speed] : "speed_endless";
}

const char* GameSession::GetNameOfTypeGame(int type) {
    return type >= 0 && type < (int)std::size(kGameTypeNames) ? kGameTypeNames[type] : "";
}

// A campaign with scenario "duel-1" saves as "duel-1". One named "a/b" fails the plain-name test
// and falls back to "autosave" plus the type's name, as for other game types.
Brask::String GameSession::GetSaveNameForConfig(const SessionConfig& config) {
    // A challenge saves under its own identifier, where the challenges
    // screen and the last-challenge shortcut look for it; a scenario name
    // reaches a file path only when it is a plain name.
    if (config.gameType == GTCampaign && isPlainName(config.scenario))
        return config.scenario;
    Brask::String name("autosave");
    name.Append(GetNameOfTypeGame(config.gameType));
    return name;
}

bool GameSession::ReloadInPassAndPlay() const { return sessionConfig && sessionConfig->hotseatType == 1; }

// True if a tutorial object exists or the configuration asks for one, so the answer is right
// before that object has been created.
bool GameSession::ShouldBeTutorial() const {
    return tutorial || (sessionConfig && (sessionConfig->isTutorial || sessionConfig->gameType == GTTutorial));
}

Brask::Ptr<GameScene> GameSession::GetVURNGameScene() const { return gameScene; }

QOR::Log* GameSession::GetGameLog() const {
    QOR::LogArea* area = gameScene ? gameScene->GetLogArea() : nullptr;
    return area ? area->GetLog() : nullptr;
}

// ---- building a game ----

bool GameSession::StartGameFromSessionConfig(Brask::Ptr<SessionConfig> config) {
    if (!config) {
        Brask::ConsoleLog::Error("GameSession", "no session configuration to start a game from");
        return false;
    }
    // Both conditions are needed: a configuration marked online but of another type still gets its
    // seats from the local branch.
    const bool networked = config->isOnline && config->gameType == GTMultiPlayer;
    const Brask::Ptr<Brask::NetPlayersInfo> net = config->GetNetPlayersInfo();
    // Configured players are counted if there are any; network records count for a networked game
    // or when no players are configured.
    const int seats = networked || config->configPlayers.empty() ? (int)net->GetPlayerInfos().size()
                                                                 : (int)config->configPlayers.size();
    // A tutorial starts with this device's player alone: the script seats the opponent.
    const int fewest = config->isTutorial || config->gameType == GTTutorial ? 1 : kMinSeats;
    // Leaves before anything is reset, so a refused configuration does not disturb the players
    // already there.
    if (seats < fewest || seats > kMaxSeats) {
        Brask::ConsoleLog::Error("GameSession", Brask::String::Format("a game seats %d to 4 players, the configuration has %d",
                                                                      fewest, seats));
        return false;
    }

    // Clears what belongs to the previous game, including the hand-over scene and reload data,
    // which PreparePassAndPlay creates again only for hot-seat games.
    RemoveAllPlayers();
    SetThisPlayer(nullptr);
    nextPlayerScene = nullptr;
    passAndPlayReloadData = nullptr;
    StartFromConfig(config);
    online = config->isOnline;
    sessionId = Brask::SessionId(config->sessionID);
    version = config->version;
    seed = config->seed;
    // The name is set before saving is switched on, so nothing of this game is written under the
    // previous one.
    eventSaver.SetSaveName(GetSaveNameForConfig(*config));
    eventSaver.SetSavingEnabled(true);

    if (networked) {
        CreatePlayersMultiPlayer(*net);
    } else {
        eventManager = new Brask::SinglePlayerEventManager();
        // Just one of the two ways creates seats: if the list is empty the loop below does not
        // run.
        if (config->configPlayers.empty())
            CreatePlayersSinglePlayer(seats);
        for (size_t i = 0; i < config->configPlayers.size(); ++i) {
            const Brask::Ptr<ConfigPlayer>& configured = config->configPlayers[i];
            Brask::Ptr<Player> seat(new Player((int)i, configured.get(), this));
            seat->local = true;
            // The position in the configuration serves as both seat number and player ID, starting
            // at 0.
            seat->SetID(Brask::PlayerID((int)i));
            seat->SetName(seatName(*configured, config->scenario));
            seat->SetGender(configured->gender);
            seat->SetAvatar(configured->avatarPath);
            seat->SetPlayerColor(configured->color);
            // A negative level stands for a seat without a computer opponent; level 0 already
            // creates one.
            const int level = configured->GetAILevel();
            if (level >= 0)
                seat->CreateAI(level);
            AddPlayer(seat.get());
            // If several seats carry the mark, the last one becomes this device's player.
            if (configured->isThisPlayer)
                SetThisPlayer(seat.get());
        }
    }
    // Comes after the seats, because the reload looks for the seat on turn by its colour.
    if (config->gameType == GTHotSeat)
        PreparePassAndPlay();
    InitGame();
    return true;
}

// A hot-seat game gets the hand-over scene in either mode; the reload data below concerns the
// reload mode alone.
void GameSession::PreparePassAndPlay() {
    nextPlayerScene = new NextPlayerScene();
    if (!ReloadInPassAndPlay())
        return;
    const Brask::String path = eventSaver.GetFilePath("pap_reload.config");
    Brask::Ptr<Brask::Config> data;
    // A missing file is no error but a fresh start. A file that cannot be read, or is not a map,
    // is logged and then treated the same way.
    if (s3eFileCheckExists(path.c_str())) {
        data = Brask::Config::LoadFromFile(path.c_str(), Brask::Config::COMPRESSION_LZ4);
        if (!data || !data->IsMap()) {
            Brask::ConsoleLog::Error("GameSession", "the pass-and-play reload file is unreadable; the game goes on");
            data = nullptr;
        }
    }
    if (!data) {
        // An empty map, so that reload mode has a data object from the start. No hand-over screen
        // is shown in this case.
        passAndPlayReloadData = Brask::Ptr<Brask::Config>(new Brask::ConfigMapping());
        return;
    }
    passAndPlayReloadData = data;
    // The file stores the turn player's colour, not a seat number; a missing entry reads as 0. If
    // no seat has that colour, this device keeps the player set from the configuration.
    const int turnColor = data->HasScalar("turn_pl") ? (*data)["turn_pl"].AsInt() : 0;
    for (int i = 0; i < GetPlayersCount(); ++i) {
        Player* seat = GetVURNPlayer(i);
        if (seat && (int)seat->GetPlayerColor() == turnColor) {
            SetThisPlayer(seat);
            break;
        }
    }
    Player* local = GetThisVURNPlayer();
    if (local) {
        // The count of events seen is kept per colour, so each player sharing the device has an
        // entry of their own. Without one the count starts at 0.
        Brask::String key("ev_seen_");
        key.Append(local->GetPlayerColorAsString());
        SetUserEventsSeen(data->HasScalar(key.c_str()) ? (*data)[key.c_str()].AsInt() : 0);
    }
    // Loading mode and leader are set before the scene is shown for the local player.
    nextPlayerScene->SetLoadingMode(true);
    nextPlayerScene->leaderId = data->HasScalar("leader") ? (*data)["leader"].AsString() : Brask::String();
    nextPlayerScene->ShowNextPlayerScene(local);
    if (game) {
        // The hand-over screen takes the place of the loading scene, and the game is kept from
        // hiding it.
        game->SetLoadingScene(nextPlayerScene.get());
        if (Game* vurn = dynamic_cast<Game*>(game))
            vurn->SetAbleToHideLoadingScene(false);
    }
}

void GameSession::CreatePlayersSinglePlayer(int count) {
    for (int i = 0; i < count; ++i) {
        Brask::Ptr<Player> seat(new Player(i, nullptr, this));
        seat->local = true;
        seat->SetID(Brask::PlayerID(i));
        // Guards the table: a seat number past its end keeps what the constructor gave it.
        if (i < (int)std::size(kDefaultSeats)) {
            seat->SetName(kDefaultSeats[i].name);
            seat->SetGender(kDefaultSeats[i].gender);
            seat->SetAvatar(kDefaultSeats[i].avatar);
        }
        // Seats 0 and 1 are played by the computer at level 0; later seats get no opponent here.
        if (i < 2)
            seat->CreateAI(0);
        AddPlayer(seat.get());
    }
}

void GameSession::CreatePlayersMultiPlayer(const Brask::NetPlayersInfo& info) {
    // A copy, so sorting leaves the session's own records in their order.
    std::vector<Brask::NetPlayersInfo::PlayerInfo> records = info.GetPlayerInfos();
    // Every client must come to the same order from the same records (they
    // come in seat order).
    if (!records.empty() && records.front().slot) {
        // Orders by slot, then by user ID. Slot/user pairs 2/5, 1/9 and 1/7 come out as users 7,
        // 9, 5 on every client, whatever order they arrived in.
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            return slotId(a) != slotId(b) ? slotId(a) < slotId(b) : a.userId < b.userId;
        });
    } else {
        // Without slots the order is derived from the seed, which has to be the same on all
        // clients.
        Brask::OrderSeatsWithoutSlots(records, sessionConfig ? sessionConfig->seed : 0);
    }

    const int32_t me = localUserId();
    std::vector<Brask::Color> requested;
    std::vector<Player*> others;
    Player* local = nullptr;
    for (size_t k = 0; k < records.size(); ++k) {
        const Brask::NetPlayersInfo::PlayerInfo& record = records[k];
        Brask::Ptr<Player> seat(new Player((int)k, nullptr, this));
        seat->SetID(Brask::PlayerID((int)k));
        // The first match wins, so at most one seat is local. The test for a negative ID keeps a
        // device without an account from matching a record that also carries -1.
        const bool isLocal = me >= 0 && record.userId == me && !local;
        seat->local = isLocal;
        if (isLocal) {
            local = seat.get();
            // This device's request goes to the front and so gets first pick. If the seats ask for
            // green, red (local) and green, the list reads red, green, green.
            requested.insert(requested.begin(), record.color);
            SetThisPlayer(seat.get());
        } else {
            requested.push_back(record.color);
            others.push_back(seat.get());
        }
        seat->userId = record.userId;
        seat->SetGender(record.isMale ? Brask::GENDER_MALE : Brask::GENDER_FEMALE);
        // Marks a computer seat run online. The length test guarantees the characters the text key
        // is cut from; the leading '#' is not part of that key.
        if (record.login.StartsWith("#AI") && record.login.getLength() >= 5) {
            Brask::String key("online_");
            key.Append(record.login.getSubString(1, 4).toLower());
            // The gender has to be set before this, since the name's text depends on it.
            seat->SetName(SessionTexts::Common(key, seat->GetGender()));
            seat->SetOnlineAI(true);
        } else {
            seat->SetName(record.login);
        }
        // The order counts from 1, unlike the seat number and ID, which count from 0.
        seat->SetOrder((int)k + 1);
        AddPlayer(seat.get());
    }

    // The colours come back in the order of the requests, so they are handed out the same way: the
    // local seat, if there is one, then the others.
    const std::vector<Brask::Color> colors = GetPlayerColors(requested);
    size_t next = 0;
    if (local)
        local->SetPlayerColor(colors[next++]);
    for (Player* seat : others)
        seat->SetPlayerColor(colors[next++]);
}

// Two passes: requests that can be met take their colour, then the rest are filled from what
// remains. Red, red, blue first gives red, black, blue; the pool still holds green and yellow, so
// the result is red, green, blue.
std::vector<Brask::Color> GameSession::GetPlayerColors(const std::vector<Brask::Color>& requested) {
    std::vector<Brask::Color> pool(std::begin(kColorPool), std::end(kColorPool));
    std::vector<Brask::Color> result;
    bool unmatched = false;
    for (Brask::Color colour : requested) {
        auto found = std::find(pool.begin(), pool.end(), colour);
        if (found != pool.end()) {
            result.push_back(colour);
            // A colour leaves the pool once given, so no two seats share one.
            pool.erase(found);
        } else {
            // Black marks an open place. It is not in the pool, so a request for black is filled
            // from the pool as well.
            result.push_back(Brask::COLOR_BLACK);
            unmatched = true;
        }
    }
    if (!unmatched)
        return result;
    size_t next = 0;
    // Waits until all requests were tried, so a seat without a match cannot take a colour that a
    // later seat asked for. Once the pool is empty the colour is NONE.
    for (Brask::Color& colour : result)
        if (colour == Brask::COLOR_BLACK)
            colour = next < pool.size() ? pool[next++] : Brask::COLOR_NONE;
    return result;
}

void GameSession::ShuffleConfigPlayers(const SessionConfig& source,
                                       std::vector<Brask::Ptr<ConfigPlayer>>& target) const {
    // Appends to the target; players already in it are shuffled along with the new ones.
    target.insert(target.end(), source.configPlayers.begin(), source.configPlayers.end());
    // No heap pass over the references: compared as identities, they would
    // order the seats by where the objects happen to lie in memory, so one
    // seed could seat the players differently from run to run and device to
    // device. The shuffle starts from the configuration's own order.
    Brask::SeededShuffle(target, sessionConfig ? sessionConfig->seed : source.seed);
}

void GameSession::InitializeOnlineSession(const QOR::OnlineSessionDescription& description) {
    QOR::EventSession::InitializeOnlineSession(description);
    const Brask::Config* settings = description.settings.get();
    // Falls back when there are no settings at all or the key holds no scalar.
    auto text = [settings](const char* key, const char* fallback) {
        return settings && settings->HasScalar(key) ? (*settings)[key].AsString() : Brask::String(fallback);
    };
    // Without this entry the count keeps its earlier value.
    if (settings && settings->HasScalar("inconsistency_ignore_cnt"))
        inconsistencyIgnoreCount = (*settings)["inconsistency_ignore_cnt"].AsInt();
    // The fallback "unlimited" is not in the speed table and therefore yields the endless speed.
    speed = GetSpeedFromString(text("speed", "unlimited"));
    // Overrides the card set from the configuration; a missing or unknown name sets the original
    // one.
    if (sessionConfig)
        sessionConfig->cardSet = (uint8_t)GetCardSetFromString(text("card_set", "original"));
    if (description.state == 2)
        onlineDescriptionKind2 = true;
    // The key's presence is enough, whatever its value. The flag is only raised here and not
    // lowered by a later description without the key.
    if (settings && settings->HasKey("tournament_id"))
        tournament = true;
}

void GameSession::InitGame() {
    gameScene = new GameScene(ShouldBeTutorial());
    if (game)
        game->changeScene(Brask::Ptr<Brask::BaseScene>(gameScene.get()));
    // The board starts the tutorial once it is built (GameScene::loadResources).
    InitStats();
    // A snapshot of the seats at the start. Resignations shrink the list of playing seats later,
    // while this one keeps everybody.
    originalPlayers.clear();
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* seat = GetVURNPlayer(i))
            originalPlayers.push_back(seat);
    // Sized for all starting players, so seats must not be added after this point.
    graphStats = new GraphStats(GetPlayersCount());
}

// ---- cards in play and seats ----

void GameSession::ClearCivilsFromGame(int age) {
    // Null entries do not match any age and stay in the list. Used before an age's decks are dealt
    // again, as is the military counterpart below.
    std::erase_if(civilsInGame, [age](const Civil* civil) { return civil && civil->GetAge() == age; });
}

void GameSession::ClearMilitariesFromGame(int age) {
    std::erase_if(militariesInGame, [age](const Military* military) { return military && military->GetAge() == age; });
}

// Same order and length as the input, each raw pointer becoming a counted reference.
std::vector<Brask::Ptr<Brask::Player>> GameSession::RetypePlayersToBraskPlayers(const std::vector<Player*>& players) {
    return std::vector<Brask::Ptr<Brask::Player>>(players.begin(), players.end());
}

// ---- life ----

bool GameSession::update(float elapsed) {
    // The base class runs before held events are delivered, so a state it changes in this frame is
    // the one that meets them.
    QOR::EventSession::update(elapsed);
    // Events that waited for a state taking events.
    DeliverHeldEvents();
    UpdateTutorial(elapsed);
    // A pass-and-play hand-over reloads once its queued moves came back.
    if (hotSeatReloadPending && IsEventQueueEmpty())
        reloadForNextHotSeatPlayer();
    return true;
}

void GameSession::SetUI() {
    QOR::EventSession::SetUI(true);
    // The thinking icon shows for the computer seat that acts now.
    if (Brask::Ptr<GameScene> scene = GetVURNGameScene())
        scene->HandleAIIcons(true);
    // Done after the base class has refreshed the interface, so the refresh does not override it.
    if (tutorial)
        for (QOR::Component* component : tutorial->GetPulsingComponents())
            component->SetVisualState(QOR::Component::Pulsing, false);
}

void GameSession::CleanUp() {
    RemoveAllPlayers();
    // The reference to this device's player is separate from the seat list; left alone, it would
    // go on naming a removed seat.
    SetThisPlayer(nullptr);
}

} // namespace VURN
