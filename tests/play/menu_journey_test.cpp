/*
 * Plays the menus as a person would, by clicking named elements, and checks what the pages show,
 * what the save keeps and which hunt opens. Some tests write to the save directly through
 * KeystashHelper, which spares them a long stretch of play. Follow takes a row of clicks, while
 * AwaitMenu and AwaitHunt hold a test until the scene it needs has come, so they belong between a
 * click that changes the scene and the checks that depend on it.
 */
#include "content/items/catalogue.h"
#include "content/menu/hunt_cards.h"
#include "engine/platform/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/inventory.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/weapons/gun_handdle.h"
#include "shell/setup/skins.h"
#include "support/menu_test.h"

namespace {

using namespace engine;
using foundation::KeystashHelper;
using hunt::MenuState;
using hunt::NGameMenu;
using MenuJourneyTest = support::MenuTest;

TEST_F(MenuJourneyTest, FromTheFirstStartThroughAHuntToExit) {
    ASSERT_TRUE(Reaches("MainMenu"));
    Step(2);
    const int startingGold = Gold();
    EXPECT_GT(startingGold, 0);
    Follow({"Free prize/Get a prize"});
    EXPECT_EQ(Gold(), startingGold + 50);
    // The last digit is left off because the countdown is already running: 00:59:58 and 00:59:51
    // both fit.
    EXPECT_TRUE(ShowsText("00:59:5"));
    EXPECT_FALSE(IsShown("Continue"));

    Follow({"Settings", "Graphics", "Quality/right", "back"});
    Follow({"Choose a hunt", "Location02", "Next", "skin_dog2", "Next", "Start hunt"});
    ASSERT_EQ(Scenes::ActiveName(), "HuntSetup") << "The drone has no skin yet";
    Follow({"back", "skin_drone3", "Next", "Start hunt"});
    EXPECT_TRUE(IsShown("Progress loader/ProgressBar"));
    AwaitHunt("Location02");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FindComponent<shell::SkinGoChanger>()->skins.at(1)->IsActive());
    // Skins are stored counting from zero, so skin_drone3 gives 2, just as skin_dog2 gave index 1
    // above. The default of -1 cannot be mistaken for a choice.
    EXPECT_EQ(KeystashHelper::GetInt("selectedSkinDrone", -1), 2);

    Pass(6);  // A new hunter begins by loading his rifle.
    Press(Key::MouseLeft);
    Pass(0.5);
    Press(Key::Escape);
    Follow({"Graphics"});
    // The one step to the right taken in the main menu has to hold here, in the hunt's own
    // settings.
    EXPECT_TRUE(ShowsText("Low"));
    KeystashHelper::SetString("TrophyFox", "taken");
    KeystashHelper::SetBool("FirstStart", true);
    Click("Main menu");
    AwaitMenu();
    EXPECT_TRUE(IsShown("Continue"));

    Follow({"Records"});
    EXPECT_TRUE(ShowsText("SERVICE RIFLE")) << "The one shot makes it the favourite";
    Follow({"Trophy hall"});
    EXPECT_FALSE(ShowsText("RED DEER"));
    EXPECT_TRUE(IsShown("Empty plaque")) << "The plaque says how to fill it";
    Follow({"right"});
    EXPECT_TRUE(ShowsText("FOX"));
    EXPECT_FALSE(IsShown("Empty plaque"));
    const int goldBefore = Gold();
    Follow({"Achievements", "Prize"});
    EXPECT_GT(Gold(), goldBefore);
    EXPECT_FALSE(IsShown("Prize"));

    const int goldKept = Gold();
    Follow({"back", "New game", "Not now"});
    EXPECT_TRUE(KeystashHelper::HasKey("SavePrefs"));
    Follow({"New game", "Start over"});
    // Starting over drops the saved hunt, while the gold and the trophy checked below have to
    // stay.
    EXPECT_FALSE(KeystashHelper::HasKey("SavePrefs"));
    AwaitHunt("Location01");
    Press(Key::Escape);
    Click("Main menu");
    AwaitMenu();
    EXPECT_FALSE(IsShown("Continue"));
    EXPECT_EQ(Gold(), goldKept);
    EXPECT_EQ(KeystashHelper::GetString("TrophyFox", ""), "taken");

