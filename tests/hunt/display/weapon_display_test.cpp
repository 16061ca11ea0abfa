#include "hunt/display/weapon_display.h"

#include "support/engine_test.h"

namespace hunt {
namespace {

using namespace engine;
using WeaponDisplayTest = support::EngineTest;

TEST_F(WeaponDisplayTest, AReloadSetsThePaceOfAShotsFillThatIsUnderWay) {
    auto& trigger = Spawn<ShootButton>([](ShootButton& button) {
        button.reloadImage = button.Object().Add<Image>();
        button.reloadImage->SetFill(0);
        button.shotSpeed = {50};
        button.reloadSpeed = {5};
    });
    const Image& ring = *trigger.reloadImage;
    trigger.Reload(false);
    Step();
    trigger.Reload(true);
    // Alone, the reload's steps fill a third of the ring a second. After its first half second
    // the shot's fill steps as often, so the ring is full in well under two and a half seconds.
    Pass(1);
    EXPECT_GT(ring.Fill(), 0.4f);
    Pass(1.2);
    EXPECT_EQ(ring.Fill(), 0);
    Pass(1);
    EXPECT_EQ(ring.Fill(), 0);
}

}  // namespace
}  // namespace hunt
