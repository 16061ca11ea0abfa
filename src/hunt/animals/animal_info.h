/// A species' balance record, shared by all its animals and filled by the remote balance.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace hunt {

/// The running speed within a range of health, both ends included.
struct RangeSpeed {
    float Speed = 0;
    float MaxHealthPercent = 0;
    float MinHealthPercent = 0;
};

struct AnimalInfo {
    std::string id;
    int health = 0;
    int damage = 0;             ///< Of one bite.
    float visionDistance = 0;   ///< Metres; only prey go by it.
    float hearingDistance = 0;  ///< A shot from nearer than this alarms it.
    float walkSpeed = 0;        ///< Metres a second.
    std::vector<RangeSpeed> speedList;

    bool IsInit = false;
    /// Animals that came into the world before the balance did are waiting for this.
    engine::Event<> OnInit;

    void Init(int newHealth, int newDamage, float vision, float hearing, float walkSpped,
              std::vector<RangeSpeed> speeds) {
        health = newHealth;
        damage = newDamage;
        visionDistance = vision;
        hearingDistance = hearing;
        walkSpeed = walkSpped;
        speedList = std::move(speeds);
        IsInit = true;
        OnInit.Raise();
    }
};

}  // namespace hunt
