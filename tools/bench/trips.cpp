/// What memory the game keeps between hunts: the resident size after the 20th trip from the menu
/// into a hunt and back, less that after the 2nd. The trips go through the loaders, by the pause
/// menu's way home, and take the hunts in turn.

#include "bench/bench.h"
#include "content/game.h"
#include "content/menu/hunt_cards.h"
#include "engine/scene/scenes.h"
#include "hunt/state/n_game_menu.h"
#include "shell/setup/custom_info_level_loader.h"

namespace bench {
namespace {

using namespace engine;

constexpr int trips = 20;
constexpr int comparedTrip = 2;
constexpr int framesInHunt = 60;

}  // namespace

void MeasureTrips(const ApplicationSettings& settings) {
    Application application(settings);
    content::StartGame({});
    RunUntil(application, "MainMenu");
    const std::vector<content::HuntCard> hunts = content::ReadHuntCards();
    double compared = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        const std::string& scene = hunts[std::size_t(trip - 1) % hunts.size()].scene;
        shell::CustomInfoLevelLoader::LoadLevel(scene);
        RunUntil(application, scene);
        for (int frame = 0; frame < framesInHunt; ++frame) application.Step();
        hunt::NGameMenu::Instance->OnMenuButton_Click();
        RunUntil(application, "MainMenu");
        if (trip == comparedTrip) compared = ResidentMegabytes();
    }
    Report("rss_growth_mb", ResidentMegabytes() - compared);
}

}  // namespace bench