    Click("Exit");
    EXPECT_TRUE(Lifetime::QuitStatus());
}

TEST_F(MenuJourneyTest, HowToPlayLeadsFromTheControlsToTheHintsAndBack) {
    AwaitMenu();
    for (int visit = 0; visit < 2; ++visit) {
        Follow({"How to play"});
        EXPECT_TRUE(IsShown("Controls chart")) << "Every visit begins with the controls";
        Follow({"Next"});
        EXPECT_FALSE(IsShown("Controls chart"));
        EXPECT_TRUE(IsShown("Hints page/hint_1"));
        // The first visit closes from the controls and the second from the hints, so "Got it" is
        // tried on both pages.
        if (visit == 0) {
            Follow({"Back to the controls"});
            EXPECT_TRUE(IsShown("Controls chart"));
            EXPECT_FALSE(IsShown("Hints page"));
        }
        Follow({"Got it"});
        Step(12);
        EXPECT_FALSE(IsShown("How to play notice/Dialog"));
    }
}

TEST_F(MenuJourneyTest, EveryCardLeadsToItsHuntAndLosesItsTag) {
    const std::vector<content::HuntCard> hunts = content::ReadHuntCards();
    ASSERT_EQ(hunts.size(), 6);
    for (const content::HuntCard& hunt : hunts) {
        SCOPED_TRACE(hunt.scene);
        AwaitMenu();
        Follow({"Choose a hunt"});
        EXPECT_TRUE(IsShown(hunt.scene + "/Badge"));
        // True for the first card alone: from the second hunt on, Location01 has been played and
        // its tag must be gone. This needs Location01 to head the list.
        EXPECT_EQ(IsShown("Location01/Badge"), hunt.scene == "Location01");
        Follow({hunt.scene, "Next", "skin_dog1", "skin_drone1", "Next", "Start hunt"});
        AwaitHunt(hunt.scene);
        EXPECT_TRUE(NGameMenu::Instance && NGameMenu::IsNormal());
        Press(Key::Escape);
        Click("Main menu");
    }
}

TEST_F(MenuJourneyTest, TheWeaponChosenInTheSetupIsInHandInTheHunt) {
    using hunt::GunHanddle;
    using hunt::Inventory;
    Open("Location01");
    KeystashHelper::SetBool("FirstStart", true);  // Or each hunt would give another rifle.
    Inventory::Instance->AddItem(content::ItemOf("Benelli"), 1);
    hunt::VelGameSetting::SetBuyWeaponst("weapon02", hunt::VelGameSetting::ownedMark);
    // Begins and ends inside a hunt, so the calls can follow one another. The first one relies on
    // the Open above.
    const auto hunt = [&](std::string_view weapon) {
        Press(Key::Escape);
        Click("Main menu");
        AwaitMenu();
        Follow({"Choose a hunt", "Next", "skin_dog1", "skin_drone1", "Next"});
        EXPECT_FALSE(FindShown("Walther Gewehr 43")->Get<Toggle>().interactable)
            << "It has not been bought";
        Follow({weapon, "Start hunt"});
        AwaitHunt("Location01");
        EXPECT_EQ(GunHanddle::instance->CurrentGun->Object().name, weapon);
        EXPECT_TRUE(Inventory::Instance->WeaponCellMoble.front()->Holds(weapon));
        // Choosing a weapon must neither add a second copy nor take away the one that is not in
        // hand.
        EXPECT_EQ(Inventory::Instance->CountOf("Benelli"), 1);
        EXPECT_EQ(Inventory::Instance->CountOf("Lee-Enfield SMLE"), 1);
    };
    hunt("Benelli");
    // The local lambda has the same name as the namespace, but a name before :: is looked up among
    // namespaces and types only, so this still reaches the namespace.
    EXPECT_EQ(hunt::VelGameSetting::Gun(), 1);
    hunt("Lee-Enfield SMLE");
    EXPECT_EQ(hunt::VelGameSetting::Gun(), 0);
}

