/// Turns what fingers and the mouse do into presses, clicks, hovers, drags and drops.
#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace engine {

class PointerRouter {
public:
    /// Delivers this frame's changes, each pointer on its own.
    void Route();

private:
    struct Pointer {
        PointerEvent event;
        bool isDown = false;
        bool isDragging = false;
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;  ///< Or to be dragged, if the pointer moves far enough.
    };

    void Apply(const PointerChange& change);
    static void Hover(Pointer& pointer, SceneObject* under);
    static void Press(Pointer& pointer, SceneObject* under);
    static void Drag(Pointer& pointer);
    /// `under` is null for a press that was cancelled.
    static void Release(Pointer& pointer, SceneObject* under);

    std::map<int, Pointer> pointers;
};

}  // namespace engine
