// The background music: a song type names a file, started on the engine's
// music manager at the option's volume; asking for the song that plays
// does not restart it; another type of the same file does. A volume of
// 0.01 or less counts as silence.
#include "BraskMusicManager.h"
#include "BraskOptions.h"
#include "VURNGame.h"

namespace VURN {

namespace {

const char* const kSongs[] = {
    "Music/VURN Main Menu.mp3", "Music/VURN - Ancient.mp3", "Music/VURN - Age I.mp3",
    "Music/VURN - Age II.mp3",  "Music/VURN - Age III.mp3", "Music/VURN - Age IV.mp3",
    "Music/VURN - War.mp3",     "Music/VURN - End Game.mp3", "Music/VURN Main Menu.mp3",
    "Music/VURN - Age IV.mp3",
};

constexpr float kSilence = 0.01f;

} // namespace

const char* Game::GetSongFile(int type) { return type >= 1 && type <= 10 ? kSongs[type - 1] : nullptr; }

void Game::StartSong(SongType type, bool restart) {
    if (type == currentSong && !restart)
        return;
    const char* file = GetSongFile(type);
    currentSong = type;
    Brask::MusicManager* music = GetMusicManager();
    if (!music)
        return;
    const float volume = GetOptions() ? GetOptions()->GetMusicVolume() : 1.0f;
    music->setVolume(volume);
    if (!file)
        return;
    // The manager keeps a file that already plays: a restart, or another
    // song type of the same file (the final events after the menu, the
    // credits after the tutorial), stops it first so it starts over.
    if (restart || music->GetCurrentSong() == file)
        music->stop();
    music->play(file, 0);
    music->setVolume(volume);
    if (volume <= kSilence)
        music->stop();
    else if (!music->isPlaying())
        music->PlayCurrent(1);
}

void Game::SetMusicVolume(float volume, bool save) const {
    if (Brask::MusicManager* music = GetMusicManager()) {
        music->setVolume(volume);
        if (volume <= kSilence)
            music->stop();
        else if (!music->isPlaying())
            music->PlayCurrent(1);
    }
    if (save && GetOptions())
        GetOptions()->SetMusicVolume(volume, true);
}

void Game::SetSoundVolume(float volume, bool save) const {
    if (save && GetOptions())
        GetOptions()->SetSoundVolume(volume, true);
}

} // namespace VURN
