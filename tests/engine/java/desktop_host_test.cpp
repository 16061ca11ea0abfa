#include "engine/java/desktop_host.h"

#include <atomic>
#include <thread>

#include "support/engine_test.h"

namespace engine {
namespace {

using DesktopHostTest = support::EngineTest;

TEST_F(DesktopHostTest, CallsFromAnotherThreadAreAnsweredThereAndHeardOnTheMainOne) {
    constexpr int count = 500;
    int heard = 0;
    std::atomic<int> answered = 0;
    std::jthread plugin;
    DesktopHost host;
    host.Define("Plugin", [&](std::string_view, const JavaArguments& arguments) {
        // The proxy is copied into the thread, which goes on after this call and its arguments are
        // gone.
        plugin = std::jthread([&, proxy = std::get<JavaProxy>(arguments[0])] {
            for (int i = 0; i < count; ++i) answered += proxy.Invoke({std::to_string(i)});
        });
        return JavaResult();
    });
    const JavaProxy proxy{
        .listen =
            [&](const JavaProxy::Texts& texts) {
                EXPECT_TRUE(Mailbox::OfThisRun()->IsMainThread());
                EXPECT_EQ(texts[0], std::to_string(heard++));
            },
        .answer = [](const JavaProxy::Texts&) { return true; },
    };
    host.FindClass("Plugin")->CallStatic("start", {proxy}, JavaType::Void);
    Step(20);
    // Once the thread has ended nothing more can be posted, so one last Step delivers whatever is
    // still waiting.
    plugin.join();
    Step();
    EXPECT_EQ(heard, count);
    EXPECT_EQ(answered, count);
}

}  // namespace
}  // namespace engine
