/// Steps of routines that ease a panel or a bar, in game time.
#pragma once

#include "engine/ui/image.h"

namespace hunt {

/// `speed` is the change a second. Each takes its first step at once.
engine::Routine FadeTo(engine::Ref<engine::FadeGroup> group, float alpha, float speed);
engine::Routine FillTo(engine::Ref<engine::Image> bar, float fill, float speed);
/// Takes one second, however far it has to go.
engine::Routine FillInASecond(engine::Ref<engine::Image> bar, float fill);

}  // namespace hunt
