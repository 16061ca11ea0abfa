// The game against small plug-ins in a real virtual machine that checks every JNI call.

#include <cstdlib>

#include "engine/platform/files.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"
#include "services/consent/policy.h"
#include "services/network/internet.h"
#include "support/game_test.h"

// The machine raises faults of its own on purpose, and is never shut down to free its memory.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace services {
namespace {

using namespace engine;
using AnalyticsManager::EventManager;
using GDPRController::Policy;
using KioManager::Manager;
using KioNetworkReachability::Internet;

const std::string foreign = "Ёж 鹿 🦌";

class PluginsTest : public support::GameTest {
protected:
    void SetUp() override {
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1);
        game.plugins = (ProgramFolder() / "test-plugins.jar").string();
        Start();
        ASSERT_TRUE(StepUntil([] { return bool(Internet::Instance) && bool(Policy::Instance); }));
        Step(5);
        Probe("takeCalls");
    }

    static std::string Probe(std::string_view method) {
        const auto probe = JavaHost::Current().FindClass("probe.Probe");
        return std::get<std::string>(probe->CallStatic(method, {}, JavaType::String));
    }
    static void Tell(const BridgeModule& module, std::string_view method,
                     const JavaArguments& arguments = {}) {
        JavaHost::Current()
            .FindClass(module.pluginClass)
            ->CallStatic(method, arguments, JavaType::Void);
    }
};

TEST_F(PluginsTest, AnalyticsCallsArriveWithTheirArgumentsInOrder) {
    TextMap data{{"k", foreign}};
    EventManager::LogEvent(foreign);
    EventManager::LogEventWithData("e", data);
    EventManager::SetCustomData(data);
    EventManager::LogRevenue("p", 1.5f, 2);
    EventManager::LogRevenueWithData("p", 1.5f, 2, "t", "r", {});
    EventManager::SetUserProperty("a", "b");
    EventManager::SetOnceUserProperty("a", "b");
    EventManager::UnsetUserProperty("a");
    EventManager::AddUserProperty("a", -3);
    EventManager::AppendUserProperty("a", "b");
    EventManager::PrependUserProperty("a", "");
    EventManager::SetUserProperties("a");
    EventManager::ApplyUserProperties();
    EventManager::ClearUserProperties();
    EXPECT_EQ(
        Probe("takeCalls"),
        "logEvent Ёж 鹿 🦌\nlogEventWithData e {k=Ёж 鹿 🦌}\nsetCustomData {k=Ёж 鹿 "
        "🦌}\n"
        "logRevenue p 1.5 2\nlogRevenueWithData p 1.5 2 t r {}\nsetUserProperty a b\n"
        "setOnceUserProperty a b\nunsetUserProperty a\naddUserProperty a -3\n"
        "appendUserProperty a b\nprependUserProperty a \nsetUserProperties a\n"
        "applyUserProperties\nclearUserProperties\n");
}

TEST_F(PluginsTest, AdAndReachabilityCallsArrive) {
    Internet::CheckInternetAccess();
    Internet::CheckInternetAccess("u");
    Internet::StartInternetChecking("u", 5);
    Internet::StopInternetChecking();
    EXPECT_TRUE(Manager::IsContentReadyForEventWithName("e", "p"));
    EXPECT_TRUE(Manager::IsRewardedVideoReadyToShow());
    Manager::PresentStandardBannerWithParameters("p");
    KioManager::NativeBridge->DismissStandardBanner();
    Manager::CloseInternalContent();
    EXPECT_EQ(Probe("takeCalls"),
              "checkInternetAccess\ncheckInternetAccess u\nstartInternetChecking u 5\n"
              "stopInternetChecking\nisContentReadyForEventWithName e p\n"
              "isRewardedVideoReadyToShow\npresentStandardBannerWithParameters p\n"
              "dismissStandardBanner\ncloseInternalContent\n");
}

TEST_F(PluginsTest, ConsentCallsArriveAndAnExceptionYieldsTheFailureValue) {
    ExpectError("IllegalStateException: no licence");
    EXPECT_EQ(Policy::GetEulaUrl(), "");

    Policy::ShowPolicyContent();
    Policy::ShowRegisterPolicyContent();
    Policy::AcceptBasePolicy();
    Policy::AcceptRegisterPolicy();
    EXPECT_TRUE(Policy::IsReady() && Policy::IsBasePolicyRequired() &&
                Policy::IsRegisterPolicyRequired() && Policy::IsBasePolicyAccepted() &&
                Policy::IsRegisterPolicyAccepted());
    EXPECT_EQ(Probe("takeCalls"),
              "showPolicyContent\nshowRegisterPolicyContent\nacceptBasePolicy\n"
              "acceptRegisterPolicy\nisPolicyReady\nisBasePolicyRequired\n"
              "isRegisterPolicyRequired\nisBasePolicyAccepted\nisRegisterPolicyAccepted\n");
    EXPECT_EQ(Policy::GetPrivacyUrl(), "getPrivacyUrl");
    EXPECT_EQ(Policy::GetTosUrl(), "getTosUrl");
    EXPECT_EQ(Policy::GetBaseText(), "getBaseText");
    EXPECT_EQ(Policy::GetRegisterText(), "getRegisterText");
}

TEST_F(PluginsTest, MessagesFromJavaRaiseTheirEventsInTheNextFrame) {
    std::vector<std::string> heard;
    for (TextSignal* event :
         {&Internet::ConnectionStateChanged, &Manager::ContentIsReady, &Policy::Accepted}) {
        (*event)->Add([&](const std::string& data) { heard.push_back(data); });
    }
    Tell(KioNetworkReachability::module, "send", {"connectionStateChanged", foreign});
    Tell(KioNetworkReachability::module, "send", {"ConnectionStateChanged", "wrong case"});
    Tell(KioManager::module, "send", {"contentIsReady", "ad"});
    Tell(GDPRController::module, "send", {"policyAccepted", ""});
    Tell(KioManager::module, "ask");
    EXPECT_THAT(Probe("takeCalls"), testing::EndsWith(" true\n"));
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_THAT(heard, testing::ElementsAre(foreign, "ad", ""));
    EXPECT_EQ(Logged("KioManager: ContentID: 7; Options: "), 1);
}

TEST_F(PluginsTest, ThousandsOfCallsLeaveNoReferenceBehind) {
    for (int i = 0; i < 3000; ++i) EventManager::LogEventWithData("e", {{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(Probe("survivors"), "0");
}

}  // namespace
}  // namespace services
