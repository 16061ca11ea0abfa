/// Keeps the audio source on its object: starts it late, repeats it with varying clips, follows the
/// sound settings, and holds it while the hunt is paused or lost.
#pragma once

#include "hunt/sound/sound_player.h"

namespace hunt {

class CustomAudioSource : public engine::Component {
public:
    bool ForceSpartialBlend = true;
    float DelayedStart = 0;  ///< Seconds of game time before each start.
    bool AutoPlay = false;
    bool DestroyOnEnd = false;  ///< Its object goes when the clip is over, or is stopped.
    bool MuteOnPause = true;
    bool MuteOnEnd = true;
    bool CustomLoop = false;  ///< Starts again every `LoopInterval` seconds of game time.
    float LoopInterval = 0;
    Clips LoopSounds;  ///< With none, it repeats the source's own clip.
    /// Turns the source's volume with the player's sound volume. Leave it off for a source whose
    /// mixer group follows that volume already, or the source is turned down twice, and only once
    /// the player has touched the slider.
    bool ScaleWithSoundVolume = true;

    void Play();
    void Stop();
    void Pause();
    /// Starts afresh whatever `Pause` has interrupted.
    void Resume();

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    void Begin();

    engine::Ref<engine::AudioSource> source;
    engine::RoutineHandle nextStart;
    float preferredVolume = 1;
    bool needToContinue = false;
};

}  // namespace hunt
