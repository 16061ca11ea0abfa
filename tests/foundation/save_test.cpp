/*
 * Checks how values are stored under disguised keys and what happens to entries that are plain,
 * unreadable or of another device. KeystashHelper writes and reads, while Preferences shows or
 * plants what really lies in the store. Restarts separate what is kept from what lives in memory.
 * The last tests cover the one-time wipe and the audio settings with their change events.
 */
#include "engine/platform/preferences.h"
#include "foundation/save/b64x.h"
#include "foundation/save/clear_all_prefs.h"
#include "foundation/save/keystash_helper.h"
#include "foundation/save/user_settings.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using namespace engine;
using SaveTest = support::EngineTest;

TEST_F(SaveTest, TheStoredFormIsTheOneWorkedOutByHand) {
    // "money" 6d 6f 6e 65 79, xor "AB" 41 42 41 42 41, is 2c 2d 2f 27 38:
    // the sextets 11 2 52 47 | 9 51 32. "250" 32 35 30 gives 73 77 71: 28 55 29 49.
    Device::Current().identifier = "AB";
    KeystashHelper::SetInt("money", 250);
    // In the Base64 alphabet 11 2 52 47 reads LC0v and 9 51 32 reads Jzg. Five bytes leave two for
    // the last group, so one = fills it up. The number is stored as its decimal digits.
    EXPECT_EQ(Preferences::GetString("LC0vJzg="), "c3dx");
    EXPECT_FALSE(Preferences::HasKey("money"));

    Device::Current().identifier = "another device";
    // The key depends on the identifier too, so another device does not find the entry and gets
    // the default.
    EXPECT_EQ(KeystashHelper::GetInt("money", 7), 7);
}

TEST_F(SaveTest, ValuesSurviveARestartAndAChangeOfNumberFormat) {
    Device::Current().decimalSeparator = ',';
    KeystashHelper::SetFloat("volume", 0.3f);
    // The number is written with the device's comma, and reading it after the restart must give
    // 0.3 again.
    EXPECT_EQ(KeystashHelper::GetString("volume"), "0,3");
    // One and two bytes need different Base64 padding, and the long text makes the identifier
    // repeat.
    const std::string texts[] = {"", "a", "ab", "Кабан 猪, and longer than the identifier is"};
    for (const std::string& text : texts) KeystashHelper::SetString("key " + text, text);
    Restart();

    EXPECT_EQ(KeystashHelper::GetFloat("volume"), 0.3f);
    for (const std::string& text : texts) {
        EXPECT_EQ(KeystashHelper::GetString("key " + text, "lost"), text);
    }
}

TEST_F(SaveTest, WhatDoesNotParseYieldsTheDefault) {
    KeystashHelper::SetString("count", "many");
    EXPECT_EQ(KeystashHelper::GetInt("count", 4), 4);
    EXPECT_EQ(KeystashHelper::GetFloat("count", 0.5f), 0.5f);
    // Planted under the real disguised key, so the entry is found but cannot be decoded.
    Preferences::SetString(B64X::Encrypt("name", Device::Current().identifier), "not*Base64!!");
    EXPECT_EQ(KeystashHelper::GetString("name", "Rex"), "Rex");
}

TEST_F(SaveTest, APlainEntryMovesInAtItsFirstRead) {
    Preferences::SetInt("money", 40);
    Preferences::SetString("gun", "of another type");
    // The read moves the entry: the plain key disappears and later reads find 40 under the
    // disguised one. As a bool, 40 is true.
    EXPECT_TRUE(KeystashHelper::GetBool("money"));
    EXPECT_FALSE(Preferences::HasKey("money"));
    EXPECT_EQ(KeystashHelper::GetInt("money"), 40);
    // The entry exists with another type, so the result is 0 and not the default 9.
    EXPECT_EQ(KeystashHelper::GetInt("gun", 9), 0);

    // A plain entry now stands beside the moved one. Deleting must remove both, or HasKey would
    // still find the key.
    Preferences::SetInt("money", 1);
    KeystashHelper::DeleteKey("money");
    EXPECT_FALSE(KeystashHelper::HasKey("money"));
}

TEST_F(SaveTest, TheWipeHappensOnceForAnInstallation) {
    // The second pass writes the entry again after a restart and it stays, so the mark of the
    // first wipe has to outlive that wipe.
    for (const bool isFirst : {true, false}) {
        Preferences::SetInt("Session", 3);
        Spawn<ClearAllPrefs>();
        EXPECT_EQ(Preferences::HasKey("Session"), !isFirst);
        Restart();
    }
}

TEST_F(SaveTest, AudioSettingsAreSilentUntilReadAndAnnounceEveryWrite) {
    // Until ReadPrefs has run, music counts as off; afterwards the default, on, applies.
    EXPECT_FALSE(UserSettings::MusicEnabled());
    UserSettings::ReadPrefs();
    EXPECT_TRUE(UserSettings::MusicEnabled());

    std::string heard;
    UserSettings::MusicChanged->Add([&] { heard += 'm'; });
    UserSettings::SoundVolumeChanged->Add([&] { heard += 'v'; });
    UserSettings::SetMusicEnabled(false);
    UserSettings::SetSoundVolume(0.3f);
    // Writing the same volume again is announced again, hence the second v.
    UserSettings::SetSoundVolume(0.3f);
    EXPECT_EQ(heard, "mvv");

    Restart();
    // Needed again in each run. What was written comes back, and what was never written has its
    // default.
    UserSettings::ReadPrefs();
    EXPECT_TRUE(UserSettings::SoundEnabled());
    EXPECT_FALSE(UserSettings::MusicEnabled());
    EXPECT_EQ(UserSettings::SoundVolume(), 0.3f);
    EXPECT_EQ(UserSettings::MusicVolume(), 0.5f);
}

}  // namespace
}  // namespace foundation
