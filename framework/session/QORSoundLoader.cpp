#include "QORSoundLoader.h"

#include "BraskBaseGame.h"
#include "BraskRandom.h"
#include "BraskSoundSystem.h"
#include "QOREventSession.h"
#include "s3eDebug.h"

namespace QOR {

namespace {
constexpr const char* kSoundFolder = "sounds/";
constexpr const char* kNotFound = "_notfound_";

// Variants are presentation: they draw from the game's second generator,
// never from the one that deals cards.
float drawVariant() {
    if (Brask::BaseGame* game = Brask::GetGame())
        return game->GetRandom2().GetRand();
    static Brask::Random fallback;
    return fallback.GetRand();
}

// [file, factor]: false when the node is not exactly that.
bool readPair(const Brask::Config& node, Brask::String& file, float& factor) {
    if (!node.IsSeq() || node.GetSize() != 2)
        return false;
    file = node[0].AsString();
    factor = node[1].AsFloat();
    return true;
}
} // namespace

Brask::String SoundLoader::GetConfigFilename() { return Brask::String("sounds/config.yaml"); }

void SoundLoader::LoadConfig() {
    if (config)
        return;
    config = Brask::Config::LoadFromFile(GetConfigFilename().c_str(), Brask::Config::COMPRESSION_LZ4);
}

Brask::String SoundLoader::GetNameFromConfig(const char* name, float* volumeFactor) {
    Brask::String file(kNotFound);
    float factor = 1.0f;
    if (!config)
        LoadConfig();
    const char* key = name ? name : "";
    if (config && config->HasSeq(key)) {
        const Brask::Config& entry = (*config)[key];
        int count = entry.GetSize();
        // An empty sequence is no entry: the name is played as unlisted.
        if (count == 0) {
            file = key;
        } else {
            int chosen = (int)(drawVariant() * (float)count);
            if (chosen >= count)
                chosen = count - 1;
            Brask::String read;
            float readFactor = 1.0f;
            const Brask::Config& pair = entry[0].IsSeq() ? entry[chosen] : entry;
            if (readPair(pair, read, readFactor)) {
                file = read;
                factor = readFactor;
            }
        }
    } else if (config && config->HasScalar(key)) {
        file = (*config)[key].AsString();
    } else {
        file = key;
    }
    // Any name is played from the sounds folder as it stands: the file layer
    // normalises the path and refuses one that would leave its drive.
    if (volumeFactor)
        *volumeFactor = factor;
    return Brask::String(kSoundFolder).Append(file);
}

bool SoundLoader::mayPlay() const {
    Brask::Ptr<EventSession> session = GetEventSession();
    if (session && session->GetLoadingState() == EventSession::LOADING_REPLAY)
        return false;
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;
    return options && options->GetSoundVolume() > 0.0f;
}

void SoundLoader::play(const char* name, float delay, float volume, bool delayed) {
    if (!mayPlay())
        return;
    float factor = 1.0f;
    Brask::String path = GetNameFromConfig(name, &factor);
    Brask::SoundSystem* system = Brask::SoundSystem::GetInstance();
    if (!system)
        return;
    Brask::SoundPlayer::Options options;
    options.volume = factor * volume;
    if (delayed)
        system->GetPlayer().PlayDelayed(path, delay, options);
    else
        system->GetPlayer().Play(path, options);
}

void SoundLoader::Play(const char* name, float volume) { play(name, 0.0f, volume, false); }

void SoundLoader::PlayDelayed(const char* name, float delay, float volume) { play(name, delay, volume, true); }

} // namespace QOR
