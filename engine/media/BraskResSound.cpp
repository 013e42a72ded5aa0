/*
 * Records where a sound's data lives and builds the Sound only when GetSound is first called, so
 * creating a resource opens no file. The Create functions fill in a new resource through the
 * matching Init, which also stores the sound system that GetSound will use. GetSound then takes
 * one of three routes: bytes in memory, a streamed file, or a file read whole. The resource owns
 * the resulting Sound and deletes it.
 */
#include "BraskResSound.h"

#include "BraskFile.h"
#include "BraskMediaPath.h"
#include "BraskSound.h"
#include "BraskSoundSystem.h"
#include "s3eDebug.h"

#include <climits>
#include <vector>

namespace Brask {

namespace {
// Sound files are small; a larger one is refused rather than read whole.
constexpr int kMaxSoundFileBytes = 64 * 1024 * 1024;

} // namespace

ResSound* ResSound::Create(const char* name, bool streamFromFile) {
    if (!MediaPath::IsSafe(name, true)) {
        IwTraceChannel("RESOURCES", "sound name refused: %s", name ? name : "(null)");
        return nullptr;
    }
    ResSound* resource = new ResSound();
    resource->Init(name, SoundSystem::GetInstance(), streamFromFile);
    return resource;
}

ResSound* ResSound::Create(const char* bytes, unsigned long size) {
    ResSound* resource = new ResSound();
    resource->Init(bytes, size, SoundSystem::GetInstance());
    return resource;
}

ResSound* ResSound::CreateWAV(const char* bytes, unsigned long size, unsigned sampleRate) {
    ResSound* resource = new ResSound();
    resource->InitWAV(bytes, size, sampleRate, SoundSystem::GetInstance());
    return resource;
}

ResSound::~ResSound() {
    // Channels must let go of the sound before it is deleted.
    if (sound) {
        // The system is looked up afresh here and may be null, in which case no channel is told to
        // stop.
        if (SoundSystem* owner = SoundSystem::GetInstance())
            owner->GetPlayer().StopByResSound(this);
    }
    delete sound;
}

bool ResSound::Init(const char* fileName, SoundSystem* owner, bool stream) {
    name = fileName ? fileName : "";
    system = owner;
    streamFromFile = stream;
    data = nullptr;
    dataSize = 0;
    isWAV = false;
    return true;
}

bool ResSound::Init(const char* bytes, unsigned long size, SoundSystem* owner) {
    name = "";
    system = owner;
    data = bytes;
    dataSize = size;
    isWAV = false;
    return true;
}

bool ResSound::InitWAV(const char* bytes, unsigned long size, unsigned sampleRate, SoundSystem* owner) {
    Init(bytes, size, owner);
    isWAV = true;
    wavSampleRate = sampleRate;
    return true;
}

Sound* ResSound::GetSound() {
    if (sound)
        return sound;
    if (!system)
        return nullptr;
    if (data) {
        if (isWAV) {
            // Despite its name this counts PCM bytes after the header: a dataSize of 1036 gives
            // 1000. Data shorter than the header gives 0, as the unsigned subtraction would
            // otherwise wrap to a huge count.
            unsigned samples = dataSize >= Sound::kWavHeaderBytes && dataSize - Sound::kWavHeaderBytes <= UINT_MAX
                                   ? (unsigned)(dataSize - Sound::kWavHeaderBytes)
                                   : 0;
            sound = system->CreateSoundWAV(data, samples, wavSampleRate, (unsigned long)dataSize);
        } else if (dataSize <= UINT_MAX) {
            sound = system->CreateSound(data, (unsigned)dataSize);
        }
        return sound;
    }
    if (streamFromFile) {
        sound = system->CreateSound(name.c_str());
        return sound;
    }
    File file;
    if (!file.open(name.c_str(), "rb", false))
        return nullptr; // a missing file is not an error: it simply plays nothing
    int size = file.getFileSize();
    if (size <= 0 || size > kMaxSoundFileBytes)
        return nullptr;
    // This block dies on return. Sound::Init copies the compressed bytes of a sound it will
    // stream, so no Sound points into it.
    std::vector<char> block((size_t)size);
    bool read = file.read(block.data(), size);
    file.close();
    if (read)
        sound = system->CreateSound(block.data(), (unsigned)size);
    return sound;
}

} // namespace Brask
