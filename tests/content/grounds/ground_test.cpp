/*
 * Checks the three hunting grounds, first as bare scenes and then with a hunter walking in them.
 * The parameterised fixture builds one ground per test and remembers where the camp starts, and
 * its tests probe reachability, lines of sight, water and fence against the ground's layout. The
 * other tests open whole scenes, hold keys down and compare where the hunter ends up with the same
 * layout data. The last one feeds in a damaged layout and expects an error that names it.
 */
#include <ranges>

#include <fmt/core.h>

#include "content/grounds/ground_scene.h"
#include "content/hunt/forage.h"
#include "content/hunter/layers.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "support/hunt_test.h"

namespace content {
namespace {

using namespace engine;

const Vec3 eyeLevel{0, 1.7f, 0};
const Vec3 deerShoulder{0, 1, 0};

/// Through what shots pass through, such as the room that the hunter keeps round the camp's props.
bool IsInSight(Vec3 eye, Vec3 target) {
    // The ray is no longer than the distance to the target, so things behind the target do not
    // count as in the way.
    return !Physics::Raycast({eye, Normalized(target - eye)}, glm::distance(eye, target),
                             ~LayerMask{layers::bulletproof});
}

/// How far it is from the next thing that stands in the way.
float Clearance(const GroundLayout& layout, const Placement& from) {
    // Stays at the largest float when nothing else stands on the ground, which passes any minimum
    // that a caller asks for.
    float nearest = std::numeric_limits<float>::max();
    for (const Planting& planting : layout.plantings) {
        if (!planting.trunk && !planting.solid) continue;
        for (const Placement& other : planting.placements) {
            // The plant itself is told apart by address, so the argument must refer into the
            // layout. A copy would find its original at distance 0.
            if (&other != &from)
                nearest = std::min(nearest, glm::distance(other.position, from.position));
        }
    }
    return nearest;
}

class EveryGround : public support::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // The base set-up has to come first, and one frame runs after the build before a test body
    // starts. The start position is copied out because the scene description lives only inside the
    // lambda.
    void SetUp() override {
        EngineTest::SetUp();
        Build([&] {
            const GroundScene scene = BuildGround(GetParam());
            // As the hunter does.
            scene.camp.clearance.SetLayerWithChildren(layers::bulletproof);
            start = scene.camp.start.position;
        });
        Step();
    }

    const GroundLayout& Layout() const { return Ground::Named(GetParam())->layout; }

