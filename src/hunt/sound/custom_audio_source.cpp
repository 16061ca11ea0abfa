#include "hunt/sound/custom_audio_source.h"

#include "engine/core/random.h"
#include "foundation/save/user_settings.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {

using namespace engine;
using foundation::UserSettings;

namespace {

// The clips are drawn from a sequence of their own, so that what is heard, or whether sound is on
// at all, changes nothing of where the animals go.
PerRun<RandomStream> clipChoice;

}  // namespace

void CustomAudioSource::Play() {
    if (DelayedStart <= 0) return Begin();
    nextStart.Stop();
    nextStart = After(DelayedStart, [this] { Begin(); });
}

void CustomAudioSource::Stop() {
    nextStart.Stop();
    source->Stop();
    if (DestroyOnEnd) Destroy(Object());
}

void CustomAudioSource::Pause() {
    // A loop that is between two plays is to go on, too.
    if (source->IsPlaying() || nextStart.IsRunning()) needToContinue = true;
    nextStart.Stop();
    source->Pause();
}

void CustomAudioSource::Resume() {
    if (std::exchange(needToContinue, false)) Begin();
}

void CustomAudioSource::OnStarted() {
    source = Object().Find<AudioSource>();
    if (!source) {
        SetEnabled(false);
        return Destroy(*this);
    }
    preferredVolume = source->volume;
    if (ForceSpartialBlend) source->spatialBlend = 1;
    if (ScaleWithSoundVolume) {
        UserSettings::SoundVolumeChanged->Add(
            *this, [this] { source->volume = preferredVolume * UserSettings::SoundVolume(); });
    }
    UserSettings::SoundChanged->Add(*this,
                                    [this] { source->SetEnabled(UserSettings::SoundEnabled()); });

    if (!AutoPlay || DelayedStart > 0) source->SetEnabled(false);
    if (AutoPlay) Play();
}

void CustomAudioSource::OnFrame() {
    if (!NGameMenu::Instance) return;
    const MenuState state = NGameMenu::State();
    if (state == MenuState::Normal) Resume();
    if ((MuteOnPause && state == MenuState::Pause) || (MuteOnEnd && state == MenuState::Loss))
        Pause();
}

void CustomAudioSource::OnDisabled() {
    UserSettings::SoundVolumeChanged->Remove(*this);
    UserSettings::SoundChanged->Remove(*this);
}

void CustomAudioSource::Begin() {
    if (!source) source = Object().Get<AudioSource>();
    source->SetEnabled(UserSettings::SoundEnabled());
    if (UserSettings::SoundEnabled()) {
        if (CustomLoop && !LoopSounds.empty())
            source->clip = LoopSounds[clipChoice->Range(0, int(LoopSounds.size()))];
        source->Play();
    }
    // A loop keeps its beat while the sound is off, so that it notices when that changes.
    if (CustomLoop) {
        nextStart.Stop();
        nextStart = After(LoopInterval, [this] { Play(); });
    } else if (DestroyOnEnd) {
        Destroy(Object(), (source->clip ? source->clip->Length() : 0) + 1);
    }
}

}  // namespace hunt
