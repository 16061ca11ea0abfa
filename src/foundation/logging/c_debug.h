/// Log lines and debug drawing that only a development build puts out.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace foundation {

/// `context` is the object that a line is about, and goes into its trace.
class CDebug {
public:
    static void Log(std::string_view message, const engine::SceneObject* context = nullptr);
    static void LogWarning(std::string_view message, const engine::SceneObject* context = nullptr);
    static void LogError(std::string_view message, const engine::SceneObject* context = nullptr);

    /// For `duration` seconds, and at least one frame.
    static void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color = {},
                         float duration = 0, bool depthTest = true);
    static void DrawRay(engine::Vec3 start, engine::Vec3 dir, engine::Color color = {},
                        float duration = 0, bool depthTest = true) {
        DrawLine(start, start + dir, color, duration, depthTest);
    }
};

}  // namespace foundation
