/*
 * Adds the peaceful half of a hunt to a scene begun elsewhere, making the wallet first because
 * both the gold chip and the tent need it.
 */
#include "content/hunt/camp_life.h"

#include "content/achievements/achievements.h"
#include "content/hunt/pack/carcass_screens.h"
#include "content/hunt/pack/inventory_screen.h"
#include "content/hunt/pack/truck.h"
#include "content/hunt/quests/quest_screens.h"
#include "content/hunt/tent/tent_screen.h"
#include "content/items/wallet.h"
#include "content/theme/theme.h"

namespace content {

void BuildCampLife(HuntScene& scene) {
    hunt::VelCoinLabel& wallet = AddWallet();
    GoldChip(scene.commands, wallet);
    AddAchievements();

    // The tent is built first, as its result is what the quests are given.
    BuildQuests(scene, BuildTent(scene, wallet));
    // After the tent, since it can be opened over it.
    BuildInventory(scene);
    BuildSkinning(scene);
    BuildCarcassBag(scene);
    BuildTruck(scene);
}

}  // namespace content
