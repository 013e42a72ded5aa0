#ifndef QOR_SOUNDLOADER_H
#define QOR_SOUNDLOADER_H
// Plays the game's named sound effects: a logical name ("BUTTON_GENERIC",
// a card identifier) is looked up in the sound list "sounds/config.yaml",
// which gives a file below "sounds/" and a volume factor, or several such
// variants of which one is picked at random at every play. Silent while a
// saved game is replayed without animation and while sounds are off.
#include "BraskConfig.h"

namespace QOR {

class SoundLoader {
public:
    SoundLoader() = default;
    // Not virtual, as derived catalogues hold no state of their own.
    ~SoundLoader() = default;

    void Play(const char* name, float volume);
    // After `delay` ms of frame time (0 plays at once).
    void PlayDelayed(const char* name, float delay, float volume);

    virtual Brask::String GetConfigFilename();
    // "sounds/" + the file the name resolves to; writes its volume factor.
    // Unlisted names are their own file (the empty name too); an entry of
    // no valid form is "_notfound_".
    virtual Brask::String GetNameFromConfig(const char* name, float* volumeFactor);
    void LoadConfig();

private:
    bool mayPlay() const;
    void play(const char* name, float delay, float volume, bool delayed);

    Brask::Ptr<Brask::Config> config;
};

} // namespace QOR

#endif
