/*
 * Runs the game a frame at a time and saves what it shows. The constructor starts the game and
 * waits for the main menu, so a chapter can act at once. Pass, Await and Open all come down to
 * stepping the application, and Await and Pass measure their time on the game's clock.
 */
#include "tour/tour.h"

#include <stdexcept>

#include "content/game.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "shell/settings/graphic_settings.h"
#include "support/hunter_steering.h"

namespace tour {

using namespace engine;

Tour::Tour(const ApplicationSettings& settings, std::filesystem::path album, int quality)
    : application(settings), album(std::move(album)) {
    content::StartGame({});
    Await([] { return Scenes::ActiveName() == "MainMenu"; });
    if (quality < 0) return;
    auto* choice = FindComponent<shell::GraphicSettings>(Inactive::Include);
    if (!choice) throw std::runtime_error("the menu has no graphic settings");
    for (int lower = 0; lower < 4; ++lower) choice->LeftQualityButton();
    // Counts up from the bottom, so a quality of 0 presses nothing here.
    for (int higher = 0; higher < quality; ++higher) choice->RightQualityButton();
}

void Tour::Step(int frames) {
    for (int i = 0; i < frames; ++i) application.Step();
}

void Tour::Pass(float seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;)
        application.Step(0.05);
}

void Tour::Await(const std::function<bool()>& condition) {
    // Tests before it steps, so a condition that already holds costs no frames.
    for (const double end = Time::RealNow() + 60; !condition(); Pass(0.05f)) {
        if (Time::RealNow() > end) throw std::runtime_error("what the tour waited for never came");
    }
}

void Tour::Open(std::string_view scene) {
    Scenes::Load(scene);
    Pass(3.5f);
}

void Tour::AimAt(const std::function<Vec3()>& point) {
    // Asks for the point anew each round, so the aim keeps up with a moving target.
    for (int frame = 0; frame < 20; ++frame) support::TurnHunter(*this, point());
}

void Tour::Photograph(std::string_view name) {
    Graphics::Screenshot().Write(album / fmt::format("{}.png", name));
    const FrameCost cost = Graphics::LastFrameCost();
    fmt::print("{} {} {}\n", name, cost.triangles, cost.drawCalls);
}

}  // namespace tour
