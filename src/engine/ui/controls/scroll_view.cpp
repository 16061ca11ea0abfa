/*
 * Moves `content` by drag, wheel and inertia. A drag holds a `grip`, and while it lasts `OnFrame`
 * measures the velocity; afterwards `Glide` uses that velocity up and springs content back from
 * beyond its ends. All three ways of moving take their limits from `Overshoot`, which tells how
 * far an offset lies outside the allowed range.
 */
#include "engine/ui/controls/scroll_view.h"

namespace engine {
namespace {

// Rates are per second of real time.
constexpr float friction = 2.5f;
constexpr float springRate = 14;
constexpr float velocityTracking = 20;
constexpr float restingSpeed = 5;    ///< Units a second.
constexpr float restingGap = 0.25f;  ///< Units.
constexpr float overshootGive = 0.35f;
constexpr float unitsPerNotch = 64;

}  // namespace

void ScrollView::OnCreated() {
    Widget::Of(Object()).clipsChildren = true;
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (grip) {
        const Vec2 moved = content->Offset() - std::exchange(lastOffset, content->Offset());
        // For 8 units moved in 0.02 s the speed is 400, and the weight 20 * 0.02 = 0.4 takes a
        // velocity of 0 to 160.
        velocity = Lerp(velocity, moved / seconds, velocityTracking * seconds);
    } else {
        Glide(seconds);
    }
    if (thumb) ShowThumb();
}

void ScrollView::OnDisabled() {
    grip.reset();
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (grip || !content) return;
    lastOffset = content->Offset();
    // The origin is the offset less the pointer's local position, so adding the pointer back in
    // `OnDrag` keeps the content under the finger.
    grip = {event.pointer, lastOffset - Widget::Of(Object()).ScreenToLocal(event.position)};
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip || grip->pointer != event.pointer) return;
    const Vec2 pulled = grip->origin + Widget::Of(Object()).ScreenToLocal(event.position);
    const Vec2 offset = glm::mix(content->Offset(), pulled, FreeAxes());
    // Pulled 100 units past an end, content goes only 35.
    content->SetOffset(offset - Overshoot(offset) * (1 - overshootGive));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!grip || grip->pointer != event.pointer) return;
    grip.reset();
    if (!hasInertia) velocity = {};
}

void ScrollView::OnWheel(float notches) {
    // Sideways rows are carousels, which settle only after a drag.
    if (!content || !vertical || grip) return;
    const Vec2 offset = content->Offset() - Vec2(0, notches * unitsPerNotch);
    content->SetOffset(offset - Overshoot(offset));
    velocity = {};
}

void ScrollView::Glide(float seconds) {
    Vec2 offset = content->Offset() + velocity * FreeAxes() * seconds;
    const Vec2 overshoot = Overshoot(offset);
    // The exponential makes the spring's pull independent of the frame rate: 0.05 s closes about
    // half the gap, in one frame or in several.
    const float spring = 1 - std::exp(-springRate * seconds);
    for (const int axis : {0, 1}) {
        const bool isPastEnd = overshoot[axis] != 0;
        velocity[axis] *= std::exp(-(isPastEnd ? 2 * springRate : friction) * seconds);
        if (std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
        offset[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < restingGap ? 1 : spring);
    }
    if (offset != content->Offset()) content->SetOffset(offset);
}

void ScrollView::ShowThumb() {
    const Rect view = Widget::Of(Object()).Bounds();
    const Rect all = content->BoundsInParent();
    thumb->SetEnabled(all.Size().y > view.Size().y + restingGap);
    Widget& widget = Widget::Of(thumb->Object());
    // Content from -300 to 100 in a view from -100 to 100 gives anchors 0.5 and 1.
    widget.anchorMin.y = InverseLerp(all.min.y, all.max.y, view.min.y);
    widget.anchorMax.y = InverseLerp(all.min.y, all.max.y, view.max.y);
}

Vec2 ScrollView::Overshoot(Vec2 offset) {
    if (!isBounded) return {};
    const Rect view = Widget::Of(Object()).Bounds();
    const Rect all = content->BoundsInParent();
    // Content that is smaller than the view has one place to be, which its pivot chooses.
    const Vec2 spare = glm::max(view.Size() - all.Size(), 0.0f);
    // `highest` brings the lower edges together and `lowest` the upper ones. With content from -50
    // to 250 at offset 0 and a view from 0 to 100, the range is -150 to 50, so an offset of 70
    // overshoots by 20.
    const Vec2 highest = content->Offset() + view.min - all.min + spare * content->pivot;
    const Vec2 lowest = highest - glm::max(all.Size() - view.Size(), 0.0f);
    return (offset - glm::clamp(offset, lowest, highest)) * FreeAxes();
}

}  // namespace engine
