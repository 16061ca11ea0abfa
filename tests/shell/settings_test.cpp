/*
 * Works the settings pages of the menu and of a paused hunt through clicks and slider drags, then
 * checks what reaches the stored settings, camera, quality preset, picture and sound. Three
 * fixtures build on the same menu test: the plain one reads values, the second compares
 * screenshots taken before and after an action, and the third records the mix or inspects audio
 * sources and the mixer. Menu and hunt treat a volume bar at zero differently, so the tests cover
 * them apart.
 */
#include <numeric>
#include <set>

#include "content/sound/sounds.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effects.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "foundation/save/keystash_helper.h"
#include "foundation/save/user_settings.h"
#include "hunt/animals/vel_danger.h"
#include "hunt/player/fps_controller.h"
#include "hunt/sound/custom_audio_source.h"
#include "hunt/weapons/weapon_controller.h"
#include "shell/music/custom_music_source.h"
#include "shell/music/music_player.h"
#include "shell/settings/volume_bars.h"
#include "support/menu_test.h"

namespace shell {
namespace {

using namespace engine;
using foundation::KeystashHelper;
using foundation::UserSettings;

class SettingsTest : public support::MenuTest {
protected:
    static bool HasPostProcessing() {
        return Camera::Main()->Object().Get<PostProcessing>().profile != nullptr;
    }
};

TEST_F(SettingsTest, ChoicesSurviveARestartAndApplyWhileTheirPagesAreHidden) {
    AwaitMenu();
    EXPECT_EQ(Quality::Current().textureLimit, 1);
    Follow({"Settings"});
    Slide("Sound volume", 0.8f);
    // Two steps from the lowest preset reach level 2, which has hard shadows and a far clip of
    // 300; both are checked after the restart.
    Follow({"Music volume/Mute", "Graphics", "Quality/right", "Quality/right"});
    EXPECT_TRUE(HasPostProcessing());
    Follow({"Post-processing/Switch", "Controls", "Bullet camera/Switch"});
    Slide("Sensitivity", 1);

    Restart();
    Open("Location01");
    Step(2);
    EXPECT_EQ(Quality::Current().shadows, Shadows::Hard);
    EXPECT_EQ(Camera::Main()->farClip, 300);
    EXPECT_FALSE(HasPostProcessing()) << "The level's own choice must not replace the player's";
    EXPECT_FALSE(hunt::WeaponController::Instance->isSlowMotion);
    // The slider's ends 0 and 1 stand for a sensitivity of 0.2 and 3.
    EXPECT_NEAR(FindComponent<hunt::FPSController>()->sensitivityX, 3, 0.01f);
    EXPECT_NEAR(UserSettings::SoundVolume(), 0.8f, 0.01f);
    EXPECT_FALSE(UserSettings::MusicEnabled());

    Press(Key::Escape);
    // The post-processing switch is not pressed here: the step to the next preset alone brings the
    // effect back over the player's earlier choice.
    Follow({"Music volume/Mute", "Graphics", "Quality/right", "Controls", "Bullet camera/Switch"});
    Slide("Sensitivity", 0);
    EXPECT_TRUE(UserSettings::MusicEnabled() && UserSettings::MusicVolume() > 0);
    EXPECT_TRUE(HasPostProcessing());
    EXPECT_TRUE(hunt::WeaponController::Instance->isSlowMotion);
    EXPECT_NEAR(FindComponent<hunt::FPSController>()->sensitivityX, 0.2f, 0.01f);
}

TEST_F(SettingsTest, EachLevelSeesAsFarAsItsPresetFromTheLowestThatANewPlayerHas) {
    AwaitMenu();
    Open("Location01");
    Step(2);
    EXPECT_EQ(Quality::Current().textureLimit, 1);
    EXPECT_EQ(Quality::Current().shadows, Shadows::Off);
    EXPECT_FALSE(HasPostProcessing());
    EXPECT_EQ(Camera::Main()->farClip, 200);
    Press(Key::Escape);
    Follow({"Graphics"});
    // The lowest preset already sees 200, so the first step leaves the distance as it is and the
    // next two add 100 each.
    for (const float far : {200, 300, 400}) {
        SCOPED_TRACE(far);
        Follow({"Quality/right"});
        EXPECT_EQ(Camera::Main()->farClip, far);
    }
}

TEST_F(SettingsTest, InAHuntABarAtZeroSilencesWithoutSwitchingOffAndItsButtonSwitches) {
    AwaitMenu();
    Open("Location01");
    Step(2);
    Press(Key::Escape);
    Step(16);
    struct Channel {
        std::string row;
        bool (*isOn)();
        float (*volume)();
    };
    for (const Channel& c :
         {Channel{"Sound volume", UserSettings::SoundEnabled, UserSettings::SoundVolume},
          Channel{"Music volume", UserSettings::MusicEnabled, UserSettings::MusicVolume}}) {
        SCOPED_TRACE(c.row);
        Slide(c.row, 0.8f);
        // Dragging past the left end lands on exactly 0, which the equality below needs.
        Slide(c.row, -0.1f);
        EXPECT_EQ(c.volume(), 0);
        EXPECT_TRUE(c.isOn());
        Slide(c.row, 0.7f);
        EXPECT_NEAR(c.volume(), 0.7f, 0.02f);
        EXPECT_TRUE(c.isOn());

        // Here the button clears the switch as well as the volume, and the second press restores
        // the 0.7 last set, not the 0 between.
        Follow({c.row + "/Mute"});
        EXPECT_FALSE(c.isOn());
        EXPECT_EQ(c.volume(), 0);
        Follow({c.row + "/Mute"});
        EXPECT_TRUE(c.isOn());
        EXPECT_NEAR(c.volume(), 0.7f, 0.02f);
    }
}

TEST_F(SettingsTest, InTheMenuEachMuteButtonWorksItsOwnSliderAndBringsBackWhatAHuntSilenced) {
    struct Channel {
        std::string row;
        bool (*isOn)();
        float (*volume)();
        // Pointers to members, not to the icons: the panel is created anew with the menu, so the
        // icons must be looked up in the current one.
        Ref<SceneObject> GameSettingPanel::*onIcon;
        Ref<SceneObject> GameSettingPanel::*offIcon;
    };
    const std::initializer_list<Channel> channels{
        {"Sound volume", UserSettings::SoundEnabled, UserSettings::SoundVolume,
         &GameSettingPanel::SoundEnable, &GameSettingPanel::SoundDisable},
        {"Music volume", UserSettings::MusicEnabled, UserSettings::MusicVolume,
         &GameSettingPanel::MusicEnable, &GameSettingPanel::MusicDisable}};
    // Whether the row shows its on icon and not its off icon.
    const auto showsOn = [](const Channel& c) {
        // Exactly one of the two icons may be active; an unequal pair proves it, and the on icon
        // then tells the state.
        const GameSettingPanel& panel = *FindComponent<GameSettingPanel>();
        EXPECT_NE((panel.*c.onIcon)->IsActive(), (panel.*c.offIcon)->IsActive()) << c.row;
        return (panel.*c.onIcon)->IsActive();
    };

    AwaitMenu();
    Follow({"Settings"});
    ASSERT_TRUE(FindComponent<GameSettingPanel>());
    EXPECT_TRUE(FindComponents<VolumeBar>().empty()) << "A second component on the same slider";
    for (const Channel& c : channels) {
        SCOPED_TRACE(c.row);
        Slide(c.row, 0.8f);
        EXPECT_NEAR(c.volume(), 0.8f, 0.02f);
        EXPECT_TRUE(c.isOn() && showsOn(c));

        Follow({c.row + "/Mute"});
        EXPECT_EQ(c.volume(), 0);
        EXPECT_FALSE(c.isOn() || showsOn(c));
        Follow({c.row + "/Mute"});
        EXPECT_NEAR(c.volume(), 0.8f, 0.02f);
        EXPECT_TRUE(c.isOn() && showsOn(c));

        Slide(c.row, -0.1f);
        EXPECT_FALSE(c.isOn() || showsOn(c)) << "In the menu a slider at 0 is the switch off";
        Slide(c.row, 0.3f);
        EXPECT_TRUE(c.isOn() && showsOn(c));
    }

    // A hunt's bar at 0 silences but leaves the switch on: back in the menu that row shows muted,
    // and one press of its button brings the sound back.
    Open("Location01");
    Press(Key::Escape);
    Step(16);
    // Leaves both rows at volume 0 with the switch still on, a state that the menu's own slider
    // does not produce.
    for (const Channel& c : channels) Slide(c.row, -0.1f);
    EXPECT_TRUE(FindComponents<GameSettingPanel>().empty());
    Open("MainMenu");
    AwaitMenu();
    Follow({"Settings"});
    for (const Channel& c : channels) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(c.isOn() && c.volume() == 0);
        EXPECT_FALSE(showsOn(c));
        Follow({c.row + "/Mute"});
        EXPECT_TRUE(c.isOn() && showsOn(c));
        EXPECT_GT(c.volume(), 0);
    }
}

TEST_F(SettingsTest, AStoredLevelOutOfRangeIsClampedAndTheButtonsStopAtTheEnds) {
    // Each case pushes outwards from the end it was clamped to: -3 becomes 0 and a further left
    // stays 0; 9 becomes 3 and a further right stays 3.
    for (const auto& [stored, level, outwards] :
         {std::tuple{-3, 0, "Quality/left"}, {9, 3, "Quality/right"}}) {
        AwaitMenu();
        KeystashHelper::SetInt("QualityState", stored);
        Restart();
        AwaitMenu();
        Follow({"Settings", "Graphics", outwards, "back"});
        EXPECT_EQ(Quality::Current().level, level);
    }
}

class PictureTest : public support::MenuTest {
protected:
    PictureTest() { DrawOffscreen(960, 540); }

