#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/json.h"
#include "engine/java/desktop_host.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/localisation/localizator.h"
#include "foundation/save/keystash_helper.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"
#include "services/popups/interstitial_data.h"
#include "services/popups/interstitial_manager.h"
#include "services/popups/menu_reactions.h"
#include "support/loopback_server.h"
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
                            !name.starts_with("banner_") && !name.starts_with("ads_"))
                            return JavaResult();
                        sent += name;
                        if (arguments.size() > 1) {
                            for (const auto& [key, value] : std::get<TextMap>(arguments[1]))
                                sent += fmt::format(" {}={}", key, value);
                        }
                        sent += ';';
                        return JavaResult();
                    });
        host.Define(services::KioManager::module.pluginClass,
                    [this](std::string_view method, auto&&) {
                        return JavaResult(isAdReady && method == "isContentReadyForEventWithName");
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
    bool isAdReady = false;  ///< On the desktop there never is an ad.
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

TEST_F(MenuPopupsTest, EveryWindowSaysWhatItIsAboutAndReadsWholeInEachLanguageAndShape) {
    // What each says in words besides its picture and its buttons.
    const std::vector<std::pair<std::string, std::vector<std::string>>> windows{
        {"StartOffer", {"offer_title", "offer_dog_text"}},
        {"Offer", {"offer_title", "offer_drone_text"}},
        {"Video", {"ad_title", "ad_text"}}};
    // The video window stays only while there is an ad for it.
    isAdReady = true;
    InEachLanguageAndShape([&](std::string_view) {
        Restart();
        AwaitMenu();
        for (const auto& [id, keys] : windows) {
            SCOPED_TRACE(id);
            const services::WindowAsset window =
                (*services::InterstitialContainer::Instance)[id]->interstitialWindow;
            services::InterstitialEventManager::ActivateInterstitialWindow(window, true);
            Step(3);
            const SceneObject* shown = FindShown(id);
            ASSERT_TRUE(shown);
            for (const std::string& key : keys) {
                EXPECT_TRUE(ShowsText(foundation::Localizator::GetString(key))) << key;
            }
            for (Text* text : shown->FindAllInChildren<Text>()) support::ExpectToRead(*text);
            services::InterstitialEventManager::ActivateInterstitialWindow(window, false);
            Step();
        }
    });
}

TEST_F(MenuPopupsTest, TheVideoWindowTellsWhenItsAdShowsAndWhenItCloses) {
    AwaitMenu();
    const services::EntryAsset video = (*services::InterstitialContainer::Instance)["Video"];
    const auto adEvents = [this] {
        std::string events;
        for (auto at = sent.find("ads_"); at != sent.npos; at = sent.find("ads_", at + 1))
            events += sent.substr(at, sent.find(';', at) - at + 1);
        return events;
    };
    // With no ad, the window closes as it opens and has shown nothing.
    services::InterstitialManager::ShowInterstitial(video);
    Step(2);
    EXPECT_EQ(adEvents(), "");

    isAdReady = true;
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "closed by its button" : "closed as the ad ends");
        sent.clear();
        services::InterstitialManager::ShowInterstitial(video);
        Step(2);
        EXPECT_EQ(adEvents(), "ads_show_fs;");
        if (byButton) {
            Click("Video/close");
        } else {
            Manager::onManagerHandler("fullscreenContentDidDisappear", "");
        }
        Step(2);
        EXPECT_FALSE(IsShown("Video"));
        EXPECT_EQ(adEvents(), "ads_show_fs;ads_close_fs;");
    }
}

/// The configuration service on loopback answers with the shipped document, but for the schedule.
class ServedScheduleTest : public MenuPopupsTest {
protected:
    ServedScheduleTest() {
        const std::filesystem::path config = folder.Path() / "config";
        std::filesystem::copy(ProgramFolder() / "assets/config", config);
        settings.streamingAssets = config.string();
        std::string app = ReadFile(config / "app_config.json");
        const std::string shipped = "https://config.spoor.invalid";
        folder.Write("config/app_config.json",
                     app.replace(app.find(shipped), shipped.size(), server.Url()));
    }

    /// The shipped document with these members in place of its own under "offers" / "config".
    void Serve(std::string_view schedule) {
        Json document =
            ParseJson(ReadFile(ProgramFolder() / "assets/config" / "default_storage_config.json"));
        document["offers"]["config"].update(ParseJson(schedule));
        server.Serve("/api/v1/get-config", {document.dump()});
    }

    /// Opens the records, as a veteran would, and tells which windows opened for it, one that
    /// closed again as it opened included. A window that stays is closed at once by its button.
    std::string VisitRecords() {
        const std::size_t seen = sent.size();
        Follow({"Records"});
        Step(5);
        std::string opened;
        constexpr std::string_view event = "popup_open name=";
        for (auto at = sent.find(event, seen); at != std::string::npos; at = sent.find(event, at)) {
            at += event.size();
            opened +=
                (opened.empty() ? "" : " ") + sent.substr(at, sent.find_first_of(" ;", at) - at);
        }
        if (IsShown("StartOffer") || IsShown("Offer")) Follow({"Got it"});
        Follow({"back"});
        return opened;
    }

    support::LoopbackServer server;
};

TEST_F(ServedScheduleTest, TheServedScheduleChangesTheWindowsFromRunToRun) {
    // Two cycles, one start window, and two slots that the runs take in turn: the odd runs
    // cycle through the offer alone, the even ones through the video and then the offer.
    Serve(R"({"Cycles": [["Video", "Offer"], ["Offer"]], "StartInterstitial": ["StartOffer"],
              "InterstitialOnSessions": [{"Cycles": 1, "StartInterstitial": 0},
                                         {"Cycles": 0, "StartInterstitial": 0}]})");
    // A hunter who has played before the windows came: the save was wiped once already and holds
    // a finished mission, but no run has counted yet.
    foundation::KeystashHelper::SetBool("FirstClean", true);
    Preferences::SetInt("CountCompleateMissions", 1);

    // Seconds that pass on the main page before the records are opened. The start window keeps
    // the next for its 300 seconds and the offer for its 600; with no ad, the video closes as it
    // opens and keeps nothing.
    struct Visit {
        double after;
        const char* opens;
    };
    const std::vector<Visit> oddRun{{0, "StartOffer"}, {0, ""},   {290, ""},
                                    {15, "Offer"},     {590, ""}, {15, "Offer"}};
    const std::vector<Visit> evenRun{{0, "StartOffer"}, {290, ""}, {15, "Video"},
                                     {0, "Offer"},      {590, ""}, {15, "Video"}};
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(fmt::format("run {}", run));
        if (run > 1) Restart();
        AwaitMenu();
        ASSERT_EQ(server.Requests().size(), run) << "Each run asks the service afresh";
        ASSERT_EQ(services::InterstitialManager::Session(), run);
        double waited = 0;
        for (const Visit& visit : run % 2 == 1 ? oddRun : evenRun) {
            waited += visit.after;
            if (visit.after > 0) application->Step(visit.after);
            EXPECT_EQ(VisitRecords(), visit.opens) << waited << " seconds on";
        }
    }
}

}  // namespace
