/// The pop-up windows over the main menu. None opens before the player has finished a mission.
#pragma once

namespace content {

/// After the main page, on whose buttons it puts its marks.
void BuildMenuPopups();

}  // namespace content
