/*
 * Keeps a short queue of log lines and draws them as one text over the game. Lines come in through
 * the static Log or from the engine's feed, and both paths meet in Show, which filters them. Each
 * change of the queue goes through Rebuild, which joins the text again and restarts the fading
 * timer.
 */
#include "foundation/logging/n_visual_logger.h"

#include "engine/platform/device.h"
#include "engine/platform/numbers.h"
#include "engine/platform/screen.h"
#include "engine/ui/overlay.h"
#include "foundation/logging/c_debug.h"

namespace foundation {

using namespace engine;

void NVisualLogger::Log(std::string_view msg) {
    if (!instance || !instance->VisualDebug) return;
    instance->Show(msg);
    // CDebug::Log may come back through OnFeed, which ignores lines while this flag is set;
    // otherwise the message would appear twice.
    instance->isWriting = true;
    CDebug::Log(msg);
    instance->isWriting = false;
}

void NVisualLogger::OnCreated() {
    if (instance || (OnlyInDevVersion && !Device::Current().isDevelopmentBuild)) {
        return Destroy(Object());
    }
    instance = this;
    engine::Log::Feed().Add(*this, &NVisualLogger::OnFeed);
    KeepAcrossScenes(Object());
    // Runs before Filter is copied, so the greeting is not held to it. Later changes to Filter
    // have no effect, since Show reads the copy.
    Log("Logger inited.");
    *_filter = Filter;
}

void NVisualLogger::OnFrame() {
    clearTimer += Time::Delta();
    // With a ClearTime of 3, three lines need a little over 9 seconds to go, because Rebuild sets
    // the timer back after each one.
    if (clearTimer <= ClearTime) return;
    if (!text.empty()) text.pop_front();
    Rebuild();
}

void NVisualLogger::OnOverlay() {
    if (!VisualDebug) return;
    const OverlayStyle style{.fontSize = 22, .color = {1, 0, 0}, .bold = true};
    const Vec2 screen = Screen::Size();
    Overlay::Label({5, 5, screen.x, screen.y / 2}, textOneLine, style);
    // Pads the seconds with zeros on the left to five characters, so 7.25 becomes 07.25.
    const std::string time = fmt::format("{:0>5} (TS: {})", FormatNumber(float(Time::RealNow()), 2),
                                         FormatNumber(Time::Scale()));
    Overlay::Label({screen.x - 250, 5, 240, 50}, time, style);
}

void NVisualLogger::OnFeed(const LogLine& line) {
    if (isWriting || !VisualDebug) return;
    Show(line.level == LogLevel::Exception ? line.text + '\n' + line.trace : line.text);
}

void NVisualLogger::Show(std::string_view line) {
    if (line.find(*_filter) == std::string_view::npos) return;
    text.push_back(std::string(line) + '\n');
    Rebuild();
}

void NVisualLogger::Rebuild() {
    textOneLine.clear();
    for (const std::string& line : text) textOneLine += line;
    clearTimer = 0;
}

}  // namespace foundation
