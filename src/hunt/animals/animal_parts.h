/// The small components that stand beside an animal's logic.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/material.h"

namespace hunt {

class VelAnimalsLogic;

/// On a trigger round the animal: a shot whose line passes through it is heard.
class VelAnimalTrigger : public engine::Component {
public:
    /// `position` is the shooter's.
    void OnShot(engine::Vec3 position) const;

private:
    void OnStarted() override;

    engine::Ref<VelAnimalsLogic> animalsLogic;
};

/// Feeds the agent's pace to the animator's parameter "Speed".
class VelAnimalsAnimatorController : public engine::Component {
public:
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;

    /// These three are there for a clip's events to call.
    void Attack();
    /// Lets the bodies below it fall.
    void OnDeath();
    void PlayerDamage() {}

private:
    void OnFrame() override;

    float speed = 0;
};

/// Draws a coat for the mesh on its object.
class AnimalMaterial : public engine::Component {
public:
    std::vector<engine::Material> newMat;

private:
    void OnStarted() override;
};

}  // namespace hunt
