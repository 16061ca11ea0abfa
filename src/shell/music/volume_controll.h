/// Drives the mixer, every frame, from the player's volumes and from what is going on: a pause, the
/// bullet camera, an attack. The audio sources below it are silenced during a pause.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "hunt/state/n_game_menu.h"

namespace shell {

class VolumeControll : public engine::Component {
public:
    std::shared_ptr<engine::AudioMixer> Mixer;
    engine::Ref<engine::AudioSource> ambientSource;  ///< Fades out in a pause. Needed in a hunt.

    static inline engine::PerRunRef<VolumeControll> instance;

    /// Both take the setting over: 0..1 becomes -40..0 decibels.
    void SoundVolume();
    void MusicVolume();

private:
    struct Held {
        engine::Ref<engine::AudioSource> source;
        float value;  ///< Its own volume.
    };

    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;
    void FollowMenu();

    /// Decibels; `v` is the music's level on its way to where it should be.
    float soundVolume = 0;
    float musicVolume = 0;
    float v = 0;
    std::vector<Held> held;
    hunt::MenuState state = hunt::MenuState::Normal;
};

}  // namespace shell
