/// The `spoor` program: options and settings in, frames until the game quits.

#include <cstdlib>
#include <optional>
#include <random>

#include <fmt/core.h>

#include "app/options.h"
#include "content/game.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/lifetime.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/resources.h"
#include "foundation/localisation/localizator.h"

namespace app {
namespace {

using namespace engine;

ApplicationSettings EngineSettings(const Options& options) {
    ApplicationSettings settings;
    settings.hasWindow = true;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.touch = options.touch;
    // A given seed of 0 still counts, because the optional is tested and not its value. Without
    // --seed each run draws another one from the system.
    settings.seed = options.seed ? *options.seed : std::random_device()();
    settings.device = Device::OfThisMachine();
    // This has to follow the line above, which replaces the whole device and would wipe out the
    // language from the command line.
    if (options.language) settings.device.language = *options.language;
    settings.saveFolder = options.saveDir.empty() ? UserDataFolder().string() : options.saveDir;
    settings.streamingAssets = options.configDir;
    return settings;
}

/// A setting of the build, unless the environment has one of the same name.
std::string Setting(const char* name, const char* built) {
    // A variable that is set but empty is not null, so it still replaces the built-in value.
    const char* value = std::getenv(name);
    return value ? value : built;
}

content::GameSettings GameSettings(const Options& options) {
    return {
        .consoleCode = SPOOR_CONSOLE_CODE,
        .clockUrl = Setting("SPOOR_CLOCK_URL", SPOOR_CLOCK_URL),
        .ratingUrl = Setting("SPOOR_RATING_URL", SPOOR_RATING_URL),
        .privacyUrl = Setting("SPOOR_PRIVACY_URL", SPOOR_PRIVACY_URL),
        .termsUrl = Setting("SPOOR_TERMS_URL", SPOOR_TERMS_URL),
        .checkHost = Setting("SPOOR_CHECK_HOST", SPOOR_CHECK_HOST),
        .plugins = options.plugins,
        .firstScene = options.scene,
    };
}

/// In a box as well, for a player who started the game from a desktop's launcher and sees no
/// terminal. The run that would look the words up never began, so this sets up what they need.
void TellOfSecondCopy(const ApplicationSettings& settings) {
    // This copy carries the language of --language, which the device of the machine alone would
    // not know.
    Device::Current() = settings.device;
    Resources::AddRoot(ProgramFolder() / "assets");
    *foundation::Localizator::DebugMode = false;
    const auto say = [&](const std::string& words) {
        return fmt::format("{}\n\n{}", words, settings.saveFolder.string());
    };
    // The same message goes in twice, once without naming a language and once in English, and each
    // text ends with the save folder in question.
    Window::ShowFault(
        "Spoor", say(foundation::Localizator::GetString("Second copy")),
        say(foundation::Localizator::GetString("Second copy", SystemLanguage::English)));
}

// The application sits in an optional so that only its construction is inside the try. A failure
// in StartGame or in a frame therefore goes past this function to the handler in main, and the
// application is still destroyed on the way out.
ExitStatus Play(const Options& options) {
    const ApplicationSettings settings = EngineSettings(options);
    std::optional<Application> application;
    try {
        application.emplace(settings);
    } catch (const SaveFolderTaken& failure) {
        fmt::print(stderr, "spoor: {}\n", failure.what());
        TellOfSecondCopy(settings);
        return ExitStatus::Fault;
    }
    content::StartGame(GameSettings(options));
    // The status is tested before each step, so a quit that was requested during StartGame runs no
    // frame at all.
    while (!Lifetime::QuitStatus()) {
        application->StepInRealTime();
        // Without --frames the optional is empty and equals no number, so this line then never
        // ends the run.
        if (Time::Frame() == options.frames) Lifetime::Quit();
    }
    // The picture is taken after the loop, which makes it the last frame, and before the return,
    // while the application still exists.
    if (!options.screenshot.empty()) Graphics::Screenshot().Write(options.screenshot);
    // The loop ends only once there is a status, so there is a value to read here.
    return *Lifetime::QuitStatus();
}

}  // namespace
}  // namespace app

// An empty result means that the help was printed, which counts as success. Any standard exception
// from parsing or playing ends as one line on stderr and a failing exit code.
int main(int argc, char** argv) {
    try {
        const std::optional<app::Options> options = app::ParseOptions(argc, argv);
        return options ? int(app::Play(*options)) : EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "spoor: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
