/// The game's mixer, and its clips by name.
#pragma once

#include <memory>
#include <string_view>

#include "hunt/sound/sound_player.h"

namespace content {

/// It lasts for the run.
std::shared_ptr<engine::AudioMixer> Mixer();
/// "Sound", "Ambience", "Weapon", "Music" or "Action".
engine::AudioGroup MixerGroup(std::string_view name);

/// The variants of a sound: "step_water" gives "Sounds/step_water_1" and its brothers.
hunt::Clips LoadClips(std::string_view name);

/// The scene's `SoundPlayer`, which also clicks for the theme's controls.
void AddSoundPlayer();

}  // namespace content
