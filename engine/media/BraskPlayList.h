#pragma once
// A named list of music files and the rule by which the next song is
// chosen when one ends.
#include "BraskRefCount.h"
#include "BraskString.h"

#include <string>
#include <vector>

namespace Brask {

class PlayList : public RefCount {
public:
    enum ETypeOfPlaying {
        OnceInOrder = 0,   // after the last song the list has ended
        RepeatOne = 1,     // the current song again
        LoopInOrder = 2,   // after the last song the first
        Shuffle = 3,       // an unchosen song at random; all chosen: start over
        HoldLast = 4,      // after the last song the last again
    };

    explicit PlayList(const String& name) : name(name) {}
    ~PlayList() override = default;

    void SetPlayingType(ETypeOfPlaying type) { playingType = type; }
    ETypeOfPlaying GetPlayingType() const { return playingType; }
    void AddSong(const String& path);
    // The current song's path; empty for an empty list.
    std::string GetCurrentSong();
    // Moves on by the playing type; empty when the list has ended.
    std::string Next();

    const String& GetName() const { return name; }
    int GetIndex() const { return index; }
    int GetSongCount() const { return (int)songs.size(); }
    bool IsMarked(int song) const { return played[(size_t)song]; }

private:
    static float draw();
    void markRandom();

    String name;
    std::vector<std::string> songs;
    std::vector<bool> played;
    int index = 0;
    ETypeOfPlaying playingType = OnceInOrder;
};

} // namespace Brask
