/// One playing track of the music player, and the fades of its audio source.
#pragma once

#include <string_view>

#include "hunt/sound/sound_player.h"

namespace shell {

/// Goes on while the game is paused.
class AudioFader : public engine::Component {
public:
    float From = 0;
    float To = 0;
    float FadeTime = 1.5f;
    bool StopOnEnd = false;    ///< Stops the audio source afterwards.
    bool DestroyOnEnd = true;  ///< Otherwise it only switches itself off.

private:
    void OnStarted() override { Object().Get<engine::AudioSource>().volume = From; }
    void OnFrame() override;

    float timer = 0;
};

/// While the music is switched off it runs on in silence, and then returns to where it was.
class CustomMusicSource : public engine::Component {
public:
    hunt::Clip Clip;
    bool DebugMode = false;
    bool Fade = true;
    float MaxVolume = 1;
    float FadeTime = 1.5f;

    /// Fades out for good.
    void Stop();

private:
    void OnCreated() override { s = Object().Get<engine::AudioSource>(); }
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override { Debug("OnDestroy"); }

    void OnMusicChanged();
    void FollowVolume();
    void Pause();
    void ForceResume();
    void EndFade();
    void StartFade(float from, float to, bool stopsSource);
    void RemoveFade();
    void Debug(std::string_view line) const;

    engine::Ref<engine::AudioSource> s;
    engine::Ref<AudioFader> fader;
    bool Wait = false;    ///< For the music to be switched on.
    float wait_time = 0;  ///< Seconds into the clip.
    bool stop = false;
};

}  // namespace shell
