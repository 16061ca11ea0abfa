/*
 * Performs the voices one after another and pans them into two sides, which are then finished
 * alike. The reverb comes before Wrap, so that its tail is folded into the beginning of a loop.
 * Loudness is measured after both, on what will really be heard.
 */
#include "bake/sound/music.h"

#include <map>

#include "bake/kit/chance.h"
#include "bake/sound/instruments.h"
#include "bake/sound/score.h"

namespace bake {
namespace {

// Key 69 is 440 Hz and twelve keys make an octave, so key 57 gives 220.
float Hertz(int key) {
    return 440 * std::exp2(float(key - 69) / 12);
}

/// A player is never quite on time, and leans on the beat.
Signal Perform(const std::vector<Note>& notes, Instrument instrument, float beatSeconds,
               Random& player) {
    Signal performance(musicRate);
    std::map<std::pair<int, float>, Signal> played;
    for (const auto& [start, length, key] : notes) {
        // Repeated notes reuse the first rendering, which works because an instrument gives the
        // same samples for the same pitch and length.
        if (!played.contains({key, length})) {
            played.emplace(std::pair(key, length), instrument(Hertz(key), length * beatSeconds));
        }
        const float force = (glm::fract(start) == 0 ? 1 : 0.75f) * player.Between(0.82f, 1);
        performance.Add(played.at({key, length}), start * beatSeconds + player.Between(0, 0.016f),
                        force);
    }
    return performance;
}

}  // namespace

void BakeMusic(const Recipe& recipe, const Output& output) {
    const Score score(recipe);
    const float beatSeconds = 60 / recipe["tempo"].Number(30, 240);
    Random player(1);
    std::vector<Signal> sides(2, Signal(musicRate));
    for (const Recipe& voice : recipe["voices"].Items(1)) {
        const Signal performance =
            Perform(score.Read(voice), ChooseInstrument(voice["instrument"]), beatSeconds, player);
        const float gain = voice["gain"].Number(0, 2);
        // From 0 to a quarter turn; the middle gives both sides 0.71, so the power stays the same
        // wherever a voice stands.
        const float angle = (voice["pan"].Number(-1, 1) + 1) * fullTurn / 8;
        sides[0].Add(performance, 0, gain * std::cos(angle));
        sides[1].Add(performance, 0, gain * std::sin(angle));
    }

    constexpr float hallSeconds = 2.6f;
    sides[0].RemoveRumble().Reverberate(hallSeconds, 0.3f, 1);
    sides[1].RemoveRumble().Reverberate(hallSeconds, 0.3f, 1.13f);
    if (recipe.Has("loops") && recipe["loops"].Flag()) {
        for (Signal& side : sides) side.Wrap(score.Beats() * beatSeconds);
    }
    // One gain serves both sides, or the balance between them would shift.
    const float loudness = std::max(sides[0].Loudness(), sides[1].Loudness());
    if (loudness == 0) recipe["voices"].Fail("make no sound");
    for (Signal& side : sides)
        side.Amplify(FromDecibels(recipe["loudness"].Number(-60, 0)) / loudness).Limit(loudest);
    output.Write(".wav", EncodeWav(sides));
}

}  // namespace bake
