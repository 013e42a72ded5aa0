/*
 * Plays music through s3eAudio, from named playlists or single paths, and moves a playlist on when
 * a song ends. The play calls lead to playMusic, which starts a song from its buffered bytes or
 * its file; the audio module's stop event then reaches onMusicStopped, which starts the list's
 * next song or runs the registered callbacks. Two fields tell that event why a song ended: stopped
 * for a call to stop, replacedStops for a song replaced by another.
 */
#include "BraskMusicManager.h"

#include "BraskBaseGame.h"
#include "BraskConfig.h"
#include "BraskGameSession.h"
#include "BraskMediaPath.h"
#include "s3eAudio.h"
#include "s3eDebug.h"
#include "s3eDevice.h"
#include "s3eFile.h"

#include <cstdlib>

namespace Brask {

namespace {
constexpr float kSilentVolume = 0.01f;
// Music files are held whole; a larger one is refused.
constexpr int32 kMaxBufferedBytes = 64 * 1024 * 1024;
} // namespace

MusicManager::MusicManager() {
    // Only with the callback module running: a registration made before it
    // could not be removed again and would outlive the manager.
    if (s3eDeviceIsInitialised(S3E_DEVICE_INIT_CALLBACKS))
        registered = s3eAudioRegister(S3E_AUDIO_STOP, (s3eCallback)onMusicStopped, this) == S3E_RESULT_SUCCESS;
}

MusicManager::~MusicManager() {
    if (registered)
        s3eAudioUnRegister(S3E_AUDIO_STOP, (s3eCallback)onMusicStopped);
    for (auto& entry : buffered)
        std::free(entry.second.data);
}

// Reads a map from list name to song sequence. A refused song is left out and the rest of its list
// is kept; a name already present keeps its existing list, as AddPlaylist ignores the new one.
void MusicManager::LoadPlayLists() {
    Ptr<Config> config = Config::LoadFromYaml(kConfigFile);
    if (!config || !config->IsMap())
        return;
    for (const auto& [name, songs] : config->AsMap()) {
        Ptr<PlayList> list(new PlayList(name));
        list->SetPlayingType(PlayList::LoopInOrder);
        for (const Ptr<Config>& song : songs->AsSeq()) {
            String file = song->AsString();
            if (!MediaPath::IsSafe(file.c_str(), false)) {
                IwTraceChannel("MUSIC", "song refused in %s: %s", kConfigFile, file.c_str());
                continue;
            }
            list->AddSong(String(kMusicFolder).Append(file));
        }
        AddPlaylist(list);
    }
}

void MusicManager::AddPlaylist(Ptr<PlayList> list) {
    if (!list || playLists.count(list->GetName()))
        return;
    playLists[list->GetName()] = list;
}

Ptr<PlayList> MusicManager::GetPlaylist(const String& name) const {
    auto found = playLists.find(name);
    return found == playLists.end() ? nullptr : found->second;
}

void MusicManager::PlayPlaylist(const String& name) {
    BaseGame* game = GetGame();
    Ptr<GameSession> session = game ? game->getGameSession() : nullptr;
    if (session && session->IsLoading()) {
        // Held until LoadingStopped; a later request during the same loading replaces this one.
        requestedPlayList = name;
        return;
    }
    stopped = false;
    Ptr<PlayList> list = GetPlaylist(name);
    if (!list)
        return;
    int status = s3eAudioGetInt(S3E_AUDIO_STATUS);
    if ((status == S3E_AUDIO_PLAYING || status == S3E_AUDIO_PAUSED) && list == currentPlayList) {
        s3eAudioResume();
        return;
    }
    currentPlayList = list;
    // One repeat, so that the song ends and onMusicStopped can go on to the next.
    playMusic(list->GetCurrentSong(), 1);
}

void MusicManager::PlayCurrentPlaylist() {
    stopped = false;
    if (currentPlayList)
        playMusic(currentPlayList->GetCurrentSong(), 1);
}

void MusicManager::SetPlaylist(const String& name) {
    if (Ptr<PlayList> list = GetPlaylist(name))
        currentPlayList = list;
}

std::string MusicManager::getNextSong() { return currentPlayList ? currentPlayList->Next() : std::string(); }

bool MusicManager::play(const std::string& path, int repeats) {
    stopped = false;
    return playMusic(path, repeats);
}

bool MusicManager::PlayCurrent(int repeats) {
    if (currentSong.empty())
        return false;
    stopped = false;
    return playMusic(currentSong, repeats);
}

bool MusicManager::playMusic(const std::string& path, int repeats) {
    stopped = false;
    if (path == currentSong && s3eAudioIsPlaying())
        return true;
    // Remembered before the volume test: below 0.01 nothing is started and the answer is still
    // true, and PlayCurrent can start the song once the volume is up.
    currentSong = path;
    if (volume < kSilentVolume)
        return true;
    s3eAudioRequestPriority(0);
    // Starting over a playing or paused song is expected to bring a stop event for the old one. It
    // is counted before the start, so that onMusicStopped does not take it for the end of the new
    // song.
    int status = s3eAudioGetInt(S3E_AUDIO_STATUS);
    if (status == S3E_AUDIO_PLAYING || status == S3E_AUDIO_PAUSED)
        ++replacedStops;
    // Zero and negative counts become 0; a plain cast would turn -1 into 4294967295.
    uint32 times = repeats > 0 ? (uint32)repeats : 0;
    auto found = buffered.find(path);
    s3eResult result = found != buffered.end()
                           ? s3eAudioPlayFromBuffer(found->second.data, (uint32)found->second.size, times)
                           : s3eAudioPlay(path.c_str(), times);
    if (result == S3E_RESULT_SUCCESS)
        return true;
    s3eAudioGetError();
    return false;
}

void MusicManager::stop() {
    // Set before the audio stops, so that the stop event finds it and starts no further song.
    stopped = true;
    s3eAudioStop();
    s3eAudioRequestPriority(1);
}

void MusicManager::pause() { s3eAudioPause(); }

void MusicManager::resume() { s3eAudioResume(); }

bool MusicManager::isPlaying() const { return s3eAudioIsPlaying(); }

// Scales to the module's integer volume, 0.5 giving 128. Raising the volume does not itself start
// a song that playMusic held back.
void MusicManager::setVolume(float value) {
    volume = value;
    s3eAudioSetInt(S3E_AUDIO_VOLUME, (int32)(value * 256.0f));
}

bool MusicManager::bufferMusicFile(const std::string& path) {
    if (buffered.count(path))
        return true;
    s3eFile* file = s3eFileOpen(path.c_str(), "rb");
    if (!file) {
        s3eFileGetError();
        return false;
    }
    int32 size = s3eFileGetSize(file);
    // An empty or too large file leaves data null, so it shares the failure exit below with a
    // failed malloc; free accepts null.
    char* data = size > 0 && size <= kMaxBufferedBytes ? static_cast<char*>(std::malloc((size_t)size)) : nullptr;
    if (!data || s3eFileRead(data, (uint32)size, 1, file) != 1) {
        s3eFileGetError();
        std::free(data);
        s3eFileClose(file);
        return false;
    }
    s3eFileClose(file);
    buffered[path] = MusicBufferData{data, size};
    return true;
}

void MusicManager::deleteFromBuffer(const std::string& path) {
    auto found = buffered.find(path);
    if (found == buffered.end())
        return;
    std::free(found->second.data);
    buffered.erase(found);
}

void MusicManager::RegisterStoppedCallback(const String& name, fastdelegate::FastDelegate0<void> callback) {
    stoppedCallbacks[name] = callback;
}

void MusicManager::InvokeStoppedCallbacks() {
    // A copy: a callback may register or replace callbacks.
    std::map<String, fastdelegate::FastDelegate0<void>> callbacks = stoppedCallbacks;
    for (auto& entry : callbacks)
        if (entry.second)
            entry.second();
}

// To be called after the session has stopped loading: before that, PlayPlaylist would store the
// request again and the last line would drop it.
void MusicManager::LoadingStopped() {
    if (!requestedPlayList.isEmpty()) {
        String name = requestedPlayList;
        requestedPlayList = String();
        PlayPlaylist(name);
    }
    requestedPlayList = String();
}

// Events for replaced songs are dropped first. Otherwise the list's next song starts, unless there
// is no list, the list gives an empty name or stop was called; in these cases the callbacks run.
// Clearing stopped at the end makes one call to stop cover one event.
int32_t MusicManager::onMusicStopped(void*, void* userData) {
    MusicManager* manager = static_cast<MusicManager*>(userData);
    if (!manager)
        return 0;
    if (manager->replacedStops > 0) {
        --manager->replacedStops;
        return 0;
    }
    if (manager->currentPlayList) {
        std::string next = manager->currentPlayList->Next();
        if (!next.empty() && !manager->stopped) {
            manager->playMusic(next, 1);
            manager->stopped = false;
            return 0;
        }
    }
    manager->InvokeStoppedCallbacks();
    manager->stopped = false;
    return 0;
}

} // namespace Brask