    Vec3 start;
};

INSTANTIATE_TEST_SUITE_P(, EveryGround, testing::Values("forest", "lake", "valley"),
                         [](const auto& info) { return info.param; });

TEST_P(EveryGround, EveryWaypointSpawnPointAndForageCanBeReachedFromTheCamp) {
    const auto navigation = Ground::Named(GetParam())->Navigation();
    // Compares the end of the path with the point, so a path that stops short by 1 or more fails.
    // The minimum count keeps an empty list from passing unnoticed.
    const auto expectReachable = [&](const std::vector<Vec3>& points, std::size_t atLeast) {
        EXPECT_GE(points.size(), atLeast);
        for (const Vec3& point : points) {
            SCOPED_TRACE(fmt::format("at {}, {}", point.x, point.z));
            EXPECT_LT(glm::distance(navigation->FindPath(start, point).back(), point), 1);
            EXPECT_GT(point.y, GroundLayout::waterLevel);
        }
    };
    expectReachable(Layout().spawnPoints, 12);
    expectReachable(ForagePlaces(Layout()), 6);
    const std::string& forage = Ground::Named(GetParam())->record.forage;
    EXPECT_EQ(std::ranges::count(Layout().plantings, forage, &Planting::name), 1) << forage;
    for (const Area& area : Layout().areas) {
        SCOPED_TRACE(area.name);
        expectReachable(area.waypoints, 5);
        expectReachable(area.refuges, 3);
    }
    // The opposite check: a spot 10 in from the land's far corner must be out of reach, or a
    // navigation that reached everything would pass.
    EXPECT_FALSE(navigation->IsReachable(start, Layout().land->Extent().max - 10.0f, 20));
}

TEST_P(EveryGround, GameInAClearingIsSeenFromAfarAndInTheFirstFromTheCamp) {
    // Both positions lie on the ground, and the eye and shoulder heights are added only for the
    // line of sight, not for the distance.
    const auto countInSight = [](Vec3 from, const Area& area, float leastDistance) {
        return std::ranges::count_if(area.waypoints, [&](Vec3 point) {
            return glm::distance(from, point) >= leastDistance &&
                   IsInSight(from + eyeLevel, point + deerShoulder);
        });
    };
    EXPECT_GE(countInSight(start, Layout().areas.front(), 0), 4);

    for (const Area& area : Layout().areas) {
        long longShots = 0;
        // Looks in from 36 spots on a ring of radius 80. With a least distance of 100, only
        // waypoints some 20 or more from the centre, on the far side, can count. The sum runs over
        // all spots, so one waypoint may count several times.
        for (int heading = 0; heading < 360; heading += 10) {
            const Vec3 out = Euler(0, float(heading), 0) * axis::forward;
            longShots += countInSight(Layout().OnLand(area.centre + out * 80.0f), area, 100);
        }
        EXPECT_GE(longShots, 3) << area.name;
    }
}

TEST_P(EveryGround, ItsWaterDriftsWithItsCurrent) {
    auto& water = FindObjectWithTag("water")->Get<MeshRenderer>().MainMaterial();
    const Vec2 before = water.textureOffset;
    // A time, which hides the fixture's position of the same name in this test.
    const double start = Time::Now();
    Pass(2);
    const Vec2 current = Ground::Named(GetParam())->record.current;
    // With no current, still water would pass the comparison below, so the current must not be
    // zero.
    ASSERT_GT(glm::length(current), 0);
    const Vec2 drift = water.textureOffset - before;
    // Uses the time that really elapsed on the game clock rather than the nominal 2 seconds. The
    // allowance is a twentieth of one second's drift.
    EXPECT_NEAR(glm::distance(drift, current * float(Time::Now() - start)), 0,
                glm::length(current) * 0.05f);
}

TEST_P(EveryGround, TheFenceStopsAWalkerAtEveryCornerAndSide) {
    auto& body = Spawn<CharacterController>();
    body.slopeLimit = 89;  // Or the hills would do the fence's work.
    const std::vector<Vec3>& fence = Layout().fence;
    for (std::size_t i = 0; i < fence.size() * 2; ++i) {
        // Even numbers give a corner and odd ones the middle of the side after it. With four
        // corners, 4 gives corner 2 itself, 5 the middle of corners 2 and 3, and 7 wraps round to
        // the middle of corners 3 and 0.
        const Vec3 goal = (fence[i / 2] + fence[(i + 1) / 2 % fence.size()]) / 2.0f;
        // Outwards is measured from the world's origin, so this relies on the fence running round
        // it.
        const Vec3 out = Normalized(Flat(goal));
        body.Object().transform.SetPosition(Layout().OnLand(goal - out * 4.0f) + axis::up * 30.0f);
        // Forty moves add up to 16 outwards and 40 down, enough to cover the 4 to the fence and
        // the drop of 30. On level land the walker meets the fence after about 10 moves, still
        // some 20 up.
        for (int step = 0; step < 40; ++step) body.Move(out * 0.4f - axis::up);
        EXPECT_TRUE(Layout().IsInsideFence(body.Object().transform.Position())) << i;
    }
}

using GroundTest = support::HuntTest;

TEST_F(GroundTest, AHunterInTheLoadedForestStaysOnTheLandAndIsStoppedByATrunk) {
    Open("loading");
    ASSERT_TRUE(Reaches("MainMenu"));
    const auto load = Scenes::LoadAsync("Location01");
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));

    const GroundLayout& layout = Ground::Named("forest")->layout;
    const auto& oaks = std::ranges::find(layout.plantings, "oak", &Planting::name)->placements;
    const Vec3 oak = std::ranges::min(oaks, {}, [&](const Placement& tree) {
                         // Picks the oak nearest to the camp.
                         return glm::distance(tree.position, layout.camp);
                     }).position;
    Transform& walker = Hunter().transform;
    walker.SetPosition(layout.OnLand(oak - axis::forward * 2.0f));
    AimAt(oak + eyeLevel);
    Hold(Key::W);
    Pass(0.45);

    // He starts 2 short of the oak and must end between 0.55 and 1.15 short, so both standing
    // still and walking through the trunk fail.
    EXPECT_NEAR(walker.Position().z, oak.z - 0.85f, 0.3f);
    EXPECT_NEAR(walker.Position().y, layout.land->HeightAt(walker.Position()), 0.15f);
}

