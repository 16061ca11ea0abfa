/// The hidden console that shows testers the log inside the running game, and the button that
/// calls it up: six taps, then the access code.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/overlay.h"
#include "foundation/views/abstract_views.h"

namespace foundation {

class KioLoggerConsole : public engine::Component {
public:
    struct Log {
        std::string timestamp;  ///< May be empty.
        std::string message;
        std::string stackTrace;
        engine::LogLevel type = engine::LogLevel::Info;
        int logCount = 1;
    };
    enum class WindowSize { FullScreen = 0, HalfSize = 1 };

    std::string accessCode;  ///< With none, nothing unlocks the console.

    static inline engine::PerRunRef<KioLoggerConsole> Instance;
    static inline engine::PerRun<bool> enableConsole{true};
    /// A request to open or close, which the next drawing pass takes up.
    static inline engine::PerRun<bool> kioLoggerEnable;
    /// The latest lines in order of arrival, and one entry for each distinct line.
    static inline engine::PerRun<std::deque<Log>> logs;
    static inline engine::PerRun<std::deque<Log>> collapsedLogs;

    static void Enter(const Log& entry);
    static void ClearLogs();

private:
    static constexpr std::string_view windowTitle = "KioLoggerConsole";
    static constexpr float margin = 20;  ///< Pixels.
    static constexpr float fontSize = 25;

    void OnCreated() override;
    void OnOverlay() override;
    void SetVisible(bool shown);
    void DrawPrompt();
    void FitWindow();
    void DrawLines() const;
    void DrawControls();

    bool visible = false;
    bool password = false;  ///< The prompt is shown.
    bool isCollapsed = false;
    bool showStackTrace = false;
    WindowSize windowSize = WindowSize::FullScreen;
    std::string passwordForConsole;
    engine::OverlayArea windowRect;
};

class ButtonLogger : public AbstractButtonView {
public:
    bool enableImage = false;  ///< Otherwise the button is invisible.

private:
    static constexpr int COUNT_TAPS_TO_UNLOCK = 5;  ///< The tap after these does it.

    void OnCreated() override;
    void OnEnabled() override { currentCountTaps = 0; }
    void OnButtonClicked() override { OnButtonClick(); }
    void OnButtonClick();

    int currentCountTaps = 0;
};

}  // namespace foundation
