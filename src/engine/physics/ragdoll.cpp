#include "engine/physics/ragdoll.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

/// Flesh soaks up motion, which also keeps a carcass from rolling down every hill.
constexpr float fleshDrag = 0.2f;
constexpr float fleshAngularDrag = 0.95f;
constexpr float limpSeconds = 1.5f;
/// Radians a second. Left to itself a four-legged body sags onto its splayed legs and stays there.
constexpr float topplingSpin = 1.6f;
/// No limb is lighter than this share of the heaviest, or its joint would not hold.
constexpr float leastBulkShare = 0.1f;

/// In the bone's frame.
Vec3 TipOf(const RagdollLimb& limb, const SceneObject& skeleton) {
    if (limb.tip.empty()) return {};
    return skeleton.GetChild(limb.bone).transform.InverseTransformPoint(
        skeleton.GetChild(limb.tip).transform.Position());
}

RigidBody& AddLimb(const RagdollLimb& limb, SceneObject& skeleton) {
    SceneObject& bone = skeleton.GetChild(limb.bone);
    const Vec3 tip = TipOf(limb, skeleton);

    auto& capsule = bone.Add<CapsuleCollider>();
    capsule.role = Collider::Role::Target;
    capsule.radius = limb.radius;
    capsule.from = {};
    // The rounded end stops at the tip, so that a hoof does not start out in the ground.
    capsule.to = MoveTowards(tip, Vec3(0), limb.radius);

    auto& body = bone.Add<RigidBody>();
    body.mass = limb.radius * limb.radius * (glm::length(tip) + limb.radius);
    body.drag = fleshDrag;
    body.angularDrag = fleshAngularDrag;
    body.stiffensAfter = limpSeconds;
    return body;
}

/// Scales the bodies' masses, which are their bulks so far, to add up to `mass`.
void ShareOut(float mass, std::span<RigidBody* const> bodies) {
    float largest = 0;
    for (const RigidBody* body : bodies) largest = std::max(largest, body->mass);
    float total = 0;
    for (RigidBody* body : bodies) {
        body->mass = std::max(body->mass, largest * leastBulkShare);
        total += body->mass;
    }
    for (RigidBody* body : bodies) body->mass *= mass / total;
}

/// Sets the bodies turning as one about the skeleton's forward axis, to its left or its right.
void Topple(const Transform& skeleton, std::span<RigidBody* const> bodies) {
    const Vec3 spin = skeleton.Forward() * (Random::Value() < 0.5f ? topplingSpin : -topplingSpin);
    for (RigidBody* body : bodies) {
        const Transform& bone = body->Object().transform;
        const Vec3 velocity = glm::cross(spin, bone.Position() - skeleton.Position());
        body->Kick(bone.InverseTransformDirection(velocity), bone.InverseTransformDirection(spin));
    }
}

}  // namespace

std::vector<RigidBody*> AddRagdoll(SceneObject& skeleton, std::span<const RagdollLimb> limbs,
                                   float mass) {
    std::vector<RigidBody*> bodies;
    for (const RagdollLimb& limb : limbs) bodies.push_back(&AddLimb(limb, skeleton));
    ShareOut(mass, bodies);
    Topple(skeleton.transform, bodies);

    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const RagdollLimb& limb = limbs[i];
        const Vec3 along = limb.tip.empty() ? axis::forward : Normalized(TipOf(limb, skeleton));
        RigidBody* parent = bodies[i]->Object().Parent()->FindInParents<RigidBody>();
        if (parent && parent->Object().IsWithin(skeleton)) {
            bodies[i]->JoinTo(*parent, {along, limb.swing, limb.twist});
        }
    }
    return bodies;
}

}  // namespace engine