    /// The share of the camp, to the right of the panel, that the action changes.
    float ChangeBy(const std::function<void()>& action) {
        // At 960 by 540 the region spans 400 by 460 pixels, 184,000 in all, so a share of 0.2
        // means 36,800 of them.
        const Texture before = Graphics::Screenshot();
        action();
        const Texture after = Graphics::Screenshot();
        int changed = 0, all = 0;
        for (int y = 80; y < after.height; ++y) {
            for (int x = 560; x < after.width; ++x, ++all) {
                // A pixel counts once however much it changed, and green alone is compared; the
                // 0.01 keeps tiny differences out.
                changed += std::abs(after.Pixel(x, y).g - before.Pixel(x, y).g) > 0.01f;
            }
        }
        return float(changed) / float(all);
    }
};

TEST_F(PictureTest, EveryGraphicsSettingChangesThePicture) {
    AwaitMenu();
    Follow({"Settings", "Graphics"});
    Time::SetScale(0);
    Step(2);
    // With time stopped, three idle frames must leave the picture identical; otherwise the shares
    // below could come from movement instead of the setting.
    ASSERT_EQ(ChangeBy([&] { Step(3); }), 0);
    EXPECT_GT(ChangeBy([&] { Click("Post-processing/Switch"); }), 0.2f);
    Click("Post-processing/Switch");
    EXPECT_GT(ChangeBy([&] { Slide("View distance", 0); }), 0.02f);
    Slide("View distance", 0.2f);
    // The first step brings back the grass; the others bring shadows.
    for (const float least : {0.01f, 0.2f, 0.01f}) {
        EXPECT_GT(ChangeBy([&] { Click("Quality/right"); }), least);
    }
}

class SoundTest : public support::MenuTest {
protected:
    /// The root mean square of the next second's mix, after what was ringing has died away.
    float Loudness() {
        // Frames -120 to -1 are two seconds that are recorded and dropped, and the sixty from 0 on
        // are summed.
        float energy = 0;
        for (int frame = -120; frame < 60; ++frame) {
            Step();
            // The recorder is read in the dropped frames too, so that old samples do not pile up
            // and get into the sum.
            for (const Vec2& sample : Audio::Record(Audio::recordingRate / 60)) {
                if (frame >= 0) energy += glm::dot(sample, sample);
            }
        }
        // Sixty frames of recordingRate / 60 samples make recordingRate samples. Both channels are
        // added without halving, so a steady 0.1 in each gives the root of 0.02, about 0.14, not
        // 0.1; the loudest lambda further down does halve.
        return std::sqrt(energy / Audio::recordingRate);
    }

