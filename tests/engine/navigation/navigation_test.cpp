/*
 * Builds navigation meshes from a plan of land, obstacles and barred ground, then checks paths and
 * the agents that walk them. A test first fills in the plan, then calls Open, which builds the
 * mesh and puts it into the scene on a surface, where agents find it. Agents are given
 * destinations and move as frames are stepped. Distances are measured on the map, without height,
 * because agents are held to the land or at an offset above it.
 */
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_build.h"
#include "support/engine_test.h"
#include "support/test_land.h"

namespace engine {
namespace {

float MapDistance(Vec3 a, Vec3 b) {
    return glm::distance(Flat(a), Flat(b));
}

class NavigationTest : public support::EngineTest {
protected:
    void Meadow() { plan.land = support::MakeField(100, support::Rolling); }
    // 6000 trunks on 600 by 600 m leave about 60 square metres to each. Both ends of an obstacle
    // are the same point here, which makes it a post.
    void Forest() {
        plan.land = support::MakeField(600, support::Rolling);
        for (int i = 0; i < 6000; ++i) {
            const Vec3 trunk(Random::Range(-300.0f, 300.0f), 0, Random::Range(-300.0f, 300.0f));
            plan.obstacles.push_back({trunk, trunk, 0.3f});
        }
    }
    // The plan must be complete before this is called, since the mesh is built from it here and
    // now. The reference lasts as long as the surface keeps its mesh.
    const NavMesh& Open() {
        auto& surface = CreateObject("Surface").Add<NavSurface>();
        surface.mesh = NavMeshBuild(plan).Finish();
        return *surface.mesh;
    }
    static NavAgent& AddAgent(Vec3 position) {
        return CreateObject("Agent", position).Add<NavAgent>();
    }
    static Vec3 Where(const NavAgent& agent) { return agent.Object().transform.Position(); }
    // Arrived means standing quite still as well as being near, so an agent that is only passing
    // does not count.
    static bool IsAt(const NavAgent& agent, Vec3 point) {
        return MapDistance(Where(agent), point) < 0.1f && agent.Velocity() == Vec3(0);
    }

    NavPlan plan;
};

TEST_F(NavigationTest, AnAgentCrossesAWholeForestOnTheLandAndClearOfTheTrunks) {
    Forest();
    // A river with one ford, far off the straight line.
    plan.isBarred = [](Vec3 point) { return std::abs(point.z) < 6 && point.x < 200; };
    // The point asked for may lie against a trunk, so the goal is the nearest place where an agent
    // can stand.
    const Vec3 goal = *Open().NearestPoint({-280, 0, 280});
    NavAgent& deer = AddAgent({-280, 50, -280});
    deer.speed = 10;

    float nearestTrunk = 100;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The same goal is set again in each frame, which must not hold the agent up.
            deer.SetDestination(goal);
            // The agent was created 50 m up and is not yet on the land in the first frame.
            if (Time::Frame() == 0) return false;
            const Vec3 position = Where(deer);
            EXPECT_FLOAT_EQ(position.y, plan.land->HeightAt(position));
            // The river is barred to 6 m either side and up to x = 200; one metre of slack is
            // allowed at its edges.
            EXPECT_FALSE(std::abs(position.z) < 5 && position.x < 199);
            for (const NavPlan::Obstacle& trunk : plan.obstacles) {
                nearestTrunk = std::min(nearestTrunk, MapDistance(position, trunk.from));
            }
            return IsAt(deer, goal) || HasFailure();
        },
        125));  // The way as the crow flies over the ford is 1,110 m.
    EXPECT_GT(nearestTrunk, 0.45f);
}