// A fallen log on level ground is stepped over, and a sapling brushed through, but a bullet is
// still stopped by the sapling's stem.
TEST_F(GroundTest, AHunterStepsOverALogAndThroughASaplingThatStillStopsABullet) {
    Open("Location01");
    AwaitWeapon();
    const GroundLayout& layout = Ground::Named("forest")->layout;
    // Finds the plant with the greatest scale among those on a slope under 6 degrees with nothing
    // solid within 6, so that only the plant itself can hinder the walk. At least one must
    // qualify, since the maximum of an empty range is undefined.
    const auto largestOnTheLevel = [&](const std::string& name) {
        const auto& all = std::ranges::find(layout.plantings, name, &Planting::name)->placements;
        std::vector<Placement> level;
        std::ranges::copy_if(all, std::back_inserter(level), [&](const Placement& plant) {
            return layout.land->NormalAt(plant.position).y > std::cos(glm::radians(6.0f)) &&
                   Clearance(layout, plant) > 6;
        });
        return std::ranges::max(level, {}, &Placement::scale);
    };
    // Returns how far past the centre the hunter got along the given direction. He starts at -2,
    // so a result above 2.5 means that he covered more than 4.5.
    const auto walkAcross = [&](Vec3 centre, Vec3 across) {
        Hunter().transform.SetPosition(layout.OnLand(centre - across * 2.0f));
        Step();
        AimAt(layout.OnLand(centre + across * 6.0f) + eyeLevel);
        Hold(Key::W);
        Pass(1.2);
        Release(Key::W);
        return glm::dot(HunterAt() - centre, across);
    };

    const Placement log = largestOnTheLevel("log");
    EXPECT_GT(walkAcross(log.position, Normalized(Flat(log.rotation * axis::right))), 2.5f);
    // Not even slowed by sliding round it.
    const Placement sapling = largestOnTheLevel("sapling");
    EXPECT_GT(walkAcross(sapling.position, axis::forward), 2.5f);

    // Fires level from 5 away at half eye height, 0.85 above the sapling's foot, so the hit should
    // be about 5 off, less the stem's radius.
    const Vec3 muzzle = sapling.position + eyeLevel / 2.0f - axis::forward * 5.0f;
    const auto hit = Physics::Raycast({muzzle, axis::forward}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5, 0.3f);
}

TEST_F(GroundTest, ADamagedLayoutIsReportedWithItsFileAndKey) {
    // The size is given as text, and the message must name the layout file first and then the key.
    folder.Write("resources/grounds/lake/layout.json", R"({"size": "large"})");
    Resources::AddRoot(folder.Path() / "resources");
    EXPECT_THAT([] { Ground::Named("lake"); },
                testing::ThrowsMessage<ResourceError>(testing::ContainsRegex("lake/layout.*size")));
}

}  // namespace
}  // namespace content
