/*
 * Runs an `Application` for each test and turns what it logs into the verdict. The settings are
 * handed over as a run starts, so they have to be changed before `Start` or `Restart`. Log lines
 * from every run of a test gather in one list, which a restart does not empty. `TearDown` weighs
 * that list against the expected errors.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "engine/platform/web_request.h"

namespace support {
namespace {

bool Contains(const engine::LogLine& line, std::string_view text) {
    return line.text.find(text) != std::string::npos;
}

int FramesIn(double seconds) {
    // Rounded rather than cut off: at sixty frames a second, 0.3 s may divide to 17.999, which has
    // to count as 18 frames.
    return int(std::lround(seconds / engine::Application::shortestFrame));
}

}  // namespace

EngineTest::EngineTest() {
    // Sound goes nowhere, unless the caller says otherwise: no test needs loudspeakers.
    setenv("ALSOFT_DRIVERS", "null", 0);
    settings.seed = 1;
    settings.saveFolder = folder.Path() / "save";
    settings.logSink = [this](const engine::LogLine& line) { logLines.push_back(line); };
}

void EngineTest::DrawOffscreen(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    settings.hasWindow = true;
    settings.width = width;
    settings.height = height;
}

void EngineTest::TearDown() {
    // Quitting comes first, so that errors logged on the way out are judged too.
    Stop();
    std::erase_if(logLines, [](const engine::LogLine& line) { return !line.IsError(); });
    for (const std::string& text : expectedErrors) {
        if (Logged(text) == 0) ADD_FAILURE() << "No error line contained: " << text;
    }
    // A separate pass, since one line may contain several expected texts and has to count for each
    // before it is erased.
    for (const std::string& text : expectedErrors) {
        std::erase_if(logLines, [&](const engine::LogLine& line) { return Contains(line, text); });
    }
    // A fault in a per-frame callback repeats; its first lines tell the story.
    logLines.resize(std::min<std::size_t>(logLines.size(), 5));
    for (const engine::LogLine& line : logLines) {
        ADD_FAILURE() << "Unexpected error line: " << line.text << '\n' << line.trace;
    }
}

void EngineTest::Start() {
    application.emplace(settings);
    OnRunStarted();
}

void EngineTest::Stop() {
    application.reset();
}

void EngineTest::Restart() {
    Stop();
    Start();
}

void EngineTest::KillAndRestart() {
    // The killed run goes on writing to its own folder as it quits, and nobody reads that again.
    const std::filesystem::path left = folder.Path() / fmt::format("killed{}", ++kills);
    // Copied while the run is still alive, so nothing that quitting saves gets into the copy.
    std::filesystem::copy(settings.saveFolder, left, std::filesystem::copy_options::recursive);
    settings.saveFolder = left;
    Restart();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) application->Step();
}

void EngineTest::Pass(double realSeconds) {
    Step(FramesIn(realSeconds));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and again after the last: a limit of 60
    // frames gives it 61 chances.
    for (int frames = FramesIn(limitSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void EngineTest::AwaitNetwork() {
    while (engine::WebRequest::AnyPending()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    Step();
}

void EngineTest::ExpectError(std::string text) {
    expectedErrors.push_back(std::move(text));
}

int EngineTest::Logged(std::string_view text) const {
    return int(std::count_if(logLines.begin(), logLines.end(),
                             [text](const engine::LogLine& line) { return Contains(line, text); }));
}

}  // namespace support
