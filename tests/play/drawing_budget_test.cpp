#include <set>

#include "content/grounds/ground.h"
#include "content/menu/hunt_cards.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "shell/settings/graphic_settings.h"
#include "support/hunt_test.h"

namespace shell {
namespace {

using namespace engine;
using State = GraphicSettings::QualityState;

class DrawingBudgetTest : public support::HuntTest {
protected:
    DrawingBudgetTest() { DrawOffscreen(320, 180); }

    /// The dearest frame of a look all round from each place, and through the scope from the
    /// first, since a scope brings detail back to all that is far. Frames that dear take long to
    /// draw here, so the scope looks round once.
    FrameCost LookRound(State state, const std::vector<Vec3>& places) {
        const GraphicSettings::Preset preset = GraphicSettings::PresetOf(state);
        Quality::Current() = preset.quality;
        Camera::Main()->farClip = float(preset.viewDistance * 100);
        FrameCost worst;
        const auto lookRound = [&](Vec3 place) {
            Hunter().transform.SetPosition(place);
            for (int heading = 0; heading < 360; heading += 15) {
                TurnTowards(HunterAt() + Euler({0, float(heading), 0}) * axis::forward * 100.0f);
                const FrameCost& frame = Graphics::LastFrameCost();
                worst.triangles = std::max(worst.triangles, frame.triangles);
                worst.drawCalls = std::max(worst.drawCalls, frame.drawCalls);
            }
        };
        for (const Vec3& place : places) lookRound(place);
        Scope();
        lookRound(places.front());
        Scope();
        return worst;
    }

    void Scope() {
        Press(Key::MouseRight);
        Pass(0.6);
    }
};

// From the camp, and from the middle of each clearing, where the land lies widest open.
TEST_F(DrawingBudgetTest, EveryGroundStaysWithinWhatAPhoneCanDraw) {
    std::set<std::string> grounds;
    for (const content::HuntCard& hunt : content::ReadHuntCards()) {
        if (!grounds.insert(hunt.ground).second) continue;
        SCOPED_TRACE(hunt.scene);
        Open(hunt.scene);
        AwaitWeapon();
        const content::GroundLayout& layout = content::Ground::Named(hunt.ground)->layout;
        std::vector<Vec3> places{HunterAt()};
        for (const content::Area& area : layout.areas) places.push_back(layout.OnLand(area.centre));

        const FrameCost low = LookRound(State::VeryLow, places);
        EXPECT_LE(low.triangles, 50'000);
        EXPECT_LE(low.drawCalls, 150);
        const FrameCost high = LookRound(State::High, places);
        EXPECT_GT(high.triangles, low.triangles);
        EXPECT_LE(high.triangles, 120'000);
        EXPECT_LE(high.drawCalls, 300);
    }
}

}  // namespace
}  // namespace shell
