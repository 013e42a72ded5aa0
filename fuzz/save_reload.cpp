// Saved games: the input is one save, its session-info file and its event
// log (a little-endian uint32 giving the info file's length, the info
// file, then the log). A save the game loads is replayed into the real
// game session without a screen and saved again; that save must load,
// replay the same events and write the same two files once more.
#include "FuzzGame.h"

#include "BraskAnimTimeline.h"
#include "QOREventSaver.h"
#include "QORProfiles.h"
#include "VURNGameSession.h"
#include "VURNHeadlessMatch.h"
#include "VURNProfile.h"

#include <cstring>

namespace {

constexpr const char* kSaves = "saves";
constexpr float kFrameMs = 16.0f;

fuzz::HeadlessGame* game = nullptr;

std::string Save(const std::string& info, const std::string& events) {
    const uint32_t length = (uint32_t)info.size();
    std::string bytes(sizeof length, '\0');
    std::memcpy(bytes.data(), &length, sizeof length);
    return bytes + info + events;
}

std::string SaveFile(const std::string& name, const char* extension) {
    return fuzz::ReadHostFile(fuzz::Drives() / "ram" / kSaves / (name + extension));
}

// Real saves: computer-only games of two, three and four seats, cut short
// after some events.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    for (int players = 2; players <= 4; ++players) {
        VURN::HeadlessMatch::Options options;
        options.players = players;
        options.seed = players * 7;
        options.maxEvents = 20 * players;
        options.savePath = std::string("ram://") + kSaves + "/";
        const VURN::HeadlessMatch::Result result = VURN::HeadlessMatch(options).Play();
        const std::string info = SaveFile(result.saveName, ".v2"), events = SaveFile(result.saveName, ".events");
        fuzz::Check(!info.empty() && !events.empty(), "a computer-only game leaves no save");
        fuzz::WriteSeed(folder, "players-" + std::to_string(players), Save(info, events));
    }
}

// Frames until the loaded log is replayed (a bounded number: a log may
// hold events that never settle).
void Replay(VURN::GameSession& session) {
    const int frames = 100 + 4 * session.GetEventsNum();
    for (int frame = 0; frame < frames && session.IsLoading(); ++frame) {
        Brask::AnimTimeline::updateRunCount();
        game->update(kFrameMs);
        if (game->GetVURNGameSession().get() != &session)
            return;
    }
}

// What a loaded save gives: its files written again and the events taken.
struct Loaded {
    bool loaded = false; // the save loaded and its session ran to the end of the replay
    bool saved = false;
    int events = 0;
    int processed = 0;
    std::string info, log;
};

Loaded LoadAndSave(const char* name, const char* saveAs) {
    Loaded loaded;
    if (!game->LoadGameFromFile(name))
        return loaded;
    Brask::Ptr<VURN::GameSession> session = game->GetVURNGameSession();
    if (!session)
        return loaded;
    Replay(*session);
    loaded.loaded = game->GetVURNGameSession() == session;
    if (loaded.loaded) {
        loaded.saved = session->SaveSessionToFile(saveAs);
        loaded.events = session->GetEventsNum();
        loaded.processed = session->GetProcessedEventCount();
        loaded.info = SaveFile(saveAs, ".v2");
        loaded.log = SaveFile(saveAs, ".events");
    }
    fuzz::EndSession(*game);
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Drives();
    fuzz::UseRomTree();
    fuzz::MakeSeedsIfAsked(MakeSeeds);
    game = new fuzz::HeadlessGame();
    game->AddRef();
    Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
    settings->Set("savePath", (std::string("ram://") + kSaves + "/").c_str());
    game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
    game->SetStringTable("gameStrings", Brask::Ptr<QOR::StringManager>(new QOR::StringManager("EN")));
    Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
    profile->turnReplaySpeedAI = VURN::Profile::TRS_INSTANT;
    Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    profiles->SetActiveProfile(profile.get());
    game->SetProfiles(profiles);
    std::filesystem::create_directories(fuzz::Drives() / "ram" / kSaves);
    fuzz::Check(QOR::EventSaver().GetEventsFilePath("input") == Brask::String("ram://saves/input.events"),
                "the saves are not where the harness writes its input");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint32_t infoLength = 0;
    if (size < sizeof infoLength || size > (1u << 18))
        return 0;
    std::memcpy(&infoLength, data, sizeof infoLength);
    if (infoLength > size - sizeof infoLength)
        return 0;
    const char* info = reinterpret_cast<const char*>(data) + sizeof infoLength;
    fuzz::WriteDriveFile(std::string("ram/") + kSaves + "/input.v2", info, infoLength);
    fuzz::WriteDriveFile(std::string("ram/") + kSaves + "/input.events", info + infoLength,
                         size - sizeof infoLength - infoLength);

    const Loaded first = LoadAndSave("input", "again");
    if (!first.loaded)
        return 0;
    fuzz::Check(first.saved, "a loaded game cannot be saved");
    const Loaded second = LoadAndSave("again", "third");
    fuzz::Check(second.loaded && second.saved, "a game saved after loading does not load and save again");
    fuzz::Check(second.events == first.events, "a saved game reloads with another number of events");
    fuzz::Check(second.processed == first.processed, "a saved game replays another number of events");
    fuzz::Check(second.info == first.info, "a saved game's session-info file changes on reloading");
    fuzz::Check(second.log == first.log, "a saved game's event log changes on reloading");
    return 0;
}