    static CustomMusicSource& Track() {
        const auto tracks = FindComponents<CustomMusicSource>();
        EXPECT_EQ(tracks.size(), 1);
        return *tracks.at(0);
    }

    static bool PlaysFrom(std::string_view folder) {
        // The clip's name is looked up under the folder, which tells the menu's music from the
        // hunt's; a track that has stopped does not count.
        return Resources::Find<AudioClip>(fmt::format("{}/{}", folder, Track().Clip->name)) &&
               Track().Object().Get<AudioSource>().IsPlaying();
    }
};

TEST_F(SoundTest, EachVolumeChangesWhatIsHeard) {
    Audio::OpenRecorder();
    AwaitMenu();
    // Both rows start muted, so each is heard alone while the other is silent.
    Follow({"Settings", "Sound volume/Mute", "Music volume/Mute"});
    for (const std::string row : {"Sound volume", "Music volume"}) {
        SCOPED_TRACE(row);
        EXPECT_LT(Loudness(), 1e-4f);
        Click(row + "/Mute");
        const float half = Loudness();
        EXPECT_GT(half, 1e-3f);
        Slide(row, 1);
        EXPECT_GT(Loudness(), 3 * half);
        // Silences this row again before the next one is measured; in the menu this also clears
        // its switch, which the last check relies on.
        Slide(row, -0.1f);
    }
    EXPECT_FALSE(UserSettings::SoundEnabled() || UserSettings::MusicEnabled());
}

TEST_F(SoundTest, AtFullVolumeShotsStayOverTheMusicAndTogetherNothingClips) {
    Audio::OpenRecorder();
    Open("Location01");
    UserSettings::SetSoundVolume(1);
    UserSettings::SetMusicVolume(1);
    // The peak, and the power of the loudest tenth of a second, in decibels.
    const auto loudest = [&](float seconds) {
        float peak = 0, power = 0;
        std::vector<float> energies;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Step();
            float& energy = energies.emplace_back();
            for (const Vec2& sample : Audio::Record(Audio::recordingRate / 60)) {
                peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
                energy += glm::dot(sample, sample) / 2;
            }
            // A window is six frames, a tenth of a second; until six are there it would be
            // incomplete, and end() - 6 would lie before the beginning.
            if (energies.size() < 6) continue;
            const float tenth = std::reduce(energies.end() - 6, energies.end());
            // Six frames hold recordingRate / 10 samples, so the sum is divided by that; the
            // window moves on by one frame at a time and the greatest power is kept.
            power = std::max(power, tenth * 10 / Audio::recordingRate);
        }
        // A power is turned into decibels with a factor of 10, so the 10 dB asked of the rifle
        // below mean ten times the music's power.
        return std::pair(peak, 10 * std::log10(power));
    };
    // Music and shot are measured apart, each with the other's volume at 0, so that neither adds
    // to the other's level.
    UserSettings::SetSoundVolume(0);
    Pass(2);  // The music has faded in.
    const float music = loudest(10).second;
    UserSettings::SetSoundVolume(1);
    UserSettings::SetMusicVolume(0);
    Pass(2);

