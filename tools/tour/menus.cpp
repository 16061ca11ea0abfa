/// The chapter in the menus: the main page and each page behind it, the questions it asks, and
/// the three steps of the setup into a hunt. It goes everywhere by pointer and keys.

#include "engine/scene/scenes.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;

/// Clicks one thing after another, and lets each page slide or fade in.
void Follow(Tour& tour, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        tour.Click(name);
        tour.Step(16);
    }
}

}  // namespace

void VisitMenus(Tour& tour) {
    tour.Step(16);
    if (Tour::IsShown("Free prize/close")) {
        tour.Photograph("menu-free-prize");
        Follow(tour, {"Free prize/close"});
    }
    tour.Photograph("menu");

    Follow(tour, {"Settings"});
    tour.Photograph("settings-sound");
    for (const auto& [page, picture] :
         {std::pair{"Graphics", "settings-graphics"}, {"Controls", "settings-controls"}}) {
        Follow(tour, {page});
        tour.Photograph(picture);
    }
    Follow(tour, {"back", "Records"});
    tour.Photograph("records");
    for (const auto& [page, picture] :
         {std::pair{"Trophy hall", "records-trophies"}, {"Achievements", "records-achievements"}}) {
        Follow(tour, {page});
        tour.Photograph(picture);
    }
    Follow(tour, {"back"});
    for (const auto& [page, picture] :
         {std::pair{"Gold shop", "gold-shop"}, {"Special offer", "special-offer"}}) {
        Follow(tour, {page});
        tour.Photograph(picture);
        tour.Press(Key::Escape);
        tour.Step(16);
    }
    Follow(tour, {"How to play"});
    tour.Photograph("how-to-play");
    Follow(tour, {"Next"});
    tour.Photograph("how-to-play-hints");
    Follow(tour, {"Got it", "New game"});
    tour.Photograph("new-game-question");
    Follow(tour, {"Not now"});

    Follow(tour, {"Choose a hunt"});
    tour.Photograph("setup-ground");
    Follow(tour, {"Next"});
    tour.Photograph("setup-companions");
    Follow(tour, {"skin_dog1", "skin_drone1", "Next"});
    tour.Photograph("setup-weapon");
    Follow(tour, {"Start hunt"});
    tour.Step(8);
    tour.Photograph("loading");
}

}  // namespace tour
