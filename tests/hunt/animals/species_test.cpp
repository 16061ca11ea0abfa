/*
 * Follows the animals through their states: walking between way-points, fleeing, being stunned,
 * attacking and dying. Each test releases animals north of the hunter and then moves him, wounds
 * them or fires past them, reading the state after a frame or a stretch of time. Loops over
 * species destroy the animal and put a moved hunter back where the next pass depends on it. The
 * last tests cover the points that the animals walk and flee to.
 */
#include "engine/render/mesh_renderer.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/animals/animal_parts.h"
#include "hunt/world/useable.h"
#include "meadow_test.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::KeystashHelper;
using SpeciesTest = MeadowTest;

TEST_F(SpeciesTest, PreyThatSeesTheHunterRunsAwayAndCalmsDownThere) {
    for (const char* name : {"Deer", "Fox", "Boar"}) {
        SCOPED_TRACE(name);
        // Release steps one frame, which is enough for an animal at 15 metres to notice the
        // hunter, while one at 60 stays calm.
        WildAnimal& calm = Release(name, 60);
        WildAnimal& startled = Release(name, 15);
        EXPECT_EQ(calm.state, State::Normal);
        EXPECT_EQ(startled.state, State::Escape);

        ASSERT_TRUE(StepUntil([&] { return startled.state == State::Normal; }, 30));
        // The way-points form a ring of 110 metres around the hunter, so prey that calms down
        // beyond 90 has run nearly to one.
        EXPECT_GT(DistanceTo(startled), 90);
    }
}

TEST_F(SpeciesTest, CalmPreyWalksOnFromPointToPointAndBoltsFromThere) {
    for (const char* name : {"Deer", "Fox", "Boar"}) {
        SCOPED_TRACE(name);
        WildAnimal& prey = Release(name, 60);
        Pass(1);
        // It goes on from point to point, and heads for a fresh one every ten seconds, without
        // stopping on the way.
        int standing = 0;
        float walked = 0;
        const int frames = 60 * 60;
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 from = prey.Object().transform.Position();
            Step();
            if (glm::length(Flat(prey.agent->Velocity())) < 0.1f) ++standing;
            walked += glm::distance(Flat(from), Flat(prey.Object().transform.Position()));
        }
        // In a minute of 3600 frames fewer than 36 may be spent standing, which leaves room for
        // turns at a point but not for a pause there.
        EXPECT_LT(standing, frames / 100);
        EXPECT_GT(walked, 0.8f * prey.SpeedWalk * 60);
        EXPECT_EQ(prey.state, State::Normal);

        hunter->transform.SetPosition(prey.Object().transform.Position() + Vec3(0, 0, 10));
        Step();
        EXPECT_EQ(prey.state, State::Escape);
        Pass(0.5);
        EXPECT_GT(glm::length(prey.agent->Velocity()), 2);
        // The next animal is released 60 metres north of the origin and has to find the hunter
        // there again to start out calm.
        hunter->transform.SetPosition({});
        Destroy(prey.Object());
    }
}

TEST_F(SpeciesTest, AWalkerSetsOffForAFreshPointOnTheFrameAfterItChoseIt) {
    for (const char* name : {"Deer", "Fox", "Boar", "Wolf", "Bear", "Lynx"}) {
        SCOPED_TRACE(name);
        WildAnimal& walker = Release(name, 60);
        ASSERT_EQ(walker.state, State::Normal);
        // The frame inside Release only chooses the point. The agent gets its destination on the
        // following one.
        EXPECT_FALSE(walker.agent->Destination());
        Step();
        ASSERT_TRUE(walker.agent->Destination());
        // From the release place the nearest way-point is 50 metres off, so any of them passes,
        // while a destination at the animal's own feet does not.
        EXPECT_GT(glm::distance(*walker.agent->Destination(), walker.Object().transform.Position()),
                  std::sqrt(200.0f));
        Destroy(walker.Object());
    }
}

