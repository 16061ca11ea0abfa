/// The three dialogs that interrupt or end a hunt.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

/// Columns in the dialogs, above their buttons, for others to fill.
struct HuntMenus {
    engine::SceneObject& pause;
    engine::SceneObject& win;
};

/// Build these last: they lie over everything, and the pause button ends the row of commands.
HuntMenus BuildHuntMenus(HuntScene& scene);

}  // namespace content
