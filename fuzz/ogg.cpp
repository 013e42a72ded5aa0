// Ogg Vorbis sounds: the input is one Ogg Vorbis file, made a sound from
// memory and from a file, then decoded block by block as a playing channel
// does, looping.
#include "FuzzSupport.h"

#include "BraskOggStream.h"
#include "BraskSound.h"
#include "BraskSoundSystem.h"
#include "SoundSynth.h"

#include <memory>

namespace {

Brask::SoundSystem* soundSystem = nullptr;

// A playing channel's refills: a few blocks of its own stream, looping.
void Play(const Brask::Sound& sound, const uint8_t* data, size_t size) {
    Brask::OggStream stream;
    const bool opened = sound.IsStreamed() ? sound.InitStream(stream) : stream.Init(data, unsigned(size));
    if (!opened)
        return;
    std::vector<char> block(Brask::SoundSystem::BUFF_SIZE);
    for (int i = 0; i < 8 && !stream.IsEndOfStream(); ++i) {
        const int written = stream.DecodeNextBlock(true, block.data(), int(block.size()));
        fuzz::Check(written >= 0 && written <= int(block.size()), "a block was written past its end");
    }
    stream.Reset();
    stream.GetCurrentPCM();
}

void CheckSound(const Brask::Sound* sound) {
    if (!sound)
        return;
    fuzz::Check(sound->GetDurationMs() >= 0 && sound->GetDuration() >= 0, "a sound of negative length");
    fuzz::Check(sound->IsStreamed() || sound->GetDurationMs() <= Brask::Sound::kWholeBufferMaxMs,
                "a long sound was decoded whole");
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    soundgen::Samples tone(2205, 0.0f);
    soundgen::Note note;
    note.duration = 0.1;
    soundgen::AddTone(tone, note);
    fuzz::WriteSeed(folder, "mono", soundgen::EncodeOgg(tone, 22050, 0.0f));
    fuzz::WriteSeed(folder, "stereo", soundgen::EncodeOgg(std::vector<soundgen::Samples>(2, tone), 11025, 0.0f));
    // Stated long: the same sound at a low rate lasts past the whole-buffer limit.
    fuzz::WriteSeed(folder, "streamed", soundgen::EncodeOgg(tone, 500, 0.0f));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    soundSystem = new Brask::SoundSystem();
    soundSystem->Init(2);
    fuzz::Check(soundSystem->IsAvailable(), "no sound output (ALSOFT_DRIVERS=null gives a silent one)");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    std::unique_ptr<Brask::Sound> fromMemory(soundSystem->CreateSound(reinterpret_cast<const char*>(data), unsigned(size)));
    CheckSound(fromMemory.get());
    if (fromMemory)
        Play(*fromMemory, data, size);

    fuzz::WriteDriveFile("ram/sound.ogg", data, size);
    std::unique_ptr<Brask::Sound> fromFile(soundSystem->CreateSound("ram://sound.ogg"));
    CheckSound(fromFile.get());
    if (fromFile)
        Play(*fromFile, data, size);
    return 0;
}
