/*
 * Overwrites the records of weapons and animals with the numbers of a JSON document, read from the
 * shipped file or from the preferences. The controller first has each balancer index its records
 * by ID, then hands all of them the same configuration. ForEachEntry matches entries to records,
 * and the readers below it throw on bad values, so that a failure costs one entry and not the
 * whole list. A controller that finds another already in place passes the base speed on and
 * removes itself.
 */
#include "hunt/balance/balance_controller.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/packaged_file.h"
#include "engine/platform/preferences.h"
#include "foundation/config/kelconfigs_handler.h"
#include "hunt/player/character_motor.h"

namespace hunt {
namespace {

using namespace engine;

constexpr std::string_view ID = "Id";
constexpr std::string_view WEAPONS = "Weapons";
constexpr std::string_view DAMAGE = "Damage";
constexpr std::string_view DISTANCE = "Distance";
constexpr std::string_view HEAD_DAMAGE_LIST = "HeadDamageList";
constexpr std::string_view BODY_DAMAGE_LIST = "BodyDamageList";
constexpr std::string_view BASE_SPEED = "BaseSpeed";
constexpr std::string_view ANIMALS = "Animals";
constexpr std::string_view HEALTH = "Health";
constexpr std::string_view VISION_DISTANCE = "VisionDistance";
constexpr std::string_view HEARING_DISTANCE = "HearingDistance";
constexpr std::string_view WALK_SPEED = "WalkSpeed";
constexpr std::string_view SPEED_LIST = "SpeedList";

/// Far above any sensible figure, and low enough that the product of two stays finite.
constexpr double largestNumber = 1e6;

// Throws on text, on negative numbers and on those above the limit; ForEachEntry catches that. The
// limit also keeps the later conversions to int within range.
float Number(const Json& entry, std::string_view key) {
    const Json& value = Member(entry, key);
    if (value.is_null()) return 0;
    if (!value.is_number() || value < 0 || value > largestNumber) {
        throw std::runtime_error(fmt::format("\"{}\" is not a sensible number", key));
    }
    return value.get<float>();
}

// A null member gives an empty list. A plain number or text is walked as a single element, which
// is not an object and so throws.
template <class Read>
auto ListOf(const Json& entry, std::string_view key, Read read) {
    std::vector<decltype(read(entry))> list;
    for (const Json& element : Member(entry, key)) {
        if (!element.is_object()) throw std::runtime_error(fmt::format("\"{}\" is no list", key));
        list.push_back(read(element));
    }
    return list;
}

WeaponDamageRange ReadBand(const Json& band) {
    return {Number(band, "MinDistance"), Number(band, "MaxDistance"), Number(band, DAMAGE)};
}

// The first record with an ID keeps it; a later duplicate is logged and gets no balance through
// this index.
template <class Record>
auto IndexById(const std::vector<std::shared_ptr<Record>>& records, std::string_view kind) {
    std::map<std::string, std::shared_ptr<Record>> index;
    for (const auto& record : records) {
        if (index.emplace(record->id, record).second) continue;
        Log::Error("{} с ID {} уже было добавлено!", kind, record->id);
    }
    return index;
}

template <class Index, class Apply>
void ForEachEntry(const Json& config, std::string_view list, const Index& records, Apply apply) {
    const Json& entries = Member(config, list);
    // Null passes this check and is walked as empty, so a configuration without this list is no
    // error.
    if (!entries.is_null() && !entries.is_array()) {
        // Walked as it is, a number or a text would be taken for one entry that names nothing.
        Log::Error("The balance's \"{}\" is skipped: it is {} {}, not a list of entries", list,
                   entries.is_object() || entries.is_array() ? "an" : "a", entries.type_name());
        return;
    }
    for (const Json& entry : entries) {
        const std::string id = TextOf(Member(entry, ID));
        // The try stands inside the loop so that the entries after a bad one are still applied.
        try {
            if (!records.contains(id)) throw std::runtime_error("there is no such record");
            apply(*records.at(id), entry);
        } catch (const std::exception& failure) {
            Log::Error("The balance of \"{}\" in {} is skipped: {}", id, list, failure.what());
        }
    }
}

/// A base speed of 0, or none, would leave the hunter unable to take a step and every animal
/// standing, and the cached answer would keep it so in every later run: the designers' speeds
/// stay instead.
std::optional<float> BaseSpeedOf(const Json& config) {
    // Zero is refused here, although Number would accept it.
    const Json& given = Member(config, BASE_SPEED);
    if (given.is_number() && given > 0 && given <= largestNumber) return given.get<float>();
    if (given.is_null()) {
        Log::Error("The balance has no \"{}\", so every speed stays as the game sets it",
                   BASE_SPEED);
    } else {
        Log::Error(
            "The balance's \"{}\" of {} is refused, so every speed stays as the game sets it",
            BASE_SPEED, given.dump());
    }
    return {};
}

}  // namespace

void WeaponBalancer::Init() {
    weaponsDictionary = IndexById(weapons, "Оружие");
}

void WeaponBalancer::LoadBalance(const Json& config) {
    ForEachEntry(config, WEAPONS, weaponsDictionary, [](WeaponInfo& weapon, const Json& entry) {
        // The arguments are all read before Init runs, so a bad number or band leaves this weapon
        // as it was. Fractions of the damage are cut off: 12.9 becomes 12.
        weapon.Init(int(Number(entry, DAMAGE)), Number(entry, DISTANCE),
                    ListOf(entry, HEAD_DAMAGE_LIST, ReadBand),
                    ListOf(entry, BODY_DAMAGE_LIST, ReadBand));
    });
}

void AnimalsBalancer::Init() {
    animalsDictionary = IndexById(animals, "Животное");
}

void AnimalsBalancer::LoadBalance(const Json& config) {
    const std::optional<float> unit = BaseSpeedOf(config);
    // A refused speed does not erase one that was accepted before.
    if (unit) baseSpeed = unit;
    if (player) PassSpeedTo(*player);

    // Dereferences the unit unchecked, so it may be used only where there is one, as the condition
    // on the speed list below ensures.
    const auto readSpeed = [&unit](const Json& band) {
        return RangeSpeed{Number(band, "Speed") * *unit, Number(band, "MaxHealthPercent"),
                          Number(band, "MinHealthPercent")};
    };
    // Speeds in the document are multiples of the base speed: with a base of 4, a WalkSpeed of 0.5
    // becomes 2. Without a base the animal keeps its own speeds, but health, damage and distances
    // are still replaced.
    ForEachEntry(config, ANIMALS, animalsDictionary, [&](AnimalInfo& animal, const Json& entry) {
        animal.Init(int(Number(entry, HEALTH)), int(Number(entry, DAMAGE)),
                    Number(entry, VISION_DISTANCE), Number(entry, HEARING_DISTANCE),
                    unit ? Number(entry, WALK_SPEED) * *unit : animal.walkSpeed,
                    unit ? ListOf(entry, SPEED_LIST, readSpeed) : animal.speedList);
    });
}

void AnimalsBalancer::PassSpeedTo(CharacterMotor& motor) const {
    if (!baseSpeed) return;
    motor.maxForwardSpeed = motor.maxSidewaysSpeed = motor.maxBackwardsSpeed = *baseSpeed;
}

void BalanceController::OnCreated() {
    // Has to come before everything else, so that a later controller neither outlives its scene
    // nor loads the balance again.
    if (instance) return YieldTo(*instance);
    instance = this;
    KeepAcrossScenes(Object());
    // The indexes must exist before LoadBalance, which would otherwise find no record for any
    // entry.
    for (const Ref<BaseBalancer>& balancer : balancers) balancer->Init();

    if (!isLocal) foundation::KelconfigsHandler::KelConfigs();
    const Json document =
        ParseJsonOrNull(isLocal ? PackagedFile::ReadNow(FILE_NAME)
                                : Preferences::GetString(DEFAULT_STORAGE_CONFIGS));
    const Json& config = Member(document, PROVIDER, CONFIG);
    // Without a usable configuration the records keep the designers' numbers.
    if (!config.is_object()) return;
    for (const Ref<BaseBalancer>& balancer : balancers) {
        Guarded([&] { balancer->LoadBalance(config); });
    }
}

void BalanceController::YieldTo(const BalanceController& first) {
    // The records last for the run, but each hunt has a new hunter.
    const auto* own = Object().FindInChildren<AnimalsBalancer>();
    // This scene's own balancer has loaded nothing and so has no base speed; the first
    // controller's balancer has it, if one was accepted.
    const auto* applied = first.Object().FindInChildren<AnimalsBalancer>();
    if (own && own->player && applied) applied->PassSpeedTo(*own->player);
    Destroy(Object());
}

}  // namespace hunt
