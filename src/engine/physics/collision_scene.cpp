/*
 * Keeps colliders as Bullet objects in three worlds, one for each role, and answers rays, sweeps
 * and overlaps from them. An entry waits in the unshaped list until a query synchronises the
 * scene, then moves to its role's list or, if animated joints carry it, to a group. Queries
 * synchronise first, which places what has moved and rebuilds what was rescaled. For a ray, a
 * group that it passes by is skipped whole, so Bullet's bounds for its members may be out of date.
 */
#include "engine/physics/collision_scene.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/animation/animator.h"
#include "engine/physics/land_shape.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

using Role = Collider::Role;

PerRun<CollisionScene> current;

/// Collects the objects whose bounds a ray crosses.
struct Crossed final : btBroadphaseRayCallback {
    // The direction must have unit length, so that the limit on the ray is in metres. An axis
    // along which the ray does not move gets a huge number in place of a division by zero.
    Crossed(const Ray& ray, float length) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                ray.direction[i] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // What is kept goes to EntryOf, which relies on the user pointer that Shape sets on its
        // own objects; those are added under solidGroup, not bodyGroup.
        if (proxy->m_collisionFilterGroup != CollisionScene::bodyGroup) {
            objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
        return true;
    }

    std::vector<btCollisionObject*> objects;
};

/// Bullet reports a ray that starts inside a shape as a hit at its very start.
struct FirstEntry final : btCollisionWorld::ClosestRayResultCallback {
    FirstEntry(Vec3 from, Vec3 to) : ClosestRayResultCallback(ToBullet(from), ToBullet(to)) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool isInWorld) override {
        // Handing back the fraction unchanged drops this hit and lets the search go on as far as
        // before.
        if (hit.m_hitFraction <= 0) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(hit, isInWorld);
    }
};

struct FirstObstacle final : btCollisionWorld::ClosestConvexResultCallback {
    FirstObstacle(const Ray& way, float length)
        : ClosestConvexResultCallback(ToBullet(way.origin), ToBullet(way.PointAt(length))),
          direction(ToBullet(way.direction)) {
        m_collisionFilterGroup = CollisionScene::bodyGroup;
        m_collisionFilterMask = CollisionScene::solidGroup;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool isInWorld) override {
        constexpr float grazing = 0.002f;
        // A surface counts only if the motion goes into it. A dot product of -0.5 is an obstacle,
        // while -0.001 is a graze and is dropped, so a shape that touches a wall can still slide
        // along it.
        if (hit.m_hitNormalLocal.dot(direction) > -grazing) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(hit, isInWorld);
    }

    btVector3 direction;
};

struct Touches final : btCollisionWorld::ContactResultCallback {
    struct Touch {
        const btCollisionObject* object;
        Contact contact;
    };

    explicit Touches(const btCollisionObject& probe) : probe(probe) {
        m_collisionFilterGroup = CollisionScene::bodyGroup;
        m_collisionFilterMask = CollisionScene::solidGroup;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports pairs that are close but still apart; only real penetration, a
        // negative distance, is kept.
        if (point.getDistance() >= 0) return 0;
        // The probe may come as either of the two. Bullet's normal points from B towards A, so it
        // is turned round when the probe is B, and the result points from the collider to the
        // probe.
        const bool probeIsA = a->getCollisionObject() == &probe;
        found.push_back(
            {(probeIsA ? b : a)->getCollisionObject(),
             {.point = FromBullet(probeIsA ? point.m_positionWorldOnB : point.m_positionWorldOnA),
              .normal = FromBullet(point.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f),
              .distance = point.getDistance()}});
        return 0;
    }

    const btCollisionObject& probe;
    std::vector<Touch> found;
};

/// Metres by which a ray may miss a bound and still be near it.
constexpr float clearance = 0.05f;
/// Metres that a group's colliders may stray beyond the reach of its turning joints: clips shift
/// the hips and the tops of the legs a little.
constexpr float groupSlack = 0.5f;

