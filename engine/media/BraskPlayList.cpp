/*
 * Holds song paths and picks the one to play by the playing type. GetCurrentSong leaves the
 * position alone, except that a shuffled list with no marks first draws its start; Next moves on
 * from there. Both share the index and the played marks, one for each song.
 */
#include "BraskPlayList.h"

#include "BraskRandom.h"

namespace Brask {

void PlayList::AddSong(const String& path) {
    songs.emplace_back(path.c_str());
    played.push_back(false);
}

float PlayList::draw() {
    Random random;
    return random.GetRand();
}

void PlayList::markRandom() {
    int count = (int)songs.size();
    int chosen = (int)(draw() * (float)count);
    // Keeps the index in range if the draw reaches 1: with 4 songs, 0.6 gives 2, while 1.0 gives 4
    // and is brought back to 3. The list must not be empty.
    index = chosen < count ? chosen : count - 1;
    played[(size_t)index] = true;
}

std::string PlayList::GetCurrentSong() {
    if (songs.empty())
        return std::string();
    if (playingType == Shuffle) {
        bool anyMarked = false;
        for (bool mark : played)
            anyMarked = anyMarked || mark;
        if (!anyMarked)
            markRandom();
    }
    return songs[(size_t)index];
}

std::string PlayList::Next() {
    int count = (int)songs.size();
    if (count == 0)
        return std::string();
    switch (playingType) {
    case OnceInOrder:
        if (index >= count - 1) {
            // Rewinds, so the ended list can be played again from its first song.
            index = 0;
            return std::string();
        }
        ++index;
        break;
    case RepeatOne:
        break;
    case LoopInOrder:
        index = index >= count - 1 ? 0 : index + 1;
        break;
    case HoldLast:
        if (index < count - 1)
            ++index;
        break;
    case Shuffle: {
        int unmarked = 0;
        for (bool mark : played)
            unmarked += mark ? 0 : 1;
        if (unmarked == 0) {
            played.assign(played.size(), false);
            unmarked = count;
        }
        // The walk stops at the (unmarked - 1 - draw)-th unmarked song: with
        // more than one unmarked, the first of them is never the next one.
        int left = unmarked - 1;
        // With songs 0 to 3 and only 1 marked, left is 2 and a draw of 0.6 gives stopAt 1: song 0
        // lowers left to 1, song 1 is passed over and song 2 is chosen.
        const int stopAt = left == 0 ? 0 : (int)(draw() * (float)left);
        for (int i = 0; i < count; ++i) {
            if (played[(size_t)i])
                continue;
            if (left == stopAt) {
                index = i;
                break;
            }
            --left;
        }
        played[(size_t)index] = true;
        break;
    }
    default:
        return std::string();
    }
    return songs[(size_t)index];
}

} // namespace Brask
