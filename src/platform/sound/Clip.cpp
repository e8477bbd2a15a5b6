// Every clip is a few knocks, and a knock is a burst of noise with some ringing tones that die away.

#include "platform/sound/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace korvi::platform {
namespace {

// One decaying part of a sound. Levels are relative, since the finished clip is scaled to its
// recipe's peak.
struct Ring {
    double frequency; // hertz; for noise, where it is cut off
    double level;
    double decay; // seconds to fall to 1/e
};

struct Timbre {
    Ring noise;
    std::vector<Ring> tones;
};

// One stroke on a material within a clip. The pitch multiplies the tones' frequencies and leaves
// the noise alone, so 2 raises the tones by an octave.
struct Knock {
    double start; // seconds
    double level;
    const Timbre* timbre;
    double pitch = 1;
};

struct Recipe {
    double length;
    /// The loudest sample, as a share of full scale.
    double peak;
    std::vector<Knock> knocks;
};

// In each timbre the noise comes first, then the tones. This noise starts at 0.9 and has fallen to
// about 0.33 after 1.2 milliseconds.
const Timbre resin{{9000, 0.9, 0.0012},
                   {{1750, 0.45, 0.007}, {2650, 1, 0.006}, {3900, 0.7, 0.004}, {5600, 0.35, 0.0025}}};
const Timbre rubber{{900, 1.6, 0.012}, {{105, 1, 0.035}, {180, 0.7, 0.028}, {310, 0.45, 0.018}, {540, 0.2, 0.01}}};
const Timbre wood{{2500, 0.9, 0.006}, {{150, 1, 0.045}, {265, 0.8, 0.035}, {470, 0.55, 0.025}, {890, 0.35, 0.014}}};
const Timbre leather{{4000, 1.2, 0.003}, {{230, 0.6, 0.02}, {620, 1, 0.012}, {1150, 0.7, 0.009}, {2100, 0.3, 0.005}}};
const Timbre clockwork{{7000, 0.6, 0.001}, {{1250, 1, 0.014}, {2300, 0.5, 0.008}, {3700, 0.2, 0.004}}};
const Timbre metal{{12000, 0.3, 0.001}, {{2640, 1, 0.09}, {3960, 0.6, 0.07}, {6100, 0.45, 0.05}, {8300, 0.2, 0.03}}};

Recipe recipeOf(Clip clip) {
    switch (clip) {
    case Clip::BallHit: return {0.12, 0.9, {{0, 1, &resin}, {0.002, 0.08, &wood, 2}}};
    case Clip::CushionHit: return {0.22, 0.8, {{0, 1, &rubber}}};
    case Clip::Pocket:
        return {0.55,
                0.85,
                {{0, 1, &wood},
                 {0.11, 0.5, &wood, 1.15},
                 {0.19, 0.3, &wood, 1.25},
                 {0.25, 0.15, &wood, 1.3},
                 {0.31, 0.2, &resin, 0.8}}};
    case Clip::CueStrike: return {0.12, 0.8, {{0, 1, &leather}}};
    // The second knock falls at half of the one-second clip, so the beat stays even when the clip
    // is looped.
    case Clip::ClockTick: return {1, 0.5, {{0, 1, &clockwork}, {0.5, 0.8, &clockwork, 0.78}}};
    case Clip::Coins:
        return {0.95,
                0.6,
                {{0, 0.8, &metal},
                 {0.07, 0.6, &metal, 1.12},
                 {0.12, 0.7, &metal, 0.94},
                 {0.2, 0.7, &metal, 1.26},
                 {0.26, 0.5, &metal, 1.06},
                 {0.35, 0.7, &metal, 1.33},
                 {0.46, 1, &metal, 1.5}}};
    }
    return {};
}

// Adds one knock to what the samples already hold, from its start to the clip's end, so knocks may
// overlap. One that starts beyond the end adds nothing.
void mixIn(std::vector<double>& samples, const Knock& knock, std::minstd_rand& chance) {
    constexpr double radiansPerHertz = 2 * std::numbers::pi / clipSampleRate;
    const Ring& noise = knock.timbre->noise;
    // The share of the way that the noise moves towards each new random value. A low cut-off makes
    // it small and the noise dull; a high one brings it near 1, which lets the noise through
    // almost unchanged.
    const double smoothing = 1 - std::exp(-radiansPerHertz * noise.frequency);
    const auto first = static_cast<std::size_t>(knock.start * clipSampleRate);
    double hiss = 0;
    for (std::size_t i = first; i < samples.size(); ++i) {
        const auto age = static_cast<double>(i - first);
        const auto fade = [&](const Ring& ring) { return ring.level * std::exp(-age / (ring.decay * clipSampleRate)); };
        // The random number is first mapped to the range from -1 to 1, then smoothed by moving
        // `hiss` part of the way towards it.
        hiss += (2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1 - hiss) * smoothing;
        double sample = hiss * fade(noise);
        for (const Ring& tone : knock.timbre->tones)
            sample += std::sin(age * radiansPerHertz * tone.frequency * knock.pitch) * fade(tone);
        samples[i] += sample * knock.level;
    }
}

} // namespace

double clipLength(Clip clip) { return recipeOf(clip).length; }

std::vector<std::int16_t> synthesise(Clip clip) {
    const Recipe recipe = recipeOf(clip);
    std::vector<double> samples(static_cast<std::size_t>(recipe.length * clipSampleRate));
    // Seeded the same at every call, so a clip always comes out alike. The knocks share the
    // generator, which gives each its own stretch of noise.
    std::minstd_rand chance;
    for (const Knock& knock : recipe.knocks) mixIn(samples, knock, chance);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Whichever extreme lies further from zero sets the gain, so no sample overflows 16 bits. A
    // peak of 0.9 puts the loudest at about 29,490 of 32,767.
    const double gain = recipe.peak * INT16_MAX / std::max(-lowest, highest);
    std::vector<std::int16_t> scaled(samples.size());
    std::ranges::transform(samples, scaled.begin(),
                           [&](double sample) { return static_cast<std::int16_t>(sample * gain); });
    return scaled;
}

} // namespace korvi::platform
