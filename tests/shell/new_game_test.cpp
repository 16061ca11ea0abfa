#include "engine/platform/preferences.h"
#include "foundation/save/keystash_helper.h"
#include "support/menu_test.h"

namespace shell {
namespace {

using foundation::KeystashHelper;
using NewGameTest = support::MenuTest;

TEST_F(NewGameTest, ForgetsTheProgressAndNothingElse) {
    // clang-format off
    const std::vector<std::string> progress = {
        "FirstStart", "SavePrefs", "SavePrefsRepository", "BonusSlots", "BonusSlotsForWeapon",
        "gun", "bag",
        "Benelli_ammo", "Lee-Enfield SMLE_ammo", "Walther Gewehr 43_ammo", "Crossbow_ammo",
        "winchester m70_ammo",
        "weapon01", "weapon02", "weapon03", "weapon04", "weapon05", "bag01", "bag02", "bag03",
        "nightVision", "aid_kit", "food00", "food01", "food02",
    };
    // clang-format on
    // The gold and its starting gift, shots fired with each weapon, trophies, the settings, and
    // the mark that the store was wiped once, or it would be wiped again at the next start.
    const std::vector<std::string> kept = {
        "money",      "Key_first",    "Benelli", "winchester m70", "TrophyFox",
        "FirstClean", "IsSlowMotion", "sound",   "music_vol",
    };
    AwaitMenu();
    {
        const engine::Preferences::Batch together;
        for (const auto* keys : {&progress, &kept}) {
            for (const std::string& key : *keys) KeystashHelper::SetInt(key, 1);
        }
        hunt::VelGameSetting::SetMoney(700);
    }
    Follow({"New game", "Start over"});
    ASSERT_EQ(engine::Scenes::ActiveName(), "MainMenu");
    for (const std::string& key : progress) EXPECT_FALSE(KeystashHelper::HasKey(key)) << key;
    for (const std::string& key : kept) EXPECT_TRUE(KeystashHelper::HasKey(key)) << key;
    EXPECT_EQ(Gold(), 700);
    EXPECT_EQ(KeystashHelper::GetInt("money"), 700);
    AwaitHunt("Location01");
}

}  // namespace
}  // namespace shell
