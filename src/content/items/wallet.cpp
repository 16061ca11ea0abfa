/*
 * Connects the gold, the timed bonus and the shop's prices with the widgets that show them.
 * AddWallet makes the label object that GoldChip then needs.
 */
#include "content/items/wallet.h"

#include "content/bonuses/bonuses.h"
#include "content/items/shop_rows.h"
#include "content/theme/theme.h"
#include "hunt/progress/notification.h"

namespace content {

using namespace engine;
using hunt::VelCoinLabel;

VelCoinLabel& AddWallet() {
    auto& wallet = CreateObject("Wallet").Add<VelCoinLabel>();
    wallet.SetKeystashMoney = ShopRows::StartingGold();
    wallet.DailyBonusItem = Bonuses::Current().timed->ShopData;
    StartBonuses();
    return wallet;
}

SceneObject& GoldChip(Element parent, VelCoinLabel& wallet) {
    auto& chip = Named(Chip(parent), "Gold");
    Tinted(Icon(chip, "coin", 24), palette::amber);
    // Added to a list, so several chips can show one wallet.
    wallet.moneyLabel.emplace_back(Figure(chip));
    return chip;
}

void AffordableBadge(Element element) {
    auto& badge = element.object.Add<hunt::Brevin::Notification>();
    badge.numberImage = At(Badge(element, {}), anchor::topRight, Vec2(-5));
    badge.numberText = badge.numberImage->FindInChildren<Text>(Inactive::Include);

    const ShopRows shop = ShopRows::Load();
    // Food is left out of the count.
    for (const auto* page : {&shop.weapons, &shop.bags, &shop.other}) {
        for (const ShopRow& row : *page) {
            // Free things are owned from the start, so they are nothing to buy.
            if (row.IsFree()) continue;
            badge.items.push_back({row.item->NameItem, row.price, row.key,
                                   std::string(hunt::VelGameSetting::ownedMark)});
        }
    }
}

}  // namespace content
