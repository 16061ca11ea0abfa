/// One run of the game: it sets the engine up, steps its frames, and takes everything down again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace engine {

struct ApplicationSettings {
    /// Without a window everything still runs; only pixels and loudspeakers are missing.
    bool hasWindow = false;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Played by fingers: the mouse acts as one, and the cursor is never locked.
    bool touch = false;

    std::uint64_t seed = 0;
    Device device;
    std::filesystem::path saveFolder;
    /// A folder or an address; empty for the configuration that ships with the game.
    std::string streamingAssets;
    LogSink logSink = Log::WriteToStandardError;
};

/// At most one exists at a time. The constructor throws if the machine cannot run the game.
class Application {
public:
    static constexpr double shortestFrame = 1.0 / 60;

    explicit Application(const ApplicationSettings& settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits: every component gets its last callbacks, and every `PerRun` value is dropped.
    ~Application();

    /// One frame, taken to come `realSeconds` after the last. Tests and tools call it directly,
    /// which is all there is to the virtual clock.
    void Step(double realSeconds = shortestFrame);
    /// Waits until the next frame is due by the machine's clock, then steps it.
    void StepInRealTime();

private:
    /// A member, so that it also cleans up after a constructor that throws.
    struct RunScope {
        RunScope();
        ~RunScope();
    };

    RunScope runScope;
    double lastFrameAt = 0;  ///< Seconds on the machine's steady clock; 0 before the first frame.
};

}  // namespace engine
