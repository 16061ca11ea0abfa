/*
 * Wipes all preferences at the first start and leaves a flag that makes later starts return early.
 */
#include "foundation/save/clear_all_prefs.h"

#include "engine/platform/preferences.h"
#include "foundation/save/keystash_helper.h"

namespace foundation {

void ClearAllPrefs::OnCreated() {
    constexpr std::string_view wipedKey = "FirstClean";
    if (KeystashHelper::GetBool(wipedKey, false)) return;
    const engine::Preferences::Batch wholeWipe;
    KeystashHelper::DeleteAll();
    // Must follow DeleteAll, which would erase the flag too.
    KeystashHelper::SetBool(wipedKey, true);
}

}  // namespace foundation
