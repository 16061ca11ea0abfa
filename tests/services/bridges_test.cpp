/*
 * Drives the ad, analytics, consent and network services against a desktop Java host that stands
 * in for their plug-ins. The fixture records the names of the plug-in methods called, in order,
 * and the tests compare that list after calling the services or feeding them plug-in events. Log
 * lines are checked where a service makes no plug-in call. The last test uses a loopback web
 * server instead.
 */
#include "engine/java/desktop_host.h"
#include "foundation/startup/orra_resources_manager.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"
#include "services/consent/policy.h"
#include "services/network/internet.h"
#include "services/network/internet_checker.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace services {
namespace {

using namespace engine;
using AnalyticsManager::EventManager;
using KioManager::Manager;
using testing::ElementsAre;

/// The ad and analytics plug-ins are there, and note their calls; the other two are missing.
class BridgesTest : public support::EngineTest {
protected:
    void OnRunStarted() override {
        auto host = std::make_unique<DesktopHost>();
        for (const BridgeModule* module : {&KioManager::module, &AnalyticsManager::module}) {
            host->Define(module->pluginClass, [this](std::string_view method, auto&&) {
                calls.emplace_back(method);
                // The result carries no value, so asking whether content is ready never gets a
                // yes; the tests announce readiness themselves through onManagerHandler.
                return JavaResult();
            });
        }
        JavaHost::Install(std::move(host));
    }

    std::vector<std::string> calls;
};

TEST_F(BridgesTest, ASecondFrontRemovesItselfWithoutRegistering) {
    Spawn<Manager>();
    const Ref<Manager> second = Spawn<Manager>();
    Step();
    // The Ref turns false once its object is gone, which the Step before it allows for. The two
    // calls below come from the first front alone.
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance->Object().name, "KioManager");
    EXPECT_THAT(calls, ElementsAre("setDelegateHandler", "setInternalContent"));
}

TEST_F(BridgesTest, TheBannerWaitsForItsContentAndIsDismissedOnce) {
    Spawn<EventManager>();
    Manager::ShowStandardBanner("strip", "");
    Manager::ShowStandardBanner("strip", "");
    Manager::onManagerHandler("contentIsReady", "strip");
    // Two requests for the same banner ask about its content once, and the bare name in the event
    // presents nothing. Exchanging the list for an empty one keeps these calls out of the next
    // comparison.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("isContentReadyForEventWithName"));

    // In brackets the name is recognised, and the repeated event does not present the banner a
    // second time.
    for (int i = 0; i < 2; ++i) Manager::onManagerHandler("contentIsReady", "[strip]");
    Manager::onManagerHandler("standardBannerIsReady", "");
    for (int i = 0; i < 2; ++i) Manager::DismissStandardBanner();
    Manager::onManagerHandler("standardBannerIsReady", "");
    EXPECT_THAT(calls, ElementsAre("logEvent", "presentStandardBannerWithParameters",
                                   "dismissStandardBanner"));
    EXPECT_EQ(Logged("There was no display of the standard banner"), 1);
}

TEST_F(BridgesTest, AnalyticsDropWhatIsEarlyEmptyOrTooMuch) {
    EventManager::LogEvent("early");
    Spawn<EventManager>();
    EventManager::LogEvent("");
    EventManager::LogRevenueWithData("p", 1, 1, "", "", {});
    TextMap data;
    EventManager::SetCustomData(data);
    // Ten pairs go in, k1 to k10. Two are removed from the caller's own map, starting at the
    // front, so k3 comes first afterwards and eight remain.
    for (int i = 1; i <= 10; ++i) data.emplace_back(fmt::format("k{}", i), "v");
    EventManager::SetCustomData(data);
    // The early event, the empty name, the revenue without its texts and the empty map all leave
    // no call behind.
    EXPECT_THAT(calls, ElementsAre("setCustomData"));
    EXPECT_EQ(data.front().first, "k3");
    EXPECT_EQ(Logged("Был удален эвент: "), 2);
}

TEST_F(BridgesTest, OnlyAndroidNeedsItsPlugin) {
    using namespace KioNetworkReachability;
    *foundation::OrraResourcesManager::kioNetworkReachabilityEnableDebugMode = true;
    EXPECT_THROW(Internet::CheckInternetAccess(), JavaError);
    // The expected error is announced before the call that logs it; unlike the internet check
    // above, this one yields an empty address instead of throwing.
    ExpectError("There is no class com.orra.nexagdpr.NexaGDPR");
    EXPECT_EQ(GDPRController::Policy::GetTosUrl(), "");

    iOSBridge().CheckInternetAccess();
    EXPECT_EQ(logLines.back().text, "KioNetworkReachability: Call iOS. Internet access check: ");
    MockBridge().CheckInternetAccess();
    EXPECT_EQ(logLines.back().text, "Call Mock. Internet access check");
    EXPECT_EQ(GDPRController::MockBridge().GetBaseText(), "Basic Policy Test Text");
}

TEST_F(BridgesTest, TheCheckPageMustArriveAndSaySomething) {
    support::LoopbackServer server;
    *InternetChecker::host = server.Url();
    InternetChecker& checker = InternetChecker::Instance();
    EXPECT_EQ(checker.Object().name, "InternetChecker");
    std::string answers;
    // The three pages are a body with the default status, an empty body, and a body with status
    // 502. Only the first gives a plus, so neither a good status nor some text is enough alone.
    for (const support::LoopbackServer::Answer& page :
         {support::LoopbackServer::Answer{"ok"}, {""}, {"down", 502}}) {
        server.Serve("/admin/files/check_connection.html", page);
        checker.OnSuccess = [&] { answers += '+'; };
        checker.OnFail = [&] { answers += '-'; };
        checker.CheckInternetConnection();
        // Each answer has to arrive before the next page replaces the one being served.
        AwaitNetwork();
    }
    EXPECT_EQ(answers, "+--");
}

}  // namespace
}  // namespace services
