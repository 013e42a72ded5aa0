#pragma once
// Synthesis of the game's own sound effects and music loops (enveloped
// tones, chords, plucked strings, soft filtered noise, multi-voice loops),
// their Ogg Vorbis encoding, and level measurement. Deterministic: the same
// build makes the same samples and the same files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

using Samples = std::vector<float>;

constexpr long kRate = 22050;

enum class Timbre { Sine, Soft, Bell, Hollow };

// Envelope: linear attack, then exponential decay with time constant `tau`,
// and a short release at the end of `duration` (seconds throughout).
struct Note {
    double at = 0.0;
    double freq = 440.0;
    double duration = 0.2;
    double amp = 0.5;
    double attack = 0.005;
    double tau = 0.1;
    double glideTo = 0.0; // end frequency of a slide; 0 for none
    Timbre timbre = Timbre::Soft;
};

Samples Silence(double seconds);
double Midi(double note);
// Adds into `out`; samples past its end wrap to its start when `wrap` is
// set (for seamless loops), else they are dropped.
void AddTone(Samples& out, const Note& note, bool wrap = false);
void AddPluck(Samples& out, double at, double freq, double duration, double amp, uint32_t seed, bool wrap = false);
void AddNoise(Samples& out, double at, double duration, double amp, double cutoffFrom, double cutoffTo,
              double attack, double tau, uint32_t seed, bool wrap = false);
// Scales to the given peak (no change for silence).
void Normalize(Samples& out, float peak);

// Effects: every file the sound list names, with its maker.
struct EffectSpec {
    const char* file;
    Samples (*make)();
};
const std::vector<EffectSpec>& Effects();
Samples MakeEffect(const std::string& file); // empty for an unknown file

// Music: a loop of whole bars lasting about `seconds`.
struct SongSpec {
    const char* file;
    int root;        // MIDI note of the key
    bool minor;
    int bpm;
    int chords[4];   // scale degrees of the bar chords
    uint32_t seed;   // melody pattern
    bool drums;
};
const std::vector<SongSpec>& Songs();
Samples MakeSong(const SongSpec& song, double seconds);

// Ogg Vorbis of interleaved channels; empty on failure.
std::string EncodeOgg(const std::vector<Samples>& channels, long rate, float quality);
std::string EncodeOgg(const Samples& mono, long rate, float quality);

struct Levels {
    float peak = 0.0f;
    float rms = 0.0f;
    size_t first = 0; // first sample at or above threshold × peak
    size_t last = 0;  // last such sample (0 for silence)
};
Levels Measure(const float* samples, size_t count, size_t stride, float threshold);
Levels Measure(const Samples& samples, float threshold);

} // namespace soundgen
