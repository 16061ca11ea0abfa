/// What drawing costs in the hunts as a player has them: animals about, the weapon in hand, the
/// display, the dog and the drone. On every ground the hunter walks round the camp and out through
/// each clearing and back, looking all round and taking up the scope now and then. Each figure is
/// the largest on any ground: triangles and draw calls of the worst frame, the median and the 99th
/// percentile of the frame times, and the median of the processor time that a frame takes, all the
/// drawing threads together, which the load of a busy machine lengthens far less.

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <time.h>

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

/// The processor time of the whole process, all the drawing threads included: the work that a
/// call costs, which other programs on the machine do not lengthen as they do its wall time.
template <class Function>
double ProcessorMilliseconds(Function&& function) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) * 1e-6;
    };
    const double start = now();
    function();
    return now() - start;
}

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
            double wall = 0;
            processorTimes.push_back(
                ProcessorMilliseconds([&] { wall = Milliseconds([&] { application.Step(); }); }));
            times.push_back(wall);
            worst.triangles = std::max(worst.triangles, Graphics::LastFrameCost().triangles);
            worst.drawCalls = std::max(worst.drawCalls, Graphics::LastFrameCost().drawCalls);
        }
    }

    void Forget() {
        times.clear();
        processorTimes.clear();
        worst = {};
    }

    std::vector<double> times;
    std::vector<double> processorTimes;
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
    double work = 0;
    for (const content::HuntCard& hunt : OneHuntAGround()) {
        WalkGround(application, walker, hunt);
        worst.triangles = std::max(worst.triangles, walker.worst.triangles);
        worst.drawCalls = std::max(worst.drawCalls, walker.worst.drawCalls);
        median = std::max(median, Percentile(walker.times, 0.5));
        slow = std::max(slow, Percentile(walker.times, 0.99));
        work = std::max(work, Percentile(walker.processorTimes, 0.5));
        walker.Forget();
    }
    Report(fmt::format("{}_triangles", name), worst.triangles);
    Report(fmt::format("{}_draw_calls", name), worst.drawCalls);
    Report(fmt::format("{}_frame_ms", name), median);
    Report(fmt::format("{}_frame_p99_ms", name), slow);
    Report(fmt::format("{}_frame_cpu_ms", name), work);
}

/// The views of a ground that a census looks at: where the hunt starts, at the camp, and half way
/// to the first clearing, looking on towards it.
std::vector<std::pair<Vec3, Vec3>> CensusViews(const content::GroundLayout& layout, Vec3 start) {
    std::vector<std::pair<Vec3, Vec3>> views{{start, layout.camp}};
    if (!layout.areas.empty()) {
        const Vec3 clearing = layout.areas.front().centre;
        views.emplace_back(layout.OnLand((start + clearing) / 2.0f), clearing);
    }
    return views;
}

/// Counts each pass of a typical view of every ground, and prints a row for each, with the
/// processor time that the frame saves without it. Frames with each pass left out are taken in
/// turns with whole ones.
void TakeCensus(const ApplicationSettings& settings, std::string_view name,
                Settings::QualityState level) {
    constexpr int rounds = 21;
    Application application(settings);
    content::StartGame({});
    RunUntil(application, "MainMenu");
    ChooseLevel(level);
    Walker walker(application);
    for (const content::HuntCard& hunt : OneHuntAGround()) {
        shell::CustomInfoLevelLoader::LoadLevel(hunt.scene);
        RunUntil(application, hunt.scene);
        walker.Step(warmUpFrames);
        Transform& hunter = hunt::GunHanddle::instance->Object().transform;
        const auto& layout = content::Ground::Named(hunt.ground)->layout;

        std::vector<PassTally> counted;
        std::map<std::string, double> saved;
        const auto views = CensusViews(layout, hunter.Position());
        for (const auto& [place, towards] : views) {
            hunter.SetPosition(place);
            for (int frame = 0; frame < 20; ++frame) support::TurnHunter(walker, towards);
            walker.Step(4);
            Graphics::TakeCensus(Census::Count);
            walker.Step();
            for (const PassTally& pass : Graphics::LastCensus()) {
                auto found = std::ranges::find(counted, pass.pass, &PassTally::pass);
                if (found == counted.end()) found = counted.insert(counted.end(), {pass.pass});
                found->draws += pass.draws;
                found->rasterised += pass.rasterised;
                found->shaded += pass.shaded;
                found->written += pass.written;
            }
            Graphics::TakeCensus(Census::Off);
            std::vector<std::string> leftOut{""};
            // Without the copy, the frame's drawing would be dropped unfinished, and the next frame
            // would pay for it: so the copy is always drawn.
            for (const PassTally& pass : Graphics::LastCensus()) {
                if (pass.pass != "copy to the window") leftOut.push_back(pass.pass);
            }
            std::map<std::string, std::vector<double>> times;
            for (int round = 0; round < rounds; ++round) {
                for (const std::string& pass : leftOut) {
                    Graphics::LeaveOut(pass);
                    times[pass].push_back(ProcessorMilliseconds([&] { walker.Step(); }));
                }
            }
            Graphics::LeaveOut("");
            const double whole = Percentile(times[""], 0.5);
            for (const std::string& pass : leftOut) {
                if (!pass.empty()) saved[pass] += whole - Percentile(times[pass], 0.5);
            }
            saved[""] += whole;
        }
        const double share = 1.0 / double(views.size());
        fmt::print("census {} {} | whole frame | | | | | {:.2f}\n", name, hunt.ground,
                   saved[""] * share);
        for (const PassTally& pass : counted) {
            const double milliseconds = saved[pass.pass] * share;
            fmt::print("census {} {} | {} | {:.1f} | {:.2f} | {:.2f} | {:.2f} | {:.2f}\n", name,
                       hunt.ground, pass.pass, pass.draws * share, pass.rasterised * share,
                       pass.shaded * share, pass.written * share, milliseconds);
        }
    }
}

}  // namespace

void MeasureHuntWalk(const ApplicationSettings& settings) {
    for (const auto& [name, level] : levels) Walk(settings, name, level);
}

void MeasureShading(const ApplicationSettings& settings) {
    fmt::print("census preset ground | pass | draws | rasterised | shaded | written | cpu ms\n");
    for (const auto& [name, level] : levels) TakeCensus(settings, name, level);
}

}  // namespace bench
