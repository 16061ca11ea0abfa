// The game against small plug-ins in a real virtual machine that checks every JNI call.

#include <chrono>
#include <cstdlib>
#include <thread>

#include <dlfcn.h>
#include <jvmti.h>

#include "engine/platform/files.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"
#include "services/consent/policy.h"
#include "services/network/internet.h"
#include "support/game_test.h"

// The machine raises faults of its own on purpose, and is never shut down to free its memory.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer finds this function by its unmangled name as it starts. With handle_segv=0
    // it leaves segmentation faults to the machine's own handler, and detect_leaks=0 turns off the
    // check for leaks at exit.
    return "handle_segv=0:detect_leaks=0";
}

namespace services {
namespace {

using namespace engine;
using AnalyticsManager::EventManager;
using GDPRController::Policy;
using KioManager::Manager;
using KioNetworkReachability::Internet;

// Its characters take two, three and four bytes in UTF-8. The last lies beyond the 16-bit range,
// so Java holds it as a surrogate pair and JNI's modified UTF-8 spells it differently from the
// standard form. Text passed on without conversion would not come back the same.
const std::string foreign = "Ёж 鹿 🦌";

/// The references that native code holds into the machine: global ones, and local ones of threads
/// that are in native code or attached to it, as the machine's own tool interface counts them.
struct JniRoots {
    int global = 0;
    int local = 0;

    // The retry loop at the end of the leak test needs this, since != is derived from it.
    bool operator==(const JniRoots&) const = default;

    static JniRoots Count() {
        using Machines = jint(JavaVM**, jsize, jsize*);
        // Looking the function up in the running process spares the test from linking against the
        // machine's library.
        auto* machines = reinterpret_cast<Machines*>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
        JavaVM* machine = nullptr;
        jsize count = 0;
        jvmtiEnv* tools = nullptr;
        // The order of these checks matters: the machine pointer is used only once exactly one
        // machine has been reported. GetEnv is asked for the tool interface here, not for the
        // usual JNI environment.
        if (!machines || machines(&machine, 1, &count) != JNI_OK || count != 1 ||
            machine->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK) {
            throw std::runtime_error("No machine to count the references of");
        }
        jvmtiCapabilities wanted{};
        // FollowReferences may only be used by an environment that holds this capability, so it
        // has to be added first.
        wanted.can_tag_objects = 1;
        if (tools->AddCapabilities(&wanted) != JVMTI_ERROR_NONE) {
            throw std::runtime_error("The machine does not walk its heap for us");
        }
        jvmtiHeapCallbacks callbacks{};
        // The callback is a plain function pointer and can capture nothing, so the counters reach
        // it through the user data given to FollowReferences.
        callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind,
                                               const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                                               jlong*, jlong*, jint, void* counted) -> jint {
            auto& roots = *static_cast<JniRoots*>(counted);
            if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) ++roots.global;
            if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++roots.local;
            return 0;  // The roots alone, not what they lead to.
        };
        JniRoots roots;
        // With no filter, no class and no starting object, the walk begins at the heap's roots,
        // which is where JNI references are reported.
        tools->FollowReferences(0, nullptr, nullptr, &callbacks, &roots);
        return roots;
    }
};

