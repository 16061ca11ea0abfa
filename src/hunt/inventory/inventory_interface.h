/// The inventory's face: its panel, the car safe, the use panel, the icon under a dragging finger,
/// and the little ceremony of skinning a carcass.
#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tween.h"
#include "hunt/inventory/item.h"

namespace hunt {

class Chest;

class InventoryInterface : public engine::Component {
public:
    struct Interface {
        engine::Ref<engine::FadeGroup> skiningPanelGroup;
        engine::Ref<engine::Image> progress;
        float alphaSpeed = 2;  ///< A second of game time, like the next.
        float progressSpeed = 1;
    };

    engine::Ref<engine::SceneObject> inventoryPanelMobile;
    /// At the car, the inventory slides aside and the safe slides in.
    engine::Ref<engine::Tween> inventoryTweenMobile;
    engine::Ref<engine::Tween> carSafeTweenMobile;

    engine::Ref<engine::SceneObject> usePanel;
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Text> useNameText;
    engine::Ref<engine::Image> useImage;
    engine::Ref<engine::SceneObject> DragObj;  ///< Has an image.

    /// Each carries a `Cell`: a general one, and a weapon cell.
    engine::ObjectTemplate slotPref;
    engine::ObjectTemplate chestSlotPref;
    engine::Ref<engine::SceneObject> rootForInventorySlotsMobile;
    engine::Ref<engine::SceneObject> rootForWeaponSlotsMobile;
    engine::Ref<engine::Text> allSlotsText;
    Interface skiningInterface;

    int bonusSlots = 0;              ///< General cells that bags have added.
    bool bonusSlotForWeapon = true;  ///< The second weapon cell is yet to be made.
    std::vector<engine::Ref<engine::SceneObject>> createCell;  ///< Loot cells on screen.

    static inline engine::PerRunRef<InventoryInterface> Instance;
    /// A stack has been dragged in this run.
    static inline engine::PerRun<bool> dragItem;

    /// Opening stops the hunt; closing leaves the menu's state alone.
    void OpenInventory(bool value);
    /// Closing goes back to the hunt.
    void OpenCarSafe(bool value);
    void OpenUsePanel(const ItemRecord& value);
    /// Makes cells that `bonusSlots` already counts.
    void AddInventorySlots(int value);

    /// Begins to skin the carcass or, if a skinning is under way, calls that off.
    void OpenChest(Chest& openChest);
    /// Too late once the loot has been moved.
    void CancelSkining();
    void CloseChest();

private:
    void OnCreated() override;
    void OnFrame() override;
    void MakeCell(const engine::ObjectTemplate& cell, engine::SceneObject& parent, TypeItem filter);
    engine::Routine Skin(engine::Ref<Chest> chest);
    static void TransferLoot(Chest& chest);

    bool isOpen = false;
    bool isSkinning = false;
    bool isCanCancelSkinning = false;
};

}  // namespace hunt
