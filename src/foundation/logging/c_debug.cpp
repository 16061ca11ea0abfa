/*
 * Passes messages to the engine's log in development builds, with the path of an optional scene
 * object as context, and hands debug lines to the renderer. The three log methods differ only in
 * the level they give to Write.
 */
#include "foundation/logging/c_debug.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace foundation {
namespace {

using namespace engine;

std::string PathOf(const void* object) {
    return static_cast<const SceneObject*>(object)->Path();
}

void Write(LogLevel level, std::string_view message, const SceneObject* context) {
    if (!Device::Current().isDevelopmentBuild) return;
    // Declared outside the condition so that the scope lasts until the function ends and still
    // covers the log call.
    std::optional<Log::Scope> scope;
    if (context) scope.emplace(PathOf, context);
    Log::Write(level, std::string(message));
}

}  // namespace

void CDebug::Log(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Info, message, context);
}

void CDebug::LogWarning(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Warning, message, context);
}

void CDebug::LogError(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Error, message, context);
}

void CDebug::DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool depthTest) {
    Graphics::DebugLine(start, end, color, duration, depthTest);
}

}  // namespace foundation
