/// A scene's wallet: it shows the balance, takes and pays, and grants the starting gold.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "hunt/progress/shop_data.h"
#include "hunt/progress/vel_game_setting.h"

namespace hunt {

class VelCoinLabel : public engine::Component {
public:
    int SetKeystashMoney = 0;  ///< The starting gold, once for an installation; 0 grants nothing.
    std::vector<engine::Ref<engine::Text>> moneyLabel;
    std::shared_ptr<ShopData> DailyBonusItem;  ///< Paid whenever it is delivered; may be empty.

    static inline engine::PerRunRef<VelCoinLabel> instance;

    static int money() { return VelGameSetting::Money(); }
    /// Adds a signed amount. Whoever charges has checked the balance.
    void SetMoney(int value);
    void MoneyLabels() const;

private:
    static constexpr std::string_view KEY_FIRST_MONEY = "Key_first";

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
};

}  // namespace hunt
