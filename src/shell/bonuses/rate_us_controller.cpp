/*
 * Compares the app's version with the stored one at a completed mission and creates the window if
 * they differ.
 */
#include "shell/bonuses/rate_us_controller.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "hunt/quests/vel_game_logics.h"

namespace shell {

using namespace engine;

void RateUsController::OnCreated() {
    hunt::VelGameLogics::OnMissionCompleate->Add(*this, &RateUsController::OnMissionCompleate);
}

void RateUsController::OnMissionCompleate(int count) const {
    const std::string& version = Device::Current().appVersion;
    if (count < 2 || Preferences::GetString(LAST_VERSION) == version) return;
    // Saved before the window is created, so quitting while it is open does not make it ask again.
    Preferences::SetString(LAST_VERSION, version);
    Preferences::Save();
    if (windowBlueform) Instantiate(windowBlueform);
}

}  // namespace shell
