/*
 * Plays generated tones and listens to the mixed output, measuring the peak of each ear and the
 * pitch. Tests that need to hear something open a recorder first, and each recorded stretch then
 * moves the sound on by one frame's worth. One test opens none and follows play positions on the
 * clock instead. The last two write WAV files into the test's folder and compare what is loaded,
 * whole or streamed, with what was written.
 */
#include "engine/audio/audio.h"

#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Tone(float hertz, float seconds) {
    AudioClip clip{.sampleRate = 22'050};
    for (int i = 0; i < int(seconds * 22'050); ++i) {
        clip.samples.push_back(std::int16_t(8000 * std::sin(2 * pi * hertz * float(i) / 22'050)));
    }
    return std::make_shared<const AudioClip>(std::move(clip));
}

/// 16-bit mono samples as a WAV file, whose header may claim more than it holds.
void WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::size_t claimed = 0) {
    // Puts the lowest byte first, as WAV headers require, whatever the machine's own order.
    const auto put = [](std::ostream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char(value >> (8 * i) & 0xff));
    };
    const auto size = std::uint32_t(2 * std::max(claimed, clip.samples.size()));
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own 8 bytes of heading: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's heading make 36, plus the samples.
    put(out, 36 + size, 4);
    out << "WAVEfmt ";
    put(out, 16, 4), put(out, 1, 2), put(out, 1, 2);
    put(out, clip.sampleRate, 4), put(out, 2 * clip.sampleRate, 4), put(out, 2, 2), put(out, 16, 2);
    out << "data";
    put(out, size, 4);
    out.write(reinterpret_cast<const char*>(clip.samples.data()),
              std::streamsize(2 * clip.samples.size()));
}

class AudioTest : public support::EngineTest {
protected:
    struct Heard {
        Vec2 loudness;
        float hertz = 0;
    };

    /// Lets a change settle, and then listens for half a second.
    Heard Listen() {
        Heard heard;
        float last = 0;
        // The three frames below zero are recorded but not counted. They still have to be drawn
        // from the recorder to move the sound on, and they leave the right last sample for the
        // first comparison.
        for (int frame = -3; frame < 30; ++frame) {
            Step();
            for (const Vec2& sample : Audio::Record(Audio::recordingRate / 60)) {
                const float both = sample.x + sample.y;
                // A wave crosses zero twice a cycle, and half a second is heard, so the number of
                // crossings is the frequency: 440 Hz gives 220 cycles and 440 crossings. Silence
                // never goes below zero and counts none.
                const bool crossesZero = (std::exchange(last, both) < 0) != (both < 0);
                if (frame < 0) continue;
                heard.loudness = glm::max(heard.loudness, sample);
                heard.hertz += float(crossesZero);
            }
        }
        return heard;
    }
    static AudioSource& AddHum() {
        auto& source = CreateObject("Hum").Add<AudioSource>();
        // One second holds a whole number of cycles, so the loop joins without a break that would
        // upset the count.
        source.clip = Tone(440, 1);
        source.loops = true;
        source.Play();
        return source;
    }
};

TEST_F(AudioTest, WhatIsHeardFollowsTheMixersLevelsAndPitches) {
    Audio::OpenRecorder();
    const auto mixer = std::make_shared<AudioMixer>(std::vector<AudioMixer::Group>{
        {"Master", "All"}, {"Master/Sound", "Level", "Pitch"}, {"Master/Soundtrack", "Music"}});
    AudioSource& hum = AddHum();
    hum.output = mixer->FindGroup("Sound");
    const float full = Listen().loudness.x;
    // The loudness is a divisor below, and silence would make every ratio meaningless.
    ASSERT_GT(full, 0.05f);

    struct Case {
        float all, level, pitch, volume, gain;
    };
    // The name "Sound" is also the beginning of "Soundtrack". With that group silenced, picking
    // the wrong one would be heard as silence.
    mixer->SetParameter("Music", -80);
    // Decibels add up along the path and 20 of them are a factor of ten: -6 and -14 give 0.1,
    // while +6 doubles a volume of 0.25 to 0.5. At pitch 0 the sound stands still and nothing is
    // heard. The last case returns to the starting levels and must give the full loudness again.
    for (const Case c : {Case{0, -6, 1, 1, 0.5f}, Case{-6, -14, 2, 1, 0.1f}, Case{0, -80, 1, 1, 0},
                         Case{0, 6, 0.5f, 0.25f, 0.5f}, Case{0, 0, 0, 1, 0}, Case{0, 0, 1, 1, 1}}) {
        SCOPED_TRACE(fmt::format("{} dB at pitch {}", c.all + c.level, c.pitch));
        mixer->SetParameter("All", c.all);
        mixer->SetParameter("Level", c.level);
        mixer->SetParameter("Pitch", c.pitch);
        hum.volume = c.volume;
        const Heard heard = Listen();
        EXPECT_NEAR(heard.loudness.x / full, c.gain, 0.01f);
        EXPECT_NEAR(heard.hertz, c.gain > 0 ? 440 * c.pitch : 0, 3);
    }
    EXPECT_THROW(mixer->SetParameter("Bass", 1), std::invalid_argument);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    Audio::OpenRecorder();
    // Turned by 90 degrees the listener faces along +x, which puts -z on the right.
    CreateObject("Ears").Add<AudioListener>().Object().transform.Rotate({0, 90, 0});
    AudioSource& hum = AddHum();
    const auto loudnessAt = [&](Vec3 position, float blend) {
        hum.Object().transform.SetPosition(position);
        hum.spatialBlend = blend;
        return Listen().loudness;
    };
    const Vec2 ahead = loudnessAt({5, 0, 0}, 1);
    const Vec2 right = loudnessAt({0, 0, -5}, 1);
    EXPECT_GT(right.y, 3 * right.x);
    // Four times the distance leaves a quarter of the loudness.
    EXPECT_NEAR(loudnessAt({20, 0, 0}, 1).x / ahead.x, 0.25f, 0.01f);
    EXPECT_EQ(loudnessAt({600, 0, 0}, 1), Vec2(0));
    // Without spatial blend the position does not matter, so a sound 600 away equals the one heard
    // 5 ahead.
    EXPECT_NEAR(glm::distance(loudnessAt({0, 0, 600}, 0), ahead), 0, 0.001f);
}

TEST_F(AudioTest, ChannelsAreHandedOnAndSilenceFollowsTheEnd) {
    Audio::OpenRecorder();
    auto& gun = CreateObject("Gun").Add<AudioSource>();
    // All 200 start at once and last 0.2 seconds, so they are over within the first half second of
    // listening. The next sound must still find a channel.
    for (int i = 0; i < 200; ++i) gun.PlayOneShot(Tone(100, 0.2f), 0.01f);
    EXPECT_GT(Listen().loudness.x, 0);
    EXPECT_EQ(Listen().loudness.x, 0);
    gun.PlayOneShot(Tone(300, 5));
    EXPECT_NEAR(Listen().hertz, 300, 3);
    Destroy(gun.Object());
    EXPECT_EQ(Listen().loudness.x, 0);
}

TEST_F(AudioTest, WithoutADeviceSoundsRunTheirCourseInRealTime) {
    // Game time stands still for the whole test, so any progress comes from real time.
    Time::SetScale(0);
    auto& music = Spawn<AudioSource>([](AudioSource& source) {
        source.clip = Tone(440, 3);
        source.playsWhenEnabled = true;
    });
    const auto positionAfter = [&](double seconds) {
        Pass(seconds);
        return music.PlayPosition();
    };
    EXPECT_NEAR(positionAfter(1), 1, 0.02f);
    Audio::SetPaused(true);
    EXPECT_NEAR(positionAfter(1), 1, 0.02f);
    // Pausing all audio holds the position but leaves the source playing, while pausing the source
    // itself, below, does not.
    EXPECT_TRUE(music.IsPlaying());
    Audio::SetPaused(false);
    music.Pause();
    EXPECT_NEAR(positionAfter(1), 1, 0.02f);
    EXPECT_FALSE(music.IsPlaying());
    music.Resume();
    music.pitch = 0.5f;
    EXPECT_NEAR(positionAfter(1), 1.5f, 0.02f);
    music.SetPlayPosition(2.75f);
    music.loops = true;
    // One second at half pitch moves 0.5 on from 2.75, past the end at 3 and round to 0.25.
    EXPECT_NEAR(positionAfter(1), 0.25f, 0.02f);
    music.loops = false;
    // The remaining 2.75 seconds take 5.5 at half pitch.
    Pass(5.6);
    EXPECT_FALSE(music.IsPlaying());

    music.PlayOneShot(Tone(440, 1));
    // The one-second sound takes 2 seconds at half pitch, so it is still running.
    Pass(1.9);
    EXPECT_TRUE(music.IsPlaying());
    music.SetEnabled(false);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, AWavFileIsReadAndADamagedOneNamed) {
    using namespace std::string_literals;
    // Two bytes of 8-bit mono at 8,000 Hz.
    const std::string wav =
        "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
        "data\2\0\0\0\x80\x00"s;
    std::ofstream(folder.Path() / "click.wav", std::ios::binary) << wav;
    // Thirty bytes end in the middle of the format chunk.
    std::ofstream(folder.Path() / "broken.wav", std::ios::binary) << wav.substr(0, 30);
    Resources::AddRoot(folder.Path());

    const auto click = Resources::Load<AudioClip>("click");
    EXPECT_EQ(click->name, "click");
    EXPECT_FLOAT_EQ(click->Length(), 2 / 8000.0f);
    // Eight-bit samples are unsigned with silence in the middle, so the first becomes 0 and the
    // second the lowest value. The bound accepts both -32,767 and -32,768, which differ only in
    // how the range is scaled.
    EXPECT_THAT(click->samples, testing::ElementsAre(0, testing::Le(-32'767)));
    EXPECT_THAT([] { Resources::Load<AudioClip>("broken"); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr("broken.wav")));
}

TEST_F(AudioTest, ALongClipStaysInItsFileAndSoundsLikeAWholeOne) {
    const auto whole = Tone(440, 30);
    ASSERT_GT(2 * whole->samples.size(), AudioClip::streamedAbove);
    WriteWav(folder.Path() / "long.wav", *whole);
    const std::size_t cutAt = whole->samples.size() - 1000;
    AudioClip cut = *whole;
    cut.samples.resize(cutAt);
    // The header claims 1,000 samples more than the file holds, and the count below must go by
    // what is there.
    WriteWav(folder.Path() / "cut.wav", cut, whole->samples.size());
    Resources::AddRoot(folder.Path());

    const auto streamed = Resources::Load<AudioClip>("long");
    ASSERT_TRUE(streamed->stored);
    EXPECT_TRUE(streamed->samples.empty());
    EXPECT_FLOAT_EQ(streamed->Length(), whole->Length());
    // The last start leaves only 1,000 samples where 4,000 are asked for, so both kinds of clip
    // must cut the answer short alike.
    for (const std::size_t first : {std::size_t(0), std::size_t(12'345), cutAt}) {
        EXPECT_EQ(streamed->Samples(first, 4000), whole->Samples(first, 4000)) << first;
    }
    EXPECT_EQ(Resources::Load<AudioClip>("cut")->SampleCount(), cutAt);

    Audio::OpenRecorder();
    auto& music = CreateObject("Music").Add<AudioSource>();
    music.clip = streamed;
    music.loops = true;
    music.Play();
    // Only 0.2 seconds are left, so listening for about 0.55 runs over the end and back to the
    // start.
    music.SetPlayPosition(29.8f);
    EXPECT_NEAR(Listen().hertz, 440, 3) << "over the loop";
    // Longer than it reads ahead, as a scene that loads might take.
    Audio::Record(3 * Audio::recordingRate);
    EXPECT_NEAR(Listen().hertz, 440, 3) << "after a long frame";
    music.loops = false;
    music.SetPlayPosition(29.8f);
    EXPECT_GT(Listen().loudness.x, 0.05f);
    // Without the loop the last 0.2 seconds were used up by the listening before this one.
    EXPECT_EQ(Listen().loudness.x, 0);
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace engine
