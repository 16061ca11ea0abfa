/*
 * Sizes and places the widgets of each canvas, then answers what to paint and what the pointer
 * hits. LayOut gathers the active children, measures and arranges them one axis at a time, and
 * turns the resulting slots into screen placements; each step reads fields of the widgets that the
 * one before has written. List then walks the placed widgets and fills two lists, parents before
 * children. Paint goes through `shown` from the back, and ObjectAt through `targets` from the
 * front, so both depend on the last LayOutAll.
 */
#include "engine/ui/passes/widget_tree.h"

#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

// Indices into vectors, and also the values of Direction, to which an axis is cast for the
// layouts.
constexpr int x = 0;
constexpr int y = 1;
/// A scaled widget is rasterised at the next multiple of this.
constexpr float scaleStep = 0.25f;

PerRun<WidgetTree> tree;

template <class T>
T* IfEnabled(const Ref<T>& part) {
    T* component = part.Get();
    return component && component->IsEnabled() ? component : nullptr;
}

bool HasOwnSize(const Widget& widget, int axis) {
    // With the anchors together a positive size is the length itself. With the anchors apart it is
    // added to the stretched span, and at zero or below the content decides.
    return widget.anchorMin[axis] == widget.anchorMax[axis] && widget.size[axis] > 0;
}

/// The turn and the scale of a transform, as seen from the front.
glm::mat2 FlatBasis(const Transform& transform) {
    const Quat rotation = transform.LocalRotation();
    const Vec3 scale = transform.LocalScale();
    // Dropping the depth foreshortens a tilted widget: turned by 60 degrees about its upright
    // axis, it is half as wide.
    return {Vec2(rotation * axis::right) * scale.x, Vec2(rotation * axis::up) * scale.y};
}

float DensityFor(const glm::mat2& basis) {
    constexpr float tolerance = 0.01f;
    const float canvasScale = Canvas::Scale();
    const float scale = std::max(glm::length(basis[x]), glm::length(basis[y])) / canvasScale;
    // With a canvas scale of 2 and a longer side of 2.6, the widget's own scale is 1.3, or 5.2
    // steps, which rounds up to 6 and gives 2 * 0.25 * 6 = 3 pixels to a unit. The tolerance keeps
    // a rounding error just above a whole step from costing another, and the lower bound of one
    // step keeps the density above zero for a widget scaled to nothing.
    return canvasScale * scaleStep * std::max(1.0f, std::ceil(scale / scaleStep - tolerance));
}

}  // namespace

WidgetTree& WidgetTree::Current() {
    return *tree;
}

void WidgetTree::LayOutAll() {
    shown.clear();
    targets.clear();
    // Sorting a copy leaves `canvases` in the order of registration, which decides between
    // canvases of equal order. It also keeps the loop intact if a canvas is added or removed
    // during layout.
    std::vector<Ref<Canvas>> inOrder = canvases;
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    for (const Ref<Canvas>& canvas : inOrder) {
        canvas->Call([&] {
            LayOut(*canvas);
            List(*canvas, true);
        });
    }
}

void WidgetTree::LayOut(Canvas& canvas, const Widget* needed) {
    const float scale = Canvas::Scale();
    // In canvas units: a screen of 1920 by 1080 at scale 2 gives a slot of 960 by 540.
    canvas.slot = {{}, Screen::Size() / scale};
    Gather(canvas, needed);
    // All widths come first, because the height of a wrapped text depends on its width.
    for (const int axis : {x, y}) {
        // Measure works from the children up, Arrange from the parent down.
        Measure(canvas, axis);
        Arrange(canvas, axis);
    }
    Place(canvas, {.basis = glm::mat2(scale), .clip = {{}, Screen::Size()}});
}

void WidgetTree::Paint(Painter& painter) const {
    for (const Ref<Widget>& widget : shown) {
        // The list may be older than the widgets' present state, so a widget that is gone is
        // skipped here, as is a graphic that is missing or disabled.
        Graphic* graphic = widget ? IfEnabled(widget->parts.graphic) : nullptr;
        if (!graphic) continue;
        painter.MoveTo(widget->placement);
        graphic->Call([&] { graphic->Paint(painter, widget->Bounds()); });
    }
}