    const auto play = [](const char* group, const char* clip) {
        auto& source = CreateObject(clip).Add<AudioSource>();
        source.output = content::MixerGroup(group);
        source.clip = Resources::Load<AudioClip>(fmt::format("Sounds/{}", clip));
        source.Play();
    };
    play("Weapon", "service_rifle_shot");
    EXPECT_GT(loudest(0.5f).second, music + 10);

    // The worst moment of a hunt: a bear charges out of the danger music into a shotgun blast.
    // Full scale is 1, and the device's limiter may touch it by a rounding.
    UserSettings::SetMusicVolume(1);
    // Disabled first, so that the flag set by hand stays as it is for the measurement.
    hunt::Vel_Danger::instance->SetEnabled(false);
    hunt::Vel_Danger::instance->Danger = true;
    // No frame is stepped between the four calls, so the clips start together and their attacks
    // add up.
    play("Sound", "bear_attack_1");
    play("Weapon", "shotgun_shot");
    play("Weapon", "long_rifle_shot");
    play("Sound", "hit_flesh_1");
    EXPECT_LT(loudest(2).first, 1.0001f);
}

TEST_F(SoundTest, MusicFollowsTheSceneAndGoesOnAfterATrack) {
    AwaitMenu();
    EXPECT_TRUE(PlaysFrom("Music/Menu"));
    const Ref<CustomMusicSource> first = Track();
    first->Object().Get<AudioSource>().SetPlayPosition(first->Clip->Length() - 3);
    Pass(4);
    EXPECT_FALSE(first);
    EXPECT_TRUE(PlaysFrom("Music/Menu"));

    Click("Play");
    AwaitHunt("Location01");
    // PlaysFrom goes through Track(), which expects exactly one track, so a gap or an overlap
    // between menu and hunt music would fail here on the frame it appears.
    ASSERT_TRUE(StepUntil([] { return PlaysFrom("Music/Game"); }));
    UserSettings::SetMusicVolume(0.9f);  // While the track is still fading in.
    Pass(2);
    EXPECT_FLOAT_EQ(Track().Object().Get<AudioSource>().volume, 0.9f);

    Press(Key::Escape);
    Click("Main menu");
    AwaitMenu();
    Pass(2);
    EXPECT_TRUE(PlaysFrom("Music/Menu"));
}

