/// The fixture under every other: a whole `Application` without a window, on the virtual clock,
/// with a save folder of its own. A test fails on any error line that it did not expect.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/scene/component.h"
#include "support/input_driver.h"
#include "support/spawn.h"
#include "support/temporary_folder.h"

namespace support {

class EngineTest : public testing::Test, protected InputDriver {
protected:
    EngineTest();
    void SetUp() override { Start(); }
    void TearDown() override;

    /// Called in each new run before its first frame: the place to register scenes.
    virtual void OnRunStarted() {}

    /// Runs from now on draw real frames of that size, in a window that nothing shows: for tests
    /// that read pixels or count what is drawn.
    void DrawOffscreen(int width, int height);

    void Start();
    /// Quits in the normal way.
    void Stop();
    /// A new run on the same save folder, with `settings` as they are now.
    void Restart();
    /// A new run that finds only what was on the disk: nothing that quitting would have saved.
    void KillAndRestart();

    void Step(int frames = 1) override;
    /// Steps through that much real time, at sixty frames a second.
    void Pass(double realSeconds);
    /// Steps until the condition holds; false if it does not within the limit.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    /// Steps for as long as web requests are under way, which take real time, and a frame more.
    void AwaitNetwork();

    /// Error lines that contain the text are allowed, before or after this call, and by the end of
    /// the test there must have been one.
    void ExpectError(std::string text);
    /// How many lines of any level have contained the text.
    int Logged(std::string_view text) const;

    template <class T, class Configure = void (*)(T&)>
    T& Spawn(Configure configure = [](T&) {}) {
        return support::Spawn<T>(std::move(configure));
    }

    TemporaryFolder folder;  ///< Holds the save folder, and whatever else the test needs.
    engine::ApplicationSettings settings;
    std::vector<engine::LogLine> logLines;
    std::optional<engine::Application> application;

private:
    std::vector<std::string> expectedErrors;
    int kills = 0;
};

}  // namespace support
