/// What drawing costs on a round of the forest's clearings. Triangles and draw calls are those of
/// the worst frame; the frame time is the median and the 99th percentile.

#include <fmt/core.h>

#include "bench/bench.h"
#include "content/grounds/ground_scene.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effects.h"
#include "engine/render/quality.h"
#include "shell/settings/graphic_settings.h"

namespace bench {
namespace {

using namespace engine;

constexpr float eyeHeight = 1.7f;
constexpr float metresPerFrame = 3;
constexpr float turnPerFrame = 7;  ///< Degrees: the walker looks all round on the way.
constexpr int warmUpFrames = 10;   ///< These upload meshes and compile shaders.

using Settings = shell::GraphicSettings;

constexpr std::pair<const char*, Settings::QualityState> levels[] = {
    {"low", Settings::QualityState::VeryLow},
    {"high", Settings::QualityState::High},
};

/// From the camp through every clearing and back, one point for each frame.
std::vector<Vec3> Route(const content::GroundScene& scene) {
    const content::GroundLayout& layout = scene.ground->layout;
    std::vector<Vec3> route{scene.camp.start.position};
    const auto walkTo = [&](Vec3 goal) {
        while (Flat(route.back()) != Flat(goal)) {
            route.push_back(
                layout.OnLand(MoveTowards(Flat(route.back()), Flat(goal), metresPerFrame)));
        }
    };
    for (const content::Area& area : layout.areas) walkTo(area.centre);
    walkTo(route.front());
    return route;
}

void Walk(const ApplicationSettings& settings, std::string_view name,
          const Settings::Preset& preset) {
    Application application(settings);
    Quality::Current() = preset.quality;
    std::vector<Vec3> route;
    Ref<SceneObject> eyes;
    Build([&] {
        route = Route(content::BuildGround("forest"));
        eyes = CreateObject("Eyes", route.front() + axis::up * eyeHeight);
        eyes->Add<Camera>().farClip = float(preset.viewDistance * 100);
        if (preset.postProcessing) {
            eyes->Add<PostProcessing>().profile = std::make_shared<PostProfile>();
        }
    });
    for (int frame = 0; frame < warmUpFrames; ++frame) application.Step();

    FrameCost worst;
    std::vector<double> times;
    for (const Vec3& point : route) {
        eyes->transform.SetPosition(point + axis::up * eyeHeight);
        eyes->transform.Rotate({0, turnPerFrame, 0});
        times.push_back(Milliseconds([&] { application.Step(); }));
        worst.triangles = std::max(worst.triangles, Graphics::LastFrameCost().triangles);
        worst.drawCalls = std::max(worst.drawCalls, Graphics::LastFrameCost().drawCalls);
    }
    Report(fmt::format("{}_triangles", name), worst.triangles);
    Report(fmt::format("{}_draw_calls", name), worst.drawCalls);
    Report(fmt::format("{}_frame_ms", name), Percentile(times, 0.5));
    Report(fmt::format("{}_frame_p99_ms", name), Percentile(times, 0.99));
}

}  // namespace

void MeasureForestWalk(const ApplicationSettings& settings) {
    for (const auto& [name, level] : levels) Walk(settings, name, Settings::PresetOf(level));
}

}  // namespace bench
