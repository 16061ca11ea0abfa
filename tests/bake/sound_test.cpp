/*
 * Measures baked recordings against limits and against one another, then checks the note reader on
 * a small tune held in memory. The sound tests bake nothing: their WAV files must already lie
 * under SPOOR_BAKED. Recording scales a file to samples between -1 and 1, and the tests compare
 * its loudness in decibels, its onset in seconds and its zero crossings a second.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/sound/score.h"
#include "bake/sound/signal.h"
#include "engine/audio/audio_clip.h"

namespace bake {
namespace {

/// The first channel of a baked file, as the game reads it, with full scale at 1.
struct Recording {
    explicit Recording(const std::filesystem::path& file)
        : clip(engine::AudioClip::Read(file)), raw(clip.Samples(0, clip.SampleCount())) {
        for (std::size_t i = 0; i < raw.size(); i += clip.channels)
            samples.push_back(raw[i] / 32768.0);
    }

    // Mean square of the samples: a steady 0.5 gives 0.25, or -6 dB. A window that runs past the
    // end is cut there but still divided by the full count, as if silence followed. from must not
    // exceed the number of samples.
    double Power(std::size_t from, std::size_t count) const {
        const auto first = samples.begin() + from;
        return std::inner_product(first, first + std::min(count, samples.size() - from), first,
                                  0.0) /
               double(count);
    }

    /// Decibels, of the loudest tenth of a second.
    double Loudness() const {
        const std::size_t window = clip.sampleRate / 10;
        double most = 0;
        // The windows overlap, starting every hundredth of a second, so that a short blast is not
        // missed by falling between two of them.
        for (std::size_t i = 0; i < samples.size(); i += window / 10)
            most = std::max(most, Power(i, window));
        return 10 * std::log10(most);
    }

    /// Zero crossings a second in the first tenth of a second: how bright the onset is.
    double Brightness() const {
        int crossings = 0;
        // A 440 Hz sine crosses about 88 times here, which gives 880. A sample of exactly 0 makes
        // the product 0 and is not counted. The recording must last at least a tenth of a second.
        for (int i = 1; i < clip.sampleRate / 10; ++i) crossings += samples[i - 1] * samples[i] < 0;
        return crossings * 10;
    }

    /// Seconds until it first reaches half its peak: a blast is there at once.
    double Onset() const {
        double peak = 0;
        for (const double sample : samples) peak = std::max(peak, std::abs(sample));
        const auto half =
            std::ranges::find_if(samples, [&](double s) { return std::abs(s) >= peak / 2; });
        return double(half - samples.begin()) / clip.sampleRate;
    }

    // Must stay declared before raw: members are initialised in this order, and raw is read out of
    // clip.
    engine::AudioClip clip;
    std::vector<std::int16_t> raw;  ///< Both channels, whether the game streams the file or not.
    std::vector<double> samples;
};

const std::filesystem::path baked = SPOOR_BAKED;

Recording Sound(const std::string& name) {
    return Recording(baked / "Sounds" / (name + ".wav"));
}

TEST(Sounds, NoneClipsOrClicksOrIsOffCentre) {
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(baked)) {
        if (file.path().extension() != ".wav") continue;
        SCOPED_TRACE(file.path().string());
        ++checked;
        const Recording sound(file.path());
        const auto [lowest, highest] = std::ranges::minmax(sound.raw);
        EXPECT_LT(std::max<int>(-lowest, highest), FromDecibels(-1.4f) * 32768);
        // A wave driven into a wall leaves a flat top: loud neighbours that hardly differ.
        int flat = 0;
        // Stops at the third flat step in a row; going on would let the next lively sample reset
        // the count and hide it.
        for (std::size_t i = 1; i < sound.samples.size() && flat < 3; ++i) {
            const bool isFlat = std::abs(sound.samples[i]) > 0.5 &&
                                std::abs(sound.samples[i] - sound.samples[i - 1]) < 0.003;
            flat = isFlat ? flat + 1 : 0;
        }
        EXPECT_LT(flat, 3) << "is flattened at the top";
        EXPECT_GT(sound.Loudness(), -35);
        EXPECT_NEAR(
            std::reduce(sound.samples.begin(), sound.samples.end()) / double(sound.samples.size()),
            0, 0.002);
        // Holds both ways: files directly in Sounds have one channel, and those elsewhere do not.
        EXPECT_EQ(sound.clip.channels == 1, file.path().parent_path().filename() == "Sounds");
        // A loop runs from its end into its start, so it need not touch zero there as the other
        // files must.
        if (sound.clip.name.ends_with("_loop") || sound.clip.name == "danger") continue;
        EXPECT_NEAR(sound.samples.front(), 0, 0.001);
        EXPECT_NEAR(sound.samples.back(), 0, 0.001);
    }
    // An empty folder must not count as a pass.
    EXPECT_GT(checked, 0);
}

TEST(Sounds, LoopsHaveNeitherAStepNorADipAtTheSeam) {
    for (const char* name :
         {"Sounds/drone_loop.wav", "Sounds/wind_loop.wav", "Sounds/fire_loop.wav",
          "Sounds/water_loop.wav", "Ambience/danger.wav"}) {
        SCOPED_TRACE(name);
        Recording loop(baked / name);
        const double whole = loop.Power(0, loop.samples.size());
        const std::size_t seam = loop.clip.sampleRate / 10;
        // Brings the last tenth of a second to the front, so that the old end meets the old start
        // at index seam. With a seam of 3, samples 0 to 9 would become 7 8 9 0 1 2 3 4 5 6.
        std::ranges::rotate(loop.samples, loop.samples.end() - seam);
        for (const std::size_t side : {std::size_t(0), seam})
            EXPECT_NEAR(10 * std::log10(loop.Power(side, seam) / whole), 0, 7);

        double steepest = 0;
        // Starting at 1 leaves the join's own step out of the maximum it is measured against; 49
        // steps on each side remain.
        for (std::size_t i = 1; i < 50; ++i) {
            for (const std::size_t at : {seam - i, seam + i})
                steepest = std::max(steepest, std::abs(loop.samples[at] - loop.samples[at - 1]));
        }
        EXPECT_LE(std::abs(loop.samples[seam] - loop.samples[seam - 1]), steepest);
    }
}

TEST(Sounds, EachIsAsLoudAsItsRecipeSaysThoughTheLimiterHoldsItsPeaks) {
    std::ifstream file(std::filesystem::path(SPOOR_ART) / "Sounds.json");
    const auto recipe = nlohmann::json::parse(file);
    for (const auto& [name, sound] : recipe["sounds"].items()) {
        const int count = sound.value("variants", 1);
        for (int i = 1; i <= count; ++i) {
            // A single variant has the plain name; three would end in _1, _2 and _3.
            const std::string clip = count == 1 ? name : fmt::format("{}_{}", name, i);
            EXPECT_NEAR(Sound(clip).Loudness(), sound["loudness"].get<double>(), 0.5) << clip;
        }
    }
}

TEST(Sounds, LevelsAreInProportion) {
    const std::pair<const char*, const char*> louderAndQuieter[] = {
        {"service_rifle_shot", "wolf_attack_1"},
        {"shotgun_shot", "crossbow_shot"},
        {"bear_attack_1", "fox_hurt_1"},
        {"crossbow_shot", "crossbow_reload"},
        {"service_rifle_bolt", "step_ground_1"},
        {"dog_bark_1", "bird_1"},
        {"hit_flesh_1", "wind_loop"},
        {"win", "click"},
    };
    for (const auto& [louder, quieter] : louderAndQuieter) {
        EXPECT_GT(Sound(louder).Loudness(), Sound(quieter).Loudness() + 4) << louder;
    }
    for (const auto& track : std::filesystem::directory_iterator(baked / "Music/Game")) {
        EXPECT_LT(Recording(track.path()).Loudness(), Sound("deer_hurt_1").Loudness() - 6) << track;
    }
}

TEST(Sounds, ARifleCracksAShotgunBoomsAndACrossbowLeavesNoEcho) {
    const Recording shotgun = Sound("shotgun_shot"), crossbow = Sound("crossbow_shot");
    for (const char* rifle : {"service_rifle_shot", "long_rifle_shot", "self_loader_shot"}) {
        SCOPED_TRACE(rifle);
        const Recording shot = Sound(rifle);
        EXPECT_GT(shot.Brightness(), 2 * shotgun.Brightness());
        // The report rolls on over the hills after the shotgun's boom has spread and gone.
        EXPECT_GT(shot.clip.Length(), shotgun.clip.Length() + 1);
        EXPECT_LT(crossbow.clip.Length() * 2, shot.clip.Length());
        EXPECT_LT(shot.Onset(), 0.002);
    }
    EXPECT_LT(shotgun.Onset(), 0.005);
    // A string lets go, without a blast.
    EXPECT_GT(crossbow.Onset(), 0.008);
}

TEST(Sounds, EachTrackHasRungOutBeforeThePlayerFadesItsEnd) {
    constexpr double fadeSeconds = 1.5;
    for (const char* folder : {"Music/Menu", "Music/Game"}) {
        for (const auto& file : std::filesystem::directory_iterator(baked / folder)) {
            SCOPED_TRACE(file.path().string());
            const Recording track(file.path());
            const auto fade = std::size_t(fadeSeconds * track.clip.sampleRate);
            ASSERT_GT(track.samples.size(), 30 * fade);  // A minute and more before it comes round.
            const double end = track.Power(track.samples.size() - fade, fade);
            // The end must have less than a thousandth of the power of the loudest tenth of a
            // second. Pure silence gives minus infinity and passes.
            EXPECT_LT(10 * std::log10(end), track.Loudness() - 30);
        }
    }
}

// Wraps the notes in a piece with three beats to the bar that enters at bar 2, so the first note
// falls on beat 3. Bars 1 to 3 have the chords C, C and F.
std::vector<Note> Read(const std::vector<std::string>& notes) {
    auto piece = nlohmann::json::parse(
        R"({"beats": 3, "chords": {"C": "C3 E3", "F": "F3 A3"}, "progression": ["C C F"], "from": 2,
            "phrases": {"rise": "G4:1 1 2"}})");
    piece["notes"] = notes;
    const Recipe recipe = Recipe::Parse(piece.dump(), "tune.json");
    return Score(recipe).Read(recipe);
}

// The fields are start, length and MIDI pitch, with C4 as 60. Bb3 keeps the length 0.5, the rest
// moves the time from 4 to 5, and 1 is the first note of chord C, 48. After the bar line the chord
// is F, and 12 sounds its two notes together.
TEST(Score, ReadsNotesRestsAndTheChordOfEachBar) {
    using testing::FieldsAre;
    EXPECT_THAT(
        Read({"C#4:0.5 Bb3 -:1 1 | 12:3"}),
        testing::ElementsAre(FieldsAre(3, 0.5f, 61), FieldsAre(3.5f, 0.5f, 58), FieldsAre(5, 1, 48),
                             FieldsAre(6, 3, 53), FieldsAre(6, 3, 57)));
}

// G4 stays at 67, while 1 and 2 follow the bar: 48 and 52 over C, 53 and 57 over F.
TEST(Score, APhraseThatComesBackFollowsTheChords) {
    using testing::FieldsAre;
    EXPECT_THAT(
        Read({"@rise", "@rise"}),
        testing::ElementsAre(FieldsAre(3, 1, 67), FieldsAre(4, 1, 48), FieldsAre(5, 1, 52),
                             FieldsAre(6, 1, 67), FieldsAre(7, 1, 53), FieldsAre(8, 1, 57)));
}

TEST(Score, ReportsMistakes) {
    // A note with no length given so far lasts one beat, so C4 D4 fills 2 of 3. The chords have
    // two notes, so there is no 3. A length carries over the bar line: "1:3 | 1 | 1" fills bars 2,
    // 3 and 4, and the progression ends at 3.
    const std::pair<const char*, const char*> cases[] = {
        {"C4 D4", "has 2 beats in bar 2"},
        {"H4:3", "is no note"},
        {":3", "is no note"},
        {"C4:x", "has no length"},
        {"3:3", "is not in the chord"},
        {"1:3 | 1 | 1", "past the last chord"},
        {"@fall", "fall"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Read({mistake.first}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace bake
