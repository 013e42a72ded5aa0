// A whole computer-only game without a screen: the game object with its
// headless switch, a session of computer seats and the real game scene,
// stepped in fixed frames of game time without pacing.
#include "VURNHeadlessMatch.h"

#include "BraskAnimTimeline.h"
#include "BraskConfig.h"
#include "BraskFile.h"
#include "BraskNetClient.h"
#include "BraskStringManager.h"
#include "BraskTimerManager.h"
#include "BraskUtilsData.h"
#include "BraskVirtualScreen.h"
#include "QORArea.h"
#include "QORProfiles.h"
#include "QORScene.h"
#include "QORState.h"
#include "VURNAI.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNProfile.h"
#include "VURNSeatBoard.h"
#include "VURNSessionConfig.h"
#include "s3eFile.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <sstream>

namespace VURN {

namespace {

// The run's save path is a whole path of its own: the headless player has
// no profile folder in front of it.
class HeadlessProfile : public Profile {
public:
    Brask::String GetProfileDirectory() const override { return Brask::String(); }
};

// The run keeps no profiles file.
class HeadlessProfiles : public QOR::Profiles {
public:
    bool SaveProfilesToMemory() override { return true; }
};

} // namespace

namespace {

constexpr size_t kKeptMessages = 64;

bool isComputerLevel(int level) { return level >= 0 && level <= 3; }
constexpr const char* kCivilCardsPath = "rom://Cards/CivilCards";
constexpr const char* kMilitaryCardsPath = "rom://Cards/MilitaryCards";

// The game object on a surface of the canvas's own size: layouts run as on
// a 4:3 screen, and nothing is drawn.
class HeadlessGame : public Game {
public:
    HeadlessGame() {
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        virtualScreen->update(2048, 1536, s3eScreenInsetsCallbackData{}, true);
        OnScreenChanged(*virtualScreen);
        SetHeadless(true);
    }
    // Something counts on every frame (a count-down timer).
    bool HasFrameDelegates() const { return !frameDelegates.empty(); }
};

void keep(std::vector<std::string>& list, std::string text) {
    if (list.size() < kKeptMessages)
        list.push_back(std::move(text));
}

// The whole file, or nothing when it cannot be read.
std::vector<uint8_t> readFile(const Brask::String& path) {
    std::vector<uint8_t> bytes;
    s3eFile* file = s3eFileOpen(path.c_str(), "rb");
    if (!file)
        return bytes;
    const int32 size = s3eFileGetSize(file);
    if (size > 0) {
        bytes.resize((size_t)size);
        if (s3eFileRead(bytes.data(), 1, (uint32)size, file) != (uint32)size)
            bytes.clear();
    }
    s3eFileClose(file);
    return bytes;
}

// The places the end of the game wrote ("EOG_ORDER"): per item the context
// (age, round, turn player, the item's player), the code, then the place.
// Items name seats by their index among the playing seats, the resigned
// following in the order they resigned.
void readPlaces(const GameSession& session, std::vector<HeadlessMatch::SeatResult>& seats) {
    GameStats* stats = session.GetStats();
    if (!stats)
        return;
    const int playing = session.GetPlayersCount();
    const auto& resigned = session.GetResignedPlayers();
    for (const Brask::Ptr<GameStatsItem>& item : stats->GetItems()) {
        std::istringstream line(item->GetText().c_str());
        int age = 0, round = 0, turn = 0, index = -1, place = 0;
        std::string code;
        if (!(line >> age >> round >> turn >> index >> code >> place) || code != "EOG_ORDER")
            continue;
        const Player* seat = nullptr;
        if (index >= 0 && index < playing)
            seat = session.GetVURNPlayer(index);
        else if (index >= playing && index - playing < (int)resigned.size())
            seat = dynamic_cast<const Player*>(resigned[(size_t)(index - playing)].get());
        for (HeadlessMatch::SeatResult& entry : seats)
            if (seat && entry.seat == seat->GetSeatIndex())
                entry.place = place;
    }
}

} // namespace

struct HeadlessMatch::World {
    Brask::Ptr<HeadlessGame> game;
    // The number of the savable event the running session applied last.
    int eventNumber = 0;
    // Our own card loader, when none was installed before.
    Brask::Ptr<DataLoader> loader;
    DataLoader* previousLoader = nullptr;
};

HeadlessMatch::HeadlessMatch(const Options& chosen) : options(chosen) {}

HeadlessMatch::~HeadlessMatch() { TearDown(); }

const char* HeadlessMatch::OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Finished:
        return "finished";
    case Outcome::Stalled:
        return "stalled";
    case Outcome::Runaway:
        return "runaway";
    default:
        return "failed";
    }
}

