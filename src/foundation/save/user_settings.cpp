/*
 * Holds the audio choices in memory for quick reading and writes each change through to
 * KeystashHelper. ReadPrefs fills all four values without raising an event, so listeners that are
 * already in place hear nothing of it. Sound and music start switched on, at half volume, when
 * nothing is stored.
 */
#include "foundation/save/user_settings.h"

#include "foundation/save/keystash_helper.h"

namespace foundation {
namespace {

constexpr std::string_view soundKey = "sound";
constexpr std::string_view musicKey = "music";
constexpr std::string_view soundVolumeKey = "sound_vol";
constexpr std::string_view musicVolumeKey = "music_vol";
constexpr float defaultVolume = 0.5f;

}  // namespace

void UserSettings::ReadPrefs() {
    *soundEnabled = IntToBool(KeystashHelper::GetInt(soundKey, 1));
    *musicEnabled = IntToBool(KeystashHelper::GetInt(musicKey, 1));
    *soundVolume = KeystashHelper::GetFloat(soundVolumeKey, defaultVolume);
    *musicVolume = KeystashHelper::GetFloat(musicVolumeKey, defaultVolume);
}

void UserSettings::SetSoundEnabled(bool value) {
    *soundEnabled = value;
    // Listeners should ask the getter: the stored preference still has the old value at this
    // point.
    SoundChanged->Raise();
    KeystashHelper::SetInt(soundKey, BoolToInt(value));
}

void UserSettings::SetMusicEnabled(bool value) {
    *musicEnabled = value;
    MusicChanged->Raise();
    KeystashHelper::SetInt(musicKey, BoolToInt(value));
}

// Every call saves, so a slider that reports each step causes a save for each.
void UserSettings::SetSoundVolume(float value) {
    *soundVolume = value;
    KeystashHelper::SetFloat(soundVolumeKey, value);
    SoundVolumeChanged->Raise();
}

void UserSettings::SetMusicVolume(float value) {
    *musicVolume = value;
    KeystashHelper::SetFloat(musicVolumeKey, value);
    MusicVolumeChanged->Raise();
}

}  // namespace foundation
