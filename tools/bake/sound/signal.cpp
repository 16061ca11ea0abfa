/*
 * Shapes mono signals in place, filters them and encodes them as 16-bit wave files. The shaping
 * methods return the signal itself, so calls can be chained and take effect in the order written.
 * Add and Reverberate may lengthen it, Trim may shorten it and Wrap sets a fixed length. EncodeWav
 * expects channels of one rate and length with samples between -1 and 1, so levels must be settled
 * beforehand.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace bake {

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Root mean square of the loudest tenth of a second, kept as a running sum that gains the newest
// sample and drops the oldest. A shorter sound is still divided by the full window: 0.05 seconds
// at a steady 0.5 measure 0.35.
float Signal::Loudness() const {
    const std::size_t window = Count(0.1f);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return float(std::sqrt(most / double(window)));
}

Signal& Signal::Add(const Signal& other, float at, float gain) {
    const std::size_t start = Count(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Amplify(float gain) {
    for (float& sample : samples) sample *= gain;
    return *this;
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
    const auto ramp = [&](auto sample, float seconds) {
        const std::size_t count = std::min(Count(seconds), samples.size());
        for (std::size_t i = 0; i < count; ++i)
            *sample++ *= std::sin(fullTurn / 4 * float(i) / float(count));
    };
    ramp(samples.begin(), inSeconds);
    ramp(samples.rbegin(), outSeconds);
    return *this;
}

Signal& Signal::RemoveRumble() {
    Filter filter = Filter(rate).Tune(28);
    for (float& sample : samples) sample = filter(sample).high;
    return *this;
}

// Eight delay lines, each of which feeds all the others and loses some treble on every round.
Signal& Signal::Reverberate(float seconds, float share, float size) {
    struct Line {
        std::vector<float> ring;
        float feedback = 0;
        float heard = 0;
        std::size_t at = 0;
    };
    constexpr std::array delays{0.0233f, 0.0311f, 0.0379f, 0.0467f,
                                0.0557f, 0.0673f, 0.0797f, 0.0941f};
    std::vector<Line> lines;
    lines.reserve(delays.size());
    for (const float delay : delays) {
        // The feedback loses 60 decibels in `seconds`: with 2.6 seconds, a line of 0.0467 loses
        // 1.08 decibels a round and keeps 0.883.
        lines.push_back(
            {std::vector<float>(Count(delay * size)), FromDecibels(-60 * delay * size / seconds)});
    }
    const float treble = 1 - std::exp(-fullTurn * 3500 / rate);
    samples.resize(samples.size() + Count(seconds * 0.7f));
    for (float& sample : samples) {
        float sum = 0;
        for (Line& line : lines) {
            line.heard += (line.ring[line.at] - line.heard) * treble;
            sum += line.heard;
        }
        float input = sample;
        for (Line& line : lines) {
            // Taking away a quarter of the sum mirrors the eight values without changing their
            // energy, so only feedback and the treble loss make the tail die. The sum must be
            // complete before a line is overwritten, hence two loops.
            line.ring[line.at] = input + (line.heard - sum * 2 / delays.size()) * line.feedback;
            if (++line.at == line.ring.size()) line.at = 0;
            input = -input;
        }
        sample += sum * share / std::sqrt(float(delays.size()));
    }
    return Fade(0, seconds * 0.3f);
}

Signal& Signal::Wrap(float seconds) {
    const std::size_t length = Count(seconds);
    // What lies past the end is added to the start, several times round if need be: in a 2-second
    // loop, 4.5 seconds lands on 0.5.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Signal& Signal::Trim() {
    const float faint = FromDecibels(-62);
    while (!samples.empty() && std::abs(samples.back()) < faint) samples.pop_back();
    return Fade(0, 0.005f);
}

Signal& Signal::Limit(float ceiling, float release) {
    // A turn of the knob shorter than a few waves of the lowest tones would be heard as a click.
    const std::size_t lead = std::max<std::size_t>(Count(0.002f), 1);
    std::vector<float> gain(samples.size(), 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float needed = ceiling / std::max(std::abs(samples[i]), ceiling);
        if (needed == 1) continue;
        // The gain slopes down ahead of the peak. With needed 0.5 and lead 4 it runs 1, 0.875,
        // 0.75, 0.625, 0.5, and min keeps the lower of overlapping slopes.
        for (std::size_t back = 0; back <= std::min(lead, i); ++back) {
            const float ramp = needed + (1 - needed) * float(back) / float(lead);
            gain[i - back] = std::min(gain[i - back], ramp);
        }
    }
    const float recovery = 1 - std::exp(-1 / (release * rate));
    // Gain may fall at once but rises only by a share of what is missing, so the ceiling still
    // holds.
    for (std::size_t i = 1; i < samples.size(); ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * recovery);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain[i];
    return *this;
}

Filter& Filter::Tune(float hertz, float sharpness) {
    // The cap keeps the tangent away from half the sample rate, where it would grow without bound.
    step = std::tan(fullTurn / 2 * std::min(hertz / rate, 0.45f));
    damping = 1 / sharpness;
    return *this;
}

// Two trapezoidal integrators in a loop, which stay stable however fast they are retuned.
Filter::Bands Filter::operator()(float input) {
    // High, band and low depend on each other within one sample; this is their equation solved for
    // high.
    const float high =
        (input - (damping + step) * bandState - lowState) / (1 + step * (step + damping));
    const float band = bandState + step * high;
    const float low = lowState + step * band;
    bandState = band + step * high;
    lowState = low + step * band;
    return {low, band * damping, high};
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

std::string EncodeWav(const std::vector<Signal>& channels) {
    std::string bytes;
    const auto put = [&](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(char(value >> 8 * i));
    };
    const auto rate = std::size_t(channels.front().rate);
    const std::size_t frames = channels.front().samples.size();
    const std::size_t frameSize = channels.size() * 2;
    bytes += "RIFF";
    // 36 is the header after this field: 4 for WAVE, 24 for the format chunk, 8 for the start of
    // the data chunk.
    put(36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of this chunk.
    put(1, 2);   // Plain samples.
    put(channels.size(), 2);
    put(rate, 4);
    put(rate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);  // Bits in a sample.
    bytes += "data";
    put(frames * frameSize, 4);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Signal& channel : channels) {
            put(std::uint16_t(std::lround(channel.samples.at(frame) * INT16_MAX)), 2);
        }
    }
    return bytes;
}

}  // namespace bake
