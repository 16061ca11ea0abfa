/*
 * Holds what the shop's pages share: the check for ownership, the drawing of names, prices and
 * bars, and the single path of a sale. Sell tests the money and then the room before it changes
 * anything, so a refused sale costs nothing and only raises a short alert.
 */
#include "shell/shop/shop_page.h"

#include "engine/platform/preferences.h"
#include "engine/platform/unicode.h"
#include "foundation/localisation/localizator.h"
#include "hunt/inventory/inventory.h"
#include "hunt/progress/vel_coin_label.h"

namespace shell {

using namespace engine;
using namespace hunt;
using foundation::Localizator;

bool ShopPage::IsOwned(bool unlockItem, std::string_view key) {
    return unlockItem || VelGameSetting::GetBuyWeaponst(key) == VelGameSetting::ownedMark;
}

bool ShopPage::RefuseOwned(bool isOwned) {
    if (isOwned) Log::Error("Кнопка покупки не отключена - ошибка");
    return isOwned;
}

bool ShopPage::ShowPrice(bool unlockItem, std::string_view key, int price, SceneObject& buyButton,
                         Text& priceLabel) {
    const bool isOwned = IsOwned(unlockItem, key);
    buyButton.SetActive(!isOwned);
    priceLabel.text = std::to_string(price);
    return isOwned;
}

void ShopPage::ShowName(Text& label, std::string_view key) {
    // Until the localizator is ready, the label keeps the text it has.
    if (*Localizator::isInited) label.text = ToUpper(Localizator::GetString(key));
}

void ShopPage::ShowShare(Image& bar, float value, float full) {
    // Rounds to tenths: 37 of 100 becomes 3.7, then 4, then a fill of 0.4. A full of zero would
    // divide by zero.
    bar.SetFill(float(RoundToInt(value * 10 / full)) / 10);
}

bool ShopPage::Sell(const Sale& sale) {
    if (VelGameSetting::Money() < sale.price) {
        Refuse(notEnoughMoneyPanel, alertMoney);
        return false;
    }
    // A sale without an item, such as a bag, skips this test.
    if (sale.item && Inventory::Instance->GetCell(*sale.item, sale.count) <= 0) {
        Refuse(notEnoughSlotsPanel, alertSlots);
        return false;
    }
    // Lives until the function returns, so the mark, the payment, the goods and alsoSave all fall
    // within one batch.
    const Preferences::Batch wholeSale;
    if (!sale.markKey.empty())
        VelGameSetting::SetBuyWeaponst(sale.markKey, VelGameSetting::ownedMark);
    // SetMoney takes the change in the balance here, hence the minus sign.
    VelCoinLabel::instance->SetMoney(-sale.price);
    if (sale.item) Inventory::Instance->AddItem(sale.item, sale.count);
    if (sale.alsoSave) sale.alsoSave();
    return true;
}

void ShopPage::ShowShadow(bool shown) const {
    shadowPanel->SetActive(shown);
    purchasedPanel->SetActive(!shown);
}

void ShopPage::OnDisabled() {
    // Leaving the page ends its alerts, which would otherwise never take their panels down.
    for (const Ref<SceneObject>& panel : {notEnoughMoneyPanel, notEnoughSlotsPanel}) {
        if (panel) panel->SetActive(false);
    }
}

void ShopPage::Refuse(Ref<SceneObject> panel, RoutineHandle& alert) {
    // A second refusal during an alert does not prolong it: the panel still goes down half a
    // second after the first.
    if (!alert.IsRunning()) alert = Run(Alert(panel));
}

Routine ShopPage::Alert(Ref<SceneObject> panel) {
    panel->SetActive(true);
    // Game time stands still in the tent.
    co_await RealSeconds(0.5f);
    panel->SetActive(false);
}

}  // namespace shell
