#include "bake/sound/effects.h"

#include <fmt/core.h>

#include "bake/sound/sources.h"

namespace bake {
namespace {

constexpr float sampleRate = 32'000;
constexpr int deepestPart = 8;

std::vector<float> Entries(const Recipe& layer) {
    if (!layer.Has("at")) return {0};
    std::vector<float> times;
    for (const Recipe& time : layer["at"].Items(1)) times.push_back(time.Number(0, 60));
    return times;
}

/// Mixes layers, each of which is a source or one of the recipe's shared "parts".
struct Mixer {
    Recipe parts;
    Random random;

    Signal Mix(const Recipe& layers, Take take, int depth = 0) {
        if (depth > deepestPart) layers.Fail("is a part of itself");
        Signal mix(sampleRate);
        for (const Recipe& layer : layers.Items(1)) {
            const Take own{take.pitch * layer.NumberOr("pitch", 1), take.stretch};
            for (const float time : Entries(layer)) {
                const Signal sound = layer.Has("part")
                                         ? Mix(parts[layer["part"].Text()], own, depth + 1)
                                         : Synthesise(layer, own, sampleRate, random);
                mix.Add(sound, time * take.stretch, layer.NumberOr("gain", 1));
            }
        }
        return mix;
    }
};

/// Each [seconds, gain] is a hillside that throws the sound back, duller than it went.
void AddEchoes(Signal& signal, const Recipe& echoes) {
    Signal far = signal;
    for (const Recipe& echo : echoes.Items()) {
        Filter air = Filter(signal.rate).Tune(1300, 0.5f);
        for (float& sample : far.samples) sample = air(sample).low;
        signal.Add(Signal(far).Fade(0.03f, 0), std::abs(echo.Pair().x), echo.Pair().y);
    }
}

Signal Render(const Recipe& sound, Take take, Mixer mixer) {
    Signal signal = mixer.Mix(sound["layers"], take).RemoveRumble().Fade(0, 0.005f);
    if (sound.Has("echoes")) AddEchoes(signal, sound["echoes"]);
    if (sound.Has("reverb"))
        signal.Reverberate(sound["reverb"]["seconds"].Number(0.1f, 10),
                           sound["reverb"]["share"].Number(0, 1));
    const bool loops = sound.Has("loop");
    if (loops) signal.Wrap(sound["loop"].Number(0.1f, 60));
    // The limiter takes something off the loudest tenth of a second, which is then made up for.
    const float loudness = FromDecibels(sound["loudness"].Number(-60, 0));
    Signal limited = signal;
    float gain = loudness / signal.Loudness();
    for (int round = 0; round < 4; ++round) {
        limited = Signal(signal).Amplify(gain).Limit(loudest);
        gain *= loudness / limited.Loudness();
    }
    return loops ? limited : limited.Trim();
}

/// The first is as written; the others are by turns higher and shorter, and lower and longer.
constexpr Take variants[] = {{1, 1}, {1.11f, 0.86f}, {0.91f, 1.1f}, {1.05f, 1.05f}};

}  // namespace

void BakeSounds(const Recipe& recipe, const Output& output) {
    const Random random(recipe["seed"].Integer(0, 1'000'000));
    for (const Recipe& sound : recipe["sounds"].Items(1)) {
        const int count =
            sound.Has("variants") ? sound["variants"].Integer(2, std::size(variants)) : 1;
        for (int i = 0; i < count; ++i) {
            const std::string name =
                count == 1 ? sound.Name() : fmt::format("{}_{}", sound.Name(), i + 1);
            const Signal signal = Render(sound, variants[i], {recipe["parts"], random.For(name)});
            (output / name).Write(".wav", EncodeWav({signal}));
        }
    }
}

}  // namespace bake