TEST_F(NavigationTest, TheMeshIsTheSameHoweverTheWorkIsSharedOut) {
    Forest();
    NavMeshBuild(plan).WorkUntil(0.1f);  // One that is given up must end cleanly.
    NavMeshBuild inSteps(plan);
    const auto atOnce = NavMeshBuild(plan).Finish();
    // A share above 1 is allowed and simply means all of the work.
    for (const float share : {0.3f, 0.6f, 2.0f}) inSteps.WorkUntil(share);
    for (int i = 0; i < 20; ++i) {
        // The ends are the middles of trunks, where nobody can stand, so a path ends close by
        // instead. Finish is called again for each path and must keep giving the finished mesh.
        const Vec3 from = plan.obstacles[i].from;
        const Vec3 to = plan.obstacles[i + 20].from;
        const std::vector<Vec3> path = atOnce->FindPath(from, to);
        ASSERT_LT(MapDistance(path.back(), to), 2);
        EXPECT_EQ(path, inSteps.Finish()->FindPath(from, to));
    }
}

TEST_F(NavigationTest, CliffsAndWaterCutOffWhatLiesBehindThem) {
    plan.land = support::MakeField(100, [](float x, float) { return x > 30 ? 10.0f : 0.0f; });
    // A ring of water from 6 to 14 m around the middle, with an island inside it.
    plan.isBarred = [](Vec3 point) { return std::abs(glm::length(point) - 10) < 4; };
    const NavMesh& mesh = Open();
    const Vec3 shore(-30, 0, 0);
    EXPECT_TRUE(mesh.IsReachable(shore, {25, 0, 40}));
    EXPECT_FALSE(mesh.IsReachable(shore, {40, 10, 0}));
    EXPECT_FALSE(mesh.IsReachable(shore, {0, 0, 0}));
    // From the middle of the ring either bank is 4 m away, so nothing is found within 3 m.
    EXPECT_FALSE(mesh.NearestPoint({10, 0, 0}, 3));
    EXPECT_NEAR(mesh.NearestPoint({7, 0, 0})->x, 6, 0.6f);
    // Height does not count in the search: a point 15 m below the upper ground still finds it.
    EXPECT_EQ(mesh.NearestPoint({40, -5, 3}), Vec3(40, 10, 3));
    EXPECT_NEAR(mesh.NearestPoint({-900, 0, 0})->x, -50, 0.6f);

    NavAgent& wolf = AddAgent(shore);
    // The island cannot be reached, so the wolf goes to the nearest place that can, the outer bank
    // at x = 14, and rests there. It has to walk round the ring, as the near bank at x = -14 is
    // farther from the goal.
    wolf.SetDestination({2, 0, 0});
    Pass(20);
    EXPECT_LT(MapDistance(Where(wolf), {14, 0, 0}), 3);
    EXPECT_EQ(wolf.DesiredVelocity(), Vec3(0));
}

TEST_F(NavigationTest, WithNowhereToStandAnAgentStaysPut) {
    // There is no mesh at all at first, and then one without any ground. In neither case may the
    // agent be moved, not even down to the land.
    NavAgent& agent = AddAgent({1, 2, 3});
    agent.SetDestination({});
    Step();
    Meadow();
    plan.isBarred = [](Vec3) { return true; };
    EXPECT_THAT(Open().FindPath({}, {5, 0, 5}), testing::IsEmpty());
    Step();
    EXPECT_EQ(Where(agent), Vec3(1, 2, 3));
}

TEST_F(NavigationTest, AnAgentSteersRoundALogAtItsSpeedAndHeight) {
    Meadow();
    plan.obstacles.push_back({{-3, 0, 0}, {12, 0, 0}, 0.5f});
    Open();
    NavAgent& drone = AddAgent({0, 0, -10});
    drone.baseOffset = 4;
    drone.stoppingDistance = 2;
    drone.SetDestination({0, 0, 10});
    Pass(1);
    // The log reaches from x = -3 to 12, so the short way leads round its left end.
    EXPECT_LT(MapDistance(drone.SteeringTarget(), {-4, 0, -0.5f}), 1);
    EXPECT_NEAR(glm::length(drone.DesiredVelocity()), drone.speed, 0.01f);
    EXPECT_LT(Angle(drone.Object().transform.Forward(), drone.Velocity()), 1);

    Time::SetScale(0);
    // One frame goes by first, so the place noted is one where time already stands still.
    Step();
    const Vec3 paused = Where(drone);
    Pass(1);
    EXPECT_EQ(Where(drone), paused);

    Time::SetScale(1);
    Pass(8);
    EXPECT_NEAR(MapDistance(Where(drone), {0, 0, 10}), 2, 0.1f);
    EXPECT_FLOAT_EQ(Where(drone).y, plan.land->HeightAt(Where(drone)) + 4);
    EXPECT_EQ(drone.DesiredVelocity(), Vec3(0));

    // The drone had arrived, but still holds its goal. Put down elsewhere, it sets out again and
    // covers about 3.2 m in the second.
    drone.Object().transform.SetPosition({30, 0, 10});
    Pass(1);
    EXPECT_NEAR(Where(drone).x, 26.8f, 0.2f);
}

