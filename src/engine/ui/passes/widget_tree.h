/// The walk over every canvas that sizes and places its widgets, and what is left of it: the
/// lists of what can be seen and what can be pointed at.
#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace engine {

/// Each frame lays out all that is active, so no field has to announce that it has changed.
class WidgetTree {
public:
    static WidgetTree& Current();

    void Add(Canvas& canvas) { canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, Ref(canvas)); }

    void LayOutAll();
    /// `needed` is laid out even if it is switched off.
    static void LayOut(Canvas& canvas, const Widget* needed = nullptr);

    void Paint(Painter& painter) const;
    /// The topmost object that takes the pointer there, as last laid out; null if there is none.
    SceneObject* ObjectAt(Vec2 pixels) const;
    /// Whether the last layout left some of it on the screen.
    bool IsShown(const Widget& widget) const;

private:
    static void Gather(Widget& widget, const Widget* needed);
    static void FindParts(Widget& widget);
    static void Measure(Widget& widget, int axis);
    static void Arrange(Widget& widget, int axis);
    static std::vector<Layout::Item> ItemsOf(const Widget& widget, int axis);
    static void FitAspect(Widget& child, const Rect& room);
    static void Place(Widget& widget, const Placement& parent);
    void List(Widget& widget, bool takesPointer);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Widget>> shown;    ///< Back to front.
    std::vector<Ref<Widget>> targets;  ///< Likewise.
};

}  // namespace engine
