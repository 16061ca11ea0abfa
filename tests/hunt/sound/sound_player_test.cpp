#include "hunt/sound/sound_player.h"

#include <set>

#include "engine/scene/resources.h"
#include "foundation/save/user_settings.h"
#include "hunt/sound/custom_audio_source.h"
#include "support/engine_test.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::UserSettings;

/// Each clip lasts as long as its name says in tenths of a second, so that how long the
/// player's source plays tells which one it was.
class SoundPlayerTest : public support::EngineTest {
protected:
    SoundPlayerTest() {
        WriteClip("short_cue", 2);
        WriteClip("cue_long", 4);
    }

    void OnRunStarted() override {
        Resources::AddRoot(folder.Path());
        UserSettings::ReadPrefs();
        UserSettings::SetSoundEnabled(true);
        UserSettings::SetSoundVolume(1);
        AddPlayer();
    }

    void AddPlayer() {
        player = Spawn<SoundPlayer>([](SoundPlayer& p) {
            p.Object().Add<AudioSource>();
            p.CustomSource = {"One-shot", [](SceneObject& object) {
                                  object.Add<AudioSource>();
                                  object.Add<CustomAudioSource>();
                              }};
        });
    }

    /// A silent clip of 16-bit mono samples.
    void WriteClip(const std::string& name, int tenths) const {
        const auto put = [](std::string& out, std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) out += char(value >> (8 * i) & 0xff);
        };
        const int rate = 10'000;
        const auto size = std::uint32_t(2 * rate * tenths / 10);
        std::string wav = "RIFF";
        put(wav, 36 + size, 4);
        wav += "WAVEfmt ";
        put(wav, 16, 4), put(wav, 1, 2), put(wav, 1, 2);
        put(wav, rate, 4), put(wav, 2 * rate, 4), put(wav, 2, 2), put(wav, 16, 2);
        wav += "data";
        put(wav, size, 4);
        wav += std::string(size, '\0');
        folder.Write("Sounds/" + name + ".wav", wav);
    }

    /// Tenths of a second that the player's source plays for; 0 if it does not start.
    int Heard(std::string_view name) {
        player->Play(name, 1);
        const AudioSource& source = player->Object().Get<AudioSource>();
        int frames = 0;
        while (source.IsPlaying() && frames < 600) Step(), ++frames;
        return int(std::lround(frames / 6.0));
    }

    /// The lengths heard in so many plays of a name.
    std::set<int> HeardIn(int plays, std::string_view name) {
        std::set<int> heard;
        for (int i = 0; i < plays; ++i) heard.insert(Heard(name));
        return heard;
    }

    Ref<SoundPlayer> player;
};

TEST_F(SoundPlayerTest, ANameMeansThatClipOrElseAnyThatContainsIt) {
    EXPECT_EQ(Heard("cue_long"), 4);
    EXPECT_EQ(HeardIn(20, "cue"), (std::set{2, 4}));
    EXPECT_EQ(Heard("nothing of the kind"), 0);

    // The clips are gathered once in a run, by the first player, and the next scene's reuses them.
    WriteClip("cue", 6);
    AddPlayer();
    EXPECT_EQ(HeardIn(5, "cue"), (std::set{2, 4}));
    Restart();
    EXPECT_EQ(HeardIn(20, "cue"), (std::set{6}));
}

TEST_F(SoundPlayerTest, WithSoundOffNothingPlaysFlatOrPlaced) {
    ASSERT_TRUE(player->Play3D("short_cue", {1, 2, 3}));
    UserSettings::SetSoundEnabled(false);
    EXPECT_EQ(Heard("short_cue"), 0);
    player->PlayClick();
    EXPECT_FALSE(player->Object().Get<AudioSource>().IsPlaying());
    EXPECT_EQ(player->Play3D("short_cue", {1, 2, 3}), nullptr);
    UserSettings::SetSoundEnabled(true);
    EXPECT_EQ(Heard("short_cue"), 2);
}

}  // namespace
}  // namespace hunt
