/*
 * Keeps the badge's count in step with the gold while enabled; `OnDisabled` ends the subscription
 * that `OnEnabled` makes.
 */
#include "hunt/progress/notification.h"

#include <algorithm>

#include "hunt/progress/vel_game_setting.h"

namespace hunt::Brevin {

void Notification::ShowNumberMessage() const {
    if (items.empty()) return;
    // Each row is held against the whole purse: with 500 gold, unowned rows at 300 and 400 both
    // count, though he cannot buy both.
    const auto count = std::count_if(items.begin(), items.end(), [](const Items& row) {
        return VelGameSetting::Money() >= row.price &&
               VelGameSetting::GetBuyWeaponst(row.namePlefs) != row.key;
    });
    numberText->text = std::to_string(count);
    numberImage->SetActive(count > 0);
}

void Notification::OnCreated() {
    if (!Instance) Instance = this;
}

void Notification::OnEnabled() {
    VelGameSetting::MoneyChanged->Add(*this, &Notification::ShowNumberMessage);
    // The gold may have changed while it was hidden.
    if (HasStarted()) ShowNumberMessage();
}

void Notification::OnDisabled() {
    VelGameSetting::MoneyChanged->Remove(*this);
}

}  // namespace hunt::Brevin
