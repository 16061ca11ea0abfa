/*
 * Follows a level load from the menu through the loadingInfo scene to its end: a hunt that opens,
 * a name that fails, or another scene opened meanwhile. Time is slowed to 0.01 while the hunt
 * waits behind the bar, so three of the tests check that it runs at 1 again afterwards.
 */
#include "content/theme/theme.h"
#include "hunt/state/n_game_menu.h"
#include "support/menu_test.h"

namespace shell {
namespace {

using namespace engine;
using Loader = CustomInfoLevelLoader;
using LoaderTest = support::MenuTest;

TEST_F(LoaderTest, ASceneThatCannotBeLoadedLeadsBackToTheMenu) {
    for (const char* name : {"Atlantis", ""}) {
        AwaitMenu();
        // The error has to be announced before the load that logs it; the empty name takes the
        // same way as an unknown one.
        ExpectError(fmt::format("no scene \"{}\"", name));
        Loader::LoadLevel(name);
        ASSERT_TRUE(Reaches("loadingInfo"));
        AwaitHunt("MainMenu");
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(LoaderTest, ASceneButtonGoesThroughTheProgressLoader) {
    Scenes::Register({"Door", [] {
                          Button& button = content::TextButton(content::ScreenCanvas("Door"),
                                                               content::Verbatim("To the lake"));
                          button.Object().Add<LoadSceneButton>().sceneName = "Location02";
                      }});
    AwaitMenu();
    Open("Door");
    Click("To the lake");
    ASSERT_TRUE(Reaches("loadingInfo"));
    EXPECT_EQ(Loader::Destination(), "Location02");
    AwaitHunt("Location02");
    EXPECT_TRUE(hunt::NGameMenu::IsNormal());
}

TEST_F(LoaderTest, TheHuntCrawlsBehindTheBarAndIsResumedIfItWasPausedMeanwhile) {
    AwaitMenu();
    Loader::LoadLevel("Location01");
    ASSERT_TRUE(Reaches("Location01"));
    Step();
    ASSERT_TRUE(Loader::instance);
    EXPECT_EQ(Time::Scale(), 0.01f);
    // The hunt's scene is loaded, but its Controll object must not be there until the loader is
    // done.
    EXPECT_FALSE(FindObject("Controll"));

    hunt::NGameMenu::Instance->OnPauseButton_Click();
    AwaitHunt("Location01");
    EXPECT_TRUE(hunt::NGameMenu::IsNormal());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FindObject("Controll"));
}

TEST_F(LoaderTest, ASceneOpenedBehindTheBarsBackEndsItsCrawl) {
    AwaitMenu();
    Loader::LoadLevel("Location01");
    ASSERT_TRUE(Reaches("loadingInfo"));
    Step();
    // This load goes round the loader, which must notice and give time back.
    Scenes::Load("MainMenu");
    AwaitMenu();
    EXPECT_FALSE(Loader::instance);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace shell
