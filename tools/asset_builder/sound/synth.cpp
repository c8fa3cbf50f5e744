/*
 * Computes the samples of a single note. For each sample, play takes the pitch from pitchAt, draws
 * a wave value from the Oscillator, shapes it with the filters and scales it by levelAt and the
 * gain. The oscillator and the filters carry state from sample to sample, so each note gets new
 * ones and its samples must be computed in order.
 */
#include "asset_builder/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace reef::assets {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
// This must stay below half of SAMPLE_RATE, 22050, where the tangent in Filter::pass has its pole.
constexpr double HIGHEST_PITCH = 16000;
constexpr double FORMANT_Q = 6;
constexpr double FLAT_Q = std::numbers::sqrt2 / 2;

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    Output pass(double input, double frequency, double q) {
        const double g = std::tan(std::numbers::pi * std::min(frequency, HIGHEST_PITCH) / SAMPLE_RATE);
        // Solves the filter's feedback for the current sample instead of using the last output,
        // which is what keeps it stable. Both results need the old band_ and low_, so these change
        // afterwards.
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / q));
        const double low = low_ + g * band;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        // The raw band peaks at q, so the division brings its peak to 1.
        return {low, band / q};
    }

private:
    double band_ = 0;
    double low_ = 0;
};

/// A falling ramp with its jump rounded off, which keeps high notes from aliasing.
double saw(double phase, double step) {
    const double x = phase - std::floor(phase);
    // The curves on both sides of the jump meet at 0: x = 0 gives 1 - 1, and x just below 1 gives
    // -1 + 1. The rounding reaches one sample to each side, as step is the phase covered by a
    // sample.
    if (x < step) return 1 - 2 * x - (1 - x / step) * (1 - x / step);
    if (x > 1 - step) return 1 - 2 * x + (1 - (1 - x) / step) * (1 - (1 - x) / step);
    return 1 - 2 * x;
}

class Oscillator {
public:
    // The seed comes from the note, so its noise is the same in every build: a start of 0.5 and a
    // pitch of 200 give 1 + 22050 + 200 = 22251.
    Oscillator(const Instrument& instrument, const Note& note)
        : instrument_(instrument), noise_(static_cast<unsigned>(1 + note.start * SAMPLE_RATE + note.pitch)) {}

    double next(double pitch, double time) {
        if (instrument_.wave == Instrument::Wave::noise) return noise(pitch);
        // Summing the steps keeps the wave continuous while the pitch glides; pitch times time
        // would jump.
        phase_ += pitch / SAMPLE_RATE;
        if (instrument_.chorus == 0) return tone(phase_, pitch, time);
        // Chorus is in cents, 1200 to the octave: 12 puts one tone about 0.7% above the pitch and
        // the other as far below.
        const double detune = std::exp2(instrument_.chorus / 1200);
        return (tone(phase_ * detune, pitch, time) + tone(phase_ / detune, pitch, time)) / 2;
    }

private:
    /// As loud as a sine whatever the width of its band.
    double noise(double pitch) {
        const double white = 2.0 * static_cast<double>(noise_()) / static_cast<double>(noise_.max()) - 1;
        // The share of the white noise's power that the filter lets through. A pitch of 1000 with
        // a q of 1 passes about 0.071, so the result is raised by 1 / sqrt(0.071), about 3.7.
        const double bandShare = std::min(1.0, std::numbers::pi * pitch / instrument_.q / SAMPLE_RATE);
        return filter_.pass(white, pitch, instrument_.q).band / std::sqrt(bandShare);
    }

    double tone(double phase, double pitch, double time) const {
        if (!instrument_.partials.empty()) return partials(phase, pitch, time);
        const double step = pitch / SAMPLE_RATE;
        switch (instrument_.wave) {
            case Instrument::Wave::saw: return saw(phase, step);
            // Two ramps half a turn apart: at phase 0.25 this is 0.5 - (-0.5) = 1, at 0.75 it is
            // -1.
            case Instrument::Wave::square: return saw(phase, step) - saw(phase + 0.5, step);
            case Instrument::Wave::triangle: return std::asin(std::sin(TURN * phase)) * 4 / TURN;
            default: return std::sin(TURN * phase);
        }
    }

    double partials(double phase, double pitch, double time) const {
        double sum = 0;
        for (const auto& [ratio, level] : instrument_.partials) {
            if (pitch * ratio > HIGHEST_PITCH) continue;
            // Higher partials die sooner: with a damping of 2, ratio 3 is down to exp(-2), about
            // 0.14, after half a second, while ratio 1 does not fade.
            const double fading = std::exp(-instrument_.damping * std::max(0.0, ratio - 1) * time);
            sum += level * fading * std::sin(TURN * phase * ratio);
        }
        return sum;
    }

    const Instrument& instrument_;
    std::minstd_rand noise_;
    Filter filter_;
    double phase_ = 0;
};

double pitchAt(const Instrument& instrument, const Note& note, double time) {
    double semitones = instrument.vibrato.depth * std::sin(TURN * instrument.vibrato.rate * time);
    if (instrument.bendTime > 0) semitones += instrument.bendSemitones * std::exp(-time / instrument.bendTime);
    // Equal times cover equal intervals: from 200 to 800, the middle of the note is at 400. The
    // release holds endPitch.
    const double glide = std::pow(note.endPitch / note.pitch, std::min(1.0, time / note.length));
    return note.pitch * glide * std::exp2(semitones / 12);
}

double levelAt(const Instrument& instrument, const Note& note, double time) {
    double level = time < instrument.attack ? std::pow(std::sin(TURN / 4 * time / instrument.attack), 2) : 1;
    if (instrument.decay > 0 && time > instrument.attack) {
        // Decay is a time constant, not a duration: after it, about 37% of the way down to sustain
        // is left. With a decay of 0 the level stays full and sustain has no effect.
        level *= std::lerp(instrument.sustain, 1.0, std::exp((instrument.attack - time) / instrument.decay));
    }
    // Multiplying lets the release start from whatever level the note has reached, even within its
    // attack, and end at 0.
    if (time > note.length) level *= std::pow(1 - (time - note.length) / instrument.release, 2);
    return level * (1 - instrument.tremolo.depth * (1 - std::cos(TURN * instrument.tremolo.rate * time)) / 2);
}

}  // namespace

Samples play(const Instrument& instrument, const Note& note) {
    Samples samples(static_cast<std::size_t>((note.length + instrument.release) * SAMPLE_RATE));
    Oscillator oscillator(instrument, note);
    Filter lowPass;
    std::vector<Filter> mouth(instrument.formants.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double source = oscillator.next(pitchAt(instrument, note, time), time);
        // With formants, only the sum of their bands is heard, not the source itself.
        double sample = mouth.empty() ? source : 0;
        for (std::size_t f = 0; f < mouth.size(); ++f) {
            sample += mouth[f].pass(source, instrument.formants[f], FORMANT_Q).band;
        }
        if (instrument.cutoff > 0) sample = lowPass.pass(sample, instrument.cutoff, FLAT_Q).low;
        samples[i] = sample * levelAt(instrument, note, time) * instrument.gain;
    }
    return samples;
}

}  // namespace reef::assets
