// Synthesises the game's sound effects and music loops as 16-bit mono WAV files. Everything is
// computed from a fixed seed, so every build writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

using Buffer = std::vector<float>;

// State of the noise generator, shared by every Burst and noise tone. Within a clip the order of
// calls therefore decides which noise each one gets; main resets it before each clip, so clips do
// not affect one another.
uint32_t gNoise = 0x1234567u;
// A linear congruential step that wraps modulo 2^32. The low 8 bits are dropped because they
// repeat soonest; the remaining 24 fit a float exactly and map to -1 up to just below 1.
float Noise() {
    gNoise = gNoise * 1664525u + 1013904223u;
    return float(gNoise >> 8) / float(1u << 23) - 1.0f;
}

int Samples(double seconds) {
    return int(seconds * kRate);
}

// Attack, then an exponential-ish decay to silence at the end.
float Envelope(double t, double length, double attack, double curve = 3.0) {
    // An attack of 0 never enters this branch, so it cannot divide by zero.
    if (t < attack) return float(t / attack);
    double x = (t - attack) / std::max(1e-6, length - attack);
    // The clamp keeps the base of pow from going negative past the end. Halfway through the decay
    // a curve of 3 leaves 0.125, while 0.5 leaves about 0.71, so a curve below 1 holds the sound
    // up and drops it late.
    return float(std::pow(std::max(0.0, 1.0 - x), curve));
}

enum class Wave { Sine, Square, Saw, Triangle, Noise };

float Osc(Wave w, double phase) {
    double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return float(std::sin(kTau * f));
        case Wave::Square:
            return f < 0.5 ? 0.6f : -0.6f;
        case Wave::Saw:
            return float(2 * f - 1) * 0.6f;
        case Wave::Triangle:
            return float(4 * std::fabs(f - 0.5) - 1);
        case Wave::Noise:
            return Noise();
    }
    return 0;
}

// A tone whose pitch glides from f0 to f1 over its length.
void Tone(Buffer& out, double start, double length, Wave w, double f0, double f1, float gain,
          double attack = 0.004, double curve = 3.0) {
    // The buffer grows to fit and is never cut, and samples are added to what is there. Tones can
    // therefore overlap, and a gap between them stays silent. The start must not be negative.
    int s0 = Samples(start), n = Samples(length);
    if (int(out.size()) < s0 + n) out.resize(size_t(s0 + n), 0.0f);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double f = f0 + (f1 - f0) * (t / length);
        // The phase is summed sample by sample because the pitch moves. Using f * t instead would
        // overshoot: for a glide from 180 to 55 Hz the pitch at the end would be 55 - 125 = -70
        // Hz.
        phase += f / kRate;
        out[size_t(s0 + i)] += gain * Envelope(t, length, attack, curve) * Osc(w, phase);
    }
}

// Noise through a one-pole low-pass whose cutoff glides from c0 to c1 (0..1).
void Burst(Buffer& out, double start, double length, double c0, double c1, float gain,
           double curve = 4.0) {
    int s0 = Samples(start), n = Samples(length);
    if (int(out.size()) < s0 + n) out.resize(size_t(s0 + n), 0.0f);
    float y = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        float a = float(c0 + (c1 - c0) * (t / length));
        // Moves y a fraction a of the way to the new noise value. Near 1 the noise passes almost
        // unchanged, near 0 it is smoothed to a rumble. The cutoffs are this fraction, not hertz,
        // and must stay within 0..1.
        y += a * (Noise() - y);
        out[size_t(s0 + i)] += gain * Envelope(t, length, 0.001, curve) * y;
    }
}

// Equal temperament: 12 semitones double the frequency, so 12 gives 880 Hz and -24 gives 110 Hz.
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void Normalize(Buffer& b, float peak) {
    // Starts above zero so that a silent buffer is not divided by zero.
    float m = 1e-6f;
    for (float v : b)
        m = std::max(m, std::fabs(v));
    // Scales the loudest sample to 1.2 and lets tanh round it off, which lifts quiet parts
    // relative to loud ones. The loudest sample ends at tanh(1.2), about 0.83 of peak: 0.67 for a
    // peak of 0.8.
    for (float& v : b)
        v = std::tanh(v / m * 1.2f) * peak;
    // Short fades keep the ends click-free.
    int fade = std::min<int>(int(b.size()) / 4, Samples(0.004));
    // The first and last samples become exactly 0, so a music loop also joins without a step. The
    // limit of a quarter of the buffer keeps the two fades apart in a very short clip.
    for (int i = 0; i < fade; ++i) {
        b[size_t(i)] *= float(i) / fade;
        b[b.size() - 1 - size_t(i)] *= float(i) / fade;
    }
}

