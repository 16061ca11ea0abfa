/*
 * Checks the logging tools: the console that opens by taps and a code, its bounded lists, the
 * prefixes of loggers and the overlay of development builds. The fixture spawns a console and a
 * small corner button at each start of a run. Tests tap, type and log, then look for texts on the
 * screen or count the captured lines.
 */
#include "engine/ui/image.h"
#include "foundation/logging/c_debug.h"
#include "foundation/logging/kio_logger.h"
#include "foundation/logging/kio_logger_console.h"
#include "foundation/logging/n_visual_logger.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using namespace engine;

class LoggingTest : public support::EngineTest {
protected:
    void OnRunStarted() override {
        // Read from the member at each start, so a test can change the code and restart.
        Spawn<KioLoggerConsole>([this](KioLoggerConsole& c) { c.accessCode = code; });
        Spawn<Canvas>([](Canvas& canvas) {
            SceneObject& corner = canvas.Object().AddChild("Hidden");
            Widget::Of(corner).size = {48, 48};
            Widget::Of(corner).AnchorAt(anchor::bottomRight);
            corner.Add<Image>();
            corner.Add<Button>();
            corner.Add<ButtonLogger>();
        });
        Step();
    }

    void Knock(int taps) {
        for (int tap = 0; tap < taps; ++tap) Click("Hidden");
        Step(3);
    }

    bool IsOpen() {
        Step(3);
        // This label serves as the sign that the console is on the screen.
        return ShowsText("StackTrace");
    }

    std::string code = "open sesame";
};

TEST_F(LoggingTest, SixTapsAndTheCodeOpenTheConsoleUntilItIsClosed) {
    // Five taps are one too few, so the code typed after them is lost. The next tap makes six, and
    // from then on the code may come in pieces.
    Knock(5);
    Type(code);
    EXPECT_FALSE(IsOpen());
    Knock(1);
    Type("open ses");
    EXPECT_FALSE(IsOpen());
    Type("ame");
    EXPECT_TRUE(IsOpen());

    // An unlocked console opens by itself in the next run. Closing it takes that back: six taps
    // alone no longer open it.
    Restart();
    Log::Warning("the dog is loose");
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(ShowsText("the dog is loose"));
    ClickOverlay("Close");
    Knock(6);
    EXPECT_FALSE(IsOpen());
}

TEST_F(LoggingTest, WithoutACodeNothingUnlocksTheConsole) {
    code.clear();
    Restart();
    // An empty code must not count as typed in full after the sixth tap.
    Knock(6);
    EXPECT_FALSE(IsOpen());
}

TEST_F(LoggingTest, TheConsoleKeepsItsListsBoundedAndTakesTheTimeOffALine) {
    // Of 501 lines the list keeps 300, so this first one drops out of it while its collapsed entry
    // remains. The stamp is split off together with its blank. The 500 equal lines share one
    // entry, whose count ends at 300.
    KioLogger::Logger.HandleLog({.text = "[03/04/2026 05:06:07] stamped"});
    for (int i = 0; i < 500; ++i)
        KioLogger::Logger.HandleLog({.text = "again, and with no time at all"});
    const auto& collapsed = *KioLoggerConsole::collapsedLogs;
    EXPECT_EQ(KioLoggerConsole::logs->size(), 300u);
    ASSERT_EQ(collapsed.size(), 2u);
    EXPECT_EQ(collapsed[0].timestamp, "[03/04/2026 05:06:07] ");
    EXPECT_EQ(collapsed[0].message, "stamped");
    EXPECT_EQ(collapsed[1].logCount, 300);
}

TEST_F(LoggingTest, PrefixesEndInOneBlankAndDevelopmentLinesStayOutOfARelease) {
    // Both spellings give "Ads: one". An absent message and the development line add nothing,
    // which leaves two lines in all.
    KioLogger::GetInstance("Ads:").Log("one");
    KioLogger::GetInstance("Ads: ").Log("one");
    KioLogger::GetInstance("Ads: ").Log(std::nullopt);
    CDebug::LogError("two");
    EXPECT_EQ(Logged("Ads: one"), 2);
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(LoggingTest, TheDevelopmentOverlayShowsFilteredLinesForAWhile) {
    Device::Current().isDevelopmentBuild = true;
    Spawn<NVisualLogger>([](NVisualLogger& overlay) { overlay.Filter = "deer"; });
    Log::Info("a deer");
    Log::Info("a fox");
    // The line is still there after 5.9 seconds and gone after 6.2, so it lives about six.
    Pass(5.9);
    EXPECT_TRUE(ShowsText("a deer"));
    EXPECT_FALSE(ShowsText("a fox"));
    Pass(0.3);
    EXPECT_FALSE(ShowsText("a deer"));
}

}  // namespace
}  // namespace foundation
