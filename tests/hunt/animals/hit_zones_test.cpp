/*
 * Checks how a hit turns into damage: the distance bands of a weapon, the body and head zones of
 * each species, and the weapon's range. Shots are real rays from the hunter's eyes at a bone, so
 * the placement of the zones is tested along with the arithmetic.
 */
#include "engine/render/particles.h"
#include "foundation/save/keystash_helper.h"
#include "meadow_test.h"

namespace hunt {
namespace {

using namespace engine;
using HitZonesTest = MeadowTest;

TEST_F(HitZonesTest, TheFirstBandThatCoversTheDistanceCounts) {
    const WeaponInfo weapon{"", 40, 200, {}, {{0, 50, 1}, {50, 100, 0.5f}, {0, 120, 0.25f}}};
    // At 50 two bands fit and the earlier one gives 40 * 1. At 110 only the last fits, giving 40 *
    // 0.25 = 10. At 121 none does, though the weapon reaches 200.
    for (const auto& [distance, damage] :
         {std::pair{50.0f, 40}, {75, 20}, {100, 20}, {110, 10}, {121, 0}}) {
        EXPECT_EQ(BodyHiter::GetDamage(distance, weapon), damage) << distance;
    }
    EXPECT_EQ(HeadHiter::GetDamage(10, weapon), 0);
}

TEST_F(HitZonesTest, EverySpeciesCanBeHitInTheBodyAndInTheHead) {
    ExpectError("Damage - 150");
    for (const content::Species& species : content::AllSpecies()) {
        SCOPED_TRACE(species.name);
        WildAnimal& animal = Release(species.name, 100);
        // Enough for any species to survive the chest shot, 190 - 50 = 140, and little enough for
        // the head shot's 50 * 3 = 150 to kill.
        animal.mobileHealth = 190;
        ASSERT_TRUE(Shoot(animal, "Chest"));
        EXPECT_EQ(animal.mobileHealth, 140);
        EXPECT_FALSE(FindComponent<lookAt>());

        ASSERT_TRUE(Shoot(animal, "Head"));
        EXPECT_EQ(animal.state, State::Death);
        EXPECT_EQ(foundation::KeystashHelper::GetInt("Headshot" + species.name, 0), 1);
        EXPECT_TRUE(FindComponent<lookAt>());

        Destroy(animal.Object());
        Pass(3.1);
        EXPECT_FALSE(FindComponent<ParticleSystem>() || FindComponent<AS_SoundOnHit>());
    }
}

TEST_F(HitZonesTest, AHitBeyondTheWeaponsRangeIsSeenButDoesNothing) {
    WildAnimal& deer = Release("Deer", 100);
    const float health = deer.mobileHealth;
    rifle.distance = 90;
    ASSERT_TRUE(Shoot(deer, "Head"));
    EXPECT_EQ(deer.mobileHealth, health);
    EXPECT_EQ(deer.state, State::Normal);
    EXPECT_TRUE(FindComponent<ParticleSystem>());
}

TEST_F(HitZonesTest, TheHitSoundSlowsWithTheGameButNoMoreThanByHalf) {
    ASSERT_TRUE(Shoot(Release("Deer", 100), "Chest"));
    for (const auto& [scale, pitch] : {std::pair{0.001f, 0.5f}, {0.8f, 0.8f}}) {
        Time::SetScale(scale);
        Step(2);
        EXPECT_EQ(FindComponent<AS_SoundOnHit>()->audiosource->pitch, pitch);
    }
}

}  // namespace
}  // namespace hunt