TEST_F(SoundTest, TheMixerFollowsDangerAndPauseAndRecoversInTheMenu) {
    Open("Location01");
    const auto parameter = [](const char* name) { return content::Mixer()->Parameter(name); };
    const AudioSource& wind = FindObject("Wind")->Get<AudioSource>();
    const AudioSource& fire = FindObject("Crackle")->Get<AudioSource>();
    EXPECT_EQ(parameter("SoundValue"), -20);
    EXPECT_EQ(parameter("ActionValue"), -79.9f);
    hunt::Vel_Danger::instance->SetEnabled(false);
    hunt::Vel_Danger::instance->Danger = true;
    Step();
    EXPECT_EQ(parameter("ActionValue"), -0.1f);

    // The third press leaves the hunt paused, so the menu is then loaded out of a pause and the
    // pitch has to recover without a resume.
    for (const bool isPaused : {true, false, true}) {
        Press(Key::Escape);
        Step(12);
        EXPECT_EQ(parameter("PitchSound"), isPaused ? 0 : 1);
        EXPECT_EQ(wind.volume, isPaused ? 0 : 0.5f);
        EXPECT_EQ(fire.volume == 0, isPaused);
    }
    Scenes::Load("MainMenu");
    Step(2);
    EXPECT_EQ(parameter("PitchSound"), 1);
}

