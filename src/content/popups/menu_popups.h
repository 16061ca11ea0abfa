/// The pop-up windows over the main menu, the camp's answers to them, and the bottom banner. No
/// window opens before the player has finished a mission.
#pragma once

#include <string_view>

#include "content/theme/element.h"

namespace content {

struct CampFigures;

/// After the main page, on whose buttons it puts its marks.
void BuildMenuPopups(const CampFigures& camp);

/// Opens the window that the configuration names for the place, with the caption it gives.
void OfferPlaceButton(Element column, std::string_view place);

}  // namespace content
