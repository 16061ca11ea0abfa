/// What the builders of a hunting scene's areas share. The controllers are there from the start,
/// in the order in which they have to wake; each builder fills in the fields of its own area.
#pragma once

#include "content/grounds/ground_scene.h"

namespace hunt {
class Inventory;
class InventoryInterface;
class NGameMenu;
class VelGameLogics;
}  // namespace hunt

namespace content {

/// Good while the scene is being built.
struct HuntScene {
    GroundScene& ground;

    hunt::NGameMenu& menu;
    hunt::Inventory& inventory;
    hunt::InventoryInterface& inventoryFace;
    hunt::VelGameLogics& logics;

    engine::SceneObject& hud;       ///< Over the whole screen; shown only while the hunt runs.
    engine::SceneObject& commands;  ///< The row of its buttons: bag, tent, dog, drone, goggles.
    engine::SceneObject& panels;  ///< A canvas above it, for the tent, the inventory and the menus.
};

/// The controllers and the canvases, with nothing on them yet.
HuntScene BeginHunt(GroundScene& ground);

}  // namespace content
