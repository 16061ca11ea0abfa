#include "engine/animation/animator.h"
#include "engine/java/desktop_host.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"
#include "services/popups/interstitial_data.h"
#include "services/popups/menu_reactions.h"
#include "support/menu_test.h"

namespace {

using namespace engine;
using services::InteractiveOfferController;
using services::InteractiveOfferControllerWithPlayer;
using services::KioManager::Manager;

class MenuPopupsTest : public support::MenuTest {
protected:
    /// The analytics plug-in of the desktop notes the menu's own events.
    void OnRunStarted() override {
        MenuTest::OnRunStarted();
        auto& host = dynamic_cast<DesktopHost&>(JavaHost::Current());
        host.Define(services::AnalyticsManager::module.pluginClass,
                    [this](auto, const JavaArguments& arguments) {
                        const auto& name = std::get<std::string>(arguments[0]);
                        if (!name.starts_with("menu_") && !name.starts_with("popup_") &&
                            !name.starts_with("banner_"))
                            return JavaResult();
                        sent += name;
                        if (arguments.size() > 1) {
                            for (const auto& [key, value] : std::get<TextMap>(arguments[1]))
                                sent += ' ' + key + '=' + value;
                        }
                        sent += ';';
                        return JavaResult();
                    });
    }

    /// The first run of a save folder wipes it, so the mission is counted after one.
    void AwaitVeteransMenu() {
        Restart();
        AwaitMenu();
        Preferences::SetInt("CountCompleateMissions", 1);
        Restart();
        AwaitMenu();
    }

    /// The camp's answer to the window that offers a coat: the figure in it is shown, the usual
    /// one not.
    static InteractiveOfferController& Swap(std::string_view window) {
        for (auto* swap : FindComponents<InteractiveOfferController>()) {
            if (swap->targetInterstitialWindow->id == window) return *swap;
        }
        throw std::runtime_error("No swap for that window");
    }
    static bool WearsOffer(std::string_view window) {
        const InteractiveOfferController& swap = Swap(window);
        return swap.offersObjects[0]->IsActive() && !swap.defaultObjects[0]->IsActive();
    }
    static bool HunterIsSeen() {
        const auto& swap = dynamic_cast<InteractiveOfferControllerWithPlayer&>(Swap("StartOffer"));
        return swap.player->FindInChildren<MeshRenderer>()->IsEnabled();
    }
    /// Of the drone that is in sight.
    static std::string DroneState() {
        const InteractiveOfferController& swap = Swap("Offer");
        const bool isOffered = swap.offersObjects[0]->IsActive();
        const SceneObject& drone = isOffered ? *swap.offersObjects[0] : *swap.defaultObjects[0];
        return drone.FindInChildren<Animator>()->CurrentState();
    }

    std::string sent;
};

TEST_F(MenuPopupsTest, SpareANewPlayerAndCloseAtOneClick) {
    for (const bool isVeteran : {false, true}) {
        Preferences::SetInt("CountCompleateMissions", isVeteran);
        Restart();
        AwaitMenu();
        Follow({"Records"});
        Step(5);
        ASSERT_EQ(IsShown("StartOffer"), isVeteran);
    }
    Click("Got it");
    EXPECT_FALSE(IsShown("StartOffer"));
}

TEST_F(MenuPopupsTest, TheCampWearsWhatTheWindowOffersUntilItCloses) {
    AwaitVeteransMenu();
    ASSERT_EQ(DroneState(), "Fly");
    Follow({"Records"});
    Step(5);
    ASSERT_TRUE(IsShown("StartOffer"));
    Step(16);
    EXPECT_TRUE(WearsOffer("StartOffer") && !WearsOffer("Offer"));
    EXPECT_FALSE(HunterIsSeen());
    EXPECT_EQ(DroneState(), "Race");

    Click("Got it");
    Step(16);
    EXPECT_FALSE(WearsOffer("StartOffer"));
    EXPECT_TRUE(HunterIsSeen());
    EXPECT_EQ(DroneState(), "Fly");
}

TEST_F(MenuPopupsTest, TheBannerHasItsRoomAndItsCrossOpensTheOffer) {
    AwaitVeteransMenu();
    SceneObject& room = *FindObject("Banner space", Inactive::Include);
    Manager::onManagerHandler("standardBannerIsReady", "");
    Step();
    EXPECT_TRUE(room.IsActiveInHierarchy());

    Manager::onManagerHandler("standardBannerCloseButtonClicked", "");
    Step(16);
    EXPECT_FALSE(room.IsActive());
    ASSERT_TRUE(IsShown("Offer"));
    EXPECT_EQ(sent, "banner_cross;popup_open name=Offer place=banner_cross;");
    EXPECT_TRUE(WearsOffer("Offer"));
    EXPECT_EQ(DroneState(), "Idle");
    Click("Got it");
    EXPECT_FALSE(IsShown("Offer"));
}

TEST_F(MenuPopupsTest, TheShopOpensTheOfferOfTheDay) {
    AwaitVeteransMenu();
    // The page's own mark comes first, with the run's start window.
    Follow({"Gold shop", "Got it"});
    EXPECT_FALSE(IsShown("Place button")) << "It comes a second after the page";
    Pass(0.5);
    EXPECT_TRUE(ShowsText("Offer of the day"));
    Follow({"Place button"});
    EXPECT_TRUE(IsShown("Offer"));
    Follow({"Got it", "back"});
    EXPECT_EQ(sent,
              "menu_page_open page=gold_shop;popup_open name=StartOffer place=gold_shop;"
              "popup_close name=StartOffer place=gold_shop;popup_open name=Offer "
              "place=offer_button;popup_close name=Offer place=offer_button;"
              "menu_page_close page=gold_shop;");
}

TEST_F(MenuPopupsTest, TheMenuTellsWhereThePlayerGoesAndWhatIsOffered) {
    Device::Current().openAddress = [](const std::string&) {};
    AwaitVeteransMenu();
    EXPECT_TRUE(IsShown("Special offer")) << "The configuration keeps its tile";
    Follow({"How to play", "Got it", "Records"});
    ASSERT_TRUE(IsShown("StartOffer"));
    // The window names the coat that it offers, in the colour of the offer.
    EXPECT_TRUE(ShowsText("<color=#F5AE3D>"));
    EXPECT_FALSE(ShowsText("New looks for your two companions"));
    Follow({"Got it", "back", "Settings", "Privacy policy", "back"});
    EXPECT_FALSE(IsShown("Offer")) << "The start window's cool-down holds the next";
    Follow({"Play"});
    EXPECT_EQ(sent,
              "menu_how_to_play;menu_page_open page=records;popup_open name=StartOffer "
              "place=records;popup_close name=StartOffer place=records;menu_page_close "
              "page=records;menu_page_open page=settings;menu_offline page=settings;"
              "menu_page_close page=settings;menu_play;");
}

TEST_F(MenuPopupsTest, ComingBackFromTheSettingsMayOfferAWindow) {
    AwaitVeteransMenu();
    Follow({"Settings", "back"});
    ASSERT_TRUE(IsShown("StartOffer"));
    Follow({"Got it"});
    EXPECT_THAT(sent, testing::HasSubstr("popup_open name=StartOffer place=settings;"));
}

TEST_F(MenuPopupsTest, ANewGameStartsTheCycleAfreshAndSaysSo) {
    AwaitVeteransMenu();
    int resets = 0;
    services::InterstitialEventManager::onResetCycle->Add([&resets] { ++resets; });
    Follow({"New game", "Start over"});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(sent, "menu_new_game_asked;menu_new_game;");
}

}  // namespace
