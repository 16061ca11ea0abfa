/*
 * Looks clips up by name in a table kept for the run, and plays them flat through the component's
 * own audio source or from a place in the world. The table is filled when a player is created and
 * finds it empty. Both ways of playing ask the sound setting first; the free function does not.
 */
#include "hunt/sound/sound_player.h"

#include "engine/core/random.h"
#include "engine/scene/resources.h"
#include "foundation/logging/c_debug.h"
#include "foundation/save/user_settings.h"
#include "hunt/sound/custom_audio_source.h"

namespace hunt {

using namespace engine;
using foundation::UserSettings;

void PlayOneOf(AudioSource& source, const Clips& clips) {
    if (!clips.empty()) source.PlayOneShot(Random::Pick(clips));
}

bool SoundPlayer::Enabled() {
    return UserSettings::SoundEnabled();
}

// Compares letter case too, and an empty text matches every clip.
Clip SoundPlayer::GetRandomClip(std::string_view name) {
    Clips matches;
    for (const auto& [clipName, clip] : *sounds) {
        if (clipName.find(name) != std::string::npos) matches.push_back(clip);
    }
    return matches.empty() ? nullptr : Random::Pick(matches);
}

void SoundPlayer::Play(const Clip& clip, float volume) {
    if (Enabled())
        Object().Get<AudioSource>().PlayOneShot(clip, UserSettings::SoundVolume() * volume);
}

AudioSource* SoundPlayer::Play3D(std::string_view name, Vec3 position) const {
    return Play3D(ClipNamed(name), position);
}

AudioSource* SoundPlayer::Play3D(const Clip& clip, Vec3 position) const {
    // A name that matched nothing arrives here as a null clip and ends here.
    if (!Enabled() || !clip) return nullptr;
    if (!CustomSource) {
        foundation::CDebug::LogError("CustomSource not assigned!", &Object());
        return nullptr;
    }
    SceneObject& object = Instantiate(CustomSource, position);
    auto& source = object.Get<AudioSource>();
    source.clip = clip;
    source.playsWhenEnabled = true;
    source.spatialBlend = 1;
    auto& keeper = object.Get<CustomAudioSource>();
    keeper.AutoPlay = keeper.DestroyOnEnd = true;
    keeper.ForceSpartialBlend = false;
    return &source;
}

void SoundPlayer::OnCreated() {
    Instance = this;
    if (auto* source = Object().Find<AudioSource>()) source->spatialBlend = 0;
    // The table outlasts this component, so the player of a later scene loads nothing again.
    if (!sounds->empty()) return;
    for (const std::string& path : Resources::List<AudioClip>("Sounds")) {
        const Clip clip = Resources::Load<AudioClip>(path);
        // Of two clips with the same name, the first one stays.
        sounds->emplace(clip->name, clip);
    }
}

Clip SoundPlayer::ClipNamed(std::string_view name) {
    // Without the exact match first, "click" could also draw a clip such as "click2".
    const auto exact = sounds->find(name);
    return exact != sounds->end() ? exact->second : GetRandomClip(name);
}

}  // namespace hunt
