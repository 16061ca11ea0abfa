/*
 * Kills a common fox and then a trophy in the same running game and follows the hunter's work on
 * each until the carcass is gone. Only the trophy may end up in the bag and be stored as taken.
 */
#include "content/animals/species.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/inventory/vel_bag_controll.h"
#include "support/hunt_test.h"

namespace hunt {
namespace {

using namespace engine;
using CarcassTest = support::HuntTest;

TEST_F(CarcassTest, IsSkinnedUnlessItIsATrophyWhichIsBaggedOnce) {
    Open("Location01");
    AwaitWeapon();
    // The common fox has to come first: bag and stored key carry over, and after a trophy it would
    // find one item there.
    for (const bool isTrophy : {false, true}) {
        SCOPED_TRACE(isTrophy ? "trophy" : "common");
        const Ref<SceneObject> fox = Instantiate(content::AnimalTemplate("Fox"),
                                                 Hunter().transform.TransformPoint({0, 0, 1.5f}));
        auto& animal = fox->Get<VelAnimalsLogic>();
        animal.trophy = isTrophy;
        Step();
        // A hit for its whole health kills it at once.
        animal.OnHit({}, {}, animal.mobileHealth, false);
        Pass(2);

        // Looking down at it from where he stands, and he steps back to arm's length.
        AimAt(fox->transform.Position());
        Press(Key::E);
        // A second press during the work must not bag the trophy twice.
        if (isTrophy) Press(Key::E);
        Pass(1.4);
        const Vec3 seen = Camera::Main()->WorldToScreen(fox->transform.Position());
        const Rect screen{{}, Screen::Size()};
        // A point behind the camera can also fall within the screen's rectangle, so its depth is
        // checked too.
        EXPECT_TRUE(seen.z > 0 && screen.Contains(Vec2(seen)))
            << "He keeps the carcass in view while he works on it";
        EXPECT_TRUE(StepUntil([&] { return !fox; }, 20));
        EXPECT_EQ(VelBagControll::instance->items, isTrophy ? 1 : 0);
        EXPECT_EQ(foundation::KeystashHelper::GetString("TrophyFox", ""), isTrophy ? "taken" : "");
    }
}

}  // namespace
}  // namespace hunt
