/// How long the player waits: for the main menu, and for the slowest of the hunts to load. Frames
/// are paced as in the game.
#include <algorithm>
#include <stdexcept>

#include "bench/bench.h"
#include "content/game.h"
#include "content/menu/hunt_cards.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "shell/setup/custom_info_level_loader.h"

namespace bench {

using namespace engine;
using Loader = shell::CustomInfoLevelLoader;

double RunUntil(Application& application, const std::string& scene) {
    constexpr int patience = 2000;  // Frames.
    double longest = 0;
    for (int frame = 0; Scenes::ActiveName() != scene || Loader::instance; ++frame) {
        if (frame == patience) throw std::runtime_error(scene + " does not open");
        longest = std::max(longest, Milliseconds([&] { application.StepInRealTime(); }));
    }
    return longest;
}

void MeasureLoading(const ApplicationSettings& settings) {
    std::optional<Application> application;
    Report("menu_start_ms", Milliseconds([&] {
               application.emplace(settings);
               content::StartGame({});
               RunUntil(*application, "MainMenu");
           }));
    Report("menu_triangles", Graphics::LastFrameCost().triangles);
    Report("menu_draw_calls", Graphics::LastFrameCost().drawCalls);

    double slowest = 0;
    double longestFrame = 0;
    for (const content::HuntCard& hunt : content::ReadHuntCards()) {
        // A run of its own, so that no hunt gains from the one before.
        application.emplace(settings);
        content::StartGame({});
        RunUntil(*application, "MainMenu");
        Loader::LoadLevel(hunt.scene);
        const auto load = [&] {
            longestFrame = std::max(longestFrame, RunUntil(*application, hunt.scene));
        };
        slowest = std::max(slowest, Milliseconds(load));
    }
    Report("hunt_load_ms", slowest);
    Report("hunt_load_longest_frame_ms", longestFrame);
}

}  // namespace bench
