/// The sliders for the volumes of sound and music, which keep the two switches in step with them.
#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace shell {

/// Sound or music: the same handling, on other settings.
struct AudioChannel;

/// Switching off pulls the slider to 0, and switching on puts it back. In the main menu, the slider
/// also works the switch.
class VolumeBar : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text;  ///< The percentage; optional.
    float prevValue = 0.5f;          ///< What switching on restores.

protected:
    explicit VolumeBar(const AudioChannel& channel) : channel(channel) {}

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnValueChange();
    void HandleSwitchChanged();
    void ShowPercentage();

    const AudioChannel& channel;
};

class VelSoundValueBar : public VolumeBar {
public:
    VelSoundValueBar();
};

class VelMusicValueBar : public VolumeBar {
public:
    VelMusicValueBar();
};

/// A pair of sliders with mute buttons, which work the switches wherever they are.
class GameSettingPanel : public engine::Component {
public:
    engine::Ref<engine::Slider> Sound, Music;
    engine::Ref<engine::SceneObject> SoundEnable, SoundDisable, MusicEnable,
        MusicDisable;  ///< Icons.

    /// The scene binds these to the sliders and the buttons.
    void SetSoundVolume();
    void SetMusicVolume();
    void SoundButtonClick() { Mute(*Sound, prevValueSound); }
    void MusicButtonClick() { Mute(*Music, prevValueMus); }

private:
    void OnStarted() override;
    void ShowIcons();
    static void Mute(engine::Slider& slider, float& prevValue);

    float prevValueSound = 0;
    float prevValueMus = 0;
};

}  // namespace shell
