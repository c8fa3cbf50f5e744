/*
 * Mixes the notes of a score down to finished samples. mixDown() adds up the played notes, lays
 * reverb over the sum, folds whatever rings past the end of a loop back onto its start, and then
 * sets the loudness, since the steps before change the level. A loop length of 0 marks an effect,
 * which gets one channel, a short loudness window and a trimmed end; otherwise the result is a
 * tune in stereo.
 */
#include "asset_builder/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace reef::assets {

namespace {

/// Leaves room for the overshoot of lossy coding.
constexpr double PEAK_DECIBELS = -2.5;
constexpr double SILENCE_DECIBELS = -60;

/// The ear judges an effect by about its loudest tenth of a second.
constexpr double EFFECT_WINDOW = 0.1;

constexpr double REVERB_TAIL = 1.6;
constexpr double REVERB_FEEDBACK = 0.8;
constexpr double REVERB_DULLING = 0.35;
// In samples. The lengths differ so that the echoes do not pile up on the same moments.
constexpr std::size_t ECHO_DELAYS[] = {1117, 1277, 1423, 1559, 1693, 1847};
constexpr std::size_t DIFFUSION_DELAYS[] = {557, 341, 223};
// Lengthens the delays of the second channel, so that the two sides ring differently.
constexpr std::size_t STEREO_SPREAD = 29;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

// -20 decibels give 0.1, and -60 give 0.001.
double levelOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Schroeder's room: echoes side by side, then all-pass stages that smear them.
void addReverb(Samples& samples, double amount, std::size_t spread) {
    // The silence added here gives the echoes room to ring out after the last note.
    samples.resize(samples.size() + samplesIn(REVERB_TAIL));
    Samples room(samples.size());
    for (const std::size_t delay : ECHO_DELAYS) {
        Samples line(delay + spread);
        double dulled = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The line is a ring: this slot holds what was written one delay ago, and must be read
            // before it is overwritten.
            double& echo = line[i % line.size()];
            room[i] += echo / std::size(ECHO_DELAYS);
            // A low-pass inside the feedback, 0.65 of the echo and 0.35 of the value before, so
            // that high tones die away sooner.
            dulled = std::lerp(echo, dulled, REVERB_DULLING);
            echo = samples[i] + dulled * REVERB_FEEDBACK;
        }
    }
    for (const std::size_t delay : DIFFUSION_DELAYS) {
        Samples line(delay + spread);
        for (std::size_t i = 0; i < room.size(); ++i) {
            double& held = line[i % line.size()];
            // A pulse of 1 comes out as -0.5 at once, 0.75 after one delay and 0.375 after two:
            // smeared in time, but with its energy kept.
            const double fed = room[i] + held / 2;
            room[i] = held - fed / 2;
            held = fed;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += room[i] * amount;
}

void foldIntoLoop(Samples& samples, std::size_t length) {
    // A tail longer than the loop wraps more than once: with a length of 100, sample 250 lands on
    // 50.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// Slides a sum of squares along the samples. A sound shorter than the window is still divided by
// the whole window, and so counts as quieter.
double loudestRms(const Samples& samples, std::size_t window) {
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void bringToLoudness(std::vector<Samples>& channels, double loudness, std::size_t window) {
    double rms = 0, peak = 0;
    for (const Samples& channel : channels) {
        rms = std::max(rms, loudestRms(channel, window));
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    if (peak == 0) fail("the sound is silent");
    // The smaller gain wins, so a sound with sharp peaks stays below its loudness. With an RMS of
    // 0.05 and a peak of 0.9, a loudness of -20 asks for 2, but the peak allows 0.83. One gain for
    // both channels keeps their balance.
    const double gain = std::min(levelOf(loudness) / rms, levelOf(PEAK_DECIBELS) / peak);
    for (Samples& channel : channels) {
        for (double& sample : channel) sample *= gain;
    }
}

void addNote(std::vector<Samples>& channels, const Instrument& instrument, const Note& note) {
    const Samples played = play(instrument, note);
    const std::size_t start = samplesIn(note.start);
    for (std::size_t side = 0; side < channels.size(); ++side) {
        const double pan = channels.size() == 1 ? 0 : std::clamp(instrument.pan, -1.0, 1.0);
        // The squares of both shares add up to 2, so panning keeps the power: the middle gives 1
        // and 1, the far right 0 and 1.41.
        const double share = std::sqrt(side == 0 ? 1 - pan : 1 + pan);
        Samples& channel = channels[side];
        channel.resize(std::max(channel.size(), start + played.size()));
        for (std::size_t i = 0; i < played.size(); ++i) channel[start + i] += played[i] * share;
    }
}

}  // namespace

std::vector<Samples> mixDown(const Score& score) {
    const std::size_t loop = samplesIn(score.loopLength);
    std::vector<Samples> channels(loop ? 2 : 1);
    for (const auto& [instrument, notes] : score.voices) {
        for (const Note& note : notes) addNote(channels, instrument, note);
    }
    for (std::size_t side = 0; side < channels.size(); ++side) {
        if (score.reverb > 0) addReverb(channels[side], score.reverb, side * STEREO_SPREAD);
        // After the reverb, so that its tail too rings on over the start of the loop.
        if (loop) foldIntoLoop(channels[side], loop);
    }
    // For a tune the window is the whole loop, which makes this its average loudness.
    bringToLoudness(channels, score.loudness, loop ? loop : samplesIn(EFFECT_WINDOW));
    // A silent tail would hold one of the game's few voices for nothing.
    Samples& effect = channels[0];
    while (!loop && effect.size() > 1 && std::abs(effect.back()) < levelOf(SILENCE_DECIBELS)) effect.pop_back();
    return channels;
}

}  // namespace reef::assets