GameSession* HeadlessMatch::Session() const {
    return world && world->game ? world->game->GetVURNGameSession().get() : nullptr;
}

bool HeadlessMatch::CanWriteSaves(const std::string& savePath) {
    const std::string probe = savePath + ".write-probe";
    Brask::Utils::CreateDirectories(probe.c_str());
    const bool written = Brask::File::saveAtomically(probe.c_str(), "probe", 5);
    if (written)
        Brask::File::fileDelete(probe.c_str());
    return written;
}

HeadlessMatch::Result HeadlessMatch::Play() { return RunGame(std::string()); }

HeadlessMatch::Result HeadlessMatch::Replay(const ReplaySource& source) {
    if (source.saveName.empty()) {
        Result result;
        result.seed = options.seed;
        result.error = "no saved game to replay";
        return result;
    }
    return RunGame(source.saveName);
}

// A new game when no save is named, else the saved one.
HeadlessMatch::Result HeadlessMatch::RunGame(const std::string& saveName) {
    Result result;
    result.seed = options.seed;
    const auto start = std::chrono::steady_clock::now();
    bool ready = BuildWorld(result);
    result.savesOff = !CanWriteSaves(options.savePath);
    if (ready && saveName.empty()) {
        ready = StartNewGame(result);
    } else if (ready && (!world->game->LoadGameFromFile(saveName.c_str()) || !Session())) {
        result.error = "the saved game " + saveName + " could not be loaded";
        ready = false;
    }
    if (ready) {
        WatchEvents(result);
        Run(result);
    }
    Collect(result);
    TearDown();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// ---- set-up ----------------------------------------------------------------

// The game object, its texts and the card catalogue, without a session.
bool HeadlessMatch::BuildWorld(Result& result) {
    if (options.players < 2 || options.players > 4)
        result.error = "a game seats 2 to 4 computer players";
    else if (!options.seatLevels.empty() && (int)options.seatLevels.size() != options.players)
        result.error = "the seats' levels name one level per seat";
    else if (!isComputerLevel(options.level) || !std::all_of(options.seatLevels.begin(), options.seatLevels.end(), isComputerLevel))
        result.error = "the computer level is 0 to 3";
    else if (options.savePath.empty() || options.savePath.back() != '/')
        result.error = "the save folder must end with '/'";
    if (!result.error.empty())
        return false;
    TearDown();
    world = std::make_unique<World>();
    Brask::Config::Init2F();
    world->game = new HeadlessGame();
    Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
    settings->Set("savePath", options.savePath.c_str());
    world->game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
    // Nobody watches: the opponents' moves are not paused for a viewer.
    Brask::Ptr<Profile> profile(new HeadlessProfile());
    profile->turnReplaySpeedAI = Profile::TRS_INSTANT;
    Brask::Ptr<QOR::Profiles> profiles(new HeadlessProfiles());
    profile->name = "headless";
    profiles->AddProfile(profile.get(), true);
    world->game->SetProfiles(profiles);

    world->previousLoader = DataLoader::GetInstance();
    if (world->previousLoader && !world->previousLoader->GetCivils().empty())
        return true;
    world->loader = new DataLoader();
    if (!world->loader->LoadCivilsFromYaml(kCivilCardsPath) || !world->loader->LoadMilitaryFromYaml(kMilitaryCardsPath)) {
        result.error = "the card catalogue could not be read: " + world->loader->GetLoadError();
        return false;
    }
    DataLoader::_instance = world->loader.get();
    return true;
}

bool HeadlessMatch::StartNewGame(Result& result) {
    Brask::Ptr<SessionConfig> config(new SessionConfig());
    config->version = options.version;
    config->seed = options.seed;
    config->agesToPlay = options.agesToPlay;
    config->cardSet = (uint8_t)GameSession::CS_ORIGINAL;
    config->gameType = GameSession::GTSinglePlayer;
    config->isColonizationSingleRounded = options.singleRoundColonisation;
    static const Brask::Color kColours[] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_RED,
                                            Brask::COLOR_BLUE};
    for (int i = 0; i < options.players; ++i) {
        // Seat 0 stands for this device; every seat is a computer opponent.
        const int level = options.seatLevels.empty() ? options.level : options.seatLevels[(size_t)i];
        config->AddConfigPlayer(Brask::String::Format("Computer %d", i + 1), false, Brask::GENDER_MALE, "",
                                kColours[i], i == 0, level == 3, level == 0, level == 1, level == 2, i + 1, nullptr);
    }
    Brask::Ptr<GameSession> session(new GameSession(world->game.get()));
    world->game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    if (!session->StartGameFromSessionConfig(config)) {
        result.error = "the game could not be set up from its configuration";
        return false;
    }
    // A name of this game's own, so that the runs of different seeds keep
    // their files apart.
    session->GetEventSaver().SetSaveName(Brask::String::Format("headless_%u", (unsigned)options.seed));
    return true;
}

