#pragma once
// Background music through the platform's music player: the current song,
// the music volume, play lists read from "music/config.yaml" that move on
// when a song ends, music files held in memory, listeners told when the
// music has stopped, and a play-list request deferred while a session is
// loading. Owned by the game object; main thread only.
#include "BraskPlayList.h"
#include "BraskRefCount.h"
#include "BraskString.h"
#include "FastDelegate.h"

#include <map>
#include <string>

namespace Brask {

// One music file read into memory (C allocator, owned by the manager).
struct MusicBufferData {
    char* data = nullptr;
    int size = 0;
};

class MusicManager : public RefCount {
public:
    static constexpr const char* kConfigFile = "music/config.yaml";
    static constexpr const char* kMusicFolder = "music/";

    MusicManager();
    ~MusicManager() override;

    // Adds the lists of the music configuration (a missing file adds none).
    void LoadPlayLists();
    // Keeps the first list of a name.
    void AddPlaylist(Ptr<PlayList> list);
    // While the game's session is loading the request waits for
    // LoadingStopped.
    void PlayPlaylist(const String& name);
    void PlayCurrentPlaylist();
    void SetPlaylist(const String& name);
    Ptr<PlayList> GetPlaylist(const String& name) const;
    Ptr<PlayList> GetCurrentPlaylist() const { return currentPlayList; }
    std::string getNextSong();

    // repeats: how often the song plays, 0 without end.
    bool play(const std::string& path, int repeats);
    // False when there is no current song.
    bool PlayCurrent(int repeats);
    // True when the music plays, already played, or the volume forbids it;
    // false when the platform refused to play.
    bool playMusic(const std::string& path, int repeats);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    // 0 to 1; the platform's volume runs to 256.
    void setVolume(float value);
    float getVolume() const { return volume; }
    const std::string& GetCurrentSong() const { return currentSong; }
    const String& GetRequestedPlaylist() const { return requestedPlayList; }
    bool IsStopped() const { return stopped; }

    bool bufferMusicFile(const std::string& path);
    void deleteFromBuffer(const std::string& path);
    bool IsBuffered(const std::string& path) const { return buffered.count(path) != 0; }

    void RegisterStoppedCallback(const String& name, fastdelegate::FastDelegate0<void> callback);
    void InvokeStoppedCallbacks();
    void LoadingStopped();

    // The platform's music-stopped callback; userData is the manager.
    static int32_t onMusicStopped(void* systemData, void* userData);

private:
    std::string currentSong;
    float volume = 1.0f;
    std::map<std::string, MusicBufferData> buffered;
    std::map<String, Ptr<PlayList>> playLists;
    Ptr<PlayList> currentPlayList;
    String requestedPlayList;
    std::map<String, fastdelegate::FastDelegate0<void>> stoppedCallbacks;
    bool stopped = false;
    // The platform reports a replaced song as stopped; those reports are
    // not song ends and must not move a play list on.
    int replacedStops = 0;
    bool registered = false;
};

} // namespace Brask
