/// What each key does or, on a touch screen, each button.
#pragma once

#include "content/theme/element.h"

namespace content {

void ControlsChart(Element parent, int columns);

}  // namespace content