// Numbers the running session's savable events from the start of its log,
// live or replayed, and checks the seats after each.
void HeadlessMatch::WatchEvents(Result& result) {
    world->eventNumber = 0;
    QOR::EventSession::SetEventAppliedObserver([this, &result](QOR::EventSession& applier, Brask::BaseEvent& event) {
        GameSession* session = Session();
        if (!session || &applier != session || !event.IsSavable())
            return;
        ++world->eventNumber;
        if (options.checkSeatsAfterEveryEvent)
            CheckSeats(result, world->eventNumber);
        if (options.onEventApplied)
            options.onEventApplied(*session, world->eventNumber);
    });
}

// ---- running ---------------------------------------------------------------

const char* HeadlessMatch::HoldName(Hold hold) {
    switch (hold) {
    case Hold::None: return "merged";
    case Hold::Session: return "session";
    case Hold::QueuedEvents: return "queued events";
    case Hold::GameOrState: return "game or state";
    case Hold::DueNextFrame: return "due next frame";
    case Hold::SceneTree: return "scene tree";
    case Hold::StallGuard: return "stall guard";
    case Hold::Count: break;
    }
    return "?";
}

void HeadlessMatch::Frame() {
    Brask::AnimTimeline::updateRunCount();
    world->game->update(kFrameMs);
}

namespace {

// The first frame (1 for the next one) at whose end `remainingMs` of game
// time have run out, the frames counting kFrameMs each.
int dueFrame(float remainingMs) {
    if (remainingMs <= HeadlessMatch::kFrameMs)
        return 1;
    const double frames = std::ceil(double(remainingMs) / double(HeadlessMatch::kFrameMs));
    return frames >= double(INT_MAX) ? INT_MAX : int(frames);
}

} // namespace

// The frames that can pass as one update before the next one must be
// stepped alone: every frame in between would only count down waits,
// delays and timers. 0 while anything runs that does its work frame by
// frame: a loading replay, a queued or held event, a state that steps on
// its own, an animation or other per-frame work in a scene, a scene change.
// `held` names what keeps the next frame alone.
int HeadlessMatch::QuietFrames(Hold& held) const {
    HeadlessGame& game = *world->game;
    GameSession* session = Session();
    held = Hold::Session;
    if (!session || session->IsLoading() || session->IsPaused() || session->IsTutorial() ||
        session->GetNotSentEventsNum() != 0 || session->GetEventSaver().IsReplayPending() ||
        session->IsHotSeatReloadPending())
        return 0;
    held = Hold::QueuedEvents;
    if (!session->IsEventQueueEmpty())
        return 0;
    if (const Brask::BaseEventManager* events = session->GetEventManager(); events && events->GetEventsCount() > 0)
        return 0;
    const Brask::Ptr<QOR::State> state = session->GetCurrentState();
    // A frame of another length than the merged ones (a scaled state, a
    // skipped frame time) is stepped as it comes.
    held = Hold::GameOrState;
    if (!state || state->GetSpeedFactor() != 1.0f || game.timeScale != 1.0f || game.skipNextFrameTime ||
        game.GetRemovedScenesCount() > 0 || game.HasFrameDelegates())
        return 0;
    // An open connection is polled every frame.
    if (const Brask::NetClient* client = game.GetNetClient();
        client && game.AreNetUpdatesEnabled() && client->GetState() != Brask::NetClient::INACTIVE)
        return 0;

    int due = INT_MAX;
    // A state with seats to drive drives each once its wait is over and
    // skips its own step; without seats it steps once its delay is over. A
    // state that is not interactive is stepped again in the same frame once
    // its delay is over.
    held = Hold::DueNextFrame;
    const std::vector<QOR::State::PlayerProceedInfo>& seats = state->GetPlayersToProceed();
    for (const QOR::State::PlayerProceedInfo& seat : seats) {
        if (seat.wait < 1)
            return 0;
        due = std::min(due, dueFrame(float(seat.wait)));
    }
    if (seats.empty() || !state->IsInteractive())
        due = std::min(due, state->GetDelay() > 0 ? dueFrame(state->GetDelay()) : 1);
    if (state->eventBlockTimer >= 0)
        due = std::min(due, dueFrame(state->eventBlockTimer));
    // A running timer fires in the update that reaches its time: that frame
    // is stepped alone, the merged stretch ends before it.
    if (const float timerMs = game.GetTimerManager().GetTimeToNextDue(); timerMs >= 0)
        due = std::min(due, dueFrame(timerMs));

    for (unsigned i = 0; i < game.GetScenesCount() && due > 1; ++i) {
        Brask::BaseScene* scene = game.GetScene(i);
        if (!scene)
            continue;
        if (scene->GetRemoveCountdown() > 0)
            due = std::min(due, dueFrame(scene->GetRemoveCountdown()));
        auto* view = dynamic_cast<QOR::Scene*>(scene);
        held = Hold::SceneTree;
        if (!view)
            return 0; // a scene whose per-frame work is not known here
        if (view->GetRootArea() && !view->GetRootArea()->IsUpdateIdle())
            return 0;
        if (auto* board = dynamic_cast<GameScene*>(scene))
            if (board->GetQueuedNotificationsCount() > 0 && !board->GetCurrentNotification())
                return 0;
        held = Hold::DueNextFrame;
    }
    held = due > 2 ? Hold::None : Hold::DueNextFrame;
    return due == INT_MAX ? INT_MAX : due - 1;
}

