/// A run of the real game from a fresh save, on the virtual clock, with a camera to hand.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/application.h"
#include "support/input_driver.h"

namespace tour {

class Tour : public support::InputDriver {
public:
    /// With a `quality` from 0, that preset is chosen in the menu's settings before anything else.
    Tour(const engine::ApplicationSettings& settings, std::filesystem::path album,
         int quality = -1);

    void Step(int frames = 1) override;
    /// Lets time go by in long frames, since nobody is looking.
    void Pass(float seconds);
    /// Throws if it has not come about within a minute of play.
    void Await(const std::function<bool()>& condition);
    void Open(std::string_view scene);
    void AimAt(const std::function<engine::Vec3()>& point);
    /// Writes NAME.png, and prints the name with the frame's triangles and draw calls.
    void Photograph(std::string_view name);

private:
    engine::Application application;
    std::filesystem::path album;
};

void VisitMenus(Tour& tour);
void VisitGrounds(Tour& tour);
void VisitWeapons(Tour& tour);
void VisitAnimals(Tour& tour);
void VisitCompanions(Tour& tour);
void VisitHunt(Tour& tour);
void VisitCamp(Tour& tour);
void VisitQualityLevels(Tour& tour);
void VisitModes(Tour& tour);
void VisitTouchLayout(Tour& tour);

}  // namespace tour
