/// The four pages of the tent's shop. Each shows the row that its carousel has settled on, and each
/// buy button passes the index of its own row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/shop/shop_page.h"

namespace shell {

class WeaponSelectionController : public ShopPage {
public:
    struct WeaponSelection {
        std::shared_ptr<const hunt::ItemWeapon> item;
        int price = 0;
        std::string keyPlefsGun;
        bool unlockItem = false;  ///< Owned from the start.
        engine::Ref<engine::Text> priceLabel;
        engine::Ref<engine::SceneObject> buyButton;

        hunt::ItemRecord bulletsItem;
        int bulletsPrice = 0;
        int bulletsStack = 0;  ///< Rounds in one purchase.
        engine::Ref<engine::Text> bulletsPriceText;
        engine::Ref<engine::SceneObject> bulletsBuyButton;
    };

    std::vector<WeaponSelection> weaponSelection;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> powerFill, capacityFill, accuracyFill, rechargeRateFill;
    engine::Ref<engine::Text> powerValue, capacityValue, accuracyValue, rechargeRateValue;

    static inline engine::PerRunRef<WeaponSelectionController> Instance;

    void SetDisc(int index);
    void OnBuyGunButton_Click(int value);
    void OnBuyBulletsButton_Click(int value);

private:
    void OnCreated() override;
    /// Start it ahead of its carousel, which then tells it the stored row.
    void OnStarted() override;
    bool IsShownRowOwned() const;
    void ShowButton() const;

    int currentWeapon = 0;
};

/// Food is never owned, and can be bought again at once.
class FoodSelectionController : public ShopPage {
public:
    struct FoodSelection {
        std::shared_ptr<const hunt::ItemFood> item;
        int price = 0;
        engine::Ref<engine::Text> nameText, valueText, priceLabel;
        engine::Ref<engine::Image> fullnessFill;
    };

    std::vector<FoodSelection> foodSelection;

    void SetDisc(int index);
    void OnBuyButton_Click(int value);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

class BagSelectionController : public ShopPage {
public:
    struct BagSelection {
        int price = 0;
        std::string keyPlefsBag;
        std::string name;           ///< A localisation key.
        float capacityForShop = 0;  ///< What is shown, of 10.
        float capacityValue = 0;    ///< The cells that it adds.
        bool unlockItem = false;
        engine::Ref<engine::Text> nameText, capacityText, priceLabel;
        engine::Ref<engine::Image> capacityFill;
        engine::Ref<engine::SceneObject> priceImg;
    };

    std::vector<BagSelection> bagSelection;

    void SetDisc(int index);
    void OnBuyBagButton_Click(int i);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Returns whether it is owned.
    static bool ShowPrice(const BagSelection& row);

    int currentBag = 0;
};

class OtherSelectionController : public ShopPage {
public:
    struct OtherSelection {
        hunt::ItemRecord item;
        int price = 0;
        std::string keyPlefs;
        std::string name;  ///< A localisation key.
        bool unlockItem = false;
        engine::Ref<engine::Text> nameText, description, priceLabel;
        engine::Ref<engine::SceneObject> buyButton;
    };

    std::vector<OtherSelection> otherSelection;

    void SetDisc(int index);
    void OnBuyNightVisionGlassesButton_Click(int value);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Returns whether it is owned.
    static bool ShowPrice(const OtherSelection& row);

    int cur = 0;
};

}  // namespace shell
