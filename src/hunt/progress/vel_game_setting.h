/// The player's gold and choices of weapon and bag, shared by every scene and saved as they change.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/per_run.h"

namespace hunt {

class VelGameSetting {
public:
    using ChangeGameSettingsEvent = engine::Event<>;

    /// What is stored under the key of a shop row that has been bought.
    static constexpr std::string_view ownedMark = "unlock";

    static inline engine::PerRun<ChangeGameSettingsEvent> MoneyChanged;
    static inline engine::PerRun<ChangeGameSettingsEvent> GunChanged;
    static inline engine::PerRun<ChangeGameSettingsEvent> BagChanged;

    /// All three are 0 until this has been called. It raises no event.
    static void ReadPrefs();

    static int Money() { return *money; }
    /// The chosen row of the shop's weapon page.
    static int Gun() { return *gun; }
    static int Bag() { return *bag; }

    /// The new balance, not a difference. Nothing keeps it from going below 0.
    static void SetMoney(int value);
    static void SetGun(int value);
    static void SetBag(int value);

    /// The ownership mark under a shop row's key; empty if there is none.
    static std::string GetBuyWeaponst(std::string_view key);
    static void SetBuyWeaponst(std::string_view key, std::string_view value);

private:
    static inline engine::PerRun<int> money;
    static inline engine::PerRun<int> gun;
    static inline engine::PerRun<int> bag;
};

}  // namespace hunt
