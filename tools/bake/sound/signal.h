/// One channel of sound, and the ways to work on it. Calls chain, as a mesh's do.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bake {

inline constexpr float fullTurn = 6.2831853f;  ///< Radians.
/// The most that a baked sample may be: 1.5 dB below full scale, since a player's resampling
/// overshoots a little, and several sounds together add up.
inline constexpr float loudest = 0.84f;

struct Signal {
    /// Silence.
    explicit Signal(float rate, float seconds = 0) : rate(rate), samples(Count(seconds)) {}

    float rate;                  ///< Samples a second.
    std::vector<float> samples;  ///< Full scale is -1..1.

    std::size_t Count(float seconds) const { return std::size_t(seconds * rate); }
    float Seconds() const { return float(samples.size()) / rate; }
    float Peak() const;
    /// The root mean square of its loudest tenth of a second.
    float Loudness() const;

    /// Mixes `other` in from a time on, growing if it must.
    Signal& Add(const Signal& other, float at = 0, float gain = 1);
    Signal& Amplify(float gain);
    /// Two fades of the same length that overlap keep their power together.
    Signal& Fade(float inSeconds, float outSeconds);
    /// Takes out what is too low to hear, which would otherwise use up headroom.
    Signal& RemoveRumble();
    /// Adds a tail that takes `seconds` to die away. No two values of `size`, which is about 1,
    /// ring alike, so a pair of them makes a stereo room.
    Signal& Reverberate(float seconds, float share, float size = 1);
    /// Cuts it to length, and mixes what ran over into the start: it then loops without a seam.
    Signal& Wrap(float seconds);
    /// Drops the end, as far as it is too faint to hear.
    Signal& Trim();
    /// Turns the level down just before a peak that would pass `ceiling`, and up again over
    /// `release` seconds, so that no sample passes it and none is bent out of shape.
    Signal& Limit(float ceiling, float release = 0.02f);
};

/// A resonant filter that may be retuned at every sample.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    explicit Filter(float rate) : rate(rate) {}

    /// `sharpness` is the frequency over the width of the band.
    Filter& Tune(float hertz, float sharpness = 0.7f);
    Bands operator()(float input);

private:
    float rate;
    float step = 0, damping = 1;
    float bandState = 0, lowState = 0;
};

float FromDecibels(float decibels);

/// A 16-bit WAV file of one or two channels, which are equally long.
std::string EncodeWav(const std::vector<Signal>& channels);

}  // namespace bake
