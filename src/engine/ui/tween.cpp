/*
 * Moves a progress between 0 and 1 by real time, and has the subclass show it as an eased share of
 * the way.
 */
#include "engine/ui/tween.h"

namespace engine {

void Tween::ResetToStart() {
    // Disabled first, so that the start set below has the last word over OnDisabled.
    SetEnabled(false);
    heading = 1;
    MoveTo(0);
}

void Tween::OnFrame() {
    // With a duration of 0.25 seconds, a frame of 0.05 adds 0.2; a duration of 0 covers the whole
    // way in one frame.
    const float next = progress + heading * (duration > 0 ? Time::RealDelta() / duration : 1);
    MoveTo(style == Style::Loop ? Repeat(next, 1) : Clamp01(next));
    // Clamping gives exactly 0 or 1 at the ends, so the comparison can be exact.
    if (style == Style::Loop || progress != Goal()) return;
    if (style == Style::PingPong) {
        heading = -heading;
    } else {
        SetEnabled(false);
    }
}

void Tween::OnDisabled() {
    if (style != Style::Once) {
        heading = 1;
        MoveTo(0);
    } else if (!Object().IsActiveInHierarchy()) {
        MoveTo(Goal());
    }
}

void Tween::Play(float newHeading) {
    heading = newHeading;
    SetEnabled(true);
}

void Tween::MoveTo(float newProgress) {
    progress = newProgress;
    Show(SmoothStep(0, 1, progress));
}

void PositionTween::Show(float share) {
    Object().transform.SetLocalPosition({Lerp(from, to, share), 0});
}

void AlphaTween::Show(float share) {
    auto* group = Object().Find<FadeGroup>();
    (group ? group->alpha : Object().Get<Graphic>().color.a) = Lerp(from, to, share);
}

void ColorTween::Show(float share) {
    Object().Get<Graphic>().color = Lerp(from, to, share);
}

}  // namespace engine
