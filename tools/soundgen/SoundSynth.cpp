/*
 * Synthesises short effects and loopable songs as mono float samples. An effect starts from
 * Silence, which fixes its length, mixes tones, plucks and filtered noise into that buffer through
 * addAt, and ends in finish, which scales the mix to a chosen peak. Effects ties these functions
 * to file names, and MakeEffect runs the one asked for. MakeSong builds a row of Songs bar by bar
 * with the same generators, but lets them wrap past the end so that the song can repeat without a
 * gap. Random numbers come from seeds passed in, so the same call gives the same samples. Measure
 * reads the level and the audible span of samples.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRelease = 0.012; // seconds: no click at a note's end

// A linear congruential step that relies on unsigned 32-bit wrap-around. The low bits of such a
// generator repeat quickly, so callers shift them away before use.
uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state;
}

// White noise in [-1, 1).
float noiseSample(uint32_t& state) { return (float)((nextRandom(state) >> 8) * (2.0 / 16777216.0) - 1.0); }

// Adds to what is there, so layers mix and their order hardly matters. Nothing is clamped here;
// the sum may pass 1 until Normalize scales it. Without wrap, samples beyond the end are dropped.
void addAt(Samples& out, long index, float value, bool wrap) {
    long size = (long)out.size();
    if (size == 0)
        return;
    // With 1000 samples, index 1005 lands on 5, so a tail running past the end sounds at the
    // start.
    if (wrap)
        index %= size;
    if (index >= 0 && index < size)
        out[(size_t)index] += value;
}

// Gain of a note t seconds after its start, the product of attack, decay and release. An attack of
// 0 starts at full level and a tau of 0 means no decay.
double envelope(double t, double duration, double attack, double tau) {
    if (t < 0.0 || t >= duration)
        return 0.0;
    double level = attack > 0.0 && t < attack ? t / attack : 1.0;
    double decay = tau > 0.0 ? std::exp(-(t - (t < attack ? 0.0 : attack)) / tau) : 1.0;
    // The last 12 ms fall in a straight line to zero: in a 0.18 s note, t = 0.174 leaves 0.006 s
    // and gives 0.006 / 0.012 = 0.5.
    double release = duration - t < kRelease ? (duration - t) / kRelease : 1.0;
    return level * decay * release;
}

// Partials of a timbre: (frequency ratio, amplitude, extra decay factor).
struct Partial {
    double ratio;
    double amp;
    double decay;
};

// The tables are static, so the returned reference stays valid and no tone copies its partials.
// Whole-number ratios blend into one pitch; the bell's 2.76, 5.4 and 8.9 lie off the harmonic
// series, which makes it sound metallic.
const std::vector<Partial>& partials(Timbre timbre) {
    static const std::vector<Partial> sine = {{1.0, 1.0, 1.0}};
    static const std::vector<Partial> soft = {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.5}, {3.0, 0.12, 2.0}};
    static const std::vector<Partial> bell = {{1.0, 1.0, 1.0}, {2.76, 0.45, 2.0}, {5.4, 0.2, 3.5}, {8.9, 0.08, 5.0}};
    static const std::vector<Partial> hollow = {{1.0, 1.0, 1.0}, {3.0, 0.3, 1.6}, {5.0, 0.12, 2.4}};
    switch (timbre) {
    case Timbre::Sine: return sine;
    case Timbre::Soft: return soft;
    case Timbre::Bell: return bell;
    case Timbre::Hollow: return hollow;
    }
    return sine;
}

// Times are in seconds and freq in Hz. A glideTo of 0 keeps the pitch steady, because AddTone
// glides only towards a value above 0.
Note note(double at, double freq, double duration, double amp, double attack, double tau, Timbre timbre,
          double glideTo = 0.0) {
    Note n;
    n.at = at;
    n.freq = freq;
    n.duration = duration;
    n.amp = amp;
    n.attack = attack;
    n.tau = tau;
    n.timbre = timbre;
    n.glideTo = glideTo;
    return n;
}

// The notes are MIDI numbers, not Hz. Each starts stagger seconds after the one before and keeps
// its full duration, so the buffer must hold the last start plus the duration: in special the
// third note starts at 0.12 s and ends at 0.47 s, inside 0.5 s.
void chord(Samples& out, double at, std::initializer_list<double> notes, double duration, double amp, double attack,
           double tau, Timbre timbre, double stagger = 0.0) {
    double offset = 0.0;
    for (double m : notes) {
        AddTone(out, note(at + offset, Midi(m), duration, amp, attack, tau, timbre));
        offset += stagger;
    }
}

// A short tone that sinks to 80% of its pitch gives the body, and a burst of noise at half the
// amplitude gives the tap. The seed affects only the noise.
void knock(Samples& out, double at, double freq, double amp, uint32_t seed) {
    AddTone(out, note(at, freq, 0.18, amp, 0.002, 0.045, Timbre::Hollow, freq * 0.8));
    AddNoise(out, at, 0.06, amp * 0.5, 3000.0, 900.0, 0.001, 0.015, seed);
}

// Since the mix is scaled to the peak, amplitudes inside an effect set only the balance between
// its layers; loudness is set here. Doubling every amplitude of an effect would change nothing
// audible.
Samples finish(Samples s, float peak = 0.6f) {
    Normalize(s, peak);
    return s;
}

// ---- effects -------------------------------------------------------------

Samples click() {
    Samples s = Silence(0.08);
    AddTone(s, note(0.0, 1320.0, 0.08, 0.8, 0.002, 0.018, Timbre::Soft));
    // A burst of 20 ms, much shorter than the tone, sharpens the onset.
    AddNoise(s, 0.0, 0.02, 0.15, 6000.0, 3000.0, 0.001, 0.006, 11);
    return finish(s, 0.45f);
}

Samples disabled() {
    Samples s = Silence(0.18);
    AddTone(s, note(0.0, 220.0, 0.18, 0.7, 0.004, 0.06, Timbre::Sine, 170.0));
    AddTone(s, note(0.0, 110.0, 0.18, 0.3, 0.004, 0.05, Timbre::Hollow));
    return finish(s, 0.45f);
}

// A soft swish of noise whose brightness slides, with a gliding tone.
Samples roll(bool in) {
    // The two directions mirror each other: rolling in brightens from 400 to 3200 Hz, swells
    // slowly and glides up, while rolling out darkens, starts fast and glides down.
    Samples s = Silence(0.35);
    AddNoise(s, 0.0, 0.35, 0.6, in ? 400.0 : 3200.0, in ? 3200.0 : 400.0, in ? 0.2 : 0.05, in ? 0.25 : 0.18,
             in ? 21u : 22u);
    AddTone(s, note(in ? 0.05 : 0.0, in ? 660.0 : 880.0, 0.3, 0.12, in ? 0.1 : 0.02, in ? 0.2 : 0.15, Timbre::Sine,
                    in ? 880.0 : 660.0));
    return finish(s, 0.4f);
}

Samples rollIn() { return roll(true); }
Samples rollOut() { return roll(false); }

// A card sliding over the table.
Samples deal(double from, double to, uint32_t seed) {
    // The caller's cutoffs and seed are the only difference between the deal sounds, so variants
    // keep the same length, envelope and peak.
    Samples s = Silence(0.13);
    AddNoise(s, 0.0, 0.13, 0.7, from, to, 0.012, 0.04, seed);
    return finish(s, 0.45f);
}

Samples dealA() { return deal(2500.0, 5200.0, 31); }
Samples dealB() { return deal(1800.0, 4200.0, 32); }

Samples drawCard() {
    Samples s = Silence(0.2);
    AddNoise(s, 0.0, 0.16, 0.6, 2000.0, 4500.0, 0.01, 0.05, 33);
    AddTone(s, note(0.04, 880.0, 0.16, 0.25, 0.005, 0.06, Timbre::Soft));
    return finish(s, 0.45f);
}

Samples discard() {
    Samples s = Silence(0.22);
    AddNoise(s, 0.0, 0.2, 0.6, 3000.0, 800.0, 0.01, 0.06, 34);
    AddTone(s, note(0.02, 330.0, 0.2, 0.25, 0.005, 0.07, Timbre::Hollow, 220.0));
    return finish(s, 0.45f);
}

// Two bell notes, the second a little later.
Samples twoBells(int first, int second) {
    // The length is exactly the second note's end, 0.08 + 0.34 = 0.42 s; a later or longer second
    // note needs a longer buffer or loses its release.
    Samples s = Silence(0.42);
    AddTone(s, note(0.0, Midi(first), 0.3, 0.5, 0.003, 0.12, Timbre::Bell));
    AddTone(s, note(0.08, Midi(second), 0.34, 0.5, 0.003, 0.14, Timbre::Bell));
    return finish(s, 0.4f);
}

Samples showDetail() { return twoBells(83, 88); }
Samples hideDetail() { return twoBells(88, 83); }

Samples playEvent() {
    Samples s = Silence(0.7);
    // Notes 60, 64 and 67, a major triad, are plucked 30 ms apart like a strum. Each pluck has its
    // own seed so that their noise bursts differ.
    for (int i = 0; i < 3; ++i)
        AddPluck(s, 0.03 * i, Midi(60 + (i == 0 ? 0 : i == 1 ? 4 : 7)), 0.6, 0.5, 40u + (uint32_t)i);
    return finish(s);
}

Samples revealEvent() {
    Samples s = Silence(0.65);
    // A rising major arpeggio; the last bell starts at 0.21 s and ends at 0.61 s, within the
    // buffer.
    const int steps[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        AddTone(s, note(0.07 * i, Midi(steps[i]), 0.4, 0.4, 0.003, 0.16, Timbre::Bell));
    return finish(s, 0.5f);
}

Samples produceFood() {
    Samples s = Silence(0.4);
    AddPluck(s, 0.0, Midi(67), 0.3, 0.5, 51);
    AddPluck(s, 0.1, Midi(72), 0.3, 0.5, 52);
    return finish(s, 0.5f);
}

Samples production() {
    Samples s = Silence(0.42);
    knock(s, 0.0, 196.0, 0.6, 53);
    AddPluck(s, 0.12, Midi(55), 0.3, 0.4, 54);
    return finish(s, 0.5f);
}

Samples urban() {
    Samples s = Silence(0.55);
    chord(s, 0.0, {72, 79}, 0.55, 0.4, 0.005, 0.2, Timbre::Bell, 0.04);
    return finish(s, 0.5f);
}

Samples special() {
    Samples s = Silence(0.5);
    chord(s, 0.0, {74, 78, 81}, 0.35, 0.4, 0.006, 0.12, Timbre::Soft, 0.06);
    return finish(s, 0.5f);
}

Samples unit() {
    Samples s = Silence(0.45);
    AddTone(s, note(0.0, 90.0, 0.2, 0.7, 0.002, 0.06, Timbre::Sine, 50.0));
    AddNoise(s, 0.0, 0.08, 0.3, 2500.0, 1200.0, 0.001, 0.02, 55);
    // The two held tones, 220 and 330 Hz, form a fifth and enter once the first thud has mostly
    // faded.
    AddTone(s, note(0.1, 220.0, 0.33, 0.35, 0.03, 0.2, Timbre::Hollow));
    AddTone(s, note(0.1, 330.0, 0.33, 0.25, 0.03, 0.2, Timbre::Hollow));
    return finish(s, 0.5f);
}

Samples government() {
    Samples s = Silence(0.9);
    chord(s, 0.0, {65, 69, 72}, 0.9, 0.35, 0.05, 0.5, Timbre::Soft);
    AddTone(s, note(0.05, Midi(77), 0.8, 0.25, 0.005, 0.3, Timbre::Bell));
    return finish(s, 0.5f);
}

Samples revolution() {
    Samples s = Silence(0.9);
    AddTone(s, note(0.0, 80.0, 0.3, 0.8, 0.002, 0.1, Timbre::Sine, 45.0));
    AddNoise(s, 0.0, 0.25, 0.4, 1800.0, 500.0, 0.002, 0.08, 56);
    chord(s, 0.08, {62, 65, 69}, 0.8, 0.35, 0.03, 0.4, Timbre::Soft);
    return finish(s, 0.55f);
}

// Age is a template argument so that each age becomes a function without parameters, the form the
// Effects table stores. Ages 0 to 3 give first knocks of 150, 180, 210 and 240 Hz, and the seeds
// 60 to 63 and 64 to 67 do not overlap.
template <int Age>
Samples build() {
    Samples s = Silence(0.4);
    double freq = 150.0 + 30.0 * Age;
    knock(s, 0.0, freq, 0.7, 60u + Age);
    knock(s, 0.17, freq * 1.12, 0.6, 64u + Age);
    return finish(s, 0.5f);
}

Samples disband() {
    Samples s = Silence(0.35);
    // The tone falls a full octave, from 330 to 165 Hz, over its length.
    AddTone(s, note(0.0, 330.0, 0.32, 0.5, 0.005, 0.15, Timbre::Hollow, 165.0));
    AddNoise(s, 0.0, 0.2, 0.25, 1500.0, 600.0, 0.005, 0.06, 70);
    return finish(s, 0.45f);
}

Samples destroy() {
    Samples s = Silence(0.5);
    AddNoise(s, 0.0, 0.48, 0.7, 1500.0, 200.0, 0.005, 0.15, 71);
    AddTone(s, note(0.0, 80.0, 0.3, 0.6, 0.002, 0.08, Timbre::Sine, 50.0));
    return finish(s, 0.5f);
}

Samples leader() {
    Samples s = Silence(0.6);
    // This note lasts until 0.24 s while the next starts at 0.2 s, so the two overlap and leave no
    // gap.
    AddTone(s, note(0.0, Midi(67), 0.24, 0.5, 0.01, 0.3, Timbre::Hollow));
    AddTone(s, note(0.2, Midi(72), 0.4, 0.5, 0.01, 0.3, Timbre::Hollow));
    chord(s, 0.2, {60, 64}, 0.4, 0.15, 0.05, 0.3, Timbre::Soft);
    return finish(s, 0.5f);
}

Samples tactic() {
    Samples s = Silence(0.45);
    // Six noise taps 50 ms apart fade from 0.6 to 0.25. The amplitude drops 0.07 a tap, so more
    // than eight taps would take it below zero.
    for (int i = 0; i < 6; ++i)
        AddNoise(s, 0.05 * i, 0.06, 0.6 - 0.07 * i, 2200.0, 1200.0, 0.001, 0.02, 72u + (uint32_t)i);
    AddTone(s, note(0.3, 70.0, 0.15, 0.6, 0.002, 0.06, Timbre::Sine, 45.0));
    return finish(s, 0.5f);
}

Samples colonization() {
    Samples s = Silence(0.7);
    const int steps[] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; ++i)
        AddPluck(s, 0.08 * i, Midi(steps[i]), 0.35, 0.45, 80u + (uint32_t)i);
    return finish(s);
}

Samples sample() {
    Samples s = Silence(0.5);
    AddTone(s, note(0.0, Midi(81), 0.5, 0.6, 0.003, 0.18, Timbre::Bell));
    return finish(s, 0.45f);
}

Samples unlock() {
    Samples s = Silence(0.6);
    const int steps[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        AddTone(s, note(0.05 * i, Midi(steps[i]), 0.4, 0.35, 0.002, 0.12, Timbre::Bell));
    return finish(s, 0.45f);
}

Samples complete() {
    Samples s = Silence(0.95);
    chord(s, 0.0, {67, 71, 74}, 0.4, 0.3, 0.02, 0.3, Timbre::Soft);
    // The closing chord enters 50 ms before the first one ends, and its own end, 0.35 + 0.6, is
    // the end of the buffer.
    chord(s, 0.35, {60, 64, 67, 72}, 0.6, 0.3, 0.02, 0.4, Timbre::Soft);
    return finish(s, 0.55f);
}

Samples newTurn() {
    Samples s = Silence(0.6);
    AddTone(s, note(0.0, Midi(76), 0.4, 0.5, 0.003, 0.16, Timbre::Bell));
    AddTone(s, note(0.15, Midi(81), 0.45, 0.5, 0.003, 0.18, Timbre::Bell));
    return finish(s, 0.5f);
}

Samples wonder() {
    Samples s = Silence(0.95);
    chord(s, 0.0, {48, 60, 64, 67}, 0.95, 0.3, 0.04, 0.6, Timbre::Soft);
    chord(s, 0.1, {72, 76, 79}, 0.85, 0.2, 0.003, 0.3, Timbre::Bell, 0.06);
    return finish(s, 0.55f);
}

// ---- music ---------------------------------------------------------------

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
// Semitones above the root for the seven scale steps; scaleNote adds the octaves.
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Turns a scale degree, counted from 0 and free to leave the octave, into a MIDI number. With a
// major root of 60, degree 9 is octave 1, step 2: 60 + 12 + 4 = 76.
int scaleNote(const SongSpec& song, int degree) {
    const int* scale = song.minor ? kMinor : kMajor;
    // Integer division rounds towards zero, so negative degrees are shifted by 6 to round down.
    // Degree -1 gives octave -1 and step 6, a valid index, where a plain division would give step
    // -1.
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    int step = degree - octave * 7;
    return song.root + 12 * octave + scale[step];
}

} // namespace

// The seconds must not be negative, as the rounded count becomes an unsigned size.
Samples Silence(double seconds) { return Samples((size_t)std::lround(seconds * (double)kRate), 0.0f); }

// Equal temperament around note 69 at 440 Hz; 12 steps double the frequency, so 81 gives 880 Hz.
// Fractions give pitches between the keys.
double Midi(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

void AddTone(Samples& out, const Note& n, bool wrap) {
    long start = std::lround(n.at * (double)kRate);
    long count = std::lround(n.duration * (double)kRate);
    const std::vector<Partial>& parts = partials(n.timbre);
    // Each partial keeps a running phase. Computing the sine from t times the current frequency
    // instead would bend the pitch wrongly during a glide.
    std::vector<double> phase(parts.size(), 0.0);
    for (long i = 0; i < count; ++i) {
        double t = (double)i / (double)kRate;
        double freq = n.glideTo > 0.0 ? n.freq + (n.glideTo - n.freq) * (t / n.duration) : n.freq;
        double value = 0.0;
        for (size_t p = 0; p < parts.size(); ++p) {
            phase[p] += 2.0 * kPi * freq * parts[p].ratio / (double)kRate;
            // Higher partials die sooner: a bell note with tau 0.12 gives its second partial 0.12
            // / 2.0 = 0.06 s. A tau of 0 stays 0, so no partial decays.
            double tau = n.tau / parts[p].decay;
            value += parts[p].amp * std::sin(phase[p]) * envelope(t, n.duration, n.attack, tau);
        }
        addAt(out, start + i, (float)(value * n.amp), wrap);
    }
}

void AddPluck(Samples& out, double at, double freq, double duration, double amp, uint32_t seed, bool wrap) {
    // Karplus-Strong: a noise burst circulating in a damped delay line.
    size_t period = (size_t)std::max(2.0, std::round((double)kRate / freq));
    std::vector<float> line(period);
    // The multiplication wraps at 32 bits and spreads neighbouring seeds such as 40, 41 and 42 far
    // apart.
    uint32_t state = seed * 2654435761u + 1u;
    for (float& v : line)
        v = noiseSample(state);
    long start = std::lround(at * (double)kRate);
    long count = std::lround(duration * (double)kRate);
    size_t position = 0;
    for (long i = 0; i < count; ++i) {
        size_t next = (position + 1) % period;
        float value = line[position];
        // Averaging with the next sample dulls the sound on each pass, and 0.498 instead of 0.5
        // also drains a little energy, so even the lowest tones fade. The old value was read
        // first, so the output is the undamped sample.
        line[position] = 0.498f * (line[position] + line[next]);
        position = next;
        double t = (double)i / (double)kRate;
        // The tau of 0 leaves the decay to the delay line; the envelope adds only a 2 ms attack
        // and the release.
        addAt(out, start + i, (float)(value * amp * envelope(t, duration, 0.002, 0.0)), wrap);
    }
}

void AddNoise(Samples& out, double at, double duration, double amp, double cutoffFrom, double cutoffTo,
              double attack, double tau, uint32_t seed, bool wrap) {
    uint32_t state = seed * 2246822519u + 7u;
    long start = std::lround(at * (double)kRate);
    long count = std::lround(duration * (double)kRate);
    double low = 0.0;
    double lower = 0.0;
    for (long i = 0; i < count; ++i) {
        double t = (double)i / (double)kRate;
        // The cutoff moves in a straight line over the burst. A duration of 0 gives no samples, so
        // the division is never reached.
        double cutoff = cutoffFrom + (cutoffTo - cutoffFrom) * (t / duration);
        // Smoothing factor of a one-pole low-pass; it stays between 0 and 1 for a positive cutoff,
        // and a higher cutoff follows the noise more closely.
        double k = 1.0 - std::exp(-2.0 * kPi * cutoff / (double)kRate);
        // Two one-pole stages: a soft, rounded hiss.
        low += k * (noiseSample(state) - low);
        lower += k * (low - lower);
        addAt(out, start + i, (float)(lower * 2.0 * amp * envelope(t, duration, attack, tau)), wrap);
    }
}

void Normalize(Samples& out, float peak) {
    float top = 0.0f;
    for (float v : out)
        top = std::max(top, std::fabs(v));
    // Silent or empty samples are left as they are, since scaling them would divide by zero.
    if (top <= 0.0f)
        return;
    float scale = peak / top;
    for (float& v : out)
        v *= scale;
}

// Built on first use and kept for the life of the program, so references to its rows stay valid.
// The functions run only when called through make.
const std::vector<EffectSpec>& Effects() {
    static const std::vector<EffectSpec> effects = {
        {"click.ogg", click},         {"disabled.ogg", disabled},
        {"roll_in.ogg", rollIn},      {"roll_out.ogg", rollOut},
        {"deal_a.ogg", dealA},        {"deal_b.ogg", dealB},
        {"draw.ogg", drawCard},       {"discard.ogg", discard},
        {"show_detail.ogg", showDetail}, {"hide_detail.ogg", hideDetail},
        {"play_event.ogg", playEvent},   {"reveal_event.ogg", revealEvent},
        {"produce_food.ogg", produceFood}, {"production.ogg", production},
        {"urban.ogg", urban},         {"special.ogg", special},
        {"unit.ogg", unit},           {"government.ogg", government},
        {"revolution.ogg", revolution}, {"build_0.ogg", build<0>},
        {"build_1.ogg", build<1>},    {"build_2.ogg", build<2>},
        {"build_3.ogg", build<3>},    {"disband.ogg", disband},
        {"destroy.ogg", destroy},     {"leader.ogg", leader},
        {"tactic.ogg", tactic},       {"colonization.ogg", colonization},
        {"sample.ogg", sample},       {"unlock.ogg", unlock},
        {"complete.ogg", complete},   {"new_turn.ogg", newTurn},
        {"wonder.ogg", wonder},
    };
    return effects;
}

// The name must match exactly. An unknown name gives empty samples, which no listed effect does.
Samples MakeEffect(const std::string& file) {
    for (const EffectSpec& effect : Effects())
        if (file == effect.file)
            return effect.make();
    return Samples();
}

// A row holds the file, the root as a MIDI number, minor or major, beats per minute, four chord
// degrees counted from 0, the melody seed and whether drums play. In the first row, degrees 0, 5,
// 3 and 4 on root 60 are the chords C, A minor, F and G.
const std::vector<SongSpec>& Songs() {
    static const std::vector<SongSpec> songs = {
        {"VURN Main Menu.mp3", 60, false, 84, {0, 5, 3, 4}, 101, false},
        {"VURN - Ancient.mp3", 62, true, 76, {0, 6, 5, 4}, 102, false},
        {"VURN - Age I.mp3", 65, false, 88, {0, 3, 4, 0}, 103, false},
        {"VURN - Age II.mp3", 67, false, 92, {0, 4, 5, 3}, 104, false},
        {"VURN - Age III.mp3", 57, true, 96, {0, 5, 2, 6}, 105, false},
        {"VURN - Age IV.mp3", 64, true, 80, {0, 3, 6, 4}, 106, false},
        {"VURN - War.mp3", 55, true, 120, {0, 0, 5, 4}, 107, true},
        {"VURN - End Game.mp3", 60, false, 72, {3, 4, 0, 0}, 108, false},
    };
    return songs;
}

Samples MakeSong(const SongSpec& song, double seconds) {
    double beat = 60.0 / song.bpm;
    double bar = 4.0 * beat;
    // The length is rounded to whole bars so that the loop point falls on a beat: at 120 beats a
    // minute a bar lasts 2 s, and 61.5 s become 31 bars, 62 s. At least one bar is made.
    int bars = std::max(1, (int)std::lround(seconds / bar));
    Samples out = Silence(bars * bar);
    uint32_t state = song.seed;
    for (int b = 0; b < bars; ++b) {
        double at = b * bar;
        int degree = song.chords[b % 4];
        // Pad: the bar's triad, slow attack, held to the bar's end.
        for (int voice = 0; voice < 3; ++voice) {
            // Steps of two degrees stack thirds within the scale, so the scale decides whether a
            // triad is major or minor.
            double freq = Midi(scaleNote(song, degree + 2 * voice));
            AddTone(out, note(at, freq, bar, 0.07, 0.3, 4.0, Timbre::Soft), true);
            // A second, quieter voice 0.3% sharp beats slowly against the first, about 1.3 times a
            // second at 440 Hz.
            AddTone(out, note(at, freq * 1.003, bar, 0.04, 0.3, 4.0, Timbre::Sine), true);
        }
        // Bass: the root on every beat.
        for (int k = 0; k < 4; ++k)
            AddTone(out, note(at + k * beat, Midi(scaleNote(song, degree) - 24), beat, 0.22, 0.01, 0.3,
                              Timbre::Hollow),
                    true);
        // Melody: plucked eighths from the chord and the scale, some rests.
        for (int k = 0; k < 8; ++k) {
            // Melody and drums draw from one state in a fixed order; an extra or missing draw
            // changes every later note of the song.
            uint32_t r = nextRandom(state) >> 16;
            // Three draws in ten are rests, and a rest uses one number where a note uses two.
            if (r % 10 < 3)
                continue;
            int step = (int)(r / 10 % 5);
            // Steps 0 to 2 pick a note of the chord, 3 and 4 a scale note up to six degrees above
            // its root. For r = 138, 138 % 10 = 8 plays, 13 % 5 = 3 picks the scale, and 138 % 7 =
            // 5 gives degree + 5.
            int tone = step < 3 ? degree + 2 * step : degree + (int)(r % 7);
            AddPluck(out, at + k * beat / 2, Midi(scaleNote(song, tone) + 12), beat * 1.5, 0.22,
                     nextRandom(state), true);
        }
        if (song.drums) {
            for (int k = 0; k < 4; ++k) {
                // Beats 0 and 2 get a falling low thump, beats 1 and 3 a noise hit.
                if (k % 2 == 0)
                    AddTone(out, note(at + k * beat, 90.0, 0.2, 0.5, 0.002, 0.06, Timbre::Sine, 45.0), true);
                else
                    AddNoise(out, at + k * beat, 0.12, 0.3, 3000.0, 1500.0, 0.001, 0.04, nextRandom(state), true);
            }
        }
    }
    // Done once for the whole song, so the balance between bars is kept.
    Normalize(out, 0.5f);
    return out;
}

// Count is the number of floats and stride the step between those read, so one channel of
// interleaved data can be measured. With 6 floats and a stride of 2 it reads 0, 2 and 4 as three
// frames.
Levels Measure(const float* samples, size_t count, size_t stride, float threshold) {
    Levels levels;
    if (!samples || stride == 0)
        return levels;
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = 0; i < count; i += stride, ++n) {
        float v = std::fabs(samples[i]);
        levels.peak = std::max(levels.peak, v);
        sum += (double)v * v;
    }
    levels.rms = n ? (float)std::sqrt(sum / (double)n) : 0.0f;
    // In silence every sample would reach a level of 0, so first and last keep their defaults
    // instead.
    if (levels.peak <= 0.0f)
        return levels;
    // The threshold is a share of the peak, so the span found does not depend on loudness: 0.1
    // with a peak of 0.5 gives 0.05.
    float level = threshold * levels.peak;
    bool seen = false;
    // Here k counts frames, not floats, so first and last are frame numbers whatever the stride.
    for (size_t i = 0, k = 0; i < count; i += stride, ++k) {
        if (std::fabs(samples[i]) < level)
            continue;
        if (!seen)
            levels.first = k;
        seen = true;
        levels.last = k;
    }
    return levels;
}

Levels Measure(const Samples& samples, float threshold) { return Measure(samples.data(), samples.size(), 1, threshold); }

} // namespace soundgen
