/// The hunts that the setup offers, from data/hunt_cards.json.
#pragma once

#include <string>
#include <vector>

#include "content/theme/element.h"

namespace content {

struct HuntCard {
    std::string scene;  ///< Also the key of its title, and the name of its postcard.
    std::string mode;   ///< "quests", "survival" or "trial".
    /// What `spoor-postcards` photographs: an animal on a ground, from so many metres.
    std::string ground;
    std::string animal;
    float distance = 0;

    engine::Sprite Picture() const { return engine::Sprite("pictures/" + scene); }
    std::string ModeKey() const { return "mode_" + mode; }
    std::string TextKey() const { return scene + " text"; }
};

std::vector<HuntCard> ReadHuntCards();

/// Covers its box, whatever the shape of that.
engine::Image& Postcard(Element parent, engine::Sprite picture, engine::Vec2 size = {});

}  // namespace content
