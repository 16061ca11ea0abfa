#include "content/sound/sounds.h"

#include "content/theme/controls.h"
#include "engine/scene/resources.h"
#include "foundation/save/user_settings.h"
#include "hunt/sound/custom_audio_source.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

PerRun<std::shared_ptr<AudioMixer>> mixer;

void BuildOneShot(SceneObject& object) {
    object.Add<AudioSource>().output = MixerGroup("Sound");
    object.Add<CustomAudioSource>();
}

}  // namespace

std::shared_ptr<AudioMixer> Mixer() {
    if (*mixer) return *mixer;
    // A new player's sliders stand at -20 dB, some of which the master makes up for. Near the
    // top of the sliders a baked shot would pass full scale, and the device's limiter holds it.
    return *mixer = std::make_shared<AudioMixer>(std::vector<AudioMixer::Group>{
               {.path = "Master", .level = 6},
               {"Master/Sound", "SoundValue", "PitchSound"},
               {"Master/Sound/Ambience", "", "PitchForest"},
               {"Master/Weapon", "WeaponValue", "PitchWeapon"},
               {"Master/Music", "MusicValue"},
               {"Master/Music/Action", "ActionValue", "", AudioMixer::silence},
           });
}

AudioGroup MixerGroup(std::string_view name) {
    return Mixer()->FindGroup(name);
}

Clips LoadClips(std::string_view name) {
    Clips clips;
    while (Clip clip =
               Resources::Find<AudioClip>(fmt::format("Sounds/{}_{}", name, clips.size() + 1))) {
        clips.push_back(clip);
    }
    return clips;
}

void AddSoundPlayer() {
    // A hunt can be the first scene of a run, and would then be silent.
    foundation::UserSettings::ReadPrefs();
    SceneObject& object = CreateObject("Sound player");
    object.Add<AudioSource>();
    auto& player = object.Add<SoundPlayer>();
    player.CustomSource = {"One-shot", BuildOneShot};
    player.ClickVolume = 0.6f;
    ControlUsed().Add(player, &SoundPlayer::PlayClick);
}

}  // namespace content
