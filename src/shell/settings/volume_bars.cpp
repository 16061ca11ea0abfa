/*
 * Connects volume sliders to the player's sound and music settings. AudioChannel bundles the
 * accessors of one setting, so that the same bar code serves both. In a VolumeBar, slider moves go
 * out to the channel and switch events come back to the slider. GameSettingPanel writes through
 * the same channels and swaps its icons when a slider reaches zero.
 */
#include "shell/settings/volume_bars.h"

#include "foundation/save/user_settings.h"
#include "shell/menu/template_menu_ui.h"

namespace shell {

using namespace engine;
using foundation::UserSettings;

struct AudioChannel {
    bool (*isOn)();
    void (*setOn)(bool);
    float (*volume)();
    void (*setVolume)(float);
    PerRun<Event<>>& switched;

    /// Sets the volume, and the switch by whether there is any.
    void Set(float level) const {
        setVolume(level);
        // The switch is touched only when it disagrees, so going from 0.7 to 0.3 with the channel
        // on leaves it alone.
        if (isOn() != (level > 0)) setOn(level > 0);
    }
};

namespace {

const AudioChannel sound{UserSettings::SoundEnabled, UserSettings::SetSoundEnabled,
                         UserSettings::SoundVolume, UserSettings::SetSoundVolume,
                         UserSettings::SoundChanged};
const AudioChannel music{UserSettings::MusicEnabled, UserSettings::SetMusicEnabled,
                         UserSettings::MusicVolume, UserSettings::SetMusicVolume,
                         UserSettings::MusicChanged};

}  // namespace

VelSoundValueBar::VelSoundValueBar() : VolumeBar(sound) {}
VelMusicValueBar::VelMusicValueBar() : VolumeBar(music) {}

void VolumeBar::OnCreated() {
    UserSettings::ReadPrefs();
}

void VolumeBar::OnStarted() {
    // Filled in before subscribing, so that showing the stored volume is not taken for a change.
    slider->SetValue(channel.volume());
    ShowPercentage();
    slider->changed.Add(*this, &VolumeBar::OnValueChange);
    channel.switched->Add(*this, &VolumeBar::HandleSwitchChanged);
}

void VolumeBar::OnValueChange() {
    // With the main menu present the slider also drives the switch; elsewhere it sets the volume
    // alone.
    TemplateMenuUI::Instance ? channel.Set(slider->Value()) : channel.setVolume(slider->Value());
    ShowPercentage();
}

void VolumeBar::HandleSwitchChanged() {
    const bool isAudible = slider->Value() > 0;
    // They agree when the slider itself caused the switch, which ends the round trip. If a button
    // switched the channel off at 0.7, that value is remembered and the slider goes to 0;
    // switching on puts 0.7 back.
    if (channel.isOn() == isAudible) return;
    if (isAudible) prevValue = slider->Value();
    slider->SetValue(isAudible ? 0 : prevValue);
}

void VolumeBar::ShowPercentage() {
    // Cut off, not rounded: 0.555 shows as 55%.
    if (text) text->text = fmt::format("{}%", int(channel.volume() * 100));
}

void GameSettingPanel::SetSoundVolume() {
    sound.Set(Sound->Value());
    ShowIcons();
}

void GameSettingPanel::SetMusicVolume() {
    music.Set(Music->Value());
    ShowIcons();
}

void GameSettingPanel::OnStarted() {
    Sound->SetValue(prevValueSound = sound.volume());
    Music->SetValue(prevValueMus = music.volume());
    ShowIcons();
}

void GameSettingPanel::ShowIcons() {
    SoundEnable->SetActive(Sound->Value() > 0);
    SoundDisable->SetActive(Sound->Value() <= 0);
    MusicEnable->SetActive(Music->Value() > 0);
    MusicDisable->SetActive(Music->Value() <= 0);
}

void GameSettingPanel::Mute(Slider& slider, float& prevValue) {
    // Works as a toggle: at 0.7 it remembers 0.7 in the caller's variable and goes to 0, and the
    // next call returns to 0.7.
    if (slider.Value() > 0) {
        prevValue = slider.Value();
        slider.SetValue(0);
    } else {
        // A panel that was opened muted has nothing to go back to.
        slider.SetValue(prevValue > 0 ? prevValue : 0.5f);
    }
}

}  // namespace shell
