/// What both the dog and the drone look for.
#pragma once

#include <limits>

#include "hunt/animals/vel_animals_logic.h"

namespace hunt {

/// The object that the nearest living animal's agent moves; the first of equals. Null if none
/// lives.
inline engine::SceneObject* NearestAnimal(engine::Vec3 from) {
    engine::SceneObject* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (const VelAnimalsLogic* animal : VelAnimalsLogic::Living()) {
        const float distance = glm::distance(animal->agent->Object().transform.Position(), from);
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = &animal->agent->Object();
    }
    return nearest;
}

}  // namespace hunt
