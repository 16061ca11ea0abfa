/// The player's audio choices. Everything is off and silent until `ReadPrefs` has been called.
#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"

namespace foundation {

class UserSettings {
public:
    using ChangeSettingsEvent = engine::Event<>;

    /// Raised by every call of their setter, whether or not the value differs.
    static inline engine::PerRun<ChangeSettingsEvent> SoundChanged;
    static inline engine::PerRun<ChangeSettingsEvent> MusicChanged;
    static inline engine::PerRun<ChangeSettingsEvent> SoundVolumeChanged;
    static inline engine::PerRun<ChangeSettingsEvent> MusicVolumeChanged;

    static void ReadPrefs();

    static bool SoundEnabled() { return *soundEnabled; }
    static bool MusicEnabled() { return *musicEnabled; }
    static float SoundVolume() { return *soundVolume; }
    static float MusicVolume() { return *musicVolume; }

    static void SetSoundEnabled(bool value);
    static void SetMusicEnabled(bool value);
    /// Keeping a volume within 0..1 is up to the caller.
    static void SetSoundVolume(float value);
    static void SetMusicVolume(float value);

    static bool IntToBool(int value) { return value > 0; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }

private:
    static inline engine::PerRun<bool> soundEnabled;
    static inline engine::PerRun<bool> musicEnabled;
    static inline engine::PerRun<float> soundVolume;
    static inline engine::PerRun<float> musicVolume;
};

}  // namespace foundation
