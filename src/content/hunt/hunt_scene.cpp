#include "content/hunt/hunt_scene.h"

#include "content/popups/save_notices.h"
#include "content/theme/theme.h"
#include "hunt/inventory/inventory.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace content {

using namespace engine;
using namespace hunt;

HuntScene BeginHunt(GroundScene& ground) {
    AddSavingNotice();
    CreateObject("Weapon events").Add<VelWeaponEventAggregator>();
    auto& menu = CreateObject("Menu").Add<NGameMenu>();
    // The inventory starts ahead of the hunter, who puts the starter rifle into it.
    SceneObject& pack = CreateObject("Inventory");
    auto& inventoryFace = pack.Add<InventoryInterface>();
    auto& inventory = pack.Add<Inventory>();
    auto& logics = CreateObject("Hunt").Add<VelGameLogics>();

    // The progress loader hides what goes by this name until its bar is full.
    SceneObject& display = ScreenCanvas("Controll");
    logics.panels.gamePanel = Filling(Box(display, "Controls"));
    SceneObject& hud = Filling(Box(display, "Display"));
    logics.panels.hud = hud;
    SceneObject& commands = At(Row(hud), anchor::topRight, Vec2(measure::margin));
    // A marker among these buttons would pass for one more.
    commands.Add<MarkerShield>();

    return {ground, menu, inventory, inventoryFace,
            logics, hud,  commands,  ScreenCanvas("Panels", 1)};
}

}  // namespace content
