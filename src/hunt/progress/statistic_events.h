/// What shots and trophies mean for the player's record and for the running quest.
#pragma once

#include <string_view>

namespace hunt {

class VelAnimalsLogic;

class StatisticEvents {
public:
    /// Plain preferences that count over all hunts.
    static constexpr std::string_view shotsKey = "shot";
    static constexpr std::string_view hitsKey = "onhit";

    static void OnShot();
    /// A shot has hit a hit zone.
    static void OnHit();
    /// A shot has hit something else.
    static void Miss();
    /// A carcass has gone into the bag; a trophy is recorded.
    static void SetSkins(const VelAnimalsLogic& animal);
};

}  // namespace hunt
