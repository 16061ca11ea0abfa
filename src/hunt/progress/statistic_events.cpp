/*
 * Keeps running totals of shots and hits in the preferences, and reports misses and trophies to
 * `VelGameLogics`.
 */
#include "hunt/progress/statistic_events.h"

#include "engine/platform/preferences.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/quests/vel_game_logics.h"

namespace hunt {

using engine::Preferences;

void StatisticEvents::OnShot() {
    Preferences::SetInt(shotsKey, Preferences::GetInt(shotsKey) + 1);
}

void StatisticEvents::OnHit() {
    Preferences::SetInt(hitsKey, Preferences::GetInt(hitsKey) + 1);
}

void StatisticEvents::Miss() {
    VelGameLogics::Report("miss", -10);
}

void StatisticEvents::SetSkins(const VelAnimalsLogic& animal) {
    if (!VelGameLogics::instance || !animal.trophy) return;
    // A second trophy with the same setting writes the same value again, but is still reported to
    // the quest.
    foundation::KeystashHelper::SetString(animal.trophySetting.SetPrefs, animal.trophySetting.key);
    VelGameLogics::Report("trophy", 1);
}

}  // namespace hunt