class PluginsTest : public support::GameTest {
protected:
    void SetUp() override {
        // The machine reads this variable when it is created, so it must be set before the game
        // starts.
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1);
        game.plugins = (ProgramFolder() / "test-plugins.jar").string();
        Start();
        ASSERT_TRUE(StepUntil([] { return bool(Internet::Instance) && bool(Policy::Instance); }));
        Step(5);
        // Throws away the calls recorded during start-up, so that a test compares only those it
        // makes itself.
        Probe("takeCalls");
    }

    // Runs a static method without arguments on the Java side and returns its text. std::get
    // throws if the result is of another type.
    static std::string Probe(std::string_view method) {
        const auto probe = JavaHost::Current().FindClass("probe.Probe");
        return std::get<std::string>(probe->CallStatic(method, {}, JavaType::String));
    }
    // Calls a static method of the module's own plug-in class, which is how a test makes Java
    // speak to the game.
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
    // The empty value still arrives as an argument: the expected line ends in a space after the
    // property's name.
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
    // These two also bring a result back from Java, while the record below shows that their
    // arguments arrived.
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
    // Java throws here, and the bridge logs the exception and returns empty text. The calls after
    // it matter too: JNI forbids most calls while an exception is pending, so they work only if
    // this one was cleared.
    EXPECT_EQ(Policy::GetEulaUrl(), "");

    Policy::ShowPolicyContent();
    Policy::ShowRegisterPolicyContent();
    Policy::AcceptBasePolicy();
    Policy::AcceptRegisterPolicy();
    // && evaluates from left to right, which fixes the order of the last five recorded lines, and
    // it stops at the first false, so a failure here also shortens the record.
    EXPECT_TRUE(Policy::IsReady() && Policy::IsBasePolicyRequired() &&
                Policy::IsRegisterPolicyRequired() && Policy::IsBasePolicyAccepted() &&
                Policy::IsRegisterPolicyAccepted());
    EXPECT_EQ(Probe("takeCalls"),
              "showPolicyContent\nshowRegisterPolicyContent\nacceptBasePolicy\n"
              "acceptRegisterPolicy\nisPolicyReady\nisBasePolicyRequired\n"
              "isRegisterPolicyRequired\nisBasePolicyAccepted\nisRegisterPolicyAccepted\n");
    // The plug-in answers with the name of the method called, so two getters wired to each other's
    // methods would show.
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
    // Event names are matched by case, so this message must reach no listener.
    Tell(KioNetworkReachability::module, "send", {"ConnectionStateChanged", "wrong case"});
    Tell(KioManager::module, "send", {"contentIsReady", "ad"});
    Tell(GDPRController::module, "send", {"policyAccepted", ""});
    Tell(KioManager::module, "ask");
    EXPECT_THAT(Probe("takeCalls"), testing::EndsWith(" true\n"));
    // The messages have been sent but nobody has heard them yet: listeners run within the game's
    // frame, not inside the call from Java.
    EXPECT_TRUE(heard.empty());
    Step();
    // The messages come out in the order they were sent, without the one in the wrong case, and
    // the empty text is delivered like the others.
    EXPECT_THAT(heard, testing::ElementsAre(foreign, "ad", ""));
    EXPECT_EQ(Logged("KioManager: ContentID: 7; Options: "), 1);
}

TEST_F(PluginsTest, ThousandsOfCallsLeaveNoReferenceBehind) {
    // Counted after start-up, so references that the bridge keeps for good are in both counts and
    // cancel out.
    const JniRoots before = JniRoots::Count();
    // A round passes a map, text beyond ASCII and numbers, takes back text and a truth value, and
    // receives a message. A single reference lost in any of these would add up to a thousand.
    for (int i = 0; i < 1000; ++i) {
        EventManager::LogEventWithData("e", {{"a", "1"}, {"b", "2"}});
        EventManager::LogRevenue(foreign, 1.5f, i);
        EXPECT_EQ(Policy::GetPrivacyUrl(), "getPrivacyUrl");
        EXPECT_TRUE(Manager::IsContentReadyForEventWithName("e", ""));
        Tell(KioNetworkReachability::module, "send", {"connectionStateChanged", foreign});
    }
    // Delivers the messages that are still waiting, so that they are not mistaken for something
    // left behind.
    Step();
    Probe("takeCalls");
    EXPECT_EQ(Probe("survivors"), "0");
    // The machine's compiler threads hold references of their own while they work, so only a
    // difference that lasts is a leak.
    JniRoots after = JniRoots::Count();
    // Waits for at most 20 * 100 ms, two seconds, and stops as soon as the counts agree.
    for (int tries = 0; after != before && tries < 20; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        after = JniRoots::Count();
    }
    EXPECT_EQ(after.global, before.global);
    EXPECT_EQ(after.local, before.local);
}

}  // namespace
}  // namespace services
