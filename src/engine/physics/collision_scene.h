/// Keeps Bullet's picture of the colliders, and answers from it. Private to this folder.
#pragma once

#include <array>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"
#include "engine/physics/shape_set.h"

namespace engine {

/// Which colliders a ray is to notice.
struct RayFilter {
    LayerMask layers = LayerMask::All();
    bool solids = false;
    bool targets = false;
    bool triggers = false;
};

/// Where a moving shape meets a collider, or how a resting one overlaps it.
struct Contact {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;         ///< Out of the collider.
    float distance = 0;  ///< Travelled until they meet; negative, the depth of an overlap.
};

/// The picture is brought up to date only when someone looks, and then only for the role looked at:
/// hit zones cost nothing in a frame without a ray, and never burden a physics step. A ray brings
/// up to date only the colliders of those animated bodies that it passes near.
class CollisionScene {
public:
    /// Bullet's filter bits: bodies collide with solids, and nothing else collides at all.
    static constexpr int solidGroup = 1;
    static constexpr int bodyGroup = 2;

    CollisionScene();
    static CollisionScene& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reshape(Collider& collider);
    /// While a moving body stands in for a solid collider, that is only a target for rays.
    void SetCarried(Collider& collider, bool isCarried);

    /// The nearest hit on each collider, in order of distance.
    std::vector<RayHit> Cast(const Ray& ray, float maxDistance, const RayFilter& filter);
    /// The first solid that the shape runs into. What it only grazes or is leaving does not count.
    std::optional<Contact> Sweep(const btConvexShape& shape, const Ray& way, float length);
    std::vector<Contact> Overlaps(btConvexShape& shape, Vec3 position, Collider::Role role);
    const HeightField* LandAt(Vec3 point);

    /// The world of the solids, in which bodies move.
    btDiscreteDynamicsWorld& SolidWorld() { return solids; }
    void Synchronise(Collider::Role role);

private:
    struct Group;

    /// One enabled collider. Entries move between lists, and keep their address while they do.
    struct Entry {
        Collider* collider;
        const Transform* transform;
        std::uint32_t revision = 0;
        std::optional<Collider::Role> role;  ///< Nothing while it waits for its shapes.
        bool isCarried = false;
        Vec3 squaredScale;
        ShapeSet shapes;
        std::vector<btCollisionObject> objects;  ///< One for each part of `shapes`.
        Group* group = nullptr;                  ///< Nothing while it is looked at on its own.
    };
    using Entries = std::list<Entry>;

    /// The colliders on the bones that one animator poses, which turn but hardly shift: all of
    /// them lie within `reach` of where the animated object stands, whatever the pose.
    struct Group {
        const Transform* root;
        Vec3 squaredScale;  ///< The root's, by which `reach` was reckoned.
        float reach = 0;    ///< Metres.
        std::vector<Entries::iterator> members;
        bool isPassedBy = false;  ///< The last ray did not come near, and the members are stale.
    };

    static const Entry& EntryOf(const btCollisionObject& object);
    static std::optional<RayHit> CastAt(btCollisionObject& object, const Ray& ray, float length);

    btCollisionWorld& WorldOf(Collider::Role role);
    Entries& EntriesOf(Collider::Role role) { return shaped[int(role)]; }
    /// Leaves alone the groups that the ray, if there is one, passes by.
    void Synchronise(Collider::Role role, const Ray* ray, float length);
    /// False if the entry has been rescaled, and must be shaped again.
    static bool Place(Entry& entry, btCollisionWorld& world);
    void ShapeNewcomers();
    /// Moves it from `list` into its group, or among those looked at on their own.
    void Join(Entries& list, Entries::iterator entry);
    void Leave(Entry& entry);
    /// Groups the colliders afresh, after any of them may have moved to another tree.
    void Regroup();
    void Shape(Entry& entry);
    void Unshape(Entries::iterator entry);
    static void Place(Entry& entry);

    // Bullet's worlds reach into their objects when they go, so the entries must outlast them.
    Entries unshaped;
    std::array<Entries, 3> shaped;  ///< Those that belong to no group.
    std::array<Entries, 3> grouped;
    std::array<std::unordered_map<const Transform*, Group>, 3> groups;
    std::uint64_t groupedAt = 0;  ///< How many times objects had changed parents.
    bool isRegroupDue = false;    ///< A body has begun to move below an animated object.
    std::unordered_map<const Collider*, Entries::iterator> entries;
    std::vector<const HeightField*> lands;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btSequentialImpulseConstraintSolver solver;
    btDbvtBroadphase solidTree;
    btDbvtBroadphase targetTree;
    btDbvtBroadphase triggerTree;
    btDiscreteDynamicsWorld solids{&dispatcher, &solidTree, &solver, &configuration};
    btCollisionWorld targets{&dispatcher, &targetTree, &configuration};
    btCollisionWorld triggers{&dispatcher, &triggerTree, &configuration};
};

}  // namespace engine
