/*
 * Builds each of the game's four sounds sample by sample, as a sum of decaying parts: filtered
 * noise from a seeded generator, pitch-swept sines and, for the gong, fixed partials. Every Noise,
 * LowPass and Tone carries state from one call to the next, so each must be stepped once per
 * sample, in time order. Each sound fills a double buffer of samplesFor(seconds) samples and hands
 * it to finish, which scales it to a chosen peak, fades out its last 30 ms and rounds it to 16
 * bits. Fixed seeds make the output identical on every run.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Wav.h"

namespace sounds {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rate = SampleRate;

// Noise from a fixed seed, so that every build makes the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {  // uniform in [-1, 1)
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 of the 32 bits (0 to 16777215), divided by 2^23, span [0, 2), and subtracting
        // 1 gives [-1, 1); a state of 0 yields exactly -1.
        return double(state_ >> 8) / double(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

// A one-pole low-pass filter with its corner at `hz`.
class LowPass {
public:
    // Weight a = 1 - exp(-2π·hz/Rate). At 220 Hz that is 1 - exp(-0.0627), about 0.061, so each
    // sample moves the output about 6% of the way toward the input. The output starts at 0.
    explicit LowPass(double hz) : a_(1.0 - std::exp(-2 * Pi * hz / Rate)) {}
    double operator()(double x) { return y_ += a_ * (x - y_); }
    // Recomputes only the weight and keeps y_, so the corner can be swept sample by sample without
    // a jump in the output.
    void setCorner(double hz) { a_ = 1.0 - std::exp(-2 * Pi * hz / Rate); }

private:
    double a_;
    double y_ = 0;
};

// A sine whose frequency may change from sample to sample without clicks.
class Tone {
public:
    double operator()(double hz) {
        // Accumulating the phase, instead of taking sin(2π·hz·t), keeps the wave continuous when
        // hz changes between calls.
        phase_ += 2 * Pi * hz / Rate;
        return std::sin(phase_);
    }

private:
    double phase_ = 0;
};

// Truncates: 0.03 s is 661.5 samples, so the result is 661.
int samplesFor(double seconds) { return int(seconds * Rate); }

// Scales to a comfortable peak, fades the last 30 ms to silence and converts to 16 bits.
std::vector<std::int16_t> finish(std::vector<double> wave, double peak) {
    // The 1e-9 floor keeps an all-zero wave from dividing by zero; such a wave stays all zero.
    double top = 1e-9;
    for (double v : wave) top = std::max(top, std::abs(v));
    // The peak is measured before the fade. The fade is capped at the wave's length, so a wave
    // shorter than 30 ms fades over its whole span.
    const int fade = std::min<int>(samplesFor(0.03), int(wave.size()));
    // The last sample is multiplied by 0/fade and ends at exactly 0, the one before it by 1/fade,
    // rising to (fade-1)/fade where the fade starts.
    for (int i = 0; i < fade; ++i) wave[wave.size() - 1 - std::size_t(i)] *= double(i) / fade;
    std::vector<std::int16_t> out;
    out.reserve(wave.size());
    // The loudest sample becomes peak·32767, for example 0.8·32767, which rounds to 26214, unless
    // that sample lies inside the fade.
    for (double v : wave) out.push_back(std::int16_t(std::lround(v / top * peak * 32767)));
    return out;
}

}  // namespace

std::vector<std::int16_t> gunReport() {
    const int n = samplesFor(1.3);
    std::vector<double> w(std::size_t(n), 0.0);
    Noise noise(0x6A3D);
    LowPass crack(3500), rumble(220), body(900);
    Tone thump;
    for (int i = 0; i < n; ++i) {
        const double t = i / Rate;
        // A 2 ms linear ramp, about 44 samples, starts the sound from zero amplitude.
        const double attack = std::min(1.0, t / 0.002);
        // One noise value feeds all three filters, so the crack, body and rumble are differently
        // coloured versions of the same noise.
        const double r = noise.next();
        const double crackPart = crack(r) * std::exp(-t / 0.025);
        const double bodyPart = body(r) * std::exp(-t / 0.12) * 0.9;
        // The thump's pitch sweeps down from 90 Hz toward 38 Hz; at t = 0.08 s it is about 57 Hz.
        const double thumpPart = thump(38 + 52 * std::exp(-t / 0.08)) * std::exp(-t / 0.22) * 0.8;
        const double rumblePart = rumble(r) * std::exp(-t / 0.45) * 2.5;
        w[std::size_t(i)] = attack * (crackPart + bodyPart + thumpPart + rumblePart);
    }
    return finish(std::move(w), 0.8);
}

std::vector<std::int16_t> explosion() {
    const int n = samplesFor(2.2);
    std::vector<double> w(std::size_t(n), 0.0);
    Noise noise(0x2B0E), crackle(0x51C7);
    LowPass blast(1200), roll(160);
    Tone boom;
    for (int i = 0; i < n; ++i) {
        const double t = i / Rate;
        const double attack = std::min(1.0, t / 0.004);
        const double r = noise.next();
        // The corner falls from 2000 Hz at t = 0 toward 200 Hz. It must be set before this sample
        // passes through the filter.
        blast.setCorner(200 + 1800 * std::exp(-t / 0.3));  // the blast darkens as it rolls away
        const double blastPart = blast(r) * std::exp(-t / 0.5) * 1.2;
        // The roll's level pulses at 3.1 Hz between 0.2 and 1.0.
        const double rollPart = roll(r) * (0.6 + 0.4 * std::sin(2 * Pi * 3.1 * t)) * std::exp(-t / 0.8) * 3.0;
        const double boomPart = boom(30 + 40 * std::exp(-t / 0.15)) * std::exp(-t / 0.35) * 0.9;
        // Sparse crackle of debris in the first second.
        const double c = crackle.next();
        // A uniform c exceeds 0.995 in magnitude about 0.5% of the time, roughly 110 clicks a
        // second before the decay. Drawing c from its own generator leaves the blast's noise
        // sequence undisturbed.
        const double cracklePart = (std::abs(c) > 0.995 ? c : 0.0) * std::exp(-t / 0.4) * 0.6;
        w[std::size_t(i)] = attack * (blastPart + rollPart + boomPart + cracklePart);
    }
    return finish(std::move(w), 0.8);
}

std::vector<std::int16_t> impact() {
    const int n = samplesFor(0.7);
    std::vector<double> w(std::size_t(n), 0.0);
    Noise noise(0x0D11);
    LowPass thud(300), dirt(1400);
    Tone body;
    for (int i = 0; i < n; ++i) {
        const double t = i / Rate;
        const double attack = std::min(1.0, t / 0.003);
        const double r = noise.next();
        // Pitch falls from 90 Hz toward 45 Hz, with a 0.05 s time constant.
        const double bodyPart = body(45 + 45 * std::exp(-t / 0.05)) * std::exp(-t / 0.12);
        const double thudPart = thud(r) * std::exp(-t / 0.15) * 1.5;
        const double dirtPart = dirt(r) * std::exp(-t / 0.04) * 0.4;
        w[std::size_t(i)] = attack * (bodyPart + thudPart + dirtPart);
    }
    return finish(std::move(w), 0.7);
}

std::vector<std::int16_t> gong() {
    const int n = samplesFor(3.0);
    std::vector<double> w(std::size_t(n), 0.0);
    // Inharmonic partials of a gong: ratio, level, decay time, slow beat.
    struct Partial {
        // These partials keep fixed frequencies, so each is computed directly from t rather than
        // through a Tone.
        double ratio, level, decay, beat;
    } partials[] = {{1.0, 1.0, 1.6, 0.0},  {1.52, 0.6, 1.1, 0.7}, {2.17, 0.45, 0.8, 1.3},
                    {2.81, 0.3, 0.6, 0.4}, {3.56, 0.2, 0.4, 1.9}, {4.43, 0.12, 0.25, 0.0}};
    constexpr double Fundamental = 146.8;
    Noise noise(0x60A6);
    LowPass strike(2500);
    for (int i = 0; i < n; ++i) {
        const double t = i / Rate;
        const double attack = std::min(1.0, t / 0.006);
        double v = strike(noise.next()) * std::exp(-t / 0.01) * 0.5;  // the mallet
        for (const Partial& p : partials) {
            const double f = Fundamental * p.ratio;
            // The beat factor swings between 0.5 and 1.0 at p.beat Hz; a beat of 0 holds it at 1.
            v += p.level * std::exp(-t / p.decay) * std::sin(2 * Pi * f * t) *
                 (1.0 - 0.25 * (1 - std::cos(2 * Pi * p.beat * t)));
        }
        w[std::size_t(i)] = attack * v;
    }
    // The peak of 0.6 gives a loudest sample of about 19660, above the half-scale level that the
    // sound-file test requires.
    return finish(std::move(w), 0.6);
}

}  // namespace sounds
