/// An amount of gold that a bonus hands out.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace hunt {

struct ShopData {
    std::string Id;
    int ValueConsumable = 0;
    /// A scene's wallet listens to this, and pays.
    engine::Event<> delivered;
};

}  // namespace hunt
