/// The interface as a whole: its turns in the frame, its picture, and what lies at a point.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct DrawList;
class SceneObject;

class Interface {
public:
    /// Markers, then canvases, then the overlay, as last laid out. Good until the next call.
    static const DrawList& Draw();

    /// The topmost object that takes the pointer at that pixel. Null if there is none, or if the
    /// overlay covers it.
    static SceneObject* ObjectAt(Vec2 pixels);
    /// Active, not faded out, and neither clipped away nor off the screen. It may be covered.
    static bool IsShown(const SceneObject& object);

private:
    friend class Application;

    static void SendPointerEvents();
    /// Lays out every canvas, and gives components their `OnOverlay`.
    static void Compose();
};

}  // namespace engine
