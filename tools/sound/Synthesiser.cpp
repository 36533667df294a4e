/*
 * Renders a score as stereo samples by adding up sine waves. The partials of a note are summed
 * into one wave, which is mixed in at the note's start and again for each echo. A wave may ring
 * past the end of the score, where it is cut off or, in a loop, carried round to the start.
 * Scaling to the peak comes last, since the loudest sample is known only when everything has been
 * mixed.
 */
#include "sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace art {
namespace {

using std::numbers::pi;

// A partial is dropped at this level, 80 dB below full.
constexpr double kSilence = 1e-4;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// What is left, a sample later, of something that falls to 1/e in `seconds`.
double fadePerSample(double seconds) {
    return std::exp(-1 / (seconds * kSampleRate));
}

void addPartial(std::vector<double>& wave, const Voice& voice, const Note& note, const Partial& partial) {
    const double ringing = fadePerSample(partial.decay);
    // After the note's end both fades work together: a decay of 1 and a release of 0.3 leave 1/e
    // after about 0.23 seconds.
    const double damped = ringing * fadePerSample(voice.release);
    // Octaves a second become a factor for each sample; a glide of 1 doubles the step in 44100
    // samples.
    const double glide = std::exp2(voice.glide / kSampleRate);
    const std::size_t held = samplesIn(note.length);
    double step = 2 * pi * note.hertz * partial.ratio / kSampleRate;
    double phase = 0;
    double level = partial.level;
    // A step of pi is half the sample rate, above which a sine would fold back as a false lower
    // tone.
    for (std::size_t i = 0; level > kSilence && step < pi; ++i) {
        // The partials share the wave, which grows to fit the one that rings longest.
        if (i == wave.size()) wave.push_back(0);
        wave[i] += level * std::sin(phase);
        phase += step;
        step *= glide;
        level *= i < held ? ringing : damped;
    }
}

std::vector<double> strike(const Voice& voice, const Note& note) {
    std::vector<double> wave;
    for (const Partial& partial : voice.partials) addPartial(wave, voice, note, partial);
    const std::size_t attack = std::min(samplesIn(voice.attack), wave.size());
    for (std::size_t i = 0; i < attack; ++i) {
        // The gain rises smoothly from 0, through a half midway, towards 1, so the note starts
        // without a click. With no attack the loop does not run, and nothing is divided by zero.
        wave[i] *= (1 - std::cos(pi * static_cast<double>(i) / static_cast<double>(attack))) / 2;
    }
    return wave;
}

void mix(Recording& into, const std::vector<double>& wave, double start, double level, double pan,
         bool loops) {
    // A pan of -1 is all left and 1 all right; at 0 each side gets 0.707, which keeps the power
    // the same across the range.
    const double angle = (pan + 1) * pi / 4;
    const double left = level * std::cos(angle);
    const double right = level * std::sin(angle);
    const std::size_t length = into.left.size();
    for (std::size_t at = samplesIn(start); const double sample : wave) {
        if (at >= length && !loops) return;
        // In a loop of 1000 samples, sample 1010 lands on 10.
        into.left[at % length] += static_cast<float>(sample * left);
        into.right[at % length] += static_cast<float>(sample * right);
        ++at;
    }
}

void normalise(Recording& recording, double peak) {
    float loudest = 0;
    for (const auto* channel : {&recording.left, &recording.right}) {
        for (const float sample : *channel) loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest == 0) throw std::runtime_error("the score is silent");
    for (auto* channel : {&recording.left, &recording.right}) {
        // One factor serves both channels, so the balance between them is kept.
        for (float& sample : *channel) sample *= static_cast<float>(peak) / loudest;
    }
}

}  // namespace

Recording synthesise(const Score& score) {
    const std::vector<float> silence(samplesIn(score.length));
    Recording recording{silence, silence};
    for (const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) {
            // The wave is made once for the note and its echoes, which differ only in time, level
            // and side.
            const std::vector<double> wave = strike(voice, note);
            mix(recording, wave, note.start, voice.level, voice.pan, score.loops);
            // Echoes come back from one wall and then from the other.
            for (double side = -1; const Echo& echo : score.echoes) {
                mix(recording, wave, note.start + echo.delay, voice.level * echo.level, side, score.loops);
                side = -side;
            }
        }
    }
    normalise(recording, score.peak);
    return recording;
}

}  // namespace art
