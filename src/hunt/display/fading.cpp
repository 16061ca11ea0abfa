/*
 * Eases a value by one step a frame until it lands exactly on its target, which MoveTowards
 * guarantees by not overshooting.
 */
#include "hunt/display/fading.h"

namespace hunt {

using namespace engine;

Routine FadeTo(Ref<FadeGroup> group, float alpha, float speed) {
    while (group->alpha != alpha) {
        group->alpha = MoveTowards(group->alpha, alpha, speed * Time::Delta());
        co_await NextFrame();
    }
}

Routine FillTo(Ref<Image> bar, float fill, float speed) {
    // The target is clamped for the test, since a bar asked for 1.2 would otherwise never be done.
    while (bar->Fill() != Clamp01(fill)) {
        bar->SetFill(MoveTowards(bar->Fill(), fill, speed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine FillInASecond(Ref<Image> bar, float fill) {
    const float from = bar->Fill();
    float elapsed = 0;
    while (elapsed < 1) {
        bar->SetFill(Lerp(from, fill, elapsed));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The loop ends before drawing the last step, so the exact value is set here.
    bar->SetFill(fill);
}

}  // namespace hunt
