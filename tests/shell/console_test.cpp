/*
 * Checks that six taps on the menu's log corner bring up the log only once the code has been typed
 * as well.
 */
#include "support/menu_test.h"

namespace shell {
namespace {

class ConsoleTest : public support::MenuTest {
protected:
    ConsoleTest() { game.consoleCode = "open sesame"; }
};

TEST_F(ConsoleTest, TheMenusCornerAndTheCodeOpenIt) {
    AwaitMenu();
    for (int tap = 0; tap < 6; ++tap) Click("Log corner");
    Step(2);
    EXPECT_FALSE(ShowsText("StackTrace"));
    Type(game.consoleCode);
    Step(3);
    EXPECT_TRUE(ShowsText("StackTrace"));
}

}  // namespace
}  // namespace shell