TEST_F(SpeciesTest, AHitStunsEachSpeciesForItsOwnTime) {
    struct Case {
        const char* name;
        double stun;
        State after;
    };
    for (const Case c : {Case{"Deer", 0.5, State::Escape}, Case{"Fox", 2, State::Escape},
                         Case{"Boar", 2, State::Escape}, Case{"Wolf", 1, State::Attack},
                         Case{"Bear", 2, State::Attack}, Case{"Yeti", 2, State::Attack}}) {
        SCOPED_TRACE(c.name);
        WildAnimal& animal = Release(c.name, 70);
        // A hit of no damage still stuns. The checks stand a tenth of a second before and after
        // the end of the stun.
        Wound(animal, 0);
        Pass(c.stun - 0.1);
        EXPECT_EQ(animal.state, State::Damage);
        Pass(0.2);
        EXPECT_EQ(animal.state, c.after);
        Destroy(animal.Object());
    }
}

TEST_F(SpeciesTest, ANearMissIsHeardOnlyWithinHearingAndNeverInAnAttack) {
    WildAnimal& wolf = Release("Wolf", 60);
    // Fires north along a line that many metres to the side of the wolf. The ray passes through
    // everything on its way, and each ear it crosses is told where the shot came from.
    const auto missBy = [](float metres) {
        const Vec3 muzzle{metres, 1.7f, 0};
        for (const RayHit& hit : Physics::RaycastAll({muzzle, axis::forward})) {
            if (auto* ear = hit.collider->Object().Find<VelAnimalTrigger>()) ear->OnShot(muzzle);
        }
    };
    missBy(12);
    EXPECT_EQ(wolf.state, State::Normal);
    // A muzzle 3 metres aside is about 60.1 metres from the wolf, so a hearing distance of 59
    // falls short and 61 is enough. At 12 metres aside the ray misses the ear altogether.
    wolf.info->hearingDistance = 59;
    missBy(3);
    EXPECT_EQ(wolf.state, State::Normal);

    wolf.info->hearingDistance = 61;
    missBy(3);
    EXPECT_EQ(wolf.state, State::Escape);
    Pass(2);
    EXPECT_NEAR(glm::length(wolf.agent->Velocity()), wolf.mobileSpeedRun, 0.5f);

    wolf.state = State::Attack;
    // The shot comes from the wolf's own place, well within hearing, so only the attack can be the
    // reason that it is ignored.
    wolf.OnShot(wolf.Object().transform.Position());
    EXPECT_EQ(wolf.state, State::Attack);
}

