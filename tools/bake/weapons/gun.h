/// The five weapons as objects. In a gun's own space the bore is the z axis, and z = 0 is the rear
/// of the action, above the trigger.
#pragma once

#include "bake/kit/mesh.h"
#include "bake/recipe.h"

namespace bake {

/// The joints of a weapon in the hunter's hands, in the order of its model's nodes.
enum Joint { ElbowJoint, GunJoint, ActionJoint, LoadJoint, LeftJoint, RightJoint, JointCount };

enum class Mechanism { TurnBolt, Pump, SelfLoading, Bowstring };

struct Gun {
    Mechanism mechanism = Mechanism::TurnBolt;
    /// Bound to the gun, to its action (bolt, pump or string) and to its load (magazine, shell or
    /// quarrel).
    Mesh mesh;
    Vec3 muzzle;
    Vec3 eye;      ///< On the line of the sights.
    Vec3 foreEnd;  ///< Where the left hand holds it.
    Vec3 load;     ///< Where the left hand takes hold of the load.
    Vec3 handle;   ///< Where a hand takes hold of the action.
    Vec3 grip{0, -0.052f, -0.085f};
};

/// The weapon that the text `design` names, in the colours of `palette`.
Gun BuildGun(const Recipe& design, const Recipe& palette);

}  // namespace bake
