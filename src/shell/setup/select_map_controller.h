/// Turns a group of toggles into the scene of the chosen ground.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/toggle.h"

namespace shell {

class SelectMapController : public engine::Component {
public:
    std::vector<std::string> mapNames;  ///< One for each toggle.
    std::vector<engine::Ref<engine::Toggle>> mapToggles;

    /// Until a choice has been recorded, that of the toggle which is on.
    const std::string& SelectedMapName();

private:
    static constexpr std::string_view SELECTED_MAP = "selectedMap";

    void OnEnabled() override;
    void OnDisabled() override;
    void Record();

    std::string selectedMapName;
};

}  // namespace shell