bool WriteWav(const std::string& path, const Buffer& b) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Numbers are written in the machine's own byte order, which matches the WAV format on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t bytes = uint32_t(b.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    // Format 1 is uncompressed PCM, followed by one channel.
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (float v : b)
        u16(uint16_t(int16_t(std::clamp(v, -1.0f, 1.0f) * 32767)));
    // Closing flushes what is still buffered, so a write that fails at that point is reported too.
    return std::fclose(f) == 0;
}

// --- effects ---------------------------------------------------------------------------------

Buffer GunShot() {
    Buffer b;
    Burst(b, 0, 0.22, 0.9, 0.05, 1.0f, 5);
    Tone(b, 0, 0.12, Wave::Sine, 180, 55, 0.9f, 0.001, 4);
    return b;
}
Buffer Reload() {
    Buffer b;
    Burst(b, 0.0, 0.04, 0.8, 0.5, 0.8f);
    Tone(b, 0.0, 0.05, Wave::Square, 900, 700, 0.25f);
    Burst(b, 0.16, 0.05, 0.9, 0.6, 0.9f);
    Tone(b, 0.16, 0.06, Wave::Square, 1200, 1000, 0.3f);
    return b;
}
Buffer Landing() {
    Buffer b;
    Tone(b, 0, 0.18, Wave::Sine, 120, 50, 1.0f, 0.002, 3);
    Burst(b, 0, 0.12, 0.3, 0.05, 0.5f);
    return b;
}
Buffer CoinDrop() {
    Buffer b;
    // The second note starts 0.01 s before the first ends and lies seven semitones higher, about
    // 1047 to 1568 Hz.
    Tone(b, 0, 0.08, Wave::Square, Note(15), Note(15), 0.5f, 0.002, 2);
    Tone(b, 0.07, 0.22, Wave::Square, Note(22), Note(22), 0.5f, 0.002, 3);
    return b;
}
Buffer UiClick() {
    Buffer b;
    Tone(b, 0, 0.05, Wave::Triangle, 1400, 900, 0.8f, 0.001, 3);
    return b;
}
Buffer Headshot() {
    Buffer b;
    Burst(b, 0, 0.15, 0.9, 0.2, 0.7f);
    Tone(b, 0.02, 0.35, Wave::Square, Note(19), Note(31), 0.35f, 0.003, 2);
    Tone(b, 0.02, 0.35, Wave::Sine, Note(26), Note(38), 0.4f, 0.003, 2);
    return b;
}
Buffer BossFight() {
    Buffer b;
    for (int i = 0; i < 3; ++i)
        Tone(b, i * 0.22, 0.3, Wave::Saw, Note(-17 + i), Note(-17 + i), 0.6f);
    // Starts at 3 * 0.22 s, where a fourth step would fall, and is doubled an octave lower by the
    // square wave.
    Tone(b, 0.66, 0.9, Wave::Saw, Note(-10), Note(-10), 0.7f, 0.01, 1.5);
    Tone(b, 0.66, 0.9, Wave::Square, Note(-22), Note(-22), 0.5f, 0.01, 1.5);
    Burst(b, 0, 0.5, 0.2, 0.02, 0.6f, 2);
    return b;
}
Buffer EnemyDeath() {
    Buffer b;
    Tone(b, 0, 0.45, Wave::Square, 420, 60, 0.6f, 0.002, 1.5);
    Burst(b, 0, 0.25, 0.5, 0.05, 0.5f);
    return b;
}
Buffer Impact() {
    Buffer b;
    Burst(b, 0, 0.09, 0.7, 0.1, 1.0f, 5);
    Tone(b, 0, 0.06, Wave::Sine, 300, 120, 0.5f);
    return b;
}
Buffer Hit() {
    Buffer b;
    Tone(b, 0, 0.12, Wave::Square, 260, 140, 0.6f, 0.001, 2);
    Burst(b, 0, 0.08, 0.6, 0.1, 0.6f);
    return b;
}
Buffer Lamp() {
    Buffer b;
    for (int i = 0; i < 4; ++i)
        Tone(b, i * 0.07, 0.12, Wave::Square, Note(12 + i * 4), Note(12 + i * 4), 0.4f);
    return b;
}
Buffer UpgradeSuccess() {
    Buffer b;
    const int notes[] = {0, 4, 7, 12, 16};
    for (int i = 0; i < 5; ++i)
        Tone(b, i * 0.08, 0.3, Wave::Square, Note(notes[i] + 3), Note(notes[i] + 3), 0.35f, 0.003,
             2);
    // Comes in at 5 * 0.08 s, right after the last step of the arpeggio, while the earlier notes
    // are still fading.
    Tone(b, 0.4, 0.6, Wave::Sine, Note(27), Note(27), 0.5f, 0.01, 2);
    return b;
}
Buffer Ding() {
    Buffer b;
    Tone(b, 0, 0.6, Wave::Sine, Note(27), Note(27), 0.7f, 0.002, 4);
    Tone(b, 0, 0.6, Wave::Sine, Note(39), Note(39), 0.25f, 0.002, 6);
    return b;
}
Buffer Win() {
    Buffer b;
    const int notes[] = {3, 7, 10, 15, 10, 15, 19};
    const double at[] = {0, 0.12, 0.24, 0.36, 0.6, 0.72, 0.84};
    for (int i = 0; i < 7; ++i)
        Tone(b, at[i], i == 6 ? 0.8 : 0.2, Wave::Square, Note(notes[i]), Note(notes[i]), 0.35f,
             0.003, 2);
    Tone(b, 0.84, 0.8, Wave::Triangle, Note(-5), Note(-5), 0.5f, 0.01, 2);
    return b;
}
Buffer Car() {
    Buffer b;
    Tone(b, 0, 0.5, Wave::Square, Note(7), Note(7), 0.4f, 0.01, 0.5);
    Tone(b, 0.55, 0.5, Wave::Square, Note(3), Note(3), 0.4f, 0.01, 0.5);
    return b;
}
Buffer CarEngine() {
    Buffer b;
    Tone(b, 0, 1.2, Wave::Saw, 45, 90, 0.6f, 0.1, 0.6);
    Burst(b, 0, 1.2, 0.08, 0.2, 0.4f, 0.6);
    return b;
}

