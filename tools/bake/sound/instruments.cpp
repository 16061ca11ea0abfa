/*
 * Computes single notes at musicRate, with the instrument picked by name from a table. Plucked and
 * hammered tones sum fading partials in Strike, blown and bowed ones read a prepared wave in
 * Sustain, and the drum has a loop of its own. Noise is seeded afresh inside the call, so the same
 * pitch and length give the same samples, and a caller may keep a note and use it again.
 */
#include "bake/sound/instruments.h"

#include <complex>

#include "bake/kit/chance.h"

namespace bake {
namespace {

constexpr float highestPartial = 6'000;  ///< Hertz.

struct String {
    float struckAt;   ///< A share of its length. Partials with a node there stay silent.
    float dullness;   ///< The power by which higher partials are weaker.
    float decay;      ///< Seconds, of the fundamental.
    float stiffness;  ///< Stretches the partials apart.
    float ringsOn;    ///< Seconds after the note's end.
};

Signal Strike(const String& string, float hertz, float seconds) {
    Signal note(musicRate, seconds + string.ringsOn);
    for (float n = 1; n <= 14 && n * hertz < highestPartial; ++n) {
        const double pitch = hertz * n * std::sqrt(1 + string.stiffness * n * n);
        // Higher partials die sooner: in a guitar's 100 Hz note the first takes 1.44 seconds to
        // fall to about a third, the tenth only 0.28.
        const double decay = string.decay / (1 + (n - 1) * 0.45f + hertz * n / 2'500);
        // One multiplication by this turns and shrinks the partial by one sample, which saves a
        // sine and an exponential each time.
        const auto step =
            std::polar(std::exp(-1 / (decay * musicRate)), fullTurn * pitch / musicRate);
        std::complex<double> swing =
            std::sin(n * string.struckAt * fullTurn / 2) / std::pow(n, string.dullness);
        for (float& sample : note.samples) sample += float((swing *= step).imag());
    }
    // Fade runs before Peak is taken, so the faded note is what peaks at 1.
    return note.Fade(0.004f, string.ringsOn).Amplify(1 / note.Peak());
}

/// Adds one player's steady tone, whose vibrato sets in as the note goes on.
void Sustain(Signal& note, float hertz, const std::vector<float>& partials, float vibratoRate) {
    // One period of the tone, added up once and then read at any pitch. The vibrato rate also
    // shifts its phases, so that players differ in wave shape.
    std::vector<float> period(2'048);
    for (std::size_t n = 1; n <= partials.size() && float(n) * hertz < highestPartial; ++n) {
        for (std::size_t i = 0; i < period.size(); ++i) {
            period[i] += partials[n - 1] * std::sin(fullTurn * float(n * i) / float(period.size()) +
                                                    float(n) * vibratoRate);
        }
    }
    float phase = 0;
    for (std::size_t i = 0; i < note.samples.size(); ++i) {
        const float time = float(i) / musicRate;
        const float vibrato = std::sin(fullTurn * vibratoRate * time) * Ramp(0.15f, 0.7f, time);
        // Adding up the phase keeps the wave unbroken while the pitch sways, and fract keeps the
        // index inside the table.
        phase = glm::fract(phase + hertz * (1 + 0.004f * vibrato) / musicRate);
        note.samples[i] +=
            period[std::size_t(phase * float(period.size()))] * (1 + 0.08f * vibrato);
    }
}

Signal Guitar(float hertz, float seconds) {
    return Strike({0.17f, 1.35f, 1.5f, 0.00003f, 1.2f}, hertz, seconds);
}

Signal Piano(float hertz, float seconds) {
    // Two strings, not quite in tune, make the slow swell of a held key.
    const String string{0.13f, 1.9f, 2.2f, 0.0003f, 0.6f};
    // At 440 Hz the strings are 0.53 Hz apart and drift in and out of step about every two
    // seconds.
    return Strike(string, hertz, seconds)
        .Amplify(0.65f)
        .Add(Strike(string, hertz * 1.0012f, seconds), 0, 0.35f);
}

Signal Bass(float hertz, float seconds) {
    return Strike({0.22f, 1.6f, 1.2f, 0, 0.2f}, hertz, seconds);
}

Signal Flute(float hertz, float seconds) {
    Signal note(musicRate, seconds + 0.08f);
    Sustain(note, hertz, {0.55f, 0.16f, 0.09f, 0.025f, 0.012f}, 4.9f);
    Random air(1);
    Filter lip = Filter(musicRate).Tune(hertz * 2, 3);
    for (std::size_t i = 0; i < note.samples.size(); ++i) {
        const float time = float(i) / musicRate;
        note.samples[i] += lip(air.Spread(0.07f + 0.3f * std::exp(-time * 18))).band;
        note.samples[i] *= 1 - 0.4f * Ramp(0.4f, 2.5f, time);
    }
    return note.Fade(0.07f, 0.16f);
}

Signal Strings(float hertz, float seconds) {
    // A one-second note swells for 0.4 seconds, lasts 1.4 and starts to fade at 0.88, so that it
    // overlaps the next.
    const float swell = std::min(seconds * 0.4f, 0.9f);
    Signal note(musicRate, seconds + swell);
    for (const float player : {-1.0f, 0.1f, 1.0f}) {
        Sustain(note, hertz * (1 + 0.003f * player),
                {0.3f, 0.16f, 0.09f, 0.05f, 0.035f, 0.02f, 0.012f, 0.007f}, 4.6f + 0.7f * player);
    }
    return note.Fade(swell, swell * 1.3f);
}

/// A large drum, whose skin is tighter at the moment of the blow.
Signal Drum(float hertz, float) {
    Signal note(musicRate, 0.9f);
    Random beater(1);
    Filter felt = Filter(musicRate).Tune(700);
    float phase = 0;
    for (std::size_t i = 0; i < note.samples.size(); ++i) {
        const float time = float(i) / musicRate;
        // The pitch starts at 1.7 times the note's and is within 4 percent of it after a tenth of
        // a second.
        phase += fullTurn * hertz * (1 + 0.7f * std::exp(-time * 30)) / musicRate;
        note.samples[i] = std::sin(phase) * std::exp(-time * 6) +
                          0.4f * std::sin(phase * 1.59f) * std::exp(-time * 11) +
                          felt(beater.Spread(2)).low * std::exp(-time * 35);
    }
    return note.Fade(0.002f, 0.3f);
}

constexpr Named<Instrument> instruments[] = {{"guitar", Guitar},   {"piano", Piano},
                                             {"bass", Bass},       {"flute", Flute},
                                             {"strings", Strings}, {"drum", Drum}};

}  // namespace

Instrument ChooseInstrument(const Recipe& name) {
    return name.OneOf(instruments);
}

}  // namespace bake
