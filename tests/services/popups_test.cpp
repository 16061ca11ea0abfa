/*
 * Drives the popup, advert, banner and analytics components against a loopback configuration
 * server and a desktop host that plays the Java plugins. A test serves any remote values it needs,
 * spawns components, lets time pass, and then looks at scene objects, `sent` or `adCalls`. Calls
 * to the plugins go out through the installed host; plugin events come back through
 * Manager::onManagerHandler. Opened windows become children of `controller`, so a run of requests
 * can be compared as a string of window ids.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/java/desktop_host.h"
#include "engine/platform/screen.h"
#include "foundation/foundation_test.h"
#include "hunt/companions/drone_controller.h"
#include "services/ads/ads_windows.h"
#include "services/ads/banners.h"
#include "services/ads/manager.h"
#include "services/analytics/analitics_bridge.h"
#include "services/analytics/event_manager.h"
#include "services/analytics/senders.h"
#include "services/popups/block_manager.h"
#include "services/popups/interstitial_window_controller.h"
#include "services/popups/lum_info_manager.h"
#include "services/popups/menu_reactions.h"
#include "services/remote/ingoing_text.h"
#include "services/remote/lum_behaviours.h"
#include "support/loopback_server.h"

namespace services {
namespace {

using namespace engine;
using Hub = InterstitialEventManager;
using KioManager::Manager;

class PopupsTest : public foundation::FoundationTest {
protected:
    // Members are constructed before this body runs, so the server can already give its address.
    PopupsTest() { EditConfig("app_config.json", "https://config.spoor.invalid", server.Url()); }

    void OnRunStarted() override {
        auto host = std::make_unique<DesktopHost>();
        // Whatever the method, the answer is the flag's present value, so a test can change the
        // plugin's mind after the host is installed.
        host->Define(KioManager::module.pluginClass, [this](std::string_view method, auto&&) {
            adCalls.emplace_back(method);
            return JavaResult(isAdReady);
        });
        // An event is written as its name, a " key=value" for each parameter and a semicolon, as
        // in `mark a=1;`. The parameter map is optional.
        host->Define(AnalyticsManager::module.pluginClass,
                     [this](auto, const JavaArguments& arguments) {
                         sent += std::get<std::string>(arguments[0]);
                         if (arguments.size() > 1) {
                             for (const auto& [key, value] : std::get<TextMap>(arguments[1]))
                                 sent += fmt::format(" {}={}", key, value);
                         }
                         sent += ';';
                         return JavaResult();
                     });
        JavaHost::Install(std::move(host));
        controller = Spawn<InterstitialWindowController>().Object();
    }

    void Serve(const std::string& config) {
        server.Serve("/api/v1/get-config", {R"({"offers": {"config": )" + config + "}}"});
    }

    // Two calls with the same id give different objects, so anything that must match between them
    // has to go by the id.
    static EntryAsset Entry(const std::string& id) {
        auto window = std::make_shared<InterstitialWindow>();
        window->id = id;
        window->intestitialWindowBlueform = {id, [](SceneObject&) {}};
        return std::make_shared<InterstitialData>(InterstitialData{id, window});
    }

    template <class Window>
    static EntryAsset AdEntry() {
        EntryAsset entry = Entry("Ad");
        // The entry owns the window and the window owns this function, so a strong pointer here
        // would form a ring that keeps them all alive. The caller must hold the entry while the
        // window may still be built.
        entry->interstitialWindow->intestitialWindowBlueform.build =
            [weak = std::weak_ptr(entry)](SceneObject& object) {
                object.Add<Window>().interstitialData = weak.lock();
            };
        return entry;
    }

    // A closed window may remain a child, so activity decides. The dash keeps its place in joined
    // results: two requests that open nothing give "--".
    std::string OpenWindow() const {
        for (const SceneObject* window : controller->Children()) {
            if (window->IsActive()) return window->name;
        }
        return "-";
    }

    /// What so many requests open, each window being closed again.
    std::string Requests(int count) const {
        std::string opened;
        for (int i = 0; i < count; ++i) {
            Hub::ShowInterstitial();
            opened += OpenWindow();
            if (const auto entry = InterstitialManager::CurrentInterstitialData())
                entry->interstitialWindow->ActivateInterstitialWindow(false);
        }
        return opened;
    }

    // Ids in a served schedule are matched against these four entries, so Serve comes before this
    // call. The entries are set before the manager joins the object, and the Step gives both a
    // frame before the first request.
    void StartScheduler() {
        Spawn<LumInfoManager>([](LumInfoManager& source) {
            source.interstitialData = {Entry("S"), Entry("A"), Entry("B"), Entry("7")};
            source.Object().Add<InterstitialManager>();
        });
        Step();
    }

    /// With the window that the editor chose, which the place may replace.
    template <class Button>
    Button& SpawnAtPlace(std::string_view place, const EntryAsset& editorChoice) {
        return Spawn<Button>([&](Button& button) {
            // Inside this template, Button means the parameter, so the engine's own button needs
            // its qualified name.
            button.Object().template Add<engine::Button>();
            button.interstitialPlaceId = place;
            button.interstitialWindow = editorChoice->interstitialWindow;
        });
    }

    support::LoopbackServer server;
    Ref<SceneObject> controller;
    bool isAdReady = false;
    std::string sent;
    std::vector<std::string> adCalls;
};

// The expected strings alternate between the second cycle and the first. The session entry naming
// cycle 5 takes no turn: if it did, the third run would use the third entry and give SABA. The id
// "unknown" is passed over, and the number 7 finds the entry whose id is the text 7.
TEST_F(PopupsTest, AServedScheduleChangesTheWindowsFromRunToRun) {
    Serve(R"({"Cycles": [["A", "unknown", "B"], [7]], "StartInterstitial": ["S"],
              "InterstitialOnSessions": [{"Cycles": 1, "StartInterstitial": 0}, {"Cycles": 5},
                                         {"Cycles": 0, "StartInterstitial": 0}]})");
    for (const char* expected : {"S777", "SABA", "S777", "SBBB"}) {
        // The status is set on a window made just for this, so it reaches the scheduler's own A
        // through the shared id. With A left out, B repeats and the run gives SBBB.
        if (InterstitialManager::Session() == 3) Entry("A")->interstitialWindow->SetStatus(true);
        StartScheduler();
        EXPECT_EQ(Requests(4), expected);
        // A run opens at most three different windows, so opening A a second time must not add
        // another child.
        EXPECT_LE(controller->ChildCount(), 3);
        Restart();
    }
}

TEST_F(PopupsTest, TheOffersVersionIsKeptOnlyWhenItIsText) {
    for (const auto& [offers, version] : {std::pair{R"({"version": "2.1", "config": {}})", "2.1"},
                                          {R"({"version": 3, "config": {}})", ""},
                                          {R"({"version": null})", ""},
                                          {R"({"config": {}})", ""}}) {
        SCOPED_TRACE(offers);
        Spawn<LumInfoManager>().InitOffers(ParseJson(offers));
        EXPECT_EQ(LumInfoManager::OffersVersion(), version);
        Restart();
    }
}

// The number 3 is no list of ids, and the session entry names no start window either. The early
// requests open nothing, and A comes once 61 seconds have gone by.
TEST_F(PopupsTest, WithNoStartWindowTheCycleWaitsAMinute) {
    Serve(
        R"({"Cycles": [["A"]], "StartInterstitial": 3, "InterstitialOnSessions": [{"Cycles": 0}]})");
    StartScheduler();
    EXPECT_EQ(Requests(2), "--");
    application->Step(61);
    EXPECT_EQ(Requests(1), "A");
}

TEST_F(PopupsTest, ARequestMadeAsAWindowOpensUsesUpNoOtherWindow) {
    Serve(R"({"Cycles": [["A", "B"]], "StartInterstitial": ["S"],
              "InterstitialOnSessions": [{"Cycles": 0, "StartInterstitial": 0}]})");
    // As a mark on the window would, each window asks once more as it opens.
    bool isAsking = false;
    // The flag is cleared before the nested request goes out, so a window opened by that request
    // could not ask again and recurse.
    Hub::onActivateInterstitialWindow->Add([&](const WindowAsset&, bool status) {
        if (status && std::exchange(isAsking, false)) Hub::ShowInterstitial();
    });
    StartScheduler();
    std::string opened;
    for (int i = 0; i < 4; ++i) {
        isAsking = true;
        opened += Requests(1);
    }
    // A nested request that took its turn in the cycle would break this plain order.
    EXPECT_EQ(opened, "SABA");
}

// No advert is ready, so the window closes during its own opening and the reaction has to answer
// both within one call. The second round does the same with a window that has been opened before.
TEST_F(PopupsTest, AWindowThatClosesAsItOpensLeavesTheMenuAsItWas) {
    const EntryAsset ad = AdEntry<OrrasystemAdsWindow>();
    SceneObject& hunter = CreateObject("Hunter");
    auto& mesh = hunter.Add<MeshRenderer>();
    mesh.skin = std::make_shared<Skin>();
    Spawn<InteractiveOfferControllerWithPlayer>([&](auto& reaction) {
        reaction.targetInterstitialWindow = ad->interstitialWindow;
        reaction.defaultObjects = {hunter};
        reaction.player = hunter;
    });
    for (int i = 0; i < 2; ++i) {
        InterstitialManager::ShowInterstitial(ad);
        EXPECT_EQ(OpenWindow(), "-");
        EXPECT_TRUE(mesh.IsActiveAndEnabled());
    }
    // An advert that did not appear must not start the wait between windows.
    EXPECT_TRUE(InterstitialTimerManager::TimeIsOver());
    InterstitialManager::ShowInterstitial(Entry("A"));
    EXPECT_EQ(OpenWindow(), "A");
    // A stays open and is not the target window, so the mesh is now off. This also shows that the
    // reaction was listening during the rounds above.
    EXPECT_FALSE(mesh.IsEnabled());
}

// With an advert ready, the window stays open until the plugin reports. The failure has to undo
// the pause made by the appearing event, and here the timer is left running, unlike after an
// advert that was not ready.
TEST_F(PopupsTest, AnAdThatFailsClosesItsWindowAndResumesTheSound) {
    isAdReady = true;
    InterstitialManager::ShowInterstitial(AdEntry<ExampleAdsWindow>());
    Manager::onManagerHandler("fullscreenContentWillAppear", "");
    EXPECT_TRUE(Audio::IsPaused());
    Manager::onManagerHandler("contentViewIsFailedToShow", "");
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_EQ(OpenWindow(), "-");
    EXPECT_FALSE(InterstitialTimerManager::TimeIsOver());
}

// A new call starts the time again: at the second check the first call is 6 seconds old, yet the
// overlay is still up. It is gone 5.1 seconds after the second call.
TEST_F(PopupsTest, ABlockRunsFromTheLastRequestAndEndsWithItsDriver) {
    auto& driver = Spawn<BlockManager>();
    SceneObject& overlay = CreateObject("Overlay");
    Spawn<BlockView>().view = overlay;
    for (int i = 0; i < 2; ++i) {
        BlockManager::CallBlock();
        Pass(3);
        EXPECT_TRUE(overlay.IsActive());
    }
    Pass(2.1);
    EXPECT_FALSE(overlay.IsActive());
    BlockManager::CallBlock();
    driver.SetEnabled(false);
    EXPECT_FALSE(overlay.IsActive());
}

// The late sender is spawned before the mark, but its event comes after it, within the 0.2 seconds
// that pass. Its key `absent` has no word and is left out. EndSession is sent as the run stops,
// hence Stop before the comparison.
TEST_F(PopupsTest, TheSessionAndItsEventsReachThePlugin) {
    Spawn<AnalyticsManager::EventManager>();
    Spawn<AnaliticsBridge>();
    Spawn<CustomEnableAnalyticsSender>([](auto& sender) {
        sender.eventName = "late";
        sender.paramKeys = {"place", "absent"};
    });
    // The key a comes twice: the first value is kept and the second is reported, so the error must
    // be expected before the mark is spawned.
    ExpectError("(Key:a,Data:2)");
    Spawn<WindowEventMark>([](auto& mark) {
        mark.eventName = "mark";
        mark.eventData = {{"a", "1"}, {"a", "2"}};
    });
    Pass(0.2);
    Stop();
    EXPECT_EQ(sent, "InitBalance;StartSession;mark a=1;late place=start_offer;EndSession;");
}

TEST_F(PopupsTest, RemoteValuesSwitchDelayCaptionAndAreHandedOnAsText) {
    Serve(R"({"Menu": {"Look": "CROSS", "Wait": 3, "Title": {"EN": "Sale", "FR": "Soldes"},
                       "Code": " 'SPRING25' "}})");
    Device::Current().language = SystemLanguage::French;
    SceneObject& cross = CreateObject("Cross");
    SceneObject& words = CreateObject("Words");
    Spawn<LumEnableObject>([&](auto& choice) {
        choice.lumDataKey = "Menu/Look";
        // CROSS picks the key Cross whatever the case, and the other object stays off until the
        // timer's 3 seconds are over.
        choice.objectKeys = {{cross, "Cross"}, {words, "text"}};
    });
    Spawn<LumTimer>([&](auto& timer) {
        timer.lumDataKey = "Menu/Wait";
        timer.obj = {words};
    });
    const auto& title = Spawn<LumTextChanger>([](LumTextChanger& changer) {
        changer.lumDataKey = "Menu/Title";
        changer.Object().Add<Text>();
    });
    EXPECT_EQ(title.Object().Get<Text>().text, "Soldes");
    std::vector<std::string> handedOn;
    // Blanks and single quotes around the code are taken off, and the path that was not served is
    // handed on as the word null. The listener is added in the spawn callback because the text is
    // out by the time Spawn returns.
    for (const char* path : {"Menu/Code", "Menu/Coupon"}) {
        Spawn<LumCustomDataSet>([&](LumCustomDataSet& data) {
            data.lumDataKey = path;
            data.OnSetStringEvent.Add([&](const std::string& text) { handedOn.push_back(text); });
        });
    }
    EXPECT_THAT(handedOn, testing::ElementsAre("SPRING25", "null"));
    Pass(2.9);
    EXPECT_TRUE(cross.IsActive() && !words.IsActive());
    Pass(0.2);
    EXPECT_TRUE(words.IsActive());

    auto& parser = Spawn<CustomDataParser>([](auto& reader) { reader.dataLink = "Menu/Look"; });
    EXPECT_EQ(parser.GetElement(), R"("CROSS")");
    // Stepping into a text, an unknown key and a slash at either end all give null; the element
    // found before must not linger.
    for (const char* missing : {"Menu/Look/Deeper", "Nothing/Here", "", "Menu/", "/Menu"}) {
        parser.Parse(missing);
        EXPECT_EQ(parser.GetElement(), "null");
    }
}

TEST_F(PopupsTest, EachScreenSetsTheBannerAndHandsItBackAsItWas) {
    using enum BottomBannerManager::BottomBannerOnEnable;
    Spawn<AnalyticsManager::EventManager>();
    isAdReady = true;
    auto& menu =
        Spawn<BottomBannerManager>([](auto& screen) { screen.bottomBannerOnEnable = Show; });
    Manager::onManagerHandler("standardBannerIsReady", "");
    auto& settings = Spawn<BottomBannerManager>();
    // The exchange empties the record, so the check after the closing sees just the calls that the
    // closing made.
    EXPECT_THAT(
        std::exchange(adCalls, {}),
        testing::ElementsAre("isContentReadyForEventWithName",
                             "presentStandardBannerWithParameters", "dismissStandardBanner"));

    // Closing the settings asks for the banner again; closing the menu keeps it, as was wished
    // before either opened.
    settings.Object().SetActive(false);
    menu.Object().SetActive(false);
    EXPECT_THAT(adCalls, testing::ElementsAre("isContentReadyForEventWithName"));
    // The event is sent for both requests although the plugin was told to present once, so events
    // count requests and `adCalls` shows what was passed on.
    EXPECT_EQ(sent, "present_standard_banner;present_standard_banner;");
    EXPECT_EQ(Logged("Standard banner is already displayed"), 1);
}

TEST_F(PopupsTest, TheBannerTakesAShareOfTheShorterSideOfTheScreen) {
    struct Case {
        int width, height;
        float offset;
    };
    // The same two side lengths give 64 upright and 115 lying down, so the expected offset depends
    // on the orientation too.
    for (const Case c : {Case{1080, 1920, 64}, Case{1920, 1080, 115}}) {
        SCOPED_TRACE(fmt::format("{} x {}", c.width, c.height));
        Screen::SetSize(c.width, c.height);
        SceneObject& root = CreateObject("Canvas");
        Widget& menu = Widget::Of(root.AddChild("Menu"));
        menu.Stretch();
        Widget& banner = Widget::Of(root.AddChild("Banner"));
        banner.anchorMin = anchor::bottomLeft;
        banner.anchorMax = anchor::bottomRight;
        banner.pivot = anchor::bottom;
        auto& setup = Spawn<BannerSetup>([&](BannerSetup& layout) {
            layout.uiRoot = root.Add<Canvas>();
            layout.menuWidget = menu;
            layout.bannerWidget = banner;
        });
        // Heights are measured from the canvas's lower edge.
        for (const bool isShown : {true, false, true}) {
            setup.SetBanner(isShown);
            menu.LayOutNow();
            const float floor = Widget::Of(root).Bounds().min.y;
            EXPECT_EQ(menu.BoundsInParent().min.y - floor, isShown ? c.offset : 0);
            EXPECT_EQ(banner.Object().IsActive(), isShown);
            if (isShown) {
                EXPECT_EQ(banner.BoundsInParent().max.y - floor, c.offset);
            }
        }
        Restart();
    }
}

// Shop is served as B and replaces the editor's A. Nowhere names Z, which no entry has, and
// Unknown is not served, so both keep A.
TEST_F(PopupsTest, PlaceButtonsAndTheBannerCrossOpenTheWindowsThatTheirPlacesName) {
    Serve(R"({"InterstitialPlaces": {"Shop": "B", "Cross": "B", "Nowhere": "Z"}})");
    StartScheduler();
    const std::vector entries{Entry("A"), Entry("B")};
    Spawn<InterstitialContainer>().interstitialDatas = entries;
    Step();
    std::string opened;
    for (const char* place : {"Shop", "Nowhere", "Unknown"}) {
        SpawnAtPlace<InterstitialPlaceButton>(place, entries[0])
            .Object()
            .Get<Button>()
            .clicked.Raise();
        opened += OpenWindow();
        Hub::ActivateInterstitialWindow(entries[1]->interstitialWindow, false);
    }
    EXPECT_EQ(opened, "BAA");

    auto& cross = SpawnAtPlace<LumCrossClickedOffer>("Cross", entries[0]);
    int customClicks = 0;
    Spawn<CustomBottomCrossHandler>().CustomEvent.Add(cross, [&] { ++customClicks; });
    Spawn<CrossClickedAnalyticsKey>([](auto& word) {
        word.key = "place";
        word.value = "cross";
    });
    Step();
    // One plugin event reaches three separate components: the offer opens its place's window, the
    // handler raises its custom event, and the analytics word is stored.
    Manager::onManagerHandler("standardBannerCloseButtonClicked", "");
    EXPECT_EQ(OpenWindow(), "B");
    EXPECT_EQ(customClicks, 1);
    EXPECT_EQ(AnalyticsDictionaryExtensions::GetAnalyticsWord("place"), "cross");
}

TEST_F(PopupsTest, TheDroneAnswersEachWindowAndTheDroneButton) {
    const EntryAsset start = Entry("S");
    SceneObject& drone = CreateObject("Drone");
    auto& animator = drone.Add<Animator>();
    animator.SetEnabled(false);  // Only its parameters are looked at.
    auto& reaction = drone.Add<OfferDroneController>();
    reaction.startOffer = start->interstitialWindow;
    reaction.soAnimationTriggerName = "Start";
    reaction.offerAnimationTriggerName = "Other";
    reaction.menuAnimationTriggerName = "Menu";
    Spawn<InteractiveOfferController>([&](auto& swap) {
        swap.targetInterstitialWindow = start->interstitialWindow;
        swap.drone = drone;
    });
    const auto triggers = [&] {
        // All set triggers are joined, so equality with one name also proves that the earlier ones
        // were cleared.
        std::string set;
        for (const char* name : {"Start", "Other", "Menu"})
            set += animator.GetBool(name) ? name : "";
        return set;
    };
    struct Case {
        EntryAsset entry;
        bool isOpen;
        const char* trigger;
    };
    for (const Case& c : {Case{Entry("A"), true, "Other"}, Case{start, true, "Start"},
                          Case{start, false, "Menu"}, Case{Entry("A"), false, "Menu"}}) {
        Hub::ActivateInterstitialWindow(c.entry->interstitialWindow, c.isOpen);
        EXPECT_EQ(triggers(), c.trigger);
    }
    hunt::ShowDroneButton::onActivateDrone->Raise(false);
    EXPECT_FALSE(drone.IsActive());
    // The drone is inactive when this arrives, so the answer must not depend on its being active.
    hunt::ShowDroneButton::onActivateDrone->Raise(true);
    EXPECT_TRUE(drone.IsActive());
}

// The game's schedule comes from the configuration, and its pages and buttons carry their own
// marks; a schedule set by hand and a mark raised by hand remain for another scene.
TEST_F(PopupsTest, AHandMadeScheduleAnswersOnlyTheLastMarkBeforeItWakes) {
    const EntryAsset start = Entry("S");
    const EntryAsset other = Entry("A");
    MarkData::Load().InterstitialKeys = {{"Page", true}};
    auto& stray = Spawn<CustomMark>([](CustomMark& mark) { mark.index = 5; });
    Spawn<CustomMark>().SendCustomMark();
    // Both marks are sent before the manager exists, so the last has to be remembered until it
    // wakes. It replaces the first, and as index 5 has no key, no window opens.
    stray.SendCustomMark();  // Its key is not in the list, and it is the last.
    Spawn<LocalInterstitialCyclesManager>([&](auto& source) {
        source.startInterstitialData = {{0, start}};
        source.interstitialCyclesData = {{0, {other}}};
        source.Object().template Add<InterstitialManager>();
    });
    Step();
    EXPECT_EQ(OpenWindow(), "-");
    EXPECT_EQ(Requests(2), "SA");
}

TEST(IngoingText, SourcesNest) {
    auto red = std::make_shared<IngoingColor>();
    red->color = {1, 0, 0};
    red->abstractIngoingText = std::make_shared<IngoingText>("Sale");
    IngoingFormatedText line;
    line.formatedText = std::make_shared<IngoingText>("{1} / {0}");
    // Placeholders count from zero in this list, so {1} is the plain text and {0} the red one,
    // whose colour 1, 0, 0 is written as FF0000.
    line.inputTexts = {red, red->abstractIngoingText};
    EXPECT_EQ(line.Text(), "Sale / <color=#FF0000>Sale</color>");
}

}  // namespace
}  // namespace services
