#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "support/engine_test.h"
#include "support/test_land.h"

namespace engine {
namespace {

class RigidBodyTest : public support::EngineTest {
protected:
    /// A standing four-legged beast, switched off.
    SceneObject& AddCarcass(Vec3 position) {
        SceneObject& root = CreateObject("Carcass", position);
        root.SetActive(false);
        SceneObject& hips = root.AddChild("hips", {0, 1, -0.5f});
        SceneObject& chest = hips.AddChild("spine", {0, 0, 0.3f}).AddChild("chest", {0, 0, 0.3f});
        SceneObject& neck = chest.AddChild("neck", {0, 0.1f, 0.4f});
        neck.AddChild("head", {0, 0.4f, 0.3f}).AddChild("nose", {0, 0, 0.3f});
        std::vector<RagdollLimb> limbs = {{"hips", "chest", 0.25f},
                                          {"chest", "neck", 0.25f, 15, 10},
                                          {"neck", "head", 0.1f},
                                          {"head", "nose", 0.1f}};
        for (const std::string leg : {"0", "1", "2", "3"}) {
            (leg < "2" ? hips : chest)
                .AddChild("thigh" + leg, {leg == "0" || leg == "2" ? 0.15f : -0.15f, -0.1f, 0})
                .AddChild("shin" + leg, {0, -0.45f, 0.08f})
                .AddChild("hoof" + leg, {0, -0.45f, -0.08f});
            limbs.push_back({"thigh" + leg, "shin" + leg, 0.07f});
            limbs.push_back({"shin" + leg, "hoof" + leg, 0.04f, 70});
        }
        bodies = AddRagdoll(root, limbs, 90);
        return root;
    }

    std::vector<RigidBody*> bodies;
};

TEST_F(RigidBodyTest, ACrateFallsSmoothlyRestsAndWakesWhenMoved) {
    support::AddLand(100, support::Level);
    Transform& transform = CreateObject("Crate", {0, 10, 0}).transform;
    FindObject("Crate")->Add<BoxCollider>().centre = {0, 0.5f, 0};
    auto& crate = FindObject("Crate")->Add<RigidBody>();
    crate.SetKinematic(true);
    crate.SetVelocity({3, 0, 0});
    Pass(1);
    EXPECT_EQ(transform.Position(), Vec3(0, 10, 0));

    crate.SetKinematic(false);
    Pass(0.5);
    for (int frame = 0; frame < 30; ++frame) {
        const float x = transform.Position().x;
        Step();
        EXPECT_NEAR(transform.Position().x - x, 0.05f, 0.001f);
    }
    EXPECT_NEAR(crate.Velocity().y, -Physics::gravity, 0.3f);

    ASSERT_TRUE(StepUntil([&] { return crate.IsAtRest(); }));
    const Vec3 middle = transform.TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(Physics::Raycast({middle + axis::up * 5.0f, -axis::up})->point.y, 1, 0.03f);

    transform.SetPosition({20, 3, 0});
    Pass(3);
    EXPECT_NEAR(transform.TransformPoint({0, 0.5f, 0}).y, 0.5f, 0.03f);
    EXPECT_NEAR(transform.Position().x, 20, 1);
}

TEST_F(RigidBodyTest, ABodyWithoutAShapeIsReported) {
    ExpectError("Collider");
    CreateObject("Ghost").Add<RigidBody>();
    Pass(0.1);
}

TEST_F(RigidBodyTest, ARagdollComesToRestOnTheGroundInOnePiece) {
    struct Case {
        float slope, lift;
    };
    for (const Case& c : {Case{0, 0}, Case{0, -0.3f}, Case{0, 6}, Case{0.3f, 0}, Case{0.55f, 0}}) {
        SCOPED_TRACE(fmt::format("slope {}, lift {}", c.slope, c.lift));
        Restart();
        const auto hillside = [&](float x, float z) { return (x * 0.6f + z * 0.8f) * c.slope; };
        const auto field = support::AddLand(600, hillside).field;
        const Vec3 start(200, hillside(200, -170) + c.lift, -170);
        SceneObject& carcass = AddCarcass(start);
        carcass.GetChild("neck").transform.Rotate({30, 0, 0});
        Pass(0.5);
        EXPECT_EQ(carcass.GetChild("hips").transform.LocalPosition(), Vec3(0, 1, -0.5f));

        carcass.SetActive(true);
        EXPECT_TRUE(StepUntil([&] { return std::ranges::all_of(bodies, &RigidBody::IsAtRest); }));
        for (const RigidBody* body : bodies) {
            const Vec3 joint = body->Object().transform.Position();
            EXPECT_GT(joint.y - field->HeightAt(joint), 0) << body->Object().name;
            EXPECT_LT(glm::distance(Flat(joint), Flat(start)), 4) << body->Object().name;
        }
        const Vec3 hips = carcass.GetChild("hips").transform.Position();
        EXPECT_LT(hips.y - field->HeightAt(hips), 0.4f);
        EXPECT_GT(Angle(carcass.GetChild("hips").transform.Up(), axis::up), 30);
        const Transform& shin = carcass.GetChild("shin0").transform;
        EXPECT_LT(glm::distance(shin.LocalPosition(), {0, -0.45f, 0.08f}), 0.02f);
        EXPECT_LT(Angle(carcass.GetChild("thigh0").transform.LocalRotation(), Quat()), 55);
    }
}

TEST_F(RigidBodyTest, ARagdollMayLoseAnyLimbWhileItFalls) {
    support::AddLand(100, support::Level);
    SceneObject& carcass = AddCarcass({0, 2, 0});
    carcass.SetActive(true);
    Pass(0.1);
    bodies[0]->SetKinematic(true);
    const Vec3 hips = bodies[0]->Object().transform.Position();
    Destroy(carcass.GetChild("neck"));
    Pass(2);
    EXPECT_EQ(bodies[0]->Object().transform.Position(), hips);
    EXPECT_LT(bodies[1]->Object().transform.Position().y, 1);
}

}  // namespace
}  // namespace engine
