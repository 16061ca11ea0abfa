/*
 * Carries rigid bodies between the game's objects and Bullet's world of solids. A body waits in a
 * queue until the next step builds its Bullet side; from then on each step hands over what the
 * game did, simulates, and copies velocity and rest back. Presenting blends the poses before and
 * after the step into the transforms. The revision noted after that write tells the game's own
 * moves from these.
 */
#include "engine/physics/dynamics.h"

#include "engine/render/height_field.h"

namespace engine {
namespace {

PerRun<Dynamics> current;

/// Joints between a heavy trunk and light limbs stretch and shiver unless they are solved finely.
constexpr int substeps = 2;
constexpr int solverRounds = 20;
/// For the same reason a limb turns as sluggishly as a ball of at least this radius.
constexpr float leastLimbRadius = 0.25f;

constexpr float friction = 0.9f;
constexpr float rollingFriction = 0.05f;
constexpr float stiffening = 6;  ///< How fast the rate of losing speed grows, per second squared.
constexpr float restSpeed = 0.25f;  ///< Slower than these for two seconds, a body is at rest.
constexpr float restSpin = 0.8f;

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

bool AreAlike(const Pose& a, const Pose& b) {
    return glm::distance(a.position, b.position) < 0.002f && Angle(a.rotation, b.rotation) < 0.5f;
}

// Half the smallest side of the shape's box in its own axes: 0.2 for a box of 2 by 1 by 0.4.
float Thinness(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return size[size.minAxis()] / 2;
}

}  // namespace

Dynamics::Dynamics() {
    scene.SolidWorld().setGravity({0, -Physics::gravity, 0});
    scene.SolidWorld().getSolverInfo().m_numIterations = solverRounds;
}

Dynamics& Dynamics::Current() {
    return *current;
}

void Dynamics::Add(RigidBody& body) {
    body.isAtRest = false;
    newcomers.push_back(&body);
}

void Dynamics::Remove(RigidBody& body) {
    std::erase(newcomers, &body);
    Mover* mover = Find(&body);
    if (!mover) return;
    // A joint points at both bodies, so limbs hanging from this one must let go before it is
    // destroyed. Join makes the parent body A.
    for (Mover& limb : movers) {
        if (limb.joint && &limb.joint->getRigidBodyA() == &*mover->rigid) Unjoin(limb);
    }
    Unjoin(*mover);
    scene.SolidWorld().removeRigidBody(&*mover->rigid);
    if (mover->collider) scene.SetCarried(*mover->collider, false);
    movers.remove_if([&](const Mover& other) { return other.body == &body; });
}

void Dynamics::Step() {
    AdmitNewcomers();
    bool isAnyAwake = false;
    for (Mover& mover : movers) {
        TakeOrders(mover);
        Age(mover);
        if (!mover.rigid->isActive()) continue;
        mover.before = FromBullet(mover.rigid->getWorldTransform());
        isAnyAwake = true;
    }
    if (!isAnyAwake) return;

    scene.Synchronise(Collider::Role::Solid);
    for (int i = 0; i < substeps; ++i) {
        // With no substeps allowed, Bullet advances by exactly the time given instead of saving it
        // up for its own fixed step.
        scene.SolidWorld().stepSimulation(Time::physicsStep / substeps, 0);
    }
    for (Mover& mover : movers) {
        RigidBody& body = *mover.body;
        body.isAtRest = !mover.rigid->isActive();
        // A body that has just fallen asleep stays unsettled, so that Present still shows its
        // final pose before skipping it.
        if (!body.isAtRest) {
            mover.isSettled = false;
            KeepAboveLand(*mover.rigid);
        }
        body.velocity = FromBullet(mover.rigid->getLinearVelocity());
    }
}

void Dynamics::Present() {
    // Bodies that the game has just moved are noticed before posing their parents hides it.
    for (Mover& mover : movers) TakeOrders(mover);
    for (Mover& mover : movers) {
        if (mover.isSettled) continue;
        mover.isSettled = !mover.rigid->isActive();
        const Pose now = FromBullet(mover.rigid->getWorldTransform());
        // A height of 2.0 before and 1.8 now is shown as 1.95 at a blend of 0.25; a body at rest
        // goes all the way to its last pose.
        const float blend = mover.isSettled ? 1 : Time::PhysicsBlend();
        mover.shown = {Lerp(mover.before.position, now.position, blend),
                       Lerp(mover.before.rotation, now.rotation, blend)};

        const Pose pose = mover.shown * mover.offset.Inverse();
        Transform& transform = mover.body->Object().transform;
        transform.SetPosition(pose.position);
        if (!mover.body->freezeRotation) transform.SetRotation(pose.rotation);
        mover.shownRevision = transform.Revision();
    }
}

void Dynamics::AdmitNewcomers() {
    if (newcomers.empty()) return;
    for (RigidBody* body : std::exchange(newcomers, {})) body->Call([&] { Launch(*body); });
    movers.sort([](const Mover& a, const Mover& b) { return a.depth < b.depth; });
    // Joining waits until the queue is launched, so a limb may be added before its parent. Sorting
    // a list moves no element, so Bullet's pointers into the movers hold.
    for (Mover& mover : movers) Join(mover);
}

void Dynamics::Launch(RigidBody& body) {
    const Transform& transform = body.Object().transform;
    Collider& collider = body.Object().Get<Collider>();
    ShapeSet shapes;
    collider.AddShapes(shapes, transform.Scale());
    // Refused before a mover exists, so none is left half built. The negated comparison also
    // catches a mass that is not a number.
    if (shapes.Parts().size() != 1 || !shapes.Parts()[0].shape->isConvex() || !(body.mass > 0)) {
        throw std::invalid_argument("A rigid body needs a mass, and a box, sphere or capsule");
    }
    const auto [shape, offset] = shapes.Parts()[0];

    Mover& mover = movers.emplace_back();
    mover.body = &body;
    mover.collider = collider;
    mover.depth = Depth(body.Object());
    mover.shapes = std::move(shapes);
    mover.offset = offset;
    mover.before = mover.shown = Pose::Of(transform) * offset;
    mover.shownRevision = transform.Revision();

    btVector3 inertia;
    shape->calculateLocalInertia(body.mass, inertia);
    if (body.joint) {
        // This is a solid ball's inertia: a limb of 2 kg gets at least 0.05 about each axis, and
        // keeps whatever is larger.
        inertia.setMax(ToBullet(Vec3(0.4f * body.mass * leastLimbRadius * leastLimbRadius)));
    }
    btRigidBody& rigid = mover.rigid.emplace(body.mass, nullptr, shape, inertia);
    rigid.setCenterOfMassTransform(ToBullet(mover.shown));
    rigid.setDamping(body.drag, body.angularDrag);
    rigid.setFriction(friction);
    rigid.setRollingFriction(rollingFriction);
    rigid.setSleepingThresholds(restSpeed, restSpin);
    rigid.setAngularFactor(body.freezeRotation ? 0 : 1);
    // What is small and fast is swept, lest it skip through a floor between two steps.
    rigid.setCcdMotionThreshold(Thinness(*shape));
    rigid.setCcdSweptSphereRadius(Thinness(*shape) / 2);
    scene.SolidWorld().addRigidBody(&rigid, CollisionScene::bodyGroup, CollisionScene::solidGroup);
    // Otherwise the body would collide with its own collider, which lies in the same place among
    // the solids.
    scene.SetCarried(collider, true);
    // Makes the first TakeOrders hand over velocity and kicks set before the launch.
    body.isPushed = true;
}

void Dynamics::Join(Mover& limb) {
    if (limb.joint || !limb.body->joint) return;
    const RigidBody::Joint& joint = *limb.body->joint;
    Mover* parent = Find(joint.parent.Get());
    // The limb stays free until its parent is launched; each admission of newcomers tries again.
    if (!parent) return;

    // Bullet's cone opens along x.
    const Pose cone{{}, FromToRotation(axis::right, joint.limits.along)};
    const Pose rest{joint.pivot * joint.parent->Object().transform.Scale(), joint.restRotation};
    // Both frames are measured from the shapes' centres, hence the inverse offsets. The limb turns
    // about its own object's origin, which is held at the parent's pivot.
    limb.joint.emplace(*parent->rigid, *limb.rigid,
                       ToBullet(parent->offset.Inverse() * rest * cone),
                       ToBullet(limb.offset.Inverse() * cone));
    const float swing = glm::radians(joint.limits.swing);
    limb.joint->setLimit(swing, swing, glm::radians(joint.limits.twist));
    scene.SolidWorld().addConstraint(&*limb.joint);
}

void Dynamics::Unjoin(Mover& limb) {
    if (limb.joint) scene.SolidWorld().removeConstraint(&*limb.joint);
    limb.joint.reset();
}

Dynamics::Mover* Dynamics::Find(const RigidBody* body) {
    const auto found = std::ranges::find(movers, body, &Mover::body);
    return found == movers.end() ? nullptr : &*found;
}

void Dynamics::Age(Mover& mover) {
    const RigidBody& body = *mover.body;
    mover.age = mover.rigid->isActive() ? mover.age + Time::physicsStep : 0;
    // Without a limit nothing is overdue and no speed is lost. With a limit of 2 s, an age of 3 s
    // and steps of 0.02 s, exp(-6 * 1 * 0.02) keeps about 89% of the speed.
    const float overdue = std::max(mover.age - body.stiffensAfter.value_or(mover.age), 0.0f);
    const float kept = std::exp(-stiffening * overdue * Time::physicsStep);
    mover.rigid->setLinearVelocity(mover.rigid->getLinearVelocity() * kept);
    mover.rigid->setAngularVelocity(mover.rigid->getAngularVelocity() * kept);
}

/// Passes on what the game has done to a body or its object.
void Dynamics::TakeOrders(Mover& mover) {
    RigidBody& body = *mover.body;
    btRigidBody& rigid = *mover.rigid;
    const Transform& transform = body.Object().transform;
    if (std::exchange(body.isPushed, false)) {
        // Kicks are in the object's own axes and are used up here. The linear velocity replaces
        // Bullet's, having been copied from it after the last step; spin has no such copy, so it
        // is added.
        body.velocity += transform.TransformDirection(std::exchange(body.kickVelocity, {}));
        const Vec3 spin = transform.TransformDirection(std::exchange(body.kickSpin, {}));
        rigid.setLinearVelocity(ToBullet(body.velocity));
        rigid.setAngularVelocity(rigid.getAngularVelocity() + ToBullet(spin));
        rigid.activate();
    }

    if (std::exchange(mover.shownRevision, transform.Revision()) == transform.Revision()) return;
    const Pose placed = Pose::Of(transform) * mover.offset;
    // Taking over a pose that hardly differs would throw the body back from where it was simulated
    // to where it was last shown, which may lie between two steps.
    if (AreAlike(placed, mover.shown)) return;
    mover.before = mover.shown = placed;
    rigid.setCenterOfMassTransform(ToBullet(placed));
    rigid.activate();
}

/// The land is a sheet without thickness, and would hold a body down as firmly as up.
void Dynamics::KeepAboveLand(btRigidBody& rigid) {
    const auto& shape = static_cast<const btConvexShape&>(*rigid.getCollisionShape());
    const btTransform& pose = rigid.getWorldTransform();
    const btVector3 down = btVector3(0, -1, 0) * pose.getBasis();
    const Vec3 lowest = FromBullet(pose * shape.localGetSupportingVertex(down));
    const HeightField* land = scene.LandAt(lowest);
    const float depth = land ? land->HeightAt(lowest) - lowest.y : 0;
    // Shallow depths are left to the contacts. A ball of radius 0.2 may sink by 0.2, until its
    // centre reaches the surface; with its lowest point 0.5 under, it is lifted by 0.5.
    if (depth <= Thinness(shape)) return;
    rigid.translate({0, depth, 0});
    rigid.setLinearVelocity(ToBullet(Flat(FromBullet(rigid.getLinearVelocity()))));
}

}  // namespace engine
