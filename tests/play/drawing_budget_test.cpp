#include <cstdlib>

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
    DrawingBudgetTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        settings.hasWindow = true;
        settings.width = 320;
        settings.height = 180;
    }

    /// The dearest frame of a look all round.
    FrameCost LookRound(State state) {
        const GraphicSettings::Preset preset = GraphicSettings::PresetOf(state);
        Quality::Current() = preset.quality;
        Camera::Main()->farClip = float(preset.viewDistance * 100);
        FrameCost worst;
        for (int heading = 0; heading < 360; heading += 15) {
            TurnTowards(HunterAt() + Euler({0, float(heading), 0}) * axis::forward * 100.0f);
            worst.triangles = std::max(worst.triangles, Graphics::LastFrameCost().triangles);
            worst.drawCalls = std::max(worst.drawCalls, Graphics::LastFrameCost().drawCalls);
        }
        return worst;
    }
};

TEST_F(DrawingBudgetTest, EveryCampStaysWithinWhatAPhoneCanDraw) {
    for (const char* scene : {"Location01", "Location02", "Location03"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        const FrameCost low = LookRound(State::VeryLow);
        EXPECT_LE(low.triangles, 50'000);
        EXPECT_LE(low.drawCalls, 150);
        const FrameCost high = LookRound(State::High);
        EXPECT_GT(high.triangles, low.triangles);
        EXPECT_LE(high.triangles, 120'000);
        EXPECT_LE(high.drawCalls, 300);
    }
}

}  // namespace
}  // namespace shell
