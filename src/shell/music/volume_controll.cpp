/*
 * Turns the volume settings into mixer levels and bends them for a pause, the bullet camera and
 * danger. The setting events refresh the cached decibels, and OnFrame works out the final levels
 * from them. In a hunt, FollowMenu also mutes the child sources and later restores the volumes
 * recorded at start.
 */
#include "shell/music/volume_controll.h"

#include "foundation/save/user_settings.h"
#include "hunt/animals/vel_danger.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace shell {

using namespace engine;
using namespace hunt;
using foundation::UserSettings;

void VolumeControll::SoundVolume() {
    // Half volume gives 40 * 0.5 - 40 = -20. A setting of 0 gives only -40, so OnFrame puts the
    // mixer's silence value in its place.
    soundVolume = 40 * UserSettings::SoundVolume() - 40;
    Mixer->SetParameter("SoundValue", soundVolume);
    Mixer->SetParameter("WeaponValue", soundVolume);
}

void VolumeControll::MusicVolume() {
    musicVolume = 40 * UserSettings::MusicVolume() - 40;
}

void VolumeControll::OnStarted() {
    UserSettings::SoundVolumeChanged->Add(*this, &VolumeControll::SoundVolume);
    UserSettings::MusicVolumeChanged->Add(*this, &VolumeControll::MusicVolume);
    SoundVolume();
    MusicVolume();
    // From full level, the music would blare out at the start of every scene.
    v = musicVolume;
    for (AudioSource* source : Object().FindAllInChildren<AudioSource>()) {
        held.push_back({source, source->volume});
    }
}

void VolumeControll::OnFrame() {
    if (NGameMenu::Instance) FollowMenu();
    // In any scene, since the mixer outlasts a hunt that was left from its pause.
    Mixer->SetParameter("PitchSound", NGameMenu::State() == MenuState::Pause ? 0 : 1);
    Mixer->SetParameter("PitchWeapon", Time::Scale());
    Mixer->SetParameter("PitchForest", Time::Scale());

    const bool isBulletCamera = *VelWeaponEventAggregator::state == HunterState::action;
    const bool hasMusic = UserSettings::MusicVolume() != 0;
    // Covers a tenth of the remaining way each frame: at full volume the bullet camera's target is
    // (0 - 20) / 2 = -10, so v goes 0, -1, -1.9. With the music at 0 it stays where it was.
    if (hasMusic) v = Lerp(v, isBulletCamera ? (musicVolume - 20) / 2 : musicVolume, 0.1f);
    Mixer->SetParameter("MusicValue", hasMusic ? v : AudioMixer::silence);

    if (Vel_Danger::instance) {
        Mixer->SetParameter("ActionValue", Vel_Danger::instance->Danger ? -0.1f : -79.9f);
    }

    const bool hasSound = UserSettings::SoundVolume() != 0;
    const float weaponVolume = isBulletCamera ? -40 : soundVolume;
    Mixer->SetParameter("SoundValue", hasSound ? soundVolume : AudioMixer::silence);
    Mixer->SetParameter("WeaponValue", hasSound ? weaponVolume : AudioMixer::silence);
}

void VolumeControll::FollowMenu() {
    const bool isPaused = NGameMenu::State() == MenuState::Pause;
    ambientSource->volume = MoveTowards(ambientSource->volume, isPaused ? 0 : 0.5f, 0.05f);
    // The held volumes are written only when the menu state has changed, whereas the ambient
    // source above moves on every call, from 0.5 to 0 in ten steps.
    if (std::exchange(state, NGameMenu::State()) == NGameMenu::State()) return;
    for (const auto& [source, value] : held) {
        if (source) source->volume = isPaused ? 0 : value;
    }
}

}  // namespace shell
