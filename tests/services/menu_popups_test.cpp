#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "services/ads/manager.h"
#include "services/popups/menu_reactions.h"
#include "support/menu_test.h"

namespace {

using namespace engine;
using services::InteractiveOfferController;
using services::InteractiveOfferControllerWithPlayer;
using services::KioManager::Manager;

class MenuPopupsTest : public support::MenuTest {
protected:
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
    EXPECT_TRUE(WearsOffer("Offer"));
    EXPECT_EQ(DroneState(), "Idle");
    Click("Got it");
    EXPECT_FALSE(IsShown("Offer"));
}

TEST_F(MenuPopupsTest, TheShopOpensTheOfferOfTheDay) {
    AwaitVeteransMenu();
    // The page's own mark comes first, with the run's start window.
    Follow({"Gold shop", "Got it"});
    EXPECT_TRUE(ShowsText("Offer of the day"));
    Follow({"Place button"});
    EXPECT_TRUE(IsShown("Offer"));
}

}  // namespace
