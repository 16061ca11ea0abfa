/// Gold for nothing, as the menu's shop and the tent offer it.
#pragma once

#include "content/theme/element.h"

namespace content {

/// Three cards in a row: the free prize, the timed bonus, and the reward for a video.
void FillGoldPage(Element column);

/// The first of them as one row, for the tent.
void AddFreePrizeRow(Element column);

/// A button that counts down to the free prize, and its dialog, which opens by itself when the
/// scene starts with a prize ready.
void AddFreePrize(Element bar, Element canvas);

}  // namespace content
