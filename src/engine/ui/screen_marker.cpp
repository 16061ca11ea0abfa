#include "engine/ui/screen_marker.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

// Canvas units.
constexpr float badgeSide = 42;
constexpr float iconSide = 26;
constexpr float rimWidth = 2;
constexpr float arrowSide = 28;
constexpr float arrowDistance = 33;
/// From the screen's edge; at the top and the bottom it keeps clear of the display's buttons.
const Vec2 edgeMargin{60, 140};

/// Between a badge and a shield, so that a badge beside a row of buttons is not taken for one more.
constexpr float shieldClearance = 16;
/// Shields pushing a badge from one onto another give up after this many rounds.
constexpr int shieldRounds = 4;

Rect Square(float side, Vec2 centre = {}) {
    return {centre - side / 2, centre + side / 2};
}

/// Moves the badge off a shield across the shield's shorter side, towards the middle of the
/// screen: down from a row at the top, up from one at the foot, inwards from a column.
Vec2 OffShield(Vec2 position, const Rect& shield) {
    const float half = ScreenMarker::BadgeAt({}).max.x;
    const int axis = shield.Size().x < shield.Size().y ? 0 : 1;
    const bool isBeforeMiddle = shield.Centre()[axis] < Screen::Size()[axis] / 2.0f;
    position[axis] = isBeforeMiddle ? shield.max[axis] + half : shield.min[axis] - half;
    return position;
}

/// Of it and whatever of it hangs out, such as the key caps under a row of buttons; nothing if
/// none of it is seen.
std::optional<Rect> ShownBounds(SceneObject& object) {
    std::optional<Rect> bounds;
    if (Widget* widget = object.Find<Widget>(); widget && widget->ShownOpacity() > 0) {
        bounds = widget->ScreenBounds();
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        if (const std::optional<Rect> inner = ShownBounds(child)) {
            bounds =
                bounds ? Rect{glm::min(bounds->min, inner->min), glm::max(bounds->max, inner->max)}
                       : *inner;
        }
    }
    return bounds;
}

Vec2 OffShields(Vec2 position) {
    const float clearance = shieldClearance * Canvas::Scale();
    for (int round = 0; round < shieldRounds; ++round) {
        bool isClear = true;
        MarkerShield::ForEach([&](MarkerShield& shield) {
            if (!Interface::IsShown(shield.Object())) return;
            const Rect bounds = ShownBounds(shield.Object()).value_or(Rect{});
            const Rect kept{bounds.min - clearance, bounds.max + clearance};
            if (kept.Intersection(ScreenMarker::BadgeAt(position)).IsEmpty()) return;
            position = OffShield(position, kept);
            isClear = false;
        });
        if (isClear) break;
    }
    return position;
}

/// How much of the display that the markers belong to is seen.
float DisplayOpacity() {
    if (!MarkerLayer::current) return 1;
    const SceneObject& display = MarkerLayer::current->Object();
    const auto* widget = display.Find<Widget>();
    return widget ? widget->ShownOpacity() : float(display.IsActiveInHierarchy());
}

}  // namespace

Rect ScreenMarker::BadgeAt(Vec2 position) {
    const float half = (badgeSide / 2 + rimWidth) * Canvas::Scale();
    return {position - half, position + half};
}

std::optional<ScreenMarker::Spot> ScreenMarker::Locate() const {
    const Camera* camera = Camera::Main();
    const float opacity = DisplayOpacity();
    if (!camera || opacity <= 0) return std::nullopt;
    const Vec3 point = Object().transform.Position() + offset;
    const Vec3 projected = camera->WorldToScreen(point);
    if (projected.z > 0 && Rect{{}, Screen::Size()}.Contains(projected)) {
        return Spot{OffShields(projected), std::nullopt, opacity};
    }

    // Taken from the camera's own axes, which unlike a projection hold beside and behind it too.
    const Transform& eye = camera->Object().transform;
    const Vec3 seen = eye.InverseTransformDirection(point - eye.Position());
    // The further behind it is, the more the way to it is a turn rather than a nod.
    const float behind = std::max(0.0f, -seen.z);
    const Vec2 heading = Normalized(Vec2(seen.x + std::copysign(behind, seen.x), seen.y));
    if (heading == Vec2()) return std::nullopt;

    const Vec2 centre = Screen::Size() / 2.0f;
    const Vec2 shares = glm::abs(heading) / (centre - edgeMargin * Canvas::Scale());
    return Spot{OffShields(centre + heading / std::max(shares.x, shares.y)), heading, opacity};
}

void ScreenMarker::Paint(Painter& painter) const {
    const std::optional<Spot> spot = Locate();
    if (!spot) return;
    const float scale = Canvas::Scale();
    // On a whole pixel, so that badge and icon move as one.
    Placement placement{.origin = glm::round(spot->position),
                        .basis = glm::mat2(scale),
                        .clip = {{}, Screen::Size()},
                        .opacity = spot->opacity,
                        .density = scale};
    painter.MoveTo(placement);
    painter.DrawShape(Square(badgeSide), {badgeSide}, {backing});
    painter.DrawShape(Square(badgeSide), {badgeSide, rimWidth}, {color});
    if (icon) painter.DrawSprite(Square(iconSide), icon, {color});
    if (!spot->heading || !arrow) return;

    const Vec2 heading = *spot->heading;
    placement.basis = glm::mat2(heading, Vec2(-heading.y, heading.x)) * scale;
    painter.MoveTo(placement);
    painter.DrawSprite(Square(arrowSide, {arrowDistance, 0}), arrow, {color});
}

}  // namespace engine
