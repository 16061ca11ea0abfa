/*
 * Holds gold, weapon and bag in memory for quick reading and copies each change to storage at
 * once. A setter updates both before it raises its event, so a listener that reads the value back
 * gets the new one. The shop's ownership marks are not held in memory: they go straight to storage
 * and raise nothing.
 */
#include "hunt/progress/vel_game_setting.h"

#include "foundation/save/keystash_helper.h"

namespace hunt {
namespace {

using foundation::KeystashHelper;

constexpr std::string_view moneyKey = "money";
constexpr std::string_view gunKey = "gun";
constexpr std::string_view bagKey = "bag";

}  // namespace

void VelGameSetting::ReadPrefs() {
    *money = KeystashHelper::GetInt(moneyKey, 0);
    *gun = KeystashHelper::GetInt(gunKey, 0);
    *bag = KeystashHelper::GetInt(bagKey, 0);
}

void VelGameSetting::SetMoney(int value) {
    KeystashHelper::SetInt(moneyKey, *money = value);
    MoneyChanged->Raise();
}

void VelGameSetting::SetGun(int value) {
    KeystashHelper::SetInt(gunKey, *gun = value);
    GunChanged->Raise();
}

void VelGameSetting::SetBag(int value) {
    KeystashHelper::SetInt(bagKey, *bag = value);
    BagChanged->Raise();
}

std::string VelGameSetting::GetBuyWeaponst(std::string_view key) {
    return KeystashHelper::GetString(key, "");
}

void VelGameSetting::SetBuyWeaponst(std::string_view key, std::string_view value) {
    KeystashHelper::SetString(key, value);
}

}  // namespace hunt
