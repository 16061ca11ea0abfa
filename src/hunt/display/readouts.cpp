/*
 * Fills three independent readouts. The frame counter measures in an endless routine and draws its
 * label separately, the accuracy is worked out once at the start, and the note fades a little each
 * frame.
 */
#include "hunt/display/readouts.h"

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/button.h"
#include "hunt/progress/statistic_events.h"

namespace hunt {

using namespace engine;

void SimpleFpsCounter::OnOverlay() {
    // On a 1920 by 1080 screen the side is 1080, so a width of 0.25 gives 270 pixels.
    const auto side = float(std::min(Screen::Width(), Screen::Height()));
    Overlay::Label(
        {InfoRect.x * side, InfoRect.y * side, InfoRect.width * side, InfoRect.height * side},
        label, {.fontSize = 32, .bold = true, .depth = Depth});
}

Routine SimpleFpsCounter::Measure() {
    while (true) {
        const bool isPaused = Time::Scale() != 1;
        if (isPaused) label = "Pause";
        co_await GameSeconds(RefreshRate);
        // The wait above comes before this test, so skipping a round never spins without yielding.
        // A zero frame time would divide by zero below.
        if (isPaused || Time::RealDelta() == 0) continue;

        const int fps = RoundToInt(1 / Time::RealDelta());
        lowest = std::min(lowest, fps);
        highest = std::max(highest, fps);
        label = fmt::format("FPS: {} ({}-{})", fps, lowest, highest);
        co_await GameSeconds(RefreshRate);
    }
}

void accuracy::OnStarted() {
    const int shots = Preferences::GetInt(StatisticEvents::shotsKey);
    // Multiplied before dividing, to keep the whole percent: 7 hits in 9 shots give 700 / 9 = 77.
    // No shots count as 0.
    const long percent =
        shots > 0 ? 100L * Preferences::GetInt(StatisticEvents::hitsKey) / shots : 0;
    text->text = std::to_string(percent);
    fill->SetFill(float(percent) / 100);
}

void HeadInfo::OnStarted() {
    infoCanvasGroup->alpha = 0;
    Object().Get<Button>().clicked.Add(*this, [this] { isOpen = !isOpen; });
}

void HeadInfo::OnFrame() {
    // A full fade takes about ten frames, whatever their length.
    infoCanvasGroup->alpha = MoveTowards(infoCanvasGroup->alpha, isOpen ? 1 : 0, 0.1f);
    if (!isOpen) return;
    const Vec3 scale = infoTransform->transform.LocalScale();
    infoTransform->transform.SetLocalScale({1, scale.y, scale.z});
    if (Input::WasAnythingPressed()) isOpen = false;
}

}  // namespace hunt
