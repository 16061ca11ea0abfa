/*
 * Opens each hunting ground in turn and checks it as a player would find it. A Ground pairs a
 * scene with the species it must hold, and the suite at the end feeds these to both tests. One
 * test compares the living animals and the walkable places with what is expected; the other leaves
 * the player standing in camp and watches what comes into view and whether danger arises.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "hunt/animals/hit_zones.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/animals/vel_danger.h"
#include "hunt/animals/vel_points.h"
#include "hunt/quests/vel_game_logics.h"
#include "support/game_test.h"

namespace hunt {
namespace {

using namespace engine;

struct Ground {
    const char* scene;
    std::vector<std::string> species;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Ground; a
// failure then shows the scene's name.
void PrintTo(const Ground& ground, std::ostream* stream) {
    *stream << ground.scene;
}

class WildlifeTest : public support::GameTest, public testing::WithParamInterface<Ground> {
protected:
    static Vec3 Eyes() { return Camera::Main()->Object().transform.Position(); }

    static bool IsInPlainView(const VelAnimalsLogic* animal) {
        const Vec3 way = animal->Object().GetChild("Chest").transform.Position() - Eyes();
        const auto hit = Physics::Raycast({Eyes(), Normalized(way)}, 130);
        // A ray that meets something without an AS_BulletHiter first, or nothing within 130,
        // counts as not seen, even when the angle is under 40.
        return Angle(way, Camera::Main()->Object().transform.Forward()) < 40 && hit &&
               hit->collider->Object().Find<AS_BulletHiter>();
    }
};

TEST_P(WildlifeTest, ItsSpeciesLiveThereAndEveryPlaceCanBeReachedFromTheCamp) {
    Open(GetParam().scene);
    std::set<std::string> residents;
    for (const VelAnimalsLogic* animal : VelAnimalsLogic::Living()) {
        residents.insert(animal->Object().name);
        EXPECT_TRUE(animal->info->IsInit) << "the balance has not reached " << animal->key;
    }
    // The set folds many animals of one species into one name, so a missing species fails here and
    // so does an unlisted one.
    EXPECT_THAT(residents, testing::UnorderedElementsAreArray(GetParam().species));

    for (const auto* places : {&VelPoints::instance->points, &VelGameLogics::instance->respawns}) {
        EXPECT_GE(places->size(), 10u);
        for (const Ref<SceneObject>& place : *places) {
            EXPECT_TRUE(
                NavSurface::CurrentMesh()->IsReachable(Eyes(), place->transform.Position()));
        }
    }
}

TEST_P(WildlifeTest, AHunterWhoStaysInCampSeesGameAndIsLeftInPeace) {
    Open(GetParam().scene);
    EXPECT_TRUE(
        StepUntil([] { return std::ranges::any_of(VelAnimalsLogic::Living(), IsInPlainView); }, 5));

    for (int frame = 0; frame < 6000; ++frame) {
        application->Step(Time::longestFrame);
        // ASSERT ends the watch at the first frame with danger, so the time printed is when it
        // began.
        ASSERT_FALSE(Vel_Danger::instance->Danger) << "after " << Time::Now() << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Grounds, WildlifeTest,
                         testing::Values(Ground{"Location01", {"Deer", "Fox", "Boar", "Wolf"}},
                                         Ground{"Location02", {"Deer", "Boar", "Bear", "Lynx"}},
                                         Ground{"Location03",
                                                {"Deer", "Fox", "Boar", "Wolf", "Bear", "Lynx"}}));

}  // namespace
}  // namespace hunt
