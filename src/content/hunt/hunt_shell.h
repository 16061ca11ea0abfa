/// What a hunt shares with the menus: the settings, and the rate-us window.
#pragma once

#include "content/hunt/hunt_scene.h"
#include "content/theme/element.h"

namespace content {

/// The three tabs, in a column that is at least 640 wide.
void AddSettingsTabs(HuntScene& scene, Element column);
void BuildRateUs();

}  // namespace content