SceneObject* WidgetTree::ObjectAt(Vec2 pixels) const {
    // The last one listed lies on top, hence the search from the end. The clip is tested in screen
    // pixels and the bounds in the widget's own units. ToLocal can invert the basis because List
    // leaves out flattened widgets.
    const auto found = std::find_if(targets.rbegin(), targets.rend(), [&](const auto& widget) {
        return widget && widget->Object().IsActiveInHierarchy() &&
               widget->placement.clip.Contains(pixels) &&
               widget->Bounds().Contains(widget->placement.ToLocal(pixels));
    });
    return found == targets.rend() ? nullptr : &(*found)->Object();
}

bool WidgetTree::IsShown(const Widget& widget) const {
    return widget.Object().IsActiveInHierarchy() &&
           std::any_of(shown.begin(), shown.end(), [&](auto& one) { return one.Get() == &widget; });
}

void WidgetTree::Gather(Widget& widget, const Widget* needed) {
    widget.isLaidOut = true;
    FindParts(widget);
    widget.children.clear();
    const SceneObject& object = widget.Object();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& childObject = object.Child(i);
        // A switched-off child is let in only if the needed widget lies within it, so the path
        // down to that widget is complete.
        const bool isNeeded = needed && needed->Object().IsWithin(childObject);
        if (!childObject.IsActive() && !isNeeded) continue;

        auto* child = childObject.Find<Widget>();
        if (!child) {
            // A plain object only groups others, or carries behaviour.
            child = &childObject.Add<Widget>();
            child->Stretch();
            child->floats = true;
        }
        // A nested canvas, with everything below it, is left to its own LayOut call.
        if (typeid(*child) == typeid(Canvas)) continue;
        widget.children.push_back(child);
        Gather(*child, needed);
    }
}

void WidgetTree::FindParts(Widget& widget) {
    const SceneObject& object = widget.Object();
    const int count = object.ComponentCount();
    const Ref<Component> last = object.ComponentAt(count - 1);
    // The parts are looked up again only when the components have changed. The count alone would
    // miss one component being swapped for another, so the last one is compared too. Enabling or
    // disabling does not refresh the parts, which is why IfEnabled is asked at each use.
    if (widget.parts.componentCount == count && widget.parts.lastComponent == last) return;
    widget.parts = {.graphic = object.Find<Graphic>(),
                    .layout = object.Find<Layout>(),
                    .fitter = object.Find<AspectFitter>(),
                    .fade = object.Find<FadeGroup>(),
                    .control = object.Find<Control>(),
                    .listens = object.Find<PointerListener>() != nullptr,
                    .componentCount = count,
                    .lastComponent = last};
}

void WidgetTree::Measure(Widget& widget, int axis) {
    for (Widget* child : widget.children) Measure(*child, axis);

    // On the y pass this is the width that Arrange has just set.
    const float width = widget.slot.Size().x;
    float& wanted = widget.wanted[axis];
    if (HasOwnSize(widget, axis)) {
        wanted = widget.size[axis];
    } else if (const Layout* layout = IfEnabled(widget.parts.layout)) {
        // An own size beats a layout, and a layout beats a graphic. The graphic is asked even when
        // disabled, so hiding it does not make its neighbours move.
        wanted = layout->Measure(Direction(axis), ItemsOf(widget, axis), width);
    } else if (Graphic* graphic = widget.parts.graphic.Get()) {
        wanted = axis == x ? graphic->WantedWidth() : graphic->WantedHeight(width);
    } else {
        wanted = 0;
    }
}

