/// What a frame of the forest hunt costs without drawing, with so many animals in it: the mean over
/// twenty seconds of play, so that physics steps and the search for new ways count.

#include <fmt/core.h>

#include "bench/bench.h"
#include "content/animals/species.h"
#include "content/game.h"
#include "engine/scene/scenes.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/animals/vel_points.h"
#include "hunt/state/n_game_menu.h"

namespace bench {
namespace {

using namespace engine;
using namespace hunt;

constexpr const char* species[] = {"Deer", "Fox", "Boar", "Wolf", "Bear", "Lynx"};
constexpr int startUpFrames = 600;  ///< At most.
constexpr int warmUpFrames = 120;
constexpr int measuredFrames = 1200;

void ReplaceWildlife(int count) {
    for (VelAnimalsLogic* resident : VelAnimalsLogic::Living()) Destroy(resident->Object());
    const auto& points = VelPoints::instance->points;
    for (int i = 0; i < count; ++i) {
        const Vec3 point = points[i * points.size() / count]->transform.Position();
        Instantiate(content::AnimalTemplate(species[i % std::size(species)]),
                    point + VelPoints::GetRandomPoint(point, 4));
    }
}

/// Neither inlined nor folded, so that an instruction count can be limited to the measured frames:
/// `valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*PlayHerd*'`. Each herd has
/// its own, so that the count can tell them apart. Clang merges no functions and knows no noipa.
template <int animals>
#ifdef __clang__
[[gnu::noinline]]
#else
[[gnu::noipa]]
#endif
void PlayHerd(Application& application, int frames) {
    for (int frame = 0; frame < frames; ++frame) application.Step();
}

template <int animals>
double FrameMilliseconds(const ApplicationSettings& settings) {
    Application application(settings);
    content::StartGame({.firstScene = "Location01"});
    for (int frame = 0; !VelPoints::instance; ++frame) {
        if (frame == startUpFrames) throw std::runtime_error("the hunt did not begin");
        application.Step();
    }
    ReplaceWildlife(animals);

    for (int frame = 0; frame < warmUpFrames; ++frame) application.Step();
    const double total = Milliseconds([&] { PlayHerd<animals>(application, measuredFrames); });
    if (!NGameMenu::IsNormal()) throw std::runtime_error("the hunt stopped while it was measured");
    return total / measuredFrames;
}

}  // namespace

void MeasureHerds(const ApplicationSettings& settings) {
    ApplicationSettings unseen = settings;
    unseen.hasWindow = false;
    Report("sim_30_ms", FrameMilliseconds<30>(unseen));
    Report("sim_300_ms", FrameMilliseconds<300>(unseen));
}

}  // namespace bench
