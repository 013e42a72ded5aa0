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
        // Every unmarked song has the same chance.
        int pick = (int)(draw() * (float)unmarked);
        if (pick >= unmarked)
            pick = unmarked - 1;
        for (int i = 0; i < count; ++i) {
            if (played[(size_t)i])
                continue;
            if (pick-- == 0) {
                index = i;
                break;
            }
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
