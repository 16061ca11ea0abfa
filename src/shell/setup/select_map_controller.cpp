/*
 * Records which toggle is on, as a stored index and as a scene name, whenever a toggle changes,
 * when the component is disabled, and when the name is asked for before one is known.
 */
#include "shell/setup/select_map_controller.h"

#include "foundation/save/keystash_helper.h"

namespace shell {

const std::string& SelectMapController::SelectedMapName() {
    if (selectedMapName.empty()) Record();
    return selectedMapName;
}

void SelectMapController::OnEnabled() {
    for (const auto& toggle : mapToggles) toggle->changed.Add(*this, &SelectMapController::Record);
}

void SelectMapController::OnDisabled() {
    Record();
    for (const auto& toggle : mapToggles) toggle->changed.Remove(*this);
}

void SelectMapController::Record() {
    // With several toggles on, the last one wins; with none on, the stored index and the name stay
    // as they were.
    for (int i = 0; i < int(mapToggles.size()); ++i) {
        if (!mapToggles[i]->IsOn()) continue;
        foundation::KeystashHelper::SetInt(SELECTED_MAP, i);
        selectedMapName = mapNames.at(i);
    }
}

}  // namespace shell