TEST_F(MenuJourneyTest, EscapeLeadsBackStepByStepAndTheUntouchedCardIsTheChoice) {
    AwaitMenu();
    for (const char* page : {"Settings", "Records", "Gold shop", "Special offer", "How to play"}) {
        SCOPED_TRACE(page);
        Follow({page});
        // Inactive::Include lets the search find the button even if its page is switched off, so
        // the check is about whether it can be pointed at.
        EXPECT_ANY_THROW(PointOn(*FindObject("Exit", Inactive::Include)));
        Press(Key::Escape);
        Step(16);
        EXPECT_NO_THROW(PointOn(*FindObject("Exit", Inactive::Include)));
    }
    // Two clicks on "Next" lead from the ground past the companions to the weapon. The three
    // Escapes below undo these steps one by one and then leave for the main menu.
    Follow({"Choose a hunt", "Next", "Next"});
    for (const char* step : {"step_weapon", "step_companions", "step_ground"}) {
        EXPECT_TRUE(IsShown(std::string("Steps/") + step + "/Row")) << step;
        Press(Key::Escape);
        Step(12);
    }
    AwaitMenu();
    Follow({"Choose a hunt", "Next", "skin_dog3", "skin_drone2", "Next", "Start hunt"});
    AwaitHunt("Location01");
}

TEST_F(MenuJourneyTest, TheSecondMissionAsksForARatingOnceAndGivesTheHuntBack) {
    std::vector<std::string> opened;
    settings.device.openAddress = [&](const std::string& address) { opened.push_back(address); };
    game.ratingUrl = "https://rate.invalid/";
    for (const char* answer : {"Not now", "Rate"}) {
        // The answer doubles as the version, so the second run counts as another version and the
        // question is expected again, although the first run has answered it.
        settings.device.appVersion = answer;
        Restart();
        Open("Location01");
        hunt::VelGameLogics::SetCountComplatedMissions(1);
        EXPECT_TRUE(NGameMenu::IsNormal());
        hunt::VelGameLogics::SetCountComplatedMissions(2);
        EXPECT_EQ(NGameMenu::State(), MenuState::Offer);
        Follow({answer});
        hunt::VelGameLogics::SetCountComplatedMissions(3);
        Step(2);
        EXPECT_FALSE(IsShown("Rate"));
        EXPECT_TRUE(NGameMenu::IsNormal());
    }
    // One entry for two runs: "Not now" opened nothing, and "Rate" opened the address once.
    EXPECT_EQ(opened, std::vector<std::string>{game.ratingUrl});
}

TEST_F(MenuJourneyTest, EveryTextReadsWholeInEachLanguageAndShape) {
    const auto look = [&](std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Follow({name});
            for (Text* text : FindComponents<Text>()) support::ExpectToRead(*text);
        }
    };
    InEachLanguageAndShape([&](std::string_view) {
        Restart();
        KeystashHelper::SetString("TrophyDeer", "taken");
        AwaitMenu();
        // After "Choose a hunt", two clicks on "Next" reach the weapons, and "back" returns to the
        // companions, where the skins are chosen before going on to "Start hunt".
        look({"Gift",      "close",     "Settings",      "Graphics",     "Controls",
              "back",      "Records",   "Trophy hall",   "Achievements", "back",
              "Gold shop", "back",      "Special offer", "back",         "How to play",
              "Next",      "Got it",    "New game",      "Not now",      "Choose a hunt",
              "Next",      "Next",      "back",          "skin_dog1",    "skin_drone1",
              "Next",      "Start hunt"});
    });
}

}  // namespace
