/*
 * Plays one clip, fading its audio source in and out with a temporary AudioFader, then reports to
 * the music player and destroys its object. OnFrame starts the closing fade and notices when the
 * source has stopped. Switching the music off only silences the source: Wait marks that state, and
 * while it is set the track is not reported as ended.
 */
#include "shell/music/custom_music_source.h"

#include "foundation/logging/c_debug.h"
#include "foundation/save/user_settings.h"
#include "shell/menu/n_menu.h"
#include "shell/music/music_player.h"

namespace shell {

using namespace engine;
using foundation::UserSettings;

void AudioFader::OnFrame() {
    auto& source = Object().Get<AudioSource>();
    if (timer <= FadeTime) {
        source.volume = Lerp(From, To, InverseLerp(0, FadeTime, timer));
        // While the frame delta is 0, the physics step moves the fade on instead. With a FadeTime
        // of 1.5, a fade from 0.8 to 0 stands at 0.4 when the timer reads 0.75.
        timer += Time::Delta() > 0 ? Time::Delta() : Time::physicsStep;
        return;
    }
    source.volume = To;
    if (StopOnEnd) source.Stop();
    DestroyOnEnd ? Destroy(*this) : SetEnabled(false);
}

void CustomMusicSource::Stop() {
    Debug("Stop");
    Wait = false;
    stop = true;
    EndFade();
}

void CustomMusicSource::OnStarted() {
    // One that was stopped before it began only has its end to report.
    if (stop) return;
    s->clip = Clip;
    s->spatialBlend = 0;
    Debug("Start Fade " + Object().name);
    if (Fade) {
        StartFade(0, MaxVolume, false);
    } else {
        s->volume = MaxVolume;
    }
    UserSettings::MusicChanged->Add(*this, &CustomMusicSource::OnMusicChanged);
    UserSettings::MusicVolumeChanged->Add(*this, &CustomMusicSource::FollowVolume);

    if (MusicPlayer::Instance && !MusicPlayer::Enabled()) {
        // It runs in silence until the music is switched on.
        RemoveFade();
        s->volume = 0;
        Wait = true;
    } else {
        FollowVolume();
    }
    s->Play();
}

void CustomMusicSource::OnFrame() {
    // Begins early enough to be silent by the end: a 180 s clip with a 1.5 s fade starts it past
    // 178.5 s. The fader then blocks a second start.
    if (!fader && s->PlayPosition() > Clip->Length() - (Fade ? FadeTime : 0)) EndFade();
    if (!s->IsPlaying() && !Wait) {
        Debug("End play " + Object().name);
        if (MusicPlayer::Instance) MusicPlayer::Instance->OnTrackEnd(*this);
        return Destroy(Object());
    }
    if (NMenu::Instance) FollowVolume();
}

void CustomMusicSource::OnMusicChanged() {
    Debug("MusicChangeEvent");
    // Goes on only when the two are equal: enabled while waiting resumes, disabled while not
    // waiting pauses.
    if (stop || UserSettings::MusicEnabled() != Wait) return;
    Wait ? ForceResume() : Pause();
}

void CustomMusicSource::FollowVolume() {
    if (MusicPlayer::Instance)
        MaxVolume = UserSettings::MusicVolume() * MusicPlayer::Instance->Volume;
    // Music that is switched off stays silent, wherever its slider stands.
    if (Wait) return;
    // An opening fade is steered to the new level, but a closing one keeps its target of 0.
    if (!fader) {
        s->volume = MaxVolume;
    } else if (!fader->StopOnEnd) {
        fader->To = MaxVolume;
    }
}

void CustomMusicSource::Pause() {
    Debug("Pause " + Object().name);
    // The source runs on during the fade, so a pause at 30 s with a 1.5 s fade resumes at 31.5 s,
    // where the sound had died away.
    wait_time = s->PlayPosition() + (Fade ? FadeTime : 0);
    Wait = true;
    StartFade(Fade ? s->volume : 0, 0, false);
}

void CustomMusicSource::ForceResume() {
    Debug("ForceResume " + Object().name);
    RemoveFade();
    Wait = false;
    FollowVolume();
    s->SetPlayPosition(wait_time);
}

void CustomMusicSource::EndFade() {
    Debug("End Fade " + Object().name);
    StartFade(Fade ? s->volume : 0, 0, true);
}

void CustomMusicSource::StartFade(float from, float to, bool stopsSource) {
    RemoveFade();
    s->volume = from;
    // Nothing to fade, as when a silent track is stopped: the source is stopped at once and no
    // fader is made.
    if (from == to) {
        if (stopsSource) s->Stop();
        return;
    }
    Debug(fmt::format("Start fade from {} to {} stop = {}", from, to,
                      stopsSource ? "True" : "False"));
    fader = Object().Add<AudioFader>();
    fader->From = from;
    fader->To = to;
    fader->FadeTime = FadeTime;
    fader->StopOnEnd = stopsSource;
}

void CustomMusicSource::RemoveFade() {
    if (!fader) return;
    // Disabled and forgotten at once, so that it writes no more volume beside the fade that
    // replaces it.
    fader->SetEnabled(false);
    Destroy(*std::exchange(fader, nullptr));
}

void CustomMusicSource::Debug(std::string_view line) const {
    if (DebugMode) foundation::CDebug::Log(fmt::format("CMS {}: {}", Object().name, line));
}

}  // namespace shell
