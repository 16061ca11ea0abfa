/// What the four pages of the tent's shop share: the checks before a sale, the refusals, and the
/// sale itself, which is saved whole or not at all.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hunt/inventory/item.h"

namespace shell {

class ShopPage : public engine::Component {
public:
    engine::Ref<engine::SceneObject> notEnoughMoneyPanel;
    engine::Ref<engine::SceneObject> notEnoughSlotsPanel;  ///< The bag page needs none.
    /// One of the two is shown, by whether the row on show is owned.
    engine::Ref<engine::SceneObject> shadowPanel;
    engine::Ref<engine::SceneObject> purchasedPanel;

protected:
    struct Sale {
        int price = 0;
        std::string_view markKey;  ///< Where the purchase is recorded, if anywhere.
        hunt::ItemRecord item;     ///< What goes into the inventory, if anything.
        int count = 1;
        std::function<void()> alsoSave;
    };

    static bool IsOwned(bool unlockItem, std::string_view key);
    /// Logs that the button should have been hidden, if the row is owned.
    static bool RefuseOwned(bool isOwned);
    /// Shows the row's price, and its buy button only while it is not owned; returns whether it is.
    static bool ShowPrice(bool unlockItem, std::string_view key, int price,
                          engine::SceneObject& buyButton, engine::Text& priceLabel);
    static void ShowName(engine::Text& label, std::string_view key);
    /// To the nearest tenth of the bar.
    static void ShowShare(engine::Image& bar, float value, float full);

    /// False, with a refusal on the screen, for want of gold or room.
    bool Sell(const Sale& sale);
    void ShowShadow(bool shown) const;
    void OnDisabled() override;

private:
    engine::Routine Alert(engine::Ref<engine::SceneObject> panel);
    void Refuse(engine::Ref<engine::SceneObject> panel, engine::RoutineHandle& alert);

    engine::RoutineHandle alertMoney;
    engine::RoutineHandle alertSlots;
};

}  // namespace shell
