/// What drawing costs in the hunts as a player has them: animals about, the weapon in hand, the
/// display, the dog and the drone. On every ground the hunter walks round the camp and out through
/// each clearing and back, looking all round and taking up the scope now and then. Each figure is
/// the largest on any ground: triangles and draw calls of the worst frame, and the median and the
/// 99th percentile of the frame times.

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/bench.h"
#include "content/game.h"
#include "content/grounds/ground.h"
#include "content/menu/hunt_cards.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "hunt/state/n_game_menu.h"
#include "shell/settings/graphic_settings.h"
#include "shell/setup/custom_info_level_loader.h"
#include "support/hunter_steering.h"

namespace bench {
namespace {

using namespace engine;
using Settings = shell::GraphicSettings;

constexpr float campMetresPerFrame = 0.5f;
constexpr float landMetresPerFrame = 3;
constexpr float campRing = 12;     ///< Metres from the camp's middle, round the tent and the truck.
constexpr float turnPerFrame = 7;  ///< Degrees: the walker looks all round on the way.
constexpr int framesBetweenScopes = 150;
constexpr int scopedFrames = 45;
constexpr float scopedTurnPerFrame = 1;
constexpr int warmUpFrames = 10;  ///< These upload meshes and compile shaders.

constexpr std::pair<const char*, Settings::QualityState> levels[] = {
    {"low", Settings::QualityState::VeryLow},
    {"high", Settings::QualityState::High},
};

/// From where the hunter starts, once round the camp, through every clearing and back, one point
/// for each frame.
std::vector<Vec3> Route(const content::GroundLayout& layout, Vec3 start) {
    std::vector<Vec3> route{start};
    const auto walkTo = [&](Vec3 goal, float metresPerFrame) {
        while (Flat(route.back()) != Flat(goal)) {
            route.push_back(
                layout.OnLand(MoveTowards(Flat(route.back()), Flat(goal), metresPerFrame)));
        }
    };
    for (int step = 0; step <= 12; ++step) {
        const Vec3 out = Euler(0, float(step) * 30, 0) * axis::forward * campRing;
        walkTo(layout.camp + out, campMetresPerFrame);
    }
    for (const content::Area& area : layout.areas) walkTo(area.centre, landMetresPerFrame);
    walkTo(start, landMetresPerFrame);
    return route;
}

/// Plays by the same hands as the tests, and keeps the cost of every frame it steps.
class Walker : public support::InputDriver {
public:
    explicit Walker(Application& application) : application(application) {}

    void Step(int frames = 1) override {
        for (int frame = 0; frame < frames; ++frame) {
            times.push_back(Milliseconds([&] { application.Step(); }));
            worst.triangles = std::max(worst.triangles, Graphics::LastFrameCost().triangles);
            worst.drawCalls = std::max(worst.drawCalls, Graphics::LastFrameCost().drawCalls);
        }
    }

    void Forget() {
        times.clear();
        worst = {};
    }

    std::vector<double> times;
    FrameCost worst;

private:
    Application& application;
};

/// Chosen on the settings page of the menu, as a player does, so that the hunt starts with it.
void ChooseLevel(Settings::QualityState level) {
    auto* settings = FindComponent<Settings>(Inactive::Include);
    if (!settings) throw std::runtime_error("the menu has no graphic settings");
    for (int lower = 0; lower < 4; ++lower) settings->LeftQualityButton();
    for (int higher = 0; higher < int(level); ++higher) settings->RightQualityButton();
}

/// One hunt of each ground.
std::vector<content::HuntCard> OneHuntAGround() {
    std::vector<content::HuntCard> hunts;
    std::set<std::string> grounds;
    for (const content::HuntCard& hunt : content::ReadHuntCards()) {
        if (grounds.insert(hunt.ground).second) hunts.push_back(hunt);
    }
    return hunts;
}

void WalkGround(Application& application, Walker& walker, const content::HuntCard& hunt) {
    shell::CustomInfoLevelLoader::LoadLevel(hunt.scene);
    RunUntil(application, hunt.scene);
    walker.Step(warmUpFrames);
    walker.Forget();

    Transform& hunter = hunt::GunHanddle::instance->Object().transform;
    const auto& layout = content::Ground::Named(hunt.ground)->layout;
    const std::vector<Vec3> route = Route(layout, hunter.Position());
    const float pixels = turnPerFrame / support::DegreesPerPixel();
    for (std::size_t frame = 0; frame < route.size(); ++frame) {
        hunter.SetPosition(route[frame]);
        if (frame % framesBetweenScopes == framesBetweenScopes - 1) {
            walker.Press(Key::MouseRight);
            for (int scoped = 0; scoped < scopedFrames; ++scoped) {
                walker.MoveMouse({scopedTurnPerFrame / support::DegreesPerPixel(), 0});
            }
            walker.Press(Key::MouseRight);
        } else if (frame == route.size() / 4) {
            walker.Press(Key::Q);  // Out in the land: the dog goes ahead, and the drone up.
            walker.Press(Key::G);
        } else {
            walker.MoveMouse({pixels, 0});
        }
    }
    if (!hunt::NGameMenu::IsNormal()) throw std::runtime_error("the hunt stopped during the walk");
}

void Walk(const ApplicationSettings& settings, std::string_view name,
          Settings::QualityState level) {
    Application application(settings);
    content::StartGame({});
    RunUntil(application, "MainMenu");
    ChooseLevel(level);

    Walker walker(application);
    FrameCost worst;
    double median = 0;
    double slow = 0;
    for (const content::HuntCard& hunt : OneHuntAGround()) {
        WalkGround(application, walker, hunt);
        worst.triangles = std::max(worst.triangles, walker.worst.triangles);
        worst.drawCalls = std::max(worst.drawCalls, walker.worst.drawCalls);
        median = std::max(median, Percentile(walker.times, 0.5));
        slow = std::max(slow, Percentile(walker.times, 0.99));
        walker.Forget();
    }
    Report(fmt::format("{}_triangles", name), worst.triangles);
    Report(fmt::format("{}_draw_calls", name), worst.drawCalls);
    Report(fmt::format("{}_frame_ms", name), median);
    Report(fmt::format("{}_frame_p99_ms", name), slow);
}

}  // namespace

void MeasureHuntWalk(const ApplicationSettings& settings) {
    for (const auto& [name, level] : levels) Walk(settings, name, level);
}

}  // namespace bench
