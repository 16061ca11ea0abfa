/// The music player alone, with none of the menus' volume sliders, which set the volume to
/// nothing themselves when the music is switched off.
#include "engine/platform/device.h"
#include "foundation/save/user_settings.h"
#include "shell/music/custom_music_source.h"
#include "shell/music/music_player.h"
#include "support/engine_test.h"

namespace shell {
namespace {

using namespace engine;
using foundation::UserSettings;

class MusicTest : public support::EngineTest {
protected:
    // The stored settings are read first, so that they cannot overwrite the two values set here.
    // The final frame lets the player create its first track, which the tests then look up.
    void OnRunStarted() override {
        UserSettings::ReadPrefs();
        UserSettings::SetMusicEnabled(true);
        UserSettings::SetMusicVolume(0.8f);
        Spawn<MusicPlayer>([](MusicPlayer& player) {
            player.TrackBlueform = {"Track", [](SceneObject& track) {
                                        track.Add<AudioSource>();
                                        track.Add<CustomMusicSource>();
                                    }};
        });
        Step();
    }

    // Expects exactly one track, so an old and a new one must not overlap when a test looks. It
    // returns null if there is none, because a gtest ASSERT cannot be used in a function that
    // returns a value.
    static Ref<CustomMusicSource> Track() {
        const auto tracks = FindComponents<CustomMusicSource>();
        EXPECT_EQ(tracks.size(), 1);
        return tracks.empty() ? nullptr : tracks[0];
    }
};

TEST_F(MusicTest, SwitchedOffItFadesAndRunsOnSilentlyAndOnAgainItReturnsAtOnce) {
    Pass(2);
    const Ref<CustomMusicSource> track = Track();
    ASSERT_TRUE(track);
    const AudioSource& source = track->Object().Get<AudioSource>();
    ASSERT_EQ(source.volume, 0.8f);
    const float switchedOffAt = source.PlayPosition();

    UserSettings::SetMusicEnabled(false);
    // The fade from 0.8 takes 1.5 seconds, so half of it leaves 0.4 and a second more is past its
    // end.
    Pass(0.75);
    EXPECT_NEAR(source.volume, 0.4f, 0.03f);
    Pass(1);
    EXPECT_EQ(source.volume, 0);
    EXPECT_TRUE(source.IsPlaying());
    Pass(3);
    UserSettings::SetMusicEnabled(true);
    EXPECT_EQ(source.volume, 0.8f);
    // 4.75 seconds have gone by, yet the track goes on only 1.5 after the switch, where the fade
    // reached silence.
    EXPECT_NEAR(source.PlayPosition(), switchedOffAt + 1.5f, 0.02f);
    Step();
    EXPECT_EQ(source.volume, 0.8f);
    EXPECT_EQ(Track(), track);
}

TEST_F(MusicTest, ATrackThatEndsInTheSilenceIsFollowedOnlyOnceTheMusicIsBack) {
    Pass(2);
    const Ref<CustomMusicSource> track = Track();
    ASSERT_TRUE(track);
    UserSettings::SetMusicEnabled(false);
    track->Object().Get<AudioSource>().SetPlayPosition(track->Clip->Length() - 3);
    Pass(10);
    // The track ran out some seven seconds ago, but its object stays and no successor is made
    // while the music is off.
    ASSERT_EQ(Track(), track);
    EXPECT_FALSE(track->Object().Get<AudioSource>().IsPlaying());

    UserSettings::SetMusicEnabled(true);
    Step(2);
    EXPECT_FALSE(track);
    const Ref<CustomMusicSource> next = Track();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->Object().Get<AudioSource>().IsPlaying());
}

TEST_F(MusicTest, ATrackThatBeginsWithTheMusicOffLogsItsStartFadeAndRunsSilently) {
    Device::Current().isDevelopmentBuild = true;
    MusicPlayer& player = *MusicPlayer::Instance;
    player.TrackBlueform = {"Track", [](SceneObject& track) {
                                track.Add<AudioSource>();
                                track.Add<CustomMusicSource>().DebugMode = true;
                            }};
    // This track came from the first blueform, without DebugMode, so the log lines counted below
    // belong to its successor.
    const Ref<CustomMusicSource> heard = Track();
    UserSettings::SetMusicEnabled(false);
    player.Play();
    ASSERT_TRUE(StepUntil([&] { return !heard; }));
    Step();
    const Ref<CustomMusicSource> silent = Track();
    ASSERT_TRUE(silent);
    const std::string name = silent->Object().name;
    EXPECT_EQ(Logged(fmt::format("CMS {0}: Start Fade {0}", name)), 1);
    // The start fade is logged with its full target of 0.8 although the music is off; the volume
    // must be 0 two seconds later all the same.
    EXPECT_EQ(Logged(fmt::format("CMS {}: Start fade from 0 to 0.8 stop = False", name)), 1);
    Pass(2);
    EXPECT_FALSE(silent->Object().Find<AudioFader>());
    EXPECT_EQ(silent->Object().Get<AudioSource>().volume, 0);
    EXPECT_TRUE(silent->Object().Get<AudioSource>().IsPlaying());
}

}  // namespace
}  // namespace shell