TEST_F(NavigationTest, AgentsGetPastEachOther) {
    Meadow();
    Open();
    const std::pair<Vec3, Vec3> others[] = {{{0, 0, 10}, {0, 0, -10}},  // Head on.
                                            {{-10, 0, 0}, {10, 0, 0}},  // Crossing.
                                            {{0, 0, 0}, {0, 0, 0}}};    // Standing in the way.
    for (const auto& [from, to] : others) {
        SCOPED_TRACE(from.x + from.z);
        NavAgent& a = AddAgent({0, 0, -10});
        NavAgent& b = AddAgent(from);
        a.SetDestination({0, 0, 10});
        b.SetDestination(to);
        float nearest = 100;
        EXPECT_TRUE(StepUntil([&, &to = to] {
            nearest = std::min(nearest, MapDistance(Where(a), Where(b)));
            // An agent that steps out of the way must also return to its own place before this
            // holds.
            return IsAt(a, {0, 0, 10}) && IsAt(b, to);
        }));
        EXPECT_GT(nearest, 0.9f);
        // Agents stay in the scene from one pair to the next, so these are switched off to leave
        // the field clear.
        a.SetEnabled(false);
        b.SetEnabled(false);
    }
}

TEST_F(NavigationTest, AgentsThatKeepClearOfEachOtherKeepTheirLines) {
    Meadow();
    Open();
    // Side by side, the same way, and one behind a herd that stands about.
    NavAgent& left = AddAgent({-1.5f, 0, -10});
    NavAgent& right = AddAgent({1.5f, 0, -10});
    left.SetDestination({-1.5f, 0, 10});
    right.SetDestination({1.5f, 0, 10});
    for (const float x : {-6.0f, -4.5f, 4.5f, 6.0f}) AddAgent({x, 0, 0}).isStopped = true;
    float widest = 0;
    EXPECT_TRUE(StepUntil([&] {
        widest =
            std::max({widest, std::abs(Where(left).x + 1.5f), std::abs(Where(right).x - 1.5f)});
        return IsAt(left, {-1.5f, 0, 10}) && IsAt(right, {1.5f, 0, 10});
    }));
    EXPECT_LT(widest, 0.05f);
}

TEST_F(NavigationTest, APackKeepsUpWithAHunterWhoRunsThroughTheTrees) {
    Forest();
    Open();
    std::vector<NavAgent*> pack;
    for (int i = 0; i < 12; ++i) {
        pack.push_back(&AddAgent({-60, 0, 0}));
        pack.back()->speed = 8;
    }
    Vec3 hunter;
    for (int frame = 0; frame < 3600; ++frame) {
        // The hunter circles at 5 degrees a second, about 4.4 m/s at 50 m. It is only a point, so
        // the goal moves in each frame and may fall inside a trunk. The wolves also start on one
        // spot and have to get clear of each other.
        hunter = Euler(0, float(frame) / 12, 0) * Vec3(0, 0, 50);
        for (NavAgent* wolf : pack) wolf->SetDestination(hunter);
        Step();
    }
    for (const NavAgent* wolf : pack) EXPECT_LT(MapDistance(Where(*wolf), hunter), 10);
}

}  // namespace
}  // namespace engine
