/// The row at the upper right of the menus, with the player's gold.
#pragma once

#include "content/theme/element.h"

namespace content {

/// Brings the scene's wallet. What is added to the row goes to the right of the gold.
engine::SceneObject& TopBar(Element canvas);

}  // namespace content
