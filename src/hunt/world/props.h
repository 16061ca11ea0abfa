/// Small things that stand about in a hunting ground and react to the hunter.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hunt {

/// Something to pick up, which grows back.
class DornBonus : public engine::Component {
public:
    float ActiveTime = 0;  ///< Seconds of game time for which it is gone.

    void DisableBonus();
};

/// On a trigger: tells when something with a certain tag comes and goes.
class VelDoorTrigger : public engine::Component {
public:
    std::string collisionTagObj;
    engine::Event<> openDoor;
    engine::Event<> closeDoor;

private:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerLeft(engine::Collider& other) override;
};

/// Sees to it that there is exactly one hunter, and that he starts here.
class VelStartPoint : public engine::Component {
public:
    bool spawnPlayerToStart = false;  ///< If the scene has none.
    std::string spawnObject;          ///< A template under "Blueforms/Player/".

private:
    void OnCreated() override;
};

}  // namespace hunt
