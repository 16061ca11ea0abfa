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

Rect Square(float side, Vec2 centre = {}) {
    return {centre - side / 2, centre + side / 2};
}

/// Shields are taken in the order they were enabled, so a shield under another is seen after it.
Vec2 BelowShields(Vec2 position) {
    const float half = (badgeSide / 2 + rimWidth) * Canvas::Scale();
    MarkerShield::ForEach([&](MarkerShield& shield) {
        if (!Interface::IsShown(shield.Object())) return;
        const Rect bounds = Widget::Of(shield.Object()).ScreenBounds();
        const Rect badge{position - half, position + half};
        if (bounds.Intersection(badge).IsEmpty()) return;
        position.y = bounds.min.y - half;
    });
    return position;
}

}  // namespace

std::optional<ScreenMarker::Spot> ScreenMarker::Locate() const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = Object().transform.Position() + offset;
    const Vec3 projected = camera->WorldToScreen(point);
    if (projected.z > 0 && Rect{{}, Screen::Size()}.Contains(projected)) {
        return Spot{BelowShields(projected)};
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
    return Spot{BelowShields(centre + heading / std::max(shares.x, shares.y)), heading};
}

void ScreenMarker::Paint(Painter& painter) const {
    const std::optional<Spot> spot = Locate();
    if (!spot) return;
    const float scale = Canvas::Scale();
    // On a whole pixel, so that badge and icon move as one.
    Placement placement{.origin = glm::round(spot->position),
                        .basis = glm::mat2(scale),
                        .clip = {{}, Screen::Size()},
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
