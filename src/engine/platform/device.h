/// The machine and the build, as the game sees them. A default `Device` is a virtual one that
/// touches nothing outside the process: what tests and tools run on, changing what they need.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/platform/dates.h"
#include "engine/platform/language.h"

namespace engine {

enum class Platform { Linux, Android, IOS, MacOS };
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct Device {
    /// The one that this run was started on.
    static Device& Current();
    /// Asks the system. May store a new identifier in the user's configuration folder.
    static Device OfThisMachine();

    /// Stable across runs and never empty. Saves are scrambled with it, so it is never shown.
    std::string identifier = "virtual-device";
    Platform platform = Platform::Linux;
    std::string appVersion = BuiltVersion();
    bool isDevelopmentBuild = false;
    /// The game is being run by an editing tool rather than by a player.
    bool isEditor = false;

    SystemLanguage language = SystemLanguage::English;
    char decimalSeparator = '.';
    std::string dateFormat = "%m/%d/%Y %H:%M:%S";  ///< For `FormatDate`.
    std::chrono::minutes utcOffset{0};

    std::function<DateTime()> clock = VirtualClock;
    std::function<Reachability()> reachability = [] { return Reachability::NotReachable; };
    /// Hands an address to the system as it is, never through a shell.
    std::function<void(const std::string&)> openAddress = [](const std::string&) {};
    std::function<void()> keepScreenAwake = [] {};

private:
    static std::string BuiltVersion();
    /// A fixed noon, plus the run's real time.
    static DateTime VirtualClock();
};

}  // namespace engine
