/// Lets the remote configuration's provider "balance" overwrite the designers' numbers, once a run.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "hunt/animals/animal_info.h"
#include "hunt/weapons/weapon_info.h"

namespace hunt {

class CharacterMotor;

/// An absent number reads as 0 and an absent list as empty. A bad entry is logged and skipped, and
/// so is a base speed that is absent or not above 0, with every speed that it would scale.
class BaseBalancer : public engine::Component {
public:
    virtual void Init() = 0;
    virtual void LoadBalance(const engine::Json& config) = 0;
};

class WeaponBalancer : public BaseBalancer {
public:
    std::vector<std::shared_ptr<WeaponInfo>> weapons;

    void Init() override;
    void LoadBalance(const engine::Json& config) override;

private:
    std::map<std::string, std::shared_ptr<WeaponInfo>> weaponsDictionary;
};

class AnimalsBalancer : public BaseBalancer {
public:
    engine::Ref<CharacterMotor> player;  ///< May be empty.
    std::vector<std::shared_ptr<AnimalInfo>> animals;

    void Init() override;
    void LoadBalance(const engine::Json& config) override;
    /// Gives a motor the base speed, if a balance has brought one.
    void PassSpeedTo(CharacterMotor& motor) const;

private:
    std::map<std::string, std::shared_ptr<AnimalInfo>> animalsDictionary;
    std::optional<float> baseSpeed;
};

/// The first one applies the balance, and stays for the run. Every hunting scene brings one.
class BalanceController : public engine::Component {
public:
    bool isLocal = false;  ///< Reads the shipped file, and asks no server.
    std::vector<engine::Ref<BaseBalancer>> balancers;

    static inline engine::PerRunRef<BalanceController> instance;

private:
    static constexpr std::string_view DEFAULT_STORAGE_CONFIGS = "default_storage_config";
    static constexpr std::string_view FILE_NAME = "default_storage_config.json";
    static constexpr std::string_view PROVIDER = "balance";
    static constexpr std::string_view CONFIG = "config";

    void OnCreated() override;
    void YieldTo(const BalanceController& first);
};

}  // namespace hunt