TEST_F(SpeciesTest, APredatorChargesAndKeepsBitingFromOutsideTheHunter) {
    for (const char* name : {"Wolf", "Bear", "Lynx", "Yeti"}) {
        SCOPED_TRACE(name);
        WildAnimal& predator = Release(name, 20);
        const auto isBiting = [&] { return predator.anim->CurrentState() == "Attack"; };
        ASSERT_TRUE(StepUntil(isBiting));
        // A bite has to end within a second and the next begin within a fifth of one, so a
        // predator that bites once and then stands there fails.
        EXPECT_TRUE(StepUntil([&] { return !isBiting(); }, 1));
        EXPECT_TRUE(StepUntil(isBiting, 0.2));
        Pass(2);
        // Two seconds of biting must not carry the predator into the hunter.
        EXPECT_GT(DistanceTo(predator), 1.5f);

        Wound(predator, 10'000);
        Pass(1);
        EXPECT_EQ(predator.state, State::Death);
        Destroy(predator.Object());
    }
}

TEST_F(SpeciesTest, APredatorChasesTheHunterWhileItBitesHimAsHeBacksAway) {
    for (const char* name : {"Wolf", "Bear", "Lynx", "Yeti"}) {
        SCOPED_TRACE(name);
        WildAnimal& predator = Release(name, 20);
        const auto isBiting = [&] { return predator.anim->GetBool("Attack"); };
        ASSERT_TRUE(StepUntil(isBiting));
        const Vec3 bitAt = predator.Object().transform.Position();
        const Vec3 hunterAt = hunter->transform.Position();
        int frames = 0;
        for (; isBiting(); ++frames) {
            // The predator comes from the north and the hunter backs south at 0.02 metres a frame,
            // or 1.2 metres a second at 60 frames.
            hunter->transform.SetPosition(hunter->transform.Position() - axis::forward * 0.02f);
            Step();
        }
        EXPECT_GT(frames, 20);
        const float backed = glm::distance(hunter->transform.Position(), hunterAt);
        // Following for half the distance is enough, since the bite may slow the predator but must
        // not root it to the spot.
        EXPECT_GT(glm::distance(Flat(predator.Object().transform.Position()), Flat(bitAt)),
                  0.5f * backed);
        hunter->transform.SetPosition({});
        Destroy(predator.Object());
    }
}

TEST_F(SpeciesTest, EverySpeciesFallsOnItsSideWhereItDiedAndIsCountedOnce) {
    int kills = 0;
    for (const content::Species& species : content::AllSpecies()) {
        SCOPED_TRACE(species.name);
        WildAnimal& animal = Release(species.name, 70);
        Pass(1);
        const Vec3 head = animal.body->GetChild("Head").transform.Position();
        const Vec3 chest = animal.body->GetChild("Chest").transform.Position();
        // World up as the living chest bone sees it. Turning it by the carcass's chest rotation
        // later shows where the back points: a height of 1 is upright, 0 is on the side and -1 is
        // on the back.
        const Vec3 back =
            glm::conjugate(animal.body->GetChild("Chest").transform.Rotation()) * axis::up;
        int deaths = 0;
        animal.onDeath.Add(animal, [&] { ++deaths; });

        Wound(animal, animal.mobileHealth);
        // The carcass takes over in the pose of the living body, so the head may not jump by more
        // than a centimetre on the frame of death.
        EXPECT_LT(glm::distance(animal.deadbody->GetChild("Head").transform.Position(), head),
                  0.01f);
        // Further hits and shots must neither raise onDeath again nor add to the saved counts.
        Wound(animal, 1);
        animal.OnShot(head);
        Pass(4);

        const Vec3 rest = animal.deadbody->GetChild("Chest").transform.Position();
        EXPECT_THAT(rest.y, testing::AllOf(testing::Gt(0), testing::Lt(0.6f * chest.y)));
        EXPECT_LT(glm::distance(rest, chest), 3 * chest.y);
        // Seen from above, a carcass on its back is a pale belly with sticks: it should show a
        // flank.
        const Vec3 lying = animal.deadbody->GetChild("Chest").transform.Rotation() * back;
        EXPECT_THAT(lying.y, testing::AllOf(testing::Gt(-0.45f), testing::Lt(0.6f)));
        EXPECT_EQ(animal.state, State::Death);
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(KeystashHelper::GetInt("Death" + species.name, 0), 1);
        // This total runs over all species, unlike the count above it, which starts afresh for
        // each name.
        EXPECT_EQ(KeystashHelper::GetInt("AllDeath", 0), ++kills);
        EXPECT_TRUE(animal.Object().FindInChildren<Useable>()->IsEnabled());
        EXPECT_TRUE(animal.Object().FindInChildren<ScreenMarker>()->IsEnabled());
        Destroy(animal.Object());
    }
}

TEST_F(SpeciesTest, AFootThatIsDownStaysWhereItIs) {
    for (const content::Species& species : content::AllSpecies()) {
        for (const State state : {State::Normal, State::Escape}) {
            SCOPED_TRACE(species.name + (state == State::Normal ? " walking" : " running"));
            // Far enough south that an animal at the origin keeps the state it is given.
            hunter->transform.SetPosition({0, 0, -110});
            WildAnimal& animal = Release(species.name, 0);
            animal.state = state;
            // Up to its pace, whichever it is.
            Pass(8);

            const Transform& foot = animal.body->GetChild("HindLeftFoot").transform;
            // The carcass's foot gives the height of a planted foot. A frame counts as down only
            // if the living foot is within a centimetre of it both before and after the step.
            const float down = animal.deadbody->GetChild("HindLeftFoot").transform.Position().y;
            float slid = 0;
            int framesDown = 0;
            for (int frame = 0; frame < 120; ++frame) {
                const Vec3 before = foot.Position();
                Step();
                if (std::max(before.y, foot.Position().y) > down + 0.01f) continue;
                slid += glm::distance(Flat(before), Flat(foot.Position()));
                ++framesDown;
            }
            ASSERT_GT(framesDown, 8);
            const float travelled = glm::length(animal.agent->Velocity()) * float(framesDown) / 60;
            // Sliding is measured against the ground the body covers in those frames: at 2 metres
            // a second, 60 frames down allow 0.3 metres.
            EXPECT_LT(slid, 0.15f * travelled);
            Destroy(animal.Object());
        }
    }
}

TEST_F(SpeciesTest, ADeadDeerKeepsItsCoat) {
    std::vector<Ref<VelDeer>> herd;
    herd.reserve(10);
    for (int i = 0; i < 10; ++i) herd.emplace_back(Release("Deer", 60).Object().Get<VelDeer>());
    Pass(0.6);
    const auto coatOf = [](const Ref<VelDeer>& deer) { return deer->deerMesh->materials[0].color; };
    for (const Ref<VelDeer>& deer : herd) {
        EXPECT_EQ(deer->deadbodyMesh->materials[0].color, coatOf(deer));
    }
    // At least one deer in ten must differ from the first, or the comparison above would also pass
    // with a single coat for all.
    EXPECT_LT(std::ranges::count(herd, coatOf(herd[0]), coatOf), 10);
}

TEST_F(SpeciesTest, EscapePointsLieWellBeyondTheHunterOnTheAnimalsSide) {
    const WildAnimal& deer = Release("Deer", 60);
    VelPoints& points = *VelPoints::instance;
    points.points.clear();
    EXPECT_EQ(deer.GetEscapePoint(*hunter), nullptr);
    // With no points at all the deer still has to get through a second of walking.
    Pass(1);

    points.AddPoint(CreateObject("Behind", {0, 0, -80}));
    // A point on the hunter's far side is taken when there is no other.
    EXPECT_EQ(deer.GetEscapePoint(*hunter)->name, "Behind");
    points.AddPoint(CreateObject("Too near", {0, 0, 30}));
    points.AddPoint(CreateObject("Beyond", {40, 0, 40}));
    // Repeated because a single draw could hit the right point by luck among the three.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(deer.GetEscapePoint(*hunter)->name, "Beyond");
}

TEST_F(SpeciesTest, TheGridOfPointsCoversTheGroundAndRefusesAStepOfZero) {
    FindObject("Land")->tag = "ground";
    const auto lay = [this](int step) {
        auto& grid = Spawn<VelCreaterPoints>([step](VelCreaterPoints& made) {
            made.objToSpawn = made.Object();
            made.step = step;
            made.scale = 100;
            made.y = 50;
        });
        Step();
        return grid.points;
    };
    const auto points = lay(10);
    // A side of 100 in steps of 10 has 11 points, and the list holds one entry more than the grid.
    // The second entry lies one step along x from the corner at (-50, -50), on the ground although
    // the grid is laid from a height of 50.
    ASSERT_EQ(points.size(), 11u * 11 + 1);
    EXPECT_LT(glm::distance(points[1]->transform.Position(), Vec3(-40, 0, -50)), 0.01f);

    ExpectError("step above 0");
    EXPECT_TRUE(lay(0).empty());
}

}  // namespace
}  // namespace hunt
