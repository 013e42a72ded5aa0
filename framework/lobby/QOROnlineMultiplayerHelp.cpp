/*
 * Decides which help text the lobby shows and remembers it per profile. A request picks an id, may
 * store a finished text in the map of hints, and starts the one-shot timer; when it fires,
 * ShowDelayedHint takes the pending id and ShowHint opens the window, marks the hint and saves the
 * file. The shown mark is tested both when scheduling and when showing, canShow only when showing.
 * The file is read in the constructor, from the folder of the profile active at that moment.
 */
#include "QOROnlineMultiplayerHelp.h"

#include "BraskFile.h"
#include "QORGame.h"
#include "QORProfile.h"
#include "s3eDebug.h"

namespace QOR {

const char* const OnlineMultiplayerHelp::FILE_NAME = "onlinehelp.yaml";

namespace {

constexpr float kOpenSessionDelay = 500;
constexpr float kJoinDelay = 800;

Brask::Ptr<Profile> ActiveProfile() {
    Game* game = GetQORGame();
    return game ? game->GetActiveProfile() : nullptr;
}

} // namespace

// ---- one hint ----

OnlineMultiplayerHint::OnlineMultiplayerHint(const Brask::Config* entry) {
    // [true] in the file reads as shown; a bare true, an empty sequence or [true, false] leaves
    // the default false, so that hint may come once more.
    if (entry && entry->IsSeq() && entry->AsSequence().GetSize() == 1) {
        const Brask::Config* value = entry->AsSequence().GetItems()[0].get();
        shown = value && value->IsScalar() && value->AsBool();
    }
}

Brask::Ptr<Brask::ConfigSequence> OnlineMultiplayerHint::CreateSaveConfig() const {
    Brask::Ptr<Brask::ConfigSequence> entry = new Brask::ConfigSequence();
    entry->AddScalar(shown);
    return entry;
}

// ---- the help ----

OnlineMultiplayerHelp::OnlineMultiplayerHelp(Brask::Ptr<Brask::StringManager> strings)
    : delayTimer("onlinehelp"), strings(std::move(strings)) {
    delayTimer.callback = fastdelegate::MakeDelegate(this, &OnlineMultiplayerHelp::ShowDelayedHint);
    delayTimer.repeat = false;
    LoadFromFile();
}

// Restarts the delay, whatever was being counted. Opening a session at 0 ms and joining it at 300
// ms drops the opening hint, due at 500, and shows the joining one at 1100; the dropped hint is
// not marked as shown and can be asked for again.
void OnlineMultiplayerHelp::Schedule(const Brask::String& id, float delayMs) {
    delayTimer.duration = delayMs;
    delayTimer.Reset();
    delayTimer.Start();
    pendingHint = id;
}

void OnlineMultiplayerHelp::ShowHint(const Brask::String& id, float delayMs) {
    // The lookup creates a missing entry, so a hint that was only scheduled also goes into the
    // next saved list, as false.
    if (hints[id].shown)
        return;
    Schedule(id, delayMs);
}

void OnlineMultiplayerHelp::ShowHint(const Brask::String& id, float delayMs, const Brask::Gender& gender) {
    ShowHint(id, strings ? strings->Msg(id, gender) : Brask::String(), delayMs);
}

void OnlineMultiplayerHelp::ShowHint(const Brask::String& id, const Brask::String& text, float delayMs) {
    OnlineMultiplayerHint& hint = hints[id];
    if (hint.shown)
        return;
    hint.text = text;
    Schedule(id, delayMs);
}

void OnlineMultiplayerHelp::ShowHint(const Brask::String& id) {
    if (!canShow)
        return;
    OnlineMultiplayerHint& hint = hints[id];
    if (hint.shown)
        return;
    // A text stored at scheduling wins; only an empty one is made here, which needs both the
    // string manager and an active profile.
    Brask::String text = hint.text;
    if (text.isEmpty() && strings)
        if (Brask::Ptr<Profile> profile = ActiveProfile())
            text = strings->Msg(id, Brask::Gender(profile->gender));
    if (Game* game = GetQORGame())
        game->ShowHintWindow(text, [this] { DoNotShowHints(); });
    hint.shown = true;
    SaveToFile();
}

void OnlineMultiplayerHelp::ShowDelayedHint() {
    // ShowHint takes its id by reference, so it gets a copy. The member is cleared before the
    // call, so that a hint scheduled while the window opens is not wiped afterwards.
    const Brask::String id = pendingHint;
    pendingHint = Brask::String();
    ShowHint(id);
}

// The first match wins: unavailable, then owner, then the state of the session. A live session
// that is full and has a mission gives open_session_tap_rt_full, but open_session_tap_in_other_rt
// if inLiveGame is set too; for a session that is not live, inLiveGame has no effect. A member who
// is not the owner gets a hint only when the session is unavailable.
void OnlineMultiplayerHelp::ShowOpenSessionHint(bool available, bool isOwner, bool isMember, bool cannotJoin,
                                                bool isLive, bool inLiveGame, bool hasMission,
                                                const Brask::String& ownerLogin, const Brask::Gender& playerGender,
                                                const Brask::Gender& ownerGender) {
    if (!available) {
        ShowHint("open_session_tap_unavailable", kOpenSessionDelay);
        return;
    }
    if (isOwner) {
        const Brask::String id = isLive ? "rt_created" : "tb_created";
        ShowHint(id, kOpenSessionDelay, playerGender);
        return;
    }
    const char* id = nullptr;
    if (isLive)
        id = inLiveGame   ? "open_session_tap_in_other_rt"
             : cannotJoin ? "open_session_tap_rt_full"
             : hasMission ? "open_session_tap_rt_mpm"
                          : "open_session_tap_rt";
    else
        id = cannotJoin ? "open_session_tap_tb_full" : hasMission ? "open_session_tap_tb_mpm" : "open_session_tap_tb";
    if (isMember || !strings)
        return;
    ShowHint(id, strings->Msg(id, ownerLogin, playerGender, ownerGender), kOpenSessionDelay);
}

// A live session ignores the owner's state. For the others, a state besides IN_LOBBY and OFFLINE
// keeps the away text set as the start value.
void OnlineMultiplayerHelp::ShowJoinSessionHint(bool isLive, Brask::BraskOnlineState::OnlineState ownerState,
                                                const Brask::String& ownerLogin, const Brask::Gender& playerGender,
                                                const Brask::Gender& ownerGender) {
    const char* id = "join_tb_away";
    if (isLive)
        id = "join_rt";
    else if (ownerState == Brask::BraskOnlineState::IN_LOBBY)
        id = "join_tb_online";
    else if (ownerState == Brask::BraskOnlineState::OFFLINE)
        id = "join_tb_offline";
    if (strings)
        ShowHint(id, strings->Msg(id, ownerLogin, playerGender, ownerGender), kJoinDelay);
}

void OnlineMultiplayerHelp::DoNotShowHints() {
    canShow = false;
    SaveToFile();
}

// A missing profile or account counts as no newcomer, so a first load without them turns hints off
// and saves that.
bool OnlineMultiplayerHelp::IsNewbie() const {
    Brask::Ptr<Profile> profile = ActiveProfile();
    Brask::Ptr<Brask::OnlineAccount> account = profile ? profile->GetNetOnlineAccount() : nullptr;
    return account && account->rank == 1;
}

Brask::String OnlineMultiplayerHelp::GetSaveFilePath() const {
    Brask::Ptr<Profile> profile = ActiveProfile();
    // Folder and name are joined without a separator, so the folder must end in one.
    return profile ? profile->GetProfileDirectory() + FILE_NAME : Brask::String(FILE_NAME);
}

void OnlineMultiplayerHelp::LoadFromFile() {
    const Brask::String path = GetSaveFilePath();
    if (Brask::File::fileExists(path.c_str())) {
        Brask::Ptr<Brask::Config> config = Brask::Config::LoadFromFile(path.c_str(), Brask::Config::COMPRESSION_NONE);
        if (!config)
            IwTraceChannel("LOBBY", "the hint file %s could not be read; hints stay on", path.c_str());
        LoadFromConfig(config.get());
        return;
    }
    // A player who is no newcomer when the help first meets him never sees hints.
    if (IsNewbie())
        return;
    // Written now so that the decision lasts: the next load finds the file and does not ask for
    // the rank again.
    canShow = false;
    SaveToFile();
}

void OnlineMultiplayerHelp::LoadFromConfig(const Brask::Config* config) {
    if (!config || !config->IsMap() || !config->AsMapping().HasKey("canshow"))
        return;
    const Brask::ConfigMapping& file = config->AsMapping();
    canShow = file.GetValueAsBool("canshow", false);
    if (!canShow || !file.HasMap("hints"))
        return;
    for (const auto& [id, entry] : file.GetValue("hints")->AsMapping().GetNodes()) {
        // Entries are merged into the map; a hint the file does not name stays as it is. Texts are
        // not saved, so the text is emptied and ShowHint makes it anew.
        OnlineMultiplayerHint& hint = hints[id];
        hint.text = Brask::String();
        hint.shown = OnlineMultiplayerHint(entry.get()).shown;
    }
}

Brask::Ptr<Brask::ConfigMapping> OnlineMultiplayerHelp::CreateSaveConfig() const {
    Brask::Ptr<Brask::ConfigMapping> file = new Brask::ConfigMapping();
    file->Set("canshow", canShow);
    // With hints off the list is left out; a later load stops at canshow anyway.
    if (!canShow)
        return file;
    Brask::Ptr<Brask::ConfigMapping> entries = new Brask::ConfigMapping();
    for (const auto& [id, hint] : hints)
        entries->Add(id.c_str(), hint.CreateSaveConfig().get());
    file->Add("hints", entries.get());
    return file;
}

bool OnlineMultiplayerHelp::SaveToFile() {
    const Brask::String path = GetSaveFilePath();
    if (CreateSaveConfig()->SaveAsFile(path.c_str(), Brask::Config::COMPRESSION_NONE))
        return true;
    IwTraceChannel("LOBBY", "the hint file %s could not be saved", path.c_str());
    return false;
}

} // namespace QOR
