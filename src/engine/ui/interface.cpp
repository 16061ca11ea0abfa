/*
 * Runs the interface's part of a frame by passing work to the widget tree, the overlay pass, the
 * pointer router and the painter. `Compose` settles the layout and collects the overlay, and
 * `Draw` turns what it left into a draw list.
 */
#include "engine/ui/interface.h"

#include "engine/scene/world.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/passes/overlay_pass.h"
#include "engine/ui/passes/pointer_router.h"
#include "engine/ui/passes/widget_tree.h"
#include "engine/ui/screen_marker.h"

namespace engine {
namespace {

/// An atlas that fills up is emptied and doubled; after this many tries it is at its largest.
constexpr int paintAttempts = 4;

PerRun<Painter> painter;
PerRun<PointerRouter> router;

}  // namespace

const DrawList& Interface::Draw() {
    for (int attempt = 0; attempt < paintAttempts; ++attempt) {
        painter->Begin();
        ScreenMarker::ForEach([](const ScreenMarker& marker) { marker.Paint(*painter); });
        WidgetTree::Current().Paint(*painter);
        OverlayPass::Current().Paint(*painter);
        // A pass that ran out of room is painted again from the start. The last attempt is
        // returned as it stands.
        if (!painter->RanOutOfRoom()) break;
    }
    return painter->List();
}

SceneObject* Interface::ObjectAt(Vec2 pixels) {
    return OverlayPass::Current().Covers(pixels) ? nullptr : WidgetTree::Current().ObjectAt(pixels);
}

bool Interface::IsShown(const SceneObject& object) {
    const auto* widget = object.Find<Widget>();
    return widget && WidgetTree::Current().IsShown(*widget);
}

void Interface::SendPointerEvents() {
    router->Route();
}

void Interface::Compose() {
    WidgetTree::Current().LayOutAll();
    // Layout goes first, so that overlay code can ask for this frame's widget positions.
    OverlayPass::Current().Begin();
    World::Current().SendOverlay();
    OverlayPass::Current().End();
}

}  // namespace engine
