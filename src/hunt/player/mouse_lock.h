/// Whether the mouse turns the view or points at things.
#pragma once

#include "engine/core/per_run.h"
#include "engine/input/input.h"

namespace hunt {

class MouseLock {
public:
    static bool MouseLocked() { return *mouseLocked; }
    static void SetMouseLocked(bool locked) {
        *mouseLocked = locked;
        engine::Input::SetCursorLocked(locked);
    }

private:
    static inline engine::PerRun<bool> mouseLocked;
};

}  // namespace hunt