// --- music ---------------------------------------------------------------------------------------

// A looping chiptune: a bass line and an arpeggiated lead over a chord cycle, kick and hat.
Buffer Music(double bpm, const std::vector<int>& roots, const std::vector<int>& lead,
             float leadGain) {
    Buffer b;
    // At 100 bpm a beat is 0.6 s and a bar of four 2.4 s, so eight roots make a loop of 19.2 s.
    double beat = 60.0 / bpm;
    int bars = int(roots.size());
    for (int bar = 0; bar < bars; ++bar) {
        double t0 = bar * 4 * beat;
        int root = roots[size_t(bar)];
        for (int i = 0; i < 8; ++i)
            Tone(b, t0 + i * beat / 2, beat / 2 * 0.9, Wave::Triangle, Note(root - 24),
                 Note(root - 24), 0.55f, 0.005, 1.5);
        const int arp[] = {0, 4, 7, 12};
        for (int i = 0; i < 16; ++i) {
            // The lead pattern adds semitones to the chord and runs on across bars, so it must not
            // be empty. With {0, 0, 12, 0} the third note of each group, 7 above the root, is
            // played at 19.
            int n = root + arp[i % 4] + lead[size_t((bar * 16 + i) % lead.size())];
            Tone(b, t0 + i * beat / 4, beat / 4 * 0.8, Wave::Square, Note(n), Note(n), leadGain,
                 0.003, 2);
        }
        for (int i = 0; i < 4; ++i) {
            Tone(b, t0 + i * beat, 0.12, Wave::Sine, 110, 40, 0.7f, 0.001, 3);
            Burst(b, t0 + i * beat + beat / 2, 0.04, 0.95, 0.9, 0.18f, 6);
        }
    }
    // Sets the length to whole bars. The last lead note ends at 3.95 beats of its bar, and without
    // the remaining silence the loop would restart early.
    b.resize(size_t(Samples(bars * 4 * beat)));
    return b;
}

}  // namespace

// Exits with 2 for wrong arguments and 1 at the first file that cannot be written; files written
// before it stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen OUTPUT_DIR\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    // The name is both the file name and, through its "music" prefix, the choice of the lower peak
    // level.
    const std::vector<std::pair<const char*, std::function<Buffer()>>> clips = {
        {"gun_shot", GunShot},
        {"reload", Reload},
        {"landing", Landing},
        {"coin_drop", CoinDrop},
        {"ui_click", UiClick},
        {"headshot", Headshot},
        {"boss_fight", BossFight},
        {"enemy_death", EnemyDeath},
        {"impact", Impact},
        {"hit", Hit},
        {"lamp", Lamp},
        {"upgrade_success", UpgradeSuccess},
        {"ding", Ding},
        {"win", Win},
        {"car", Car},
        {"car_engine", CarEngine},
        {"music_home",
         [] {
             return Music(100, {0, -4, -7, -2, 0, -4, 5, 3}, {0, 0, 12, 0}, 0.16f);
         }},
        {"music_run",
         [] {
             return Music(132, {-3, -7, -10, -5, -3, -7, -2, -5}, {0, 12, 0, 7}, 0.18f);
         }},
    };
    for (const auto& [name, make] : clips) {
        // Reseeding here keeps a clip's bytes the same when others are added, removed or
        // reordered.
        gNoise = 0x1234567u;
        Buffer b = make();
        bool music = std::string(name).rfind("music", 0) == 0;
        Normalize(b, music ? 0.45f : 0.8f);
        std::string path = std::string(argv[1]) + "/" + name + ".wav";
        if (!WriteWav(path, b)) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
