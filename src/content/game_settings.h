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
    /// What the legal links open where no consent plug-in supplies the addresses.
    std::string privacyUrl = "https://www.spoor.invalid/privacy";
    std::string termsUrl = "https://www.spoor.invalid/terms";
    std::string checkHost = "https://www.spoor.invalid";  ///< Serves the connection-check page.
    /// The class path of the Java plug-ins. With none, Java is never loaded.
    std::string plugins;
    /// Opened after start-up in place of the main menu, unless empty.
    std::string firstScene;
};

}  // namespace content
