/*
 * Fills the weapon, food, bag and other pages of the shop, and sells from them through ShopPage. A
 * carousel event calls SetDisc with the row it has settled on; SetDisc draws that row and, except
 * for food, remembers it. The buy handlers take a row index of their own, while the check for
 * ownership looks at the remembered row, so it relies on the clicked button belonging to the row
 * on show. After selling something that can be owned, the handlers draw the page again from the
 * stored marks.
 */
#include "shell/shop/selection_controllers.h"

#include "engine/platform/numbers.h"
#include "foundation/localisation/localizator.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/progress/vel_game_setting.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/sound/sound_player.h"
#include "hunt/weapons/weapon_controller.h"
#include "shell/carousel/snap_view.h"

namespace shell {

using namespace engine;
using namespace hunt;

// Weapons

void WeaponSelectionController::SetDisc(int index) {
    // at() throws on a bad index before currentWeapon changes, so the unchecked
    // weaponSelection[currentWeapon] further down stays in range once SetDisc(0) has succeeded.
    const ItemWeapon& weapon = *weaponSelection.at(index).item;
    currentWeapon = index;
    ShowName(*nameText, weapon.NameItem);
    // The bar moves in tenths while the figure is exact: a power of 84 out of 100 fills 0.8 beside
    // "84", and a reload of 3 out of 5 fills 0.6.
    const auto show = [](Image& bar, Text& figure, int value, float full) {
        ShowShare(bar, float(value), full);
        figure.text = std::to_string(value);
    };
    const WeaponData& data = weapon.weaponParameters;
    show(*powerFill, *powerValue, data.power, 100);
    show(*capacityFill, *capacityValue, data.capacity, 10);
    show(*accuracyFill, *accuracyValue, data.accuracity, 100);
    show(*rechargeRateFill, *rechargeRateValue, data.reload, 5);
    ShowButton();
}

void WeaponSelectionController::OnBuyGunButton_Click(int value) {
    if (RefuseOwned(IsShownRowOwned())) return;
    const WeaponSelection& row = weaponSelection.at(value);
    // Sell runs this as its last step, so the new gun becomes the chosen one only when it has been
    // paid for.
    const auto choose = [value] { VelGameSetting::SetGun(value); };
    if (!Sell({row.price, row.keyPlefsGun, row.item, 1, choose})) return;
    SoundPlayer::Instance->Play("reload_rifle", 1);
    ShowButton();
}

void WeaponSelectionController::OnBuyBulletsButton_Click(int value) {
    const WeaponSelection& row = weaponSelection.at(value);
    // Rounds are sold without a mark of ownership, so they can be bought again. The whole stack
    // must find room, or none of it is sold.
    if (!Sell({.price = row.bulletsPrice, .item = row.bulletsItem, .count = row.bulletsStack}))
        return;
    if (WeaponController::Instance) WeaponController::Instance->ChangeClipSize();
}

void WeaponSelectionController::OnCreated() {
    if (!Instance) Instance = this;
}

void WeaponSelectionController::OnStarted() {
    for (const WeaponSelection& row : weaponSelection) {
        row.priceLabel->text = std::to_string(row.price);
        row.bulletsPriceText->text = std::to_string(row.bulletsPrice);
    }
    // Row 0 is drawn before subscribing, so that a row the carousel reports later replaces it.
    SetDisc(0);
    ScrollSnapRect::scrollWeaponEvent->Add(*this, &WeaponSelectionController::SetDisc);
}

bool WeaponSelectionController::IsShownRowOwned() const {
    const WeaponSelection& row = weaponSelection[currentWeapon];
    return IsOwned(row.unlockItem, row.keyPlefsGun);
}

// The two buttons exclude each other: a gun that is not owned offers itself, and an owned one
// offers its rounds.
void WeaponSelectionController::ShowButton() const {
    const bool isOwned = IsShownRowOwned();
    ShowShadow(!isOwned);
    weaponSelection[currentWeapon].buyButton->SetActive(!isOwned);
    weaponSelection[currentWeapon].bulletsBuyButton->SetActive(isOwned);
}

// Food

void FoodSelectionController::SetDisc(int index) {
    const FoodSelection& row = foodSelection.at(index);
    ShowName(*row.nameText, row.item->NameItem);
    // An addEnergy of 42 fills the bar to 0.4, while the text below gives the full figure.
    ShowShare(*row.fullnessFill, row.item->addEnergy, 100);
    row.valueText->text = FormatNumber(row.item->addEnergy) + "%";
    // This page has no owned state, so the shadow stays up on every row.
    ShowShadow(true);
}

void FoodSelectionController::OnBuyButton_Click(int value) {
    const FoodSelection& row = foodSelection.at(value);
    // The item's identifier serves as the key of the mark, but nothing on this page reads that
    // mark, so the food stays on sale.
    Sell({row.price, row.item->IdItem, row.item});
}

void FoodSelectionController::OnEnabled() {
    ScrollSnapRect::scrollFoodEvent->Add(*this, &FoodSelectionController::SetDisc);
    for (const FoodSelection& row : foodSelection) row.priceLabel->text = std::to_string(row.price);
    // Each opening of the page starts from the first row, until the carousel reports another.
    SetDisc(0);
}

void FoodSelectionController::OnDisabled() {
    // The base has to run as well, since it takes down the alert panels.
    ShopPage::OnDisabled();
    ScrollSnapRect::scrollFoodEvent->Remove(*this);
}

// Bags

void BagSelectionController::SetDisc(int index) {
    const BagSelection& row = bagSelection.at(index);
    currentBag = index;
    ShowName(*row.nameText, row.name);
    ShowShare(*row.capacityFill, row.capacityForShop, 10);
    row.capacityText->text = FormatNumber(row.capacityForShop);
    // ShowPrice returns whether the bag is owned, so an owned one trades the shadow for the
    // purchased panel.
    ShowShadow(!ShowPrice(row));
}

void BagSelectionController::OnBuyBagButton_Click(int i) {
    const BagSelection& shown = bagSelection.at(currentBag);
    if (RefuseOwned(IsOwned(shown.unlockItem, shown.keyPlefsBag))) return;
    const BagSelection& row = bagSelection.at(i);
    // A fractional capacityValue is cut to whole cells: 4.8 adds 4. Sell calls this only after the
    // payment.
    const auto addCells = [cells = int(row.capacityValue)] {
        InventoryInterface::Instance->bonusSlots += cells;
        InventoryInterface::Instance->AddInventorySlots(cells);
    };
    // No item is named, so Sell does not look for room in the inventory.
    if (!Sell({.price = row.price, .markKey = row.keyPlefsBag, .alsoSave = addCells})) return;
    ShowPrice(row);
    // Drawing the shown row again is what brings up the purchased panel after the sale.
    SetDisc(currentBag);
}

void BagSelectionController::OnEnabled() {
    ScrollSnapRect::scrollBagEvent->Add(*this, &BagSelectionController::SetDisc);
    for (const BagSelection& row : bagSelection) ShowPrice(row);
    SetDisc(0);
}

void BagSelectionController::OnDisabled() {
    ShopPage::OnDisabled();
    ScrollSnapRect::scrollBagEvent->Remove(*this);
}

bool BagSelectionController::ShowPrice(const BagSelection& row) {
    // The base's name is needed, because the ShowPrice declared in this class hides the one in
    // ShopPage.
    return ShopPage::ShowPrice(row.unlockItem, row.keyPlefsBag, row.price, *row.priceImg,
                               *row.priceLabel);
}

// Other goods

void OtherSelectionController::SetDisc(int index) {
    const OtherSelection& row = otherSelection.at(index);
    cur = index;
    ShowName(*row.nameText, row.name);
    // Every row gets this same description, whatever its item.
    row.description->text = foundation::Localizator::GetString("Increase_visibility_at_night_time");
    // On this page the two panels have changed roles.
    ShowShadow(ShowPrice(row));
}

void OtherSelectionController::OnBuyNightVisionGlassesButton_Click(int value) {
    const OtherSelection& shown = otherSelection.at(cur);
    if (RefuseOwned(IsOwned(shown.unlockItem, shown.keyPlefs))) return;
    const OtherSelection& row = otherSelection.at(value);
    if (!Sell({row.price, row.keyPlefs, row.item})) return;
    // SetDisc redraws only the shop, so the two buttons that VelGameLogics holds are swapped here.
    VelGameLogics::instance->nightVisionButtonOn->SetActive(true);
    VelGameLogics::instance->nightVisionBuyButton->SetActive(false);
    SetDisc(cur);
}

void OtherSelectionController::OnEnabled() {
    ScrollSnapRect::scrollOtherEvent->Add(*this, &OtherSelectionController::SetDisc);
    for (const OtherSelection& row : otherSelection) ShowPrice(row);
    SetDisc(0);
}

void OtherSelectionController::OnDisabled() {
    ShopPage::OnDisabled();
    ScrollSnapRect::scrollOtherEvent->Remove(*this);
}

bool OtherSelectionController::ShowPrice(const OtherSelection& row) {
    return ShopPage::ShowPrice(row.unlockItem, row.keyPlefs, row.price, *row.buyButton,
                               *row.priceLabel);
}

}  // namespace shell
