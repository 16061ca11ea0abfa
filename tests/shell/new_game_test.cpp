#include <algorithm>
#include <iterator>
#include <set>

#include "content/hunter/weapons.h"
#include "engine/platform/preferences.h"
#include "foundation/save/keystash_helper.h"
#include "shell/menu/template_menu_ui.h"
#include "support/menu_test.h"

namespace shell {
namespace {

using foundation::KeystashHelper;
using NewGameTest = support::MenuTest;

TEST_F(NewGameTest, ForgetsTheProgressAndNothingElse) {
    const std::vector<std::string> progress(std::begin(TemplateMenuUI::progressKeys),
                                            std::end(TemplateMenuUI::progressKeys));
    // The list is pinned by the game's own data rather than by a copy of it: twenty-five keys,
    // among them the magazine of every weapon that the game has.
    EXPECT_EQ(std::set(progress.begin(), progress.end()).size(), 25u);
    for (const content::WeaponRecord& weapon : content::AllWeapons()) {
        EXPECT_TRUE(std::ranges::count(progress, weapon.info->id + "_ammo")) << weapon.info->id;
    }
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