/// The distances between which a ray is near an object's bounds.
std::pair<float, float> StretchWithin(const btBroadphaseProxy& bounds, const Ray& ray,
                                      float length) {
    // Narrows the stretch axis by axis to where the ray is between both faces. For a box from 4 to
    // 6 along x and a ray from 0 along x, it is 3.95 to 6.05 with the clearance. If `from` ends up
    // no less than `to`, the ray misses.
    float from = 0;
    float to = length;
    for (int i = 0; i < 3; ++i) {
        // Such an axis sets no limit here; whether the ray lies between those faces is left to the
        // broad phase.
        if (ray.direction[i] == 0) continue;
        const float a = (bounds.m_aabbMin[i] - clearance - ray.origin[i]) / ray.direction[i];
        const float b = (bounds.m_aabbMax[i] + clearance - ray.origin[i]) / ray.direction[i];
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
    return {from, to};
}

bool PassesNear(const Ray& ray, float length, Vec3 point, float radius) {
    // The nearest point of the ray, held between its ends: a sphere behind the origin is measured
    // from the origin itself.
    const float along = std::clamp(glm::dot(point - ray.origin, ray.direction), 0.0f, length);
    const float near = radius + clearance;
    const Vec3 miss = ray.PointAt(along) - point;
    return glm::dot(miss, miss) <= near * near;
}

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

/// The object that an animator poses the bones under, and how far from it a collider below can be.
struct Anchor {
    const SceneObject* object;
    float reach;  ///< Metres.
};

/// Below the object that an animator poses, bones turn and hardly shift, so a collider stays
/// within the lengths of the bones above it however they turn. Above that object anything may
/// move: a wolf runs away from the spawn point that it was made under. Nothing if the collider is
/// not carried by joints alone.
std::optional<Anchor> AnchorOf(const SceneObject& collider) {
    // Each step up adds the offset from the parent in world lengths. A collider 0.1 from its bone,
    // which is 0.4 from the animator's object, has a reach of 1 if both parents are scaled by 2. A
    // rigid body met on the way, even beside the animator, rules out an anchor.
    float reach = 0;
    for (const SceneObject* object = &collider;; object = object->Parent()) {
        if (object->Find<RigidBody>()) return std::nullopt;
        if (object->Find<Animator>()) return Anchor{object, reach};
        if (!object->Parent()) return std::nullopt;
        reach += glm::length(object->transform.LocalPosition()) *
                 Largest(object->Parent()->transform.Scale());
    }
}

/// Whether an animator poses the object or one above it.
bool IsPosed(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->Find<Animator>()) return true;
    }
    return false;
}

bool Covers(const HeightField& land, Vec3 point) {
    // Height plays no part, so a point far above or below the land is covered too.
    const Bounds& extent = land.Extent();
    return point.x >= extent.min.x && point.x <= extent.max.x && point.z >= extent.min.z &&
           point.z <= extent.max.z;
}

/// The square of the scale along each axis, which is cheap to read from the matrix.
Vec3 SquaredScale(const Transform& transform) {
    const Mat4& m = transform.Matrix();
    return {glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])};
}

bool IsRescaled(const Transform& transform, Vec3 squaredScale) {
    // Relative to the square: a scale of 2 is stored as 4 and may be off by 0.04, which is reached
    // just short of 2.01. Rounding in a matrix that merely turns thus does not cause a rebuild.
    constexpr float tolerance = 0.01f;
    const Vec3 change = glm::abs(SquaredScale(transform) - squaredScale);
    return glm::any(glm::greaterThan(change, squaredScale * tolerance));
}

}  // namespace

CollisionScene::CollisionScene() {
    // Bullet would otherwise refresh the bounds of every object in each step. Place refreshes
    // those that have moved, one by one.
    solids.setForceUpdateAllAabbs(false);
    // Nothing collides in these two, so they put off looking for pairs, for ever.
    targetTree.m_deferedcollide = true;
    triggerTree.m_deferedcollide = true;
}

CollisionScene& CollisionScene::Current() {
    return *current;
}

void CollisionScene::Add(Collider& collider) {
    // No field of the collider is read yet, so they can still be set until the next query. The
    // iterator kept here stays valid when the entry is spliced from one list to another.
    entries[&collider] = unshaped.insert(unshaped.end(), {&collider, &collider.Object().transform});
}

void CollisionScene::Remove(Collider& collider) {
    // The collider must have been added. Unshape brings its entry back to the unshaped list, which
    // is why it can be erased from there.
    const auto entry = entries.extract(&collider).mapped();
    Unshape(entry);
    unshaped.erase(entry);
}

void CollisionScene::Reshape(Collider& collider) {
    const auto found = entries.find(&collider);
    // A collider without an entry needs nothing, as its fields are read afresh once it is added.
    if (found != entries.end()) Unshape(found->second);
}