void HeadlessMatch::Run(Result& result) {
    const float stallMs = options.stallMinutes * 60000.0f;
    int lastApplied = Session() ? Session()->GetProcessedEventCount() : 0;
    float sinceEventMs = 0;
    // Game time in whole milliseconds: the sum does not depend on how the
    // frames were merged.
    int64_t gameMs = 0;
    for (;;) {
        GameSession* session = Session();
        if (!session) {
            result.error = "the game session ended before the game did";
            result.outcome = Outcome::Failed;
            break;
        }
        if (session->IsGameFinished() && !session->IsLoading()) {
            result.outcome = Outcome::Finished;
            break;
        }
        // Quiet frames pass as one update, but never past the frame at
        // which the game would count as stalled.
        Hold held = Hold::None;
        int frames = QuietFrames(held);
        if (frames > 1) {
            const float toStall = stallMs - sinceEventMs;
            frames = std::min(frames, std::max(1, dueFrame(toStall) - 1));
            if (frames <= 1)
                held = Hold::StallGuard;
        } else {
            frames = 1;
        }
        if (frames > 1) {
            held = Hold::None;
            result.mergedFrames += frames;
        } else if (held == Hold::None) {
            held = Hold::DueNextFrame;
        }
        ++result.updatesBy[size_t(held)];
        if (frames > 1) {
            Brask::AnimTimeline::updateRunCount();
            world->game->update(kFrameMs * float(frames));
        } else {
            Frame();
        }
        gameMs += int64_t(kFrameMs) * frames;
        ++result.updates;
        session = Session();
        if (!session)
            continue;
        const int events = session->GetEventsNum();
        const int applied = session->GetProcessedEventCount();
        if (applied != lastApplied) {
            lastApplied = applied;
            sinceEventMs = 0;
        } else {
            sinceEventMs += kFrameMs * float(frames);
        }
        if (events > options.maxEvents) {
            result.outcome = Outcome::Runaway;
            result.error = "more than " + std::to_string(options.maxEvents) + " events were applied";
            break;
        }
        if (sinceEventMs > stallMs) {
            const Brask::Ptr<QOR::State> state = session->GetCurrentState();
            const Player* turn = session->GetTurnPlayer();
            std::ostringstream why;
            why << "no event was applied for " << options.stallMinutes << " game minutes after event " << events
                << " (round " << session->GetRound() << ", turn of seat " << (turn ? turn->GetSeatIndex() : -1)
                << ", state " << (state ? state->GetQORClassName() : "none") << ")";
            result.outcome = Outcome::Stalled;
            result.error = why.str();
            break;
        }
        if (options.saveAtEvent > 0 && result.reloadedAfterEvent == 0 && events >= options.saveAtEvent &&
            !session->IsLoading() && !SearchesUnderWay()) {
            if (!SaveAndReload(result))
                break;
            lastApplied = Session()->GetProcessedEventCount();
            sinceEventMs = 0;
        }
    }
    result.gameSeconds += double(gameMs) / 1000.0;
}

// Whether a computer seat keeps the search of its turn between moves: a
// game saved then would not play on as the uninterrupted one.
bool HeadlessMatch::SearchesUnderWay() const {
    GameSession* session = Session();
    for (int i = 0; session && i < session->GetPlayersCount(); ++i)
        if (Player* seat = session->GetVURNPlayer(i); seat && seat->GetAI() && seat->GetAI()->GetRoot())
            return true;
    return false;
}

