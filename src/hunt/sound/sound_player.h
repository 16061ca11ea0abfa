/// Sound effects by name, from the resources folder "Sounds", as the player's settings allow.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace hunt {

using Clip = std::shared_ptr<const engine::AudioClip>;
using Clips = std::vector<Clip>;

/// One of the clips, drawn at random, as a one-shot. With none, nothing.
void PlayOneOf(engine::AudioSource& source, const Clips& clips);

/// Plays through the audio source on its own object. A name means the clip of exactly that name or
/// else any whose name contains it; one that matches nothing plays nothing.
class SoundPlayer : public engine::Component {
public:
    /// For `Play3D`: has an audio source and a `CustomAudioSource`.
    engine::ObjectTemplate CustomSource;
    float ClickVolume = 1;

    static inline engine::PerRunRef<SoundPlayer> Instance;

    static bool Enabled();
    /// Any clip whose name contains the text, or null.
    static Clip GetRandomClip(std::string_view name);

    void Play(std::string_view name, float volume) { Play(ClipNamed(name), volume); }
    void Play(const Clip& clip, float volume);
    void PlayClick() { Play("click", ClickVolume); }
    /// From a place, on an object that removes itself. Null if nothing is played.
    engine::AudioSource* Play3D(std::string_view name, engine::Vec3 position) const;
    engine::AudioSource* Play3D(const Clip& clip, engine::Vec3 position) const;

private:
    void OnCreated() override;
    static Clip ClipNamed(std::string_view name);

    static inline engine::PerRun<std::map<std::string, Clip, std::less<>>> sounds;
};

}  // namespace hunt
