#include "engine/platform/preferences.h"
#include "support/menu_test.h"

namespace {

using MenuPopupsTest = support::MenuTest;

TEST_F(MenuPopupsTest, SpareANewPlayerAndCloseAtOneClick) {
    for (const bool isVeteran : {false, true}) {
        engine::Preferences::SetInt("CountCompleateMissions", isVeteran);
        Restart();
        AwaitMenu();
        Follow({"Records"});
        Step(5);
        ASSERT_EQ(IsShown("StartOffer"), isVeteran);
    }
    Click("Got it");
    EXPECT_FALSE(IsShown("StartOffer"));
}

}  // namespace
