/// The six species and the yeti, from data/species.json. Its health, speeds, senses and damage
/// hold only until the balance has replaced them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "hunt/animals/animal_info.h"

namespace hunt {
class WildAnimal;
}

namespace content {

struct Species {
    struct Loot {
        std::string item;
        int least = 0;
        int most = 0;
    };

    std::string name;  ///< Of its objects: "Deer".
    /// Its `id`, "deer", also names the body, the sounds and what a kill scores in a quest.
    std::shared_ptr<hunt::AnimalInfo> info;
    hunt::WildAnimal& (*addLogic)(engine::SceneObject&) = nullptr;
    float kilograms = 0;
    float runSpeed = 0;
    float sight = 0;  ///< Metres, like the next. Both are for predators only.
    float biteReach = 0;
    /// Degrees that a dead one's legs bend at each joint. Long stiff legs prop a body on its
    /// side, where loose ones would let it roll onto its back and show its belly.
    float legSwing = 35;
    std::vector<engine::Color> coats;  ///< Tints, of which each animal draws one.
    std::vector<Loot> loot;
};

/// Read once a run. Throws `ResourceError` for a mistake in the file.
const std::vector<Species>& AllSpecies();
/// For the balancer.
std::vector<std::shared_ptr<hunt::AnimalInfo>> AnimalRecords();

/// Adds the templates "Animals/Deer", "Animals/Fox" and so on to the resources.
void RegisterAnimals();
/// Throws if there is no species of that name.
engine::ObjectTemplate AnimalTemplate(std::string_view name);
/// A predator that has the hunter's scent wherever he is.
engine::ObjectTemplate EnemyTemplate(std::string_view name);

}  // namespace content
