// Sixteen channels streaming 10 s of generated music through the sound
// channels' refill path (decode a block, upload it to an OpenAL buffer),
// beside bare ov_read of the same data. The "vs_bare" counter is our time
// over the bare time: the cost of the stream and buffer handling. Runs on
// OpenAL Soft's silent output unless ALSOFT_DRIVERS says otherwise.
#include "BraskOggStream.h"
#include "BraskSound.h"
#include "BraskSoundSystem.h"
#include "SoundSynth.h"

#include <AL/al.h>
#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kChannels = 16;

struct Setup {
    std::string music;
    std::unique_ptr<Brask::SoundSystem> system;
    std::unique_ptr<Brask::Sound> sound;

    Setup() {
        setenv("ALSOFT_DRIVERS", "null", 0);
        music = soundgen::EncodeOgg(soundgen::MakeSong(soundgen::Songs()[0], 10.0), soundgen::kRate, 0.0f);
        system = std::make_unique<Brask::SoundSystem>();
        system->Init(kChannels);
        sound.reset(system->CreateSound(music.data(), (unsigned)music.size()));
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

struct Memory {
    const std::string* data;
    size_t position;
};

size_t memRead(void* out, size_t size, size_t count, void* source) {
    Memory* m = static_cast<Memory*>(source);
    size_t n = std::min(size * count, m->data->size() - m->position);
    std::memcpy(out, m->data->data() + m->position, n);
    m->position += n;
    return size ? n / size : 0;
}

// All of the data decoded by vorbisfile alone, in blocks of the same size.
void bareDecode(const std::string& data) {
    static char block[Brask::SoundSystem::BUFF_SIZE];
    Memory memory{&data, 0};
    OggVorbis_File file;
    ov_callbacks callbacks = {memRead, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0)
        return;
    int section = 0;
    while (ov_read(&file, block, sizeof block, 0, 2, 1, &section) > 0)
        benchmark::DoNotOptimize(block);
    ov_clear(&file);
}

// What the channels do while they stream: every refill of the whole sound.
void channelsStream(Brask::SoundSystem& system, Brask::Sound& sound) {
    for (int c = 0; c < kChannels; ++c) {
        Brask::SoundChannel* channel = system.GetChannel(c);
        Brask::OggStream stream;
        sound.InitStream(stream);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        while (channel->_UpdateFromStream(&stream, buffer)) {
        }
        alDeleteBuffers(1, &buffer);
    }
}

double meanSeconds(const std::function<void()>& work) {
    const int runs = 3;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void BM_ChannelsStream(benchmark::State& state) {
    Setup& s = setup();
    if (s.system->GetChannelCount() != kChannels || !s.sound || !s.sound->IsStreamed()) {
        state.SkipWithError("no audio output or no streamed sound");
        return;
    }
    double bare = meanSeconds([&] {
        for (int c = 0; c < kChannels; ++c)
            bareDecode(s.music);
    });
    auto start = std::chrono::steady_clock::now();
    int64_t iterations = 0;
    for (auto _ : state) {
        channelsStream(*s.system, *s.sound);
        ++iterations;
    }
    double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / (double)iterations;
    state.counters["music_seconds"] = 10.0 * kChannels;
    state.counters["vs_bare"] = bare > 0 ? ours / bare : 0;
}

void BM_BareOvRead(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        for (int c = 0; c < kChannels; ++c)
            bareDecode(s.music);
}

} // namespace

BENCHMARK(BM_ChannelsStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareOvRead)->Unit(benchmark::kMillisecond);