TEST_F(SoundTest, TheGroundIsHeardAndHoldsStillInAPause) {
    Open("Location01");
    const auto all = [](std::string_view name) {
        std::vector<AudioSource*> sources;
        for (auto* keeper : FindComponents<hunt::CustomAudioSource>()) {
            if (keeper->Object().name == name)
                sources.push_back(&keeper->Object().Get<AudioSource>());
        }
        return sources;
    };
    const std::vector<AudioSource*> loops = [&] {
        std::vector<AudioSource*> sources = all("Water");
        EXPECT_EQ(sources.size(), 3u) << "a voice for each lake";
        for (const char* name : {"Wind", "Crackle"}) sources.push_back(all(name).at(0));
        return sources;
    }();
    const std::vector<AudioSource*> birds = all("Birds");
    ASSERT_EQ(birds.size(), 2u);
    EXPECT_EQ(all("Wind")[0]->spatialBlend, 0);
    EXPECT_EQ(all("Crackle")[0]->spatialBlend, 1);
    EXPECT_EQ(loops[0]->spatialBlend, 1);

    // The birds call in turn, with songs drawn afresh; the loops never stop.
    std::set<std::string> songs;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step();
        for (const AudioSource* bird : birds) {
            if (bird->IsPlaying()) songs.insert(bird->clip->name);
        }
        if (frame > 60 * 4) {
            for (const AudioSource* loop : loops) ASSERT_TRUE(loop->IsPlaying()) << frame;
        }
    }
    // Two birds with a fixed song each could give two names at most, so a third proves that songs
    // are drawn again.
    EXPECT_GE(songs.size(), 3u);

    Press(Key::Escape);
    // Every frame of fifteen seconds is checked, so a bird whose turn came during the pause would
    // be caught.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        Step();
        for (const AudioSource* source : birds) ASSERT_FALSE(source->IsPlaying()) << frame;
        for (const AudioSource* source : loops) ASSERT_FALSE(source->IsPlaying()) << frame;
    }
    Press(Key::Escape);
    Step(2);
    for (const AudioSource* source : loops) EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return birds[0]->IsPlaying() || birds[1]->IsPlaying(); }, 15));

    // With the sound off the loops are silent, and they come back with it.
    UserSettings::SetSoundEnabled(false);
    Step(2);
    for (const AudioSource* source : loops) EXPECT_FALSE(source->IsPlaying());
    UserSettings::SetSoundEnabled(true);
    Step(2);
    for (const AudioSource* source : loops) EXPECT_TRUE(source->IsPlaying());

    // The mixer turns them with the player's volume, so they are not turned down once more; a
    // source that plays past the mixer's sound group is.
    auto& plain = CreateObject("Plain").Add<AudioSource>();
    plain.volume = 0.8f;
    plain.Object().Add<hunt::CustomAudioSource>();
    Step();
    UserSettings::SetSoundVolume(0.25f);
    Step();
    EXPECT_EQ(loops[0]->volume, 0.6f);
    EXPECT_FLOAT_EQ(plain.volume, 0.2f);
    EXPECT_EQ(content::Mixer()->Parameter("SoundValue"), -30);
}

TEST_F(SoundTest, WhetherSoundIsOnChangesNothingOfTheHunt) {
    std::vector<float> chances;
    for (const bool isOn : {true, false}) {
        Restart();
        UserSettings::SetSoundEnabled(isOn);
        Open("Location01");
        Pass(40);
        // The next random number stands for all the draws before it: one draw more or less in 40
        // seconds with the sound off would shift the sequence. This needs Restart to begin both
        // runs from the same random state.
        chances.push_back(Random::Value());
    }
    EXPECT_EQ(chances[0], chances[1]);
}

TEST_F(SoundTest, APausedSoundStartsAgainWhenTheHuntGoesOn) {
    Open("Location01");
    struct Case {
        const char* what;
        float playedFor;  // Seconds before the pause; the clip is shorter than one.
        bool MuteOnPause, isHeardInThePause;
    };
    // After 0.1 seconds the clip still sounds; after 3 it is over and the loop waits for its beat
    // at 5.
    for (const Case c : {Case{"a loop that plays", 0.1f, true, false},
                         Case{"a loop between two plays", 3, true, false},
                         Case{"one that ignores pauses", 0.1f, false, true}}) {
        SCOPED_TRACE(c.what);
        SceneObject& object = CreateObject("Loop");
        auto& source = object.Add<AudioSource>();
        source.clip = Resources::Load<AudioClip>("Sounds/hunter_jump");
        auto& loop = object.Add<hunt::CustomAudioSource>();
        loop.AutoPlay = loop.CustomLoop = true;
        loop.LoopInterval = 5;
        loop.MuteOnPause = c.MuteOnPause;
        Pass(c.playedFor);
        Press(Key::Escape);
        Step(2);
        EXPECT_EQ(source.IsPlaying(), c.isHeardInThePause);
        // The beat of the loop stands still meanwhile.
        Pass(6);
        // Six seconds outlast both the clip and the interval of 5.
        EXPECT_FALSE(source.IsPlaying());
        // What the pause cut short starts afresh; the other waits for its beat.
        Press(Key::Escape);
        Step(2);
        // Both muting loops start at once, even the one that was silent at 3 seconds; the loop
        // that ignored the pause must not.
        EXPECT_EQ(source.IsPlaying(), c.MuteOnPause);
        EXPECT_TRUE(StepUntil([&] { return source.IsPlaying(); }, 5));
        Destroy(object);
    }
}

}  // namespace
}  // namespace shell
