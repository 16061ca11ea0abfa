/*
 * Turns anchors, pivot and offset into rectangles, and converts between a widget's units, its
 * canvas's and the screen's pixels. The answers rest on the slot and placements that a layout
 * leaves behind, so a widget that has had none gets its whole canvas laid out first.
 */
#include "engine/ui/widget.h"

#include "engine/platform/screen.h"
#include "engine/ui/passes/widget_tree.h"

namespace engine {

Widget& Widget::Of(SceneObject& object) {
    auto* widget = object.Find<Widget>();
    return widget ? *widget : object.Add<Widget>();
}

void Widget::AnchorAt(Vec2 point, Vec2 offset) {
    anchorMin = anchorMax = pivot = point;
    SetOffset(offset);
}

void Widget::Stretch(Vec2 margin) {
    anchorMin = anchor::bottomLeft;
    anchorMax = anchor::topRight;
    pivot = anchor::centre;
    // Added to the distance between the anchors: a margin of 10 in a parent 200 wide gives -20, so
    // 180 remain.
    size = -2.0f * margin;
}

Rect Widget::Bounds() {
    EnsureLaidOut();
    return {-pivot * slot.Size(), (1.0f - pivot) * slot.Size()};
}

Rect Widget::BoundsInParent() {
    EnsureLaidOut();
    return {slot.min + Offset(), slot.max + Offset()};
}

Rect Widget::ScreenBounds() {
    const Rect bounds = Bounds();
    return placement.ToScreen(bounds);
}

Vec2 Widget::ScreenToLocal(Vec2 pixels) {
    EnsureLaidOut();
    return placement.ToLocal(pixels);
}

Vec2 Widget::ScreenPosition() {
    const Rect bounds = BoundsInParent();
    return parentPlacement.ToScreen(bounds.min + pivot * bounds.Size());
}

void Widget::SetScreenPosition(Vec2 pixels) {
    EnsureLaidOut();
    // A parent scaled to nothing has no inverse, so no offset could be worked out.
    if (glm::determinant(parentPlacement.basis) == 0) return;
    // The offset counts from the pivot's place in the slot, so that place is taken away.
    SetOffset(parentPlacement.ToLocal(pixels) - (slot.min + pivot * slot.Size()));
}

Vec2 Widget::CanvasPosition() {
    return ScreenPosition() / Canvas::Scale();
}

void Widget::SetCanvasPosition(Vec2 units) {
    SetScreenPosition(units * Canvas::Scale());
}

void Widget::LayOutNow() {
    if (auto* canvas = Object().FindInParents<Canvas>()) WidgetTree::LayOut(*canvas, this);
}

void Widget::EnsureLaidOut() {
    if (!isLaidOut) LayOutNow();
}

float Canvas::Scale() {
    const Vec2 scales = Screen::Size() / referenceSize;
    // At 1920 by 1440 the scales are 1.5 and 2; taking 1.5 gives 1280 by 960 units.
    return std::min(scales.x, scales.y);
}

void Canvas::OnEnabled() {
    WidgetTree::Current().Add(*this);
}

void Canvas::OnDisabled() {
    WidgetTree::Current().Remove(*this);
}

}  // namespace engine
