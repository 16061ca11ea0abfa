/*
 * Keeps two shared lists of log lines, one in order of arrival and one with a row for each
 * distinct line, and draws either of them in an overlay window. Enter and ClearLogs are static and
 * touch only these lists, so they need no console object. ButtonLogger sets kioLoggerEnable and
 * the next OnOverlay takes it up: with the unlocked preference stored it flips the window, without
 * it the code prompt. SetVisible(true) also subscribes to the engine's feed, whose lines go to
 * KioLogger.
 */
#include "foundation/logging/kio_logger_console.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/sole_instance.h"
#include "engine/ui/image.h"
#include "foundation/logging/kio_logger.h"

namespace foundation {
namespace {

using namespace engine;

/// The plain preference that keeps the console unlocked across runs.
constexpr std::string_view unlockedKey = "KioLogger";
constexpr std::size_t mostLines = 300;
constexpr int windowId = 123456;

Color ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
        case LogLevel::Exception: return {1, 0, 0};
        case LogLevel::Warning: return {1, 1, 0};
        default: return colors::white;
    }
}

}  // namespace

// Drops the oldest entry of a full list before adding, so neither list grows past mostLines.
void KioLoggerConsole::Enter(const Log& entry) {
    for (auto* list : {&*logs, &*collapsedLogs}) {
        if (list->size() == mostLines) list->pop_front();
    }
    logs->push_back(entry);

    // Timestamp and type are not compared, so a collapsed row keeps those of the arrival that
    // created it.
    const auto isSame = [&entry](const Log& other) {
        return other.message == entry.message && other.stackTrace == entry.stackTrace;
    };
    const auto known = std::find_if(collapsedLogs->begin(), collapsedLogs->end(), isSame);
    Log& row = known == collapsedLogs->end() ? collapsedLogs->emplace_back(entry) : *known;
    // Counted afresh from logs, after the push above, so the number covers only lines still held
    // there and is at least 1. A message held three times gives one row with 3.
    row.logCount = int(std::count_if(logs->begin(), logs->end(), isSame));
}

void KioLoggerConsole::ClearLogs() {
    logs->clear();
    collapsedLogs->clear();
}

void KioLoggerConsole::OnCreated() {
    if (!BecomeSoleInstance(*this, Instance)) return;
    SetVisible(Preferences::HasKey(unlockedKey));
}

void KioLoggerConsole::OnOverlay() {
    if (!*enableConsole) return;
    // The exchange clears the request while reading it; otherwise the window or the prompt would
    // flip on every pass.
    if (std::exchange(*kioLoggerEnable, false)) {
        const bool isUnlocked = Preferences::HasKey(unlockedKey);
        SetVisible(isUnlocked && !visible);
        if (!isUnlocked) password = !password;
    }
    if (password) {
        DrawPrompt();
    } else if (visible) {
        FitWindow();
        Overlay::Window(windowId, windowTitle, windowRect, [this] {
            DrawLines();
            DrawControls();
        });
    }
}

void KioLoggerConsole::SetVisible(bool shown) {
    visible = shown;
    // Removing first keeps a single subscription when the console is shown twice in a row.
    engine::Log::Feed().Remove(*this);
    if (!shown) return;
    engine::Log::Feed().Add(*this, [](const LogLine& line) { KioLogger::Logger.HandleLog(line); });
}

void KioLoggerConsole::DrawPrompt() {
    constexpr int longestCode = 25;
    constexpr float promptFontSize = 40;
    const Vec2 screen = Screen::Size();
    Overlay::TextField({screen.x / 150, screen.y / 100, screen.x / 7, screen.y / 20},
                       passwordForConsole, longestCode, promptFontSize);
    if (accessCode.empty() || passwordForConsole != accessCode) return;

    password = false;
    // Text left here would match as soon as the prompt opened again, and unlock the console
    // without any typing.
    passwordForConsole.clear();
    Preferences::SetString(unlockedKey, "true");
    Preferences::Save();
    SetVisible(true);
}

// A height of 0 means that the window has not been placed yet. Half size shortens the window in
// portrait and narrows it in landscape. On a 1080 by 1920 screen the room is 1040 by 1880, and the
// half window is 1880 - 960 = 920 high. At full size, a fifteenth of the height from the previous
// pass is left free instead.
void KioLoggerConsole::FitWindow() {
    const Vec2 screen = Screen::Size();
    const Vec2 room = screen - 2 * margin;
    if (windowRect.height == 0) windowRect = {margin, margin, room.x, room.y};

    const bool isHalf = windowSize == WindowSize::HalfSize;
    const bool isPortrait = screen.y > screen.x;
    const float bannerSpace = (isPortrait ? windowRect.height : windowRect.width) / 15;
    windowRect.height = isPortrait && isHalf ? room.y - screen.y / 2 : room.y - bannerSpace;
    if (!isPortrait) windowRect.width = isHalf ? room.x - screen.x / 2 : room.x;
}

void KioLoggerConsole::DrawLines() const {
    Overlay::SetFontSize(fontSize);
    Overlay::ScrollArea(windowRect.width / 15, [this] {
        for (const Log& entry : isCollapsed ? *collapsedLogs : *logs) {
            if (isCollapsed) {
                Overlay::Box(std::to_string(entry.logCount), windowRect.width / 20);
                Overlay::SameLine();
            }
            const std::string line = isCollapsed ? entry.message : entry.timestamp + entry.message;
            // With stack traces on, the trace replaces the message instead of following it.
            Overlay::Line(showStackTrace ? entry.stackTrace : line, ColorOf(entry.type));
        }
    });
}

void KioLoggerConsole::DrawControls() {
    Overlay::SetFontSize(windowRect.width / 15 / 2);
    const bool isFull = windowSize == WindowSize::FullScreen;
    windowSize = Overlay::Toggle(isFull ? "FS" : "1/2", isFull) ? WindowSize::FullScreen
                                                                : WindowSize::HalfSize;
    Overlay::SameLine();
    isCollapsed = Overlay::Toggle(" Collapse", isCollapsed);
    Overlay::Tip("Hide repeated messages.");
    Overlay::SameLine();
    showStackTrace = Overlay::Toggle("StackTrace", showStackTrace);
    Overlay::Tip("Show log stack traces.");
    Overlay::SameLine();
    // Clearing here is possible because DrawLines has finished its loop over the lists by now.
    if (Overlay::Button("Clear")) ClearLogs();
    Overlay::Tip("Clear the contents of the console.");
    Overlay::SameLine();
    if (Overlay::Button("Close")) {
        // Without the key, the next request brings up the code prompt and not the window.
        Preferences::DeleteKey(unlockedKey);
        visible = false;
    }
    Overlay::Tip("Close console window.");
}

void ButtonLogger::OnCreated() {
    AbstractButtonView::OnCreated();
    if (auto* image = Object().Find<Image>(); image && !enableImage) image->color.a = 0;
}

void ButtonLogger::OnButtonClick() {
    // Taps one to five return here; the sixth makes the count 6, resets it and sets the request.
    if (++currentCountTaps <= COUNT_TAPS_TO_UNLOCK) return;
    currentCountTaps = 0;
    *KioLoggerConsole::kioLoggerEnable = true;
}

}  // namespace foundation