void WidgetTree::Arrange(Widget& widget, int axis) {
    const Rect room = widget.Bounds();
    const Layout* layout = IfEnabled(widget.parts.layout);
    std::vector<Layout::Item> items;
    if (layout) {
        items = ItemsOf(widget, axis);
        layout->Arrange(Direction(axis), items, room.Size());
    }

    auto item = items.begin();
    for (Widget* child : widget.children) {
        float from = 0;
        float length = 0;
        if (layout && !child->floats) {
            length = item->length;
            // A layout counts downwards from the top, while y grows upwards. With the top at 100,
            // a start of 10 and a length of 30, the child spans 60 to 90.
            from = axis == x ? room.min.x + item->start : room.max.y - item->start - length;
            // Advances for non-floating children only, in step with ItemsOf, which skips the same
            // ones.
            ++item;
        } else {
            const float span = (child->anchorMax - child->anchorMin)[axis] * room.Size()[axis];
            const bool isStretched = child->anchorMax[axis] != child->anchorMin[axis];
            // In a room 400 wide, anchors 0 and 1 with a size of -20 give a length of 380, and a
            // pivot of 0.5 leaves 10 on either side. With both anchors at one point the span is 0,
            // and a wanted length of 100 is centred on that point.
            length = isStretched ? std::max(0.0f, span + child->size[axis]) : child->wanted[axis];
            from = room.min[axis] + child->anchorMin[axis] * room.Size()[axis] +
                   (span - length) * child->pivot[axis];
        }
        child->slot.min[axis] = from;
        child->slot.max[axis] = from + length;
        // Waits for the y pass, when both sides of the slot are known, and comes before the
        // child's own children are arranged along y.
        if (axis == y) FitAspect(*child, room);
        Arrange(*child, axis);
    }
}

std::vector<Layout::Item> WidgetTree::ItemsOf(const Widget& widget, int axis) {
    std::vector<Layout::Item> items;
    items.reserve(widget.children.size());
    for (const Widget* child : widget.children) {
        if (child->floats) continue;
        items.push_back({child->wanted[axis], HasOwnSize(*child, axis), child->grow});
    }
    return items;
}

void WidgetTree::FitAspect(Widget& child, const Rect& room) {
    const AspectFitter* fitter = IfEnabled(child.parts.fitter);
    if (!fitter) return;
    const Rect given = fitter->FillsParent() ? room : child.slot;
    const Vec2 size = fitter->Fit(given.Size());
    // The pivot divides what is left over: fitting 100 into a width of 200 with a pivot of 0.5
    // leaves 50 on each side.
    child.slot.min = given.min + (given.Size() - size) * child.pivot;
    child.slot.max = child.slot.min + size;
    // The width has changed after all, and with it whatever was worked out from it.
    Arrange(child, x);
    Measure(child, y);
}

void WidgetTree::Place(Widget& widget, const Placement& parent) {
    const Rect bounds = widget.BoundsInParent();
    Placement& own = widget.placement;
    // Starts from the parent's values, so clip and opacity are inherited and then narrowed.
    widget.parentPlacement = own = parent;
    // The origin is the pivot, so the widget turns and scales about it.
    own.origin = parent.ToScreen(bounds.min + widget.pivot * bounds.Size());
    own.basis = parent.basis * FlatBasis(widget.Object().transform);
    own.density = DensityFor(own.basis);
    if (const FadeGroup* fade = IfEnabled(widget.parts.fade)) own.opacity *= Clamp01(fade->alpha);
    // Read even from a disabled control, unlike the fade above.
    if (const Control* control = widget.parts.control.Get()) own.opacity *= control->Opacity();

    Placement inner = own;
    // The clip holds for the children and not for the widget itself. Intersecting keeps them
    // inside the clips of outer widgets too.
    if (widget.clipsChildren) inner.clip = own.clip.Intersection(widget.ScreenBounds());
    for (Widget* child : widget.children) Place(*child, inner);
}

void WidgetTree::List(Widget& widget, bool takesPointer) {
    const Placement& placement = widget.placement;
    // Ends the whole branch: opacity and basis are multiplied on the way down, so no child could
    // be seen either.
    if (placement.opacity <= 0 || glm::determinant(placement.basis) == 0) return;
    const FadeGroup* fade = IfEnabled(widget.parts.fade);
    if (fade && fade->letsPointerThrough) takesPointer = false;

    if (!widget.ScreenBounds().Intersection(placement.clip).IsEmpty()) {
        shown.emplace_back(widget);
        if (takesPointer && (widget.blocksPointer || widget.parts.listens)) {
            targets.emplace_back(widget);
        }
    }
    // Children are visited even if the widget itself is out of sight, since they may reach beyond
    // its bounds.
    for (Widget* child : widget.children) List(*child, takesPointer);
}

}  // namespace engine
