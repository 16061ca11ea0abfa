/// The achievements of data/achievements.json: their message in the hunt, and their rows in a menu.
#pragma once

#include "content/theme/element.h"

namespace content {

/// How far down from the top of the screen the message reaches while it shows, so that whatever
/// else stands at the top middle of a hunt can keep clear of it.
inline constexpr float achievementMessageReach = 16 + 80;

/// Makes the object that counts them for the rest of the run, unless it is there already.
void AddAchievements();

/// Puts one row for each, with its progress and its prize, into a column or a grid.
void FillWithAchievements(Element container);

}  // namespace content
