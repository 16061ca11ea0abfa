/// What differs from one release or installation of the game to another.
#pragma once

#include <string>

namespace content {

struct GameSettings {
    /// Those that this run was started with.
    static GameSettings& Current();

    std::string consoleCode;  ///< Unlocks the log console; with none, nothing does.
    std::string clockUrl = "http://clock.spoor.invalid/api/json/est/now";
    std::string ratingUrl = "https://store.spoor.invalid/spoor";  ///< Where to rate the game.
    /// Opened after start-up in place of the main menu, unless empty.
    std::string firstScene;
};

}  // namespace content
