/*
 * Casts rays at colliders of every kind and checks what is hit, where, and in which order. Many of
 * the cases move, scale, reparent or destroy an animated body and cast again at once, often with
 * time standing still, so that no physics step can bring the colliders up to date in between. A
 * ray must then find each zone where its bone is now. The remaining cases cover bodies carried off
 * by physics, and land that must have no gaps.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"
#include "support/test_land.h"

namespace engine {
namespace {

class RaysTest : public support::EngineTest {
protected:
    static SphereCollider& AddBall(std::string name, Vec3 position,
                                   Collider::Role role = Collider::Role::Solid) {
        auto& ball = CreateObject(std::move(name), position).Add<SphereCollider>();
        ball.role = role;
        return ball;
    }
    /// Marks the bones below as posed by clips, as an animal's are. It poses nothing here.
    static SceneObject& Animated(SceneObject& body) {
        body.Add<Animator>().SetEnabled(false);
        return body;
    }
    static std::string NameHit(const std::optional<RayHit>& hit) {
        return hit ? hit->collider->Object().name : "nothing";
    }
};

TEST_F(RaysTest, EveryShapeIsHitOnItsSurfaceFromFarAwayAndIgnoredFromInside) {
    const auto cube = std::make_shared<const Mesh>(Mesh::Box(Vec3(0.2f)));
    // All of them end up with a half width of 0.2 m. The first four are made half that size and
    // doubled by the object's scale; the two scatter shapes are given at full size, as that scale
    // does not apply to them.
    const std::pair<const char*, std::function<void(SceneObject&)>> shapes[] = {
        {"box", [](SceneObject& o) { o.Add<BoxCollider>().size = Vec3(0.2f); }},
        {"sphere", [](SceneObject& o) { o.Add<SphereCollider>().radius = 0.1f; }},
        {"capsule", [](SceneObject& o) { o.Add<CapsuleCollider>().radius = 0.1f; }},
        {"mesh", [&](SceneObject& o) { o.Add<MeshCollider>().mesh = cube; }},
        {"trunk",
         [](SceneObject& o) { o.Add<ScatterCollider>().AddCapsule(-axis::up, axis::up, 0.2f); }},
        {"rock", [&](SceneObject& o) { o.Add<ScatterCollider>().AddHull(cube, {}, {}, Vec3(2)); }},
    };
    for (const auto& [name, add] : shapes) {
        SCOPED_TRACE(name);
        SceneObject& object = CreateObject(name, {250, 30, 200});
        object.transform.SetLocalScale(Vec3(2));
        add(object);

        const auto hit = Physics::Raycast({{250, 30, -300}, axis::forward});
        ASSERT_TRUE(hit);
        // The centre is 500 m away and the surface 0.2 m nearer. A range of 499.7 therefore falls
        // just short, and a ray 0.18 m to the side hits while one at 0.23 m misses.
        EXPECT_NEAR(hit->distance, 499.8f, 0.015f);
        EXPECT_LT(Angle(hit->normal, -axis::forward), 5);
        EXPECT_FALSE(Physics::Raycast({{250, 30, -300}, axis::forward}, 499.7f));
        EXPECT_TRUE(Physics::Raycast({{250.18f, 30, -300}, axis::forward}));
        EXPECT_FALSE(Physics::Raycast({{250.23f, 30, -300}, axis::forward}));
        EXPECT_FALSE(Physics::Raycast({{250, 30, 200.05f}, axis::forward}));
        // Each shape stands at the same place, so this one must be out of the way before the next.
        object.SetActive(false);
    }
}

TEST_F(RaysTest, LayersAndTriggersDecideWhatIsSeen) {
    AddBall("wall", {0, 0, 9});
    AddBall("ear", {0, 0, 3}, Collider::Role::Trigger);
    AddBall("head", {0, 0, 6}, Collider::Role::Target).Object().layer = 5;
    const Ray ray;
    // A single ray passes over triggers unless told otherwise, so the ear in front does not count.
    EXPECT_EQ(NameHit(Physics::Raycast(ray)), "head");
    EXPECT_EQ(NameHit(Physics::Raycast(ray, 20, ~LayerMask{5})), "wall");
    EXPECT_EQ(NameHit(Physics::Raycast(ray, 20, LayerMask::All(), Triggers::Include)), "ear");

    std::vector<std::string> names;
    // Here triggers are included without asking. The order is by distance: the balls were created
    // as wall, ear, head.
    for (const RayHit& hit : Physics::RaycastAll(ray)) names.push_back(NameHit(hit));
    EXPECT_THAT(names, testing::ElementsAre("ear", "head", "wall"));
}

TEST_F(RaysTest, AColliderIsFoundWhereItsBoneIsNowEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    SceneObject& animal = Animated(CreateObject("animal", {0, 0, 20}));
    auto& head = animal.AddChild("neck").AddChild("head", {3, 0, 0}).Add<SphereCollider>();
    head.role = Collider::Role::Target;
    EXPECT_FALSE(Physics::Raycast({}));

    animal.GetChild("neck").transform.Rotate({0, 90, 0});
    // The turn swings the head from 3 m at the side to 3 m in front, at z = 17. Less its radius of
    // 0.5, that leaves 16.5.
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 16.5f, 0.01f);
    animal.transform.SetLocalScale(Vec3(2));
    // Scaling doubles both the arm and the radius: 20 - 6 - 1 = 13.
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 13, 0.01f);
    head.radius = 1;
    // A changed radius counts once Reshape has been called. With the scale it becomes 2 m, so the
    // distance is 20 - 6 - 2 = 12.
    head.Reshape();
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 12, 0.01f);

    Destroy(animal);
    Step();
    EXPECT_FALSE(Physics::Raycast({}));
}

// A ray brings up to date only the animated bodies it passes near, so whatever moved out of sight
// must be found where it is now, and nothing where it was. Half of them are made under a spawn
// point, as the waves' enemies are, and run away from it.
TEST_F(RaysTest, MovingJointedTreesAreHitWhereTheyAreNowAndNotWhereTheyWere) {
    Time::SetScale(0);
    struct Tree {
        SceneObject* root;
        SceneObject* neck;
        SphereCollider* head;
        Vec3 left;  ///< Where the head was when it was last carried off.
    };
    std::vector<Tree> trees;
    for (int i = 0; i < 24; ++i) {
        const std::string name = fmt::format("animal {}", i);
        const int row = i / 6;
        const Vec3 place{float(i % 6) * 8, 0, float(row) * 8};
        SceneObject& root =
            i % 2 ? CreateObject(name, place) : CreateObject("spawn point", place).AddChild(name);
        SceneObject& neck = Animated(root.AddChild("body")).AddChild("neck", {0, 1, 0});
        auto& head = neck.AddChild("head", {Random::Range(1.0f, 4.0f), 0, 0}).Add<SphereCollider>();
        head.role = Collider::Role::Target;
        head.radius = Random::Range(0.2f, 0.6f);
        trees.push_back({&root, &neck, &head, head.Object().transform.Position()});
    }
    const auto randomPoint = [] {
        return Vec3(Random::Range(-10.0f, 50.0f), Random::Range(-5.0f, 6.0f),
                    Random::Range(-10.0f, 34.0f));
    };

    int hits = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Now and then one is carried off, as an animal that is put back at its way-point.
        Tree& carried = trees[frame / 10 % trees.size()];
        if (frame % 10 == 0) {
            carried.left = carried.head->Object().transform.Position();
            carried.root->transform.SetPosition(carried.root->transform.Position() +
                                                Vec3(20, 0, 0));
        }
        for (Tree& tree : trees) {
            tree.root->transform.SetPosition(
                tree.root->transform.Position() +
                Vec3(Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f)));
            tree.root->transform.Rotate({0, Random::Range(-20.0f, 20.0f), 0});
            tree.neck->transform.SetLocalRotation(
                Euler(Random::Range(-180.0f, 180.0f), Random::Range(-180.0f, 180.0f), 0));
        }
        for (int shot = 0; shot < 4; ++shot) {
            // Aimed at a head, or at where it was, so as to hit it or only just miss it.
            const Vec3 from = randomPoint();
            const Vec3 aim = (shot % 2 ? carried.left
                                       : Random::Pick(trees).head->Object().transform.Position()) +
                             Random::InsideUnitSphere() * 0.5f;
            const Ray ray{from, Normalized(aim - from)};
            std::vector<std::string> expected;
            bool isGrazed = false;
            for (const Tree& tree : trees) {
                const Vec3 centre = tree.head->Object().transform.Position();
                // The expected hits are worked out by geometry alone: the point of the ray nearest
                // to the centre has to lie ahead of the origin and within the radius. Nothing is
                // scaled here, so the collider's radius is its true size.
                const float along = glm::dot(centre - ray.origin, ray.direction);
                const float miss = glm::length(ray.PointAt(along) - centre);
                // A ray that starts inside a ball does not see it.
                const float start = glm::length(ray.origin - centre);
                // Within a centimetre of the edge rounding may decide either way, so such a shot
                // is left out altogether.
                if (std::abs(miss - tree.head->radius) < 0.01f ||
                    start < tree.head->radius + 0.01f) {
                    isGrazed = true;
                }
                if (along > 0 && miss < tree.head->radius) expected.push_back(tree.root->name);
            }
            if (isGrazed) continue;
            std::vector<std::string> found;
            for (const RayHit& hit : Physics::RaycastAll(ray, 100)) {
                // From the head up it is neck, body, animal.
                found.push_back(hit.collider->Object().Parent()->Parent()->Parent()->name);
            }
            // One list is in the order of the trees, the other by distance, so both are sorted
            // before they are compared.
            std::ranges::sort(expected);
            std::ranges::sort(found);
            ASSERT_EQ(found, expected) << "frame " << frame << ", shot " << shot;
            hits += int(found.size());
        }
        Step();
    }
    // Makes sure that the comparison was not just between empty lists.
    EXPECT_GT(hits, 200);
}

TEST_F(RaysTest, ALimbThatPhysicsCarriesOffIsHitWhereItFell) {
    SceneObject& carcass = CreateObject("carcass", {0, 0, 10});
    SceneObject& limb = carcass.AddChild("limb", {0, 1, 0});
    limb.Add<RigidBody>();
    limb.Add<SphereCollider>().role = Collider::Role::Target;
    EXPECT_TRUE(Physics::Raycast({{0, 1, 0}, axis::forward}));

    Pass(2);
    const float depth = limb.transform.Position().y;
    // There is no ground below, so the limb falls freely, far out of the first ray's way.
    ASSERT_LT(depth, -15);
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, axis::forward}));
    EXPECT_NEAR(Physics::Raycast({{0, depth, 0}, axis::forward}).value().distance, 9.5f, 0.05f);
}

TEST_F(RaysTest, AZoneMovedToAnotherAnimalIsHitWhereThatOneStands) {
    Time::SetScale(0);
    SceneObject& deer = Animated(CreateObject("deer", {0, 0, 20}));
    SceneObject& boar = Animated(CreateObject("boar", {30, 0, 20}));
    SceneObject& head = deer.AddChild("head", {0, 1, 0});
    head.Add<SphereCollider>().role = Collider::Role::Target;
    EXPECT_TRUE(Physics::Raycast({{0, 1, 0}, axis::forward}));

    // The head keeps its offset from the parent and not its place in the world, so it jumps 30 m
    // to the side, from the deer to the boar.
    head.SetParent(&boar, Keep::LocalPose);
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, axis::forward}));
    EXPECT_TRUE(Physics::Raycast({{30, 1, 0}, axis::forward}));
}

// Each change below reaches a zone while the rays pass far from where its animal stood and how
// large it was, so it is found only if the change is noticed without a ray near.
TEST_F(RaysTest, AZoneIsHitAfterItsAnimalGrowsOrGainsAZoneOrABodyAwayFromTheRays) {
    Time::SetScale(0);
    const Ray aside{{5.5f, 0, 0}, axis::forward};
    SceneObject& grown = Animated(CreateObject("grown", {0, 0, 20}));
    grown.AddChild("head", {3, 0, 0}).Add<SphereCollider>().role = Collider::Role::Target;
    // The head is at x = 3 with a radius of 0.5, far from the ray at 5.5. Doubled in size it spans
    // 5 to 7 and is hit.
    EXPECT_FALSE(Physics::Raycast(aside));
    grown.transform.SetLocalScale(Vec3(2));
    EXPECT_EQ(NameHit(Physics::Raycast(aside)), "head");
    Destroy(grown);
    Step();

    SceneObject& tailed = Animated(CreateObject("tailed", {0, 0, 20}));
    tailed.AddChild("head", {0, 1, 0}).Add<SphereCollider>().role = Collider::Role::Target;
    EXPECT_FALSE(Physics::Raycast(aside));
    // The zone is added after a ray has already been cast, so the body's extent as it was at that
    // time no longer covers it.
    tailed.AddChild("tail", {5.5f, 0, 0}).Add<SphereCollider>().role = Collider::Role::Target;
    EXPECT_EQ(NameHit(Physics::Raycast(aside)), "tail");
    Destroy(tailed);
    Step();

    // Its legs go limp, as a ragdoll made from the live skeleton does.
    SceneObject& felled = Animated(CreateObject("felled", {0, 0, 20}));
    SceneObject& leg = felled.AddChild("leg", {0, 1, 0});
    leg.Add<SphereCollider>().role = Collider::Role::Target;
    leg.AddChild("hoof", {0, -0.5f, 0}).Add<SphereCollider>().role = Collider::Role::Target;
    EXPECT_TRUE(Physics::Raycast({{0, 1, 0}, axis::forward}));
    Time::SetScale(1);
    leg.Add<RigidBody>();
    Pass(2);
    const float depth = leg.transform.Position().y;
    ASSERT_LT(depth, -15);
    std::vector<std::string> names;
    // The hoof hangs 0.5 m below the leg, so a ray halfway between them passes through both. They
    // are equally far away, which is why their order is left open.
    for (const RayHit& hit : Physics::RaycastAll({{0, depth - 0.25f, 0}, axis::forward})) {
        names.push_back(NameHit(hit));
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("leg", "hoof"));
}

// Reparenting anything groups every animated body afresh, also one that has moved since a ray
// last came near it, and whose zones are not where they were then.
TEST_F(RaysTest, ALongZoneIsHitAtItsTipAfterItsAnimalMovedUnseenAndSomethingWasReparented) {
    Time::SetScale(0);
    SceneObject& animal = Animated(CreateObject("animal", {0, 0, 20}));
    auto& tail = animal.AddChild("tail").Add<CapsuleCollider>();
    tail.role = Collider::Role::Target;
    tail.radius = 0.1f;
    tail.from = {};
    tail.to = {3, 0, 0};
    // The first ray lets the body be taken in where it stands, with the tail from x = 0 to 3.
    EXPECT_TRUE(Physics::Raycast({}));

    animal.transform.SetPosition({1.5f, 0, 20});
    // These two have nothing to do with the animal; putting one under the other is enough to cause
    // the new grouping.
    CreateObject("rider").SetParent(&CreateObject("horse"));
    // The tail now runs from 1.5 to 4.5, so this ray meets its very tip, well beyond where it
    // ended before.
    EXPECT_EQ(NameHit(Physics::Raycast({{4.45f, 0, 0}, axis::forward})), "tail");
}

TEST_F(RaysTest, LandIsHitWhereItIsDrawnAndNoRaySlipsThroughASeam) {
    const auto field = support::AddLand(600, support::Rolling).field;
    for (int i = 0; i < 3000; ++i) {
        Vec3 aim(Random::Range(-190.0f, 190.0f), 0, Random::Range(-190.0f, 190.0f));
        // Half of the aims are put on whole metres, so that rays also come down exactly on round
        // coordinates and not just between them.
        if (i % 2 == 0) aim = glm::round(aim);
        aim.y = field->HeightAt(aim);
        const Vec3 slants[] = {
            axis::up, {1, 0.2f, 0}, {-1, 0.3f, -1}, Euler(-9, float(i), 0) * axis::forward};
        // The slant changes after every two rounds, so each is tried with a rounded and an
        // unrounded aim. The last one comes in 9 degrees above the horizon, from a heading that
        // keeps turning.
        const Vec3 back = Normalized(slants[i / 2 % 4]);

        // The ray starts 100 m back and reaches only 0.1 m past the aim, so slipping through the
        // surface there counts as a miss.
        const auto hit = Physics::Raycast({aim + back * 100.0f, -back}, 100.1f);
        ASSERT_TRUE(hit) << i;
        // A flat ray may strike a nearer hill first, so the height is compared at the point that
        // was hit and not at the aim.
        ASSERT_NEAR(hit->point.y, field->HeightAt(hit->point), 0.01f) << i;
    }
    EXPECT_FALSE(Physics::Raycast({{0, 20, 0}, axis::up}));
    // The land is 600 m wide about the middle and ends at 300, so there is nothing below this ray.
    EXPECT_FALSE(Physics::Raycast({{301, 20, 0}, -axis::up}));
}

}  // namespace
}  // namespace engine
