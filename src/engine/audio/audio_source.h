/// Where sounds come from, and where they are heard.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// The ears. Of several that are enabled the latest hears; with none, sounds have no place.
class AudioListener : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Plays its clip, and any number of one-shots over it, in real time whatever the time scale. Its
/// fields may be changed at any time. Disabling it stops it, and while disabled it plays nothing.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    AudioGroup output;
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< A factor of speed; at 0 it stands still.
    bool loops = false;
    bool playsWhenEnabled = false;
    /// At 0 it is heard alike everywhere; at 1, from where its object is.
    float spatialBlend = 0;
    float minDistance = 5;    ///< At full volume up to here, then halving as the distance doubles.
    float maxDistance = 500;  ///< Fades to nothing on the way here.

    AudioSource();
    ~AudioSource() override;

    /// Starts `clip`, if there is one, from its beginning, and ends a pause.
    void Play();
    /// Plays a clip once, at a share of `volume`, and ends a pause. A null clip is ignored.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    /// These go for the one-shots too.
    void Stop();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    /// One-shots count, and so does what `Audio::SetPaused` or a pitch of 0 holds still.
    bool IsPlaying() const { return !isPaused && (main || !oneShots.empty()); }

    /// Seconds into the clip that `Play` started; 0 once that has stopped.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

private:
    friend class Audio;

    void OnEnabled() override;
    void OnDisabled() override;

    void Advance(float seconds, const Transform* ears, bool isAllPaused);

    std::unique_ptr<Voice> main;
    std::vector<std::unique_ptr<Voice>> oneShots;
    bool isPaused = false;
};

}  // namespace engine
