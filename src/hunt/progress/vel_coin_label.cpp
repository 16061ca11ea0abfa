/*
 * Ties a scene's gold labels to the shared balance. Amounts go to VelGameSetting, whose
 * MoneyChanged event brings the result back to the labels. The saved balance is read on creation,
 * before the starting grant may replace it.
 */
#include "hunt/progress/vel_coin_label.h"

#include "engine/platform/preferences.h"
#include "foundation/save/keystash_helper.h"

namespace hunt {

using namespace engine;
using foundation::KeystashHelper;

void VelCoinLabel::SetMoney(int value) {
    VelGameSetting::SetMoney(money() + value);
}

void VelCoinLabel::MoneyLabels() const {
    for (const Ref<Text>& label : moneyLabel) label->text = std::to_string(money());
}

void VelCoinLabel::OnCreated() {
    instance = this;
    VelGameSetting::ReadPrefs();
}

void VelCoinLabel::OnEnabled() {
    VelGameSetting::MoneyChanged->Add(*this, &VelCoinLabel::MoneyLabels);
    if (!DailyBonusItem) return;
    DailyBonusItem->delivered.Add(*this, [this] { SetMoney(DailyBonusItem->ValueConsumable); });
}

void VelCoinLabel::OnStarted() {
    if (SetKeystashMoney != 0 && !KeystashHelper::GetBool(KEY_FIRST_MONEY, false)) {
        // The gold and its flag belong together: with the gold stored but not the flag, the next
        // start would set the balance back to the starting sum.
        const Preferences::Batch wholeGrant;
        VelGameSetting::SetMoney(SetKeystashMoney);
        KeystashHelper::SetBool(KEY_FIRST_MONEY, true);
    }
    MoneyLabels();
}

void VelCoinLabel::OnDisabled() {
    VelGameSetting::MoneyChanged->Remove(*this);
    if (DailyBonusItem) DailyBonusItem->delivered.Remove(*this);
}

}  // namespace hunt
