/*
 * Picks one forage plant, checks the energy it gives, and then measures how long it takes to
 * return, with a long pause in between to tell game time from real time.
 */
#include <algorithm>

#include "hunt/player/energy_controll.h"
#include "hunt/state/n_game_menu.h"
#include "support/hunt_test.h"

namespace hunt {
namespace {

using namespace engine;

using ForageTest = support::HuntTest;

TEST_F(ForageTest, PickedForageGivesEnergyAndGrowsBackInThreeMinutesOfPlay) {
    Open("Location01");
    std::vector<SceneObject*> spots = FindObject("Forage")->Children();
    ASSERT_GE(spots.size(), 6u);
    const auto away = [](const SceneObject* spot) {
        return glm::distance(spot->transform.Position(), HunterAt());
    };
    // The projection compares distances, and the result is an iterator over pointers, hence the
    // two dereferences. The size check above rules out the end iterator.
    SceneObject& spot = **std::ranges::min_element(spots, {}, away);
    const Transform& plant = spot.GetChild("Plant").transform;
    EXPECT_EQ(plant.LocalPosition(), Vec3(0));

    WalkTo(spot.transform.Position(), 1.5f);
    float& energy = EnergyControll::Instance->curEnergy;
    energy = 50;
    Press(Key::E);
    EXPECT_FALSE(spot.IsActive());
    Pass(0.6);
    EXPECT_NEAR(energy, 65, 0.1);

    // Only game time counts: a long pause brings nothing back.
    const auto passQuickly = [this](double seconds) {
        for (double end = Time::RealNow() + seconds; Time::RealNow() < end;)
            application->Step(Time::longestFrame);
    };
    Press(Key::Escape);
    ASSERT_EQ(NGameMenu::State(), MenuState::Pause);
    passQuickly(300);
    EXPECT_FALSE(spot.IsActive());
    Press(Key::Escape);
    // The count starts here, although about 0.6 s of play passed between the picking and the
    // pause. A return due 180 s after the picking reads as about 179.4, inside the tolerance of 1.
    const double resumed = Time::Now();
    while (!spot.IsActive() && Time::Now() < resumed + 200) application->Step(Time::longestFrame);
    EXPECT_NEAR(Time::Now() - resumed, 180, 1);

    // It comes up out of the ground again.
    EXPECT_LT(plant.LocalPosition().y, -0.3f);
    Pass(3);
    EXPECT_EQ(plant.LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace hunt
