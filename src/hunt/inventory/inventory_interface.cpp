/*
 * Shows and hides the inventory, safe and use panels, makes the cells that bags add, and runs the
 * skinning of a carcass. OpenChest starts the routine Skin, which waits through fades and a
 * progress bar and then has TransferLoot hand the loot to Inventory. isSkinning holds for the
 * whole routine, isCanCancelSkinning only until the loot moves. The stacks themselves belong to
 * Inventory, which this class calls to take in new cells and to put back a dragged stack.
 */
#include "hunt/inventory/inventory_interface.h"

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/unicode.h"
#include "foundation/localisation/localizator.h"
#include "hunt/display/fading.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/chest.h"
#include "hunt/inventory/inventory.h"
#include "hunt/player/camera_animation.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/world/useable.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::Localizator;

constexpr int cellsWithoutABag = 4;

}  // namespace

void InventoryInterface::OpenInventory(bool value) {
    isOpen = value;
    inventoryPanelMobile->SetActive(value);
    if (value) {
        NGameMenu::Instance->OnInventory();
        return;
    }
    // However it is closed, no stack stays in the air, and the safe stays at the car.
    if (Inventory::Instance) Inventory::Instance->ResetItem();
    inventoryTweenMobile->ResetToStart();
    carSafeTweenMobile->ResetToStart();
}

void InventoryInterface::OpenCarSafe(bool value) {
    OpenInventory(value);
    // By now OpenInventory has put back a lifted stack and reset both tweens, so the hunt resumes
    // with the panels in order.
    if (!value) return NGameMenu::Instance->OnPlayBackButton_Click();
    inventoryTweenMobile->PlayForward();
    carSafeTweenMobile->PlayForward();
}

void InventoryInterface::OpenUsePanel(const ItemRecord& value) {
    usePanel->SetActive(true);
    if (*Localizator::isInited)
        useNameText->text = ToUpper(Localizator::GetString(value->NameItem));
    useImage->sprite = value->IconItem;
    // Without this, a click would also use the items shown before. The new handler holds its own
    // ItemRecord, which keeps the item alive.
    useButton->clicked.Remove(*this);
    useButton->clicked.Add(*this, [value] { value->Use(); });
}

// The text goes by bonusSlots and not by value, so a caller raises bonusSlots first: at 3 it reads
// 7.
void InventoryInterface::AddInventorySlots(int value) {
    for (int i = 0; i < value; ++i) MakeCell(slotPref, *rootForInventorySlotsMobile, TypeItem::Any);
    allSlotsText->text = std::to_string(bonusSlots + cellsWithoutABag);
    // Reading the flag also clears it, so later bags add no further weapon cell.
    if (std::exchange(bonusSlotForWeapon, false)) {
        MakeCell(chestSlotPref, *rootForWeaponSlotsMobile, TypeItem::Weapon);
    }
    Inventory::Instance->SavePlayerData();
}

void InventoryInterface::OpenChest(Chest& openChest) {
    // After the loot has moved, isSkinning is still true while the panel fades. The call then
    // cancels nothing, but it keeps a second skinning from starting.
    if (isSkinning) return CancelSkining();
    skiningInterface.progress->SetFill(0);
    StopRoutines();
    Run(Skin(openChest));
}

void InventoryInterface::CancelSkining() {
    if (!std::exchange(isCanCancelSkinning, false)) return;
    // This ends Skin midway, so the steps from its end are done here: the flag, the panel and the
    // hunter's state.
    StopRoutines();
    isSkinning = false;
    skiningInterface.skiningPanelGroup->alpha = 0;
    VelWeaponEventAggregator::SwichState(HunterState::normal);
}

void InventoryInterface::CloseChest() {
    Inventory::currentChest = nullptr;
    OpenInventory(false);
}

void InventoryInterface::OnCreated() {
    if (Instance) return Destroy(Object());
    Instance = this;
}

void InventoryInterface::OnFrame() {
    const MenuState state = NGameMenu::State();
    const bool isInPanels = state == MenuState::Shop || state == MenuState::Inventory;
    if (isInPanels && *dragItem && DragObj->IsActiveInHierarchy()) {
        DragObj->Get<Widget>().SetScreenPosition(Input::PointerPosition());
    }
    if (Input::WasPressed(Key::I) && !isOpen && (isInPanels || state == MenuState::Normal)) {
        OpenInventory(true);
    }
}

void InventoryInterface::MakeCell(const ObjectTemplate& cell, SceneObject& parent,
                                  TypeItem filter) {
    auto& made = Instantiate(cell, &parent).Get<Cell>();
    made.currentItemType = filter;
    Inventory::Instance->AddCell(made);
}

// The carcass can vanish during any wait, so the reference is tested again after the waits and
// before the loot is moved. With the default progressSpeed, the loot moves about 2 seconds after
// the change of state: 0.5, 1 for the bar, and 0.5.
Routine InventoryInterface::Skin(Ref<Chest> chest) {
    const Interface& screen = skiningInterface;
    isSkinning = isCanCancelSkinning = true;
    co_await FadeTo(screen.skiningPanelGroup, 1, screen.alphaSpeed);

    // A wave's enemy is cleared away after a while, knife or no knife.
    if (!chest) co_return CancelSkining();
    CameraAnimation::p = chest->useable->Object();
    VelWeaponEventAggregator::SwichState(HunterState::addToBackpack);
    co_await GameSeconds(0.5f);
    co_await FillTo(screen.progress, 1, screen.progressSpeed);
    co_await GameSeconds(0.5f);

    isCanCancelSkinning = false;
    if (chest) TransferLoot(*chest);
    co_await GameSeconds(1);
    co_await FadeTo(screen.skiningPanelGroup, 0, screen.alphaSpeed);
    VelWeaponEventAggregator::SwichState(HunterState::normal);
    isSkinning = false;
}

void InventoryInterface::TransferLoot(Chest& chest) {
    const Preferences::Batch wholeTransfer;
    Inventory& inventory = *Inventory::Instance;
    // Only for this moment, or a purchase would count as loot and do away with the carcass.
    Inventory::currentChest = chest;
    inventory.deleteItem.clear();
    // The loop runs over a copy, because AddItem can write a remainder into itemsForLoot through
    // SetLeft.
    for (const auto& [item, count] : Chest::Loot(chest.itemsForLoot))
        inventory.AddItem(item, count);
    // Needs currentChest, so it runs before that is cleared. Stacks that fitted entirely go; the
    // others keep their remainder.
    inventory.DelChest();
    Inventory::currentChest = nullptr;
}

}  // namespace hunt
