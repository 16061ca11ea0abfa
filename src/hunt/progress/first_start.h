/// Whether the player has ever handed a quest in. Until then, every hunt is the tutorial.
#pragma once

#include <string_view>

#include "foundation/save/keystash_helper.h"

namespace hunt {

inline constexpr std::string_view firstStartKey = "FirstStart";

inline bool IsTutorialOver() {
    return foundation::KeystashHelper::GetBool(firstStartKey, false);
}

}  // namespace hunt
