/// Moves the rigid bodies, and their objects with them. Private to this folder.
#pragma once

#include <list>
#include <optional>
#include <vector>

#include "engine/physics/collision_scene.h"
#include "engine/physics/rigid_body.h"

namespace engine {

class Dynamics {
public:
    Dynamics();
    static Dynamics& Current();

    /// The body begins to move with the next step, from where its object is then.
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void Step();
    void Present();

private:
    /// Bullet's side of a body. Its poses are those of the shape's centre.
    struct Mover {
        RigidBody* body = nullptr;
        Ref<Collider> collider;
        int depth = 0;  ///< Of its object in the scene tree.
        ShapeSet shapes;
        Pose offset;  ///< Of the centre from the object.
        std::optional<btRigidBody> rigid;
        std::optional<btConeTwistConstraint> joint;

        float age = 0;  ///< Seconds since it was last at rest.
        Pose before;    ///< The last step.
        Pose shown;
        std::uint32_t shownRevision = 0;
        bool isSettled = false;  ///< At rest, and shown so.
    };

    void AdmitNewcomers();
    void Launch(RigidBody& body);
    void Join(Mover& limb);
    void Unjoin(Mover& limb);
    Mover* Find(const RigidBody* body);
    static void Age(Mover& mover);
    static void TakeOrders(Mover& mover);
    void KeepAboveLand(btRigidBody& rigid);

    CollisionScene& scene = CollisionScene::Current();
    std::vector<RigidBody*> newcomers;
    std::list<Mover> movers;  ///< Parents first, since posing one drags its children along.
};

}  // namespace engine
