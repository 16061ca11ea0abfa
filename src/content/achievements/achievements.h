/// The achievements of data/achievements.json: their message in the hunt, and their rows in a menu.
#pragma once

#include "content/theme/element.h"

namespace content {

/// Makes the object that counts them for the rest of the run, unless it is there already.
void AddAchievements();

/// Puts one row for each, with its progress and its prize, into a column or a grid.
void FillWithAchievements(Element container);

}  // namespace content
