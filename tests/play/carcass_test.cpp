#include "content/animals/species.h"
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
    for (const bool isTrophy : {false, true}) {
        SCOPED_TRACE(isTrophy ? "trophy" : "common");
        const Ref<SceneObject> fox = Instantiate(content::AnimalTemplate("Fox"),
                                                 Hunter().transform.TransformPoint({0, 0, 1.5f}));
        auto& animal = fox->Get<VelAnimalsLogic>();
        animal.trophy = isTrophy;
        Step();
        animal.OnHit({}, {}, animal.mobileHealth, false);
        Pass(2);

        Press(Key::E);
        if (isTrophy) Press(Key::E);
        EXPECT_TRUE(StepUntil([&] { return !fox; }, 20));
        EXPECT_EQ(VelBagControll::instance->items, isTrophy ? 1 : 0);
        EXPECT_EQ(foundation::KeystashHelper::GetString("TrophyFox", ""), isTrophy ? "taken" : "");
    }
}

}  // namespace
}  // namespace hunt