void CollisionScene::SetCarried(Collider& collider, bool isCarried) {
    const auto found = entries.find(&collider);
    if (found == entries.end()) return;
    found->second->isCarried = isCarried;
    // Shape files a carried solid under another role, so the change takes effect by shaping it
    // anew. Other roles stay the same whether carried or not.
    if (collider.role == Role::Solid) Unshape(found->second);
    // A limb that begins to move on its own takes what hangs from it out of the animated body.
    if (isCarried && IsPosed(collider.Object())) isRegroupDue = true;
}

std::vector<RayHit> CollisionScene::Cast(const Ray& ray, float maxDistance,
                                         const RayFilter& filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const float length = std::min(maxDistance, Physics::anyDistance);
    // Written as a negation so that a length that is not a number is turned away as well.
    if (unit.direction == Vec3(0) || !(length > 0)) return {};

    Crossed crossed(unit, length);
    for (const auto& [role, isWanted] : {std::pair{Role::Solid, filter.solids},
                                         {Role::Target, filter.targets},
                                         {Role::Trigger, filter.triggers}}) {
        if (!isWanted) continue;
        // The ray lets whole groups out of its reach go unplaced.
        Synchronise(role, &unit, length);
        WorldOf(role).getBroadphase()->rayTest(ToBullet(unit.origin),
                                               ToBullet(unit.PointAt(length)), crossed);
    }

    std::vector<RayHit> hits;
    for (btCollisionObject* object : crossed.objects) {
        const Entry& entry = EntryOf(*object);
        // Its bounds in Bullet may be stale, but the ray cannot reach where it stands now.
        if (entry.group && entry.group->isPassedBy) continue;
        if (!filter.layers.Contains(entry.collider->Object().layer)) continue;
        const auto hit = CastAt(*object, unit, length);
        if (!hit) continue;
        // One collider can own several objects. If its parts are hit at 7 and then at 4 metres,
        // the entry at 7 is replaced, so a collider appears once, with its nearest hit.
        const auto earlier = std::ranges::find(hits, hit->collider, &RayHit::collider);
        if (earlier == hits.end()) {
            hits.push_back(*hit);
        } else if (hit->distance < earlier->distance) {
            *earlier = *hit;
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> CollisionScene::CastAt(btCollisionObject& object, const Ray& ray,
                                             float length) {
    const Entry& entry = EntryOf(object);
    // Bullet closes in on a surface by fractions of the ray, and a short ray keeps that exact.
    const auto [from, to] = StretchWithin(*object.getBroadphaseHandle(), ray, length);
    if (from >= to) return std::nullopt;

    // Land is followed along the ray by a routine of its own instead of Bullet's test.
    if (const HeightField* land = entry.shapes.Land()) {
        const auto distance = DistanceToLand(*land, ray, from, to);
        if (!distance) return std::nullopt;
        const Vec3 point = ray.PointAt(*distance);
        return RayHit{entry.collider, point, land->NormalAt(point), *distance};
    }

    const Pose start{ray.PointAt(from)};
    const Pose end{ray.PointAt(to)};
    FirstEntry hit(start.position, end.position);
    btCollisionWorld::rayTestSingle(ToBullet(start), ToBullet(end), &object,
                                    object.getCollisionShape(), object.getWorldTransform(), hit);
    if (!hit.hasHit()) return std::nullopt;
    // The fraction is of the shortened ray. Between 3.95 and 6.05, a fraction of 0.5 means 5
    // metres from the true origin.
    const float distance = Lerp(from, to, hit.m_closestHitFraction);
    return RayHit{entry.collider, ray.PointAt(distance),
                  Normalized(FromBullet(hit.m_hitNormalWorld)), distance};
}

std::optional<Contact> CollisionScene::Sweep(const btConvexShape& shape, const Ray& way,
                                             float length) {
    Synchronise(Role::Solid);
    FirstObstacle hit(way, length);
    solids.convexSweepTest(&shape, ToBullet(Pose{way.origin}), ToBullet(Pose{way.PointAt(length)}),
                           hit);
    if (!hit.hasHit()) return std::nullopt;
    // The fraction of the way becomes metres, which holds if the direction has unit length.
    return Contact{EntryOf(*hit.m_hitCollisionObject).collider, FromBullet(hit.m_hitPointWorld),
                   FromBullet(hit.m_hitNormalWorld), hit.m_closestHitFraction * length};
}

std::vector<Contact> CollisionScene::Overlaps(btConvexShape& shape, Vec3 position, Role role) {
    Synchronise(role);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(Pose{position}));
    Touches touches(probe);
    // The probe's mask names solidGroup for any role, because Shape files all its objects under
    // that group. The roles are kept apart by their worlds.
    WorldOf(role).contactTest(&probe, touches);

    std::vector<Contact> contacts;
    for (auto& [object, contact] : touches.found) {
        // Touches leaves the collider empty, and it is filled in here from the Bullet object.
        contact.collider = EntryOf(*object).collider;
        contacts.push_back(contact);
    }
    return contacts;
}

const HeightField* CollisionScene::LandAt(Vec3 point) {
    // Land does not follow its object, so there is nothing to place and a full synchronisation
    // would be wasted. Where several lands cover the point, the one shaped first is taken.
    ShapeNewcomers();
    const auto found =
        std::ranges::find_if(lands, [&](const HeightField* land) { return Covers(*land, point); });
    return found == lands.end() ? nullptr : *found;
}

void CollisionScene::Synchronise(Role role) {
    Synchronise(role, nullptr, 0);
}

void CollisionScene::Synchronise(Role role, const Ray* ray, float length) {
    // This comes first because the loops below trust the groups, and a changed parent can make an
    // anchor or its reach wrong.
    if (isRegroupDue || SceneObject::Reparentings() != groupedAt) Regroup();
    btCollisionWorld& world = WorldOf(role);
    // Unshaping takes an entry out of the very lists being walked, so rescaled ones are gathered
    // first and dealt with after both loops.
    std::vector<Entries::iterator> rescaled;
    for (auto entry = EntriesOf(role).begin(); entry != EntriesOf(role).end(); ++entry) {
        if (!Place(*entry, world)) rescaled.push_back(entry);
    }
    for (auto& [root, group] : groups[int(role)]) {
        // A rescaled body is looked at whole, so that its members are shaped and grouped afresh.
        group.isPassedBy = ray && !IsRescaled(*root, group.squaredScale) &&
                           !PassesNear(*ray, length, root->Position(), group.reach);
        if (group.isPassedBy) continue;
        for (const Entries::iterator entry : group.members) {
            if (!Place(*entry, world)) rescaled.push_back(entry);
        }
    }
    for (const Entries::iterator entry : rescaled) Unshape(entry);
    // After the unshaping, so that rescaled entries are back in their world before the query runs.
    ShapeNewcomers();
}

bool CollisionScene::Place(Entry& entry, btCollisionWorld& world) {
    // An unmoved object costs one comparison. If it was rescaled, the revision is left as it was
    // and the caller has to unshape the entry.
    if (entry.transform->Revision() == entry.revision) return true;
    if (IsRescaled(*entry.transform, entry.squaredScale)) return false;
    Place(entry);
    // Ray and sweep tests find objects by these bounds, so a new transform alone would leave the
    // object to be looked for in its old place.
    for (btCollisionObject& object : entry.objects) world.updateSingleAabb(&object);
    return true;
}

const CollisionScene::Entry& CollisionScene::EntryOf(const btCollisionObject& object) {
    return *static_cast<const Entry*>(object.getUserPointer());
}

btCollisionWorld& CollisionScene::WorldOf(Role role) {
    if (role == Role::Solid) return solids;
    return role == Role::Target ? targets : triggers;
}

void CollisionScene::ShapeNewcomers() {
    while (!unshaped.empty()) {
        Shape(unshaped.front());
        // Join splices the entry out of this list, which is what brings the loop to its end.
        Join(unshaped, unshaped.begin());
    }
}

void CollisionScene::Join(Entries& list, Entries::iterator entry) {
    // The role that the entry was shaped with, as the collider's own may differ.
    const Role role = *entry->role;
    const auto anchor = entry->isCarried || entry->shapes.Land()
                            ? std::nullopt
                            : AnchorOf(entry->collider->Object());
    if (!anchor) {
        EntriesOf(role).splice(EntriesOf(role).end(), list, entry);
        return;
    }

    // Reckoned in the object's own frame, since Bullet's picture of a body that no ray has come
    // near since it moved is out of date.
    float extent = 0;
    for (const ShapeSet::Part& part : entry->shapes.Parts()) {
        btVector3 min;
        btVector3 max;
        part.shape->getAabb(ToBullet(part.offset), min, max);
        // Distance to the middle of the part's box plus half its diagonal, a bound that holds
        // however the object turns. A middle 0.3 away and a half diagonal of 0.2 give 0.5; with an
        // anchor's reach of 1 and the slack, the group reaches at least 2.
        extent = std::max(extent, glm::length(FromBullet((min + max) / 2)) +
                                      glm::length(FromBullet(max - min) / 2.0f));
    }
    const Transform* root = &anchor->object->transform;
    Group& group =
        groups[int(role)].try_emplace(root, Group{root, SquaredScale(*root)}).first->second;
    // It grows with new members but does not shrink when one leaves, which at worst means looking
    // at the group needlessly.
    group.reach = std::max(group.reach, anchor->reach + extent + groupSlack);
    group.members.push_back(entry);
    entry->group = &group;
    grouped[int(role)].splice(grouped[int(role)].end(), list, entry);
}

void CollisionScene::Regroup() {
    groupedAt = SceneObject::Reparentings();
    isRegroupDue = false;
    for (int role = 0; role < int(grouped.size()); ++role) {
        groups[role].clear();
        // Join moves entries to the end of this same list or out of it, so walking the list while
        // joining would meet some again or lose the way.
        std::vector<Entries::iterator> members;
        for (auto entry = grouped[role].begin(); entry != grouped[role].end(); ++entry) {
            entry->group = nullptr;
            members.push_back(entry);
        }
        for (const Entries::iterator entry : members) Join(grouped[role], entry);
    }
}

void CollisionScene::Leave(Entry& entry) {
    auto& peers = groups[int(*entry.role)];
    const auto found = peers.find(entry.group->root);
    std::erase_if(found->second.members,
                  [&](Entries::iterator member) { return &*member == &entry; });
    // An emptied group must go, so that members shaped after a rescaling start one with the new
    // scale and reach.
    if (found->second.members.empty()) peers.erase(found);
    entry.group = nullptr;
}

void CollisionScene::Shape(Entry& entry) {
    const Role role = entry.collider->role;
    // A carried solid stops rays but neither characters nor bodies, as a target does.
    entry.role = role == Role::Solid && entry.isCarried ? Role::Target : role;
    entry.squaredScale = SquaredScale(*entry.transform);
    entry.collider->AddShapes(entry.shapes, entry.transform->Scale());
    if (entry.shapes.Land()) lands.push_back(entry.shapes.Land());

    // Bullet keeps plain pointers to these objects, so the container gets its full size now and
    // must not be resized while they are in a world.
    entry.objects.resize(entry.shapes.Parts().size());
    // Adding an object works out its bounds from its transform, so the place has to be set before
    // that.
    Place(entry);
    for (std::size_t i = 0; i < entry.objects.size(); ++i) {
        btCollisionObject& object = entry.objects[i];
        object.setCollisionShape(entry.shapes.Parts()[i].shape);
        object.setUserPointer(&entry);
        object.setFriction(1);
        // Asleep, they are passed over when Bullet refreshes the bounds of active objects.
        object.setActivationState(ISLAND_SLEEPING);
        WorldOf(*entry.role).addCollisionObject(&object, solidGroup, bodyGroup);
    }
}

void CollisionScene::Unshape(Entries::iterator entry) {
    // An empty role marks an entry that has no shapes and is already in the unshaped list, so
    // unshaping twice does no harm.
    if (!entry->role) return;
    for (btCollisionObject& object : entry->objects) {
        // Objects leave the world before they and their shapes are cleared below, or Bullet would
        // be left with dangling pointers. The stored role finds the right world even if the
        // collider's was changed since.
        WorldOf(*entry->role).removeCollisionObject(&object);
    }
    if (entry->shapes.Land()) lands.erase(std::ranges::find(lands, entry->shapes.Land()));
    // The list must be chosen before Leave, which clears the group that tells where the entry is.
    Entries& peers = entry->group ? grouped[int(*entry->role)] : EntriesOf(*entry->role);
    if (entry->group) Leave(*entry);
    unshaped.splice(unshaped.end(), peers, entry);
    entry->role.reset();
    entry->objects.clear();
    entry->shapes = {};
}

void CollisionScene::Place(Entry& entry) {
    entry.revision = entry.transform->Revision();
    // Land stays at the origin without rotation, since its field already says where it lies.
    const Pose pose = entry.shapes.Land() ? Pose{} : Pose::Of(*entry.transform);
    for (std::size_t i = 0; i < entry.objects.size(); ++i) {
        // The offset is in the object's frame, so it is turned by the object's rotation before the
        // position is added.
        entry.objects[i].setWorldTransform(ToBullet(pose * entry.shapes.Parts()[i].offset));
    }
}

}  // namespace engine
