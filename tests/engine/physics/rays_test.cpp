#include "engine/core/random.h"
#include "engine/physics/physics.h"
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
    static std::string NameHit(const std::optional<RayHit>& hit) {
        return hit ? hit->collider->Object().name : "nothing";
    }
};

TEST_F(RaysTest, EveryShapeIsHitOnItsSurfaceFromFarAwayAndIgnoredFromInside) {
    const auto cube = std::make_shared<const Mesh>(Mesh::Box(Vec3(0.2f)));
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
        EXPECT_NEAR(hit->distance, 499.8f, 0.015f);
        EXPECT_LT(Angle(hit->normal, -axis::forward), 5);
        EXPECT_FALSE(Physics::Raycast({{250, 30, -300}, axis::forward}, 499.7f));
        EXPECT_TRUE(Physics::Raycast({{250.18f, 30, -300}, axis::forward}));
        EXPECT_FALSE(Physics::Raycast({{250.23f, 30, -300}, axis::forward}));
        EXPECT_FALSE(Physics::Raycast({{250, 30, 200.05f}, axis::forward}));
        object.SetActive(false);
    }
}

TEST_F(RaysTest, LayersAndTriggersDecideWhatIsSeen) {
    AddBall("wall", {0, 0, 9});
    AddBall("ear", {0, 0, 3}, Collider::Role::Trigger);
    AddBall("head", {0, 0, 6}, Collider::Role::Target).Object().layer = 5;
    const Ray ray;
    EXPECT_EQ(NameHit(Physics::Raycast(ray)), "head");
    EXPECT_EQ(NameHit(Physics::Raycast(ray, 20, ~LayerMask{5})), "wall");
    EXPECT_EQ(NameHit(Physics::Raycast(ray, 20, LayerMask::All(), Triggers::Include)), "ear");

    std::vector<std::string> names;
    for (const RayHit& hit : Physics::RaycastAll(ray)) names.push_back(NameHit(hit));
    EXPECT_THAT(names, testing::ElementsAre("ear", "head", "wall"));
}

TEST_F(RaysTest, AColliderIsFoundWhereItsBoneIsNowEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    SceneObject& animal = CreateObject("animal", {0, 0, 20});
    auto& head = animal.AddChild("neck").AddChild("head", {3, 0, 0}).Add<SphereCollider>();
    head.role = Collider::Role::Target;
    EXPECT_FALSE(Physics::Raycast({}));

    animal.GetChild("neck").transform.Rotate({0, 90, 0});
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 16.5f, 0.01f);
    animal.transform.SetLocalScale(Vec3(2));
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 13, 0.01f);
    head.radius = 1;
    head.Reshape();
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 12, 0.01f);

    Destroy(animal);
    Step();
    EXPECT_FALSE(Physics::Raycast({}));
}

TEST_F(RaysTest, LandIsHitWhereItIsDrawnAndNoRaySlipsThroughASeam) {
    const auto field = support::AddLand(600, support::Rolling).field;
    for (int i = 0; i < 3000; ++i) {
        Vec3 aim(Random::Range(-190.0f, 190.0f), 0, Random::Range(-190.0f, 190.0f));
        if (i % 2 == 0) aim = glm::round(aim);
        aim.y = field->HeightAt(aim);
        const Vec3 slants[] = {
            axis::up, {1, 0.2f, 0}, {-1, 0.3f, -1}, Euler(-9, float(i), 0) * axis::forward};
        const Vec3 back = Normalized(slants[i / 2 % 4]);

        const auto hit = Physics::Raycast({aim + back * 100.0f, -back}, 100.1f);
        ASSERT_TRUE(hit) << i;
        ASSERT_NEAR(hit->point.y, field->HeightAt(hit->point), 0.01f) << i;
    }
    EXPECT_FALSE(Physics::Raycast({{0, 20, 0}, axis::up}));
    EXPECT_FALSE(Physics::Raycast({{301, 20, 0}, -axis::up}));
}

}  // namespace
}  // namespace engine