// Saves the whole log, drops the game and loads it back: the loaded session
// replays the log on the next frames and the computer seats play on.
bool HeadlessMatch::SaveAndReload(Result& result) {
    GameSession* session = Session();
    const Brask::String name = session->GetEventSaver().GetSaveName();
    const int events = session->GetEventsNum();
    if (!session->SaveSessionToFile(name)) {
        result.outcome = Outcome::Failed;
        result.error = "the game could not be saved after event " + std::to_string(events);
        return false;
    }
    // The counts of the session that ends now carry over.
    TakeCounts(result);
    EndSession();
    if (!world->game->LoadGameFromFile(name) || !Session()) {
        result.outcome = Outcome::Failed;
        result.error = "the game saved after event " + std::to_string(events) + " could not be loaded";
        return false;
    }
    result.reloadedAfterEvent = events;
    world->eventNumber = 0;
    return true;
}

void HeadlessMatch::CheckSeats(Result& result, int eventNumber) {
    GameSession* session = Session();
    if (!session)
        return;
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = session->GetVURNPlayer(i);
        const SeatBoard* board = seat ? seat->GetSeatBoard() : nullptr;
        if (!board)
            continue;
        PlayerImage& image = *seat->GetPlayerImage();
        // The tableau against the rules model, then the model against what
        // the current age allows to stay in play.
        Brask::String difference = image.FirstDifference(*board);
        if (difference.isEmpty())
            difference = image.OutdatedInPlay(session->GetCurrentAge(), seat->HasFlag("immortalLeader"));
        if (!difference.isEmpty())
            session->ConsistencyCheck(false, Brask::String::Format("event %d: seat %d: %s", eventNumber,
                                                                   seat->GetSeatIndex(), difference.c_str())
                                                 .c_str());
        if (image.CheckState(*board))
            continue;
        ++result.seatCheckFailures;
        keep(result.seatCheckMessages,
             "event " + std::to_string(eventNumber) + ": seat " + std::to_string(seat->GetSeatIndex()));
    }
}

// ---- results and tear-down ------------------------------------------------

void HeadlessMatch::TakeCounts(Result& result) {
    GameSession* session = Session();
    result.consistencyReports += session->GetConsistencyFailureCount();
    for (const Brask::String& message : session->GetConsistencyMessages())
        keep(result.consistencyMessages, message.c_str());
    result.stateInconsistencies += session->GetStateInconsistencyCount();
}

void HeadlessMatch::Collect(Result& result) {
    GameSession* session = Session();
    if (!session)
        return;
    result.rounds = session->GetRound();
    result.eventsApplied = session->GetEventsNum();
    TakeCounts(result);
    if (GameStats* stats = session->GetStats())
        result.statsLog = stats->GetAsStr().c_str();
    result.seats.clear();
    for (const Brask::Ptr<Player>& seat : session->GetOriginalPlayers()) {
        if (!seat)
            continue;
        SeatResult entry;
        entry.seat = seat->GetSeatIndex();
        entry.culture = seat->GetPlayerImage() ? seat->GetPlayerImage()->culturePoints : 0;
        entry.resigned = session->GetPlayerIndex(seat.get()) < 0;
        result.seats.push_back(entry);
    }
    if (result.outcome == Outcome::Finished)
        readPlaces(*session, result.seats);
    if (options.onFinished)
        options.onFinished(*session);
    const Brask::String name = session->GetEventSaver().GetSaveName();
    result.saveName = name.c_str();
    if (session->SaveSessionToFile(name))
        result.eventLog = readFile(session->GetEventSaver().GetEventsFilePath(name));
    else
        result.savesOff = true;
}

void HeadlessMatch::EndSession() {
    Brask::Ptr<GameSession> session = world && world->game ? world->game->GetVURNGameSession() : nullptr;
    if (!session)
        return;
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (Player* seat = session->GetVURNPlayer(i))
            seat->ClearTransactionsForUndoRedo();
    session->ClearStates();
    session->CleanUp();
    world->game->changeGameSession(nullptr, true);
}

void HeadlessMatch::TearDown() {
    if (!world)
        return;
    QOR::EventSession::SetEventAppliedObserver(nullptr);
    EndSession();
    // The card loader that was there before comes back while the game that
    // may own it still exists.
    if (world->loader && DataLoader::_instance == world->loader.get())
        DataLoader::_instance = world->previousLoader;
    world->game = nullptr;
    world.reset();
}

} // namespace VURN
